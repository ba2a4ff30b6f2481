/*
 * Checks the parser and the writers of three layouts, told apart by the leading 32-bit numbers. A
 * first number of 0 to 500 is the block count of the old list; -1 followed by such a count opens
 * the newer list, whose blocks also carry a name; -1 twice opens a text layout with a length and
 * its content. Fixtures are spelled out number by number, so the writers are compared with
 * independent bytes and not just with the parser.
 */
#include "core/formats/clip_data_file.h"

#include <gtest/gtest.h>

#include "support/byte_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::bytes;

// The format list of a capture: text, Unicode text with padding after its NUL, and the
// registered "HTML Format" last.
QByteArray captureFixture() {
    // After the tag and the count, a block is format, name length, name, data size, data. The
    // sizes add up to 8 + 18 + 28 + 27 = 81 bytes, with a zero name length for the two formats
    // that have no name.
    return bytes()
        .long32(-1)
        .long32(3)
        .long32(1)
        .long32(0)
        .long32(6)
        .ansi(QStringLiteral("Hello"))
        .repeat('\0', 1)
        .long32(13)
        .long32(0)
        .long32(16)
        .utf16(QStringLiteral("H\u00e9llo"))
        .repeat('\0', 2)
        .repeat('\x7F', 4)
        .long32(0xC001)
        .long32(11)
        .ansi(QStringLiteral("HTML Format"))
        .long32(4)
        .ansi(QStringLiteral("<b>x"));
}

TEST(ClipDataFile, ReadsAFormatListWithNamesAndData) {
    const ClipDataFile file = parseClipDataFile(captureFixture());
    ASSERT_EQ(file.layout, ClipDataLayout::FormatList);
    ASSERT_EQ(file.blocks.size(), 3);
    EXPECT_EQ(file.blocks[0].format, 1);
    EXPECT_EQ(file.blocks[0].name, QString());
    // The explicit length keeps the closing NUL, which is part of the stored data.
    EXPECT_EQ(file.blocks[0].data, QByteArray("Hello\0", 6));
    EXPECT_EQ(file.blocks[1].format, 13);
    // All 16 bytes are kept: 10 of text, 2 of NUL and the 4 padding bytes after it. The parser
    // goes by the stored size and does not stop at the NUL.
    EXPECT_EQ(file.blocks[1].data.size(), 16);
    EXPECT_EQ(file.blocks[2].format, 0xC001);
    EXPECT_EQ(file.blocks[2].name, QStringLiteral("HTML Format"));
    EXPECT_EQ(file.blocks[2].data, QByteArray("<b>x"));
    // The result points into the file's own block list, so it is valid only as long as that list
    // is alive and unchanged.
    EXPECT_EQ(file.findBlock(13), &file.blocks[1]);
    EXPECT_EQ(file.findBlock(8), nullptr);
}

TEST(ClipDataFile, WritesTheFormatListByteForByte) {
    const QList<ClipFormatBlock> blocks = parseClipDataFile(captureFixture()).blocks;
    EXPECT_EQ(formatListClipData(blocks), captureFixture());
    // An empty list still gets its tag and a zero count, which accounts for the 8 bytes expected
    // further down.
    EXPECT_EQ(formatListClipData({}), bytes().long32(-1).long32(0).bytes());
    // The size function has to agree with the writer to the byte, so a change to one needs the
    // same change in the other.
    EXPECT_EQ(formatListClipDataSize(blocks), captureFixture().size());
    EXPECT_EQ(formatListClipDataSize({}), 8);
}

// There is no -1 tag and no name length here: 2 is the count, then 7, 3, "abc" is a whole block.
TEST(ClipDataFile, ReadsTheOldFormatListWithoutNames) {
    const QByteArray fixture = bytes()
                                   .long32(2)
                                   .long32(7)
                                   .long32(3)
                                   .ansi(QStringLiteral("abc"))
                                   .long32(1)
                                   .long32(4)
                                   .ansi(QStringLiteral("Old"))
                                   .repeat('\0', 1);
    const ClipDataFile file = parseClipDataFile(fixture);
    ASSERT_EQ(file.layout, ClipDataLayout::OldFormatList);
    ASSERT_EQ(file.blocks.size(), 2);
    EXPECT_EQ(file.blocks[0].format, 7);
    EXPECT_EQ(file.blocks[0].data, QByteArray("abc"));
    EXPECT_EQ(file.blocks[1].format, 1);
    EXPECT_EQ(file.blocks[1].data, QByteArray("Old\0", 4));
}

TEST(ClipDataFile, ReadsAndWritesTheTextLayout) {
    const QByteArray content =
        bytes().ansi(QStringLiteral("$$DateStampClip$$")).utf16(QStringLiteral("d/m/y"));
    // The marker takes 17 single bytes and "d/m/y" 10 bytes in UTF-16, so the stored length is 27.
    // It counts bytes, not characters.
    const QByteArray fixture = bytes().long32(-1).long32(-1).long32(content.size()).raw(content);
    const ClipDataFile file = parseClipDataFile(fixture);
    ASSERT_EQ(file.layout, ClipDataLayout::Text);
    EXPECT_EQ(file.content, content);
    EXPECT_EQ(textClipData(content), fixture);
    EXPECT_EQ(dateStampContent(u"d/m/y"), content);
    // Low byte first, with neither a byte order mark nor a terminator.
    EXPECT_EQ(unicodeTextContent(u"\u20ac"), QByteArray("\xAC\x20", 2));
}

// No bytes at all counts as an old list without blocks, whereas a file of one to three bytes is
// too short for a count; the three-byte case further down is unreadable.
TEST(ClipDataFile, AnEmptyFileHasNoBlocks) {
    const ClipDataFile file = parseClipDataFile(QByteArray());
    EXPECT_EQ(file.layout, ClipDataLayout::OldFormatList);
    EXPECT_TRUE(file.blocks.isEmpty());
}

TEST(ClipDataFile, TheCountBoundariesAreAccepted) {
    EXPECT_EQ(parseClipDataFile(bytes().long32(0)).layout, ClipDataLayout::OldFormatList);
    EXPECT_EQ(parseClipDataFile(bytes().long32(-1).long32(0)).layout, ClipDataLayout::FormatList);
    // 500 empty blocks of the old layout fit in 4,000 bytes.
    QByteArray fiveHundred = bytes().long32(500);
    for (int i = 0; i < 500; ++i) fiveHundred += bytes().long32(1).long32(0).bytes();
    const ClipDataFile file = parseClipDataFile(fiveHundred);
    EXPECT_EQ(file.layout, ClipDataLayout::OldFormatList);
    EXPECT_EQ(file.blocks.size(), 500);
}

// The picture fails on its count: FF D8 FF E0 read as a little-endian signed number is far below
// -1. The huge lengths have to be compared with the bytes that remain, since adding 0x7FFFFFFF to
// an offset would overflow 32 bits.
TEST(ClipDataFile, FilesThatDoNotFitAreUnreadable) {
    struct Case {
        const char* what;
        QByteArray file;
    };
    const Case cases[] = {
        {"count above 500", bytes().long32(501)},
        {"count below -1", bytes().long32(-2)},
        {"list count above 500", bytes().long32(-1).long32(501)},
        {"list count below -1", bytes().long32(-1).long32(-7)},
        {"a picture", QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)},
        {"three bytes", QByteArray("\xFF\xFF\xFF", 3)},
        {"tag without count", bytes().long32(-1)},
        {"text without length", bytes().long32(-1).long32(-1)},
        {"text length past the end", bytes().long32(-1).long32(-1).long32(5).ansi(QStringLiteral("abcd"))},
        {"negative text length", bytes().long32(-1).long32(-1).long32(-1)},
        {"huge text length", bytes().long32(-1).long32(-1).long32(0x7FFFFFFF)},
        {"count larger than the blocks", bytes().long32(-1).long32(2).long32(1).long32(0).long32(0)},
        {"name length past the end",
         bytes().long32(-1).long32(1).long32(0xC000).long32(1000).ansi(QStringLiteral("abc"))},
        {"negative name length", bytes().long32(-1).long32(1).long32(0xC000).long32(-4).long32(0)},
        {"size past the end",
         bytes().long32(-1).long32(1).long32(1).long32(0).long32(3).ansi(QStringLiteral("ab"))},
        {"negative size", bytes().long32(-1).long32(1).long32(1).long32(0).long32(-1)},
        {"block cut in its header", bytes().long32(-1).long32(1).long32(1).long32(0)},
        {"old block size past the end", bytes().long32(1).long32(1).long32(0x40000000)},
        {"old count of 500 with one block", bytes().long32(500).long32(1).long32(0)},
    };
    for (const Case& c : cases) {
        const ClipDataFile file = parseClipDataFile(c.file);
        EXPECT_EQ(file.layout, ClipDataLayout::Unreadable) << c.what;
        // Some cases begin with a well-formed block, such as a count of 2 followed by one block.
        // What was read up to the failure must be dropped, so callers do not get a partial list.
        EXPECT_TRUE(file.blocks.isEmpty()) << c.what;
    }
}

TEST(ClipDataFile, RecognisesAClipCollection) {
    const QByteArray collection =
        bytes().long32(-1).long32(-1).long32(26).utf16(QStringLiteral("$$Clip Coll$$"));
    // The marker's 13 characters take 26 bytes in UTF-16, and it must be the content of a text
    // layout. The marker on its own or another text in that layout does not qualify.
    EXPECT_TRUE(isClipCollectionData(collection));
    EXPECT_FALSE(isClipCollectionData(bytes().utf16(QStringLiteral("$$Clip Coll$$"))));  // 26 bytes only
    EXPECT_FALSE(isClipCollectionData(bytes().long32(-1).long32(-1).long32(4).utf16(QStringLiteral("ab"))));
}

}  // namespace
