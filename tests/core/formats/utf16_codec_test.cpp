#include "core/formats/utf16_codec.h"

#include <gtest/gtest.h>

namespace {

using ovanta::core::fitText;
using ovanta::core::fromUtf16Le;
using ovanta::core::toUtf16Le;
using ovanta::core::trimTrailingBlanks;

const QString kEmoji = QStringLiteral("😀");  // U+1F600: D83D DE00

TEST(Utf16Codec, EncodesLowByteFirstWithoutByteOrderMark) {
    EXPECT_EQ(toUtf16Le(QStringLiteral("A€") + kEmoji), QByteArray("A\0\xAC\x20\x3D\xD8\x00\xDE", 8));
    EXPECT_EQ(toUtf16Le(QString()), QByteArray());
}

TEST(Utf16Codec, DecodesAndIgnoresATrailingOddByte) {
    EXPECT_EQ(fromUtf16Le(QByteArray("A\0\xAC\x20\x3D\xD8\x00\xDE", 8)), QStringLiteral("A€") + kEmoji);
    EXPECT_EQ(fromUtf16Le(QByteArray("A\0B", 3)), QStringLiteral("A"));
    EXPECT_EQ(fromUtf16Le(QByteArray("A", 1)), QString());
}

TEST(Utf16Codec, KeepsLoneSurrogatesAndNulsAsStored) {
    const QString stored = QString(QChar(0xD800)) + QChar(0) + QChar(0xDFFF);
    EXPECT_EQ(fromUtf16Le(toUtf16Le(stored)), stored);
}

TEST(Utf16Codec, FitTextCutsOrPadsWithoutSplittingASurrogatePair) {
    const QString a47(47, QLatin1Char('a'));
    struct Case {
        const char* name;
        QString text;
        qsizetype width;
        QString fitted;
    };
    const Case cases[] = {
        {"pair split at the cut is dropped whole", a47 + kEmoji, 48, a47 + QLatin1Char(' ')},
        {"pair ending at the cut is kept", a47.left(46) + kEmoji, 48, a47.left(46) + kEmoji},
        {"pair before the cut is kept", a47.left(40) + kEmoji + a47, 48, a47.left(40) + kEmoji + a47.left(6)},
        {"only a pair, width 1", kEmoji, 1, QStringLiteral(" ")},
        {"short text is padded", QStringLiteral("abc"), 5, QStringLiteral("abc  ")},
        {"long text is cut", QStringLiteral("abcdef"), 3, QStringLiteral("abc")},
        {"exact width unchanged", QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {"lone high surrogate at the cut is kept", QString(QChar(0xD83D)) + QLatin1Char('x'), 1,
         QString(QChar(0xD83D))},
        {"width 0", QStringLiteral("abc"), 0, QString()},
        {"negative width", QStringLiteral("abc"), -4, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitText(c.text, c.width), c.fitted);
    }
}

TEST(Utf16Codec, TrimTrailingBlanksRemovesOnlyTrailingSpaces) {
    EXPECT_EQ(trimTrailingBlanks(QStringLiteral("  Ab c   ")), QStringLiteral("  Ab c"));
    EXPECT_EQ(trimTrailingBlanks(QStringLiteral("tab\t")), QStringLiteral("tab\t"));
    EXPECT_EQ(trimTrailingBlanks(QStringLiteral("nul") + QChar(0)), QStringLiteral("nul") + QChar(0));
    EXPECT_EQ(trimTrailingBlanks(QStringLiteral("    ")), QString());
}

}  // namespace
