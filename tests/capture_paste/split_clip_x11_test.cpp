#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/split_clips.h"
#include "core/store/app_state.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_script_port.h"
#include "platform/linux/linux_clipboard.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "platform/unavailable_services.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

struct X11Player {
    platform::LinuxKeyInjector keys;
    platform::LinuxWindowSystem windows;
    platform::LinuxClock clock;
    platform::UnavailableGlobalKeys keyboard;
    ovanta::testing::NoKeyboardHook hook;
    capture_paste::KeystrokeSender sender{keys, keyboard, clock, hook};
    platform::LinuxClipboard clipboard;
    ovanta::testing::FakeMessageBox messages;
    ovanta::testing::FakeSound sound;
    ovanta::testing::RecordingScriptPort script;
    capture_paste::KeyClipSender keyClips{sender, windows, clock, sound, script, "pop.wav"};
    core::AppState state;
    capture_paste::SplitClipPlayer player{state, sender,   keyClips, clipboard, windows,
                                          clock, messages, sound,    "pop.wav", {}};
};

TEST(SplitClipsOnX11, EachPieceIsPastedWithTheKeysOfItsTypeBetween) {
    X11Player x;
    X11Receiver receiver(QStringLiteral("Ovanta split receiver"));
    ASSERT_TRUE(receiver.start());
    ASSERT_TRUE(waitUntil([&] { return x.windows.foregroundWindow() == receiver.window(); }))
        << "the new window did not become active";

    x.state.TargetWindow = receiver.window();
    x.state.Settings.PasteDelay = 150;

    // Form fields: a Tab between the pieces; a quoted comma stays inside its piece, and
    // the quotation marks go ("-").
    EXPECT_EQ(x.player.PlaySplitClip(QStringLiteral("Ann,\"Oak Street, 4\",Zürich%SPLITF-,%")),
              capture_paste::SplitPlayResult::Played);
    const QString fields = QStringLiteral("Ann\tOak Street, 4\tZürich");
    EXPECT_EQ(receiver.waitForText(fields), fields);

    // Paragraphs: two Enters between the pieces, split at the blank line only.
    x.sender.SendKeystrokes(QStringLiteral("{ENTER}"), true);
    EXPECT_EQ(x.player.PlaySplitClip(QStringLiteral("Para P one\r\n\r\nPara two%SPLITP+P%")),
              capture_paste::SplitPlayResult::Played);
    const QString paragraphs = fields + QStringLiteral("\nPara P one\n\nPara two");
    EXPECT_EQ(receiver.waitForText(paragraphs), paragraphs);
    EXPECT_TRUE(x.messages.shown().isEmpty());
}

}  // namespace
