#include "core/look/stay_on_top.h"

#include <QWidget>
#include <QWindow>

#include "platform/window_system.h"

namespace ovanta::core {

void setStaysOnTop(QWidget& window, bool onTop, platform::WindowSystem& windows) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window.overrideWindowFlags(flags);
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    if (window.isVisible()) {
        windows.setWindowAbove(platform::WindowId(window.winId()), onTop);
    } else {
        handle->setFlags(flags);
    }
}

void keepStaysOnTopForNextShow(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle && handle->flags() != window.windowFlags()) handle->setFlags(window.windowFlags());
}

}  // namespace ovanta::core
