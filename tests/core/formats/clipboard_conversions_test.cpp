/*
 * Checks the conversions between clipboard formats and the forms other programs use: ANSI and
 * UTF-16 text, HTML with its offset header, device-independent bitmaps, dropped file lists and URI
 * lists. Most tests compare exact bytes, then read the block back with the opposite function.
 * Others feed in damaged or oversized input and expect an empty result instead of a partial one.
 * The bitmap tests share small builders: testPicture makes images whose pixels tell their
 * position, while paletteDib and rle8Dib write headers by hand. Tests change their own copies of
 * these blocks and do not depend on each other.
 */
#include "core/formats/clipboard_conversions.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(AnsiTextFormat, IsWindows1252WithItsNulAndReadsUpToTheFirstNul) {
    // Six characters and the NUL give 7 bytes. The length is passed explicitly because a
    // QByteArray made from a bare literal would end before the NUL.
    EXPECT_EQ(ansiTextFormat(u"café €"), QByteArray("caf\xE9 \x80\0", 7));
    EXPECT_EQ(ansiTextFormat(u"日本"), QByteArray("??\0", 3));
    EXPECT_EQ(fromAnsiTextFormat(QByteArray("ab\0cd", 5)), "ab");
    // Without a NUL the text runs to the end of the bytes.
    EXPECT_EQ(fromAnsiTextFormat(QByteArray("\x80", 1)), "€");
}

// The array starts zeroed with two bytes more than the text needs, so the copy leaves the
// terminating NUL in place. The conversion writes little-endian units on a host of either byte
// order.
QByteArray utf16WithNul(QStringView text) {
    QByteArray bytes(text.size() * 2 + 2, '\0');
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// Another program's text becomes format 13 with CR LF line ends, decoded as the desktop does.
TEST(UnicodeTextFromOtherPrograms, LineFeedsGetTheirCrAndTheCharsetIsHonoured) {
    // A line feed gains a CR unless one stands directly before it: in "b\r\r\n\n" the first line
    // feed stays as it is and the second becomes CR LF. A broken sequence must not swallow what
    // follows, so the line feed after C3 survives and still gets its CR. The unfinished E2 82 at
    // the end gives two replacement characters, one per byte.
    const struct {
        const char* what;
        QByteArray text;
        QString charset;
        QString stored;
    } cases[] = {
        {"bare line feeds", "a\nb\n", "", u"a\r\nb\r\n"_qs},
        {"a first line feed", "\nx", "", u"\r\nx"_qs},
        {"CR LF kept, lone CR kept", "a\r\nb\r\r\n\n", "", u"a\r\nb\r\r\n\r\n"_qs},
        {"non-Latin text and a pair", "\xD0\xAF\xE2\x82\xAC\xF0\x9F\x98\x80\n", "utf-8",
         u"Я€\U0001F600\r\n"_qs},
        {"the byte-order mark goes", "\xEF\xBB\xBFok", "", u"ok"_qs},
        {"a broken sequence is replaced", "a\xC3\nb\xE2\x82", "", u"a\uFFFD\r\nb\uFFFD\uFFFD"_qs},
        {"Latin-1", "caf\xE9\n", "ISO-8859-1", u"caf\u00E9\r\n"_qs},
        {"an unknown charset reads as UTF-8", "\xD0\xAF", "x-none", u"Я"_qs},
        {"NUL bytes stay in the block", QByteArray("a\0b", 3), "", QString(u"a\0b"_qs)},
    };
    for (const auto& c : cases) {
        // The cap of 1 MiB is far above these texts, so a missing block here means a failed
        // conversion and not a refusal by size.
        const auto block = unicodeTextFormatFromText(c.text, c.charset, 1 << 20);
        ASSERT_TRUE(block) << c.what;
        EXPECT_EQ(*block, utf16WithNul(c.stored)) << c.what;
    }
}

// A few megabytes of mixed lines: the CRs land where the line feeds are, across the whole block.
TEST(UnicodeTextFromOtherPrograms, ALargeMixedTextIsConvertedWhole) {
    const QString lines[] = {u"Привет, мир"_qs, u"plain ASCII line"_qs, u"日本語のテキスト"_qs,
                             u"\U0001F600 and €"_qs, QString()};
    QByteArray copied;
    QString stored;
    // Five texts and a CR LF at every third line give 15 combinations before the pattern repeats.
    // The lines mix characters of one to four UTF-8 bytes with an empty line, so positions in the
    // source and in the result drift apart.
    for (int i = 0; copied.size() < 3 * 1024 * 1024; ++i) {
        const QString& line = lines[i % 5];
        const bool crlf = i % 3 == 0;
        copied += line.toUtf8() + (crlf ? "\r\n" : "\n");
        stored += line + u"\r\n"_qs;
    }
    const auto block = unicodeTextFormatFromText(copied, u"", qint64(64) << 20);
    ASSERT_TRUE(block);
    // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of bytes, as EXPECT_EQ
    // would.
    EXPECT_TRUE(*block == utf16WithNul(stored));
}

// Refused by the size of the block it would make, CRs and the NUL counted.
TEST(UnicodeTextFromOtherPrograms, ABlockAboveTheCapIsNotMade) {
    // "ab\n" gives a, b, CR, LF and the NUL: 10 bytes.
    for (const QString& charset : {u""_qs, u"ISO-8859-1"_qs}) {
        // The cap itself is still allowed: 10 passes and 9 does not. Both charsets must count
        // alike, whichever way the text is decoded.
        EXPECT_TRUE(unicodeTextFormatFromText("ab\n", charset, 10)) << charset.toStdString();
        EXPECT_FALSE(unicodeTextFormatFromText("ab\n", charset, 9)) << charset.toStdString();
    }
    // Two bytes of UTF-8 per character: the block is as large as the text plus its NUL.
    const QByteArray cyrillic = QString(1000, u'Я').toUtf8();
    // The text is 2,000 bytes in UTF-8 and again 2,000 in UTF-16, and the NUL makes 2,002. With a
    // cap of 2,001, comparing the source size alone would let the block through.
    EXPECT_TRUE(unicodeTextFormatFromText(cyrillic, u"", 2002));
    EXPECT_FALSE(unicodeTextFormatFromText(cyrillic, u"", 2001));
}

// Format 1 made from format 13: every character of its text, the pair as one "?".
TEST(AnsiTextFormat, IsMadeFromTheUnicodeBlockWhole) {
    // A NUL inside the block does not end the conversion: the "z" after it is kept, and the
    // block's own final NUL is converted, not added a second time. U+0081 has no Windows-1252
    // character and goes over as the byte 81. That makes ten bytes.
    const QByteArray unicode = utf16WithNul(u"a\r\n€\u0081Я\U0001F600\0z"_qs);
    const QByteArray ansi("a\r\n\x80\x81??\0z\0", 10);
    EXPECT_EQ(ansiTextFormatFromUnicode(unicode), ansi);
    // Bytes that do not start on an even address are read as well.
    const QByteArray shifted = "x" + unicode;
    // The view starts one byte into the buffer, so its 16-bit units may lie at odd addresses,
    // where reading through a char16_t pointer is not allowed.
    EXPECT_EQ(ansiTextFormatFromUnicode(QByteArrayView(shifted).sliced(1)), ansi);
    // Even an empty block yields terminated text.
    EXPECT_EQ(ansiTextFormatFromUnicode(QByteArray()), QByteArray("\0", 1));
}

// The header's offsets count bytes of the block, so a non-ASCII fragment still points at it.
TEST(HtmlFormat, HeaderOffsetsPointAtTheFragmentInBytes) {
    // The offsets are written with ten digits, which fixes the header at 105 bytes before their
    // values are known. The document's opening lines and start marker add 36, so the fragment
    // starts at 141. It has 11 characters but 12 bytes, because the accented letter takes two, and
    // ends at 153.
    const QByteArray block = buildHtmlFormat("<b>café</b>");
    const QByteArray expectedDocument =
        "<html>\r\n<body>\r\n<!--StartFragment--><b>caf\xC3\xA9</b><!--EndFragment-->\r\n</body>\r\n</html>";
    const QByteArray expected =
        "Version:0.9\r\n"
        "StartHTML:0000000105\r\n"
        "EndHTML:" +
        QByteArray::number(105 + expectedDocument.size()).rightJustified(10, '0') +
        "\r\n"
        "StartFragment:0000000141\r\n"
        "EndFragment:0000000153\r\n" +
        expectedDocument;
    EXPECT_EQ(block, expected);
    EXPECT_EQ(block.mid(141, 153 - 141), QByteArray("<b>caf\xC3\xA9</b>"));

    const auto parsed = parseHtmlFormat(block);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fragment, QByteArray("<b>caf\xC3\xA9</b>"));
    EXPECT_EQ(parsed->html, expectedDocument);
}

TEST(HtmlFormat, BuildsAroundTheBodyOrTheMarkersAlreadyThereAndKeepsTheSource) {
    struct Case {
        QByteArray html;
        QByteArray fragment;
    };
    // The fragment is what lies inside the body, whatever the case or attributes of its tag, and
    // an unclosed body runs to the end. Markers already present are used as they are, so the
    // fragment is not wrapped twice. Empty HTML still makes a block that parses.
    const Case cases[] = {
        {"<html><body class=\"x\"><p>a</p></body></html>", "<p>a</p>"},
        {"<HTML><BODY><p>b</p>", "<p>b</p>"},
        {"<html><body><!--StartFragment--><i>c</i><!--EndFragment--></body></html>", "<i>c</i>"},
        {"", ""},
    };
    for (const Case& c : cases) {
        // The source address is stored in the block as well, and must come back without displacing
        // the fragment.
        const auto parsed = parseHtmlFormat(buildHtmlFormat(c.html, "https://example.org/page"));
        ASSERT_TRUE(parsed) << c.html.constData();
        EXPECT_EQ(parsed->fragment, c.fragment) << c.html.constData();
        EXPECT_EQ(parsed->sourceUrl, QByteArray("https://example.org/page"));
    }
}

TEST(HtmlFormat, ParserRefusesOffsetsOutsideTheBlockAndToleratesWhatWindowsWrites) {
    // In the third block 50 and 40 both lie inside the bytes, so it is refused for ending before
    // it starts. The end offset of twenty nines does not fit in 64 bits and must not wrap round to
    // a usable number. The last block is 37 bytes long, far short of offset 99.
    const QByteArray refused[] = {
        "",
        "Version:0.9\r\nStartHTML:10\r\n<p>",
        "Version:0.9\r\nStartFragment:0000000050\r\nEndFragment:"
        "0000000040\r\nxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
        "Version:0.9\r\nStartFragment:-1\r\nEndFragment:3\r\n",
        "Version:0.9\r\nStartFragment:0\r\nEndFragment:99999999999999999999\r\n",
        "StartFragment:00000\r\nEndFragment:99\r\n",
    };
    for (const QByteArray& block : refused) EXPECT_FALSE(parseHtmlFormat(block)) << block.constData();

    // LF line ends, StartHTML -1 (no context), a trailing NUL.
    QByteArray block =
        "Version:1.0\nStartHTML:-1\nEndHTML:-1\nStartFragment:0000000075\nEndFragment:0000000079\n";
    block += "<b>x</b>";
    block.append('\0');
    // The replacements are ten digits wide like the placeholders, so writing them does not move
    // the fragment. The header takes 84 bytes, which gives 84 for the start and, with 8 bytes of
    // fragment, 92 for the end.
    block.replace("0000000075", QByteArray::number(block.indexOf("<b>")).rightJustified(10, '0'));
    block.replace("0000000079", QByteArray::number(block.indexOf("<b>") + 8).rightJustified(10, '0'));
    const auto parsed = parseHtmlFormat(block);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fragment, "<b>x</b>");
    // With no context offsets the HTML equals the fragment, without the header or the trailing
    // NUL.
    EXPECT_EQ(parsed->html, "<b>x</b>");
    EXPECT_EQ(parsed->startHtml, -1);
}

TEST(HtmlFormat, OtherProgramsHtmlBecomesUtf8) {
    // Both byte orders are recognised by their mark, which is dropped. The third input has no mark
    // and is known as UTF-16 by its zero bytes, and the fourth is UTF-8 already and loses just its
    // NUL.
    EXPECT_EQ(htmlAsUtf8(QByteArray("\xFF\xFE<\0\xE9\0", 6)), QByteArray("<\xC3\xA9"));
    EXPECT_EQ(htmlAsUtf8(QByteArray("\xFE\xFF\0<\0\xE9", 6)), QByteArray("<\xC3\xA9"));
    EXPECT_EQ(htmlAsUtf8(QByteArray("<\0b\0>\0\0\0", 8)), QByteArray("<b>"));
    EXPECT_EQ(htmlAsUtf8(QByteArray("<b>\xC3\xA9\0", 6)), QByteArray("<b>\xC3\xA9"));
}

// Neighbouring pixels differ in red and blue and neighbouring rows in green, so swapped channels
// or rows show up. With ARGB32 the alpha of column x is x * 90 % 256: 0, 90, 180, 14, 104. Column
// 0 is fully transparent but still has colours, which a round trip through premultiplied pixels
// would lose.
QImage testPicture(QImage::Format format, int width, int height) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgba(x * 40 % 256, y * 70 % 256, (x + y) * 20 % 256,
                                 format == QImage::Format_ARGB32 ? (x * 90) % 256 : 255));
    }
    return image;
}

TEST(Dib, OpaquePictureIsStoredAs24BitBottomUpRowsAndReadsBack) {
    const QImage picture = testPicture(QImage::Format_RGB32, 3, 2);  // 9 bytes a row, padded to 12
    const QByteArray dib = imageToDib(picture);
    ASSERT_EQ(dib.size(), 40 + 12 * 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(dib.constData()), 40u);
    EXPECT_EQ(qFromLittleEndian<qint32>(dib.constData() + 8), 2);  // positive: bottom-up
    EXPECT_EQ(qFromLittleEndian<quint16>(dib.constData() + 14), 24);
    // The first stored row is the picture's last; pixels are blue, green, red.
    const QRgb bottomLeft = picture.pixel(0, 1);
    // Pixel (0, 1) has red 0, green 70 and blue 20, so byte 40 holds 20 and byte 42 holds 0.
    EXPECT_EQ(uchar(dib[40]), qBlue(bottomLeft));
    EXPECT_EQ(uchar(dib[42]), qRed(bottomLeft));
    EXPECT_EQ(dibToImage(dib).convertToFormat(QImage::Format_RGB32), picture);
}

TEST(Dib, TransparencySurvivesIn32BitsAndTopDownRowsAreRead) {
    const QImage picture = testPicture(QImage::Format_ARGB32, 5, 4);
    const QByteArray dib = imageToDib(picture);
    EXPECT_EQ(qFromLittleEndian<quint16>(dib.constData() + 14), 32);
    EXPECT_EQ(dibToImage(dib).convertToFormat(QImage::Format_ARGB32), picture);

    // The same rows top-down: a negative height.
    QByteArray topDown = dib;
    qToLittleEndian<qint32>(-4, topDown.data() + 8);
    const qsizetype stride = 5 * 4;
    // The rows are taken from the untouched bottom-up copy, since swapping within one array would
    // overwrite rows still to be read. At 32 bits a row of 5 pixels is 20 bytes and needs no
    // padding.
    for (int row = 0; row < 4; ++row)
        topDown.replace(40 + row * stride, stride, dib.mid(40 + (3 - row) * stride, stride));
    EXPECT_EQ(dibToImage(topDown).convertToFormat(QImage::Format_ARGB32), picture);
}

TEST(Dib, LargePicturesReadBackAliveAfterTheirBytesAreGone) {
    // Over 4 MB of pixels each, with and without transparency.
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32}) {
        const QImage picture = testPicture(format, 1100, 1000);
        const QByteArray dib = imageToDib(picture);
        // The last row comes first, each pixel blue, green, red (and alpha in 32 bits).
        const QRgb pixel = picture.pixel(1, 999);
        const int bytesPerPixel = format == QImage::Format_ARGB32 ? 4 : 3;
        EXPECT_EQ(uchar(dib[40 + bytesPerPixel]), qBlue(pixel));
        EXPECT_EQ(uchar(dib[40 + bytesPerPixel + 2]), qRed(pixel));
        if (bytesPerPixel == 4) EXPECT_EQ(uchar(dib[40 + 7]), qAlpha(pixel));
        QImage read = dibToImage(dib);
        // The depth chosen when writing decides the format when reading: 24 bits come back as
        // RGB32, 32 bits with alpha as ARGB32.
        EXPECT_EQ(read.format(), format);
        EXPECT_EQ(read.convertToFormat(format), picture);
        // QImage copies share their pixels until one is written to, so the write to the first
        // image must detach it from this one.
        const QImage kept = read;
        read.setPixel(0, 0, qRgba(1, 2, 3, 4));
        EXPECT_EQ(kept.convertToFormat(format), picture) << "a copy keeps its own pixels";
    }
}

// Declared ahead because the next test uses it before its definition.
QByteArray paletteDib();

// The rows of an uncompressed DIB are read where they lie, top row first whatever the order
// they are stored in; other DIBs are left to dibToImage.
TEST(Dib, RowsOfUncompressedBitmapsAreReadInPlace) {
    const QImage opaque = testPicture(QImage::Format_RGB32, 5, 3);
    const QImage transparent = testPicture(QImage::Format_ARGB32, 5, 3);
    QByteArray topDown = imageToDib(transparent);
    // Height is the signed field at offset 8. Its sign alone tells the row order, so the rows have
    // to be turned over along with it.
    qToLittleEndian<qint32>(-3, topDown.data() + 8);
    const QByteArray bottomUp = imageToDib(transparent);
    for (int row = 0; row < 3; ++row)
        topDown.replace(40 + row * 20, 20, bottomUp.mid(40 + (2 - row) * 20, 20));
    const struct {
        const char* what;
        QImage picture;
        QByteArray dib;
        int bytesPerPixel;
    } cases[] = {
        {"24 bits", opaque, imageToDib(opaque), 3},
        {"32 bits", transparent, bottomUp, 4},
        {"32 bits top-down", transparent, topDown, 4},
    };
    for (const auto& c : cases) {
        // The rows point into the bytes of c.dib, so that array has to outlive them and stay
        // unchanged while they are read.
        const std::optional<PictureRows> rows = dibRows(c.dib);
        ASSERT_TRUE(rows) << c.what;
        EXPECT_EQ(rows->bytesPerPixel, c.bytesPerPixel) << c.what;
        ASSERT_EQ(QSize(rows->width, rows->height), c.picture.size()) << c.what;
        for (int y = 0; y < rows->height; ++y) {
            const uchar* line = rows->row(y);
            // Both ends of the row are checked against the array: behind the 40-byte header and
            // not past the last byte. A row copied elsewhere would normally fall outside.
            EXPECT_GE(line, reinterpret_cast<const uchar*>(c.dib.constData()) + 40) << c.what;
            EXPECT_LE(line + rows->width * rows->bytesPerPixel,
                      reinterpret_cast<const uchar*>(c.dib.constData()) + c.dib.size())
                << c.what;
            for (int x = 0; x < rows->width; ++x) {
                const QRgb pixel = c.picture.pixel(x, y);
                const uchar* p = line + x * rows->bytesPerPixel;
                // Just the colours are compared. qRgb gives an opaque value, so the expected pixel
                // has its alpha set to 255 as well.
                EXPECT_EQ(qRgb(p[2], p[1], p[0]), pixel | 0xFF000000u) << c.what << " " << x << "," << y;
            }
        }
    }
    // Palette bytes are indexes and not colours, so there are no rows that could be handed out in
    // place.
    EXPECT_FALSE(dibRows(paletteDib()));
    EXPECT_FALSE(dibRows(QByteArray()));
}

QByteArray paletteDib() {
    // 2 x 2, 8 bits a pixel, two palette entries (red, blue), rows padded to 4 bytes.
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(2, dib.data() + 4);
    qToLittleEndian<qint32>(2, dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(8, dib.data() + 14);
    qToLittleEndian<quint32>(2, dib.data() + 32);
    // Entries are blue, green, red and a zero byte. The bottom row comes first with indexes 0 and
    // 1, red then blue, and the top row has them the other way round.
    dib += QByteArray("\0\0\xFF\0\xFF\0\0\0", 8);
    dib += QByteArray("\0\1\0\0\1\0\0\0", 8);
    return dib;
}

TEST(Dib, PalettePicturesAndBmpFilesRead) {
    const QImage image = dibToImage(paletteDib());
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 1), qRgb(255, 0, 0));  // bottom row first
    EXPECT_EQ(image.pixel(1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 255));

    const QByteArray file = bmpFileFromDib(paletteDib());
    EXPECT_TRUE(file.startsWith("BM"));
    // The field at offset 10 tells where the pixels start: 14 bytes of file header, 40 of bitmap
    // header and 8 of palette, 62 in all.
    EXPECT_EQ(qFromLittleEndian<quint32>(file.constData() + 10), 14u + 40 + 8);
    EXPECT_EQ(QImage::fromData(file, "BMP").pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(dibFromBmpFile(file), paletteDib());
    EXPECT_TRUE(dibFromBmpFile("BMxxxxxxxxxxxxxxxx").isEmpty());
}

TEST(Dib, LayoutsThatDoNotFitTheirBytesAreRefused) {
    // Each call patches one field in a fresh copy of a valid bitmap, so a refusal is due to that
    // field. The width is the field's size in bytes, 4 or 2.
    auto with = [](qsizetype offset, quint32 value, int width = 4) {
        QByteArray dib = paletteDib();
        if (width == 4) qToLittleEndian<quint32>(value, dib.data() + offset);
        if (width == 2) qToLittleEndian<quint16>(quint16(value), dib.data() + offset);
        return dib;
    };
    // The byte cut off the rows is mere padding, yet the block counts as short. The most negative
    // height has no positive counterpart in 32 bits, so negating it would overflow. A palette of
    // 200 entries needs 800 bytes where 16 are left, and 300 is more than 8-bit pixels can index.
    const struct {
        const char* what;
        QByteArray dib;
    } cases[] = {
        {"empty", {}},
        {"header only", paletteDib().left(40)},
        {"rows cut short", paletteDib().chopped(1)},
        {"unknown header size", with(0, 41)},
        {"width 0", with(4, 0)},
        {"negative width", with(4, quint32(-2))},
        {"height 0", with(8, 0)},
        {"most negative height", with(8, 0x80000000u)},
        {"huge picture",
         [&] {
             // 100,000 by 100,000 pixels need 10,000,000,000 bytes, more than 32 bits can count,
             // so the size has to be worked out in a wider type.
             QByteArray dib = with(4, 100000);
             qToLittleEndian<qint32>(100000, dib.data() + 8);
             return dib;
         }()},
        {"two planes", with(12, 2, 2)},
        {"7 bits a pixel", with(14, 7, 2)},
        {"embedded JPEG", with(16, 4)},
        {"palette past the end", with(32, 200)},
        {"palette of 300", with(32, 300)},
        {"RLE without a size", with(16, 1)},
    };
    for (const auto& c : cases) {
        // The three readers must agree: no layout, a null image and an empty file.
        EXPECT_FALSE(readDibLayout(c.dib)) << c.what;
        EXPECT_TRUE(dibToImage(c.dib).isNull()) << c.what;
        EXPECT_TRUE(bmpFileFromDib(c.dib).isEmpty()) << c.what;
    }
}

// An 8-bit run-length DIB with a two-colour palette (black, red) and the given stream.
QByteArray rle8Dib(qint32 width, qint32 height, QByteArray stream) {
    QByteArray dib(40, '\0');
    qToLittleEndian<quint32>(40, dib.data());
    qToLittleEndian<qint32>(width, dib.data() + 4);
    qToLittleEndian<qint32>(height, dib.data() + 8);
    qToLittleEndian<quint16>(1, dib.data() + 12);
    qToLittleEndian<quint16>(8, dib.data() + 14);
    // Compression 1 marks 8-bit run-length data. Its length cannot be worked out from width and
    // height, so the field at offset 20 has to carry it.
    qToLittleEndian<quint32>(1, dib.data() + 16);
    qToLittleEndian<quint32>(quint32(stream.size()), dib.data() + 20);
    qToLittleEndian<quint32>(2, dib.data() + 32);
    dib += QByteArray("\0\0\0\0\0\0\xFF\0", 8);
    return dib + stream;
}

TEST(Dib, RunLengthDataMustBeAbleToDrawEveryPixel) {
    // Each two-byte run draws at most 255 pixels.
    const QByteArray run("\xFF\x01", 2);
    const QImage drawn = dibToImage(rle8Dib(255, 1, run));
    ASSERT_EQ(drawn.size(), QSize(255, 1));
    EXPECT_EQ(drawn.pixel(254, 0), qRgb(255, 0, 0));
    EXPECT_EQ(dibToImage(rle8Dib(255, 2, run + run)).size(), QSize(255, 2));

    // A stream is measured by what it could draw at most: one pair covers 255 pixels, not 256 and
    // not two rows of 255. Sixteen pairs reach 4,080 at best, against the 48,000,000 pixels of the
    // last picture, which must be refused before memory is set aside for it.
    const struct {
        const char* what;
        QByteArray dib;
    } refused[] = {
        {"one pixel more than a run draws", rle8Dib(256, 1, run)},
        {"a row too many", rle8Dib(255, 2, run)},
        {"millions of pixels from a few bytes",
         rle8Dib(8000, 6000, run.repeated(15) + QByteArray("\0\x01", 2))},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(readDibLayout(c.dib)) << c.what;
        EXPECT_TRUE(dibToImage(c.dib).isNull()) << c.what;
    }
}

TEST(Dib, OldCoreHeaderIsRead) {
    // This header is 12 bytes long and has 16-bit width and height at offsets 4 and 6. The single
    // pixel takes 3 bytes and is padded to 4, and its first byte is the blue one.
    QByteArray dib(12, '\0');
    qToLittleEndian<quint32>(12, dib.data());
    qToLittleEndian<quint16>(1, dib.data() + 4);
    qToLittleEndian<quint16>(1, dib.data() + 6);
    qToLittleEndian<quint16>(1, dib.data() + 8);
    qToLittleEndian<quint16>(24, dib.data() + 10);
    dib += QByteArray("\x10\x20\x30\0", 4);
    const QImage image = dibToImage(dib);
    ASSERT_EQ(image.size(), QSize(1, 1));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x30, 0x20, 0x10));
}

TEST(DropFiles, WideListRoundTripsWithItsHeaderAndTerminators) {
    const QByteArray block = dropFilesFromPaths({"/a", "/é"});
    // The first field is the offset of the list, right behind the 20-byte header, and the 1 at
    // byte 16 marks wide characters. Both paths end in a NUL and another one closes the list: 7
    // units, 14 bytes.
    QByteArray expected(20, '\0');
    expected[0] = 20;
    expected[16] = 1;
    expected += QByteArray("/\0a\0\0\0/\0\xE9\0\0\0\0\0", 14);
    EXPECT_EQ(block, expected);
    EXPECT_EQ(pathsFromDropFiles(block), QStringList({"/a", "/é"}));
}

TEST(DropFiles, ReaderCopesWithAnsiListsMissingEndsAndBadOffsets) {
    // Byte 16 stays 0 here, so the list has one byte per character and E9 is read as an ANSI
    // letter.
    QByteArray ansi(20, '\0');
    ansi[0] = 20;
    ansi += QByteArray("/x\0/\xE9\0\0", 7);
    EXPECT_EQ(pathsFromDropFiles(ansi), QStringList({"/x", "/é"}));

    // The list is 12 bytes, four characters and two NULs. Without its last 6 it stops after "/ab",
    // and the path runs to the end of the block.
    QByteArray unterminated = dropFilesFromPaths({"/abc"}).chopped(6);  // "/ab" without any NUL
    EXPECT_EQ(pathsFromDropFiles(unterminated), QStringList({"/ab"}));

    EXPECT_FALSE(pathsFromDropFiles(QByteArray(19, '\0')));
    QByteArray farOffset = dropFilesFromPaths({"/a"});
    // The block has 28 bytes, so offset 200 lies past its end. An offset of 4 is refused too, as
    // it would read the header as paths.
    farOffset[0] = char(200);
    EXPECT_FALSE(pathsFromDropFiles(farOffset));
    QByteArray smallOffset = dropFilesFromPaths({"/a"});
    smallOffset[0] = 4;
    EXPECT_FALSE(pathsFromDropFiles(smallOffset));
    // An empty list is a valid result and differs from the missing value that a refused block
    // gives.
    EXPECT_EQ(pathsFromDropFiles(dropFilesFromPaths({})), QStringList());
}

TEST(UriList, LocalFilesAreTakenAndTheRestLeftOut) {
    // Lines may end in CR LF or a bare line feed. The comment, the web address and the line that
    // is no URL are passed over without spoiling the rest.
    const QByteArray list =
        "file:///tmp/a%20b.txt\r\n# a comment\r\nhttps://example.org/\r\n"
        "file:///home/u/%C3%A9.txt\nnot a url\n";
    EXPECT_EQ(localPathsFromUriList(list), QStringList({"/tmp/a b.txt", "/home/u/é.txt"}));
    // The "#" has to be escaped, or a reader would take "y" for a URL fragment and the path for
    // "/x".
    EXPECT_EQ(uriListFromPaths({"/tmp/a b.txt", "/x#y"}),
              QByteArray("file:///tmp/a%20b.txt\r\nfile:///x%23y\r\n"));
    EXPECT_EQ(localPathsFromUriList(uriListFromPaths({"/x#y", "/ü"})), QStringList({"/x#y", "/ü"}));
}

}  // namespace
