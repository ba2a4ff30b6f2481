/*
 * Runs each clean-up conversion on small texts and compares the exact result. runCleanUp picks the
 * selected part or the whole text and says whether the selection is to be restored, while
 * convertCleanUp is called directly for the variants of the line feed and word wrap buttons. The
 * caller hands in the proper case conversion as a function. The last test checks the lookup of
 * buttons by focus number.
 */
#include "text_editor/clean_up_buttons.h"

#include <gtest/gtest.h>

namespace ovanta::text_editor {
namespace {

// Wraps what it is given instead of changing it, so a result shows exactly which text was handed
// over for proper case.
QString properCase(const QString& text) {
    return QStringLiteral("<proper ") + text + QLatin1Char('>');
}

TEST(CleanUpButtons, EachConvertsOnlyTheSelectionOrElseTheWholeText) {
    // In text and result each | becomes CR LF before the run, so start and end count it as two
    // characters; end is exclusive.
    struct Case {
        CleanUpButton button;
        const char* text;
        qsizetype start;
        qsizetype end;
        const char* result;
        bool restoresSelection;
    };
    using B = CleanUpButton;
    // Equal start and end mean no selection, so the whole text is converted. In "a  b |  c  d" the
    // CR and LF are characters 5 and 6, so 7 to 13 covers "  c  d" and only that part loses its
    // extra spaces.
    const Case cases[] = {
        {B::CaseUpper, "one two three", 4, 7, "one TWO three", true},
        {B::CaseUpper, "one two", 0, 0, "ONE TWO", true},
        {B::CaseLower, "ONE TWO", 0, 3, "one TWO", true},
        {B::CaseProper, "ab cd", 3, 5, "ab <proper cd>", true},
        {B::CaseSentence, "x. hello WORLD. yes", 3, 15, "x. Hello world. yes", true},
        {B::StripSpacesBtn, "a  b |  c  d", 7, 13, "a  b |c d", true},
        {B::StripHTMLBtn, "keep <b>bold</b>&nbsp;x", 5, 23, "keep bold x", false},
        {B::StripParaBtn, "a|||b", 0, 0, "a||b", true},
        {B::CaseSentence, "", 0, 0, "", true},
        {B::StripEmailBtn, "> a|>> b", 0, 0, "a|b", false},
        {B::StripNonASCIIBtn, "caf\u00e9 ok", 0, 0, "caf ok", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text).replace(QStringLiteral("|"), QStringLiteral("\r\n"));
        const CleanUpRun run = runCleanUp(c.button, text, c.start, c.end, {}, properCase);
        EXPECT_EQ(run.text, QString::fromUtf8(c.result).replace(QStringLiteral("|"), QStringLiteral("\r\n")))
            << cleanUpButton(c.button).control;
        EXPECT_EQ(run.restoreSelection, c.restoresSelection) << cleanUpButton(c.button).control;
    }
}

TEST(CleanUpButtons, TheVariantsChooseLineFeedsAndWordWrap) {
    // Both first make a lone CR a CR LF pair.
    EXPECT_EQ(convertCleanUp(CleanUpButton::LineFeedBtn, QStringLiteral("a\rb"), {}, properCase),
              QStringLiteral("a\r\n\r\nb"));
    // The two lone CRs become two pairs, which the alternate reduces to one; the default above
    // turned one pair into two.
    EXPECT_EQ(convertCleanUp(CleanUpButton::LineFeedBtn, QStringLiteral("a\r\rb"),
                             {.LineFeedsAlternate = true}, properCase),
              QStringLiteral("a\r\nb"));
    // The two lengths sit on either side of the limit: by default a line of 34 characters keeps
    // its break and one of 35 is joined to the next with a space. The alternate joins the short
    // one too.
    const QString shortLine = QString(34, u'x') + QStringLiteral("\r\nnext");
    const QString longLine = QString(35, u'y') + QStringLiteral("\r\nnext");
    EXPECT_EQ(convertCleanUp(CleanUpButton::StripLineFeedsBtn, shortLine, {}, properCase), shortLine);
    EXPECT_EQ(convertCleanUp(CleanUpButton::StripLineFeedsBtn, longLine, {}, properCase),
              QString(35, u'y') + QStringLiteral(" next"));
    EXPECT_EQ(
        convertCleanUp(CleanUpButton::StripLineFeedsBtn, shortLine, {.WordWrapAlternate = true}, properCase),
        QString(34, u'x') + QStringLiteral(" next"));
}

TEST(CleanUpButtons, FocusNumbersRunFromThreeToThirteen) {
    for (int position = 3; position <= 13; ++position) {
        const CleanUpButtonInfo* info = cleanUpButtonAt(position);
        ASSERT_NE(info, nullptr) << position;
        // Guards against a lookup that returns a neighbouring button.
        EXPECT_EQ(info->tabPosition, position);
    }
    // One below the first position there is no button, and the lookup gives null.
    EXPECT_EQ(cleanUpButtonAt(2), nullptr);
    EXPECT_EQ(cleanUpButtonAt(8)->button, CleanUpButton::LineFeedBtn);
}

}  // namespace
}  // namespace ovanta::text_editor
