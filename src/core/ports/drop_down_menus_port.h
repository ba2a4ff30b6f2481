#pragma once

namespace ovanta::core {

// The drop-down menu windows as the menu-bar copy opens them: one is open at a time, under its
// label 0..8 (View, Sheet, Edit, Font, Tools, Options, Copy, Paste, Help).
class DropDownMenusPort {
public:
    virtual ~DropDownMenusPort() = default;

    // Shows the menu window of the label; an open one of another label is unloaded first.
    virtual void ShowDropDown(int label) = 0;
    // Unloads the open menu window, if any.
    virtual void UnloadDropDown() = 0;
    // OpenMenu: 0 when no menu window is open, else its label + 1.
    virtual int OpenMenu() = 0;
};

}  // namespace ovanta::core
