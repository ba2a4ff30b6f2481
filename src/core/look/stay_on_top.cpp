#include "core/look/stay_on_top.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/window_system.h"

namespace ovanta::core {

namespace {

constexpr const char* kKeptOnTop = "ovantaKeptOnTop";
// Told the window manager to let it go while the program's other window is in use.
constexpr const char* kGivingWay = "ovantaGivingWay";

bool keptOnTop(const QObject& window) {
    return window.property(kKeptOnTop).toBool();
}

bool givingWay(const QWidget& window) {
    return window.property(kGivingWay).toBool();
}

// The program's widget that a window of the application is; null for a bare window.
QWidget* widgetOf(const QWindow* window) {
    if (!window) return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == window) return top;
    return nullptr;
}

// A window shown that the user works in once it is up: no tip, pop-up or notice shown without
// taking the focus.
bool takesTheUser(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen || type == Qt::Desktop)
        return false;
    return !window.testAttribute(Qt::WA_ShowWithoutActivating) &&
           !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

}  // namespace

void setStaysOnTop(QWidget& window, bool onTop, platform::WindowSystem& windows) {
    Qt::WindowFlags flags = window.windowFlags();
    if (flags.testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    window.overrideWindowFlags(flags);
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    if (window.isVisible()) {
        // While it gives way it stays let go; it is above again, as the flag says, afterwards.
        if (!givingWay(window)) windows.setWindowAbove(nativeWindow(window), onTop);
    } else {
        handle->setFlags(flags);
    }
}

void keepStaysOnTopForNextShow(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle && handle->flags() != window.windowFlags()) handle->setFlags(window.windowFlags());
}

platform::WindowId nativeWindow(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return platform::WindowId(handle ? handle->winId() : window.internalWinId());
}

void markKeptOnTop(QWidget& window) {
    window.setProperty(kKeptOnTop, true);
}

OpenedWindowsOnTop::OpenedWindowsOnTop(platform::WindowSystem& windows) : windows_(windows) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    qApp->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &OpenedWindowsOnTop::focusChanged);
}

OpenedWindowsOnTop::~OpenedWindowsOnTop() {
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool OpenedWindowsOnTop::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    if (keptOnTop(*window)) {
        // A kept window maps with its flag: once it is up, it is let go again while another
        // window is in use.
        if (type == QEvent::Show) {
            window->setProperty(kGivingWay, false);
            if (givingWay_) {
                QMetaObject::invokeMethod(
                    this,
                    [this, kept = QPointer<QWidget>(window)] {
                        if (kept) apply(*kept);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }
    if (type == QEvent::Show) {
        // Before it is mapped: it opens over them, not under them until the user is in it.
        if (takesTheUser(*window)) giveWay(true);
    } else {
        // A window that never took the focus leaves them let go: the focus decides again.
        QMetaObject::invokeMethod(
            this, [this] { focusChanged(QGuiApplication::focusWindow()); }, Qt::QueuedConnection);
    }
    return false;
}

void OpenedWindowsOnTop::focusChanged(QWindow* focus) {
    if (!focus) {
        giveWay(false);
        return;
    }
    const QWidget* widget = widgetOf(focus);
    giveWay(!widget || !keptOnTop(*widget));
    if (!givingWay_ || !widget) return;
    // The window it belongs to (a planner's entry editor, a browser's question) comes up with it,
    // so that they do not stand between the two.
    QWidget* owner = widget->parentWidget() ? widget->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && !keptOnTop(*owner)) owner->raise();
}

void OpenedWindowsOnTop::giveWay(bool giveWay) {
    if (giveWay == givingWay_) return;
    givingWay_ = giveWay;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (keptOnTop(*top) && top->isVisible()) apply(*top);
}

void OpenedWindowsOnTop::apply(QWidget& kept) {
    const bool above = kept.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    kept.setProperty(kGivingWay, givingWay_);
    // A window that is not kept on top now has nothing to give.
    if (!above || !kept.windowHandle()) return;
    windows_.setWindowAbove(nativeWindow(kept), !givingWay_);
}

}  // namespace ovanta::core
