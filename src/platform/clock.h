#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

namespace ovanta::platform {

enum class TimerMode { Repeating, SingleShot };

// A timer made by a Clock. It fires on the user-interface thread; destroying it stops it.
class Timer {
public:
    virtual ~Timer() = default;
    // (Re)starts with this interval; a running timer starts counting again.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// Time and waits. The program's waits and timers all go through here, so tests can
// run them on virtual time.
class Clock {
public:
    virtual ~Clock() = default;

    // Wall time, local.
    virtual QDateTime now() const = 0;
    // Milliseconds on a clock that never goes back.
    virtual qint64 monotonicMs() const = 0;

    // Waits while events and timers keep running (they may run inside the wait).
    // A wait of 0 handles the pending events once.
    virtual void pauseMs(int ms) = 0;
    // Holds the thread: nothing else runs meanwhile. For keeping a notice on screen.
    virtual void sleepMs(int ms) = 0;

    virtual std::unique_ptr<Timer> makeTimer(TimerMode mode, std::function<void()> onTimeout) = 0;
};

}  // namespace ovanta::platform
