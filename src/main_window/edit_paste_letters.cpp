/*
 * Lets the paste letters and the keyboard method work on the main window through its port and the
 * function buttons. The window is fetched on each call; while there is none, questions about it
 * get zero, empty or false and orders to it do nothing. ClickCell and PasteCleaned stand in for
 * the user's mouse, the first through the window's click handling, the second through the Txt
 * button.
 */
#include "main_window/edit_paste_letters.h"

#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/function_buttons.h"

namespace ovanta::main_window {

EditPasteLetters::EditPasteLetters(EditWindowPort& window, MainWindowButtons& buttons)
    : window_(window), buttons_(buttons) {}

void EditPasteLetters::CreateLetterLabels(const QStringList& captions) {
    if (EditWindow* w = window_.window()) w->setPasteLetterCaptions(captions);
}

GridScroll EditPasteLetters::ScrollValues() {
    EditWindow* w = window_.window();
    return w ? w->ScrollValues() : GridScroll{};
}

bool EditPasteLetters::SetScrollValues(GridScroll scroll) {
    EditWindow* w = window_.window();
    return w && w->SetScrollValues(scroll);
}

int EditPasteLetters::VisibleRows() {
    EditWindow* w = window_.window();
    return w ? w->gridLayout().metrics().VisibleRows : 0;
}

int EditPasteLetters::VisibleColumns() {
    EditWindow* w = window_.window();
    return w ? w->gridLayout().metrics().VisibleColumns : 0;
}

std::optional<core::CellRef> EditPasteLetters::CellAtPosition(int position) {
    EditWindow* w = window_.window();
    if (!w) return std::nullopt;
    const std::optional<core::CellRef> cell = w->gridLayout().cellAt(position);
    // A position can name a cell that is not visible in the current layout, and such a cell counts
    // as none here.
    if (!cell || !w->gridLayout().visible(*cell)) return std::nullopt;
    return cell;
}

void EditPasteLetters::ShowLetter(int label, int position) {
    if (EditWindow* w = window_.window()) w->ShowPasteLetter(label, position);
}

void EditPasteLetters::HideLetters() {
    if (EditWindow* w = window_.window()) w->HidePasteLetterLabels();
}

PasteLetterBlocks& EditPasteLetters::LetterBlocks() {
    EditWindow* w = window_.window();
    // The result is a reference, so something must stand in for the missing window; what is
    // written to it does not reach a window made later.
    return w ? w->pasteLetters() : noWindowBlocks_;
}

void EditPasteLetters::Refresh() {
    if (EditWindow* w = window_.window()) w->gridView()->update();
}

void EditPasteLetters::ClickCell(core::CellRef cell, int shift) {
    EditWindow* w = window_.window();
    if (!w) return;
    if (cell.grid == core::CellGrid::ClipboardSlots) {
        // The letter acts as the release of the left button alone; no press comes before it.
        w->road().slotReleased(cell.index, mouse::Left, shift);
    } else {
        w->road().sheetCellReleased(cell.index, mouse::Left, shift);
    }
}

void EditPasteLetters::PasteCleaned(core::CellRef cell) {
    // The "Txt" button's release on the letter's cell; the buttons over the hovered cell keep theirs.
    FunctionButtonActions& actions = buttons_.actions();
    // Released works on the buttons' current clip, so the clip is swapped for the letter's cell
    // during the call and put back after it.
    const ButtonsClip kept = actions.clip();
    ButtonsClip clip;
    clip.cell = cell;
    clip.shown = true;
    actions.setClip(clip);
    actions.Released(FunctionButton::Txt, mouse::Left, 0, true);
    actions.setClip(kept);
}

void EditPasteLetters::HideSlotNumberLabels() {
    if (EditWindow* w = window_.window()) w->HideSlotNumberLabels();
}

FollowScrollResult EditPasteLetters::FollowScroll() {
    EditWindow* w = window_.window();
    return w ? w->FollowScroll() : FollowScrollResult{};
}

bool EditPasteLetters::LargeButtonsShown() {
    return buttons_.LargeButtonsShown();
}

void EditPasteLetters::SetDialButtonCaption(const QString& caption) {
    buttons_.SetDialButtonCaption(caption);
}

void EditPasteLetters::SetRelayoutPending() {
    if (EditWindow* w = window_.window()) w->SetRelayoutPending();
}

}  // namespace ovanta::main_window
