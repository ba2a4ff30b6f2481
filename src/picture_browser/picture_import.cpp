/*
 * Turns the picture files of a folder into clips in the free cells of a sheet. PictureImport first
 * finds the free cells, then countFolder decodes the folder's files to see how many can be
 * imported, and importFiles lists the folder again and writes each picture through Saveto. The
 * import runs only when the count is above zero and fits the free cells. Both loops hand control
 * to the host between files, which is where stop() can set the flag they test next.
 */
#include "picture_browser/picture_import.h"

#include "core/formats/clip_description.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/thumbnails.h"
#include "picture_browser/picture_listing.h"

namespace ovanta::picture_browser {

// With captions in cells 0, 1 and 5, lastClip is 5 and the search starts at 6, so the gap at 2 to
// 4 is never offered. If Group.7 exists, the free cells are 6, 8, 9 and so on up to 532. A sheet
// without captions keeps lastClip at -1 and starts at cell 0; a caption in cell 532 leaves no free
// cell.
ImportCells ShowSlots(platform::FileSystem& files, const QString& sheetFolder, BrowsedCells& cells) {
    ImportCells found;
    for (int cell = kLastSheetCell; cell >= 0; --cell) {
        if (!cells.caption(cell).isEmpty()) {
            found.lastClip = cell;
            break;
        }
    }
    const QString folder = withTrailingSlash(sheetFolder);
    for (int cell = found.lastClip + 1; cell <= kLastSheetCell; ++cell) {
        if (files.exists(folder + QStringLiteral("Group.%1").arg(cell)) ||
            files.exists(folder + QStringLiteral("Thumb.%1").arg(cell)))
            continue;
        found.free.push_back(cell);
    }
    return found;
}

QString slotsText(int freeCells) {
    if (freeCells <= 0) return QString::fromLatin1(kSheetFull);
    if (freeCells == 1) return QStringLiteral("You can import one images to this sheet.");
    return QStringLiteral("You can import up to %1 images to this sheet.").arg(freeCells);
}

QString countText(int count) {
    if (count <= 0) return QStringLiteral("There are no importable image files in this folder.");
    if (count == 1) return QStringLiteral("There is one importable image file in this folder.");
    return QStringLiteral("There are %1 importable image files in this folder.").arg(count);
}

QString progressText(int imported, int count) {
    return QStringLiteral("Importing image %1 of %2").arg(imported).arg(count);
}

// Root "Trip" with k = 7 gives "Trip 007"; three digits are a minimum, so k = 1000 gives "Trip
// 1000". Cutting keeps the right-hand end, so the number survives a long root: 50 characters plus
// " 007" make 54, and the first 8 are dropped.
QString importClipName(const QString& root, int k, const QString& path) {
    const QString trimmed = root.trimmed();
    const QString name = trimmed.isEmpty() ? path.section(u'/', -1)
                                           : trimmed + u' ' + QStringLiteral("%1").arg(k, 3, 10, QChar(u'0'));
    return name.size() > kImportNameChars ? name.right(kImportNameChars) : name;
}

// A folder that cannot be listed gives an empty list, the same as an empty folder, so the caller
// then counts no pictures.
QStringList importFileList(platform::FileSystem& files, const QString& folder) {
    QStringList paths;
    const auto listed = files.listFolder(folder, QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (!listed.ok()) return paths;
    for (const platform::FolderEntry& entry : listed.value)
        if (!entry.isFolder) paths << withTrailingSlash(folder) + entry.name;
    return paths;
}

// The counting and the import both use this one test, so a file is judged the same way in each
// pass. An unreadable file gives a null picture, just like one that does not decode.
QImage importablePicture(platform::FileSystem& files, const QString& path, QSize fit) {
    // The load is the picture test: it refuses what the test refuses (a damaged file, a claim
    // beyond the decoding limit, a kind it cannot read), and a JPEG decodes at the reduced size.
    const auto bytes = files.readFile(path);
    if (!bytes.ok()) return {};
    return core::readPictureReduced(bytes.value, fit, core::PictureSource::UserFile);
}

platform::FileError Saveto(platform::FileSystem& files, const QString& sheetFolder, int cell,
                           const QString& name, const QString& sourcePath, const QImage& picture,
                           QSize thumbnailBox) {
    const QString folder = withTrailingSlash(sheetFolder);
    const QString content = folder + QStringLiteral("Group.%1").arg(cell);
    const QString description = folder + QStringLiteral("Thumb.%1").arg(cell);
    // Never over a clip's files: a cell with files is no free cell.
    if (files.exists(content) || files.exists(description)) return platform::FileError::AlreadyExists;
    const QString fitted = name.right(kImportNameChars).leftJustified(kImportNameChars, u' ');
    const QByteArray head = core::makeThumbnail(picture, thumbnailBox).jpeg;
    // The content goes first and the description second. If the description cannot be written, the
    // copied content is removed again, as a Group file left alone would keep ShowSlots from
    // offering the cell.
    const platform::FileError copied = files.copyFile(sourcePath, content);
    if (copied != platform::FileError::None) return copied;
    const platform::FileError written =
        files.writeFileAtomic(description, head + core::longTrailer(sourcePath, fitted, 0xFFFFFF));
    if (written != platform::FileError::None) files.removeFile(content);
    return written;
}

PictureImport::PictureImport(platform::FileSystem& files, ImportHost& host,
                             core::MainWindowFramePort& mainWindow, QString sheetFolder, BrowsedCells& cells,
                             QSize thumbnailBox)
    : files_(files),
      host_(host),
      mainWindow_(mainWindow),
      sheetFolder_(std::move(sheetFolder)),
      sheetCells_(cells),
      thumbnailBox_(thumbnailBox) {
    // Fills the free cells at once, since countFolder and importEnabled both compare against them.
    // The sheet's cells are held by reference and must outlive this object.
    ShowSlots();
}

void PictureImport::ShowSlots() {
    // The namespace is needed: inside the class the plain name finds this member, which hides the
    // free function of the same name.
    cells_ = picture_browser::ShowSlots(files_, sheetFolder_, sheetCells_);
}

bool PictureImport::countFolder(const QString& folder) {
    // A stop left over from earlier must not end this run at its first file.
    stop_ = false;
    running_ = true;
    count_ = 0;
    folder_ = folder;
    fileList_ = importFileList(files_, folder);
    host_.showPreview({});
    host_.showCount(countText(0));
    const int freeCells = int(cells_.free.size());
    for (const QString& path : fileList_) {
        const QImage picture = importablePicture(files_, path, thumbnailBox_);
        if (!picture.isNull()) {
            host_.showPreview(picture);
            ++count_;
            host_.showCount(countText(count_));
            // One more than fits is enough to tell the folder is too large.
            if (count_ > freeCells) break;
        }
        // Called for files that are no pictures too, so a long folder without any can still be
        // stopped.
        host_.letEventsThrough();
        if (stop_) {
            stop_ = false;
            running_ = false;
            // A zero count makes importEnabled() false, so a stopped counting cannot be followed
            // by an import.
            count_ = 0;
            fileList_.clear();
            host_.showPreview({});
            return false;
        }
    }
    running_ = false;
    return true;
}

int PictureImport::importFiles(const QString& nameRoot) {
    if (!importEnabled()) return 0;
    stop_ = false;
    running_ = true;
    // Nothing is captured while the clips are written.
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    // Listed again: the folder may have changed since the counting.
    fileList_ = importFileList(files_, folder_);
    // next walks the free cells while imported numbers the clips, so a cell that is passed over
    // leaves no gap in the names.
    std::size_t next = 0;
    int imported = 0;
    int left = 0;
    for (const QString& path : fileList_) {
        const QImage picture = importablePicture(files_, path, thumbnailBox_);
        if (picture.isNull()) continue;
        if (next >= cells_.free.size()) {
            // The folder grew after the counting.
            ++left;
            continue;
        }
        host_.showPreview(picture);
        host_.showCount(progressText(imported + 1, count_));
        // The name is fixed before a cell is found. With free cells 6, 7 and 8, if cell 6 has
        // gained files, Saveto answers AlreadyExists, next moves on and the same name is tried in
        // cell 7. The loop's condition itself does the saving.
        const QString name = importClipName(nameRoot, imported + 1, path);
        // A cell that has gained files since the counting is passed over.
        while (next < cells_.free.size() &&
               Saveto(files_, sheetFolder_, cells_.free[next], name, path, picture, thumbnailBox_) ==
                   platform::FileError::AlreadyExists)
            ++next;
        // Reached when all the cells still left turned out to have files, so this picture found no
        // place.
        if (next >= cells_.free.size()) {
            ++left;
            continue;
        }
        ++next;
        ++imported;
        host_.letEventsThrough();
        // Tested only after a picture has been dealt with, so a stop never interrupts Saveto
        // between its two files.
        if (stop_) break;
    }
    host_.showPreview({});
    host_.showCount({});
    // After a stop no message appears, even if files were left over. The flag is therefore cleared
    // only further down.
    if (left > 0 && !stop_)
        host_.showMessage(QStringLiteral("%1 files could not be imported: the sheet is full.").arg(left));
    mainWindow_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    host_.LoadSheet();
    // Comes after LoadSheet because the last clip is found from the cells' captions, which the
    // host refreshes there.
    ShowSlots();
    running_ = false;
    stop_ = false;
    return imported;
}

}  // namespace ovanta::picture_browser
