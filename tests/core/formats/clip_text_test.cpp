/*
 * Checks how the stored bytes of a clip become the text that is displayed, searched and used as a
 * name. Byte images are put together field by field, parseClipDataFile turns them into a
 * ClipDataFile, and clipDisplayText and clipContainsText take that along with a flag for a Unicode
 * description. For a lone text the flag and the content together settle the encoding, while a list
 * of formats is resolved by its blocks. The last tests call the helpers for clip names, reading
 * direction and sheet names directly. The tests share no state, so their order does not matter.
 */
#include "core/formats/clip_text.h"

#include <gtest/gtest.h>

#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::bytes;

// Two longs of -1, the byte count and the bytes make a file that holds one text and no list of
// formats. Nothing in it tells the encoding, which is why the callers pass the Unicode flag
// separately.
ClipDataFile textLayout(const QByteArray& content) {
    return parseClipDataFile(bytes().long32(-1).long32(-1).long32(content.size()).raw(content));
}

// Text (1) "Caf? ?" as ANSI and Unicode text (13) with characters outside Windows-1252,
// stored at its allocated size with garbage after the NUL and an odd last byte.
ClipDataFile bothTextBlocks() {
    // Nine UTF-16 units take bytes 0 to 17 and the NUL takes 18 and 19, so anything from byte 20
    // on must stay out of both display and search.
    const QByteArray unicode =
        bytes().utf16(QStringLiteral("Caf\u00e9 \u0141\u00f3d\u017a")).repeat('\0', 2).raw("\x41\x00\x42");
    // The ANSI literal is split after \xF3 because a hex escape swallows all hex digits that
    // follow it, and the "d" is one. The length 10 counts nine characters and the NUL, which is
    // stored as part of the block.
    return parseClipDataFile(bytes()
                                 .long32(-1)
                                 .long32(2)
                                 .long32(1)
                                 .long32(0)
                                 .long32(10)
                                 .raw(QByteArray("Caf\xE9 ?\xF3"
                                                 "d?\0",
                                                 10))
                                 .long32(13)
                                 .long32(0)
                                 .long32(unicode.size())
                                 .raw(unicode));
}

TEST(ClipDisplayText, TextLayoutIsUtf16WithAUnicodeDescriptionOrWhenItCannotBeAnsi) {
    const ClipDataFile clip = textLayout(bytes().utf16(QStringLiteral("Hi")));
    EXPECT_EQ(clipDisplayText(clip, true), QStringLiteral("Hi"));
    // A description that lost its "$$Unicode$$" trailer: ANSI text never holds a NUL.
    EXPECT_EQ(clipDisplayText(clip, false), QStringLiteral("Hi"));
    // The byte E9 with no NUL around it gives no sign of UTF-16, so with the flag off it is read
    // as Windows-1252.
    EXPECT_EQ(clipDisplayText(textLayout(QByteArray("Caf\xE9")), false), QStringLiteral("Caf\u00e9"));
}

TEST(ClipDisplayText, ContentIsTakenAsUtf16WhenTheDescriptionSaysSoOrAnsiCannotHoldIt) {
    // In little-endian UTF-16 a Latin letter has its zero byte at an odd offset, so the NUL at
    // offset 0 of "\0abc" proves nothing. "Cafe" chopped to 7 bytes has zeros in the right places
    // but no whole number of units, and stays ANSI. The date stamp prefix is 17 ANSI bytes, which
    // makes that content 27 bytes long: evenness has to be judged on the 10 bytes after the
    // prefix. After the encryption prefix zeros are no evidence, and the flag stands.
    const struct {
        const char* what;
        QByteArray content;
        bool unicodeDescription;
        bool unicode;
    } cases[] = {
        {"marked description", QByteArray("Cafe"), true, true},
        {"ANSI text", QByteArray("Cafe"), false, false},
        {"UTF-16 text", bytes().utf16(QStringLiteral("Cafe")).bytes(), false, true},
        {"UTF-16 of an odd byte count", bytes().utf16(QStringLiteral("Cafe")).bytes().chopped(1), false,
         false},
        {"NUL only in an even place", QByteArray("\0abc", 4), false, false},
        {"date stamp in UTF-16",
         bytes().ansi(QStringLiteral("$$DateStampClip$$")).utf16(QStringLiteral("hh:mm")).bytes(), false,
         true},
        {"enciphered bytes keep the description's word",
         bytes().ansi(QStringLiteral(" $$Encrypted$$ ")).utf16(QStringLiteral("xy")).bytes(), false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isUnicodeTextContent(c.content, c.unicodeDescription), c.unicode) << c.what;
}

TEST(ClipDisplayText, PrefixesStayAndTheRestIsDecoded) {
    // The prefix is 15 one-byte characters. Decoding UTF-16 from byte 0 would pair its last blank
    // with the "x", so decoding has to start right after the prefix.
    EXPECT_EQ(
        clipDisplayText(
            textLayout(bytes().ansi(QStringLiteral(" $$Encrypted$$ ")).utf16(QStringLiteral("xy"))), true),
        QStringLiteral(" $$Encrypted$$ xy"));
    EXPECT_EQ(
        clipDisplayText(
            textLayout(bytes().ansi(QStringLiteral("$$DateStampClip$$")).utf16(QStringLiteral("hh:mm"))),
            true),
        QStringLiteral("$$DateStampClip$$hh:mm"));
}

TEST(ClipDisplayText, AFormatListShowsItsUnicodeBlockCutAtTheNul) {
    EXPECT_EQ(clipDisplayText(bothTextBlocks(), true), QStringLiteral("Caf\u00e9 \u0141\u00f3d\u017a"));
}

TEST(ClipDisplayText, WithoutUnicodeTheFirstTextBlockIsShown) {
    // This layout opens with the block count itself instead of -1, and its blocks have one long
    // less between the format number and the data. The picture (2) comes first, so the text (1) is
    // found by its format and not by its position.
    const ClipDataFile oldLayout = parseClipDataFile(bytes()
                                                         .long32(2)
                                                         .long32(2)
                                                         .long32(2)
                                                         .ansi(QStringLiteral("BM"))
                                                         .long32(1)
                                                         .long32(5)
                                                         .raw(QByteArray("Old\xE9\0", 5)));
    EXPECT_EQ(clipDisplayText(oldLayout, false), QStringLiteral("Old\u00e9"));
    // A readable file without text gives an empty string, which keeps it apart from a damaged one,
    // where a message is shown.
    const ClipDataFile picture = parseClipDataFile(
        bytes().long32(-1).long32(1).long32(8).long32(0).long32(2).ansi(QStringLiteral("..")));
    EXPECT_EQ(clipDisplayText(picture, true), QString());
}

TEST(ClipDisplayText, DamagedFilesCannotBeRead) {
    // The file ends right after the count, so none of the announced blocks is there to read.
    EXPECT_EQ(clipDisplayText(parseClipDataFile(bytes().long32(-1).long32(501)), true),
              QStringLiteral("Cannot Read This File"));
}

TEST(ClipDisplayText, LongTextsAreCutForThePreview) {
    // The limit is 20,000 UTF-16 units: 20,001 are cut and get the notice, exactly 20,000 come
    // back unchanged.
    const QString shown = limitShownText(QString(20001, u'x'));
    EXPECT_EQ(shown, QString(20000, u'x') + QStringLiteral("\r\n\r\n**Only first 20,000 characters shown**"));
    EXPECT_EQ(limitShownText(QString(20000, u'x')), QString(20000, u'x'));
    // 19,999 units and a surrogate pair make 20,001. A cut at 20,000 would keep half of the pair,
    // so the text ends one unit earlier.
    const QString pairAtTheCut = QString(19999, u'x') + QStringLiteral("\U0001F600");
    EXPECT_TRUE(limitShownText(pairAtTheCut).startsWith(QString(19999, u'x') + QStringLiteral("\r\n")));
}

TEST(ClipSearch, SearchesTheUnicodeBlockWhenThereIsOne) {
    // The ANSI block has "?" where the first and last letters of this word belong, so a match can
    // come from the Unicode block alone.
    EXPECT_EQ(clipContainsText(bothTextBlocks(), true, u"\u0142\u00f3d\u017a"), ClipSearchResult::Match);
    EXPECT_EQ(clipContainsText(bothTextBlocks(), true, u"caf\u00e9"), ClipSearchResult::Match);
    EXPECT_EQ(clipContainsText(bothTextBlocks(), true, u"junk"), ClipSearchResult::NoMatch);
}

TEST(ClipSearch, TextLayouts) {
    struct Case {
        const char* what;
        QByteArray content;
        bool unicode;
        QString search;
        ClipSearchResult result;
    };
    // The clip collection rows show that a marker is not searched as it stands: "$$Clip Coll$$" is
    // found by "floating" but not by "clip", although it contains that word.
    const Case cases[] = {
        {"unicode text", bytes().utf16(QStringLiteral("Hello World")), true, QStringLiteral("o wor"),
         ClipSearchResult::Match},
        {"ansi text", QByteArray("Hello World"), false, QStringLiteral("hello"), ClipSearchResult::Match},
        {"no match", QByteArray("Hello"), false, QStringLiteral("bye"), ClipSearchResult::NoMatch},
        {"date stamp prefix dropped",
         bytes().ansi(QStringLiteral("$$DateStampClip$$")).utf16(QStringLiteral("Week")), true,
         QStringLiteral("week"), ClipSearchResult::Match},
        {"clip collection", bytes().utf16(QStringLiteral("$$Clip Coll$$")), true, QStringLiteral("floating"),
         ClipSearchResult::Match},
        {"clip collection, other words", bytes().utf16(QStringLiteral("$$Clip Coll$$")), true,
         QStringLiteral("clip"), ClipSearchResult::NoMatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipContainsText(textLayout(c.content), c.unicode, c.search), c.result) << c.what;
    // An unreadable file must not pass for one that was searched without a hit.
    EXPECT_EQ(clipContainsText(parseClipDataFile(bytes().long32(900)), true, u"x"),
              ClipSearchResult::CannotRead);
}

// Case is ignored as QString::toLower lowers the clip's text, whatever the encoding it is read in.
TEST(ClipSearch, IgnoresCaseAsTheLoweredTextShowsIt) {
    struct Case {
        const char* what;
        QString text;
        QString search;  // in lower case, as the search hands it
        bool found;
    };
    // Lowering can change the length: U+0130 becomes two units, "i" and U+0307, so "istanbul"
    // fails at the dot. It is not full case folding either, as "STRASSE" gives "strasse" and does
    // not meet the sharp s. In "AAAB" the try at offset 0 fails on its third unit and the match
    // starts at offset 1, so a failed try may not skip the units it has read.
    const Case cases[] = {
        {"capitals", QStringLiteral("ISTANBUL"), QStringLiteral("istanbul"), true},
        {"dotted capital I lowers to i and a dot", QStringLiteral("\u0130stanbul"),
         QStringLiteral("i\u0307stanbul"), true},
        {"the dot stands between", QStringLiteral("\u0130stanbul"), QStringLiteral("istanbul"), false},
        {"Kelvin sign", QStringLiteral("300 \u212A"), QStringLiteral("300 k"), true},
        {"sharp s is not folded", QStringLiteral("STRASSE"), QStringLiteral("stra\u00dfe"), false},
        {"capital sharp s", QStringLiteral("STRA\u1E9EE"), QStringLiteral("stra\u00dfe"), true},
        {"no final sigma", QStringLiteral("\u039F\u0394\u039F\u03A3"),
         QStringLiteral("\u03bf\u03b4\u03bf\u03c3"), true},
        {"outside the first plane", QStringLiteral("x\U00010400y"), QStringLiteral("x\U00010428y"), true},
        {"a match after a false start", QStringLiteral("AAAB"), QStringLiteral("aab"), true},
        {"the last unit short", QStringLiteral("abcab"), QStringLiteral("abcabc"), false},
    };
    for (const Case& c : cases) {
        const ClipSearchResult expected = c.found ? ClipSearchResult::Match : ClipSearchResult::NoMatch;
        EXPECT_EQ(clipContainsText(textLayout(bytes().utf16(c.text)), true, c.search), expected) << c.what;
        // A Unicode text block, read up to its NUL.
        const ClipDataFile block = parseClipDataFile(
            formatListClipData({{13, QString(), bytes().utf16(c.text).repeat('\0', 2).utf16(c.search)}}));
        EXPECT_EQ(clipContainsText(block, true, c.search), expected) << c.what << " (block)";
    }
    // Windows-1252 bytes: A with diaeresis, S with caron.
    EXPECT_EQ(clipContainsText(textLayout(QByteArray("\xC4PFEL")), false, u"\u00e4pfel"),
              ClipSearchResult::Match);
    // 8A is a letter in Windows-1252 but a control character in Latin-1, and its lower case U+0161
    // lies outside Latin-1, so lowering the raw bytes by Latin-1 rules would miss it.
    EXPECT_EQ(clipContainsText(textLayout(QByteArray("\x8AKODA")), false, u"\u0161koda"),
              ClipSearchResult::Match);
}

TEST(MakeClipDescription, TrimsCutsAndFitsTheName) {
    // Eight per UTF-16 unit makes the fitting length easy to work out: a width of 41 has room for
    // 5 units (40) but not for 6 (48).
    const TextWidthFunction eightPerChar = [](const QString& text) {
        return std::optional<int>(8 * text.size());
    };
    EXPECT_EQ(MakeClipDescription(bytes().utf16(QStringLiteral("  \t\r\nFirst line\r\nSecond")), eightPerChar,
                                  1000),
              QStringLiteral("First line"));
    EXPECT_EQ(MakeClipDescription(bytes().utf16(QStringLiteral("abcdefghij")), eightPerChar, 41),
              QStringLiteral("abcde"));
    // Sixty characters measure 480 and would fit in 10,000, so the 48 is a limit on the length
    // that applies whatever the width.
    EXPECT_EQ(MakeClipDescription(bytes().utf16(QString(60, u'w')), eightPerChar, 10000), QString(48, u'w'));
    EXPECT_EQ(MakeClipDescription({}, eightPerChar, 100), QStringLiteral("Undisplayable Clip"));
    // A measuring function that returns no value leads to the same fallback name as an empty clip.
    const TextWidthFunction broken = [](const QString&) { return std::optional<int>(); };
    EXPECT_EQ(MakeClipDescription(bytes().utf16(QStringLiteral("x")), broken, 100),
              QStringLiteral("Undisplayable Clip"));
    // Shortening never leaves half of a pair.
    EXPECT_EQ(MakeClipDescription(bytes().utf16(QStringLiteral("ab\U0001F600")), eightPerChar, 25),
              QStringLiteral("ab"));
}

TEST(IsRightToLeftText, LooksAtTheFirstLetterBeforeTheLast) {
    struct Case {
        QString text;
        bool rightToLeft;
    };
    // The rows that end in "x" or a blank give the tested letter a successor, since the last
    // character does not count. The first letter decides: the "A" and U+9000 end the search even
    // though Hebrew follows.
    const Case cases[] = {
        {QString(), false},
        {QStringLiteral("\u05d0"), false},  // a single Hebrew letter: the last character is not examined
        {QStringLiteral("\u05d0 "), true},
        {QStringLiteral("12 \u0627\u0644"), true},  // digits and blanks are passed over
        {QStringLiteral("A\u05d0\u05d0"), false},
        {QStringLiteral("\u0780x"), true},   // Thaana
        {QStringLiteral("\u0860x"), false},  // past Mandaic
        {QStringLiteral("\u9000\u05d0\u05d0"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsRightToLeftText(c.text), c.rightToLeft) << c.text.toStdString();
}

TEST(DisplaySheetName, ReplacesNamesOutsideLatin1) {
    // The blanks that pad the name are trimmed from the result.
    EXPECT_EQ(DisplaySheetName(u"Caf\u00e9 recipes       ", 2), QStringLiteral("Caf\u00e9 recipes"));
    // The index counts from 0 and the shown number from 1, so index 4 becomes "Sheet 5".
    EXPECT_EQ(DisplaySheetName(u"\u0141\u00f3d\u017a              ", 4), QStringLiteral("Sheet 5"));
}

}  // namespace
