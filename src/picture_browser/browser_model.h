#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

#include "picture_browser/picture_listing.h"
#include "picture_browser/thumbnail_pages.h"

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

inline constexpr auto kNoPictureFiles = "There are no picture files in this folder!";
inline constexpr auto kNoPictureClips = "There are no picture clips on this sheet!";
inline constexpr auto kNoPictureFilesOnSheet = "There are no picture files on this sheet!";
inline constexpr auto kNoPermission = "You do not have permission to access this folder.";
inline constexpr auto kFoldersSkipped =
    "One or more folders were skipped as you did not have permission to access them.";

// What a browser's listing and page build ask of their window while they run.
class BrowserModelHost {
public:
    virtual ~BrowserModelHost() = default;
    // Lets window messages through: clicks, keys, timers and close requests run here.
    virtual void letEventsThrough() = 0;
    virtual void showMessage(const QString& text) = 0;  // style 48
    // TimerShutdown: the window closes once the running walk or build has stopped.
    virtual void closeSoon() = 0;
    // TimerPages: a page build after the running one stopped.
    virtual void startPageTimer() = 0;
    virtual void pageStarted() = 0;
    virtual void cellBuilt(int cell) = 0;
    // The long-list notice MultiPage, from the 201st entry: shown, or its counter set.
    virtual void showListingNotice(int count) = 0;
    // Its Cancel was pressed (RequestCode 65).
    virtual bool listingNoticeCancelled() = 0;
    virtual void closeListingNotice() = 0;
    // Its four-second closing timer.
    virtual void closeListingNoticeLater() = 0;
};

// What one browser window holds and does without a display: the list, the pages and their
// cells, the marked cell and the close rule (SlideShow2 and SlideShow3 are the two kinds).
class PictureBrowserModel {
public:
    struct Opening {
        BrowserKind kind = BrowserKind::Folder;
        QString folder;           // BrowsePictureFolder or BrowseSheetFolder
        bool subFolders = false;  // BrowseSubFolders
        int startClip = -1;       // BrowseStartClip
        double scale = 1;         // the window's scale, which sizes the cells
        double screenScale = 1;
    };
    PictureBrowserModel(platform::FileSystem& files, BrowserModelHost& host, Opening opening,
                        BrowsedCells* cells = nullptr);

    // LoadList: the walk, then the first page, or the window closes when nothing was listed.
    void LoadList();
    // LoadPage: the cells of the current page, one per turn of the event loop.
    void LoadPage();

    // A close request: true when it may close now; otherwise the walk or build is told to stop
    // and TimerShutdown asks again.
    bool closeRequested(bool emergencyExit);
    // "Next Sheet" (+1) and "Prev. Sheet" (-1): the running build stops and TimerPages builds.
    void changePage(int delta);
    void pageTimerTick();
    // The window was laid out again at another scale: the page is built again at its cell size.
    void setScale(double scale);
    // The sheet browser's watch every 500 ms: true (and the stop flag set) when the sheet was
    // switched, a listed clip renamed or the graphics editor opened.
    bool sheetWatchSaysClose();
    // A hover or a forced mark of cell n: false when nothing changes.
    bool markCell(int n, bool forced);
    // SlideShow3.GotoThisPic: the listed clip of that cell marked (its page built first);
    // false when it is not listed.
    bool GotoThisPic(int cell);

    // A copy of the picture at `position` listed right after it: on its page its cell shows the
    // copied picture's thumbnail, the later cells move on by one and a full page's last leaves.
    void listCopy(int position, PictureEntry copy);
    // What a delete left on the window.
    enum class Removal {
        InPlace,       // the page shows the cells that remain, or its next page's first picture
        PageBuilding,  // the page emptied or the entry was on another page: TimerPages builds it
        Closing,       // nothing is left: the message was shown and the window closes
    };
    // The deleted entry at `position` leaves the list; on the page, the later cells move up one
    // and a full page with a later page takes that page's first picture into cell 200. The
    // current index stays on the deleted place, or the new last entry. `panel`: deleted from the
    // single view, which says so in the sheet browser's closing message.
    Removal removeEntry(int position, bool panel);
    // The cell of the entry at `position`, when it is on the page, made again from its file.
    void renewCell(int position);
    // A renamed file keeps its place in the list.
    void renameEntry(int position, const QString& path, const QString& name);
    // A renamed clip's entry takes its cell's caption and colour again, so the watch that closes
    // the window on a changed caption leaves it open.
    void clipRenamed(int position);

    const PictureList& list() const { return list_; }
    int count() const { return int(list_.size()); }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    int markedCell() const { return markedCell_; }
    int currentIndex() const { return currentIndex_; }
    int loadedCells() const { return int(cells_.size()); }
    bool listingDone() const { return listingDone_; }
    bool pageDone() const { return pageDone_; }
    bool stopping() const { return stop_; }
    BrowserKind kind() const { return opening_.kind; }
    const Opening& opening() const { return opening_; }
    // The cell's picture (1..loadedCells); null for an empty cell.
    const QImage& cellPicture(int n) const { return cells_[std::size_t(n - 1)]; }
    QSize cellPixels() const;
    QString pageLabel() const { return pageLabelText(page_, pageCount_); }
    bool nextEnabled() const { return page_ < pageCount_; }
    bool previousEnabled() const { return page_ > 1; }
    // FileNameLabel for the marked cell.
    QString fileNameLabel() const;

private:
    bool walkStep(PictureList& list);
    QImage cellPictureOf(const PictureEntry& entry) const;
    void endListing(bool skipped, bool unreadable);

    platform::FileSystem& files_;
    BrowserModelHost& host_;
    Opening opening_;
    BrowsedCells* cells_source_;
    std::optional<FolderWalk> folderWalk_;
    std::optional<SheetWalk> sheetWalk_;
    PictureList list_;
    std::vector<QImage> cells_;
    int page_ = 1;
    int pageCount_ = 1;
    int markedCell_ = 0;
    int currentIndex_ = 0;
    int loadSheet_ = -1;
    int pendingMark_ = 0;
    bool listingDone_ = false;
    bool pageDone_ = false;
    bool stop_ = false;
    bool building_ = false;
    bool closing_ = false;
};

}  // namespace ovanta::picture_browser
