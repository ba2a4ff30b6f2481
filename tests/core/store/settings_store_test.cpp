#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include "core/formats/byte_fixture.h"
#include "core/formats/settings_fixture.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using testing::ByteFixture;
using testing::defaultSettingsFixture;
using testing::FakeFileSystem;
using testing::FileOp;

const QString kData = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data");
const QString kClips = QStringLiteral("/home/ann/clips");
const QString kSettingsPath = kData + QStringLiteral("/ClipNimbal.def");
const QString kCounterPath = kClips + QStringLiteral("/Common.def");

// A font field in the Unicode form: the marker, then UTF-16LE of Latin-1 text padded to 57.
QByteArray unicodeVerdana() {
    QByteArray field("$$Unicode$$");
    const QByteArray name = QByteArray("Verdana").leftJustified(57, ' ');
    for (char c : name) field.append(c).append('\0');
    return field;
}

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override {
        fs.addFolder(kData);
        fs.addFolder(kClips);
    }
    FakeFileSystem fs;
};

TEST_F(SettingsStore, EmptyDataFolderGetsTheDefaultRecord) {
    SettingsState state;
    ASSERT_EQ(LoadSettings(fs, kData, state), FileError::None);
    EXPECT_EQ(fs.contents(kSettingsPath), defaultSettingsFixture());
    EXPECT_EQ(state.Record.SettingsExisted, 0);
    EXPECT_EQ(state.DrawFontName, u"Verdana");
    EXPECT_EQ(state.AutoSaveFolder, u"");
    EXPECT_EQ(state.PasteDelay, 200);
    EXPECT_EQ(state.Record.Spare940, 20.0f);
}

TEST_F(SettingsStore, AnEmptyFileIsAFirstRunToo) {
    fs.addFile(kSettingsPath);
    SettingsState state;
    ASSERT_EQ(LoadSettings(fs, kData, state), FileError::None);
    EXPECT_EQ(fs.contents(kSettingsPath), defaultSettingsFixture());
}

TEST_F(SettingsStore, FirstPictureCounterLoadMovesTheCounterOutAndSaves) {
    SettingsState state;
    ASSERT_EQ(LoadSettings(fs, kData, state), FileError::None);
    ASSERT_EQ(LoadPictureCounter(fs, kData, kClips, state), FileError::None);
    EXPECT_EQ(state.PictureCounter, 0);
    EXPECT_EQ(fs.contents(kCounterPath), QByteArray(2, '\0'));

    // The saved record: the counter's old place marked moved, the three font names in the
    // Unicode form, the reset reserved value; everything else as on the first run.
    ByteFixture saved(1004);
    saved.raw(0, defaultSettingsFixture());
    saved.integer(21, 101).single(552, 20.0f);
    saved.raw(29, unicodeVerdana()).raw(346, unicodeVerdana()).raw(849, unicodeVerdana());
    EXPECT_EQ(fs.contents(kSettingsPath), saved.bytes());
}

TEST_F(SettingsStore, LaterStartsReadTheRecordAndSayTheFileExisted) {
    SettingsState state;
    LoadSettings(fs, kData, state);
    LoadPictureCounter(fs, kData, kClips, state);
    fs.clearCalls();

    SettingsState again;
    ASSERT_EQ(LoadSettings(fs, kData, again), FileError::None);
    ASSERT_EQ(LoadPictureCounter(fs, kData, kClips, again), FileError::None);
    EXPECT_EQ(again.Record.SettingsExisted, -1);
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic), 0);  // nothing is written back at a load
}

TEST_F(SettingsStore, NonLatinFontNamesSurviveASaveAndARestart) {
    SettingsState state;
    LoadSettings(fs, kData, state);
    state.DrawFontName = QStringLiteral("Noto Sans CJK 日本語");
    state.EditorFontName = QStringLiteral("Ελληνικά Mono");
    state.ViewerFontName = QStringLiteral("Emoji \U0001F600 Sans");
    ASSERT_EQ(SaveSettings(fs, kData, kClips, state), FileError::None);

    SettingsState restarted;
    ASSERT_EQ(LoadSettings(fs, kData, restarted), FileError::None);
    EXPECT_EQ(restarted.DrawFontName, state.DrawFontName);
    EXPECT_EQ(restarted.EditorFontName, state.EditorFontName);
    EXPECT_EQ(restarted.ViewerFontName, state.ViewerFontName);
    EXPECT_TRUE(fs.contents(kSettingsPath)->mid(29).startsWith("$$Unicode$$"));
}

TEST_F(SettingsStore, CounterOutsideItsRangeBecomesZero) {
    SettingsState state;
    LoadSettings(fs, kData, state);
    state.Record.PictureCounterMoved = 101;
    SaveSettings(fs, kData, kClips, state);
    fs.addFile(kCounterPath, ByteFixture(2).integer(0, 150).bytes());
    ASSERT_EQ(LoadPictureCounter(fs, kData, kClips, state), FileError::None);
    EXPECT_EQ(state.PictureCounter, 0);

    fs.addFile(kCounterPath, ByteFixture(2).integer(0, 57).bytes());
    LoadPictureCounter(fs, kData, kClips, state);
    EXPECT_EQ(state.PictureCounter, 57);
}

TEST_F(SettingsStore, OldCounterInsideTheRecordMovesOutOnce) {
    ByteFixture record(1004);
    record.raw(0, defaultSettingsFixture()).integer(21, 42);
    fs.addFile(kSettingsPath, record.bytes());
    fs.addFile(kCounterPath, ByteFixture(2).integer(0, 7).bytes());
    SettingsState state;
    LoadSettings(fs, kData, state);
    ASSERT_EQ(LoadPictureCounter(fs, kData, kClips, state), FileError::None);
    EXPECT_EQ(state.PictureCounter, 42);
    EXPECT_EQ(fs.contents(kCounterPath), ByteFixture(2).integer(0, 42).bytes());
    EXPECT_EQ(fs.contents(kSettingsPath)->mid(21, 2), ByteFixture(2).integer(0, 101).bytes());
}

TEST_F(SettingsStore, FailedSaveReportsAndKeepsTheOldFile) {
    SettingsState state;
    LoadSettings(fs, kData, state);
    const QByteArray before = *fs.contents(kSettingsPath);
    state.Record.TabWidth = 9;
    fs.failNext(FileOp::WriteAtomic, kSettingsPath, FileError::DiskFull);
    EXPECT_EQ(SaveSettings(fs, kData, kClips, state), FileError::DiskFull);
    EXPECT_EQ(fs.contents(kSettingsPath), before);
}

TEST_F(SettingsStore, UnreadableFileIsReportedNotTakenForAFirstRun) {
    fs.addFile(kSettingsPath, defaultSettingsFixture());
    fs.failNext(FileOp::ReadFile, kSettingsPath, FileError::AccessDenied);
    SettingsState state;
    EXPECT_EQ(LoadSettings(fs, kData, state), FileError::AccessDenied);
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic), 0);
}

}  // namespace
}  // namespace ovanta::core
