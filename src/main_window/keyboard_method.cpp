/*
 * Switches the shown view between the four keyboard pasting methods and puts the matching marker
 * or paste letters on the window. MovePasteLetters stores a newly chosen method and then builds
 * its display, while ShowViewMethod displays the method already stored. Both share the horizontal
 * drawing with its fallback, and the remaining port methods pass straight through to the letters
 * or the marker.
 */
#include "main_window/keyboard_method.h"

#include <algorithm>

#include "core/ports/year_planner_port.h"
#include "core/store/app_state.h"
#include "main_window/paste_letters.h"

namespace ovanta::main_window {

namespace {

constexpr int kLastVerticalRow = 27;
constexpr int kPlannerOpen = 1;

}  // namespace

KeyboardMethod::KeyboardMethod(core::AppState& state, PasteLetters& letters, KeyboardMarker& marker,
                               KeyboardMethodWindow& window, core::YearPlannerPort& planner)
    : state_(state), letters_(letters), marker_(marker), window_(window), planner_(planner) {}

void KeyboardMethod::MovePasteLetters(int method) {
    // An unknown method is ignored before anything changes.
    if (method < 0 || method > 3) return;
    if (state_.PlannerState == kPlannerOpen) planner_.ShowMarker(method == 1);
    core::ViewState& views = state_.Views;
    // KeyDispatch reads this field for each key, so the new method applies from the next test on.
    views.CurrentView.Keyboard = qint16(method);
    views.CurrentViewToggles.Keyboard = qint16(method);
    // Turning the slot numbers off also ends the cell jump by digits, which KeyDispatch offers
    // only while they are shown.
    if (views.ShowSlotNumbers) {
        views.ShowSlotNumbers = false;
        window_.HideSlotNumberLabels();
    }
    // The old letters go first, whatever the new method is; methods 2 and 3 draw theirs afresh
    // below.
    letters_.HidePasteLetters();

    const bool large = window_.LargeButtonsShown();
    if (method == 1) {
        // "I" presses Dial while the arrow keys work the marker.
        window_.SetDialButtonCaption(large ? QStringLiteral("D&ial") : QStringLiteral("&i"));
        marker_.SetMarkerVisible(true);
        FollowScroll();
    } else {
        marker_.SetMarkerVisible(false);
        window_.SetDialButtonCaption(large ? QStringLiteral("Dial") : QStringLiteral("D"));
    }

    PasteLetterGrid& grid = letters_.grid();
    if (method == 2) {
        const GridScroll scroll = grid.ScrollValues();
        PasteLetterBlocks& blocks = grid.LetterBlocks();
        blocks.LetterColumn = scroll.column;
        // The letters start at the first visible row but no lower than the limit: scroll row 5
        // stays 5, 30 becomes 27. Both block values must be set before the drawing call.
        blocks.LetterRow = std::min(scroll.row, kLastVerticalRow);
        letters_.ShowPasteLettersVertically();
    }
    if (method == 3) showHorizontally();
    grid.Refresh();
    window_.SetRelayoutPending();
}

void KeyboardMethod::showHorizontally() {
    core::ViewRecord& view = state_.Views.CurrentView;
    PasteLetterBlocks& blocks = letters_.grid().LetterBlocks();
    blocks.HLetterRow = view.HLetterRow;
    if (letters_.ShowPasteLettersHorizontally()) return;
    // Once more from the first row; a block that still does not fit leaves the letters hidden.
    view.HLetterRow = 1;
    // The view keeps row 1 from now on, so the next display starts there instead of at the row
    // that failed.
    blocks.HLetterRow = 1;
    letters_.ShowPasteLettersHorizontally();
}

// Writes no method and leaves the slot numbers alone, unlike MovePasteLetters. Any value other
// than 2 or 3 ends with the letters hidden.
void KeyboardMethod::ShowViewMethod() {
    const int method = state_.Views.CurrentView.Keyboard;
    marker_.SetMarkerVisible(method == 1);
    if (method == 2) {
        letters_.RedrawPasteLettersVertically();
    } else if (method == 3) {
        letters_.HidePasteLetters();
        showHorizontally();
        letters_.grid().Refresh();
    } else {
        letters_.HidePasteLetters();
        letters_.grid().Refresh();
    }
}

void KeyboardMethod::FollowScroll() {
    // The window does the following itself and reports which letters must be redrawn; the two
    // flags are tested independently.
    const FollowScrollResult result = window_.FollowScroll();
    if (result.redrawVertical) letters_.RedrawPasteLettersVertically();
    if (result.redrawHorizontal) letters_.RedrawPasteLettersHorizontally();
}

void KeyboardMethod::CreatePasteLetterLabels(const QStringList& captions) {
    letters_.grid().CreateLetterLabels(captions);
}

void KeyboardMethod::ShowMarker() {
    marker_.ShowMarker();
}

void KeyboardMethod::HidePasteLetters() {
    letters_.HidePasteLetters();
}

void KeyboardMethod::RedrawPasteLettersVertically() {
    letters_.RedrawPasteLettersVertically();
}

void KeyboardMethod::RedrawPasteLettersHorizontally() {
    letters_.RedrawPasteLettersHorizontally();
}

}  // namespace ovanta::main_window
