#pragma once

#include <memory>

#include "platform/tray.h"

class QSystemTrayIcon;

namespace ovanta::platform {

// The notification-area icon through QSystemTrayIcon; needs the application object.
class LinuxTray : public Tray {
public:
    LinuxTray();
    ~LinuxTray() override;

    bool isAvailable() const override;
    void setIcon(const QIcon& icon) override;
    void setToolTip(const QString& text) override;
    void setVisible(bool visible) override;
    void setHandlers(std::function<void()> onLeftClick, std::function<void(QPoint)> onMenuRequested) override;

private:
    QSystemTrayIcon& icon();

    std::unique_ptr<QSystemTrayIcon> icon_;
    std::function<void()> onLeftClick_;
    std::function<void(QPoint)> onMenuRequested_;
};

}  // namespace ovanta::platform
