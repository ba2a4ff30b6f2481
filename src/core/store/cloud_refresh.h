#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/store/clip_store_paths.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::core {

struct AppState;
class CloudSync;
class FileLayer;
class MainWindowFramePort;
class YearPlannerPort;

// The kinds of folder a cloud refresh cleans; each holds its own kind of store files.
enum class CloudFolderKind {
    Slots,     // "Clip<n>.img", ".tmb", ".mix"
    Sheet,     // "Group.<k>", "Thumb.<k>", "Mixer.<k>"
    ClipData,  // the data files in the root of the clip data folder ("Groups.dat", "Keys.dat", ...)
    Planner,   // the year planner's entries, "<day>_<month>" or "<day>_<month>_<year>"
    Macro,     // as Sheet, and "Macros.dat"
};

struct CloudFolder {
    CloudFolderKind kind = CloudFolderKind::Sheet;
    QString path;

    bool operator==(const CloudFolder&) const = default;
};

// The folders a refresh cleans and where the copies it displaces go.
struct CloudRefreshFolders {
    QString ClipsFolder;
    QString SheetFolder;
    QString ClipDataFolder;
    QString PlannerFolder;
    QString MacroFolder;
    QString DeletedFolder;  // the deleted-clips ring

    // In the order they are cleaned, each folder once; sub-folders are not visited.
    QList<CloudFolder> cleaned() const;
};

// A clip file's number and part, read from its name in a folder of this kind.
struct ClipPartName {
    int number = 0;
    ClipPart part = ClipPart::Data;

    bool operator==(const ClipPartName&) const = default;
};
std::optional<ClipPartName> parseClipPartName(CloudFolderKind kind, const QString& name);

// True when the name is one of the clip store's own in a folder of this kind (any case).
bool isCloudStoreName(CloudFolderKind kind, const QString& name);

// The file a conflict copy belongs to, as the cloud client names copies: the part before the
// first "-", followed by the copy's extension (from its last "."); "" when there is no "-".
QString conflictHomeName(const QString& name);

// One file of a cleaned folder, as the refresh's decisions see it.
struct CloudFileInfo {
    QString name;
    std::optional<qint64> size;  // nothing: it could not be read
    QDateTime modified;          // invalid: unknown

    bool operator==(const CloudFileInfo&) const = default;
};

enum class ConflictAction {
    PromoteCopy,      // the home file is missing or empty: the copy takes its name
    ReplaceHome,      // the copy is newer: the home file is recycled, the copy takes its name
    RecycleCopy,      // the home file is as new or newer: the copy is recycled
    DeleteEmptyCopy,  // the copy is empty and holds nothing
};

struct ConflictStep {
    QString copy;  // names within the folder
    QString home;
    ConflictAction action = ConflictAction::RecycleCopy;

    bool operator==(const ConflictStep&) const = default;
};

// The conflict-copy cleanup's decisions for one folder. Only conflict copies of the store's
// own names are touched; every other file is left as it is, and so is a copy or home file
// whose size cannot be read. The newer of a copy and its home file is kept.
QList<ConflictStep> planConflictCleanup(CloudFolderKind kind, const QList<CloudFileInfo>& files);

// The empty-file cleanup's decisions for one folder: the store's own files that are empty.
QStringList planEmptyRemovals(CloudFolderKind kind, const QList<CloudFileInfo>& files);

// What the refresh asks of the rest of the program.
struct CloudRefreshServices {
    std::function<CloudRefreshFolders()> Folders;
    // LoadSheet for a cloud reload; it also finds the rings' positions again.
    std::function<void()> LoadSheet;
    // The macro view is shown: reload the macro table and the hot-key labels from it.
    std::function<bool()> MacroViewShown;
    std::function<void()> RefreshMacroLabels;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("Folders", Folders);
        visit("LoadSheet", LoadSheet);
        visit("MacroViewShown", MacroViewShown);
        visit("RefreshMacroLabels", RefreshMacroLabels);
    }
};

// The cloud-folder refresh: resolves the cloud client's conflict copies of the clip store's
// files, removes empty store files and reloads what is shown.
class CloudRefresh {
public:
    CloudRefresh(platform::FileSystem& files, FileLayer& fileLayer, AppState& state, CloudSync& sync,
                 MainWindowFramePort& mainWindow, YearPlannerPort* yearPlanner,
                 CloudRefreshServices services = {});

    CloudRefreshServices& services() { return services_; }

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("yearPlanner", yearPlanner_);
    }

    // The cloud timer's work (Icons::refreshCloudFolder). False when the clip data folder is no
    // cloud folder or the program is ending: then nothing is done. The client is paused, the
    // main window disabled and CloudRefreshRunning set for the length of the work, undone on
    // every way out.
    bool Run();

    void OD_Cleanup();
    void OD_CleanEmpties();
    void UpdateFromOneDrive();

private:
    QList<CloudFileInfo> listFolder(const QString& folder);
    void resolve(const CloudFolder& folder, const ConflictStep& step);
    // Moves a displaced file into the deleted-clips ring (a clip file, as the matching part of a
    // new ring cell whose other parts are copies of the home clip's) or, for other store files,
    // into the ring's folder under a free name. False when it stayed where it was.
    bool recycle(const CloudFolder& folder, const QString& loser, const QString& home);
    bool recycleClipPart(const CloudFolder& folder, const QString& loser, const ClipPartName& part);
    bool keepAside(const QString& loser);
    QString deletedFolder();

    platform::FileSystem& files_;
    FileLayer& fileLayer_;
    AppState& state_;
    CloudSync& sync_;
    MainWindowFramePort& mainWindow_;
    YearPlannerPort* yearPlanner_;
    CloudRefreshServices services_;
};

}  // namespace ovanta::core
