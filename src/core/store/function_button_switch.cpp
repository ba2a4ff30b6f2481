/*
 * Switches a group of eleven view flags off together, and on again from a remembered copy, saving
 * the view after either change. Two parallel tables of member pointers let one loop reach each
 * flag in the view record and its counterpart in the toggle memory. Both switches work on the
 * shared current view in place, so a check made right after a change already sees it.
 */
#include "core/store/function_button_switch.h"

#include "core/ports/view_saver_port.h"
#include "core/store/view_store.h"
#include "platform/message_box.h"

#include <iterator>

namespace ovanta::core {

namespace {

// The eleven switches, in the same order in the view record and its toggle memory.
constexpr qint16 ViewRecord::*kViewButtons[] = {
    &ViewRecord::BFF,      &ViewRecord::BNet,   &ViewRecord::BEmail, &ViewRecord::BDial,
    &ViewRecord::BRunOpen, &ViewRecord::BTxt,   &ViewRecord::BUcLc,  &ViewRecord::BDos,
    &ViewRecord::BRed,     &ViewRecord::BGreen, &ViewRecord::BBlue,
};
constexpr qint16 ViewToggleMemory::*kRememberedButtons[] = {
    &ViewToggleMemory::BFF,    &ViewToggleMemory::BNet,     &ViewToggleMemory::BEmail,
    &ViewToggleMemory::BDial,  &ViewToggleMemory::BRunOpen, &ViewToggleMemory::BTxt,
    &ViewToggleMemory::BUcLc,  &ViewToggleMemory::BDos,     &ViewToggleMemory::BRed,
    &ViewToggleMemory::BGreen, &ViewToggleMemory::BBlue,
};
// RestoreFunctionButtons pairs the tables by index. This catches a missing entry but not a swapped
// one, which would bring back the wrong button.
static_assert(std::size(kViewButtons) == std::size(kRememberedButtons));

// Only this exact value counts as on: a field holding 1 reads as off.
constexpr qint16 kShown = -1;

}  // namespace

bool AnyFunctionButtonShown(const ViewRecord& view) {
    for (const auto button : kViewButtons) {
        if (view.*button == kShown) return true;
    }
    return false;
}

FunctionButtonSwitch::FunctionButtonSwitch(ViewState& views, ViewSaverPort& saver,
                                           platform::MessageBox& messages)
    : views_(views), saver_(saver), messages_(messages) {}

bool FunctionButtonSwitch::AnyFunctionButtonShown() const {
    return core::AnyFunctionButtonShown(views_.CurrentView);
}

void FunctionButtonSwitch::HideFunctionButtons() {
    for (const auto button : kViewButtons) views_.CurrentView.*button = 0;
    saver_.SaveView();
}

bool FunctionButtonSwitch::RestoreFunctionButtons() {
    ViewRecord& view = views_.CurrentView;
    const ViewToggleMemory& memory = views_.CurrentViewToggles;
    for (std::size_t i = 0; i < std::size(kViewButtons); ++i) {
        if (memory.*kRememberedButtons[i] == kShown) view.*kViewButtons[i] = kShown;
    }
    view.LargeButtons = memory.LargeButtons;
    saver_.SaveView();
    // The check follows the save, so the remembered size is kept even when the answer is false.
    if (AnyFunctionButtonShown()) return true;
    messages_.show(QString::fromLatin1(kNoFunctionButtonsMessage), platform::MessageStyle::Ok);
    return false;
}

}  // namespace ovanta::core
