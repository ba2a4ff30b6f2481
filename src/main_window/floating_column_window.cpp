/*
 * Builds the floating column's widgets, lays them out in whole pixels and passes input on to
 * ColumnWindowEvents; what a click, key or scroll means is decided there. The cells, letters and
 * marker are children of Background, which slides up and down inside CellArea, so scrolling moves
 * one widget. layOutCells derives every position from the scale, the window's height and the
 * letter state, and runs again whenever one of the shown methods changes the letters or the window
 * is resized. Mouse input on cells arrives through eventFilter, and while dragging_ is set it is
 * reported as a drag instead.
 */
#include "main_window/floating_column_window.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "core/look/stay_on_top.h"
#include "main_window/click_road.h"

namespace ovanta::main_window {

namespace {

// The designed sizes, twips.
constexpr double kBorder = 60;
constexpr double kCellWidth = 2400;
constexpr double kCellHeight = 315;
constexpr double kScrollWidth = 255;
constexpr double kMover = 375;
// 60 + 2400 + 255 + 60 = 2775 twips, without the strip that loadLetters adds for the letters.
constexpr double kDesignWidth = kBorder + kCellWidth + kScrollWidth + kBorder;
constexpr double kDesignHeight = 8025;
// The pointer goes this far into the marked cell.
constexpr double kPointerInset = 1200;

core::ChromeParts columnParts() {
    core::ChromeParts parts;
    parts.DragBorders = true;
    parts.MinimiseBox = true;
    parts.LargeWindow = true;
    parts.StayOnTop = true;
    // The column's own monitor timer watches the scale.
    parts.Watcher = false;
    // The constructor and layOutCells start the cells below this same height.
    parts.MoverHeight = kMover;
    return parts;
}

// A press or release passes the one button that changed, a move passes all that are held. Other
// buttons add no bit.
int buttonsOf(Qt::MouseButtons buttons) {
    int bits = 0;
    if (buttons & Qt::LeftButton) bits |= mouse::Left;
    if (buttons & Qt::RightButton) bits |= mouse::Right;
    if (buttons & Qt::MiddleButton) bits |= mouse::Middle;
    return bits;
}

// The bits are those that listKeyDown and listKeyUp compare shift with; other modifiers, such as
// the keypad flag, are dropped.
int shiftOf(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= modifier::Shift;
    if (modifiers & Qt::ControlModifier) bits |= modifier::Ctrl;
    if (modifiers & Qt::AltModifier) bits |= modifier::Alt;
    return bits;
}

constexpr const char* kLetterSheet =
    "QLabel { background: #FFFF80; color: black; border: 1px solid #808080; font-weight: bold; }";

QString colorSheet(QColor back, QColor fore = Qt::black) {
    return QStringLiteral(
               "QLabel { background: %1; color: %2; border: 1px solid #808080; padding-left: 2px; }")
        .arg(back.name(), fore.name());
}

// The pointer within the cell, in twips as the column's rules take it.
QPointF twipsWithin(const QMouseEvent& event) {
    const core::TwipsPoint at = core::pixelsToTwips(event.position());
    return {at.X, at.Y};
}

}  // namespace

// The window keeps a reference to events, so that object must outlive it.
FloatingColumnWindow::FloatingColumnWindow(core::LookEnvironment& env, ColumnWindowEvents& events)
    : core::FramedWindow(env, QStringLiteral("List"), kDesignWidth, kDesignHeight, columnParts()),
      events_(events) {
    // Closing only hides the window; the object and its cells stay until the owner deletes them.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    core::markKeptOnTop(*this);
    setFocusPolicy(Qt::StrongFocus);
    core::FormLayout& f = form();
    CellArea = new QWidget(this);
    f.add(CellArea, QStringLiteral("CellArea"),
          {kBorder, kMover, kCellWidth, kDesignHeight - kMover - kBorder});
    // Taller than CellArea as a rule; CellArea clips it to the cells in sight.
    Background = new QWidget(CellArea);
    for (int k = 0; k < core::kColumnCells; ++k) {
        auto* cell = new QLabel(Background);
        cell->setObjectName(QStringLiteral("LibFrame(%1)").arg(k));
        // Without tracking, a label gets moves only while a button is held, and cellMoved would
        // not report plain hovering.
        cell->setMouseTracking(true);
        cell->installEventFilter(this);
        cell->setStyleSheet(colorSheet(Qt::white));
        LibFrame[std::size_t(k)] = cell;
    }
    const QStringList captions = pasteLetterCaptions();
    for (int i = 0; i < kPasteLetterCount; ++i) {
        auto* letter = new QLabel(captions.value(i), Background);
        letter->setObjectName(QStringLiteral("MaskChar(%1)").arg(i));
        letter->setStyleSheet(QString::fromLatin1(kLetterSheet));
        letter->setAttribute(Qt::WA_TransparentForMouseEvents);
        letter->hide();
        MaskChar[std::size_t(i)] = letter;
    }
    Marker = new QFrame(Background);
    Marker->setObjectName(QStringLiteral("Marker"));
    Marker->setStyleSheet(
        QStringLiteral("QFrame#Marker { border: 2px solid #FF0000; background: transparent; }"));
    // The marker lies over a whole cell and would otherwise take that cell's presses and moves.
    Marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    Marker->hide();
    VScrollFrame = new QWidget(this);
    f.add(VScrollFrame, QStringLiteral("VScrollFrame"),
          {kBorder + kCellWidth, kMover, kScrollWidth, kDesignHeight - kMover - kBorder});
    VScroll = new QScrollBar(Qt::Vertical, VScrollFrame);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    // A click on the scroll bar must not take the keyboard focus from the window, which handles
    // the column's keys.
    VScroll->setFocusPolicy(Qt::NoFocus);
    VScroll->installEventFilter(this);
    VScroll->setRange(0, core::kColumnCells - 1);
    // Nothing moves here by itself: the receiver has to call showFrom for the cells to follow the
    // scroll bar.
    connect(VScroll, &QScrollBar::valueChanged, this, [this](int value) { events_.scrolled(value); });
    connect(&chrome(), &core::WindowChrome::laidOut, this, [this] { layOutCells(); });
    // This removes every connection of closeClicked to this object, so it must come before the
    // connect below or it would remove that one too. Going through close() makes the title strip's
    // button reach closeEvent and the closing event.
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::closeClicked, this, [this] { close(); });
}

// The scale is kept as text in the Tag property. A missing, unreadable or non-positive value
// counts as 1, so callers can multiply by it and divide by it.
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

// A cell number out of range is ignored here, while setCell and cellCaption need one within the
// column.
void FloatingColumnWindow::setCellColors(int cell, core::ColorRef back, core::ColorRef fore) {
    if (cell < 0 || cell >= core::kColumnCells) return;
    back_[std::size_t(cell)] = back;
    fore_[std::size_t(cell)] = fore;
    LibFrame[std::size_t(cell)]->setStyleSheet(
        colorSheet(core::colorFromRef(back), core::colorFromRef(fore)));
}

void FloatingColumnWindow::setCell(int cell, const QString& caption, QColor back) {
    QLabel* label = LibFrame.at(std::size_t(cell));
    label->setText(caption);
    // The stored colours are kept in step with the style sheet; 0 is black, the text colour that
    // colorSheet takes by default.
    back_[std::size_t(cell)] = core::refFromColor(back);
    fore_[std::size_t(cell)] = 0;
    label->setStyleSheet(colorSheet(back));
    // A name in a right-to-left script stands at the right, as in the main window.
    label->setAlignment((caption.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QString FloatingColumnWindow::cellCaption(int cell) const {
    return LibFrame.at(std::size_t(cell))->text();
}

// The line is taken off in pixels, so the pitch is a whole number of them. At 15 twips a pixel and
// scale 1, 315 twips are 21 pixels, the pitch is 20 and the result 300.
double FloatingColumnWindow::pitchTwips() const {
    // Neighbouring cells share one border line.
    return core::pixelToTwips(core::twipsToPixel(kCellHeight * scale()) - 1);
}

// Measured on CellArea as last laid out, so after a change of height or scale it is right only
// once layOutCells has run.
double FloatingColumnWindow::innerHeightTwips() const {
    return core::pixelToTwips(CellArea->height());
}

void FloatingColumnWindow::layOutCells() {
    const double s = scale();
    const int border = std::max(1, core::twipsToPixel(kBorder * s));
    const int mover = chrome().Mover ? chrome().Mover->height() : core::twipsToPixel(kMover * s);
    const int cellWidth = core::twipsToPixel(kCellWidth * s);
    const int scrollWidth = core::twipsToPixel(kScrollWidth * s);
    const int pitch = core::twipsToPixel(pitchTwips());
    const int inner = std::max(0, height() - mover - border);
    // With the paste letters the window is wider by one letter.
    const int letter = lettersLoaded_ ? letterWidthPixels() : 0;
    const int areaWidth = cellWidth + letter;
    CellArea->setGeometry(border, mover, areaWidth, inner);
    VScrollFrame->setGeometry(border + areaWidth, mover, scrollWidth, inner);
    VScroll->setGeometry(0, 0, scrollWidth, inner);
    // One pixel more than 62 pitches, for the bottom line of the last cell, which no neighbour
    // shares.
    Background->resize(areaWidth, pitch * core::kColumnCells + 1);
    for (int k = 0; k < core::kColumnCells; ++k) {
        const bool besideLetter =
            lettersFrom_ >= 0 && k >= lettersFrom_ && k < lettersFrom_ + kPasteLetterCount;
        // A cell beside a letter starts after it and keeps its normal width; the others stretch
        // over the letter's strip. The height of pitch + 1 lets each cell overlap the next by the
        // shared line.
        LibFrame[std::size_t(k)]->setGeometry(besideLetter ? letter : 0, k * pitch,
                                              besideLetter ? cellWidth : areaWidth, pitch + 1);
    }
    for (int i = 0; i < kPasteLetterCount; ++i) {
        QLabel* label = MaskChar[std::size_t(i)];
        const int cell = letterCell(i);
        if (cell < 0) continue;
        label->setGeometry(0, cell * pitch, letter, pitch + 1);
        label->raise();
    }
    // Comes after the cells, whose geometry the marker copies, and after the letters, so that it
    // is raised above them.
    placeMarker(markerCell_);
    const int fixedWidth = border + areaWidth + scrollWidth + border;
    // Equal limits leave only the height free to change. Setting them can resize the window and
    // come back here through resizeEvent; that pass finds the same width and ends.
    setMinimumWidth(fixedWidth);
    setMaximumWidth(fixedWidth);
    // Background's offset is in pixels, so a new pitch needs it worked out again for the same
    // scroll value.
    showFrom(VScroll->value());
    chrome().placeStripParts();
}

void FloatingColumnWindow::showFrom(int value) {
    const int pitch = core::twipsToPixel(pitchTwips());
    Background->move(0, -pitch * value);
}

// The cell is remembered so that the next layout can place the marker again. Placing does not show
// it.
void FloatingColumnWindow::placeMarker(int cell) {
    markerCell_ = std::clamp(cell, 0, core::kColumnCells - 1);
    Marker->setGeometry(LibFrame[std::size_t(markerCell_)]->geometry());
    Marker->raise();
}

// Mapped through Background, so the point follows the scroll offset; scroll and place the marker
// first, or the pointer goes to the old position.
QPoint FloatingColumnWindow::markerPointerPoint() const {
    const QRect box = Marker->geometry();
    const int inset = core::twipsToPixel(kPointerInset * scale());
    return Background->mapToGlobal(QPoint(box.left() + inset, box.top() + box.height() / 2));
}

int FloatingColumnWindow::letterWidthPixels() const {
    // Wide enough for the widest caption in the letters' bold font.
    QFont font = LibFrame[0]->font();
    font.setBold(true);
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(QStringLiteral(" W")))) + 6;
}

void FloatingColumnWindow::loadLetters() {
    if (lettersLoaded_) return;
    // Set before the layout, which reads it to add the letters' strip. The layout then fixes the
    // new width, and the resize takes it from maximumWidth.
    lettersLoaded_ = true;
    layOutCells();
    resize(maximumWidth(), height());
}

void FloatingColumnWindow::showLetters(int first) {
    if (!lettersLoaded_) return;
    // Held so that the last letter still has a cell. Before loadLetters the call does nothing, as
    // there is no strip to show the letters in.
    lettersFrom_ = std::clamp(first, 0, core::kColumnCells - kPasteLetterCount);
    for (QLabel* label : MaskChar) label->show();
    layOutCells();
}

void FloatingColumnWindow::hideLetters() {
    // The cells stretch back over the strip, but lettersLoaded_ stays set, so the window keeps its
    // wider size and does not jump when letters come and go.
    lettersFrom_ = -1;
    for (QLabel* label : MaskChar) label->hide();
    layOutCells();
}

int FloatingColumnWindow::letterCell(int label) const {
    if (lettersFrom_ < 0 || label < 0 || label >= kPasteLetterCount) return -1;
    return lettersFrom_ + label;
}

void FloatingColumnWindow::setDragging(bool dragging) {
    if (dragging_ == dragging) return;
    dragging_ = dragging;
    // The pressed cell keeps the mouse while the button is held; a drag begun without one
    // (or one whose press went elsewhere) takes it here.
    if (dragging && !QWidget::mouseGrabber()) grabMouse();
    // Only the window's own grab is released; one held by another widget is left alone.
    if (!dragging && QWidget::mouseGrabber() == this) releaseMouse();
}

int FloatingColumnWindow::cellAtScreen(QPoint screenPixels) const {
    // Background reaches beyond CellArea when scrolled, so the point is tested against the visible
    // part first. The letters' strip counts as part of the cell beside it.
    if (!isVisible() || !CellArea->rect().contains(CellArea->mapFromGlobal(screenPixels))) return -1;
    const QPoint inBackground = Background->mapFromGlobal(screenPixels);
    const int pitch = std::max(1, core::twipsToPixel(pitchTwips()));
    // Integer division rounds toward zero, so without this test a point just above the first cell
    // would count as cell 0.
    if (inBackground.y() < 0) return -1;
    // With a pitch of 20 and scroll 3, a point 45 pixels below the top of CellArea is at 105 in
    // Background, which is cell 5. The shared line belongs to the lower cell.
    const int cell = inBackground.y() / pitch;
    return cell < core::kColumnCells ? cell : -1;
}

int FloatingColumnWindow::cellOf(QObject* watched) const {
    const auto it = std::find(LibFrame.begin(), LibFrame.end(), watched);
    return it == LibFrame.end() ? -1 : int(it - LibFrame.begin());
}

bool FloatingColumnWindow::eventFilter(QObject* watched, QEvent* event) {
    // The wheel never scrolls the column, not even over its scroll bar.
    if (watched == VScroll && event->type() == QEvent::Wheel) return true;
    // Anything but a cell goes to the base class, which may have filters of its own.
    const int cell = cellOf(watched);
    if (cell < 0) return core::FramedWindow::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(event);
            events_.cellPressed(cell, buttonsOf(e->button()), shiftOf(e->modifiers()), twipsWithin(*e));
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(event);
            // The pressed label keeps getting the moves after the pointer has left it, so a drag
            // is reported in screen coordinates, not by cell.
            if (dragging_) {
                events_.dragMoved(e->globalPosition().toPoint());
                return true;
            }
            events_.cellMoved(cell, buttonsOf(e->buttons()), shiftOf(e->modifiers()), twipsWithin(*e));
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(event);
            // Tested before the cell's rectangle, because a drag usually ends away from the cell
            // where it began.
            if (dragging_) {
                events_.dragReleased(e->globalPosition().toPoint(), buttonsOf(e->button()));
                return true;
            }
            // A release away from the pressed cell is not a click.
            if (!LibFrame[std::size_t(cell)]->rect().contains(e->position().toPoint())) return true;
            events_.cellReleased(cell, buttonsOf(e->button()), shiftOf(e->modifiers()));
            return true;
        }
        // Qt sends press, release, double-click and release, so cellReleased has already come once
        // for the first click and comes again after this.
        case QEvent::MouseButtonDblClick:
            events_.cellDoubleClicked(cell);
            return true;
        default:
            return false;
    }
}

// Reached when the window holds the mouse itself, as after the grab in setDragging; the drag is
// reported just as from a cell.
void FloatingColumnWindow::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        events_.dragMoved(event->globalPosition().toPoint());
        return;
    }
    core::FramedWindow::mouseMoveEvent(event);
}

void FloatingColumnWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        events_.dragReleased(event->globalPosition().toPoint(), buttonsOf(event->button()));
        return;
    }
    core::FramedWindow::mouseReleaseEvent(event);
}

void FloatingColumnWindow::resizeEvent(QResizeEvent* event) {
    core::FramedWindow::resizeEvent(event);
    layOutCells();
    // Comes after the layout, so the receiver reads the new innerHeightTwips.
    events_.resized();
}

void FloatingColumnWindow::closeEvent(QCloseEvent* event) {
    // The receiver may call close() from closing(); the flag keeps that from raising the event a
    // second time. It is cleared afterwards because the window can be shown and closed again.
    if (!closing_) {
        closing_ = true;
        events_.closing();
        closing_ = false;
    }
    event->accept();
}

// Repeats are passed on, so a held arrow key keeps moving. The numbers are Qt's keys, not the
// virtual-key numbers of listKeyDown, and the last argument tells keypad keys from those of the
// main keyboard.
void FloatingColumnWindow::keyPressEvent(QKeyEvent* event) {
    events_.keyPressed(event->key(), event->modifiers(), event->modifiers() & Qt::KeypadModifier);
}

void FloatingColumnWindow::keyReleaseEvent(QKeyEvent* event) {
    // Qt also sends releases between the repeats of a held key; only the real one may trigger what
    // a key-up does.
    if (event->isAutoRepeat()) return;
    events_.keyReleased(event->key(), event->modifiers(), event->modifiers() & Qt::KeypadModifier);
}

}  // namespace ovanta::main_window
