// The real services that need only Qt, on the offscreen platform.
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_idle_time.h"
#include "platform/linux/linux_message_box.h"
#include "platform/linux/linux_platform.h"
#include "platform/linux/linux_screens.h"
#include "platform/linux/linux_sound.h"
#include "platform/linux/linux_text_measure.h"

namespace {

using namespace ovanta::platform;

TEST(LinuxScreens, ReportsOneMonitorMarkedPrimary) {
    LinuxScreens screens;
    const QList<ScreenInfo> all = screens.screens();
    ASSERT_FALSE(all.isEmpty());
    // Exactly one: a second primary screen would be as wrong as none.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const ScreenInfo& s) { return s.primary; }), 1);
    EXPECT_FALSE(all.first().rect.isEmpty());
    EXPECT_GT(all.first().logicalDpi, 0.0);
    // Nothing has happened to the screens since the object was made, so the count is still at its
    // start.
    EXPECT_EQ(screens.changeCount(), 0u);
}

TEST(LinuxTextMeasure, WidestLineByAllLines) {
    LinuxTextMeasure measure;
    QFont font;
    font.setPixelSize(20);
    const QSize one = measure.textSize("Short", font);
    const QSize two = measure.textSize("Short\r\nA much longer line", font);
    EXPECT_GT(one.width(), 0);
    // CR LF counts as a single break. Were each of the two characters a break, the height would be
    // that of three lines.
    EXPECT_EQ(two.height(), 2 * one.height());
    EXPECT_EQ(two.width(), measure.textSize("A much longer line", font).width());
    // An empty text has no width but still takes the height of one line.
    EXPECT_EQ(measure.textSize("", font), QSize(0, one.height()));
}

// Answers a box as the user would, from inside its modal loop.
void pressWhenShown(QMessageBox::StandardButton button) {
    // Call this before show(), which blocks until the box is answered. The zero timer fires once
    // events are processed, and here that is first done by the loop of the box itself.
    QTimer::singleShot(0, [button] {
        // If no box is up, the assertion leaves the lambda before the null pointer is used.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(button)->click();
    });
}

TEST(LinuxMessageBox, ReturnsTheAnswerWithItsWindowsValue) {
    LinuxMessageBox box;
    pressWhenShown(QMessageBox::No);
    EXPECT_EQ(box.show("Shutdown ?", MessageStyle::YesNo), MessageAnswer::No);
    pressWhenShown(QMessageBox::Yes);
    // The enumerator is compared as a number here, because callers may depend on the Windows value
    // and not just on the name.
    EXPECT_EQ(int(box.show("Shutdown ?", MessageStyle::YesNo)), 6);
    pressWhenShown(QMessageBox::Ok);
    EXPECT_EQ(box.show("Done", MessageStyle::Ok), MessageAnswer::Ok);
}

TEST(LinuxClock, TimersRunInsideAPause) {
    LinuxClock clock;
    int fired = 0;
    auto timer = clock.makeTimer(TimerMode::SingleShot, [&] { ++fired; });
    timer->start(0);
    const qint64 before = clock.monotonicMs();
    // Nothing else in this test runs events, so the timer can only have fired from inside the
    // pause.
    clock.pauseMs(20);
    EXPECT_EQ(fired, 1);
    EXPECT_GE(clock.monotonicMs(), before + 20);
    EXPECT_FALSE(timer->isActive());
}

// There is no expectation on a result: the test passes when no call crashes or hangs.
TEST(LinuxSound, MissingOrBrokenFilesAreSilent) {
    LinuxSound sound;
    QTemporaryDir dir;
    QFile broken(dir.path() + "/pop.wav");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("RIFF not really");
    broken.close();
    sound.play(dir.path() + "/ping.wav");
    // Played twice, since the second call meets a file that has already failed once.
    sound.play(broken.fileName());
    sound.play(broken.fileName());
    sound.playExclamation();
    // Delivers what the calls have queued while the sound object still exists, so that a late
    // failure falls within this test.
    QCoreApplication::processEvents();
}

TEST(LinuxIdleTime, FailsSoftWithoutADisplay) {
    const QByteArray display = qgetenv("DISPLAY");
    // Removed before the object is made, so the test holds whether the display is looked up then
    // or at the query.
    qunsetenv("DISPLAY");
    LinuxIdleTime idle;
    EXPECT_EQ(idle.idleMs(), std::nullopt);
    // The environment belongs to the whole process, and later tests in it may need the display.
    if (!display.isEmpty()) qputenv("DISPLAY", display);
}

TEST(LinuxPlatform, ServicesWithoutARealImplementationYetFailSoft) {
    auto owner = makeLinuxPlatform();
    Platform& platform = owner->platform();
    // Each service answers in the terms of its own result: an error code, false or window 0. A
    // caller therefore needs no separate test for a service that is not there.
    EXPECT_EQ(platform.clipboard.registerFormat("HTML Format"), clipboard_format::FirstRegistered);
    EXPECT_EQ(platform.globalKeys.grab({0x70}, [] {}).error, GrabError::Unavailable);
    EXPECT_FALSE(platform.keyInjector.typeText("x"));
    EXPECT_EQ(platform.windows.foregroundWindow(), WindowId(0));
    EXPECT_TRUE(platform.files.exists("/"));
}

}  // namespace
