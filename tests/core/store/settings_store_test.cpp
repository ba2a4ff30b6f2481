/*
 * Loads and saves the settings record and the picture counter on a fake file system and compares
 * the files byte by byte. LoadSettings comes first and fills the state; LoadPictureCounter then
 * needs that state, because the record tells whether the counter still lies inside it or already
 * in its own file. In these tests a load writes only on a first run, over a damaged record or to
 * move the counter out.
 */
#include "core/store/settings_store.h"

#include <gtest/gtest.h>

#include <tuple>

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
    // The field is 11 marker bytes plus 57 characters of two bytes, 125 in all. Adding a zero byte
    // after each character is valid UTF-16LE only for codes below 256.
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

// Zero bytes count as no file at all. A record cut to 100 bytes does not: that one is damaged, and
// SettingsExisted is then -1.
TEST_F(SettingsStore, AnEmptyFileIsAFirstRunToo) {
    fs.addFile(kSettingsPath);
    SettingsState state;
    ASSERT_EQ(LoadSettings(fs, kData, state), FileError::None);
    EXPECT_EQ(fs.contents(kSettingsPath), defaultSettingsFixture());
}

TEST_F(SettingsStore, FirstPictureCounterLoadMovesTheCounterOutAndSaves) {
    SettingsState state;
    ASSERT_EQ(LoadSettings(fs, kData, state), FileError::None);
    // The default record has no mark that the counter has moved, so this call writes the two-byte
    // counter file, puts 101 in the record and saves it.
    ASSERT_EQ(LoadPictureCounter(fs, kData, kClips, state), FileError::None);
    EXPECT_EQ(state.PictureCounter, 0);
    EXPECT_EQ(fs.contents(kCounterPath), QByteArray(2, '\0'));

    // The saved record: the counter's old place marked moved, the three font names in the
    // Unicode form, the reset reserved value; everything else as on the first run.
    ByteFixture saved(1004);
    // The defaults go in first as the base and the later calls overwrite parts of it; the other
    // order would wipe the changes.
    saved.raw(0, defaultSettingsFixture());
    saved.integer(21, 101).single(552, 20.0f);
    saved.raw(29, unicodeVerdana()).raw(346, unicodeVerdana()).raw(849, unicodeVerdana());
    EXPECT_EQ(fs.contents(kSettingsPath), saved.bytes());
}

TEST_F(SettingsStore, LaterStartsReadTheRecordAndSayTheFileExisted) {
    SettingsState state;
    // The first start, which creates both files. Its writes are cleared from the call list so that
    // the count below belongs to the second start.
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
    // U+1F600 lies outside the 16-bit range and takes two UTF-16 units, so this name checks that
    // surrogate pairs survive the field.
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
    // With 101 set, LoadPictureCounter reads the counter file instead of the record. 150 is out of
    // range and gives 0 without an error; the 57 accepted afterwards shows that the file really is
    // read.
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
    // The two bytes at offset 21 hold either the old counter or the mark 101. With 42 there, the
    // record wins over the 7 in the counter file: 42 is written to that file and 101 takes its
    // place in the record.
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
    // Makes the new record differ from the file; otherwise the comparison below would pass even if
    // the file had been rewritten.
    state.Record.TabWidth = 9;
    fs.failNext(FileOp::WriteAtomic, kSettingsPath, FileError::DiskFull);
    EXPECT_EQ(SaveSettings(fs, kData, kClips, state), FileError::DiskFull);
    EXPECT_EQ(fs.contents(kSettingsPath), before);
}

TEST_F(SettingsStore, UnreadableFileIsReportedNotTakenForAFirstRun) {
    fs.addFile(kSettingsPath, defaultSettingsFixture());
    // A read error must stop the load, since writing the defaults here would overwrite a record
    // that is still good.
    fs.failNext(FileOp::ReadAt, kSettingsPath, FileError::AccessDenied);
    SettingsState state;
    EXPECT_EQ(LoadSettings(fs, kData, state), FileError::AccessDenied);
    EXPECT_EQ(fs.callCount(FileOp::WriteAtomic), 0);
}

// A record the program never wrote gives none of its values: above all no switch that deletes
// or clears (the slots at shutdown, the clipboard when idle, deletes past the recycle folder or
// without a question), nor capture off or the slots reversed. It is replaced by the defaults,
// said once, and the start is no first run. Records the program wrote keep every value.
TEST_F(SettingsStore, ADamagedRecordGivesTheDefaultsAndNoneOfItsSwitches) {
    SettingsRecord risky = readSettingsRecord(defaultSettingsFixture());
    // Each of these six values differs from its default, so any one of them can tell a kept record
    // from a replaced one.
    risky.ClearClipsOnShutdown = -1;
    risky.ClipboardClearMinutes = 3;
    risky.NoRecycle = -1;
    risky.SkipDeleteConfirm = -1;
    risky.CaptureMode = 0;
    risky.StoredLatestFirst = 0;
    const QByteArray good = writeSettingsRecord(risky);
    SettingsRecord oneBad = risky;
    oneBad.PasteDelayMs = 150;  // a hand edit: mended on its own
    SettingsRecord threeBad = risky;
    threeBad.PasteDelayMs = 150;
    threeBad.TabWidth = 40;
    threeBad.MarkerColor = 9;
    // The all-0xFF and all-zero files have the full length of 1004 bytes, so a length check alone
    // would let them through.
    const struct {
        const char* name;
        QByteArray file;
        bool damaged;
    } cases[] = {
        {"every byte 0xFF", QByteArray(1004, '\xFF'), true},
        {"every byte zero", QByteArray(1004, '\0'), true},
        {"cut short at 100 bytes", good.left(100), true},
        {"grown by a byte", good + 'x', true},
        {"three fields out of range", writeSettingsRecord(threeBad), true},
        {"one field out of range", writeSettingsRecord(oneBad), false},
        {"as the program wrote it", good, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeFileSystem files;
        files.addFolder(kData);
        files.addFile(kSettingsPath, c.file);
        SettingsState state;
        // Starts as the opposite of the expected value, so the test fails if LoadSettings leaves
        // the flag unset.
        bool damaged = !c.damaged;
        ASSERT_EQ(LoadSettings(files, kData, state, &damaged), FileError::None);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(state.Record.SettingsExisted, -1) << "no first run";
        const SettingsRecord& r = state.Record;
        const auto switches = [](const SettingsRecord& x) {
            return std::make_tuple(x.ClearClipsOnShutdown, x.ClipboardClearMinutes, x.NoRecycle,
                                   x.SkipDeleteConfirm, x.CaptureMode, x.StoredLatestFirst);
        };
        if (c.damaged) {
            EXPECT_EQ(switches(r), std::make_tuple(0, 0, 0, 0, 1, -1));
            EXPECT_EQ(files.contents(kSettingsPath), defaultSettingsFixture()) << "replaced by the defaults";
        } else {
            EXPECT_EQ(switches(r), switches(risky));
            // For the record with one bad field this means the mending happens in memory only and
            // the 150 stays on disk.
            EXPECT_EQ(files.contents(kSettingsPath), c.file) << "nothing written at a load";
        }
    }
}

}  // namespace
}  // namespace ovanta::core
