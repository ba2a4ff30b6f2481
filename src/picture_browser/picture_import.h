#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

#include "platform/file_system.h"

namespace ovanta::core {
class MainWindowFramePort;
}  // namespace ovanta::core

namespace ovanta::picture_browser {

class BrowsedCells;

inline constexpr auto kSheetFull = "This Sheet is now full.";
inline constexpr auto kTooManyNote =
    "Please choose a folder with fewer graphics or a sheet with more free slots.";
inline constexpr int kImportNameChars = 46;

// ImportForm.ShowSlots: the cells after the sheet's last clip (the highest cell with a caption)
// that the import may fill, in order. A cell whose files exist is never free, whatever its
// caption says: the import writes over no file.
struct ImportCells {
    int lastClip = -1;
    std::vector<int> free;
};
ImportCells ShowSlots(platform::FileSystem& files, const QString& sheetFolder, BrowsedCells& cells);
// "You can import up to 12 images to this sheet.", and the texts for one and for none.
QString slotsText(int freeCells);
// "There are 12 importable image files in this folder.", and the texts for one and for none.
QString countText(int count);
// "Importing image 3 of 12"
QString progressText(int imported, int count);
// The clip's name: the root, a blank and k in three digits ("Trip 001"), or without a root the
// file's name with its extension; the last 46 characters of a longer one.
QString importClipName(const QString& root, int k, const QString& path);

// The files directly in the folder, hidden ones included, in the browser listing's sorted order.
QStringList importFileList(platform::FileSystem& files, const QString& folder);
// The file's picture, reduced to fit `fit`, when it can be imported; null otherwise.
QImage importablePicture(platform::FileSystem& files, const QString& path, QSize fit);

// ImportForm.Saveto: the clip of one picture file in cell n: "Thumb.<n>" the thumbnail with
// the long trailer (the source path as note, the name padded to 46 characters, white), and
// "Group.<n>" a byte copy of the file.
platform::FileError Saveto(platform::FileSystem& files, const QString& sheetFolder, int cell,
                           const QString& name, const QString& sourcePath, const QImage& picture,
                           QSize thumbnailBox);

// What the counting and the import show and ask while they run.
class ImportHost {
public:
    virtual ~ImportHost() = default;
    // Lets window messages through: "Stop" is pressed here.
    virtual void letEventsThrough() = 0;
    virtual void showPreview(const QImage& picture) = 0;
    virtual void showCount(const QString& text) = 0;
    virtual void showMessage(const QString& text) = 0;  // style 48
    // StartUp.LoadSheet: the main window shows the sheet's new clips.
    virtual void LoadSheet() = 0;
};

// The import's rules without a window: the counting of a folder and the import into the
// current sheet, with the watcher paused for the import's length.
class PictureImport {
public:
    PictureImport(platform::FileSystem& files, ImportHost& host, core::MainWindowFramePort& mainWindow,
                  QString sheetFolder, BrowsedCells& cells, QSize thumbnailBox);

    const ImportCells& cells() const { return cells_; }
    void ShowSlots();
    // The counting: stops once the count passes the free cells by one, or at "Stop". False when
    // it was stopped.
    bool countFolder(const QString& folder);
    // The import of the counted folder's files; the number imported.
    int importFiles(const QString& nameRoot);
    void stop() { stop_ = true; }
    bool running() const { return running_; }

    int count() const { return count_; }
    bool importEnabled() const {
        return !cells_.free.empty() && count_ > 0 && count_ <= int(cells_.free.size());
    }
    bool tooMany() const { return count_ > int(cells_.free.size()); }

private:
    platform::FileSystem& files_;
    ImportHost& host_;
    core::MainWindowFramePort& mainWindow_;
    QString sheetFolder_;
    BrowsedCells& sheetCells_;
    QSize thumbnailBox_;
    ImportCells cells_;
    QString folder_;
    QStringList fileList_;
    int count_ = 0;
    bool stop_ = false;
    bool running_ = false;
};

}  // namespace ovanta::picture_browser
