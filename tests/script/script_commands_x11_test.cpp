// The script commands on real X clients under a window manager: named windows, the pointer,
// and waits that let the processor rest.
#include "script/script_commands.h"

#include <QProcess>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "capture_paste/keystroke_sender.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_shell.h"
#include "doubles/fake_sound.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_ports.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "support/x11_receiver_process.h"

namespace ovanta::script {
namespace {

using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using platform::WindowId;

// The _NET_WM_STATE atoms of the window as xprop reads them.
QString netWmState(WindowId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")});
    // Waits at most five seconds for xprop, so a hanging call cannot block the test forever. Each
    // poll starts a fresh process and so reads the current state from the server.
    xprop.waitForFinished(5000);
    return QString::fromUtf8(xprop.readAllStandardOutput());
}

// xprop ends with an error code when the server no longer knows the window id, and that is taken
// as the sign that the client is gone.
bool windowGone(WindowId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_NAME")});
    xprop.waitForFinished(5000);
    return xprop.exitCode() != 0;
}

class NoCounts : public ScriptClipCounts {
public:
    int LastSlotIndex() override { return -1; }
    int HistoryIndex() override { return -1; }
};

// Does nothing on every call. In particular the watcher never takes a clip, so a MakeClip run here
// can end only by a stop or by the user's answer.
class QuietHost : public ScriptCommandsHost {
public:
    void RunClipboardWatcher() override {}
    void SendKeyClip(const QString&) override {}
    void ClearClipboardSlots() override {}
    void MenuCopyCopyWhat(int) override {}
    void HistoryCleared() override {}
    void RefreshTopRowCells() override {}
};

// Adds user and system time of this process over all its threads, in seconds. Child processes such
// as xprop are not included.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Clock, windows and keys are the real Linux ones; shell, files, sound, clipboard and global keys
// stay fakes, so the tests leave the user's clipboard alone. As in any class, members are built in
// declaration order, so commands comes last.
class ScriptCommandsOnX11 : public ::testing::Test {
protected:
    ScriptCommandsOnX11() {
        ResetScriptVariables(state);
        state.ScriptRunning = true;
        // Both fixed names have handle 0, because no target window exists yet. Names given by a
        // test therefore start at index 2.
        state.NamedWindows = {{0, QStringLiteral("\"ORIGINAL\"")}, {0, QStringLiteral("\"TOLVANE\"")}};
        app.Settings.PasteDelay = 100;
    }
    void run(ScriptCommand command, const QString& line) { commands.RunCommand(command, line); }

    platform::LinuxClock clock;
    platform::LinuxWindowSystem windows;
    platform::LinuxKeyInjector keys;
    ovanta::testing::FakeShell shell;
    ovanta::testing::FakeFileSystem files;
    ovanta::testing::FakeSound sound;
    ovanta::testing::FakeClipboard clipboard;
    ovanta::testing::FakeGlobalKeys globalKeys;
    ovanta::testing::NoKeyboardHook hook;
    ScriptState state;
    core::AppState app;
    core::Sounds sounds{sound, QStringLiteral("/opt/ovanta/")};
    ovanta::testing::RecordingScriptWindows scriptWindows;
    ovanta::testing::RecordingScriptClips clips;
    ovanta::testing::RecordingMainWindowPort mainWindow;
    NoCounts counts;
    ScriptEvaluator evaluator{state, app, clips, counts};
    capture_paste::KeystrokeSender keystrokes{keys, globalKeys, clock, hook};
    core::ClipboardGuard guard{clipboard, clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    QuietHost host;
    ScriptCommands commands{state,
                            app,
                            {clock, windows, keys, shell, files, sounds},
                            {scriptWindows, clips, evaluator, mainWindow, keystrokes, guard, marker, host}};
};

TEST_F(ScriptCommandsOnX11, NamedWindowsFollowTheCommandsInTheirWindowState) {
    X11Receiver first(QStringLiteral("Ovanta script first"));
    ASSERT_TRUE(first.start());
    X11Receiver second(QStringLiteral("Ovanta script second"));
    ASSERT_TRUE(second.start());

    // NameWindow takes the window in front, so each client must really have reached the front
    // before it is named. Otherwise both names could end up on the same window.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, first.window()));
    run(ScriptCommand::NameWindow, QStringLiteral("NameWindow\"First\""));
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, second.window()));
    run(ScriptCommand::NameWindow, QStringLiteral("NameWindow\"Second\""));
    ASSERT_EQ(state.NamedWindows.size(), 4u);
    EXPECT_EQ(state.NamedWindows[2].Handle, first.window());
    EXPECT_EQ(state.NamedWindows[3].Handle, second.window());

    run(ScriptCommand::Maximize, QStringLiteral("Maximize\"First\""));
    // A window manager carries out requests in its own time, so the state is polled and not read
    // once right after the command.
    EXPECT_TRUE(waitUntil([&] {
        return netWmState(first.window()).contains(QLatin1String("MAXIMIZED_VERT"));
    })) << netWmState(first.window()).toStdString();
    EXPECT_EQ(app.TargetWindow, first.window());
    // Acts on the second window while the first is maximized, which shows that the command follows
    // the name and not the current target.
    run(ScriptCommand::PutOnTop, QStringLiteral("PutOnTop\"Second\""));
    EXPECT_TRUE(waitUntil(
        [&] { return netWmState(second.window()).contains(QLatin1String("_NET_WM_STATE_ABOVE")); }));
    run(ScriptCommand::PutOffTop, QStringLiteral("PutOffTop\"Second\""));
    EXPECT_TRUE(waitUntil(
        [&] { return !netWmState(second.window()).contains(QLatin1String("_NET_WM_STATE_ABOVE")); }));
    // The first window is still maximized when it is minimized, so Restore below has two states to
    // undo. It must return to its normal size, with neither HIDDEN nor MAXIMIZED left.
    run(ScriptCommand::Minimize, QStringLiteral("Minimize\"First\""));
    EXPECT_TRUE(waitUntil([&] { return netWmState(first.window()).contains(QLatin1String("HIDDEN")); }))
        << netWmState(first.window()).toStdString();
    run(ScriptCommand::Restore, QStringLiteral("Restore\"First\""));
    EXPECT_TRUE(waitUntil([&] {
        const QString now = netWmState(first.window());
        return !now.contains(QLatin1String("HIDDEN")) && !now.contains(QLatin1String("MAXIMIZED"));
    })) << netWmState(first.window()).toStdString();

    run(ScriptCommand::Close, QStringLiteral("Close\"Second\""));
    EXPECT_TRUE(waitUntil([&] { return windowGone(second.window()); })) << "the second client did not close";
    // Checked before the repeated Close, so the one message expected afterwards can only come from
    // that second call.
    EXPECT_TRUE(scriptWindows.transcript.isEmpty()) << scriptWindows.transcript.join(u'\n').toStdString();
    // Closed already: the script is told and goes on.
    run(ScriptCommand::Close, QStringLiteral("Close\"Second\""));
    EXPECT_EQ(scriptWindows.transcript,
              QStringList{QStringLiteral("AbortForm: Window \"SECOND\" does not exist !")});
    // Closing by name must leave the other client running.
    EXPECT_FALSE(windowGone(first.window()));
}

// The unit S means screen pixels, so no window or monitor scale enters into it and the pointer
// must stand at exactly 100, 200. The position is polled for up to three seconds, since the server
// handles the move on its own.
TEST_F(ScriptCommandsOnX11, MouseOnTheScreenPutsThePointerThere) {
    run(ScriptCommand::Mouse, QStringLiteral("Mouse100") + QChar(1) + QStringLiteral("200S"));
    EXPECT_TRUE(waitUntil([&] { return windows.cursorPosition() == QPoint(100, 200); }, 3000))
        << windows.cursorPosition().x() << "," << windows.cursorPosition().y();
}

TEST_F(ScriptCommandsOnX11, MakeClipsPollLetsTheProcessorRest) {
    // No capture comes; the script is stopped after five seconds.
    const auto stop = clock.makeTimer(platform::TimerMode::SingleShot, [&] { state.ScriptStop = true; });
    // Five seconds is less than the ten after which MakeClip would ask the user, so the stop alone
    // ends the wait. The timer can fire only if MakeClip lets events run while it polls.
    stop->start(5000);
    const double cpuBefore = cpuSeconds();
    const qint64 start = clock.monotonicMs();
    run(ScriptCommand::MakeClip, QStringLiteral("MakeClip\"made\""));
    const double wall = (clock.monotonicMs() - start) / 1000.0;
    EXPECT_GE(wall, 4.5);  // a coarse timer may fire a little early
    // Less than 5 percent of one processor: over 5 seconds, under 0.25 seconds of computing. A
    // loop that polled without sleeping would come close to 1.
    EXPECT_LT((cpuSeconds() - cpuBefore) / wall, 0.05);
    // A stopped MakeClip must also take back its request for a capture, or the next copy could be
    // treated as its clip.
    EXPECT_EQ(app.ScriptCaptureState, 0);
}

}  // namespace
}  // namespace ovanta::script
