// The program under X with a window manager: the strip's labels open the View and Sheet menus
// under the strip, their items switch views and sheets and rename a view, and a press elsewhere
// closes an open menu; Alt+T opens the Tools menu, whose "Place Marker" shows the screen marker.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "main_window/preview_window.h"
#include "main_window/screen_marker.h"
#include "menu_x11_steps.h"
#include "menus_options/menu_window.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::anyMenuShown;
using ovanta::testing::movePointerTo;
using ovanta::testing::pause;
using ovanta::testing::shownMenu;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

class MenusOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    // A click on a label of the strip: the pointer onto it brings the copy, the click opens.
    menus_options::MenuWindow* openByClick(int label, const char* name) {
        const QPoint at = window->menuBarLabel(label)->mapToGlobal(window->menuBarLabel(label)->rect().center());
        if (!movePointerTo(at)) return nullptr;
        if (!waitUntil([&] { return window->menuBar().copyOpen(); }, 3000)) return nullptr;
        // The copy may have been pushed left to stay on the monitor: the click goes to its label.
        pause(150);
        if (!clickAt(window->menuBar().labelScreenRect(label).center())) return nullptr;
        menus_options::MenuWindow* menu = nullptr;
        waitUntil([&] { return (menu = shownMenu(name)) != nullptr; }, 3000);
        return menu;
    }
};

TEST_F(MenusOnX11, AClickOnViewOpensTheViewMenuUnderTheStripAndView3SwitchesTheView) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByClick(0, "NewMenuView");
    ASSERT_NE(menu, nullptr) << "the View menu did not open";
    const QLabel* label = window->menuBarLabel(0);
    const QPoint labelBottom = label->mapToGlobal(QPoint(0, label->height()));
    EXPECT_GE(menu->geometry().top(), labelBottom.y()) << "under the strip";
    EXPECT_LE(menu->geometry().top(), labelBottom.y() + 4);
    EXPECT_EQ(program->state().Settings.Record.CurrentView, 0);

    const QString before = window->caption();
    ASSERT_TRUE(clickAt(rowCentre(menu, 2)));
    EXPECT_TRUE(waitUntil([&] { return program->state().Settings.Record.CurrentView == 2; }, 3000));
    EXPECT_TRUE(waitUntil([&] { return window->caption().contains(QStringLiteral("View 3")); }, 3000))
        << window->caption().toStdString() << " was " << before.toStdString();
    EXPECT_TRUE(waitUntil([] { return !anyMenuShown(); }, 2000));
}

TEST_F(MenusOnX11, RenamingView2ThroughItsItemMenuWritesViewNamesDat) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByClick(0, "NewMenuView");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(clickAt(rowCentre(menu, 1), "3"));
    QWidget* itemMenu = menu->findChild<QWidget*>(QStringLiteral("MenuFrame"));
    ASSERT_TRUE(waitUntil([&] { return itemMenu && itemMenu->isVisible(); }, 2000));
    ASSERT_TRUE(clickAt(itemMenu->mapToGlobal(QPoint(itemMenu->width() / 2, itemMenu->height() / 6))));
    ASSERT_TRUE(waitUntil([&] { return menu->renameShown(); }, 2000));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("Work")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    const QString path = program->state().DataFolder + QStringLiteral("ViewNames.dat");
    QByteArray bytes;
    EXPECT_TRUE(waitUntil(
        [&] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
            return bytes.mid(30, 30) == QByteArray("View 2: Work") + QByteArray(18, ' ');
        },
        3000))
        << bytes.toStdString();
}

TEST_F(MenusOnX11, AltSAndAClickOnSheet3SwitchTheSheetAndAPressElsewhereClosesAMenu) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("alt")}));
    pause(100);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("s")}));
    pause(100);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
    menus_options::MenuWindow* menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = shownMenu("NewMenuSheet")) != nullptr; }, 3000))
        << "copy " << window->menuBar().copyOpen() << ", View menu " << (shownMenu("NewMenuView") != nullptr);
    ASSERT_TRUE(clickAt(rowCentre(menu, 2)));
    EXPECT_TRUE(waitUntil([&] { return program->state().Views.CurrentView.Sheet == 2; }, 3000));
    // The chosen row closes the menu and the strip's copy; the next menu is opened once they are gone.
    ASSERT_TRUE(waitUntil([&] { return !anyMenuShown() && !window->menuBar().copyOpen(); }, 3000));

    menu = openByClick(1, "NewMenuSheet");
    ASSERT_NE(menu, nullptr);
    const QRect screen = window->screen()->geometry();
    ASSERT_TRUE(movePointerTo(screen.bottomRight() - QPoint(5, 5)));
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    pause(300);
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    EXPECT_TRUE(waitUntil([] { return !anyMenuShown(); }, 1000)) << "a press elsewhere closes the menu";
}

TEST_F(MenusOnX11, AltTOpensTheToolsMenuAndPlaceMarkerShowsTheScreenMarker) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(menu, nullptr) << "copy " << window->menuBar().copyOpen();
    ASSERT_TRUE(clickAt(rowCentre(menu, 3)));
    EXPECT_TRUE(waitUntil(
        [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (widget->objectName() == QLatin1String("MarkerForm") && widget->isVisible()) return true;
            return false;
        },
        3000))
        << "the screen marker is shown";
    EXPECT_TRUE(waitUntil([] { return !shownMenu("NewMenuTools"); }, 2000));
}

// The pointer swept over the grid's cells along the window's bottom row of cells, clear of
// `menu`: true once the preview shows.
bool sweepShowsThePreview(QWidget* window, const QWidget* menu) {
    for (int round = 0; round < 3; ++round) {
        for (int step = 1; step < 10; ++step) {
            const QPoint at = window->mapToGlobal(QPoint(window->width() * step / 10, window->height() - 30));
            if (menu && menu->frameGeometry().adjusted(-10, -10, 10, 10).contains(at)) continue;
            movePointerTo(at);
            pause(120);
            if (ovanta::testing::shownWindow<main_window::Viewer>()) return true;
        }
    }
    return ovanta::testing::shownWindow<main_window::Viewer>() != nullptr;
}

// A drop-down menu holds the preview still: the hover under it brings up no preview, the same
// hover once the menu is closed does.
TEST_F(MenusOnX11, ThePreviewStaysAwayWhileADropDownMenuIsOpen) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(program->state().Views.CurrentView.Viewer, 2) << "the preview in the screen corners";
    menus_options::MenuWindow* menu = openByAltKey("f", "NewMenuFont");
    ASSERT_NE(menu, nullptr) << "the Font menu did not open";
    EXPECT_FALSE(sweepShowsThePreview(window, menu)) << "the preview came up under the open menu";
    ASSERT_TRUE(shownMenu("NewMenuFont")) << "the sweep closed the menu";

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([] { return !anyMenuShown(); }, 2000));
    EXPECT_TRUE(sweepShowsThePreview(window, nullptr)) << "the same hover brings it up without a menu";
}

main_window::MarkerForm* shownMarker() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* marker = dynamic_cast<main_window::MarkerForm*>(widget); marker && marker->isVisible())
            return marker;
    return nullptr;
}

TEST_F(MenusOnX11, AMarkerPlacedFromTheToolsMenuAcrossAWindowFollowsItAndHidesWhileItIsMinimised) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ovanta::testing::X11Receiver receiver(QStringLiteral("Marker Target"));
    ASSERT_TRUE(receiver.start());
    const QString id = QString::number(receiver.window());
    ASSERT_TRUE(xdotool({"windowsize", id, "500", "300"}));
    ASSERT_TRUE(xdotool({"windowmove", "--sync", id, "700", "300"}));
    ASSERT_TRUE(waitUntil([&] { return windows.windowGeometry(receiver.window()).width() >= 500; }, 5000));
    const QRect target = windows.windowGeometry(receiver.window());

    ASSERT_NO_FATAL_FAILURE(startProgram());
    menus_options::MenuWindow* menu = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(menu, nullptr) << "the Tools menu did not open";
    ASSERT_TRUE(clickAt(rowCentre(menu, 3)));
    main_window::MarkerForm* marker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (marker = shownMarker()) != nullptr; }, 3000)) << "no marker";

    // The user drags the marker by its handle across the receiver window.
    const QPoint handle = marker->mapToGlobal(marker->blockRect().center());
    ASSERT_TRUE(movePointerTo(handle));
    pause(150);
    ASSERT_TRUE(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    const QPoint drop(target.left() + 40, target.top() + target.height() / 2);
    for (int step = 1; step <= 5; ++step) {
        ASSERT_TRUE(movePointerTo(handle + (drop - handle) * step / 5));
        pause(50);
    }
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return target.contains(marker->frameGeometry()); }, 3000))
        << "the marker lies at " << marker->x() << "," << marker->y();
    pause(2 * main_window::MarkerFollow::kIntervalMs + 100);

    const QPoint before = marker->pos();
    QElapsedTimer moved;
    ASSERT_TRUE(xdotool({"windowmove", "--sync", id, "760", "340"}));
    moved.start();
    const QPoint shift = windows.windowGeometry(receiver.window()).topLeft() - target.topLeft();
    ASSERT_TRUE(waitUntil([&] { return marker->pos() == before + shift; }, 5000))
        << "the marker stayed at " << marker->x() << "," << marker->y();
    // Two ticks of the follow timer, with room for a loaded machine.
    EXPECT_LT(moved.elapsed(), 2000);

    ASSERT_TRUE(xdotool({"windowminimize", "--sync", id}));
    EXPECT_TRUE(waitUntil([&] { return marker->isHidden(); }, 5000)) << "shown while its window is minimised";
}

}  // namespace
