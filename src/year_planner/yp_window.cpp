/*
 * Draws a year of days as a scrollable grid of month columns and turns mouse, keyboard and window
 * actions into calls on a PlannerWindowEvents owner, which decides what they mean. DayGridView
 * keeps a GridPicture that both painting and hit testing read, so what is drawn and what is
 * clicked share one scroll offset and pitch. YP surrounds that view with menu strip, scroll bars
 * and sizing grip. A scroll bar change writes the first month or row into the picture, moves the
 * today pointer, repaints and then tells the owner. Scroll ranges have to be set before scroll
 * values, which are checked against them.
 */
#include "year_planner/yp_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStaticText>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/formats/twips.h"
#include "year_planner/planner_selection.h"

namespace ovanta::year_planner {

namespace {

using namespace design;

constexpr double kDesignWidth = 11760;
constexpr double kDesignHeight = 8805;
const QColor kHeaderBack(0xDD, 0xEC, 0xFE);  // &HFEECDD
const QColor kGridLine(0x80, 0x80, 0x80);

// The result feeds the base-class constructor, before any YP member exists, so this is a free
// function that reads no window state.
core::ChromeParts plannerParts() {
    core::ChromeParts parts;
    parts.DragBorders = true;
    parts.MinimiseBox = true;
    parts.LargeWindow = true;
    parts.StayOnTop = false;
    // Timer1 watches the monitor.
    parts.Watcher = false;
    parts.MoverHeight = kMover;
    return parts;
}

// Adding a half before floor rounds halves upward on both sides of zero: 2.5 pixels give 3 and
// -2.5 give -2. A plain cast would round toward zero, so rows and columns scrolled off to the top
// or left would be spaced differently from visible ones.
int px(double twips) {
    return int(std::floor(twips / kTwipsPerPixel + 0.5));
}

// The small picture of the today pointer: a red disc with a white rim.
QPixmap pointerPicture(int size) {
    // At least 4 pixels a side, so the inset of 2 on each edge never makes the disc's rectangle
    // negative in size.
    QPixmap picture(std::max(size, 4), std::max(size, 4));
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(0xE0, 0x20, 0x20));
    p.drawEllipse(picture.rect().adjusted(2, 2, -2, -2));
    return picture;
}

}  // namespace

namespace {

// The short texts every repaint draws hundreds of times, laid out once per font size: the day
// numbers 1..31 and the weekday letters.
struct GridTexts {
    // The font the texts were last laid out for; it means something only once prepared is true.
    QFont font;
    bool prepared = false;
    std::array<QStaticText, 31> numbers;
    std::array<QStaticText, 7> letters;

    // Returns at once while the font is unchanged, so a repaint normally costs one comparison. The
    // parameter hides the member of the same name, hence this->font.
    void prepare(const QFont& font) {
        if (prepared && font == this->font) return;
        prepared = true;
        this->font = font;
        for (int i = 0; i < 31; ++i) {
            numbers[std::size_t(i)] = QStaticText(QString::number(i + 1));
            numbers[std::size_t(i)].prepare(QTransform(), font);
        }
        for (int i = 0; i < 7; ++i) {
            letters[std::size_t(i)] = QStaticText(weekdayLetter(i));
            letters[std::size_t(i)].prepare(QTransform(), font);
        }
    }
};

// Centres by the measured size of the laid-out text. A text larger than the box gives a negative
// offset and sticks out equally on both sides, as nothing clips it here.
void drawCentred(QPainter& painter, const QRect& box, const QStaticText& text) {
    const QSizeF size = text.size();
    painter.drawStaticText(
        QPointF(box.x() + (box.width() - size.width()) / 2.0, box.y() + (box.height() - size.height()) / 2.0),
        text);
}

}  // namespace

// Takes everything it shows from the picture and the given size, not from a widget. It changes the
// painter's font, pen and brush without restoring them. With no days attached the result is a
// plain white area.
void paintDayGrid(QPainter& painter, const GridPicture& picture, QSize size) {
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    if (!picture.days) return;
    const GridPitch& pitch = picture.pitch;
    const double s = pitch.Scale;
    const YearGrid& grid = picture.days->grid();
    const int rowHeight = px(kRowHeight * s);
    const int headerHeight = px(kHeader * s);
    const QColor weekendBack = QApplication::palette().color(QPalette::Button);
    QFont font = painter.font();
    // Text height follows the row height but stops at 6 pixels: a row of 20 gives 12, while a row
    // of 9 would give 5 and is raised to 6.
    font.setPixelSize(std::max(6, int(rowHeight * 0.6)));
    painter.setFont(font);
    // One cache serves all calls. Painting at alternating font sizes stays correct but lays the 38
    // texts out again at each change.
    static GridTexts texts;
    texts.prepare(font);

    // Backs first, then every border in one call, then the texts.
    struct Visible {
        int cell;
        QRect weekday;
        QRect number;
        QRect box;
    };
    std::vector<Visible> visible;
    visible.reserve(std::size_t(grid.cellCount()));
    QVector<QRect> borders;
    // Each visible cell adds three rectangles: weekday, day number and caption box.
    borders.reserve(3 * grid.cellCount());
    for (int cell = 0; cell < grid.cellCount(); ++cell) {
        const DayCell& day = grid.cell(cell);
        // Positions are relative to the scroll offset: with firstMonth 3, a day of month index 5
        // lands in column 2.
        const int column = day.MonthIndex - picture.firstMonth;
        const int row = day.Row - picture.firstRow;
        // Row 0 lies under the month header, so only rows from 1 on are drawn; smaller values have
        // been scrolled away.
        if (column < 0 || row < 1) continue;
        // The whole offset is scaled and then rounded once, so rounding errors do not add up from
        // column to column. cellRect uses the same formula and has to stay in step with this one.
        const int x = px(column * pitch.MonthWidth);
        const int y = px(row * pitch.RowPitch);
        if (x >= size.width() || y >= size.height()) continue;
        const Visible v{cell, QRect(x + px(kWeekdayLeft * s), y, px(kWeekdayWidth * s), rowHeight),
                        QRect(x + px(kDayNumberLeft * s), y, px(kDayNumberWidth * s), rowHeight),
                        QRect(x + px(kCellLeft * s), y, px(kCellWidth * s), rowHeight)};
        if (day.weekend()) {
            painter.fillRect(v.weekday, weekendBack);
            painter.fillRect(v.number, weekendBack);
        }
        // The selection highlight wins over the day's own colour. White needs no fill because the
        // whole area was painted white at the start.
        const core::ColorRef back = picture.days->shown(cell).BackColor;
        if (picture.selection && picture.selection->highlighted(cell)) {
            painter.fillRect(v.box, QApplication::palette().color(QPalette::Highlight));
        } else if (back != core::kWhite) {
            painter.fillRect(v.box, core::colorFromRef(back));
        }
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height. Shrinking by one keeps the border inside the filled area.
        borders << v.weekday.adjusted(0, 0, -1, -1) << v.number.adjusted(0, 0, -1, -1)
                << v.box.adjusted(0, 0, -1, -1);
        visible.push_back(v);
    }
    painter.setPen(kGridLine);
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(borders);
    painter.setPen(Qt::black);
    for (const Visible& v : visible) {
        const DayCell& day = grid.cell(v.cell);
        // Weekday and DayIndex serve directly as zero-based indexes here, so DayIndex 0 shows "1"
        // and DayIndex 30 shows "31". Larger values would read outside the arrays.
        drawCentred(painter, v.weekday, texts.letters[std::size_t(day.Weekday)]);
        drawCentred(painter, v.number, texts.numbers[std::size_t(day.DayIndex)]);
        const QString& caption = picture.days->shown(v.cell).Caption;
        const bool highlighted = picture.selection && picture.selection->highlighted(v.cell);
        // Only the caption sits on the highlight colour, so the pen changes after the letter and
        // number are drawn and returns to black before the next cell.
        if (highlighted) painter.setPen(QApplication::palette().color(QPalette::HighlightedText));
        if (!caption.isEmpty())
            painter.drawText(v.box.adjusted(3, 0, -2, 0),
                             Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, caption);
        if (highlighted) painter.setPen(Qt::black);
        // The dotted frame lies one pixel inside the cell border so that both stay visible. The
        // brush is still empty, which keeps the caption uncovered.
        if (v.cell == picture.markedCell) {
            painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
            painter.drawRect(v.box.adjusted(1, 1, -2, -2));
            painter.setPen(Qt::black);
        }
    }
    // The month header strip lies over row 0 and the rows scrolled above it.
    painter.fillRect(QRect(0, 0, size.width(), headerHeight), kHeaderBack);
    for (int month = picture.firstMonth; month < kMonths; ++month) {
        const int x = px((month - picture.firstMonth) * pitch.MonthWidth);
        // Months run left to right, so the first one beyond the right edge ends the loop.
        if (x >= size.width()) break;
        painter.drawText(QRect(x, 0, px(pitch.MonthWidth), headerHeight), Qt::AlignCenter,
                         monthNames().at(month));
    }
}

DayGridView::DayGridView(QWidget* parent, PlannerWindowEvents& events) : QWidget(parent), events_(events) {
    setObjectName(QStringLiteral("Background"));
    // Qt skips clearing the background for this widget. That holds because paintDayGrid first
    // fills the full size, even when there are no days.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive only while a button is held and hovering over days
    // would go unnoticed.
    setMouseTracking(true);
}

void DayGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintDayGrid(painter, picture, size());
}

namespace {

// Left gives 1, right gives 2, and every other button, not just the middle one, gives 4.
int buttonOf(Qt::MouseButton button) {
    return button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
}

}  // namespace

// A press outside a caption box is dropped. Moves and releases are still reported with cell -1, so
// the owner also learns when a drag leaves the cells or ends outside them.
void DayGridView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int cell = cellAt(at);
    if (cell >= 0) events_.dayPressed(cell, buttonOf(event->button()), at);
}

void DayGridView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Over the month header both calls are made: the hover notice, then dayMoved with cell -1,
    // since cellAt rejects that strip.
    if (at.y() < px(kHeader * picture.pitch.Scale)) events_.chromeHovered(event->modifiers());
    events_.dayMoved(cellAt(at), event->buttons(), event->modifiers(), at);
}

void DayGridView::mouseReleaseEvent(QMouseEvent* event) {
    events_.dayReleased(cellAt(event->position().toPoint()), buttonOf(event->button()));
}

void DayGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const int cell = cellAt(event->position().toPoint());
    if (cell >= 0 && event->button() == Qt::LeftButton) events_.dayDoubleClicked(cell);
}

// Gives the caption box only, without the weekday and number columns. The result is not clipped,
// so a scrolled-away cell yields coordinates outside the view. An index out of range yields a null
// rectangle, which cellAt and placePointer rely on.
QRect DayGridView::cellRect(int cell) const {
    if (!picture.days || cell < 0 || cell >= picture.days->grid().cellCount()) return {};
    const DayCell& day = picture.days->grid().cell(cell);
    const double s = picture.pitch.Scale;
    const int x = px((day.MonthIndex - picture.firstMonth) * picture.pitch.MonthWidth);
    const int y = px((day.Row - picture.firstRow) * picture.pitch.RowPitch);
    return {x + px(kCellLeft * s), y, px(kCellWidth * s), px(kRowHeight * s)};
}

// Division by the pitch proposes a month and row, and cellRect then confirms the hit. With a pitch
// of 100 by 20 pixels, firstMonth 2 and firstRow 5, the point (250, 47) proposes month 4 and row
// 7. Points on the weekday or number columns, or in gaps between boxes, give -1.
int DayGridView::cellAt(QPoint point) const {
    if (!picture.days || point.y() < px(kHeader * picture.pitch.Scale)) return -1;
    // The lower bound of 1 prevents a division by zero when the pitch rounds down to nothing.
    const int monthPx = std::max(1, px(picture.pitch.MonthWidth));
    const int rowPx = std::max(1, px(picture.pitch.RowPitch));
    const int month = picture.firstMonth + point.x() / monthPx;
    const int row = picture.firstRow + point.y() / rowPx;
    const int cell = picture.days->grid().cellAt(month, row);
    return cellRect(cell).contains(point) ? cell : -1;
}

YP::YP(core::LookEnvironment& env, PlannerWindowEvents& events, const PlannerDays& days)
    : core::FramedWindow(env, QStringLiteral("YP"), kDesignWidth, kDesignHeight, plannerParts()),
      events_(events) {
    // Closing only hides the window; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The picture its title strip shows; its tray icon shows it too.
    setWindowIcon(env.ProgramIcon);
    NewMenu = new QWidget(this);
    NewMenu->setObjectName(QStringLiteral("NewMenu"));
    NewMenu->setAutoFillBackground(true);
    const char* const captions[] = {"Year", "Edit", "Options"};
    for (std::size_t i = 0; i < MenuLabels.size(); ++i) {
        auto* label = new QLabel(QString::fromLatin1(captions[i]), NewMenu);
        label->setObjectName(QStringLiteral("MenuLabel(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setMouseTracking(true);
        label->setAutoFillBackground(true);
        // Labels report hovering and clicks through eventFilter, which finds the label's index by
        // comparing pointers with MenuLabels.
        label->installEventFilter(this);
        MenuLabels[i] = label;
    }
    Background = new DayGridView(this, events);
    // Only the address is kept, so the days object has to outlive this window.
    Background->picture.days = &days;
    Pointer = new QLabel(Background);
    Pointer->setObjectName(QStringLiteral("Pointer"));
    Pointer->setToolTip(QStringLiteral(" Today "));
    Pointer->hide();
    HScrollFrame = new QWidget(this);
    HScrollFrame->setObjectName(QStringLiteral("HScrollFrame"));
    HScroll = new QScrollBar(Qt::Horizontal, HScrollFrame);
    HScroll->setObjectName(QStringLiteral("HScroll"));
    Sizer = new QWidget(HScrollFrame);
    Sizer->setObjectName(QStringLiteral("Sizer"));
    Sizer->setAutoFillBackground(true);
    Sizer->setCursor(Qt::SizeFDiagCursor);
    Sizer->installEventFilter(this);
    // The strips and the bottom border hide the hover preview; the menu strip drags the window.
    NewMenu->setMouseTracking(true);
    NewMenu->installEventFilter(this);
    for (QWidget* strip : {chrome().Mover, static_cast<QWidget*>(chrome().MoverIcon),
                           static_cast<QWidget*>(chrome().MoverLabel), chrome().Borders[0],
                           chrome().Borders[1], chrome().Borders[2], chrome().Borders[3]}) {
        // A chrome part that does not exist is skipped, as its pointer would be dereferenced
        // below.
        if (!strip) continue;
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
    }
    VScrollFrame = new QWidget(this);
    VScrollFrame->setObjectName(QStringLiteral("VScrollFrame"));
    VScroll = new QScrollBar(Qt::Vertical, VScrollFrame);
    VScroll->setObjectName(QStringLiteral("VScroll"));
    // Holdfocus: the scroll bars never keep the focus.
    HScroll->setFocusPolicy(Qt::NoFocus);
    VScroll->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    // The picture has to change before placePointer, which computes the pointer's position from
    // it. The owner is told last, when the view already holds the new offset.
    connect(HScroll, &QScrollBar::valueChanged, this, [this] {
        Background->picture.firstMonth = HScroll->value();
        placePointer(pointerCell_);
        Background->update();
        events_.scrolled();
    });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] {
        Background->picture.firstRow = VScroll->value();
        placePointer(pointerCell_);
        Background->update();
        events_.scrolled();
    });
    // Existing connections from these two signals to this window are removed so that the owner
    // alone decides on closing and minimising. This has to come before the connects below: they
    // use this window as context and would be removed as well.
    disconnect(&chrome(), &core::WindowChrome::closeClicked, this, nullptr);
    disconnect(&chrome(), &core::WindowChrome::minimiseClicked, this, nullptr);
    connect(&chrome(), &core::WindowChrome::closeClicked, this, [this] { events_.closeRequested(); });
    connect(&chrome(), &core::WindowChrome::minimiseClicked, this, [this] { events_.minimiseRequested(); });
    // The pitch is refreshed first because placeControls ends by placing the pointer, which
    // depends on it.
    connect(&chrome(), &core::WindowChrome::laidOut, this, [this] {
        Background->picture.pitch = pitch();
        paintCaptionColors();
        placeControls();
    });
}

// Reads the scale from the window's Tag property as text with a decimal point. "1.25" gives 1.25,
// while "abc", "0" or a negative number falls back to 1.0, so callers can count on a positive
// factor.
double YP::scale() const {
    bool ok = false;
    const double s = property("Tag").toString().toDouble(&ok);
    return ok && s > 0 ? s : 1.0;
}

void YP::setYearCaption(int year) {
    chrome().setTitle(QStringLiteral(" Year Planner %1").arg(year));
}

void YP::setCaptionBold(bool bold) {
    QFont font = chrome().MoverLabel->font();
    if (font.bold() == bold) return;
    font.setBold(bold);
    chrome().MoverLabel->setFont(font);
}

bool YP::captionBold() const {
    // The cast only gives access to chrome(); the font is read and nothing is modified.
    return const_cast<YP*>(this)->chrome().MoverLabel->font().bold();
}

void YP::paintCaptionColors() {
    chrome().applyColors();
    const core::LookSettings look = env().settings();
    const QString sheet = QStringLiteral("background: %1; color: %2;")
                              .arg(core::colorFromRef(look.CaptionBackColor).name(),
                                   core::colorFromRef(look.CaptionTextColor).name());
    NewMenu->setStyleSheet(QStringLiteral("QWidget#NewMenu, QLabel { %1 }").arg(sheet));
    Sizer->setStyleSheet(QStringLiteral("QWidget#Sizer { %1 }").arg(sheet));
    // -2 is neither a label index nor the "none" value -1, so the call below cannot return early
    // and the labels do take the new colours.
    hoveredLabel_ = -2;
    paintMenuLabels(-1);
}

// Lights the label with this index, or none for -1. The last index is remembered so that repeated
// mouse moves over one label do not set style sheets again.
void YP::paintMenuLabels(int hovered) {
    if (hovered == hoveredLabel_) return;
    hoveredLabel_ = hovered;
    const core::LookSettings look = env().settings();
    for (int i = 0; i < int(MenuLabels.size()); ++i) {
        const bool lit = i == hovered;
        MenuLabels[std::size_t(i)]->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; }")
                .arg(lit ? QStringLiteral("white") : core::colorFromRef(look.CaptionBackColor).name(),
                     lit ? QStringLiteral("black") : core::colorFromRef(look.CaptionTextColor).name()));
    }
}

void YP::keyPressEvent(QKeyEvent* event) {
    // Repeats of a held key are passed on here but filtered out on release, so the owner may get
    // many keyDown calls before one keyUp.
    events_.keyDown(event->key(), event->modifiers());
    event->accept();
}

void YP::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    events_.keyUp(event->key(), event->modifiers());
    event->accept();
}

bool YP::event(QEvent* event) {
    // The owner is told before the base class handles the activation.
    if (event->type() == QEvent::WindowActivate) events_.activated();
    return core::FramedWindow::event(event);
}

// Works out every child's place from the current size and scale. Lengths that could turn negative
// in a very small window are held at 0.
void YP::placeControls() {
    const double s = scale();
    const int w = width();
    const int h = height();
    const int border = px(kBorder * s);
    const int menuTop = px((kBorderTop + kMover) * s);
    NewMenu->setGeometry(border, menuTop, std::max(0, w - 2 * border), px(kMenu * s));
    int x = 0;
    for (QLabel* label : MenuLabels) {
        const int labelWidth = label->fontMetrics().horizontalAdvance(label->text()) + px(250 * s);
        label->setGeometry(x, 0, labelWidth, NewMenu->height());
        // Leaves a one-pixel gap between labels, where the strip shows through.
        x += labelWidth + 1;
    }
    const int gridTop = px(kGridTop * s);
    const int scrollStrip = px(kHScrollFrame * s);
    // The grid ends where the bottom scroll strip begins: a height of 600 with a border of 4 and a
    // strip of 16 gives 580.
    const int bottom = h - border - scrollStrip;
    const int vFrame = px(kVScrollFrame * s);
    // Starts one header height below the grid's top, so the vertical bar runs beside the day rows
    // only.
    VScrollFrame->setGeometry(w - border - vFrame, gridTop + px(kHeader * s), vFrame,
                              std::max(0, bottom - gridTop - px(kHeader * s)));
    VScroll->setGeometry(0, 0, px(kVScroll * s), VScrollFrame->height());
    Background->setGeometry(border, gridTop, std::max(0, w - 2 * border - vFrame),
                            std::max(0, bottom - gridTop));
    HScrollFrame->setGeometry(border, bottom, std::max(0, w - 2 * border), scrollStrip);
    const int sizer = px(kSizer * s);
    Sizer->setGeometry(HScrollFrame->width() - sizer, 0, sizer, scrollStrip);
    HScroll->setGeometry(0, 0, std::max(0, HScrollFrame->width() - sizer), scrollStrip);
    chrome().placeStripParts();
    // The remembered cell is placed again, since its box and the pointer's size may both have
    // changed.
    placePointer(pointerCell_);
}

// Narrowing a range makes Qt clamp the current value, which can fire valueChanged and so reach the
// owner's scrolled().
void YP::setScrollRanges(const ResizeLayout& layout) {
    HScroll->setRange(0, layout.HScrollMax);
    HScroll->setPageStep(layout.HLargeChange);
    VScroll->setRange(0, layout.VScrollMax);
    VScroll->setPageStep(layout.VLargeChange);
}

// Both values are taken or neither: with maxima of 11 and 20, the pair (12, 5) sets both bars to 0
// and returns false. If both bars change, the owner gets scrolled() twice, the first time with
// only the horizontal one moved.
bool YP::setScrollValues(int hScroll, int vScroll) {
    const bool accepted = hScroll >= HScroll->minimum() && hScroll <= HScroll->maximum() &&
                          vScroll >= VScroll->minimum() && vScroll <= VScroll->maximum();
    HScroll->setValue(accepted ? hScroll : 0);
    VScroll->setValue(accepted ? vScroll : 0);
    return accepted;
}

// Stores the cell even if it has no box, so scrolling and layout can repeat the placement later. A
// cell out of range hides the pointer.
void YP::placePointer(int cell) {
    pointerCell_ = cell;
    const QRect box = Background->cellRect(cell);
    if (box.isNull()) {
        Pointer->hide();
        return;
    }
    const int size = px(kPointerSize * scale());
    // The picture is drawn again only when its size changes, not on each scroll step.
    if (Pointer->width() != size) {
        Pointer->setPixmap(pointerPicture(size));
        Pointer->resize(size, size);
    }
    // Aligns the pointer with the box's right edge. A box at x 20 and 60 wide has right() 79, so a
    // size of 12 starts at 68 and covers 68 to 79.
    Pointer->move(box.right() + 1 - size, box.center().y() - size / 2);
    // The pointer is a child widget and appears above everything the grid paints, so it has to be
    // hidden once its row slides under the month header.
    Pointer->setVisible(box.top() >= px(kHeader * scale()));
    Pointer->raise();
}

core::TwipsBox YP::placeTwips() const {
    return core::pixelsToTwips(geometry());
}

void YP::resizeEvent(QResizeEvent* event) {
    core::FramedWindow::resizeEvent(event);
    events_.resized();
}

// Handles the chrome parts and the menu strip, as eventFilter passes in nothing else. Only the
// menu strip's own left-button dragging is consumed; other events go on to their widget.
bool YP::stripFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    const bool bottom = watched == chrome().Borders[1];
    const bool strip = watched == NewMenu || watched == chrome().Mover || watched == chrome().MoverIcon ||
                       watched == chrome().MoverLabel;
    if (type == QEvent::MouseMove && (strip || bottom))
        events_.chromeHovered(static_cast<QMouseEvent*>(event)->modifiers());
    if (type == QEvent::MouseButtonPress && !strip) {
        // A border: the edges its zone moves, as the chrome hands them to the window manager.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The order has to match chrome().Borders: index 1 is the bottom border above, and indexes
        // 0 and 1 are the horizontal ones below.
        const std::array<core::BorderSide, 4> sides{core::BorderSide::Top, core::BorderSide::Bottom,
                                                    core::BorderSide::Left, core::BorderSide::Right};
        for (std::size_t i = 0; i < sides.size(); ++i) {
            if (watched != chrome().Borders[i]) continue;
            // The zone is measured along the border's length, from the window's corner: x for top
            // and bottom, y for left and right.
            const QPoint at = mouse->globalPosition().toPoint() - pos();
            const bool horizontal = i < 2;
            const int zone = core::resizeZone(core::pixelToTwips(horizontal ? at.x() : at.y()),
                                              core::pixelToTwips(horizontal ? width() : height()), scale());
            draggedEdges_ = core::borderEdges(sides[i], zone);
        }
        // The press is only recorded in draggedEdges_ and stays unconsumed.
        return false;
    }
    if (watched != NewMenu) return false;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        QWindow* handle = windowHandle();
        // The window manager is asked first. Only if it declines are the starting points stored,
        // which enables the move branch below.
        if (handle && handle->startSystemMove()) return true;
        stripDragFrom_ = mouse->globalPosition().toPoint();
        stripWindowFrom_ = pos();
        return true;
    }
    if (type == QEvent::MouseMove && stripDragFrom_ && (mouse->buttons() & Qt::LeftButton)) {
        // Moves by the total distance since the press, so errors cannot build up. A window at
        // (100, 100), pressed at (150, 110) with the mouse now at (170, 105), goes to (120, 95).
        move(stripWindowFrom_ + (mouse->globalPosition().toPoint() - *stripDragFrom_));
        return true;
    }
    if (type == QEvent::MouseButtonRelease) stripDragFrom_.reset();
    return false;
}

// Sorts events by the watched object: chrome parts and menu strip, then menu labels, then the
// grip. Anything else goes to the base class.
bool YP::eventFilter(QObject* watched, QEvent* event) {
    if (watched == NewMenu || watched == chrome().Mover || watched == chrome().MoverIcon ||
        watched == chrome().MoverLabel ||
        std::find(chrome().Borders.begin(), chrome().Borders.end(), watched) != chrome().Borders.end())
        return stripFilter(watched, event);
    for (int i = 0; i < int(MenuLabels.size()); ++i) {
        if (watched != MenuLabels[std::size_t(i)]) continue;
        if (event->type() == QEvent::MouseMove)
            events_.chromeHovered(static_cast<QMouseEvent*>(event)->modifiers());
        // Enter counts as hovering too, so a label reacts even before the mouse moves on it.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) events_.labelHovered(i);
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            events_.labelClicked(i);
            return true;
        }
        return false;
    }
    if (watched != Sizer) return core::FramedWindow::eventFilter(watched, event);
    // The window manager sizes the window from the grip; where it cannot, the grip does, with the
    // mouse kept by the grip while its button is held.
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        draggedEdges_ = Qt::BottomEdge | Qt::RightEdge;
        gripStart_ = mouse->globalPosition().toPoint();
        gripSize_ = size();
        QWindow* handle = windowHandle();
        // True only when the window manager did not take over the resize; the move branch does
        // nothing otherwise.
        gripDragging_ = !(handle && handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge));
    } else if (type == QEvent::MouseMove && gripDragging_ && (mouse->buttons() & Qt::LeftButton)) {
        const QPoint by = mouse->globalPosition().toPoint() - gripStart_;
        // Sizes from the start size plus the total movement, never below 1 pixel. From 400 by 300,
        // a drag of (-450, 20) gives 1 by 320.
        resize(std::max(1, gripSize_.width() + by.x()), std::max(1, gripSize_.height() + by.y()));
    } else if (type == QEvent::MouseButtonRelease) {
        gripDragging_ = false;
    }
    return true;
}

void YP::closeByOwner() {
    // The flag has to be set first, because close() delivers closeEvent before it returns.
    closingByOwner_ = true;
    close();
}

// Only a close started by closeByOwner goes through. Any other is refused and reported, and the
// window stays open until the owner calls closeByOwner.
void YP::closeEvent(QCloseEvent* event) {
    if (closingByOwner_) {
        event->accept();
        return;
    }
    event->ignore();
    events_.systemCloseRequested();
}

}  // namespace ovanta::year_planner
