/*
 * Drives the window system, the key injector and the idle time against a running X server with a
 * window manager. Receiver processes supply the windows of other programs, and Qt widgets those of
 * the test itself. Activating, minimising and moving the pointer are requests that take effect
 * later, so a step that builds on one first waits until the server reports the new state. Text
 * typed by the injector then shows which window really has the keyboard.
 */
#include "platform/linux/linux_window_system.h"

#include <QProcess>
#include <QWidget>
#include <QWindow>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/linux/linux_idle_time.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/virtual_keys.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using platform::WindowId;

// ICCCM's WM_STATE as xprop reads it: "Normal", "Iconic" or "" when unset.
QString wmState(WindowId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_STATE")});
    // If the tool is missing or takes longer than five seconds, neither word is found and the
    // state reads as unset, so a test waiting for a state simply tries again.
    xprop.waitForFinished(5000);
    const QString out = QString::fromUtf8(xprop.readAllStandardOutput());
    if (out.contains(QLatin1String("Iconic"))) return QStringLiteral("Iconic");
    if (out.contains(QLatin1String("Normal"))) return QStringLiteral("Normal");
    return {};
}

// The two services are made anew for each test, but the X server behind them keeps its pointer
// position, lock keys and focus from one test to the next.
class LinuxWindowSystemOnX11 : public ::testing::Test {
protected:
    platform::LinuxWindowSystem windows;
    platform::LinuxKeyInjector keys;
};

TEST_F(LinuxWindowSystemOnX11, TellsTheActiveWindowAndBringsAnotherToTheFront) {
    X11Receiver first(QStringLiteral("Ovanta first window"));
    ASSERT_TRUE(first.start());
    // The first window must be in front before the second one starts. Otherwise the order of the
    // two activations would be open, and the first could take the front back later.
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == first.window(); }));
    X11Receiver second(QStringLiteral("Ovanta second window"));
    ASSERT_TRUE(second.start());
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == second.window(); }));

    EXPECT_EQ(windows.windowTitle(second.window()), QStringLiteral("Ovanta second window"));
    EXPECT_EQ(windows.windowProcessId(second.window()), second.processId());
    EXPECT_EQ(windows.windowProcessName(second.window()), QStringLiteral("x11_receiver"));
    EXPECT_FALSE(windows.isOwnWindow(second.window()));

    EXPECT_TRUE(ovanta::testing::bringToFront(windows, first.window()));
    EXPECT_EQ(windows.foregroundWindow(), first.window());

    // Keys now reach the window in front.
    keys.typeText(QStringLiteral("to the first"));
    EXPECT_EQ(first.waitForText(QStringLiteral("to the first")), QStringLiteral("to the first"));
    // The second window must have stayed empty: this rules out keys that reach both windows.
    EXPECT_EQ(second.text(), QString());
    EXPECT_TRUE(windows.hasKeyboardFocus(first.window()));
    EXPECT_FALSE(windows.hasKeyboardFocus(second.window()));

    // A request returns at once; the server then reports the focus where the keys go.
    ASSERT_TRUE(windows.requestActivation(second.window()));
    // Injected keys go to the window that has the focus when the server handles them, so typing
    // before this point could still reach the first window.
    ASSERT_TRUE(waitUntil([&] { return windows.hasKeyboardFocus(second.window()); }));
    EXPECT_FALSE(windows.hasKeyboardFocus(first.window()));
    keys.typeText(QStringLiteral("to the second"));
    EXPECT_EQ(second.waitForText(QStringLiteral("to the second")), QStringLiteral("to the second"));

    // The first window lies behind the second here, so this pair shows minimising and restoring a
    // window that is not the active one.
    EXPECT_TRUE(windows.minimizeWindow(first.window()));
    EXPECT_TRUE(waitUntil([&] { return wmState(first.window()) == u"Iconic"; }));
    EXPECT_TRUE(windows.restoreWindow(first.window()));
    EXPECT_TRUE(waitUntil([&] { return wmState(first.window()) == u"Normal"; }));
    // A minimised window comes back with activation too.
    EXPECT_TRUE(windows.minimizeWindow(second.window()));
    EXPECT_TRUE(waitUntil([&] { return wmState(second.window()) == u"Iconic"; }));
    EXPECT_TRUE(ovanta::testing::bringToFront(windows, second.window()));
    // Read once, without waiting: when bringToFront answers true, the window must already have
    // left its iconic state.
    EXPECT_EQ(wmState(second.window()), QStringLiteral("Normal"));
}

TEST_F(LinuxWindowSystemOnX11, KnowsItsOwnWindows) {
    QWidget own;
    own.setWindowTitle(QStringLiteral("Ovanta own window"));
    own.resize(200, 100);
    own.show();
    const WindowId id = own.winId();
    // The window manager maps and activates the window in its own time, and the questions below
    // are about a window that is really in front.
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == id; }));
    EXPECT_TRUE(windows.isOwnWindow(id));
    EXPECT_EQ(windows.windowProcessId(id), qint64(getpid()));
    EXPECT_EQ(windows.windowTitle(id), QStringLiteral("Ovanta own window"));
}

TEST_F(LinuxWindowSystemOnX11, FollowsTheOwnerOfADialogWhenItChanges) {
    QWidget first, second;
    QWidget dialog(nullptr, Qt::Dialog);  // Qt names an owner for dialogs only
    for (QWidget* window : {&first, &second, &dialog}) window->resize(200, 100);
    first.show();
    second.show();
    // Asking for the id creates the native window. Before that windowHandle() is null, and the
    // owner has to be set before the dialog is first shown.
    dialog.winId();
    dialog.windowHandle()->setTransientParent(first.windowHandle());
    dialog.show();
    ASSERT_TRUE(waitUntil([&] { return windows.parentWindow(dialog.winId()) == first.winId(); }));
    EXPECT_EQ(windows.parentWindow(first.winId()), WindowId(0));
    // The question about another window in between would expose an answer that was remembered
    // without noting which window it belongs to.
    EXPECT_EQ(windows.parentWindow(dialog.winId()), first.winId()) << "asked again after another window";

    // The owner is set again when the dialog is shown again.
    dialog.hide();
    dialog.windowHandle()->setTransientParent(second.windowHandle());
    dialog.show();
    EXPECT_TRUE(waitUntil([&] { return windows.parentWindow(dialog.winId()) == second.winId(); }));
}

TEST_F(LinuxWindowSystemOnX11, AnswersNothingForWindowsThatDoNotExist) {
    // Another client's window may be gone by the time we ask: no X error may end us.
    const WindowId gone = 0x7ffff01;
    // Each query has to come back with the empty value of its type and each request with false, so
    // callers can treat a vanished window like any other failure.
    EXPECT_EQ(windows.windowTitle(gone), QString());
    EXPECT_EQ(windows.windowProcessId(gone), 0);
    EXPECT_EQ(windows.windowProcessName(gone), QString());
    EXPECT_FALSE(windows.requestActivation(gone));
    EXPECT_FALSE(windows.hasKeyboardFocus(gone));
    EXPECT_FALSE(windows.minimizeWindow(gone));
    EXPECT_FALSE(windows.restoreWindow(gone));
    EXPECT_FALSE(windows.isOwnWindow(gone));
    // Window 0 means no window, the answer parentWindow gives for a window without an owner, so a
    // caller may well pass it on.
    EXPECT_FALSE(windows.requestActivation(0));
    EXPECT_FALSE(windows.hasKeyboardFocus(0));
    EXPECT_EQ(windows.windowTitle(0), QString());
}

TEST_F(LinuxWindowSystemOnX11, MovesAndReadsThePointer) {
    ASSERT_TRUE(keys.moveMouse(QPoint(123, 77)));
    EXPECT_TRUE(waitUntil([&] { return windows.cursorPosition() == QPoint(123, 77); }));
    // A second point rules out a pointer that happened to stand at the first one already.
    ASSERT_TRUE(keys.moveMouse(QPoint(5, 600)));
    EXPECT_TRUE(waitUntil([&] { return windows.cursorPosition() == QPoint(5, 600); }));
}

TEST_F(LinuxWindowSystemOnX11, IdleTimeGrowsAndAnInjectedKeyResetsIt) {
    platform::LinuxIdleTime idle;
    ASSERT_TRUE(idle.idleMs().has_value());
    // The idle time must first pass 700 ms, so that a value below 500 afterwards can only come
    // from a reset. A missing answer counts as 0 here and as 1000000 below, and neither lets its
    // wait succeed.
    ASSERT_TRUE(waitUntil([&] { return idle.idleMs().value_or(0) >= 700; }, 5000))
        << "idle time does not grow";
    // Shift on its own types nothing into whatever window is in front.
    ASSERT_TRUE(keys.keyDown(platform::vk::Shift));
    ASSERT_TRUE(keys.keyUp(platform::vk::Shift));
    EXPECT_TRUE(waitUntil([&] { return idle.idleMs().value_or(1000000) < 500; }, 2000))
        << "idle time after the key: " << idle.idleMs().value_or(-1);
}

TEST_F(LinuxWindowSystemOnX11, LockKeysAreReadAndSwitched) {
    // Scroll Lock locks nothing in the usual X keymaps, so it has no state to read.
    for (const int lock : {platform::vk::CapsLock, platform::vk::NumLock}) {
        SCOPED_TRACE(lock);
        // The state the server starts with is unknown, so the test looks for a change from it and
        // not for on or off.
        const bool before = keys.isLockOn(lock);
        keys.keyDown(lock);
        keys.keyUp(lock);
        EXPECT_TRUE(waitUntil([&] { return keys.isLockOn(lock) != before; }, 2000));
        // The second press puts the lock back. A Caps Lock left on would change the text that
        // other tests type.
        keys.keyDown(lock);
        keys.keyUp(lock);
        EXPECT_TRUE(waitUntil([&] { return keys.isLockOn(lock) == before; }, 2000));
    }
}

}  // namespace
