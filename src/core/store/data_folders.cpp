/*
 * Works out where the program's data lies, gets those folders ready and leaves the results in the
 * shared AppState. ResolveDataFolder() has to come first, since later steps build their paths on
 * DataFolder. FinishDataFolderMove() belongs before ResolveClipDataFolder(), which reads the
 * "Data.dir" that the former may rewrite. MigrateDataLayout() and the attribute sweep then work on
 * the ClipDataFolder found. A step that returns false has met the emergency exit, and the start
 * must not go on.
 */
#include "core/store/data_folders.h"

#include <QDebug>

#include <algorithm>
#include <limits>

#include "core/formats/ansi_codec.h"
#include "core/formats/text_helpers.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "core/store/store_folders.h"
#include "platform/platform.h"

namespace ovanta::core {

using platform::FileError;

// Folder constants end with "/", so paths are made by plain joining. ResolveDataFolder() splits
// this one at its slashes and makes one folder level of each part.
const QString DataFolders::kRootFolders = QStringLiteral("Nimbal Software/Tolvane_Data/");
const QString DataFolders::kDefaultClipFolder = QStringLiteral("Clip_Data/");
const QString DataFolders::kDataDirFile = QStringLiteral("Data.dir");
const QString DataFolders::kMovingMarker = QStringLiteral("Recovery/Moving.dat");
const QString DataFolders::kLayoutMigratedMarker = QStringLiteral("LayoutMigrated.chk");
const QString DataFolders::kChosenFolderMarker = QStringLiteral("ClipData.chk");

namespace {

QString withFinalSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    return path;
}

// Strips every final slash but keeps a lone one: "/a//" becomes "/a", and "//" becomes "/".
QString withoutFinalSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

}  // namespace

QString appDataFolder(const QString& xdgDataHome, const QString& home) {
    // A relative value such as "data" is passed over just like an empty one, and the home folder
    // decides.
    if (xdgDataHome.startsWith(QLatin1Char('/'))) return withoutFinalSlash(xdgDataHome);
    return withoutFinalSlash(home) + QStringLiteral("/.local/share");
}

QString decodeFolderMarker(QByteArrayView bytes) {
    // "/a" is 2F 00 61 00 in UTF-16LE but 2F 61 in the ANSI form, so a single zero byte picks the
    // decoder.
    return cutAtNul(bytes.contains('\0') ? fromUtf16Le(bytes) : fromAnsi(bytes));
}

bool isChosenClipFolder(platform::FileSystem& files, const QString& folder) {
    const QString at = withFinalSlash(folder);
    // For "/media/x" this looks for "/media/x/ClipData.chk", then the folders "/media/x/Clips" and
    // "/media/x/Group0". One hit is enough; a plain file named "Clips" or "Group0" does not count.
    return files.exists(at + DataFolders::kChosenFolderMarker) || files.isFolder(at + QStringLiteral("Clips")) ||
           files.isFolder(at + QStringLiteral("Group0"));
}

DataFolders::DataFolders(platform::Platform& platform, FileLayer& fileLayer, AppState& state)
    : files_(platform.files), messageBox_(platform.messageBox), fileLayer_(fileLayer), state_(state) {}

QString DataFolders::notAccessibleMessage(const QString& folder) {
    return QStringLiteral("The data folder \"") + folder + QStringLiteral("\" is not accessible !\r\n\r\n") +
           QStringLiteral(
               "Either it has been erased, your user permission has been rescinded or the file it was "
               "recorded in "
               "is corrupt.\r\n\r\n") +
           QStringLiteral("Tolvane will now start, using the default data folder.");
}

QString DataFolders::notChosenMessage(const QString& folder) {
    return QStringLiteral("The data folder \"") + folder +
           QStringLiteral("\" was not chosen as a data folder in Tolvane and is not used.\r\n\r\n") +
           QStringLiteral("Tolvane will now start, using the default data folder.");
}

QString DataFolders::moveNotFinishedMessage(const QString& folder) {
    return QStringLiteral("The data folder \"") + folder +
           QStringLiteral("\" of an unfinished data move is not accessible !\r\n\r\n") +
           QStringLiteral("Tolvane will now start, using the data folder it used before the move.");
}

QStringList DataFolders::oldLayoutNames() {
    QStringList names{QStringLiteral("Clips"), QStringLiteral("Lists")};
    // Both loops include their end: Group0 to Group21 and Group97 to Group101, 27 folders.
    // MigrateDataLayout() moves nothing outside this list, so a "Group50" stays where it is.
    for (int n = 0; n <= 21; ++n) names.append(QStringLiteral("Group%1").arg(n));
    for (int n = 97; n <= 101; ++n) names.append(QStringLiteral("Group%1").arg(n));
    names.append({QStringLiteral("Groups.dat"), QStringLiteral("ChoiceColor.dat")});
    for (int n = 0; n <= 4; ++n) names.append(QStringLiteral("Copies.%1").arg(n));
    names.append({QStringLiteral("Copies.dat"), QStringLiteral("Correspondents.dat"),
                  QStringLiteral("CPColor.dat"), QStringLiteral("CustColr.dat"), QStringLiteral("Dict25.u"),
                  QStringLiteral("EEncryptOptions.dat"), QStringLiteral("Hkeys.dat"),
                  QStringLiteral("Keys.dat"), QStringLiteral("LastFileName.tmp"),
                  QString::fromUtf16(kMoveListFileName), QStringLiteral("Origin2.img"),
                  QStringLiteral("Origin3.img"), QStringLiteral("Original.img"), QStringLiteral("Temp.htm")});
    return names;
}

// The window comes before the exit, because TakeEmergencyExit() hands control to the exit hook.
// The result is always false, so callers can end with "return refuse(...)".
bool DataFolders::refuse(RefusalKind kind) {
    if (showRefusal_) showRefusal_(kind);
    fileLayer_.TakeEmergencyExit();
    return false;
}

QString DataFolders::readMarker(const QString& path) {
    // More than a path can be is a damaged file; nothing beyond that is read.
    const platform::FileResult<QByteArray> read = fileLayer_.ReadDataFileAt(path, 0, kMaxMarkerBytes + 1);
    // A missing marker and a failed read both give an empty string. A caller that must know
    // whether the program is ending has to look at EmergencyExit as well.
    if (!read.ok()) return {};
    // The one extra byte asked for shows the excess: 16384 bytes pass, 16385 do not. "?" does not
    // start with "/", so isUsableFolder() turns it down, whereas an empty string would mean that
    // no folder is named.
    if (read.value.size() > kMaxMarkerBytes) return QStringLiteral("?");
    return decodeFolderMarker(read.value);
}

// Asks the platform directly, so a folder that is away gives a plain false and not the emergency
// exit.
bool DataFolders::isUsableFolder(const QString& folder) {
    return folder.startsWith(QLatin1Char('/')) && files_.isFolder(withoutFinalSlash(folder));
}

bool DataFolders::wasChosen(const QString& folder) {
    const QString at = withFinalSlash(folder);
    // The program's own two folders need no marker. ResolveClipDataFolder() creates the default
    // one without writing a marker into it.
    if (at == state_.DataFolder || at.compare(state_.DataFolder + kDefaultClipFolder, Qt::CaseInsensitive) == 0)
        return true;
    if (!isChosenClipFolder(files_, at)) return false;
    // A store from before the marker gets it.
    if (!files_.exists(at + kChosenFolderMarker)) files_.writeFileAtomic(at + kChosenFolderMarker, {});
    return true;
}

bool DataFolders::ResolveDataFolder(const QString& appData) {
    const QString base = withoutFinalSlash(appData);
    // The application-data folder itself may be missing on a new account; make every level of
    // it (a failure shows in the write test below).
    files_.makeFolderPath(base, platform::FolderAccess::OwnerOnly);
    // With "/home/u/.local/share" the levels tested are that folder, then "Nimbal Software/" in
    // it, then "Tolvane_Data/" in that. EnsureFolder() makes one level per call, so the order from
    // the top down is needed.
    QString folder = withFinalSlash(base);
    if (!fileLayer_.EnsureFolder(folder)) return false;
    for (const QString& level : kRootFolders.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        folder += level + QLatin1Char('/');
        if (!fileLayer_.EnsureFolder(folder)) return false;
    }
    // Set only after every level has passed, and always with a final "/", which the path joining
    // elsewhere relies on.
    state_.DataFolder = folder;
    return true;
}

bool DataFolders::CheckTempFolder(const QString& path) {
    const QString root = tempRoot_.isEmpty() ? state_.DataFolder : withFinalSlash(tempRoot_);
    state_.TempFolder = root + state_.ProgramTitle + QStringLiteral("_Temp_Files/");
    // The path decides only whether the folder is made now; it has no part in the folder's name.
    if (!HasNonAnsiChars(path)) return true;

    const QString folder = withoutFinalSlash(state_.TempFolder);
    if (!files_.isFolder(folder)) {
        const FileError made = files_.makeFolder(folder, platform::FolderAccess::OwnerOnly);
        // AlreadyExists is let through, as the folder may have appeared since the check above; the
        // write test then decides.
        if (made != FileError::None && made != FileError::AlreadyExists)
            return refuse(RefusalKind::BadTempDir);
    }
    if (files_.testWrite(folder) != FileError::None) return refuse(RefusalKind::BadTempDir);
    return true;
}

bool DataFolders::FinishDataFolderMove() {
    const QString marker = state_.DataFolder + kMovingMarker;
    if (!files_.exists(marker)) return true;
    // The slash is added before the checks, so the text that later goes into "Data.dir" ends with
    // "/".
    const QString target = withFinalSlash(readMarker(marker));
    if (!isUsableFolder(target)) {
        // The data still lie where they were; finishing now would point at nothing.
        messageBox_.show(moveNotFinishedMessage(target), platform::MessageStyle::Ok);
        // True lets the start go on with the folder in use; false means that the emergency exit
        // was taken in the meantime.
        return !state_.EmergencyExit;
    }
    if (!wasChosen(target)) {
        messageBox_.show(notChosenMessage(target), platform::MessageStyle::Ok);
        return !state_.EmergencyExit;
    }
    // "Data.dir" first: should the program stop between the two, the next start does it again.
    if (!fileLayer_.WriteDataFile(state_.DataFolder + kDataDirFile, toUtf16Le(target)))
        return !state_.EmergencyExit;
    fileLayer_.DeleteDataFile(marker);
    return !state_.EmergencyExit;
}

bool DataFolders::ResolveClipDataFolder() {
    state_.ClipDataFolder = state_.DataFolder;
    if (!fileLayer_.EnsureFolder(state_.ClipDataFolder)) return false;
    const QString defaultFolder = state_.DataFolder + kDefaultClipFolder;
    // ClipDataFolder must name an existing folder before "Data.dir" is read: ReadDataFileAt()
    // takes the emergency exit when a read fails, other than with NotFound, and this folder is
    // gone.
    state_.ClipDataFolder = defaultFolder;
    if (!fileLayer_.EnsureFolder(state_.ClipDataFolder)) return false;

    const QString chosen = readMarker(state_.DataFolder + kDataDirFile);
    // Tested before the empty string, because a read given up after its retries also comes back
    // empty and would otherwise pass for "no folder chosen".
    if (state_.EmergencyExit) return false;
    if (chosen.isEmpty()) return true;
    if (!isUsableFolder(chosen)) {
        // A late network or removable drive: "Data.dir" stays for the next start.
        messageBox_.show(notAccessibleMessage(chosen), platform::MessageStyle::Ok);
        return !state_.EmergencyExit;
    }
    if (!wasChosen(chosen)) {
        // Not a folder the user chose here (a system folder, say): the store is not put there.
        messageBox_.show(notChosenMessage(chosen), platform::MessageStyle::Ok);
        return !state_.EmergencyExit;
    }
    state_.ClipDataFolder = withFinalSlash(chosen);
    return true;
}

void DataFolders::MigrateDataLayout() {
    const QString marker = state_.DataFolder + kLayoutMigratedMarker;
    if (files_.exists(marker) || state_.EmergencyExit) return;
    const QString from = state_.DataFolder;
    const QString to = state_.ClipDataFolder;
    // "Data.dir" may name the root data folder itself. Source and target would then be the same
    // files, so there is nothing to move.
    if (from == to) return;

    // Year-planner entries of the old layout had "-" between day, month and year.
    const QString planner = from + QStringLiteral("Group97/");
    // This has to run before the moves below, since "Group97" is one of the names moved and would
    // no longer be found here.
    const auto entries =
        files_.listFolder(withoutFinalSlash(planner), QStringLiteral("*"), platform::ListFilter::FilesOnly);
    if (entries.ok()) {
        for (const auto& entry : entries.value) {
            if (!entry.name.contains(QLatin1Char('-'))) continue;
            QString renamed = entry.name;
            renamed.replace(QLatin1Char('-'), QLatin1Char('_'));
            // "3-5-2020" becomes "3_5_2020". When that name is taken, the entry keeps its old one.
            if (!files_.exists(planner + renamed))
                fileLayer_.MoveFileNoReplaceU(planner + entry.name, planner + renamed);
        }
    }
    for (const QString& name : oldLayoutNames()) {
        if (!files_.exists(from + name)) continue;
        // What the clip data folder holds already is newer than a stray old copy.
        if (files_.exists(to + name)) {
            qWarning().noquote() << "Old data" << (from + name) << "left in place:" << (to + name)
                                 << "exists";
            continue;
        }
        fileLayer_.MoveFileNoReplaceU(from + name, to + name);
    }
    // Set last: a run cut short earlier goes through the names again, and those already moved are
    // skipped because they no longer exist in the old place. After an emergency exit no new marker
    // is written.
    fileLayer_.TouchFileU(marker);
}

bool DataFolders::ClearDataFileAttributes() {
    // Deferred means that the first Step() does the whole look on this thread, so the loop below
    // never spins waiting for a worker.
    DataFileAttributeSweep sweep(files_, fileLayer_, state_.ClipDataFolder,
                                 [this](RefusalKind kind) { return refuse(kind); }, std::launch::deferred);
    auto progress = DataFileAttributeSweep::Progress::More;
    while (progress == DataFileAttributeSweep::Progress::More)
        progress = sweep.Step(std::numeric_limits<int>::max());
    return progress == DataFileAttributeSweep::Progress::Done;
}

std::unique_ptr<DataFileAttributeSweep> DataFolders::BeginAttributeSweep() {
    // The sweep keeps references to the file system and file layer, and a callback into this
    // object, so all of them must outlive it.
    return std::make_unique<DataFileAttributeSweep>(
        files_, fileLayer_, state_.ClipDataFolder, [this](RefusalKind kind) { return refuse(kind); },
        files_.usableFromAnyThread() ? std::launch::async : std::launch::deferred);
}

DataFileAttributeSweep::DataFileAttributeSweep(platform::FileSystem& files, FileLayer& fileLayer,
                                               const QString& clipDataFolder,
                                               std::function<bool(RefusalKind)> refuse, std::launch where)
    : fileLayer_(fileLayer), refuse_(std::move(refuse)) {
    // Started in the body, when stop_ and the other members are already initialised, since a
    // worker may read stop_ at once. The root path is the lambda's own copy, so later changes of
    // ClipDataFolder do not reach the worker.
    looking_ = std::async(where, [&files, root = withoutFinalSlash(clipDataFolder), this] {
        return findReadOnly(files, root, stop_);
    });
}

DataFileAttributeSweep::~DataFileAttributeSweep() {
    // The flag comes before the wait to keep the wait short. A deferred look that never ran is run
    // by wait() here and ends at the first entry it meets.
    stop_ = true;
    if (looking_.valid()) looking_.wait();
}

bool DataFileAttributeSweep::waiting() const {
    // A deferred future answers "deferred", not "timeout", so this is false for it and Step() goes
    // on to run the look.
    return looking_.valid() && looking_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

// May run on a worker thread, so it works only with its arguments and changes no file. A list cut
// short by `stop` is never used: only the destructor sets the flag.
QStringList DataFileAttributeSweep::findReadOnly(platform::FileSystem& files, const QString& root,
                                                 const std::atomic<bool>& stop) {
    QStringList readOnly;
    const auto look = [&](const QString& folder, const QString& name) {
        const QString path = folder + QLatin1Char('/') + name;
        // A file whose state cannot be told is left out and not reported as a failure.
        const auto answer = files.isReadOnly(path);
        if (answer.ok() && answer.value) readOnly.append(path);
    };
    // The root first, then its direct sub-folders; deeper folders are not visited.
    QStringList folders;
    const auto entries = files.listFolder(root, QStringLiteral("*"), platform::ListFilter::FilesAndFolders);
    if (!entries.ok()) return readOnly;
    for (const auto& entry : entries.value) {
        if (stop) return readOnly;
        if (entry.isFolder) {
            folders.append(root + QLatin1Char('/') + entry.name);
        } else {
            look(root, entry.name);
        }
    }
    for (const QString& folder : folders) {
        const auto names = files.listFolder(folder, QStringLiteral("*"), platform::ListFilter::FilesOnly);
        if (!names.ok()) continue;
        for (const auto& entry : names.value) {
            if (stop) return readOnly;
            look(folder, entry.name);
        }
    }
    return readOnly;
}

DataFileAttributeSweep::Progress DataFileAttributeSweep::Step(int files) {
    // Done and Ended are final; a further call repeats the answer without showing the refusal
    // window again.
    if (progress_ != Progress::More) return progress_;
    if (looking_.valid()) {
        if (waiting()) return progress_;
        found_ = looking_.get();
    }
    // At least one file is handled per call, so a budget of 0 cannot stall the sweep. With 5 files
    // found, Step(2) leaves 3, then 1, then none, and only the third call returns Done.
    for (int budget = std::max(1, files); budget > 0 && !found_.isEmpty(); --budget) {
        if (!fileLayer_.SetAttrU(found_.takeFirst(), 0)) {
            refuse_(RefusalKind::BadPerms);
            return progress_ = Progress::Ended;
        }
    }
    if (found_.isEmpty()) progress_ = Progress::Done;
    return progress_;
}

void MakeFolderNormal(platform::FileSystem& files, const QString& path) {
    QString folder = path;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    files.makeFolder(folder, platform::FolderAccess::Default);
    // Done whatever makeFolder() answered, because an existing folder also counts as an error
    // there and still needs its read-only state cleared.
    files.setReadOnly(folder, false);
}

}  // namespace ovanta::core
