#include "platform/linux/x11_display.h"

#include "platform/linux/x11_errors.h"

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/Xlib.h>

namespace ovanta::platform {

void X11DisplayCloser::operator()(Display* display) const {
    stopIgnoringX11Errors(display);
    XCloseDisplay(display);
}

X11Display openQuietX11Display() {
    X11Display display(XOpenDisplay(nullptr));
    if (display) ignoreX11Errors(display.get());
    return display;
}

}  // namespace ovanta::platform
