#include "capture_paste/target_focus.h"

#include "platform/clock.h"

namespace ovanta::capture_paste {

namespace {

constexpr int kFocusPollMs = 10;

}  // namespace

TargetFocus FocusPasteTarget(platform::WindowSystem& windows, platform::Clock& clock,
                             platform::WindowId target, TargetPauses pauses) {
    if (windows.hasKeyboardFocus(target)) {
        clock.pauseMs(pauses.inFrontMs);
        if (windows.hasKeyboardFocus(target)) return TargetFocus::Focused;
    }
    if (!windows.requestActivation(target)) return TargetFocus::Gone;
    clock.pauseMs(pauses.broughtForwardMs);
    const qint64 deadline = clock.monotonicMs() + pauses.broughtForwardMs;
    while (!windows.hasKeyboardFocus(target)) {
        if (clock.monotonicMs() >= deadline) return TargetFocus::NotTaken;
        clock.pauseMs(kFocusPollMs);
    }
    return TargetFocus::Focused;
}

}  // namespace ovanta::capture_paste
