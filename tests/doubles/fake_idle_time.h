#pragma once

#include "platform/idle_time.h"

namespace ovanta::testing {

// Answers what the test sets; nullopt plays a desktop that cannot tell.
class FakeIdleTime : public platform::IdleTime {
public:
    void setIdleMs(std::optional<qint64> ms) { idle_ = ms; }
    std::optional<qint64> idleMs() override { return idle_; }

private:
    std::optional<qint64> idle_ = 0;
};

}  // namespace ovanta::testing
