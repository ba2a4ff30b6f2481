#include "capture_paste/target_caption.h"

namespace ovanta::capture_paste {

TargetCaption ReadTargetCaption(platform::WindowSystem& windows, platform::WindowId target,
                                int pasteDelaySetting) {
    TargetCaption caption;
    caption.title = windows.windowTitle(target).left(1023).toUpper();
    caption.pasteDelayMs = pasteDelaySetting;
    if (caption.title.contains(QLatin1String("MICROSOFT EDGE"))) caption.pasteDelayMs += 800;
    return caption;
}

}  // namespace ovanta::capture_paste
