#include "core/look/chrome_rules.h"

#include <cmath>

namespace ovanta::core {

void TitleDrag::press(TwipsPoint pointer) {
    last_ = {std::round(pointer.X), std::round(pointer.Y)};
}

TwipsPoint TitleDrag::move(TwipsPoint pointer, TwipsPoint windowTopLeft) {
    const TwipsPoint now{std::round(pointer.X), std::round(pointer.Y)};
    const TwipsPoint moved = windowTopLeft + (now - last_);
    last_ = now;
    return moved;
}

bool CaptionBoxHover::tick(const TwipsBox& box, TwipsPoint pointer) {
    if (!hot_) return true;
    const double x = std::round(pointer.X);
    const double y = std::round(pointer.Y);
    const bool inside = x >= box.Left && x <= box.right() && y >= box.Top && y <= box.bottom();
    if (inside) return false;
    hot_ = false;
    return true;
}

BoxColors CaptionBoxHover::colors(ColorRef stripBack, ColorRef stripText) const {
    if (!hot_) return {stripBack, stripText};
    return {0xFFFFFF, box_ == CaptionBox::Close ? ColorRef(0x0000FF) : ColorRef(0)};
}

bool MonitorWatchTick(const MonitorWatchInput& input) {
    if (input.MinimisedOrMaximised) return false;
    if (input.MonitorIndex == input.LayoutMonitorIndex || input.PasswordOpen) return false;
    if (input.Scale == input.LayoutScale) return false;
    return !input.LeftButtonDown;
}

LargeWindowMonitorCheck::Action LargeWindowMonitorCheck::tick(int monitorIndex, int layoutMonitorIndex,
                                                              double scale, double layoutScale,
                                                              bool leftButtonDown) {
    if (monitorIndex != layoutMonitorIndex && scale != layoutScale) {
        const bool newly = !disabled_;
        disabled_ = true;
        if (leftButtonDown) return newly ? Action::DisableControls : Action::None;
        disabled_ = false;
        return Action::Relayout;
    }
    if (disabled_ && !leftButtonDown) {
        disabled_ = false;
        return Action::EnableControls;
    }
    return Action::None;
}

int resizeZone(double alongBorder, double borderLength, double scale) {
    const double corner = 200 * scale;
    if (alongBorder < corner) return 1;
    if (alongBorder > borderLength - corner) return 3;
    return 2;
}

Qt::CursorShape borderCursor(BorderSide side, double alongBorder, double borderLength, double scale) {
    const bool horizontal = side == BorderSide::Top || side == BorderSide::Bottom;
    const double corner = (horizontal ? 100 : 200) * scale;
    const bool atStart = alongBorder < corner;
    const bool atEnd = alongBorder > borderLength - corner;
    if (!atStart && !atEnd) return horizontal ? Qt::SizeVerCursor : Qt::SizeHorCursor;
    // Top-left and bottom-right corners take the north-west/south-east pointer.
    const bool startIsTopLeft = side == BorderSide::Top || side == BorderSide::Left;
    const bool topLeftOrBottomRight = atStart ? startIsTopLeft : !startIsTopLeft;
    return topLeftOrBottomRight ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

Qt::Edges borderEdges(BorderSide side, int zone) {
    Qt::Edges edges;
    switch (side) {
        case BorderSide::Top:
            edges = Qt::TopEdge;
            break;
        case BorderSide::Bottom:
            edges = Qt::BottomEdge;
            break;
        case BorderSide::Left:
            edges = Qt::LeftEdge;
            break;
        case BorderSide::Right:
            edges = Qt::RightEdge;
            break;
    }
    const bool horizontal = side == BorderSide::Top || side == BorderSide::Bottom;
    if (zone == 1) edges |= horizontal ? Qt::LeftEdge : Qt::TopEdge;
    if (zone == 3) edges |= horizontal ? Qt::RightEdge : Qt::BottomEdge;
    return edges;
}

TwipsBox dragBorder(BorderSide side, int zone, const TwipsBox& window, double dx, double dy, double minWidth,
                    double minHeight) {
    TwipsBox box = window;
    const Qt::Edges edges = borderEdges(side, zone);
    if (edges & Qt::TopEdge) {
        const double d = std::min(dy, box.Height - minHeight);
        box.Top += d;
        box.Height -= d;
    }
    if (edges & Qt::BottomEdge) box.Height = std::max(minHeight, box.Height + dy);
    if (edges & Qt::LeftEdge) {
        const double d = std::min(dx, box.Width - minWidth);
        box.Left += d;
        box.Width -= d;
    }
    if (edges & Qt::RightEdge) box.Width = std::max(minWidth, box.Width + dx);
    return box;
}

}  // namespace ovanta::core
