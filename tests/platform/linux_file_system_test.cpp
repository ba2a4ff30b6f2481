/*
 * Exercises LinuxFileSystem on real files in a temporary folder: atomic writes, copies, listings,
 * folder readers, change stamps and the mapping of failures to FileError. Checks that need a full
 * disk, refused permissions or a guard against hanging run in a child process, which adds up its
 * failed checks and hands the sum back as its result. The parent first looks for the code that
 * says the child could not give up root, then examines the folder itself to see what survived.
 * Where the base class has a default for an operation, the Linux version and the default are put
 * through the same cases and have to agree.
 */
#include "platform/linux/linux_file_system.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/qt_printers.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using ovanta::platform::FileError;
using ovanta::platform::FolderAccess;
using ovanta::platform::FolderEntry;
using ovanta::platform::FolderReader;
using ovanta::platform::FolderStamp;
using ovanta::platform::IfTargetExists;
using ovanta::platform::LinuxFileSystem;
using ovanta::platform::ListFilter;

using ovanta::testing::kCannotDropPrivileges;
using ovanta::testing::runInChild;

// Runs body in a child process whose files cannot grow past 16 bytes: a longer write
// fails as on a full disk.
int runWithLittleRoom(const std::function<int(LinuxFileSystem&)>& body) {
    return runInChild([&] {
        // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action kills the process.
        // Ignored, the write returns an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered; the hard one stays as getrlimit gave it. The limit
        // belongs to the child, so the parent can still write 4096 bytes later in the same test.
        limit.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LinuxFileSystem childFs;
        return body(childFs);
    });
}

// For checks inside the child, which cannot report through gtest.
int expectError(const char* what, FileError actual, FileError expected) {
    // The result is 0 or 1 so that callers can add several checks together: three checks with one
    // wrong give 1, and 0 means all matched.
    if (actual == expected) return 0;
    std::fprintf(stderr, "%s: got %s, expected %s\n", what, ovanta::platform::fileErrorName(actual),
                 ovanta::platform::fileErrorName(expected));
    return 1;
}

// gtest builds a new fixture for every TEST_F, so each test starts with an empty folder of its
// own, which QTemporaryDir removes when the fixture is destroyed.
class LinuxFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Let the unprivileged child reach the folder.
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    }

    // The name may contain slashes, so path("a/b/c") reaches into subfolders.
    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    // Takes files and folders of the top level. The names are not sorted here, so tests that
    // compare the whole list also rest on the order in which listFolder gives them.
    QStringList names() const {
        QStringList all;
        for (const FolderEntry& entry : fs.listFolder(dir.path(), "*", ListFilter::FilesAndFolders).value)
            all << entry.name;
        return all;
    }
    // Follows links, as stat does. The structure starts zeroed, so a failed stat gives mode 0,
    // which none of the expected modes equals.
    static mode_t modeOf(const QString& p) {
        struct stat info {};
        ::stat(QFile::encodeName(p).constData(), &info);
        // The mask drops the file type and keeps the permission bits with setuid, setgid and
        // sticky, so a regular file of mode 0640 compares as plain 0640.
        return info.st_mode & 07777;
    }

    QTemporaryDir dir;
    // Mutable so that the const helper names() can list through it.
    mutable LinuxFileSystem fs;
};

TEST_F(LinuxFileSystemTest, AtomicWriteReplacesTheFileKeepsItsModeAndLeavesNoTempFile) {
    const QString file = path("Views.dat");
    ASSERT_EQ(fs.writeFileAtomic(file, "first"), FileError::None);
    ::chmod(QFile::encodeName(file).constData(), 0640);
    // The length is given because a plain C string would end at the NUL: 6 bytes of "second", the
    // NUL and 8 bytes of "with NUL" make 15.
    ASSERT_EQ(fs.writeFileAtomic(file, QByteArray("second\0with NUL", 15)), FileError::None);
    EXPECT_EQ(fs.readFile(file).value, QByteArray("second\0with NUL", 15));
    // The mode was changed between the two writes, so the second write has to carry it over from
    // the file it replaces.
    EXPECT_EQ(modeOf(file), mode_t(0640));
    EXPECT_EQ(names(), QStringList{"Views.dat"});
    // Offset 7 is just past "second" and the NUL. Asking for 1000 bytes gives the 8 that are left,
    // and a start beyond the end gives an empty result.
    EXPECT_EQ(fs.readAt(file, 7, 1000).value, QByteArray("with NUL"));
    EXPECT_EQ(fs.readAt(file, 100, 10).value, QByteArray());
}

// A write that runs out of room fails, reports the full disk, and leaves the old file as
// it was and no temp file behind.
TEST_F(LinuxFileSystemTest, WriteThatRunsOutOfRoomKeepsTheOldFileWhole) {
    const QString file = path("ClipNimbal.def");
    ASSERT_EQ(fs.writeFileAtomic(file, "old content"), FileError::None);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    // The folder was opened to everyone above because the child runs as an unprivileged user and
    // still has to create files there.
    const int code = runWithLittleRoom([&](LinuxFileSystem& childFs) {
        // 4096 bytes exceed the 16 allowed, while the 11 bytes of "old content" fit. The copy
        // therefore shows that size alone made the first write fail, and that the old file could
        // still be read afterwards.
        return expectError("atomic write", childFs.writeFileAtomic(file, QByteArray(4096, 'n')),
                           FileError::DiskFull) +
               expectError("copy", childFs.copyFile(file, path("Copy.def")), FileError::None);
    });
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "running as root and cannot become an unprivileged user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs.readFile(file).value, "old content");
    // The exact list shows that the failed write left nothing beside the old file and the copy.
    EXPECT_EQ(names(), (QStringList{"ClipNimbal.def", "Copy.def"}));
}

// Several files written together: none takes its place unless all of them were written.
TEST_F(LinuxFileSystemTest, FilesWrittenTogetherAreReplacedOnlyWhenAllAreWritten) {
    const QString small = path("Clip.img.new");
    const QString large = path("Clip.tmb.new");
    ASSERT_EQ(fs.writeFilesAtomic({{small, "old"}, {large, "old"}}), FileError::None);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    const int code = runWithLittleRoom([&](LinuxFileSystem& childFs) {
        // The small file comes first and fits within 16 bytes, the large one does not. Replacing
        // the files one by one would already have put "new" into the small one when the second
        // write failed.
        return expectError("files together",
                           childFs.writeFilesAtomic({{small, "new"}, {large, QByteArray(4096, 'n')}}),
                           FileError::DiskFull);
    });
    if (code == kCannotDropPrivileges)
        GTEST_SKIP() << "running as root and cannot become an unprivileged user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(fs.readFile(small).value, "old");
    EXPECT_EQ(fs.readFile(large).value, "old");
    EXPECT_EQ(names(), (QStringList{"Clip.img.new", "Clip.tmb.new"}));

    // Without the limit the same pair goes through, so the refusal above was not due to the names
    // or the contents.
    ASSERT_EQ(fs.writeFilesAtomic({{small, "new"}, {large, QByteArray(4096, 'n')}}), FileError::None);
    EXPECT_EQ(fs.readFile(small).value, "new");
    EXPECT_EQ(fs.readFile(large).value, QByteArray(4096, 'n'));
    EXPECT_EQ(names(), (QStringList{"Clip.img.new", "Clip.tmb.new"}));
}

// A file given in parts (a large clip's blocks, never joined in memory) is their bytes in order.
TEST_F(LinuxFileSystemTest, AFileGivenInPartsIsWrittenWhole) {
    const QString clip = path("Clip0.img");
    // The third field lists parts that follow the head. An empty part adds nothing, so the file
    // holds 4 + 0 + 70000 + 4 = 70008 bytes; the second file has no parts and is just its head.
    ASSERT_EQ(
        fs.writeFilesAtomic({{clip, "head", {"", QByteArray(70000, 'u'), "ansi"}}, {path("Clip0.tmb"), "t"}}),
        FileError::None);
    EXPECT_EQ(fs.readFile(clip).value, "head" + QByteArray(70000, 'u') + "ansi");
    EXPECT_EQ(fs.readFile(path("Clip0.tmb")).value, "t");
}

TEST_F(LinuxFileSystemTest, ReadOnlyFolderDeniesAccess) {
    const QString locked = path("locked");
    ASSERT_EQ(fs.makeFolder(locked, FolderAccess::Default), FileError::None);
    // The file goes in before the folder is locked, since afterwards an ordinary user could not
    // create it.
    ASSERT_EQ(fs.writeFileAtomic(locked + "/Group.1", "kept"), FileError::None);
    ASSERT_EQ(fs.setReadOnly(locked, true), FileError::None);
    EXPECT_TRUE(fs.isReadOnly(locked).value);
    // Root is not held back by permission bits, so the refusals can be seen only from an
    // unprivileged child.
    const int code = runInChild([&] {
        LinuxFileSystem childFs;
        // Creating, replacing and removing an entry all need write permission on the folder.
        // Group.1 was never made read-only itself, yet it can be neither replaced nor removed.
        return expectError("new file", childFs.writeFileAtomic(locked + "/New.dat", "x"),
                           FileError::AccessDenied) +
               expectError("replace", childFs.writeFileAtomic(locked + "/Group.1", "x"),
                           FileError::AccessDenied) +
               expectError("folder", childFs.makeFolder(locked + "/Sub", FolderAccess::Default),
                           FileError::AccessDenied) +
               expectError("remove", childFs.removeFile(locked + "/Group.1"), FileError::AccessDenied) +
               expectError("write test", childFs.testWrite(locked), FileError::AccessDenied);
    });
    // The folder is unlocked before any skip or check can leave the test, so that the temporary
    // folder can be deleted at the end.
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
    // The calls run while the array is filled, from top to bottom, and each is expected to fail
    // without changing anything, so later rows still find the files they need. A path that goes
    // through a file, "a.txt/x", counts as NotFound although part of it exists, while a folder
    // that is not empty falls under Other.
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
    // The same move that was refused with Fail goes through with Replace: b.txt now holds "a" and
    // the source name is gone.
    EXPECT_EQ(fs.moveFile(path("a.txt"), path("b.txt"), IfTargetExists::Replace), FileError::None);
    EXPECT_EQ(fs.readFile(path("b.txt")).value, "a");
    EXPECT_FALSE(fs.exists(path("a.txt")));
}

TEST_F(LinuxFileSystemTest, WriteTestOfAFileChangesNoByte) {
    const QString file = path("one.byte");
    ASSERT_EQ(fs.writeFileAtomic(file, "1"), FileError::None);
    EXPECT_EQ(fs.testWrite(file), FileError::None);
    // testWrite takes folders as well as files. The listing below shows that trying the folder
    // leaves no extra entry in it.
    EXPECT_EQ(fs.testWrite(dir.path()), FileError::None);
    EXPECT_EQ(fs.readFile(file).value, "1");
    EXPECT_EQ(names(), QStringList{"one.byte"});
}

TEST_F(LinuxFileSystemTest, FoldersCopiesAndAttributes) {
    ASSERT_EQ(fs.makeFolderPath(path("a/b/c"), FolderAccess::OwnerOnly), FileError::None);
    EXPECT_EQ(modeOf(path("a/b/c")), mode_t(0700));
    // makeFolderPath accepts a folder that is already there, even when asked for other access,
    // whereas makeFolder answers AlreadyExists.
    EXPECT_EQ(fs.makeFolderPath(path("a/b/c"), FolderAccess::Default), FileError::None)
        << "an existing path is fine";

    const QString source = path("a/Clip1.img");
    ASSERT_EQ(fs.writeFileAtomic(source, "clip"), FileError::None);
    // The source is made read-only first, so both kinds of copy below have to pass that state on
    // to their targets.
    ASSERT_EQ(fs.setReadOnly(source, true), FileError::None);
    ASSERT_EQ(fs.copyFile(source, path("a/b/Clip1.img")), FileError::None);
    EXPECT_EQ(fs.readFile(path("a/b/Clip1.img")).value, "clip");
    EXPECT_TRUE(fs.isReadOnly(path("a/b/Clip1.img")).value) << "the copy keeps the read-only state";
    // The copy whose folder is synced later replaces its target just the same.
    ASSERT_EQ(fs.writeFileAtomic(path("a/b/Clip2.img"), "old"), FileError::None);
    // Clip2.img already exists with other content and must be replaced. Syncing the folder is left
    // to the caller, which here does it with syncFolder once the copy is done.
    ASSERT_EQ(fs.copyFileFolderUnsynced(source, path("a/b/Clip2.img")), FileError::None);
    EXPECT_EQ(fs.readFile(path("a/b/Clip2.img")).value, "clip");
    EXPECT_TRUE(fs.isReadOnly(path("a/b/Clip2.img")).value);
    EXPECT_EQ(fs.syncFolder(path("a/b")), FileError::None);
    EXPECT_EQ(fs.syncFolder(path("missing")), FileError::NotFound);
    // A missing source has to be noticed without leaving an empty target behind.
    EXPECT_EQ(fs.copyFileFolderUnsynced(path("a/none"), path("a/b/Clip3.img")), FileError::NotFound);
    EXPECT_FALSE(fs.exists(path("a/b/Clip3.img")));
    ASSERT_EQ(fs.setReadOnly(path("a/b/Clip2.img"), false), FileError::None);
    ASSERT_EQ(fs.removeFile(path("a/b/Clip2.img")), FileError::None);
    ASSERT_EQ(fs.setReadOnly(source, false), FileError::None);
    EXPECT_FALSE(fs.isReadOnly(source).value);

    auto listing = fs.listFolder(path("a"), "*", ListFilter::FilesAndFolders);
    // Just the direct children are listed: the copy inside a/b does not appear. The flag is true
    // for folders, and the comparison includes the order.
    EXPECT_EQ(listing.value, (QList<FolderEntry>{{"b", true}, {"Clip1.img", false}}));
    // c has stayed empty, so it can be removed; a folder with contents is refused.
    EXPECT_EQ(fs.removeFolder(path("a/b/c")), FileError::None);
    EXPECT_FALSE(fs.exists(path("a/b/c")));
    EXPECT_GT(fs.freeSpace(dir.path()).value, 0);
}

TEST_F(LinuxFileSystemTest, AnUnsyncedCopyMakesANewFileWithTheBytesAndModeAndNeverReplaces) {
    const QString source = path("Group.1");
    QByteArray bytes(200 * 1024, '\0');
    // The values run 0, 7, 14 up to 252 and then 3, because they are cut to one byte. All 256 byte
    // values occur, NUL among them, before the pattern repeats.
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 7);
    ASSERT_EQ(fs.writeFileAtomic(source, bytes), FileError::None);
    ::chmod(QFile::encodeName(source).constData(), 0640);
    // The result carries an error and a byte count, here 200 * 1024 = 204800, so a short copy
    // would show in the count as well as in the content.
    const auto copied = fs.copyFileUnsynced(source, path("copy"));
    ASSERT_EQ(copied.error, FileError::None);
    EXPECT_EQ(copied.value, bytes.size()) << "the bytes the copy holds";
    EXPECT_EQ(fs.readFile(path("copy")).value, bytes);
    EXPECT_EQ(modeOf(path("copy")), mode_t(0640));
    // Unlike copyFileFolderUnsynced, this copy refuses a target that exists.
    EXPECT_EQ(fs.copyFileUnsynced(source, path("copy")).error, FileError::AlreadyExists);
    ASSERT_EQ(fs.writeFileAtomic(path("empty"), {}), FileError::None);
    // An empty source is a success with a count of 0, so callers must look at the error and not
    // take 0 for a failure.
    const auto empty = fs.copyFileUnsynced(path("empty"), path("empty copy"));
    EXPECT_EQ(empty.error, FileError::None);
    EXPECT_EQ(empty.value, 0);
    EXPECT_EQ(fs.syncFileSystem(dir.path()), FileError::None);
}

TEST_F(LinuxFileSystemTest, TellsWhenAFileLastChanged) {
    ASSERT_EQ(fs.writeFileAtomic(path("Clip3.img"), "x"), FileError::None);
    // A date well in the past cannot be mistaken for the moment the test wrote the file, and whole
    // seconds avoid any question of rounding.
    const QDateTime stamped(QDate(2023, 7, 14), QTime(10, 30, 5));
    QFile file(path("Clip3.img"));
    // Qt sets file times through an open file, so it is opened for writing although its bytes stay
    // as they are.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(stamped, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(fs.modificationTime(path("Clip3.img")).value, stamped);
    EXPECT_EQ(fs.modificationTime(path("none")).error, FileError::NotFound);
}

TEST_F(LinuxFileSystemTest, AnOpenFolderAnswersAsItsPathsDo) {
    // 600 bytes plus the 12 of "end of small" make 612, so a tail of 12 bytes is exactly that
    // text.
    const QByteArray small = QByteArray(600, 's') + "end of small";
    QByteArray large(10000, 'l');
    // Running through the alphabet makes a tail taken a few bytes off differ from the expected
    // one, which a block of equal letters would hide.
    for (int i = 0; i < large.size(); ++i) large[i] = char('a' + i % 26);
    ASSERT_EQ(fs.writeFileAtomic(path("Thumb.1"), small), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(path("Thumb.2"), large), FileError::None);
    // Around the length that one read from the start takes whole.
    ASSERT_EQ(fs.writeFileAtomic(path("Thumb.3"), large.left(4095)), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(path("Thumb.4"), large.left(4096)), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(path("empty"), ""), FileError::None);
    ASSERT_EQ(fs.makeFolder(path("sub"), FolderAccess::Default), FileError::None);
    // The link targets are relative, so they resolve inside the temporary folder. The last one
    // names nothing that exists.
    ASSERT_EQ(::symlink("Thumb.1", QFile::encodeName(path("to file")).constData()), 0);
    ASSERT_EQ(::symlink("sub", QFile::encodeName(path("to folder")).constData()), 0);
    ASSERT_EQ(::symlink("gone", QFile::encodeName(path("dangling")).constData()), 0);

    // The program's own reader and the one that goes through whole paths agree.
    const std::unique_ptr<FolderReader> readers[] = {fs.openFolder(dir.path()),
                                                     fs.FileSystem::openFolder(dir.path())};
    // Naming the base class in fs.FileSystem::openFolder bypasses the virtual call, so the second
    // reader is the default one.
    for (const std::unique_ptr<FolderReader>& reader : readers) {
        // Links are followed here: a link exists if its target does, which is why "dangling" is
        // among the missing names below.
        for (const char* name : {"Thumb.1", "sub", "to file", "to folder", "empty"})
            EXPECT_TRUE(reader->exists(name)) << name;
        // A reader answers for names directly in its folder. Joined to the folder's path,
        // "/Thumb.1" would still lead to the file, and the empty name to the folder itself, but
        // both count as missing.
        for (const char* name : {"dangling", "missing", "", "sub/x", "/Thumb.1"})
            EXPECT_FALSE(reader->exists(name)) << name;
        // Handed on as a C string, the name would be cut at the NUL and wrongly match Thumb.1.
        EXPECT_FALSE(reader->exists(QStringLiteral("Thumb.1") + QChar(0) + QStringLiteral("x")))
            << "a NUL does not end the name early";
        EXPECT_TRUE(reader->isFolder("sub"));
        EXPECT_TRUE(reader->isFolder("to folder"));
        EXPECT_FALSE(reader->isFolder("Thumb.1"));
        EXPECT_FALSE(reader->isFolder("missing"));
        // The link answers with the time of its target, not with its own.
        EXPECT_EQ(reader->modifiedMsecs("to file").value,
                  fs.modificationTime(path("Thumb.1")).value.toMSecsSinceEpoch());
        for (const char* name : {"missing", "sub/x", ""})
            EXPECT_EQ(reader->modifiedMsecs(name).error, FileError::NotFound) << name;

        // Each row asks for at most maxBytes from the end of a file. The expected size is that of
        // the whole file, however few bytes come back: 511 bytes of Thumb.1 start at offset 612 -
        // 511 = 101 and still report 612. A maximum of 0 is valid and gives the size alone, a
        // negative one is an error.
        struct Case {
            const char* name;
            qint64 maxBytes;
            FileError error;
            QByteArray bytes;
            qint64 size;
        } cases[] = {
            {"Thumb.1", 511, FileError::None, small.right(511), small.size()},
            {"Thumb.1", 5000, FileError::None, small, small.size()},
            {"Thumb.2", 511, FileError::None, large.right(511), large.size()},  // beyond one read
            {"Thumb.2", 20000, FileError::None, large, large.size()},
            {"Thumb.3", 511, FileError::None, large.left(4095).right(511), 4095},
            {"Thumb.4", 511, FileError::None, large.left(4096).right(511), 4096},
            {"Thumb.4", 0, FileError::None, "", 4096},
            {"to file", 12, FileError::None, "end of small", small.size()},
            {"empty", 511, FileError::None, "", 0},
            {"sub", 511, FileError::Other, "", 0},
            {"missing", 511, FileError::NotFound, "", 0},
            {"sub/x", 511, FileError::NotFound, "", 0},
            {"Thumb.1", -1, FileError::Other, "", 0},
        };
        // One Tail serves all rows, so a short result after a long one, such as 511 bytes after
        // 10000, also shows that old bytes do not linger.
        FolderReader::Tail tail;
        for (const Case& c : cases) {
            const FileError read = reader->readTail(c.name, c.maxBytes, tail);
            EXPECT_EQ(read, c.error) << c.name;
            // After an error the tail's contents are not checked; the empty values in those rows
            // are just fillers.
            if (read != FileError::None) continue;
            EXPECT_EQ(tail.bytes, c.bytes) << c.name;
            EXPECT_EQ(tail.fileSize, c.size) << c.name;
        }

        const auto listed = reader->listFileNames();
        EXPECT_EQ(listed.error, FileError::None);
        QStringList files = listed.value;
        // The readers promise no order, so the names are sorted before they are compared.
        files.sort();
        // Folders and the link to a folder are left out, while a link to a file and even the
        // dangling one are listed. Capitals sort before small letters here.
        EXPECT_EQ(files, (QStringList{"Thumb.1", "Thumb.2", "Thumb.3", "Thumb.4", "dangling", "empty", "to file"}));
    }

    // Opening a missing folder still gives a usable reader; the failure comes with the answers, as
    // NotFound or false.
    for (const std::unique_ptr<FolderReader>& missing :
         {fs.openFolder(path("missing")), fs.FileSystem::openFolder(path("missing"))}) {
        FolderReader::Tail tail;
        EXPECT_FALSE(missing->exists("Thumb.1"));
        EXPECT_EQ(missing->readTail("Thumb.1", 511, tail), FileError::NotFound);
        EXPECT_EQ(missing->modifiedMsecs("Thumb.1").error, FileError::NotFound);
        EXPECT_EQ(missing->listFileNames().error, FileError::NotFound);
    }
}

TEST_F(LinuxFileSystemTest, ManyTimesAskedAtOnceAnswerEachInItsPlace) {
    // More names than one thread takes, each file with a time of its own, some names missing.
    QStringList names;
    std::vector<qint64> expected;
    const QDateTime base(QDate(2024, 3, 1), QTime(8, 0));
    // 600 names are asked at once. Those with i % 97 == 5, namely 5, 102, 199, 296, 393, 490 and
    // 587, are never created and stand as -1 in the expected list.
    for (int i = 0; i < 600; ++i) {
        const QString name = QStringLiteral("Group.%1").arg(i);
        names.append(name);
        if (i % 97 == 5) {
            expected.push_back(-1);
            continue;
        }
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // 7 and 600 share no factor, so the 600 offsets all differ. They do not simply rise with
        // the index either: 85 gives 595 and 86 gives 2. An answer in the wrong place is therefore
        // noticed.
        ASSERT_TRUE(file.setFileTime(base.addSecs(i * 7 % 600), QFileDevice::FileModificationTime));
        expected.push_back(base.addSecs(i * 7 % 600).toMSecsSinceEpoch());
    }
    for (const std::unique_ptr<FolderReader>& reader :
         {fs.openFolder(dir.path()), fs.FileSystem::openFolder(dir.path())}) {
        const auto times = reader->modifiedMsecsOf(names);
        // Missing files keep their place in the answer, so index i belongs to names[i] throughout.
        ASSERT_EQ(times.size(), expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (expected[i] < 0) {
                EXPECT_EQ(times[i].error, FileError::NotFound) << i;
            } else {
                EXPECT_EQ(times[i].error, FileError::None) << i;
                EXPECT_EQ(times[i].value, expected[i]) << i;
            }
        }
    }
    // Asking about no names gives no answers, even in a missing folder, but one name there gives
    // one NotFound instead of an empty result.
    EXPECT_TRUE(fs.openFolder(path("missing"))->modifiedMsecsOf({}).empty());
    const auto none = fs.openFolder(path("missing"))->modifiedMsecsOf({"Group.1"});
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].error, FileError::NotFound);
}

TEST_F(LinuxFileSystemTest, ManyFoldersListedSideBySideAnswerEachInItsPlace) {
    // More folders than threads, a missing one among them.
    QStringList folders;
    for (int n = 0; n < 30; ++n) {
        const QString folder = path(QStringLiteral("Group%1").arg(n));
        // Place 17 holds a path that does not exist, and no Group17 is made, so one failure sits
        // in the middle of good answers.
        folders << (n == 17 ? path("missing") : folder);
        if (n == 17) continue;
        ASSERT_EQ(fs.makeFolder(folder, FolderAccess::Default), FileError::None);
        // Folder n gets n + 1 files, so the listings differ in length and one put in another's
        // place cannot match.
        for (int cell = 0; cell <= n; ++cell)
            ASSERT_EQ(fs.writeFileAtomic(folder + QStringLiteral("/Group.%1").arg(cell), "x"),
                      FileError::None);
        // The subfolder must not turn up among the file names.
        ASSERT_EQ(fs.makeFolder(folder + "/sub", FolderAccess::Default), FileError::None);
    }
    const QString foreign = QStringLiteral("Gr\u00fc\u00dfe \u65e5\u672c");  // not ASCII: decoded whole
    ASSERT_EQ(fs.writeFileAtomic(path("Group3/") + foreign, "x"), FileError::None);

    const auto listed = fs.listFileNamesIn(folders);
    ASSERT_EQ(listed.size(), std::size_t(folders.size()));
    for (int n = 0; n < 30; ++n) {
        const auto& one = listed[std::size_t(n)];
        if (n == 17) {
            EXPECT_EQ(one.error, FileError::NotFound);
            continue;
        }
        EXPECT_EQ(one.error, FileError::None) << n;
        // The names are turned into strings by decoded(); count() must give the same number as the
        // decoded list has.
        QStringList names = one.value.decoded();
        EXPECT_EQ(one.value.count(), names.size());
        names.sort();
        QStringList expected;
        for (int cell = 0; cell <= n; ++cell) expected << QStringLiteral("Group.%1").arg(cell);
        // Only Group3 holds the extra name with letters outside ASCII, so it shows that such a
        // name comes through beside plain ones.
        if (n == 3) expected << foreign;
        // Both lists are sorted as text, which puts Group.10 before Group.2, so the numeric order
        // in which the list was built would not match.
        expected.sort();
        EXPECT_EQ(names, expected) << n;
    }
    // The default, one folder after another, answers the same.
    const auto oneByOne = fs.FileSystem::listFileNamesIn(folders);
    ASSERT_EQ(oneByOne.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        QStringList a = listed[i].value.decoded(), b = oneByOne[i].value.decoded();
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << i;
        EXPECT_EQ(listed[i].error, oneByOne[i].error) << i;
    }
}

TEST_F(LinuxFileSystemTest, AFolderStampChangesWithItsEntries) {
    ASSERT_EQ(fs.makeFolder(path("ring"), FolderAccess::Default), FileError::None);
    // Its entries last changed long ago; the change of its times is recent, so it is not settled.
    const timespec old[2] = {{1'500'000'000, 0}, {1'500'000'000, 0}};
    // This sets the access and modification times, but the kernel marks the change itself with the
    // present time, which a caller cannot choose. That is why the stamp below is not settled
    // despite its old dates.
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path("ring")).constData(), old, 0), 0);
    const FolderStamp before = fs.folderStamp(path("ring")).value;
    EXPECT_FALSE(before.settled);
    // With nothing done in between, a second stamp has to equal the first.
    EXPECT_TRUE(before.sameAs(fs.folderStamp(path("ring")).value));

    ASSERT_EQ(fs.writeFileAtomic(path("ring/Group.0"), "x"), FileError::None);
    const FolderStamp after = fs.folderStamp(path("ring")).value;
    EXPECT_FALSE(after.sameAs(before));
    EXPECT_FALSE(after.settled) << "changed a moment ago";

    // A path that exists but is no folder gives Other, to tell it apart from one that is missing.
    EXPECT_EQ(fs.folderStamp(path("ring/Group.0")).error, FileError::Other);
    EXPECT_EQ(fs.folderStamp(path("missing")).error, FileError::NotFound);
}

}  // namespace

namespace {

// A special file at path: a FIFO nobody writes to, a link to an endless device, a socket.
using MakeSpecial = std::function<bool(const QByteArray& path)>;

// Pairs a label for the failure trace with a function that creates the special file at a path and
// returns whether that worked.
struct SpecialCase {
    const char* name;
    MakeSpecial make;
};

// The functions take the path already encoded for the system. The device is reached through a
// link, as making a device node needs root, and mknod makes a socket entry without a process
// listening on it.
const SpecialCase kSpecialFiles[] = {
    {"fifo", [](const QByteArray& p) { return ::mkfifo(p.constData(), 0600) == 0; }},
    {"link to /dev/zero", [](const QByteArray& p) { return ::symlink("/dev/zero", p.constData()) == 0; }},
    {"socket", [](const QByteArray& p) { return ::mknod(p.constData(), S_IFSOCK | 0600, 0) == 0; }},
};

}  // namespace

// A FIFO, a device or a socket is never read or replaced as data, and nothing waits on it:
// a FIFO opened for reading would block open() until a writer comes, /dev/zero never ends.
TEST_F(LinuxFileSystemTest, SpecialFilesAreRefusedAtOnceAndStayAsTheyAre) {
    // The kinds take turns under the same name, so each round must unlink its file before the next
    // can create one.
    for (const SpecialCase& special : kSpecialFiles) {
        SCOPED_TRACE(special.name);
        const QString file = path(QStringLiteral("Clip0.tmb"));
        const QByteArray native = QFile::encodeName(file);
        ASSERT_TRUE(special.make(native));
        // Open to the unprivileged child, so only the file's kind can refuse it.
        struct stat made {};
        ASSERT_EQ(::lstat(native.constData(), &made), 0);
        // chmod follows links and would try to change /dev/zero itself, so the link is left out.
        // lstat is used above because it describes the link and not its target.
        if (!S_ISLNK(made.st_mode)) ::chmod(native.constData(), 0666);
        // In a child with an alarm: a hang ends it by the signal instead of holding the suite.
        const int code = runInChild([&] {
            ::alarm(5);
            LinuxFileSystem files;
            int failed = 0;
            // The calls go on after a failure and add up, so one run of the child can name several
            // operations that answered wrongly.
            failed += expectError("readFile", files.readFile(file).error, FileError::SpecialFile);
            failed += expectError("readAt", files.readAt(file, 0, 4).error, FileError::SpecialFile);
            FolderReader::Tail tail;
            // The folder itself opens normally; the refusal has to come when the reader reaches
            // this entry.
            failed += expectError("readTail", files.openFolder(dir.path())->readTail("Clip0.tmb", 50, tail),
                                  FileError::SpecialFile);
            failed +=
                expectError("writeFileAtomic", files.writeFileAtomic(file, "x"), FileError::SpecialFile);
            failed += expectError("writeFilesAtomic", files.writeFilesAtomic({{file, "x"}}),
                                  FileError::SpecialFile);
            // writeAt and testWrite would work on the existing file instead of replacing it, so
            // they have to notice its kind by themselves.
            failed += expectError("writeAt", files.writeAt(file, 0, "x"), FileError::SpecialFile);
            failed += expectError("testWrite", files.testWrite(file), FileError::SpecialFile);
            failed +=
                expectError("copyFile from", files.copyFile(file, path("copy")), FileError::SpecialFile);
            return failed;
        });
        if (code == kCannotDropPrivileges) GTEST_SKIP() << "cannot become an unprivileged user";
        EXPECT_EQ(code, 0);
        struct stat info {};
        // lstat again, so that a link replaced by a regular file would be seen as one. Following
        // the link would describe the device instead.
        ASSERT_EQ(::lstat(native.constData(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << "the special file was replaced";
        EXPECT_FALSE(QFile::exists(path("copy")));
        ASSERT_EQ(::unlink(native.constData()), 0);
    }
}

namespace {

using ovanta::platform::EntryType;
using ovanta::platform::FolderItem;

// A file that is almost all holes is no data the program wrote: its readers and copiers refuse
// it at once instead of taking in its size of zeros; a file as large that holds its bytes is read.
TEST_F(LinuxFileSystemTest, AFileOfHolesIsRefusedAsAreSpecialFiles) {
    const QString holes = path(QStringLiteral("Clip0.img"));
    // The sizes are 2 MiB and 3 GiB. The second is beyond what a 32-bit int holds, which is why
    // the values are widened before the shift.
    for (const qint64 size : {qint64(2) << 20, qint64(3) << 30}) {
        SCOPED_TRACE(size);
        {
            // The inner block closes the file before the checks open it by its path.
            QFile file(holes);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Growing a file with resize writes no data, so nearly all of it is a hole that reads
            // as zeros.
            ASSERT_TRUE(file.resize(size));
        }
        EXPECT_EQ(fs.readFile(holes).error, FileError::SpecialFile);
        EXPECT_EQ(fs.readAt(holes, 0, 4).error, FileError::SpecialFile);
        FolderReader::Tail tail;
        EXPECT_EQ(fs.openFolder(dir.path())->readTail(QStringLiteral("Clip0.img"), 50, tail), FileError::SpecialFile);
        EXPECT_EQ(fs.copyFile(holes, path("copy")), FileError::SpecialFile);
        EXPECT_EQ(fs.copyFileUnsynced(holes, path("copy")).error, FileError::SpecialFile);
        EXPECT_FALSE(QFile::exists(path("copy")));
        const auto items = fs.listItems(dir.path());
        ASSERT_EQ(items.error, FileError::None);
        // The listing calls it Special and gives size 0, not the 2 MiB or 3 GiB the file claims to
        // have.
        EXPECT_EQ(items.value, (QList<FolderItem>{{"Clip0.img", EntryType::Special, 0}}));
    }
    // Exactly as long as the first file of holes but with real bytes, so it is the missing data
    // and not the length that gets a file refused. Unlike a FIFO, a file of holes may be replaced
    // by a write.
    const QByteArray full(2 << 20, 'x');
    ASSERT_EQ(fs.writeFileAtomic(holes, full), FileError::None) << "a writer replaces it";
    EXPECT_EQ(fs.readFile(holes).value, full);
    EXPECT_EQ(fs.listItems(dir.path()).value, (QList<FolderItem>{{"Clip0.img", EntryType::File, full.size()}}));
}

TEST_F(LinuxFileSystemTest, ItemsAreListedAsTheyAreWithoutFollowingLinks) {
    ASSERT_EQ(fs.makeFolderPath(path("set/inner"), FolderAccess::Default), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(path("set/Group.1"), QByteArray(5000, 'x')), FileError::None);
    ASSERT_EQ(fs.writeFileAtomic(path("elsewhere.txt"), "kept"), FileError::None);
    // This link leads back to the folder above, so a listing that followed links could go round in
    // circles.
    ASSERT_EQ(
        ::symlink(QFile::encodeName(dir.path()).constData(), QFile::encodeName(path("set/up")).constData()),
        0);
    ASSERT_EQ(::symlink(QFile::encodeName(path("elsewhere.txt")).constData(),
                        QFile::encodeName(path("set/file-link")).constData()),
              0);
    ASSERT_EQ(::symlink("nowhere", QFile::encodeName(path("set/dangling")).constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("set/pipe")).constData(), 0600), 0);

    const auto items = fs.listItems(path("set"));
    ASSERT_EQ(items.error, FileError::None);
    // Only the regular file reports a size; links, folders and the FIFO give 0, and links are
    // named as such wherever they lead. The order ignores case, with Group.1 between file-link and
    // inner.
    EXPECT_EQ(items.value, (QList<FolderItem>{{"dangling", EntryType::Link, 0},
                                              {"file-link", EntryType::Link, 0},
                                              {"Group.1", EntryType::File, 5000},
                                              {"inner", EntryType::Folder, 0},
                                              {"pipe", EntryType::Special, 0},
                                              {"up", EntryType::Link, 0}}));
    EXPECT_EQ(fs.listItems(path("missing")).error, FileError::NotFound);
}

TEST_F(LinuxFileSystemTest, SpaceIsToldInClustersOfTheFileSystem) {
    const auto space = fs.spaceInfo(dir.path());
    ASSERT_EQ(space.error, FileError::None);
    EXPECT_GT(space.value.clusterSize, 0);
    // Clearing the lowest set bit of a power of two leaves 0: 4096 & 4095 is 0, while 6144 & 6143
    // is 4096. Zero would pass as well, so the check above for a positive size is needed.
    EXPECT_EQ(space.value.clusterSize & (space.value.clusterSize - 1), 0) << "a power of two";
    EXPECT_GT(space.value.freeClusters, 0);
    // The space is asked for a path whose parent is missing too, and the answer is NotFound, not
    // the space of the nearest folder that exists.
    EXPECT_EQ(fs.spaceInfo(path("missing/folder")).error, FileError::NotFound);
}

}  // namespace
