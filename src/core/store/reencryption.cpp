/*
 * Finds the encrypted files of a clip store, seals them again under another key, and completes or
 * undoes such a run when it was cut short. FindEncryptedFiles walks the folders and keeps each
 * encrypted file's bytes; Reencryption::Run decrypts from those bytes, stages the new versions,
 * writes a journal and only then replaces "Keys.dat" and the targets. The key id in "Keys.dat",
 * compared with the one in the journal, decides whether a stopped run goes forward or back.
 * FinishInterruptedReencryption makes that decision, using the same path methods as Run so that
 * both look in the same places. Files that cannot be opened with the given keys stay as they are
 * and are reported by label.
 */
#include "core/store/reencryption.h"

#include <QtEndian>

#include "core/formats/ansi_codec.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_store_paths.h"
#include "core/store/journal_places.h"
#include "core/store/store_folders.h"

namespace ovanta::core {

namespace {

using platform::FileError;

constexpr qsizetype kRecordHeadSize = 12;  // Long -1, Long -1, Long n
const QByteArray kJournalTitle = QByteArrayLiteral("Ovanta re-encryption");

// One folder to walk. isSlots chooses between the two naming schemes, "Clip<n>.img" and
// "Group.<k>", for the search pattern, the number in the name and the description's file name
// alike.
struct ClipFolder {
    QString folder;
    QString label;  // a letter for the sheets, the history, the deleted clips and the slots; else a name
    bool isSlots = false;
};

// Empty sections are skipped, so a trailing slash does no harm: "/x/Group100/" and "/x/Group100"
// both give "Group100". It serves for a file's path too, where it gives the file name.
QString folderName(const QString& folder) {
    return folder.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty);
}

// The list can hold an empty path or the same folder twice, so both callers skip those. Its order
// becomes the order of the found files, and through them that of staging and of the journal.
QList<ClipFolder> clipFoldersOf(platform::FileSystem& files, const StoreRoots& roots) {
    const StoreFolders store = StoreFolders::from(roots, sheetFoldersFor(roots, 0));
    QList<ClipFolder> folders;
    for (int sheet = 0; sheet < kSheetCount; ++sheet)
        folders.append({store.clips.sheetFolder(sheet), QString(QChar(u'A' + sheet)), false});
    folders.append(
        {store.clips.sheetFolder(kHotKeySheet), folderName(store.clips.sheetFolder(kHotKeySheet)), false});
    folders.append(
        {store.clips.sheetFolder(kMacroSheet), folderName(store.clips.sheetFolder(kMacroSheet)), false});
    folders.append({store.clips.historyFolder, QStringLiteral("V"), false});
    folders.append({store.clips.deletedFolder, QStringLiteral("W"), false});
    folders.append({store.clips.clipsFolder, QStringLiteral("Z"), true});
    for (const QString& folder :
         {store.holdFolder, store.dragHoldFolder, store.copySheetFolder, store.copyColumnFolder})
        folders.append({folder, folderName(folder), false});
    const auto columns =
        files.listFolder(store.listsFolder, QStringLiteral("*"), platform::ListFilter::FilesAndFolders);
    if (columns.ok()) {
        for (const platform::FolderEntry& entry : columns.value)
            if (entry.isFolder) folders.append({joinPath(store.listsFolder, entry.name), entry.name, false});
    }
    return folders;
}

// "Group.<k>" -> k, "Clip<n>.img" -> n; -1 for other names.
int cellNumber(const QString& name, bool isSlots) {
    bool ok = false;
    // "Clip12.img" has 10 characters, so 10 - 8 = 2 are taken from position 4, giving 12;
    // "Group.7" gives 7 from position 6. The fixed positions rely on the name having matched the
    // listing pattern. "Group.old" is no number and gives -1.
    const int number = isSlots ? name.mid(4, name.size() - 8).toInt(&ok) : name.mid(6).toInt(&ok);
    return ok ? number : -1;
}

// Cells count from 0 in file names and from 1 in labels: cell 2 of the sheet "A" is "A3", cell 1
// of "Group100" is "Group100 cell 2". The length of the label alone chooses the form.
QString cellLabel(const ClipFolder& folder, int cell) {
    if (folder.label.size() == 1) return folder.label + QString::number(cell + 1);
    return QStringLiteral("%1 cell %2").arg(folder.label).arg(cell + 1);
}

// Two hex digits for each byte, which is the length parseJournal demands of the id line.
QString hexId(const ClipKeyId& id) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(id.data()), kClipKeyIdLength).toHex());
}

// The id is that of the key the staged files are sealed under; recovery compares it with the one
// in "Keys.dat".
struct Journal {
    ClipKeyId id{};
    QList<std::pair<QString, QString>> entries;  // staged, target
};

// A title line, the id in hex, then one line for each file with the staged path, a tab and the
// target. parseJournal reads exactly this layout, so the two must change together.
QByteArray journalBytes(const ClipKeyId& id, const QList<std::pair<QString, QString>>& entries) {
    QByteArray bytes = kJournalTitle + '\n' + hexId(id).toLatin1() + '\n';
    for (const auto& [staged, target] : entries) bytes += staged.toUtf8() + '\t' + target.toUtf8() + '\n';
    return bytes;
}

std::optional<Journal> parseJournal(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    // Even a journal without entries splits into three parts, title, id and the empty rest after
    // the last newline; fewer means that the id line was not ended.
    if (lines.size() < 3 || lines[0] != kJournalTitle || lines[1].size() != 2 * kClipKeyIdLength)
        return std::nullopt;
    Journal journal;
    const QByteArray id = QByteArray::fromHex(lines[1]);
    // fromHex skips characters that are not hex digits, so a line of the right length can still
    // decode to too few bytes. Without this check the copy below would read past the end.
    if (id.size() != kClipKeyIdLength) return std::nullopt;
    std::copy_n(reinterpret_cast<const quint8*>(id.data()), kClipKeyIdLength, journal.id.begin());
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty()) continue;
        const QList<QByteArray> parts = lines[i].split('\t');
        // One malformed line voids the whole journal, so that its entries are never carried out in
        // part.
        if (parts.size() != 2) return std::nullopt;
        journal.entries.append({QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1])});
    }
    return journal;
}

// A comparison of text only, without asking the file system. The slash added to the root keeps
// "/data/clips2/x" from counting as inside "/data/clips", and an empty folder holds nothing.
bool isUnder(const QString& path, const QString& folder) {
    QString root = folder;
    if (!root.endsWith(QLatin1Char('/'))) root += QLatin1Char('/');
    return !folder.isEmpty() && path.startsWith(root) && !path.contains(QLatin1String("/../"));
}

// The staging folders of both roots, emptied and removed; false when something stayed.
bool clearStaging(platform::FileSystem& files, const StoreRoots& roots, const QString& newKeys) {
    // The removal stands to the left of "&& ok" in each step, so it is still tried after an
    // earlier one failed; with the operands swapped, the first failure would end the clearing. A
    // missing folder or key file counts as success, so the call can be repeated, also when both
    // roots are the same.
    bool ok = true;
    for (const QString& root : {roots.ClipDataFolder, roots.DataFolder}) {
        const QString staging = joinPath(root, kStagingFolderName.toString());
        if (!files.isFolder(staging)) continue;
        const auto entries = files.listFolder(staging, QStringLiteral("*"), platform::ListFilter::FilesOnly);
        if (entries.ok()) {
            for (const platform::FolderEntry& entry : entries.value)
                ok = files.removeFile(joinPath(staging, entry.name)) == FileError::None && ok;
        }
        ok = files.removeFolder(staging) == FileError::None && ok;
    }
    if (files.exists(newKeys)) ok = files.removeFile(newKeys) == FileError::None && ok;
    return ok;
}

}  // namespace

// Taking the name from the listing makes Run replace the file that is there instead of writing a
// second one beside it under another spelling. With no match, or when the listing fails, the usual
// path is returned, so the result need not exist.
QString keysFileIn(platform::FileSystem& files, const QString& clipDataFolder) {
    const auto found =
        files.listFolder(clipDataFolder, QStringLiteral("Keys.dat"), platform::ListFilter::FilesOnly);
    if (found.ok() && !found.value.isEmpty()) return joinPath(clipDataFolder, found.value.first().name);
    return joinPath(clipDataFolder, QStringLiteral("Keys.dat"));
}

QString correspondentsFileIn(platform::FileSystem& files, const QString& clipDataFolder) {
    const auto found = files.listFolder(clipDataFolder, QStringLiteral("Correspondents.dat"),
                                        platform::ListFilter::FilesOnly);
    if (found.ok() && !found.value.isEmpty()) return joinPath(clipDataFolder, found.value.first().name);
    return joinPath(clipDataFolder, QStringLiteral("Correspondents.dat"));
}

namespace {

// Lets the overload without a progress window share the one walk below.
class NoProgress final : public ReencryptionProgress {
public:
    void ConversionStarts() override {}
    void Begin(int) override {}
    void Advance(int, int) override {}
    void End() override {}
};

// The count runs on across folders: 250 clip files give two calls, at the 100th and the 200th.
constexpr int kFilesBetweenRepaints = 100;

}  // namespace

EncryptedFiles FindEncryptedFiles(platform::FileSystem& files, const StoreRoots& roots) {
    NoProgress quiet;
    return FindEncryptedFiles(files, roots, quiet);
}

// Run seals from the bytes kept here and does not read the data files again, so the clips must not
// change between the two calls: a later edit would be overwritten with the older text.
EncryptedFiles FindEncryptedFiles(platform::FileSystem& files, const StoreRoots& roots,
                                  ReencryptionProgress& walking) {
    EncryptedFiles found;
    // Without this, a folder listed twice would yield its clips twice, and each would be staged
    // twice for the same target.
    QStringList seen;
    for (const ClipFolder& folder : clipFoldersOf(files, roots)) {
        if (folder.folder.isEmpty() || seen.contains(folder.folder)) continue;
        seen.append(folder.folder);
        const QString pattern = folder.isSlots ? QStringLiteral("Clip*.img") : QStringLiteral("Group.*");
        const auto entries = files.listFolder(folder.folder, pattern, platform::ListFilter::FilesOnly);
        if (!entries.ok()) continue;
        for (const platform::FolderEntry& entry : entries.value) {
            const int cell = cellNumber(entry.name, folder.isSlots);
            if (cell < 0) continue;
            if (++found.clipFilesSeen % kFilesBetweenRepaints == 0) walking.Advance(0, 1);
            const QString data = joinPath(folder.folder, entry.name);
            // A cheap test before reading a whole file: two little-endian Longs of -1 at offsets 0
            // and 4, and the marker at offset 12, right after the record head. The Long at offset
            // 8 is not looked at here.
            const auto head = files.readAt(data, 0, kRecordHeadSize + kEncryptedPrefix.size());
            if (!head.ok() || head.value.size() < kRecordHeadSize + kEncryptedPrefix.size() ||
                qFromLittleEndian<qint32>(head.value.constData()) != -1 ||
                qFromLittleEndian<qint32>(head.value.constData() + 4) != -1 ||
                !QByteArrayView(head.value).sliced(kRecordHeadSize).startsWith(kEncryptedPrefix))
                continue;
            const auto whole = files.readFile(data);
            if (!whole.ok()) continue;
            // The head only suggests an encrypted text; the parser has the last word on the layout
            // and on where the content starts.
            const ClipDataFile parsed = parseClipDataFile(whole.value);
            if (parsed.layout != ClipDataLayout::Text || !parsed.content.startsWith(kEncryptedPrefix))
                continue;
            EncryptedFile file;
            file.data = data;
            file.description =
                joinPath(folder.folder, folder.isSlots ? slotFileName(cell, ClipPart::Description)
                                                       : cellFileName(cell, ClipPart::Description));
            file.label = cellLabel(folder, cell);
            file.file = whole.value;
            file.content = parsed.content;
            // Whatever follows the marker and is not in the sealed form counts as legacy, and is
            // later tried with the legacy key.
            file.legacy = !isSealedClipForm(QByteArrayView(parsed.content).sliced(kEncryptedPrefix.size()));
            found.files.append(file);
        }
    }
    const QString correspondents = correspondentsFileIn(files, roots.ClipDataFolder);
    if (const auto bytes = files.readFile(correspondents); bytes.ok()) {
        const CorrespondentsForm form = correspondentsForm(bytes.value);
        if (form == CorrespondentsForm::Legacy || form == CorrespondentsForm::Current) {
            // description and content stay empty here. Code that slices the marker off content
            // must therefore test the correspondents flag first, as Run and LegacyClipText do.
            EncryptedFile file;
            file.data = correspondents;
            file.label = folderName(correspondents);
            file.file = bytes.value;
            file.correspondents = true;
            file.legacy = form == CorrespondentsForm::Legacy;
            found.files.append(file);
        }
    }
    return found;
}

// Folders, patterns and the skipping of duplicates match FindEncryptedFiles, so that the count
// agrees with its clipFilesSeen for an unchanged store. Keep the two in step.
int CountClipFiles(platform::FileSystem& files, const StoreRoots& roots) {
    int count = 0;
    QStringList seen;
    for (const ClipFolder& folder : clipFoldersOf(files, roots)) {
        if (folder.folder.isEmpty() || seen.contains(folder.folder)) continue;
        seen.append(folder.folder);
        const QString pattern = folder.isSlots ? QStringLiteral("Clip*.img") : QStringLiteral("Group.*");
        const auto entries = files.listFolder(folder.folder, pattern, platform::ListFilter::FilesOnly);
        if (!entries.ok()) continue;
        for (const platform::FolderEntry& entry : entries.value)
            if (cellNumber(entry.name, folder.isSlots) >= 0) ++count;
    }
    return count;
}

QByteArray LegacyClipText(platform::FileSystem& files, const EncryptedFile& file, const ClipKey& key) {
    if (!file.legacy || file.correspondents || key.isEmpty()) return {};
    const auto description = files.fileSize(file.description);
    bool unicode = false;
    // The old form does not itself say whether the text was bytes or UTF-16; the end of the
    // description does. When the description cannot be read, the text is taken as bytes.
    if (description.ok()) {
        // A description shorter than the trailer is read whole, from offset 0, instead of from a
        // negative one.
        const qint64 tailSize = std::min<qint64>(description.value, kShortTrailerSize);
        const auto tail = files.readAt(file.description, description.value - tailSize, tailSize);
        unicode = tail.ok() && isUnicodeDescription(tail.value, description.value);
    }
    const QByteArrayView after = QByteArrayView(file.content).sliced(kEncryptedPrefix.size());
    QByteArray plain = DecryptClipText(after, key, unicode ? ClipTextForm::Utf16Le : ClipTextForm::Bytes);
    QByteArray utf16;
    // Deciphering reports no failure of its own here, so a well-formed result is the only sign
    // that the key was the right one.
    if (isWellFormedClipText(plain, unicode)) {
        utf16 = unicode ? plain : toUtf16Le(fromAnsi(plain));
        // Run recognises failure by a null array. Left null, a clip with an empty text would be
        // reported as unreadable and keep its old form.
        if (utf16.isNull()) utf16 = QByteArray("", 0);  // an empty text is still a text
    }
    WipeBytes(plain);
    return utf16;
}

std::optional<CorrespondentTable> LegacyCorrespondents(const EncryptedFile& file, const ClipKey& key) {
    std::optional<CorrespondentTable> table = ReadLegacyCorrespondents(file.file, key);
    if (!table) return table;
    // A single ill-formed address or pass phrase rejects the whole table, so that Run leaves the
    // file alone and does not seal garbled rows under the new key.
    for (const CorrespondentRow& row : table->rows) {
        if (!isWellFormedClipText(toUtf16Le(row.address), true) ||
            !isWellFormedClipText(toUtf16Le(row.passPhrase), true))
            return std::nullopt;
    }
    return table;
}

// The file system is held by reference and must outlive this object; the roots are its own copy.
Reencryption::Reencryption(platform::FileSystem& files, StoreRoots roots)
    : files_(files), roots_(std::move(roots)) {}

QString Reencryption::journalPath() const {
    return joinPath(joinPath(roots_.DataFolder, QStringLiteral("Recovery")),
                    kReencryptionJournalName.toString());
}

// In the same folder as "Keys.dat", so the commit is a rename within one folder.
QString Reencryption::newKeysFilePath() const {
    return joinPath(roots_.ClipDataFolder, kNewKeysFileName.toString());
}

QString Reencryption::stagingFolderFor(const QString& target) const {
    // The deeper root wins when one lies inside the other.
    const bool inClipData = isUnder(target, roots_.ClipDataFolder);
    const bool inData = isUnder(target, roots_.DataFolder);
    // With the roots "/d/clips" and "/d", the target "/d/clips/A/Group.3" lies in both; 8
    // characters against 2 choose "/d/clips/Reencrypting". A target in neither root falls to the
    // data folder.
    const QString root = inClipData && (!inData || roots_.ClipDataFolder.size() >= roots_.DataFolder.size())
                             ? roots_.ClipDataFolder
                             : roots_.DataFolder;
    return joinPath(root, kStagingFolderName.toString());
}

bool Reencryption::stage(const QString& target, const QByteArray& bytes, QList<Staged>& staged,
                         QString& error) {
    const QString folder = stagingFolderFor(target);
    if (const FileError made = files_.makeFolderPath(folder, platform::FolderAccess::Default);
        made != FileError::None) {
        error = QStringLiteral("%1: %2").arg(folder, QString::fromLatin1(platform::fileErrorName(made)));
        return false;
    }
    // Numbered by the length of the list, "0.new", "1.new" and so on, across both staging folders,
    // so no two files of a run share a name.
    const QString path = joinPath(folder, QStringLiteral("%1.new").arg(staged.size()));
    // Listed before it is written, so that rollBack also removes what a failed write may have
    // left.
    staged.append({path, target});
    if (const FileError written = files_.writeFileAtomic(path, bytes); written != FileError::None) {
        error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(platform::fileErrorName(written)));
        return false;
    }
    return true;
}

// Only for use before the commit. Results are ignored because the next start clears what remains,
// with or without a journal.
void Reencryption::rollBack(const QList<Staged>& staged) {
    files_.removeFile(journalPath());
    for (const Staged& file : staged) files_.removeFile(file.staged);
    clearStaging(files_, roots_, newKeysFilePath());
}

ReencryptionReport Reencryption::Run(const EncryptedFiles& found, const ReencryptionKeys& keys,
                                     ReencryptionProgress& progress) {
    ReencryptionReport report;
    report.ran = true;
    // Nothing has been touched and Begin has not been called yet, so there is nothing to undo or
    // to end.
    if (keys.toKey.isEmpty()) {
        report.error = kEncryptionUnavailableMessage.toString();
        return report;
    }
    // One step for each file and one for the commit: 4 files make 5, reached only once the keys
    // are in place.
    const int total = int(found.files.size()) + 1;
    int done = 0;
    progress.Begin(total);
    QList<Staged> staged;
    QString error;
    // The way out for failures up to the commit. After it, the staged files are what fits the new
    // "Keys.dat", so the code below returns without rolling back.
    const auto stop = [&](const QString& why) {
        rollBack(staged);
        progress.End();
        report.error = why;
        return report;
    };

    for (const EncryptedFile& file : found.files) {
        progress.Advance(++done, total);
        if (file.correspondents) {
            std::optional<CorrespondentTable> table;
            if (file.legacy) {
                table = LegacyCorrespondents(file, keys.legacyKey);
            } else {
                const ClipKeyId id = correspondentsKeyId(file.file);
                // Already under the new key: neither staged nor reported, so a repeated run passes
                // over finished files.
                if (id == keys.toKey.id) continue;
                if (!keys.fromKey.isEmpty() && id == keys.fromKey.id) {
                    OpenedCorrespondents opened = OpenCorrespondents(file.file, keys.fromKey);
                    if (opened.status == SealStatus::Opened) table = std::move(opened.table);
                }
            }
            if (!table) {
                report.oddClips.append(file.label);
                continue;
            }
            const QByteArray sealed = SealCorrespondents(*table, keys.toKey);
            *table = {};
            if (!stage(file.data, sealed, staged, error)) return stop(error);
            continue;
        }

        const QByteArrayView after = QByteArrayView(file.content).sliced(kEncryptedPrefix.size());
        QByteArray utf16;
        if (file.legacy) {
            utf16 = LegacyClipText(files_, file, keys.legacyKey);
        } else {
            const ClipKeyId id = sealedClipKeyId(after);
            if (id == keys.toKey.id) continue;
            if (!keys.fromKey.isEmpty() && id == keys.fromKey.id) {
                OpenedBytes opened = OpenSealedClip(after, keys.fromKey);
                if (opened.status == SealStatus::Opened) utf16 = std::move(opened.bytes);
            }
        }
        // Null covers a legacy text that did not decipher, a seal under some other key and a seal
        // that failed to open. The clip keeps its old bytes and the run goes on, so a completed
        // report can still list odd clips.
        if (utf16.isNull()) {
            report.oddClips.append(file.label);
            continue;
        }
        const QByteArray content = kEncryptedPrefix.toByteArray() + SealClipText(utf16, keys.toKey);
        WipeBytes(utf16);
        if (!stage(file.data, textClipData(content), staged, error)) return stop(error);
        // The description's head is the first bytes of the record's content: it follows the record.
        const auto description = files_.readFile(file.description);
        const QByteArray oldHead = editorPreviewHead(file.content);
        // Sealing changes the content and with it the head. Only a description that starts with
        // the old head is rewritten, and the rest is kept byte for byte: with a 40-byte head and
        // 100 bytes in all, the last 60 stay. Others are left alone.
        if (description.ok() && description.value.startsWith(oldHead)) {
            const QByteArray renewed = editorPreviewHead(content) + description.value.sliced(oldHead.size());
            if (!stage(file.description, renewed, staged, error)) return stop(error);
        }
    }

    const QString keysFile = keysFileIn(files_, roots_.ClipDataFolder);
    // Written before the journal: once a journal exists, everything it needs is already on disk.
    if (!keys.newKeysFile.isEmpty()) {
        if (const FileError written = files_.writeFileAtomic(newKeysFilePath(), keys.newKeysFile);
            written != FileError::None)
            return stop(QString::fromLatin1(platform::fileErrorName(written)));
    }
    QList<std::pair<QString, QString>> entries;
    for (const Staged& file : staged) entries.append({file.staged, file.target});
    if (const FileError error = files_.makeFolderPath(joinPath(roots_.DataFolder, QStringLiteral("Recovery")),
                                                      platform::FolderAccess::Default);
        error != FileError::None)
        return stop(QString::fromLatin1(platform::fileErrorName(error)));
    // Last step before the commit. When "Keys.dat" keeps its key, it already holds this id, so
    // this write is itself the point from which recovery goes forward.
    if (const FileError written = files_.writeFileAtomic(journalPath(), journalBytes(keys.toKey.id, entries));
        written != FileError::None)
        return stop(QString::fromLatin1(platform::fileErrorName(written)));

    // The commit.
    if (!keys.newKeysFile.isEmpty()) {
        // Up to this rename recovery drops the staged files; from here on it moves them into
        // place.
        if (const FileError moved =
                files_.moveFile(newKeysFilePath(), keysFile, platform::IfTargetExists::Replace);
            moved != FileError::None)
            return stop(QString::fromLatin1(platform::fileErrorName(moved)));
    }
    progress.Advance(total, total);

    // Each move takes the file out of staging, so what is still there shows what is left to do. On
    // failure the journal stays, and completed stays false.
    for (const Staged& file : staged) {
        if (const FileError moved =
                files_.moveFile(file.staged, file.target, platform::IfTargetExists::Replace);
            moved != FileError::None) {
            // Committed: the next start finishes what is left.
            report.error = QStringLiteral("%1: %2").arg(file.target,
                                                        QString::fromLatin1(platform::fileErrorName(moved)));
            progress.End();
            return report;
        }
        // Committed: the bar stands full, but the window keeps being repainted.
        progress.Advance(total, total);
    }
    files_.removeFile(journalPath());
    clearStaging(files_, roots_, newKeysFilePath());
    progress.End();
    report.completed = true;
    return report;
}

// Until this has run, "Keys.dat" may already hold the new key while some clips are still sealed
// under the old one. Done stands for a finished run, an undone one and nothing to do alike.
ReencryptionRecovery FinishInterruptedReencryption(platform::FileSystem& files, const StoreRoots& roots) {
    const Reencryption engine(files, roots);
    const QString journalFile = engine.journalPath();
    const auto done = [](bool ok) { return ok ? ReencryptionRecovery::Done : ReencryptionRecovery::Failed; };
    // Without a journal the run stopped before the commit or after its last move; either way
    // nothing staged is needed.
    if (!files.exists(journalFile)) return done(clearStaging(files, roots, engine.newKeysFilePath()));

    const auto bytes = files.readFile(journalFile);
    // Nothing is removed, so a later start can still decide.
    if (!bytes.ok()) return ReencryptionRecovery::Failed;
    const std::optional<Journal> journal = parseJournal(bytes.value);
    const auto keys = files.readFile(keysFileIn(files, roots.ClipDataFolder));
    // The journal alone proves nothing: the id in "Keys.dat" must equal its own. With a different
    // id the targets still belong to the old key, and the staged files are dropped.
    const bool committed = journal && keys.ok() && keysFileForm(keys.value) == KeysFileForm::Current &&
                           keysFileKeyId(keys.value) == journal->id;
    if (committed) {
        // A journal naming anything but a staged file of this store is not ours: none of it is done.
        JournalPlaces inside(files, {roots.ClipDataFolder, roots.DataFolder});
        // All entries are checked in a loop of their own before the first move, so a bad last
        // entry cannot follow moves already made.
        for (const auto& [staged, target] : journal->entries) {
            if (!isUnder(staged, engine.stagingFolderFor(target)) || !inside.contains(staged) ||
                !inside.contains(target)) {
                // When the places could not be determined, the journal stays for another try; only
                // a definite mismatch sets it aside. The staged files are left in both cases.
                return !inside.unsure() && SetJournalAside(files, journalFile) == FileError::None
                           ? ReencryptionRecovery::SetAside
                           : ReencryptionRecovery::Failed;
            }
        }
        bool ok = true;
        for (const auto& [staged, target] : journal->entries) {
            // A staged file that is gone was moved earlier: stopped after 3 of 5 moves, the first
            // three entries are skipped and two remain. This makes the recovery itself repeatable.
            if (!files.exists(staged)) continue;
            ok = files.moveFile(staged, target, platform::IfTargetExists::Replace) == FileError::None && ok;
        }
        // Leaving before the journal is removed lets the next start try the remaining moves again.
        if (!ok) return ReencryptionRecovery::Failed;
    }
    // Rolled back, or finished: the journal goes first, so that a stop from here on leaves only
    // leftovers that the next start clears.
    if (files.removeFile(journalFile) != FileError::None) return ReencryptionRecovery::Failed;
    return done(clearStaging(files, roots, engine.newKeysFilePath()));
}

}  // namespace ovanta::core
