// The real program under X with a window manager: the main window moved, resized and scrolled
// keeps that place, size and scroll in "Views.dat" through a SIGTERM, and the next start shows
// it there again. Thirty view switches by the View menu, Ctrl+F keys and the tray's view list
// each leave the window at its view's place, and the menus under their labels.
#include <QFile>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

#include "core/formats/view_records.h"
#include "core/session/tray_icon.h"
#include "core/store/view_names.h"
#include "main_window/menu_strip.h"
#include "menu_x11_steps.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "tray_x11_steps.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::windowGeometry;
using ovanta::testing::xdotool;

// "StartMinimized" of "ClipNimbal.def", a 16-bit field at byte 19.
constexpr int kStartMinimizedOffset = 19;

class ViewPlaceOnX11 : public ovanta::testing::ProgramTest {
protected:
    // The main window: the program's visible window titled with the program's name alone.
    QString mainWindow() {
        return ovanta::testing::waitForVisibleWindow(program.processId(), QStringLiteral("^Ovanta$"), 15000);
    }

    core::ViewRecord storedView(int view = 0) const {
        QFile file(home.dataFolder() + QStringLiteral("Views.dat"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return core::readViewRecord(file.readAll(), qsizetype(view) * core::ViewRecord::kSize);
    }

    void endWithSigterm() {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(15000)) << "still running after SIGTERM";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        said += program.readAll();
    }

    // The next start shows the window rather than starting minimised.
    void startShown() {
        QFile file(home.dataFolder() + QStringLiteral("ClipNimbal.def"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(kStartMinimizedOffset));
        ASSERT_EQ(file.write(QByteArray(2, '\0')), 2);
    }

    QByteArray said;
};

TEST_F(ViewPlaceOnX11, TheMovedResizedAndScrolledWindowComesBackWhereItWasAfterASigterm) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString window = mainWindow();
    ASSERT_FALSE(window.isEmpty()) << "no main window shown";
    // The welcome window puts the main window beside itself once, just after the start.
    waitUntil([] { return false; }, 1000);

    xdotool({"windowmove", window, "240", "160"});
    xdotool({"windowsize", window, "420", "520"});
    ASSERT_TRUE(waitUntil([&] { return windowGeometry(window).topLeft() == QPoint(240, 160); }, 5000))
        << "the window manager did not move the window";
    waitUntil([] { return false; }, 500);  // the size snaps to whole cells

    // Two wheel notches over the grid scroll it six rows down; a click in the horizontal bar's
    // trough near its right end pages it right.
    const QRect placed = windowGeometry(window);
    xdotool({"mousemove", "--window", window, QString::number(placed.width() / 2),
             QString::number(placed.height() / 2)});
    xdotool({"click", "--repeat", "2", "--delay", "100", "5"});
    xdotool({"mousemove", "--window", window, QString::number(placed.width() - 4 - 20 - 30),
             QString::number(placed.height() - 4 - 10)});
    xdotool({"click", "1"});

    // The clipboard watcher stores the view within a tick of the change.
    ASSERT_TRUE(waitUntil(
        [&] {
            const core::ViewRecord v = storedView();
            return v.Left == 240 * 15 && v.Top == 160 * 15 && v.VScrollPos == 6 && v.HScrollPos > 0;
        },
        5000))
        << "Views.dat: left " << storedView().Left << " top " << storedView().Top << " scroll "
        << storedView().HScrollPos << "," << storedView().VScrollPos;
    const QRect before = windowGeometry(window);
    const qint16 column = storedView().HScrollPos;

    ASSERT_NO_FATAL_FAILURE(endWithSigterm());
    const core::ViewRecord stored = storedView();
    EXPECT_EQ(stored.Left, before.x() * 15);
    EXPECT_EQ(stored.Top, before.y() * 15);
    EXPECT_EQ(stored.Width, before.width() * 15);
    EXPECT_EQ(stored.Height, before.height() * 15);
    EXPECT_EQ(stored.VScrollPos, 6);
    EXPECT_EQ(stored.HScrollPos, column);
    EXPECT_NE(before.size(), QSize(337, 455)) << "the window kept its first size";

    ASSERT_NO_FATAL_FAILURE(startShown());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const QString again = mainWindow();
    ASSERT_FALSE(again.isEmpty()) << "no main window at the second start";
    EXPECT_TRUE(waitUntil([&] { return windowGeometry(again) == before; }, 5000))
        << "at the second start: " << ::testing::PrintToString(windowGeometry(again)) << " for "
        << ::testing::PrintToString(before);
    // Two more ticks: a window that came back elsewhere, or with another horizontal scroll,
    // would be stored so.
    waitUntil([] { return false; }, 2500);
    EXPECT_EQ(storedView().HScrollPos, column) << "the horizontal scroll came back";
    EXPECT_EQ(storedView().Left, before.x() * 15);
    EXPECT_EQ(storedView().Width, before.width() * 15);
}

// The view switches of a user who gave four views places of their own.
class ViewSwitchesOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    enum class Road { ViewMenu, CtrlFKey, TrayList };

    // Where the X server has the window (xdotool: without the window manager's frame).
    static QRect onServer(const QWidget* widget) { return windowGeometry(QString::number(widget->winId())); }

    QByteArray viewsFile() const {
        QFile file(home.dataFolder() + QStringLiteral("Views.dat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The view's stored place in pixels.
    QRect storedPlace(int view) const {
        const core::ViewRecord v =
            core::readViewRecord(viewsFile(), qsizetype(view) * core::ViewRecord::kSize);
        return QRect(v.Left / 15, v.Top / 15, v.Width / 15, v.Height / 15);
    }
    // The views whose records differ from `before`, numbered from 1.
    std::vector<int> changedViews(const QByteArray& before) const {
        const QByteArray now = viewsFile();
        std::vector<int> changed;
        for (int view = 0; view < 10; ++view)
            if (now.mid(view * core::ViewRecord::kSize, core::ViewRecord::kSize) !=
                before.mid(view * core::ViewRecord::kSize, core::ViewRecord::kSize))
                changed.push_back(view + 1);
        return changed;
    }
    static bool within2(const QRect& a, const QRect& b) {
        return qAbs(a.x() - b.x()) <= 2 && qAbs(a.y() - b.y()) <= 2 && qAbs(a.width() - b.width()) <= 2 &&
               qAbs(a.height() - b.height()) <= 2;
    }

    bool ctrlF(int view) {
        if (!ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()))) return false;
        if (!waitUntil([&] { return window->isActiveWindow(); }, 3000)) return false;
        return xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl"), QStringLiteral("key"),
                        QStringLiteral("F%1").arg(view + 1), QStringLiteral("keyup"),
                        QStringLiteral("ctrl")});
    }

    // Asks for the view by the road; true once the program has switched to it.
    bool switchTo(int view, Road road) {
        switch (road) {
            case Road::ViewMenu: {
                menus_options::MenuWindow* menu = openByAltKey("v", "NewMenuView");
                if (!menu || !clickAt(rowCentre(menu, view))) return false;
                break;
            }
            case Road::CtrlFKey:
                if (!ctrlF(view)) return false;
                break;
            case Road::TrayList: {
                ovanta::testing::pause(core::TrayIcon::kClickGuardMs + 100);
                ovanta::testing::PopupPick pick(names.value(view));
                if (!tray.clickIcon("3") || !waitUntil([&] { return pick.picked(); }, 3000)) return false;
                break;
            }
        }
        return waitUntil([&] { return program->state().Settings.Record.CurrentView == view; }, 5000);
    }

    ovanta::testing::TrayHost tray;
    const QStringList names = core::viewNamesFromFile(core::defaultViewNamesFile());
};

TEST_F(ViewSwitchesOnX11, ThirtySwitchesLeaveEachViewAtItsPlaceAndTheMenusUnderTheirLabels) {
    if (!xdotool({"version"})) GTEST_SKIP() << "xdotool is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "trayer is not installed";
    ASSERT_NO_FATAL_FAILURE(tray.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The welcome window puts the main window beside itself once, just after the start.
    ovanta::testing::pause(1000);

    // Views 1 to 4 each get a place of their own, moved there by the window manager.
    const QPoint places[] = {{60, 60}, {640, 80}, {200, 180}, {560, 240}};
    for (int view = 0; view < 4; ++view) {
        if (view > 0) ASSERT_TRUE(switchTo(view, Road::CtrlFKey)) << "view " << view;
        // The switch has settled: the window is at the view's place and its size snapped.
        ASSERT_TRUE(waitUntil(
            [&] { return within2(onServer(window), storedPlace(view)) && !window->TimerResize->isActive(); },
            3000));
        const QPoint to = places[view];
        // On a loaded machine a move can be lost to the switch's last steps: it is asked again.
        for (int attempt = 0; attempt < 3 && storedPlace(view).topLeft() != to; ++attempt) {
            ASSERT_TRUE(xdotool({"windowmove", QString::number(window->winId()), QString::number(to.x()),
                                 QString::number(to.y())}));
            waitUntil([&] { return storedPlace(view).topLeft() == to; }, 3000);
        }
        ASSERT_EQ(storedPlace(view).topLeft(), to)
            << "view " << view << " stored at " << ::testing::PrintToString(storedPlace(view))
            << ", on the X server " << ::testing::PrintToString(onServer(window));
    }
    const QByteArray stored = viewsFile();

    const int order[] = {1, 2, 0, 3};
    const char* const roadNames[] = {"View menu", "Ctrl+F key", "tray"};
    for (int i = 0; i < 30; ++i) {
        const int view = order[i % 4];
        const auto road = Road(i % 3);
        SCOPED_TRACE(::testing::Message()
                     << "switch " << i + 1 << " to view " << view + 1 << " by the " << roadNames[i % 3]);
        ASSERT_TRUE(switchTo(view, road));
        const QRect wanted = storedPlace(view);
        ASSERT_TRUE(waitUntil([&] { return within2(onServer(window), wanted); }, 3000))
            << "on the X server " << ::testing::PrintToString(onServer(window)) << ", stored "
            << ::testing::PrintToString(wanted);
        ASSERT_EQ(changedViews(stored), std::vector<int>{}) << "views changed in Views.dat";
    }
    // Two ticks of the watcher, which would store a place the program has wrong.
    ovanta::testing::pause(2200);
    EXPECT_EQ(changedViews(stored), std::vector<int>{}) << "views changed in Views.dat after the switches";

    // Alt+V: the strip copy lies over the strip, and the View menu under its label, on the X server.
    menus_options::MenuWindow* menu = openByAltKey("v", "NewMenuView");
    ASSERT_NE(menu, nullptr) << "Alt+V opened no View menu";
    const QPoint main = onServer(window).topLeft();
    const QRect label = window->menuBar()
                            .labelScreenRect(main_window::kViewLabel)
                            .translated(main - window->geometry().topLeft());
    const QRect shownMenu = onServer(menu);
    EXPECT_LE(qAbs(shownMenu.x() - label.x()), 2)
        << ::testing::PrintToString(shownMenu) << " under " << ::testing::PrintToString(label);
    EXPECT_LE(qAbs(shownMenu.y() - (label.y() + label.height())), 2)
        << ::testing::PrintToString(shownMenu) << " under " << ::testing::PrintToString(label);
    const QWidget* copy = window->findChild<QWidget*>(QStringLiteral("DummyMenu"));
    ASSERT_TRUE(copy && copy->isVisible()) << "no strip copy";
    EXPECT_LE((onServer(copy).topLeft() - main - (copy->geometry().topLeft() - window->geometry().topLeft()))
                  .manhattanLength(),
              2)
        << "the strip copy at " << ::testing::PrintToString(onServer(copy)) << " for the window at "
        << ::testing::PrintToString(main);
}

}  // namespace
