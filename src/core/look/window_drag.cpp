#include "core/look/window_drag.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>

namespace ovanta::core {

WindowDrag::WindowDrag(QWidget& window)
    : window_(window), drag_(QGuiApplication::styleHints()->startDragDistance()) {}

bool WindowDrag::handle(QEvent* event, Qt::Edges edges) {
    begun_ = false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pointer = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton) return false;
        drag_.press(pointer);
        from_ = window_.geometry();
        return true;
    }
    if (type == QEvent::MouseButtonRelease) {
        const bool ours = drag_.pressed() && mouse->button() == Qt::LeftButton;
        if (ours) drag_.release();
        return ours;
    }
    if (!drag_.pressed()) return false;
    begun_ = drag_.begins(pointer, mouse->buttons() & Qt::LeftButton);
    if (drag_.dragging()) follow(pointer, edges);
    return true;
}

void WindowDrag::follow(QPoint pointer, Qt::Edges edges) {
    const QPoint by = pointer - drag_.pressedAt();
    if (!edges) {
        window_.move(from_.topLeft() + by);
        return;
    }
    QRect next = from_;
    if (edges & Qt::LeftEdge)
        next.setLeft(std::min(from_.left() + by.x(), from_.right() + 1 - minimum_.width()));
    if (edges & Qt::RightEdge)
        next.setRight(std::max(from_.right() + by.x(), from_.left() + minimum_.width() - 1));
    if (edges & Qt::TopEdge)
        next.setTop(std::min(from_.top() + by.y(), from_.bottom() + 1 - minimum_.height()));
    if (edges & Qt::BottomEdge)
        next.setBottom(std::max(from_.bottom() + by.y(), from_.top() + minimum_.height() - 1));
    window_.setGeometry(next);
}

}  // namespace ovanta::core
