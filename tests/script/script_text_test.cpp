/*
 * Pins the text helpers with small strings whose positions count from 1, so that 0 can mean not
 * found.
 */
#include "script/script_text.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using namespace ovanta::script;

TEST(ScriptText, QuotesAndParenthesesByPosition) {
    // Positions:            123456789
    const QString text = QStringLiteral("a\"b\"c\"d\"(e");
    // One entry per character. The opening quote at 2 is expected outside, the one at 6 inside.
    const bool inQuotes[] = {false, false, true, false, false, true, true, false, false, false};
    for (qsizetype p = 1; p <= text.size(); ++p) EXPECT_EQ(IsInQuotes(text, p), inQuotes[p - 1]) << p;
    EXPECT_FALSE(IsInParentheses(QStringLiteral("(a)b"), 4));
    // One of the two parentheses is still open at b.
    EXPECT_TRUE(IsInParentheses(QStringLiteral("((a)b"), 5));
    EXPECT_FALSE(IsInParentheses(QStringLiteral("(a"), 1));
}

TEST(ScriptText, FindsOutsideQuotesAndParentheses) {
    const QString text = QStringLiteral("x\"x\"(x)x");
    EXPECT_EQ(FindOutsideQuotes(text, u"x", 1), 1);
    // The x at 3 is quoted, so 6 comes next; skipping parentheses too leads to 8.
    EXPECT_EQ(FindOutsideQuotes(text, u"x", 2), 6);
    EXPECT_EQ(FindOutsideQuotesAndParens(text, u"x", 2), 8);
    EXPECT_EQ(FindOutsideQuotes(text, u"y", 1), 0);
    EXPECT_EQ(FindOutsideQuotes(text, u"", 1), 0);
}

TEST(ScriptText, StripsHidesAndRestoresQuotes) {
    const struct {
        const char16_t* text;
        const char16_t* stripped;
    } cases[] = {{u"\"ab\"", u"ab"}, {u"\"\"", u""}, {u"\"", u"\""}, {u"ab", u"ab"}, {u"\"ab", u"\"ab"}};
    for (const auto& c : cases) {
        QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(StripQuotes(text), QString::fromUtf16(c.stripped));
        // The argument itself is changed, besides being returned.
        EXPECT_EQ(text, QString::fromUtf16(c.stripped));
    }
    // The escape ends at h because h is no hex digit; a letter from a to f would be absorbed.
    EXPECT_EQ(HideQuotes(QStringLiteral("say \"hi\"")), QStringLiteral("say \x02hi\x02"));
    EXPECT_EQ(RestoreQuotes(QStringLiteral("say \x02hi\x02")), QStringLiteral("say \"hi\""));
}

}  // namespace
