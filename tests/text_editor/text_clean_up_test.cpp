#include "text_editor/text_clean_up.h"

#include <gtest/gtest.h>

#include <functional>

namespace ovanta::text_editor {
namespace {

using CleanUp = std::function<QString(QStringView)>;

struct Case {
    const char* name;
    CleanUp function;
    const char16_t* input;
    const char16_t* output;
};

QString wrapShort(QStringView text) {
    return TextCleanUp::WordWrapText(text, core::WordWrapMode::KeepShortLines);
}
QString wrapAll(QStringView text) {
    return TextCleanUp::WordWrapText(text, core::WordWrapMode::JoinAll);
}

QString repeated(QStringView piece, int times) {
    QString text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(TextCleanUpTest, EachFunctionOverItsCases) {
    const Case cases[] = {
        // Quoting goes at the start and after each break, in either break form.
        {"chevrons", TextCleanUp::StripEmailChevrons, u">> first\r\n> > second", u"first\r\nsecond"},
        {"chevrons lone CR", TextCleanUp::StripEmailChevrons, u"a\r> b\n>c", u"a\rb\nc"},
        {"chevrons inside", TextCleanUp::StripEmailChevrons, u"a > b", u"a > b"},
        // Everything from 127 up goes, accented, Cyrillic, CJK and emoji alike.
        {"high ascii", TextCleanUp::StripHighAscii, u"caf\u00e9 \u043c\u0438\u0440 \u4e16 \U0001F600!\u007f",
         u"caf   !"},
        {"single returns", TextCleanUp::FixSingleReturns, u"a\rb\r\nc\r", u"a\r\nb\r\nc\r\n"},
        // Mode 1: 34 characters keep their break, 35 join; a hyphen joins without a blank.
        {"wrap 34", wrapShort, u"1234567890123456789012345678901234\r\nnext",
         u"1234567890123456789012345678901234\r\nnext"},
        {"wrap 35", wrapShort, u"12345678901234567890123456789012345\r\nnext",
         u"12345678901234567890123456789012345 next"},
        {"wrap hyphen", wrapAll, u"hyphen-\r\nated", u"hyphenated"},
        {"wrap paragraph", wrapAll, u"one\r\ntwo\r\n\r\nthree\rfour", u"one two\r\n\r\nthree four"},
        {"wrap lone LF is text", wrapAll, u"a\nb\r\nc", u"a\nb c"},
        {"wrap last break", wrapAll, u"a\r\nb\r\n", u"a b\r\n"},
        {"wrap blank ends", wrapAll, u"a\r\n\r\n\r\n", u"a\r\n\r\n\r\n"},
        {"spaces", TextCleanUp::StripSpaces, u"  two   words \r\n   next", u"two words \r\nnext"},
        {"spaces LF", TextCleanUp::StripSpaces, u"a\n  b\r c", u"a\nb\rc"},
        // Four blank lines become one; blank lines at either end go.
        {"blank lines", TextCleanUp::StripBlankLines,
         u"\r\n\r\nfirst  \r\n\r\n\r\n\r\n\r\nsecond\r\n\r\n", u"first\r\n\r\nsecond"},
        {"blank lines CR form", TextCleanUp::StripBlankLines, u"a\r\r\r\rb", u"a\r\rb"},
        {"blank lines kept", TextCleanUp::StripBlankLines, u"a\r\nb\rc", u"a\r\nb\rc"},
        {"only blank lines", TextCleanUp::StripBlankLines, u" \r\n\r\n  \r\n", u" \r\n\r\n  \r\n"},
        {"add line feeds", TextCleanUp::AddLineFeeds, u"a\r\nb\r\n", u"a\r\n\r\nb\r\n\r\n"},
        {"remove line feeds", TextCleanUp::RemoveLineFeeds, u"a\r\n\r\n\r\nb\r\nc", u"a\r\n\r\nb\r\nc"},
        {"remove blank-only line", TextCleanUp::RemoveLineFeeds, u"a\r\n   \r\nb", u"a\r\nb"},
        {"sentences", TextCleanUp::SentenceCase, u"HELLO THERE. HOW ARE YOU? (FINE) \u00c9T\u00c9",
         u"Hello there. How are you? (Fine) \u00c9t\u00c9"},
        // A word after digits gets its first letter capitalised.
        {"sentence after digits", TextCleanUp::SentenceCase, u"1st. 2ND", u"1St. 2Nd"},
        {"words", TextCleanUp::CapitaliseWords, u"one two\tthree-four\r\n(five) 6six",
         u"One Two\tthree-four\r\n(Five) 6Six"},
        {"combine", TextCleanUp::CombineParagraphs, u"First  line\r\nof one.\r\n\r\n  Second\tpart.\r\n",
         u"First line of one. Second part."},
        {"html breaks", TextCleanUp::CrToHtmlBreaks, u"line one\r\nline two", u"line one<br>line two"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.function(QStringView(c.input)), QString::fromUtf16(c.output)) << c.name;
    }
}

TEST(TextCleanUpTest, NoCharacterIsLostToTheCodePage) {
    const QString cyrillic = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442,\r\n\u043c\u0438\u0440 \u20ac");
    EXPECT_EQ(TextCleanUp::CombineParagraphs(cyrillic), QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440 \u20ac"));
    EXPECT_EQ(TextCleanUp::CrToHtmlBreaks(cyrillic),
              QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442,<br>\u043c\u0438\u0440 \u20ac"));
}

TEST(TextCleanUpTest, EveryLeadingAndTrailingBlankLineGoes) {
    const QString text = repeated(u"\r\n", 60) + QStringLiteral("a\r\nb") + repeated(u"\r\n", 60);
    EXPECT_EQ(TextCleanUp::StripBlankLines(text), QStringLiteral("a\r\nb"));
}

TEST(TextCleanUpTest, AddingAndRemovingLineFeedsGivesTheTextBack) {
    const QString text = QStringLiteral("one\r\ntwo\r\nthree");
    EXPECT_EQ(TextCleanUp::RemoveLineFeeds(TextCleanUp::AddLineFeeds(text)), text);
}

}  // namespace
}  // namespace ovanta::text_editor
