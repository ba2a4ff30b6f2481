#pragma once

#include <QString>

#include "platform/window_system.h"

namespace ovanta::capture_paste {

// The paste target's title, as scripts read it after choosing a window.
struct TargetCaption {
    QString title;         // upper case
    int pasteDelayMs = 0;  // the wait before a paste into it
};

// The title in upper case; the paste delay is the setting's, and 800 ms more for a browser
// that needs longer to take the focus ("MICROSOFT EDGE").
TargetCaption ReadTargetCaption(platform::WindowSystem& windows, platform::WindowId target,
                                int pasteDelaySetting);

}  // namespace ovanta::capture_paste
