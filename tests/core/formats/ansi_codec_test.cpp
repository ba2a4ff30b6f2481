/*
 * Checks the Windows-1252 conversion in both directions: byte by byte against a table for
 * 0x80..0x9F, over all 256 bytes as a round trip, and with texts that have no exact encoding.
 * Encoding replaces what it cannot express with "?", so the last test ties isAnsiEncodable to the
 * round trip, which is what tells a real question mark from a replacement.
 */
#include "core/formats/ansi_codec.h"

#include <gtest/gtest.h>

namespace {

using ovanta::core::fromAnsi;
using ovanta::core::isAnsiEncodable;
using ovanta::core::toAnsi;

// The bytes 0x80..0x9F, where Windows-1252 differs from Latin-1.
constexpr char16_t kHighRange[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Five bytes (0x81, 0x8D, 0x8F, 0x90 and 0x9D) have no printable character and map to the control
// code of the same value, which keeps the mapping reversible.
TEST(AnsiCodec, HighRangeDecodesAndEncodesBothWays) {
    for (int i = 0; i < 32; ++i) {
        const char byte = static_cast<char>(0x80 + i);
        const QString text(QChar(kHighRange[i]));
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << 0x80 + i);
        // The view carries an explicit length because the single byte has no terminator behind it.
        EXPECT_EQ(fromAnsi(QByteArrayView(&byte, 1)), text);
        EXPECT_EQ(toAnsi(text), QByteArray(1, byte));
    }
}

TEST(AnsiCodec, EveryByteSurvivesDecodeAndEncode) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = fromAnsi(all);
    // The indexing below depends on this size. It also shows that byte 0 does not end the text
    // early.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text[0xE9], QChar(0x00E9));
    EXPECT_EQ(text[0xA0], QChar(0x00A0));
    EXPECT_TRUE(isAnsiEncodable(text));
    EXPECT_EQ(toAnsi(text), all);
}

// A surrogate pair is one character and gives one "?", while a lone half gives a "?" of its own.
TEST(AnsiCodec, EncodesUnmappableCharactersAsQuestionMark) {
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"euro", QStringLiteral("€"), QByteArray("\x80")},
        {"omega", QStringLiteral("Ω"), QByteArray("?")},
        {"mixed", QStringLiteral("a€Ωé"), QByteArray("a\x80?\xE9")},
        // Taken by another character in Windows-1252, so it has no byte of its own.
        {"c1 control 0x80", QString(QChar(0x0080)), QByteArray("?")},
        // No best-fit guesses: a letter with a diacritic outside the table is not its base letter.
        {"a with macron", QStringLiteral("Ā"), QByteArray("?")},
        {"surrogate pair counts once", QStringLiteral("x😀y"), QByteArray("x?y")},
        {"lone high surrogate", QString(QChar(0xD83D)) + QLatin1Char('z'), QByteArray("?z")},
        {"lone low surrogate", QString(QChar(0xDE00)), QByteArray("?")},
        {"empty", QString(), QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(toAnsi(c.text), c.bytes);
        // This looks at the input, not the result. Had a literal or a lone surrogate been turned
        // into U+FFFD beforehand, it would still encode as "?" and the case would pass without
        // testing its own character.
        EXPECT_FALSE(c.text.contains(QChar(0xFFFD)));
    }
}

TEST(AnsiCodec, TellsWhetherATextFitsAnsiLosslessly) {
    struct Case {
        QString text;
        bool encodable;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("Verdana"), true},
        {QStringLiteral("Café Ÿ € ™"), true},
        {QStringLiteral("?"), true},
        {QString(QChar(0x009D)), true},
        {QString(QChar(0x0080)), false},
        {QStringLiteral("Ωmega"), false},
        {QStringLiteral("😀"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(isAnsiEncodable(c.text), c.encodable);
        // U+009D returns through byte 0x9D, but U+0080 becomes "?" because byte 0x80 belongs to
        // the euro sign. The empty case holds because Qt compares null and empty strings as equal.
        EXPECT_EQ(fromAnsi(toAnsi(c.text)) == c.text, c.encodable);
    }
}

}  // namespace
