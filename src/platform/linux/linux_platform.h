#pragma once

#include <memory>

#include "platform/platform.h"

namespace ovanta::platform {

// Owns the real services of the Linux desktop and hands them out as one Platform.
// Made after the QApplication, destroyed before it.
class LinuxPlatform {
public:
    LinuxPlatform();
    ~LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;

    Platform& platform() { return platform_; }

private:
    struct Services;
    std::unique_ptr<Services> services_;
    Platform platform_;
};

std::unique_ptr<LinuxPlatform> makeLinuxPlatform();

}  // namespace ovanta::platform
