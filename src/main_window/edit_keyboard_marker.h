#pragma once

#include "main_window/keyboard_method.h"

namespace ovanta::main_window {

class EditWindowPort;

// The main window's keyboard marker for the keyboard method and the hot key's window toggle;
// before the window is made there is no marker to show.
class EditKeyboardMarker : public KeyboardMarker {
public:
    explicit EditKeyboardMarker(EditWindowPort& window) : window_(window) {}

    void ShowMarker() override;
    void SetMarkerVisible(bool visible) override;

private:
    EditWindowPort& window_;
};

}  // namespace ovanta::main_window
