#pragma once

#include <QStringList>

namespace ovanta::core {

// What pasting from the keyboard shows on the main grid: the paste letters beside the cells
// and the marker that the arrow keys move.
class KeyboardPastingPort {
public:
    virtual ~KeyboardPastingPort() = default;

    // Creates the paste-letter labels with these captions (" A" .. " 9").
    virtual void CreatePasteLetterLabels(const QStringList& captions) = 0;
    // Every letter taken off, every cell back at its full width.
    virtual void HidePasteLetters() = 0;
    // Taken off and laid over the visible cells again, down a column or across, after the grid
    // scrolled or the sheet, the view or the layout changed.
    virtual void RedrawPasteLettersVertically() = 0;
    virtual void RedrawPasteLettersHorizontally() = 0;
    // Scrolls the keyboard marker into view and places it.
    virtual void ShowMarker() = 0;
};

}  // namespace ovanta::core
