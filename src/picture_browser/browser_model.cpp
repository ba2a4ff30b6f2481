/*
 * Lists the pictures of a folder or of a sheet and builds one page of them as cell images, keeping
 * the marked cell and the position in the list. LoadList gathers list_ in small steps, then
 * endListing either closes the window or goes on to LoadPage. Both loops let window events through
 * between steps, so page turns, rescaling and close requests arrive while they run; these set
 * stop_ and leave the rest to a timer. Once set, closing_ stays set. List positions and cells
 * count from 1, the vectors behind them from 0.
 */
#include "picture_browser/browser_model.h"

#include "core/formats/twips.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

PictureBrowserModel::PictureBrowserModel(platform::FileSystem& files, BrowserModelHost& host, Opening opening,
                                         BrowsedCells* cells)
    : files_(files), host_(host), opening_(std::move(opening)), cells_source_(cells) {}

QSize PictureBrowserModel::cellPixels() const {
    const QSize design = designCellTwips(opening_.kind);
    return QSize(core::twipsToPixel(design.width() * opening_.scale),
                 core::twipsToPixel(design.height() * opening_.scale));
}

// Without a folder walk the sheet walk is dereferenced unchecked, so LoadList must have made one
// of the two first. False ends the listing.
bool PictureBrowserModel::walkStep(PictureList& list) {
    return folderWalk_ ? folderWalk_->step(list) : sheetWalk_->step(list);
}

void PictureBrowserModel::LoadList() {
    list_.clear();
    const bool folder = opening_.kind == BrowserKind::Folder;
    if (folder) {
        folderWalk_.emplace(files_, opening_.folder, opening_.subFolders);
    } else {
        if (cells_source_ == nullptr) return;
        // Kept so that sheetWatchSaysClose can notice a switch to another sheet; -1 stands for no
        // sheet known.
        loadSheet_ = cells_source_->sheet();
        sheetWalk_.emplace(files_, opening_.folder, *cells_source_);
    }
    const bool noticeAllowed = folder || opening_.startClip == -1;
    bool noticeShown = false;
    while (!stop_) {
        const std::size_t before = list_.size();
        if (!walkStep(list_)) break;
        // The size test keeps steps that added nothing from touching the notice. With 200 pictures
        // to a page it first appears at 201 entries, then follows the count.
        if (noticeAllowed && list_.size() != before && list_.size() > kPicturesPerPage) {
            host_.showListingNotice(count());
            noticeShown = true;
        }
        host_.letEventsThrough();
        if (noticeShown && host_.listingNoticeCancelled()) {
            // Cancel keeps what was listed so far.
            host_.closeListingNotice();
            noticeShown = false;
            // Leaves the loop without setting stop_, because LoadPage tests the same flag and
            // would build no cell for the entries that were kept.
            break;
        }
    }
    endListing(folderWalk_ && folderWalk_->skippedFolder(), folderWalk_ && folderWalk_->folderUnreadable());
    // endListing has built the first page by now, so the notice stays up during that build.
    if (noticeShown) host_.closeListingNoticeLater();
}

void PictureBrowserModel::endListing(bool skipped, bool unreadable) {
    const bool folder = opening_.kind == BrowserKind::Folder;
    if (list_.empty() || unreadable) {
        // An unreadable folder drops even entries already gathered, so the window closes with an
        // empty list.
        list_.clear();
        listingDone_ = true;
        pageDone_ = true;
        if (!closing_) {
            if (!folder)
                host_.showMessage(QString::fromLatin1(kNoPictureClips));
            else
                host_.showMessage(
                    QString::fromLatin1(skipped || unreadable ? kNoPermission : kNoPictureFiles));
        }
        closing_ = true;
        host_.closeSoon();
        return;
    }
    pageCount_ = pageCountFor(count());
    // Set before the page is built, since changePage and unforced marks are refused until then and
    // events run during the build.
    listingDone_ = true;
    if (skipped && !closing_) host_.showMessage(QString::fromLatin1(kFoldersSkipped));
    // After a close request stop_ is still set: this call then builds no cell but sets pageDone_,
    // which lets the next closeRequested answer true.
    LoadPage();
}

QImage PictureBrowserModel::cellPictureOf(const PictureEntry& entry) const {
    const QSize cell = cellPixels();
    const auto bytes = files_.readFile(entry.path);
    // Only a file that is not found gets the missing-picture cover; other read failures go on to
    // the maker for this kind of browser.
    if (!bytes.ok() && bytes.error == platform::FileError::NotFound) return coverCell(missingPicture(), cell);
    if (opening_.kind == BrowserKind::Folder)
        return makeFolderCellPicture(entry.name, bytes.value, opening_.screenScale, cell).image;
    return makeSheetCellPicture(bytes.value, cell).image;
}

void PictureBrowserModel::LoadPage() {
    building_ = true;
    pageDone_ = false;
    cells_.clear();
    markedCell_ = 0;
    host_.pageStarted();
    const int last = lastOnPage(page_, count());
    for (int i = firstOnPage(page_), j = 1; i <= last && !stop_; ++i, ++j) {
        cells_.push_back(cellPictureOf(list_[std::size_t(i - 1)]));
        // Cell 1 is the default mark and a pending one replaces it when its cell is reached. The
        // mark follows push_back because markCell refuses cells not yet loaded. A build stopped
        // early leaves pendingMark_ for the next.
        if (j == 1) markCell(1, true);
        if (pendingMark_ == j) {
            markCell(j, true);
            pendingMark_ = 0;
        }
        host_.cellBuilt(j);
        host_.letEventsThrough();
    }
    // Also reached when stop_ cut the page short: it tells that no build is running, not that each
    // cell was made.
    pageDone_ = true;
    building_ = false;
}

bool PictureBrowserModel::closeRequested(bool emergencyExit) {
    if (emergencyExit || (listingDone_ && pageDone_)) return true;
    stop_ = true;
    closing_ = true;
    host_.closeSoon();
    return false;
}

void PictureBrowserModel::changePage(int delta) {
    const int target = page_ + delta;
    if (target < 1 || target > pageCount_ || !listingDone_) return;
    stop_ = true;
    // The page number changes at once, while the old cells stay until the timer's build replaces
    // them.
    page_ = target;
    host_.startPageTimer();
}

void PictureBrowserModel::setScale(double scale) {
    opening_.scale = scale;
    opening_.screenScale = scale;
    // During the listing only the values are stored; cellPixels reads them when the first page is
    // built.
    if (!listingDone_ || list_.empty()) return;
    stop_ = true;
    host_.startPageTimer();
}

void PictureBrowserModel::pageTimerTick() {
    if (closing_) return;
    if (building_) {
        // The running build has not reached its next cell yet.
        host_.startPageTimer();
        return;
    }
    // Cleared only after the old build has left its loop; earlier, that loop would carry on with
    // the old page.
    stop_ = false;
    LoadPage();
}

bool PictureBrowserModel::sheetWatchSaysClose() {
    if (cells_source_ == nullptr || closing_) return false;
    bool close =
        cells_source_->pictureEditorOpen() || (loadSheet_ >= 0 && cells_source_->sheet() != loadSheet_);
    if (!close && listingDone_) {
        for (const PictureEntry& entry : list_) {
            if (cells_source_->caption(PicIndex(entry.path)) != entry.caption) {
                close = true;
                break;
            }
        }
    }
    if (!close) return false;
    stop_ = true;
    closing_ = true;
    host_.closeSoon();
    return true;
}

// Forcing skips the listing test and the same-cell test, but not the range test.
bool PictureBrowserModel::markCell(int n, bool forced) {
    if (n <= 0 || n > loadedCells() || (!listingDone_ && !forced)) return false;
    if (n == markedCell_ && !forced) return false;
    markedCell_ = n;
    // Cell 5 of page 2 gives 2 * 200 + 5 - 200 = 205.
    currentIndex_ = page_ * kPicturesPerPage + n - kPicturesPerPage;
    return true;
}

bool PictureBrowserModel::GotoThisPic(int cell) {
    // The dot keeps cell 5 from matching a name that ends in ".15".
    const QString ending = u'.' + QString::number(cell);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (!list_[i].name.endsWith(ending)) continue;
        const int position = int(i) + 1;
        if (pageOf(position) != page_) {
            pendingMark_ = cellOf(position);
            changePage(pageOf(position) - page_);
        } else if (cellOf(position) <= loadedCells()) {
            markCell(cellOf(position), true);
        } else {
            // The page is still being built and has not come to this cell; LoadPage marks it on
            // arrival.
            pendingMark_ = cellOf(position);
        }
        currentIndex_ = position;
        return true;
    }
    return false;
}

void PictureBrowserModel::listCopy(int position, PictureEntry copy) {
    if (position < 1 || position > count()) return;
    list_.insert(list_.begin() + position, std::move(copy));
    pageCount_ = pageCountFor(count());
    if (pageOf(position) != page_) return;
    const int cell = cellOf(position);
    if (cell > loadedCells()) return;
    if (cell == kPicturesPerPage) return;  // the copy starts the next page
    // A cell's own index is cell - 1, so inserting at index cell puts the duplicate right behind
    // it.
    cells_.insert(cells_.begin() + cell, cells_[std::size_t(cell - 1)]);
    if (loadedCells() > kPicturesPerPage) cells_.pop_back();
}

void PictureBrowserModel::renewCell(int position) {
    if (position < 1 || position > count() || pageOf(position) != page_) return;
    const int cell = cellOf(position);
    if (cell > loadedCells()) return;
    cells_[std::size_t(cell - 1)] = cellPictureOf(list_[std::size_t(position - 1)]);
}

PictureBrowserModel::Removal PictureBrowserModel::removeEntry(int position, bool panel) {
    if (position < 1 || position > count()) return Removal::InPlace;
    list_.erase(list_.begin() + (position - 1));
    pageCount_ = pageCountFor(count());
    if (currentIndex_ > count()) currentIndex_ = count();
    if (list_.empty()) {
        cells_.clear();
        markedCell_ = 0;
        const bool folder = opening_.kind == BrowserKind::Folder;
        host_.showMessage(QString::fromLatin1(folder ? kNoPictureFiles
                                              : panel ? kNoPictureFilesOnSheet
                                                      : kNoPictureClips));
        stop_ = true;
        closing_ = true;
        host_.closeSoon();
        return Removal::Closing;
    }
    const int cell = pageOf(position) == page_ ? cellOf(position) : 0;
    if (cell == 0 || cell > loadedCells()) {
        // Another page's entry moves this page's pictures: the page is built again.
        page_ = std::min(page_, pageCount_);
        markedCell_ = 0;
        pendingMark_ = pageOf(currentIndex_) == page_ ? cellOf(currentIndex_) : 0;
        stop_ = true;
        host_.startPageTimer();
        return Removal::PageBuilding;
    }
    // count() is already one less here. On a full page 1, deleting from 250 entries leaves 249, so
    // the former entry 201 now stands at 200 and fills the last cell; deleting from 200 leaves 199
    // and nothing to pull in.
    const bool pulled = loadedCells() == kPicturesPerPage && count() >= page_ * kPicturesPerPage;
    cells_.erase(cells_.begin() + (cell - 1));
    if (pulled) cells_.push_back(cellPictureOf(list_[std::size_t(page_ * kPicturesPerPage - 1)]));
    // With 201 entries, deleting the last one on page 2 leaves 200: page_ becomes 1 and cell 200
    // waits in pendingMark_.
    if (cells_.empty()) {
        // The last page emptied: the one before it is built, its last picture marked.
        page_ = pageCount_;
        currentIndex_ = count();
        markedCell_ = 0;
        pendingMark_ = cellOf(currentIndex_);
        stop_ = true;
        host_.startPageTimer();
        return Removal::PageBuilding;
    }
    currentIndex_ = std::min(position, count());
    markedCell_ = cellOf(currentIndex_);
    return Removal::InPlace;
}

void PictureBrowserModel::renameEntry(int position, const QString& path, const QString& name) {
    if (position < 1 || position > count()) return;
    list_[std::size_t(position - 1)].path = path;
    list_[std::size_t(position - 1)].name = name;
}

void PictureBrowserModel::clipRenamed(int position) {
    if (position < 1 || position > count() || cells_source_ == nullptr) return;
    PictureEntry& entry = list_[std::size_t(position - 1)];
    const int cell = PicIndex(entry.path);
    entry.caption = cells_source_->caption(cell);
    entry.colour = cells_source_->colour(cell);
}

QString PictureBrowserModel::fileNameLabel() const {
    if (markedCell_ == 0 || currentIndex_ < 1 || currentIndex_ > count()) return QString();
    const PictureEntry& entry = list_[std::size_t(currentIndex_ - 1)];
    if (opening_.kind == BrowserKind::Folder) return u' ' + entry.path + u' ';
    if (loadSheet_ < 0) return u' ' + entry.caption + u' ';
    // loadSheet_ counts from 0, so 2 shows as "Sheet 3". The caption goes in last, so a percent
    // sign and digit inside it are not taken for a placeholder.
    return QStringLiteral(" Sheet %1  %2 ").arg(loadSheet_ + 1).arg(entry.caption);
}

}  // namespace ovanta::picture_browser
