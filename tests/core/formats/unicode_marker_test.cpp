#include "core/formats/unicode_marker.h"

#include <gtest/gtest.h>

#include "core/formats/utf16_codec.h"

namespace {

using namespace ovanta::core;

TEST(UnicodeMarker, LeadingFormIsTheMarkerThenUtf16Le) {
    EXPECT_EQ(toMarkedUnicode(QStringLiteral("AΩ")), QByteArray("$$Unicode$$A\0\xA9\x03", 15));
    EXPECT_EQ(toMarkedUnicode(QString()), QByteArray("$$Unicode$$"));
}

TEST(UnicodeMarker, DecodesTheLeadingFormOrFallsBackToAnsi) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"leading form", toMarkedUnicode(QStringLiteral("Ωmega Sans")), QStringLiteral("Ωmega Sans")},
        {"ansi form", QByteArray("Verdana   "), QStringLiteral("Verdana   ")},
        {"ansi uses Windows-1252", QByteArray("\x80 \xE9"), QStringLiteral("€ é")},
        // Only a text longer than the marker is in the leading form.
        {"marker alone is ansi text", QByteArray("$$Unicode$$"), QStringLiteral("$$Unicode$$")},
        {"marker and one byte", QByteArray("$$Unicode$$A"), QString()},
        {"marker not at the start", QByteArray(" $$Unicode$$A\0", 14),
         QString::fromLatin1(" $$Unicode$$A\0", 14)},
        {"marker differs in case", QByteArray("$$UNICODE$$A\0", 13),
         QString::fromLatin1("$$UNICODE$$A\0", 13)},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fromMarkedUnicodeOrAnsi(c.bytes), c.text);
    }
}

TEST(UnicodeMarker, FixedFieldOfEitherFormGivesTheName) {
    // A 125-byte font-name field: the marker and 57 characters, or a blank-padded ANSI name.
    const QByteArray unicodeField = toMarkedUnicode(fitText(QStringLiteral("Ωmega 😀"), 57));
    ASSERT_EQ(unicodeField.size(), 125);
    EXPECT_EQ(trimTrailingBlanks(fromMarkedUnicodeOrAnsi(unicodeField)), QStringLiteral("Ωmega 😀"));

    const QByteArray ansiField = QByteArray("Verdana").leftJustified(125, ' ');
    EXPECT_EQ(trimTrailingBlanks(fromMarkedUnicodeOrAnsi(ansiField)), QStringLiteral("Verdana"));
}

TEST(UnicodeMarker, TrailingMarkerIsDecidedByTheLastElevenBytes) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool marked;
    };
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"ten bytes of the marker", QByteArray("$Unicode$$"), false},
        {"marker alone", QByteArray("$$Unicode$$"), true},
        {"trailer", QByteArray("name\0\x20\x00\x20\x00$$Unicode$$", 20), true},
        {"marker then one byte", QByteArray("x$$Unicode$$ "), false},
        {"ansi trailer", QByteArray(50, ' '), false},
        {"marker differs in case", QByteArray("xx$$unicode$$"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hasTrailingUnicodeMarker(c.bytes), c.marked);
    }
}

}  // namespace
