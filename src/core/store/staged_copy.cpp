#include "core/store/staged_copy.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/store/data_folders.h"
#include "core/store/journal_places.h"

namespace ovanta::core {

using platform::EntryType;
using platform::FileError;
using platform::FileResult;
using platform::FolderAccess;
using platform::FolderItem;
using platform::IfTargetExists;

namespace {

// Every folder a replacement makes is the owner's alone, as the data folder is: a backup holds
// the same clips and keys.
constexpr FolderAccess kMadeFolders = FolderAccess::OwnerOnly;

QString join(const QString& folder, const QString& name) {
    return folder + u'/' + name;
}

QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// One file of a replacement: where it ends, the new content waiting in the staging folder
// (none for a file that only goes), and where the old content is parked.
struct Entry {
    QString target;
    QString staged;
    QString parked;
};

// A folder of the new set that the target did not have: staged whole, renamed into place whole.
struct WholeFolder {
    QString target;
    QString staged;
};

enum class Phase { Copy, Swap };

struct Journal {
    Phase phase = Phase::Copy;
    QStringList staging;  // the staging folders, each named kReplaceStagingName
    QStringList make;     // folders the new set lies in, or that hold its whole folders
    QList<WholeFolder> folders;
    QList<Entry> entries;
    QStringList remove;   // folders of the old set that go when empty
};

QByteArray field(const QString& text) {
    return text.toUtf8().toPercentEncoding("/");
}

QString unfield(const QByteArray& bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// The first form had no whole folders; it is still read.
const QByteArray kJournalHeader = "Ovanta replacement 2";
const QByteArray kFirstJournalHeader = "Ovanta replacement 1";

QByteArray writeJournal(const Journal& journal) {
    QByteArray out = kJournalHeader + '\n';
    out += QByteArray("phase\t") + (journal.phase == Phase::Copy ? "copy" : "swap") + '\n';
    for (const QString& folder : journal.staging) out += "staging\t" + field(folder) + '\n';
    for (const QString& folder : journal.make) out += "make\t" + field(folder) + '\n';
    for (const WholeFolder& folder : journal.folders)
        out += "folder\t" + field(folder.target) + '\t' + field(folder.staged) + '\n';
    for (const Entry& entry : journal.entries)
        out += "file\t" + field(entry.target) + '\t' + field(entry.staged) + '\t' + field(entry.parked) + '\n';
    for (const QString& folder : journal.remove) out += "remove\t" + field(folder) + '\n';
    out += "end\n";
    return out;
}

bool isStagingFolder(const QString& path) {
    return path.startsWith(u'/') && path.endsWith(u'/' + kReplaceStagingName.toString());
}

bool insideStaging(const QString& path, const QStringList& staging) {
    if (path.isEmpty()) return true;
    for (const QString& folder : staging)
        if (path.startsWith(folder + u'/') && !path.contains(u"/../")) return true;
    return false;
}

// Nothing when any line does not fit, the end line is missing (a torn write), or a file
// would be staged or parked outside the staging folders.
std::optional<Journal> parseJournal(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 3 || (lines.first() != kJournalHeader && lines.first() != kFirstJournalHeader))
        return std::nullopt;
    Journal journal;
    bool phase = false, ended = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (ended) {
            if (!line.isEmpty()) return std::nullopt;
            continue;
        }
        const QList<QByteArray> parts = line.split('\t');
        const QByteArray& key = parts.first();
        if (key == "end" && parts.size() == 1) {
            ended = true;
        } else if (key == "phase" && parts.size() == 2 && (parts[1] == "copy" || parts[1] == "swap")) {
            journal.phase = parts[1] == "copy" ? Phase::Copy : Phase::Swap;
            phase = true;
        } else if (key == "staging" && parts.size() == 2) {
            const QString folder = unfield(parts[1]);
            if (!isStagingFolder(folder)) return std::nullopt;
            journal.staging.append(folder);
        } else if ((key == "make" || key == "remove") && parts.size() == 2) {
            (key == "make" ? journal.make : journal.remove).append(unfield(parts[1]));
        } else if (key == "folder" && parts.size() == 3 && lines.first() == kJournalHeader) {
            journal.folders.append({unfield(parts[1]), unfield(parts[2])});
        } else if (key == "file" && parts.size() == 4) {
            journal.entries.append({unfield(parts[1]), unfield(parts[2]), unfield(parts[3])});
        } else {
            return std::nullopt;
        }
    }
    if (!phase || !ended) return std::nullopt;
    for (const WholeFolder& folder : journal.folders) {
        if (!folder.target.startsWith(u'/') || folder.staged.isEmpty() ||
            !insideStaging(folder.staged, journal.staging))
            return std::nullopt;
    }
    for (const Entry& entry : journal.entries) {
        if (entry.target.isEmpty() || entry.parked.isEmpty() || !insideStaging(entry.staged, journal.staging) ||
            !insideStaging(entry.parked, journal.staging))
            return std::nullopt;
    }
    return journal;
}

// Whether every path the journal names lies inside the places.
bool namesOnly(JournalPlaces& inside, const Journal& journal) {
    if (!inside.containAll(journal.staging) || !inside.containAll(journal.make) || !inside.containAll(journal.remove))
        return false;
    for (const WholeFolder& folder : journal.folders) {
        if (!inside.contains(folder.target) || !inside.contains(folder.staged)) return false;
    }
    for (const Entry& entry : journal.entries) {
        if (!inside.contains(entry.target) || !inside.contains(entry.parked)) return false;
        if (!entry.staged.isEmpty() && !inside.contains(entry.staged)) return false;
    }
    return true;
}

// Deletes a staging folder and everything in it; links inside are removed, never followed.
BackupFault dropTree(platform::FileSystem& files, const QString& folder, BackupProgress* progress) {
    const auto items = files.listItems(folder);
    if (items.error == FileError::NotFound) return {};
    if (!items.ok()) return {items.error, folder};
    for (const FolderItem& item : items.value) {
        const QString path = join(folder, item.name);
        if (item.type == EntryType::Folder) {
            if (BackupFault fault = dropTree(files, path, progress); !fault.ok()) return fault;
            continue;
        }
        if (const FileError e = files.removeFile(path); e != FileError::None && e != FileError::NotFound)
            return {e, path};
        if (progress && item.type == EntryType::File) progress->Step();
    }
    if (const FileError e = files.removeFolder(folder); e != FileError::None && e != FileError::NotFound)
        return {e, folder};
    return {};
}

// Brings each whole folder and each entry's new content in, the entry's old content parked
// first. Every step looks at what is there, so running it again after a stop at any point goes
// on where the stop left it. `done` counts the whole folders, then the entries.
BackupFault swapIn(platform::FileSystem& files, const Journal& journal, qsizetype* done = nullptr) {
    for (const QString& folder : journal.make) {
        if (const FileError e = files.makeFolderPath(folder, kMadeFolders); e != FileError::None)
            return {e, folder};
    }
    // One rename brings a whole folder in; one that something else took meanwhile is not replaced.
    for (qsizetype i = 0; i < journal.folders.size(); ++i) {
        const WholeFolder& folder = journal.folders[i];
        if (files.exists(folder.staged)) {
            if (FileError e = files.moveFile(folder.staged, folder.target, IfTargetExists::Fail);
                e != FileError::None)
                return {e, folder.target};
        }
        if (done) *done = i + 1;
    }
    for (qsizetype i = 0; i < journal.entries.size(); ++i) {
        const Entry& entry = journal.entries[i];
        if (entry.staged.isEmpty() || files.exists(entry.staged)) {
            if (files.exists(entry.target) && !files.exists(entry.parked)) {
                if (FileError e = files.makeFolderPath(parentOf(entry.parked), kMadeFolders);
                    e != FileError::None)
                    return {e, entry.parked};
                if (FileError e = files.moveFile(entry.target, entry.parked, IfTargetExists::Fail);
                    e != FileError::None)
                    return {e, entry.target};
            }
            if (!entry.staged.isEmpty()) {
                if (FileError e = files.moveFile(entry.staged, entry.target, IfTargetExists::Replace);
                    e != FileError::None)
                    return {e, entry.target};
            }
        }
        if (done) *done = journal.folders.size() + i + 1;
    }
    return {};
}

// Undoes the first `done` whole folders and entries of a swap that failed while the program
// runs: the new content goes back to the staging folder, the old back into place.
bool swapBack(platform::FileSystem& files, const Journal& journal, qsizetype done) {
    bool whole = true;
    const qsizetype folders = journal.folders.size();
    // The step that failed may be half done too.
    for (qsizetype step = std::min(done + 1, folders + journal.entries.size()); step-- > 0;) {
        if (step < folders) {
            const WholeFolder& folder = journal.folders[step];
            if (files.exists(folder.target) && !files.exists(folder.staged)) {
                const FileError e = files.moveFile(folder.target, folder.staged, IfTargetExists::Fail);
                whole &= e == FileError::None;
            }
            continue;
        }
        const Entry& entry = journal.entries[step - folders];
        if (!entry.staged.isEmpty() && files.exists(entry.target) && !files.exists(entry.staged))
            whole &= files.moveFile(entry.target, entry.staged, IfTargetExists::Fail) == FileError::None;
        if (files.exists(entry.parked) && !files.exists(entry.target))
            whole &= files.moveFile(entry.parked, entry.target, IfTargetExists::Fail) == FileError::None;
    }
    return whole;
}

// After the swap: the old set's emptied folders go, the staging folders with the parked files.
BackupFault finishSwap(platform::FileSystem& files, const Journal& journal, BackupProgress* progress,
                       QStringList* left) {
    for (const QString& folder : journal.remove) {
        if (files.removeFolder(folder) != FileError::None && files.isFolder(folder) && left) left->append(folder);
    }
    for (const QString& folder : journal.staging) {
        if (BackupFault fault = dropTree(files, folder, progress); !fault.ok()) return fault;
    }
    return {};
}

BackupFault dropStaging(platform::FileSystem& files, const Journal& journal) {
    for (const QString& folder : journal.staging) {
        if (BackupFault fault = dropTree(files, folder, nullptr); !fault.ok()) return fault;
    }
    return {};
}

// One file of a replacement: the source's file, where it is staged and where it ends up.
struct StagedCopy {
    SetFile file;
    QString staged;
    QString target;
};

// A file that could not be written is named where it was going, so that a full disk is the
// target's; any other failure names the file that was read.
BackupFault copyFault(FileError error, const StagedCopy& copy) {
    const bool writing = error == FileError::DiskFull || error == FileError::ShortWrite;
    return {error, writing ? copy.target : copy.file.path};
}

// Copies every file into its staged place, on several threads where the file system allows it
// (small files are bound by the calls, not by the disk). Progress is told on the calling thread
// only; the first file that fails stops the rest and is the one reported.
BackupFault copyAll(platform::FileSystem& files, const QList<StagedCopy>& copies, BackupProgress& progress,
                    qint64& copied, std::vector<qint64>& written) {
    written.assign(std::size_t(copies.size()), -1);
    constexpr qsizetype kFilesPerThread = 64;
    const int threads = files.copiesConcurrently()
                            ? int(std::min<qsizetype>({qsizetype(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)),
                                                       copies.size() / kFilesPerThread}))
                            : 1;
    if (threads <= 1) {
        for (const StagedCopy& copy : copies) {
            const auto done = files.copyFileUnsynced(copy.file.path, copy.staged);
            if (!done.ok()) return copyFault(done.error, copy);
            written[std::size_t(copied)] = done.value;
            ++copied;
            progress.Step();
        }
        return {};
    }
    std::atomic<qsizetype> next{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable changed;
    qsizetype done = 0, running = threads;
    qsizetype failedAt = copies.size();
    FileError failure = FileError::None;
    const auto work = [&] {
        for (qsizetype i = next++; i < copies.size() && !stop; i = next++) {
            const auto result = files.copyFileUnsynced(copies[i].file.path, copies[i].staged);
            const FileError e = result.error;
            // Each index is written by the one thread that took it.
            if (e == FileError::None) written[std::size_t(i)] = result.value;
            const std::lock_guard<std::mutex> guard(lock);
            if (e == FileError::None) {
                ++done;
            } else {
                stop = true;
                if (i < failedAt) {
                    failedAt = i;
                    failure = e;
                }
            }
            changed.notify_one();
        }
        const std::lock_guard<std::mutex> guard(lock);
        --running;
        changed.notify_one();
    };
    std::vector<std::thread> workers;
    workers.reserve(std::size_t(threads));
    for (int i = 0; i < threads; ++i) workers.emplace_back(work);
    qsizetype told = 0;
    {
        std::unique_lock<std::mutex> guard(lock);
        for (;;) {
            changed.wait(guard, [&] { return done > told || running == 0; });
            const qsizetype now = done;
            const bool finished = running == 0;
            guard.unlock();
            for (; told < now; ++told) progress.Step();
            guard.lock();
            if (finished && told == done) break;
        }
    }
    for (std::thread& worker : workers) worker.join();
    copied += done;
    if (failure != FileError::None) return copyFault(failure, copies[failedAt]);
    return {};
}

QString journalPathIn(const QString& dataFolder) {
    return join(join(dataFolder, QStringLiteral("Recovery")), kReplacementJournalName.toString());
}

// The staging root for a folder of a set: the folder that holds the set's name ("Lists/1L7"
// lies two levels under its root).
QString rootOf(const QString& path, const QString& name) {
    QString root = path;
    for (qsizetype levels = name.count(u'/') + 1; levels > 0; --levels) root = parentOf(root);
    return root;
}

}  // namespace

QString normalFolderPath(const QString& path) {
    if (!path.startsWith(u'/')) return {};
    QString clean = QDir::cleanPath(path);
    while (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
    return clean;
}

bool foldersNested(const QString& a, const QString& b) {
    const QString x = normalFolderPath(a), y = normalFolderPath(b);
    if (x.isEmpty() || y.isEmpty()) return false;
    const auto within = [](const QString& inner, const QString& outer) {
        return inner == outer || outer == u"/" || inner.startsWith(outer + u'/');
    };
    return within(x, y) || within(y, x);
}

bool placesNested(const SetPlace& a, const SetPlace& b) {
    const QStringList first{a.folder, a.listsFolder, a.clipsFolder, a.deletedFolder, a.historyFolder};
    const QStringList second{b.folder, b.listsFolder, b.clipsFolder, b.deletedFolder, b.historyFolder};
    for (const QString& x : first)
        for (const QString& y : second)
            if (foldersNested(x, y)) return true;
    return false;
}

StagedReplacement::StagedReplacement(platform::FileSystem& files, QString dataFolder, QStringList places,
                                     BackupProgress& progress)
    : files_(files), dataFolder_(normalFolderPath(dataFolder)), places_(std::move(places)), progress_(progress) {}

QString StagedReplacement::journalPath() const {
    return journalPathIn(dataFolder_);
}

ReplaceReport StagedReplacement::Replace(const ReplaceRequest& request) {
    ReplaceReport report;
    const auto fail = [&](FileError error, const QString& path) {
        report.fault = {error, path};
        return report;
    };
    // The target's erase would reach into the source.
    if (placesNested(request.source, request.target)) return fail(FileError::Other, request.target.folder);
    // A replacement cut short earlier is set right first; one that cannot be keeps this one out.
    // Finishing it may change either set, so sets listed before are listed again.
    const bool recovered = files_.exists(journalPath());
    if (recovered) {
        QStringList places = places_;
        for (const SetPlace* set : {&request.source, &request.target})
            places << set->folder << set->listsFolder << set->clipsFolder << set->deletedFolder << set->historyFolder;
        const ReplacementRecovery earlier = FinishInterruptedReplacement(files_, dataFolder_, places);
        if (earlier == ReplacementRecovery::Damaged || earlier == ReplacementRecovery::Failed)
            return fail(FileError::Other, journalPath());
    }

    BackupSets sets(files_);
    sets.kind = request.kind;
    sets.sheet = request.sheet;
    auto source = request.sourceSet && !recovered ? FileResult<DataSet>{*request.sourceSet, FileError::None}
                                    : sets.Collect(request.source, request.withRootFiles);
    if (!source.ok()) return fail(source.error, request.source.folder);
    for (const QString& name : request.extraRootFiles) {
        const QString path = join(request.source.folder, name);
        const bool known = std::any_of(source.value.files.cbegin(), source.value.files.cend(),
                                       [&](const SetFile& file) { return file.relative == name; });
        if (known) continue;
        const auto size = files_.fileSize(path);
        if (size.ok()) source.value.files.append({name, path, size.value});
    }
    const auto target = request.targetSet && !recovered ? FileResult<DataSet>{*request.targetSet, FileError::None}
                                          : sets.Collect(request.target, request.kind == BackupKind::AllData);
    if (!target.ok()) return fail(target.error, request.target.folder);
    report.copied = source.value;
    report.skipped = source.value.skipped;
    report.left = target.value.skipped;
    // Every file copied, then every old file deleted.
    progress_.ProgressTotal = source.value.files.size() + target.value.files.size();
    progress_.Reset();

    // Where each folder of the set lies in the target: an existing one in the spelling it has.
    const auto targetFolderOf = [&](const QString& name) {
        for (const SetFolder& folder : target.value.folders)
            if (folder.name.compare(name, Qt::CaseInsensitive) == 0) return folder;
        const SetPlace& place = request.target;
        if (name == u"Clips") return SetFolder{name, place.clipsFolder};
        if (name == u"Group98") return SetFolder{name, place.deletedFolder};
        if (name == u"Group99") return SetFolder{name, place.historyFolder};
        if (name.startsWith(u"Lists/")) return SetFolder{name, join(place.listsFolder, name.sliced(6))};
        return SetFolder{name, join(place.folder, name)};
    };
    Journal journal;
    const auto stagingOf = [&](const QString& root) {
        const QString staging = join(root, kReplaceStagingName.toString());
        if (!journal.staging.contains(staging)) journal.staging.append(staging);
        return staging;
    };
    // The target path, the staging root and the relative name of each file.
    struct Placed {
        QString target, staging, relative;
    };
    const auto targetRoot = files_.listItems(request.target.folder);
    const auto place = [&](const SetFile& file) {
        const qsizetype slash = file.relative.lastIndexOf(u'/');
        if (slash < 0) {
            // A root file replaces the target's one of the same name in any case.
            QString name = file.relative;
            for (const FolderItem& item : targetRoot.value) {
                if (item.type != EntryType::File || item.name.compare(name, Qt::CaseInsensitive) != 0) continue;
                name = item.name;
                if (item.name == file.relative) break;
            }
            return Placed{join(request.target.folder, name), stagingOf(request.target.folder), file.relative};
        }
        const SetFolder folder = targetFolderOf(file.relative.left(slash));
        return Placed{join(folder.path, file.relative.sliced(slash + 1)), stagingOf(rootOf(folder.path, folder.name)),
                      file.relative};
    };
    stagingOf(request.target.folder);
    journal.make.append(request.target.folder);
    // A folder the target lacks comes in whole with one rename; its files need no entries.
    QSet<QString> wholeFolders;  // by name in the set
    QStringList setFolders;      // where the set's folders go, for the check on links
    for (const SetFolder& folder : source.value.folders) {
        const SetFolder there = targetFolderOf(folder.name);
        const QString staging = stagingOf(rootOf(there.path, there.name));
        setFolders.append(there.path);
        const bool present = std::any_of(target.value.folders.cbegin(), target.value.folders.cend(),
                                         [&](const SetFolder& held) { return held.path == there.path; });
        if (present || files_.exists(there.path) || target.value.skipped.contains(there.path)) {
            if (!journal.make.contains(there.path)) journal.make.append(there.path);
            continue;
        }
        wholeFolders.insert(folder.name);
        journal.folders.append({there.path, join(join(staging, QStringLiteral("new")), folder.name)});
        if (!journal.make.contains(parentOf(there.path))) journal.make.append(parentOf(there.path));
    }

    QMap<QString, qsizetype> byTarget;  // target path -> entry
    QList<StagedCopy> copies;
    for (const SetFile& file : source.value.files) {
        const Placed placed = place(file);
        const QString staged = join(join(placed.staging, QStringLiteral("new")), placed.relative);
        copies.append({file, staged, placed.target});
        const qsizetype slash = file.relative.lastIndexOf(u'/');
        if (slash > 0 && wholeFolders.contains(file.relative.left(slash))) continue;
        byTarget.insert(placed.target, journal.entries.size());
        journal.entries.append({placed.target, staged, join(join(placed.staging, QStringLiteral("old")), placed.relative)});
    }
    for (const SetFile& file : target.value.files) {
        // What a skipped entry of the source would have replaced stays as it is.
        if (byTarget.contains(file.path) || source.value.keepsForSkipped(file.relative)) continue;
        const Placed placed = place(file);
        byTarget.insert(file.path, journal.entries.size());
        journal.entries.append({file.path, QString(), join(join(placed.staging, QStringLiteral("old")), placed.relative)});
    }
    QSet<QString> kept;
    for (const SetFolder& folder : source.value.folders) kept.insert(folder.name.toLower());
    for (const SetFolder& folder : target.value.folders) {
        if (kept.contains(folder.name.toLower()) || source.value.keepsForSkipped(folder.name)) continue;
        const bool column = folder.name.startsWith(u"Lists/");
        if (column || request.kind == BackupKind::AllData || request.kind == BackupKind::HotKeyAndMacroClips)
            journal.remove.append(folder.path);
    }
    if (request.kind == BackupKind::AllData || request.kind == BackupKind::ThisSheet) {
        // A set that has the lists folder leaves one, empty or not; otherwise it goes when empty.
        if (source.value.listsFolder) {
            if (!journal.make.contains(request.target.listsFolder))
                journal.make.append(request.target.listsFolder);
        } else {
            journal.remove.append(request.target.listsFolder);
        }
    }

    // A link where a folder of the set goes would take the files elsewhere.
    for (const QString& folder : setFolders + journal.make) {
        if (target.value.skipped.contains(folder)) return fail(FileError::SpecialFile, folder);
    }
    // A staging folder that is there without a journal is not ours to drop.
    for (const QString& staging : journal.staging) {
        if (files_.exists(staging)) return fail(FileError::AlreadyExists, staging);
    }
    const QString journalFile = journalPath();
    if (FileError e = files_.makeFolderPath(parentOf(journalFile), kMadeFolders); e != FileError::None)
        return fail(e, parentOf(journalFile));
    journal.phase = Phase::Copy;
    if (FileError e = files_.writeFileAtomic(journalFile, writeJournal(journal)); e != FileError::None)
        return fail(e, journalFile);

    const auto abandon = [&](BackupFault fault) {
        report.fault = fault;
        if (dropStaging(files_, journal).ok()) (void)files_.removeFile(journalFile);
        return report;
    };
    // The new set, complete, in the staging folders.
    QSet<QString> madeFolders;
    for (const SetFolder& folder : source.value.folders) {
        const SetFolder there = targetFolderOf(folder.name);
        const QString staged =
            join(join(stagingOf(rootOf(there.path, there.name)), QStringLiteral("new")), folder.name);
        if (FileError e = files_.makeFolderPath(staged, kMadeFolders); e != FileError::None)
            return abandon({e, staged});
        madeFolders.insert(staged);
    }
    for (const StagedCopy& copy : copies) {
        const QString parent = parentOf(copy.staged);
        if (!madeFolders.contains(parent)) {
            if (FileError e = files_.makeFolderPath(parent, kMadeFolders); e != FileError::None)
                return abandon({e, parent});
            madeFolders.insert(parent);
        }
    }
    std::vector<qint64> written;
    if (BackupFault fault = copyAll(files_, copies, progress_, report.filesCopied, written); !fault.ok())
        return abandon(fault);
    // What arrived is what was listed: a file that changed since, or was cut short, stops the
    // replacement. The listing taken before and the sizes the copy wrote tell it, so the copy
    // is not listed again.
    for (qsizetype i = 0; i < copies.size(); ++i) {
        if (written[std::size_t(i)] != copies[i].file.size)
            return abandon({FileError::Changed, copies[i].file.path});
    }

    // The copies reach the disk at once, before the journal may rely on them.
    for (const QString& staging : journal.staging) {
        if (FileError e = files_.syncFileSystem(staging); e != FileError::None) return abandon({e, staging});
    }
    // The commit: from here on a stop is finished, not undone.
    journal.phase = Phase::Swap;
    if (FileError e = files_.writeFileAtomic(journalFile, writeJournal(journal)); e != FileError::None)
        return abandon({e, journalFile});
    qsizetype done = 0;
    if (BackupFault fault = swapIn(files_, journal, &done); !fault.ok()) {
        report.fault = fault;
        // Set back while the program runs; what cannot be set back is finished at the next start.
        if (swapBack(files_, journal, done)) {
            journal.phase = Phase::Copy;
            if (files_.writeFileAtomic(journalFile, writeJournal(journal)) == FileError::None) {
                if (dropStaging(files_, journal).ok()) (void)files_.removeFile(journalFile);
            }
        }
        return report;
    }
    // The renames reach the disk before the old set goes. Should that fail, the journal stays and
    // the next start, finding the new set in place, only drops what is left.
    bool renamesSynced = true;
    for (const QString& staging : journal.staging)
        renamesSynced &= files_.syncFileSystem(staging) == FileError::None;
    if (BackupFault fault = finishSwap(files_, journal, &progress_, &report.left); !fault.ok()) {
        // The new set is in place; the parked files go at the next start.
        report.left.append(fault.path);
        return report;
    }
    if (renamesSynced) (void)files_.removeFile(journalFile);
    return report;
}

QStringList storePlacesOf(platform::FileSystem& files, const QString& dataFolder) {
    // The default clip data folder may itself be a link the user made to another disk.
    QStringList places{join(normalFolderPath(dataFolder), DataFolders::kDefaultClipFolder)};
    for (const QString& marker : {DataFolders::kDataDirFile, DataFolders::kMovingMarker}) {
        const auto bytes = files.readAt(join(normalFolderPath(dataFolder), marker), 0, DataFolders::kMaxMarkerBytes);
        if (!bytes.ok()) continue;
        // Only a folder chosen through the program: a journal may act nowhere else.
        if (const QString folder = decodeFolderMarker(bytes.value);
            !folder.isEmpty() && isChosenClipFolder(files, folder))
            places.append(folder);
    }
    return places;
}

ReplacementRecovery FinishInterruptedReplacement(platform::FileSystem& files, const QString& dataFolder,
                                                 const QStringList& places) {
    const QString journalFile = journalPathIn(normalFolderPath(dataFolder));
    if (!files.exists(journalFile)) return ReplacementRecovery::NoJournal;
    const auto bytes = files.readFile(journalFile);
    if (!bytes.ok()) return ReplacementRecovery::Failed;
    const std::optional<Journal> journal = parseJournal(bytes.value);
    if (!journal) return ReplacementRecovery::Damaged;
    if (JournalPlaces inside(files, QStringList(places) << dataFolder); !namesOnly(inside, *journal)) {
        if (inside.unsure() || SetJournalAside(files, journalFile) != FileError::None) return ReplacementRecovery::Failed;
        return ReplacementRecovery::SetAside;
    }
    if (journal->phase == Phase::Copy) {
        if (!dropStaging(files, *journal).ok()) return ReplacementRecovery::Failed;
        if (files.removeFile(journalFile) != FileError::None) return ReplacementRecovery::Failed;
        return ReplacementRecovery::Dropped;
    }
    if (!swapIn(files, *journal).ok()) return ReplacementRecovery::Failed;
    if (!finishSwap(files, *journal, nullptr, nullptr).ok()) return ReplacementRecovery::Failed;
    if (files.removeFile(journalFile) != FileError::None) return ReplacementRecovery::Failed;
    return ReplacementRecovery::Finished;
}

}  // namespace ovanta::core
