/*
 * Runs the start-up folder steps against a fake platform: finding the data root, choosing the clip
 * folder from the "Data.dir" marker, finishing a move noted in "Recovery/Moving.dat", preparing
 * the temp folder, migrating a flat layout and clearing read-only attributes. One AppState is
 * shared by the file layer and the folder object, so a step's result is read from the state, while
 * its side effects are read from the fake's files, its message box and the recorded refusals and
 * exits. Steps that work on the clip folder need resolveAll() first, because it stores the paths
 * they use.
 */
#include "core/store/data_folders.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "platform/forwarding_file_system.h"
#include "doubles/fake_platform.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::appDataFolder;
using ovanta::core::AppState;
using ovanta::core::DataFolders;
using ovanta::core::decodeFolderMarker;
using ovanta::core::FileLayer;
using ovanta::core::RefusalKind;
using ovanta::core::toAnsi;
using ovanta::core::toUtf16Le;
using ovanta::platform::FileError;
using ovanta::testing::FakePlatform;
using ovanta::testing::FileOp;

const QString kAppData = QStringLiteral("/home/ann/.local/share");
// Folder paths kept in the state end with a slash, so a file name can be appended directly. The
// tests use chopped(1) where the fake file system is asked about the folder itself.
const QString kRoot = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data/");
const QString kDefaultClips = kRoot + QStringLiteral("Clip_Data/");

class DataFoldersTest : public ::testing::Test {
protected:
    // Both the file layer and the folder object can refuse to go on, so they share one recorder
    // and the list shows a refusal whichever of them raised it. The exit hook only counts, which
    // lets a test carry on after a fatal path and check what happened.
    DataFoldersTest() {
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
        auto refuse = [this](RefusalKind kind) { refusals.append(kind); };
        layer.hooks().showRefusal = refuse;
        layer.hooks().emergencyExit = [this] { ++exits; };
        folders.setShowRefusal(refuse);
        folders.setTempRoot(QStringLiteral("/run/user/1000"));
    }

    // The start-up's folder steps, in their order.
    bool resolveAll() {
        // The && chain stops at the first step that fails. The move has to be finished before the
        // clip folder is resolved, because finishing it rewrites the "Data.dir" that the last step
        // reads.
        return folders.ResolveDataFolder(kAppData) && folders.CheckTempFolder(state.DataFolder) &&
               folders.FinishDataFolderMove() && folders.ResolveClipDataFolder();
    }

    FakePlatform fake;
    AppState state;
    // Members are initialised in the order they are declared: the layer needs the fake and the
    // state, and the folder object needs all three. Moving one of these lines up would hand out a
    // reference to an object not yet constructed.
    FileLayer layer{fake.platform(), state};
    DataFolders folders{fake.platform(), layer, state};
    QList<RefusalKind> refusals;
    int exits = 0;
};

TEST_F(DataFoldersTest, AFirstStartMakesTheFolderTreeOwnerOnlyAndASecondReusesIt) {
    ASSERT_TRUE(resolveAll());
    EXPECT_EQ(state.DataFolder, kRoot);
    EXPECT_EQ(state.ClipDataFolder, kDefaultClips);
    // The folder between the application data folder and the root is checked too, so each level
    // the start-up creates has to be owner-only, not just the innermost.
    for (const QString& folder : {QStringLiteral("/home/ann/.local/share/Nimbal Software"), kRoot.chopped(1),
                                  kDefaultClips.chopped(1)}) {
        EXPECT_TRUE(fake.files.isOwnerOnlyFolder(folder)) << folder.toStdString();
    }
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());

    fake.files.addFile(kDefaultClips + QStringLiteral("Groups.dat"), "names");
    // A second start is played by fresh state, layer and folder objects over the same fake disk.
    // Only the files carry over, so the surviving "Groups.dat" shows that the existing tree was
    // reused and not made anew.
    AppState second;
    FileLayer secondLayer{fake.platform(), second};
    DataFolders secondFolders{fake.platform(), secondLayer, second};
    ASSERT_TRUE(secondFolders.ResolveDataFolder(kAppData));
    ASSERT_TRUE(secondFolders.ResolveClipDataFolder());
    EXPECT_EQ(second.ClipDataFolder, kDefaultClips);
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Groups.dat")), QByteArray("names"));
    EXPECT_EQ(exits, 0);
}

TEST_F(DataFoldersTest, ARootThatCannotBeWrittenEndsTheProgramAfterTheMessage) {
    // The failure is permanent, so no retry can get past it. The rule names the folder without its
    // final slash, which is the form the write test uses.
    fake.files.failAlways(FileOp::TestWrite, kRoot.chopped(1), FileError::AccessDenied);
    EXPECT_FALSE(folders.ResolveDataFolder(kAppData));
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kFolderFailedMessage});
    EXPECT_EQ(exits, 1);
}

TEST_F(DataFoldersTest, ADataDirNamingAMissingFolderIsReportedKeptAndTheDefaultUsedForThisRun) {
    const QByteArray chosen = toUtf16Le(u"/media/usb/Clips/");
    fake.files.addFile(kRoot + QStringLiteral("Data.dir"), chosen);
    ASSERT_TRUE(resolveAll());
    EXPECT_EQ(state.ClipDataFolder, kDefaultClips);
    EXPECT_EQ(fake.messageBox.shownTexts(),
              QStringList{DataFolders::notAccessibleMessage("/media/usb/Clips/")});
    // The marker has to stay byte for byte as it was: falling back to the default holds for this
    // run only, and the user's choice must work again once the drive is back.
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), chosen);
    EXPECT_TRUE(fake.messageBox.shownTexts().first().startsWith(
        QStringLiteral("The data folder \"/media/usb/Clips/\" is not accessible !\r\n\r\n")));

    // The drive is back at the next start.
    fake.files.addFile(QStringLiteral("/media/usb/Clips/ClipData.chk"));
    // Only this step is repeated. It reads "Data.dir" again and now finds the folder with its
    // "ClipData.chk", so the message count below stays at the one from the first attempt.
    ASSERT_TRUE(folders.ResolveClipDataFolder());
    EXPECT_EQ(state.ClipDataFolder, QStringLiteral("/media/usb/Clips/"));
    EXPECT_EQ(fake.messageBox.shown().size(), 1);
}

TEST_F(DataFoldersTest, DataDirContentsThatAreNoUsableFolder) {
    fake.files.addFile(QStringLiteral("/srv/clips/ClipData.chk"));
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // An unusable marker leads to the default folder, while small flaws are mended. "/srv/clips"
    // gets its missing slash. "/srv/clips/" is 11 characters, or 22 bytes in UTF-16LE, and the
    // extra 'x' makes 23; the lone last byte is dropped and the path still counts.
    const Case cases[] = {
        {"empty file", QByteArray(), kDefaultClips},
        {"without a final slash", toUtf16Le(u"/srv/clips"), QStringLiteral("/srv/clips/")},
        {"a Windows path", toUtf16Le(u"D:\\Clips\\"), kDefaultClips},
        {"a relative path", toUtf16Le(u"srv/clips/"), kDefaultClips},
        {"longer than any path", QByteArray(DataFolders::kMaxMarkerBytes + 2, 'a'), kDefaultClips},
        {"an odd trailing byte", toUtf16Le(u"/srv/clips/") + 'x', QStringLiteral("/srv/clips/")},
    };
    // The cases share one state and run in this order on purpose or not, but it matters: usable
    // and unusable markers alternate, so a clip folder left over from the case before would show
    // up as a wrong result.
    for (const Case& c : cases) {
        fake.files.addFile(kRoot + QStringLiteral("Data.dir"), c.bytes);
        ASSERT_TRUE(folders.ResolveDataFolder(kAppData));
        ASSERT_TRUE(folders.ResolveClipDataFolder()) << c.name;
        EXPECT_EQ(state.ClipDataFolder, c.expected) << c.name;
    }
    // However broken the marker is, it must never end the program.
    EXPECT_EQ(exits, 0);
}

// "Data.dir" and "Moving.dat" are used only for a folder chosen through the program (it holds the
// marker) or one that already holds a clip store; anything else is reported and the default used.
TEST_F(DataFoldersTest, OnlyAFolderChosenThroughTheProgramHoldsTheStore) {
    fake.files.addFolder(QStringLiteral("/etc"));
    fake.files.addFile(QStringLiteral("/etc/passwd"), "root:x:0:0");
    // The "Group0" subfolder alone makes this folder count as an existing clip store; it has no
    // "ClipData.chk" yet. "/etc" above has neither and is therefore turned down.
    fake.files.addFolder(QStringLiteral("/srv/older/Group0"));
    struct Case {
        const char* name;
        QString named;
        QString expected;
        bool reported;
    };
    const Case cases[] = {
        {"a system folder", QStringLiteral("/etc/"), kDefaultClips, true},
        {"a store from before the marker", QStringLiteral("/srv/older/"), QStringLiteral("/srv/older/"), false},
        {"the default folder", kDefaultClips, kDefaultClips, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message box record adds up over the cases, so it is emptied to let the comparison
        // below see this case's messages only.
        fake.messageBox.clearShown();
        fake.files.addFile(kRoot + QStringLiteral("Data.dir"), toUtf16Le(c.named));
        ASSERT_TRUE(resolveAll());
        EXPECT_EQ(state.ClipDataFolder, c.expected);
        // The default folder may be named in the marker without a message, just like an older
        // store. Only a folder that is neither chosen nor a store is reported.
        EXPECT_EQ(fake.messageBox.shownTexts(),
                  c.reported ? QStringList{DataFolders::notChosenMessage(c.named)} : QStringList{});
        EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(c.named)) << "kept";
    }
    EXPECT_FALSE(fake.files.exists(QStringLiteral("/etc/ClipData.chk"))) << "nothing written there";
    // Accepting an older store writes the marker file into it, so from then on it is recognised by
    // "ClipData.chk" as well as by its groups. A folder that was turned down gets nothing written
    // into it.
    EXPECT_TRUE(fake.files.exists(QStringLiteral("/srv/older/ClipData.chk"))) << "the older store is marked";

    // An unfinished move towards a folder nobody chose is not finished.
    fake.messageBox.clearShown();
    // Two decisions meet here. The pending move to "/etc/" is turned down with the single message
    // expected below, and "Data.dir" then leads to "/srv/older/" without one, as that store was
    // accepted in the loop above.
    fake.files.addFile(kRoot + QStringLiteral("Recovery/Moving.dat"), toUtf16Le(u"/etc/"));
    fake.files.addFile(kRoot + QStringLiteral("Data.dir"), toUtf16Le(u"/srv/older/"));
    ASSERT_TRUE(resolveAll());
    EXPECT_EQ(state.ClipDataFolder, QStringLiteral("/srv/older/"));
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{DataFolders::notChosenMessage("/etc/")});
    EXPECT_EQ(exits, 0);
}

TEST(DecodeFolderMarker, ReadsTheUtf16AndTheOldAnsiForm) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // The decoder gets nothing but the bytes and has to tell the two forms apart by itself. With a
    // terminator, "/a/b/" is 10 bytes plus 2 zero bytes, and the result must still be 5 characters
    // with no trailing null. For the empty case, QString compares null and empty as equal, so
    // either result passes.
    const Case cases[] = {
        {"UTF-16LE", toUtf16Le(u"/home/ann/\u6771\u4eac/"), QStringLiteral(u"/home/ann/\u6771\u4eac/")},
        {"ANSI", toAnsi(u"/home/ren\u00e9/Clips/"), QStringLiteral(u"/home/ren\u00e9/Clips/")},
        {"UTF-16LE with a terminator", toUtf16Le(u"/a/b/") + QByteArray(2, '\0'), QStringLiteral("/a/b/")},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(decodeFolderMarker(c.bytes), c.expected) << c.name;
}

TEST_F(DataFoldersTest, AnInterruptedMoveIsFinishedWhenItsFolderIsThere) {
    fake.files.addFile(QStringLiteral("/srv/new clips/ClipData.chk"));
    // The same move is finished twice, once from a UTF-16LE marker and once from plain single
    // bytes. Both files are written again on each round because the round before consumed
    // "Moving.dat" and rewrote "Data.dir".
    for (const QByteArray& marker : {toUtf16Le(u"/srv/new clips/"), QByteArray("/srv/new clips/")}) {
        fake.files.addFile(kRoot + QStringLiteral("Recovery/Moving.dat"), marker);
        fake.files.addFile(kRoot + QStringLiteral("Data.dir"), toUtf16Le(u"/srv/old/"));
        ASSERT_TRUE(resolveAll());
        EXPECT_EQ(state.ClipDataFolder, QStringLiteral("/srv/new clips/"));
        // Whichever form the move marker had, the new choice is stored as UTF-16LE.
        EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(u"/srv/new clips/"));
        // With the marker gone, the next start has no move left to finish.
        EXPECT_FALSE(fake.files.exists(kRoot + QStringLiteral("Recovery/Moving.dat")));
    }
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(DataFoldersTest, AMoveWhoseFolderIsNotThereKeepsTheOldFolderAndTellsTheUser) {
    fake.files.addFile(QStringLiteral("/srv/old/ClipData.chk"));
    // "/srv/half/" is never created, so the move has no folder to switch to.
    fake.files.addFile(kRoot + QStringLiteral("Recovery/Moving.dat"), toUtf16Le(u"/srv/half/"));
    fake.files.addFile(kRoot + QStringLiteral("Data.dir"), toUtf16Le(u"/srv/old/"));
    ASSERT_TRUE(resolveAll());
    EXPECT_EQ(state.ClipDataFolder, QStringLiteral("/srv/old/"));
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{DataFolders::moveNotFinishedMessage("/srv/half/")});
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Data.dir")), toUtf16Le(u"/srv/old/"));
    // The move marker stays, so a later start can still finish the move if the folder turns up by
    // then.
    EXPECT_TRUE(fake.files.exists(kRoot + QStringLiteral("Recovery/Moving.dat")));
}

TEST_F(DataFoldersTest, TheTempFolderIsPrivateAndOnlyMadeForPathsThatNeedIt) {
    ASSERT_TRUE(folders.ResolveDataFolder(kAppData));
    ASSERT_TRUE(folders.CheckTempFolder(state.DataFolder));
    EXPECT_EQ(state.TempFolder, QStringLiteral("/run/user/1000/Ovanta_Temp_Files/"));
    // The temp path is stored in the state even when the folder is not made. For a plain path like
    // this one no folder is needed, so none may appear on disk.
    EXPECT_FALSE(fake.files.exists(QStringLiteral("/run/user/1000/Ovanta_Temp_Files")));

    // The East Asian characters in this path are what makes the temp folder necessary, and it then
    // has to be owner-only.
    ASSERT_TRUE(folders.CheckTempFolder(QStringLiteral(u"/home/ann/\u6771\u4eac/")));
    EXPECT_TRUE(fake.files.isOwnerOnlyFolder(QStringLiteral("/run/user/1000/Ovanta_Temp_Files")));

    // Without a temp root the folder goes inside the data folder, so there is still a usable path
    // in the state.
    folders.setTempRoot(QString());
    ASSERT_TRUE(folders.CheckTempFolder(state.DataFolder));
    EXPECT_EQ(state.TempFolder, kRoot + QStringLiteral("Ovanta_Temp_Files/"));
}

TEST_F(DataFoldersTest, ATempFolderThatCannotBeMadeShowsItsWindowAndEnds) {
    fake.files.failAlways(FileOp::MakeFolder, QStringLiteral("/run/user/1000/Ovanta_Temp_Files"),
                          FileError::AccessDenied);
    // The path contains a letter beyond U+00FF, so the folder really has to be made and the
    // scripted failure is reached. An ordinary path would pass here without touching the disk.
    EXPECT_FALSE(folders.CheckTempFolder(QStringLiteral(u"/home/\u0142ukasz/")));
    EXPECT_EQ(refusals, QList<RefusalKind>{RefusalKind::BadTempDir});
    EXPECT_EQ(exits, 1);
}

TEST_F(DataFoldersTest, TheOldFlatLayoutMovesOnceAndReplacesNothing) {
    // The migration moves files from the root into the clip folder, so both paths must be resolved
    // before the old files are laid out.
    ASSERT_TRUE(resolveAll());
    fake.files.addFile(kRoot + QStringLiteral("Group0/Group.1"), "sheet clip");
    // Dashes in this entry's name become underscores on the way, "01-02-2024" turning into
    // "01_02_2024". The next entry already has underscores and keeps its name.
    fake.files.addFile(kRoot + QStringLiteral("Group97/01-02-2024"), "entry");
    fake.files.addFile(kRoot + QStringLiteral("Group97/03_04_2024"), "kept name");
    fake.files.addFile(kRoot + QStringLiteral("Groups.dat"), "old names");
    fake.files.addFile(kRoot + QStringLiteral("Keys.dat"), "stale keys");
    // The target already has a "Keys.dat", so the one in the root may neither overwrite it nor be
    // deleted. Both copies are checked below.
    fake.files.addFile(kDefaultClips + QStringLiteral("Keys.dat"), "current keys");
    // This file belongs to the root, not to the clip store, and has to stay where it is.
    fake.files.addFile(kRoot + QStringLiteral("ClipNimbal.def"), "settings stay");

    folders.MigrateDataLayout();
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Group0/Group.1")),
              QByteArray("sheet clip"));
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Group97/01_02_2024")), QByteArray("entry"));
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Group97/03_04_2024")),
              QByteArray("kept name"));
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Groups.dat")), QByteArray("old names"));
    EXPECT_EQ(fake.files.contents(kDefaultClips + QStringLiteral("Keys.dat")), QByteArray("current keys"));
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("Keys.dat")), QByteArray("stale keys"));
    EXPECT_EQ(fake.files.contents(kRoot + QStringLiteral("ClipNimbal.def")), QByteArray("settings stay"));
    EXPECT_FALSE(fake.files.exists(kRoot + QStringLiteral("Group0")));

    // A restored old copy that turns up later is left alone.
    fake.files.addFile(kRoot + QStringLiteral("Group1/Group.1"), "restored");
    // The second run must move nothing although "Group1" looks just like the groups moved before;
    // otherwise old data would slip into the current store.
    folders.MigrateDataLayout();
    EXPECT_FALSE(fake.files.exists(kDefaultClips + QStringLiteral("Group1")));
}

TEST_F(DataFoldersTest, ReadOnlyDataFilesOneFolderDeepBecomeWritable) {
    ASSERT_TRUE(resolveAll());
    const QString top = kDefaultClips + QStringLiteral("Groups.dat");
    const QString sheet = kDefaultClips + QStringLiteral("Group0/Group.1");
    // This file lies two folders below the clip folder, one level more than the clearing reaches,
    // and so it has to stay read-only.
    const QString deeper = kDefaultClips + QStringLiteral("Lists/AL3/Group.1");
    for (const QString& path : {top, sheet, deeper}) {
        fake.files.addFile(path, "x");
        fake.files.setReadOnly(path, true);
    }
    ASSERT_TRUE(folders.ClearDataFileAttributes());
    EXPECT_FALSE(fake.files.isReadOnly(top).value);
    EXPECT_FALSE(fake.files.isReadOnly(sheet).value);
    EXPECT_TRUE(fake.files.isReadOnly(deeper).value);
    EXPECT_TRUE(refusals.isEmpty());
}

TEST_F(DataFoldersTest, ADataFileThatStaysReadOnlyShowsThePermissionsWindowAndEnds) {
    ASSERT_TRUE(resolveAll());
    const QString sheet = kDefaultClips + QStringLiteral("Group0/Group.1");
    fake.files.addFile(sheet, "x");
    fake.files.setReadOnly(sheet, true);
    // The attribute can be read but not changed, so the file is found and stays as it is. That is
    // fatal here: the window is shown and the program ends.
    fake.files.failAlways(FileOp::SetReadOnly, sheet, FileError::AccessDenied);
    EXPECT_FALSE(folders.ClearDataFileAttributes());
    EXPECT_EQ(refusals, QList<RefusalKind>{RefusalKind::BadPerms});
    EXPECT_EQ(exits, 1);
}

// The fake's files, from any thread, with the threads that looked at a file.
class ThreadNotingFiles final : public ovanta::platform::ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    // Tells callers that the files may be read off the main thread, which the sweep needs before
    // it can look at them on a worker.
    bool usableFromAnyThread() const override { return true; }
    ovanta::platform::FileResult<bool> isReadOnly(const QString& path) override {
        // The set has no lock. The test reads it only after waiting() has turned false, when the
        // worker has finished looking.
        lookedOn.insert(std::this_thread::get_id());
        return inner_.isReadOnly(path);
    }
    std::set<std::thread::id> lookedOn;
};

TEST_F(DataFoldersTest, TheSweepLooksAtTheFilesOnAWorkerAndMakesOnlyWhatItFoundWritableHere) {
    ASSERT_TRUE(resolveAll());
    QStringList readOnly;
    // The 30 files are spread over Group0 to Group2, and each one with an even number is made
    // read-only, which gives 15 files to change.
    for (int n = 0; n < 30; ++n) {
        const QString path = kDefaultClips + QStringLiteral("Group%1/Group.%2").arg(n % 3).arg(n);
        fake.files.addFile(path, "x");
        if (n % 2 == 0) {
            fake.files.setReadOnly(path, true);
            readOnly.append(path);
        }
    }
    ThreadNotingFiles files(fake.files);
    // Only the file system is swapped for the noting wrapper. The layer passed to the folder
    // object still works on the fake directly, so looking goes through the wrapper and changing
    // does not.
    ovanta::platform::Platform platform = fake.platformWith({.files = &files});
    DataFolders swept{platform, layer, state};
    // The calls are compared as a difference, so attribute changes made while setting up do not
    // count.
    const int changesBefore = fake.files.callCount(FileOp::SetReadOnly);
    const auto sweep = swept.BeginAttributeSweep();
    // A step while the worker looks finds nothing to do; the test touches no file meanwhile.
    while (sweep->waiting()) std::this_thread::yield();
    // With 15 files found and at most 10 handled in a step, the first step changes 10 and reports
    // more to do, and the second changes the other 5 and is done.
    EXPECT_EQ(sweep->Step(10), ovanta::core::DataFileAttributeSweep::Progress::More);
    EXPECT_EQ(sweep->Step(10), ovanta::core::DataFileAttributeSweep::Progress::Done);
    for (const QString& path : readOnly) EXPECT_FALSE(fake.files.isReadOnly(path).value) << qPrintable(path);
    // This has to hold first: if nothing had been looked at, the check that this thread is not in
    // the set would pass without proving anything.
    ASSERT_FALSE(files.lookedOn.empty());
    EXPECT_FALSE(files.lookedOn.contains(std::this_thread::get_id()));
    // Only what was found is changed, through the file layer on this thread.
    EXPECT_EQ(fake.files.callCount(FileOp::SetReadOnly) - changesBefore, readOnly.size());
    EXPECT_TRUE(refusals.isEmpty());
}

TEST(AppDataFolder, TakesAnAbsoluteXdgDataHomeElseTheHomeDefault) {
    EXPECT_EQ(appDataFolder(QStringLiteral("/xdg/data/"), QStringLiteral("/home/ann")),
              QStringLiteral("/xdg/data"));
    EXPECT_EQ(appDataFolder(QString(), QStringLiteral("/home/ann")),
              QStringLiteral("/home/ann/.local/share"));
    // A relative value is ignored as if none were set. The home folder's final slash must not lead
    // to a doubled one in the result, just as the slash after "/xdg/data/" is dropped above.
    EXPECT_EQ(appDataFolder(QStringLiteral("relative/data"), QStringLiteral("/home/ann/")),
              QStringLiteral("/home/ann/.local/share"));
}

TEST(DataFolders, MakeFolderNormalMakesOneLevelWritable) {
    FakePlatform platform;
    platform.files.addFolder(QStringLiteral("/data/Clips"));
    platform.files.setReadOnly(QStringLiteral("/data/Clips"), true);
    // The function reports nothing back, so the tests look at the disk. For a folder that already
    // exists it only takes the read-only attribute away.
    ovanta::core::MakeFolderNormal(platform.files, QStringLiteral("/data/Clips/"));  // exists: fine
    EXPECT_FALSE(platform.files.isReadOnly(QStringLiteral("/data/Clips")).value);
    ovanta::core::MakeFolderNormal(platform.files, QStringLiteral("/data/New/"));
    EXPECT_TRUE(platform.files.hasFolder(QStringLiteral("/data/New")));
    // Only the last level is ever made, so a missing parent means that nothing is created.
    ovanta::core::MakeFolderNormal(platform.files, QStringLiteral("/missing/parent/"));  // errors are ignored
    EXPECT_FALSE(platform.files.hasFolder(QStringLiteral("/missing/parent")));
}

}  // namespace
