/*
 * Runs the picture browser window, which shows either a scrolling page of thumbnails or one
 * picture with a floating control panel. model_ holds the list, the page and the marked cell, and
 * reports its progress through callbacks such as pageStarted and cellBuilt; steps_ holds the
 * picture on show and its neighbours. singleView_ decides which view gets the keys, and the
 * picture operations take a `panel` flag that picks the shown picture or the marked one. Keys pass
 * through an application-wide event filter, and the host's swallowKeyPress() flag drops a release
 * that belongs to an earlier action. List positions and cells count from 1. letEventsThrough lets
 * input in during a build, so handlers check their ranges again.
 */
#include "picture_browser/picture_browser_window.h"
#include "picture_browser/touch_up_tools.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/formats/twips.h"
#include "core/look/wheel.h"
#include "picture_browser/picture_operations.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

namespace {

// A twip is 1/1440 inch, so this is a screen of 96 pixels per inch. It stays fixed, and larger
// screens are handled by multiplying with scale_.
constexpr double kTwipsPerPixel = 15;
constexpr QRgb kCellColour = 0xFFDDECFE;  // &HFEECDD, light blue
constexpr double kFileNameFrameTwips = 330;
constexpr double kScrollBarTwips = 255;

// Rounds to the nearest pixel, halves away from zero: 330 twips give 22 pixels, and 412.5 twips
// (330 at scale 1.25) are 27.5 and give 28.
int px(double twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}

// A button of the thumbnail strip: as large as its caption needs in its own font, with the
// style's frame around it, in place of the style's wide default of a dialog's button.
class StripButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // Measures the style's frame with a trial button of 100 by 100: if the style leaves 90 pixels
    // of width for the contents, the frame costs 10, and the hint is the caption's width plus 10
    // plus the air.
    QSize sizeHint() const override {
        QStyleOptionButton option;
        initStyleOption(&option);
        option.rect = QRect(0, 0, 100, 100);
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        // With this flag the "&" of a caption such as "Cl&ip" is taken as a mnemonic and adds no
        // width.
        const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
        // A character's width of air on each side.
        const int air = 2 * fontMetrics().averageCharWidth();
        return {caption.width() + 100 - contents.width() + air,
                caption.height() + 100 - contents.height() + 2};
    }
    // The same as the hint, so a layout cannot squeeze a button below its caption.
    QSize minimumSizeHint() const override { return sizeHint(); }
};

}  // namespace

// Closing only hides the notice, since it is not set to delete itself; its owner destroys it.
// TimerMultiPage is only prepared here and started by closeListingNoticeLater, so the notice stays
// up for as long as the listing takes.
MultiPageNotice::MultiPageNotice(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MultiPage"));
    // The browser keeps the keyboard focus when the notice appears over it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* box = new QVBoxLayout(this);
    auto* first = new QHBoxLayout;
    first->addWidget(new QLabel(QStringLiteral("Loading the first 200 of "), this));
    Counter = new QLabel(this);
    Counter->setObjectName(QStringLiteral("Counter"));
    first->addWidget(Counter);
    first->addStretch();
    box->addLayout(first);
    box->addWidget(new QLabel(QStringLiteral("There are more pictures than can be displayed."), this));
    box->addWidget(new QLabel(QStringLiteral("Ctrl+PgDn and Ctrl+PgUp  changes sheets"), this));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    box->addWidget(CancelBtn, 0, Qt::AlignHCenter);
    setStyleSheet(QStringLiteral("#MultiPage { border: 1px solid #404040; background: white; }"));
    TimerMultiPage = new QTimer(this);
    TimerMultiPage->setSingleShot(true);
    TimerMultiPage->setInterval(4000);
    connect(TimerMultiPage, &QTimer::timeout, this, &QWidget::close);
    // The flag outlives the closing, so listingNoticeCancelled can still report it afterwards.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        cancelled = true;
        close();
    });
}

ThumbPane::ThumbPane(const PictureBrowserModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("ThumbsFrame"));
    // Without tracking, moves arrive only while a button is held, and pointing at a cell would not
    // mark it.
    setMouseTracking(true);
    // Qt does not clear the background first, so paintEvent has to fill the whole exposed area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ThumbPane::cellRect(int n) const {
    return QRect(px(layout.cellLeft(n)), px(layout.cellTop(n)), px(layout.cellWidth), px(layout.cellHeight));
}

// Returns 0 for the gaps between cells. Only loaded cells are searched, so a place whose cell is
// not built yet cannot be hit.
int ThumbPane::cellAt(QPoint point) const {
    for (int n = 1; n <= model_.loadedCells(); ++n)
        if (cellRect(n).contains(point)) return n;
    return 0;
}

// Everything is painted back to front: the window colour, the red marker, the cell, the picture.
// The marker is a full rectangle 4 pixels larger than the cell on each side, and the cell painted
// over it leaves only a red rim. Changing the order would hide the rim or the picture.
void ThumbPane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const int marked = model_.markedCell();
    const int onePixel = 1;
    for (int n = 1; n <= model_.loadedCells(); ++n) {
        const QRect cell = cellRect(n);
        const QRect around = cell.adjusted(-4 * onePixel, -4 * onePixel, 4 * onePixel, 4 * onePixel);
        if (!around.intersects(event->rect())) continue;
        if (n == marked && markerShown) painter.fillRect(around, QColor(0xFF, 0, 0));
        painter.fillRect(cell, QColor::fromRgb(kCellColour));
        const QImage& picture = model_.cellPicture(n);
        // The source rectangle has the cell's size, so a larger picture is cut off at the cell's
        // edge and not scaled. A cell without a picture stays in the plain cell colour.
        if (!picture.isNull()) painter.drawImage(cell.topLeft(), picture, QRect(QPoint(0, 0), cell.size()));
    }
}

// The global position goes along so that the receiver can tell a real move from cells that scroll
// beneath a resting pointer.
void ThumbPane::mouseMoveEvent(QMouseEvent* event) {
    const int n = cellAt(event->position().toPoint());
    if (n > 0) emit hovered(n, event->globalPosition().toPoint());
}

void ThumbPane::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button();
}

// The button is the one remembered from the press, or the event's own if no press was seen. The
// cell is the one under the pointer at the release, so a press on one cell and a release on
// another counts for the second.
void ThumbPane::mouseReleaseEvent(QMouseEvent* event) {
    const Qt::MouseButton button = pressed_ != Qt::NoButton ? pressed_ : event->button();
    pressed_ = Qt::NoButton;
    const int n = cellAt(event->position().toPoint());
    if (n > 0) emit clicked(n, button);
}

PicturePane::PicturePane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Pic"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// `place` alone decides where and how large the picture appears. Fitting, zooming and dragging
// only change that rectangle, which may reach beyond the pane, and leave the image itself as it
// was.
void PicturePane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    if (picture.isNull()) return;
    // Scaled while drawn: only the pixels in view are sampled.
    painter.drawImage(place, picture);
}

void PicturePane::mousePressEvent(QMouseEvent* event) {
    emit pressed(event);
}

void PicturePane::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event);
}

void PicturePane::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event);
}

PictureBrowserWindow::PictureBrowserWindow(platform::FileSystem& files, BrowserWindowHost& host,
                                           PictureBrowserModel::Opening opening, BrowsedCells* cells,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host), scale_(opening.scale), files_(files) {
    const bool folder = opening.kind == BrowserKind::Folder;
    setObjectName(folder ? QStringLiteral("SlideShow2") : QStringLiteral("SlideShow3"));
    setWindowTitle(QStringLiteral("Pictures"));
    setAttribute(Qt::WA_DeleteOnClose);
    // `opening` is moved from here on, so its scale and kind are read before this line; later code
    // asks model_->opening().
    model_ = std::make_unique<PictureBrowserModel>(files, static_cast<BrowserModelHost&>(*this),
                                                   std::move(opening), cells);

    ThumbsFrame = new ThumbPane(*model_, this);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    ThumbsFrame->setPalette(white);
    ThumbControlFrame = new QWidget(ThumbsFrame);
    ThumbControlFrame->setObjectName(QStringLiteral("ThumbControlFrame"));
    ThumbControlFrame->setAutoFillBackground(true);
    {
        // The four paste buttons above, the marked picture's operations below, each button as
        // wide as its caption; the strip is at least its design size (applyScale).
        auto* rows = new QVBoxLayout(ThumbControlFrame);
        rows->setContentsMargins(2, 2, 2, 2);
        rows->setSpacing(1);
        auto* pastes = new QHBoxLayout;
        auto* operations = new QHBoxLayout;
        pastes->setSpacing(1);
        operations->setSpacing(1);
        rows->addLayout(pastes);
        rows->addLayout(operations);
        // NoFocus keeps a click on the strip from taking the keyboard away from the thumbnails.
        // The object name matters as well, because focusButton finds buttons by it.
        const auto stripButton = [this](const QString& caption, const QString& name, QHBoxLayout* row) {
            auto* button = new StripButton(caption, ThumbControlFrame);
            button->setObjectName(name);
            button->setFocusPolicy(Qt::NoFocus);
            row->addWidget(button);
            return button;
        };
        for (int i = 0; i < 4; ++i)
            connect(stripButton(QString::number(i + 1), QStringLiteral("ThumbPasteBtn%1").arg(i), pastes),
                    &QPushButton::clicked, this, [this, i] { pastePicture(false, i); });
        // In a folder "Copy" makes a second file, so the clipboard button is called "Clip" there.
        // A sheet has "Edit" in this place, and its clipboard button can be called "Copy".
        if (folder)
            connect(stripButton(QStringLiteral("Copy"), QStringLiteral("ThumbCopyBtn"), operations),
                    &QPushButton::clicked, this, [this] { copyPicture(false); });
        else
            connect(stripButton(QStringLiteral("Edit"), QStringLiteral("ThumbEditBtn"), operations),
                    &QPushButton::clicked, this, [this] { editPicture(false); });
        connect(stripButton(folder ? QStringLiteral("Cl&ip") : QStringLiteral("Cop&y"),
                            QStringLiteral("ThumbClipBtn"), operations),
                &QPushButton::clicked, this, [this] { clipToClipboard(false); });
        connect(stripButton(QStringLiteral("Delete"), QStringLiteral("ThumbDelBtn"), operations),
                &QPushButton::clicked, this, [this] { deletePicture(false); });
        // The touch-up tools turn the marked picture with it.
        stripButton(QStringLiteral("Rotate"), QStringLiteral("ThumbRotateBtn"), operations)
            ->setEnabled(false);
        ThumbPrintBtn =
            stripButton(QStringLiteral("Print &Layout"), QStringLiteral("ThumbPrintBtn"), operations);
        ThumbPrintBtn->setFocusPolicy(Qt::StrongFocus);
        ThumbPrintBtn->setToolTip(QStringLiteral(" Add picture to print layout "));
        connect(ThumbPrintBtn, &QPushButton::clicked, this, [this] { printLayoutFromThumbnails(); });
    }
    ThumbControlFrame->hide();
    ThumbScrol = new QScrollBar(Qt::Vertical, this);
    ThumbScrol->setObjectName(QStringLiteral("ThumbScrol"));
    ThumbScrol->setRange(0, 0);
    FileNameFrame = new QWidget(this);
    FileNameFrame->setObjectName(QStringLiteral("FileNameFrame"));
    FileNameFrame->setAutoFillBackground(true);
    // Tab reaches it; taking the focus marks the first cell in sight.
    FileNameFrame->setFocusPolicy(Qt::TabFocus);
    FileNameLabel = new QLabel(FileNameFrame);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setTextFormat(Qt::PlainText);
    PageLabel = new QLabel(FileNameFrame);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setAlignment(Qt::AlignCenter);
    UpDnFrame = new QWidget(FileNameFrame);
    auto* switches = new QHBoxLayout(UpDnFrame);
    switches->setContentsMargins(0, 0, 4, 0);
    // Index 0 is the next sheet and 1 the previous one; showStatus and eventFilter rely on this
    // order.
    for (int i = 0; i < 2; ++i) {
        auto* label =
            new QLabel(i == 0 ? QStringLiteral("Next Sheet") : QStringLiteral("Prev. Sheet"), UpDnFrame);
        label->setObjectName(QStringLiteral("UpDnLabel%1").arg(i));
        label->setCursor(Qt::PointingHandCursor);
        upDn_[std::size_t(i)] = label;
        switches->addWidget(label);
    }
    UpDnFrame->hide();
    Sizer = new QWidget(this);
    Sizer->setObjectName(QStringLiteral("Sizer"));

    const auto timer = [this](int ms, bool single) {
        auto* t = new QTimer(this);
        t->setInterval(ms);
        t->setSingleShot(single);
        return t;
    };
    TimerCaption = timer(500, false);
    // Single shot and restarted by each resizeEvent, so dragging the window's edge leads to one
    // ReFit, 300 ms after the last change of size.
    TimerResize = timer(300, true);
    TimerPages = timer(200, true);
    TimerShutdown = timer(folder ? 200 : 100, true);
    TimerMonitor = timer(1000, false);
    TimerNokey = timer(200, true);
    // The interval is only a starting value, which applySlideSettings and startSlideShow replace
    // with the user's delay.
    TimerSlide = timer(5000, false);
    // One zoom step each 40 ms, so 25 steps a second while it runs.
    TimerZoom = timer(40, false);
    // Closes a finder left open for 20 seconds but keeps its text; runSearch starts it again with
    // 10 seconds.
    TimerCancelFind = timer(20000, true);
    connect(TimerCaption, &QTimer::timeout, this, &PictureBrowserWindow::captionTick);
    connect(TimerNokey, &QTimer::timeout, this, [this] { host_.swallowKeyPress() = false; });
    connect(TimerSlide, &QTimer::timeout, this, [this] { ShowPic(slideForward_); });
    connect(TimerZoom, &QTimer::timeout, this, &PictureBrowserWindow::zoomTick);
    connect(TimerCancelFind, &QTimer::timeout, this, [this] { closeFinder(false); });
    connect(TimerResize, &QTimer::timeout, this, &PictureBrowserWindow::ReFit);
    connect(TimerPages, &QTimer::timeout, this, [this] { model_->pageTimerTick(); });
    connect(TimerShutdown, &QTimer::timeout, this, [this] { close(); });
    connect(TimerMonitor, &QTimer::timeout, this, &PictureBrowserWindow::watchMonitor);
    connect(ThumbScrol, &QScrollBar::valueChanged, this, &PictureBrowserWindow::scrollTo);
    connect(ThumbsFrame, &ThumbPane::hovered, this, [this](int n, QPoint global) {
        // Moves reported without a move are ignored.
        if (global == lastCursor_) return;
        lastCursor_ = global;
        if (model_->markCell(n, false)) showMark(true);
    });
    connect(ThumbsFrame, &ThumbPane::clicked, this, &PictureBrowserWindow::thumbnailClicked);
    // Siblings created later lie on top, so the picture covers the thumbnails and the control
    // panel, built next, covers the picture.
    Pic = new PicturePane(this);
    Pic->hide();
    connect(Pic, &PicturePane::pressed, this, &PictureBrowserWindow::picturePressed);
    connect(Pic, &PicturePane::moved, this, &PictureBrowserWindow::pictureMoved);
    connect(Pic, &PicturePane::released, this, &PictureBrowserWindow::pictureReleased);
    // The event filter compares its targets with the panel's buttons, so they are created before
    // the filter is installed.
    buildControlPanel(folder);
    // Key preview: the window sees every key before the focused control does.
    qApp->installEventFilter(this);
    wheel_ = new core::WheelHook(this);
    wheel_->hook(this, [this](int delta) { MouseWheelRolledS(delta); });
    host_.swallowKeyPress() = false;
    TimerCaption->start();
    TimerNokey->start();
    // A sheet's window starts this watch only after its listing, in startListing.
    if (folder) TimerMonitor->start();
    // Comes after all widgets exist, because it sets and reads their sizes.
    applyScale(scale_);
    resize(px(700 * kTwipsPerPixel), px(500 * kTwipsPerPixel));
}

// The order matters: the font sets the strip's size hint, the fixed sizes follow from both, and
// layoutInput then reads those sizes back from the widgets. At scale 1.5 the name bar becomes 495
// twips or 33 pixels, and the scroll bar 382.5 twips, which round to 26 pixels.
void PictureBrowserWindow::applyScale(double scale) {
    scale_ = scale;
    QFont font = QApplication::font();
    font.setPointSizeF(8.25 * scale);
    setFont(font);
    FileNameFrame->setFixedHeight(px(kFileNameFrameTwips * scale));
    ThumbScrol->setFixedWidth(px(kScrollBarTwips * scale));
    // Every caption whole in the new font, and never less than the design's size.
    ThumbControlFrame->layout()->invalidate();
    ThumbControlFrame->setFixedSize(ThumbControlFrame->layout()->sizeHint().expandedTo(
        QSize(px(kThumbStripTwips.width() * scale), px(kThumbStripTwips.height() * scale))));
    ThumbsFrame->layout = layThumbs(layoutInput());
}

// Brings the background, captions, slide interval, cursor and zoom button in line with the
// settings. It does not place the picture again, so a caller that changes the fit mode has to call
// fitPicture afterwards.
void PictureBrowserWindow::applySlideSettings(const SlideSettings& settings) {
    slideSettings_ = settings;
    QPalette back = ThumbsFrame->palette();
    back.setColor(QPalette::Window, settings.Background == 1 ? Qt::black : Qt::white);
    ThumbsFrame->setPalette(back);
    Pic->setPalette(back);
    ThumbsFrame->update();
    Pic->update();
    BackgroundBtn->setText(settings.Background == 1 ? QStringLiteral("White &Background")
                                                    : QStringLiteral("Black &Background"));
    DelayBtn->setText(delayCaption(settings));
    // The delay is in seconds and the timer counts milliseconds: 5 becomes 5000.
    TimerSlide->setInterval(settings.Delay * 1000);
    FitText->setText(fitModeCaption(settings));
    ZoomBtn->setEnabled(settings.FitMode == kFullSize);
    Pic->setCursor(settings.FitMode == kFullSize ? Qt::SizeAllCursor : Qt::ArrowCursor);
}

// The zero timer puts the listing off until the event loop runs again, so the caller gets control
// back first. With the window as its context, the call is dropped if the window is destroyed
// before that.
void PictureBrowserWindow::startListing() {
    QTimer::singleShot(0, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        model_->LoadList();
        QApplication::restoreOverrideCursor();
        // A sheet can open straight on one clip, with -1 meaning none. GotoThisPic needs the list,
        // so this has to follow LoadList.
        if (model_->kind() == BrowserKind::Sheet) {
            if (model_->opening().startClip != -1) GotoThisPic(model_->opening().startClip);
            TimerMonitor->start();
        }
    });
}

// Converts the widgets' present pixel sizes to twips for layThumbs; a client width of 700 pixels
// becomes 10500. The bar and strip sizes must be up to date, which is why applyScale sets them
// before it calls this.
ThumbLayoutInput PictureBrowserWindow::layoutInput() const {
    ThumbLayoutInput in;
    in.kind = model_->kind();
    in.clientWidth = width() * kTwipsPerPixel;
    in.clientHeight = height() * kTwipsPerPixel;
    in.scale = scale_;
    in.screenScale = scale_;
    in.scrollBarWidth = ThumbScrol->width() * kTwipsPerPixel;
    in.fileNameFrameHeight = FileNameFrame->height() * kTwipsPerPixel;
    in.stripHeight = ThumbControlFrame->height() * kTwipsPerPixel;
    in.twipsPerPixel = kTwipsPerPixel;
    return in;
}

// If the model cannot go to the cell, the view stays as it is, but a running slide show has been
// stopped already.
void PictureBrowserWindow::GotoThisPic(int cell) {
    stopSlideShow();
    if (!model_->GotoThisPic(cell)) return;
    showMark(true);
    openSingleAt(model_->currentIndex());
}

// Handlers of this window, closeEvent among them, can run inside this call, while the model that
// made it is at work. That is why closeEvent asks the model first and deletePicture refuses during
// a build.
void PictureBrowserWindow::letEventsThrough() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

void PictureBrowserWindow::showMessage(const QString& text) {
    host_.showMessage(text);
}

// Only starts a timer, so the window is never closed from within this call.
void PictureBrowserWindow::closeSoon() {
    TimerShutdown->start();
}

// Each start begins the 200 ms anew, so several page changes in quick succession end in a single
// tick. The switches stay disabled until showStatus sets them from the model.
void PictureBrowserWindow::startPageTimer() {
    upDn_[0]->setEnabled(false);
    upDn_[1]->setEnabled(false);
    TimerPages->start();
}

void PictureBrowserWindow::showStatus() {
    PageLabel->setText(model_->pageLabel());
    upDn_[0]->setEnabled(model_->nextEnabled());
    upDn_[1]->setEnabled(model_->previousEnabled());
    UpDnFrame->setVisible(model_->pageCount() > 1);
}

// Brings the pane back to the window's height and to the top; placeCell lets it grow again as
// cells arrive. The layout is computed before applyLeastSize, which takes the row height from it.
void PictureBrowserWindow::pageStarted() {
    showStatus();
    ThumbControlFrame->hide();
    FileNameLabel->clear();
    ThumbsFrame->layout = layThumbs(layoutInput());
    ThumbScrol->setValue(0);
    ThumbsFrame->setGeometry(0, 0, width() - ThumbScrol->width(), height());
    ThumbsFrame->update();
    applyLeastSize();
}

// The pane only grows here, so cells built out of view never shrink it; pageStarted and ReFit set
// it back.
void PictureBrowserWindow::placeCell(int cell) {
    const int bottom = px(ThumbsFrame->layout.paneHeightFor(cell));
    if (bottom > ThumbsFrame->height()) ThumbsFrame->resize(ThumbsFrame->width(), bottom);
    const double over = (ThumbsFrame->height() - height()) * kTwipsPerPixel;
    // One scroll bar unit is 100 twips. A pane of 1200 pixels in a window of 500 leaves 700
    // pixels, which are 10500 twips and give a maximum of 105.
    ThumbScrol->setMaximum(std::max(0, int(nearest(nearest(over) / 100))));
    const double rows = std::max(1, ThumbsFrame->layout.rows - 1);
    // A page step is one row less than the rows in the layout, but at least one row. With a row
    // and its gap at 2000 twips and 4 rows, it is 2000 * 3 / 100 = 60 units.
    ThumbScrol->setPageStep(std::max(
        1, int(nearest((ThumbsFrame->layout.rowGap + ThumbsFrame->layout.cellHeight) * rows / 100))));
}

void PictureBrowserWindow::cellBuilt(int cell) {
    applyLeastSize();
    placeCell(cell);
    // The 4 extra pixels cover the marker's rim around the cell.
    ThumbsFrame->update(ThumbsFrame->cellRect(cell).adjusted(-4, -4, 4, 4));
    // The marked cell may be built after it was marked, and showMark did nothing until then.
    // Passing false keeps the page from jumping under the user while it is being built.
    if (cell == model_->markedCell()) showMark(false);
}

// Moves the button strip below the marked cell, shows the picture's name and, if asked, scrolls
// until both cell and strip are in sight. The marked number can be ahead of the build, in which
// case nothing happens until cellBuilt calls this again.
void PictureBrowserWindow::showMark(bool scrollIntoView) {
    const int n = model_->markedCell();
    if (n <= 0 || n > model_->loadedCells()) return;
    ThumbsFrame->markerShown = true;
    ThumbsFrame->update();
    const QRect cell = ThumbsFrame->cellRect(n);
    const int clientWidth = width() - ThumbScrol->width();
    // Centres the strip under the cell: a cell at 300 with a width of 120 and a strip of 200 give
    // 300 - 40 = 260. The clamp below keeps it within the window, and at 0 when the strip is wider
    // than the window.
    int left = cell.left() - (ThumbControlFrame->width() - cell.width()) / 2;
    left = std::clamp(left, 0, std::max(0, clientWidth - ThumbControlFrame->width()));
    // QRect::bottom() is the last row inside the cell, hence the + 1; the 4 pixels leave room for
    // the marker's rim.
    const int top = cell.bottom() + 1 + 4;
    ThumbControlFrame->move(left, top);
    // Below the last row the strip would reach past the pane and be cut off, so the pane grows to
    // hold it.
    if (top + ThumbControlFrame->height() > ThumbsFrame->height())
        ThumbsFrame->resize(ThumbsFrame->width(), top + ThumbControlFrame->height() + 4);
    if (scrollIntoView) {
        const int paneTop = ThumbsFrame->y();
        const int stripBottom = paneTop + top + ThumbControlFrame->height();
        int newTop = paneTop;
        // Scrolls just as far as needed: with the pane at 0, a window of 500 and the strip ending
        // at 560, the pane moves to -60.
        if (stripBottom > height()) newTop = paneTop - (stripBottom - height());
        const int rowGapPx = px(ThumbsFrame->layout.rowGap);
        // Comes second, so it wins when cell and strip do not both fit: the cell's top stays
        // visible and the strip may be cut off.
        if (newTop + cell.top() < rowGapPx - 4) newTop = rowGapPx - 4 - cell.top();
        newTop = std::min(0, newTop);
        ThumbsFrame->move(0, newTop);
        const double over = (ThumbsFrame->height() - height()) * kTwipsPerPixel;
        // With its signals on, the bar would call scrollTo, which places the pane in whole units
        // of 100 twips and would undo the exact position. A pane at -61 pixels is 915 twips, so
        // the bar gets 9, and scrollTo(9) would move the pane to -60.
        QSignalBlocker quiet(ThumbScrol);
        ThumbScrol->setMaximum(std::max(0, int(nearest(nearest(over) / 100))));
        ThumbScrol->setValue(int(nearest(std::abs(newTop * kTwipsPerPixel) / 100)));
    }
    ThumbControlFrame->show();
    ThumbControlFrame->raise();
    FileNameLabel->setText(model_->fileNameLabel());
}

// Marks the first cell whose top edge lies inside the window, so that tabbing to the name bar does
// not jump to a mark scrolled out of sight. It does nothing while the button strip is hidden.
void PictureBrowserWindow::fileNameFrameFocused() {
    if (!ThumbControlFrame->isVisible()) return;
    for (int n = 1; n <= model_->loadedCells(); ++n) {
        if (ThumbsFrame->y() + ThumbsFrame->cellRect(n).top() <= 0) continue;
        model_->markCell(n, false);
        showMark(true);
        return;
    }
}

// Value 9 is 900 twips, which puts the pane at -60 pixels.
void PictureBrowserWindow::scrollTo(int value) {
    const int top = -px(100.0 * value);
    ThumbsFrame->move(0, top);
    // Keeps the pane's lower edge from rising above the window's. With a window of 500 pixels, a
    // pane of 540 at -60 ends at 480, so it is made 560 high.
    if (ThumbsFrame->y() + ThumbsFrame->height() < height())
        ThumbsFrame->resize(ThumbsFrame->width(), -top + height());
}

// The slow part of a resize, run when TimerResize expires: a new layout, with the page scrolled
// back to its top. The last loaded cell gives the height the whole page needs.
void PictureBrowserWindow::ReFit() {
    if (singleView_) fitPicture();
    if (touchUp_) touchUp_->windowResized();
    ThumbsFrame->layout = layThumbs(layoutInput());
    ThumbsFrame->setGeometry(0, 0, width() - ThumbScrol->width(), height());
    if (model_->loadedCells() > 0) {
        const int last = model_->loadedCells();
        ThumbsFrame->resize(ThumbsFrame->width(),
                            std::max(height(), px(ThumbsFrame->layout.paneHeightFor(last))));
        placeCell(last);
        // The pane was put at the top above, so the bar has to agree with it. The mark is then
        // shown without scrolling, which would leave the top again.
        ThumbScrol->setValue(0);
        if (model_->markedCell() > 0) showMark(false);
    }
    ThumbsFrame->update();
}

// Only places the widgets, which is cheap enough for each step of a drag; laying out the cells is
// left to ReFit. A minimised window is skipped, so its size does not disturb the layout.
void PictureBrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    stateValue_ = isMaximized() ? 2 : 0;
    applyLeastSize();
    const int scrollWidth = ThumbScrol->width();
    FileNameFrame->setGeometry(-1, 0, width() - scrollWidth + px(60), FileNameFrame->height());
    const int frameHeight = FileNameFrame->height();
    const int switchesWidth = UpDnFrame->sizeHint().width();
    FileNameLabel->setGeometry(4, 0, width() - scrollWidth - switchesWidth - 8, frameHeight);
    PageLabel->setGeometry(0, 0, width() - scrollWidth, frameHeight);
    PageLabel->lower();
    UpDnFrame->setGeometry(FileNameFrame->width() - switchesWidth - px(60), 0, switchesWidth, frameHeight);
    const bool maximised = isMaximized();
    Sizer->setVisible(!maximised);
    Sizer->setGeometry(width() - scrollWidth, height() - scrollWidth, scrollWidth, scrollWidth);
    // The bar stops short of the corner to leave a square for the Sizer. A maximised window has no
    // Sizer, so there the bar takes the full height.
    ThumbScrol->setGeometry(width() - scrollWidth, 0, scrollWidth,
                            maximised ? height() : height() - scrollWidth);
    if (ThumbsFrame->height() < height() || ThumbsFrame->width() != width() - scrollWidth)
        ThumbsFrame->resize(width() - scrollWidth, std::max(height(), ThumbsFrame->height()));
    Pic->setGeometry(rect());
    // The name bar must lie above the thumbnails, and in the single view the control panel must
    // lie above the picture, which fills the window.
    FileNameFrame->raise();
    if (singleView_) ControlFrame->raise();
    TimerResize->start();
}

void PictureBrowserWindow::applyLeastSize() {
    // By the cells built on the page: the window manager refuses a narrower window as soon as
    // the page has them, not only from the next resize on.
    const int cells = model_->loadedCells();
    // In pixels this is 267 up to 86 cells, 500 from 87 to 193 and 700 from 194 on.
    const double leastWidth = cells < 87 ? 4000 : cells < 194 ? 7500 : 10500;
    const ThumbLayout layout = ThumbsFrame->layout;
    // High enough for one row with its gap, the button strip under it and 4 pixels more.
    const double leastHeight =
        layout.rowGap + layout.cellHeight + ThumbControlFrame->height() * kTwipsPerPixel + 4 * kTwipsPerPixel;
    setMinimumSize(std::max(px(2400), px(leastWidth)), std::max(px(1800), px(leastHeight)));
}

// The model may refuse the close, and the window then stays open; emergencyExit() is passed on for
// it to weigh. Once accepted, the timers, the filter and the wheel hook are taken down at once,
// because the object itself is deleted only later and would otherwise go on receiving input.
void PictureBrowserWindow::closeEvent(QCloseEvent* event) {
    if (!model_->closeRequested(host_.emergencyExit())) {
        event->ignore();
        return;
    }
    TimerCaption->stop();
    TimerMonitor->stop();
    TimerSlide->stop();
    TimerZoom->stop();
    qApp->removeEventFilter(this);
    wheel_->unhook();
    if (notice_) notice_->close();
    event->accept();
    // close() can be called again before the deletion takes place; the flag keeps `unloaded` from
    // being sent twice.
    if (!unloadedOnce_) {
        unloadedOnce_ = true;
        emit unloaded();
    }
}

// Installed on the application, so it sees the events of each widget in the program and has to
// sort out its own. Returning true ends an event here, and false lets it go on to its widget.
bool PictureBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool mouseEvent =
        type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove;
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys for other windows, dialogs and the notice included, pass untouched.
        if (!widget || widget->window() != this) return false;
        // Only the first receiver: a key a control ignores goes on to its parents.
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && focus->window() == this ? focus : this;
        if (widget != first) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A press is held back only if keyDown used it. A release goes to keyUp and then still
        // reaches the control, so a focused button gets the release of its Space key.
        if (type == QEvent::KeyPress) return keyDown(key, watched);
        if (printEnterSwallowed(key)) return true;
        keyUp(key, watched);
        return false;
    }
    if (mouseEvent && (watched == DelayBtn || watched == ChangeBtn || watched == FindBtn)) {
        // A right-button release on a two-direction button is a click the other way.
        auto* button = static_cast<QPushButton*>(watched);
        if (type == QEvent::MouseButtonPress) pressedButton_ = static_cast<QMouseEvent*>(event)->button();
        // Left clicks arrive through the clicked signal, which QPushButton sends only for the left
        // button. The right button therefore has to be caught here, and a disabled button ignores
        // it.
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && button->isEnabled()) {
            if (watched == DelayBtn) setDelay(false);
            if (watched == ChangeBtn) changeFitMode(false);
            if (watched == FindBtn) closeFinder(false);
            return true;
        }
        return false;
    }
    if (mouseEvent && type == QEvent::MouseButtonRelease && watched == RenameBtn &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        closeRename();
        return true;
    }
    // Losing the focus hides only the red rim; the model keeps the marked cell, and the next
    // showMark draws the rim again.
    if (watched == FileNameFrame && (type == QEvent::FocusIn || type == QEvent::FocusOut)) {
        if (type == QEvent::FocusIn) {
            fileNameFrameFocused();
        } else {
            ThumbsFrame->markerShown = false;
            ThumbsFrame->update();
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease && watched == Nameframe &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A click on the name label is "Rename".
        renameClicked();
        return true;
    }
    if (watched == ZoomBtn && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
        if (!ZoomBtn->isEnabled()) return false;
        // Zooming lasts as long as the mouse button is held: the left one zooms in, another one
        // zooms out. The event goes on to the button afterwards, so it is still drawn as pressed.
        if (type == QEvent::MouseButtonPress) {
            stopSlideShow();
            zoomIn_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            TimerZoom->start();
        } else {
            TimerZoom->stop();
        }
        return false;
    }
    if (mouseEvent && (watched == Dragger || watched == ContolX || watched == Sizer)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Global positions are needed because the dragged widget moves with the pointer, which
        // would shift its local coordinates as well. dragLast_ is renewed on each move, so each
        // one adds only the distance since the move before.
        if (type == QEvent::MouseButtonPress) dragLast_ = mouse->globalPosition().toPoint();
        if (type == QEvent::MouseMove && mouse->buttons() != Qt::NoButton) {
            const QPoint now = mouse->globalPosition().toPoint();
            if (watched == Dragger) ControlFrame->move(ControlFrame->pos() + now - dragLast_);
            if (watched == Sizer) resize(size() + QSize(now.x() - dragLast_.x(), now.y() - dragLast_.y()));
            dragLast_ = now;
        }
        if (type == QEvent::MouseButtonRelease) {
            if (watched == ContolX) backToThumbnails();
            if (watched == Sizer) ThumbScrol->setFocus();
        }
        return watched != Sizer;
    }
    if (type == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i)
            if (watched == upDn_[std::size_t(i)] && upDn_[std::size_t(i)]->isEnabled()) {
                model_->changePage(i == 0 ? 1 : -1);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void PictureBrowserWindow::watchMonitor() {
    // With the left button down the window may still be on its way between monitors, so the check
    // waits for the release. It runs again a second later.
    if (isMinimized() || (QApplication::mouseButtons() & Qt::LeftButton)) return;
    const double now = host_.monitorAt(geometry().center()).Scale;
    // The scale is a double, so it is compared with a small tolerance and not for equality.
    if (std::abs(now - scale_) < 1e-6) return;
    // Laid out again in place for the new scale, and maximised there.
    applyScale(now);
    model_->setScale(now);
    showMaximized();
}

// The notice is built, placed and shown on the first call; a later call only changes the number
// and does not bring a closed notice back.
void PictureBrowserWindow::showListingNotice(int count) {
    if (!notice_) {
        notice_ = new MultiPageNotice(this);
        notice_->adjustSize();
        // Centred on the window's monitor: at the first opening the window is not yet maximised.
        const QRect on = core::twipsToPixels(host_.monitorAt(frameGeometry().center()).box());
        notice_->move(on.center() - QPoint(notice_->width() / 2, notice_->height() / 2));
        notice_->show();
    }
    notice_->Counter->setText(QString::number(count));
}

// Also false when no notice was made.
bool PictureBrowserWindow::listingNoticeCancelled() {
    return notice_ && notice_->cancelled;
}

void PictureBrowserWindow::closeListingNotice() {
    if (notice_) notice_->close();
}

// Starts the notice's own 4 seconds, unless the user has closed it already.
void PictureBrowserWindow::closeListingNoticeLater() {
    if (notice_ && notice_->isVisible()) notice_->TimerMultiPage->start();
}

// The single view.

void PictureBrowserWindow::buildControlPanel(bool folder) {
    // The panel is a grid of five columns in which eventFilter does the dragging and the closing,
    // since Dragger and ContolX are plain labels without signals.
    ControlFrame = new QFrame(this);
    ControlFrame->setObjectName(QStringLiteral("ControlFrame"));
    static_cast<QFrame*>(ControlFrame)->setFrameShape(QFrame::Box);
    ControlFrame->setAutoFillBackground(true);
    auto* grid = new QGridLayout(ControlFrame);
    grid->setContentsMargins(2, 2, 2, 4);
    grid->setSpacing(2);
    // The panel follows its controls: captions set later (the touch-up tools' and the slide
    // settings') and the rename box widen or heighten it, so every caption stays whole.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    Dragger = new QLabel(QStringLiteral(" Control Panel"), ControlFrame);
    Dragger->setObjectName(QStringLiteral("Dragger"));
    Dragger->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
    Dragger->setCursor(Qt::SizeAllCursor);
    ContolX = new QLabel(QStringLiteral(" x"), ControlFrame);
    ContolX->setObjectName(QStringLiteral("ContolX"));
    ContolX->setStyleSheet(QStringLiteral("background: #000080; color: white;"));
    grid->addWidget(Dragger, 0, 0, 1, 4);
    grid->addWidget(ContolX, 0, 4);
    const auto button = [this](const QString& caption, const QString& name, const QString& tip = {}) {
        auto* b = new QPushButton(caption, ControlFrame);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(true);
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    const char* navigation[] = {"<", ">", "<<", ">>", "X"};
    const char* tips[] = {" Previous Picture ", " Next Picture ", " Slide Show Backwards", " Slide Show ",
                          " Stop Slide Show "};
    // The index is the button's meaning: 0 back, 1 forward, 2 and 3 a slide show backwards and
    // forwards, 4 stop. Button 4 has no branch of its own because stopSlideShow runs first for
    // each of them.
    for (int i = 0; i < 5; ++i) {
        Btn[std::size_t(i)] = button(QString::fromLatin1(navigation[i]), QStringLiteral("Btn%1").arg(i),
                                     QString::fromLatin1(tips[i]));
        grid->addWidget(Btn[std::size_t(i)], 1, i);
        connect(Btn[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            stopSlideShow();
            if (i == 0 || i == 1) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                ShowPic(i == 1);
                QApplication::restoreOverrideCursor();
            } else if (i == 2 || i == 3) {
                startSlideShow(i == 3);
            }
        });
    }
    DelayBtn = button(QString(), QStringLiteral("DelayBtn"),
                      QStringLiteral(" Slide show delay. Left Click = Increase. Right Click = decrease. "));
    ChangeBtn =
        button(QStringLiteral("< C&hange"), QStringLiteral("ChangeBtn"),
               QStringLiteral(" Change the display of pictures which are larger than the window size. "));
    FitText = new QLabel(ControlFrame);
    FitText->setObjectName(QStringLiteral("FitText"));
    ZoomBtn = button(QStringLiteral("Zoom"), QStringLiteral("ZoomBtn"),
                     QStringLiteral("Left mouse Btn. -  Zoom in    Right mouse Btn.  -  Zoom out "));
    BackgroundBtn = button(QString(), QStringLiteral("BackgroundBtn"),
                           QStringLiteral(" Change the screen background color "));
    FindBtn = button(QStringLiteral("Find"), QStringLiteral("FindBtn"),
                     folder ? QStringLiteral(" Find by file name - Rt click cancel ")
                            : QStringLiteral(" Find by clip name "));
    FindText = new QLineEdit(ControlFrame);
    FindText->setObjectName(QStringLiteral("FindText"));
    FindText->hide();
    Nameframe = new QLabel(ControlFrame);
    Nameframe->setObjectName(folder ? QStringLiteral("Nameframe") : QStringLiteral("NameFrame"));
    Nameframe->setTextFormat(Qt::PlainText);
    Nameframe->setAutoFillBackground(true);
    // A long name stays within the panel's width rather than widening it.
    Nameframe->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Text1 = new QLineEdit(ControlFrame);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    grid->addWidget(DelayBtn, 2, 0);
    // ChangeBtn and FindText share this grid cell, so only one may be visible: findClicked swaps
    // them one way and closeFinder the other.
    grid->addWidget(ChangeBtn, 2, 1);
    grid->addWidget(FindText, 2, 1);
    grid->addWidget(FitText, 2, 2, 1, 3);
    grid->addWidget(ZoomBtn, 3, 0);
    grid->addWidget(BackgroundBtn, 3, 1, 1, 2);
    grid->addWidget(FindBtn, 3, 3, 1, 2);
    grid->addWidget(Nameframe, 4, 0, 1, 5);
    grid->addWidget(Text1, 5, 0, 1, 5);
    // The picture and clip operations, touch-up, saving and printing act on the shown picture;
    // they come with those operations.
    const QStringList later = {"PicPasteBtn0", "PicPasteBtn1",   "PicPasteBtn2",
                               "PicPasteBtn3", "ClipBtn",        folder ? "CopyBtn" : "EditBtn",
                               "DelBtn",       "RenameBtn",      "SaveAsBtn",
                               "PrintBtn",     "CropBtn",        "RotateBtn",
                               "RedEyeBtn",    "PHotoEnhanceBtn"};
    // Read in step with the names above: the same index gives a button's name and its caption, so
    // an entry added to one list needs its partner in the other.
    const QStringList captions = {"1",
                                  "2",
                                  "3",
                                  "4",
                                  folder ? "Clip" : "Copy",
                                  folder ? "Cop&y" : "Edit",
                                  "Delete",
                                  "Rename",
                                  "Save As",
                                  "Print",
                                  "Crop",
                                  "Rotate",
                                  "Red Eye",
                                  "Enhance"};
    // The paste buttons stand under their label.
    auto* pasteLabel = new QLabel(QStringLiteral("Paste....."), ControlFrame);
    pasteLabel->setObjectName(QStringLiteral("PasteLabel"));
    grid->addWidget(pasteLabel, 6, 0, 1, 4);
    // Fills the rows from 7 on, five buttons to a row: index 9, the print button, lands in row 8,
    // column 4. The buttons start disabled, and the code below enables those it connects.
    for (int i = 0; i < later.size(); ++i) {
        QPushButton* b = button(captions[i], later[i]);
        b->setEnabled(false);
        grid->addWidget(b, 7 + i / 5, i % 5);
    }
    if (folder) {
        auto* copy = findChild<QPushButton*>(QStringLiteral("CopyBtn"));
        copy->setEnabled(true);
        connect(copy, &QPushButton::clicked, this, [this] { copyPicture(true); });
    }
    for (int i = 0; i < 4; ++i) {
        auto* paste = findChild<QPushButton*>(QStringLiteral("PicPasteBtn%1").arg(i));
        paste->setEnabled(true);
        connect(paste, &QPushButton::clicked, this, [this, i] { pastePicture(true, i); });
    }
    auto* clip = findChild<QPushButton*>(QStringLiteral("ClipBtn"));
    clip->setEnabled(true);
    connect(clip, &QPushButton::clicked, this, [this] { clipToClipboard(true); });
    PrintBtn = findChild<QPushButton*>(QStringLiteral("PrintBtn"));
    PrintBtn->setText(QStringLiteral("Print &Layout"));
    PrintBtn->setToolTip(QStringLiteral(" Add picture to print layout "));
    PrintBtn->setEnabled(true);
    connect(PrintBtn, &QPushButton::clicked, this, [this] { printLayoutFromSingleView(); });
    auto* del = findChild<QPushButton*>(QStringLiteral("DelBtn"));
    del->setEnabled(true);
    connect(del, &QPushButton::clicked, this, [this] { deletePicture(true); });
    RenameBtn = findChild<QPushButton*>(QStringLiteral("RenameBtn"));
    RenameBtn->setEnabled(true);
    connect(RenameBtn, &QPushButton::clicked, this, &PictureBrowserWindow::renameClicked);
    if (!folder) {
        auto* edit = findChild<QPushButton*>(QStringLiteral("EditBtn"));
        edit->setEnabled(true);
        connect(edit, &QPushButton::clicked, this, [this] { editPicture(true); });
    }
    connect(DelayBtn, &QPushButton::clicked, this, [this] { setDelay(true); });
    connect(ChangeBtn, &QPushButton::clicked, this, [this] { changeFitMode(true); });
    connect(BackgroundBtn, &QPushButton::clicked, this, &PictureBrowserWindow::switchBackground);
    connect(FindBtn, &QPushButton::clicked, this, &PictureBrowserWindow::findClicked);
    for (QWidget* watched : {static_cast<QWidget*>(DelayBtn), static_cast<QWidget*>(ChangeBtn),
                             static_cast<QWidget*>(FindBtn), static_cast<QWidget*>(ZoomBtn)})
        watched->setAttribute(Qt::WA_Hover);
    ControlFrame->adjustSize();
    ControlFrame->move(4, 4);
    // Stays hidden until openSingleAt shows the panel.
    ControlFrame->hide();
}

QSizeF PictureBrowserWindow::clientSize() const {
    return QSizeF(width(), height());
}

// Positions count from 1 and the list from 0, hence the - 1. Loading also closes the rename box,
// because confirmRename renames the picture current at that moment and the text in the box was
// meant for another one.
LoadedPicture PictureBrowserWindow::LoadPics(int position) {
    if (position < 1 || position > model_->count()) return {};
    Text1->hide();
    renameOpen_ = false;
    return loadListedPicture(files_, model_->kind(), model_->list()[std::size_t(position - 1)]);
}

bool PictureBrowserWindow::loads(int position) {
    return !LoadPics(position).failed;
}

void PictureBrowserWindow::openSingleView(int cell) {
    if (cell < 1 || cell > model_->loadedCells()) return;
    // Turns a cell of the page into a list position: cell 3 on page 2 is kPicturesPerPage + 3.
    openSingleAt((model_->page() - 1) * kPicturesPerPage + cell);
}

// Switches the window to the single view and shows the given picture. Pic is made visible before
// showAndPreload, which repaints at once only when the pane is visible.
void PictureBrowserWindow::openSingleAt(int position) {
    if (position < 1 || position > model_->count()) return;
    hidePrintPanel();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    singleView_ = true;
    FileNameFrame->hide();
    ThumbScrol->hide();
    ThumbsFrame->hide();
    ThumbsFrame->setEnabled(false);
    Pic->setGeometry(rect());
    Pic->show();
    showControlPanel(true);
    steps_.stepToPosition(position, model_->count());
    showAndPreload();
    QApplication::restoreOverrideCursor();
}

// Ends whatever belongs to the single view, such as the slide show, zoom and finder, before the
// widgets are swapped. The mark then moves to the picture shown last, so the user finds the place
// again.
void PictureBrowserWindow::backToThumbnails() {
    stopSlideShow();
    hidePrintPanel();
    TimerZoom->stop();
    keyboardZoom_ = false;
    closeFinder(true);
    showControlPanel(false);
    singleView_ = false;
    Pic->hide();
    ThumbScrol->show();
    FileNameFrame->show();
    ThumbsFrame->show();
    ThumbsFrame->setEnabled(true);
    ThumbScrol->setFocus();
    const int position = steps_.currentIndex();
    if (position < 1 || position > model_->count()) return;
    const int cell = cellOf(position);
    // The picture's page may still be under construction, as ShowMainPic only asks for the change
    // of page. Without a cell to mark, the host is told the picture's name instead.
    if (pageOf(position) != model_->page() || cell > model_->loadedCells()) {
        host_.showJustLoading(model_->list()[std::size_t(position - 1)].name, this);
        return;
    }
    if (model_->markCell(cell, true)) showMark(true);
}

void PictureBrowserWindow::ShowPic(bool forward) {
    if (model_->count() == 0) return;
    steps_.step(forward, model_->count());
    showAndPreload();
}

// repaint() draws immediately, whereas update() would leave the old picture standing until
// loadNeighbours had returned.
void PictureBrowserWindow::showAndPreload() {
    ShowMainPic();
    // The picture is on the screen before its neighbours load.
    if (Pic->isVisible()) Pic->repaint();
    steps_.loadNeighbours(model_->count());
}

// Hands the picture held by steps_ to the pane, along with everything that depends on it: the
// name, the fit, the zoom button, the touch-up tools and the print panel.
void PictureBrowserWindow::ShowMainPic() {
    const int position = steps_.currentIndex();
    if (position < 1 || position > model_->count()) return;
    const PictureEntry& entry = model_->list()[std::size_t(position - 1)];
    showName(entry);
    Pic->picture = steps_.Pic();
    // The size that counts as 100 percent: 800 by 600 at a screen scale of 1.5 is 1200 by 900.
    // CenterIt, zoomStep and viewFacts measure against it.
    full_ = QSizeF(Pic->picture.size()) * model_->opening().screenScale;
    fitPicture();
    ZoomBtn->setEnabled(slideSettings_.FitMode == kFullSize);
    if (touchUp_) touchUp_->pictureShown();
    printPictureChanged();
    // The thumbnails follow the single view onto the picture's page.
    const int page = pageOf(position);
    // changePage takes a distance, not a page number: from page 2 to page 5 it gets 3.
    if (page != model_->page()) model_->changePage(page - model_->page());
}

void PictureBrowserWindow::showName(const PictureEntry& entry) {
    if (model_->kind() == BrowserKind::Folder) {
        Nameframe->setText(entry.name);
        return;
    }
    Nameframe->setText(entry.caption);
    // The clip's colour, stored with red in the low byte.
    const quint32 colour = quint32(entry.colour);
    QPalette back = Nameframe->palette();
    // A value of 0xFF8000 therefore reads as red 0x00, green 0x80 and blue 0xFF.
    back.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    Nameframe->setPalette(back);
}

// Computes the place afresh from the full size, which discards any zoom or drag. Esc uses it in
// this way to undo a zoom.
void PictureBrowserWindow::fitPicture() {
    Pic->place = CenterIt(full_, clientSize(), slideSettings_.FitMode);
    Pic->update();
}

// Shows an image that does not come from steps_, so the next ShowMainPic replaces it with the one
// steps_ holds.
void PictureBrowserWindow::showChangedPicture(const QImage& picture) {
    Pic->picture = picture;
    full_ = QSizeF(picture.size()) * model_->opening().screenScale;
    fitPicture();
}

void PictureBrowserWindow::showPositionAgain(int position) {
    if (position < 1 || position > model_->count()) return;
    steps_.showPosition(position, model_->count());
    showAndPreload();
}

void PictureBrowserWindow::refreshCells() {
    showStatus();
    if (model_->loadedCells() > 0) placeCell(model_->loadedCells());
    ThumbsFrame->update();
}

void PictureBrowserWindow::swallowNextKey() {
    host_.swallowKeyPress() = true;
}

void PictureBrowserWindow::stopSlideShow() {
    TimerSlide->stop();
}

// The first picture appears at once, and the timer starts only afterwards, so loading time does
// not shorten its stay.
void PictureBrowserWindow::startSlideShow(bool forward) {
    if (forward) hidePrintPanel();
    showControlPanel(false);
    slideForward_ = forward;
    ShowPic(forward);
    TimerSlide->start(slideSettings_.Delay * 1000);
    // The show may have been started with Enter on its button. Without the flag the release of
    // that key would reach singleViewKeyUp, find the panel hidden and bring it back.
    if (forward) host_.swallowKeyPress() = true;
}

void PictureBrowserWindow::saveSlideIni() {
    if (!slideIniFolder.isEmpty()) SaveSlideIni(files_, slideIniFolder, slideSettings_);
}

// True comes from the clicked signal and false from a right-button release in eventFilter;
// nextDelay chooses the value for either.
void PictureBrowserWindow::setDelay(bool leftButton) {
    slideSettings_.Delay = qint16(nextDelay(slideSettings_.Delay, leftButton));
    // A running show goes on at the new pace.
    TimerSlide->setInterval(slideSettings_.Delay * 1000);
    DelayBtn->setText(delayCaption(slideSettings_));
    saveSlideIni();
}

// applySlideSettings updates the captions and the cursor but leaves the picture where it is, so
// fitPicture has to follow.
void PictureBrowserWindow::changeFitMode(bool leftButton) {
    slideSettings_.FitMode = qint16(nextFitMode(slideSettings_.FitMode, leftButton));
    saveSlideIni();
    applySlideSettings(slideSettings_);
    fitPicture();
}

void PictureBrowserWindow::switchBackground() {
    slideSettings_.Background = slideSettings_.Background == 1 ? 0 : 1;
    applySlideSettings(slideSettings_);
    saveSlideIni();
}

// The button opens the finder, starts the search once there is text, and sounds a warning if the
// box is still empty. Only one text box is open at a time, so the rename box closes.
void PictureBrowserWindow::findClicked() {
    stopSlideShow();
    if (!finderOpen_) {
        ChangeBtn->hide();
        FindText->show();
        finderOpen_ = true;
        // Keeps the release of the Enter that opened the finder from starting a search. A mouse
        // click has no such release, so TimerNokey clears the flag after 200 ms, before it can
        // swallow a real key.
        host_.swallowKeyPress() = true;
        TimerCancelFind->start(20000);
        TimerNokey->start();
        FindText->setFocus();
        FindText->selectAll();
        Text1->hide();
        renameOpen_ = false;
    } else if (!FindText->text().isEmpty()) {
        runSearch();
    } else {
        FindText->setFocus();
        host_.playExclamation();
    }
}

// With false the text stays in the hidden box, and findClicked selects it when the finder opens
// again.
void PictureBrowserWindow::closeFinder(bool emptyIt) {
    TimerCancelFind->stop();
    if (emptyIt) FindText->clear();
    FindText->hide();
    ChangeBtn->show();
    finderOpen_ = false;
}

// Without a match the shown picture stays, and the text is selected to be typed over. The wait
// cursor is taken off before the warning sounds, and the finder then stays open for another 10
// seconds.
void PictureBrowserWindow::runSearch() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<int> found =
        findit(model_->list(), model_->kind(), steps_.currentIndex(), FindText->text(), *this);
    if (found) {
        steps_.stepToPosition(*found, model_->count());
        showAndPreload();
    }
    QApplication::restoreOverrideCursor();
    if (!found) {
        FindText->setFocus();
        FindText->selectAll();
        host_.playExclamation();
    }
    TimerCancelFind->start(10000);
}

void PictureBrowserWindow::showControlPanel(bool shown) {
    ControlFrame->setEnabled(shown);
    ControlFrame->setVisible(shown);
    if (shown) ControlFrame->raise();
}

// A snapshot of what is open, from which helpLine makes the window title and escapeAction picks
// what Esc does.
ViewFacts PictureBrowserWindow::viewFacts() const {
    ViewFacts facts;
    facts.thumbnails = !singleView_;
    facts.controlPanel = singleView_ && ControlFrame->isVisible();
    facts.slideShow = TimerSlide->isActive();
    facts.findOpen = finderOpen_;
    facts.renameOpen = renameOpen_;
    // Half a pixel of tolerance keeps rounding from counting as a zoom: with a full width of 800,
    // a place 800.5 wide is not zoomed and one 801 wide is.
    facts.zoomed = singleView_ && Pic->place.width() > full_.width() + 0.5;
    if (touchUp_) {
        facts.crop = touchUp_->mode() == TouchUpTools::Mode::Crop;
        facts.redEye = touchUp_->mode() == TouchUpTools::Mode::RedEye;
        facts.photoEnhance = touchUp_->mode() == TouchUpTools::Mode::Photo;
    }
    facts.printLayout = printPanelShown();
    return facts;
}

void PictureBrowserWindow::captionTick() {
    // A second guard besides TimerNokey: a flag whose key release never came is cleared within
    // half a second.
    host_.swallowKeyPress() = false;
    if (model_->sheetWatchSaysClose()) return;
    setWindowTitle(helpLine(model_->kind(), viewFacts()));
}

// Moves one step on from the present place, so a zoom continues from wherever a drag left the
// picture. zoomStep decides when the limit is reached.
void PictureBrowserWindow::zoomTick() {
    const ZoomStep step = zoomStep(Pic->place, clientSize(), full_, zoomIn_);
    Pic->place = step.place;
    Pic->update();
    if (step.stop) {
        TimerZoom->stop();
        keyboardZoom_ = false;
    }
}

// Moves the focus and does not press the button, so a letter key alone never starts an operation.
// Hidden or disabled buttons are passed over.
void PictureBrowserWindow::focusButton(const QString& name) {
    if (name.isEmpty()) return;
    auto* target = findChild<QPushButton*>(name);
    if (target && target->isVisible() && target->isEnabled()) target->setFocus(Qt::ShortcutFocusReason);
}

// Returns true to withhold the press from the focused control. Most commands wait for the release
// in keyUp; among the thumbnails Enter and the arrows act on the press, so a held arrow keeps
// moving the mark.
bool PictureBrowserWindow::keyDown(QKeyEvent* event, QObject*) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Within the print panel Enter and the arrows are its controls'.
    if (print_ && print_->frame() && print_->frame()->isAncestorOf(QApplication::focusWidget())) return false;
    if (!singleView_) {
        // With no cell marked the keys go to the focused control as usual.
        if (!ThumbsFrame->isVisible() || model_->markedCell() == 0) return false;
        if (enter) {
            openSingleView(model_->markedCell());
            return true;
        }
        static const std::pair<int, MarkerKey> arrows[] = {{Qt::Key_Left, MarkerKey::Left},
                                                           {Qt::Key_Right, MarkerKey::Right},
                                                           {Qt::Key_Up, MarkerKey::Up},
                                                           {Qt::Key_Down, MarkerKey::Down}};
        for (const auto& [code, move] : arrows) {
            if (key != code) continue;
            const int to = markerMove(move, model_->markedCell(), model_->loadedCells(), ThumbsFrame->layout);
            // At the edge markerMove may give back the same cell. The key is used up all the same,
            // so it does not scroll the page as well.
            if (to != model_->markedCell() && model_->markCell(to, true)) showMark(true);
            return true;
        }
        return false;
    }
    // The boxes take no Enter or Esc, so they do not beep.
    if ((finderOpen_ || renameOpen_) && (enter || key == Qt::Key_Escape)) return true;
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // The photo panel's sliders take their arrows.
    if (touchUp_ && touchUp_->mode() == TouchUpTools::Mode::Photo) return false;
    // Withholding the arrows keeps them from moving the focus between the panel's buttons; their
    // release then steps through the pictures. In the find box they move the text cursor.
    return arrow && !FindText->hasFocus();
}

void PictureBrowserWindow::keyUp(QKeyEvent* event, QObject* watched) {
    // A held key is one step: X11 repeats its release too.
    if (event->isAutoRepeat()) return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && print_ && print_->frame() && print_->frame()->isAncestorOf(QApplication::focusWidget()))
        return;
    if (!singleView_) {
        thumbnailsKeyUp(event);
    } else {
        singleViewKeyUp(event);
        // singleView_ is tested a second time because singleViewKeyUp may just have returned to
        // the thumbnails.
        if (watched == ZoomBtn && singleView_) {
            // The zoom button's own key-up: Z and U zoom until the next key.
            stopSlideShow();
            // While a keyboard zoom runs, the next key released on the button only stops it, even
            // if that key is Z or U again.
            if (keyboardZoom_) {
                keyboardZoom_ = false;
                TimerZoom->stop();
            } else if (ZoomBtn->isEnabled() && (event->key() == Qt::Key_Z || event->key() == Qt::Key_U)) {
                zoomIn_ = event->key() == Qt::Key_Z;
                keyboardZoom_ = true;
                TimerZoom->start();
            }
        }
    }
}

void PictureBrowserWindow::thumbnailsKeyUp(QKeyEvent* event) {
    // A reference to the host's own flag, so clearing it here clears it for everyone. It drops
    // exactly one release.
    bool& swallow = host_.swallowKeyPress();
    if (swallow) {
        swallow = false;
        return;
    }
    const bool modified = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (event->key() == Qt::Key_Escape && printPanelEscape()) return;
    const ThumbKeyAction action = ThumbKeys(event->key(), modified, model_->kind());
    switch (action.kind) {
        case ThumbKeyAction::CloseWindow:
            close();
            break;
        case ThumbKeyAction::PreviousPage:
            model_->changePage(-1);
            break;
        case ThumbKeyAction::NextPage:
            model_->changePage(1);
            break;
        case ThumbKeyAction::MarkLast:
        case ThumbKeyAction::MarkFirst: {
            // The last cell is the last one built so far, which on a page still loading is not yet
            // the page's end.
            const int cell = action.kind == ThumbKeyAction::MarkFirst ? 1 : model_->loadedCells();
            if (model_->markCell(cell, true)) showMark(true);
            break;
        }
        case ThumbKeyAction::FocusButton:
            focusButton(action.button);
            break;
        case ThumbKeyAction::None:
            break;
    }
    printPanelKeyUp(event->key());
}

// Tries the possible takers in turn: the touch-up tools, Esc, the arrows, Enter, and last the
// letters that move the focus to a button. The swallow flag is cleared for any key, but only Esc
// and Enter are dropped because of it.
void PictureBrowserWindow::singleViewKeyUp(QKeyEvent* event) {
    bool& swallow = host_.swallowKeyPress();
    const bool swallowed = swallow;
    swallow = false;
    const int key = event->key();
    if (touchUp_ && !(swallowed && key == Qt::Key_Escape) && touchUp_->keyReleased(event)) return;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape) {
        if (swallowed) return;
        // One Esc undoes one thing, chosen from what is open at the moment; the next one sees the
        // new state and goes a step further out.
        switch (escapeAction(viewFacts())) {
            case EscAction::ClosePrintLayout:
                printPanelEscape();
                break;
            case EscAction::CloseFind:
                closeFinder(true);
                break;
            case EscAction::CloseRename:
                closeRename();
                break;
            case EscAction::Unzoom:
                TimerZoom->stop();
                keyboardZoom_ = false;
                fitPicture();
                break;
            case EscAction::StopSlideShow:
                stopSlideShow();
                showControlPanel(true);
                break;
            case EscAction::HideControls:
                showControlPanel(false);
                break;
            case EscAction::BackToThumbnails:
                backToThumbnails();
                break;
            default:  // the print layout, the rename box and the touch-up panels come with those
                break;
        }
        return;
    }
    // Right and Down go forward, Left and Up go back. With the rename box open the arrows belong
    // to its text, and with the print panel open to its controls.
    if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) &&
        !renameOpen_ && !printPanelShown()) {
        stopSlideShow();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ShowPic(key == Qt::Key_Right || key == Qt::Key_Down);
        QApplication::restoreOverrideCursor();
        return;
    }
    if (enter) {
        if (swallowed) return;
        if (finderOpen_) {
            runSearch();
            return;
        }
        if (renameOpen_) {
            confirmRename();
            return;
        }
        // While the panel is hidden, Enter does nothing but bring it back.
        if (!ControlFrame->isVisible() && !renameOpen_) {
            showControlPanel(true);
            return;
        }
    }
    // Letters typed into an open box must not act as shortcuts to the panel's buttons.
    if (finderOpen_ || renameOpen_) return;
    if (ControlFrame->isVisible() && ControlFrame->isEnabled())
        focusButton(controlPanelButtonFor(key, model_->kind()));
    printPanelKeyUp(key);
}

void PictureBrowserWindow::picturePressed(QMouseEvent* event) {
    if (touchUp_) touchUp_->pointerPressed(event->position().toPoint(), event->button());
    pressedButton_ = event->button();
    // Remembers where on the picture the press fell. With the picture at (100, 50) and a press at
    // (130, 70) this is (30, 20); a move to (150, 90) then puts the corner at (120, 70), so the
    // picture stays under the pointer.
    pressPoint_ = event->position().toPoint() - Pic->place.topLeft().toPoint();
    // Lets pictureReleased tell a drag from a plain click.
    pressPlace_ = Pic->place.topLeft();
}

// The touch-up tools get the move first and may keep it. Otherwise the picture follows the
// pointer, but only in full size, where it can be larger than the window.
void PictureBrowserWindow::pictureMoved(QMouseEvent* event) {
    if (touchUp_ && touchUp_->pointerMoved(event->position().toPoint(), event->buttons())) return;
    if (slideSettings_.FitMode != kFullSize || event->buttons() == Qt::NoButton) return;
    // The folder browser leaves a right-button drag alone: that button hides the controls.
    if (model_->kind() == BrowserKind::Folder && event->buttons() == Qt::RightButton) return;
    const QPointF at = event->position() - QPointF(pressPoint_);
    Pic->place.moveTopLeft(at);
    Pic->update();
}

void PictureBrowserWindow::pictureReleased(QMouseEvent* event) {
    const bool moved = Pic->place.topLeft() != pressPlace_;
    switch (panelAfterRelease(ControlFrame->isVisible(), moved, event->button() == Qt::RightButton,
                              touchUp_ && touchUp_->panelShown())) {
        case PanelChange::Show:
            showControlPanel(true);
            break;
        case PanelChange::Hide:
            showControlPanel(false);
            break;
        case PanelChange::None:
            break;
    }
}

// In a folder, a button other than the left copies the name shown in the bar. The mark has to move
// first, because showMark is what writes that name. In a sheet each button opens the clip.
void PictureBrowserWindow::thumbnailClicked(int cell, Qt::MouseButton button) {
    if (model_->kind() == BrowserKind::Folder && button != Qt::LeftButton) {
        if (model_->markCell(cell, true)) showMark(false);
        host_.copyUnicodeText(FileNameLabel->text().trimmed());
        return;
    }
    openSingleView(cell);
}

// Makes a second file beside the picture and enters it in the list. From the thumbnails, a cell
// without a picture is refused.
void PictureBrowserWindow::copyPicture(bool panel) {
    if (panel) stopSlideShow();
    const int position = panel ? steps_.currentIndex() : model_->currentIndex();
    if (position < 1 || position > model_->count()) return;
    if (!panel && model_->cellPicture(model_->markedCell()).isNull()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A copy and not a reference, since listCopy below changes the list this entry lives in.
    const PictureEntry original = model_->list()[std::size_t(position - 1)];
    const QString copyPath = copyPathFor(files_, original.path);
    if (files_.copyFile(original.path, copyPath) != platform::FileError::None) {
        QApplication::restoreOverrideCursor();
        host_.showMessage(QString::fromLatin1(kUnableToSave));
        return;
    }
    PictureEntry copy = original;
    copy.path = copyPath;
    // Takes what follows the last slash: "/a/b.jpg" gives "b.jpg". Without a slash lastIndexOf is
    // -1, and the whole text is kept.
    copy.name = copyPath.mid(copyPath.lastIndexOf(u'/') + 1);
    model_->listCopy(position, copy);
    // Entries after the new one have moved by a place, so neighbours loaded by their old positions
    // no longer match.
    steps_.setReload();
    showStatus();
    placeCell(model_->loadedCells());
    ThumbsFrame->update();
    QApplication::restoreOverrideCursor();
    if (!panel) return;
    // The same picture again, with fresh neighbours.
    steps_.showPosition(position, model_->count());
    showAndPreload();
    host_.showInformation(QString::fromLatin1(kCopyMade));
}

// Asks, deletes the file or clip, and only after success takes the entry out of the list. A failed
// or declined delete leaves list and view unchanged.
void PictureBrowserWindow::deletePicture(bool panel) {
    // A page still being built holds its cells in the build's hands.
    if (!model_->listingDone() || !model_->pageDone()) return;
    const bool folder = model_->kind() == BrowserKind::Folder;
    const int position = panel ? steps_.currentIndex() : model_->currentIndex();
    if (position < 1 || position > model_->count()) return;
    if (!panel && folder && model_->cellPicture(model_->markedCell()).isNull()) return;
    // A folder's file is never deleted without the question; for a clip the host decides whether
    // to ask.
    if (folder || host_.clipDeleteAsks()) {
        const QPoint client = geometry().topLeft();
        const QPoint frame = frameGeometry().topLeft();
        DeletePlaceInput place;
        place.kind = model_->kind();
        place.panel = panel;
        place.window = core::pixelsToTwips(frame);
        // The frame's corner and the client area's corner differ by the title bar and the border:
        // a frame at y 100 with its client area at 130 has a caption of 30 pixels.
        place.captionHeight = core::pixelToTwips(client.y() - frame.y());
        place.frameWidth = core::pixelToTwips(client.x() - frame.x());
        place.pane = core::pixelsToTwips(ThumbsFrame->pos());
        place.strip = core::pixelsToTwips(ThumbControlFrame->pos());
        place.controlFrame = core::pixelsToTwips(ControlFrame->pos());
        host_.playExclamation();
        const QString question = QString::fromLatin1(folder ? kAreYouSure : kPermanentlyDeleteClip);
        if (!host_.confirmDelete(question, deleteQuestionPlace(place))) return;
    }
    const QString path = model_->list()[std::size_t(position - 1)].path;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gone = folder ? host_.deletePictureFile(path) : host_.deleteClip(PicIndex(path));
    // The default pointer on every way out, also after a failed delete.
    QApplication::restoreOverrideCursor();
    if (!gone) return;
    const PictureBrowserModel::Removal removal = model_->removeEntry(position, panel);
    steps_.setReload();
    showStatus();
    // The model is closing the window, so there is no cell left to mark and no picture left to
    // show.
    if (removal == PictureBrowserModel::Removal::Closing) return;
    ThumbsFrame->update();
    if (removal == PictureBrowserModel::Removal::InPlace && !panel) showMark(false);
    // In the single view the position stays but is capped at the new count: deleting the 2nd of 5
    // shows position 2 again, while deleting the 5th leaves 4 entries and shows position 4.
    if (!panel) return;
    // The picture that now stands at the deleted one's place, or the new last one.
    steps_.showPosition(std::min(position, model_->count()), model_->count());
    showAndPreload();
}

// Puts the whole picture on the clipboard and not the reduced one of the cell. If none can be
// read, the warning sounds and the clipboard is left alone.
void PictureBrowserWindow::clipToClipboard(bool panel) {
    if (panel) stopSlideShow();
    const bool folder = model_->kind() == BrowserKind::Folder;
    const int position = panel ? steps_.currentIndex() : model_->currentIndex();
    if (position < 1 || position > model_->count()) return;
    if (!panel && model_->cellPicture(model_->markedCell()).isNull()) return;
    const PictureEntry& entry = model_->list()[std::size_t(position - 1)];
    QImage picture;
    if (folder && entry.path.right(4).compare(u".wmf", Qt::CaseInsensitive) == 0) {
        // A metafile cannot be read here: there is no picture to put on the clipboard.
    } else {
        // Read again, whole: the shown picture may be the placeholder of an unreadable file.
        const LoadedPicture loaded = loadListedPicture(files_, model_->kind(), entry);
        if (!loaded.failed) picture = loaded.image;
    }
    if (picture.isNull()) {
        host_.playExclamation();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A folder's picture goes with its file path; a clip has no file of its own and goes with an
    // empty one.
    host_.clipPicture(picture, folder ? entry.path : QString());
    QApplication::restoreOverrideCursor();
}

void PictureBrowserWindow::pastePicture(bool panel, int option) {
    if (panel) stopSlideShow();
    const int position = panel ? steps_.currentIndex() : model_->currentIndex();
    if (position < 1 || position > model_->count()) return;
    if (!panel && model_->cellPicture(model_->markedCell()).isNull()) return;
    const QString path = model_->list()[std::size_t(position - 1)].path;
    // A clip is handed over as the file part that MainFile takes from its path, together with the
    // full path. A folder's picture is its own file and goes with the fixed word "Graphic".
    if (model_->kind() == BrowserKind::Sheet) {
        host_.pastePicture(MainFile(path), path, option);
        return;
    }
    if (path.right(4).compare(u".wmf", Qt::CaseInsensitive) == 0) {
        // A metafile cannot be read here: there is nothing to paste.
        host_.playExclamation();
        return;
    }
    host_.pastePicture(path, QStringLiteral("Graphic"), option);
}

// PicIndex takes the clip's number from the entry's path, and the editor gets it before the window
// starts to close.
void PictureBrowserWindow::editPicture(bool panel) {
    const int position = panel ? steps_.currentIndex() : model_->currentIndex();
    if (position < 1 || position > model_->count()) return;
    host_.editClip(PicIndex(model_->list()[std::size_t(position - 1)].path));
    // The browser closes once its running build has stopped.
    close();
}

// In a folder the same button opens the box and, on the second click, confirms it. A clip is
// renamed in the host's dialog, placed relative to the control panel.
void PictureBrowserWindow::renameClicked() {
    if (model_->kind() == BrowserKind::Folder) {
        renameOpen_ ? confirmRename() : openRename();
        return;
    }
    stopSlideShow();
    const int position = steps_.currentIndex();
    if (position < 1 || position > model_->count()) return;
    const QPoint frame = frameGeometry().topLeft();
    const core::TwipsPoint place =
        renameClipPlace(core::pixelsToTwips(frame), core::pixelsToTwips(ControlFrame->pos()));
    // The window deletes itself when closed, and the dialog may let that happen. The pointer is
    // then null, so it has to be tested before model_ or any other member is touched.
    const QPointer<PictureBrowserWindow> alive(this);
    host_.renameClip(PicIndex(model_->list()[std::size_t(position - 1)].path), place, this);
    // The window may have closed while the dialog was up.
    if (!alive || position > model_->count()) return;
    model_->clipRenamed(position);
    showName(model_->list()[std::size_t(position - 1)]);
}

// Closes the finder first, as findClicked does with this box, so that Enter has only one box to
// confirm.
void PictureBrowserWindow::openRename() {
    stopSlideShow();
    const int position = steps_.currentIndex();
    if (position < 1 || position > model_->count()) return;
    closeFinder(false);
    Text1->setText(model_->list()[std::size_t(position - 1)].name);
    Text1->show();
    Text1->setFocus();
    Text1->selectAll();
    renameOpen_ = true;
    // The release of the key or button that opened the box does not confirm it.
    host_.swallowKeyPress() = true;
    // Clears the flag after 200 ms if the box was opened with the mouse and no key release comes.
    TimerNokey->start();
}

// The typed text stays in Text1; confirmRename reads it after calling this.
void PictureBrowserWindow::closeRename() {
    Text1->hide();
    renameOpen_ = false;
}

// The box closes before the rename is tried, so it is gone even if the name is refused; the host
// then shows the reason. After a success the list, the label and steps_ have to follow, because
// the old path no longer exists.
void PictureBrowserWindow::confirmRename() {
    const int position = steps_.currentIndex();
    closeRename();
    if (position < 1 || position > model_->count()) return;
    const Renamed renamed =
        renamePicture(files_, model_->list()[std::size_t(position - 1)].path, Text1->text());
    if (!renamed.ok) {
        host_.showMessage(renamed.message);
        return;
    }
    model_->renameEntry(position, renamed.path, renamed.name);
    Nameframe->setText(renamed.name);
    steps_.setReload();
}

// Each wheel step moves the bar by one unit, 100 twips, and the bar's signal moves the pane
// through scrollTo. Three steps from value 4 lead to 7, and the ends of the range stop the
// movement. In the single view the wheel does nothing.
void PictureBrowserWindow::MouseWheelRolledS(int wheelDelta) {
    if (singleView_ || !ThumbsFrame->isVisible()) return;
    const int steps = wheelSteps(wheelDelta);
    for (int i = 0; i < std::abs(steps); ++i) {
        const int value = ThumbScrol->value();
        if (steps > 0 && value < ThumbScrol->maximum()) ThumbScrol->setValue(value + 1);
        if (steps < 0 && value > 0) ThumbScrol->setValue(value - 1);
    }
}

}  // namespace ovanta::picture_browser
