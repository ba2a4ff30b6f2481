/*
 * Pins down how the file layer opens, changes, lists and deletes data files when the disk
 * misbehaves, with failures scripted on a fake platform by operation and path. A DataFile keeps
 * its bytes in memory: write() and setContents() change that copy, and CloseDataFile() puts it on
 * disk in one atomic write. A busy file is tried up to eleven times with a pause between tries;
 * after that the layer tells the user, sets state.EmergencyExit and calls the exit hook once, and
 * from then on it refuses to change the disk. The hooks only record, so fatal paths can be checked
 * in the running test.
 */
#include "core/store/file_layer.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::AppState;
using ovanta::core::DataFile;
using ovanta::core::FileLayer;
using ovanta::core::OpenMode;
using ovanta::core::OpenStatus;
using ovanta::core::RefusalKind;
using ovanta::platform::FileError;
using ovanta::platform::ListFilter;
using ovanta::testing::FakePlatform;
using ovanta::testing::FileOp;

const QString kClipData = QStringLiteral("/data/Clip_Data/");
// The fixture gives this file the content "old content", 11 bytes long; the offsets and sizes in
// the tests build on that length.
const QString kFile = QStringLiteral("/data/Clip_Data/Clips/Clip0.img");

class FileLayerTest : public ::testing::Test {
protected:
    // The state paths are set by hand, as no folder resolution runs here. Clearing the call record
    // comes last, so that the set-up does not show in the call counts of the tests.
    FileLayerTest() {
        fake.files.addFile(kFile, "old content");
        state.ClipDataFolder = kClipData;
        state.TempFolder = QStringLiteral("/run/Ovanta_Temp_Files/");
        layer.hooks().emergencyExit = [this] { ++exits; };
        layer.hooks().showRefusal = [this](RefusalKind kind) { refusals.append(kind); };
        fake.files.clearCalls();
    }

    // Operations that change the disk, counted over the whole call record.
    int writesRecorded() const {
        int writes = 0;
        // An atomic write is recorded in two stages, the write and the rename, and both are listed
        // so that neither can slip through unnoticed.
        for (FileOp op :
             {FileOp::WriteAtomic, FileOp::AtomicRename, FileOp::Append, FileOp::WriteAt, FileOp::Remove,
              FileOp::Move, FileOp::Copy, FileOp::MakeFolder, FileOp::MakeFolderPath, FileOp::RemoveFolder,
              FileOp::SetReadOnly, FileOp::TestWrite}) {
            writes += fake.files.callCount(op);
        }
        return writes;
    }

    FakePlatform fake;
    AppState state;
    FileLayer layer{fake.platform(), state};
    int exits = 0;
    QList<RefusalKind> refusals;
};

TEST_F(FileLayerTest, AFileBusyFiveTimesOpensOnTheSixthTry) {
    // Five failures use up tries one to five and the sixth reads the file, with one pause of 100
    // ms after each failure.
    fake.files.failNext(FileOp::ReadFile, kFile, FileError::Busy, 5);
    DataFile file = layer.OpenDataFile(kFile, OpenMode::Read);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(file.bytes(), QByteArray("old content"));
    EXPECT_EQ(fake.files.callCount(FileOp::ReadFile, kFile), 6);
    EXPECT_EQ(fake.clock.pauses(), QList<int>({100, 100, 100, 100, 100}));
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_EQ(exits, 0);
}

TEST_F(FileLayerTest, AFileBusyPastTheTriesShowsTheMessageAndEndsWithNoFurtherWrites) {
    fake.files.failAlways(FileOp::ReadFile, kFile, FileError::Busy);
    // This writer is opened and changed before the emergency exit, so the test can check that even
    // a file already open is not written afterwards.
    DataFile writer = layer.OpenDataFile(QStringLiteral("/data/Clip_Data/Groups.dat"), OpenMode::ReadWrite);
    ASSERT_TRUE(writer.isOpen());
    writer.setContents("new");

    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.status(), OpenStatus::Failed);
    // One first try and ten retries make eleven reads, but only ten pauses, as nothing is waited
    // for after the last try.
    EXPECT_EQ(fake.files.callCount(FileOp::ReadFile, kFile), 11);
    EXPECT_EQ(fake.clock.pauses().size(), 10);
    ASSERT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kOpenFailedMessage});
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(state.EmergencyExit);

    // From here on only calls made after the emergency exit are recorded, which is what the zero
    // count of writes below relies on.
    fake.files.clearCalls();
    // The pending change is given up and the close reports an error, so a caller cannot mistake it
    // for a saved file.
    EXPECT_NE(layer.CloseDataFile(writer), FileError::None);
    EXPECT_FALSE(layer.WriteDataFile(kFile, "x"));
    EXPECT_FALSE(layer.DeleteDataFile(kFile));
    EXPECT_FALSE(layer.EnsureFolder(QStringLiteral("/data/Clip_Data/New/")));
    EXPECT_FALSE(layer.MoveFileU(kFile, kFile + QStringLiteral(".2")));
    EXPECT_FALSE(layer.CopyFileU(kFile, kFile + QStringLiteral(".2")));
    EXPECT_FALSE(layer.TouchFileU(QStringLiteral("/data/Clip_Data/New.txt")));
    EXPECT_FALSE(layer.SetAttrU(kFile, FileLayer::kReadOnlyAttribute));
    // Opening for replacement is refused as well, although it would not need to read the old
    // content.
    EXPECT_FALSE(layer.OpenDataFile(kFile, OpenMode::Replace).isOpen());
    EXPECT_EQ(writesRecorded(), 0);
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("old content"));
    EXPECT_EQ(exits, 1) << "the handler runs once";
    EXPECT_EQ(fake.messageBox.shown().size(), 1);
}

TEST_F(FileLayerTest, DuringTheStartUpFolderPhaseTheGiveUpShowsThePermissionsWindow) {
    // This flag only changes what the user sees: the refusal window instead of the message box.
    // The retries and the exit stay the same.
    state.StartupFolderPhase = true;
    fake.files.failAlways(FileOp::ReadFile, kFile, FileError::Busy);
    EXPECT_FALSE(layer.OpenDataFile(kFile, OpenMode::Read).isOpen());
    EXPECT_EQ(refusals, QList<RefusalKind>{RefusalKind::BadPerms});
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_EQ(exits, 1);
}

TEST_F(FileLayerTest, PermissionDeniedIsNotRetried) {
    fake.files.failAlways(FileOp::ReadFile, kFile, FileError::AccessDenied);
    DataFile file = layer.OpenDataFile(kFile, OpenMode::Read);
    // Waiting does not cure a missing permission, so there is one try and no pause. The caller
    // gets a status of its own for this and the program goes on.
    EXPECT_EQ(file.status(), OpenStatus::AccessDenied);
    EXPECT_EQ(fake.files.callCount(FileOp::ReadFile, kFile), 1);
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_EQ(exits, 0);
}

TEST_F(FileLayerTest, AWriterInAFolderItMayNotWriteGetsAccessDenied) {
    // The folder is read-only, not the file. Replacing a file by rename needs a writable folder,
    // so a writer is turned away when it opens and not only when it closes.
    fake.files.setReadOnly(QStringLiteral("/data/Clip_Data/Clips"), true);
    fake.files.clearCalls();
    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    EXPECT_EQ(file.status(), OpenStatus::AccessDenied);
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_EQ(exits, 0);
}

TEST_F(FileLayerTest, AReadOnlyFileIsOpenedForWritingAndDeletedNormally) {
    fake.files.setReadOnly(kFile, true);
    DataFile reader = layer.OpenDataFile(kFile, OpenMode::Read);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_TRUE(fake.files.isReadOnly(kFile).value) << "a reader leaves the attribute alone";

    // Opening for writing takes the read-only attribute off by itself, so callers need not do it
    // first.
    DataFile writer = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    ASSERT_TRUE(writer.isOpen());
    EXPECT_FALSE(fake.files.isReadOnly(kFile).value);
    // A write at offset 0 replaces three bytes and leaves the other eight, so "old content"
    // becomes "NEW content" with the same length.
    writer.write(0, "NEW");
    EXPECT_EQ(layer.CloseDataFile(writer), FileError::None);
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("NEW content"));

    // Set again because the writer above cleared it; deleting has to cope with the attribute on
    // its own.
    fake.files.setReadOnly(kFile, true);
    EXPECT_TRUE(layer.DeleteDataFile(kFile));
    EXPECT_FALSE(fake.files.contents(kFile).has_value());
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(FileLayerTest, AReaderOfAMissingFileSeesItEmptyAndDoesNotCreateIt) {
    const QString missing = QStringLiteral("/data/Clip_Data/Clips/Clip7.tmb");
    DataFile file = layer.OpenDataFile(missing, OpenMode::Read);
    ASSERT_TRUE(file.isOpen());
    // A missing file opens successfully with no bytes, so existed() is the way to tell it from a
    // file that is really empty.
    EXPECT_FALSE(file.existed());
    EXPECT_EQ(file.size(), 0);
    EXPECT_EQ(layer.CloseDataFile(file), FileError::None);
    EXPECT_FALSE(fake.files.exists(missing));
}

TEST_F(FileLayerTest, AWriterCreatesAMissingFileAtCloseEvenWhenItPutNothing) {
    const QString missing = QStringLiteral("/data/Clip_Data/Common.def");
    DataFile file = layer.OpenDataFile(missing, OpenMode::ReadWrite);
    ASSERT_TRUE(file.isOpen());
    EXPECT_FALSE(fake.files.exists(missing)) << "nothing is on disk before the close";
    EXPECT_EQ(layer.CloseDataFile(file), FileError::None);
    // The fake returns an optional, so an empty array here means that the file exists and has no
    // bytes. A file that was missing is created even without a change, unlike an existing one,
    // which is left alone.
    EXPECT_EQ(fake.files.contents(missing), QByteArray());
}

TEST_F(FileLayerTest, AnUnchangedWriterWritesNothingAtClose) {
    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(layer.CloseDataFile(file), FileError::None);
    // No write at all is expected, not one with the same bytes, so looking through a file in write
    // mode costs nothing on disk.
    EXPECT_EQ(fake.files.callCount(FileOp::WriteAtomic), 0);
    EXPECT_FALSE(file.isOpen());
}

TEST_F(FileLayerTest, WritesAtOffsetsGrowTheFileWithZeroBytes) {
    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    // The file ends at byte 11, so a write at 13 leaves bytes 11 and 12 to be filled with zeros,
    // and the size becomes 13 + 2 = 15.
    file.write(13, "ab");
    EXPECT_EQ(file.bytes(), QByteArray("old content\0\0ab", 15));
    // Ten bytes are asked for from offset 12, but only 12, 13 and 14 exist, so three come back.
    // Lengths are given for the literals because they contain zero bytes. Offsets past the end or
    // below zero give an empty result.
    EXPECT_EQ(file.read(12, 10), QByteArray("\0ab", 3));
    EXPECT_EQ(file.read(20, 1), QByteArray());
    EXPECT_EQ(file.read(-1, 4), QByteArray());
}

TEST_F(FileLayerTest, ACrashBetweenTheTemporaryFileAndTheRenameLeavesTheOldFileWhole) {
    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    file.setContents("a much longer new content");
    // Only the rename fails: the new content has been written to the temporary file by then, while
    // the real name still points to the old one. The caller gets the error and the program does
    // not end.
    fake.files.failNext(FileOp::AtomicRename, kFile, FileError::Other);
    EXPECT_EQ(layer.CloseDataFile(file), FileError::Other);
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("old content"));
    EXPECT_EQ(exits, 0);
}

TEST_F(FileLayerTest, AFullDiskAtCloseIsReportedToTheCallerAndKeepsTheOldFile) {
    // Replace mode does not empty the file on opening. The old content stays on disk until the
    // close succeeds, which is why it survives the full disk here.
    DataFile file = layer.OpenDataFile(kFile, OpenMode::Replace);
    file.setContents(QByteArray(100, 'x'));
    // 100 bytes have to fit into 10, so the atomic write fails before it reaches the old file.
    fake.files.setFreeSpace(10);
    EXPECT_EQ(layer.CloseDataFile(file), FileError::DiskFull);
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("old content"));
}

TEST_F(FileLayerTest, ABusyFileAtCloseIsTriedAgain) {
    DataFile file = layer.OpenDataFile(kFile, OpenMode::ReadWrite);
    file.setContents("new");
    // A close retries a busy file just as an open does: three failures, three pauses, and the
    // fourth try writes.
    fake.files.failNext(FileOp::WriteAtomic, kFile, FileError::Busy, 3);
    EXPECT_EQ(layer.CloseDataFile(file), FileError::None);
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("new"));
    EXPECT_EQ(fake.clock.pauses().size(), 3);
}

TEST_F(FileLayerTest, TheCloudClientRunsDuringEachPauseWhileARefreshIsUnderWay) {
    QStringList calls;
    layer.hooks().resumeCloudSync = [&] { calls.append(QStringLiteral("resume")); };
    layer.hooks().pauseCloudSync = [&] { calls.append(QStringLiteral("pause")); };
    state.CloudRefreshRunning = true;
    fake.files.failNext(FileOp::ReadFile, kFile, FileError::Busy, 2);
    EXPECT_TRUE(layer.OpenDataFile(kFile, OpenMode::Read).isOpen());
    // Two failed tries mean two pauses, each wrapped in its own pair of calls: sync is resumed for
    // the wait and paused again before the next try.
    EXPECT_EQ(calls, QStringList({"resume", "pause", "resume", "pause"}));

    calls.clear();
    // The hooks are still set, but without a running refresh they must not be called, since there
    // is no paused client to resume.
    state.CloudRefreshRunning = false;
    fake.files.failNext(FileOp::ReadFile, kFile, FileError::Busy, 2);
    EXPECT_TRUE(layer.OpenDataFile(kFile, OpenMode::Read).isOpen());
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(FileLayerTest, AnEmergencyExitTakenInsideARetryPauseEndsTheRetries) {
    // A timer that runs inside the wait meets a file of its own that stays unreachable.
    auto timer =
        fake.clock.makeTimer(ovanta::platform::TimerMode::SingleShot, [this] { layer.TakeEmergencyExit(); });
    // The pauses last 100 ms each. Tries happen at 0, 100 and 200 ms, and the timer fires at 250
    // ms inside the third pause. The layer notices the exit after that pause and stops, which
    // gives three reads instead of eleven.
    timer->start(250);
    fake.files.failAlways(FileOp::ReadFile, kFile, FileError::Busy);
    EXPECT_FALSE(layer.OpenDataFile(kFile, OpenMode::Read).isOpen());
    EXPECT_EQ(fake.files.callCount(FileOp::ReadFile, kFile), 3);
    // The exit was taken by the timer and not by this open, so the open must not add a message of
    // its own.
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_EQ(exits, 1);
}

TEST_F(FileLayerTest, AnOpenThatFindsTheClipDataFolderGoneTakesTheEmergencyExit) {
    // A clip data folder on a drive that was taken away.
    state.ClipDataFolder = QStringLiteral("/media/usb/Clips/");
    // The whole clip data folder is missing here, not just the file. A reader would otherwise see
    // an empty file, and the program would go on as if the user had no data.
    DataFile file = layer.OpenDataFile(QStringLiteral("/media/usb/Clips/Groups.dat"), OpenMode::Read);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(exits, 1);
}

// Unlike the test above, the clip data folder is there and only a subfolder is missing. That is an
// ordinary failure for the caller to handle, not a reason to end the program.
TEST_F(FileLayerTest, AnOpenInAMissingFolderFailsWithoutCreatingAnything) {
    DataFile file = layer.OpenDataFile(QStringLiteral("/data/Clip_Data/Group5/Thumb.3"), OpenMode::ReadWrite);
    EXPECT_EQ(file.status(), OpenStatus::Failed);
    EXPECT_EQ(file.error(), FileError::NotFound);
    // Closing a file that never opened is harmless: it reports no error and creates neither the
    // file nor its folder.
    EXPECT_EQ(layer.CloseDataFile(file), FileError::None);
    EXPECT_FALSE(fake.files.hasFolder(QStringLiteral("/data/Clip_Data/Group5")));
    EXPECT_EQ(exits, 0);
}

TEST_F(FileLayerTest, DeletingNothingOrAMissingFileDoesNothing) {
    // An empty path and a missing file both count as deleted, so callers need not check
    // beforehand. The fake's remove is not even called.
    EXPECT_TRUE(layer.DeleteDataFile(QString()));
    EXPECT_TRUE(layer.DeleteDataFile(QStringLiteral("/data/Clip_Data/Nothing.dat")));
    EXPECT_EQ(fake.files.callCount(FileOp::Remove), 0);
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(FileLayerTest, AFileThatCannotBeDeletedIsTriedAgainThenEndsTheProgram) {
    fake.files.failNext(FileOp::Remove, kFile, FileError::Busy, 4);
    EXPECT_TRUE(layer.DeleteDataFile(kFile));
    // The pause record is never cleared in this test, so the later counts add up: 4 here, 4 + 2 =
    // 6 after the second part, and 6 + 10 = 16 after the last.
    EXPECT_EQ(fake.clock.pauses().size(), 4);

    // Any error is tried again, not only a file held by another program.
    fake.files.addFile(kFile, "refused for a moment");
    // Deleting is more patient than opening, where a denied permission fails at the first try.
    fake.files.failNext(FileOp::Remove, kFile, FileError::AccessDenied, 2);
    EXPECT_TRUE(layer.DeleteDataFile(kFile));
    EXPECT_EQ(fake.clock.pauses().size(), 6);
    EXPECT_FALSE(fake.files.exists(kFile));

    fake.files.addFile(kFile, "again");
    fake.files.failAlways(FileOp::Remove, kFile, FileError::Busy);
    EXPECT_FALSE(layer.DeleteDataFile(kFile));
    EXPECT_EQ(fake.clock.pauses().size(), 16);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kDeleteFailedMessage});
    EXPECT_EQ(exits, 1);
}

TEST_F(FileLayerTest, AFileThePictureBrowserOpensIsReportedNotFatalWhenItCannotBeDeleted) {
    fake.files.failAlways(FileOp::Remove, kFile, FileError::Busy);
    // With this argument a failed delete gives its own message and a dialog result for the caller,
    // and the program goes on.
    EXPECT_FALSE(layer.DeleteDataFile(kFile, ovanta::core::PictureOpening::Yes));
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kPictureDeleteFailedMessage});
    EXPECT_EQ(state.DialogResult, ovanta::core::dialog_result::kDeleteFailed);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(state.EmergencyExit);
    EXPECT_TRUE(fake.files.exists(kFile));

    // The browser's report belongs to its own delete: any other delete of a file that stays
    // still ends the program.
    EXPECT_FALSE(layer.DeleteDataFile(kFile));
    // The fake still refuses to delete the file, so the same delete without the argument runs into
    // the emergency exit. The picture setting must not stick to the layer from one call to the
    // next.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(state.EmergencyExit);
}

TEST_F(FileLayerTest, EnsureFolderMakesOneOwnerOnlyLevel) {
    EXPECT_TRUE(layer.EnsureFolder(QStringLiteral("/data/Clip_Data/Group0/")));
    EXPECT_TRUE(fake.files.isOwnerOnlyFolder(QStringLiteral("/data/Clip_Data/Group0")));
    // Calling it for a folder that is there succeeds without a pause, so callers can use it before
    // each write.
    EXPECT_TRUE(layer.EnsureFolder(QStringLiteral("/data/Clip_Data/Group0/")))
        << "an existing folder is fine";
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
}

TEST_F(FileLayerTest, EnsureFolderUnderAMissingParentFailsElevenTimesThenEnds) {
    EXPECT_FALSE(layer.EnsureFolder(QStringLiteral("/data/Missing/Level/")));
    // Only one level is made, so the write test is done on the parent. As that is missing, each of
    // the eleven tries fails there and the new folder is never attempted on disk.
    EXPECT_EQ(fake.files.callCount(FileOp::TestWrite, QStringLiteral("/data/Missing")), 11);
    EXPECT_EQ(fake.clock.pauses().size(), 10);
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kFolderFailedMessage});
    EXPECT_EQ(exits, 1);
}

TEST_F(FileLayerTest, AnUnwritableTempFolderShowsTheBlockedTempFolderWindowAtOnce) {
    fake.files.addFolder(QStringLiteral("/run/Ovanta_Temp_Files"));
    fake.files.failAlways(FileOp::TestWrite, QStringLiteral("/run/Ovanta_Temp_Files"),
                          FileError::AccessDenied);
    // The layer recognises the folder because the path equals state.TempFolder. A blocked temp
    // folder gets its own window and no retries, unlike other folders.
    EXPECT_FALSE(layer.EnsureFolder(state.TempFolder));
    EXPECT_EQ(refusals, QList<RefusalKind>{RefusalKind::BadWebroot});
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_EQ(exits, 1);
}

TEST_F(FileLayerTest, TestAccessTellsFoldersAndFilesApartAndChangesNoContent) {
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Empty.dat"));
    fake.files.addFile(QStringLiteral("/data/Clip_Data/One.dat"), "1");
    fake.files.addFolder(QStringLiteral("/data/Locked"));
    fake.files.setReadOnly(QStringLiteral("/data/Locked"), true);
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Stuck.dat"), "ab");
    fake.files.setReadOnly(QStringLiteral("/data/Clip_Data/Stuck.dat"), true);
    // The layer would normally take the read-only attribute off and report the file as writable.
    // With this failure the attribute stays, which is the only way in this test to get 'R'.
    fake.files.failAlways(FileOp::SetReadOnly, QStringLiteral("/data/Clip_Data/Stuck.dat"),
                          FileError::AccessDenied);

    struct Case {
        QString path;
        QChar expected;
    };
    // A final slash asks about a folder, otherwise about a file. Folders give 'F' when they can be
    // written, files give 'W' or 'R', and 'X' stands for both a folder that cannot be written and
    // a file that is missing.
    const Case cases[] = {
        {QStringLiteral("/data/Clip_Data/"), QLatin1Char('F')},
        {QStringLiteral("/data/Locked/"), QLatin1Char('X')},
        {QStringLiteral("/data/New/Deeper/"), QLatin1Char('F')},
        {kFile, QLatin1Char('W')},
        {QStringLiteral("/data/Clip_Data/Empty.dat"), QLatin1Char('W')},
        {QStringLiteral("/data/Clip_Data/One.dat"), QLatin1Char('W')},
        {QStringLiteral("/data/Clip_Data/Stuck.dat"), QLatin1Char('R')},
        {QStringLiteral("/data/Clip_Data/Missing.dat"), QLatin1Char('X')},
    };
    for (const Case& c : cases) EXPECT_EQ(layer.TestAccess(c.path), c.expected) << c.path.toStdString();
    // The check may write to a file to test it, so files of 0, 1 and 11 bytes are compared
    // afterwards to show that neither content nor length has changed.
    EXPECT_EQ(fake.files.contents(QStringLiteral("/data/Clip_Data/Empty.dat")), QByteArray());
    EXPECT_EQ(fake.files.contents(QStringLiteral("/data/Clip_Data/One.dat")), QByteArray("1"));
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("old content"));
    // Testing a folder is not free of side effects: missing levels are created, here both "New"
    // and "Deeper".
    EXPECT_TRUE(fake.files.hasFolder(QStringLiteral("/data/New/Deeper")));
}

TEST_F(FileLayerTest, FindFileEnumeratesOneListingAtATime) {
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Clips/Clip1.tmb"));
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Clips/clip2.IMG"));
    fake.files.addFolder(QStringLiteral("/data/Clip_Data/Clips/Sub"));

    QStringList files;
    // A pattern starts a listing and returns its first name; an empty pattern asks for the next
    // one, and an empty result ends the loop. The layer holds the listing between calls, so only
    // one can run at a time.
    for (QString name = layer.FindFileU(QStringLiteral("/data/Clip_Data/Clips/*.img"), ListFilter::FilesOnly);
         !name.isEmpty(); name = layer.FindFileU({}, ListFilter::FilesOnly)) {
        files.append(name);
    }
    // The pattern "*.img" also matches "clip2.IMG", so letter case does not count.
    EXPECT_EQ(files, QStringList({"Clip0.img", "clip2.IMG"}));

    EXPECT_EQ(layer.FindFileU(QStringLiteral("/data/Clip_Data/Clips/*.*"), ListFilter::FilesAndFolders),
              QStringLiteral("Clip0.img"));
    // A new pattern ends the running enumeration.
    EXPECT_EQ(layer.FindFileU(QStringLiteral("/data/Clip_Data/Clips/"), ListFilter::FilesAndFolders),
              QStringLiteral("Clips"));
    // A path ending in a slash looks up the folder itself and gives its name once. Had the earlier
    // "*.*" listing still been running, its next name would appear here instead of an empty one.
    EXPECT_EQ(layer.FindFileU({}, ListFilter::FilesAndFolders), QString());
    EXPECT_EQ(layer.FindFileU({}, ListFilter::FilesAndFolders), QString());
    EXPECT_EQ(layer.FindFileU(QStringLiteral("/nowhere/*.*"), ListFilter::FilesOnly), QString());
}

TEST_F(FileLayerTest, AttributesKnowReadOnlyAndFoldersOnly) {
    EXPECT_EQ(layer.GetAttrU(kFile), 0);
    EXPECT_EQ(layer.GetAttrU(QStringLiteral("/data/Clip_Data/Clips")), FileLayer::kFolderAttribute);
    // A missing path gives no value, which callers must keep apart from 0, the answer for an
    // ordinary file.
    EXPECT_EQ(layer.GetAttrU(QStringLiteral("/data/Clip_Data/Nothing")), std::nullopt);
    // The special names "." and ".." are answered with 0 and not as folders, and setting
    // attributes on them below succeeds.
    EXPECT_EQ(layer.GetAttrU(QStringLiteral("/data/Clip_Data/..")), 0);
    EXPECT_TRUE(layer.SetAttrU(kFile, FileLayer::kReadOnlyAttribute));
    EXPECT_EQ(layer.GetAttrU(kFile), FileLayer::kReadOnlyAttribute);
    // Read-only is the one attribute that can be set; asking to turn a file into a folder is
    // refused.
    EXPECT_FALSE(layer.SetAttrU(kFile, FileLayer::kFolderAttribute));
    EXPECT_TRUE(layer.SetAttrU(QStringLiteral("/data/Clip_Data/."), 0));
    EXPECT_TRUE(layer.SetAttrU(kFile, 0));
    EXPECT_EQ(layer.GetAttrU(kFile), 0);
}

TEST_F(FileLayerTest, SizesAndTheSmallWrappers) {
    EXPECT_EQ(layer.FileSizeU(kFile), 11);
    EXPECT_EQ(layer.FileSizeU(QString()), 0);
    // A missing file and an empty path both give 0, so the size alone cannot show whether a file
    // exists.
    EXPECT_EQ(layer.FileSizeU(QStringLiteral("/data/Clip_Data/Missing")), 0);

    const QString copy = QStringLiteral("/data/Clip_Data/Copy.img");
    EXPECT_TRUE(layer.CopyFileU(kFile, copy));
    EXPECT_TRUE(layer.CopyFileU(kFile, copy)) << "replacing";
    // Refused because the target exists. The source must still be there afterwards, since the next
    // line moves it, this time replacing the target.
    EXPECT_FALSE(layer.MoveFileNoReplaceU(copy, kFile));
    EXPECT_TRUE(layer.MoveFileU(copy, kFile));
    EXPECT_FALSE(fake.files.exists(copy));

    const QString touched = QStringLiteral("/data/Clip_Data/Touched.dat");
    EXPECT_TRUE(layer.TouchFileU(touched));
    EXPECT_EQ(fake.files.contents(touched), QByteArray());
    // Touching an existing file succeeds without emptying it, as the content check below shows.
    EXPECT_TRUE(layer.TouchFileU(kFile));
    EXPECT_EQ(fake.files.contents(kFile), QByteArray("old content"));

    EXPECT_TRUE(layer.MakeFolderU(QStringLiteral("/data/Clip_Data/Lists/")));
    // This is the plain wrapper, which fails on an existing folder. Code that only needs the
    // folder to be there uses EnsureFolder instead.
    EXPECT_FALSE(layer.MakeFolderU(QStringLiteral("/data/Clip_Data/Lists/"))) << "an existing folder fails";
    EXPECT_TRUE(layer.RemoveFolderU(QStringLiteral("/data/Clip_Data/Lists/")));
    EXPECT_TRUE(layer.RemoveFolderU(QStringLiteral("/data/Clip_Data/Lists/"))) << "a missing folder is fine";
}

TEST_F(FileLayerTest, EmptyAndRemoveFolderDeletesItsFilesThenTheFolder) {
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Group98/Group.1"));
    fake.files.addFile(QStringLiteral("/data/Clip_Data/Group98/Thumb.1"));
    // One file is read-only to show that emptying the folder copes with the attribute; a file left
    // behind would keep the folder from being removed.
    fake.files.setReadOnly(QStringLiteral("/data/Clip_Data/Group98/Thumb.1"), true);
    EXPECT_TRUE(layer.EmptyAndRemoveFolder(QStringLiteral("/data/Clip_Data/Group98/")));
    EXPECT_FALSE(fake.files.exists(QStringLiteral("/data/Clip_Data/Group98")));
}

TEST(HasNonAnsiChars, LooksForCodeUnitsAboveU00FF) {
    // The limit is the code unit itself: the accented e is U+00E9 and still passes, while the
    // Polish letter below is U+0142 and counts as beyond it.
    EXPECT_FALSE(ovanta::core::HasNonAnsiChars(u"/home/ren\u00e9/data"));
    EXPECT_TRUE(ovanta::core::HasNonAnsiChars(u"/home/\u0142ukasz"));
    EXPECT_TRUE(ovanta::core::HasNonAnsiChars(u"/home/\u6771\u4eac"));
    EXPECT_FALSE(ovanta::core::HasNonAnsiChars(u""));
}

}  // namespace

namespace {

// A FIFO, device or socket in the data folder: refused at the first attempt, never read,
// never replaced, and the caller told why.
TEST_F(FileLayerTest, ASpecialFileIsRefusedAtOnceAndNeverReplaced) {
    const QString special = kClipData + QStringLiteral("Clips/Clip0.tmb");
    fake.files.addSpecialFile(special);
    fake.files.clearCalls();
    for (OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
        DataFile file = layer.OpenDataFile(special, mode);
        EXPECT_FALSE(file.isOpen());
        EXPECT_EQ(file.error(), FileError::SpecialFile);
    }
    // Writing goes by way of a rename, which would put a normal file in the place of the special
    // one. The rename count of zero below shows that it never got that far.
    EXPECT_FALSE(layer.WriteDataFile(special, "new"));
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_EQ(fake.files.callCount(FileOp::AtomicRename), 0);
    EXPECT_TRUE(fake.files.contents(special).has_value());
    EXPECT_EQ(exits, 0);
}

// A file where a folder belongs: no retry mends it; the folder message at once, then the end.
TEST_F(FileLayerTest, AFileWhereAFolderBelongsEndsWithTheFolderMessageAtOnce) {
    fake.files.addFile(kClipData + QStringLiteral("Group99"), "not a folder");
    EXPECT_FALSE(layer.EnsureFolder(kClipData + QStringLiteral("Group99/")));
    EXPECT_TRUE(fake.clock.pauses().isEmpty());
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{FileLayer::kFolderFailedMessage});
    EXPECT_EQ(exits, 1);
    // The file that is in the way belongs to someone, so it must be neither deleted nor changed to
    // make room for the folder.
    EXPECT_EQ(fake.files.contents(kClipData + QStringLiteral("Group99")), QByteArray("not a folder"));
}

}  // namespace
