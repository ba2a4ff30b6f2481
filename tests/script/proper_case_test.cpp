/*
 * Runs ProperCase over a table of texts and compares both the wording and the length of each
 * result with what is expected. The cases cover word breaks, apostrophes, hyphens and the Mc and
 * Mac prefixes.
 */
#include "script/proper_case.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using ovanta::script::ProperCase;

TEST(ProperCase, FollowsTheNameRulesAndKeepsTheLength) {
    // The Mac rule looks beyond the word itself: "macbeth" alone gives "Macbeth", but followed by
    // " rules" it gives "MacBeth". Change it with both cases in view.
    const struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"HELLO WORLD", u"Hello World"},
        {u"hello world", u"Hello World"},
        {u"one\ttwo\r\nthree\x0b"
         u"four\x0c"
         u"five",
         u"One\tTwo\r\nThree\x0b"
         u"Four\x0c"
         u"Five"},
        {u"(hello) 1st", u"(hello) 1st"},
        {u"o'neil", u"O'Neil"},
        {u"d'arcy", u"D'Arcy"},
        {u"mary o'neil", u"Mary O'Neil"},
        {u"don't", u"Don't"},
        {u"i'm", u"I'M"},
        {u"'tis", u"'tis"},
        {u"rock'", u"Rock'"},
        {u"o' neil", u"O' Neil"},
        {u"jean-luc", u"Jean-Luc"},
        {u"well-", u"Well-"},
        {u"a- b", u"A- B"},
        {u"mcdonald", u"McDonald"},
        {u"mcintosh", u"McIntosh"},
        {u"old mc", u"Old Mc"},
        {u"macdonald", u"MacDonald"},
        {u"machinery", u"Machinery"},
        {u"macroscopic", u"Macroscopic"},
        {u"mackenzie", u"Mackenzie"},
        {u"macbeth", u"Macbeth"},
        {u"macbeth rules", u"MacBeth Rules"},
        {u"mack", u"Mack"},
        {u"mace bearer", u"Mace Bearer"},
        {u"STRASSE straße", u"Strasse Straße"},
        {u"ǆemal", u"Ǆemal"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString result = ProperCase(text);
        EXPECT_EQ(result, QString::fromUtf16(c.expected)) << text.toStdString();
        // Full Unicode upper-casing can lengthen a text, as ß becomes SS, so the size is checked
        // on its own.
        EXPECT_EQ(result.size(), text.size()) << text.toStdString();
    }
}

}  // namespace
