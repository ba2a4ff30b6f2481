/*
 * Checks the sorting of a block of lines and the split marker written at the end of a text. The
 * tables write a line end as one sign, and a helper expands the input and the expected text alike
 * before they are compared. Selections are given as offsets into the expanded text. The marker is
 * tested first alone, for the character that each separator number gives, and then on whole texts,
 * where an old marker at the end is replaced and items can lose their blanks.
 */
#include "text_editor/line_sort.h"

#include <gtest/gtest.h>

namespace ovanta::text_editor {
namespace {

// Each bar becomes two characters, so a case that goes through here cannot hold a real bar.
QString crlf(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("|"), QStringLiteral("\r\n"));
}

TEST(SortLines, SortsTheBlockAndKeepsItsSpacing) {
    struct Case {
        const char* what;
        const char* text;  // "|" is CR LF
        // Offsets count CR and LF separately, and an empty range sorts the whole text. In c|b|a|zz
        // the range 0 to 6 covers c, b and both their line ends, so a and zz stay in place.
        qsizetype start;
        qsizetype end;
        const char* sorted;
    };
    // Lines that are equal but for case keep their order from the input: Alpha stays before alpha,
    // and beta before Beta.
    const Case cases[] = {
        {"three single-spaced lines", "b|c|a", 0, 0, "a|b|c"},
        {"case is ignored", "beta|Alpha|alpha|Beta", 0, 0, "Alpha|alpha|beta|Beta"},
        {"double-spaced, the last line moves up", "b||c||a", 0, 0, "a||b||c"},
        {"double-spaced, already in order", "a||b||c", 0, 0, "a||b||c"},
        {"one line", "zebra", 0, 0, "zebra"},
        {"trailing line ends stay after the whole text", "b|a||", 0, 0, "a|b||"},
        {"a selection ending in a line break", "c|b|a|zz", 0, 6, "b|c|a|zz"},
        {"only line ends selected sorts all", "b|a", 1, 3, "a|b"},
        {"a selection in the middle", "x|d|c|y", 3, 7, "x|c|d|y"},
        {"a prefix sorts first", "ab|a", 0, 0, "a|ab"},
        {"a lone CR ends a line", "b\ra", 0, 0, "a|b"},
    };
    const QCollator collator = lineCollator();
    for (const Case& c : cases) {
        EXPECT_EQ(SortLines(crlf(c.text), c.start, c.end, collator), crlf(c.sorted)) << c.what;
    }
}

TEST(SplitMarker, TheSeparatorFollowsJoinSeparator) {
    core::JoinSplitOptions options;
    options.SplitType = 'A';
    const struct {
        int separator;
        // The last row has a number without a character of its own, which falls back on the comma.
        QChar character;
    } cases[] = {{0, u','}, {1, u'\r'}, {2, u' '}, {4, u'\\'}, {7, u'\t'}, {8, u'|'}, {13, u'.'}, {42, u','}};
    for (const auto& c : cases) {
        options.JoinSeparator = quint8(c.separator);
        EXPECT_EQ(SplitMarker(options), QStringLiteral("%SPLITA+") + c.character + QLatin1Char('%'))
            << c.separator;
    }
    options.StripQuotesOnPaste = 1;
    options.SplitType = 'P';
    // Number 6 gives the semicolon. With the type and the quote option both changed, the marker
    // reads P- where it read A+ before.
    options.JoinSeparator = 6;
    EXPECT_EQ(SplitMarker(options), QStringLiteral("%SPLITP-;%"));
}

TEST(WriteSplitMarker, ReplacesOnlyATrailingMarkerAndTrimsItems) {
    struct Case {
        const char* what;
        const char* text;
        int separator;
        bool trim;
        const char* written;
    };
    // With separator 1 the items are lines ended by CR LF, yet the marker holds a lone CR.
    // Trimming takes blanks on both sides of an item but leaves tabs.
    const Case cases[] = {
        {"a first marker", "a,b", 0, false, "a,b%SPLITA+,%"},
        {"a second marker replaces the first", "a,b%SPLITD-;%", 0, false, "a,b%SPLITA+,%"},
        {"a mention in the middle stays", "use %SPLIT markers|x", 0, false, "use %SPLIT markers|x%SPLITA+,%"},
        {"items lose their blanks", " a , b ,c ", 0, true, "a,b,c%SPLITA+,%"},
        {"lines lose their blanks", "  one  | two", 1, true, "one|two%SPLITA+\r%"},
        {"tabs are no blanks", "\ta ;b", 6, true, "\ta;b%SPLITA+;%"},
        {"an unknown separator trims at commas", " a , b", 42, true, "a,b%SPLITA+,%"},
    };
    for (const Case& c : cases) {
        core::JoinSplitOptions options;
        options.SplitType = 'A';
        options.JoinSeparator = quint8(c.separator);
        options.StripSpaces = c.trim ? 1 : 0;
        EXPECT_EQ(WriteSplitMarker(crlf(c.text), options), crlf(c.written)) << c.what;
    }
}

}  // namespace
}  // namespace ovanta::text_editor
