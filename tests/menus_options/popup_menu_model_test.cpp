/*
 * Checks the rules of the pop-up menus without opening a window: the text a caption yields, the
 * place on the monitor, and closing or choosing by pointer and keys. Most tests build a
 * PopupMenuModel from a design and a list of enabled flags, feed it inputs, then read
 * highlighted(), closed() and ResultText(). A closed menu with an empty ResultText() was left
 * without a choice. The pointer and letter tables build a fresh model for each row, so that one
 * row's closing cannot carry over into the next.
 */
#include "menus_options/popup_menu_model.h"

#include <Qt>

#include <gtest/gtest.h>

namespace {

using namespace ovanta;
using namespace ovanta::menus_options;

// Only one ampersand is dropped, so "    A&&B" keeps its second one and gives "a&b". Punctuation
// such as ":-" stays.
TEST(PopupMenu, ResultTextIsTheCaptionWithoutBlanksCaseOrFirstAmpersand) {
    const struct {
        const char* caption;
        const char* result;
    } cases[] = {
        {"    C&opy Color", "copy color"},
        {"    Paste Graphic", "paste graphic"},
        {"    Flood Paste Color To:-", "flood paste color to:-"},
        {"    A&&B", "a&b"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultTextOf(QString::fromUtf8(c.caption)), QString::fromUtf8(c.result)) << c.caption;
}

TEST(PopupMenu, OpensUpAndLeftNearTheMonitorsBottomRightCorner) {
    core::MonitorInfo monitor;
    // The monitor starts at 28800, so its right edge is 57600 and both pointers below lie on it. A
    // placement measured from 0 instead of Left would fail here.
    monitor.Left = 28800;
    monitor.Top = 0;
    monitor.Width = 28800;
    monitor.Height = 16200;
    const QSizeF size = popupMenuSize(menuGraphicDesign());
    const struct {
        const char* name;
        core::TwipsPoint pointer;
        core::TwipsPoint place;
    } cases[] = {
        {"in the middle: 100 up and left of the pointer", {40000, 8000}, {39900, 7900}},
        {"near the bottom right: up and to the left, 200 over the pointer",
         {57500, 16000},
         {57400 - size.width() + 200, 15900 - size.height() + 200}},
    };
    // For the second row the expected right edge is 57400 + 200 = 57600, exactly the monitor's
    // edge, and the bottom edge is 15900 + 200 = 16100.
    for (const auto& c : cases) {
        const core::TwipsPoint place = placePopupMenu(c.pointer, size, monitor);
        EXPECT_DOUBLE_EQ(place.X, c.place.X) << c.name;
        EXPECT_DOUBLE_EQ(place.Y, c.place.Y) << c.name;
    }
}

TEST(PopupMenu, ThePointerLeavingClosesWithoutAChoice) {
    // The box is left, top, width, height: its right edge is 1000 + 4575 = 5575 and its bottom
    // 1000 + 1530 = 2530. Both edges still count as inside, and one twip beyond closes the menu.
    const core::TwipsBox window{1000, 1000, 4575, 1530};
    const struct {
        core::TwipsPoint pointer;
        bool closes;
    } cases[] = {
        {{1000, 1000}, false}, {{5575, 2530}, false}, {{999, 1500}, true},
        {{3000, 2531}, true},  {{5576, 1500}, true},  {{3000, 999}, true},
    };
    for (const auto& c : cases) {
        PopupMenuModel menu(menuCanvasDesign(), menuCanvasEnabled({}));
        menu.watchPointer(c.pointer, window);
        EXPECT_EQ(menu.closed(), c.closes) << c.pointer.X << "," << c.pointer.Y;
        EXPECT_EQ(menu.ResultText(), "");
    }
}

TEST(PopupMenu, ADisabledItemHighlightsButCannotBeChosen) {
    PopupMenuModel menu(menuCanvasDesign(), menuCanvasEnabled({}));
    menu.hover(menu_canvas::PasteGraphic);
    EXPECT_EQ(menu.highlighted(), menu_canvas::PasteGraphic);
    // The refused release leaves the menu open, so the same model can still take the next choice.
    menu.release(menu_canvas::PasteGraphic);
    EXPECT_FALSE(menu.closed());
    menu.release(menu_canvas::CopyColor);
    EXPECT_TRUE(menu.closed());
    EXPECT_EQ(menu.ResultText(), "copy color");
}

TEST(PopupMenu, TheCanvasMenuStartsByWhatWasCopied) {
    {
        PopupMenuModel menu(menuCanvasDesign(), menuCanvasEnabled({}));
        menu.focusGained();
        EXPECT_EQ(menu.highlighted(), menu_canvas::ChangeColor) << "nothing copied: highlighted at once";
        menu.key(Qt::Key_Return);
        EXPECT_EQ(menu.ResultText(), "change color");
    }
    {
        PopupMenuModel menu(menuCanvasDesign(), menuCanvasEnabled({.GraphicCopied = true}));
        menu.focusGained();
        EXPECT_EQ(menu.highlighted(), std::nullopt) << "a graphic copied: nothing highlighted";
        // Enter has an answer even though no item is highlighted: with a graphic copied it pastes.
        menu.key(Qt::Key_Return);
        EXPECT_EQ(menu.ResultText(), "paste graphic");
    }
}

TEST(PopupMenu, ArrowsWalkTheEnabledItemsInKeyboardOrder) {
    // The item menu with only a graphic copied: 0, 6, 1, 2, 3 are enabled in that order.
    PopupMenuModel menu(menuGraphicDesign(), menuGraphicEnabled({.GraphicCopied = true}, false));
    const struct {
        int key;
        int item;
    } steps[] = {{Qt::Key_Down, 6}, {Qt::Key_Down, 1}, {Qt::Key_Up, 6},
                 {Qt::Key_Up, 0},   {Qt::Key_Up, 3},   {Qt::Key_Down, 0}};
    // The model starts at item 0, as the first Down reaches 6. The walk wraps at both ends: Up
    // from 0 gives 3, and Down from 3 gives 0.
    for (const auto& s : steps) {
        menu.key(s.key);
        EXPECT_EQ(menu.highlighted(), s.item);
        EXPECT_EQ(menu.keyboardItem(), s.item);
    }
    menu.key(Qt::Key_Escape);
    EXPECT_TRUE(menu.closed());
    EXPECT_EQ(menu.ResultText(), "");
}

TEST(PopupMenu, LettersChooseOnlyEnabledItems) {
    const struct {
        const char* name;
        EditorCopies copies;
        bool drawing;
        int key;
        const char* result;
    } cases[] = {
        {"R before a colour was copied", {}, false, Qt::Key_R, ""},
        {"R after a colour was copied", {.ColorCopied = true}, false, Qt::Key_R, "paste color"},
        {"E on a picture item", {}, false, Qt::Key_E, ""},
        {"E on a line drawing", {}, true, Qt::Key_E, "edit drawing"},
        {"C copies the graphic", {}, false, Qt::Key_C, "copy graphic"},
        {"a letter without an item", {}, false, Qt::Key_Z, ""},
    };
    for (const auto& c : cases) {
        PopupMenuModel menu(menuGraphicDesign(), menuGraphicEnabled(c.copies, c.drawing));
        menu.key(c.key);
        EXPECT_EQ(menu.ResultText(), c.result) << c.name;
        // The first character of an empty result is 0, so rows without a choice expect the menu to
        // stay open.
        EXPECT_EQ(menu.closed(), *c.result != 0) << c.name;
    }
}

TEST(PopupMenu, TheTextMenuAnswersCopyOnEnter) {
    PopupMenuModel menu(menuTextDesign(), {true});
    menu.focusGained();
    EXPECT_EQ(menu.highlighted(), std::nullopt);
    menu.key(Qt::Key_Return);
    EXPECT_EQ(menu.ResultText(), "copy");
}

}  // namespace
