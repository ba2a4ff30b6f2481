#include "core/store/clip_replacement.h"

#include <optional>

#include "core/store/journal_places.h"
#include "core/store/staged_copy.h"

namespace ovanta::core {

using platform::FileError;
using platform::IfTargetExists;

namespace {

const QByteArray kJournalHeader = "Ovanta clip save 1";

enum class Phase { Write, Swap };

struct Journal {
    Phase phase = Phase::Write;
    QStringList targets;
};

QByteArray field(const QString& text) {
    return text.toUtf8().toPercentEncoding("/");
}

QString unfield(const QByteArray& bytes) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

QString journalPathIn(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/Recovery/") + kClipSaveJournalName.toString();
}

QByteArray writeJournal(const Journal& journal) {
    QByteArray out = kJournalHeader + '\n';
    out += QByteArray("phase\t") + (journal.phase == Phase::Write ? "write" : "swap") + '\n';
    for (const QString& target : journal.targets) out += "file\t" + field(target) + '\n';
    out += "end\n";
    return out;
}

// Nothing when a line does not fit or the end line is missing. The staged names are not
// stored: each is made from its target, so a journal can only ever rename a clip file's own
// staged content over it.
std::optional<Journal> parseJournal(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() < 4 || lines.first() != kJournalHeader || lines.last() != "" ||
        lines[lines.size() - 2] != "end")
        return std::nullopt;
    Journal journal;
    const QList<QByteArray> phase = lines[1].split('\t');
    if (phase.size() != 2 || phase[0] != "phase" || (phase[1] != "write" && phase[1] != "swap"))
        return std::nullopt;
    journal.phase = phase[1] == "write" ? Phase::Write : Phase::Swap;
    for (qsizetype i = 2; i < lines.size() - 2; ++i) {
        const QList<QByteArray> parts = lines[i].split('\t');
        if (parts.size() != 2 || parts[0] != "file") return std::nullopt;
        const QString target = unfield(parts[1]);
        if (!target.startsWith(u'/') || target.endsWith(u'/')) return std::nullopt;
        journal.targets.append(target);
    }
    return journal;
}

FileError removeIfThere(platform::FileSystem& files, const QString& path) {
    const FileError error = files.removeFile(path);
    return error == FileError::NotFound ? FileError::None : error;
}

// Every staged file goes; the old clip stays.
FileError dropStaged(platform::FileSystem& files, const Journal& journal) {
    FileError first = FileError::None;
    for (const QString& target : journal.targets) {
        const FileError error = removeIfThere(files, stagedClipFilePath(target));
        if (first == FileError::None) first = error;
    }
    return first;
}

// Every staged file still waiting is renamed over its target; one already renamed is gone.
FileError swapIn(platform::FileSystem& files, const Journal& journal) {
    for (const QString& target : journal.targets) {
        const QString staged = stagedClipFilePath(target);
        if (!files.exists(staged)) continue;
        if (const FileError error = files.moveFile(staged, target, IfTargetExists::Replace); error != FileError::None)
            return error;
    }
    return FileError::None;
}

}  // namespace

QString stagedClipFilePath(const QString& target) {
    const qsizetype slash = target.lastIndexOf(u'/');
    return target.left(slash + 1) + u'.' + target.sliced(slash + 1) + QStringLiteral(".saving");
}

ClipSaveRecovery FinishInterruptedClipSave(platform::FileSystem& files, const StoreRoots& roots) {
    const QString journalFile = journalPathIn(normalFolderPath(roots.DataFolder));
    if (!files.exists(journalFile)) return ClipSaveRecovery::NoJournal;
    const auto bytes = files.readFile(journalFile);
    if (!bytes.ok()) return ClipSaveRecovery::Failed;
    const std::optional<Journal> journal = parseJournal(bytes.value);
    if (!journal) return ClipSaveRecovery::Damaged;
    if (JournalPlaces inside(files, {roots.DataFolder, roots.ClipDataFolder}); !inside.containAll(journal->targets)) {
        if (inside.unsure() || SetJournalAside(files, journalFile) != FileError::None) return ClipSaveRecovery::Failed;
        return ClipSaveRecovery::SetAside;
    }
    const bool committed = journal->phase == Phase::Swap;
    if ((committed ? swapIn(files, *journal) : dropStaged(files, *journal)) != FileError::None)
        return ClipSaveRecovery::Failed;
    if (files.removeFile(journalFile) != FileError::None) return ClipSaveRecovery::Failed;
    return committed ? ClipSaveRecovery::Finished : ClipSaveRecovery::Dropped;
}

FileError ReplaceClipFiles(platform::FileSystem& files, const StoreRoots& roots,
                           const std::vector<ClipFileWrite>& writes) {
    const QString folder = normalFolderPath(roots.DataFolder);
    const QString journalFile = journalPathIn(folder);
    // A replacement this run could not finish is finished before its journal is reused.
    switch (FinishInterruptedClipSave(files, roots)) {
    case ClipSaveRecovery::NoJournal:
    case ClipSaveRecovery::Dropped:
    case ClipSaveRecovery::Finished:
    case ClipSaveRecovery::SetAside:
        break;
    default:
        return FileError::Other;
    }
    if (const FileError error = files.makeFolderPath(folder + QStringLiteral("/Recovery"), platform::FolderAccess::OwnerOnly);
        error != FileError::None)
        return error;

    Journal journal;
    for (const ClipFileWrite& write : writes) journal.targets.append(write.path);
    if (const FileError error = files.writeFileAtomic(journalFile, writeJournal(journal)); error != FileError::None)
        return error;
    FileError error = FileError::None;
    for (const ClipFileWrite& write : writes) {
        error = files.writeFileAtomic(stagedClipFilePath(write.path), write.bytes);
        if (error != FileError::None) break;
    }
    if (error == FileError::None) {
        journal.phase = Phase::Swap;
        error = files.writeFileAtomic(journalFile, writeJournal(journal));
    }
    if (error != FileError::None) {
        // Not committed: the old clip stays. What cannot be removed now, the next start removes.
        journal.phase = Phase::Write;
        if (dropStaged(files, journal) == FileError::None) files.removeFile(journalFile);
        return error;
    }
    // Committed: the clip is new from here on. A rename that fails is finished by the next
    // replacement or the next start; the journal stays for it.
    if (const FileError swapped = swapIn(files, journal); swapped != FileError::None) return swapped;
    files.removeFile(journalFile);
    return FileError::None;
}

}  // namespace ovanta::core
