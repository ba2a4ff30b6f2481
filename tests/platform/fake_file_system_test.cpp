/*
 * Checks a fake file system whose failures are arranged ahead: errors for coming calls, short
 * writes, limited space, write allowances and read-only folders. Each test plants files or a
 * failure, calls the ordinary file operations, then looks at the returned FileError and often at
 * what was left behind. Atomic writes must keep the old bytes whole when they fail, while in-place
 * writes keep the part that fitted. The fixture plants a 12-byte settings file, which the listings
 * and counts of entries include.
 */
#include "doubles/fake_file_system.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using ovanta::platform::FileError;
using ovanta::platform::FolderEntry;
using ovanta::platform::ListFilter;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

class FakeFileSystemTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so settings can be used here although it is
    // declared last.
    FakeFileSystemTest() { files.addFile(settings, "old settings"); }

    FakeFileSystem files;
    const QString settings = QStringLiteral("/data/ClipNimbal.def");
};

TEST_F(FakeFileSystemTest, BusyForTheNextAttemptsThenSucceeds) {
    // The failure is bound to this operation and path and is used up by three calls, so the fourth
    // read gets through.
    files.failNext(FileOp::ReadFile, settings, FileError::Busy, 3);
    QList<FileError> results;
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto read = files.readFile(settings);
        results << read.error;
        if (read.ok()) {
            EXPECT_EQ(read.value, "old settings");
            break;
        }
    }
    EXPECT_EQ(results,
              (QList<FileError>{FileError::Busy, FileError::Busy, FileError::Busy, FileError::None}));
    // Failed calls count as well: three busy reads and the one that succeeded.
    EXPECT_EQ(files.callCount(FileOp::ReadFile, settings), 4);
    // Another path was never affected.
    files.addFile("/data/Views.dat", "v");
    EXPECT_TRUE(files.readFile("/data/Views.dat").ok());
}

// Any failure of an atomic write, injected at its start, while writing or at its final
// rename (a crash between the finished temp file and the rename), keeps the old content.
TEST_F(FakeFileSystemTest, FailedAtomicWritesKeepTheOldContentWhole) {
    struct Case {
        const char* what;
        // Held as a function so that it runs in the loop, after the reset; arranging while the
        // list is built would set up all failures at once.
        std::function<void()> arrange;
        FileError expected;
    };
    // The new text has 20 bytes, so neither 5 bytes of free space nor a write cut after 4 can hold
    // it. The empty path in the injected disk-full case matches the settings file too.
    const QList<Case> cases = {
        {"denied", [&] { files.failNext(FileOp::WriteAtomic, settings, FileError::AccessDenied); },
         FileError::AccessDenied},
        {"busy", [&] { files.failNext(FileOp::Any, settings, FileError::Busy); }, FileError::Busy},
        {"disk full (injected)", [&] { files.failNext(FileOp::WriteAtomic, {}, FileError::DiskFull); },
         FileError::DiskFull},
        {"disk full (no room)", [&] { files.setFreeSpace(5); }, FileError::DiskFull},
        {"short write", [&] { files.shortWriteAfter(settings, 4); }, FileError::ShortWrite},
        {"failing rename", [&] { files.failNext(FileOp::AtomicRename, settings, FileError::Other); },
         FileError::Other},
    };
    const QStringList pathsBefore = files.paths();
    for (const Case& c : cases) {
        // Both resets are needed: a failure still pending, or the 5 bytes of free space, would
        // otherwise carry over into the next case and hide its own error.
        files.clearFailures();
        files.setFreeSpace(qint64(1) << 30);
        c.arrange();
        EXPECT_EQ(files.writeFileAtomic(settings, "new settings, longer"), c.expected) << c.what;
        EXPECT_EQ(files.contents(settings), QByteArray("old settings")) << c.what;
        // Compares the whole list of paths, so a temp file left under whatever name would show.
        EXPECT_EQ(files.paths(), pathsBefore) << c.what << ": no temp file is left";
    }
    files.clearFailures();
    EXPECT_EQ(files.writeFileAtomic(settings, "new settings, longer"), FileError::None);
    EXPECT_EQ(files.contents(settings), QByteArray("new settings, longer"));
}

TEST_F(FakeFileSystemTest, ShortWriteInPlaceLeavesThePartThatWasWritten) {
    files.shortWriteAfter(settings, 3);
    EXPECT_EQ(files.appendFile(settings, "+tail"), FileError::ShortWrite);
    // Three bytes of "+tail" were written and stay, as an append is not rolled back.
    EXPECT_EQ(files.contents(settings), QByteArray("old settings+ta"));
    // Only the next write was cut short.
    EXPECT_EQ(files.appendFile(settings, "!"), FileError::None);
    EXPECT_EQ(files.contents(settings), QByteArray("old settings+ta!"));
}

TEST_F(FakeFileSystemTest, FullDiskRefusesGrowthAndReportsTheFreeSpace) {
    files.setFreeSpace(10);
    EXPECT_EQ(files.freeSpace("/data").value, 10);
    EXPECT_EQ(files.appendFile(settings, QByteArray(11, 'x')), FileError::DiskFull);
    EXPECT_EQ(files.writeAt(settings, 0, "OLD"), FileError::None) << "overwriting needs no room";
    // Fits exactly, since neither the refused append nor the overwrite inside the existing 12
    // bytes used any of the 10 free bytes.
    EXPECT_EQ(files.appendFile(settings, QByteArray(10, 'x')), FileError::None);
    EXPECT_EQ(files.freeSpace("/data").value, 0);
    EXPECT_EQ(files.testWrite("/data"), FileError::DiskFull);
}

// Writes fail once a number of bytes was written, while the free space still answers as
// before: an atomic write or copy changes nothing, an in-place write keeps what fitted; the
// rights case shows in the write test too. Clearing the failures gives the room back.
TEST_F(FakeFileSystemTest, WritesFailAfterTheirAllowance) {
    for (const FileError error : {FileError::DiskFull, FileError::AccessDenied}) {
        // A new file system for each error, because the allowance gets used up and the free-space
        // sum below must not include the fixture's settings file.
        FakeFileSystem fs;
        fs.addFile("/data/a", "old");
        fs.failWritesAfter(6, error);
        EXPECT_EQ(fs.writeFileAtomic("/data/b", "12345"), FileError::None);
        EXPECT_EQ(fs.appendFile("/data/a", "xyz"), error);
        // The first write took 5 of the 6 bytes allowed, so one byte of "xyz" still fits and the
        // append leaves "oldx".
        EXPECT_EQ(fs.contents("/data/a"), QByteArray("oldx"));
        // The allowance is now 0. Even content shorter than the old file fails, because an atomic
        // write puts down all its bytes anew.
        EXPECT_EQ(fs.writeFileAtomic("/data/a", "12"), error);
        EXPECT_EQ(fs.contents("/data/a"), QByteArray("oldx"));
        EXPECT_EQ(fs.copyFile("/data/b", "/data/c"), error);
        EXPECT_FALSE(fs.contents("/data/c"));
        // The 9 bytes are the two files present: "12345" with 5 and "oldx" with 4. The failed
        // atomic write and copy took nothing.
        EXPECT_EQ(fs.freeSpace("/data").value, (qint64(1) << 40) - 9);
        EXPECT_EQ(fs.testWrite("/data"), error == FileError::AccessDenied ? error : FileError::None);
        EXPECT_EQ(fs.moveFile("/data/b", "/data/d", ovanta::platform::IfTargetExists::Fail), FileError::None)
            << "a rename needs no room";
        fs.clearFailures();
        // The same content that could not be copied above now can, from its new name.
        EXPECT_EQ(fs.copyFile("/data/d", "/data/c"), FileError::None);
    }
}

TEST_F(FakeFileSystemTest, ReadOnlyFolderRefusesNewEntriesAsForAnOrdinaryUser) {
    files.setReadOnly("/data", true);
    EXPECT_EQ(files.writeFileAtomic("/data/New.dat", "x"), FileError::AccessDenied);
    EXPECT_EQ(files.writeFileAtomic(settings, "x"), FileError::AccessDenied);
    EXPECT_EQ(files.makeFolder("/data/Sub", ovanta::platform::FolderAccess::Default),
              FileError::AccessDenied);
    // Removing a file changes its folder, so the folder's read-only state decides.
    EXPECT_EQ(files.removeFile(settings), FileError::AccessDenied);
    EXPECT_EQ(files.testWrite("/data"), FileError::AccessDenied);
    EXPECT_EQ(files.contents(settings), QByteArray("old settings"));
    // Refused calls are counted, and without a path the count covers both files tried.
    EXPECT_EQ(files.callCount(FileOp::WriteAtomic), 2);
}

TEST_F(FakeFileSystemTest, ListsMatchingNamesIgnoringCaseAndSkipsFoldersOnRequest) {
    files.addFile("/data/clip2.IMG");
    files.addFile("/data/Clip10.img");
    files.addFile("/data/Clip1.tmb");
    files.addFolder("/data/Clip_Data");
    auto images = files.listFolder("/data", "Clip*.img", ListFilter::FilesOnly);
    ASSERT_TRUE(images.ok());
    // Names sort by character, not by number: Clip10 comes before clip2 because 1 sorts before 2.
    EXPECT_EQ(images.value, (QList<FolderEntry>{{"Clip10.img", false}, {"clip2.IMG", false}}));
    auto all = files.listFolder("/data", "*.*", ListFilter::FilesAndFolders);
    // The settings file, the three added files and the folder: "*.*" also matches Clip_Data, which
    // has no dot.
    EXPECT_EQ(all.value.size(), 5);
    EXPECT_EQ(files.listFolder("/nowhere", "*", ListFilter::FilesOnly).error, FileError::NotFound);
}

TEST_F(FakeFileSystemTest, EveryWriteIsLaterThanTheOneBeforeAndAMoveKeepsItsTime) {
    const QDateTime first = files.modificationTime(settings).value;
    ASSERT_TRUE(first.isValid());
    ASSERT_EQ(files.writeFileAtomic(QStringLiteral("/data/Views.dat"), "v"), FileError::None);
    const QDateTime second = files.modificationTime(QStringLiteral("/data/Views.dat")).value;
    // Strictly later even for writes that follow each other at once, so picking the newest file
    // meets no tie.
    EXPECT_GT(second, first);
    ASSERT_EQ(files.moveFile(QStringLiteral("/data/Views.dat"), QStringLiteral("/data/Moved.dat"),
                             ovanta::platform::IfTargetExists::Fail),
              FileError::None);
    EXPECT_EQ(files.modificationTime(QStringLiteral("/data/Moved.dat")).value, second);
    EXPECT_EQ(files.modificationTime(QStringLiteral("/data/Views.dat")).error, FileError::NotFound);

    const QDateTime chosen(QDate(2020, 5, 1), QTime(12, 0));
    files.setModificationTime(settings, chosen);
    EXPECT_EQ(files.modificationTime(settings).value, chosen);
}

}  // namespace

namespace {

using ovanta::platform::EntryType;
using ovanta::platform::FolderItem;
using ovanta::platform::SpaceInfo;

TEST_F(FakeFileSystemTest, TellsItsClustersAndListsLinksAsLinks) {
    files.setFreeSpace(40960);
    files.setClusterSize(8192);
    // The second number is free clusters: 40960 / 8192 = 5.
    EXPECT_EQ(files.spaceInfo(QStringLiteral("/data")).value, (SpaceInfo{8192, 5}));
    files.failNext(FileOp::SpaceInfo, QStringLiteral("/data"), FileError::Other);
    EXPECT_EQ(files.spaceInfo(QStringLiteral("/data")).error, FileError::Other);

    files.addLink(QStringLiteral("/data/link"));
    files.addSpecialFile(QStringLiteral("/data/pipe"));
    files.addFolder(QStringLiteral("/data/Group3"));
    // Entries come sorted by name. The size 12 is the length of "old settings"; the folder, the
    // link and the special file report 0.
    EXPECT_EQ(files.listItems(QStringLiteral("/data")).value,
              (QList<FolderItem>{{"ClipNimbal.def", EntryType::File, 12},
                                 {"Group3", EntryType::Folder, 0},
                                 {"link", EntryType::Link, 0},
                                 {"pipe", EntryType::Special, 0}}));
    EXPECT_EQ(files.removeFile(QStringLiteral("/data/link")), FileError::None) << "the link alone goes";
}

}  // namespace
