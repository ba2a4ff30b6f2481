/*
 * Runs single script lines through RunCommand and checks what reaches the keyboard, clipboard,
 * shell, windows, files and host, with recorders and fakes standing in for them. The fixture
 * shares one script state and one application state between the evaluator and the commands, so a
 * test sets values there, runs a line, then reads the recorders. Messages for the user collect in
 * one transcript, in the order they were raised. Callbacks on the host act in the middle of a
 * command, the way the clipboard watcher answers one that is still waiting. Durations are read
 * from the fake clock.
 */
#include "script/script_commands.h"

#include <gtest/gtest.h>

#include "capture_paste/keystroke_sender.h"
#include "capture_paste/target_focus.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/monitor_fixture.h"
#include "core/formats/shared_codes.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_ports.h"
#include "platform/virtual_keys.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "support/late_focus.h"
#include "support/qt_printers.h"

namespace ovanta::script {
namespace {

using testing::FakeKeyInjector;
using testing::FakeWindowSystem;
using testing::readable;

// Stands between two arguments of a script line, as between x and y of a mouse position. The tests
// build their lines in this form, where a user would see a comma.
constexpr QChar kSep = QChar(0x0001);

// The evaluator needs a source for these two indices. Both answers are fixed at -1, and no
// expectation below names either of them.
class NoCounts : public ScriptClipCounts {
public:
    int LastSlotIndex() override { return -1; }
    int HistoryIndex() override { return -1; }
};

// Writes every call into one transcript, so a test can check the order of calls as well as their
// arguments. An empty transcript proves that a command never turned to the host.
class RecordingHost : public ScriptCommandsHost {
public:
    QStringList transcript;
    // Both hooks are optional. They run after the call is recorded and before it returns to the
    // command, so a test can look at and change shared state at that moment. Calling an empty
    // std::function would throw, hence the checks before each use.
    std::function<void()> onWatcher;
    std::function<void(const QString&)> onKeyClip;

    void RunClipboardWatcher() override {
        transcript.append(QStringLiteral("watcher"));
        if (onWatcher) onWatcher();
    }
    void SendKeyClip(const QString& clipText) override {
        transcript.append(QStringLiteral("keys ") + clipText);
        if (onKeyClip) onKeyClip(clipText);
    }
    void ClearClipboardSlots() override { transcript.append(QStringLiteral("clear slots")); }
    void MenuCopyCopyWhat(int mode) override { transcript.append(QStringLiteral("capture %1").arg(mode)); }
    void HistoryCleared() override { transcript.append(QStringLiteral("history cleared")); }
    void RefreshTopRowCells() override { transcript.append(QStringLiteral("refresh")); }
};

// kTarget is the window that scripts type into, kOther a foreign window, and kOwn one that the
// fake window system reports as belonging to the program itself.
constexpr platform::WindowId kTarget = 10;
constexpr platform::WindowId kOther = 20;
constexpr platform::WindowId kOwn = 30;

class ScriptCommandsTest : public ::testing::Test {
protected:
    ScriptCommandsTest() {
        // The reset comes first; done later, it could undo the values set below it. The
        // constructor body runs after every member is built, so the commands already exist here
        // and must see these changes through the shared state.
        ResetScriptVariables(state);
        state.ScriptRunning = true;
        // Names are stored in capitals with their quotes. The first entry is the target window;
        // the second is the main window, whose handle of 0 means it is reached through its port
        // and not by a window id.
        state.NamedWindows = {{kTarget, QStringLiteral("\"ORIGINAL\"")}, {0, QStringLiteral("\"TOLVANE\"")}};
        app.TargetWindow = kTarget;
        app.UserProfileFolder = QStringLiteral("/home/user");
        // The corner at 1000, 500 is the origin that the window-relative mouse positions below are
        // counted from.
        fake.windows.addWindow(kTarget,
                               {.title = QStringLiteral("Receiver"), .geometry = QRect(1000, 500, 400, 300)});
        fake.windows.addWindow(kOther, {.title = QStringLiteral("Other")});
        fake.windows.addWindow(kOwn, {.own = true});
        fake.windows.setForeground(kTarget);
    }

    void run(ScriptCommand command, const QString& line) { commands.RunCommand(command, line); }
    // Joins only the text inputs, so a key sent by its virtual code, such as Enter, adds nothing
    // here and has to be checked with pressed().
    QString typed() const {
        QString text;
        for (const FakeKeyInjector::Input& input : fake.keyInjector.sent())
            if (input.kind == FakeKeyInjector::Kind::Text) text += input.text;
        return text;
    }
    // Counts key-down events only: a press and its release are one, and a modifier held over
    // another key also counts once.
    int pressed(int virtualKey) const {
        int count = 0;
        for (const FakeKeyInjector::Input& input : fake.keyInjector.sent())
            count += input.kind == FakeKeyInjector::Kind::KeyDown && input.virtualKey == virtualKey;
        return count;
    }
    // Gives a reference, so tests can clear the transcript between cases as well as read it.
    QStringList& messages() { return windows.transcript; }

    // Members are built in the order they are declared. The evaluator, sender, guard, marker and
    // commands take earlier members as arguments, so each must stay below everything it is given,
    // and commands must stay last.
    testing::FakePlatform fake;
    testing::NoKeyboardHook hook;
    ScriptState state;
    core::AppState app;
    core::Sounds sounds{fake.sound, QStringLiteral("/opt/ovanta/")};
    testing::RecordingScriptWindows windows;
    testing::RecordingScriptClips clips;
    testing::RecordingMainWindowPort mainWindow;
    NoCounts counts;
    ScriptEvaluator evaluator{state, app, clips, counts};
    capture_paste::KeystrokeSender keystrokes{fake.keyInjector, fake.globalKeys, fake.clock, hook};
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    RecordingHost host;
    ScriptCommands commands{state,
                            app,
                            {fake.clock, fake.windows, fake.keyInjector, fake.shell, fake.files, sounds},
                            {windows, clips, evaluator, mainWindow, keystrokes, guard, marker, host}};
};

// ---- Type and [Key] ----

TEST_F(ScriptCommandsTest, ValueWordsAreTypedAsTheirCharacters) {
    struct Case {
        const char* line;
        QString typed;
        int enters;
    };
    // The braces, percent sign, plus and caret in these values could be read as key names or
    // modifiers. They are here to show that a value is typed character by character: {ENTER} must
    // come out as seven characters and no Enter press.
    app.ScriptLastCopy = QStringLiteral("50% off {ENTER}");
    // Text values are stored with their surrounding quotes, which must be gone from what is typed:
    // "a+b" in quotes gives a+b.
    state.TextValues[2] = QStringLiteral("\"a+b\"");
    state.CounterValues[3] = 42;
    state.ScriptThisPaste = QStringLiteral("Ctrl+V^");
    const Case cases[] = {
        {"TypeLastCopy", QStringLiteral("50% off {ENTER}"), 0},
        {"[Key]lastcopy", QStringLiteral("50% off {ENTER}"), 0},
        {"TypeText2", QStringLiteral("a+b"), 0},
        {"TypeCounter3", QStringLiteral("42"), 0},
        {"TypeThisPaste", QStringLiteral("Ctrl+V^"), 0},
        {"TypeQuote", QStringLiteral("\""), 0},
        {"TypeLineBreak", QString(), 1},
    };
    for (const Case& c : cases) {
        fake.keyInjector.clear();
        run(ScriptCommand::Type, QString::fromLatin1(c.line));
        EXPECT_EQ(typed(), c.typed) << c.line;
        EXPECT_EQ(pressed(platform::vk::Enter), c.enters) << c.line;
        // A plus or caret taken as a key description would show up as a held modifier, so the sum
        // over all three must be zero.
        EXPECT_EQ(pressed(platform::vk::Alt) + pressed(platform::vk::Control) + pressed(platform::vk::Shift),
                  0)
            << c.line;
    }
    EXPECT_TRUE(host.transcript.isEmpty()) << "no value went through the key description";
}

// Text that is no value word is passed to the host as a key clip with [Key] in front. A counter
// after the asterisk is replaced by its value first, so TypeDown*Counter2 with counter 2 at 5
// becomes [Key]Down*5. A bad counter sends nothing and raises a message.
TEST_F(ScriptCommandsTest, KeyDescriptionsGoToTheKeystrokeClipWithTheirCounts) {
    struct Case {
        const char* line;
        const char* sent;     // to the keystroke clip, or empty
        const char* message;  // in the abort window, or empty
    };
    state.CounterValues[2] = 5;
    state.CounterValues[7] = 3;
    state.CounterValues[4] = -1;
    // Counter0 and a Counter without a number are both refused as bad numbers, while Counter4
    // exists but holds -1 and gets its own message. In the last case the separator character turns
    // into a comma. Its literal is split because a hex escape takes in all hex digits after it, so
    // \x015 would be one character.
    const Case cases[] = {
        {"TypeDown*Counter2", "keys [Key]Down*5", ""},
        {"TypeDown*Counter7", "keys [Key]Down*3", ""},
        {"TypeDown*Counter0", "", "AbortForm: Bad Counter Number !"},
        {"TypeDown*Counter", "", "AbortForm: Bad Counter Number !"},
        {"TypeDown*Counter4", "", "AbortForm: Error - Counter is less than zero !"},
        {"[Key]Ctrl+Shift+End", "keys [Key]Ctrl+Shift+End", ""},
        {"TypeF\x01"
         "5",
         "keys [Key]F,5", ""},
    };
    for (const Case& c : cases) {
        host.transcript.clear();
        messages().clear();
        run(ScriptCommand::Type, QString::fromLatin1(c.line));
        EXPECT_EQ(host.transcript.join(u'|'), QString::fromLatin1(c.sent)) << c.line;
        EXPECT_EQ(messages().join(u'|'), QString::fromLatin1(c.message)) << c.line;
    }
}

// The dash after the copy key asks that the next copy go to the last-copy value. The old value is
// emptied at once and ScriptAwaitsCopy stays set after the command, so a later capture can fill
// it.
TEST_F(ScriptCommandsTest, ACopyKeyWithADashLeavesTheNextCopyToLastCopy) {
    app.ScriptLastCopy = QStringLiteral("old");
    // Stands in for the capture that the key clip would set off. The command must have set the
    // dialog result before it sends the keys, and must put it back to 0 whatever the capture
    // leaves there.
    host.onKeyClip = [&](const QString&) {
        EXPECT_EQ(app.DialogResult, core::dialog_result::kFromScriptType);
        app.DialogResult = core::dialog_result::kNoCapture;
    };
    run(ScriptCommand::Type, QStringLiteral("TypeCtrl+c-"));
    EXPECT_TRUE(app.ScriptLastCopy.isEmpty());
    EXPECT_TRUE(state.ScriptAwaitsCopy);
    EXPECT_EQ(app.DialogResult, 0);
}

// ---- The mouse ----

TEST_F(ScriptCommandsTest, MouseMovesInScreenPixelsOrFromTheWindowCornerByItsMonitorsScale) {
    app.Monitors.RebuildMonitorTable(
        {{.Handle = 1, .PixelRect = QRect(0, 0, 1920, 1080), .IsPrimary = true, .DpiScale = 1.5}});
    // Per-monitor scaling has to be switched on before the scaling is set up. The assertion after
    // it stops the test early if the table lost its 1.5, since every window-relative result below
    // depends on it.
    app.Monitors.setPerMonitorDpi(true);
    app.Monitors.SetupDpiScaling();
    ASSERT_DOUBLE_EQ(app.Monitors.at(0).DpiScale, 1.5);
    struct Case {
        QString argument;
        QPoint position;
    };
    // W counts from the target window's corner and scales by the monitor: 100 * 1.5 + 1000 = 1150
    // and 200 * 1.5 + 500 = 800. S takes screen pixels as they are, negative ones included. The
    // unit letter may be lower case and may follow a space.
    const Case cases[] = {
        {QStringLiteral("100") + kSep + QStringLiteral("200W"), QPoint(1150, 800)},
        {QStringLiteral("100") + kSep + QStringLiteral("200w"), QPoint(1150, 800)},
        {QStringLiteral("100") + kSep + QStringLiteral("200S"), QPoint(100, 200)},
        {QStringLiteral("-5") + kSep + QStringLiteral("7 s"), QPoint(-5, 7)},
    };
    for (const Case& c : cases) {
        fake.keyInjector.clear();
        run(ScriptCommand::Mouse, QStringLiteral("MOUSE") + c.argument);
        ASSERT_EQ(fake.keyInjector.sent().size(), 1) << readable(c.argument).toStdString();
        EXPECT_EQ(fake.keyInjector.sent().at(0).position, c.position) << readable(c.argument).toStdString();
    }
    EXPECT_TRUE(messages().isEmpty());
}

// Each line fails for another reason: no argument, no separator, an unknown unit, a letter for a
// number, and a number beyond the range of a 32-bit int. All are reported with the same message,
// one per line, and none may send a partial move.
TEST_F(ScriptCommandsTest, ABadMouseLineMovesNothing) {
    const QString bad[] = {QString(), QStringLiteral("100200S"),
                           QStringLiteral("1") + kSep + QStringLiteral("2X"),
                           QStringLiteral("a") + kSep + QStringLiteral("2S"),
                           QStringLiteral("1") + kSep + QStringLiteral("99999999999S")};
    for (const QString& argument : bad) run(ScriptCommand::Mouse, QStringLiteral("Mouse") + argument);
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
    EXPECT_EQ(messages(), QStringList(std::size(bad), QStringLiteral("AbortForm: Bad Mouse command !")));
}

// Each click is a single input that names its button, with no pointer move before it, so it lands
// wherever the pointer already is.
TEST_F(ScriptCommandsTest, ClicksPressTheirButton) {
    run(ScriptCommand::LeftClick, QStringLiteral("Click"));
    run(ScriptCommand::RightClick, QStringLiteral("RightClick"));
    ASSERT_EQ(fake.keyInjector.sent().size(), 2);
    EXPECT_EQ(fake.keyInjector.sent().at(0).button, platform::MouseButton::Left);
    EXPECT_EQ(fake.keyInjector.sent().at(1).button, platform::MouseButton::Right);
}

// ---- Named windows ----

// Maximize"TOLVANE" fills the monitor the main window stands on, on either monitor.
TEST_F(ScriptCommandsTest, MaximizingTheMainWindowFillsItsOwnMonitor) {
    // The second monitor stands directly to the right of the first, starting at pixel 1920.
    app.Monitors = testing::tableOf(
        {testing::screen(1, 0, 0, 1920, 1080, true), testing::screen(2, 1920, 0, 1280, 1024)});
    struct Case {
        core::TwipsBox window;
        core::TwipsBox maximized;
    };
    // Boxes are in twips at 15 to the pixel. A left edge of 1500 is pixel 100, on the first
    // monitor, which gives 1920 * 15 = 28800 by 1080 * 15 = 16200. A left edge of 30000 is pixel
    // 2000, on the second, which starts at 28800 and measures 19200 by 15360.
    const Case cases[] = {
        {{1500, 1500, 9000, 6000}, {0, 0, 28800, 16200}},
        {{30000, 1500, 9000, 6000}, {28800, 0, 19200, 15360}},
    };
    for (const Case& c : cases) {
        // Maximizing overwrites this same geometry, so every case has to place the window anew.
        mainWindow.mainWindow.geometry = c.window;
        run(ScriptCommand::Maximize, QStringLiteral("Maximize\"TOLVANE\""));
        EXPECT_EQ(mainWindow.Geometry(), c.maximized) << c.window.Left;
    }
}

TEST_F(ScriptCommandsTest, NamedWindowsAreHandledByTheirNames) {
    // NameWindow gives the name to the window in front, so the window must be brought there first.
    // The new entry goes to the end of the list, after the two fixed names.
    fake.windows.setForeground(kOther);
    run(ScriptCommand::NameWindow, QStringLiteral("NameWindow\"Notes\""));
    ASSERT_EQ(state.NamedWindows.back().Name, QStringLiteral("\"NOTES\""));

    // The name is looked up without regard to case, as the different spellings below show. Acting
    // on a window by name also makes it the target for the keys that follow.
    run(ScriptCommand::Maximize, QStringLiteral("Maximize\"Notes\""));
    EXPECT_EQ(fake.windows.stateOf(kOther), FakeWindowSystem::State::Maximized);
    EXPECT_EQ(app.TargetWindow, kOther);
    run(ScriptCommand::PutOnTop, QStringLiteral("PutOnTop\"notes\""));
    EXPECT_TRUE(fake.windows.isAbove(kOther));
    run(ScriptCommand::PutOffTop, QStringLiteral("PutOffTop\"NOTES\""));
    EXPECT_FALSE(fake.windows.isAbove(kOther));
    run(ScriptCommand::Minimize, QStringLiteral("Minimise\"Notes\""));
    EXPECT_EQ(fake.windows.stateOf(kOther), FakeWindowSystem::State::Minimized);
    run(ScriptCommand::Restore, QStringLiteral("Restore\"Notes\""));
    EXPECT_EQ(fake.windows.stateOf(kOther), FakeWindowSystem::State::Normal);
    run(ScriptCommand::Close, QStringLiteral("Close\"Notes\""));
    EXPECT_FALSE(fake.windows.exists(kOther));
    EXPECT_TRUE(messages().isEmpty());

    // Gone now, and a name never given.
    run(ScriptCommand::Activate, QStringLiteral("Activate\"Notes\""));
    run(ScriptCommand::Close, QStringLiteral("Close\"Notes\""));
    run(ScriptCommand::Activate, QStringLiteral("SetFocus\"Mail\""));
    // The two failures differ: NOTES is still in the list but its window is gone, while MAIL was
    // never in it. Both messages quote the name in capitals.
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("AbortForm: Window \"NOTES\" does not exist !"),
                                       QStringLiteral("AbortForm: Window \"NOTES\" does not exist !"),
                                       QStringLiteral("AbortForm: There is no window named \"MAIL\" !")}));
    // One request in all: the second Close found the window gone and sent none. With no Alt press
    // either, closing went through the window system and not through a key combination.
    EXPECT_EQ(fake.windows.closeRequests(), QList<platform::WindowId>{kOther});
    EXPECT_EQ(pressed(platform::vk::Alt), 0);
}

// The main window is named in mixed case here and still recognised. Its Close is passed over
// silently: no request, no keys, no message, and the window stays visible.
TEST_F(ScriptCommandsTest, CloseOfTheMainWindowDoesNothing) {
    run(ScriptCommand::Close, QStringLiteral("Close\"Tolvane\""));
    EXPECT_TRUE(fake.windows.closeRequests().isEmpty());
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(mainWindow.mainWindow.visible);
}

// The main window is hidden and shown through its port. The script state keeps track of it:
// ScriptMainHidden follows the current state, while ScriptMainShown is set once Restore has
// brought the window back.
TEST_F(ScriptCommandsTest, MinimizeAndRestoreOfTheMainWindowHideAndShowIt) {
    run(ScriptCommand::Minimize, QStringLiteral("Minimize\"TOLVANE\""));
    EXPECT_FALSE(mainWindow.mainWindow.visible);
    EXPECT_TRUE(state.ScriptMainHidden);
    run(ScriptCommand::Restore, QStringLiteral("Restore\"TOLVANE\""));
    EXPECT_TRUE(mainWindow.mainWindow.visible);
    EXPECT_FALSE(state.ScriptMainHidden);
    EXPECT_TRUE(state.ScriptMainShown);
}

// ---- Open ----

TEST_F(ScriptCommandsTest, OpenTargetsReachTheLauncherAsALinkClipsWould) {
    // Only a path registered as a program is started; other paths are handed to the desktop as
    // file addresses.
    fake.shell.addProgram(QStringLiteral("/usr/bin/xterm"));
    struct Case {
        const char* target;
        const char* opened;   // the address handed to the desktop, or empty
        const char* started;  // the program started, or empty
    };
    const Case cases[] = {
        {"/tmp/reports", "file:///tmp/reports", ""},
        {"~/notes.txt", "file:///home/user/notes.txt", ""},
        {"\"/tmp/a b.txt\"", "file:///tmp/a b.txt", ""},
        {"/usr/bin/xterm", "", "/usr/bin/xterm"},
        {"someone@example.com", "mailto:someone@example.com", ""},
        {"www.example.com", "http://www.example.com", ""},
        {"555 123-4567", "tel:5551234567", ""},
    };
    for (const Case& c : cases) {
        for (const bool wait : {true, false}) {
            testing::FakeShell& shell = fake.shell;
            // The shell keeps its lists over all cases, so each run is measured against the sizes
            // just before it.
            const qsizetype opened = shell.opened().size(), started = shell.started().size();
            // With a foreign window in front, the waiting Open finds its response and ends without
            // a message. That window then becomes the target, as checked after the loop.
            fake.windows.setForeground(kOther);
            run(wait ? ScriptCommand::Open : ScriptCommand::Open2,
                QString::fromLatin1(wait ? "Open" : "Open2") + QString::fromLatin1(c.target));
            if (*c.opened) {
                ASSERT_EQ(shell.opened().size(), opened + 1) << c.target;
                // PreferLocalFile prints a file address as a bare path, so the prefix is cut from
                // the expected text too. Other addresses have no such prefix and are compared
                // whole.
                EXPECT_EQ(shell.opened().back().toString(QUrl::PreferLocalFile),
                          QString::fromLatin1(c.opened).remove(QStringLiteral("file://")))
                    << c.target;
            } else {
                ASSERT_EQ(shell.started().size(), started + 1) << c.target;
                EXPECT_EQ(shell.started().back().program, QString::fromLatin1(c.started)) << c.target;
            }
        }
    }
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(app.TargetWindow, kOther);
}

TEST_F(ScriptCommandsTest, BadOpenTargetsAreReported) {
    // The character \x02 stands for a quote inside a quoted value. Text value 1 is neither a path
    // nor an address once it is read, so Open2 refuses it.
    state.TextValues[1] = QStringLiteral("\"say \x02hi\x02 /tmp\"");
    run(ScriptCommand::Open, QStringLiteral("Open555-CALL"));
    run(ScriptCommand::Open2, QStringLiteral("Open2text1"));
    // The two commands word their message differently: Open has a space before the exclamation
    // mark and Open2 has none. value() gives an empty string for a missing entry, so a missing
    // message fails the comparison without an out-of-range access.
    EXPECT_EQ(messages().value(0), QStringLiteral("AbortForm: Bad Open command !"));
    EXPECT_EQ(messages().value(1), QStringLiteral("AbortForm: Bad Open command!"));
}

// If the desktop refuses the address, no window can be expected, so the command must report that
// and return before the ten seconds a normal Open would wait.
TEST_F(ScriptCommandsTest, AnAddressThatNothingOpensIsReportedAndNotWaitedFor) {
    fake.shell.setFailing(true);
    for (const char* target : {"someone@example.com", "www.example.com", "555 123-4567"}) {
        messages().clear();
        const qint64 start = fake.clock.monotonicMs();
        run(ScriptCommand::Open, QStringLiteral("Open") + QString::fromLatin1(target));
        ASSERT_EQ(messages().size(), 1) << target;
        EXPECT_TRUE(messages().front().startsWith(QStringLiteral("AbortForm: Nothing on this computer opens")))
            << qPrintable(messages().front());
        EXPECT_LT(fake.clock.monotonicMs() - start, 10000) << target;
    }
}

TEST_F(ScriptCommandsTest, OpenWaitsTenSecondsForAProgramWindowAndThirtyBehindASplashScreen) {
    // kOther now cannot be minimized, which marks it as a splash screen for the wait. The
    // program's own window in front counts as no response at all and gets the shorter limit.
    fake.windows.addWindow(kOther, {.title = QStringLiteral("Splash"), .allowsMinimize = false});
    struct Case {
        platform::WindowId front;
        qint64 waited;
    };
    for (const Case c : {Case{kOwn, 10000}, Case{kOther, 30000}}) {
        messages().clear();
        fake.windows.setForeground(c.front);
        const qint64 start = fake.clock.monotonicMs();
        run(ScriptCommand::Open, QStringLiteral("Openwww.example.com"));
        // The paste delay is part of the command's run time but not of the wait, so it is taken
        // off. The 200 ms allowed above the limit leave room for the last polling step.
        const qint64 waited = fake.clock.monotonicMs() - start - app.Settings.PasteDelay;
        EXPECT_GT(waited, c.waited) << c.front;
        EXPECT_LE(waited, c.waited + 200) << c.front;
        EXPECT_EQ(messages(), QStringList{QStringLiteral("AbortForm: No response to Open command !")});
    }
}

// The stop comes from a timer that fires inside the wait, so the wait must let timers run and look
// at ScriptStop at each step. Stopping at 1000 ms has to end the command by 1200 ms, and without
// the no-response message.
TEST_F(ScriptCommandsTest, OpenEndsItsWaitWhenTheScriptIsStopped) {
    fake.windows.setForeground(kOwn);
    const qint64 start = fake.clock.monotonicMs();
    const auto timer =
        fake.clock.makeTimer(platform::TimerMode::SingleShot, [&] { state.ScriptStop = true; });
    timer->start(1000);
    run(ScriptCommand::Open, QStringLiteral("Openwww.example.com"));
    EXPECT_LE(fake.clock.monotonicMs() - start, 1200);
    EXPECT_TRUE(messages().isEmpty());
}

// ---- Clips ----

TEST_F(ScriptCommandsTest, MakeClipPutsItsTextOutUnmarkedAndWaitsForTheCapture) {
    // Plays the watcher that takes the new clip. MakeClip sets the capture state to 1 while it
    // waits, the capture answers with 2, and MakeClip puts it back to 0. If the answer never came,
    // the command would go on to ask the user.
    host.onWatcher = [&] {
        EXPECT_EQ(app.ScriptCaptureState, 1);
        app.ScriptCaptureState = 2;
    };
    run(ScriptCommand::MakeClip, QStringLiteral("MakeClip\"made \x02here\x02\""));
    ASSERT_EQ(fake.clipboard.contents().size(), 1) << "no marker: the watcher must take it";
    EXPECT_EQ(platform::fromUnicodeTextFormat(fake.clipboard.contents().at(0).data),
              QStringLiteral("made \"here\""));
    EXPECT_EQ(app.ScriptCaptureState, 0);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ScriptCommandsTest, MakeClipWithoutACaptureAsksEveryTenSeconds) {
    // The first answer lets the wait go on and the second aborts the script. That makes two
    // questions, at 10000 and 20000 ms, after which the capture state is cleared and ScriptStop is
    // set.
    windows.abortAnswers = {false, true};
    const qint64 start = fake.clock.monotonicMs();
    run(ScriptCommand::MakeClip, QStringLiteral("MakeClip\"made\""));
    EXPECT_EQ(messages(), QStringList(2, QStringLiteral("AbortForm: No clip created by MakeClip yet!")));
    EXPECT_EQ(fake.clock.monotonicMs() - start, 20000);
    EXPECT_EQ(app.ScriptCaptureState, 0);
    EXPECT_TRUE(state.ScriptStop);
}

// Z1U names clip Z1 with the suffix U, and the whole identifier goes to the paste. The values for
// this paste and the next are then filled from Z1 and from Z2, the clip after it.
TEST_F(ScriptCommandsTest, PasteClipReportsItsIdentifierAnswers) {
    clips.texts[QStringLiteral("Z1")] = QStringLiteral("first");
    clips.texts[QStringLiteral("Z2")] = QStringLiteral("second");
    run(ScriptCommand::PasteClip, QStringLiteral("PasteClipZ1U"));
    EXPECT_EQ(clips.transcript, QStringList{QStringLiteral("Paste Z1U")});
    EXPECT_EQ(state.ScriptThisPaste, QStringLiteral("first"));
    EXPECT_EQ(state.ScriptNextPaste, QStringLiteral("second"));
    run(ScriptCommand::PasteClip, QStringLiteral("PasteClip9X"));
    run(ScriptCommand::PasteClip, QStringLiteral("PasteClipa9999"));
    run(ScriptCommand::PasteClip, QStringLiteral("PasteClip\"\""));
    // 9X is not formed like an identifier. A9999 is, but no clip is there, so it gets the other
    // message, in capitals although it was written in lower case. An empty pair of quotes counts
    // as no identifier.
    EXPECT_EQ(messages(),
              (QStringList{
                  QStringLiteral("AbortForm: The clip identifier...\r\n\r\n9X\r\n\r\nis invalid!"),
                  QStringLiteral("AbortForm: The clip at...\r\n\r\nA9999\r\n\r\n is missing or identifier is "
                                 "invalid!"),
                  QStringLiteral("AbortForm: No clip identifier specified !")}));
}

TEST_F(ScriptCommandsTest, PasteSendsThePasteKeyOfTheSettingOverTheOwnText) {
    struct Case {
        qint16 method;
        int modifier;
        int key;  // pressed, or 0 for a typed "v"
    };
    // Method 0 sends Ctrl with a typed v, method 1 sends Shift with the Insert key. A key of 0 in
    // the table means the letter arrives as text and is checked through typed().
    for (const Case c :
         {Case{0, platform::vk::Control, 0}, Case{1, platform::vk::Shift, platform::vk::Insert}}) {
        fake.keyInjector.clear();
        app.Settings.Record.PasteMethod = c.method;
        run(ScriptCommand::Paste, QStringLiteral("Paste\"Hello\""));
        const QList<platform::ClipboardBlock>& contents = fake.clipboard.contents();
        // Paste puts out two formats, the text and the program's own marker, so the watcher can
        // tell it from a foreign copy. MakeClip above leaves the marker out for the opposite
        // reason.
        ASSERT_EQ(contents.size(), 2) << c.method;
        EXPECT_EQ(platform::fromUnicodeTextFormat(contents.at(0).data), QStringLiteral("Hello"));
        EXPECT_TRUE(marker.IsMarked({contents.at(0).format, contents.at(1).format}));
        EXPECT_EQ(pressed(c.modifier), 1) << c.method;
        if (c.key)
            EXPECT_EQ(pressed(c.key), 1) << c.method;
        else
            EXPECT_EQ(typed(), QStringLiteral("v"));
    }
}

TEST_F(ScriptCommandsTest, KeysWaitForTheTargetsFocusAndATargetThatNeverTakesItIsReported) {
    struct Case {
        ScriptCommand command;
        const char* line;
        int focusAfterMs;  // after the target was brought forward; -1: never
        QString typed;
    };
    // Each command is tried with a focus that comes late and one that never comes. In the first
    // case every key must wait for it; in the second no key may go out, since it would land in
    // another window.
    const Case cases[] = {
        {ScriptCommand::Paste, "Paste\"Hello\"", 150, QStringLiteral("v")},
        {ScriptCommand::Paste, "Paste\"Hello\"", -1, QString()},
        {ScriptCommand::Type, "TypeQuote", 150, QStringLiteral("\"")},
        {ScriptCommand::Type, "TypeQuote", -1, QString()},
    };
    // The delay is shorter than the 150 ms the focus takes, so a command that only slept for the
    // paste delay would send its keys too early and fail here.
    app.Settings.PasteDelay = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " focus after " + std::to_string(c.focusAfterMs));
        fake.windows.setForeground(kOther);
        fake.keyInjector.clear();
        messages().clear();
        // Built anew for each case, after the injector is cleared, since it uses the count of sent
        // inputs to tell how many keys came before the focus.
        testing::LateFocus manager(fake.windows, fake.clock, kTarget, c.focusAfterMs,
                                   [this] { return fake.keyInjector.sent().size(); });
        run(c.command, QString::fromLatin1(c.line));
        EXPECT_EQ(typed(), c.typed);
        if (c.focusAfterMs >= 0) {
            EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
            EXPECT_TRUE(messages().isEmpty());
        } else {
            EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
            EXPECT_EQ(messages(), QStringList{QStringLiteral("AbortForm: ") +
                                              QString::fromLatin1(capture_paste::kKeysNotSentMessage)});
        }
        // Must be cleared on the failing path as well as on the successful one.
        EXPECT_FALSE(app.PasteBusy);
    }
}

TEST_F(ScriptCommandsTest, ALockedClipboardIsReportedAndNothingPasted) {
    // Long enough to outlast any retries, so the command has to give up. The paste key must then
    // stay unsent, or the target would receive whatever the clipboard held before.
    fake.clipboard.setBusyFor(1000000);
    run(ScriptCommand::Paste, QStringLiteral("Paste\"Hello\""));
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("AbortForm: The clipboard is locked by another program !")});
    EXPECT_TRUE(fake.keyInjector.sent().isEmpty());
}

TEST_F(ScriptCommandsTest, ClearHistoryEmptiesOnlyTheHistoryRing) {
    const QString ring = QStringLiteral("/data/Clip_Data/Group99/");
    for (const char* name : {"Group.0", "Thumb.0", "Group.532"})
        fake.files.addFile(ring + QLatin1String(name), "x");
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Group0/Group.0"), "keep");
    // A bare relative name: the path that would result if an empty folder were simply put in front
    // of the file name. It must survive the first run.
    fake.files.addFile(QStringLiteral("Group.0"), "keep");

    // An unset clip data folder names no ring: nothing goes.
    run(ScriptCommand::ClearHistory, QStringLiteral("ClearHistory"));
    EXPECT_TRUE(fake.files.exists(QStringLiteral("Group.0")));
    EXPECT_TRUE(fake.files.exists(ring + QStringLiteral("Group.0")));
    EXPECT_TRUE(host.transcript.isEmpty());

    app.DataFolder = QStringLiteral("/data");
    app.ClipDataFolder = QStringLiteral("/data/Clip_Data");
    run(ScriptCommand::ClearHistory, QStringLiteral("ClearHistory"));
    for (const char* name : {"Group.0", "Thumb.0", "Group.532"})
        EXPECT_FALSE(fake.files.exists(ring + QLatin1String(name))) << name;
    EXPECT_TRUE(fake.files.exists(QStringLiteral("/data/Clip_Data/Group0/Group.0")));
    // Exactly one entry for two runs: the first, without a folder, must not report a cleared
    // history.
    EXPECT_EQ(host.transcript, QStringList{QStringLiteral("history cleared")});
}

TEST_F(ScriptCommandsTest, CaptureOnOffAndClearClipsGoToTheProgram) {
    // The command switches between two states: with a capture mode other than 0 it asks for mode
    // 0, and from 0 it asks for mode 5. The host only records here, so the test sets the mode
    // itself before each run.
    app.Settings.Record.CaptureMode = 2;
    run(ScriptCommand::CaptureOnOff, QStringLiteral("CaptureOnOff"));
    app.Settings.Record.CaptureMode = 0;
    run(ScriptCommand::CaptureOnOff, QStringLiteral("CaptureOnOff"));
    run(ScriptCommand::ClearClips, QStringLiteral("ClearClips"));
    run(ScriptCommand::GetClip, QStringLiteral("GetClip"));
    EXPECT_EQ(host.transcript, (QStringList{QStringLiteral("capture 0"), QStringLiteral("capture 5"),
                                            QStringLiteral("clear slots"), QStringLiteral("watcher")}));
}

}  // namespace
}  // namespace ovanta::script
