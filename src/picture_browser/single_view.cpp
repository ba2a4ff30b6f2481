/*
 * Makes the decisions of the single picture view and of the keys in the thumbnail view, without
 * touching a window. Most functions map plain values to a place, a mode, a button name or an
 * action that the caller carries out. PictureSteps alone keeps state: it holds the shown picture
 * and its two neighbours, fetches them through a PictureLoader and wraps positions with CheckIt. A
 * step comes first and loadNeighbours after it, since the next step may take its picture from a
 * neighbour.
 */
#include "picture_browser/single_view.h"

#include <cmath>

#include "core/store/clip_saver.h"
#include "core/store/picture_check.h"
#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

// Any overshoot lands on the end it wraps to, not on a remainder: with 5 pictures, 7 gives 1 and
// -3 gives 5. An empty list gives 0, which is no valid position.
int CheckIt(int index, int count) {
    if (count <= 0) return 0;
    if (index > count) return 1;
    if (index < 1) return count;
    return index;
}

QRectF CenterIt(QSizeF full, QSizeF client, int fitMode) {
    const double cw = client.width();
    const double ch = client.height();
    // A picture larger than the client gets a negative origin and so overhangs equally on both
    // sides.
    QRectF place(QPointF((cw - full.width()) / 2, (ch - full.height()) / 2), full);
    const double w = full.width();
    const double h = full.height();
    // The fits below divide by the width or the height, so an empty picture must leave here.
    if (w <= 0 || h <= 0) return place;
    const bool landscape = w >= h;
    const auto centred = [&](double width, double height) {
        return QRectF(QPointF((cw - width) / 2, (ch - height) / 2), QSizeF(width, height));
    };
    // A 2000 by 1000 picture in an 800 by 600 client becomes 800 by 400, placed at (0, 100).
    if (fitMode == kFitWindow) {
        // The longer side decides: a landscape picture that fits the width is not reduced.
        if (landscape && w > cw) return QRectF(QPointF(0, (ch - h * cw / w) / 2), QSizeF(cw, h * cw / w));
        if (!landscape && h > ch) return QRectF(QPointF((cw - w * ch / h) / 2, 0), QSizeF(w * ch / h, ch));
        return place;
    }
    // Both sides must exceed the client, otherwise the picture stays at full size. 2000 by 1000 in
    // 800 by 600 becomes 1200 by 600, with 200 cut off at the left and at the right.
    if (fitMode == kFillWindow && w > cw && h > ch) {
        double width = w;
        double height = h;
        if (landscape) {
            width = w * ch / h;
            height = ch;
            // Fitting the height can leave the width short: 1200 by 1000 in 1000 by 500 would be
            // only 600 wide, so the width is fitted instead, giving about 1000 by 833.
            if (width < cw) {
                height = h * cw / w;
                width = cw;
            }
        } else {
            height = h * cw / w;
            width = cw;
            if (height < ch) {
                width = w * ch / h;
                height = ch;
            }
        }
        return centred(width, height);
    }
    return place;
}

int nextFitMode(int mode, bool leftButton) {
    const int next = mode + (leftButton ? 1 : -1);
    return next > 3 ? 1 : next < 1 ? 3 : next;
}

int nextDelay(int delay, bool leftButton) {
    const int next = delay + (leftButton ? 1 : -1);
    return next > 9 ? 1 : next < 1 ? 9 : next;
}

ZoomStep zoomStep(QRectF place, QSizeF client, QSizeF full, bool zoomIn) {
    const double W = place.width();
    const double H = place.height();
    const double L = place.left();
    const double T = place.top();
    const double cw = client.width();
    const double ch = client.height();
    const double Fw = full.width();
    if (W <= 0 || H <= 0) return {place, true};
    // The change in width is signed, so the same formulas below serve both directions.
    const double b = (zoomIn ? 1 : -1) * W / 50;
    // A step that would pass the upper limit is not taken at all; the picture keeps its place and
    // the zoom stops.
    if (W + b > 5 * Fw) return {place, true};
    // Falling below the full width ends the zoom at exactly the full size, centred, so no rounding
    // remainder is left over from the steps.
    if (W + b < Fw) return {QRectF(QPointF((cw - Fw) / 2, (ch - full.height()) / 2), full), true};
    const double fx = (cw / 2 - W / 2 - L) / W;
    const double fy = (ch / 2 - H / 2 - T) / H;
    const double width = W + b;
    double left = L + b * fx - b / 2;
    // The height changes in proportion: a picture of 1000 by 500 grows by 20 and 10.
    const double bh = b * H / W;
    const double height = H + bh;
    double top = T + bh * fy - bh / 2;
    // A picture larger than the client keeps it covered; a smaller one stays whole inside it.
    const auto clamp = [](double& start, double size, double room) {
        if (size > room) {
            if (start > 0) start = 0;
            if (start + size < room) start = room - size;
        } else {
            if (start < 0) start = 0;
            if (start + size > room) start = room - size;
        }
    };
    // Each axis is judged on its own, since a picture can be wider than the client and yet lower.
    // With 1000 in a room of 800, a start of 30 becomes 0 and one of -250 becomes -200.
    clamp(left, width, cw);
    clamp(top, height, ch);
    return {QRectF(left, top, width, height), false};
}

// With no picture held, the next step loads afresh; a forward one then shows position 1.
void PictureSteps::clear() {
    pic_ = before_ = after_ = QImage();
    current_ = lastShown_ = 0;
    reload_ = false;
}

// Accepts a position one past either end and wraps it. A failure, even of a neighbour that is not
// shown yet, sets reload_, and this stays set until the next step uses it up.
QImage PictureSteps::load(int position, int count) {
    LoadedPicture loaded = loader_.LoadPics(CheckIt(position, count));
    if (loaded.failed) reload_ = true;
    return std::move(loaded.image);
}

void PictureSteps::step(bool forward, int count) {
    // Cleared before the early returns, so that a loadNeighbours after them loads nothing.
    loadBefore_ = loadAfter_ = false;
    if (count <= 0) return;
    bool afresh = false;
    // Tested ahead of the shortcut below, because after a file operation even the picture on show
    // may be out of date.
    if (reload_) {
        reload_ = false;
        // Holds when stepToPosition asks for the position already shown: it has set current_ one
        // lower. The neighbours still fit, so nothing needs loading.
        afresh = true;
    } else if (forward && lastShown_ == current_ + 1 && !pic_.isNull()) {
        // The wanted picture is already shown.
        current_ = lastShown_;
        return;
    } else {
        // After a jump, current_ no longer matches the pictures held, and moving a neighbour into
        // place would show the wrong one.
        afresh = current_ != lastShown_ || pic_.isNull();
    }
    current_ = CheckIt(current_ + (forward ? 1 : -1), count);
    loadBefore_ = loadAfter_ = true;
    if (afresh) {
        pic_ = load(current_, count);
    } else if (forward) {
        // The shown picture must move out before the neighbour takes its place. Going from 3 to 4,
        // picture 3 becomes the one before, 4 is shown, and only 5 remains to be loaded.
        before_ = std::move(pic_);
        pic_ = std::move(after_);
        loadBefore_ = false;
    } else {
        after_ = std::move(pic_);
        pic_ = std::move(before_);
        loadAfter_ = false;
    }
    lastShown_ = current_;
}

// Loads just the sides the last step left open, then clears the flags, so a second call does
// nothing. At the ends of the list load wraps: the neighbour before 1 is the last picture.
void PictureSteps::loadNeighbours(int count) {
    if (loadBefore_) before_ = load(current_ - 1, count);
    if (loadAfter_) after_ = load(current_ + 1, count);
    loadBefore_ = loadAfter_ = false;
}

void PictureSteps::ShowPic(bool forward, int count) {
    step(forward, count);
    loadNeighbours(count);
}

void PictureSteps::stepToPosition(int position, int count) {
    // Standing one before the target lets step do the rest. If 3 is shown, asking for 4 sets
    // current_ to 3 and uses the preloaded picture; asking for 7 sets it to 6 and loads afresh.
    current_ = position - 1;
    step(true, count);
}

void PictureSteps::showPosition(int position, int count) {
    stepToPosition(position, count);
    loadNeighbours(count);
}

QImage PicFromClip(platform::FileSystem& files, const QString& contentFile) {
    return core::pictureOfClip(files, contentFile);
}

// A failure still returns an image to show, a drawn placeholder, with the failed flag set beside
// it.
LoadedPicture loadListedPicture(platform::FileSystem& files, BrowserKind kind, const PictureEntry& entry) {
    if (kind == BrowserKind::Sheet) {
        QImage picture = PicFromClip(files, MainFile(entry.path));
        if (picture.isNull()) return {unreadablePicture(), true};
        return {std::move(picture), false};
    }
    const auto bytes = files.readFile(entry.path);
    // Only a file that is not there gets the missing picture; other read errors leave the image
    // null and end as unreadable.
    if (!bytes.ok() && bytes.error == platform::FileError::NotFound) return {missingPicture(), true};
    QImage picture;
    if (bytes.ok()) picture = core::readPicture(bytes.value, core::PictureSource::UserFile);
    if (picture.isNull()) return {unreadablePicture(), true};
    return {std::move(picture), false};
}

std::optional<int> findit(const PictureList& list, BrowserKind kind, int current, const QString& text,
                          PictureChecker& checker) {
    const int count = int(list.size());
    if (count == 0 || text.isEmpty()) return std::nullopt;
    const QString wanted = text.toLower();
    // Brings current into range, since the loop ends only when i meets start. With 5 entries and
    // current 4 it visits 5, 1, 2 and 3; with a single entry it visits none.
    const int start = CheckIt(current, count);
    for (int i = CheckIt(start + 1, count); i != start; i = CheckIt(i + 1, count)) {
        const PictureEntry& entry = list[std::size_t(i - 1)];
        const QString& name = kind == BrowserKind::Folder ? entry.name : entry.caption;
        // The name is tested first, so the test load runs only for entries that match.
        if (name.toLower().contains(wanted) && checker.loads(i)) return i;
    }
    return std::nullopt;
}

// The first matching case wins, so the order matters: print layout covers everything, and an open
// finder or rename is named before the plain panel text.
QString helpLine(BrowserKind kind, const ViewFacts& f) {
    const bool folder = kind == BrowserKind::Folder;
    if (f.printLayout)
        return QStringLiteral(
            " Click on Print Layout then click on desired size and page position.   Repeat till page "
            "layout is filled");
    if (f.thumbnails)
        return folder ? QStringLiteral(
                            " Left click on picture.....Single picture browse and slideshow.   Right "
                            "click on picture.....Copy file location.")
                      : QStringLiteral(" Click on picture.....Single picture browse and slideshow. ");
    if (f.controlPanel && !f.slideShow && f.findOpen)
        return QStringLiteral(" Right click.....Hide controls.   Esc.....Close finder.");
    if (f.controlPanel && !f.slideShow && f.renameOpen)
        return QStringLiteral(" Right click....Hide controls.   Esc.....Close rename.");
    if (f.controlPanel && !f.slideShow) return QStringLiteral(" Right click or Esc.....Hide controls.");
    // Reached with the panel hidden or a slide show running, as the tests above took the other
    // cases.
    if (f.redEye || f.crop || f.photoEnhance) return QStringLiteral(" Esc..... Cancel");
    if (f.slideShow && f.controlPanel)
        return QStringLiteral(" Right click.....Hide controls.   Esc.....Stop slideshow.");
    if (!f.slideShow)
        return folder ? QStringLiteral(
                            " Arrow keys.....Browse pictures.    Right click or Enter.....Show "
                            "controls.    Esc.....Back to thumbnails.")
                      : QStringLiteral(
                            " Arrow keys.....Browse pictures.    Left click or Enter.....Show "
                            "controls.    Esc.....Back to thumbnails.");
    // Only a running slide show with its controls hidden is left here.
    return folder ? QStringLiteral(" Right click or Enter.....Show controls.   Esc.....Stop slideshow.")
                  : QStringLiteral(" Left click or Enter.....Show controls.   Esc.....Stop slideshow.");
}

// One Esc gives one action, so states that overlap are left one at a time: a slide show with its
// panel open gives StopSlideShow before HideControls is considered.
EscAction escapeAction(const ViewFacts& f) {
    if (f.printLayout) return EscAction::ClosePrintLayout;
    if (f.findOpen) return EscAction::CloseFind;
    if (f.renameOpen) return EscAction::CloseRename;
    if (f.zoomed) return EscAction::Unzoom;
    if (f.redEye) return EscAction::RedEyeExit;
    if (f.crop) return EscAction::CropCancel;
    if (f.photoEnhance) return EscAction::PhotoEnhanceExit;
    if (f.slideShow) return EscAction::StopSlideShow;
    if (f.controlPanel) return EscAction::HideControls;
    return EscAction::BackToThumbnails;
}

int markerMove(MarkerKey key, int marked, int builtCells, const ThumbLayout& layout) {
    // A mark outside the built cells, such as 0, is handed back unchanged.
    if (marked < 1 || marked > builtCells) return marked;
    const double left = layout.cellLeft(marked);
    switch (key) {
        case MarkerKey::Left:
            // The previous cell is in the same row only if it lies further left. With 3 columns,
            // cell 4 has cell 3 to its right, so Left stays on 4.
            return marked > 1 && layout.cellLeft(marked - 1) < left ? marked - 1 : marked;
        case MarkerKey::Right:
            return marked < builtCells && layout.cellLeft(marked + 1) > left ? marked + 1 : marked;
        case MarkerKey::Up:
            for (int n = marked - 1; n >= 1; --n)
                if (layout.cellLeft(n) == left) return n;
            return marked;
        case MarkerKey::Down:
            // With 3 columns and 8 built cells, Down goes from 5 to 8 but stays on 6, as there is
            // no cell 9.
            for (int n = marked + 1; n <= builtCells; ++n)
                if (layout.cellLeft(n) == left) return n;
            return marked;
    }
    return marked;
}

// Only the page keys look at the modifiers. A key that means nothing in the given browser returns
// the default action, whose kind is None.
ThumbKeyAction ThumbKeys(int key, bool shiftCtrlOrAlt, BrowserKind kind) {
    const bool folder = kind == BrowserKind::Folder;
    const auto focus = [](const char* name) { return ThumbKeyAction{ThumbKeyAction::FocusButton, name}; };
    switch (key) {
        case Qt::Key_Escape:
            return folder ? ThumbKeyAction{} : ThumbKeyAction{ThumbKeyAction::CloseWindow, {}};
        case Qt::Key_PageUp:
            return shiftCtrlOrAlt ? ThumbKeyAction{ThumbKeyAction::PreviousPage, {}} : ThumbKeyAction{};
        case Qt::Key_PageDown:
            return shiftCtrlOrAlt ? ThumbKeyAction{ThumbKeyAction::NextPage, {}} : ThumbKeyAction{};
        case Qt::Key_End:
            return {ThumbKeyAction::MarkLast, {}};
        case Qt::Key_Home:
            return {ThumbKeyAction::MarkFirst, {}};
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
            // The button names count from 0, so key 1 gives ThumbPasteBtn0; this relies on Qt
            // numbering its digit keys consecutively.
            return {ThumbKeyAction::FocusButton, QStringLiteral("ThumbPasteBtn%1").arg(key - Qt::Key_1)};
        case Qt::Key_C:
            return folder ? focus("ThumbCopyBtn") : ThumbKeyAction{};
        case Qt::Key_D:
            return focus("ThumbDelBtn");
        case Qt::Key_E:
            return folder ? ThumbKeyAction{} : focus("ThumbEditBtn");
        case Qt::Key_I:
            return folder ? focus("ThumbClipBtn") : ThumbKeyAction{};
        case Qt::Key_Y:
            return folder ? ThumbKeyAction{} : focus("ThumbClipBtn");
        case Qt::Key_L:
            return focus("ThumbPrintBtn");
        case Qt::Key_R:
            return focus("ThumbRotateBtn");
        default:
            return {};
    }
}

// Some letters belong to one browser only, E to the sheets and Y to the folders; in the other they
// return an empty name, like an unknown key.
QString controlPanelButtonFor(int key, BrowserKind kind) {
    const bool folder = kind == BrowserKind::Folder;
    switch (key) {
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
            return QStringLiteral("PicPasteBtn%1").arg(key - Qt::Key_1);
        case Qt::Key_5:
            return QStringLiteral("DelayBtn");
        // Both characters are listed because Shift turns a comma into "<" on common keyboards, and
        // Qt then reports a different key.
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return QStringLiteral("Btn0");
        case Qt::Key_Period:
        case Qt::Key_Greater:
            return QStringLiteral("Btn1");
        case Qt::Key_A:
            return QStringLiteral("SaveAsBtn");
        case Qt::Key_B:
            return QStringLiteral("BackgroundBtn");
        case Qt::Key_C:
            return QStringLiteral("ClipBtn");
        case Qt::Key_D:
            return QStringLiteral("DelBtn");
        case Qt::Key_E:
            return folder ? QString() : QStringLiteral("EditBtn");
        case Qt::Key_F:
            return QStringLiteral("FindBtn");
        case Qt::Key_H:
        case Qt::Key_S:
            return QStringLiteral("ChangeBtn");
        case Qt::Key_L:
            return QStringLiteral("PrintBtn");
        case Qt::Key_N:
            return QStringLiteral("PHotoEnhanceBtn");
        case Qt::Key_O:
            return QStringLiteral("RotateBtn");
        case Qt::Key_P:
            return QStringLiteral("CropBtn");
        case Qt::Key_R:
            return QStringLiteral("RenameBtn");
        case Qt::Key_T:
            return QStringLiteral("RedEyeBtn");
        case Qt::Key_X:
            return QStringLiteral("Btn4");
        case Qt::Key_Y:
            return folder ? QStringLiteral("CopyBtn") : QString();
        case Qt::Key_Z:
            return QStringLiteral("ZoomBtn");
        default:
            return {};
    }
}

// The division comes first and drops part notches: -240 gives 2 notches and 52 steps, while -60
// gives 0.
int wheelSteps(int wheelDelta) {
    // Towards the user (negative) scrolls down.
    return -wheelDelta / 120 * kStepsPerNotch;
}

// Either button brings a hidden panel up, but only the right one hides it. A release that ends a
// drag of the picture, or comes while the touch-up is shown, leaves the panel as it is.
PanelChange panelAfterRelease(bool panelShown, bool pictureMoved, bool rightButton, bool touchUpShown) {
    if (pictureMoved || touchUpShown) return PanelChange::None;
    if (panelShown) return rightButton ? PanelChange::Hide : PanelChange::None;
    return PanelChange::Show;
}

}  // namespace ovanta::picture_browser
