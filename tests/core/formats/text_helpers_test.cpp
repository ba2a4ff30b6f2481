#include "core/formats/text_helpers.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(TextHelpers, TrimBlanksCutsOnlyBlanks) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("\ta\r\n "), QStringLiteral("\ta\r\n")},  // a tab or a line end stays
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto& [text, trimmed] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(trimBlanks(text), trimmed);
        EXPECT_EQ(trimBlanks(QStringView(text)), trimmed);
    }
}

TEST(TextHelpers, CutAtNulKeepsWhatComesBeforeTheFirstNul) {
    EXPECT_EQ(cutAtNul(QStringLiteral("ab") + QChar(0) + QStringLiteral("c") + QChar(0)),
              QStringLiteral("ab"));
    EXPECT_EQ(cutAtNul(QStringLiteral("abc")), QStringLiteral("abc"));
}

TEST(TextHelpers, LineEndsForAndFromDisplay) {
    EXPECT_EQ(forDisplay(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(fromDisplay(QStringLiteral("a\nb")), QStringLiteral("a\r\nb"));
}

TEST(TextHelpers, QuotesAreHiddenAndRestored) {
    const QString text = QStringLiteral("say \"hi\"");
    const QString hidden = hideQuotes(text);
    EXPECT_EQ(hidden, QStringLiteral("say ") + kHiddenQuote + QStringLiteral("hi") + kHiddenQuote);
    EXPECT_EQ(restoreQuotes(hidden), text);
}

}  // namespace
