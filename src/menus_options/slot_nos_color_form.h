#pragma once

#include <QFrame>
#include <QLabel>

#include <array>

#include "core/look/dialog_steps.h"
#include "core/ports/cell_captions_port.h"
#include "menus_options/options_context.h"
#include "menus_options/slot_number_options.h"

namespace ovanta::menus_options {

// SlotNosColorForm ("Number Font"): four samples of the cell numbers' look. A choice is applied
// at once to every cell number of the main window and saved; the close box and Esc change
// nothing. It has no monitor watcher.
class SlotNosColorForm : public core::ChromedDialog {
    Q_OBJECT
public:
    // `opener`: the main window's monitor; the caller places the dialog.
    SlotNosColorForm(OptionsContext context, core::CellCaptionsPort& cells, const core::MonitorInfo& opener,
                     QWidget* parent = nullptr);

    std::array<QLabel*, kSlotNumberSamples> Label1{};
    std::array<QFrame*, kSlotNumberSamples> Line1{};

    int keyboardPosition() const { return tabbing_.position(); }
    // Hides the four underlines and shows the one at the keyboard position.
    void ShowTabbing();
    // A sample chosen: every cell number takes its look, the setting is saved, the dialog closes.
    void choose(int index);
    // Enter: the sample at the keyboard position.
    void confirm() override { choose(tabbing_.position()); }

protected:
    // Right Arrow and Tab step on, Left Arrow and Shift+Tab back; Esc sets SwallowKeyPress.
    bool formKey(QKeyEvent& event) override;

private:
    OptionsContext context_;
    core::CellCaptionsPort& cells_;
    SampleTabbing tabbing_;
};

// Where the dialog opened at a cell-number label goes: at the label's top-left, raised so that
// its bottom does not pass the main window's bottom (all in screen twips).
core::TwipsPoint numberFontPlace(const core::TwipsBox& label, const core::TwipsBox& mainWindow,
                                 double dialogHeight);

// Shows SlotNosColorForm modally at the cell-number label `label` of the main window.
void ShowSlotNosColorForm(OptionsContext context, core::CellCaptionsPort& cells, const core::TwipsBox& label,
                          const core::TwipsBox& mainWindow);

}  // namespace ovanta::menus_options
