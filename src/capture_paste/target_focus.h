#pragma once

#include "platform/window_system.h"

namespace ovanta::platform {
class Clock;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

// How long a paste waits on its target: inFrontMs for a target that already holds the focus,
// broughtForwardMs after bringing one forward (also the bound of the wait for its focus).
struct TargetPauses {
    int inFrontMs = 0;
    int broughtForwardMs = 0;
};

enum class TargetFocus { Focused, Gone, NotTaken };

// The report of keys left unsent because their target window never took the keyboard focus.
inline constexpr char kKeysNotSentMessage[] =
    "Nothing was pasted: the window to paste into did not take the keyboard focus.";

// Gets the keyboard focus into the paste target and waits its pause, with events running.
// Keys go wherever the X server has the focus, and the window manager hands it over in its
// own time (a click on the program's own window may hand it to that window after the click),
// so only the server's reading counts, and it is read again at the end of every wait.
TargetFocus FocusPasteTarget(platform::WindowSystem& windows, platform::Clock& clock,
                             platform::WindowId target, TargetPauses pauses);

}  // namespace ovanta::capture_paste
