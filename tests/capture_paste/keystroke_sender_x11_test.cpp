#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/keystroke_sender.h"
#include "doubles/no_keyboard_hook.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "platform/unavailable_services.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

TEST(KeystrokesOnX11, TypeIntoAnotherProgramAndPasteThere) {
    platform::LinuxKeyInjector keys;
    platform::LinuxWindowSystem windows;
    platform::LinuxClock clock;
    platform::UnavailableGlobalKeys keyboard;
    ovanta::testing::NoKeyboardHook hook;
    capture_paste::KeystrokeSender sender(keys, keyboard, clock, hook);

    X11Receiver receiver(QStringLiteral("Ovanta receiver Ä"));
    ASSERT_TRUE(receiver.start());
    ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == receiver.window(); }))
        << "the new window did not become active";
    EXPECT_EQ(windows.windowTitle(windows.foregroundWindow()), QStringLiteral("Ovanta receiver Ä"));

    // Letters with and without Shift, and characters no key of the layout gives.
    const QString typed = QStringLiteral("Hello ÄŽ€");
    EXPECT_EQ(sender.SendKeystrokes(typed, true), capture_paste::SendResult::Sent);
    EXPECT_EQ(receiver.waitForText(typed), typed);

    // Our own clipboard, served while the receiver asks for it.
    QGuiApplication::clipboard()->setText(QStringLiteral(" & pasted ✓"));
    EXPECT_EQ(sender.SendKeystrokes(QStringLiteral("^(v)"), true, true), capture_paste::SendResult::Sent);
    EXPECT_EQ(receiver.waitForText(typed + QStringLiteral(" & pasted ✓")),
              typed + QStringLiteral(" & pasted ✓"));

    // Named keys, a group with Shift, and line ends.
    EXPECT_EQ(sender.SendKeystrokes(QStringLiteral("{BS 9}+(ab)~{TAB}x{LEFT}{DEL}"), true),
              capture_paste::SendResult::Sent);
    EXPECT_EQ(receiver.waitForText(typed + QStringLiteral(" &AB\n\t")), typed + QStringLiteral(" &AB\n\t"));
}

}  // namespace
