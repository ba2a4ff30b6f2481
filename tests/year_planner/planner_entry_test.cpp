/*
 * Pins the byte layouts of a planner entry by building them by hand and comparing them with what
 * plannerEntryBytes writes and readPlannerEntry reads. Each form ends in a fixed tail: 46 caption
 * bytes and a 4-byte colour (50 bytes) in the older one; 96 caption bytes, the colour and an
 * 11-byte marker (111 bytes) in the current one. Whatever precedes the tail is the text.
 */
#include "year_planner/planner_entry.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"

using namespace ovanta::year_planner;
using ovanta::core::toAnsi;
using ovanta::core::toUtf16Le;

namespace {

// The low byte comes first on whatever machine runs the test: 0xC0FFC0 becomes C0 FF C0 00.
QByteArray longBytes(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// The older form as its layout spells it.
QByteArray olderForm(const QByteArray& text, const QByteArray& caption, qint32 color) {
    return text + caption.leftJustified(46, ' ', true) + longBytes(color);
}

// The current form as its layout spells it.
QByteArray currentForm(const QString& text, const QString& caption, qint32 color) {
    // Padding is counted in UTF-16 units before encoding, so 48 units make 96 bytes; the true
    // argument also cuts a longer caption.
    return toUtf16Le(text) + toUtf16Le(caption.leftJustified(48, QLatin1Char(' '), true)) + longBytes(color) +
           "$$Unicode$$";
}

}  // namespace

TEST(PlannerEntry, WritesTheCurrentFormAndReadsItBack) {
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    const QByteArray bytes =
        plannerEntryBytes(QStringLiteral("Dentist\r\n") + hebrew, QStringLiteral("Dentist"), 0xC0FFC0);
    EXPECT_EQ(bytes,
              currentForm(QStringLiteral("Dentist\r\n") + hebrew, QStringLiteral("Dentist"), 0xC0FFC0));
    const PlannerEntry entry = readPlannerEntry(bytes);
    EXPECT_EQ(entry.Form, EntryForm::Current);
    EXPECT_EQ(entry.Text, QStringLiteral("Dentist\r\n") + hebrew);
    EXPECT_EQ(entry.Caption, QStringLiteral("Dentist"));
    EXPECT_EQ(entry.Color, 0xC0FFC0);
    // A caption longer than its field is cut at 48 characters.
    EXPECT_EQ(readPlannerEntry(plannerEntryBytes(u"", QString(60, QLatin1Char('x')), 0)).Caption.size(), 48);
}

TEST(PlannerEntry, ReadsByTheLengthOfEachForm) {
    struct Case {
        const char* name;
        QByteArray bytes;
        EntryForm form;
        QString caption;
        QString text;
    };
    // With no text this is the tail alone, 96 + 4 + 11 = 111 bytes, the shortest input that reads
    // as the current form.
    const QByteArray current111 = currentForm(QString(), QStringLiteral("Visit"), 0xFF);
    // A marker in too short a file gives None and not the older form, though 110 bytes would hold
    // an older tail. Byte arrays with a zero inside are given their length, since a C string would
    // end at it.
    const Case cases[] = {
        {"ten bytes", QByteArray(10, 'a'), EntryForm::None, {}, {}},
        {"empty", QByteArray(), EntryForm::None, {}, {}},
        {"marker in 110 bytes", QByteArray(99, ' ') + "$$Unicode$$", EntryForm::None, {}, {}},
        {"marker in 111 bytes", current111, EntryForm::Current, QStringLiteral("Visit"), QString()},
        {"older form of 50 bytes", olderForm("", "Party", 0xFFFF), EntryForm::Older, QStringLiteral("Party"),
         QString()},
        {"older form of 49 bytes", olderForm("", "Party", 0xFFFF).mid(1), EntryForm::None, {}, {}},
        {"older form with text", olderForm("caf\xe9", "Caf\xe9", 0xFFFF), EntryForm::Older,
         QStringLiteral("Caf\u00e9"), QStringLiteral("caf\u00e9")},
        // An odd byte before the caption is dropped from the text; a lone surrogate reads as U+FFFD.
        {"odd text bytes", QByteArray("A\0B", 3) + current111, EntryForm::Current, QStringLiteral("Visit"),
         QStringLiteral("A")},
        {"lone surrogate", QByteArray("\x00\xD8", 2) + current111, EntryForm::Current,
         QStringLiteral("Visit"), QString(QChar::ReplacementCharacter)},
    };
    for (const Case& c : cases) {
        const PlannerEntry entry = readPlannerEntry(c.bytes);
        EXPECT_EQ(entry.Form, c.form) << c.name;
        EXPECT_EQ(entry.Caption, c.caption) << c.name;
        EXPECT_EQ(entry.Text, c.text) << c.name;
    }
    // A pair of surrogates stays whole.
    const QString pair = QStringLiteral("\U0001F600");
    // The pair takes two of the caption's 48 units; the 46 padding blanks are gone again after
    // reading.
    EXPECT_EQ(readPlannerEntry(currentForm(pair, pair, 0)).Text, pair);
    EXPECT_EQ(readPlannerEntry(currentForm(pair, pair, 0)).Caption, pair);
}

TEST(PlannerEntry, ADarkOrInvalidColourShowsWhite) {
    struct Case {
        qint32 stored;
        qint32 shown;
    };
    // 0x64 (100) in one channel is enough to keep a colour, while 0x63 (99) in all three turns
    // white. -1 and 0x1000000 lie outside the 24-bit range.
    for (const Case c : {Case{0xC0FFC0, 0xC0FFC0}, Case{0x000064, 0x000064}, Case{0x636363, 0xFFFFFF},
                         Case{0, 0xFFFFFF}, Case{-1, 0xFFFFFF}, Case{0x1000000, 0xFFFFFF}}) {
        EXPECT_EQ(shownEntryColor(c.stored), c.shown) << std::hex << c.stored;
        // Reading hands back the stored value unchanged; white comes in only through
        // shownEntryColor.
        EXPECT_EQ(readPlannerEntry(olderForm("", "x", c.stored)).Color, c.stored);
    }
}
