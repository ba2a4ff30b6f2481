// The program under X with a window manager: the strip's labels open the View and Sheet menus
// under the strip, their items switch views and sheets and rename a view, and a press elsewhere
// closes an open menu; Alt+T opens the Tools menu, whose "Place Marker" shows the screen marker.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "menus_options/menu_window.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using ovanta::testing::movePointerTo;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

menus_options::MenuWindow* shownMenu(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<menus_options::MenuWindow*>(widget);
            menu && menu->isVisible() && menu->objectName() == QLatin1String(name))
            return menu;
    return nullptr;
}

bool anyMenuShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<menus_options::MenuWindow*>(widget) && widget->isVisible()) return true;
    return false;
}

void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

class MenusOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    bool clickAt(QPoint at, const char* button = "1") {
        if (!movePointerTo(at)) return false;
        pause(150);
        return xdotool({QStringLiteral("click"), QString::fromLatin1(button)});
    }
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
    QPoint rowCentre(menus_options::MenuWindow* menu, int item) {
        return menu->mapToGlobal(menu->rowRect(item).center());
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
    ASSERT_TRUE(windows.activateWindow(platform::WindowId(window->winId())));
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
    ASSERT_TRUE(windows.activateWindow(platform::WindowId(window->winId())));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("alt")}));
    pause(100);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("t")}));
    pause(100);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
    menus_options::MenuWindow* menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = shownMenu("NewMenuTools")) != nullptr; }, 3000))
        << "copy " << window->menuBar().copyOpen();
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

}  // namespace
