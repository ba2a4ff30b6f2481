#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>

#include "core/formats/monitors.h"
#include "core/formats/twips.h"
#include "graphics_editor/print_panel.h"
#include "picture_browser/browser_files.h"
#include "picture_browser/browser_model.h"
#include "picture_browser/single_view.h"

class QPushButton;

namespace ovanta::picture_browser {
class TouchUpTools;
}  // namespace ovanta::picture_browser

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::core {
class LookEnvironment;
class WheelHook;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {
class PrintRoad;
}  // namespace ovanta::graphics_editor

namespace ovanta::picture_browser {

// What a browser window asks of the program.
class BrowserWindowHost {
public:
    virtual ~BrowserWindowHost() = default;
    virtual void showMessage(const QString& text) = 0;  // the program's message box, style 48
    virtual bool emergencyExit() = 0;
    // The program's record of the monitor under a point of the screen (pixels).
    virtual core::MonitorInfo monitorAt(QPoint point) = 0;
    virtual void playExclamation() = 0;
    // SwallowKeyPress, which the program's windows share.
    virtual bool& swallowKeyPress() = 0;
    // UnicodeStuff.CopyUnicodeText: the text on the clipboard without the own marker.
    virtual void copyUnicodeText(const QString& text) = 0;
    // Justloading over the window's monitor: the page with that picture is still being built.
    virtual void showJustLoading(const QString& name, QWidget* over) = 0;
    // An information notice with an "OK" button.
    virtual void showInformation(const QString& text) = 0;
    // The sheet browser's "Edit": the graphics editor on the listed clip of that cell, of the
    // sheet or the floating column the browser lists.
    virtual void editClip(int cell) = 0;
    // "Confirm Delete" ("Cancel", "Delete") with the question at that place (screen twips);
    // true: "Delete".
    virtual bool confirmDelete(const QString& question, core::TwipsPoint place) = 0;
    // The folder browser's delete of a picture file, tried again while it is busy; a file that
    // stays is reported (" File Delete Failed  ") and answers false, never ending the program.
    virtual bool deletePictureFile(const QString& path) = 0;
    // Whether the sheet browser's delete is for good and so asks first.
    virtual bool clipDeleteAsks() = 0;
    // The sheet browser's delete of the listed clip of that cell, of the sheet or the floating
    // column it lists; false when the clip stayed.
    virtual bool deleteClip(int cell) = 0;
    // The picture on the clipboard without the own marker, so the watcher takes it as a new
    // clip; a folder browser's file path becomes the source of that capture ("" for a clip).
    virtual void clipPicture(const QImage& picture, const QString& path) = 0;
    // ClipActivation::UseClip into the target window with the image pasting option of the
    // button (0 to 3) for this paste only: a picture file with "Graphic" in place of its
    // description, or a clip's two files.
    virtual void pastePicture(const QString& contentFile, const QString& descriptionFile, int option) = 0;
    // The sheet browser's "Rename": the "Rename Clip" window on the listed clip of that cell at
    // `place` (screen twips), on the monitor of `over`; the cell shows the new name and colour.
    virtual void renameClip(int cell, core::TwipsPoint place, QWidget* over) = 0;
    // The print panel's "Print Now" and "Printer Setup" on the printer of the run, and the look
    // the panel is laid out with.
    virtual graphics_editor::PrintRoad& printRoad() = 0;
    virtual core::LookEnvironment& printLook() = 0;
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
    // The red frame behind the marked cell; hidden while the strip over the pane lost the focus.
    bool markerShown = true;
    QRect cellRect(int n) const;  // pixels within the pane
    int cellAt(QPoint point) const;

signals:
    void hovered(int cell, QPoint globalPosition);
    // A press and release on a cell, with the button that was pressed.
    void clicked(int cell, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PictureBrowserModel& model_;
    Qt::MouseButton pressed_ = Qt::NoButton;
};

// Pic: the single view's picture, drawn from the cached picture into its place (pixels within
// the window), so a zoom step scales while drawing and never re-scales the picture itself.
class PicturePane : public QWidget {
    Q_OBJECT
public:
    explicit PicturePane(QWidget* parent);
    QImage picture;
    QRectF place;

signals:
    void pressed(QMouseEvent* event);
    void moved(QMouseEvent* event);
    void released(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// SlideShow2 and SlideShow3: an ordinary top-level window with the window manager's frame. It
// draws and routes events; the listing, pages and marks are PictureBrowserModel's.
class PictureBrowserWindow : public QWidget,
                             private BrowserModelHost,
                             private PictureLoader,
                             private PictureChecker,
                             private graphics_editor::PrintPanelOwner {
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
    // Where "Slide.ini" is written after each change; "" writes nothing.
    QString slideIniFolder;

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
    QTimer* TimerNokey = nullptr;
    QTimer* TimerSlide = nullptr;
    QTimer* TimerZoom = nullptr;
    QTimer* TimerCancelFind = nullptr;
    MultiPageNotice* listingNotice() const { return notice_; }

    // The single view.
    PicturePane* Pic = nullptr;
    QWidget* ControlFrame = nullptr;
    QLabel* Dragger = nullptr;
    QLabel* ContolX = nullptr;
    std::array<QPushButton*, 5> Btn{};
    QPushButton* DelayBtn = nullptr;
    QPushButton* ChangeBtn = nullptr;
    QLabel* FitText = nullptr;
    QPushButton* ZoomBtn = nullptr;
    QPushButton* BackgroundBtn = nullptr;
    QPushButton* FindBtn = nullptr;
    QLineEdit* FindText = nullptr;
    QLabel* Nameframe = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* RenameBtn = nullptr;

    // A thumbnail cell opened in the single view, as a left click on it.
    void openSingleView(int cell);
    // The single view at a list position, as a forward step from the one before it.
    void openSingleAt(int position);
    // Back to the thumbnails with the shown picture marked.
    void backToThumbnails();
    bool singleViewShown() const { return singleView_; }
    const PictureSteps& steps() const { return steps_; }
    // ShowPic: one step, forward or backward.
    void ShowPic(bool forward);
    // The shown picture's place in the window and its full size (pixels).
    QRectF picturePlace() const { return Pic->place; }
    QSizeF fullSize() const { return full_; }
    bool slideShowRunning() const { return TimerSlide->isActive(); }
    bool finderOpen() const { return finderOpen_; }
    ViewFacts viewFacts() const;
    // MouseWheelRolledS: whole notches of 120, positive away from the user.
    void MouseWheelRolledS(int wheelDelta);

    // ReFit: every built cell placed again for the client size.
    void ReFit();
    // The window's scale S.
    double scale() const { return scale_; }
    // SlideShow3.GotoThisPic: the clip of that cell marked and scrolled into view.
    void GotoThisPic(int cell);
    // The window state of its last resize that did not minimise: 0 normal, 2 maximised.
    int windowStateValue() const { return stateValue_; }

    // The touch-up tools reach the single view through these.
    void attachTouchUp(TouchUpTools* tools) { touchUp_ = tools; }
    TouchUpTools* touchUp() const { return touchUp_; }
    // A changed picture shown in place of the one the step showed, fitted again.
    void showChangedPicture(const QImage& picture);
    // The files changed: the next step loads afresh.
    void reloadSteps() { steps_.setReload(); }
    // The picture at `position` shown again with fresh neighbours.
    void showPositionAgain(int position);
    // The status line and the cells after a change of the list.
    void refreshCells();
    // SwallowKeyPress: the key that closed a dialog does not act here.
    void swallowNextKey();
    // "Print &Layout" of the single view (PrintBtn) and of the thumbnail strip (ThumbPrintBtn),
    // and the print panel they show; none before the first.
    QPushButton* PrintBtn = nullptr;
    QPushButton* ThumbPrintBtn = nullptr;
    graphics_editor::PrintPanel* printPanel() const { return print_.get(); }
    bool printPanelShown() const { return print_ && print_->isShown(); }
    // The panel hidden by a change of view or a crop; the working picture stays.
    void hidePrintPanel();

signals:
    // The window has unloaded (after an allowed close).
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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

    // PictureLoader, PictureChecker
    LoadedPicture LoadPics(int position) override;
    bool loads(int position) override;

    void buildControlPanel(bool folder);
    void ShowMainPic();
    void showAndPreload();
    void copyPicture(bool panel);
    void deletePicture(bool panel);
    void clipToClipboard(bool panel);
    void pastePicture(bool panel, int option);
    void editPicture(bool panel);
    // "Rename" and a click on the name label: the folder browser's rename box, or the sheet
    // browser's "Rename Clip" window.
    void renameClicked();
    void showName(const PictureEntry& entry);
    void openRename();
    void closeRename();
    void confirmRename();
    void fitPicture();
    void stopSlideShow();
    void startSlideShow(bool forward);
    void setDelay(bool leftButton);
    void changeFitMode(bool leftButton);
    void switchBackground();
    void saveSlideIni();
    void findClicked();
    void closeFinder(bool emptyIt);
    void runSearch();
    void showControlPanel(bool shown);
    void captionTick();
    void zoomTick();
    void focusButton(const QString& name);
    bool keyDown(QKeyEvent* event, QObject* watched);
    void keyUp(QKeyEvent* event, QObject* watched);
    void thumbnailsKeyUp(QKeyEvent* event);
    void singleViewKeyUp(QKeyEvent* event);
    void picturePressed(QMouseEvent* event);
    void pictureMoved(QMouseEvent* event);
    void pictureReleased(QMouseEvent* event);
    void thumbnailClicked(int cell, Qt::MouseButton button);
    QSizeF clientSize() const;
    ThumbLayoutInput layoutInput() const;
    void placeCell(int cell);
    void showMark(bool scrollIntoView);
    // FileNameFrame took the focus: the first cell whose top is in sight is marked as a hover.
    void fileNameFrameFocused();
    void scrollTo(int value);
    void showStatus();
    void watchMonitor();
    // The least size for the cells built on the page.
    void applyLeastSize();
    void applyScale(double scale);

    // The print panel (browser_print.cpp).
    graphics_editor::PrintPanel& makePrintPanel();
    void printLayoutFromSingleView();
    void printLayoutFromThumbnails();
    // The single view shows another picture: with the panel open, it is the one to place.
    void printPictureChanged();
    // Esc, and the letter keys while the panel is enabled; true when the key was the panel's.
    bool printPanelEscape();
    void printPanelKeyUp(int key);
    // The release of the Enter that pressed a button is not taken by the frame it focused.
    bool printEnterSwallowed(QKeyEvent* event);
    void printPositionChoosing() override {}
    void printPanelLeft(graphics_editor::PrintPanelExit how) override;
    void printerSetupChoosing() override;

    BrowserWindowHost& host_;
    std::unique_ptr<PictureBrowserModel> model_;
    std::array<QLabel*, 2> upDn_{};
    QPointer<MultiPageNotice> notice_;
    double scale_ = 1;
    SlideSettings slideSettings_;
    QPoint lastCursor_;
    bool unloadedOnce_ = false;
    int stateValue_ = 2;
    platform::FileSystem& files_;
    PictureSteps steps_{static_cast<PictureLoader&>(*this)};
    core::WheelHook* wheel_ = nullptr;
    QSizeF full_;
    bool singleView_ = false;
    bool slideForward_ = true;
    bool zoomIn_ = true;
    bool keyboardZoom_ = false;
    bool finderOpen_ = false;
    bool renameOpen_ = false;
    Qt::MouseButton pressedButton_ = Qt::NoButton;
    QPoint pressPoint_;
    QPointF pressPlace_;
    QPoint dragLast_;
    TouchUpTools* touchUp_ = nullptr;
    std::unique_ptr<graphics_editor::PrintPanel> print_;
};

}  // namespace ovanta::picture_browser
