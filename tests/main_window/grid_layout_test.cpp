/*
 * Checks how GridLayout turns the numbered positions of a 62-row, nine-column grid into clipboard
 * slots and sheet cells, with their boxes in twips. Each test builds a layout through block() or
 * vertical(), may add number labels, paste letters or one of the two hot-key views on top, and
 * compares places, visibility or hits. Where a test undoes such an addition it compares with the
 * plain state, since showing and hiding must leave no drift behind. The last test covers cutting
 * captions to the cell width and needs no layout.
 */
#include "main_window/grid_layout.h"

#include <gtest/gtest.h>

#include "core/store/clip_store_layout.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using core::TwipsBox;

constexpr double W = 2280;  // cell width at scale 1
constexpr double H = 225;   // row pitch: 240 less one pixel

// Puts five slots at the top of each of the first five columns, with sheet cells below them. Those
// columns hold 57 sheet cells each and the other four 62, so the sheet indexes jump over the
// slots.
GridLayout block() {
    GridLayout layout;
    layout.LayoutClipboardBlock(2280, 240);
    return layout;
}

// Puts all 25 slots at the top of the first column, so that column keeps 37 sheet cells and the
// others are sheet from top to bottom.
GridLayout vertical() {
    GridLayout layout;
    layout.LayoutClipboardVertical(2280, 240);
    return layout;
}

// One expectation for one position. A negative cell index means that the position lies outside the
// grid, and place is then not looked at.
struct PositionCase {
    bool vertical;
    int position;
    CellRef cell;
    TwipsBox place;
};

TEST(GridLayout, PositionsMapToTheirCellsAndPlacesInBothArrangements) {
    const CellRef none{CellGrid::Sheet, -1};
    // Positions run down a column before going right, 62 to a column. Position 252 is 4 * 62 + 4,
    // so it is the fourth row of the fifth column; in the block arrangement that is slot 4 * 5 + 3
    // = 23. The rows sit on either side of the places where slots give way to sheet cells or one
    // column to the next.
    const PositionCase cases[] = {
        {false, 1, {CellGrid::ClipboardSlots, 0}, {0, 0, W, 240}},
        {false, 5, {CellGrid::ClipboardSlots, 4}, {0, 4 * H, W, 240}},
        {false, 6, {CellGrid::Sheet, 0}, {0, 5 * H, W, 240}},
        {false, 62, {CellGrid::Sheet, 56}, {0, 61 * H, W, 240}},
        {false, 63, {CellGrid::ClipboardSlots, 5}, {W, 0, W, 240}},
        {false, 68, {CellGrid::Sheet, 57}, {W, 5 * H, W, 240}},
        {false, 252, {CellGrid::ClipboardSlots, 23}, {4 * W, 3 * H, W, 240}},
        {false, 253, {CellGrid::ClipboardSlots, 24}, {4 * W, 4 * H, W, 240}},
        {false, 310, {CellGrid::Sheet, 284}, {4 * W, 61 * H, W, 240}},
        {false, 311, {CellGrid::Sheet, 285}, {5 * W, 0, W, 240}},
        {false, 558, {CellGrid::Sheet, 532}, {8 * W, 61 * H, W, 240}},
        {true, 1, {CellGrid::ClipboardSlots, 0}, {0, 0, W, 240}},
        {true, 25, {CellGrid::ClipboardSlots, 24}, {0, 24 * H, W, 240}},
        {true, 26, {CellGrid::Sheet, 0}, {0, 25 * H, W, 240}},
        {true, 62, {CellGrid::Sheet, 36}, {0, 61 * H, W, 240}},
        {true, 63, {CellGrid::Sheet, 37}, {W, 0, W, 240}},
        {true, 558, {CellGrid::Sheet, 532}, {8 * W, 61 * H, W, 240}},
        {true, 0, none, {}},
        {false, 559, none, {}},
    };
    // The order matters: the loop picks index 0 for the block and 1 for the vertical arrangement.
    const GridLayout layouts[] = {block(), vertical()};
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.vertical ? "vertical " : "block ") << c.position);
        const GridLayout& layout = layouts[c.vertical ? 1 : 0];
        const std::optional<CellRef> cell = layout.cellAt(c.position);
        // Positions 0 and 559 are just outside 1..558. They give no cell and a mapped value of -1,
        // and there is no cell to ask the remaining questions about.
        if (c.cell.index < 0) {
            EXPECT_FALSE(cell.has_value());
            EXPECT_EQ(layout.PositionMap(c.position), -1);
            continue;
        }
        // Ends the test here when there is no cell, because the next line reads the optional.
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(*cell, c.cell);
        EXPECT_EQ(layout.positionOf(c.cell), c.position);
        EXPECT_EQ(layout.place(c.cell), c.place);
        // PositionMap packs grid and index into one number: slots are 1000 plus their index, so
        // slot 4 gives 1004, while sheet cells keep their plain index.
        EXPECT_EQ(layout.PositionMap(c.position),
                  c.cell.grid == CellGrid::ClipboardSlots ? 1000 + c.cell.index : c.cell.index);
    }
}

// Asks for the position of every slot and every sheet cell and counts the answers. One hit for
// each of 1..kGridPositions proves that no two cells share a position and that none is left
// without a cell.
TEST(GridLayout, EveryCellHasOnePositionAndEveryPositionOneCell) {
    for (const GridLayout& layout : {block(), vertical()}) {
        // One element more than there are positions, so that a position serves as its own index;
        // element 0 must stay at zero.
        std::vector<int> seen(kGridPositions + 1, 0);
        for (int s = 0; s < core::kSlotCount; ++s)
            ++seen[std::size_t(layout.positionOf({CellGrid::ClipboardSlots, s}))];
        for (int k = 0; k < core::kSheetCellCount; ++k)
            ++seen[std::size_t(layout.positionOf({CellGrid::Sheet, k}))];
        EXPECT_EQ(seen[0], 0);
        for (int p = 1; p <= kGridPositions; ++p) EXPECT_EQ(seen[std::size_t(p)], 1) << p;
        EXPECT_EQ(layout.metrics().CellHeight, H);
        EXPECT_EQ(layout.metrics().CellWidth, W);
    }
    EXPECT_TRUE(vertical().metrics().SlotsVertical);
    EXPECT_FALSE(block().metrics().SlotsVertical);
}

// columnRun takes any sheet cell of a column and answers the first and last sheet index in it,
// slots left out. In the block arrangement cell 60 is in the second column, whose 57 cells are
// 57..113; cell 285 opens the first column without slots, so its run has 62 cells, 285..346.
TEST(GridLayout, AColumnIsOneRunOfConsecutiveSheetCells) {
    const GridLayout b = block();
    EXPECT_EQ(b.columnRun(0), std::make_pair(0, 56));
    EXPECT_EQ(b.columnRun(60), std::make_pair(57, 113));
    EXPECT_EQ(b.columnRun(284), std::make_pair(228, 284));
    EXPECT_EQ(b.columnRun(285), std::make_pair(285, 346));
    EXPECT_EQ(b.columnRun(532), std::make_pair(471, 532));
    const GridLayout v = vertical();
    EXPECT_EQ(v.columnRun(36), std::make_pair(0, 36));
    EXPECT_EQ(v.columnRun(37), std::make_pair(37, 98));
}

TEST(GridLayout, ShowingAndHidingTheCellNumbersGivesEveryCellItsPlaceBackExactly) {
    GridLayout layout = block();
    // A copy taken before any label is shown, the reference for the exact comparison at the end.
    const GridLayout before = layout;
    layout.ShowSlotNumberLabels(390);
    // The cell gives up 375 twips to a label of 390, so the two overlap by 15, the same one pixel
    // by which rows overlap. The right edge stays at W.
    EXPECT_EQ(layout.place({CellGrid::Sheet, 0}), (TwipsBox{375, 5 * H, W - 375, 240}));
    EXPECT_EQ(layout.slotNumberPlace(6), (TwipsBox{0, 5 * H, 390, 240}));
    layout.ShowSlotNumberLabels(390);  // a second show narrows nothing more
    EXPECT_EQ(layout.place({CellGrid::Sheet, 0}).Width, W - 375);
    layout.HideSlotNumberLabels();
    // The second hide must not widen the cells again, just as the second show did not narrow them.
    layout.HideSlotNumberLabels();
    for (int s = 0; s < core::kSlotCount; ++s)
        EXPECT_EQ(layout.place({CellGrid::ClipboardSlots, s}), before.place({CellGrid::ClipboardSlots, s}));
    for (int k = 0; k < core::kSheetCellCount; ++k)
        EXPECT_EQ(layout.place({CellGrid::Sheet, k}), before.place({CellGrid::Sheet, k}));
}

// Paste letters take room at the left of a cell, like the number labels, but the cell starts
// exactly where the letter ends: a letter of 300 leaves W - 300 with no overlap. A position holds
// one letter at a time.
TEST(GridLayout, PasteLettersNarrowTheirCellsOnceAndHidingGivesEveryCellItsPlaceBack) {
    GridLayout layout = block();
    const GridLayout before = layout;
    const CellRef slot{CellGrid::ClipboardSlots, 0};  // position 1
    const CellRef cell{CellGrid::Sheet, 0};           // position 6
    // Label n goes to position n + 1, so label 0 stands on the first slot and label 5 on the first
    // sheet cell.
    for (int label = 0; label < GridLayout::kLetterLabels; ++label) layout.ShowLetter(label, label + 1, 300);
    layout.ShowLetter(0, 1, 300);  // shown again: the cell narrows no further
    EXPECT_EQ(layout.place(slot), (TwipsBox{300, 0, W - 300, 240}));
    EXPECT_EQ(layout.letterPlace(0), (TwipsBox{0, 0, 300, 240}));
    EXPECT_EQ(layout.place(cell), (TwipsBox{300, 5 * H, W - 300, 240}));
    EXPECT_EQ(layout.hitTest({100, 10}).kind, GridLayout::Hit::Kind::Nothing) << "the letter is no cell";
    // Runs follow the cells' order and not their boxes, so narrowing changes nothing here.
    EXPECT_EQ(layout.columnRun(0), before.columnRun(0));
    layout.ShowLetter(1, 1, 300);  // label 1 takes position 1: label 0 leaves it
    EXPECT_EQ(layout.letterPlace(0), TwipsBox{});
    // The slot stays narrowed by one letter, not by two, when one label replaces another on it.
    EXPECT_EQ(layout.place(slot).Width, W - 300);

    for (int pass = 0; pass < 2; ++pass) {
        layout.HideLetters();  // hiding twice changes nothing
        for (int s = 0; s < core::kSlotCount; ++s)
            EXPECT_EQ(layout.place({CellGrid::ClipboardSlots, s}),
                      before.place({CellGrid::ClipboardSlots, s}));
        for (int k = 0; k < core::kSheetCellCount; ++k)
            EXPECT_EQ(layout.place({CellGrid::Sheet, k}), before.place({CellGrid::Sheet, k}));
        EXPECT_EQ(layout.letterPlace(5), TwipsBox{});
    }
}

// View 8 shows 144 labels in four groups of 36: Ctrl, Alt, Ctrl + Alt, then the function keys in
// three runs of twelve. That makes label 131, which is 108 + 23, the last of the Ctrl run, F12.
TEST(GridLayout, TheHotKeyViewPutsItsLabelsLeftOfTheirClipCellsInTheFirst36Rows) {
    GridLayout layout = vertical();
    layout.LayoutHotKeyMacroViews(8);
    EXPECT_EQ(layout.rowCount(), 36);
    const auto& labels = layout.hotKeyLabels();
    EXPECT_EQ(labels[0].caption, QStringLiteral("Ctrl + A"));
    EXPECT_EQ(labels[35].caption, QStringLiteral("Ctrl + 9"));
    EXPECT_EQ(labels[36].caption, QStringLiteral("Alt + A"));
    EXPECT_EQ(labels[72].caption, QStringLiteral("Ctrl + Alt + A"));
    EXPECT_EQ(labels[108].caption, QStringLiteral("F1"));
    EXPECT_EQ(labels[131].caption, QStringLiteral("Ctrl + F12"));
    EXPECT_EQ(labels[143].caption, QStringLiteral("Alt + F12"));
    for (int j = 0; j < 144; ++j) {
        ASSERT_TRUE(labels[std::size_t(j)].visible);
        const int clipCell = core::HotKeyLabelCell(j);
        // A negative answer means that the label has no clip cell beside it, so there is no place
        // to compare.
        if (clipCell < 0) continue;
        const TwipsBox label = labels[std::size_t(j)].place;
        const TwipsBox cell = layout.place({CellGrid::Sheet, clipCell});
        EXPECT_TRUE(layout.visible({CellGrid::Sheet, clipCell}));
        EXPECT_EQ(label.Top, cell.Top) << j;
        EXPECT_EQ(label.right(), cell.Left) << j;
        EXPECT_LT(label.Top, 36 * H);
    }
    // Rows 37..62 show nothing: no visible cell in any column.
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 37; r <= kGridRows; ++r) {
            const CellRef cell = *layout.cellAt(gridPosition(c, r));
            if (cell.grid == CellGrid::Sheet) {
                EXPECT_FALSE(layout.visible(cell)) << c << "," << r;
            }
        }
    }
    EXPECT_TRUE(layout.keyNote().visible);
    EXPECT_EQ(layout.keyNote().place.Top, layout.place({CellGrid::Sheet, 1}).Top);

    // Going to view 0 must undo the hot-key view in the same object: labels hidden, sheet cells
    // visible and all 62 rows back.
    layout.LayoutHotKeyMacroViews(0);
    EXPECT_FALSE(layout.hotKeyLabels()[5].visible);
    EXPECT_TRUE(layout.visible({CellGrid::Sheet, 0}));
    EXPECT_EQ(layout.rowCount(), 62);
}

// View 9 gives the first row to headings, so label 0 and clip cell 99 are hidden. A macro lands on
// the label whose clip cell it names: cell 100 is to the right of label 1, cell 224 to the right
// of label 37. Cell 5 has no such label, so "lost" is shown on none of those checked. Trailing
// spaces are dropped from the name.
TEST(GridLayout, TheMacroViewHasHeadingsAndTheMacrosOnTheirLabels) {
    GridLayout layout = vertical();
    layout.LayoutHotKeyMacroViews(
        9, {{QStringLiteral("sig   "), 100}, {QStringLiteral("addr"), 224}, {QStringLiteral("lost"), 5}});
    const auto& labels = layout.hotKeyLabels();
    EXPECT_FALSE(labels[0].visible);
    EXPECT_TRUE(layout.macroHeadings()[0].visible);
    EXPECT_EQ(layout.macroHeadings()[0].place, (TwipsBox{W, 0, W, 240}));
    EXPECT_EQ(layout.clipHeadings()[1].place, layout.place({CellGrid::Sheet, 223}));
    EXPECT_FALSE(layout.visible({CellGrid::Sheet, 99}));
    EXPECT_EQ(labels[1].caption, QStringLiteral("sig"));
    EXPECT_EQ(labels[1].tag, 100);
    EXPECT_EQ(labels[37].caption, QStringLiteral("addr"));
    EXPECT_EQ(labels[2].caption, QString());
    EXPECT_EQ(labels[2].tag, 101);  // the clip cell to its right
}

TEST(GridLayout, AHitFindsTheCellTheNumberOrNothing) {
    GridLayout layout = block();
    EXPECT_EQ(layout.hitTest({10, 10}).cell, (CellRef{CellGrid::ClipboardSlots, 0}));
    EXPECT_EQ(layout.hitTest({W + 10, 5 * H + 10}).cell, (CellRef{CellGrid::Sheet, 57}));
    EXPECT_EQ(layout.hitTest({9 * W + 10, 10}).kind, GridLayout::Hit::Kind::Nothing);
    layout.ShowSlotNumberLabels(390);
    // With the numbers shown, x = 100 falls on the label of position 6, while x = 400 is past its
    // 390 twips and hits the cell.
    const GridLayout::Hit number = layout.hitTest({100, 5 * H + 10});
    EXPECT_EQ(number.kind, GridLayout::Hit::Kind::Number);
    EXPECT_EQ(number.position, 6);
    EXPECT_EQ(layout.hitTest({400, 5 * H + 10}).kind, GridLayout::Hit::Kind::Cell);
}

TEST(GridLayout, AHitOnTheMacroViewTellsItsLabelsFromTheirCellsAndHeadings) {
    GridLayout layout = vertical();
    layout.LayoutHotKeyMacroViews(9, {{QStringLiteral("sig"), 100}, {QStringLiteral("addr"), 224}});
    // Rows overlap by 15 twips, so a point 30 twips inside a box belongs to that box alone and not
    // to the row above.
    const auto inside = [](const TwipsBox& box) { return QPointF(box.Left + 30, box.Top + 30); };
    struct Case {
        QPointF point;
        GridLayout::Hit::Kind kind;
        int label;
    };
    const Case cases[] = {
        {inside(layout.hotKeyLabels()[1].place), GridLayout::Hit::Kind::HotKeyLabel, 1},
        {inside(layout.hotKeyLabels()[37].place), GridLayout::Hit::Kind::HotKeyLabel, 37},
        {inside(layout.place({CellGrid::Sheet, 100})), GridLayout::Hit::Kind::Cell, -1},
        {inside(layout.macroHeadings()[0].place), GridLayout::Hit::Kind::Nothing, -1},
    };
    for (const Case& c : cases) {
        const GridLayout::Hit hit = layout.hitTest(c.point);
        EXPECT_EQ(hit.kind, c.kind) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(hit.label, c.label) << c.point.x() << "," << c.point.y();
    }
}

// Each character is 200 twips wide; the cell 2280.
double width(const QString& text) {
    return 200.0 * text.size();
}

// A caption that is too wide loses characters from its end until it is narrower than the cell less
// 60 twips, or until ten are left. At 2200 the limit is 2140: eleven characters take 2200 and are
// too many, ten take 2000 and fit.
TEST(FitCellCaption, ACaptionIsCutFromItsEndButNeverBelowTenCharacters) {
    struct Case {
        QString text;
        double cellWidth;
        QString fitted;
    };
    const Case cases[] = {
        {QStringLiteral("Short"), 2280, QStringLiteral("Short")},
        {QStringLiteral("ElevenChars"), 2280, QStringLiteral("ElevenChars")},   // 2200 < 2280
        {QStringLiteral("Twelve chars"), 2280, QStringLiteral("Twelve char")},  // 2200 < 2280 - 60
        {QStringLiteral("Twelve chars"), 2200, QStringLiteral("Twelve cha")},   // 2200 is not < 2140
        {QStringLiteral("Twelve chars"), 2500, QStringLiteral("Twelve chars")},
        {QStringLiteral("Ten chars!"), 1000, QStringLiteral("Ten chars!")},  // never cut
        {QStringLiteral("A much longer caption than fits"), 2280, QStringLiteral("A much long")},
        {QStringLiteral("Nine char"), 100, QStringLiteral("Nine char")},
    };
    // The widths of every leading part, as the window measures them, give the same cuts.
    const auto fittedByWidths = [](const QString& text, double cellWidth) {
        // Entry k is the width of the first k characters, so there is one entry more than
        // characters, from 0 up to the whole text.
        std::vector<double> widths;
        for (qsizetype k = 0; k <= text.size(); ++k) widths.push_back(200.0 * double(k));
        return text.left(FittedCaptionLength(text, cellWidth, widths));
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitCellCaption(c.text, c.cellWidth, width), c.fitted) << c.text.toStdString();
        EXPECT_EQ(fittedByWidths(c.text, c.cellWidth), c.fitted) << c.text.toStdString();
    }
    // A surrogate pair is never split.
    const QString emoji = QStringLiteral("123456789a") + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(FitCellCaption(emoji, 2280, width), QStringLiteral("123456789a"));
    EXPECT_EQ(fittedByWidths(emoji, 2280), QStringLiteral("123456789a"));
}

}  // namespace
}  // namespace ovanta::main_window
