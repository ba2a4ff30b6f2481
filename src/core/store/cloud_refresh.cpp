/*
 * Cleans up after a cloud client that mirrors the clip data folder, then reloads what is shown.
 * Run pauses the client and disables the main window before conflict copies are resolved, empty
 * store files deleted and the sheet loaded again. The work on a folder is split in two: the plan
 * functions decide from a listing alone and touch no file, and the CloudRefresh methods look at
 * the file again before they carry a decision out. A file that loses to another goes to the
 * deleted-clips folder, and a home file that cannot be moved there keeps its place. EmergencyExit
 * is read between steps and ends the work early.
 */
#include "core/store/cloud_refresh.h"

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>

#include "core/ports/main_window_frame_port.h"
#include "core/ports/year_planner_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/cloud_sync.h"
#include "core/store/data_folders.h"
#include "core/store/file_layer.h"
#include "platform/file_system.h"

namespace ovanta::core {

namespace {

// The highest number keepAside appends; with the plain name tried first, that makes 100 names for
// one file.
constexpr int kMaxKeptAsideCopies = 99;

// A number as the store writes it: digits without leading zeros, within 0..max.
std::optional<int> storeNumber(const QString& digits, int max) {
    if (digits.isEmpty() || digits.size() > 4) return std::nullopt;
    bool ok = false;
    const int number = digits.toInt(&ok);
    // Writing the number back and comparing refuses leading zeros: "7" passes, but "07" gives 7,
    // which is written "7" and does not match. Without this, two file names could stand for one
    // clip number.
    if (!ok || number < 0 || number > max || digits != QString::number(number)) return std::nullopt;
    return number;
}

// Built once, on the first call, and shared afterwards. The names keep their own case, so callers
// compare without regard to it.
const QStringList& clipDataFileNames() {
    static const QStringList names = [] {
        QStringList files;
        // The layout's folders have no extension; its files all have one.
        for (const QString& name : DataFolders::oldLayoutNames()) {
            if (name.contains(QLatin1Char('.'))) files.append(name);
        }
        files.append(QStringLiteral("Sort.dat"));
        return files;
    }();
    return names;
}

// Drops one trailing slash, so that "/a/b/" and "/a/b" count as the same folder and listings get
// the path without it.
QString folderPath(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder.left(folder.size() - 1) : folder;
}

QString lowerName(const QString& name) {
    return name.toLower();
}

}  // namespace

QList<CloudFolder> CloudRefreshFolders::cleaned() const {
    // The order matters twice: it is the order of cleaning, and when two entries share a path the
    // earlier kind decides which names count as store files there.
    const CloudFolder all[] = {{CloudFolderKind::Slots, ClipsFolder},
                               {CloudFolderKind::Sheet, SheetFolder},
                               {CloudFolderKind::ClipData, ClipDataFolder},
                               {CloudFolderKind::Planner, PlannerFolder},
                               {CloudFolderKind::Macro, MacroFolder}};
    QList<CloudFolder> folders;
    QSet<QString> seen;
    for (const CloudFolder& folder : all) {
        // A folder left unset is passed over, so no listing is tried with an empty path.
        if (folder.path.isEmpty()) continue;
        const QString key = folderPath(folder.path);
        if (seen.contains(key)) continue;  // the macro sheet shown is its own sheet folder
        seen.insert(key);
        folders.append(folder);
    }
    return folders;
}

// Gives a value only for clip parts; the data files and planner entries have no number and part,
// which is how recycle tells the two groups apart. In a slots folder "Clip12.TMB" gives number 12
// and the Description part; in a sheet folder "Mixer.3" gives 3 and Layer.
std::optional<ClipPartName> parseClipPartName(CloudFolderKind kind, const QString& name) {
    if (kind == CloudFolderKind::Slots) {
        static const QRegularExpression slot(QStringLiteral("^clip(\\d+)\\.(img|tmb|mix)$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = slot.match(name);
        if (!match.hasMatch()) return std::nullopt;
        // Numbers count from 0, so the highest one accepted is one below the count.
        const std::optional<int> number = storeNumber(match.captured(1), kSlotCount - 1);
        if (!number) return std::nullopt;
        const QString extension = match.captured(2).toLower();
        const ClipPart part = extension == QLatin1String("img")   ? ClipPart::Data
                              : extension == QLatin1String("tmb") ? ClipPart::Description
                                                                  : ClipPart::Layer;
        return ClipPartName{*number, part};
    }
    if (kind == CloudFolderKind::Sheet || kind == CloudFolderKind::Macro) {
        static const QRegularExpression cell(QStringLiteral("^(group|thumb|mixer)\\.(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = cell.match(name);
        if (!match.hasMatch()) return std::nullopt;
        const std::optional<int> number = storeNumber(match.captured(2), kSheetCellCount - 1);
        if (!number) return std::nullopt;
        const QString stem = match.captured(1).toLower();
        const ClipPart part = stem == QLatin1String("group")   ? ClipPart::Data
                              : stem == QLatin1String("thumb") ? ClipPart::Description
                                                               : ClipPart::Layer;
        return ClipPartName{*number, part};
    }
    return std::nullopt;
}

bool isCloudStoreName(CloudFolderKind kind, const QString& name) {
    switch (kind) {
        case CloudFolderKind::Slots:
        case CloudFolderKind::Sheet:
            return parseClipPartName(kind, name).has_value();
        case CloudFolderKind::Macro:
            return parseClipPartName(kind, name).has_value() ||
                   name.compare(QLatin1String("Macros.dat"), Qt::CaseInsensitive) == 0;
        case CloudFolderKind::ClipData:
            return clipDataFileNames().contains(name, Qt::CaseInsensitive);
        case CloudFolderKind::Planner: {
            // Only the shape is checked, not the calendar: "3_5" and "03_05_2024" both match, and
            // so would "99_99".
            static const QRegularExpression entry(QStringLiteral("^\\d{1,2}_\\d{1,2}(_\\d{4})?$"));
            return entry.match(name).hasMatch();
        }
    }
    return false;
}

// For "Clip12-PC.img" the first dash is at 6 and the last dot at 9, which gives "Clip12" and
// ".img", so "Clip12.img". "Group-PC.7" gives "Group.7", and the planner copy "3_5-PC", having no
// dot, gives "3_5". The result is only a candidate: the caller still has to test it with
// isCloudStoreName.
QString conflictHomeName(const QString& name) {
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash < 0) return {};
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dash) + (dot >= 0 ? name.mid(dot) : QString());
}

QList<ConflictStep> planConflictCleanup(CloudFolderKind kind, const QList<CloudFileInfo>& files) {
    // The home files as the steps leave them, so that a second copy of one file is weighed
    // against the copy that won before it.
    QHash<QString, CloudFileInfo> homes;
    // Keys are in lower case because a copy and its home file may differ in case; the value keeps
    // the name as it is on disk.
    for (const CloudFileInfo& file : files) homes.insert(lowerName(file.name), file);

    QList<ConflictStep> steps;
    for (const CloudFileInfo& copy : files) {
        if (copy.name.startsWith(QLatin1Char('.'))) continue;  // hidden files are never listed
        const QString homeName = conflictHomeName(copy.name);
        // A dash alone does not make a conflict copy: the name left without it must be one the
        // store uses in this kind of folder.
        if (homeName.isEmpty() || !isCloudStoreName(kind, homeName)) continue;
        if (!copy.size) continue;
        auto home = homes.find(lowerName(homeName));
        // The name on disk wins over the derived one, so that on a case-sensitive file system the
        // step acts on the existing file and does not create a second one beside it. It is a copy
        // because the insert below may invalidate the iterator.
        const QString actualHome = home != homes.end() ? home->name : homeName;
        // Tested before the home file is looked at, so an empty copy can never replace anything.
        if (*copy.size == 0) {
            steps.append({copy.name, actualHome, ConflictAction::DeleteEmptyCopy});
            continue;
        }
        ConflictAction action;
        if (home == homes.end() || (home->size && *home->size == 0)) {
            action = ConflictAction::PromoteCopy;
        } else if (!home->size) {
            // The home file exists but its size is unknown, so it cannot be told whether it holds
            // anything; both files stay.
            continue;
        } else if (copy.modified.isValid() && home->modified.isValid() && copy.modified > home->modified) {
            action = ConflictAction::ReplaceHome;
        } else {
            // Also the outcome for equal or unknown times: the home file stays unless the copy is
            // known to be newer.
            action = ConflictAction::RecycleCopy;
        }
        steps.append({copy.name, actualHome, action});
        if (action != ConflictAction::RecycleCopy) {
            // With a home file from 10:00 and copies from 11:00 and 10:30, the first copy replaces
            // the home file; the second is then weighed against 11:00 and recycled. Against the
            // old entry it would have replaced the newer copy.
            CloudFileInfo promoted = copy;
            promoted.name = actualHome;
            homes.insert(lowerName(actualHome), promoted);
        }
    }
    return steps;
}

QStringList planEmptyRemovals(CloudFolderKind kind, const QList<CloudFileInfo>& files) {
    QStringList empty;
    for (const CloudFileInfo& file : files) {
        // An unread size is not taken for zero, so such a file is kept.
        if (file.size && *file.size == 0 && isCloudStoreName(kind, file.name)) empty.append(file.name);
    }
    return empty;
}

CloudRefresh::CloudRefresh(platform::FileSystem& files, FileLayer& fileLayer, AppState& state,
                           CloudSync& sync, MainWindowFramePort& mainWindow, YearPlannerPort* yearPlanner,
                           CloudRefreshServices services)
    : files_(files),
      fileLayer_(fileLayer),
      state_(state),
      sync_(sync),
      mainWindow_(mainWindow),
      yearPlanner_(yearPlanner),
      services_(std::move(services)) {}

bool CloudRefresh::Run() {
    if (state_.EmergencyExit || !IsCloudDataFolder(state_.ClipDataFolder)) return false;
    state_.CloudRefreshRunning = true;
    // The guards run in reverse order of creation: the window is enabled first, then the client's
    // pause ends, and this flag is cleared last.
    const auto running = qScopeGuard([this] { state_.CloudRefreshRunning = false; });
    CloudSync::Pause pause(sync_);
    // No user action may start another file operation while the files are examined.
    mainWindow_.SetEnabled(false);
    const auto enable = qScopeGuard([this] { mainWindow_.SetEnabled(true); });

    OD_Cleanup();
    if (!state_.EmergencyExit) OD_CleanEmpties();
    if (!state_.EmergencyExit) UpdateFromOneDrive();
    return true;
}

// A failed listing looks like an empty folder, so nothing is planned for it. A size or time that
// cannot be read stays unset while the file is still listed, which lets the plan functions tell a
// missing file from an unreadable one.
QList<CloudFileInfo> CloudRefresh::listFolder(const QString& folder) {
    QList<CloudFileInfo> infos;
    const auto listing =
        files_.listFolder(folderPath(folder), QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (!listing.ok()) return infos;
    for (const platform::FolderEntry& entry : listing.value) {
        if (entry.name.startsWith(QLatin1Char('.'))) continue;
        const QString path = joinPath(folder, entry.name);
        CloudFileInfo info{entry.name, std::nullopt, QDateTime()};
        if (const auto size = files_.fileSize(path); size.ok()) info.size = size.value;
        if (const auto time = files_.modificationTime(path); time.ok()) info.modified = time.value;
        infos.append(info);
    }
    return infos;
}

void CloudRefresh::OD_Cleanup() {
    if (!services_.Folders) return;
    const CloudRefreshFolders folders = services_.Folders();
    for (const CloudFolder& folder : folders.cleaned()) {
        // All steps for a folder are planned from one listing and must be carried out in that
        // order, since a later step may count on an earlier copy having taken the home name.
        for (const ConflictStep& step : planConflictCleanup(folder.kind, listFolder(folder.path))) {
            if (state_.EmergencyExit) return;
            resolve(folder, step);
        }
    }
}

void CloudRefresh::resolve(const CloudFolder& folder, const ConflictStep& step) {
    const QString copy = joinPath(folder.path, step.copy);
    const QString home = joinPath(folder.path, step.home);
    // The folder may have changed since it was listed: look again before each change.
    const auto copySize = files_.fileSize(copy);
    if (!copySize.ok()) return;
    switch (step.action) {
        case ConflictAction::DeleteEmptyCopy:
            // If the client has filled the copy since the listing, it is left for a later refresh
            // to weigh again.
            if (copySize.value == 0) fileLayer_.DeleteDataFile(copy);
            return;
        case ConflictAction::PromoteCopy:
            // The plan saw a missing or empty home file, but one with content may have appeared
            // since; it is then recycled, not deleted.
            if (files_.exists(home)) {
                const auto homeSize = files_.fileSize(home);
                if (!homeSize.ok()) return;
                // An empty home file holds nothing worth keeping.
                const bool cleared =
                    homeSize.value == 0 ? fileLayer_.DeleteDataFile(home) : recycle(folder, home, step.home);
                if (!cleared) return;
            }
            fileLayer_.MoveFileNoReplaceU(copy, home);
            return;
        case ConflictAction::ReplaceHome:
            // The copy moves only after the old home file is out of the way; if recycling fails,
            // both files stay under their own names.
            if (files_.exists(home) && !recycle(folder, home, step.home)) return;
            fileLayer_.MoveFileNoReplaceU(copy, home);
            return;
        case ConflictAction::RecycleCopy:
            // The home name is passed because the copy's own name, such as "Clip5-PC.img", does
            // not parse as a clip part.
            recycle(folder, copy, step.home);
            return;
    }
}

QString CloudRefresh::deletedFolder() {
    if (!services_.Folders) return {};
    return services_.Folders().DeletedFolder;
}

bool CloudRefresh::recycle(const CloudFolder& folder, const QString& loser, const QString& home) {
    const QString ring = deletedFolder();
    // Without a folder to move to, false makes resolve leave the home file where it is.
    if (ring.isEmpty()) return false;
    if (!files_.isFolder(folderPath(ring)) && !fileLayer_.MakeFolderU(ring)) return false;
    if (const std::optional<ClipPartName> part = parseClipPartName(folder.kind, home))
        return recycleClipPart(folder, loser, *part);
    return keepAside(loser);
}

// Recycling "Clip5.img" puts it into the ring as the Data part of a cell, and copies of the slot's
// .tmb and .mix files fill that cell's other two parts.
bool CloudRefresh::recycleClipPart(const CloudFolder& folder, const QString& loser,
                                   const ClipPartName& part) {
    const QString ring = deletedFolder();
    // The ring's newest cell is the one before its first gap.
    QSet<int> present;
    const auto listing =
        files_.listFolder(folderPath(ring), QStringLiteral("Group.*"), platform::ListFilter::FilesOnly);
    for (const platform::FolderEntry& entry : listing.value) {
        if (const auto name = parseClipPartName(CloudFolderKind::Sheet, entry.name))
            present.insert(name->number);
    }
    // With cells 0, 1, 2 and 5 present the count stops at 3, so ringStep is given 2, the last cell
    // before the gap.
    int newest = 0;
    while (present.contains(newest)) ++newest;
    const int cell = ringStep(newest - 1);
    const ClipFileSet target = cellFiles(ring, cell);

    // The displaced file goes first: if this move fails, no other part of the ring has been
    // touched yet.
    if (!fileLayer_.MoveFileU(loser, target.path(part.part))) return false;
    // The other parts come from the clip the copy belongs to, so the recycled cell is a whole clip.
    const ClipFileSet home = folder.kind == CloudFolderKind::Slots ? slotFiles(folder.path, part.number)
                                                                   : cellFiles(folder.path, part.number);
    for (const ClipPart other : {ClipPart::Data, ClipPart::Description, ClipPart::Layer}) {
        if (other == part.part) continue;
        const QString companion = existingPathIgnoringCase(files_, home.path(other));
        if (companion.isEmpty()) {
            // The cell may still hold a part of an older clip; left there, it would be mixed with
            // the parts of this one.
            fileLayer_.DeleteDataFile(target.path(other));
        } else {
            fileLayer_.CopyFileU(companion, target.path(other));
        }
    }
    // Emptying the following cell keeps a gap right after the newest one, which is what the search
    // above relies on the next time.
    const ClipFileSet gap = cellFiles(ring, cell + 1);
    for (const ClipPart other : {ClipPart::Data, ClipPart::Description, ClipPart::Layer})
        fileLayer_.DeleteDataFile(gap.path(other));
    return true;
}

// For "Keys.dat" the names tried are "Keys.dat", then "Keys.dat.1" up to "Keys.dat.99". The first
// free one is used; when all are taken the file stays and the result is false.
bool CloudRefresh::keepAside(const QString& loser) {
    const QString ring = deletedFolder();
    const QString name = loser.mid(loser.lastIndexOf(QLatin1Char('/')) + 1);
    for (int n = 0; n <= kMaxKeptAsideCopies; ++n) {
        const QString target = joinPath(ring, n == 0 ? name : name + QLatin1Char('.') + QString::number(n));
        if (files_.exists(target)) continue;
        return fileLayer_.MoveFileNoReplaceU(loser, target);
    }
    return false;
}

void CloudRefresh::OD_CleanEmpties() {
    if (!services_.Folders) return;
    const CloudRefreshFolders folders = services_.Folders();
    for (const CloudFolder& folder : folders.cleaned()) {
        for (const QString& name : planEmptyRemovals(folder.kind, listFolder(folder.path))) {
            if (state_.EmergencyExit) return;
            const QString path = joinPath(folder.path, name);
            const auto size = files_.fileSize(path);
            // The size is read again because the file may have been filled since the listing; only
            // one that is still empty is deleted.
            if (size.ok() && size.value == 0) fileLayer_.DeleteDataFile(path);
        }
    }
}

void CloudRefresh::UpdateFromOneDrive() {
    // Set before LoadSheet is called, so that the reload runs with this result already in place.
    state_.DialogResult = dialog_result::kCloudReload;
    mainWindow_.SetRedrawFrozen(true);
    if (services_.LoadSheet) services_.LoadSheet();
    mainWindow_.SetRedrawFrozen(false);
    // The planner is optional: the pointer may be null, and a closed planner has nothing to
    // redraw.
    if (yearPlanner_ && yearPlanner_->IsOpen()) yearPlanner_->ReDrawYear();
    if (services_.MacroViewShown && services_.MacroViewShown() && services_.RefreshMacroLabels)
        services_.RefreshMacroLabels();
}

}  // namespace ovanta::core
