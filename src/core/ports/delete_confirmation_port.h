#pragma once

#include <QString>

#include "core/formats/twips.h"

namespace ovanta::core {

// The question asked before clips are deleted for good.
class DeleteConfirmationPort {
public:
    virtual ~DeleteConfirmationPort() = default;

    // Asks the question at this place (twips); true: "Delete".
    virtual bool ShowConfDelForm(const QString& question, const TwipsPoint& topLeft) = 0;
};

}  // namespace ovanta::core
