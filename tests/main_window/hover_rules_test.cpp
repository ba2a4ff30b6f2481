/*
 * Tests the rules behind the pointer: what a press or move over a cell means, which texts and tips
 * describe the cell, which entries a drag carries and where the bookmark finger may go. The
 * functions are given all they need as arguments, so the tests are tables of inputs and answers
 * and need no window. Several rules depend on the sheet number, where 98 is the deleted clips and
 * 99 the history, or on lastSlotIndex, where -1 means that no slot is used.
 */
#include "main_window/hover_rules.h"

#include <gtest/gtest.h>

#include "core/store/clip_store_paths.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;

// One situation of the pointer. A button of 0 means none, 1 the left and 2 the right; a shift of 1
// is the Shift key.
struct GestureCase {
    const char* name;
    CellRef cell;
    int button;
    int shift;
    QPointF point;
    bool empty;
    int sheet;
    int lastSlotIndex;
    bool hKey;
    bool picking;
    Gesture expected;
};

// A drag needs a button held, a distance of at least 250 twips in either direction, a filled cell,
// and a sheet other than 98 and 99. On the slots the cell must also be no later than
// lastSlotIndex. What meets none of the special rules is a preview.
TEST(HoverRules, TheGestureFollowsButtonModifiersDistanceAndCell) {
    constexpr CellRef sheetCell{CellGrid::Sheet, 4};
    constexpr CellRef slot{CellGrid::ClipboardSlots, 3};
    // Distances in the table count from here: x = 1249 is 249 twips away and still previews, y =
    // -150 is 250 twips up and drags.
    const QPointF press(1000, 100);
    const GestureCase cases[] = {
        {"left over an empty cell sweeps", sheetCell, 1, 0, press, true, 0, -1, false, false,
         Gesture::SelectionSweep},
        {"right over an empty cell previews",
         sheetCell,
         2,
         0,
         {1400, 100},
         true,
         0,
         -1,
         false,
         false,
         Gesture::Preview},
        {"H held with the arrow-key method", sheetCell, 0, 0, press, false, 0, -1, true, false,
         Gesture::KeyboardPreview},
        {"H is not looked at on slots", slot, 0, 0, press, false, 0, 5, true, false, Gesture::Preview},
        {"Shift alone marks", sheetCell, 0, 1, press, false, 0, -1, false, false, Gesture::Marking},
        {"Shift while picking a clip previews", sheetCell, 0, 1, press, false, 0, -1, false, true,
         Gesture::Preview},
        {"249 twips sideways previews",
         sheetCell,
         1,
         0,
         {1249, 100},
         false,
         0,
         -1,
         false,
         false,
         Gesture::Preview},
        {"250 twips sideways drags",
         sheetCell,
         1,
         0,
         {1250, 100},
         false,
         0,
         -1,
         false,
         false,
         Gesture::DragStart},
        {"250 twips upwards drags",
         sheetCell,
         2,
         0,
         {1000, -150},
         false,
         0,
         -1,
         false,
         false,
         Gesture::DragStart},
        {"no button never drags", sheetCell, 0, 0, {1500, 100}, false, 0, -1, false, false, Gesture::Preview},
        {"the deleted-clips sheet keeps its clips",
         sheetCell,
         1,
         0,
         {1500, 100},
         false,
         98,
         -1,
         false,
         false,
         Gesture::Preview},
        {"the history sheet keeps its clips",
         sheetCell,
         1,
         0,
         {1500, 100},
         false,
         99,
         -1,
         false,
         false,
         Gesture::Preview},
        {"a used slot drags", slot, 1, 0, {1500, 100}, false, 0, 3, false, false, Gesture::DragStart},
        {"a slot beyond the last used one does not",
         slot,
         2,
         0,
         {1500, 100},
         false,
         0,
         2,
         false,
         false,
         Gesture::Preview},
    };
    for (const GestureCase& c : cases) {
        GestureInput in;
        in.cell = c.cell;
        in.button = c.button;
        in.shift = c.shift;
        in.point = c.point;
        in.pressedAt = press;
        in.emptyCell = c.empty;
        in.sheet = c.sheet;
        in.lastSlotIndex = c.lastSlotIndex;
        // The same for every row, so the rows with H held differ from the others by hKeyHeld and
        // not by the method.
        in.keyboardMethod = 1;
        in.hKeyHeld = c.hKey;
        in.pickingClip = c.picking;
        EXPECT_EQ(decideGesture(in), c.expected) << c.name;
    }
}

// The smallest sound size depends on the trailer: 111 bytes when it is the Unicode mark, 50 when
// it is other text. Each limit is tried with one byte less as well.
TEST(HoverRules, ADescriptionIsSoundByItsSizeAndTrailer) {
    const QByteArray unicode("$$Unicode$$");
    const QByteArray ansi("xxxxxxxxxxx");
    const struct {
        qint64 size;
        QByteArray tail;
        bool sound;
    } cases[] = {
        {110, unicode, false}, {111, unicode, true}, {49, ansi, false},
        {50, ansi, true},      {10, {}, false},      {11, unicode, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSoundDescription(c.size, c.tail), c.sound) << c.size << c.tail.data();
}

// The number shown is the index plus one. The letter comes from the sheet, A to T for 0..19, with
// V for 99 and W for 98; sheet 21 has no letter but keeps the space. Slots use Z whatever the
// sheet is.
TEST(HoverRules, TheCellNumberNamesTheSheetOrTheSlots) {
    EXPECT_EQ(clipNumberCaption({CellGrid::Sheet, 11}, 0), QStringLiteral("A 12"));
    EXPECT_EQ(clipNumberCaption({CellGrid::Sheet, 0}, 19), QStringLiteral("T 1"));
    EXPECT_EQ(clipNumberCaption({CellGrid::Sheet, 0}, 99), QStringLiteral("V 1"));
    EXPECT_EQ(clipNumberCaption({CellGrid::Sheet, 0}, 98), QStringLiteral("W 1"));
    EXPECT_EQ(clipNumberCaption({CellGrid::Sheet, 2}, 21), QStringLiteral(" 3"));
    EXPECT_EQ(clipNumberCaption({CellGrid::ClipboardSlots, 2}, 5), QStringLiteral("Z 3"));
}

// Entries from the sheet carry their source sheet, index, colour and both texts over. An entry
// from the slots gets kSourceSlots as its source, white instead of its colour, a zero in the
// fourth field and an empty last text.
TEST(HoverRules, TheDragListKeepsSavedColoursAndTurnsTheSlotYellowWhite) {
    const QList<core::MoveEntry> sheet = dragList(
        {{{CellGrid::Sheet, 3}, 0x80FF80, "three", "K3"}, {{CellGrid::Sheet, 9}, 0xC0FFFF, "nine", ""}}, 7);
    ASSERT_EQ(sheet.size(), 2);
    EXPECT_EQ(sheet[0], (core::MoveEntry{7, 3, 0x80FF80, 3, "three", "K3"}));
    EXPECT_EQ(sheet[1], (core::MoveEntry{7, 9, 0xC0FFFF, 9, "nine", ""}));
    const QList<core::MoveEntry> slotList =
        dragList({{{CellGrid::ClipboardSlots, 4}, 0xC0FFFF, "four", "x"}}, 7);
    EXPECT_EQ(slotList[0], (core::MoveEntry{core::kSourceSlots, 4, 0xFFFFFF, 0, "four", ""}));
}

TEST(HoverRules, TheRingSheetsTipNamesTheOldestClipOnlyBeforeTheEnd) {
    CellTipInput in;
    in.cell = {CellGrid::Sheet, 12};
    in.sheet = 99;
    in.oldestCellHoldsClip = true;
    const QString latest = QStringLiteral("The latest clip is the one immediately before the black bar");
    // 529 is the last ring position that still has a cell after the bar to point to; at 530 the
    // second sentence goes, as it does when the oldest cell holds no clip.
    in.ringPosition = 529;
    EXPECT_EQ(cellTipText(in), latest + "\r\n  The oldest clip is the one immediately after it ");
    in.ringPosition = 530;
    EXPECT_EQ(cellTipText(in), latest);
    in.ringPosition = 10;
    in.oldestCellHoldsClip = false;
    EXPECT_EQ(cellTipText(in), latest);
}

// One input is changed step by step, so each expectation also rests on the fields set before it.
// An empty slot offers the menu only once lastSlotIndex shows a used slot, and the key names
// appear only with keyboardMethodOne.
TEST(HoverRules, CellTipsFollowTheCellAndTheKeyboardMethod) {
    CellTipInput in;
    in.cell = {CellGrid::Sheet, 1};
    EXPECT_TRUE(
        cellTipText(in).startsWith("Click: Paste clip \r\n  Right click: Menu \r\n  Left button drag"));
    in.keyboardMethodOne = true;
    EXPECT_TRUE(cellTipText(in).startsWith("Click or Enter: Paste clip \r\n  Right click or M: Menu "));
    in.emptyCell = true;
    EXPECT_TRUE(cellTipText(in).startsWith("Right click or M: Menu \r\n  Double click: Minimize "));
    in.cell = {CellGrid::ClipboardSlots, 3};
    in.lastSlotIndex = -1;
    EXPECT_EQ(cellTipText(in), "Double click or Esc: Minimize \r\n  Turn popups on/off from View menu ");
    in.lastSlotIndex = 1;
    in.keyboardMethodOne = false;
    EXPECT_EQ(cellTipText(in),
              "Right click: Menu \r\n  Double click: Minimize \r\n  Turn popups on/off from View menu ");
    in.emptyCell = false;
    EXPECT_EQ(cellTipText(in),
              "Click: Paste clip \r\n  Right click: Menu \r\n  Drag: Move clip to white area ");
}

// The finger's x stays within 0 and the last cell's right edge less the finger's width, 8000 +
// 1500 - 300 = 9200. Its y stays within -60 and the last cell's top, 30000. Each axis is limited
// on its own, as the final case shows.
TEST(HoverRules, TheBookmarkFingerStaysInsideTheSheetArea) {
    const core::TwipsBox last{8000, 30000, 1500, 250};
    const double width = 300;
    const struct {
        QPointF asked;
        QPointF kept;
    } cases[] = {
        {{-50, 500}, {0, 500}},       {{100, -61}, {100, -60}},   {{100, -60}, {100, -60}},
        {{100, 30001}, {100, 30000}}, {{9201, 500}, {9200, 500}}, {{4000, 1000}, {4000, 1000}},
        {{99999, -999}, {9200, -60}},
    };
    for (const auto& c : cases) EXPECT_EQ(clampBookmarkFinger(c.asked, width, last), c.kept) << c.asked.x();
}

}  // namespace
}  // namespace ovanta::main_window
