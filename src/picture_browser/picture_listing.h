#pragma once

#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace ovanta::platform {
class FileSystem;
}  // namespace ovanta::platform

namespace ovanta::picture_browser {

// One listed picture: a picture file of the folder browser, or a clip's description file
// "Thumb.<n>" of the sheet browser with the cell's caption and colour at listing time.
struct PictureEntry {
    QString path;
    QString name;
    QString caption;
    qint32 colour = 0;

    friend bool operator==(const PictureEntry&, const PictureEntry&) = default;
};
// PictureList: positions from 1 in the windows' rules, index 0 here.
using PictureList = std::vector<PictureEntry>;

inline constexpr int kLastSheetCell = 532;

// A name is a browsed picture by its last four characters: ".bmp", ".jpg", ".gif", ".cur",
// ".ico" or ".wmf", in any case (so "a.jpeg" is not one).
bool isBrowsedPicture(const QString& name);

// The folder browser's walk, one entry per step so the window stays live between steps. The
// sub-folder walk takes folders off a stack (last found first, depth first), follows no link to
// a folder and enters no folder twice, so a loop of links ends.
class FolderWalk {
public:
    FolderWalk(platform::FileSystem& files, QString folder, bool subFolders);

    // One entry (or one folder listing) further; false once the walk is over.
    bool step(PictureList& list);

    // A sub-folder could not be read and was left out.
    bool skippedFolder() const { return skipped_; }
    // Without sub-folders: the chosen folder could not be read.
    bool folderUnreadable() const { return unreadable_; }

private:
    struct Pending {
        QString name;
        bool folder = false;
        bool link = false;
    };
    bool listNextFolder();
    void take(const Pending& entry, PictureList& list);
    bool firstVisit(const QString& folder);

    platform::FileSystem& files_;
    bool subFolders_;
    QStringList stack_;
    QString current_;
    std::vector<Pending> entries_;
    std::size_t next_ = 0;
    QSet<QString> visited_;
    bool skipped_ = false;
    bool unreadable_ = false;
};

// The cells of a sheet as the browser lists them: the sheet model of the main window or of the
// floating column the browser was opened from.
class BrowsedCells {
public:
    virtual ~BrowsedCells() = default;
    virtual QString caption(int cell) = 0;
    virtual qint32 colour(int cell) = 0;
    // The main window's sheet (ViewRecord.Sheet); -1 for a floating column, which no sheet
    // switch changes.
    virtual int sheet() = 0;
    virtual bool pictureEditorOpen() = 0;
};

// The picture at the head of a clip's description file: a JPEG (a BMP in old clips) only, so a
// text clip's description is never taken for a picture. Null when there is none.
QImage descriptionPicture(const QByteArray& bytes);

// The sheet browser's walk over the description files of cells 0 to 532, one cell per step.
class SheetWalk {
public:
    SheetWalk(platform::FileSystem& files, QString folder, BrowsedCells& cells);
    bool step(PictureList& list);

private:
    platform::FileSystem& files_;
    QString folder_;
    BrowsedCells& cells_;
    int next_ = 0;
};

// SlideShow3.ThumbFile: the description file of cell n ("Thumb.<n>").
QString ThumbFile(const QString& folder, int cell);
// SlideShow3.MainFile: the content file "Group.<n>" beside a description file.
QString MainFile(const QString& descriptionFile);
// SlideShow3.PicIndex: the cell number after the last "."; -1 when there is none.
int PicIndex(const QString& file);
// The folder with its "/" at the end.
QString withTrailingSlash(const QString& folder);

}  // namespace ovanta::picture_browser
