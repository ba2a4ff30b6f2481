#include "platform/linux/linux_tray.h"

#include <QCursor>
#include <QSystemTrayIcon>

namespace ovanta::platform {

LinuxTray::LinuxTray() : icon_(std::make_unique<QSystemTrayIcon>()) {
    QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && onLeftClick_) onLeftClick_();
                         // The menu is the program's own window, so a right click only asks for it.
                         if (reason == QSystemTrayIcon::Context && onMenuRequested_)
                             onMenuRequested_(QCursor::pos());
                     });
}

LinuxTray::~LinuxTray() = default;

bool LinuxTray::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void LinuxTray::setIcon(const QIcon& icon) {
    icon_->setIcon(icon);
}

void LinuxTray::setToolTip(const QString& text) {
    icon_->setToolTip(text);
}

void LinuxTray::setVisible(bool visible) {
    icon_->setVisible(visible);
}

void LinuxTray::setHandlers(std::function<void()> onLeftClick, std::function<void(QPoint)> onMenuRequested) {
    onLeftClick_ = std::move(onLeftClick);
    onMenuRequested_ = std::move(onMenuRequested);
}

}  // namespace ovanta::platform
