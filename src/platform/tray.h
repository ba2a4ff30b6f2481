#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include <functional>

namespace ovanta::platform {

// The program's icon in the notification area.
class Tray {
public:
    virtual ~Tray() = default;

    virtual bool isAvailable() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void setVisible(bool visible) = 0;

    // A left click, and a right click asking for the popup menu at a screen position.
    virtual void setHandlers(std::function<void()> onLeftClick,
                             std::function<void(QPoint)> onMenuRequested) = 0;
};

}  // namespace ovanta::platform
