// The screen marker and the screen-edge tab under X with a window manager: the marker laid
// across the receiver window follows it when xdotool moves it and hides while it is minimised;
// the pointer pushed against the left edge shows the tab, which then draws the pointer into itself.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/screen_edge.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_key_injector.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/fake_text_measure.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "main_window/edge_form.h"
#include "main_window/screen_marker.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_pointer_edges.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"

namespace ovanta::main_window {
namespace {

using testing::waitUntil;
using testing::xdotool;

// The marker's host has nothing to do here: what the test looks at is on the screen.
class QuietMarkerHost : public MarkerHost {
public:
    void SaveSettings() override {}
    void RequestTip(const core::TipAsk&) override {}
    void StopTips() override {}
};

class QuietEdgeHost : public EdgeFormHost {
public:
    bool GatherRunning() override { return false; }
    void FocusGatherWindow() override {}
    void PlayExclamation() override {}
    void RequestTip(const core::TipAsk&) override {}
    void StopTips() override {}
    void EdgeFormUnloaded() override {}
};

// The window system and the clock are the real ones, so the timers run in real time and results
// are waited for rather than expected at once. Message box, sound and text measure stay fakes.
struct ScreenWindowsX11 : ::testing::Test {
    core::AppState state;
    testing::FakeMessageBox messages;
    testing::FakeSound sound;
    testing::FakeTextMeasure measure;
    core::LookEnvironment look{{messages, sound, measure}, state.Settings.Record, state.Monitors, QString()};
    platform::LinuxWindowSystem windows;
    platform::LinuxClock clock;

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no X server";
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
    }
};

TEST_F(ScreenWindowsX11, TheMarkerFollowsItsWindowAndHidesWhileItIsMinimised) {
    testing::X11Receiver receiver(QStringLiteral("Marker Target"));
    ASSERT_TRUE(receiver.start());
    const QString id = QString::number(receiver.window());
    ASSERT_TRUE(xdotool({"windowsize", id, "500", "300"}));
    ASSERT_TRUE(xdotool({"windowmove", "--sync", id, "200", "200"}));
    // The windowsize command is sent without --sync, so its effect is waited for. Reading the
    // geometry at once could give the old size, and the pointer's place and the shift below are
    // worked out from target.
    ASSERT_TRUE(waitUntil([&] { return windows.windowGeometry(receiver.window()).width() >= 500; }, 5000));
    const QRect target = windows.windowGeometry(receiver.window());

    testing::FakeKeyInjector keys;
    QuietMarkerHost host;
    ScreenMarker marker{look, state, windows, keys, clock, host};
    // The handle opens on the pointer, 40 pixels inside the left edge. With the default width of
    // 2000 twips, about 133 pixels, both ends fall on a window 500 wide, as attaching needs.
    ASSERT_TRUE(xdotool({"mousemove", "--sync", QString::number(target.left() + 40),
                         QString::number(target.top() + target.height() / 2)}));
    marker.ShowMarkerForm();
    ASSERT_TRUE(waitUntil([&] { return marker.follow().attached() == receiver.window(); }, 5000))
        << "attached to " << marker.follow().attached();

    const QPoint before = marker.form()->pos();
    QElapsedTimer moved;
    ASSERT_TRUE(xdotool({"windowmove", "--sync", id, "260", "230"}));
    // Started once xdotool has returned, so its own wait is not counted against the marker.
    moved.start();
    // Measured from the window rather than taken as 60 and 30, since a window manager may put it
    // elsewhere than asked.
    const QPoint shift = windows.windowGeometry(receiver.window()).topLeft() - target.topLeft();
    ASSERT_TRUE(waitUntil([&] { return marker.form()->pos() == before + shift; }, 5000))
        << "the marker stayed at " << marker.form()->pos().x() << "," << marker.form()->pos().y();
    // Two ticks of the follow timer, with room for a loaded machine.
    EXPECT_LT(moved.elapsed(), 2000);

    ASSERT_TRUE(xdotool({"windowminimize", "--sync", id}));
    EXPECT_TRUE(waitUntil([&] { return marker.form()->isHidden(); }, 5000));
    ASSERT_TRUE(xdotool({"windowactivate", id}));
    EXPECT_TRUE(waitUntil([&] { return marker.form()->isVisible(); }, 5000));
    marker.UnloadMarkerForm();
}

// The watcher's relay: the tab tells the watcher it went.
class WatcherRelay : public QuietEdgeHost {
public:
    // Set after construction: the tab takes the host, and the watcher takes the tab, so the
    // watcher cannot exist when the host is made. It is null until then, and the call is passed
    // over.
    capture_paste::EdgeWatcher* watcher = nullptr;
    void EdgeFormUnloaded() override {
        if (watcher) watcher->EdgeFormUnloaded();
    }
};

TEST_F(ScreenWindowsX11, ThePointerAtTheLeftEdgeShowsTheTabAndIsDrawnIntoIt) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The monitor table is filled with the real screen, since the tab has to lie at its left edge.
    state.Monitors.RebuildMonitorTable({{1, screen, true, 1.0}});
    state.Monitors.SetupDpiScaling();
    state.Monitors.LoadMonitorScales({});
    state.Settings.Record.EdgeLeft = 1;
    state.Settings.Record.EdgeButtonDelay = 0;
    testing::RecordingMainWindowPort mainWindow;
    testing::RecordingPictureBrowserPort browsers;
    WatcherRelay host;
    platform::LinuxKeyInjector keys;
    platform::LinuxPointerEdges pointerEdges;
    EdgeTabWindow tab{look, state, mainWindow, browsers, host, clock, keys, windows};
    capture_paste::EdgeWatcher watcher{state, mainWindow, tab, windows, clock, pointerEdges};
    watcher.folderBrowserOpen = [] { return false; };
    host.watcher = &watcher;
    // Moved as a mouse moves it (XTest motion, which the watcher sees), not warped.
    ASSERT_TRUE(keys.moveMouse(QPoint(400, 300)));
    watcher.setWatching(true);
    testing::pause(100);
    // The pointer was parked well away from the edge before watching began, so this motion to x 0
    // is an arrival the watcher can see.
    ASSERT_TRUE(keys.moveMouse(QPoint(0, 300)));
    ASSERT_TRUE(waitUntil([&] { return tab.form() && tab.form()->isVisible(); }, 5000))
        << "no tab at the edge";
    EXPECT_EQ(tab.form()->x(), 0);
    // The pointer was sent to x 0, so a larger x shows that the tab has drawn it in. It ends at
    // half the tab's width, still at height 300.
    ASSERT_TRUE(waitUntil([&] { return windows.cursorPosition().x() > 0; }, 3000));
    EXPECT_TRUE(tab.form()->frameGeometry().contains(windows.cursorPosition()));
    EXPECT_EQ(windows.cursorPosition(), QPoint(tab.form()->width() / 2, 300));
    // Watching stops first, so the pointer left near the edge cannot bring the tab back while it
    // is unloaded.
    watcher.setWatching(false);
    tab.UnloadEdgeForm();
}

}  // namespace
}  // namespace ovanta::main_window
