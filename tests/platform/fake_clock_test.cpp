/*
 * Checks timers that run on virtual time, with handlers that note the moment they fire in a shared
 * list, so order and times can be compared exactly. Both advance and pauseMs run the timers that
 * fall due, while sleepMs moves time and leaves them waiting. A handler may itself pause, so time
 * can end later than the advance asked for.
 */
#include "doubles/fake_clock.h"

#include <QStringList>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using ovanta::platform::Timer;
using ovanta::platform::TimerMode;
using ovanta::testing::FakeClock;

class FakeClockTest : public ::testing::Test {
protected:
    std::unique_ptr<Timer> timer(TimerMode mode, const QString& name) {
        // The name is captured by value because the handler runs after this call has returned; the
        // time is read when it fires.
        return clock.makeTimer(
            mode, [this, name] { fired << QStringLiteral("%1@%2").arg(name).arg(clock.monotonicMs()); });
    }

    FakeClock clock;
    QStringList fired;
};

TEST_F(FakeClockTest, FiresDueTimersInTimeOrderAndTiesInStartOrder) {
    auto clipboard = timer(TimerMode::Repeating, "clipboard");
    auto shutdown = timer(TimerMode::SingleShot, "shutdown");
    auto alarm = timer(TimerMode::SingleShot, "alarm");
    clipboard->start(100);
    shutdown->start(300);
    alarm->start(100);
    clock.advance(99);
    EXPECT_TRUE(fired.isEmpty());
    clock.advance(251);
    // Time stands at 99 + 251 = 350. The clipboard timer was started first, so it leads both ties,
    // at 100 and at 300.
    EXPECT_EQ(fired,
              (QStringList{"clipboard@100", "alarm@100", "clipboard@200", "clipboard@300", "shutdown@300"}));
    EXPECT_EQ(clock.monotonicMs(), 350);
    EXPECT_FALSE(shutdown->isActive());
    EXPECT_TRUE(clipboard->isActive());
    EXPECT_EQ(clock.activeTimerCount(), 1);
}

// As with real timers: a pause inside a handler lets the other timers run, but not the
// handler's own timer, which goes on from the end of the handler.
TEST_F(FakeClockTest, PauseInsideAHandlerRunsOtherTimersButNotItself) {
    auto other = timer(TimerMode::Repeating, "other");
    std::unique_ptr<Timer> slow = clock.makeTimer(TimerMode::Repeating, [this] {
        fired << QStringLiteral("slow@%1").arg(clock.monotonicMs());
        clock.pauseMs(250);
    });
    slow->start(100);
    other->start(120);
    clock.advance(400);
    // slow pauses 100..350; its next tick counts from there.
    EXPECT_EQ(fired, (QStringList{"slow@100", "other@120", "other@240", "other@360"}));
    EXPECT_EQ(clock.pauses(), QList<int>{250});
    clock.advance(50);
    // At 450 slow fires and pauses until 700, which lets other run at 480 and 600.
    EXPECT_EQ(fired.mid(4), (QStringList{"slow@450", "other@480", "other@600"}));
    EXPECT_EQ(clock.monotonicMs(), 700) << "the handler's pause carried time past the advance";
}

TEST_F(FakeClockTest, SleepHoldsTimersUntilTimeMovesOnAndAHandlerMayDeleteItsTimer) {
    std::unique_ptr<Timer> once;
    once = clock.makeTimer(TimerMode::Repeating, [&] {
        fired << QStringLiteral("once@%1").arg(clock.monotonicMs());
        once.reset();
    });
    once->start(50);
    clock.sleepMs(200);
    EXPECT_TRUE(fired.isEmpty());
    // A pause of 0 ms moves no time but runs what is overdue: the 50 ms timer fires at 200, not at
    // 50.
    clock.pauseMs(0);
    EXPECT_EQ(fired, QStringList{"once@200"});
    EXPECT_EQ(once, nullptr);
    clock.advance(1000);
    EXPECT_EQ(fired.size(), 1);
}

TEST_F(FakeClockTest, WallTimeFollowsVirtualTime) {
    const QDateTime start = clock.now();
    clock.advance(90 * 1000);
    EXPECT_EQ(start.secsTo(clock.now()), 90);
    clock.setNow(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)));
    clock.advance(1000);
    EXPECT_EQ(clock.now().date(), QDate(2026, 1, 1));
}

}  // namespace
