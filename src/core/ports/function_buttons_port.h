#pragma once

#include "core/ports/port_types.h"

namespace ovanta::core {

// The main window's function buttons ("Open", "Run", "Net", ... or their one-letter forms).
class FunctionButtonsPort {
public:
    virtual ~FunctionButtonsPort() = default;

    // Switches the buttons between large and small and stores the new size in the view.
    virtual void SizeButtons() = 0;
    // Every button hidden, as each new clip under the pointer is read.
    virtual void HideCellButtons() = 0;
    // The buttons placed over the cell whose clip the preview shows; the text buttons only
    // for a text clip that is not special.
    virtual void PlaceCellButtons(CellRef cell, bool textButtons) = 0;
};

}  // namespace ovanta::core
