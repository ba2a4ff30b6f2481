/*
 * Keeps the icon, tool tip and visibility the program sets, and holds its two click handlers. A
 * test's click calls the stored handler directly, before the click method returns.
 */
#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>

#include "platform/tray.h"

namespace ovanta::testing {

// Holds what the program set; the test clicks it.
class FakeTray : public platform::Tray {
public:
    void setAvailable(bool available) { available_ = available; }
    bool visible() const { return visible_; }
    const QString& toolTip() const { return toolTip_; }
    const QIcon& icon() const { return icon_; }

    // Does nothing while no handler is set. Neither availability nor visibility is checked, so a
    // hidden icon can be clicked too.
    void leftClick() {
        if (onLeftClick_) onLeftClick_();
    }
    void rightClick(const QPoint& at) {
        if (onMenuRequested_) onMenuRequested_(at);
    }

    bool isAvailable() const override { return available_; }
    void setIcon(const QIcon& icon) override { icon_ = icon; }
    void setToolTip(const QString& text) override { toolTip_ = text; }
    void setVisible(bool visible) override { visible_ = visible; }
    // Replaces both handlers at once; an empty function turns that click off.
    void setHandlers(std::function<void()> onLeftClick,
                     std::function<void(QPoint)> onMenuRequested) override {
        onLeftClick_ = std::move(onLeftClick);
        onMenuRequested_ = std::move(onMenuRequested);
    }

private:
    bool available_ = true;
    bool visible_ = false;
    QString toolTip_;
    QIcon icon_;
    std::function<void()> onLeftClick_;
    std::function<void(QPoint)> onMenuRequested_;
};

}  // namespace ovanta::testing
