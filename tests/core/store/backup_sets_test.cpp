/*
 * Checks which files of a store belong to a backup set, how they are counted and erased, and how
 * progress is reported meanwhile. A SetPlace says where the store and the data folder lie, and the
 * kind and sheet fields of BackupSets, assigned before the call, choose the set. Counting runs on
 * the fake and on the real file system; the erase tests use the fake alone, so that links and
 * failing deletes can be arranged. The random test compares the erase with belongs(), a second
 * statement of the same rules, so a change of the rules has to be made in both places.
 */
#include "core/store/backup_sets.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::FileError;
using ovanta::platform::FolderAccess;
using ovanta::platform::LinuxFileSystem;
using ovanta::testing::FakeClock;
using ovanta::testing::FakeFileSystem;

const QString kData = QStringLiteral("/home/u/.local/share/Nimbal Software/Tolvane_Data");
const QString kStore = kData + QStringLiteral("/Clip_Data");

// A path that ends in a slash makes an empty folder, and its size is then ignored.
struct FileSpec {
    const char* path;  // under the store
    int size;
};

struct SetCase {
    const char* what;
    QList<FileSpec> files;
    BackupKind kind;
    int sheet;
    qint64 files_;
    // Each file's size rounded up to whole clusters, plus one cluster for each folder counted. A
    // 4097-byte file in Group20 gives 2 + 1 = 3; Group21, which that case does not create, adds
    // nothing.
    qint64 clusters;
};

TEST(BackupSetsTest, CountsFilesAndClustersOfEachKind) {
    const QList<SetCase> cases{
        {"an empty folder still counts the four fixed folders", {}, BackupKind::AllData, 0, 0, 4},
        {"a 4096-byte file is one cluster", {{"Group20/Group.1", 4096}}, BackupKind::HotKeyAndMacroClips, 0, 1, 2},
        {"a 4097-byte file is two", {{"Group20/Group.1", 4097}}, BackupKind::HotKeyAndMacroClips, 0, 1, 3},
        {"an empty file is none", {{"Group21/Group.1", 0}}, BackupKind::HotKeyAndMacroClips, 0, 1, 1},
        {"no planner folder: nothing at all", {{"Group3/Group.1", 10}}, BackupKind::YearPlanner, 0, 0, 0},
        {"an empty planner folder is one cluster", {{"Group97/", 0}}, BackupKind::YearPlanner, 0, 0, 1},
        {"sheet 1 takes 1L7 and 1L45, not 10L7 or 11L3",
         {{"Lists/1L7/Group.1", 1},
          {"Lists/1L45/Group.2", 1},
          {"Lists/10L7/Group.1", 1},
          {"Lists/11L3/Group.1", 1},
          {"Group1/Group.4", 1},
          {"Group10/Group.4", 1}},
         BackupKind::ThisSheet,
         1,
         3,
         6},
        {"all data: columns, sheets, slots, rings, planner and the known root files; hidden files count",
         {{"Lists/3L2/Group.1", 1},
          {"Group0/Group.1", 4097},
          {"Group21/Macros.dat", 1},
          {"Group22/Group.1", 1},
          {"Group100/Group.1", 1},
          {"CopySheet/Group.1", 1},
          {"Clips/Clip1.img", 1},
          {"Group99/.hidden", 1},
          {"Groups.dat", 1},
          {"keys.DAT", 1},
          {"notes.txt", 1}},
         BackupKind::AllData,
         0,
         7,
         // 8 clusters of files; the folders 3L2, Group0, Group21, Clips, Group99 and the
         // missing Group97 and Group98 one each
         15},
    };
    // On the double and on temporary folders of the real file system.
    for (const bool real : {false, true}) {
        for (const SetCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (real ? " (real)" : " (double)"));
            // Each case gets a fresh temporary folder, so files of an earlier case cannot enter
            // its counts; the destructor removes it.
            QTemporaryDir temporary;
            ASSERT_TRUE(temporary.isValid());
            FakeFileSystem fake;
            LinuxFileSystem onDisk;
            // The two file systems are different types, so one arm is cast to the shared base; the
            // other then converts to it and the result can bind to a reference.
            ovanta::platform::FileSystem& fs = real ? static_cast<ovanta::platform::FileSystem&>(onDisk) : fake;
            const QString store = real ? temporary.path() + QStringLiteral("/Clip_Data") : kStore;
            ASSERT_EQ(fs.makeFolderPath(store, FolderAccess::Default), FileError::None);
            for (const FileSpec& file : c.files) {
                const QString path = store + u'/' + QString::fromUtf8(file.path);
                if (path.endsWith(u'/')) {
                    ASSERT_EQ(fs.makeFolderPath(path.chopped(1), FolderAccess::Default), FileError::None);
                    continue;
                }
                // The parent folder is made before the file is written. For a file in the root,
                // such as Groups.dat, the part left of the last slash is the store itself.
                ASSERT_EQ(fs.makeFolderPath(path.left(path.lastIndexOf(u'/')), FolderAccess::Default),
                          FileError::None);
                // A size of 0 gives an empty file, which counts as a file but takes no cluster.
                ASSERT_EQ(fs.writeFileAtomic(path, QByteArray(file.size, 'x')), FileError::None);
            }
            BackupSets sets(fs);
            sets.kind = c.kind;
            sets.sheet = c.sheet;
            const SetPlace place = SetPlace::plain(store, kData);
            EXPECT_EQ(sets.CountFiles(place).value, c.files_);
            // The cluster size is an argument, so the result does not depend on the disk that
            // holds the temporary folder.
            EXPECT_EQ(sets.Countclusters(place, 4096).value, c.clusters);
        }
    }
}

TEST(BackupSetsTest, TheCloudRuleDecidesWhereSlotsAndRingsAreTaken) {
    FakeFileSystem fs;
    fs.addFile(kData + QStringLiteral("/Clips/Clip1.img"), "slot");
    fs.addFile(kData + QStringLiteral("/Group99/Group.1"), "history");
    // The same slot name also exists inside Clip_Data. It must not be collected in place of, or in
    // addition to, the one in the data folder.
    fs.addFile(kStore + QStringLiteral("/Clips/Clip1.img"), "stale");
    // With the last member true, slots and rings are taken from the data folder instead of from
    // the Clip_Data folder below it.
    const StoreRoots roots{kData, kStore, true};
    const SetPlace place = SetPlace::of(StoreFolders::from(roots, sheetFoldersFor(roots, 0)), kData);
    BackupSets sets(fs);
    const auto set = sets.Collect(place);
    ASSERT_TRUE(set.ok());
    QStringList paths;
    for (const SetFile& file : set.value.files) paths << file.path;
    // Lists compare element by element, so this also fixes the order: the slot comes before the
    // history file.
    EXPECT_EQ(paths, (QStringList{kData + "/Clips/Clip1.img", kData + "/Group99/Group.1"}));
}

// The store's own files only: a user's files and folders, links and everything outside the
// set stay, whatever the kind.
TEST(BackupSetsTest, AnEraseKeepsWhatIsNotTheStores) {
    // Many of these sit just beside something a set takes: a file straight in Lists, a folder
    // inside Group3, Group97 or Group20, and Group100, one past the last ring. An erase that went
    // down into subfolders or matched names loosely would take one of them.
    const QStringList users{"notes.txt", "MyFolder/x.doc", "Lists/readme.txt", "Group3/Mine/x.doc",
                            "Group97/Mine/y.doc", "Group20/Mine/z.doc", "Group100/Group.1", "CopySheet/Group.1",
                            "ClipNimbal.def"};
    for (const BackupKind kind : {BackupKind::AllData, BackupKind::ThisSheet, BackupKind::YearPlanner,
                                  BackupKind::HotKeyAndMacroClips}) {
        SCOPED_TRACE(int(kind));
        FakeFileSystem fs;
        for (const QString& user : users) fs.addFile(kStore + u'/' + user, "mine");
        fs.addFile(QStringLiteral("/elsewhere/target.txt"), "outside");
        // The link lies in Group3, which is in the set for AllData and, with sheet 3 chosen below,
        // for ThisSheet as well.
        fs.addLink(kStore + QStringLiteral("/Group3/link"));
        const QStringList store{"Group3/Group.1", "Group3/Thumb.1", "Lists/3L5/Group.1", "Group97/2024_01_05",
                                "Group20/Group.2", "Group21/Group.2", "Clips/Clip3.img", "Keys.dat"};
        for (const QString& file : store) fs.addFile(kStore + u'/' + file, "clip");
        int repaints = 0;
        FakeClock clock;
        BackupProgress progress(clock, [&](qint64, qint64) { ++repaints; });
        BackupSets sets(fs);
        sets.kind = kind;
        sets.sheet = 3;
        const EraseReport report = sets.EraseData(SetPlace::plain(kStore, kData), progress);
        // Files and links that are left behind are no fault: the erase succeeds and lists the link
        // in report.left.
        ASSERT_TRUE(report.fault.ok()) << qPrintable(report.fault.path);
        for (const QString& user : users) EXPECT_TRUE(fs.contents(kStore + u'/' + user)) << qPrintable(user);
        // True for the two kinds that take sheet 3 with its columns, so Group3 and Lists/3L5 are
        // expected to lose their clips for these and to keep them for the others.
        const bool column = kind == BackupKind::AllData || kind == BackupKind::ThisSheet;
        EXPECT_TRUE(fs.exists(kStore + QStringLiteral("/Group3/link")));
        EXPECT_EQ(report.left.contains(kStore + QStringLiteral("/Group3/link")), column) << "told when in the set";
        EXPECT_TRUE(fs.contents(QStringLiteral("/elsewhere/target.txt")));
        EXPECT_TRUE(fs.hasFolder(kStore)) << "it still holds the user's files";
        // Lists/3L5 holds a store file and nothing else, so the emptied folder goes with it; Lists
        // itself still holds readme.txt.
        EXPECT_EQ(fs.exists(kStore + QStringLiteral("/Lists/3L5")), !column);
        EXPECT_EQ(fs.exists(kStore + QStringLiteral("/Group3/Group.1")), !column);
        EXPECT_EQ(fs.exists(kStore + QStringLiteral("/Keys.dat")), kind != BackupKind::AllData);
        EXPECT_EQ(fs.exists(kStore + QStringLiteral("/Group97/2024_01_05")),
                  kind != BackupKind::AllData && kind != BackupKind::YearPlanner);
        EXPECT_TRUE(fs.hasFolder(kStore + QStringLiteral("/Group97"))) << "it still holds the user's folder";
    }
}

// The tree holds store files alone, so no user file keeps a folder alive and the outcome shows
// which emptied folders each kind removes.
TEST(BackupSetsTest, AnEraseRemovesTheFoldersItsKindRemoves) {
    struct Case {
        BackupKind kind;
        // An empty name stands for the store folder itself, which AllData removes once nothing is
        // left in it.
        QStringList gone;
        QStringList kept;
    };
    // Being emptied is not enough for a folder to go: ThisSheet clears Group3 and YearPlanner
    // clears Group97, yet both folders stay. For sheet 3, Lists/3L5 goes and Lists/30L5 stays,
    // because the L has to follow the sheet number directly.
    const QList<Case> cases{
        {BackupKind::AllData, {"Group3", "Lists", "Clips", "Group20", ""}, {}},
        {BackupKind::ThisSheet, {"Lists/3L5"}, {"Group3", "Lists/30L5"}},
        {BackupKind::YearPlanner, {}, {"Group97", "Group3"}},
        {BackupKind::HotKeyAndMacroClips, {"Group20", "Group21"}, {"Group3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        FakeFileSystem fs;
        for (const char* file : {"Group3/Group.1", "Lists/3L5/Group.1", "Lists/30L5/Group.1", "Group97/a_b",
                                    "Group20/Group.2", "Group21/Group.2", "Clips/Clip3.img", "Keys.dat"})
            fs.addFile(kStore + u'/' + QString::fromUtf8(file), "clip");
        FakeClock clock;
        // An empty callback is allowed: the erase then runs without telling anyone its count.
        BackupProgress progress(clock, {});
        BackupSets sets(fs);
        sets.kind = c.kind;
        sets.sheet = 3;
        ASSERT_TRUE(sets.EraseData(SetPlace::plain(kStore, kData), progress).fault.ok());
        const auto at = [](const QString& name) { return name.isEmpty() ? kStore : kStore + u'/' + name; };
        for (const QString& name : c.gone) EXPECT_FALSE(fs.exists(at(name))) << qPrintable(name);
        for (const QString& name : c.kept) EXPECT_TRUE(fs.hasFolder(at(name))) << qPrintable(name);
    }
}

TEST(BackupSetsTest, TheRootDataFolderIsNeverRemovedAndItsSettingsStay) {
    FakeFileSystem fs;
    fs.addFile(kData + QStringLiteral("/ClipNimbal.def"), "settings");
    fs.addFile(kData + QStringLiteral("/Views2.dat"), "views");
    fs.addFile(kData + QStringLiteral("/Groups.dat"), "names");
    FakeClock clock;
    BackupProgress progress(clock, {});
    // The kind is left at its initial value. The test relies on that being AllData, since by the
    // rules no other kind takes a root file such as Groups.dat.
    BackupSets sets(fs);
    // The same path is passed as store and as data folder, so the store is the root data folder
    // here.
    ASSERT_TRUE(sets.EraseData(SetPlace::plain(kData, kData), progress).fault.ok());
    // Reading the contents back also proves that the folder is still there.
    EXPECT_EQ(fs.contents(kData + QStringLiteral("/ClipNimbal.def")), "settings");
    EXPECT_EQ(fs.contents(kData + QStringLiteral("/Views2.dat")), "views");
    EXPECT_FALSE(fs.exists(kData + QStringLiteral("/Groups.dat")));
}

TEST(BackupSetsTest, AFileThatCannotBeDeletedStopsTheEraseWithItsName) {
    FakeFileSystem fs;
    fs.addFile(kStore + QStringLiteral("/Group3/Group.1"), "a");
    fs.addFile(kStore + QStringLiteral("/Group3/Group.2"), "b");
    // Every attempt to remove Group.2 fails, while Group.1 in the same folder can be deleted. The
    // test does not say whether Group.1 is gone afterwards, since that depends on the order in
    // which the files are taken.
    fs.failAlways(ovanta::testing::FileOp::Remove, kStore + QStringLiteral("/Group3/Group.2"),
                  FileError::AccessDenied);
    FakeClock clock;
    BackupProgress progress(clock, {});
    BackupSets sets(fs);
    const EraseReport report = sets.EraseData(SetPlace::plain(kStore, kData), progress);
    EXPECT_EQ(report.fault.error, FileError::AccessDenied);
    EXPECT_EQ(report.fault.path, kStore + QStringLiteral("/Group3/Group.2"));
    EXPECT_TRUE(fs.exists(kStore + QStringLiteral("/Group3/Group.2")));
}

// Whether a file under the store belongs to the set, by the rules written out once more.
bool belongs(const QString& relative, BackupKind kind, int sheet) {
    const QStringList parts = relative.split(u'/');
    // A single part means a file straight in the store folder. Those belong to AllData alone, and
    // then by name in any case, so keys.DAT counts as well as Keys.dat.
    if (parts.size() == 1) {
        return kind == BackupKind::AllData &&
               knownRootFileNames().contains(parts[0], Qt::CaseInsensitive);
    }
    const QString folder = parts[0];
    if (parts.size() == 3 && folder == u"Lists") {
        // A column folder has no dot in its name, so Lists/1L45.bak is a user's folder even for
        // AllData.
        if (parts[1].contains(u'.')) return false;
        if (kind == BackupKind::AllData) return true;
        // The L is part of the prefix: for sheet 1 it is 1L, which accepts 1L7 and refuses 10L7
        // and 11L3.
        return kind == BackupKind::ThisSheet && parts[1].startsWith(QString::number(sheet) + u'L');
    }
    // Deeper paths such as Group1/Sub/x end here. A file straight in Lists has two parts and
    // passes, but gets no number below and so belongs to no kind.
    if (parts.size() != 2) return false;
    static const QRegularExpression group(QStringLiteral("^Group(\\d+)$"));
    const QRegularExpressionMatch match = group.match(folder);
    // Folders without a number get -1, which lies outside each range below and equals no sheet the
    // random test draws.
    const int n = match.hasMatch() ? match.captured(1).toInt() : -1;
    switch (kind) {
        case BackupKind::AllData:
            // Groups 0 to 21 and 97 to 99 are the store's; Group22 and Group100 lie just outside
            // and stay.
            return folder == u"Clips" || (n >= 0 && n <= 21) || (n >= 97 && n <= 99);
        case BackupKind::ThisSheet:
            return n == sheet;
        case BackupKind::YearPlanner:
            return n == 97;
        case BackupKind::HotKeyAndMacroClips:
            return n == 20 || n == 21;
    }
    return false;
}

TEST(BackupSetsTest, AnEraseOfRandomTreesTakesExactlyItsSet) {
    const QStringList folders{"", "Group0", "Group1", "Group10", "Group19", "Group20", "Group21", "Group22",
                              "Group97", "Group98", "Group99", "Group100", "Clips", "CopySheet", "Mine",
                              "Lists", "Lists/1L7", "Lists/10L7", "Lists/11L3", "Lists/1L45.bak", "Group1/Sub",
                              "Lists/1L7/Sub"};
    const QStringList names{"Group.1", "Thumb.1", "Mixer.7", ".hidden", "Keys.dat", "Groups.dat", "notes.txt",
                            "Clip3.img", "ClipNimbal.def", "Hkeys.dat", "x"};
    // The fixed seed gives the same trees on every run, so the round printed with a failure can be
    // reproduced.
    QRandomGenerator random(20261214);
    for (int round = 0; round < 200; ++round) {
        FakeFileSystem fs;
        fs.addFolder(kStore);
        // The upper bound is exclusive, so a tree gets 1 to 39 entries.
        const int count = random.bounded(1, 40);
        for (int i = 0; i < count; ++i) {
            const QString folder = folders[random.bounded(int(folders.size()))];
            const QString name = names[random.bounded(int(names.size()))];
            const QString path = folder.isEmpty() ? kStore + u'/' + name : kStore + u'/' + folder + u'/' + name;
            // About one entry in ten is a link.
            if (random.bounded(10) == 0)
                fs.addLink(path);
            else
                fs.addFile(path, "x");
        }
        // The cast expects the four kinds to have the values 0 to 3. A new kind needs a larger
        // bound here and a branch in belongs().
        const auto kind = BackupKind(random.bounded(4));
        // These numbers share digits with each other and with the folder names above, so a match
        // on part of a number would show up.
        const int sheet = QList<int>{1, 10, 19}[random.bounded(3)];
        QStringList before;
        // The list is read back from the file system and not gathered in the loop above, because
        // the same path can be drawn more than once.
        for (const QString& path : fs.paths())
            if (fs.contents(path) && !fs.hasFolder(path)) before << path;

        FakeClock clock;
        BackupProgress progress(clock, {});
        BackupSets sets(fs);
        sets.kind = kind;
        sets.sheet = sheet;
        ASSERT_TRUE(sets.EraseData(SetPlace::plain(kStore, kData), progress).fault.ok());
        for (const QString& path : before) {
            // The extra character skipped is the slash after the store path, so belongs() gets a
            // path such as Group1/Group.1.
            const QString relative = path.sliced(kStore.size() + 1);
            // Links are never erased, in the set or not.
            const bool link = fs.exists(path) && !fs.readFile(path).ok();
            const bool erased = !fs.exists(path);
            // Equality tests both directions: a file of the set that survived fails just as a
            // foreign file that was erased does.
            EXPECT_EQ(erased, belongs(relative, kind, sheet) && !link)
                << qPrintable(relative) << " kind " << int(kind) << " sheet " << sheet << " round " << round;
        }
    }
}

TEST(BackupProgressTest, RepaintsAtMostTenTimesASecondAndTheLastCountIsShown) {
    FakeClock clock;
    QList<qint64> shown;
    BackupProgress progress(clock, [&](qint64 count, qint64) { shown << count; });
    // The total is set before Reset and still holds afterwards, as the steps count up to it.
    progress.ProgressTotal = 5000;
    progress.Reset();
    for (int i = 0; i < 5000; ++i) {
        progress.Step();
        // The fake clock moves only here, one millisecond for each step, so the number of repaints
        // does not depend on the speed of the machine.
        clock.advance(1);  // 5000 files in 5 seconds
    }
    progress.Flush();
    // One repaint for the start, ten a second over five seconds, and one from Flush for the last
    // count.
    EXPECT_LE(shown.size(), 1 + 50 + 1);
    EXPECT_GE(shown.size(), 50);
    EXPECT_EQ(shown.last(), 5000);
    EXPECT_EQ(progress.ProgressCount, 5000);
    const int before = int(shown.size());
    // The last count has already been shown, so a second Flush must not call back again.
    progress.Flush();
    EXPECT_EQ(shown.size(), before) << "nothing new to show";
}

TEST(BackupProgressTest, TheBarGrowsWithTheCountAndStaysInItsBox) {
    struct Case {
        int box;
        qint64 total, count;
        int width;
    };
    // The bar is 60 wide plus the box times count over total: 60 + 3000 * 5 / 10 = 1560. With 20
    // of 10 that would be 6060, so it is held at the box's 3000. A total of 0 gives the bare 60
    // instead of a division by zero.
    for (const Case& c : QList<Case>{{3000, 0, 5, 60}, {3000, 10, 0, 60}, {3000, 10, 5, 1560}, {3000, 10, 20, 3000}})
        EXPECT_EQ(BackupProgress::BarWidth(c.box, c.total, c.count), c.width) << c.total << " " << c.count;
}

}  // namespace
