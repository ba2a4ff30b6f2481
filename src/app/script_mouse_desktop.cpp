#include "app/script_mouse_desktop.h"

#include "platform/clipboard.h"

namespace ovanta::app {

QPoint ScriptMouseDesktop::pointer() { return windows_.cursorPosition(); }

std::optional<QRect> ScriptMouseDesktop::foregroundWindowRect() {
    foreground_ = windows_.foregroundWindow();
    if (!foreground_) return std::nullopt;
    const QRect frame = windows_.windowGeometry(foreground_);
    if (frame.isEmpty()) return std::nullopt;
    return frame;
}

void ScriptMouseDesktop::bringForegroundBack() {
    if (foreground_) windows_.requestActivation(foreground_);
}

bool ScriptMouseDesktop::putOnClipboard(const QString& text) {
    return guard_.setContents({{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)},
                               marker_.markerBlock()}) == platform::ClipboardError::None;
}

}  // namespace ovanta::app
