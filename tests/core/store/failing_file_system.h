/*
 * Wraps the fake file system so that a test can break one chosen call of a longer run, or all
 * calls from that point on. Each countable operation first goes through arm(), which gives the
 * call its number and, if it is due to fail, plants a failure in the fake; the forwarded call then
 * runs into it. A test can make one run without failures, read calls(), and repeat the run once
 * for each number below that.
 */
#pragma once

#include "doubles/fake_file_system.h"

namespace ovanta::testing {

// Passes every call to a FakeFileSystem and makes the fake fail the call numbered `failAt`
// (counting from 0 the calls that can fail; -1: none), as if the program had stopped there:
// the failed call changes nothing. `calls()` tells how many failable calls a run made.
class FailingAt : public platform::FileSystem {
public:
    // GoOn: only that call fails. StopAll: it and every later call fail, as if the program
    // had stopped there.
    enum class After { GoOn, StopAll };

    // The fake is held by reference and must outlive this object. A failAt of -1 matches no call,
    // as the numbers start at 0.
    FailingAt(FakeFileSystem& fake, int failAt, After after = After::GoOn)
        : fake_(fake), failAt_(failAt), after_(after) {}

    // Counts again from 0 and fails call `failAt` from now on.
    void restart(int failAt) {
        // Only the number and the counter change. A stopping mode set by stopAt() stays on, so
        // restart(n) after it still fails each call from n onwards, and failures already planted
        // in the fake remain there.
        count_ = 0;
        failAt_ = failAt;
    }
    // From call `stopAt` on every call fails, as when the program is killed there.
    void stopAt(int stopAt) {
        restart(stopAt);
        stopping_ = true;
    }
    int calls() const { return count_; }
    // True once the chosen call has been made. With failAt 2, calls 0, 1 and 2 bring the count to
    // 3, and 3 > 2.
    bool failed() const { return failAt_ >= 0 && count_ > failAt_; }

    platform::FileResult<QByteArray> readFile(const QString& path) override {
        arm(FileOp::ReadFile, path);
        return fake_.readFile(path);
    }
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        arm(FileOp::ReadAt, path);
        return fake_.readAt(path, offset, maxBytes);
    }
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        arm(FileOp::WriteAtomic, path);
        return fake_.writeFileAtomic(path, data);
    }
    FileError appendFile(const QString& path, const QByteArray& data) override {
        arm(FileOp::Append, path);
        return fake_.appendFile(path, data);
    }
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override {
        arm(FileOp::WriteAt, path);
        return fake_.writeAt(path, offset, data);
    }
    // Not counted, since a plain bool has no way to report an error. The read-only query and the
    // two space queries below also pass straight through, so none of these shift the call numbers.
    bool exists(const QString& path) override { return fake_.exists(path); }
    bool isFolder(const QString& path) override { return fake_.isFolder(path); }
    platform::FileResult<qint64> fileSize(const QString& path) override {
        arm(FileOp::FileSize, path);
        return fake_.fileSize(path);
    }
    FileError removeFile(const QString& path) override {
        arm(FileOp::Remove, path);
        return fake_.removeFile(path);
    }
    FileError moveFile(const QString& from, const QString& to, platform::IfTargetExists ifExists) override {
        // A move, like a copy, is armed under its source path, so the failure is planted for the
        // file being read and not for the target.
        arm(FileOp::Move, from);
        return fake_.moveFile(from, to, ifExists);
    }
    FileError copyFile(const QString& from, const QString& to) override {
        arm(FileOp::Copy, from);
        return fake_.copyFile(from, to);
    }
    platform::FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder,
                                                                  const QString& pattern,
                                                                  platform::ListFilter filter) override {
        arm(FileOp::List, folder);
        return fake_.listFolder(folder, pattern, filter);
    }
    FileError makeFolder(const QString& path, platform::FolderAccess access) override {
        arm(FileOp::MakeFolder, path);
        return fake_.makeFolder(path, access);
    }
    FileError makeFolderPath(const QString& path, platform::FolderAccess access) override {
        arm(FileOp::MakeFolderPath, path);
        return fake_.makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override {
        arm(FileOp::RemoveFolder, path);
        return fake_.removeFolder(path);
    }
    FileError testWrite(const QString& path) override {
        arm(FileOp::TestWrite, path);
        return fake_.testWrite(path);
    }
    platform::FileResult<bool> isReadOnly(const QString& path) override { return fake_.isReadOnly(path); }
    FileError setReadOnly(const QString& path, bool readOnly) override {
        arm(FileOp::SetReadOnly, path);
        return fake_.setReadOnly(path, readOnly);
    }
    platform::FileResult<qint64> freeSpace(const QString& path) override { return fake_.freeSpace(path); }
    platform::FileResult<platform::SpaceInfo> spaceInfo(const QString& path) override {
        return fake_.spaceInfo(path);
    }
    platform::FileResult<QList<platform::FolderItem>> listItems(const QString& folder) override {
        arm(FileOp::ListItems, folder);
        return fake_.listItems(folder);
    }

private:
    // Must run directly before the forwarded call: the planted failure waits in the fake for the
    // next call with this operation and path.
    void arm(FileOp op, const QString& path) {
        const int call = count_++;
        // In this mode a lasting failure for every operation is left in the fake itself. Calls
        // made on the fake directly are hit as well, until the fake's rules are cleared.
        if (call == failAt_ && after_ == After::StopAll) {
            fake_.failAlways(FileOp::Any, {}, FileError::Other);
            return;
        }
        // The failure covers one call only, so the stopping mode plants a new one for each later
        // call. The fake itself stays usable for a test that looks at the disk afterwards.
        if (call == failAt_ || (stopping_ && failAt_ >= 0 && call > failAt_))
            fake_.failNext(op, path.isEmpty() ? QStringLiteral("/") : path, FileError::Other);
    }

    FakeFileSystem& fake_;
    int failAt_;
    After after_;
    int count_ = 0;
    bool stopping_ = false;
};

}  // namespace ovanta::testing
