#pragma once

#include <QtGlobal>

#include <optional>

namespace ovanta::platform {

// How long the user has not touched keyboard or mouse.
class IdleTime {
public:
    virtual ~IdleTime() = default;

    // Milliseconds since the last user input; nullopt when the desktop cannot tell.
    virtual std::optional<qint64> idleMs() = 0;
};

}  // namespace ovanta::platform
