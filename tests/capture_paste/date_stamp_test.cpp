#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/date_stamp.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"

namespace ovanta::capture_paste {
namespace {

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(DateStampCodes, EveryCodeOnMondayFifthOfMarch2007) {
    const QDateTime now = at(2007, 3, 5, 9, 7, 3);
    struct Case {
        QString code, value;
    };
    const QList<Case> cases{
        {"[D1]", "5"},
        {"[D2]", "05"},
        {"[D3]", "5th"},
        {"[D4]", "Mon"},
        {"[D5]", "Monday"},
        {"[M1]", "3"},
        {"[M2]", "03"},
        {"[M3]", "Mar"},
        {"[M4]", "March"},
        {"[Y1]", "07"},
        {"[Y2]", "2007"},
        {"[H1]", "9"},
        {"[H2]", "09"},
        {"[H3]", "9"},
        {"[H4]", "09"},
        {"[H5]", "AM"},
        {"[H6]", "A.M."},
        {"[H7]", "am"},
        {"[H8]", "a.m."},
        {"[m1]", "07"},
        {"[m2]", "7"},
        {"[S1]", "03"},
        {"[S2]", "3"},
        // Wrong case, other words and empty brackets are unknown.
        {"[d1]", "(\?\?)"},
        {"[M5]", "(\?\?)"},
        {"[Date]", "(\?\?)"},
        {"[]", "(\?\?)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandDateStamp(c.code, now, kEnglish), c.value) << c.code.toStdString();
    for (int label = 0; label < kDateStampCodeCount; ++label)
        EXPECT_TRUE(dateStampCodeCaption(label).startsWith(dateStampCode(label) + " = "));
}

TEST(DateStampCodes, OrdinalsOfTheDay) {
    const QList<std::pair<int, QString>> cases{{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                               {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                               {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& [day, text] : cases)
        EXPECT_EQ(ExpandDateStamp("[D3]", at(2007, 1, day, 12, 0), kEnglish), text);
}

TEST(DateStampCodes, TwelveHourClockAroundMidnightAndNoon) {
    struct Case {
        int hour, minute;
        QString expanded;
    };
    const QList<Case> cases{
        {0, 30, "0 00 AM A.M. am a.m. | 0 00"},   {12, 30, "12 12 PM P.M. pm p.m. | 12 12"},
        {13, 5, "1 01 PM P.M. pm p.m. | 13 13"},  {11, 59, "11 11 AM A.M. am a.m. | 11 11"},
        {23, 0, "11 11 PM P.M. pm p.m. | 23 23"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandDateStamp("[H3] [H4] [H5] [H6] [H7] [H8] | [H1] [H2]",
                                  at(2024, 6, 1, c.hour, c.minute), kEnglish),
                  c.expanded)
            << c.hour;
    }
    EXPECT_EQ(ExpandDateStamp("[H1]:[H2]", at(2024, 6, 1, 0, 30), kEnglish), "0:00");
    EXPECT_EQ(ExpandDateStamp("[H3]:[m1]", at(2024, 6, 1, 13, 5), kEnglish), "1:05");
}

TEST(DateStampCodes, TextAroundTheCodes) {
    const QDateTime now = at(2007, 3, 5, 9, 7, 3);
    struct Case {
        QString text, expanded;
    };
    const QList<Case> cases{
        {"No codes here.", "No codes here."},
        {"Filed at [H2]:[m1] on [D5] [M4] [D3]", "Filed at 09:07 on Monday March 5th"},
        {"a ] b [D1]", "a ] b 5"},
        {"[D1] then [unclosed [D2]", "5 then (\?\?)"},
        {"[D1] then [ never closed", "5 then [ never closed"},
        {"[[D1]]", "(\?\?)]"},
        {"[D1][D1][D1]", "555"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandDateStamp(c.text, now, kEnglish), c.expanded) << c.text.toStdString();

    testing::FakeClock clock(now);
    EXPECT_EQ(ExpandDateStamp("[Y2]-[M2]-[D2] [S1]", clock, kEnglish), "2007-03-05 03");
}

TEST(DateStampClipFiles, WrittenAndReadAgainAreByteIdentical) {
    testing::FakeFileSystem files;
    files.addFolder("/s");
    DateStampClipStore store(files, "Ovanta");
    const core::ClipFileSet cell = core::cellFiles("/s", 4);
    const QString text =
        QString("Order sent [H2]:[m1] on the [D3] €\r\n").repeated(40);  // over 1000 characters
    ASSERT_EQ(store.Save(cell, CellKind::SheetCell, text, "  Sent stamp ", 0x80FFFF, ""),
              platform::FileError::None);
    const QByteArray data = *files.contents(cell.data);
    const QByteArray description = *files.contents(cell.description);

    // The clip keeps the whole text unexpanded; its description previews 1000 characters.
    EXPECT_TRUE(data.sliced(12).startsWith("$$DateStampClip$$"));
    EXPECT_EQ(data.size(), 12 + 17 + 2 * text.size());
    EXPECT_EQ(description.size(), 2000 + core::kLongTrailerSize);
    const core::ClipTrailer trailer = core::readClipTrailer(description);
    EXPECT_EQ(trailer.name, "Sent stamp");
    EXPECT_EQ(trailer.colour, 0x80FFFF);
    EXPECT_EQ(trailer.source, "Ovanta Date/Time Clip Editor");

    const DateStampClip loaded = store.Load(cell);
    EXPECT_TRUE(loaded.exists);
    EXPECT_EQ(loaded.text, text);
    EXPECT_EQ(loaded.name, "Sent stamp");
    ASSERT_EQ(store.Save(cell, CellKind::SheetCell, loaded.text, loaded.name, loaded.colour, loaded.note),
              platform::FileError::None);
    EXPECT_EQ(*files.contents(cell.data), data);
    EXPECT_EQ(*files.contents(cell.description), description);
}

TEST(DateStampClipFiles, NamesColoursAndNewClips) {
    testing::FakeFileSystem files;
    files.addFolder("/c");
    DateStampClipStore store(files, "Ovanta");
    const core::ClipFileSet slot = core::slotFiles("/c", 2);
    const DateStampClip fresh = store.Load(slot);
    EXPECT_FALSE(fresh.exists);
    EXPECT_EQ(fresh.name, "Date/Time Stamp Clip");

    ASSERT_EQ(store.Save(slot, CellKind::ClipboardSlot, "[D1]", "   ", core::kSheetColor, ""),
              platform::FileError::None);
    const core::ClipTrailer trailer = core::readClipTrailer(*files.contents(slot.description));
    EXPECT_EQ(trailer.name, "Date/Time Stamp Clip");
    EXPECT_EQ(trailer.colour, core::kSlotColor);
    EXPECT_EQ(DateStampClipStore::savedColour(CellKind::SheetCell, core::kSheetColor), core::kSheetColor);
}

TEST(DateStampClipFiles, LoadingEveryLayout) {
    struct Case {
        QByteArray data;
        bool unicode;
        QString text;
    };
    core::ClipFormatBlock unicodeBlock{
        core::kFormatUnicodeText, {}, core::toUtf16Le(u"wide [D1]") + QByteArray(2, 0)};
    core::ClipFormatBlock ansiBlock{core::kFormatText, {}, QByteArray("narrow [D2]\0", 12)};
    const QByteArray oldLayout = QByteArray::fromHex(
                                     "01000000"
                                     "01000000"
                                     "05000000") +
                                 QByteArray("[Y2]\0", 5);
    const QList<Case> cases{
        {dateStampClipData("[H1]:[m1]"), true, "[H1]:[m1]"},
        {core::textClipData("$$DateStampClip$$[S1] ansi"), false, "[S1] ansi"},
        {core::formatListClipData({ansiBlock, unicodeBlock}), true, "wide [D1]"},
        {core::formatListClipData({ansiBlock}), true, "narrow [D2]"},
        {oldLayout, false, "[Y2]"},
        {QByteArray::fromHex("f4010000"
                             "00000000") +
             QByteArray(4, 0),
         false, "Cannot Read This File"},
        {QByteArray::fromHex("02000000"), false, "Cannot Read This File"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dateStampTextOf(c.data, c.unicode), c.text) << c.data.toHex().toStdString();
}

TEST(DateStampClipFiles, ClipTextReaderExpandsTheStamp) {
    testing::FakeFileSystem files;
    testing::FakeClock clock(at(2024, 12, 25, 18, 45));
    files.addFolder("/s");
    DateStampClipStore store(files, "Ovanta");
    const core::ClipFileSet cell = core::cellFiles("/s", 0);
    store.Save(cell, CellKind::SheetCell, "Sent [D3] [M3] at [H3][H7]", "n", 0, "");
    ClipTextReader reader(files, clock, kEnglish);
    EXPECT_EQ(reader.ReadClipText(cell.data, cell.description), "Sent 25th Dec at 6pm");
}

TEST(DateStampKeyboard, TabPositions) {
    using namespace tab_pos;
    struct Case {
        int from;
        DateStampKey key;
        bool back;
        std::optional<int> to;
    };
    const std::optional<int> none;
    const QList<Case> cases{
        {Text, DateStampKey::Tab, false, Save},
        {Colours, DateStampKey::Tab, false, Example},
        {Example, DateStampKey::Tab, false, FirstCode},
        {Example, DateStampKey::Tab, true, BackToMyClip},
        {BackToMyClip, DateStampKey::Tab, true, FirstCode},
        {17, DateStampKey::Tab, false, Text},
        {Text, DateStampKey::ShiftTab, false, FirstCode},
        {Save, DateStampKey::ShiftTab, false, Text},
        {FirstCode, DateStampKey::ShiftTab, false, Example},
        {FirstCode, DateStampKey::ShiftTab, true, BackToMyClip},
        {BackToMyClip, DateStampKey::ShiftTab, true, Example},
        {9, DateStampKey::ShiftTab, false, Colours},
        {Text, DateStampKey::Home, false, none},
        {Name, DateStampKey::Down, false, none},
        {5, DateStampKey::Home, false, Text},
        {Save, DateStampKey::End, false, Parked},
        {Colours, DateStampKey::PageDown, false, 10},
        {9, DateStampKey::PageDown, false, 10},
        {Example, DateStampKey::PageDown, false, 22},
        {Exit, DateStampKey::PageDown, false, 23},
        {10, DateStampKey::PageUp, false, Colours},
        {15, DateStampKey::PageUp, false, 11},
        {15, DateStampKey::PageUp, true, Example},
        {Parked, DateStampKey::PageUp, false, Save},
        {22, DateStampKey::Down, false, 23},
        {23, DateStampKey::Down, false, none},
        {2, DateStampKey::Up, false, 1},
        {1, DateStampKey::Up, false, none},
        {Colours, DateStampKey::Right, false, none},
        {Colours, DateStampKey::Right, true, Example},
        {4, DateStampKey::Right, false, 15},
        {7, DateStampKey::Right, false, 18},
        {10, DateStampKey::Right, false, 22},
        {Example, DateStampKey::Left, false, Colours},
        {12, DateStampKey::Left, false, 1},
        {19, DateStampKey::Left, false, 6},
        {23, DateStampKey::Left, false, 11},
        {Text, DateStampKey::F1, false, Name},
        {Name, DateStampKey::F1, false, Text},
        {Name, DateStampKey::F2, false, Colours},
        {Text, DateStampKey::F3, false, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moveTabPos(c.from, c.key, c.back), c.to)
            << c.from << " key " << int(c.key) << " back " << c.back;
}

}  // namespace
}  // namespace ovanta::capture_paste
