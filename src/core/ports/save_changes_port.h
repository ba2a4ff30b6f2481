#pragma once

#include "core/formats/twips.h"

namespace ovanta::core {

// The answers of the question asked when an edited clip is closed; the numbers are the ones
// DialogResult carries.
enum class SaveChangesAnswer { Abandon = 0, Save = 1, Cancel = 2 };

// The question "This clip has been edited." of the text clip editor and the date and time
// stamp dialog.
class SaveChangesPort {
public:
    virtual ~SaveChangesPort() = default;

    // Asks the question centred on the window that asks it (screen twips).
    virtual SaveChangesAnswer ShowSaveChanges(const TwipsBox& owner) = 0;
};

}  // namespace ovanta::core
