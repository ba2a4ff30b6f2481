#include "platform/linux/x11_errors.h"

#include <algorithm>
#include <map>
#include <vector>

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/Xlib.h>

namespace ovanta::platform {

namespace {

// All on the user-interface thread, as every X11 call of the program.
std::vector<Display*>& quietDisplays() {
    static std::vector<Display*> displays;
    return displays;
}

// The first error dropped on each quiet connection since it was last taken.
std::map<Display*, int>& droppedErrors() {
    static std::map<Display*, int> errors;
    return errors;
}

XErrorHandler previousHandler = nullptr;
bool installed = false;

int dropOrPassOn(Display* display, XErrorEvent* error) {
    const std::vector<Display*>& quiet = quietDisplays();
    if (std::find(quiet.begin(), quiet.end(), display) != quiet.end()) {
        droppedErrors().try_emplace(display, error->error_code);
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void ignoreX11Errors(Display* display) {
    if (!display) return;
    if (!installed) {
        previousHandler = XSetErrorHandler(dropOrPassOn);
        installed = true;
    }
    quietDisplays().push_back(display);
}

void stopIgnoringX11Errors(Display* display) {
    std::vector<Display*>& quiet = quietDisplays();
    quiet.erase(std::remove(quiet.begin(), quiet.end(), display), quiet.end());
    droppedErrors().erase(display);
}

int takeX11Error(Display* display) {
    const auto found = droppedErrors().find(display);
    if (found == droppedErrors().end()) return 0;
    const int code = found->second;
    droppedErrors().erase(found);
    return code;
}

}  // namespace ovanta::platform
