/*
 * Checks how a settings record of fixed layout is read, repaired and written. Two tables list the
 * numeric and text fields with their offsets; the layout test fills a file from them, reads it,
 * and writes it back. Reading and writing leave values as they stand, while loading also repairs
 * them, so the repair tests plant a bad value in the default bytes, load them and look at the
 * result. The last tests cover the font names and the folder, which the state also holds as
 * decoded text.
 */
#include "core/formats/settings_record.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

#include "core/formats/byte_fixture.h"
#include "core/formats/settings_fixture.h"
#include "core/store/settings_store.h"

namespace ovanta::core {
namespace {

using testing::ByteFixture;
using testing::defaultSettingsFixture;

// Selects how a value is encoded and how many bytes it takes: 1, 2, 4 and 4.
enum class Kind { Byte, Integer, Long, Single };

struct NumericField {
    qsizetype offset;
    Kind kind;
    // Returns a double for each kind. A double holds 8-, 16- and 32-bit integers and floats
    // exactly, so one getter type serves them all without rounding.
    std::function<double(const SettingsRecord&)> get;
    const char* name;
};

// The member may be a path such as ShapeDefaults.BackColor, since it is pasted behind the record.
// Its text also becomes the name shown when a check fails.
#define FIELD(offset, kind, member)                                                           \
    NumericField {                                                                            \
        offset, Kind::kind, [](const SettingsRecord& r) { return double(r.member); }, #member \
    }

// Every numeric field of "ClipNimbal.def" at its offset.
const std::vector<NumericField>& numericFields() {
    // Built once, on the first call. The offsets are packed without alignment: the Byte at 6 is
    // followed by an Integer at the odd offset 7. The jumps are text fields, such as 29 to 153, so
    // this table and the text table together cover bytes 0 to 1003 without a gap or an overlap.
    static const std::vector<NumericField> fields = {
        FIELD(0, Byte, UseRealLocale),
        FIELD(1, Byte, MainFontSizeStep),
        FIELD(2, Byte, Spare2),
        FIELD(3, Byte, Spare3),
        FIELD(4, Integer, PasteFileClips),
        FIELD(6, Byte, LoadedSheet),
        FIELD(7, Integer, PasteMethod),
        FIELD(9, Integer, EdgeTop),
        FIELD(11, Integer, EdgeBottom),
        FIELD(13, Integer, EdgeLeft),
        FIELD(15, Integer, EdgeRight),
        FIELD(17, Integer, FullAreaReminderOff),
        FIELD(19, Integer, StartMinimized),
        FIELD(21, Integer, PictureCounterMoved),
        FIELD(23, Integer, HotKeyCode),
        FIELD(25, Integer, PasteMode),
        FIELD(27, Integer, SettingsExisted),
        FIELD(154, Integer, DrawFontSize),
        FIELD(156, Integer, DrawTextBorder),
        FIELD(158, Integer, DrawTextTransparent),
        FIELD(160, Long, DrawTextForeColor),
        FIELD(164, Long, DrawTextBackColor),
        FIELD(168, Integer, DrawFontBold),
        FIELD(170, Integer, DrawFontUnderline),
        FIELD(172, Integer, DrawFontItalic),
        FIELD(174, Integer, DrawFontStrikethrough),
        FIELD(176, Integer, RotateAngle),
        FIELD(178, Integer, SoundOnCapture),
        FIELD(180, Integer, ReduceUnit),
        FIELD(182, Single, ReduceWidth),
        FIELD(186, Long, ShapeDefaults.BackColor),
        FIELD(190, Long, ShapeDefaults.LineColor),
        FIELD(194, Long, ShapeDefaults.FillColor),
        FIELD(198, Integer, ShapeDefaults.LineWidth),
        FIELD(200, Integer, ShapeDefaults.Shape),
        FIELD(202, Integer, HotKeyModifier),
        FIELD(204, Byte, CurrentView),
        FIELD(205, Integer, CaptureMode),
        FIELD(207, Integer, HistoryOff),
        FIELD(209, Integer, SkipDeleteConfirm),
        FIELD(338, Integer, EdgeButtonDelay),
        FIELD(340, Integer, PasteDelayMs),
        FIELD(342, Integer, GraphicClipsOnFileCopy),
        FIELD(344, Integer, NoRecycle),
        FIELD(471, Integer, EditorFontSize),
        FIELD(473, Integer, EditorFontBold),
        FIELD(475, Integer, EditorFontUnderline),
        FIELD(477, Integer, EditorFontItalic),
        FIELD(479, Integer, EditorFontStrikethrough),
        FIELD(481, Integer, EditorWindowState),
        FIELD(483, Long, EditorHeight),
        FIELD(487, Long, EditorWidth),
        FIELD(491, Long, EditorTop),
        FIELD(495, Long, EditorLeft),
        FIELD(499, Long, EditorMaxTop),
        FIELD(503, Long, EditorMaxLeft),
        FIELD(507, Byte, PopupAtMouse),
        FIELD(508, Integer, StoredLatestFirst),
        FIELD(510, Integer, ShowOnTaskbar),
        FIELD(512, Integer, BookmarkPointer),
        FIELD(514, Integer, LastUsedPointer),
        FIELD(516, Integer, PlannerAtStart),
        FIELD(518, Integer, CloseMinimizes),
        FIELD(520, Integer, MainFontBold),
        FIELD(522, Byte, SlotNumberColor),
        FIELD(523, Byte, ImagePasteOption),
        FIELD(524, Byte, Spare910),
        FIELD(525, Byte, LargeGraphicFormat),
        FIELD(526, Byte, MixedClipPaste),
        FIELD(527, Byte, AutoLogOffMinutes),
        FIELD(528, Integer, LogonFillOnRight),
        FIELD(530, Integer, LogonHelpShown),
        FIELD(532, Integer, Spare918),
        FIELD(534, Long, Spare920),
        FIELD(538, Integer, ClipboardClearMinutes),
        FIELD(540, Byte, RedButtonPaste),
        FIELD(541, Byte, GreenButtonPaste),
        FIELD(542, Byte, BlueButtonPaste),
        FIELD(543, Byte, SplitSeparator),
        FIELD(544, Integer, SoundOnPaste),
        FIELD(546, Byte, JoinSplitOptions.JoinSeparator),
        FIELD(547, Byte, JoinSplitOptions.SelfSplitting),
        FIELD(548, Byte, JoinSplitOptions.SplitType),
        FIELD(549, Byte, JoinSplitOptions.StripQuotesOnPaste),
        FIELD(550, Byte, JoinSplitOptions.StripSpaces),
        FIELD(551, Byte, JoinSplitOptions.StripQuotesOnCopy),
        FIELD(552, Single, Spare940),
        FIELD(556, Integer, ClearClipsOnShutdown),
        FIELD(558, Byte, SaveAsSuggestion),
        FIELD(559, Byte, IncludeClipSource),
        FIELD(560, Byte, LogonSendByKeys),
        FIELD(561, Byte, OneDriveRefreshMode),
        FIELD(562, Byte, OneDriveRefreshDelay),
        FIELD(563, Byte, OneDriveSyncScope),
        FIELD(564, Byte, TabWidth),
        FIELD(565, Byte, ExcludeDuplicates),
        FIELD(566, Byte, BulkSaveFormat),
        FIELD(567, Byte, BulkSaveRestart),
        FIELD(568, Byte, AutoSavePictures),
        FIELD(569, Byte, AutoSaveFormat),
        FIELD(570, Byte, AutoSaveNaming),
        FIELD(826, Byte, MarkerColor),
        FIELD(827, Long, MarkerWidth),
        FIELD(831, Long, MarkerHeight),
        FIELD(839, Byte, CaptureModeBeforeOff),
        FIELD(840, Byte, FFFollowUp),
        FIELD(845, Byte, FFKeepText),
        FIELD(846, Byte, GreenPopupHelp),
        FIELD(847, Byte, YellowPopupHelp),
        FIELD(848, Byte, ColorCodeFormat),
        FIELD(974, Integer, ViewerFontSize),
        FIELD(976, Integer, ViewerFontBold),
        FIELD(978, Integer, ViewerFontUnderline),
        FIELD(980, Integer, ViewerFontItalic),
        FIELD(982, Integer, ViewerFontStrikethrough),
        FIELD(984, Long, CaptionBackColor),
        FIELD(988, Long, HeaderBackColor),
        FIELD(992, Long, CaptionTextColor),
        FIELD(996, Long, HeaderTextColor),
        FIELD(1000, Integer, LazyMouseLead),
        FIELD(1002, Integer, LazyMouseTrail),
    };
    return fields;
}

#undef FIELD

struct TextField {
    qsizetype offset;
    // In bytes. The macro below takes it from the size of the member's array, so a wrong array
    // size in the record shows up as a mismatch with the file.
    qsizetype width;
    // Copies the raw bytes of the field, padding included and without decoding them.
    std::function<QByteArray(const SettingsRecord&)> get;
    const char* name;
};

// The array has no terminating NUL, so the getter passes its size explicitly.
#define TEXT(offset, member)                                                                                 \
    TextField {                                                                                              \
        offset, qsizetype(std::tuple_size_v<decltype(SettingsRecord::member)>),                              \
            [](const SettingsRecord& r) { return QByteArray(r.member.data(), qsizetype(r.member.size())); }, \
            #member                                                                                          \
    }

const std::vector<TextField>& textFields() {
    static const std::vector<TextField> fields = {
        TEXT(29, DrawFontName), TEXT(211, MainFontName), TEXT(346, EditorFontName), TEXT(571, AutoSaveFolder),
        TEXT(835, AlarmHour),   TEXT(837, AlarmMinute),  TEXT(841, FFFollowUpClip), TEXT(849, ViewerFontName),
    };
    return fields;
}

#undef TEXT

TEST(SettingsRecordLayout, EveryFieldSitsAtItsOffsetAndRoundTrips) {
    // Each field gets a value derived from its place in the table, so that swapped or shifted
    // fields show up. The values ignore the permitted ranges, which works because the plain read
    // does not repair anything.
    ByteFixture fixture(SettingsRecord::kSize);
    std::vector<double> expected;
    int n = 0;
    for (const NumericField& f : numericFields()) {
        ++n;
        switch (f.kind) {
            case Kind::Byte:
                // Gives 1 to 120, so a Byte is never zero and a field that was not read can't pass
                // by accident.
                fixture.byte(f.offset, quint8(n % 120 + 1));
                expected.push_back(n % 120 + 1);
                break;
            case Kind::Integer:
                // Negative, to check the sign: the first row of this kind, the fifth in the table,
                // gets -507. The table may have up to 327 rows before the value drops below
                // -32768.
                fixture.integer(f.offset, qint16(-100 * n - 7));
                expected.push_back(-100 * n - 7);
                break;
            case Kind::Long:
                // Above 65535 from the first row on, so a read of only two bytes would be noticed.
                fixture.longValue(f.offset, 70001 * n + 3);
                expected.push_back(70001 * n + 3);
                break;
            case Kind::Single:
                // A quarter is exact in binary, so the comparison below needs no tolerance.
                fixture.single(f.offset, float(n) + 0.25f);
                expected.push_back(double(float(n) + 0.25f));
                break;
        }
    }
    for (const TextField& f : textFields()) {
        QByteArray text(f.width, '\0');
        // The letter depends on the position in the file and not in the field: offset 835 gives
        // "de" and 837 gives "fg". A field read one byte too early or late therefore differs.
        for (qsizetype i = 0; i < f.width; ++i) text[i] = char('a' + (f.offset + i) % 26);
        fixture.raw(f.offset, text);
    }

    const SettingsRecord record = readSettingsRecord(fixture.bytes());
    for (std::size_t i = 0; i < numericFields().size(); ++i) {
        // The expected values were collected in table order, so the same index belongs to the same
        // field.
        EXPECT_EQ(numericFields()[i].get(record), expected[i]) << numericFields()[i].name;
    }
    for (const TextField& f : textFields()) {
        EXPECT_EQ(f.get(record), fixture.bytes().mid(f.offset, f.width)) << f.name;
    }
    // Compares with the file and not with a second read, so an offset that is wrong in both
    // reading and writing can't cancel itself out.
    EXPECT_EQ(writeSettingsRecord(record), fixture.bytes());
}

TEST(SettingsRecordLayout, ShortFileLeavesMissingFieldsZero) {
    // The six bytes end right after the Integer at 4 and before LoadedSheet at 6, so the cut falls
    // between two fields.
    const QByteArray head = ByteFixture(6).byte(1, 2).integer(4, -1).bytes();
    const SettingsRecord record = readSettingsRecord(head);
    EXPECT_EQ(record.MainFontSizeStep, 2);
    EXPECT_EQ(record.PasteFileClips, -1);
    EXPECT_EQ(record.LoadedSheet, 0);
    EXPECT_EQ(record.LazyMouseTrail, 0);
    // Writing gives a full-size record whatever the length of the input, with zeros for the fields
    // that were missing.
    EXPECT_EQ(writeSettingsRecord(record), head + QByteArray(SettingsRecord::kSize - 6, '\0'));
}

TEST(SettingsRecordDefaults, MatchTheOffsetTable) {
    EXPECT_EQ(writeSettingsRecord(defaultSettingsRecord()), defaultSettingsFixture());
}

TEST(SettingsRecordDefaults, PassTheirOwnChecks) {
    SettingsRecord record = defaultSettingsRecord();
    // The defaults must pass through the repair unchanged; otherwise a first run would save values
    // that the next load replaces. Spare940 is the exception: the default is 16 and the repair
    // makes it 20, so it is put back before the comparison.
    repairSettingsRecord(record);
    record.Spare940 = 16.0f;  // the one field reset at every load
    EXPECT_EQ(record, defaultSettingsRecord());
}

// One stored value and what the load makes of it, seen in the bytes of the repaired record.
struct RepairCase {
    const char* what;
    qsizetype offset;
    Kind kind;
    // Both values are doubles so that one table can hold each kind; the test casts them to the
    // field's own type.
    double stored;
    double loaded;
};

// Has no state of its own; it only ties the parameter type to the test.
class SettingsRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(SettingsRepair, LoadReplacesOutOfRangeValues) {
    const RepairCase& c = GetParam();
    ByteFixture file(SettingsRecord::kSize);
    // Starts from the valid defaults and changes one field, so a check that also looks at other
    // fields finds usable values there.
    file.raw(0, defaultSettingsFixture());
    // Only used to encode the expected value: it is placed at offset 0 and its first bytes are
    // compared below. The helper that fills the file thus fixes the byte order of both sides.
    ByteFixture expected(SettingsRecord::kSize);
    switch (c.kind) {
        case Kind::Byte:
            file.byte(c.offset, quint8(c.stored));
            expected.byte(0, quint8(c.loaded));
            break;
        case Kind::Integer:
            file.integer(c.offset, qint16(c.stored));
            expected.integer(0, qint16(c.loaded));
            break;
        case Kind::Long:
            file.longValue(c.offset, qint32(c.stored));
            expected.longValue(0, qint32(c.loaded));
            break;
        case Kind::Single:
            file.single(c.offset, float(c.stored));
            expected.single(0, float(c.loaded));
            break;
    }
    // Only the bytes of the field in question are compared, because a load may change others as
    // well, such as the reserved Single at 552.
    const qsizetype width = c.kind == Kind::Byte ? 1 : c.kind == Kind::Integer ? 2 : 4;
    const SettingsLoad load = loadSettingsBytes(file.bytes());
    EXPECT_EQ(writeSettingsRecord(load.state.Record).mid(c.offset, width), expected.bytes().left(width))
        << c.what;
}

// The rows pair replaced values with neighbours that stay: sheet 98 becomes 0 but 99 is kept, view
// 8 is dropped but 7 is kept. Similar fields can differ: colour 0 is replaced for the caption
// background at 984 and kept for its text at 992. The tests are named by index, because the
// descriptions contain blanks, which a test name may not have; a row added in the middle renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsRepair,
    ::testing::Values(RepairCase{"paste delay 150 becomes 200", 340, Kind::Integer, 150, 200},
                      RepairCase{"paste delay 1000 stays", 340, Kind::Integer, 1000, 1000},
                      RepairCase{"hot-key modifier 7 becomes the default Ctrl+Alt", 202, Kind::Integer, 7, 3},
                      RepairCase{"hot-key modifier -1 becomes the default Ctrl+Alt", 202, Kind::Integer, -1,
                                 3},
                      RepairCase{"hot-key modifier Alt stays", 202, Kind::Integer, 2, 2},
                      RepairCase{"start minimised 5 becomes 1", 19, Kind::Integer, 5, 1},
                      RepairCase{"tab width 0 stays", 564, Kind::Byte, 0, 0},
                      RepairCase{"tab width 40 becomes 3", 564, Kind::Byte, 40, 3},
                      RepairCase{"split type M stays", 548, Kind::Byte, 'M', 'M'},
                      RepairCase{"split type X becomes A", 548, Kind::Byte, 'X', 'A'},
                      RepairCase{"view 8 is not restored", 204, Kind::Byte, 8, 0},
                      RepairCase{"view 9 is not restored", 204, Kind::Byte, 9, 0},
                      RepairCase{"view 7 stays", 204, Kind::Byte, 7, 7},
                      RepairCase{"loaded sheet 98 becomes 0", 6, Kind::Byte, 98, 0},
                      RepairCase{"loaded sheet 99 stays", 6, Kind::Byte, 99, 99},
                      RepairCase{"cloud refresh mode is 0 after every start", 561, Kind::Byte, 2, 0},
                      RepairCase{"hot key F5 (305) stays", 23, Kind::Integer, 305, 305},
                      RepairCase{"hot key 186 stays", 23, Kind::Integer, 186, 186},
                      RepairCase{"hot key 100 is dropped", 23, Kind::Integer, 100, 0},
                      RepairCase{"even line width becomes 3", 198, Kind::Integer, 4, 3},
                      RepairCase{"line width 35 stays", 198, Kind::Integer, 35, 35},
                      RepairCase{"reduce width below 1 inch becomes 1", 182, Kind::Single, 0.5, 1.0},
                      RepairCase{"font size 5 becomes 6", 154, Kind::Integer, 5, 6},
                      RepairCase{"bookmark pointer 1 becomes -1", 512, Kind::Integer, 1, -1},
                      RepairCase{"editor window state is always normal", 481, Kind::Integer, 2, 0},
                      RepairCase{"negative editor height becomes 0", 483, Kind::Long, -5, 0},
                      RepairCase{"editor top is kept", 491, Kind::Long, -5, -5},
                      RepairCase{"red button 0 becomes 14", 540, Kind::Byte, 0, 14},
                      RepairCase{"split separator 105 stays", 543, Kind::Byte, 105, 105},
                      RepairCase{"split separator 50 becomes 0", 543, Kind::Byte, 50, 0},
                      RepairCase{"reserved single is always 20", 552, Kind::Single, 16, 20},
                      RepairCase{"marker colour 0 becomes red", 826, Kind::Byte, 0, 1},
                      RepairCase{"marker width 100 becomes 2000", 827, Kind::Long, 100, 2000},
                      RepairCase{"colour beyond RGB gets the default", 160, Kind::Long, 0x1000000, 0},
                      RepairCase{"caption colour 0 gets the default", 984, Kind::Long, 0, 0xD77800},
                      RepairCase{"caption colour blue stays", 984, Kind::Long, 0xFF0000, 0xFF0000},
                      RepairCase{"caption text colour 5 becomes white", 992, Kind::Long, 5, 0xFFFFFF},
                      RepairCase{"caption text colour black stays", 992, Kind::Long, 0, 0},
                      RepairCase{"lazy mouse lead 150 becomes 0", 1000, Kind::Integer, 150, 0},
                      RepairCase{"lazy mouse lead 300 stays", 1000, Kind::Integer, 300, 300},
                      RepairCase{"picture counter place 102 becomes 0", 21, Kind::Integer, 102, 0}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return std::to_string(info.index); });

TEST(SettingsRepairText, TextFieldsAreCheckedToo) {
    ByteFixture file(SettingsRecord::kSize);
    file.raw(0, defaultSettingsFixture());
    // Hour 24 is one too many and becomes "00", while minute 59 is the highest that exists and
    // stays. The clip name is refused and blanked, and a folder of NUL bytes turns into blanks.
    file.text(835, 2, "24").text(837, 2, "59").text(841, 4, "Z26").raw(571, QByteArray(255, '\0'));
    SettingsRecord r = loadSettingsBytes(file.bytes()).state.Record;
    // The arrays have no terminating NUL, so the length must be given.
    EXPECT_EQ(QByteArray(r.AlarmHour.data(), 2), "00");
    EXPECT_EQ(QByteArray(r.AlarmMinute.data(), 2), "59");
    EXPECT_EQ(QByteArray(r.FFFollowUpClip.data(), 4), "    ");
    EXPECT_EQ(QByteArray(r.AutoSaveFolder.data(), 255), QByteArray(255, ' '));

    // The numeric value is judged, not the digits: a blank-led hour is kept as it stands.
    file.text(835, 2, " 7").text(837, 2, "6x");
    // The file keeps its earlier edits and each load starts again from its bytes, so a repair made
    // by one load does not reach the next.
    r = loadSettingsBytes(file.bytes()).state.Record;
    EXPECT_EQ(QByteArray(r.AlarmHour.data(), 2), " 7");
    EXPECT_EQ(QByteArray(r.AlarmMinute.data(), 2), "6x");

    file.text(841, 4, "A12");
    r = loadSettingsBytes(file.bytes()).state.Record;
    // An accepted name keeps its characters and fills the four bytes with a blank.
    EXPECT_EQ(QByteArray(r.FFFollowUpClip.data(), 4), "A12 ");
    // Lower case is not accepted: the field is blanked, not turned into "A5".
    file.text(841, 4, "a5");
    r = loadSettingsBytes(file.bytes()).state.Record;
    EXPECT_EQ(QByteArray(r.FFFollowUpClip.data(), 4), "    ");
}

TEST(SettingsRepairText, NotANumberWidthGetsTheDefault) {
    ByteFixture file(SettingsRecord::kSize);
    file.raw(0, defaultSettingsFixture());
    // NaN compares false with any bound, so a check that only asks whether the width is too small
    // or too large would let it pass. It must end as the default 5 and not as a limit of the
    // range.
    file.integer(180, 1).single(182, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(loadSettingsBytes(file.bytes()).state.Record.ReduceWidth, 5.0f);
    // The lower limit depends on the unit at offset 180. With unit 1 a width of 1.5 is raised to
    // 2, whereas the repair table raises 0.5 inches to 1.
    file.single(182, 1.5f);
    EXPECT_EQ(loadSettingsBytes(file.bytes()).state.Record.ReduceWidth, 2.0f);  // centimetres: at least 2
}

TEST(SettingsFontNames, BothFormsDecode) {
    // The name comes back without the padding that filled it up to 125 bytes.
    EXPECT_EQ(decodeFontName(ansiFieldBytes(u"Arial", 125)), u"Arial");
    const QByteArray unicode = unicodeFontNameBytes(u"Noto Sans 日本", 125);
    // The marker takes 11 bytes, which leaves 114 for text, or 57 UTF-16 units. The field of 127
    // bytes has room for one unit more.
    ASSERT_EQ(unicode.size(), 125);
    EXPECT_TRUE(unicode.startsWith("$$Unicode$$"));
    EXPECT_EQ(decodeFontName(unicode), u"Noto Sans 日本");
    EXPECT_EQ(unicodeFontNameBytes(u"x", 127).size(), 127);
}

TEST(SettingsFontNames, UnusableNamesFallBack) {
    ByteFixture file(SettingsRecord::kSize);
    file.raw(0, defaultSettingsFixture());
    // 58 characters fit into 125 ANSI bytes, and in marked form they fill the 127-byte field
    // exactly: 11 + 58 x 2. Both names are still refused, so the limit is on the length of the
    // name and not on the room in the field.
    const QString tooLong(58, QLatin1Char('x'));
    file.raw(29, ansiFieldBytes(tooLong, 125)).raw(211, unicodeFontNameBytes(tooLong, 127));
    // A field of NUL bytes holds no name and falls back like one that is too long.
    file.raw(346, QByteArray(125, '\0'));
    const SettingsState state = loadSettingsBytes(file.bytes()).state;
    EXPECT_EQ(state.DrawFontName, u"Verdana");
    EXPECT_EQ(state.EditorFontName, u"Verdana");
    // The program font has a fallback of its own, different from the other two, and is checked in
    // the record's bytes.
    EXPECT_EQ(decodeFontName(bytesOf(state.Record.MainFontName)), u"MS Sans Serif");

    // The program font is judged by its length only: a blank one stays, for the form look's fallback.
    file.raw(211, QByteArray(127, ' '));
    // The load result is a temporary, so toByteArray copies the bytes out while it still exists.
    EXPECT_EQ(bytesOf(loadSettingsBytes(file.bytes()).state.Record.MainFontName).toByteArray(), QByteArray(127, ' '));
}

TEST(SettingsAutoSaveFolder, FolderOutsideAnsiIsRefused) {
    SettingsState state;
    state.AutoSaveFolder = QStringLiteral("/home/ann/Pictures");
    // The return value is the reason for a refusal, and an empty string means success. These
    // characters have no ANSI byte, so the folder is refused whole instead of being stored with
    // question marks, which would name another folder.
    const QString refusal = setAutoSaveFolder(state, QStringLiteral("/home/ann/写真"));
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_TRUE(refusal.contains(QStringLiteral("/home/ann/写真")));
    // A refusal must leave the previous folder in place.
    EXPECT_EQ(state.AutoSaveFolder, u"/home/ann/Pictures");

    // The field holds 255 bytes, so 256 characters are one too many.
    EXPECT_FALSE(setAutoSaveFolder(state, QString(256, QLatin1Char('a'))).isEmpty());
    EXPECT_TRUE(setAutoSaveFolder(state, QStringLiteral("/home/ann/Café")).isEmpty());
    EXPECT_EQ(state.AutoSaveFolder, u"/home/ann/Café");
}

TEST(SettingsAutoSaveFolder, AnsiFolderIsStoredAndReadBack) {
    // An empty input is allowed and gives a state that can be changed and saved.
    SettingsState state = loadSettingsBytes({}).state;
    ASSERT_TRUE(setAutoSaveFolder(state, QStringLiteral("/home/ann/Café")).isEmpty());
    const QByteArray bytes = settingsBytesForSave(state);
    // The folder takes 14 bytes with é as the single byte E9, and the 15th is already padding. In
    // UTF-8 the é would need two bytes and push the blank out of this range.
    EXPECT_EQ(bytes.mid(571, 15), QByteArray("/home/ann/Caf\xe9 "));
    // Closes the circle from state to bytes and back; the padding is gone from the decoded text.
    EXPECT_EQ(loadSettingsBytes(bytes).state.AutoSaveFolder, u"/home/ann/Café");
}

}  // namespace
}  // namespace ovanta::core
