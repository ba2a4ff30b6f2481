#include "picture_browser/picture_browser_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "core/formats/twips.h"

namespace ovanta::picture_browser {

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr QRgb kCellColour = 0xFFDDECFE;  // &HFEECDD, light blue
constexpr double kFileNameFrameTwips = 330;
constexpr double kScrollBarTwips = 255;

int px(double twips) {
    return int(std::lround(twips / kTwipsPerPixel));
}

}  // namespace

MultiPageNotice::MultiPageNotice(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("MultiPage"));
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
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        cancelled = true;
        close();
    });
}

ThumbPane::ThumbPane(const PictureBrowserModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("ThumbsFrame"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect ThumbPane::cellRect(int n) const {
    return QRect(px(layout.cellLeft(n)), px(layout.cellTop(n)), px(layout.cellWidth), px(layout.cellHeight));
}

int ThumbPane::cellAt(QPoint point) const {
    for (int n = 1; n <= model_.loadedCells(); ++n)
        if (cellRect(n).contains(point)) return n;
    return 0;
}

void ThumbPane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    const int marked = model_.markedCell();
    const int onePixel = 1;
    for (int n = 1; n <= model_.loadedCells(); ++n) {
        const QRect cell = cellRect(n);
        const QRect around = cell.adjusted(-4 * onePixel, -4 * onePixel, 4 * onePixel, 4 * onePixel);
        if (!around.intersects(event->rect())) continue;
        if (n == marked) painter.fillRect(around, QColor(0xFF, 0, 0));
        painter.fillRect(cell, QColor::fromRgb(kCellColour));
        const QImage& picture = model_.cellPicture(n);
        if (!picture.isNull()) painter.drawImage(cell.topLeft(), picture, QRect(QPoint(0, 0), cell.size()));
    }
}

void ThumbPane::mouseMoveEvent(QMouseEvent* event) {
    const int n = cellAt(event->position().toPoint());
    if (n > 0) emit hovered(n, event->globalPosition().toPoint());
}

PictureBrowserWindow::PictureBrowserWindow(platform::FileSystem& files, BrowserWindowHost& host,
                                           PictureBrowserModel::Opening opening, BrowsedCells* cells,
                                           QWidget* parent)
    : QWidget(parent, Qt::Window), host_(host), scale_(opening.scale) {
    const bool folder = opening.kind == BrowserKind::Folder;
    setObjectName(folder ? QStringLiteral("SlideShow2") : QStringLiteral("SlideShow3"));
    setWindowTitle(QStringLiteral("Pictures"));
    setAttribute(Qt::WA_DeleteOnClose);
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
        // The strip's buttons act on the marked picture; they come with the picture operations.
        auto* row = new QHBoxLayout(ThumbControlFrame);
        row->setContentsMargins(2, 2, 2, 2);
        for (const QString& caption : folder ? QStringList{"Paste", "Copy", "Clip", "Delete"}
                                             : QStringList{"Paste", "Edit", "Copy", "Delete"}) {
            auto* button = new QPushButton(caption, ThumbControlFrame);
            button->setEnabled(false);
            button->setFocusPolicy(Qt::NoFocus);
            row->addWidget(button);
        }
    }
    ThumbControlFrame->hide();
    ThumbScrol = new QScrollBar(Qt::Vertical, this);
    ThumbScrol->setObjectName(QStringLiteral("ThumbScrol"));
    ThumbScrol->setRange(0, 0);
    FileNameFrame = new QWidget(this);
    FileNameFrame->setObjectName(QStringLiteral("FileNameFrame"));
    FileNameFrame->setAutoFillBackground(true);
    FileNameLabel = new QLabel(FileNameFrame);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    FileNameLabel->setTextFormat(Qt::PlainText);
    PageLabel = new QLabel(FileNameFrame);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));
    PageLabel->setAlignment(Qt::AlignCenter);
    UpDnFrame = new QWidget(FileNameFrame);
    auto* switches = new QHBoxLayout(UpDnFrame);
    switches->setContentsMargins(0, 0, 4, 0);
    for (int i = 0; i < 2; ++i) {
        auto* label =
            new QLabel(i == 0 ? QStringLiteral("Next Sheet") : QStringLiteral("Prev. Sheet"), UpDnFrame);
        label->setObjectName(QStringLiteral("UpDnLabel%1").arg(i));
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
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
    TimerResize = timer(300, true);
    TimerPages = timer(200, true);
    TimerShutdown = timer(folder ? 200 : 100, true);
    TimerMonitor = timer(1000, false);
    connect(TimerCaption, &QTimer::timeout, this, [this] { model_->sheetWatchSaysClose(); });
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
    if (!folder) TimerCaption->start();
    if (folder) TimerMonitor->start();
    applyScale(scale_);
    resize(px(700 * kTwipsPerPixel), px(500 * kTwipsPerPixel));
}

void PictureBrowserWindow::applyScale(double scale) {
    scale_ = scale;
    QFont font = QApplication::font();
    font.setPointSizeF(8.25 * scale);
    setFont(font);
    FileNameFrame->setFixedHeight(px(kFileNameFrameTwips * scale));
    ThumbScrol->setFixedWidth(px(kScrollBarTwips * scale));
    ThumbControlFrame->setFixedSize(px(kThumbStripTwips.width() * scale),
                                    px(kThumbStripTwips.height() * scale));
    ThumbsFrame->layout = layThumbs(layoutInput());
}

void PictureBrowserWindow::applySlideSettings(const SlideSettings& settings) {
    slideSettings_ = settings;
    QPalette back = ThumbsFrame->palette();
    back.setColor(QPalette::Window, settings.Background == 1 ? Qt::black : Qt::white);
    ThumbsFrame->setPalette(back);
    ThumbsFrame->update();
}

void PictureBrowserWindow::startListing() {
    QTimer::singleShot(0, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        model_->LoadList();
        QApplication::restoreOverrideCursor();
        if (model_->kind() == BrowserKind::Sheet) {
            if (model_->opening().startClip != -1) GotoThisPic(model_->opening().startClip);
            TimerMonitor->start();
        }
    });
}

ThumbLayoutInput PictureBrowserWindow::layoutInput() const {
    ThumbLayoutInput in;
    in.kind = model_->kind();
    in.clientWidth = width() * kTwipsPerPixel;
    in.clientHeight = height() * kTwipsPerPixel;
    in.scale = scale_;
    in.screenScale = scale_;
    in.scrollBarWidth = ThumbScrol->width() * kTwipsPerPixel;
    in.fileNameFrameHeight = FileNameFrame->height() * kTwipsPerPixel;
    in.twipsPerPixel = kTwipsPerPixel;
    return in;
}

void PictureBrowserWindow::GotoThisPic(int cell) {
    if (model_->GotoThisPic(cell)) showMark(true);
}

void PictureBrowserWindow::letEventsThrough() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

void PictureBrowserWindow::showMessage(const QString& text) {
    host_.showMessage(text);
}

void PictureBrowserWindow::closeSoon() {
    TimerShutdown->start();
}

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

void PictureBrowserWindow::pageStarted() {
    showStatus();
    ThumbControlFrame->hide();
    FileNameLabel->clear();
    ThumbsFrame->layout = layThumbs(layoutInput());
    ThumbScrol->setValue(0);
    ThumbsFrame->setGeometry(0, 0, width() - ThumbScrol->width(), height());
    ThumbsFrame->update();
}

void PictureBrowserWindow::placeCell(int cell) {
    const int bottom = px(ThumbsFrame->layout.paneHeightFor(cell));
    if (bottom > ThumbsFrame->height()) ThumbsFrame->resize(ThumbsFrame->width(), bottom);
    const double over = (ThumbsFrame->height() - height()) * kTwipsPerPixel;
    ThumbScrol->setMaximum(std::max(0, int(nearest(nearest(over) / 100))));
    const double rows = std::max(1, ThumbsFrame->layout.rows - 1);
    ThumbScrol->setPageStep(std::max(
        1, int(nearest((ThumbsFrame->layout.rowGap + ThumbsFrame->layout.cellHeight) * rows / 100))));
}

void PictureBrowserWindow::cellBuilt(int cell) {
    placeCell(cell);
    ThumbsFrame->update(ThumbsFrame->cellRect(cell).adjusted(-4, -4, 4, 4));
    if (cell == model_->markedCell()) showMark(false);
}

void PictureBrowserWindow::showMark(bool scrollIntoView) {
    const int n = model_->markedCell();
    if (n <= 0 || n > model_->loadedCells()) return;
    ThumbsFrame->update();
    const QRect cell = ThumbsFrame->cellRect(n);
    const int clientWidth = width() - ThumbScrol->width();
    int left = cell.left() - (ThumbControlFrame->width() - cell.width()) / 2;
    left = std::clamp(left, 0, std::max(0, clientWidth - ThumbControlFrame->width()));
    const int top = cell.bottom() + 1 + 4;
    ThumbControlFrame->move(left, top);
    if (top + ThumbControlFrame->height() > ThumbsFrame->height())
        ThumbsFrame->resize(ThumbsFrame->width(), top + ThumbControlFrame->height() + 4);
    if (scrollIntoView) {
        const int paneTop = ThumbsFrame->y();
        const int stripBottom = paneTop + top + ThumbControlFrame->height();
        int newTop = paneTop;
        if (stripBottom > height()) newTop = paneTop - (stripBottom - height());
        const int rowGapPx = px(ThumbsFrame->layout.rowGap);
        if (newTop + cell.top() < rowGapPx - 4) newTop = rowGapPx - 4 - cell.top();
        newTop = std::min(0, newTop);
        ThumbsFrame->move(0, newTop);
        const double over = (ThumbsFrame->height() - height()) * kTwipsPerPixel;
        QSignalBlocker quiet(ThumbScrol);
        ThumbScrol->setMaximum(std::max(0, int(nearest(nearest(over) / 100))));
        ThumbScrol->setValue(int(nearest(std::abs(newTop * kTwipsPerPixel) / 100)));
    }
    ThumbControlFrame->show();
    ThumbControlFrame->raise();
    FileNameLabel->setText(model_->fileNameLabel());
}

void PictureBrowserWindow::scrollTo(int value) {
    const int top = -px(100.0 * value);
    ThumbsFrame->move(0, top);
    if (ThumbsFrame->y() + ThumbsFrame->height() < height())
        ThumbsFrame->resize(ThumbsFrame->width(), -top + height());
}

void PictureBrowserWindow::ReFit() {
    ThumbsFrame->layout = layThumbs(layoutInput());
    ThumbsFrame->setGeometry(0, 0, width() - ThumbScrol->width(), height());
    if (model_->loadedCells() > 0) {
        const int last = model_->loadedCells();
        ThumbsFrame->resize(ThumbsFrame->width(),
                            std::max(height(), px(ThumbsFrame->layout.paneHeightFor(last))));
        placeCell(last);
        ThumbScrol->setValue(0);
        if (model_->markedCell() > 0) showMark(false);
    }
    ThumbsFrame->update();
}

void PictureBrowserWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    stateValue_ = isMaximized() ? 2 : 0;
    const int cells = model_->loadedCells();
    const double leastWidth = cells < 87 ? 4000 : cells < 194 ? 7500 : 10500;
    const ThumbLayout layout = ThumbsFrame->layout;
    const double leastHeight =
        layout.rowGap + layout.cellHeight + kThumbStripTwips.height() * scale_ + 4 * kTwipsPerPixel;
    setMinimumSize(std::max(px(2400), px(leastWidth)), std::max(px(1800), px(leastHeight)));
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
    ThumbScrol->setGeometry(width() - scrollWidth, 0, scrollWidth,
                            maximised ? height() : height() - scrollWidth);
    if (ThumbsFrame->height() < height() || ThumbsFrame->width() != width() - scrollWidth)
        ThumbsFrame->resize(width() - scrollWidth, std::max(height(), ThumbsFrame->height()));
    FileNameFrame->raise();
    TimerResize->start();
}

void PictureBrowserWindow::closeEvent(QCloseEvent* event) {
    if (!model_->closeRequested(host_.emergencyExit())) {
        event->ignore();
        return;
    }
    TimerCaption->stop();
    TimerMonitor->stop();
    if (notice_) notice_->close();
    event->accept();
    if (!unloadedOnce_) {
        unloadedOnce_ = true;
        emit unloaded();
    }
}

void PictureBrowserWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && model_->kind() == BrowserKind::Sheet) {
        close();
        return;
    }
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp)) {
        model_->changePage(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PictureBrowserWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 2; ++i)
            if (watched == upDn_[std::size_t(i)] && upDn_[std::size_t(i)]->isEnabled()) {
                model_->changePage(i == 0 ? 1 : -1);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void PictureBrowserWindow::watchMonitor() {
    if (isMinimized() || (QApplication::mouseButtons() & Qt::LeftButton)) return;
    const double now = host_.monitorScaleAt(geometry().center());
    if (std::abs(now - scale_) < 1e-6) return;
    // Laid out again in place for the new scale, and maximised there.
    applyScale(now);
    model_->setScale(now);
    showMaximized();
}

void PictureBrowserWindow::showListingNotice(int count) {
    if (!notice_) {
        notice_ = new MultiPageNotice(this);
        notice_->adjustSize();
        const QRect on = geometry();
        notice_->move(on.center() - QPoint(notice_->width() / 2, notice_->height() / 2));
        notice_->show();
    }
    notice_->Counter->setText(QString::number(count));
}

bool PictureBrowserWindow::listingNoticeCancelled() {
    return notice_ && notice_->cancelled;
}

void PictureBrowserWindow::closeListingNotice() {
    if (notice_) notice_->close();
}

void PictureBrowserWindow::closeListingNoticeLater() {
    if (notice_ && notice_->isVisible()) notice_->TimerMultiPage->start();
}

}  // namespace ovanta::picture_browser
