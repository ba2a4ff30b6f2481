/*
 * Runs the pop-up menu as a real widget, with a fake clock and a fake window system in place of
 * time and pointer. The fixture's menu() sets the pointer, builds the window and opens it;
 * release() and key() then send it Qt events directly. The tests read the outcome from the
 * widget's visibility and geometry and from its model(). Time moves only through clock.advance(),
 * so the closing by pointer needs no real waiting.
 */
#include "menus_options/popup_menu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "doubles/fake_clock.h"
#include "doubles/fake_window_system.h"

namespace {

using namespace ovanta;
using namespace ovanta::menus_options;

// One 1920 x 1080 monitor at 15 twips a pixel.
core::MonitorInfo monitor() {
    core::MonitorInfo m;
    m.Width = 28800;
    m.Height = 16200;
    m.Right = 28800;
    m.Bottom = 16200;
    return m;
}

// The clock and window system are fixture members and so outlive the menus, which the tests hold
// in local variables.
struct PopupMenuWindow : ::testing::Test {
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeWindowSystem windows;

    std::unique_ptr<PopupMenu> menu(PopupMenuDesign design, std::vector<bool> enabled, QPoint pointer) {
        // The pointer has to be set before open(), because the menu is placed by it and no
        // position is passed in.
        windows.setCursorPosition(pointer);
        auto made =
            std::make_unique<PopupMenu>(std::move(design), std::move(enabled), clock, windows, monitor());
        made->open();
        return made;
    }
    // Sends a release without a press before it: the release alone makes the choice.
    void release(PopupMenu& window, int item) {
        const QPointF at = window.itemRect(item).center();
        QMouseEvent up(QEvent::MouseButtonRelease, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
    }
    void key(PopupMenu& window, int code) {
        QKeyEvent down(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&window, &down);
        QKeyEvent up(QEvent::KeyRelease, code, Qt::NoModifier);
        QApplication::sendEvent(&window, &up);
    }
};

TEST_F(PopupMenuWindow, NearTheBottomRightCornerItOpensUpAndLeftOverThePointer) {
    const auto window = menu(menuGraphicDesign(), menuGraphicEnabled({}, false), {1910, 1070});
    // 100 twips (7 pixels) beyond the pointer: the flipped menu ends 200 twips past its offset.
    EXPECT_NEAR(window->geometry().right() + 1, 1910 + 7, 1);
    // QRect::bottom() is top + height - 1, hence the + 1 to get the true edge. 100 twips at 15 a
    // pixel are 6.67, rounded to 7, and the tolerance of 1 absorbs the rounding.
    EXPECT_NEAR(window->geometry().bottom() + 1, 1070 + 7, 1);
    EXPECT_LT(window->geometry().top(), 1070 - 100);
}

TEST_F(PopupMenuWindow, ThePointerLeavingClosesItWithin100Ms) {
    const auto window = menu(menuCanvasDesign(), menuCanvasEnabled({}), {500, 500});
    clock.advance(100);
    EXPECT_TRUE(window->isVisible()) << "the pointer is still on it";
    // Five pixels past the corner is clearly outside. The menu does not learn of the move by an
    // event; it notices once the clock has advanced.
    windows.setCursorPosition(window->geometry().bottomRight() + QPoint(5, 5));
    clock.advance(100);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->model().closed());
    EXPECT_EQ(window->model().ResultText(), "");
}

TEST_F(PopupMenuWindow, AClickOnADisabledItemChoosesNothing) {
    const auto window = menu(menuCanvasDesign(), menuCanvasEnabled({}), {500, 500});
    // The refused click must leave the window open, or the second release would have nothing to
    // act on.
    release(*window, menu_canvas::PasteGraphic);
    EXPECT_TRUE(window->isVisible());
    release(*window, menu_canvas::CopyColor);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->model().ResultText(), "copy color");
}

TEST_F(PopupMenuWindow, KeysChooseOnRelease) {
    {
        const auto window = menu(menuCanvasDesign(), menuCanvasEnabled({.GraphicCopied = true}), {500, 500});
        EXPECT_EQ(window->model().highlighted(), std::nullopt);
        key(*window, Qt::Key_Return);
        EXPECT_EQ(window->model().ResultText(), "paste graphic");
    }
    {
        const auto window =
            menu(menuGraphicDesign(), menuGraphicEnabled({.ColorCopied = true}, false), {500, 500});
        key(*window, Qt::Key_R);
        EXPECT_EQ(window->model().ResultText(), "paste color");
    }
    {
        const auto window = menu(menuTextDesign(), {true}, {500, 500});
        key(*window, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->model().ResultText(), "");
    }
}

}  // namespace
