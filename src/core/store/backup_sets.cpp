#include "core/store/backup_sets.h"

#include <QDir>

#include <algorithm>
#include <optional>

#include "core/store/data_folders.h"
#include "core/store/settings_store.h"
#include "platform/clock.h"

namespace ovanta::core {

using platform::EntryType;
using platform::FileError;
using platform::FileResult;
using platform::FolderItem;

namespace {

QString join(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

// Absolute and normal, without a final "/": places are compared as exact texts.
QString trimmed(const QString& path) {
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QString nameOf(const QString& path) {
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

// A folder's entries; a missing folder has none.
FileResult<QList<FolderItem>> itemsOf(platform::FileSystem& files, const QString& folder) {
    auto listed = files.listItems(folder);
    if (listed.error == FileError::NotFound) return {{}, FileError::None};
    return listed;
}

// The entry of `folder` called `name` in any case, the exact spelling first.
std::optional<FolderItem> findItem(const QList<FolderItem>& items, const QString& name) {
    std::optional<FolderItem> found;
    for (const FolderItem& item : items) {
        if (item.name == name) return item;
        if (!found && item.name.compare(name, Qt::CaseInsensitive) == 0) found = item;
    }
    return found;
}

// The other file of a clip's pair ("Group.5" and "Thumb.5", "Clip3.img" and "Clip3.tmb"), or
// nothing for a file that is no clip's.
QString clipPartnerOf(const QString& name) {
    const auto numbered = [](QStringView digits) {
        return !digits.isEmpty() &&
               std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); });
    };
    for (const auto& [one, other] : {std::pair{u"Group.", u"Thumb."}, std::pair{u"Thumb.", u"Group."}}) {
        const QString prefix = QString::fromUtf16(one);
        if (name.startsWith(prefix, Qt::CaseInsensitive) && numbered(QStringView(name).sliced(prefix.size())))
            return QString::fromUtf16(other) + name.sliced(prefix.size());
    }
    for (const auto& [one, other] : {std::pair{u".img", u".tmb"}, std::pair{u".tmb", u".img"}}) {
        const QString suffix = QString::fromUtf16(one);
        if (name.size() > 4 + suffix.size() && name.startsWith(u"Clip", Qt::CaseInsensitive) &&
            name.endsWith(suffix, Qt::CaseInsensitive) &&
            numbered(QStringView(name).sliced(4, name.size() - 4 - suffix.size())))
            return name.left(name.size() - suffix.size()) + QString::fromUtf16(other);
    }
    return {};
}

// One folder that a set may hold: its name in a whole-set folder, where it lies here, and
// whether it counts one cluster even when missing.
struct Candidate {
    QString name;
    QString path;
    bool fixed = false;
};

// The folders of the set in copying order, as the place's layout has them (before looking
// whether they exist). Floating columns are found by listing the lists folder.
FileResult<QList<Candidate>> candidatesOf(platform::FileSystem& files, const SetPlace& place, BackupKind kind,
                                          int sheet, DataSet& set,
                                          QMap<QString, QList<FolderItem>>& listings) {
    QList<Candidate> result;
    const auto sheetFolder = [&](int n) {
        const QString name = QStringLiteral("Group%1").arg(n);
        // The history and the deleted clips lie where the cloud rule puts them.
        if (n == kHistorySheet) return Candidate{name, place.historyFolder, false};
        if (n == kDeletedSheet) return Candidate{name, place.deletedFolder, false};
        return Candidate{name, join(place.folder, name), false};
    };
    if (kind == BackupKind::AllData || kind == BackupKind::ThisSheet) {
        const auto lists = itemsOf(files, place.listsFolder);
        if (!lists.ok()) return {{}, lists.error};
        listings.insert(place.listsFolder, lists.value);
        for (const FolderItem& item : lists.value) {
            if (!isFloatingColumnName(item.name)) continue;
            if (kind == BackupKind::ThisSheet && !isColumnOfSheet(item.name, sheet)) continue;
            const QString path = join(place.listsFolder, item.name);
            if (item.type != EntryType::Folder) {
                if (item.type != EntryType::File) set.skip(path, QStringLiteral("Lists/") + item.name);
                continue;
            }
            result.append({QStringLiteral("Lists/") + item.name, path, false});
        }
    }
    switch (kind) {
        case BackupKind::AllData:
            for (int n = 0; n <= 21; ++n) result.append(sheetFolder(n));
            result.append({QStringLiteral("Clips"), place.clipsFolder, true});
            for (const int n : {kPlannerSheet, kDeletedSheet, kHistorySheet}) {
                result.append(sheetFolder(n));
                result.last().fixed = true;
            }
            break;
        case BackupKind::ThisSheet:
            result.append(sheetFolder(sheet));
            break;
        case BackupKind::YearPlanner:
            result.append(sheetFolder(97));
            break;
        case BackupKind::HotKeyAndMacroClips:
            result.append(sheetFolder(20));
            result.append(sheetFolder(21));
            break;
    }
    return {result, FileError::None};
}

}  // namespace

SetPlace SetPlace::of(const StoreFolders& folders, const QString& dataFolder) {
    SetPlace place;
    place.folder = trimmed(folders.clips.clipDataFolder);
    place.listsFolder = trimmed(folders.listsFolder);
    place.clipsFolder = trimmed(folders.clips.clipsFolder);
    place.deletedFolder = trimmed(folders.clips.deletedFolder);
    place.historyFolder = trimmed(folders.clips.historyFolder);
    place.dataFolder = trimmed(dataFolder);
    return place;
}

SetPlace SetPlace::plain(const QString& folder, const QString& dataFolder) {
    SetPlace place;
    place.folder = trimmed(folder);
    place.listsFolder = join(place.folder, QStringLiteral("Lists"));
    place.clipsFolder = join(place.folder, QStringLiteral("Clips"));
    place.deletedFolder = join(place.folder, QStringLiteral("Group98"));
    place.historyFolder = join(place.folder, QStringLiteral("Group99"));
    place.dataFolder = trimmed(dataFolder);
    return place;
}

QStringList knownStoreNames() {
    return DataFolders::oldLayoutNames() << QString::fromLatin1(kPictureCounterFileName);
}

QStringList knownRootFileNames() {
    QStringList names;
    for (const QString& name : knownStoreNames()) {
        const bool folder = name == u"Clips" || name == u"Lists" ||
                            (name.startsWith(u"Group") && !name.contains(u'.'));
        if (!folder) names.append(name);
    }
    return names;
}

bool isFloatingColumnName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'.');
}

bool isColumnOfSheet(const QString& name, int sheet) {
    return name.startsWith(QString::number(sheet) + u'L', Qt::CaseInsensitive);
}

qint64 clustersOf(qint64 size, qint64 clusterSize) {
    if (size <= 0 || clusterSize <= 0) return 0;
    return size / clusterSize + (size % clusterSize != 0 ? 1 : 0);
}

BackupProgress::BackupProgress(platform::Clock& clock, Repaint repaint)
    : clock_(clock), repaint_(std::move(repaint)) {}

void BackupProgress::Reset() {
    ProgressCount = 0;
    repaint();
}

void BackupProgress::Step() {
    ++ProgressCount;
    pending_ = true;
    if (!repainted_ || clock_.monotonicMs() - lastRepaintMs_ >= kRepaintIntervalMs) repaint();
}

void BackupProgress::Flush() {
    if (pending_) repaint();
}

void BackupProgress::repaint() {
    pending_ = false;
    repainted_ = true;
    lastRepaintMs_ = clock_.monotonicMs();
    ++repaints_;
    if (repaint_) repaint_(ProgressCount, ProgressTotal);
}

int BackupProgress::BarWidth(int boxWidth, qint64 total, qint64 count) {
    constexpr int kStart = 60;
    if (total <= 0) return kStart;
    const double width = kStart + double(boxWidth) / double(total) * double(count);
    return int(std::min<double>(width, boxWidth));
}

void DataSet::skip(const QString& path, const QString& name) {
    skipped.append(path);
    skippedNames.append(name);
}

bool DataSet::keepsForSkipped(const QString& name) const {
    return std::any_of(skippedNames.cbegin(), skippedNames.cend(), [&](const QString& skippedName) {
        return name.compare(skippedName, Qt::CaseInsensitive) == 0 ||
               (name.size() > skippedName.size() && name.at(skippedName.size()) == u'/' &&
                name.startsWith(skippedName, Qt::CaseInsensitive));
    });
}

BackupSets::BackupSets(platform::FileSystem& files) : files_(files) {}

FileResult<DataSet> BackupSets::Collect(const SetPlace& place, bool withRootFiles) const {
    DataSet set;
    // The listings of the parents, each read once: names are matched in any case.
    QMap<QString, QList<FolderItem>> parents;
    const auto listingOf = [&](const QString& folder) -> FileResult<QList<FolderItem>> {
        if (const auto known = parents.constFind(folder); known != parents.cend()) return {*known, FileError::None};
        auto listed = itemsOf(files_, folder);
        if (listed.ok()) parents.insert(folder, listed.value);
        return listed;
    };
    const auto candidates = candidatesOf(files_, place, kind, sheet, set, parents);
    if (!candidates.ok()) return {{}, candidates.error};
    for (const Candidate& candidate : candidates.value) {
        const QString parent = parentOf(candidate.path);
        const auto listed = listingOf(parent);
        if (!listed.ok()) return {{}, listed.error};
        const std::optional<FolderItem> item = findItem(listed.value, nameOf(candidate.path));
        if (!item || item->type != EntryType::Folder) {
            if (item && item->type != EntryType::File) set.skip(join(parent, item->name), candidate.name);
            if (candidate.fixed) ++set.missingFixedFolders;
            continue;
        }
        const QString path = join(parent, item->name);
        set.folders.append({candidate.name, path});
        const auto files = itemsOf(files_, path);
        if (!files.ok()) return {{}, files.error};
        // A clip whose data or description is no plain file is skipped whole: half of it
        // would pair with the other half of another clip.
        QStringList unpaired;
        for (const FolderItem& file : files.value) {
            if (file.type != EntryType::File && file.type != EntryType::Folder) {
                set.skip(join(path, file.name), candidate.name + u'/' + file.name);
                if (const QString partner = clipPartnerOf(file.name); !partner.isEmpty()) unpaired << partner;
            }
        }
        for (const FolderItem& file : files.value) {
            if (file.type != EntryType::File) continue;
            if (unpaired.contains(file.name, Qt::CaseInsensitive))
                set.skip(join(path, file.name), candidate.name + u'/' + file.name);
            else
                set.files.append({candidate.name + u'/' + file.name, join(path, file.name), file.size});
        }
    }
    if (kind == BackupKind::AllData || kind == BackupKind::ThisSheet) {
        const auto parent = listingOf(parentOf(place.listsFolder));
        if (!parent.ok()) return {{}, parent.error};
        const std::optional<FolderItem> lists = findItem(parent.value, nameOf(place.listsFolder));
        set.listsFolder = lists && lists->type == EntryType::Folder;
    }
    if (withRootFiles) {
        const auto root = listingOf(place.folder);
        if (!root.ok()) return {{}, root.error};
        for (const QString& name : knownRootFileNames()) {
            const std::optional<FolderItem> item = findItem(root.value, name);
            if (!item) continue;
            if (item->type == EntryType::File)
                set.files.append({name, join(place.folder, item->name), item->size});
            else if (item->type != EntryType::Folder)
                set.skip(join(place.folder, item->name), name);
        }
    }
    return {set, FileError::None};
}

FileResult<qint64> BackupSets::CountFiles(const SetPlace& place) const {
    const auto set = Collect(place);
    if (!set.ok()) return {0, set.error};
    return {qint64(set.value.files.size()), FileError::None};
}

FileResult<qint64> BackupSets::Countclusters(const SetPlace& place, qint64 clusterSize) const {
    const auto set = Collect(place);
    if (!set.ok()) return {0, set.error};
    return {clustersOfSet(set.value, clusterSize), FileError::None};
}

qint64 BackupSets::clustersOfSet(const DataSet& set, qint64 clusterSize) const {
    // A year planner set without its folder measures nothing at all.
    if (kind == BackupKind::YearPlanner && set.folders.isEmpty()) return 0;
    qint64 clusters = set.folders.size();
    if (kind == BackupKind::AllData) clusters += set.missingFixedFolders;
    for (const SetFile& file : set.files) clusters += clustersOf(file.size, clusterSize);
    return clusters;
}

EraseReport BackupSets::EraseData(const SetPlace& place, BackupProgress& progress) {
    EraseReport report;
    const auto collected = Collect(place);
    if (!collected.ok()) {
        report.fault = {collected.error, place.folder};
        return report;
    }
    return EraseData(place, collected.value, progress);
}

EraseReport BackupSets::EraseData(const SetPlace& place, const DataSet& set, BackupProgress& progress) {
    EraseReport report;
    report.left = set.skipped;
    for (const SetFile& file : set.files) {
        if (const FileError e = files_.removeFile(file.path); e != FileError::None && e != FileError::NotFound) {
            report.fault = {e, file.path};
            return report;
        }
        if (!file.relative.startsWith(u"Lists/")) progress.Step();
    }
    const auto removeIfEmpty = [&](const QString& folder) {
        if (files_.removeFolder(folder) == FileError::None) return;
        if (files_.isFolder(folder)) report.left.append(folder);
    };
    for (const SetFolder& folder : set.folders) {
        const bool column = folder.name.startsWith(u"Lists/");
        if (column || kind == BackupKind::AllData || kind == BackupKind::HotKeyAndMacroClips)
            removeIfEmpty(folder.path);
    }
    if (kind == BackupKind::AllData || kind == BackupKind::ThisSheet) {
        // The lists folder goes only when nothing is left in it.
        if (files_.isFolder(place.listsFolder)) (void)files_.removeFolder(place.listsFolder);
    }
    if (kind == BackupKind::AllData && place.folder != place.dataFolder && files_.isFolder(place.folder)) {
        // Its data gone, the folder is no longer one the program may use.
        (void)files_.removeFile(join(place.folder, DataFolders::kChosenFolderMarker));
        if (files_.removeFolder(place.folder) != FileError::None) {
            const auto root = itemsOf(files_, place.folder);
            for (const FolderItem& item : root.value) {
                const QString path = join(place.folder, item.name);
                if (!report.left.contains(path)) report.left.append(path);
            }
        }
    }
    return report;
}

}  // namespace ovanta::core
