#pragma once

#include "platform/clock.h"

namespace ovanta::platform {

// Real time: QDateTime, the monotonic clock, nested event loops and QTimer.
class LinuxClock : public Clock {
public:
    QDateTime now() const override;
    qint64 monotonicMs() const override;
    void pauseMs(int ms) override;
    void sleepMs(int ms) override;
    std::unique_ptr<Timer> makeTimer(TimerMode mode, std::function<void()> onTimeout) override;
};

}  // namespace ovanta::platform
