#pragma once

#include <QDateTime>
#include <QList>

#include <memory>

#include "platform/clock.h"

namespace ovanta::testing {

// Virtual time. Nothing happens until a test (or the code under test, through pauseMs)
// moves the time on; then the due timers fire in the order of their due times, timers
// due at the same moment in the order they were started. As with Qt's timers, a timer
// does not fire again inside its own handler (a pause in the handler moves time on
// without it), and a repeating timer that fell behind fires once and goes on from then.
// A repeating timer of 0 ms counts as 1 ms, so advancing always ends.
class FakeClock : public platform::Clock {
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    ~FakeClock() override;

    QDateTime now() const override;
    qint64 monotonicMs() const override;
    // Records the wait and advances: timers fire inside it, as in a real pause.
    void pauseMs(int ms) override;
    // Records the wait; time moves on, no timer fires until the next advance.
    void sleepMs(int ms) override;
    std::unique_ptr<platform::Timer> makeTimer(platform::TimerMode mode,
                                               std::function<void()> onTimeout) override;

    void advance(qint64 ms);
    // Sets the wall time; the monotonic time and the timers are not affected.
    void setNow(const QDateTime& wallTime);

    const QList<int>& pauses() const { return pauses_; }
    const QList<int>& sleeps() const { return sleeps_; }
    int activeTimerCount() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    QDateTime wallStart_;
    QList<int> pauses_;
    QList<int> sleeps_;
};

}  // namespace ovanta::testing
