#pragma once

namespace ovanta::core {

// The main window's function buttons ("Open", "Run", "Net", ... or their one-letter forms).
class FunctionButtonsPort {
public:
    virtual ~FunctionButtonsPort() = default;

    // Switches the buttons between large and small and stores the new size in the view.
    virtual void SizeButtons() = 0;
};

}  // namespace ovanta::core
