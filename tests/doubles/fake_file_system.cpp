/*
 * Holds a file tree in memory as one flat map from cleaned path to node, where a folder's contents
 * are found by comparing paths. A typical operation cleans its path, asks injected for a planned
 * failure, checks the tree, makes its change and logs the outcome through record. Writes share two
 * helpers, one that replaces a file whole and one that changes it in place; both honour the
 * capacity, the write limit and planned short writes. The set-up methods change the tree directly,
 * with no checks and no log entry.
 */
#include "doubles/fake_file_system.h"

#include <QDir>

#include <algorithm>

#include "platform/name_pattern.h"

namespace ovanta::testing {

using platform::FileResult;
using platform::FolderEntry;

namespace {

// Gives a path the one form used as key in nodes_, failures_, shortWrites_ and stamps_.
// "a//b/../c" becomes "/a/c", and an empty path becomes "/". A path that skips this step would
// miss its entry.
QString clean(const QString& path) {
    QString cleaned = QDir::cleanPath(path);
    if (!cleaned.startsWith(QLatin1Char('/'))) cleaned.prepend(QLatin1Char('/'));
    return cleaned;
}

// "/a/b" gives "/a" and "/a" gives "/". The root is its own parent, so loops over a folder's
// children must leave out the folder itself.
QString parentOf(const QString& cleanPath) {
    const qsizetype slash = cleanPath.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : cleanPath.left(slash);
}

// A folder counts as inside itself. The added slash keeps neighbours apart: "/ab" starts with "/a"
// but not with "/a/". The root already ends in a slash and gets no second one.
bool isInside(const QString& path, const QString& folder) {
    return path == folder ||
           path.startsWith(folder == QLatin1String("/") ? folder : folder + QLatin1Char('/'));
}

}  // namespace

const char* fileOpName(FileOp op) {
    switch (op) {
        case FileOp::Any:
            return "Any";
        case FileOp::ReadFile:
            return "ReadFile";
        case FileOp::ReadAt:
            return "ReadAt";
        case FileOp::WriteAtomic:
            return "WriteAtomic";
        case FileOp::WriteFiles:
            return "WriteFiles";
        case FileOp::AtomicRename:
            return "AtomicRename";
        case FileOp::Append:
            return "Append";
        case FileOp::WriteAt:
            return "WriteAt";
        case FileOp::Exists:
            return "Exists";
        case FileOp::IsFolder:
            return "IsFolder";
        case FileOp::FileSize:
            return "FileSize";
        case FileOp::ModificationTime:
            return "ModificationTime";
        case FileOp::Remove:
            return "Remove";
        case FileOp::Move:
            return "Move";
        case FileOp::Copy:
            return "Copy";
        case FileOp::List:
            return "List";
        case FileOp::MakeFolder:
            return "MakeFolder";
        case FileOp::MakeFolderPath:
            return "MakeFolderPath";
        case FileOp::RemoveFolder:
            return "RemoveFolder";
        case FileOp::TestWrite:
            return "TestWrite";
        case FileOp::IsReadOnly:
            return "IsReadOnly";
        case FileOp::SetReadOnly:
            return "SetReadOnly";
        case FileOp::FreeSpace:
            return "FreeSpace";
        case FileOp::SpaceInfo:
            return "SpaceInfo";
        case FileOp::ListItems:
            return "ListItems";
        case FileOp::SyncFolder:
            return "SyncFolder";
    }
    return "?";
}

FakeFileSystem::FakeFileSystem() {
    // The root must be there from the start, since creating "/a" looks up its parent first.
    nodes_[QStringLiteral("/")].folder = true;
}

// ---- set-up and inspection

void FakeFileSystem::addFolder(const QString& path) {
    const QString cleaned = clean(path);
    // Goes up to the root before making this level, so no folder is left without its parent.
    if (cleaned != QLatin1String("/")) addFolder(parentOf(cleaned));
    nodes_[cleaned].folder = true;
}

void FakeFileSystem::addFile(const QString& path, const QByteArray& data) {
    const QString cleaned = clean(path);
    addFolder(parentOf(cleaned));
    Node& node = nodes_[cleaned];
    node.folder = false;
    node.data = data;
    // Set-up files get a stamp from the same counter as later writes, so a file written afterwards
    // is newer, unless setModificationTime steps in.
    node.modifiedMs = nextStamp();
}

void FakeFileSystem::addSpecialFile(const QString& path) {
    addFile(path);
    nodes_[clean(path)].special = true;
}

void FakeFileSystem::addLink(const QString& path) {
    // A link is marked special as well, so reading or writing it gives SpecialFile; only listItems
    // tells the two apart.
    addSpecialFile(path);
    nodes_[clean(path)].link = true;
}

void FakeFileSystem::setModificationTime(const QString& path, const QDateTime& time) {
    if (Node* node = find(path)) node->modifiedMs = time.toMSecsSinceEpoch();
}

qint64 FakeFileSystem::nextStamp() {
    // Steps of a whole second keep two writes in a row distinct even for code that compares times
    // in seconds.
    lastStampMs_ += 1000;
    return lastStampMs_;
}

std::optional<QByteArray> FakeFileSystem::contents(const QString& path) const {
    const Node* node = find(path);
    if (!node || node->folder) return std::nullopt;
    return node->data;
}

bool FakeFileSystem::hasFolder(const QString& path) const {
    const Node* node = find(path);
    return node && node->folder;
}

bool FakeFileSystem::isOwnerOnlyFolder(const QString& path) const {
    const Node* node = find(path);
    return node && node->folder && node->ownerOnly;
}

QStringList FakeFileSystem::paths() const {
    QStringList all;
    for (const auto& [path, node] : nodes_) all << path;
    return all;
}

// ---- failures and the record

void FakeFileSystem::failNext(FileOp op, const QString& path, FileError error, int times) {
    // An empty path is kept empty to mean any path; cleaning it would turn it into "/" and tie the
    // failure to the root. The stored path must be clean because injected compares it as it
    // stands.
    if (times > 0) failures_.append({op, path.isEmpty() ? QString() : clean(path), error, times});
}

void FakeFileSystem::failAlways(FileOp op, const QString& path, FileError error) {
    // The count of -1 marks a failure that injected does not count down, so it lasts until
    // clearFailures.
    failures_.append({op, path.isEmpty() ? QString() : clean(path), error, -1});
}

void FakeFileSystem::shortWriteAfter(const QString& path, qint64 bytes) {
    shortWrites_[clean(path)] = std::max<qint64>(0, bytes);
}

void FakeFileSystem::clearFailures() {
    failures_.clear();
    shortWrites_.clear();
    writeLimit_.reset();
}

void FakeFileSystem::failWritesAfter(qint64 bytes, FileError error) {
    // One budget shared by later writes to whatever file, unlike a short write, which belongs to
    // one path.
    writeLimit_ = WriteLimit{std::max<qint64>(0, bytes), error};
}

// Takes up to `bytes` from the budget and returns how many may be written. With 10 left, a write
// of 6 gets 6 and a following write of 7 gets only 4. Without a limit the full number comes back.
qint64 FakeFileSystem::takeWriteAllowance(qint64 bytes) {
    if (!writeLimit_) return bytes;
    const qint64 allowed = std::min(bytes, writeLimit_->bytesLeft);
    writeLimit_->bytesLeft -= allowed;
    return allowed;
}

void FakeFileSystem::setFreeSpace(qint64 bytes) {
    // Fixes the total, not the free part: with 100 bytes used and 50 asked for, the capacity is
    // 150, and deleting a 30-byte file later leaves 80 free.
    capacity_ = usedBytes() + bytes;
}

int FakeFileSystem::callCount(FileOp op, const QString& path) const {
    const QString cleaned = path.isEmpty() ? QString() : clean(path);
    return int(std::count_if(calls_.begin(), calls_.end(), [&](const FileCall& call) {
        // Looks at the first path only; the target of a move or copy is not matched. An empty path
        // counts the operation everywhere, but FileOp::Any is no wildcard here.
        return call.op == op && (cleaned.isEmpty() || call.path == cleaned);
    }));
}

// Returns the first planned failure that fits and uses up one of its times. Earlier plans win, so
// a general failure added first hides a narrower one behind it. The path must be clean already.
std::optional<FileError> FakeFileSystem::injected(FileOp op, const QString& path) {
    for (qsizetype i = 0; i < failures_.size(); ++i) {
        Failure& failure = failures_[i];
        if (failure.op != FileOp::Any && failure.op != op) continue;
        if (!failure.path.isEmpty() && failure.path != path) continue;
        // Copied out first, because removeAt below ends the life of the entry that `failure`
        // refers to.
        const FileError error = failure.error;
        if (failure.remaining > 0 && --failure.remaining == 0) failures_.removeAt(i);
        return error;
    }
    return std::nullopt;
}

std::optional<qint64> FakeFileSystem::takeShortWrite(const QString& path) {
    auto it = shortWrites_.find(path);
    if (it == shortWrites_.end()) return std::nullopt;
    const qint64 bytes = it->second;
    // A planned short write serves once: the next write to this path is whole again.
    shortWrites_.erase(it);
    return bytes;
}

// Hands the result back, so that a caller can log and return in one expression. The target stays
// apart from the path and is filled in by moves and copies.
FileError FakeFileSystem::record(FileOp op, const QString& path, FileError result, const QString& target) {
    calls_.append({op, path, target, result});
    return result;
}

// ---- the tree

const FakeFileSystem::Node* FakeFileSystem::find(const QString& path) const {
    auto it = nodes_.find(clean(path));
    return it == nodes_.end() ? nullptr : &it->second;
}

FakeFileSystem::Node* FakeFileSystem::find(const QString& path) {
    auto it = nodes_.find(clean(path));
    return it == nodes_.end() ? nullptr : &it->second;
}

// Asks whether entries of the parent folder may change, so removing and moving use it too, not
// just creating. A parent that is missing or is a file gives NotFound; a read-only one gives
// AccessDenied.
FileError FakeFileSystem::canCreateIn(const QString& path) const {
    const Node* parent = find(parentOf(path));
    if (!parent || !parent->folder) return FileError::NotFound;
    if (parent->readOnly) return FileError::AccessDenied;
    return FileError::None;
}

qint64 FakeFileSystem::usedBytes() const {
    qint64 used = 0;
    for (const auto& [path, node] : nodes_) used += node.data.size();
    return used;
}

bool FakeFileSystem::fits(qint64 extraBytes) const {
    return usedBytes() + extraBytes <= capacity_;
}

// Puts in the whole new content or leaves the old untouched. Nothing in nodes_ changes before the
// last check has passed. A read-only file can still be replaced; only a read-only parent folder
// prevents it. The `readOnly` argument counts just for a file that is new. The path must be clean,
// as it is used as a key.
FileError FakeFileSystem::replaceAtomically(const QString& path, const QByteArray& data, bool readOnly) {
    if (const Node* old = find(path)) {
        if (old->folder) return FileError::Other;
        if (old->special) return FileError::SpecialFile;
        readOnly = old->readOnly;  // the new content keeps the old file's permissions
    }
    if (FileError e = canCreateIn(path); e != FileError::None) return e;
    // The temp file needs room while the old content still exists.
    if (!fits(data.size())) return FileError::DiskFull;
    if (writeLimit_ && writeLimit_->bytesLeft < data.size()) {
        writeLimit_->bytesLeft = 0;  // the temp file took what was left
        return writeLimit_->error;
    }
    // The limit was checked above, so the full size is granted here; the call is only for charging
    // the budget.
    takeWriteAllowance(data.size());
    // How many bytes were planned does not matter: a part-written temp file is not put in place,
    // so the old content stays.
    if (takeShortWrite(path)) return FileError::ShortWrite;
    // Comes last of the checks, so a failed rename has already used its write allowance and any
    // planned short write.
    if (auto e = injected(FileOp::AtomicRename, path)) return *e;
    Node& node = nodes_[path];
    node.folder = false;
    node.data = data;
    node.readOnly = readOnly;
    node.modifiedMs = nextStamp();
    return FileError::None;
}

// Writes straight into the file, so a failure part way leaves the bytes that got through. A
// negative offset means the end of the file; a missing file is created if its folder allows it.
// Unlike a replacement, this is stopped by the file's own read-only mark.
FileError FakeFileSystem::writeInPlace(const QString& path, qint64 offset, const QByteArray& data) {
    Node* node = find(path);
    if (node && node->folder) return FileError::Other;
    if (node && node->special) return FileError::SpecialFile;
    if (!node) {
        if (FileError e = canCreateIn(path); e != FileError::None) return e;
    } else if (node->readOnly) {
        return FileError::AccessDenied;
    }
    const qint64 oldSize = node ? node->data.size() : 0;
    if (offset < 0) offset = oldSize;  // append
    // Only growth needs room: 5 bytes written at offset 8 of a 10-byte file add 3. Overwriting
    // inside the file adds none, so it works on a full disk.
    if (!fits(std::max<qint64>(0, offset + data.size() - oldSize))) return FileError::DiskFull;
    // A budget already at 0 fails before the file is created or its time changed. An empty write
    // passes, since it needs no bytes.
    if (writeLimit_ && writeLimit_->bytesLeft == 0 && !data.isEmpty()) return writeLimit_->error;
    const qint64 allowed = takeWriteAllowance(data.size());
    std::optional<qint64> shortAfter = takeShortWrite(path);
    // The tighter of the two cuts wins. For 10 bytes with a short write planned at 6 and an
    // allowance of 4, 4 bytes are written.
    if (allowed < data.size()) shortAfter = std::min(shortAfter.value_or(allowed), allowed);
    const QByteArray written = shortAfter ? data.left(qsizetype(*shortAfter)) : data;
    // Creates the node when the file is missing, which is why the checks must be done by now.
    Node& target = nodes_[path];
    // A write beyond the end fills the gap with zero bytes: offset 8 in a 5-byte file adds 3 of
    // them first.
    if (target.data.size() < offset)
        target.data.append(QByteArray(qsizetype(offset - target.data.size()), '\0'));
    // Overwrites and, where needed, extends: "XYZ" at offset 4 of "abcdef" gives "abcdXYZ".
    target.data.replace(qsizetype(offset), written.size(), written);
    target.modifiedMs = nextStamp();
    // The limit's error goes before ShortWrite when both cut the write. A planned cut at or beyond
    // the data's size changes nothing and counts as success.
    if (allowed < data.size()) return writeLimit_->error;
    return shortAfter && written.size() < data.size() ? FileError::ShortWrite : FileError::None;
}

// ---- FileSystem

FileResult<QByteArray> FakeFileSystem::readFile(const QString& rawPath) {
    const QString path = clean(rawPath);
    // Planned failures come before the look in the tree, so a test can give a missing file an
    // error other than NotFound.
    if (auto e = injected(FileOp::ReadFile, path)) return {{}, record(FileOp::ReadFile, path, *e)};
    const Node* node = find(path);
    if (!node) return {{}, record(FileOp::ReadFile, path, FileError::NotFound)};
    if (node->folder) return {{}, record(FileOp::ReadFile, path, FileError::Other)};
    if (node->special) return {{}, record(FileOp::ReadFile, path, FileError::SpecialFile)};
    return {node->data, record(FileOp::ReadFile, path, FileError::None)};
}

FileResult<QByteArray> FakeFileSystem::readAt(const QString& rawPath, qint64 offset, qint64 maxBytes) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::ReadAt, path)) return {{}, record(FileOp::ReadAt, path, *e)};
    const Node* node = find(path);
    if (!node) return {{}, record(FileOp::ReadAt, path, FileError::NotFound)};
    if (node->folder || offset < 0 || maxBytes < 0)
        return {{}, record(FileOp::ReadAt, path, FileError::Other)};
    if (node->special) return {{}, record(FileOp::ReadAt, path, FileError::SpecialFile)};
    // Reading at or past the end is a success with no bytes, so a caller reading in pieces can
    // stop on an empty result.
    if (offset >= node->data.size()) return {{}, record(FileOp::ReadAt, path, FileError::None)};
    // Cut to what is left: 5 bytes asked at offset 8 of a 10-byte file give 2.
    return {
        node->data.mid(qsizetype(offset), qsizetype(std::min<qint64>(maxBytes, node->data.size() - offset))),
        record(FileOp::ReadAt, path, FileError::None)};
}

FileError FakeFileSystem::writeFileAtomic(const QString& rawPath, const QByteArray& data) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::WriteAtomic, path)) return record(FileOp::WriteAtomic, path, *e);
    return record(FileOp::WriteAtomic, path, replaceAtomically(path, data, false));
}

FileError FakeFileSystem::writeFilesAtomic(const QList<platform::FileWrite>& files) {
    const QString first = files.isEmpty() ? QString() : clean(files.front().path);
    if (auto e = injected(FileOp::WriteFiles, first)) return record(FileOp::WriteFiles, first, *e);
    // Logged before the base class does the work, so this entry says None even if that work then
    // fails. The group stands under its first path; for an empty list the path is empty, and only
    // a failure planned without a path matches.
    record(FileOp::WriteFiles, first, FileError::None);
    return platform::FileSystem::writeFilesAtomic(files);
}

FileError FakeFileSystem::appendFile(const QString& rawPath, const QByteArray& data) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::Append, path)) return record(FileOp::Append, path, *e);
    // The -1 tells writeInPlace to start at the file's end.
    return record(FileOp::Append, path, writeInPlace(path, -1, data));
}

FileError FakeFileSystem::writeAt(const QString& rawPath, qint64 offset, const QByteArray& data) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::WriteAt, path)) return record(FileOp::WriteAt, path, *e);
    // Has to be refused here, because writeInPlace would take a negative offset as an append.
    if (offset < 0) return record(FileOp::WriteAt, path, FileError::Other);
    return record(FileOp::WriteAt, path, writeInPlace(path, offset, data));
}

// A plain yes or no leaves no room for an error, so planned failures are not asked for and none is
// used up. isFolder works the same way.
bool FakeFileSystem::exists(const QString& rawPath) {
    const QString path = clean(rawPath);
    record(FileOp::Exists, path, FileError::None);
    return find(path) != nullptr;
}

bool FakeFileSystem::isFolder(const QString& rawPath) {
    const QString path = clean(rawPath);
    record(FileOp::IsFolder, path, FileError::None);
    return hasFolder(path);
}

FileResult<qint64> FakeFileSystem::fileSize(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::FileSize, path)) return {0, record(FileOp::FileSize, path, *e)};
    const Node* node = find(path);
    if (!node) return {0, record(FileOp::FileSize, path, FileError::NotFound)};
    return {node->data.size(), record(FileOp::FileSize, path, FileError::None)};
}

FileResult<QDateTime> FakeFileSystem::modificationTime(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::ModificationTime, path))
        return {QDateTime(), record(FileOp::ModificationTime, path, *e)};
    const Node* node = find(path);
    if (!node) return {QDateTime(), record(FileOp::ModificationTime, path, FileError::NotFound)};
    return {QDateTime::fromMSecsSinceEpoch(node->modifiedMs),
            record(FileOp::ModificationTime, path, FileError::None)};
}

FileError FakeFileSystem::removeFile(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::Remove, path)) return record(FileOp::Remove, path, *e);
    const Node* node = find(path);
    if (!node) return record(FileOp::Remove, path, FileError::NotFound);
    if (node->folder) return record(FileOp::Remove, path, FileError::Other);
    // What counts is the right to change the parent folder; the file's own read-only mark does not
    // keep it from being removed.
    if (FileError e = canCreateIn(path); e != FileError::None) return record(FileOp::Remove, path, e);
    nodes_.erase(path);
    return record(FileOp::Remove, path, FileError::None);
}

FileError FakeFileSystem::moveFile(const QString& rawFrom, const QString& rawTo,
                                   platform::IfTargetExists ifExists) {
    const QString from = clean(rawFrom), to = clean(rawTo);
    auto done = [&](FileError result) { return record(FileOp::Move, from, result, to); };
    std::optional<FileError> e = injected(FileOp::Move, from);
    // A failure may be planned on either end. The target is asked only if the source had none, so
    // one move uses up at most one planned failure.
    if (!e) e = injected(FileOp::Move, to);
    if (e) return done(*e);
    const Node* source = find(from);
    if (!source) return done(FileError::NotFound);
    // Moving a path onto itself succeeds before the folder rights or the `ifExists` choice are
    // looked at.
    if (from == to) return done(FileError::None);
    if (FileError denied = canCreateIn(from); denied != FileError::None) return done(denied);
    if (FileError denied = canCreateIn(to); denied != FileError::None) return done(denied);
    // Moving "/a" to "/a/b" would put the folder inside itself.
    if (source->folder && isInside(to, from)) return done(FileError::Other);
    if (const Node* target = find(to)) {
        if (ifExists == platform::IfTargetExists::Fail) return done(FileError::AlreadyExists);
        // When replacing is allowed, it holds for a file over a file only; a folder neither
        // replaces nor is replaced.
        if (target->folder || source->folder) return done(FileError::Other);
    }
    // Move the entry and, for a folder, everything inside it.
    std::map<QString, Node> moved;
    for (auto it = nodes_.begin(); it != nodes_.end();) {
        if (isInside(it->first, from)) {
            // Keeps the part below the moved folder: from "/a" to "/b", "/a/x/y" becomes "/b/x/y"
            // and "/a" itself becomes "/b". Nodes keep their times and marks.
            moved[to + it->first.mid(from.size())] = it->second;
            it = nodes_.erase(it);
        } else {
            ++it;
        }
    }
    // Assigning over the key is also what replaces an existing target file.
    for (auto& [path, node] : moved) nodes_[path] = node;
    return done(FileError::None);
}

FileError FakeFileSystem::copyFile(const QString& rawFrom, const QString& rawTo) {
    const QString from = clean(rawFrom), to = clean(rawTo);
    auto done = [&](FileError result) { return record(FileOp::Copy, from, result, to); };
    std::optional<FileError> e = injected(FileOp::Copy, from);
    if (!e) e = injected(FileOp::Copy, to);
    if (e) return done(*e);
    const Node* source = find(from);
    if (!source) return done(FileError::NotFound);
    if (source->folder) return done(FileError::Other);
    if (source->special) return done(FileError::SpecialFile);
    // A copy of the node, so the data stays whole while replaceAtomically changes the tree, even
    // when both paths are the same.
    const Node copy = *source;
    // The copy obeys the rules of an atomic write: it needs full room for the data, draws on the
    // write limit, can fail at AtomicRename on the target, and gets a new time. An existing target
    // keeps its own read-only mark.
    return done(replaceAtomically(to, copy.data, copy.readOnly));
}

FileResult<QList<FolderEntry>> FakeFileSystem::listFolder(const QString& rawFolder, const QString& pattern,
                                                          platform::ListFilter filter) {
    const QString folder = clean(rawFolder);
    if (auto e = injected(FileOp::List, folder)) return {{}, record(FileOp::List, folder, *e)};
    if (!hasFolder(folder)) return {{}, record(FileOp::List, folder, FileError::NotFound)};
    QList<FolderEntry> entries;
    for (const auto& [path, node] : nodes_) {
        // Only direct children pass: for "/a", "/a/x" does and "/a/x/y" does not. The first test
        // is needed for the root, whose parent is itself.
        if (path == folder || parentOf(path) != folder) continue;
        if (node.folder && filter == platform::ListFilter::FilesOnly) continue;
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (platform::matchesNamePattern(name, pattern)) entries.append({name, node.folder});
    }
    platform::sortFolderEntries(entries);
    return {entries, record(FileOp::List, folder, FileError::None)};
}

FileError FakeFileSystem::makeFolder(const QString& rawPath, platform::FolderAccess access) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::MakeFolder, path)) return record(FileOp::MakeFolder, path, *e);
    // A file of that name is in the way just as a folder is. Parents are not created here; a
    // missing one gives NotFound.
    if (find(path)) return record(FileOp::MakeFolder, path, FileError::AlreadyExists);
    if (FileError e = canCreateIn(path); e != FileError::None) return record(FileOp::MakeFolder, path, e);
    Node& node = nodes_[path];
    node.folder = true;
    node.ownerOnly = access == platform::FolderAccess::OwnerOnly;
    return record(FileOp::MakeFolder, path, FileError::None);
}

FileError FakeFileSystem::makeFolderPath(const QString& rawPath, platform::FolderAccess access) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::MakeFolderPath, path)) return record(FileOp::MakeFolderPath, path, *e);
    QStringList levels;
    // Lists the levels from the top down, as a parent must exist before its child: "/a/b/c" gives
    // "/a", "/a/b", "/a/b/c". For "/" the list is empty and the call succeeds.
    for (QString level = path; level != QLatin1String("/"); level = parentOf(level)) levels.prepend(level);
    for (const QString& level : levels) {
        if (const Node* node = find(level)) {
            // A file on the way stops the call; folders created above that point stay.
            if (!node->folder) return record(FileOp::MakeFolderPath, path, FileError::AlreadyExists);
            continue;
        }
        if (FileError e = canCreateIn(level); e != FileError::None)
            return record(FileOp::MakeFolderPath, path, e);
        Node& node = nodes_[level];
        node.folder = true;
        // Only levels created here get the access asked for; folders that were there keep theirs.
        node.ownerOnly = access == platform::FolderAccess::OwnerOnly;
    }
    return record(FileOp::MakeFolderPath, path, FileError::None);
}

FileError FakeFileSystem::removeFolder(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::RemoveFolder, path)) return record(FileOp::RemoveFolder, path, *e);
    // A file at this path also gives NotFound, as hasFolder is false for it.
    if (!hasFolder(path)) return record(FileOp::RemoveFolder, path, FileError::NotFound);
    if (path == QLatin1String("/")) return record(FileOp::RemoveFolder, path, FileError::Other);
    for (const auto& [other, node] : nodes_) {
        // One direct child is enough to refuse, so the contents must be removed first.
        if (other != path && parentOf(other) == path)
            return record(FileOp::RemoveFolder, path, FileError::Other);
    }
    if (FileError e = canCreateIn(path); e != FileError::None) return record(FileOp::RemoveFolder, path, e);
    nodes_.erase(path);
    return record(FileOp::RemoveFolder, path, FileError::None);
}

FileError FakeFileSystem::testWrite(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::TestWrite, path)) return record(FileOp::TestWrite, path, *e);
    const Node* node = find(path);
    if (!node) return record(FileOp::TestWrite, path, FileError::NotFound);
    if (node->special) return record(FileOp::TestWrite, path, FileError::SpecialFile);
    if (node->readOnly) return record(FileOp::TestWrite, path, FileError::AccessDenied);
    // Asked of folders only, which need room for two more bytes; a file passes on a full disk.
    if (node->folder && !fits(2)) return record(FileOp::TestWrite, path, FileError::DiskFull);
    // Withdrawn rights show in the test; a full disk does not (making an empty file works).
    if (writeLimit_ && writeLimit_->error == FileError::AccessDenied && writeLimit_->bytesLeft == 0)
        return record(FileOp::TestWrite, path, FileError::AccessDenied);
    return record(FileOp::TestWrite, path, FileError::None);
}

FileResult<bool> FakeFileSystem::isReadOnly(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::IsReadOnly, path)) return {false, record(FileOp::IsReadOnly, path, *e)};
    const Node* node = find(path);
    if (!node) return {false, record(FileOp::IsReadOnly, path, FileError::NotFound)};
    return {node->readOnly, record(FileOp::IsReadOnly, path, FileError::None)};
}

FileError FakeFileSystem::setReadOnly(const QString& rawPath, bool readOnly) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::SetReadOnly, path)) return record(FileOp::SetReadOnly, path, *e);
    Node* node = find(path);
    if (!node) return record(FileOp::SetReadOnly, path, FileError::NotFound);
    // On a folder the mark blocks creating, removing and moving entries directly in it, through
    // canCreateIn; on a file it blocks writing in place.
    node->readOnly = readOnly;
    return record(FileOp::SetReadOnly, path, FileError::None);
}

FileResult<qint64> FakeFileSystem::freeSpace(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::FreeSpace, path)) return {0, record(FileOp::FreeSpace, path, *e)};
    if (!find(path)) return {0, record(FileOp::FreeSpace, path, FileError::NotFound)};
    // Files added in set-up are not held to the capacity, so the difference can be negative and is
    // reported as 0.
    return {std::max<qint64>(0, capacity_ - usedBytes()), record(FileOp::FreeSpace, path, FileError::None)};
}

FileResult<platform::SpaceInfo> FakeFileSystem::spaceInfo(const QString& rawPath) {
    const QString path = clean(rawPath);
    if (auto e = injected(FileOp::SpaceInfo, path)) return {{}, record(FileOp::SpaceInfo, path, *e)};
    if (!find(path)) return {{}, record(FileOp::SpaceInfo, path, FileError::NotFound)};
    const qint64 free = std::max<qint64>(0, capacity_ - usedBytes());
    // Counts whole clusters, rounded down: with clusters of 4096 bytes, 10000 free bytes give 2.
    return {{clusterSize_, free / clusterSize_}, record(FileOp::SpaceInfo, path, FileError::None)};
}

FileResult<QList<platform::FolderItem>> FakeFileSystem::listItems(const QString& rawFolder) {
    const QString folder = clean(rawFolder);
    if (auto e = injected(FileOp::ListItems, folder)) return {{}, record(FileOp::ListItems, folder, *e)};
    if (!hasFolder(folder)) return {{}, record(FileOp::ListItems, folder, FileError::NotFound)};
    QList<platform::FolderItem> items;
    for (const auto& [path, node] : nodes_) {
        if (path == folder || parentOf(path) != folder) continue;
        platform::FolderItem item{path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), platform::EntryType::File, 0};
        // The order matters: a link is also marked special, so the link test must come first. Only
        // a plain file reports its size; the others keep 0.
        if (node.folder)
            item.type = platform::EntryType::Folder;
        else if (node.link)
            item.type = platform::EntryType::Link;
        else if (node.special)
            item.type = platform::EntryType::Special;
        else
            item.size = node.data.size();
        items.append(item);
    }
    platform::sortFolderItems(items);
    return {items, record(FileOp::ListItems, folder, FileError::None)};
}

FileError FakeFileSystem::syncFolder(const QString& rawFolder) {
    const QString folder = clean(rawFolder);
    if (auto e = injected(FileOp::SyncFolder, folder)) return record(FileOp::SyncFolder, folder, *e);
    // With the tree in memory there is nothing to flush, so only the folder's existence decides.
    return record(FileOp::SyncFolder, folder, hasFolder(folder) ? FileError::None : FileError::NotFound);
}

void FakeFileSystem::setFolderStamp(const QString& folder, const platform::FolderStamp& stamp) {
    // Stamps live apart from the nodes: the folder need not exist, and changes inside it do not
    // alter its stamp. A test sets a new one to show a change.
    stamps_[clean(folder)] = stamp;
}

FileResult<platform::FolderStamp> FakeFileSystem::folderStamp(const QString& folder) {
    // Read only: a sheet read ahead on another thread asks for stamps.
    const auto found = stamps_.find(clean(folder));
    // A folder given no stamp yields Other even if it exists. Neither injected nor record is
    // called, since both change shared lists.
    if (found == stamps_.end()) return {{}, FileError::Other};
    return {found->second, FileError::None};
}

}  // namespace ovanta::testing
