#pragma once

#include "core/formats/view_records.h"

namespace ovanta::platform {
class MessageBox;
}

namespace ovanta::core {

class ViewSaverPort;
struct ViewState;

inline constexpr char kNoFunctionButtonsMessage[] = "There are no function buttons selected for this view.";

// Any of the eleven cell function buttons is on in the view.
bool AnyFunctionButtonShown(const ViewRecord& view);

// The "Function Buttons" switch of the View menu over the current view. Switching off keeps
// the view's toggle memory, so switching on again brings back what it remembers.
class FunctionButtonSwitch {
public:
    FunctionButtonSwitch(ViewState& views, ViewSaverPort& saver, platform::MessageBox& messages);

    bool AnyFunctionButtonShown() const;
    // All eleven off; the view is saved.
    void HideFunctionButtons();
    // The remembered buttons on again (the others stay as they are) and the remembered size;
    // the view is saved. When no button is on afterwards, the user is told so and false comes
    // back: the switch stays off.
    bool RestoreFunctionButtons();

private:
    ViewState& views_;
    ViewSaverPort& saver_;
    platform::MessageBox& messages_;
};

}  // namespace ovanta::core
