#include "platform/linux/linux_idle_time.h"

#include "platform/linux/x11_display.h"

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace ovanta::platform {

namespace {

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};
using ScreenSaverInfo = std::unique_ptr<XScreenSaverInfo, XFreeDeleter>;

}  // namespace

struct LinuxIdleTime::Connection {
    X11Display display;
};

LinuxIdleTime::LinuxIdleTime() = default;
LinuxIdleTime::~LinuxIdleTime() = default;

std::optional<qint64> LinuxIdleTime::idleMs() {
    if (!tried_) {
        tried_ = true;
        X11Display display(XOpenDisplay(nullptr));
        int eventBase = 0, errorBase = 0;
        if (display && XScreenSaverQueryExtension(display.get(), &eventBase, &errorBase))
            connection_ = std::make_unique<Connection>(Connection{std::move(display)});
    }
    if (!connection_) return std::nullopt;
    Display* display = connection_->display.get();
    ScreenSaverInfo info(XScreenSaverAllocInfo());
    if (!info || !XScreenSaverQueryInfo(display, DefaultRootWindow(display), info.get())) return std::nullopt;
    return qint64(info->idle);
}

}  // namespace ovanta::platform
