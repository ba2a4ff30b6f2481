#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include "core/formats/byte_fixture.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using testing::ByteFixture;
using testing::FakeFileSystem;
using testing::FileOp;

const QString kData = QStringLiteral("/home/ann/.local/share/Nimbal Software/Tolvane_Data");
const QString kClips = QStringLiteral("/home/ann/clips");
const QString kSettingsPath = kData + QStringLiteral("/ClipNimbal.def");
const QString kCounterPath = kClips + QStringLiteral("/Common.def");

// The first-run record, written from the offset table.
QByteArray firstRunFixture() {
    ByteFixture f(1004);
    f.byte(1, 1).integer(9, 1).integer(17, 1).integer(23, 86).text(29, 125, "Verdana");
    f.integer(154, 8).integer(156, 1).longValue(164, 0xFFFFFF).integer(176, 45).integer(178, -1);
    f.single(182, 5.0f).longValue(186, 0xFFFF80).longValue(194, 0x00FFFF).integer(198, 3).integer(200, 5);
    f.integer(202, 3).integer(205, 1).text(211, 127, "Verdana").integer(340, 200).text(346, 125, "Verdana");
    f.integer(471, 8).byte(507, 1).integer(508, -1).integer(510, -1).integer(516, 2).byte(523, 4);
    f.byte(527, 5).integer(530, -1).integer(532, 1).byte(540, 14).byte(541, 15).byte(542, 17);
    f.integer(544, -1).byte(548, 'A').single(552, 16.0f).byte(564, 3).text(571, 255, "");
    f.byte(826, 1).longValue(827, 2000).longValue(831, 105).text(835, 2, "00").text(837, 2, "00");
    f.byte(839, 1).text(841, 4, "").text(849, 125, "Verdana").integer(974, 8);
    f.longValue(984, 0xD77800).longValue(988, 0x74747A).longValue(992, 0xFFFFFF).longValue(996, 0xFFFFFF);
    return f.bytes();
}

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
    EXPECT_EQ(fs.contents(kSettingsPath), firstRunFixture());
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
    EXPECT_EQ(fs.contents(kSettingsPath), firstRunFixture());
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
    saved.raw(0, firstRunFixture());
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
    record.raw(0, firstRunFixture()).integer(21, 42);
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
    fs.addFile(kSettingsPath, firstRunFixture());
    fs.failNext(FileOp::ReadFile, kSettingsPath, FileError::AccessDenied);
    SettingsState state;
    EXPECT_EQ(LoadSettings(fs, kData, state), FileError::AccessDenied);
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic), 0);
}

}  // namespace
}  // namespace ovanta::core
