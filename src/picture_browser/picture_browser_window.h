#pragma once

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#include "picture_browser/browser_files.h"
#include "picture_browser/browser_model.h"

class QPushButton;

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

// What a browser window asks of the program.
class BrowserWindowHost {
public:
    virtual ~BrowserWindowHost() = default;
    virtual void showMessage(const QString& text) = 0;  // the program's message box, style 48
    virtual bool emergencyExit() = 0;
    // The scale of the monitor under a point of the screen (pixels).
    virtual double monitorScaleAt(QPoint point) = 0;
};

// MultiPage: "Loading the first 200 of " with the counter, over the browser until Cancel, its
// four-second timer or the end of the listing after a Cancel.
class MultiPageNotice : public QWidget {
    Q_OBJECT
public:
    explicit MultiPageNotice(QWidget* owner);
    QLabel* Counter = nullptr;
    QPushButton* CancelBtn = nullptr;
    QTimer* TimerMultiPage = nullptr;
    bool cancelled = false;  // RequestCode 65
};

// The thumbnail pane ThumbsFrame: every cell of the page drawn in one widget, with the red
// marker behind the marked cell.
class ThumbPane : public QWidget {
    Q_OBJECT
public:
    ThumbPane(const PictureBrowserModel& model, QWidget* parent);
    ThumbLayout layout;
    double twipsPerPixel = 15;
    QRect cellRect(int n) const;  // pixels within the pane
    int cellAt(QPoint point) const;

signals:
    void hovered(int cell, QPoint globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const PictureBrowserModel& model_;
};

// SlideShow2 and SlideShow3: an ordinary top-level window with the window manager's frame. It
// draws and routes events; the listing, pages and marks are PictureBrowserModel's.
class PictureBrowserWindow : public QWidget, private BrowserModelHost {
    Q_OBJECT
public:
    PictureBrowserWindow(platform::FileSystem& files, BrowserWindowHost& host,
                         PictureBrowserModel::Opening opening, BrowsedCells* cells = nullptr,
                         QWidget* parent = nullptr);

    PictureBrowserModel& model() { return *model_; }
    // Runs the listing once the window is up (the load's last steps).
    void startListing();
    // "Slide.ini" as the load read it: the background is white (0) or black (1).
    void applySlideSettings(const SlideSettings& settings);
    const SlideSettings& slideSettings() const { return slideSettings_; }

    QWidget* FileNameFrame = nullptr;
    QLabel* FileNameLabel = nullptr;
    QLabel* PageLabel = nullptr;
    QWidget* UpDnFrame = nullptr;
    QLabel* UpDnLabel(int index) const { return upDn_[std::size_t(index)]; }
    ThumbPane* ThumbsFrame = nullptr;
    QScrollBar* ThumbScrol = nullptr;
    QWidget* ThumbControlFrame = nullptr;
    QWidget* Sizer = nullptr;
    QTimer* TimerCaption = nullptr;
    QTimer* TimerResize = nullptr;
    QTimer* TimerPages = nullptr;
    QTimer* TimerShutdown = nullptr;
    QTimer* TimerMonitor = nullptr;
    MultiPageNotice* listingNotice() const { return notice_; }

    // ReFit: every built cell placed again for the client size.
    void ReFit();
    // The window's scale S.
    double scale() const { return scale_; }
    // SlideShow3.GotoThisPic: the clip of that cell marked and scrolled into view.
    void GotoThisPic(int cell);
    // The window state of its last resize that did not minimise: 0 normal, 2 maximised.
    int windowStateValue() const { return stateValue_; }

signals:
    // The window has unloaded (after an allowed close).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // BrowserModelHost
    void letEventsThrough() override;
    void showMessage(const QString& text) override;
    void closeSoon() override;
    void startPageTimer() override;
    void pageStarted() override;
    void cellBuilt(int cell) override;
    void showListingNotice(int count) override;
    bool listingNoticeCancelled() override;
    void closeListingNotice() override;
    void closeListingNoticeLater() override;

    ThumbLayoutInput layoutInput() const;
    void placeCell(int cell);
    void showMark(bool scrollIntoView);
    void scrollTo(int value);
    void showStatus();
    void watchMonitor();
    void applyScale(double scale);

    BrowserWindowHost& host_;
    std::unique_ptr<PictureBrowserModel> model_;
    std::array<QLabel*, 2> upDn_{};
    QPointer<MultiPageNotice> notice_;
    double scale_ = 1;
    SlideSettings slideSettings_;
    QPoint lastCursor_;
    bool unloadedOnce_ = false;
    int stateValue_ = 2;
};

}  // namespace ovanta::picture_browser
