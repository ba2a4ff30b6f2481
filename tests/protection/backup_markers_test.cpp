/*
 * Checks, on a fake file system, the marker files that record where the clip data lie and the
 * clean-up of an older folder layout. Folder paths are normalised before they are compared or
 * written, and whether the result is the default folder below the root decides if Data.dir is
 * rewritten or removed. The moving marker uses the same path form. The clean-up takes the clip
 * folder and the planner folder, and returns the names of the entries it could not rename.
 */
#include "protection/backup_markers.h"

#include <gtest/gtest.h>

#include "core/formats/utf16_codec.h"
#include "doubles/fake_file_system.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::toUtf16Le;
using ovanta::platform::FileError;
using ovanta::protection::CleanUpv16;
using ovanta::protection::isDefaultClipFolder;
using ovanta::protection::normalFolder;
using ovanta::protection::WriteDataDir;
using ovanta::protection::WriteMovingMarker;
using ovanta::testing::FakeFileSystem;

const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");

TEST(BackupMarkersTest, FoldersAreComparedNormalisedAndTheDefaultNameInAnyCase) {
    // The doubled slash and the "." vanish, "c/.." cancels out and an end slash is added. Two
    // spellings of one folder then compare equal as plain strings.
    EXPECT_EQ(normalFolder(QStringLiteral("/a//b/./c/../d")), QStringLiteral("/a/b/d/"));
    struct Case {
        QString folder;
        bool isDefault;
    };
    // The default folder is Clip_Data directly below the root. The root itself, a group inside
    // Clip_Data and a Clip_Data elsewhere do not count.
    const Case cases[] = {
        {kRoot + QStringLiteral("Clip_Data"), true},         {kRoot + QStringLiteral("clip_data/"), true},
        {kRoot + QStringLiteral("x/../Clip_Data/"), true},   {kRoot, false},
        {kRoot + QStringLiteral("Clip_Data/Group3"), false}, {QStringLiteral("/srv/Clip_Data/"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDefaultClipFolder(kRoot, c.folder), c.isDefault) << c.folder.toStdString();
}

TEST(BackupMarkersTest, DataDirNamesTheFolderInUtf16AndGoesOnlyForTheDefaultFolder) {
    struct Case {
        QString folder;
        // No value means that Data.dir must be gone after the call.
        std::optional<QByteArray> dataDir;
    };
    const Case cases[] = {
        {QStringLiteral(u"/srv/\u6771\u4eac"), toUtf16Le(u"/srv/\u6771\u4eac/")},
        // The root data folder itself is remembered like any other folder.
        {kRoot, toUtf16Le(kRoot)},
        {kRoot + QStringLiteral("Clip_Data"), std::nullopt},
    };
    for (const Case& c : cases) {
        FakeFileSystem fs;
        fs.addFolder(c.folder);
        // An older Data.dir is put in place first, so the first two cases must replace it and the
        // default case must delete it. Without it, the default case would pass even if nothing
        // were removed.
        fs.addFile(kRoot + QStringLiteral("Data.dir"), toUtf16Le(u"/old/"));
        EXPECT_EQ(WriteDataDir(fs, kRoot, c.folder), FileError::None);
        EXPECT_EQ(fs.contents(kRoot + QStringLiteral("Data.dir")), c.dataDir) << c.folder.toStdString();
        // Only a folder of the user's own is marked as chosen; the program's own need no mark.
        const bool own = c.folder.startsWith(kRoot);
        EXPECT_EQ(fs.exists(normalFolder(c.folder) + QStringLiteral("ClipData.chk")), !own) << c.folder.toStdString();
    }
}

TEST(BackupMarkersTest, TheMovingMarkerIsWrittenIntoANewRecoveryFolder) {
    FakeFileSystem fs;
    // Recovery is not added here, so the marker has to get there without the caller making that
    // folder first.
    fs.addFolder(kRoot);
    fs.addFolder(QStringLiteral("/srv/new"));
    ASSERT_EQ(WriteMovingMarker(fs, kRoot, QStringLiteral("/srv/new")), FileError::None);
    EXPECT_EQ(fs.contents(kRoot + QStringLiteral("Recovery/Moving.dat")), toUtf16Le(u"/srv/new/"));
    EXPECT_TRUE(fs.exists(QStringLiteral("/srv/new/ClipData.chk")));
}

TEST(BackupMarkersTest, TheOldLayoutCleanUpRenamesPlannerEntriesWithoutOverwritingAndDropsOldFiles) {
    const QString clips = QStringLiteral("/srv/clips/");
    const QString planner = clips + QStringLiteral("Group97/");
    FakeFileSystem fs;
    fs.addFile(planner + QStringLiteral("2024-01-05"), "new name free");
    // Both spellings of this date exist. Renaming 2024-01-06 to 2024_01_06 would destroy the entry
    // already there, so the old one keeps its name and both contents survive.
    fs.addFile(planner + QStringLiteral("2024-01-06"), "old entry");
    fs.addFile(planner + QStringLiteral("2024_01_06"), "entry already there");
    fs.addFile(planner + QStringLiteral("Plain"), "plain");
    // The first three belong to the old layout and must go. Groups.dat and a file unknown to the
    // program must stay.
    for (const char* name : {"Views2.dat", "data.dir", "FullDone.chk", "Groups.dat", "Mine.txt"})
        fs.addFile(clips + QLatin1String(name), "x");

    // The result lists the entries left under their old names, as bare names without the folder,
    // so the caller can tell which ones were not converted.
    const QStringList kept = CleanUpv16(fs, kRoot, clips, planner);

    EXPECT_EQ(kept, QStringList{QStringLiteral("2024-01-06")});
    EXPECT_EQ(fs.contents(planner + QStringLiteral("2024_01_05")), "new name free");
    EXPECT_FALSE(fs.exists(planner + QStringLiteral("2024-01-05")));
    EXPECT_EQ(fs.contents(planner + QStringLiteral("2024-01-06")), "old entry");
    EXPECT_EQ(fs.contents(planner + QStringLiteral("2024_01_06")), "entry already there");
    EXPECT_TRUE(fs.exists(planner + QStringLiteral("Plain")));
    for (const char* gone : {"Views2.dat", "data.dir", "FullDone.chk"})
        EXPECT_FALSE(fs.exists(clips + QLatin1String(gone))) << gone;
    for (const char* stays : {"Groups.dat", "Mine.txt"})
        EXPECT_TRUE(fs.exists(clips + QLatin1String(stays))) << stays;

    // In the root data folder the same names are the program's own settings.
    fs.addFile(kRoot + QStringLiteral("Views2.dat"), "views");
    // The root is passed as the clip folder too, which is the case where the removal of old files
    // has to be skipped.
    CleanUpv16(fs, kRoot, kRoot, kRoot + QStringLiteral("Group97/"));
    EXPECT_TRUE(fs.exists(kRoot + QStringLiteral("Views2.dat")));
}

}  // namespace
