#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/formats/twips.h"
#include "core/look/look_types.h"
#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::main_window {

// The main window's grid: 9 columns of 62 rows. Position p = 62 x column + row (rows 1..62), so
// positions run down each column: column 0 holds 1..62, column 8 holds 497..558.
inline constexpr int kGridColumns = 9;
inline constexpr int kGridRows = 62;
inline constexpr int kGridPositions = kGridColumns * kGridRows;  // 558
// In the hot-key and macro views only the first 36 rows hold anything.
inline constexpr int kKeyViewRows = 36;
// PositionMap values from here up are clipboard slots: slot = value - 1000.
inline constexpr int kSlotPositionBase = 1000;

// Controls of the grid at scale 1, twips.
inline constexpr double kCellWidth = 2280;  // ClipFrame, LibFrame, HotKeyFrame
inline constexpr double kCellHeight = 240;
inline constexpr double kSlotNumberWidth = 390;  // SlotNo
inline constexpr double kKeyNoteHeight = 2025;   // HotkeyNoteFrame

// The hot-key labels' colour in the hot-key and macro views.
inline constexpr core::ColorRef kHotKeyLabelColor = 0xC0E0FF;

int gridPosition(int column, int row);
int columnOfPosition(int position);
int rowOfPosition(int position);

// CellMetrics: the grid's pitch and what fits the window.
struct CellMetrics {
    double CellHeight = 0;  // twips: the cell's height less one pixel, so rows share a border line
    double CellWidth = 0;
    bool SlotsVertical = false;  // the slots stand in one column down the left side
    int VisibleColumns = 0;      // whole columns and rows that fit the window
    int VisibleRows = 0;
};

// A label of the hot-key and macro views, or one of their headings and notes.
struct GridLabel {
    bool visible = false;
    core::TwipsBox place;
    QString caption;
    int tag = -1;  // macro view: the clip cell to the label's right, or a macro's cell
};

// A macro of "Macros.dat": its abbreviation, the sheet cell it types and the label that shows
// it (0: the label beside the cell).
struct MacroEntry {
    QString abbreviation;
    int cell = 0;
    int label = 0;
};

// Where every cell of the grid is, as the two slot arrangements and the hot-key and macro views
// lay it out; the cells are drawn from this alone. Places are twips within the grid's
// background, which scrolling moves.
class GridLayout {
public:
    // The slots in a 5 x 5 block at the top left. The cell size is the slot control's, scaled
    // and on whole pixels; `pixel` is one pixel in twips.
    void LayoutClipboardBlock(double cellWidth, double cellHeight, double pixel = core::pixelToTwips(1));
    // The slots in rows 1..25 of column 0.
    void LayoutClipboardVertical(double cellWidth, double cellHeight, double pixel = core::pixelToTwips(1));
    // StartUp.LayoutHotKeyMacroViews for SettingsRecord.CurrentView (8 hot-key clips, 9 macro
    // clips, any other the plain grid). Expects the vertical arrangement for views 8 and 9.
    void LayoutHotKeyMacroViews(int currentView, const std::vector<MacroEntry>& macros = {});

    // The cell numbers stand at the left of every cell, which moves right and narrows by the
    // label's width less one pixel. Showing twice or hiding twice changes nothing the second
    // time.
    void ShowSlotNumberLabels(double labelWidth);
    void HideSlotNumberLabels();
    bool slotNumbersShown() const { return numbersShown_; }
    core::TwipsBox slotNumberPlace(int position) const;

    // The paste letters: label i stands at the left of the cell at a grid position, and that
    // cell moves right and narrows by the label's width. A letter stays with its position
    // through a new layout; showing a label again moves it, so no cell narrows twice.
    void ShowLetter(int label, int position, double width);
    void HideLetters();
    // The label's place (twips, the cell's former left part); empty while hidden.
    core::TwipsBox letterPlace(int label) const;
    static constexpr int kLetterLabels = 35;

    CellMetrics& metrics() { return metrics_; }
    const CellMetrics& metrics() const { return metrics_; }
    bool laidOut() const { return metrics_.CellWidth > 0; }
    int currentView() const { return currentView_; }

    // PositionMap(p) for p in 1..558: a sheet cell's index, or 1000 + a slot's; -1 outside.
    int PositionMap(int position) const;
    std::optional<core::CellRef> cellAt(int position) const;
    // The cell's tag: its position, 0 for a cell outside the grid.
    int positionOf(core::CellRef cell) const;
    core::TwipsBox place(core::CellRef cell) const;
    bool visible(core::CellRef cell) const;

    // The hot-key labels 0..143, the "Macro" and "Clip" headings 0..3 and the note.
    const std::array<GridLabel, 144>& hotKeyLabels() const { return hotKeyLabels_; }
    std::array<GridLabel, 144>& hotKeyLabels() { return hotKeyLabels_; }
    const std::array<GridLabel, 4>& macroHeadings() const { return macroHeadings_; }
    const std::array<GridLabel, 4>& clipHeadings() const { return clipHeadings_; }
    const GridLabel& keyNote() const { return keyNote_; }
    // The note's back colour: it flashes when its view is switched to.
    core::ColorRef keyNoteColor() const { return keyNoteColor_; }
    void setKeyNoteColor(core::ColorRef color) { keyNoteColor_ = color; }

    // What lies under a point of the background: a cell, the number label of a position, a
    // hot-key label, or nothing (a heading, the note or an empty place).
    struct Hit {
        enum class Kind { Nothing, Cell, Number, HotKeyLabel } kind = Kind::Nothing;
        core::CellRef cell;
        int position = 0;
        int label = -1;  // the hot-key label's index
    };
    Hit hitTest(QPointF point) const;

    // The first sheet cell and the last of the column run that holds the cell: the cells of one
    // column are consecutive indexes with the same left edge.
    std::pair<int, int> columnRun(int sheetCell) const;

    // The rows that count for the window's height: 62, or 36 in the hot-key and macro views.
    int rowCount() const;

private:
    struct CellPlace {
        core::TwipsBox place;
        bool visible = true;
    };
    void begin(double cellWidth, double cellHeight, double pixel, bool vertical);
    CellPlace& at(core::CellRef cell);
    const CellPlace* find(core::CellRef cell) const;

    CellMetrics metrics_;
    double pixel_ = core::pixelToTwips(1);
    double cellControlHeight_ = 0;
    std::array<int, kGridPositions + 1> positionMap_{};
    std::array<CellPlace, core::kSlotCount> slots_{};
    std::array<CellPlace, core::kSheetCellCount> cells_{};
    std::array<int, core::kSlotCount> slotTags_{};
    std::array<int, core::kSheetCellCount> cellTags_{};
    bool numbersShown_ = false;
    double numberWidth_ = 0;
    int currentView_ = 0;
    // The grid position each paste letter stands at (0: hidden), and the letter at each position.
    std::array<int, kLetterLabels> letterPositions_{};
    std::array<int, kGridPositions + 1> letterAtPosition_ = [] {
        std::array<int, kGridPositions + 1> none{};
        none.fill(-1);
        return none;
    }();
    double letterWidth_ = 0;
    std::array<GridLabel, 144> hotKeyLabels_{};
    std::array<GridLabel, 4> macroHeadings_{};
    std::array<GridLabel, 4> clipHeadings_{};
    GridLabel keyNote_;
    core::ColorRef keyNoteColor_ = 0xFFFFFF;
};

// "Ctrl + A" .. "Ctrl + 9", "Alt + A" .., "Ctrl + Alt + A" .., "F1" .. "F12", "Ctrl + F1" .., "Alt + F1" ...
QStringList hotKeyNames();

// The text as it is when narrower than the cell; else cut from its end until narrower than the
// cell less 60 twips, never below 10 characters and never inside a surrogate pair. `textWidth`
// gives a text's width in twips in the cells' font.
QString FitCellCaption(const QString& text, double cellWidth,
                       const std::function<double(const QString&)>& textWidth);
// How many UTF-16 units of the text the same fit keeps, where the width of its first k units
// is known for every k: `widthOfFirst[k]`, in twips, k = 0 .. text.size().
qsizetype FittedCaptionLength(const QString& text, double cellWidth, std::span<const double> widthOfFirst);

}  // namespace ovanta::main_window
