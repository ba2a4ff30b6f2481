#include "main_window/floating_column_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "main_window/click_road.h"

namespace ovanta::main_window {

namespace {

// The designed sizes, twips.
constexpr double kBorder = 60;
constexpr double kCellWidth = 2400;
constexpr double kCellHeight = 315;
constexpr double kScrollWidth = 255;
constexpr double kMover = 375;
constexpr double kDesignWidth = kBorder + kCellWidth + kScrollWidth + kBorder;
constexpr double kDesignHeight = 8025;

core::ChromeParts columnParts() {
    core::ChromeParts parts;
    parts.DragBorders = true;
    parts.MinimiseBox = true;
    parts.LargeWindow = true;
    parts.StayOnTop = true;
    // The column's own monitor timer watches the scale.
    parts.Watcher = false;
    parts.MoverHeight = kMover;
    return parts;
}

int buttonsOf(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= mouse::Left;
    if (buttons & Qt::RightButton) bits |= mouse::Right;
    if (buttons & Qt::MiddleButton) bits |= mouse::Middle;
    return bits;
}

int shiftOf(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= modifier::Shift;
    if (modifiers & Qt::ControlModifier) bits |= modifier::Ctrl;
    if (modifiers & Qt::AltModifier) bits |= modifier::Alt;
    return bits;
}

QString colorSheet(QColor back) {
    return QStringLiteral(
               "QLabel { background: %1; color: black; border: 1px solid #808080; padding-left: 2px; }")
        .arg(back.name());
}

}  // namespace

FloatingColumnWindow::FloatingColumnWindow(core::LookEnvironment& env, ColumnWindowEvents& events)
    : core::FramedWindow(env, QStringLiteral("List"), kDesignWidth, kDesignHeight, columnParts()),
      events_(events) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFocusPolicy(Qt::StrongFocus);
    core::FormLayout& f = form();
    CellArea = new QWidget(this);
    f.add(CellArea, QStringLiteral("CellArea"),
          {kBorder, kMover, kCellWidth, kDesignHeight - kMover - kBorder});
    Background = new QWidget(CellArea);
    for (int k = 0; k < core::kColumnCells; ++k) {
        auto* cell = new QLabel(Background);
        cell->setObjectName(QStringLiteral("LibFrame(%1)").arg(k));
        cell->setMouseTracking(true);
        cell->installEventFilter(this);
        cell->setStyleSheet(colorSheet(Qt::white));
        LibFrame[std::size_t(k)] = cell;
    }
    VScrollFrame = new QWidget(this);
    f.add(VScrollFrame, QStringLiteral("VScrollFrame"),
          {kBorder + kCellWidth, kMover, kScrollWidth, kDesignHeight - kMover - kBorder});
    VScroll = new QScrollBar(Qt::Vertical, VScrollFrame);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    VScroll->setFocusPolicy(Qt::NoFocus);
    VScroll->setRange(0, core::kColumnCells - 1);
    connect(VScroll, &QScrollBar::valueChanged, this, [this](int value) { events_.scrolled(value); });
    connect(&chrome(), &core::WindowChrome::laidOut, this, [this] { layOutCells(); });
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::closeClicked, this, [this] { close(); });
}

double FloatingColumnWindow::scale() const {
    bool ok = false;
    const double s = property("Tag").toString().toDouble(&ok);
    return ok && s > 0 ? s : 1.0;
}

void FloatingColumnWindow::setTitle(const QString& title) {
    chrome().setTitle(title);
}

void FloatingColumnWindow::setTitleBold(bool bold) {
    QFont font = chrome().MoverLabel->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    chrome().MoverLabel->setFont(font);
}

void FloatingColumnWindow::setCell(int cell, const QString& caption, QColor back) {
    QLabel* label = LibFrame.at(std::size_t(cell));
    label->setText(caption);
    label->setStyleSheet(colorSheet(back));
    // A name in a right-to-left script stands at the right, as in the main window.
    label->setAlignment((caption.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QString FloatingColumnWindow::cellCaption(int cell) const {
    return LibFrame.at(std::size_t(cell))->text();
}

double FloatingColumnWindow::pitchTwips() const {
    // Neighbouring cells share one border line.
    return std::round(kCellHeight * scale() / core::kTwipsPerPixel) * core::kTwipsPerPixel -
           core::kTwipsPerPixel;
}

double FloatingColumnWindow::innerHeightTwips() const {
    return double(CellArea->height()) * core::kTwipsPerPixel;
}

void FloatingColumnWindow::layOutCells() {
    const double s = scale();
    const int border = std::max(1, int(std::lround(kBorder * s / core::kTwipsPerPixel)));
    const int mover =
        chrome().Mover ? chrome().Mover->height() : int(std::lround(kMover * s / core::kTwipsPerPixel));
    const int cellWidth = int(std::lround(kCellWidth * s / core::kTwipsPerPixel));
    const int scrollWidth = int(std::lround(kScrollWidth * s / core::kTwipsPerPixel));
    const int pitch = int(std::lround(pitchTwips() / core::kTwipsPerPixel));
    const int inner = std::max(0, height() - mover - border);
    CellArea->setGeometry(border, mover, cellWidth, inner);
    VScrollFrame->setGeometry(border + cellWidth, mover, scrollWidth, inner);
    VScroll->setGeometry(0, 0, scrollWidth, inner);
    Background->resize(cellWidth, pitch * core::kColumnCells + 1);
    for (int k = 0; k < core::kColumnCells; ++k)
        LibFrame[std::size_t(k)]->setGeometry(0, k * pitch, cellWidth, pitch + 1);
    const int fixedWidth = border + cellWidth + scrollWidth + border;
    setMinimumWidth(fixedWidth);
    setMaximumWidth(fixedWidth);
    showFrom(VScroll->value());
    chrome().placeStripParts();
}

void FloatingColumnWindow::showFrom(int value) {
    const int pitch = int(std::lround(pitchTwips() / core::kTwipsPerPixel));
    Background->move(0, -pitch * value);
}

int FloatingColumnWindow::cellOf(QObject* watched) const {
    const auto it = std::find(LibFrame.begin(), LibFrame.end(), watched);
    return it == LibFrame.end() ? -1 : int(it - LibFrame.begin());
}

bool FloatingColumnWindow::eventFilter(QObject* watched, QEvent* event) {
    const int cell = cellOf(watched);
    if (cell < 0) return core::FramedWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            events_.cellPressed(cell, buttonsOf(e->button()), shiftOf(e->modifiers()),
                                e->position() * core::kTwipsPerPixel);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            // A release away from the pressed cell is not a click.
            if (!LibFrame[std::size_t(cell)]->rect().contains(e->position().toPoint())) return true;
            events_.cellReleased(cell, buttonsOf(e->button()), shiftOf(e->modifiers()));
            return true;
        }
        case QEvent::MouseButtonDblClick:
            events_.cellDoubleClicked(cell);
            return true;
        default:
            return false;
    }
}

void FloatingColumnWindow::resizeEvent(QResizeEvent* event) {
    core::FramedWindow::resizeEvent(event);
    layOutCells();
    events_.resized();
}

void FloatingColumnWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        events_.closing();
        closing_ = false;
    }
    event->accept();
}

void FloatingColumnWindow::keyPressEvent(QKeyEvent* event) {
    events_.keyPressed(event->key(), event->modifiers(), event->modifiers() & Qt::KeypadModifier);
}

void FloatingColumnWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    events_.keyReleased(event->key(), event->modifiers(), event->modifiers() & Qt::KeypadModifier);
}

}  // namespace ovanta::main_window
