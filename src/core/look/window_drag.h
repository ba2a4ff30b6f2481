#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include "core/look/chrome_rules.h"

class QEvent;
class QWidget;

namespace ovanta::core {

// Moves or sizes a window by a part that the user drags (a title strip, a menu strip, a border,
// a grip), by the rule of PressDrag: nothing happens before the pointer has gone past the drag
// distance with the left button held; from there the window follows the pointer until the
// release. The window is moved here, not by the window manager: a move handed over at the press
// stayed in force after a quick click whose release came before the window manager took the
// pointer, with the window following the pointer and the keyboard held by the window manager.
class WindowDrag {
public:
    explicit WindowDrag(QWidget& window);

    // A mouse event on a part that moves the window (no edges) or sizes it from `edges`. True
    // when it is one of the drag's: the left button's press, a move while it is pressed, or the
    // release.
    bool handle(QEvent* event, Qt::Edges edges = {});
    // The drag began on the last move handled (once per press).
    bool begun() const { return begun_; }
    bool pressed() const { return drag_.pressed(); }
    // The smallest size a sizing drag leaves by hand (pixels).
    void setMinimumSize(QSize size) { minimum_ = size; }

private:
    void follow(QPoint pointer, Qt::Edges edges);

    QWidget& window_;
    PressDrag drag_;
    QRect from_;
    QSize minimum_{1, 1};
    bool begun_ = false;
};

}  // namespace ovanta::core
