#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "core/store/refusal.h"

namespace ovanta::platform {
class FileSystem;
class MessageBox;
struct Platform;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
class DataFileAttributeSweep;
class FileLayer;

// Where the user's data lives, taken from the environment: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share. Without a final "/".
QString appDataFolder(const QString& xdgDataHome, const QString& home);

// A folder path as "Data.dir" or "Recovery/Moving.dat" holds it: UTF-16LE (the form both are
// written in now), or the older ANSI form, told apart by the zero bytes that UTF-16LE text of
// a path always has. Cut at a NUL character; empty when the bytes are no path at all.
QString decodeFolderMarker(QByteArrayView bytes);

// A folder a clip data folder may be: it holds the marker of a folder chosen through the program,
// or a clip store made before folders were marked (its slots or first sheet).
bool isChosenClipFolder(platform::FileSystem& files, const QString& folder);

// The data folders of the program: the root data folder, the clip data folder (the default one
// or the one "Data.dir" names), the private temp folder, an interrupted move of the clip data,
// the one-time move of an old flat layout, and writable data files.
class DataFolders {
public:
    static const QString kRootFolders;        // "Nimbal Software/Tolvane_Data/"
    static const QString kDefaultClipFolder;  // "Clip_Data/"
    static const QString kDataDirFile;        // "Data.dir"
    static const QString kMovingMarker;       // "Recovery/Moving.dat"
    static const QString kLayoutMigratedMarker;
    // Put in a clip data folder the user chose through the program; "Data.dir" naming a folder
    // without it (and without a clip store in it) is not used.
    static const QString kChosenFolderMarker;  // "ClipData.chk"

    // The longest "Data.dir" or "Moving.dat" that can hold a path.
    static constexpr qint64 kMaxMarkerBytes = 16 * 1024;

    DataFolders(platform::Platform& platform, FileLayer& fileLayer, AppState& state);

    void setShowRefusal(ShowRefusal showRefusal) { showRefusal_ = std::move(showRefusal); }
    // The folder the private temp folder is made in: the user's runtime folder; when empty,
    // the root data folder.
    void setTempRoot(const QString& folder) { tempRoot_ = folder; }

    // Sets DataFolder: the application-data folder + "Nimbal Software/" + "Tolvane_Data/",
    // each level made and write-tested. False when the program ends.
    bool ResolveDataFolder(const QString& appData);
    // Sets TempFolder; for a path that holds characters above U+00FF the folder is made and
    // write-tested at once (else on first use). False when the program ends.
    bool CheckTempFolder(const QString& path);
    // Finishes a clip-data move that was cut short: "Data.dir" then names the folder that
    // "Recovery/Moving.dat" names, but only when that folder is there; otherwise the user is
    // told, the folder in use stays and the marker stays for a later start.
    bool FinishDataFolderMove();
    // Sets ClipDataFolder: the folder "Data.dir" names when it is there, else the default
    // (which always exists). A named folder that is not there now is reported and used again
    // at the next start. False when the program ends.
    bool ResolveClipDataFolder();
    // Moves an old flat layout (clip folders and files beside the settings) into the clip data
    // folder, once; nothing that is there already is replaced.
    void MigrateDataLayout();
    // Makes every read-only file of the clip data folder and of its direct sub-folders writable;
    // one that cannot be shows the permissions window and ends the program (false).
    bool ClearDataFileAttributes();
    // The same, a slice at a time (see DataFileAttributeSweep).
    std::unique_ptr<DataFileAttributeSweep> BeginAttributeSweep();

    static QString notAccessibleMessage(const QString& folder);
    static QString notChosenMessage(const QString& folder);
    static QString moveNotFinishedMessage(const QString& folder);
    // The old layout's names that move, folders first, in their order.
    static QStringList oldLayoutNames();

private:
    bool refuse(RefusalKind kind);
    QString readMarker(const QString& path);
    bool isUsableFolder(const QString& folder);
    // The folder was chosen through the program: the root or default folder, one that holds the
    // marker, or one that holds a clip store from before the marker (which then gets it).
    bool wasChosen(const QString& folder);

    platform::FileSystem& files_;
    platform::MessageBox& messageBox_;
    FileLayer& fileLayer_;
    AppState& state_;
    ShowRefusal showRefusal_;
    QString tempRoot_;
};

// ClearDataFileAttributes without holding up the event loop: the files are looked at on a
// worker thread where the file system allows it (else at the first step), and only the
// read-only ones come back, to be made writable here a bounded number at a time. A file that
// stays read-only shows the permissions window and ends the program.
class DataFileAttributeSweep {
public:
    enum class Progress { More, Done, Ended };

    // `where`: std::launch::async for a worker thread, std::launch::deferred for the first Step.
    DataFileAttributeSweep(platform::FileSystem& files, FileLayer& fileLayer, const QString& clipDataFolder,
                           std::function<bool(RefusalKind)> refuse, std::launch where);
    // Stops the worker's look at the files and waits for it.
    ~DataFileAttributeSweep();
    DataFileAttributeSweep(const DataFileAttributeSweep&) = delete;
    DataFileAttributeSweep& operator=(const DataFileAttributeSweep&) = delete;

    // Makes up to `files` of the read-only files found writable; More while the worker looks.
    Progress Step(int files);
    bool done() const { return progress_ != Progress::More; }
    // The worker is still looking: a step now would find nothing to do.
    bool waiting() const;

private:
    // The read-only files of the root and of its direct sub-folders.
    static QStringList findReadOnly(platform::FileSystem& files, const QString& root,
                                    const std::atomic<bool>& stop);

    FileLayer& fileLayer_;
    std::function<bool(RefusalKind)> refuse_;
    std::atomic<bool> stop_{false};
    std::future<QStringList> looking_;
    QStringList found_;
    Progress progress_ = Progress::More;
};

// Makes one folder level (an existing folder is fine) and clears its read-only state.
// Errors are ignored: callers find out later whether the folder is there.
void MakeFolderNormal(platform::FileSystem& files, const QString& path);

}  // namespace ovanta::core
