/*
 * Runs pieces of HTML through the converter to plain text and compares the results exactly, with
 * blanks and line ends included. One table holds whole pages and broken markup, and another tests
 * the entity decoder by itself, where an empty result means that the name gives no character. The
 * remaining tests cover the breaking of long paragraphs and the small helpers for blanks and
 * comparison. The tests share no state, so a new row can be added to a table without touching the
 * others.
 */
#include "text_editor/text_clean_up.h"

#include <gtest/gtest.h>

namespace ovanta::text_editor {
namespace {

struct Golden {
    const char* name;
    const char16_t* html;
    const char16_t* text;
};

TEST(HtmlToTextTest, GoldenPages) {
    // Text without a tag comes back unchanged, with its entities undecoded, and so do entities in
    // the head before a body. Short cells of a row are joined by three blanks, while a line break
    // inside a cell or two cells of 40 characters put each cell on its own line. Markup that is
    // never closed must still end: a comment swallows the rest, but a row or a title gives out
    // what it has.
    const Golden cases[] = {
        {"no tag", u"a &amp; b\r\n", u"a &amp; b\r\n"},
        {"page", u"<html><head><title>My Page</title></head><body><p>Hello<br>World</p>"
                 u"<ul><li>One</li><li>Two</li></ul></body></html>",
         u"My Page\r\n\r\nHello\r\nWorld\r\n\r\n\r\n\u2022 One\r\n\u2022 Two\r\n\r\n"},
        // Numbering starts again after each list.
        {"ordered", u"<body><ol><li>a<li>b</ol><ol><li>c</ol>",
         u"\r\n\r\n\r\n1. a\r\n2. b\r\n\r\n\r\n\r\n\r\n1. c\r\n\r\n"},
        {"inline row", u"<body><table><tr><td>a</td><td>b</td></tr></table>", u"\r\na   b"},
        {"stacked row", u"<body><table><tr><td>a<br>b</td><td>c</td></tr></table>",
         u"\r\n\r\na\r\nb\r\nc"},
        {"long row",
         u"<body><table><tr><td>0123456789012345678901234567890123456789</td>"
         u"<td>0123456789012345678901234567890123456789</td></tr></table>",
         u"\r\n\r\n0123456789012345678901234567890123456789\r\n0123456789012345678901234567890123456789"},
        {"entities", u"<b>x</b>&Agrave;&agrave;&frac12;&#65;&#x42;&bogus;&abc defgh;",
         u"x\u00c0\u00e0\u00bdAB&bogus;&abc defgh;"},
        {"wider entities", u"<i>it&#8217;s&rsquo;&euro;&mdash;&hellip;&thetasym;&#128512;</i>",
         u"it\u2019s\u2019\u20ac\u2014\u2026\u03d1\U0001F600"},
        {"invalid number", u"<i>a&#0;b&#x110000;c</i>", u"a&#0;b&#x110000;c"},
        {"last character", u"<b>x</b>!", u"x!"},
        {"before the body", u"<html><head>x &amp; y</head><body>z</body>", u"x &amp; yz"},
        {"script and comment", u"<body>a<script>var x = 1 - 2;</script>b<!-- c - d -->e", u"abe"},
        {"empty comment first", u"<body><!---->Hello", u"Hello"},
        {"unclosed row", u"<body><table><tr><td>cell text", u"\r\ncell text"},
        {"unclosed comment", u"<body>a<!-- never closed", u"a"},
        {"unclosed title", u"<title>Only a title", u"Only a title\r\n\r\n"},
        {"unclosed tag", u"<body>text<b", u"text"},
        // Blanks between tags emit nothing; before text one, only when they end with a blank.
        {"blanks", u"<body>a<b>\r\n</b> <i> b</i>\r\nc</i> d", u"a bc d"},
    };
    for (const Golden& c : cases)
        EXPECT_EQ(TextCleanUp::StripHTML(QStringView(c.html)), QString::fromUtf16(c.text)) << c.name;
}

TEST(HtmlToTextTest, ALongParagraphBreaksAfterTheFirstBlankFromColumn75) {
    QString words;
    for (int i = 0; i < 30; ++i) words += QStringLiteral("word ");
    const QString text = TextCleanUp::StripHTML(QStringLiteral("<p>") + words);
    // Each word takes five characters with its blank, so the 75th character is itself a blank. The
    // line breaks right after it and keeps it, giving 75 characters. The next 75 are the same
    // words again, so both lines compare with the same text.
    EXPECT_EQ(text.section(QStringLiteral("\r\n"), 0, 0), words.left(75));
    EXPECT_EQ(text.section(QStringLiteral("\r\n"), 1, 1), words.left(75));
}

TEST(HtmlToTextTest, EntityNames) {
    // Names come without the ampersand and the semicolon. Case matters where both letters exist,
    // as in agrave and Agrave, and a name all in capitals falls back on the only character there
    // is, as SZLIG does. Zero, a surrogate and a number too large for a character all give
    // nothing.
    struct Entity {
        const char16_t* name;
        const char16_t* character;  // null: no character
    } entities[] = {
        {u"agrave", u"\u00e0"}, {u"Agrave", u"\u00c0"}, {u"AGRAVE", u"\u00c0"}, {u"aElig", u"\u00c6"},
        {u"thorn", u"\u00fe"},  {u"THORN", u"\u00de"},  {u"times", u"\u00d7"},  {u"SZLIG", u"\u00df"},
        {u"YUML", u"\u00ff"},   {u"frac12", u"\u00bd"}, {u"sup1", u"\u00b9"},   {u"Alpha", u"\u0391"},
        {u"alpha", u"\u03b1"},  {u"ALPHA", u"\u0391"},  {u"EURO", u"\u20ac"},   {u"#65", u"A"},
        {u"#x1F600", u"\U0001F600"}, {u"#0", nullptr}, {u"#xD800", nullptr}, {u"#99999999999", nullptr},
        {u"#", nullptr},        {u"bogus", nullptr},    {u"", nullptr},
    };
    for (const Entity& e : entities) {
        const std::optional<QString> decoded = TextCleanUp::DecodeEntity(QStringView(e.name));
        // Comparing the optional itself lets an empty result fail the check without being
        // dereferenced.
        if (e.character)
            EXPECT_EQ(decoded, QString::fromUtf16(e.character)) << QString::fromUtf16(e.name).toStdString();
        else
            EXPECT_FALSE(decoded) << QString::fromUtf16(e.name).toStdString();
    }
}

TEST(HtmlToTextTest, NoBreakSpacesAndTheHelpers) {
    // The entity counts in either case and without its semicolon. The blank after NBSP is kept as
    // well, which is why two blanks stand before c.
    EXPECT_EQ(TextCleanUp::ReplaceNbsp(u"a&nbsp;b&NBSP c\u00a0d"), QStringLiteral("a b  c d"));
    // Only the blank itself is removed; the tab stays.
    EXPECT_EQ(TextCleanUp::RemoveAllSpaces(u" a b\tc "), QStringLiteral("ab\tc"));
    EXPECT_TRUE(TextCleanUp::ExactlyEqual(u"Abc", u"Abc"));
    EXPECT_FALSE(TextCleanUp::ExactlyEqual(u"Abc", u"abc"));
}

}  // namespace
}  // namespace ovanta::text_editor
