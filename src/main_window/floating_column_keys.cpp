/*
 * Turns key numbers into moves of the list state in ListKeys and into requests to the window,
 * without touching a widget. A key-down steps the scroll value, the marker or the letters; a
 * key-up does paging, Home and End, and reports clicks, clipboard requests, search and closing.
 * Both move the list through setScroll, which holds the value in range and then lets fixMarker
 * bring the marker or the letters along, so a handler that wants another position has to set it
 * after that call. listKeyButton is a separate step that matches a character to a function button
 * in sight.
 */
#include "main_window/floating_column_keys.h"

#include <algorithm>

#include "core/formats/floating_column_ini.h"
#include "main_window/click_road.h"

namespace ovanta::main_window {

namespace {

namespace vk {
constexpr int Enter = 0x0D;
constexpr int Escape = 0x1B;
constexpr int PageUp = 0x21;
constexpr int PageDown = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Up = 0x26;
constexpr int Down = 0x28;
constexpr int F3 = 0x72;
constexpr int F4 = 0x73;
}  // namespace vk

constexpr int kCtrl = 2;
constexpr int kAlt = 4;

bool lettersShown(int method) {
    return method == 2 || method == 3;
}

}  // namespace

// With 62 cells and 25 in sight the last scroll value is 37. A window with room for more than 62
// gives 0, so the clamp in setScroll never gets an upper bound below its lower one.
int ListKeys::scrollMax() const {
    return std::max(0, core::kColumnCells - visible);
}

void ListKeys::setScroll(int value) {
    scroll = std::clamp(value, 0, scrollMax());
    fixMarker();
}

// A marker still in sight stays put, any other goes to the first visible cell: with scroll 10 and
// 25 visible, a marker on 34 stays and one on 35 goes to 10.
void ListKeys::fixMarker() {
    if (method == 1) {
        if (marker < scroll || marker > scroll + visible - 1) marker = scroll;
    } else if (lettersShown(method)) {
        // From a start beyond 27 the 35 letters would run past the last cell.
        listScrollPos = std::min(scroll, kLastLetterStart);
    }
}

// 'C' at listScrollPos 10 has label 2 and gives cell 12; '9' has label 34 and at listScrollPos 27
// gives 61, the last cell.
int letterCell(int virtualKey, int listScrollPos) {
    int label = -1;
    if (virtualKey >= 'A' && virtualKey <= 'Z') label = virtualKey - 'A';
    if (virtualKey >= '1' && virtualKey <= '9') label = 26 + virtualKey - '1';
    if (label < 0) return -1;
    const int cell = listScrollPos + label;
    return cell < core::kColumnCells ? cell : -1;
}

ListKeyDown listKeyDown(ListKeys& k, int virtualKey, int shift) {
    ListKeyDown result;
    // H hides the buttons as in the main window; with the paste letters it is a letter.
    if (k.method == 1 && virtualKey == 'H' && shift == 0) {
        result.hideButtons = true;
        return result;
    }
    const bool down = virtualKey == vk::Down;
    const bool up = virtualKey == vk::Up;
    if (!down && !up) return result;
    switch (k.method) {
        case 0:
            if (down && k.visible + k.scroll < core::kColumnCells) k.setScroll(k.scroll + 1);
            if (up && k.scroll > 0) k.setScroll(k.scroll - 1);
            break;
        case 1:
            if (down && k.marker <= core::kColumnCells - 2) {
                // The target is worked out before setScroll, because fixMarker may move the marker
                // when only one cell is visible. With 25 visible, scroll 0 and the marker on 24,
                // next is 25, so the list scrolls to 1 and the marker lands on 25.
                const int next = k.marker + 1;
                if (next > k.visible + k.scroll - 1) k.setScroll(k.scroll + 1);
                k.marker = next;
                result.markerMoved = true;
            }
            if (up && k.marker >= 1) {
                const int next = k.marker - 1;
                if (next < k.scroll) k.setScroll(k.scroll - 1);
                k.marker = next;
                result.markerMoved = true;
            }
            break;
        default:
            if (!lettersShown(k.method)) break;
            if (down) {
                // When the letters end above the last visible cell, the list stays and the letters
                // jump down until the last one stands beside that cell: 40 visible from scroll 0
                // with letters from 0 moves them to 5.
                if (k.listScrollPos + kListLetters < k.visible + k.scroll) {
                    k.listScrollPos = k.visible + k.scroll - kListLetters;
                } else {
                    if (k.visible + k.scroll < core::kColumnCells) k.setScroll(k.scroll + 1);
                    if (k.listScrollPos < kLastLetterStart) ++k.listScrollPos;
                }
            } else {
                // The mirror case: letters that start below the first visible cell go back up to
                // it before the list itself scrolls.
                if (k.scroll < k.listScrollPos) {
                    k.listScrollPos = k.scroll;
                } else {
                    if (k.scroll > 0) k.setScroll(k.scroll - 1);
                    if (k.listScrollPos > 0) --k.listScrollPos;
                }
            }
            // The jump above can pass 27 if visible is larger than the column, as 70 visible at
            // scroll 0 would give 35.
            k.listScrollPos = std::clamp(k.listScrollPos, 0, kLastLetterStart);
            break;
    }
    return result;
}

ListKeyUp listKeyUp(ListKeys& k, int virtualKey, int shift, const ListKeyFacts& facts) {
    using Action = ListKeyUp::Action;
    ListKeyUp result;
    if (virtualKey == vk::F4 && shift == kAlt) {
        result.action = Action::Close;
        return result;
    }
    if (shift == kCtrl &&
        (virtualKey == 'X' || virtualKey == 'C' || virtualKey == 'V' || virtualKey == 'A')) {
        // A request ends the key's handling, so the letter never also pastes its cell.
        if (virtualKey == 'X' && facts.markedCount > 0) result.request = 11;
        if (virtualKey == 'C' && facts.markedCount > 0) result.request = 12;
        // Pasting needs a target, and only the arrow-key method has one: the marker's cell, which
        // must be empty.
        if (virtualKey == 'V' && k.method == 1 && !facts.moveListEmpty && facts.markerCellEmpty)
            result.request = 13;
        if (virtualKey == 'A') result.request = 14;
        if (result.request != 0) {
            result.action = Action::Request;
            result.cell = virtualKey == 'V' ? k.marker : 0;
        }
        // A refused request returns here too, with no action: Ctrl+C with nothing marked does not
        // go on to click the cell of the letter C.
        return result;
    }
    const bool letters = lettersShown(k.method);
    // The keys named in this switch act whatever shift holds, and for each method.
    switch (virtualKey) {
        case vk::End:
            k.setScroll(core::kColumnCells - k.visible);
            if (k.method == 1) {
                // setScroll only keeps the marker in sight, so the last cell has to be set after
                // it.
                k.marker = core::kColumnCells - 1;
                result.markerMoved = true;
            }
            if (letters) {
                // Overrides the start that fixMarker chose: with 40 visible the scroll value is 22
                // and the letters would begin there, leaving the last five cells without one.
                k.listScrollPos = kLastLetterStart;
                result.moveLetters = true;
            }
            return result;
        case vk::Home:
            k.setScroll(0);
            if (k.method == 1) {
                k.marker = 0;
                result.markerMoved = true;
            }
            if (letters) {
                k.listScrollPos = 0;
                result.moveLetters = true;
            }
            return result;
        case vk::PageDown:
        case vk::PageUp:
            k.setScroll(virtualKey == vk::PageDown ? std::min(k.scroll + k.visible, k.scrollMax())
                                                   : std::max(k.scroll - k.visible, 0));
            if (k.method == 1) {
                // After a page the marker stands on the first visible cell, even if its old cell
                // is still in sight.
                k.marker = k.scroll;
                result.markerMoved = true;
            }
            result.moveLetters = letters;
            return result;
        case vk::Up:
        case vk::Down:
            // The key-down has already moved the state, once for each repeat while the key was
            // held; the release only asks for the letters to be redrawn.
            result.moveLetters = letters;
            return result;
        case vk::F3:
            result.action = Action::FindNext;
            return result;
        case vk::Escape:
            result.action = facts.cellSearchActive ? Action::StopSearch : Action::Close;
            return result;
        default:
            break;
    }
    if (k.method == 1) {
        if (virtualKey == vk::Enter) {
            result.action = Action::ClickCell;
            result.cell = k.marker;
            result.hoverFirst = true;
        } else if (shift == 0 && virtualKey != 'H' &&
                   ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))) {
            // H is left out because its key-down has already hidden the buttons. The digits
            // include 0, which listKeyButton matches to nothing.
            result.action = Action::KeyButton;
            result.character = QChar(virtualKey);
        }
        return result;
    }
    if (letters) {
        // Keys without a label, such as 0, and labels past the last cell give -1 and leave the
        // action at None.
        const int cell = letterCell(virtualKey, k.listScrollPos);
        if (cell >= 0) {
            result.action = Action::ClickCell;
            result.cell = cell;
        }
    }
    return result;
}

ListKeyButton listKeyButton(QChar character, int shift,
                            const std::array<bool, kFunctionButtonCount>& shown) {
    ListKeyButton result;
    const QChar c = character.toUpper();
    // A hidden button answers false and leaves the result untouched, so the same character can
    // still match a later rule.
    const auto take = [&](FunctionButton b) {
        if (!shown[std::size_t(b)]) return false;
        result.button = b;
        return true;
    };
    if (c == u'N' && shift == 0 && take(FunctionButton::Net)) return result;
    if (c == u'T' && take(FunctionButton::Txt)) return result;
    if (c == u'E' && take(FunctionButton::Eml)) return result;
    if (c == u'I' && take(FunctionButton::Dial)) return result;
    if (c == u'D' && take(FunctionButton::Dos)) return result;
    if (c == u'F' && !(shift & kCtrl) && take(FunctionButton::FF)) return result;
    if (c == u'O' && take(FunctionButton::Open)) return result;
    // Run comes first; R reaches Red only while Run is hidden.
    if (c == u'R' && (take(FunctionButton::Run) || take(FunctionButton::Red))) return result;
    if (c == u'G' && take(FunctionButton::Green)) return result;
    // With Blue hidden, B falls through to the second picture button below; D does the same with
    // Dos and the fourth.
    if (c == u'B' && take(FunctionButton::Blue)) return result;
    if (c == u'U' && take(FunctionButton::Uc)) return result;
    if (c == u'L' && take(FunctionButton::Lc)) return result;
    static constexpr std::array<std::pair<char16_t, char16_t>, 4> kPictureKeys{
        {{u'A', u'1'}, {u'B', u'2'}, {u'C', u'3'}, {u'D', u'4'}}};
    // The index is added to Picture1, so the four picture buttons must stay consecutive in
    // FunctionButton and in the order of this table.
    for (std::size_t i = 0; i < kPictureKeys.size(); ++i) {
        if ((c == kPictureKeys[i].first || c == kPictureKeys[i].second) &&
            take(FunctionButton(int(FunctionButton::Picture1) + int(i))))
            return result;
    }
    if (c == u'M') result.markerClick = mouse::Right;
    if (c == u'P') result.markerClick = mouse::Left;
    return result;
}

}  // namespace ovanta::main_window
