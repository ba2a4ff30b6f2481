#include "platform/linux/linux_file_system.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

using ovanta::platform::FileError;
using ovanta::platform::FolderAccess;
using ovanta::platform::FolderEntry;
using ovanta::platform::IfTargetExists;
using ovanta::platform::LinuxFileSystem;
using ovanta::platform::ListFilter;

constexpr int kCannotDropPrivileges = 77;

// Runs body in a child process and returns its exit code. As root, the child first
// becomes the unprivileged user "nobody", because root passes every permission check.
int runInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                                 ::setresuid(65534, 65534, 65534) != 0))
            ::_exit(kCannotDropPrivileges);
        const int code = body();
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// For checks inside the child, which cannot report through gtest.
int expectError(const char* what, FileError actual, FileError expected) {
    if (actual == expected) return 0;
    std::fprintf(stderr, "%s: got %s, expected %s\n", what, ovanta::platform::fileErrorName(actual),
                 ovanta::platform::fileErrorName(expected));
    return 1;
}

class LinuxFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Let the unprivileged child reach the folder.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    QStringList names() const {
        QStringList all;
        for (const FolderEntry& entry : fs.listFolder(dir.path(), "*", ListFilter::FilesAndFolders).value)
            all << entry.name;
        return all;
    }
    static mode_t modeOf(const QString& p) {
        struct stat info {};
        ::stat(QFile::encodeName(p).constData(), &info);
        return info.st_mode & 07777;
    }

    QTemporaryDir dir;
    mutable LinuxFileSystem fs;
};

TEST_F(LinuxFileSystemTest, AtomicWriteReplacesTheFileKeepsItsModeAndLeavesNoTempFile) {
    const QString file = path("Views.dat");
    ASSERT_EQ(fs.writeFileAtomic(file, "first"), FileError::None);
    ::chmod(QFile::encodeName(file).constData(), 0640);
    ASSERT_EQ(fs.writeFileAtomic(file, QByteArray("second\0with NUL", 15)), FileError::None);
    EXPECT_EQ(fs.readFile(file).value, QByteArray("second\0with NUL", 15));
    EXPECT_EQ(modeOf(file), mode_t(0640));
    EXPECT_EQ(names(), QStringList{"Views.dat"});
    EXPECT_EQ(fs.readAt(file, 7, 1000).value, QByteArray("with NUL"));
    EXPECT_EQ(fs.readAt(file, 100, 10).value, QByteArray());
}

// A write that runs out of room fails, reports the full disk, and leaves the old file as
// it was and no temp file behind. The room is limited by RLIMIT_FSIZE in a child process.
TEST_F(LinuxFileSystemTest, WriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
    const QString file = path("ClipNimbal.def");
    ASSERT_EQ(fs.writeFileAtomic(file, "old content"), FileError::None);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    const int code = runInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LinuxFileSystem childFs;
        return expectError("atomic write", childFs.writeFileAtomic(file, QByteArray(4096, 'n')),
                           FileError::DiskFull) +
               expectError("copy", childFs.copyFile(file, path("Copy.def")), FileError::None);
    });
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "running as root and cannot become an unprivileged user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs.readFile(file).value, "old content");
    EXPECT_EQ(names(), (QStringList{"ClipNimbal.def", "Copy.def"}));
}

TEST_F(LinuxFileSystemTest, ReadOnlyFolderDeniesAccess) {
    const QString locked = path("locked");
    ASSERT_EQ(fs.makeFolder(locked, FolderAccess::Default), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(locked + "/Group.1", "kept"), FileError::None);
    ASSERT_EQ(fs.setReadOnly(locked, true), FileError::None);
    EXPECT_TRUE(fs.isReadOnly(locked).value);
    const int code = runInChild([&] {
        LinuxFileSystem childFs;
        return expectError("new file", childFs.writeFileAtomic(locked + "/New.dat", "x"),
                           FileError::AccessDenied) +
               expectError("replace", childFs.writeFileAtomic(locked + "/Group.1", "x"),
                           FileError::AccessDenied) +
               expectError("folder", childFs.makeFolder(locked + "/Sub", FolderAccess::Default),
                           FileError::AccessDenied) +
               expectError("remove", childFs.removeFile(locked + "/Group.1"), FileError::AccessDenied) +
               expectError("write test", childFs.testWrite(locked), FileError::AccessDenied);
    });
    fs.setReadOnly(locked, false);
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "running as root and cannot become an unprivileged user";
    EXPECT_EQ(code, 0) << "see the child's messages above";
    EXPECT_EQ(fs.readFile(locked + "/Group.1").value, "kept");
}

TEST_F(LinuxFileSystemTest, MapsTheCausesOfFailure) {
    fs.writeFileAtomic(path("a.txt"), "a");
    fs.writeFileAtomic(path("b.txt"), "b");
    fs.makeFolder(path("full"), FolderAccess::Default);
    fs.writeFileAtomic(path("full/x"), "x");
    struct Case {
        const char* what;
        FileError actual;
        FileError expected;
    };
    const Case cases[] = {
        {"read a missing file", fs.readFile(path("missing")).error, FileError::NotFound},
        {"write into a missing folder", fs.writeFileAtomic(path("no/such.txt"), "x"), FileError::NotFound},
        {"size of a missing file", fs.fileSize(path("missing")).error, FileError::NotFound},
        {"remove a missing file", fs.removeFile(path("missing")), FileError::NotFound},
        {"path through a file", fs.readFile(path("a.txt/x")).error, FileError::NotFound},
        {"make an existing folder", fs.makeFolder(path("full"), FolderAccess::Default),
         FileError::AlreadyExists},
        {"move onto an existing file", fs.moveFile(path("a.txt"), path("b.txt"), IfTargetExists::Fail),
         FileError::AlreadyExists},
        {"remove a folder that is not empty", fs.removeFolder(path("full")), FileError::Other},
        {"read a folder", fs.readFile(path("full")).error, FileError::Other},
        {"list a missing folder", fs.listFolder(path("missing"), "*", ListFilter::FilesOnly).error,
         FileError::NotFound},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
    EXPECT_EQ(fs.readFile(path("b.txt")).value, "b") << "a refused move leaves the target";
    EXPECT_EQ(fs.moveFile(path("a.txt"), path("b.txt"), IfTargetExists::Replace), FileError::None);
    EXPECT_EQ(fs.readFile(path("b.txt")).value, "a");
    EXPECT_FALSE(fs.exists(path("a.txt")));
}

TEST_F(LinuxFileSystemTest, WriteTestOfAFileChangesNoByte) {
    const QString file = path("one.byte");
    ASSERT_EQ(fs.writeFileAtomic(file, "1"), FileError::None);
    EXPECT_EQ(fs.testWrite(file), FileError::None);
    EXPECT_EQ(fs.testWrite(dir.path()), FileError::None);
    EXPECT_EQ(fs.readFile(file).value, "1");
    EXPECT_EQ(names(), QStringList{"one.byte"});
}

TEST_F(LinuxFileSystemTest, FoldersCopiesAndAttributes) {
    ASSERT_EQ(fs.makeFolderPath(path("a/b/c"), FolderAccess::OwnerOnly), FileError::None);
    EXPECT_EQ(modeOf(path("a/b/c")), mode_t(0700));
    EXPECT_EQ(fs.makeFolderPath(path("a/b/c"), FolderAccess::Default), FileError::None)
        << "an existing path is fine";

    const QString source = path("a/Clip1.img");
    ASSERT_EQ(fs.writeFileAtomic(source, "clip"), FileError::None);
    ASSERT_EQ(fs.setReadOnly(source, true), FileError::None);
    ASSERT_EQ(fs.copyFile(source, path("a/b/Clip1.img")), FileError::None);
    EXPECT_EQ(fs.readFile(path("a/b/Clip1.img")).value, "clip");
    EXPECT_TRUE(fs.isReadOnly(path("a/b/Clip1.img")).value) << "the copy keeps the read-only state";
    ASSERT_EQ(fs.setReadOnly(source, false), FileError::None);
    EXPECT_FALSE(fs.isReadOnly(source).value);

    auto listing = fs.listFolder(path("a"), "*", ListFilter::FilesAndFolders);
    EXPECT_EQ(listing.value, (QList<FolderEntry>{{"b", true}, {"Clip1.img", false}}));
    EXPECT_EQ(fs.removeFolder(path("a/b/c")), FileError::None);
    EXPECT_FALSE(fs.exists(path("a/b/c")));
    EXPECT_GT(fs.freeSpace(dir.path()).value, 0);
}

TEST_F(LinuxFileSystemTest, ListedNamesAreTheEntriesThatExist) {
    ASSERT_EQ(fs.writeFileAtomic(path("Group.0"), "x"), FileError::None);
    ASSERT_EQ(fs.makeFolder(path("sub"), FolderAccess::Default), FileError::None);
    ASSERT_EQ(::symlink("Group.0", QFile::encodeName(path("to file")).constData()), 0);
    ASSERT_EQ(::symlink("gone", QFile::encodeName(path("dangling")).constData()), 0);

    QStringList names = fs.listNames(dir.path()).value;
    names.sort();
    EXPECT_EQ(names, (QStringList{"Group.0", "sub", "to file"}));
    for (const char* name : {"Group.0", "sub", "to file", "dangling"})
        EXPECT_EQ(names.contains(name), fs.exists(path(name))) << name;
    EXPECT_EQ(fs.listNames(path("missing")).error, FileError::NotFound);
}

TEST_F(LinuxFileSystemTest, TellsWhenAFileLastChanged) {
    ASSERT_EQ(fs.writeFileAtomic(path("Clip3.img"), "x"), FileError::None);
    const QDateTime stamped(QDate(2023, 7, 14), QTime(10, 30, 5));
    QFile file(path("Clip3.img"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamped, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(fs.modificationTime(path("Clip3.img")).value, stamped);
    EXPECT_EQ(fs.modificationTime(path("none")).error, FileError::NotFound);
}

}  // namespace
