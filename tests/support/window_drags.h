// What a user's click and drag on a part that moves or sizes a window do to the window, as the X
// server reports them (under Xvfb with openbox, driven by xdotool).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "support/desktop_programs.h"

namespace ovanta::testing {

// The window's place as the X server has it.
inline QRect serverGeometry(const QWidget& window) {
    return windowGeometry(QString::number(window.winId()));
}

inline bool xdotoolMove(QPoint to) {
    return xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())});
}

inline bool xdotoolMoveBy(QPoint by) {
    return xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QString::number(by.x()),
                    QString::number(by.y())});
}

// A plain click at `at` (its press and release at once, as xdotool clicks), then the pointer moved
// 100 pixels with no button held: where the X server has the window then.
inline QRect afterClickAndMove(const QWidget& window, QPoint at) {
    xdotoolMove(at);
    pause(250);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    pause(300);
    xdotoolMoveBy({100, 100});
    pause(600);
    return serverGeometry(window);
}

// A window manager left moving a window after a click lets it go at the next click.
inline void clickToLetGo() {
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    pause(300);
}

// The key goes down and up in the window with the focus: whether a key press reached `window`.
inline bool keyReaches(QWidget& window) {
    class Count : public QObject {
    public:
        explicit Count(QWidget& window) : window_(window) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == &window_)
                reached = true;
            return false;
        }
        bool reached = false;

    private:
        QWidget& window_;
    } count(window);
    qApp->installEventFilter(&count);
    xdotool({QStringLiteral("key"), QStringLiteral("shift")});
    waitUntil([&] { return count.reached; }, 2000);
    qApp->removeEventFilter(&count);
    return count.reached;
}

// A press at `at`, the pointer dragged by `by` in five steps with the button held, and the
// release: where the X server has the window then.
inline QRect afterDrag(const QWidget& window, QPoint at, QPoint by) {
    xdotoolMove(at);
    pause(250);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    pause(200);
    for (int step = 0; step < 5; ++step) {
        xdotoolMoveBy(by / 5);
        pause(150);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    pause(600);
    return serverGeometry(window);
}

// Text for a failure message.
inline std::string rectText(const QRect& r) {
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

}  // namespace ovanta::testing
