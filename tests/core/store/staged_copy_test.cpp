/*
 * Tests the replacement of one set of files by another, in either direction between the live store
 * and a backup. New files are staged in a folder inside the target, a journal in the data folder
 * records the swap, and renames bring the new files in; FinishInterruptedReplacement completes or
 * drops what a stop left behind. Most tests build both folders in a FakeFileSystem, run the
 * fixture's replace, and compare whole trees of paths and bytes with what setPart and
 * expectedAfter work out. Others use real temporary folders, where links and copying on several
 * threads come into play.
 */
#include "core/store/staged_copy.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/store/failing_file_system.h"
#include "core/store/journal_places.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::platform::FolderAccess;
using ovanta::testing::FailingAt;
using ovanta::testing::FakeClock;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileCall;
using ovanta::testing::FileOp;

const QString kData = QStringLiteral("/home/u/.local/share/Nimbal Software/Tolvane_Data");
const QString kStore = kData + QStringLiteral("/Clip_Data");
const QString kBackup = QStringLiteral("/media/usb/Backup");
// The journal lies in the data folder in both directions, even when the target is the backup on
// another drive, so the next start has one fixed place to look.
const QString kJournal = kData + QStringLiteral("/Recovery/") + kReplacementJournalName.toString();

using Tree = QMap<QString, QByteArray>;  // every file under a folder by its path below it

Tree treeUnder(const FakeFileSystem& fs, const QString& folder) {
    Tree tree;
    for (const QString& path : fs.paths()) {
        // The added slash keeps a neighbour whose name merely begins alike out of the tree.
        // Folders are left out, so a leftover empty folder makes no difference to a comparison. A
        // path that is no folder and has no contents shows up as "?".
        if (!path.startsWith(folder + u'/') || fs.hasFolder(path)) continue;
        tree.insert(path.sliced(folder.size() + 1), fs.contents(path).value_or("?"));
    }
    return tree;
}

void addTree(FakeFileSystem& fs, const QString& folder, const Tree& tree) {
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) fs.addFile(folder + u'/' + it.key(), it.value());
}

// The live store: sheets, a floating column of sheet 1 and of sheet 10, the slots, the planner,
// the known root files, and the user's own things.
const Tree kLive{{"Group1/Group.1", "live a1"},       {"Group1/Thumb.1", "live t1"},
                 {"Group10/Group.3", "live a10"},     {"Lists/1L7/Group.1", "live c17"},
                 {"Lists/10L7/Group.1", "live c107"}, {"Group97/2024_01_05", "live plan"},
                 {"Group20/Group.5", "live hot"},     {"Clips/Clip1.img", "live slot"},
                 {"Keys.dat", "live keys"},           {"Groups.dat", "live names"},
                 {"notes.txt", "user's own"},         {"Mine/letter.doc", "user's own"}};
// An older backup, with a sheet the live store no longer has.
const Tree kOld{{"Group1/Group.1", "old a1"},    {"Group5/Group.2", "old a5"},  {"Lists/1L9/Group.1", "old c19"},
                {"Group97/2023_12_24", "old plan"}, {"Keys.dat", "old keys"}, {"FullDone.chk", ""},
                {"mine.txt", "user's in backup"}};

// Works out which files of a tree a replacement of this kind covers. Folder names are compared
// whole: for sheet 1, "Group1/Group.1" and "Lists/1L7/Group.1" are in, while "Group10/Group.3" and
// "Lists/10L7/Group.1" stay out. "Mine" stands for a folder of the user's own and is left out even
// with all data.
Tree setPart(const Tree& tree, BackupKind kind, int sheet, bool rootFiles) {
    Tree part;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString& path = it.key();
        const QString top = path.section(u'/', 0, 0);
        bool in = false;
        // A path without a slash is a file in the root. Whether it belongs depends on rootFiles
        // and the list of known names alone, never on the kind: "Keys.dat" can be in, "notes.txt"
        // cannot.
        if (!path.contains(u'/')) {
            in = rootFiles && knownRootFileNames().contains(path, Qt::CaseInsensitive);
        } else if (top == u"Lists") {
            const QString column = path.section(u'/', 1, 1);
            in = kind == BackupKind::AllData || (kind == BackupKind::ThisSheet && isColumnOfSheet(column, sheet));
        } else if (kind == BackupKind::AllData) {
            in = top != u"Mine";
        } else if (kind == BackupKind::ThisSheet) {
            in = top == QStringLiteral("Group%1").arg(sheet);
        } else if (kind == BackupKind::YearPlanner) {
            in = top == u"Group97";
        } else {
            in = top == u"Group20" || top == u"Group21";
        }
        if (in) part.insert(path, it.value());
    }
    return part;
}

// What the target must hold: its own files outside the set, and the source's set.
Tree expectedAfter(const Tree& target, const Tree& source, BackupKind kind, int sheet, bool rootFiles) {
    Tree result = target;
    // The target's old set goes first, so files the source lacks disappear as well: after a
    // planner backup "Group97/2023_12_24" is gone and "Group97/2024_01_05" is there. Root files
    // are removed only with all data. With the other kinds an incoming root file overwrites its
    // namesake, and one the source lacks stays.
    for (const QString& path : setPart(target, kind, sheet, kind == BackupKind::AllData).keys()) result.remove(path);
    const Tree incoming = setPart(source, kind, sheet, rootFiles);
    for (auto it = incoming.cbegin(); it != incoming.cend(); ++it) result.insert(it.key(), it.value());
    return result;
}

struct Scenario {
    const char* what;
    BackupKind kind;
    // Read only for ThisSheet; the scenarios of other kinds carry 0.
    int sheet;
    bool restore;              // from the backup into the store, else the store into the backup
    bool emptyBackup = false;  // the backup folder holds nothing yet: every folder comes in whole
};

// Some tests pick a scenario by its index: 0 for the full backup over an older one, 3 for the full
// restore. New scenarios belong at the end, or those tests would quietly check something else.
const QList<Scenario> kScenarios{
    {"backup of all data over an older backup", BackupKind::AllData, 0, false},
    {"backup of the year planner: every root file goes too", BackupKind::YearPlanner, 0, false},
    {"restore of sheet 1: sheet 10's column stays", BackupKind::ThisSheet, 1, true},
    {"restore of all data", BackupKind::AllData, 0, true},
    {"backup of all data to an empty folder", BackupKind::AllData, 0, false, true},
};

// The backup folder before the replacement.
Tree backupBefore(const Scenario& s) {
    return s.emptyBackup ? Tree{} : kOld;
}
Tree sourceOf(const Scenario& s) {
    return s.restore ? backupBefore(s) : kLive;
}
Tree targetOf(const Scenario& s) {
    return s.restore ? kLive : backupBefore(s);
}

ReplaceRequest requestFor(const Scenario& s) {
    ReplaceRequest request;
    // Both places are plain here: the whole set lies below one folder. A store that keeps its
    // slots and rings elsewhere has its own test, which builds the place from StoreFolders.
    const SetPlace store = SetPlace::plain(kStore, kData), backup = SetPlace::plain(kBackup, kData);
    request.source = s.restore ? backup : store;
    request.target = s.restore ? store : backup;
    request.kind = s.kind;
    request.sheet = s.sheet;
    // A backup takes the root files whatever the kind, a restore only with all data.
    request.withRootFiles = !s.restore || s.kind == BackupKind::AllData;
    return request;
}

class StagedReplacementTest : public ::testing::Test {
protected:
    // Called without a scenario, s is value initialised and emptyBackup is false, so the backup
    // starts out as kOld.
    void makeFolders(FakeFileSystem& fs, const Scenario& s = {}) {
        addTree(fs, kStore, kLive);
        addTree(fs, kBackup, backupBefore(s));
    }

    // Each call builds its own StagedReplacement and progress, so nothing but the files carries
    // over from one run to the next. The parameter is the general FileSystem, which lets a test
    // pass the fake itself or a FailingAt wrapped around it.
    ReplaceReport replace(ovanta::platform::FileSystem& files, const ReplaceRequest& request) {
        BackupProgress progress(clock, {});
        return StagedReplacement(files, kData, {}, progress).Replace(request);
    }

    // The target holds one complete set, the old one or the new one; nothing else changed.
    void expectOneCompleteSet(const FakeFileSystem& fs, const Scenario& s, const QString& trace) {
        const ReplaceRequest request = requestFor(s);
        const Tree source = sourceOf(s);
        const Tree target = targetOf(s);
        const QString targetFolder = s.restore ? kStore : kBackup;
        const Tree now = treeUnder(fs, targetFolder);
        const Tree replaced = expectedAfter(target, source, s.kind, s.sheet, request.withRootFiles);
        // Either set passes, because a stop may come before or after the point from which the
        // replacement is completed. A mixture, such as the new "Keys.dat" beside the old "Group1",
        // equals neither. Tests that know which set must be there compare the tree themselves too.
        EXPECT_TRUE(now == target || now == replaced) << qPrintable(trace);
        EXPECT_EQ(treeUnder(fs, s.restore ? kBackup : kStore), source) << qPrintable(trace);
        // A journal left behind would be taken up by the next start although the replacement is
        // over, and staged files would lie among the user's own for good.
        EXPECT_FALSE(fs.contents(kJournal)) << qPrintable(trace);
        for (const QString& path : fs.paths())
            EXPECT_FALSE(path.contains(kReplaceStagingName)) << qPrintable(trace) << " " << qPrintable(path);
    }

    FakeClock clock;
};

TEST_F(StagedReplacementTest, ReplacesExactlyTheSetAndKeepsEverythingElse) {
    for (const Scenario& s : kScenarios) {
        SCOPED_TRACE(s.what);
        FakeFileSystem fs;
        makeFolders(fs, s);
        const ReplaceRequest request = requestFor(s);
        const ReplaceReport report = replace(fs, request);
        ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);
        const Tree source = sourceOf(s);
        const Tree target = targetOf(s);
        EXPECT_EQ(treeUnder(fs, s.restore ? kStore : kBackup),
                  expectedAfter(target, source, s.kind, s.sheet, request.withRootFiles));
        // Counts the files that came in, not those removed. Restoring sheet 1 gives 2,
        // "Group1/Group.1" and "Lists/1L9/Group.1", although the live "Group1/Thumb.1" and
        // "Lists/1L7/Group.1" vanish in the same run.
        EXPECT_EQ(report.filesCopied, setPart(source, s.kind, s.sheet, request.withRootFiles).size());
        expectOneCompleteSet(fs, s, s.what);
    }
}

TEST_F(StagedReplacementTest, TheSlotsAndRingsAreReplacedWhereTheStoreReadsThem) {
    FakeFileSystem fs;
    addTree(fs, kBackup, {{"Clips/Clip1.img", "backed up slot"}, {"Group99/Group.1", "backed up history"}});
    fs.addFile(kData + QStringLiteral("/Clips/Clip1.img"), "live slot");
    fs.addFile(kData + QStringLiteral("/Clips/Clip2.img"), "live slot 2");
    const StoreRoots roots{kData, kStore, true};
    ReplaceRequest request;
    request.source = SetPlace::plain(kBackup, kData);
    // Built from the store's own folders, this target puts "Clips" and "Group99" directly below
    // kData, beside kStore. The backup has them below its single root, so the same relative path
    // leads to different places on the two sides.
    request.target = SetPlace::of(StoreFolders::from(roots, sheetFoldersFor(roots, 0)), kData);
    ASSERT_TRUE(replace(fs, request).ok());
    // "Clip2.img" has no counterpart in the backup and must be gone: the slots are replaced as a
    // set, not merged file by file.
    EXPECT_EQ(treeUnder(fs, kData + QStringLiteral("/Clips")), (Tree{{"Clip1.img", "backed up slot"}}));
    EXPECT_EQ(treeUnder(fs, kData + QStringLiteral("/Group99")), (Tree{{"Group.1", "backed up history"}}));
    EXPECT_FALSE(fs.exists(kStore + QStringLiteral("/Clips")));
}

TEST_F(StagedReplacementTest, AFileThatCannotBeCopiedStopsWithItsNameAndChangesNothing) {
    FakeFileSystem fs;
    makeFolders(fs);
    // The refused file is one of several in the restore, so others may already be staged when it
    // fails. The store still keeps its old set, since no rename into it happens before every copy
    // has succeeded.
    fs.failAlways(FileOp::Copy, kBackup + QStringLiteral("/Group97/2023_12_24"), FileError::AccessDenied);
    const Scenario s{"restore", BackupKind::AllData, 0, true};
    const ReplaceReport report = replace(fs, requestFor(s));
    EXPECT_EQ(report.fault.error, FileError::AccessDenied);
    EXPECT_EQ(report.fault.path, kBackup + QStringLiteral("/Group97/2023_12_24"));
    EXPECT_EQ(treeUnder(fs, kStore), kLive);
    expectOneCompleteSet(fs, s, QStringLiteral("copy refused"));
}

TEST_F(StagedReplacementTest, ARenameThatFailsIsSetBackAtOnce) {
    struct Case {
        Scenario s;
        QString refused;  // the rename that fails: a file's, or a whole folder's after others went in
    };
    // The three cases fail at different kinds of rename. "Keys.dat" exists on both sides and is
    // swapped as a file. "Group97" is missing from the empty backup and comes in as a whole
    // folder. "Lists/10L7" is missing too, but its parent "Lists" is already there with another
    // column.
    for (const Case& c : {Case{{"restore", BackupKind::AllData, 0, true},
                               kStore + QStringLiteral("/Keys.dat")},
                          Case{{"backup to an empty folder", BackupKind::AllData, 0, false, true},
                               kBackup + QStringLiteral("/Group97")},
                          Case{{"backup over an older one", BackupKind::AllData, 0, false},
                               kBackup + QStringLiteral("/Lists/10L7")}}) {
        SCOPED_TRACE(c.s.what);
        FakeFileSystem fs;
        makeFolders(fs, c.s);
        fs.failAlways(FileOp::Move, c.refused, FileError::Busy);
        const ReplaceReport report = replace(fs, requestFor(c.s));
        EXPECT_EQ(report.fault.error, FileError::Busy);
        EXPECT_EQ(report.fault.path, c.refused);
        // Compared while the failure is still in force and before any recovery has run, so it must
        // be Replace itself that put the old set back.
        EXPECT_EQ(treeUnder(fs, c.s.restore ? kStore : kBackup), targetOf(c.s));
        fs.clearFailures();
        expectOneCompleteSet(fs, c.s, QStringLiteral("rename refused"));
    }
}

// A folder the target lacks comes in with one rename, however many files it holds.
TEST_F(StagedReplacementTest, AFolderTheTargetLacksComesInWhole) {
    FakeFileSystem fs;
    Tree live = kLive;
    for (int n = 0; n < 50; ++n) live.insert(QStringLiteral("Group3/Group.%1").arg(n), "clip");
    addTree(fs, kStore, live);
    // The backup folder has not been created at all; to the replacement that is the same as an
    // empty one.
    const ReplaceReport report = replace(fs, requestFor({"backup", BackupKind::AllData, 0, false, true}));
    ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);
    EXPECT_EQ(treeUnder(fs, kBackup), expectedAfter({}, live, BackupKind::AllData, 0, true));
    // Group1, Group3, Group10, Group20, Group97, Clips, 1L7 and 10L7, then Keys.dat and Groups.dat.
    const auto moves = std::count_if(fs.calls().cbegin(), fs.calls().cend(),
                                     [](const FileCall& call) { return call.op == FileOp::Move; });
    // The set holds 60 files, 10 from kLive and the 50 added clips, so one rename for each file
    // would give 60. Eight folders and two root files make 10. "Lists" is not moved as a whole;
    // its columns go one by one, which is why 1L7 and 10L7 count separately.
    EXPECT_EQ(moves, 10);
}

// A journal of the form before whole folders is still finished.
TEST_F(StagedReplacementTest, AJournalOfTheFirstFormIsFinished) {
    FakeFileSystem fs;
    makeFolders(fs);
    const QString staging = kStore + u'/' + kReplaceStagingName.toString();
    fs.addFile(staging + QStringLiteral("/new/Keys.dat"), "restored keys");
    // Journal fields are separated by tabs and records by line breaks, so paths are
    // percent-encoded with only the slash kept readable. The space in the data folder's path
    // becomes %20, and a tab in a file name could not split a field.
    const auto field = [](const QString& path) { return path.toUtf8().toPercentEncoding("/"); };
    // A file record names three places in order: where the file belongs, where its new content is
    // staged, and where the old content goes. "end" closes the journal, so one that was cut off
    // can be recognised.
    fs.addFile(kJournal, "Ovanta replacement 1\nphase\tswap\nstaging\t" + field(staging) + "\nfile\t" +
                             field(kStore + QStringLiteral("/Keys.dat")) + '\t' +
                             field(staging + QStringLiteral("/new/Keys.dat")) + '\t' +
                             field(staging + QStringLiteral("/old/Keys.dat")) + "\nend\n");
    EXPECT_EQ(FinishInterruptedReplacement(fs, kData, {kBackup}), ReplacementRecovery::Finished);
    Tree expected = kLive;
    expected[QStringLiteral("Keys.dat")] = "restored keys";
    EXPECT_EQ(treeUnder(fs, kStore), expected);
    EXPECT_FALSE(fs.contents(kJournal));
}

TEST_F(StagedReplacementTest, ALinkWhereASetFolderGoesIsNeverFollowed) {
    FakeFileSystem fs;
    makeFolders(fs);
    // kOld has no "Group10", so without the link the folder would come in with a single rename.
    // Writing through the link would put clips wherever it points, so the replacement stops and
    // names it. A link found in the source is merely skipped, as the next test shows.
    fs.addLink(kBackup + QStringLiteral("/Group10"));
    const Scenario s{"backup", BackupKind::AllData, 0, false};
    const ReplaceReport report = replace(fs, requestFor(s));
    EXPECT_EQ(report.fault.error, FileError::SpecialFile);
    EXPECT_EQ(report.fault.path, kBackup + QStringLiteral("/Group10"));
    EXPECT_TRUE(fs.exists(kBackup + QStringLiteral("/Group10")));
    for (const QString& path : fs.paths()) EXPECT_FALSE(path.contains(kReplaceStagingName)) << qPrintable(path);
    EXPECT_FALSE(fs.contents(kJournal));
}

TEST_F(StagedReplacementTest, WhatALinkOrSpecialFileOfTheBackupWouldReplaceIsKept) {
    // Each entry of the backup is no plain file or folder; the live entry of its name stays.
    const struct {
        const char* backupEntry;
        bool link;
        QStringList kept;  // of the live store
    } cases[] = {
        {"Group10", true, {"Group10/Group.3"}},
        {"Lists/1L7", true, {"Lists/1L7/Group.1"}},
        {"Clips/Clip1.img", false, {"Clips/Clip1.img"}},
        {"Group1/Group.1", true, {"Group1/Group.1"}},
        {"keys.DAT", false, {"Keys.dat"}},
    };
    FakeFileSystem fs;
    addTree(fs, kStore, kLive);
    Tree backup = kOld;
    // These two names are taken out of the backup so that a link and a special file can stand in
    // their place.
    backup.remove(QStringLiteral("Group1/Group.1"));
    backup.remove(QStringLiteral("Keys.dat"));
    addTree(fs, kBackup, backup);
    QStringList skipped;
    // By the plain rule, live files that the backup lacks would be removed, "Group10/Group.3"
    // among them. The loop below puts those back that an unusable entry of the backup stands for.
    // "keys.DAT" protects "Keys.dat", so the names are matched without regard to case.
    Tree expected = expectedAfter(kLive, backup, BackupKind::AllData, 0, true);
    for (const auto& c : cases) {
        const QString path = kBackup + u'/' + QString::fromLatin1(c.backupEntry);
        c.link ? fs.addLink(path) : fs.addSpecialFile(path);
        skipped << path;
        for (const QString& live : c.kept) expected.insert(live, kLive.value(live));
    }
    const ReplaceReport report = replace(fs, requestFor({"restore", BackupKind::AllData, 0, true}));
    ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);
    EXPECT_EQ(treeUnder(fs, kStore), expected);
    skipped.sort();
    // Both lists are sorted before comparing because the order of the report is not part of what
    // is tested.
    QStringList reported = report.skipped;
    reported.sort();
    EXPECT_EQ(reported, skipped);
    EXPECT_FALSE(fs.contents(kJournal));
}

TEST_F(StagedReplacementTest, NestedFoldersAreRefusedBeforeAnythingIsWritten) {
    FakeFileSystem fs;
    makeFolders(fs);
    const QList<FileCall> before = fs.calls();
    ReplaceRequest request = requestFor(kScenarios[0]);
    // A target inside the source would have the copy feed on its own output, with the staging
    // folder lying in the very set being read.
    request.target = SetPlace::plain(kStore + QStringLiteral("/Group3"), kData);
    EXPECT_EQ(replace(fs, request).fault.error, FileError::Other);
    // Not one more call reached the file system, not even a listing, so the refusal rests on the
    // paths alone.
    EXPECT_EQ(fs.calls().size(), before.size());
    EXPECT_EQ(treeUnder(fs, kStore), kLive);
}

// Every file under a folder of the disk, links as "link".
Tree treeOnDisk(const QString& folder) {
    Tree tree;
    // Hidden entries are included because the staging folder's name starts with a dot and a
    // leftover must show up. System brings in broken links as well. Without FollowSymlinks the
    // iterator does not descend into linked folders.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // isDir follows a link, so a link to a folder would pass for a folder and go missing from
        // the tree. Asking isSymLink too keeps it in as "link".
        if (info.isDir() && !info.isSymLink()) continue;
        QFile file(path);
        tree.insert(path.sliced(folder.size() + 1),
                    info.isSymLink() ? QByteArray("link") : (file.open(QIODevice::ReadOnly) ? file.readAll() : "?"));
    }
    return tree;
}

TEST_F(StagedReplacementTest, OnTemporaryFoldersTheSetIsReplacedAndLinksAreNotFollowed) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString data = temporary.path() + QStringLiteral("/data");
    const QString store = data + QStringLiteral("/Clip_Data"), backup = temporary.path() + QStringLiteral("/backup");
    const QString outside = temporary.path() + QStringLiteral("/outside");
    ovanta::platform::LinuxFileSystem fs;
    // An ASSERT that fails in here ends only this lambda, not the test. The folder has to be made
    // before each file, since the trees name files only.
    const auto write = [&](const QString& folder, const Tree& tree) {
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            const QString path = folder + u'/' + it.key();
            ASSERT_EQ(fs.makeFolderPath(path.left(path.lastIndexOf(u'/')), FolderAccess::Default), FileError::None);
            ASSERT_EQ(fs.writeFileAtomic(path, it.value()), FileError::None);
        }
    };
    write(store, kLive);
    write(backup, kOld);
    write(outside, {{"precious.txt", "not the store's"}});
    // A link among the old backup's clips that points out of the set.
    ASSERT_EQ(QFile::link(outside, backup + QStringLiteral("/Group1/elsewhere")), true);

    BackupProgress progress(clock, {});
    ReplaceRequest request;
    request.source = SetPlace::plain(store, data);
    // Kind and withRootFiles keep their defaults, which the expectation below takes to be all data
    // with the root files.
    request.target = SetPlace::plain(backup, data);
    const ReplaceReport report = StagedReplacement(fs, data, {}, progress).Replace(request);
    ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);

    Tree expected = expectedAfter(kOld, kLive, BackupKind::AllData, 0, true);
    // The link is not one of the clips, so it stays where it was while "Group1" around it gets its
    // new files. The report lists it under left, and the folder it points to keeps its file.
    expected.insert(QStringLiteral("Group1/elsewhere"), "link");
    EXPECT_EQ(treeOnDisk(backup), expected);
    EXPECT_EQ(treeOnDisk(store), kLive);
    EXPECT_EQ(treeOnDisk(outside), (Tree{{"precious.txt", "not the store's"}}));
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/Recovery/") + kReplacementJournalName.toString()));
    EXPECT_FALSE(QFileInfo::exists(backup + u'/' + kReplaceStagingName.toString()));
    EXPECT_TRUE(report.left.contains(backup + QStringLiteral("/Group1/elsewhere")));
}

// The real file system copies on several threads; one file that fails among many.
class OneCopyFails final : public ovanta::platform::LinuxFileSystem {
public:
    explicit OneCopyFails(QString failing) : failing_(std::move(failing)) {}
    ovanta::platform::FileResult<qint64> copyFileUnsynced(const QString& from, const QString& to) override {
        // Fails before anything is written, and only for the one path with this ending. All other
        // files go through the real copy.
        if (from.endsWith(failing_)) return {0, FileError::DiskFull};
        return LinuxFileSystem::copyFileUnsynced(from, to);
    }

private:
    // Const because several copying threads read it at the same time without a lock.
    const QString failing_;
};

TEST_F(StagedReplacementTest, ManyFilesCopiedAtOnceArriveWholeOrNotAtAll) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString data = temporary.path() + QStringLiteral("/data");
    const QString store = data + QStringLiteral("/Clip_Data"), backup = temporary.path() + QStringLiteral("/backup");
    Tree live;
    // Spreads 900 files evenly, 300 to each of three folders. For n = 451 the folder is 451 % 3 +
    // 1 = 2 and the clip 451 / 3 = 150, the file made to fail below; it holds "451" twice.
    // Contents and lengths vary with n, so a file that arrives under the wrong name or cut short
    // shows in the comparison.
    for (int n = 0; n < 900; ++n)
        live.insert(QStringLiteral("Group%1/Group.%2").arg(n % 3 + 1).arg(n / 3), QByteArray::number(n).repeated(n % 50 + 1));
    const Tree old{{"Group1/Group.1", "old a1"}, {"Group5/Group.2", "old a5"}};
    ovanta::platform::LinuxFileSystem plain;
    for (const auto& [folder, tree] : {std::pair{store, live}, std::pair{backup, old}}) {
        for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
            const QString path = folder + u'/' + it.key();
            ASSERT_EQ(plain.makeFolderPath(path.left(path.lastIndexOf(u'/')), FolderAccess::Default), FileError::None);
            ASSERT_EQ(plain.writeFileAtomic(path, it.value()), FileError::None);
        }
    }
    ReplaceRequest request;
    request.source = SetPlace::plain(store, data);
    request.target = SetPlace::plain(backup, data);
    const QString journal = data + QStringLiteral("/Recovery/") + kReplacementJournalName.toString();

    // A file that fails stops the copy with its name; the old backup stays as it was.
    {
        // This failing run works on the same backup as the good one after it, so it also shows
        // that a failed attempt does not stand in the way of a second.
        OneCopyFails fs(QStringLiteral("/Group2/Group.150"));
        BackupProgress progress(clock, {});
        const ReplaceReport report = StagedReplacement(fs, data, {}, progress).Replace(request);
        EXPECT_EQ(report.fault.error, FileError::DiskFull);
        // A full disk is the target's: the file is named where it was going.
        EXPECT_EQ(report.fault.path, backup + QStringLiteral("/Group2/Group.150"));
        EXPECT_LT(report.filesCopied, qint64(live.size()));
        EXPECT_EQ(treeOnDisk(backup), old);
        EXPECT_FALSE(QFileInfo::exists(journal));
    }
    // Every file arrives, and the bar counts each one.
    BackupProgress progress(clock, {});
    const ReplaceReport report = StagedReplacement(plain, data, {}, progress).Replace(request);
    ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);
    EXPECT_EQ(report.filesCopied, qint64(live.size()));
    EXPECT_EQ(progress.ProgressCount, progress.ProgressTotal);
    // Equal to the live tree with nothing over: the old "Group1/Group.1" has been replaced and
    // "Group5/Group.2", which the store lacks, is gone.
    EXPECT_EQ(treeOnDisk(backup), live);
    EXPECT_EQ(treeOnDisk(store), live);
    EXPECT_FALSE(QFileInfo::exists(journal));
}

// The real copy cuts a file short after the listing; the copies run on several threads.
class OneFileShrinks final : public ovanta::platform::LinuxFileSystem {
public:
    explicit OneFileShrinks(QString shrinking) : shrinking_(std::move(shrinking)) {}
    ovanta::platform::FileResult<qint64> copyFileUnsynced(const QString& from, const QString& to) override {
        // The listing has already noted the file's size when the copy starts, so cutting it to one
        // byte here makes the copied length disagree with the listed one.
        if (from.endsWith(shrinking_)) QFile::resize(from, 1);
        return LinuxFileSystem::copyFileUnsynced(from, to);
    }

private:
    // Read by several copying threads at once, hence const.
    const QString shrinking_;
};

TEST_F(StagedReplacementTest, OnDiskAFileCutShortSinceTheListingStopsTheCopyWithItsName) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString data = temporary.path() + QStringLiteral("/data");
    const QString store = data + QStringLiteral("/Clip_Data"), backup = temporary.path() + QStringLiteral("/backup");
    ovanta::platform::LinuxFileSystem plain;
    // The file to be cut is n = 301: folder 301 % 3 + 1 = 2, clip 301 / 3 = 100. It is written
    // with 100 + 301 = 401 bytes, so one byte is plainly too few.
    for (int n = 0; n < 600; ++n) {
        const QString path = store + QStringLiteral("/Group%1/Group.%2").arg(n % 3 + 1).arg(n / 3);
        ASSERT_EQ(plain.makeFolderPath(path.left(path.lastIndexOf(u'/')), FolderAccess::Default), FileError::None);
        ASSERT_EQ(plain.writeFileAtomic(path, QByteArray(100 + n, 'c')), FileError::None);
    }
    ReplaceRequest request;
    request.source = SetPlace::plain(store, data);
    request.target = SetPlace::plain(backup, data);
    OneFileShrinks fs(QStringLiteral("/Group2/Group.100"));
    BackupProgress progress(clock, {});
    const ReplaceReport report = StagedReplacement(fs, data, {}, progress).Replace(request);
    EXPECT_EQ(report.fault.error, FileError::Changed);
    // The change happened in the source, so the fault names the source file. A full disk, in the
    // test above, is named at the target instead.
    EXPECT_EQ(report.fault.path, store + QStringLiteral("/Group2/Group.100"));
    // There was no backup before this run, so no file at all may be there after it. A folder that
    // does not exist gives an empty tree as well.
    EXPECT_EQ(treeOnDisk(backup), Tree{});
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/Recovery/") + kReplacementJournalName.toString()));
}

// The checks list the sets once and hand them to the copy, which does not list the source again;
// what changed in the source since is still told, and the target keeps its set.
TEST_F(StagedReplacementTest, ASetListedBeforeIsCopiedAndWhatChangedSinceIsTold) {
    const QString clip = kStore + QStringLiteral("/Group1/Group.1");
    struct Case {
        const char* what;
        // Runs between the listing and the replacement, in the gap where the user may still be
        // working on the store.
        std::function<void(FakeFileSystem&)> change;
        FileError error;  // None: the copy goes through
    };
    const QList<Case> cases{
        {"unchanged", [](FakeFileSystem&) {}, FileError::None},
        {"a clip grown", [&](FakeFileSystem& fs) { fs.addFile(clip, "live a1, longer now"); }, FileError::Changed},
        {"a clip gone", [&](FakeFileSystem& fs) { fs.removeFile(clip); }, FileError::NotFound},
    };
    const Scenario s = kScenarios[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeFileSystem fs;
        makeFolders(fs, s);
        ReplaceRequest request = requestFor(s);
        BackupSets sets(fs);
        // Both sets are handed over in the request, as the checks before a backup would do. The
        // listing happens before the change, so it still describes the old state of the clip, 7
        // bytes long.
        request.sourceSet = sets.Collect(request.source, request.withRootFiles).value;
        request.targetSet = sets.Collect(request.target, true).value;
        c.change(fs);
        // Making the folders and listing the sets may have left calls of their own on record. Only
        // those from here on belong to the replacement.
        const qsizetype before = fs.calls().size();
        const ReplaceReport report = replace(fs, request);
        for (qsizetype i = before; i < fs.calls().size(); ++i) {
            const FileCall& call = fs.calls()[i];
            // Listing the target again is allowed; only the source must not be listed a second
            // time. A changed or missing clip therefore has to be noticed while it is being
            // copied.
            EXPECT_FALSE(call.op == FileOp::ListItems && call.path.startsWith(kStore)) << qPrintable(call.path);
        }
        EXPECT_EQ(report.fault.error, c.error);
        if (c.error == FileError::None) {
            EXPECT_EQ(treeUnder(fs, kBackup), expectedAfter(kOld, kLive, s.kind, s.sheet, true));
            continue;
        }
        EXPECT_EQ(report.fault.path, clip);
        EXPECT_EQ(treeUnder(fs, kBackup), kOld);
        EXPECT_FALSE(fs.contents(kJournal));
        for (const QString& path : fs.paths()) EXPECT_FALSE(path.contains(kReplaceStagingName)) << qPrintable(path);
    }
}

// A replacement cut short earlier is finished first; sets listed before that are listed again.
TEST_F(StagedReplacementTest, SetsListedBeforeAnEarlierReplacementIsFinishedAreListedAgain) {
    FakeFileSystem fs;
    makeFolders(fs);
    ReplaceRequest request = requestFor(kScenarios[0]);
    BackupSets sets(fs);
    // Taken while the store still holds "live keys", 9 bytes. Finishing the earlier replacement
    // makes that 13 bytes, so these lists are out of date by the time the copy begins.
    request.sourceSet = sets.Collect(request.source, true).value;
    request.targetSet = sets.Collect(request.target, true).value;
    // The earlier one brings a restored "Keys.dat" into the store.
    const QString staging = kStore + u'/' + kReplaceStagingName.toString();
    fs.addFile(staging + QStringLiteral("/new/Keys.dat"), "restored keys");
    const auto field = [](const QString& path) { return path.toUtf8().toPercentEncoding("/"); };
    fs.addFile(kJournal, "Ovanta replacement 2\nphase\tswap\nstaging\t" + field(staging) + "\nfile\t" +
                             field(kStore + QStringLiteral("/Keys.dat")) + '\t' +
                             field(staging + QStringLiteral("/new/Keys.dat")) + '\t' +
                             field(staging + QStringLiteral("/old/Keys.dat")) + "\nend\n");
    const ReplaceReport report = replace(fs, request);
    ASSERT_TRUE(report.ok()) << qPrintable(report.fault.path);
    // The backup gets the restored content, which proves the order: finish the earlier
    // replacement, list again, then copy. With the old list the differing size would have ended
    // the run with Changed.
    EXPECT_EQ(fs.contents(kBackup + QStringLiteral("/Keys.dat")), "restored keys");
    EXPECT_FALSE(fs.contents(kJournal));
}

// A stop after any single file operation, then a start: the target holds one complete set.
TEST_F(StagedReplacementTest, AStopAnywhereLeavesOneCompleteSetAfterTheNextStart) {
    for (const Scenario& s : kScenarios) {
        FakeFileSystem clean;
        makeFolders(clean, s);
        // With -1 no call fails, so this run only counts the file operations of a complete
        // replacement. That number is the limit of the loop below.
        FailingAt counting(clean, -1);
        ASSERT_TRUE(replace(counting, requestFor(s)).ok());
        // Guards against an empty test: with hardly any calls counted, the loop would prove next
        // to nothing.
        ASSERT_GT(counting.calls(), 20);
        QSet<ReplacementRecovery> outcomes;
        for (int stop = 0; stop < counting.calls(); ++stop) {
            FakeFileSystem fs;
            makeFolders(fs, s);
            // The stop has to hold for later calls too. If only one call failed, Replace would set
            // things right by itself and leave nothing for the next start to do.
            FailingAt failing(fs, stop, FailingAt::After::StopAll);
            replace(failing, requestFor(s));
            // Confirms that the run really got as far as the chosen call, which relies on every
            // run making the same calls in the same order.
            ASSERT_TRUE(failing.failed());
            fs.clearFailures();
            // Goes to the fake directly, past the wrapper, as a new start of the program would.
            // kBackup is passed because in the backup scenarios the target lies outside kData.
            const ReplacementRecovery outcome = FinishInterruptedReplacement(fs, kData, {kBackup});
            EXPECT_NE(outcome, ReplacementRecovery::Failed);
            EXPECT_NE(outcome, ReplacementRecovery::Damaged);
            outcomes.insert(outcome);
            expectOneCompleteSet(fs, s, QStringLiteral("%1, stop at %2").arg(QString::fromUtf8(s.what)).arg(stop));
        }
        // Both outcomes must occur in each scenario. This shows that the stops fell on either side
        // of the point where a replacement is completed instead of given up, so both ways of
        // recovery were tried.
        EXPECT_TRUE(outcomes.contains(ReplacementRecovery::Dropped)) << s.what;
        EXPECT_TRUE(outcomes.contains(ReplacementRecovery::Finished)) << s.what;
    }
}

TEST_F(StagedReplacementTest, AStartStoppedInTurnIsFinishedByTheNextOne) {
    const Scenario s = kScenarios[3];
    FakeFileSystem clean;
    makeFolders(clean);
    FailingAt counting(clean, -1);
    replace(counting, requestFor(s));
    // Takes every fifth stop, as each of them goes through a full inner loop of stopped
    // recoveries.
    for (int stop = 0; stop < counting.calls(); stop += 5) {
        // Has no limit of its own, because the length of a recovery depends on where the
        // replacement stopped. If the recovery makes 3 calls, recoveryStop 0, 1 and 2 interrupt
        // it, 3 is never reached, and the break at the bottom ends the loop.
        for (int recoveryStop = 0;; ++recoveryStop) {
            FakeFileSystem fs;
            makeFolders(fs);
            FailingAt failing(fs, stop, FailingAt::After::StopAll);
            replace(failing, requestFor(s));
            fs.clearFailures();
            FailingAt failingStart(fs, recoveryStop, FailingAt::After::StopAll);
            FinishInterruptedReplacement(failingStart, kData, {kBackup});
            const bool stopped = failingStart.failed();
            fs.clearFailures();
            // This second start runs undisturbed and must cope with whatever the first left half
            // done, so each recovery step has to bear being repeated.
            FinishInterruptedReplacement(fs, kData, {kBackup});
            expectOneCompleteSet(fs, s, QStringLiteral("stop at %1, then at %2").arg(stop).arg(recoveryStop));
            if (!stopped) break;
        }
    }
}

TEST_F(StagedReplacementTest, ADamagedJournalTouchesNothing) {
    FakeFileSystem fs;
    makeFolders(fs);
    const QString& journal = kJournal;
    // Each journal breaks the format in its own way. The first has no staging line, the second
    // gives a staging path that is no staging folder, and the last ends in the middle of a record
    // without "end".
    for (const QByteArray& bytes :
         {QByteArray("Ovanta replacement 1\nphase\tswap\nfile\t/home/u/x\t\t/etc/passwd\nend\n"),
          QByteArray("Ovanta replacement 1\nphase\tcopy\nstaging\t/home/u\nend\n"),
          // A whole folder staged outside the staging folders, or in the form that had none.
          QByteArray("Ovanta replacement 2\nphase\tswap\nstaging\t/home/u/.Ovanta-staging\n"
                     "folder\t/home/u/x\t/etc\nend\n"),
          QByteArray("Ovanta replacement 1\nphase\tswap\nstaging\t/home/u/.Ovanta-staging\n"
                     "folder\t/home/u/x\t/home/u/.Ovanta-staging/new/x\nend\n"),
          QByteArray("Ovanta replacement 1\nphase\tswap\nfile\t/a\t")}) {
        fs.addFile(journal, bytes);
        EXPECT_EQ(FinishInterruptedReplacement(fs, kData, {kBackup}), ReplacementRecovery::Damaged);
        EXPECT_EQ(treeUnder(fs, kStore), kLive);
        // A damaged journal stays in place byte for byte. One that can be read but names a place
        // outside is renamed instead, as the next test shows.
        EXPECT_EQ(fs.contents(journal), bytes);
    }
}

// A journal that names a file or folder outside the data folders (after links) is set aside and
// never acted on; one that stays inside is finished.
TEST_F(StagedReplacementTest, AJournalNamingAPlaceOutsideTheStoreIsSetAside) {
    struct Case {
        const char* what;
        const char* staging;  // below the temporary folder
        const char* target;   // below the temporary folder
        bool keepsNothing;    // the target only goes: no new content is staged for it
    };
    // Two of the paths look right as plain text. "data/Clip_Data/../../outside" begins with the
    // store's path but climbs back up to "outside", and "data2" begins with "data" without lying
    // in it. The case with "Linked" can only be told by following the link on disk.
    const Case cases[] = {
        {"the good case", "data/Clip_Data/.Ovanta-staging", "data/Clip_Data/Keys.dat", false},
        {"a file outside", "data/Clip_Data/.Ovanta-staging", "outside/precious.txt", true},
        {"a way out through \"..\"", "data/Clip_Data/.Ovanta-staging", "data/Clip_Data/../../outside/precious.txt",
         false},
        {"a folder beside that begins alike", "data/Clip_Data/.Ovanta-staging", "data2/precious.txt", false},
        {"a link in the store that points out", "data/Clip_Data/.Ovanta-staging", "data/Clip_Data/Linked/precious.txt",
         false},
        {"staging outside", "outside/.Ovanta-staging", "outside/precious.txt", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir temporary;
        ASSERT_TRUE(temporary.isValid());
        const QString root = temporary.path() + u'/';
        const QString data = root + QStringLiteral("data");
        const QString journal = data + QStringLiteral("/Recovery/") + kReplacementJournalName.toString();
        const QString staging = root + QString::fromUtf8(c.staging);
        const QString target = root + QString::fromUtf8(c.target);
        ovanta::platform::LinuxFileSystem fs;
        for (const QString& folder : {data + QStringLiteral("/Clip_Data"), data + QStringLiteral("/Recovery"),
                                      root + QStringLiteral("outside"), root + QStringLiteral("data2"),
                                      staging + QStringLiteral("/new")})
            ASSERT_EQ(fs.makeFolderPath(folder, FolderAccess::Default), FileError::None);
        ASSERT_TRUE(QFile::link(root + QStringLiteral("outside"), data + QStringLiteral("/Clip_Data/Linked")));
        for (const QString& file : {root + QStringLiteral("outside/precious.txt"), root + QStringLiteral("data2/precious.txt"),
                                    data + QStringLiteral("/Clip_Data/Keys.dat")})
            ASSERT_EQ(fs.writeFileAtomic(file, "the user's"), FileError::None);
        const QString staged = staging + QStringLiteral("/new/Keys.dat");
        ASSERT_EQ(fs.writeFileAtomic(staged, "restored"), FileError::None);
        const auto field = [](const QString& path) { return path.toUtf8().toPercentEncoding("/"); };
        // The middle field is empty when the target is only to be taken away. Such a record has no
        // staged content that could give it away, so the target's own path must be checked.
        const QByteArray bytes = "Ovanta replacement 2\nphase\tswap\nstaging\t" + field(staging) + "\nfile\t" +
                                 field(target) + '\t' + (c.keepsNothing ? QByteArray() : field(staged)) + '\t' +
                                 field(staging + QStringLiteral("/old/Keys.dat")) + "\nend\n";
        ASSERT_EQ(fs.writeFileAtomic(journal, bytes), FileError::None);

        const ReplacementRecovery outcome = FinishInterruptedReplacement(fs, data, {});
        // Compares addresses, which works because c is a reference into the array. The good case
        // must therefore stay first; it shows that the others are turned down for their paths and
        // not for the form of the journal.
        if (&c == &cases[0]) {
            EXPECT_EQ(outcome, ReplacementRecovery::Finished);
            EXPECT_EQ(fs.readFile(target).value, "restored");
        } else {
            EXPECT_EQ(outcome, ReplacementRecovery::SetAside) << c.what;
            // The journal keeps its exact bytes under the new name, and the staged file stays as
            // well, so nothing is lost that could still be sorted out by hand.
            EXPECT_EQ(fs.readFile(journal + kSetAsideEnding.toString()).value, bytes) << c.what;
            EXPECT_EQ(fs.readFile(staged).value, "restored") << c.what;
        }
        // Holds for both outcomes: no later start finds the journal under its usual name and tries
        // it again.
        EXPECT_FALSE(fs.exists(journal)) << c.what;
        for (const char* file : {"outside/precious.txt", "data2/precious.txt"})
            EXPECT_EQ(fs.readFile(root + QString::fromUtf8(file)).value, "the user's") << c.what << ": " << file;
    }
}

TEST(NestedFoldersTest, FoldersInsideEachOtherAreTold) {
    struct Case {
        const char* a;
        const char* b;
        bool nested;
    };
    // The order of the two folders does not matter, and a folder counts as nested in itself. Dots
    // are resolved first, so "/data/./x/../Clip_Data" is "/data/Clip_Data". Names are compared
    // whole and with their case, which keeps "Clip_Data2" and "clip_data" apart from "Clip_Data".
    const QList<Case> cases{{"/data/Clip_Data", "/data/Clip_Data/Group3", true},
                            {"/data/Clip_Data/Group3/", "/data/Clip_Data", true},
                            {"/data/Clip_Data", "/data/Clip_Data/", true},
                            {"/data/./x/../Clip_Data", "/data/Clip_Data/Backup", true},
                            {"/data/Clip_Data", "/data/Clip_Data2", false},
                            {"/data/clip_data", "/data/Clip_Data/Group3", false},
                            {"/", "/data", true},
                            {"relative/Clip_Data", "/data", false}};
    for (const Case& c : cases)
        EXPECT_EQ(foldersNested(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.nested) << c.a << " " << c.b;

    const StoreRoots cloud{kData, QStringLiteral("/home/u/OneDrive/Clips"), true};
    // The clips of this store lie in another folder, while its slots stay below kData. A place can
    // thus consist of several folders, and placesNested has to look at each; comparing the main
    // folder alone would miss a backup put among the slots.
    const SetPlace store = SetPlace::of(StoreFolders::from(cloud, sheetFoldersFor(cloud, 0)), kData);
    EXPECT_TRUE(placesNested(store, SetPlace::plain(kData + QStringLiteral("/Clips/Backup"), kData)))
        << "the slots lie in the root data folder";
    EXPECT_FALSE(placesNested(store, SetPlace::plain(QStringLiteral("/media/usb/Backup"), kData)));
}

}  // namespace
