#pragma once

#include <QChar>
#include <QPoint>

#include <array>
#include <optional>

#include "main_window/function_button_placement.h"

namespace ovanta::main_window {

// The floating column's keys without the window: the scroll value, the marker of the arrow-key
// method and the first cell of the paste letters, moved as the keys ask, and what a released key
// asks the window to do. Keys are Windows virtual-key numbers; shift is the bit set of
// modifier:: (1 Shift, 2 Ctrl, 4 Alt).

inline constexpr int kListLetters = 35;
inline constexpr int kLastLetterStart = 27;  // ListScrollPos never passes it

struct ListKeys {
    int method = 0;         // ViewRecord.Keyboard: 0 none, 1 arrows and Enter, 2 and 3 paste letters
    int visible = 1;        // V: whole cells in sight
    int scroll = 0;         // the scroll bar's value: the first cell in sight
    int marker = 0;         // the cell under the marker (method 1)
    int listScrollPos = 0;  // ListScrollPos: the cell beside the letter " A"

    int scrollMax() const;
    // List.VScroll_Change's part: a new scroll value (held inside the scroll bar's range), then
    // List.FixListMarker.
    void setScroll(int value);
    // List.FixListMarker: the marker back among the visible cells, the letters from the first.
    void fixMarker();
};

// The cell beside a letter key's label at ListScrollPos: A..Z the labels 0..25, the main
// keyboard's 1..9 the labels 26..34; -1 for any other key.
int letterCell(int virtualKey, int listScrollPos);

// What a key-down did beyond moving the state.
struct ListKeyDown {
    bool markerMoved = false;  // method 1: the marker moved; the pointer follows it
    bool hideButtons = false;  // method 1, H without modifiers: the function buttons are hidden
};
ListKeyDown listKeyDown(ListKeys& keys, int virtualKey, int shift);

// What a key-up asks of the window, after the state moved.
struct ListKeyUp {
    enum class Action {
        None,
        Close,       // Esc without a search, Alt+F4
        StopSearch,  // Esc while a cell search runs
        Request,  // the click handler with DialogResult `request` (11 cut, 12 copy, 13 paste, 14 select all)
        ClickCell,  // a left click on `cell` (Enter on the marker, a paste letter)
        FindNext,   // F3
        KeyButton,  // List.KeyButtonsList with `character`
    };
    Action action = Action::None;
    int request = 0;
    int cell = -1;
    QChar character;
    bool hoverFirst = false;   // Enter: the hover runs on the cell before the click
    bool markerMoved = false;  // the pointer goes onto the marker
    bool moveLetters = false;  // List.MaskMoveList
};

struct ListKeyFacts {
    bool cellSearchActive = false;
    int markedCount = 0;
    bool moveListEmpty = true;
    bool markerCellEmpty = true;
};
ListKeyUp listKeyUp(ListKeys& keys, int virtualKey, int shift, const ListKeyFacts& facts);

// What List.KeyButtonsList does with a key's character: operate a shown function button, or
// click the marker's cell (M the right button, P the left).
struct ListKeyButton {
    std::optional<FunctionButton> button;
    int markerClick = 0;  // mouse:: bit of the click on the marker's cell; 0 none
};
// `shown` answers whether a button of the column is in sight; a hidden one takes no key.
ListKeyButton listKeyButton(QChar character, int shift, const std::array<bool, kFunctionButtonCount>& shown);

// What the column's keys reach beyond its window.
class ListKeyPort {
public:
    virtual ~ListKeyPort() = default;
    // FileIO.HideCellButtons: the main window's function buttons hidden.
    virtual void HideListButtons() = 0;
    // MoveList holds cut or copied clips.
    virtual bool MoveListHoldsClips() = 0;
    // FindState.Active, and Esc clearing it.
    virtual bool SearchActive() = 0;
    virtual void StopSearch() = 0;
    virtual void MenuEditFindNext() = 0;
    // The mouse pointer to a point of the screen, pixels.
    virtual void MoveMouse(const QPoint& screenPixels) = 0;
};

}  // namespace ovanta::main_window
