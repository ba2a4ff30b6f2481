#include <QList>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/linux/linux_global_keys.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "platform/virtual_keys.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta::platform;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The user at the keyboard: input from a connection of its own, as another program's.
struct User {
    LinuxKeyInjector keys;

    void press(std::initializer_list<int> combination) {
        for (const int key : combination) keys.keyDown(key);
        for (auto it = std::rbegin(combination); it != std::rend(combination); ++it) keys.keyUp(*it);
    }
    void type(const QString& letters) {
        for (const QChar c : letters) press({c.toUpper().unicode()});
    }
};

class GlobalKeysOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(receiver.start());
        ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == receiver.window(); }));
    }

    LinuxWindowSystem windows;
    LinuxKeyInjector ownKeys;
    LinuxGlobalKeys keyboard{&ownKeys};
    User user;
    X11Receiver receiver{QStringLiteral("Global keys receiver")};
};

TEST_F(GlobalKeysOnX11, TakenCombinationNeverReachesTheProgramInFront) {
    int pressed = 0;
    const GrabResult grab = keyboard.grab({'Q', true, true}, [&] { ++pressed; });
    ASSERT_TRUE(grab.ok());

    user.press({vk::Control, vk::Alt, 'Q'});
    ASSERT_TRUE(waitUntil([&] { return pressed == 1; })) << "the grab saw no press";
    user.type("ab");
    EXPECT_EQ(receiver.waitForText("ab"), "ab");
    EXPECT_FALSE(receiver.keysSeen().contains("Ctrl+Alt+Q")) << receiver.keysSeen().join(' ').toStdString();

    // Whatever the lock keys: Num Lock and Caps Lock on.
    user.press({vk::NumLock});
    user.press({vk::CapsLock});
    user.press({vk::Control, vk::Alt, 'Q'});
    EXPECT_TRUE(waitUntil([&] { return pressed == 2; })) << "not taken with Num Lock and Caps Lock on";
    user.press({vk::NumLock});
    user.press({vk::CapsLock});

    // Released, it reaches the program again.
    keyboard.release(grab.value);
    user.press({vk::Control, 'A'});  // select all, so the box shows what comes next alone
    user.type("q");
    EXPECT_EQ(receiver.waitForText("q"), "q");
    EXPECT_EQ(pressed, 2);
}

TEST_F(GlobalKeysOnX11, CombinationAnotherProgramHoldsIsReported) {
    LinuxGlobalKeys otherProgram;
    const GrabResult theirs = otherProgram.grab({'K', true, true}, [] {});
    ASSERT_TRUE(theirs.ok());
    EXPECT_EQ(keyboard.grab({'K', true, true}, [] {}).error, GrabError::TakenElsewhere);
    // Held by this same watcher: taken as well.
    const GrabResult mine = keyboard.grab({'J', true, false}, [] {});
    ASSERT_TRUE(mine.ok());
    EXPECT_EQ(keyboard.grab({'J', true, false}, [] {}).error, GrabError::TakenElsewhere);
    // Free again once the other program lets go.
    otherProgram.release(theirs.value);
    EXPECT_TRUE(keyboard.grab({'K', true, true}, [] {}).ok());
}

TEST_F(GlobalKeysOnX11, ObservesTypingButNotTheProgramsOwnKeys) {
    QList<TypedKey> seen;
    ASSERT_TRUE(keyboard.observeTyping([&](const TypedKey& key) { seen.append(key); }));

    // Each connection's keys in turn: the server may take two connections' keys in any order.
    user.keys.keyDown(vk::LeftShift);
    user.type("h");
    user.keys.keyUp(vk::LeftShift);
    ASSERT_EQ(receiver.waitForText("H"), "H");
    ownKeys.typeText(QStringLiteral("xyz"));
    ownKeys.keyDown(vk::Backspace);
    ownKeys.keyUp(vk::Backspace);
    ASSERT_EQ(receiver.waitForText("Hxy"), "Hxy");  // the program's own keys do reach the receiver
    user.type("i");
    ASSERT_EQ(receiver.waitForText("Hxyi"), "Hxyi");
    // A click on the bare desktop: from here on the keys reach no program, and the server has
    // no output to flush but the recorded data.
    user.keys.moveMouse(QPoint(1, 998));
    user.keys.clickMouse(MouseButton::Left);
    ASSERT_TRUE(waitUntil([&] { return seen.size() >= 7; })) << seen.size();
    waitUntil([] { return false; }, 300);  // anything late would show now

    ASSERT_EQ(seen.size(), 7);
    EXPECT_EQ(seen[0].virtualKey, vk::LeftShift);
    EXPECT_TRUE(seen[0].pressed);
    EXPECT_EQ(seen[1].virtualKey, 'H');
    EXPECT_TRUE(seen[1].pressed);
    EXPECT_TRUE(seen[1].shift);
    EXPECT_EQ(seen[1].text, "h");  // without Shift
    EXPECT_FALSE(seen[2].pressed);
    EXPECT_EQ(seen[3].virtualKey, vk::LeftShift);
    EXPECT_FALSE(seen[3].pressed);
    EXPECT_EQ(seen[4].virtualKey, 'I');
    EXPECT_FALSE(seen[4].shift);
    EXPECT_EQ(seen[5].virtualKey, 'I');
    EXPECT_FALSE(seen[5].pressed);
    EXPECT_EQ(seen[6].virtualKey, vk::LeftButton);

    // Stopped and started again.
    ASSERT_TRUE(keyboard.observeTyping({}));
    user.type("j");
    user.keys.isLockOn(vk::CapsLock);  // a round trip: the server has taken the j before going on
    ASSERT_TRUE(keyboard.observeTyping([&](const TypedKey& key) { seen.append(key); }));
    // The recording starts again on the server's own time; a key typed before it does is not
    // seen, so type until one is.
    for (int attempt = 0; attempt < 5 && seen.size() < 9; ++attempt) {
        user.type("k");
        waitUntil([&] { return seen.size() >= 9; }, 1000);
    }
    ASSERT_GE(seen.size(), 9);
    EXPECT_EQ(seen[7].virtualKey, 'K');
}

TEST_F(GlobalKeysOnX11, TellsWhichKeysAreHeld) {
    EXPECT_FALSE(keyboard.isKeyHeld(vk::Control));
    user.keys.keyDown(vk::RightControl);
    EXPECT_TRUE(waitUntil([&] { return keyboard.isKeyHeld(vk::Control); }));
    EXPECT_TRUE(keyboard.isKeyHeld(vk::RightControl));
    EXPECT_FALSE(keyboard.isKeyHeld(vk::LeftControl));
    EXPECT_FALSE(keyboard.isKeyHeld(vk::Shift));
    user.keys.keyUp(vk::RightControl);
    EXPECT_TRUE(waitUntil([&] { return !keyboard.isKeyHeld(vk::Control); }));
}

}  // namespace
