#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

#include "picture_browser/picture_listing.h"
#include "picture_browser/thumbnail_pages.h"

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

// SlideSettings.FitMode
inline constexpr int kFitWindow = 1;   // ShowNormal
inline constexpr int kFillWindow = 2;  // ShowCrop
inline constexpr int kFullSize = 3;

// CheckIt: count + 1 becomes 1 and 0 becomes the count; positions from 1.
int CheckIt(int index, int count);

// The picture's place in the client area (pixels) after CenterIt: at its full size and centred,
// then fitted by the mode. A picture smaller than the client stays at full size in every mode.
QRectF CenterIt(QSizeF full, QSizeF client, int fitMode);

// ChangeBtn and DelayBtn: the left button goes forward, any other back, each wrapping.
int nextFitMode(int mode, bool leftButton);
int nextDelay(int delay, bool leftButton);

// One zoom step of TimerZoom (every 40 ms) on the picture at `place`: a fiftieth of its width
// about the client's centre, between the full width and five times it, keeping the client
// covered (a picture larger than it) or the picture whole (a smaller one).
struct ZoomStep {
    QRectF place;
    bool stop = false;
};
ZoomStep zoomStep(QRectF place, QSizeF client, QSizeF full, bool zoomIn);

// LoadPics: the picture of a list position, and whether it failed (Missing or Unreadable),
// which makes the next step load afresh.
struct LoadedPicture {
    QImage image;
    bool failed = false;
};
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual LoadedPicture LoadPics(int position) = 0;
};

// The single view's step engine (ShowPic): the shown picture Pic and its preloaded neighbours
// PicBefore and PicAfter, so that a step to a neighbour swaps pictures without a load.
class PictureSteps {
public:
    explicit PictureSteps(PictureLoader& loader) : loader_(loader) {}

    // One step, forward or backward, over a list of `count` pictures, its neighbours loaded.
    void ShowPic(bool forward, int count);
    // The same in two halves, so the picture is shown before its neighbours load: the step to
    // the new picture, then the neighbours it left to load.
    void step(bool forward, int count);
    void loadNeighbours(int count);
    // How every other road shows a given picture: a forward step from the one before it.
    void showPosition(int position, int count);
    void stepToPosition(int position, int count);
    // A file operation changed the pictures: the next step loads afresh.
    void setReload() { reload_ = true; }
    void clear();

    int currentIndex() const { return current_; }
    int lastShown() const { return lastShown_; }
    bool reload() const { return reload_; }
    const QImage& Pic() const { return pic_; }
    const QImage& PicBefore() const { return before_; }
    const QImage& PicAfter() const { return after_; }

private:
    QImage load(int position, int count);

    PictureLoader& loader_;
    QImage pic_;
    QImage before_;
    QImage after_;
    int current_ = 0;
    int lastShown_ = 0;
    bool reload_ = false;
    bool loadBefore_ = false;
    bool loadAfter_ = false;
};

// The picture of a list entry as the single view shows it: the folder browser's file (Missing
// when it is gone, Unreadable when it cannot be read), the sheet browser's clip from its files
// (SlideShow3.PicFromClip), never through the clipboard.
LoadedPicture loadListedPicture(platform::FileSystem& files, BrowserKind kind, const PictureEntry& entry);
QImage PicFromClip(platform::FileSystem& files, const QString& contentFile);

// Whether a found entry's picture loads (the test load into PicChecker).
class PictureChecker {
public:
    virtual ~PictureChecker() = default;
    virtual bool loads(int position) = 0;
};
// findit: from the entry after `current`, wrapping, the first entry whose name (file name or
// caption) contains the text, both lower-cased, as plain text, and whose picture loads; none
// once the search is back at `current`, which is not tested.
std::optional<int> findit(const PictureList& list, BrowserKind kind, int current, const QString& text,
                          PictureChecker& checker);

// What the help line and the Esc chain look at.
struct ViewFacts {
    bool printLayout = false;
    bool thumbnails = false;
    bool controlPanel = false;
    bool slideShow = false;
    bool findOpen = false;
    bool renameOpen = false;
    bool redEye = false;
    bool crop = false;
    bool photoEnhance = false;
    bool zoomed = false;  // wider than its full width
};
// TimerCaption's help line for the title bar.
QString helpLine(BrowserKind kind, const ViewFacts& facts);

// Esc released in the single view: the first of these that applies.
enum class EscAction {
    ClosePrintLayout,
    CloseFind,
    CloseRename,
    Unzoom,
    RedEyeExit,
    CropCancel,
    PhotoEnhanceExit,
    StopSlideShow,
    HideControls,
    BackToThumbnails,
};
EscAction escapeAction(const ViewFacts& facts);

// ShowMarker's arrow moves within the built cells of the page; the same cell when none.
enum class MarkerKey { Left, Right, Up, Down };
int markerMove(MarkerKey key, int marked, int builtCells, const ThumbLayout& layout);

// ThumbKeys: what a key released in the thumbnail view does (the strip's letters give their
// button the focus, by its object name).
struct ThumbKeyAction {
    enum Kind { None, CloseWindow, PreviousPage, NextPage, MarkLast, MarkFirst, FocusButton } kind = None;
    QString button;
};
ThumbKeyAction ThumbKeys(int key, bool shiftCtrlOrAlt, BrowserKind kind);

// The control panel's letter map: the object name of the button a key gives the focus; "" for
// none.
QString controlPanelButtonFor(int key, BrowserKind kind);

// MouseWheelRolledS: the single steps of ThumbScrol for whole notches (a delta of 120 each,
// positive away from the user); positive steps scroll down.
inline constexpr int kStepsPerNotch = 26;
int wheelSteps(int wheelDelta);

// Pic released: what happens to the control panel.
enum class PanelChange { None, Show, Hide };
PanelChange panelAfterRelease(bool panelShown, bool pictureMoved, bool rightButton, bool touchUpShown);

}  // namespace ovanta::picture_browser
