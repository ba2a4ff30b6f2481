#pragma once

#include <memory>

#include "platform/idle_time.h"

namespace ovanta::platform {

// Idle time from the X server's MIT-SCREEN-SAVER extension, over a connection of its own
// (made on first use). Without an X server or the extension it answers nullopt.
class LinuxIdleTime : public IdleTime {
public:
    LinuxIdleTime();
    ~LinuxIdleTime() override;

    std::optional<qint64> idleMs() override;

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
    bool tried_ = false;
};

}  // namespace ovanta::platform
