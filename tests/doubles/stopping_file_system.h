#pragma once

#include "doubles/fake_file_system.h"

namespace ovanta::testing {

// Passes every call to a FakeFileSystem and counts the calls that change something (-1: no
// stop); at the change numbered `stopAt` the program stops, in one of two ways.
class StoppingFileSystem : public platform::FileSystem {
public:
    enum class Stop {
        // The program dies: an atomic write or copy leaves its half-written temp file, any other
        // change does nothing, and Stopped is thrown so that nothing runs after it.
        Throw,
        // That change and every call after it fail, as if the program had stopped there.
        FailFromThere,
    };
    struct Stopped {};

    StoppingFileSystem(FakeFileSystem& fake, int stopAt, Stop stop) : fake_(fake), stopAt_(stopAt), stop_(stop) {}
    int changes() const { return changes_; }

    platform::FileResult<QByteArray> readFile(const QString& path) override { return fake_.readFile(path); }
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        return fake_.readAt(path, offset, maxBytes);
    }
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        change(path, data);
        return fake_.writeFileAtomic(path, data);
    }
    FileError appendFile(const QString& path, const QByteArray& data) override {
        change();
        return fake_.appendFile(path, data);
    }
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override {
        change();
        return fake_.writeAt(path, offset, data);
    }
    bool exists(const QString& path) override { return fake_.exists(path); }
    bool isFolder(const QString& path) override { return fake_.isFolder(path); }
    platform::FileResult<qint64> fileSize(const QString& path) override { return fake_.fileSize(path); }
    FileError removeFile(const QString& path) override {
        change();
        return fake_.removeFile(path);
    }
    FileError moveFile(const QString& from, const QString& to, platform::IfTargetExists ifExists) override {
        change();
        return fake_.moveFile(from, to, ifExists);
    }
    FileError copyFile(const QString& from, const QString& to) override {
        change(to, fake_.contents(from).value_or(QByteArray()));
        return fake_.copyFile(from, to);
    }
    platform::FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder,
                                                                  const QString& pattern,
                                                                  platform::ListFilter filter) override {
        return fake_.listFolder(folder, pattern, filter);
    }
    FileError makeFolder(const QString& path, platform::FolderAccess access) override {
        change();
        return fake_.makeFolder(path, access);
    }
    FileError makeFolderPath(const QString& path, platform::FolderAccess access) override {
        change();
        return fake_.makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override {
        change();
        return fake_.removeFolder(path);
    }
    FileError testWrite(const QString& path) override { return fake_.testWrite(path); }
    platform::FileResult<bool> isReadOnly(const QString& path) override { return fake_.isReadOnly(path); }
    FileError setReadOnly(const QString& path, bool readOnly) override {
        change();
        return fake_.setReadOnly(path, readOnly);
    }
    platform::FileResult<qint64> freeSpace(const QString& path) override { return fake_.freeSpace(path); }
    platform::FileResult<platform::SpaceInfo> spaceInfo(const QString& path) override {
        return fake_.spaceInfo(path);
    }
    platform::FileResult<QList<platform::FolderItem>> listItems(const QString& folder) override {
        return fake_.listItems(folder);
    }

private:
    // `written`: the file an atomic write or copy replaces, and the bytes it was to hold.
    void change(const QString& written = {}, const QByteArray& data = {}) {
        if (changes_++ != stopAt_) return;
        if (stop_ == Stop::FailFromThere) {
            fake_.failAlways(FileOp::Any, QString(), FileError::Other);
            return;
        }
        if (!written.isEmpty()) {
            const qsizetype slash = written.lastIndexOf(u'/');
            fake_.addFile(written.left(slash) + QStringLiteral("/.") + written.mid(slash + 1) +
                              QStringLiteral(".5eed.tmp"),
                          data.left(data.size() / 2));
        }
        throw Stopped{};
    }

    FakeFileSystem& fake_;
    int stopAt_;
    Stop stop_;
    int changes_ = 0;
};

}  // namespace ovanta::testing
