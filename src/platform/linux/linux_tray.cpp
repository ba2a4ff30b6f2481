#include "platform/linux/linux_tray.h"

#include <QCursor>
#include <QSystemTrayIcon>

namespace ovanta::platform {

LinuxTray::LinuxTray() = default;

LinuxTray::~LinuxTray() = default;

QSystemTrayIcon& LinuxTray::icon() {
    // Made on first use: making it reaches the session bus, which the start does not wait for.
    if (!icon_) {
        icon_ = std::make_unique<QSystemTrayIcon>();
        QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) {
                             if (reason == QSystemTrayIcon::Trigger && onLeftClick_) onLeftClick_();
                             // The menu is the program's own window, so a right click only asks for it.
                             if (reason == QSystemTrayIcon::Context && onMenuRequested_)
                                 onMenuRequested_(QCursor::pos());
                         });
    }
    return *icon_;
}

bool LinuxTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void LinuxTray::setIcon(const QIcon& icon) {
    this->icon().setIcon(icon);
}

void LinuxTray::setToolTip(const QString& text) {
    icon().setToolTip(text);
}

void LinuxTray::setVisible(bool visible) {
    // Hiding an icon never made needs no icon.
    if (visible || icon_) icon().setVisible(visible);
}

void LinuxTray::setHandlers(std::function<void()> onLeftClick, std::function<void(QPoint)> onMenuRequested) {
    onLeftClick_ = std::move(onLeftClick);
    onMenuRequested_ = std::move(onMenuRequested);
}

}  // namespace ovanta::platform
