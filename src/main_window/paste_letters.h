#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

#include "core/ports/port_types.h"
#include "main_window/edit_frame.h"
#include "main_window/follow_scroll.h"

namespace ovanta::main_window {

// The 35 paste letters MaskChar(0..34): " A" .. " Z", then " 1" .. " 9".
inline constexpr int kPasteLetterCount = 35;
QStringList pasteLetterCaptions();

// The label a typed key names: A..Z (65..90) 0..25; 1..9 on the main row (49..57) or the keypad
// (97..105) 26..34; none for any other key.
std::optional<int> pasteLetterOfKey(int virtualKey);

// What the letters need of the main window's grid.
class PasteLetterGrid {
public:
    virtual ~PasteLetterGrid() = default;
    // The labels MaskChar(0..34) made with these captions, all hidden.
    virtual void CreateLetterLabels(const QStringList& captions) = 0;
    virtual GridScroll ScrollValues() = 0;
    // False when the grid cannot scroll there.
    virtual bool SetScrollValues(GridScroll scroll) = 0;
    virtual int VisibleRows() = 0;
    virtual int VisibleColumns() = 0;
    // PositionMap: the cell at a grid position 1..558, none outside the layout.
    virtual std::optional<core::CellRef> CellAtPosition(int position) = 0;
    // Label `label` stands at the left of the cell at the grid position, the cell narrowed by
    // the label's width.
    virtual void ShowLetter(int label, int position) = 0;
    // Every label hidden, every narrowed cell back at its full width.
    virtual void HideLetters() = 0;
    // Where the blocks stand; the view saves them.
    virtual PasteLetterBlocks& LetterBlocks() = 0;
    virtual void Refresh() = 0;
};

// A typed letter acting on the cell beside it.
class PasteLetterClicks {
public:
    virtual ~PasteLetterClicks() = default;
    // A left-button release on the cell with these modifiers (1 Shift, 2 Ctrl, 4 Alt), as a
    // click: Edit.ClipFrame_MouseUp for a slot, Edit.LibFrame_MouseUp for a sheet cell.
    virtual void ClickCell(core::CellRef cell, int shift) = 0;
    // The "Txt" button's release on the cell: the clip pasted as cleaned plain text.
    virtual void PasteCleaned(core::CellRef cell) = 0;
};

// What the main window's key handlers ask of the paste letters (keyboard methods 2 and 3).
class PasteLetterKeys {
public:
    virtual ~PasteLetterKeys() = default;
    // Edit.KeyboardTwo and Edit.KeyboardThree: the arrow and paging keys (virtual keys 33..40).
    virtual void KeyboardTwo(int keyCode) = 0;
    virtual void KeyboardThree(int keyCode) = 0;
    // The last stage of the key-up in methods 2 and 3: a letter or digit pastes the cell beside
    // its label, as a click with the modifiers held (Shift bit set); Ctrl+Alt (6) pastes it as
    // cleaned text. False when the key names no label or the label stands beside no cell.
    virtual bool PasteLetterTyped(int keyCode, int shift) = 0;
    // PasteLettersMoved, cleared as it is read; the key-up then redraws the vertical letters.
    virtual bool TakePasteLettersMoved() = 0;
    virtual void RedrawPasteLettersVertically() = 0;
    virtual void RedrawPasteLettersHorizontally() = 0;
};

// The paste letters of the main window: which cell each label stands beside (its Tag), the
// vertical and horizontal blocks, and the keys that move them.
class PasteLetters : public PasteLetterKeys {
public:
    PasteLetters(PasteLetterGrid& grid, PasteLetterClicks& clicks);

    // StartUp.ShowPasteLettersVertically and ShowPasteLettersHorizontally. The horizontal form
    // fails (false, letters hidden) when its block does not fit the grid.
    void ShowPasteLettersVertically();
    bool ShowPasteLettersHorizontally();
    void HidePasteLetters();

    // PasteLetterKeys
    void KeyboardTwo(int keyCode) override;
    void KeyboardThree(int keyCode) override;
    bool PasteLetterTyped(int keyCode, int shift) override;
    bool TakePasteLettersMoved() override;
    void RedrawPasteLettersVertically() override;
    void RedrawPasteLettersHorizontally() override;

    // The cell a label stands beside (its Tag), none when the label is not in use.
    std::optional<core::CellRef> tag(int label) const;
    bool pasteLettersMoved() const { return moved_; }
    PasteLetterGrid& grid() { return grid_; }

private:
    // The label beside the cell at the grid position; false when no cell stands there.
    bool place(int label, int position);
    bool RedrawHorizontally();

    PasteLetterGrid& grid_;
    PasteLetterClicks& clicks_;
    // The grid position of each label's cell; 0 while the label is not in use.
    std::array<int, kPasteLetterCount> tags_{};
    bool moved_ = false;
};

}  // namespace ovanta::main_window
