#include "app/script_mouse_desktop.h"

#include "app/stand_in_ports.h"
#include "platform/clipboard.h"

namespace ovanta::app {

QPoint ScriptMouseDesktop::pointer() { return windows_.cursorPosition(); }

std::optional<QRect> ScriptMouseDesktop::foregroundWindowRect() {
    foreground_ = windows_.foregroundWindow();
    StandIn("the window system: the foreground window's rectangle for MouseForm");
    return std::nullopt;
}

void ScriptMouseDesktop::bringForegroundBack() {
    if (foreground_) windows_.activateWindow(foreground_);
}

bool ScriptMouseDesktop::putOnClipboard(const QString& text) {
    return guard_.setContents({{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)},
                               marker_.markerBlock()}) == platform::ClipboardError::None;
}

}  // namespace ovanta::app
