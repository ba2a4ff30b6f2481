/*
 * Builds the browsers' picture lists in small steps and maps between a clip's file names and its
 * cell number. FolderWalk alternates between listing the folder on top of its stack and taking
 * that listing's entries one by one, adding pictures to the list and sub-folders to the stack.
 * SheetWalk goes through the cell numbers instead and lists those whose description file holds a
 * picture. In both, step() returning true means only that the walk goes on, not that an entry was
 * added.
 */
#include "picture_browser/picture_listing.h"

#include <QDir>

#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

bool isBrowsedPicture(const QString& name) {
    if (name.size() < 4) return false;
    const QString ending = name.right(4).toLower();
    return ending == u".bmp" || ending == u".jpg" || ending == u".gif" || ending == u".cur" ||
           ending == u".ico" || ending == u".wmf";
}

QString withTrailingSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

FolderWalk::FolderWalk(platform::FileSystem& files, QString folder, bool subFolders)
    : files_(files), subFolders_(subFolders) {
    folder = withTrailingSlash(folder);
    // The starting folder is marked as visited too, so the walk cannot enter it a second time from
    // below.
    firstVisit(folder);
    stack_.append(folder);
}

// Device and inode identify a folder whatever path leads to it: device 2 and inode 77 give the key
// "2:77". Without a stamp the cleaned path stands in, which only recognises the same path.
bool FolderWalk::firstVisit(const QString& folder) {
    const auto stamp = files_.folderStamp(folder);
    const QString key = stamp.ok() ? QStringLiteral("%1:%2").arg(stamp.value.device).arg(stamp.value.inode)
                                   : QDir::cleanPath(folder);
    if (visited_.contains(key)) return false;
    visited_.insert(key);
    return true;
}

// The stack must not be empty, which step() checks before calling. A failed listing ends the walk
// when only the chosen folder is wanted; in a sub-folder walk it sets skipped_ and the other
// folders on the stack still get their turn.
bool FolderWalk::listNextFolder() {
    current_ = stack_.takeLast();
    entries_.clear();
    next_ = 0;
    if (!subFolders_) {
        const auto listed =
            files_.listFolder(current_, QStringLiteral("*.*"), platform::ListFilter::FilesOnly);
        if (!listed.ok()) {
            unreadable_ = true;
            return false;
        }
        entries_.reserve(std::size_t(listed.value.size()));
        for (const auto& entry : listed.value) entries_.push_back({entry.name, false, false});
        return true;
    }
    // Links are reported as links here, so none to a folder is ever followed.
    const auto listed = files_.listItems(current_);
    if (!listed.ok()) {
        skipped_ = true;
        return true;
    }
    entries_.reserve(std::size_t(listed.value.size()));
    for (const auto& item : listed.value) {
        if (item.type == platform::EntryType::Special) continue;
        entries_.push_back(
            {item.name, item.type == platform::EntryType::Folder, item.type == platform::EntryType::Link});
    }
    return true;
}

void FolderWalk::take(const Pending& entry, PictureList& list) {
    // A name the file system holds in another encoding could not be opened again by this name.
    if (entry.name.contains(QChar::ReplacementCharacter)) return;
    // current_ came off the stack, where every folder is stored with its slash, so the name can be
    // appended directly.
    const QString path = current_ + entry.name;
    if (entry.folder) {
        const QString folder = path + u'/';
        if (firstVisit(folder)) stack_.append(folder);
        return;
    }
    if (!isBrowsedPicture(entry.name)) return;
    // A link whose name ends like a picture may still lead to a folder. Links to files stay in the
    // list.
    if (entry.link && files_.isFolder(path)) return;
    list.push_back({path, entry.name, {}, 0});
}

// For a folder with three files and no sub-folders, the first call lists it, the next three take
// one entry each and the fifth returns false. A folder's entries are used up before the next one
// is popped.
bool FolderWalk::step(PictureList& list) {
    if (next_ < entries_.size()) {
        take(entries_[next_++], list);
        return true;
    }
    if (stack_.isEmpty() || unreadable_) return false;
    return listNextFolder();
}

QImage descriptionPicture(const QByteArray& bytes) {
    // The casts matter where char is signed: there a byte 0xFF would compare as -1 and never
    // match.
    const bool jpeg =
        bytes.size() > 3 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
    const bool bitmap = bytes.startsWith("BM");
    if (!jpeg && !bitmap) return QImage();
    return core::readPicture(bytes, core::PictureSource::ClipFile);
}

SheetWalk::SheetWalk(platform::FileSystem& files, QString folder, BrowsedCells& cells)
    : files_(files), folder_(withTrailingSlash(folder)), cells_(cells) {}

bool SheetWalk::step(PictureList& list) {
    if (next_ > kLastSheetCell) return false;
    // Advanced before the early returns, so a missing, unreadable or pictureless cell is skipped
    // and the walk continues past it.
    const int cell = next_++;
    const QString path = ThumbFile(folder_, cell);
    if (!files_.exists(path)) return true;
    const auto read = files_.readFile(path);
    if (!read.ok() || descriptionPicture(read.value).isNull()) return true;
    list.push_back({path, QStringLiteral("Thumb.%1").arg(cell), cells_.caption(cell), cells_.colour(cell)});
    return true;
}

QString ThumbFile(const QString& folder, int cell) {
    return withTrailingSlash(folder) + QStringLiteral("Thumb.") + QString::number(cell);
}

// "/s/Thumb.12" has its last slash at 2 and its last dot at 8, giving "/s/" + "Group." + "12".
// Without a slash the folder part is empty and the result is a bare "Group.12".
QString MainFile(const QString& descriptionFile) {
    const qsizetype slash = descriptionFile.lastIndexOf(u'/');
    const qsizetype dot = descriptionFile.lastIndexOf(u'.');
    return descriptionFile.left(slash + 1) + QStringLiteral("Group.") + descriptionFile.mid(dot + 1);
}

// "Thumb.12" gives 12. Text after the dot that is not a whole number, as in "Thumb.x", gives -1 as
// well.
int PicIndex(const QString& file) {
    const qsizetype dot = file.lastIndexOf(u'.');
    if (dot < 0) return -1;
    bool ok = false;
    const int cell = file.mid(dot + 1).toInt(&ok);
    return ok ? cell : -1;
}

}  // namespace ovanta::picture_browser
