#pragma once

#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "platform/window_system.h"
#include "script/run_time_windows.h"

namespace ovanta::app {

// The desktop as the mouse-position window sees it: the pointer, the window in front, and the
// clipboard written through the guard with the own marker.
class ScriptMouseDesktop : public script::MouseFormDesktop {
public:
    ScriptMouseDesktop(platform::WindowSystem& windows, core::ClipboardGuard& guard, core::OwnClipboardMarker& marker)
        : windows_(windows), guard_(guard), marker_(marker) {}

    QPoint pointer() override;
    std::optional<QRect> foregroundWindowRect() override;
    void bringForegroundBack() override;
    bool putOnClipboard(const QString& text) override;

private:
    platform::WindowSystem& windows_;
    core::ClipboardGuard& guard_;
    core::OwnClipboardMarker& marker_;
    platform::WindowId foreground_ = 0;
};

}  // namespace ovanta::app
