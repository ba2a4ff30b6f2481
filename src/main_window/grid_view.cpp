/*
 * Draws the grid that the layout describes and turns mouse events on it into signals about cells,
 * number labels and hot-key labels. Places stay in twips of the background; the scroll offset is
 * added on the way to pixels and taken off on the way back, so painting and hit testing agree. A
 * press is remembered with what it hit, and the release and the moves that follow are judged
 * against it. While a drag runs, moves and the release go out as drag signals instead.
 */
#include "main_window/grid_view.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/formats/clip_text.h"
#include "core/look/look_types.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;
using core::TwipsBox;

namespace {

constexpr core::ColorRef kNumberBack = 0xFFFFFF;
constexpr core::ColorRef kLetterBack = 0x80FFFF;  // light yellow

}  // namespace

CellLook* GridCells::find(CellRef cell) {
    if (cell.grid == CellGrid::ClipboardSlots && cell.index >= 0 && cell.index < core::kSlotCount)
        return &slotLooks[std::size_t(cell.index)];
    if (cell.grid == CellGrid::Sheet && cell.index >= 0 && cell.index < core::kSheetCellCount)
        return &cellLooks[std::size_t(cell.index)];
    return nullptr;
}

// The cast lets both overloads share one bounds check; nothing is written through it, and the
// caller gets a const pointer.
const CellLook* GridCells::find(CellRef cell) const {
    return const_cast<GridCells*>(this)->find(cell);
}

void GridCells::setCaption(CellRef cell, const QString& caption) {
    CellLook* look = find(cell);
    if (!look) return;
    look->caption = caption;
    // An emptied cell keeps its former direction, since there is no text to judge by.
    if (!caption.isEmpty()) look->rightToLeft = core::IsRightToLeftText(caption);
}

// Left is 1, right 2 and middle 4, so left and right together give 3; other buttons are ignored.
int buttonBits(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftBits(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

GridView::GridView(const GridLayout& layout, const GridCells& cells, QWidget* parent)
    : QWidget(parent), layout_(layout), cells_(cells) {
    setObjectName(QStringLiteral("Background"));
    // Qt then doesn't clear the widget before a paint, so paintEvent must fill the whole exposed
    // area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends moves only while a button is down, and the moved signals would
    // stop for a hovering mouse.
    setMouseTracking(true);
}

void GridView::setOffset(QPointF offsetTwips) {
    if (offsetTwips == offset_) return;
    offset_ = offsetTwips;
    update();
}

// With an x offset of -2280 the widget's left edge shows background 2280, where column 1 of
// unscaled cells starts.
QPointF GridView::backgroundPoint(QPointF viewPixels) const {
    const core::TwipsPoint inView = core::pixelsToTwips(viewPixels);
    return QPointF(inView.X, inView.Y) - offset_;
}

QRect GridView::pixelsOf(const TwipsBox& box) const {
    return core::twipsToPixels({box.Left + offset_.x(), box.Top + offset_.y(), box.Width, box.Height});
}

// Covers the cell's own box as narrowed, not the number or letter at its left.
void GridView::repaintCell(CellRef cell) {
    if (!layout_.laidOut()) return;
    update(pixelsOf(layout_.place(cell)));
}

int widestNumberPixels(const GridCells& cells, const QFont& cellFont) {
    QFont font = cellFont;
    // Measured in the weight that paintEvent draws with, or bold numbers could turn out wider than
    // the result.
    font.setBold(cells.numberBold);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& caption : cells.numberCaptions)
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    return widest;
}

void GridView::paintBox(QPainter& painter, const TwipsBox& box, const CellLook& look, bool border,
                        bool number) {
    const QRect r = pixelsOf(box);
    if (!r.intersects(rect())) return;
    painter.fillRect(r, core::colorFromRef(look.backColor));
    if (border) {
        painter.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so the
        // border is pulled in to stay inside the filled box.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    if (look.caption.isEmpty()) return;
    QColor text = core::colorFromRef(look.foreColor);
    if (!look.enabled) text = palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    const int room = number ? kNumberRoomPixels / 2 : 3;
    const QRect inner = r.adjusted(room, 1, -room, -1);
    Qt::Alignment align = (look.rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    if (number) align = Qt::AlignCenter;
    painter.drawText(inner, int(align) | Qt::TextSingleLine, look.caption);
}

void GridView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (!layout_.laidOut()) return;
    painter.setFont(cellFont_);
    const CellMetrics& m = layout_.metrics();
    // One pixel more on each side makes up for rounding between pixels and twips.
    const QRectF area = QRectF(event->rect()).adjusted(-1, -1, 1, 1);
    const QPointF topLeft = backgroundPoint(area.topLeft());
    const QPointF bottomRight = backgroundPoint(area.bottomRight());
    const int firstColumn = std::max(0, int(std::floor(topLeft.x() / m.CellWidth)));
    const int lastColumn = std::min(kGridColumns - 1, int(std::floor(bottomRight.x() / m.CellWidth)));
    // Rows count from 1, so the bare quotient names the row above the one at the top edge. That
    // row is needed because its box reaches one pixel down: with a pitch of 225, y = 460 gives 2
    // though the point lies in row 3.
    const int firstRow = std::max(1, int(std::floor(topLeft.y() / m.CellHeight)));
    const int lastRow = std::min(kGridRows, int(std::floor(bottomRight.y() / m.CellHeight)) + 1);
    for (int c = firstColumn; c <= lastColumn; ++c) {
        for (int r = firstRow; r <= lastRow; ++r) {
            const int position = gridPosition(c, r);
            const std::optional<CellRef> cell = layout_.cellAt(position);
            if (!cell || !layout_.visible(*cell)) continue;
            if (const CellLook* look = cells_.find(*cell))
                paintBox(painter, layout_.place(*cell), *look, true);
            if (layout_.slotNumbersShown()) {
                CellLook number;
                // Captions count from 0 and positions from 1; past the end of the list value()
                // gives an empty text, and just the box is drawn.
                number.caption = cells_.numberCaptions.value(position - 1);
                number.backColor = kNumberBack;
                number.foreColor = cells_.numberColor;
                QFont font = cellFont_;
                font.setBold(cells_.numberBold);
                painter.setFont(font);
                paintBox(painter, layout_.slotNumberPlace(position), number, true, true);
                painter.setFont(cellFont_);
            }
        }
    }
    QFont letterFont = cellFont_;
    letterFont.setBold(true);
    painter.setFont(letterFont);
    for (int i = 0; i < GridLayout::kLetterLabels; ++i) {
        // A hidden letter has an empty place, so its width of 0 keeps it from being painted.
        const TwipsBox place = layout_.letterPlace(i);
        if (place.Width > 0) paintBox(painter, place, {cells_.letterCaptions.value(i), kLetterBack}, true);
    }
    painter.setFont(cellFont_);
    for (const GridLabel& label : layout_.hotKeyLabels()) {
        if (label.visible) paintBox(painter, label.place, {label.caption, kHotKeyLabelColor}, true);
    }
    for (const auto* headings : {&layout_.macroHeadings(), &layout_.clipHeadings()}) {
        for (const GridLabel& heading : *headings) {
            if (heading.visible) paintBox(painter, heading.place, {heading.caption, kHotKeyLabelColor}, true);
        }
    }
    if (layout_.keyNote().visible) {
        const QRect r = pixelsOf(layout_.keyNote().place);
        painter.fillRect(r, core::colorFromRef(layout_.keyNoteColor()));
        painter.setPen(Qt::black);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.drawText(r.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         QStringLiteral("Note\n\n") + layout_.keyNote().caption);
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    doubleClicked_ = false;
    // buttons() already includes the button that caused this event, so the second of two presses
    // sets the flag; it is kept for the release of a hot-key label.
    bothButtons_ =
        (event->buttons() & (Qt::LeftButton | Qt::RightButton)) == (Qt::LeftButton | Qt::RightButton);
    pressed_ = layout_.hitTest(backgroundPoint(event->position()));
    // Numbers and hot-key labels act on release, so for them the press is only remembered.
    if (pressed_.kind != GridLayout::Hit::Kind::Cell) return;
    const QPointF inCell = backgroundPoint(event->position()) -
                           QPointF(layout_.place(pressed_.cell).Left, layout_.place(pressed_.cell).Top);
    emit cellPressed(pressed_.cell, buttonBits(event->button()), shiftBits(event->modifiers()), inCell);
}

GridLayout::Hit GridView::visibleHit(QPointF viewPixels) const {
    // While a button is held, Qt reports positions outside the widget too; without this check they
    // could hit cells scrolled out of sight.
    if (!QRectF(rect()).contains(viewPixels)) return {};
    return layout_.hitTest(backgroundPoint(viewPixels));
}

std::optional<CellRef> GridView::cellAtScreen(QPoint screenPixels) const {
    const GridLayout::Hit hit = visibleHit(QPointF(mapFromGlobal(screenPixels)));
    if (hit.kind != GridLayout::Hit::Kind::Cell) return std::nullopt;
    return hit.cell;
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const GridLayout::Hit pressed = pressed_;
    // Cleared before a signal goes out. With two buttons held, the first release reports and the
    // second finds no press and stays silent.
    pressed_ = {};
    if (dragging_) {
        const GridLayout::Hit hit = visibleHit(event->position());
        emit dragReleased(hit.cell, hit.kind == GridLayout::Hit::Kind::Cell);
        return;
    }
    if (pressed.kind == GridLayout::Hit::Kind::Number) {
        // Positions are compared and not kinds, so letting go on the cell beside the number still
        // counts as a click. The second release of a double click doesn't count again.
        if (layout_.hitTest(backgroundPoint(event->position())).position == pressed.position &&
            !doubleClicked_)
            emit numberClicked(pressed.position, buttonBits(event->button()));
        return;
    }
    if (pressed.kind == GridLayout::Hit::Kind::HotKeyLabel) {
        if (layout_.hitTest(backgroundPoint(event->position())).label == pressed.label)
            emit hotKeyLabelClicked(pressed.label, bothButtons_);
        return;
    }
    if (pressed.kind != GridLayout::Hit::Kind::Cell) return;
    const QPointF inCell = backgroundPoint(event->position()) -
                           QPointF(layout_.place(pressed.cell).Left, layout_.place(pressed.cell).Top);
    // The cell that took the press gets the release wherever the mouse is, so inCell may be
    // negative or lie beyond the cell.
    emit cellReleased(pressed.cell, buttonBits(event->button()), shiftBits(event->modifiers()), inCell);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no press of its own; its release still comes.
    doubleClicked_ = true;
    // Stored like a press, so that the release that follows still sends cellReleased.
    pressed_ = layout_.hitTest(backgroundPoint(event->position()));
    if (pressed_.kind == GridLayout::Hit::Kind::Cell) emit cellDoubleClicked(pressed_.cell);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        const GridLayout::Hit hit = visibleHit(event->position());
        emit dragMoved(hit.cell, hit.kind == GridLayout::Hit::Kind::Cell);
        return;
    }
    const QPointF point = backgroundPoint(event->position());
    const int buttons = buttonBits(event->buttons());
    // While a button is held, the cell that took the press keeps the mouse, as a captured control.
    const GridLayout::Hit hit =
        buttons != 0 && pressed_.kind == GridLayout::Hit::Kind::Cell ? pressed_ : layout_.hitTest(point);
    const int shift = shiftBits(event->modifiers());
    switch (hit.kind) {
        case GridLayout::Hit::Kind::Cell:
            emit cellMoved(hit.cell, buttons, shift,
                           point - QPointF(layout_.place(hit.cell).Left, layout_.place(hit.cell).Top));
            break;
        case GridLayout::Hit::Kind::Number:
            emit numberMoved(hit.position, shift);
            break;
        case GridLayout::Hit::Kind::HotKeyLabel:
            emit hotKeyLabelMoved(hit.label, shift);
            break;
        case GridLayout::Hit::Kind::Nothing:
            emit backgroundMoved(buttons, shift);
            break;
    }
}

}  // namespace ovanta::main_window
