/*
 * Turns the main window's key events into grid scrolling, marker moves, menu commands, sheet
 * switches and button presses. Key-down does what should repeat while a key is held, chiefly arrow
 * movement, while key-up runs commands through a chain of stages in which the first match usually
 * ends the handling. The pasting method stored in the current view decides which handler gets a
 * key, and it is read afresh at each test. Marker moves write MarkerCell first and then call
 * ShowMarker, which scrolls the grid and places the marker from that value. The free functions
 * only compute positions and touch no state.
 */
#include "main_window/key_dispatch.h"

#include <algorithm>
#include <array>

#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/click_road.h"
#include "main_window/grid_layout.h"
#include "main_window/hover_rules.h"
#include "platform/virtual_keys.h"

namespace ovanta::main_window {

namespace {

namespace vk = platform::vk;
using core::CellGrid;
using core::CellRef;

// These are compared with == against the whole modifier set, so Ctrl+Shift+C matches neither
// kCtrlOnly nor kShiftOnly.
constexpr int kAltOnly = modifier::Alt;
constexpr int kCtrlOnly = modifier::Ctrl;
constexpr int kShiftOnly = modifier::Shift;
constexpr int kSheetCount = 20;
constexpr int kHotKeyView = 8;
constexpr int kMacroView = 9;
// Plus and minus on the main keyboard; vk::Add and vk::Subtract are the keypad's keys, and key-up
// accepts both pairs.
constexpr int kOemPlus = 187;
constexpr int kOemMinus = 189;
constexpr int kDigitsOfJump = 3;

bool isLetter(int keyCode) {
    return keyCode >= 'A' && keyCode <= 'Z';
}
bool isDigit(int keyCode) {
    return keyCode >= '0' && keyCode <= '9';
}
bool isKeypadDigit(int keyCode) {
    return keyCode >= vk::Numpad0 && keyCode <= vk::Numpad0 + 9;
}
// Relies on the Windows codes being consecutive: PageUp 33, PageDown 34, End 35, Home 36, Left 37,
// Up 38, Right 39, Down 40. The range tests in Form_KeyUp split the same run into paging keys and
// arrows.
bool isArrowOrPaging(int keyCode) {
    return keyCode >= vk::PageUp && keyCode <= vk::Down;
}
// The character a key gives the function-button letters: its letter or digit, else none.
QString keyCharacter(int keyCode) {
    return isLetter(keyCode) || isDigit(keyCode) ? QString(QChar(keyCode)) : QString();
}
// Positions count from 1 and run down each column before going on to the next, hence the shift by
// one around the integer division. If a column had 10 rows, position 10 would give 9 / 10 * 10 + 1
// = 1 and position 11 would give 11.
int firstOfColumn(int position) {
    return (position - 1) / kGridRows * kGridRows + 1;
}
int lastOfColumn(int position) {
    return firstOfColumn(position) + kGridRows - 1;
}

}  // namespace

// Expects a position from 1 to kGridPositions; KeyboardOne clamps it beforehand. Up, Down and the
// paging keys stop at the ends of the column and don't run on into the next one.
int markerMove(int keyCode, int m, int visibleRows) {
    switch (keyCode) {
        case vk::Home:
            return 1;
        case vk::End:
            return kGridPositions;
        case vk::PageUp:
            // Moves one row less than the visible height, so one row of the old page stays in
            // sight. With 10 visible rows the marker goes up 9 positions, or to the column's first
            // cell if that is nearer.
            return std::max(m - (visibleRows - 1), firstOfColumn(m));
        case vk::PageDown:
            return std::min(m + (visibleRows - 1), lastOfColumn(m));
        case vk::Left:
            // A step of kGridRows lands on the same row of the neighbouring column; in the first
            // column Left leaves the marker where it is, as Right does in the last.
            return m > kGridRows ? m - kGridRows : m;
        case vk::Right:
            return m < kGridPositions - kGridRows + 1 ? m + kGridRows : m;
        case vk::Up:
            return m == firstOfColumn(m) ? m : m - 1;
        case vk::Down:
            return m == lastOfColumn(m) ? m : m + 1;
        default:
            return m;
    }
}

// Rows and columns count from 1 here, while scroll values count the rows or columns hidden before
// the first visible one. Scroll 0 with 10 visible rows therefore shows rows 1 to 10.
GridScroll markerScroll(int position, GridScroll scroll, int visibleRows, int visibleColumns, GridScroll maxima) {
    const int row = (position - 1) % kGridRows + 1;
    // Scrolls just far enough to make the row the last visible one: row 25 with 10 visible rows
    // and scroll 0 gives 15, showing rows 16 to 25.
    if (scroll.row + visibleRows < row) scroll.row = std::min(row - visibleRows, maxima.row);
    // The row lies above the view, so it becomes the first visible one: row 5 under scroll 8 gives
    // 4.
    if (scroll.row >= row) scroll.row = std::max(row - 1, 0);
    // A position outside the grid gets column 0, which the last test below turns into column
    // scroll 0.
    const int column = position >= 1 && position <= kGridPositions ? (position - 1) / kGridRows + 1 : 0;
    if (scroll.column + visibleColumns < column) scroll.column = std::min(column - visibleColumns, maxima.column);
    if (scroll.column >= column) scroll.column = std::max(column - 1, 0);
    return scroll;
}

// Wraps around the ordinary sheets: up from 19 gives 0, down from 0 gives 19. A sheet outside 0 to
// 19 enters the ring at its start going up and at its end going down.
int neighbourSheet(int sheet, bool up) {
    if (sheet < 0 || sheet >= kSheetCount) return up ? 0 : kSheetCount - 1;
    // Adding kSheetCount - 1 instead of subtracting 1 keeps the operand positive, since -1 % 20 is
    // -1 in C++.
    return up ? (sheet + 1) % kSheetCount : (sheet + kSheetCount - 1) % kSheetCount;
}

std::optional<int> sheetOfLetter(int keyCode) {
    if (keyCode >= 'A' && keyCode <= 'T') return keyCode - 'A';
    if (keyCode == 'U') return core::kDeletedSheet;
    if (keyCode == 'V') return core::kHistorySheet;
    return std::nullopt;
}

// Holds references only, so all four objects must outlive the dispatcher.
KeyDispatch::KeyDispatch(core::AppState& state, KeyWindow& window, KeyCommands& commands,
                         PasteLetterKeys& letters)
    : state_(state), window_(window), commands_(commands), letters_(letters) {}

int KeyDispatch::method() const {
    return state_.Views.CurrentView.Keyboard;
}

// Runs before the matching key-up, and again on each auto-repeat. Commands that must run once per
// key press belong in Form_KeyUp.
void KeyDispatch::Form_KeyDown(int& keyCode, int shift) {
    // Any other key-down clears the flag, so letting go of Alt after a combination such as Alt+F
    // doesn't open the first menu as well.
    altAlonePressed_ = keyCode == vk::Alt && shift == kAltOnly;
    // Print Screen may come with its own key-down here: only an Alt pressed since counts.
    if (altAlonePressed_) altPrintScreenSeen_ = false;
    // A one-shot flag: the first handler to see it clears it and ignores that one event. Escape is
    // also zeroed, so the caller sees no Escape.
    if (state_.SwallowKeyPress) {
        state_.SwallowKeyPress = false;
        if (keyCode == vk::Escape) keyCode = 0;
        return;
    }
    // H is handled here and left out in otherKeys, otherwise a single press would run it on both
    // key-down and key-up.
    if (method() == keyboard_method::Marker) {
        if (keyCode == 'H' && shift == 0) KeyButtons(QStringLiteral("H"), shift);
        if (keyCode == 'N' && shift == kCtrlOnly) KeyButtons(QStringLiteral("N"), shift);
    }
    if (keyCode == vk::Enter && shift == kAltOnly) {
        keyCode = 0;
        return;
    }
    // Ctrl+Down is left for key-up, where commandStages turns it into a right click on the
    // marker's cell.
    if (isArrowOrPaging(keyCode) && !(keyCode == vk::Down && shift == kCtrlOnly)) {
        switch (method()) {
            case keyboard_method::None:
                KeyboardZero(keyCode);
                break;
            case keyboard_method::Marker:
                KeyboardOne(keyCode, shift);
                break;
            case keyboard_method::Vertical:
                letters_.KeyboardTwo(keyCode);
                break;
            case keyboard_method::Horizontal:
                letters_.KeyboardThree(keyCode);
                break;
            default:
                break;
        }
    }
    // Pressing Shift alone marks the marker's cell; KeyboardSelect filters out the auto-repeat of
    // a held Shift.
    if (keyCode == vk::Shift && method() == keyboard_method::Marker) KeyboardSelect();
}

// The order matters: command shortcuts come first, then scrolling, Escape and sheet keys, and only
// what is left reaches the button letters, the cell jump and the paste letters.
void KeyDispatch::Form_KeyUp(int& keyCode, int shift) {
    if (window_.IsMinimized()) return;
    if (state_.SwallowKeyPress) {
        state_.SwallowKeyPress = false;
        if (keyCode == vk::Escape) keyCode = 0;
        return;
    }
    if (commandStages(keyCode, shift)) return;

    // 12, 13: the paste letters follow the scroll; the paging keys scroll outside method 1.
    if (method() == keyboard_method::Vertical && keyCode >= vk::Left && keyCode <= vk::Down &&
        letters_.TakePasteLettersMoved())
        letters_.RedrawPasteLettersVertically();
    // In the marker method these keys have already moved the marker on key-down, so scrolling here
    // too would pull the grid away from it.
    if (method() != keyboard_method::Marker && keyCode >= vk::PageUp && keyCode <= vk::Home) scrollPage(keyCode);

    if (keyCode == vk::Escape) {
        escapeChain();
        return;
    }
    // 15, 16: the sheets.
    if (shift == kCtrlOnly && (keyCode == vk::Add || keyCode == kOemPlus || keyCode == vk::Subtract ||
                               keyCode == kOemMinus)) {
        // Rewrites the key as Shift plus the target sheet's letter, so the branch below does the
        // switch. Ctrl+Plus on sheet 4 gives sheet 5, which becomes Shift+F. The caller sees the
        // changed key code too.
        const bool up = keyCode == vk::Add || keyCode == kOemPlus;
        const int sheet = neighbourSheet(state_.Views.CurrentView.Sheet, up);
        keyCode = sheet == core::kDeletedSheet ? 'U' : sheet == core::kHistorySheet ? 'V' : 'A' + sheet;
        shift = kShiftOnly;
    }
    if (shift == kShiftOnly) {
        // The key ends here even in the two views that don't switch sheets, so Shift+A to Shift+V
        // never arrive as paste letters.
        if (const std::optional<int> sheet = sheetOfLetter(keyCode)) {
            const int view = state_.Settings.Record.CurrentView;
            if (view != kHotKeyView && view != kMacroView) switchSheet(*sheet);
            return;
        }
    }
    otherKeys(keyCode, shift);
}

// Stages 1 to 11; true when the key's handling ends (a key that ran a command ends it).
bool KeyDispatch::commandStages(int& keyCode, int shift) {
    if (keyCode == vk::F1 + 3 && shift == kAltOnly) {
        // The result is set before the close starts, so code run by CloseWindow can already read
        // it.
        state_.DialogResult = core::dialog_result::kClosedByUser;
        window_.CloseWindow();
        return true;
    }
    if (keyCode == vk::PrintScreen && shift == kAltOnly) altPrintScreenSeen_ = true;
    if (shift == kAltOnly) {
        static constexpr std::array<char, 9> kMenuLetters{'V', 'S', 'E', 'F', 'T', 'O', 'C', 'P', 'H'};
        // The place in the array is the menu index: V gives 0, T gives 4.
        const auto* letter = std::find(kMenuLetters.begin(), kMenuLetters.end(), keyCode);
        if (letter != kMenuLetters.end()) {
            window_.StopTips();
            window_.HideViewer();
            commands_.OpenMenu(int(letter - kMenuLetters.begin()));
        }
        // Every key released with Alt alone held ends here, menu letter or not, so no later stage
        // sees an Alt combination.
        keyCode = 0;
        return true;
    }
    // Reached only when the Alt bit is already gone from shift; with the bit still set, the branch
    // above would have taken the key.
    if (keyCode == vk::Alt && altAlonePressed_) {
        altAlonePressed_ = false;
        // Alt+Print Screen takes a screenshot, so the Alt release that follows must not open a
        // menu. The exchange also resets the flag for next time.
        if (std::exchange(altPrintScreenSeen_, false)) return true;
        window_.StopTips();
        window_.HideViewer();
        commands_.OpenMenu(0);
        return true;
    }
    // F3 counts as handled even with no search active; F2 and Delete below likewise end here when
    // there is nothing to act on.
    if (keyCode == vk::F1 + 2 && shift == 0) {
        if (commands_.SearchActive()) commands_.MenuEditFindNext();
        return true;
    }
    if (keyCode == vk::F1 + 1 && shift == 0) {
        if (window_.LastSlotIndex() >= 0) commands_.MenuEditBulk2();
        return true;
    }
    if (keyCode == vk::Delete && shift == 0) {
        if (window_.MarkedCount() >= 1) commands_.MenuEditDelete();
        return true;
    }
    if (keyCode == vk::Delete && shift == kShiftOnly) {
        if (window_.LastSlotIndex() >= 0) commands_.MenuEditClearYellow();
        return true;
    }
    if (shift == kCtrlOnly) {
        switch (keyCode) {
            case 'X':
            case 'C':
                if (window_.MarkedCount() >= 1) keyCode == 'X' ? commands_.MenuEditCut() : commands_.MenuEditCopy();
                return true;
            case 'V': {
                const int sheet = state_.Views.CurrentView.Sheet;
                const std::optional<CellRef> cell = window_.CellAt(state_.Views.CurrentView.MarkerCell);
                // Pasting needs an empty cell of an ordinary sheet under the marker. The test of
                // cell must stay ahead of the two that dereference it.
                if (commands_.CellsToPaste() && method() == keyboard_method::Marker && sheet != core::kDeletedSheet &&
                    sheet != core::kHistorySheet && cell && cell->grid == CellGrid::Sheet &&
                    window_.CellCaption(*cell).isEmpty())
                    commands_.MenuEditPaste();
                return true;
            }
            case 'F':
                commands_.MenuEditFind();
                return true;
            case 'A':
                commands_.MenuEditSelectAll();
                return true;
            case 'B':
                commands_.MenuToolsBackup();
                return true;
            case 'G':
                commands_.MenuOptionsOptionsGeneral();
                return true;
            case 'T':
                commands_.MenuOptionsThisView();
                return true;
            case 'E':
                commands_.MenuOptionsEncrypt();
                return true;
            case 'Y':
                commands_.MenuToolsYPStartNow();
                return true;
            case 'O':
                if (commands_.IsCloudDataFolder()) commands_.MenuOptionsOneDrive();
                return true;
            default:
                break;
        }
        if (keyCode >= vk::F1 && keyCode <= vk::F1 + 9) {
            // Ctrl+F1 gives view 0 and Ctrl+F10 view 9. The key code is cleared and the result set
            // before the view change runs.
            const int view = keyCode - vk::F1;
            keyCode = 0;
            state_.DialogResult = core::dialog_result::kViewKeyTaken;
            commands_.MenuViewChangeView(view);
            return true;
        }
        if (keyCode == vk::Down) {
            if (method() == keyboard_method::Marker) {
                window_.PlaceMarker(true);
                if (const std::optional<CellRef> cell = window_.CellAt(state_.Views.CurrentView.MarkerCell))
                    window_.ReleaseCell(*cell, mouse::Right, 0);
            }
            return true;
        }
    }
    return false;
}

void KeyDispatch::scrollPage(int keyCode) {
    const GridScroll now = window_.GridScrollValues();
    const GridScroll maxima = window_.GridScrollMaxima();
    const int rows = window_.VisibleRows();
    switch (keyCode) {
        case vk::Home:
            window_.SetGridScroll({0, 0});
            break;
        case vk::End:
            if (!window_.MacroTextActive()) window_.SetGridScroll(maxima);
            break;
        case vk::PageDown:
            if (!window_.MacroTextActive())
                window_.SetGridScroll({now.column, std::min(now.row + rows - 1, maxima.row)});
            break;
        case vk::PageUp:
            window_.SetGridScroll({now.column, std::max(now.row - rows + 1, 0)});
            break;
        default:
            break;
    }
}

// Each Escape undoes one thing only, in this order: the typed jump digits, the search, the marks,
// and last the window itself. Backspace makes MarkerJump drop the digits and hide its frame.
void KeyDispatch::escapeChain() {
    if (jumpFrameShown()) {
        MarkerJump(vk::Backspace);
    } else if (commands_.SearchActive()) {
        commands_.StopSearch();
    } else if (window_.MarkedCount() > 0) {
        window_.RestoreHighlightedCells();
        // Forgets the last marked position, so Shift can mark that same cell again.
        shiftMarkPos_ = -1;
    } else {
        window_.Minimize();
    }
}

// Both records must hold the new sheet before SwitchToSheet, which saves the settings and loads
// the sheet named in the view.
void KeyDispatch::switchSheet(int sheet) {
    state_.Views.CurrentView.Sheet = quint8(sheet);
    state_.Settings.Record.LoadedSheet = quint8(sheet);
    window_.SwitchToSheet();
}

void KeyDispatch::otherKeys(int& keyCode, int shift) {
    // Keys other than letters and digits give an empty string, which matches nothing in
    // KeyButtons.
    if (method() == keyboard_method::Marker && shift == 0 && keyCode != 'H')
        KeyButtons(keyCharacter(keyCode), shift);
    if (keyCode == vk::Enter && method() == keyboard_method::Marker) {
        keyCode = 0;
        if (const std::optional<CellRef> cell = window_.CellAt(state_.Views.CurrentView.MarkerCell))
            window_.ReleaseCell(*cell, mouse::Left, shift);
        // Leaves before the cell jump, so Enter doesn't clear digits already typed.
        return;
    }
    if (state_.Views.ShowSlotNumbers) MarkerJump(keyCode);
    if (method() == keyboard_method::Vertical || method() == keyboard_method::Horizontal) {
        // Zero is excluded on both the main keyboard and the keypad: paste letters use only 1 to
        // 9.
        if (isLetter(keyCode) || (keyCode >= '1' && keyCode <= '9') ||
            (isKeypadDigit(keyCode) && keyCode != vk::Numpad0))
            letters_.PasteLetterTyped(keyCode, shift);
    }
}

void KeyDispatch::Form_KeyPress(int& keyAscii, int shift) {
    state_.SwallowKeyPress = false;
    // Comparing a character with key codes works because Escape (27) and Enter (13) have the same
    // value in both sets.
    if (keyAscii == vk::Escape || keyAscii == vk::Enter) {
        keyAscii = 0;
        return;
    }
    if (!window_.MacroTextActive()) return;
    if (keyAscii >= 'A' && keyAscii <= 'Z') keyAscii += 'a' - 'A';
    // Must follow the lowering above: Shift+A has become 'a' by now and passes, while a shifted
    // character such as '!' is dropped.
    if ((shift & modifier::Shift) && !(keyAscii >= 'a' && keyAscii <= 'z')) keyAscii = 0;
}

// A button that isn't shown doesn't use up its letter; the search goes on. So B presses Blue if
// shown and otherwise the second picture button, and R tries Run before Red.
void KeyDispatch::KeyButtons(const QString& letter, int shift) {
    const auto tryButton = [this](FunctionButton button) {
        if (!window_.ButtonShown(button)) return false;
        window_.ReleaseButton(button);
        return true;
    };
    const QString l = letter.toUpper();
    if (l == u"N" && shift == 0 && tryButton(FunctionButton::Net)) return;
    if (l == u"T" && tryButton(FunctionButton::Txt)) return;
    if (l == u"E" && tryButton(FunctionButton::Eml)) return;
    if (l == u"I" && tryButton(FunctionButton::Dial)) return;
    if (l == u"D" && tryButton(FunctionButton::Dos)) return;
    if (l == u"F" && shift != kCtrlOnly && tryButton(FunctionButton::FF)) return;
    if (l == u"O" && tryButton(FunctionButton::Open)) return;
    if (l == u"R" && (tryButton(FunctionButton::Run) || tryButton(FunctionButton::Red))) return;
    if (l == u"G" && tryButton(FunctionButton::Green)) return;
    if (l == u"B" && tryButton(FunctionButton::Blue)) return;
    if (l == u"U" && tryButton(FunctionButton::Uc)) return;
    if (l == u"L" && tryButton(FunctionButton::Lc)) return;
    static constexpr std::array<std::pair<char16_t, char16_t>, 4> kPictureKeys{
        {{u'A', u'1'}, {u'B', u'2'}, {u'C', u'3'}, {u'D', u'4'}}};
    for (std::size_t i = 0; i < kPictureKeys.size(); ++i) {
        // The loop index is added to Picture1, so the four picture buttons must be consecutive in
        // FunctionButton: C or 3 is index 2, giving Picture1 + 2. The size test guards l[0]
        // against an empty string.
        if (l.size() == 1 && (l[0] == kPictureKeys[i].first || l[0] == kPictureKeys[i].second) &&
            tryButton(FunctionButton(int(FunctionButton::Picture1) + int(i))))
            return;
    }
    if (l == u"H") {
        window_.HideCellButtons();
    } else if (l == u"S") {
        window_.SizeButtons();
    } else if (l == u"N" && shift == kCtrlOnly && state_.Views.ShowSlotNumbers) {
        window_.ShowSlotNumberOptions();
    } else if (l == u"M" || l == u"P") {
        window_.PlaceMarker(true);
        if (const std::optional<CellRef> cell = window_.CellAt(state_.Views.CurrentView.MarkerCell)) {
            window_.ShowInPreview(*cell);
            window_.ReleaseCell(*cell, l == u"M" ? mouse::Right : mouse::Left, 0);
        }
    }
}

void KeyDispatch::KeyboardZero(int keyCode) {
    if (window_.MacroTextActive()) return;
    GridScroll scroll = window_.GridScrollValues();
    const GridScroll before = scroll;
    // Stops once the last column is in view, that is when the visible and the hidden columns
    // together reach kGridColumns.
    if (keyCode == vk::Right && window_.VisibleColumns() + scroll.column < kGridColumns) ++scroll.column;
    if (keyCode == vk::Left && scroll.column > 0) --scroll.column;
    if (keyCode == vk::Down && window_.VisibleRows() + scroll.row < kGridRows) ++scroll.row;
    if (keyCode == vk::Up && scroll.row > 0) --scroll.row;
    if (!(scroll == before)) window_.SetGridScroll(scroll);
}

void KeyDispatch::KeyboardOne(int keyCode, int) {
    core::ViewRecord& view = state_.Views.CurrentView;
    const int m = std::clamp<int>(view.MarkerCell, 1, kGridPositions);
    view.MarkerCell = qint16(markerMove(keyCode, m, window_.VisibleRows()));
    ShowMarker();
}

void KeyDispatch::KeyboardSelect() {
    const int m = state_.Views.CurrentView.MarkerCell;
    // Remembering the position keeps a held or repeated Shift from toggling the same mark on and
    // off.
    if (window_.PickingClip() || m == shiftMarkPos_) return;
    shiftMarkPos_ = m;
    const std::optional<CellRef> cell = window_.CellAt(m);
    if (!cell || window_.CellColor(*cell) != kPreviewColor || window_.CellCaption(*cell).isEmpty()) return;
    const int grid = int(cell->grid);
    // Marks never span two grids: those in the other grid are taken off before the first one is
    // set here.
    if (window_.MarkedCount() > 0 && window_.MarkedGrid() != grid) window_.RestoreHighlightedCells();
    window_.ToggleMark(*cell);
    if (cell->grid == CellGrid::ClipboardSlots) state_.DragStartCell = cell->index;
}

void KeyDispatch::ShowMarker() {
    const int m = state_.Views.CurrentView.MarkerCell;
    const GridScroll now = window_.GridScrollValues();
    const GridScroll scroll =
        markerScroll(m, now, window_.VisibleRows(), window_.VisibleColumns(), window_.GridScrollMaxima());
    // Scrolls before placing, so that the marker's cell is in view when the marker and the pointer
    // are put on it.
    if (!(scroll == now)) window_.SetGridScroll(scroll);
    window_.ClearRelayoutPending();
    window_.PlaceMarker(true);
}

// Collects three digits, leading zeros included: 0, 4, 2 goes to position 42. Any key that is not
// a digit discards them, and a number outside the grid is dropped without a move.
void KeyDispatch::MarkerJump(int keyCode) {
    if (keyCode == vk::Backspace) {
        jumpDigits_.clear();
    } else if (isDigit(keyCode) || isKeypadDigit(keyCode)) {
        jumpDigits_ += QChar('0' + (isDigit(keyCode) ? keyCode - '0' : keyCode - vk::Numpad0));
    } else {
        jumpDigits_.clear();
    }
    if (jumpDigits_.size() == kDigitsOfJump) {
        const int n = jumpDigits_.toInt();
        jumpDigits_.clear();
        if (n >= 1 && n <= kGridPositions) {
            state_.Views.CurrentView.MarkerCell = qint16(n);
            ShowMarker();
        }
    }
    core::ViewRecord& view = state_.Views.CurrentView;
    if (jumpDigits_.isEmpty()) {
        // The view's Viewer value is put back only now, so the jump's own ShowMarker still ran
        // with it at 0.
        if (std::exchange(jumpViewerSaved_, false)) view.Viewer = qint16(jumpSavedViewer_);
        window_.HideJumpFrame();
    } else {
        // Saved on the first digit only; saving again on the second would overwrite the real value
        // with the 0 set here.
        if (!jumpViewerSaved_) {
            jumpViewerSaved_ = true;
            jumpSavedViewer_ = view.Viewer;
            view.Viewer = 0;
            window_.HideViewer();
        }
        window_.ShowJumpFrame(jumpDigits_);
    }
}

}  // namespace ovanta::main_window
