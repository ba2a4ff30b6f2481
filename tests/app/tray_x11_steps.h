// What the X11 tests of the tray icon do by hand: Debian's trayer as the tray host, a click on the
// docked icon, and an item of the icon's popup picked with the pointer.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "support/in_process_program.h"

namespace ovanta::testing {

// Picks an item of the tray's popup once it is open. The popup runs its own event loop
// inside the click's handling, so the pick runs from a timer there.
class PopupPick : public QObject {
public:
    explicit PopupPick(QString text) : text_(std::move(text)) {
        connect(&poll_, &QTimer::timeout, this, [this] { tryPick(); });
        poll_.start(100);
    }
    bool picked() const { return picked_; }
    const QStringList& items() const { return items_; }

private:
    void tryPick() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) return;
        poll_.stop();
        for (QAction* action : menu->actions())
            if (!action->isSeparator()) items_ << action->text();
        for (QAction* action : menu->actions()) {
            if (action->text() != text_) continue;
            const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
            picked_ = movePointerTo(at) && xdotool({QStringLiteral("click"), QStringLiteral("1")});
            return;
        }
        menu->close();
    }

    QString text_;
    QTimer poll_;
    QStringList items_;
    bool picked_ = false;
};

// trayer docked at the top right, ended with the host.
class TrayHost {
public:
    ~TrayHost() {
        if (!trayer_) return;
        trayer_->kill();
        trayer_->waitForFinished(3000);
    }

    // Starts trayer and waits for its panel.
    void start() {
        trayer_ = std::make_unique<QProcess>();
        trayer_->start(QStringLiteral("trayer"),
                       {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                        QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("request"),
                        QStringLiteral("--height"), QStringLiteral("24"), QStringLiteral("--SetDockType"),
                        QStringLiteral("true")});
        ASSERT_TRUE(trayer_->waitForStarted(5000));
        ASSERT_TRUE(waitUntil(
            [&] {
                panel_ = QString::fromLatin1(
                             xdotoolOutput({QStringLiteral("search"), QStringLiteral("--classname"),
                                            QStringLiteral("^panel$")}))
                             .trimmed()
                             .section(QLatin1Char('\n'), 0, 0);
                return !panel_.isEmpty();
            },
            5000))
            << "trayer showed no panel";
    }

    int panelWidth() const { return windowGeometry(panel_).width(); }
    QRect panelGeometry() const { return windowGeometry(panel_); }
    // The icon's middle: the panel holds only this program's icon once it has been docked.
    QPoint iconCentre() const { return windowGeometry(panel_).center(); }

    // With several icons docked side by side, the middle of the one at `index` of `count`.
    QPoint iconCentre(int index, int count) const {
        const QRect panel = windowGeometry(panel_);
        return {panel.left() + panel.width() * (2 * index + 1) / (2 * count), panel.center().y()};
    }

    bool clickIcon(const char* button, int index = 0, int count = 1) const {
        if (!movePointerTo(iconCentre(index, count))) return false;
        pause(150);
        return xdotool({QStringLiteral("click"), QString::fromLatin1(button)});
    }

private:
    std::unique_ptr<QProcess> trayer_;
    QString panel_;
};

}  // namespace ovanta::testing
