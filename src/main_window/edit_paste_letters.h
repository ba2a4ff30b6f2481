#pragma once

#include "main_window/keyboard_method.h"
#include "main_window/paste_letters.h"

namespace ovanta::main_window {

class EditWindowPort;
class MainWindowButtons;

// The main window as the paste letters and the keyboard method see it: its grid, the click on a
// cell and the function buttons' cleaned paste and Dial caption. Before the window is made the
// letters have nowhere to stand.
class EditPasteLetters : public PasteLetterGrid, public PasteLetterClicks, public KeyboardMethodWindow {
public:
    EditPasteLetters(EditWindowPort& window, MainWindowButtons& buttons);

    // PasteLetterGrid
    void CreateLetterLabels(const QStringList& captions) override;
    GridScroll ScrollValues() override;
    bool SetScrollValues(GridScroll scroll) override;
    int VisibleRows() override;
    int VisibleColumns() override;
    std::optional<core::CellRef> CellAtPosition(int position) override;
    void ShowLetter(int label, int position) override;
    void HideLetters() override;
    PasteLetterBlocks& LetterBlocks() override;
    void Refresh() override;
    // PasteLetterClicks
    void ClickCell(core::CellRef cell, int shift) override;
    void PasteCleaned(core::CellRef cell) override;
    // KeyboardMethodWindow
    void HideSlotNumberLabels() override;
    FollowScrollResult FollowScroll() override;
    bool LargeButtonsShown() override;
    void SetDialButtonCaption(const QString& caption) override;
    void SetRelayoutPending() override;

private:
    EditWindowPort& window_;
    MainWindowButtons& buttons_;
    PasteLetterBlocks noWindowBlocks_;
};

}  // namespace ovanta::main_window
