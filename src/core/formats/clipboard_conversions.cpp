/*
 * Converts between clipboard blocks and the program's own forms: ANSI and Unicode text, HTML with
 * its offset header, device-independent bitmaps, and file lists. Numeric fields in the binary
 * blocks are little-endian and go through the small read and write helpers. The bitmap functions
 * that take a block first pass it through one layout check, which compares sizes and offsets with
 * the block's length before pixels are read. Input that cannot be used gives an empty optional, an
 * empty array or a null image. The functions share constants but no state, so they can be called
 * in any order.
 */
#include "core/formats/clipboard_conversions.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringDecoder>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

#include <stdlib.h>
#include <sys/mman.h>

#include "core/formats/ansi_codec.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

// These readers and writers do no range check: the caller must have made sure that the whole field
// lies inside the bytes. The offset need not be aligned.
quint16 u16At(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<quint16>(bytes.data() + offset);
}

quint32 u32At(QByteArrayView bytes, qsizetype offset) {
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

void putU16(QByteArray& bytes, qsizetype offset, quint16 value) {
    qToLittleEndian<quint16>(value, bytes.data() + offset);
}

void putU32(QByteArray& bytes, qsizetype offset, quint32 value) {
    qToLittleEndian<quint32>(value, bytes.data() + offset);
}

// The result is a view into the caller's bytes, which must outlive it. A block of NULs alone gives
// an empty view.
QByteArrayView withoutTrailingNuls(QByteArrayView data) {
    qsizetype end = data.size();
    while (end > 0 && data[end - 1] == '\0') --end;
    return data.first(end);
}

}  // namespace

QByteArray ansiTextFormat(QStringView text) {
    // Room for one byte per UTF-16 unit and the NUL. The encoder returns the end of what it wrote,
    // and the unused rest is cut off below.
    QByteArray bytes(text.size() + 1, Qt::Uninitialized);
    char* end = toAnsi(text, bytes.data());
    *end++ = '\0';
    bytes.truncate(end - bytes.constData());
    return bytes;
}

QByteArray ansiTextFormatFromUnicode(QByteArrayView unicodeFormat) {
    qsizetype units = unicodeFormat.size() / 2;
    // One final NUL is dropped because the ANSI conversion adds its own. The bytes 41 00 00 00 are
    // two units, of which "A" remains. An odd last byte is already lost in the division.
    if (units > 0 && u16At(unicodeFormat, 2 * (units - 1)) == 0) --units;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // Read in place: a large text is never held a second time as a string.
        if (quintptr(unicodeFormat.data()) % alignof(char16_t) == 0)
            return ansiTextFormat(
                QStringView(reinterpret_cast<const char16_t*>(unicodeFormat.data()), units));
    }
    // Taken for misaligned bytes or a big-endian machine, where the block cannot be viewed as
    // UTF-16 units directly.
    return ansiTextFormat(fromUtf16Le(unicodeFormat.first(units * 2)));
}

// Gives NUL-terminated UTF-16LE in which each bare line feed has become CR LF, or nullopt when
// that would exceed maxBytes. "a\nb" becomes five units with the CR and the NUL, so ten bytes.
std::optional<QByteArray> unicodeTextFormatFromText(QByteArrayView text, QStringView charset,
                                                    qint64 maxBytes) {
    const bool utf8 = charset.isEmpty() || charset.compare(u"utf-8", Qt::CaseInsensitive) == 0;
    QStringDecoder decoder = utf8 ? QStringDecoder() : QStringDecoder(charset.toLatin1().constData());
    // Reached for UTF-8 and for charset names the decoder does not know, which are then read as
    // UTF-8. Being stateless, the decoder does not hold back an incomplete sequence at the end for
    // a later call.
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);

    qsizetype lineFeedBytes = 0;
    qint64 fewestUnits = 1;  // the terminating NUL
    const char* const bytes = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++lineFeedBytes;
            if (i == 0 || bytes[i - 1] != '\r') ++fewestUnits;  // its CR
        }
        // Every UTF-8 byte but a continuation byte begins at least one unit, valid or not.
        if ((byte & 0xC0) != 0x80) ++fewestUnits;
    }
    // Turns down an oversized UTF-8 text after one scan, before the buffer is allocated. The count
    // relies on how UTF-8 bytes are built, so other charsets wait for the exact check after
    // decoding.
    if (utf8 && fewestUnits * 2 > maxBytes) return std::nullopt;

    // Decoded straight into the block; room for every line feed to get its CR, so the CRs go in
    // where the text lies.
    const qsizetype room = decoder.requiredSpace(text.size()) + lineFeedBytes + 1;
    QByteArray block(room * 2, Qt::Uninitialized);
    QChar* start = reinterpret_cast<QChar*>(block.data());
    const qsizetype units = decoder.appendToBuffer(start, text) - start;
    // Counted again on the decoded units, since in other charsets the byte 10 need not stand for a
    // line feed.
    qsizetype bareLineFeeds = 0;
    for (qsizetype i = 0; i < units; ++i) {
        if (start[i] == u'\n' && (i == 0 || start[i - 1] != u'\r')) ++bareLineFeeds;
    }
    const qint64 total = qint64(units) + bareLineFeeds + 1;
    if (total * 2 > maxBytes) return std::nullopt;
    if (total > room) {  // a charset whose line feed is not the byte 10
        block.resize(total * 2);
        // Resizing may have moved the block, so the old pointer must not be used any more.
        start = reinterpret_cast<QChar*>(block.data());
    }
    // From the end: each unit moves up by the bare line feeds before it.
    qsizetype from = units;
    qsizetype to = units + bareLineFeeds;
    // The gap between the two positions is the number of CRs still to insert; once it is zero, the
    // rest already lies in place. Working backwards never overwrites an unread unit. For "a\nb"
    // the b moves to index 3, the line feed to 2, the CR goes to 1, and "a" stays.
    while (to != from) {
        const QChar unit = start[--from];
        start[--to] = unit;
        if (unit == u'\n' && (from == 0 || start[from - 1] != u'\r')) start[--to] = u'\r';
    }
    start[total - 1] = QChar(u'\0');
    block.truncate(total * 2);
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        qToLittleEndian<quint16>(block.data(), total, block.data());
    return block;
}

QString fromAnsiTextFormat(QByteArrayView data) {
    // Whatever follows the first NUL is padding; a block without a NUL is taken whole.
    const qsizetype nul = data.indexOf('\0');
    return fromAnsi(nul < 0 ? data : data.first(nul));
}

// HTML Format.

namespace {

constexpr QByteArrayView kStartMarker = "<!--StartFragment-->";
constexpr QByteArrayView kEndMarker = "<!--EndFragment-->";

// Compares byte by byte without building a lowered copy, and returns a position in the original
// bytes. A start too close to the end simply gives -1.
qsizetype indexOfIgnoringCase(QByteArrayView haystack, QByteArrayView needle, qsizetype from = 0) {
    if (needle.isEmpty()) return from;
    for (qsizetype i = from; i + needle.size() <= haystack.size(); ++i) {
        bool match = true;
        for (qsizetype j = 0; j < needle.size(); ++j) {
            if (QChar::toLower(uchar(haystack[i + j])) != QChar::toLower(uchar(needle[j]))) {
                match = false;
                break;
            }
        }
        if (match) return i;
    }
    return -1;
}

// 105 becomes 0000000105. A number of more than ten digits would not be shortened, and the header
// length worked out beforehand would no longer hold.
QByteArray offsetField(qint64 value) {
    return QByteArray::number(value).rightJustified(10, '0');
}

}  // namespace

QByteArray buildHtmlFormat(QByteArrayView html, QByteArrayView sourceUrl) {
    // The document, and where its fragment lies in it.
    QByteArray document;
    qsizetype fragmentStart = -1;
    qsizetype fragmentEnd = -1;
    const qsizetype startMarker = indexOfIgnoringCase(html, kStartMarker);
    const qsizetype endMarker =
        startMarker < 0 ? -1 : indexOfIgnoringCase(html, kEndMarker, startMarker + kStartMarker.size());
    // Markers already present are used as they are; adding a second pair would leave the
    // fragment's bounds ambiguous for a reader that looks for them.
    if (startMarker >= 0 && endMarker >= 0) {
        document = html.toByteArray();
        fragmentStart = startMarker + kStartMarker.size();
        fragmentEnd = endMarker;
    } else {
        const qsizetype bodyTag = indexOfIgnoringCase(html, "<body");
        const qsizetype bodyOpenEnd = bodyTag < 0 ? -1 : html.indexOf('>', bodyTag);
        if (bodyOpenEnd >= 0) {
            qsizetype bodyClose = indexOfIgnoringCase(html, "</body", bodyOpenEnd);
            // Without a closing body tag the fragment runs to the end of the input, and the last
            // append below adds nothing.
            if (bodyClose < 0) bodyClose = html.size();
            document = html.first(bodyOpenEnd + 1).toByteArray();
            document += kStartMarker;
            fragmentStart = document.size();
            document += html.sliced(bodyOpenEnd + 1, bodyClose - bodyOpenEnd - 1);
            fragmentEnd = document.size();
            document += kEndMarker;
            document += html.sliced(bodyClose);
        } else {
            // With no body tag to anchor it, the whole input becomes the fragment of a small
            // wrapper document.
            document = "<html>\r\n<body>\r\n";
            document += kStartMarker;
            fragmentStart = document.size();
            document += html;
            fragmentEnd = document.size();
            document += kEndMarker;
            document += "\r\n</body>\r\n</html>";
        }
    }

    QByteArray source;
    if (!sourceUrl.isEmpty()) {
        source = "SourceURL:";
        for (char c : sourceUrl) {
            // A line break inside the address would start a new header line, and a NUL could end
            // the block early for a reader.
            if (c != '\r' && c != '\n' && c != '\0') source += c;
        }
        source += "\r\n";
    }
    // Every offset field has ten digits, so the header's length is known before its values.
    const qint64 headerSize =
        QByteArrayView("Version:0.9\r\n").size() + 4 * 10 +
        QByteArrayView("StartHTML:\r\nEndHTML:\r\nStartFragment:\r\nEndFragment:\r\n").size() + source.size();
    // Without a source line the header takes 13 + 40 + 52 = 105 bytes. For the bare input "Hi" the
    // wrapper and marker before it take 16 + 20 bytes, so StartFragment is 141 and EndFragment
    // 143.
    QByteArray block;
    block.reserve(headerSize + document.size());
    block += "Version:0.9\r\n";
    block += "StartHTML:" + offsetField(headerSize) + "\r\n";
    block += "EndHTML:" + offsetField(headerSize + document.size()) + "\r\n";
    block += "StartFragment:" + offsetField(headerSize + fragmentStart) + "\r\n";
    block += "EndFragment:" + offsetField(headerSize + fragmentEnd) + "\r\n";
    block += source;
    // The offsets above were written from the computed length, so a changed header line must be
    // changed in that sum too.
    Q_ASSERT(block.size() == headerSize);
    block += document;
    return block;
}

// Both fragment offsets must be present and in range, or the result is nullopt. Bad offsets for
// the surrounding HTML only lose the context. Offsets count bytes from the start of the block,
// header included.
std::optional<HtmlFormat> parseHtmlFormat(QByteArrayView block) {
    block = withoutTrailingNuls(block);
    HtmlFormat result;
    bool haveStartFragment = false;
    bool haveEndFragment = false;
    // The header is the run of "Name:value" lines before the first one that is not.
    qsizetype pos = 0;
    constexpr qsizetype kMaxHeader = 4096;
    // The header ends where the HTML begins, whatever that holds.
    const auto headerEnd = [&] {
        // Evaluated again before each line, because the limit tightens once an offset has been
        // read. Without it, markup that happens to look like "name:value" could be taken for
        // header lines.
        if (result.startHtml >= 0) return std::min<qint64>(result.startHtml, kMaxHeader);
        if (haveStartFragment && result.startFragment >= 0)
            return std::min<qint64>(result.startFragment, kMaxHeader);
        return qint64(kMaxHeader);
    };
    while (pos < block.size() && pos < headerEnd()) {
        qsizetype lineEnd = pos;
        while (lineEnd < block.size() && block[lineEnd] != '\r' && block[lineEnd] != '\n') ++lineEnd;
        const QByteArrayView line = block.sliced(pos, lineEnd - pos);
        const qsizetype colon = line.indexOf(':');
        // Covers a line without a colon, an empty line and a line with an empty name, as well as
        // the first tag.
        if (colon <= 0 || line.startsWith('<')) break;
        const QByteArray name = line.first(colon).toByteArray().toLower();
        const QByteArrayView value = line.sliced(colon + 1);
        bool ok = false;
        // Leading zeros are accepted, as the fields are usually padded. A value that is no number
        // leaves its field untouched but does not end the header.
        const qint64 number = value.toByteArray().trimmed().toLongLong(&ok);
        if (name == "sourceurl") {
            result.sourceUrl = value.toByteArray();
        } else if (ok) {
            if (name == "starthtml") result.startHtml = number;
            if (name == "endhtml") result.endHtml = number;
            if (name == "startfragment") {
                result.startFragment = number;
                haveStartFragment = true;
            }
            if (name == "endfragment") {
                result.endFragment = number;
                haveEndFragment = true;
            }
        }
        pos = lineEnd;
        // CR LF, a lone CR and a lone LF each end one line.
        if (pos < block.size() && block[pos] == '\r') ++pos;
        if (pos < block.size() && block[pos] == '\n') ++pos;
    }
    const qint64 size = block.size();
    if (!haveStartFragment || !haveEndFragment) return std::nullopt;
    // Start <= end <= size is what makes the slice below valid. The size is that of the block
    // without its trailing NULs.
    if (result.startFragment < 0 || result.startFragment > result.endFragment || result.endFragment > size)
        return std::nullopt;
    result.fragment =
        block.sliced(result.startFragment, result.endFragment - result.startFragment).toByteArray();
    // StartHTML:-1 is a legal way to say that there is no context; the fragment then serves as the
    // HTML as well.
    const bool context =
        result.startHtml >= 0 && result.startHtml <= result.endHtml && result.endHtml <= size;
    if (context) {
        result.html = block.sliced(result.startHtml, result.endHtml - result.startHtml).toByteArray();
    } else {
        result.startHtml = -1;
        result.endHtml = -1;
        result.html = result.fragment;
    }
    return result;
}

// Tells the encoding from the first two bytes: a byte order mark, or a zero second byte. Anything
// else is passed on unchanged but for trailing NULs.
QByteArray htmlAsUtf8(QByteArrayView data) {
    if (data.size() >= 2) {
        const uchar b0 = uchar(data[0]);
        const uchar b1 = uchar(data[1]);
        if (b0 == 0xFF && b1 == 0xFE)
            return withoutTrailingNuls(fromUtf16Le(data.sliced(2)).toUtf8()).toByteArray();
        if (b0 == 0xFE && b1 == 0xFF) {
            QString text;
            // Big-endian units are put together by hand, high byte first; an odd last byte is
            // ignored.
            for (qsizetype i = 2; i + 1 < data.size(); i += 2)
                text.append(QChar(quint16(uchar(data[i]) << 8 | uchar(data[i + 1]))));
            return withoutTrailingNuls(text.toUtf8()).toByteArray();
        }
        // Some browsers give UTF-16LE without a mark: every other byte of ASCII markup is 0.
        if (b0 != 0 && b1 == 0 && data.size() % 2 == 0)
            return withoutTrailingNuls(fromUtf16Le(data).toUtf8()).toByteArray();
    }
    return withoutTrailingNuls(data).toByteArray();
}

// Device-independent bitmaps.

namespace {

constexpr quint32 kBiRgb = 0;
constexpr quint32 kBiRle8 = 1;
constexpr quint32 kBiRle4 = 2;
constexpr quint32 kBiBitfields = 3;
constexpr quint32 kBiAlphaBitfields = 6;
constexpr qsizetype kInfoHeaderSize = 40;
constexpr qsizetype kCoreHeaderSize = 12;
constexpr qsizetype kFileHeaderSize = 14;
constexpr qint64 kMaxRlePixelsPerRun = 255;

// Rows are padded to a multiple of four bytes. Five pixels of 24 bits are 120 bits, so (120 + 31)
// / 32 = 4 words, or 16 bytes of which 15 carry pixels.
qint64 rowStride(qint64 width, int bitCount) {
    return ((width * bitCount + 31) / 32) * 4;
}

}  // namespace

// The one check that the other bitmap functions rely on: a returned layout has positive
// dimensions, a known bit count for its compression, and pixel data that lies within the block.
std::optional<DibLayout> readDibLayout(QByteArrayView dib) {
    if (dib.size() < 4) return std::nullopt;
    const quint32 headerSize = u32At(dib, 0);
    DibLayout layout;
    qint64 paletteEntries = 0;
    qint64 paletteEntrySize = 4;
    qint64 masksAfterHeader = 0;
    quint32 colorsUsed = 0;
    quint32 sizeImage = 0;
    // This oldest header has 16-bit dimensions and three-byte palette entries, and no fields for
    // compression, image size or colours used.
    if (headerSize == kCoreHeaderSize) {
        if (dib.size() < kCoreHeaderSize) return std::nullopt;
        layout.width = u16At(dib, 4);
        layout.height = u16At(dib, 6);
        if (u16At(dib, 8) != 1) return std::nullopt;
        layout.bitCount = u16At(dib, 10);
        paletteEntrySize = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 64 ||
               headerSize == 108 || headerSize == 124) {
        if (dib.size() < qsizetype(headerSize)) return std::nullopt;
        layout.width = qint32(u32At(dib, 4));
        const qint32 height = qint32(u32At(dib, 8));
        // The smallest 32-bit value has no positive counterpart, so negating it below would
        // overflow.
        if (height == std::numeric_limits<qint32>::min()) return std::nullopt;
        layout.topDown = height < 0;
        layout.height = height < 0 ? -height : height;
        if (u16At(dib, 12) != 1) return std::nullopt;
        layout.bitCount = u16At(dib, 14);
        layout.compression = u32At(dib, 16);
        sizeImage = u32At(dib, 20);
        colorsUsed = u32At(dib, 32);
        // The masks follow a plain info header; larger headers hold them inside.
        if (headerSize == kInfoHeaderSize && layout.compression == kBiBitfields) masksAfterHeader = 12;
        // Three masks of four bytes take 12 bytes; a fourth one for alpha makes 16. They push the
        // palette and pixels further back.
        if (headerSize == kInfoHeaderSize && layout.compression == kBiAlphaBitfields) masksAfterHeader = 16;
    } else {
        return std::nullopt;
    }
    layout.headerSize = headerSize;

    const quint16 bits = layout.bitCount;
    switch (layout.compression) {
        case kBiRgb:
            if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
                return std::nullopt;
            break;
        case kBiRle8:
            // Run-length data is defined for bottom-up pictures only.
            if (bits != 8 || layout.topDown) return std::nullopt;
            break;
        case kBiRle4:
            if (bits != 4 || layout.topDown) return std::nullopt;
            break;
        case kBiBitfields:
        case kBiAlphaBitfields:
            if (bits != 16 && bits != 32) return std::nullopt;
            break;
        default:
            return std::nullopt;  // embedded JPEG or PNG, or unknown
    }
    if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
    // Multiplied in 64 bits so that two large dimensions cannot wrap round to a small product. The
    // limit also bounds what later steps allocate.
    if (qint64(layout.width) * layout.height > kMaxDibPixels) return std::nullopt;

    if (colorsUsed > 256) return std::nullopt;
    if (bits <= 8) {
        // Zero means a full palette. An 8-bit picture with a 40-byte header then has 256 entries
        // of four bytes, so its pixels start at 40 + 1024 = 1064.
        paletteEntries = colorsUsed != 0 ? colorsUsed : (qint64(1) << bits);
    } else {
        // Pictures without palette indices may still carry a colour table, which takes room before
        // the pixels.
        paletteEntries = colorsUsed;
    }
    layout.pixelOffset = qint64(headerSize) + masksAfterHeader + paletteEntries * paletteEntrySize;
    if (layout.compression == kBiRle8 || layout.compression == kBiRle4) {
        // The length of run-length data does not follow from the dimensions, so the header must
        // give it. In the test below, 100 bytes are at most 50 runs, enough for 12,750 pixels.
        if (sizeImage == 0) return std::nullopt;
        // Each two-byte run draws at most 255 pixels: data too short to fill the picture is
        // refused before anything is expanded.
        if (qint64(layout.width) * layout.height > (qint64(sizeImage) + 1) / 2 * kMaxRlePixelsPerRun)
            return std::nullopt;
        layout.pixelBytes = sizeImage;
    } else {
        layout.pixelBytes = rowStride(layout.width, bits) * layout.height;
    }
    // Subtracting after the first test avoids a sum that could overflow. Extra bytes after the
    // pixels are accepted.
    if (layout.pixelOffset > dib.size() || layout.pixelBytes > dib.size() - layout.pixelOffset)
        return std::nullopt;
    return layout;
}

namespace {

// A picture this large gets its pixels in memory advised for huge pages: a 20 MB bitmap then
// costs tens of page faults instead of thousands.
constexpr qint64 kLargeImageBytes = 4 * 1024 * 1024;
constexpr size_t kHugePageBytes = 2 * 1024 * 1024;

// Meant for formats of four bytes per pixel, as the size is worked out that way. The pixels are
// not cleared, so the caller must write each of them. Large buffers are handed to the image
// together with free, which runs when its last copy goes.
QImage newImage(int width, int height, QImage::Format format) {
    const qint64 bytes = qint64(width) * height * 4;
    if (bytes < kLargeImageBytes) return QImage(width, height, format);
    void* pixels = nullptr;
    // Failing to get aligned memory is no error: the image then allocates its own.
    if (::posix_memalign(&pixels, kHugePageBytes, size_t(bytes)) != 0) return QImage(width, height, format);
    ::madvise(pixels, size_t(bytes), MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(pixels), width, height, qsizetype(width) * 4, format, ::free, pixels);
}

// The uncompressed 24- and 32-bit forms, read directly; a 32-bit picture whose fourth bytes
// are not all zero keeps them as its alpha.
QImage readTrueColorDib(QByteArrayView dib, const DibLayout& layout) {
    const bool hasAlphaByte = layout.bitCount == 32;
    bool anyAlpha = false;
    const qint64 stride = rowStride(layout.width, layout.bitCount);
    const char* pixels = dib.data() + layout.pixelOffset;
    // Many writers leave the fourth byte at zero. Taking that as alpha would make the whole
    // picture transparent, so one non-zero byte is needed before alpha is believed.
    if (hasAlphaByte) {
        for (qint64 row = 0; row < layout.height && !anyAlpha; ++row) {
            const char* line = pixels + row * stride;
            for (qint32 x = 0; x < layout.width; ++x) {
                if (line[x * 4 + 3] != 0) {
                    anyAlpha = true;
                    break;
                }
            }
        }
    }
    QImage image =
        newImage(layout.width, layout.height, anyAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    const int bytesPerPixel = layout.bitCount / 8;
    for (qint64 row = 0; row < layout.height; ++row) {
        // Stored bottom-up, a picture of three rows has its top row last: target row 0 reads
        // source row 2.
        const qint64 sourceRow = layout.topDown ? row : layout.height - 1 - row;
        const uchar* line = reinterpret_cast<const uchar*>(pixels + sourceRow * stride);
        QRgb* target = reinterpret_cast<QRgb*>(image.scanLine(int(row)));
        if (hasAlphaByte && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // Blue, green, red, alpha in memory is how a little-endian QRgb lies already.
            std::memcpy(target, line, size_t(layout.width) * 4);
            if (!anyAlpha) {
                // The RGB32 format expects its top byte to be 0xFF, while the copied bytes there
                // are all zero.
                for (qint32 x = 0; x < layout.width; ++x) target[x] |= 0xFF000000u;
            }
            continue;
        }
        for (qint32 x = 0; x < layout.width; ++x) {
            const uchar* p = line + qint64(x) * bytesPerPixel;
            const int alpha = anyAlpha ? p[3] : 255;
            target[x] = qRgba(p[2], p[1], p[0], alpha);
        }
    }
    return image;
}

}  // namespace

QImage dibToImage(QByteArrayView dib) {
    const std::optional<DibLayout> layout = readDibLayout(dib);
    if (!layout) return {};
    if (layout->compression == kBiRgb && (layout->bitCount == 24 || layout->bitCount == 32))
        return readTrueColorDib(dib, *layout);
    // Palette, run-length, 16-bit and bit-mask forms are left to Qt's BMP reader, which wants a
    // file header in front.
    QByteArray file = bmpFileFromDib(dib);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(int(kMaxDibPixels * 4 / (1024 * 1024)));
    QImage image = reader.read();
    // The decoded picture must have the size that was checked. A failed read gives a null image of
    // width 0, which is caught here too.
    if (image.width() != layout->width || image.height() != layout->height) return {};
    return image;
}

// Describes the rows without copying them. The pointers lead into the caller's bytes, which must
// stay alive and unchanged in place while the rows are used.
std::optional<PictureRows> dibRows(QByteArrayView dib) {
    const std::optional<DibLayout> layout = readDibLayout(dib);
    if (!layout || layout->compression != kBiRgb || (layout->bitCount != 24 && layout->bitCount != 32))
        return std::nullopt;
    const qint64 stride = rowStride(layout->width, layout->bitCount);
    const uchar* pixels = reinterpret_cast<const uchar*>(dib.data()) + layout->pixelOffset;
    PictureRows rows{pixels, qsizetype(stride), layout->width, layout->height, layout->bitCount / 8};
    if (!layout->topDown) {
        // A negative stride lets callers walk from top to bottom in either case. With three rows
        // of 16 bytes, the top row is at 32, then come 16 and 0.
        rows.top = pixels + (layout->height - 1) * stride;
        rows.stride = -stride;
    }
    return rows;
}

QByteArray imageToDib(const QImage& source) {
    if (source.isNull()) return {};
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    const int bitCount = alpha ? 32 : 24;
    const qint64 width = image.width();
    const qint64 height = image.height();
    const qint64 stride = rowStride(width, bitCount);
    const qint64 pixelBytes = stride * height;
    // Keeps the whole block within a signed 32-bit size, so the narrowing casts below lose
    // nothing.
    if (pixelBytes > std::numeric_limits<qint32>::max() - kInfoHeaderSize) return {};

    // The zero fill matters: it pads the rows and leaves the colour counts at 0, which for 24 and
    // 32 bits means no palette.
    QByteArray dib(kInfoHeaderSize + pixelBytes, '\0');
    putU32(dib, 0, kInfoHeaderSize);
    putU32(dib, 4, quint32(width));
    putU32(dib, 8, quint32(height));
    putU16(dib, 12, 1);
    putU16(dib, 14, quint16(bitCount));
    putU32(dib, 16, kBiRgb);
    putU32(dib, 20, quint32(pixelBytes));
    // An image without a resolution gets 3780 dots per metre, about 96 per inch.
    putU32(dib, 24, quint32(image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 3780));
    putU32(dib, 28, quint32(image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 3780));
    uchar* pixels = reinterpret_cast<uchar*>(dib.data()) + kInfoHeaderSize;
    for (qint64 row = 0; row < height; ++row) {
        // Bottom-up: the last row of the picture comes first.
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(int(height - 1 - row)));
        uchar* target = pixels + row * stride;
        if (alpha && Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
            // A little-endian QRgb lies in memory as blue, green, red, alpha already.
            std::memcpy(target, line, size_t(width) * 4);
            continue;
        }
        for (qint64 x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            uchar* p = target + x * (bitCount / 8);
            p[0] = uchar(qBlue(pixel));
            p[1] = uchar(qGreen(pixel));
            p[2] = uchar(qRed(pixel));
            if (alpha) p[3] = uchar(qAlpha(pixel));
        }
    }
    return dib;
}

QByteArray bmpFileFromDib(QByteArrayView dib) {
    const std::optional<DibLayout> layout = readDibLayout(dib);
    if (!layout) return {};
    const qint64 fileSize = kFileHeaderSize + dib.size();
    // The file header stores the size in 32 bits.
    if (fileSize > std::numeric_limits<quint32>::max()) return {};
    QByteArray file(kFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    putU32(file, 2, quint32(fileSize));
    // Counted from the start of the file: 14 + 40 = 54 for a 24-bit picture with a plain info
    // header and no palette.
    putU32(file, 10, quint32(kFileHeaderSize + layout->pixelOffset));
    file.append(dib.data(), dib.size());
    return file;
}

QByteArray dibFromBmpFile(QByteArrayView bmp) {
    // Something must follow the file header, which also makes the two signature bytes readable.
    if (bmp.size() <= kFileHeaderSize || bmp[0] != 'B' || bmp[1] != 'M') return {};
    const QByteArrayView dib = bmp.sliced(kFileHeaderSize);
    const std::optional<DibLayout> layout = readDibLayout(dib);
    if (!layout) return {};
    // The file's own pixel offset must agree with what its header and palette take.
    if (qint64(u32At(bmp, 10)) != kFileHeaderSize + layout->pixelOffset) return {};
    return dib.toByteArray();
}

// File lists.

QByteArray dropFilesFromPaths(const QStringList& paths) {
    QByteArray block(kDropFilesHeaderSize, '\0');
    putU32(block, 0, kDropFilesHeaderSize);  // pFiles
    putU32(block, 16, 1);                    // fWide
    for (const QString& path : paths) {
        block += toUtf16Le(path);
        // Each name ends with a two-byte NUL, and one more after the loop forms the empty name
        // that ends the list. An empty path among the names would therefore read as the end.
        block.append(2, '\0');
    }
    block.append(2, '\0');
    return block;
}

std::optional<QStringList> pathsFromDropFiles(QByteArrayView block) {
    if (block.size() < kDropFilesHeaderSize) return std::nullopt;
    const quint32 first = u32At(block, 0);
    const bool wide = u32At(block, 16) != 0;
    // An offset equal to the block's size passes and gives an empty list.
    if (first < kDropFilesHeaderSize || first > quint32(block.size())) return std::nullopt;
    QStringList paths;
    qsizetype pos = first;
    const qsizetype unit = wide ? 2 : 1;
    while (pos + unit <= block.size()) {
        qsizetype end = pos;
        while (end + unit <= block.size()) {
            // Stepping by whole units keeps the pairs aligned. In 41 00 00 00 the end is found at
            // byte 2; stepping by single bytes would find two zeros at byte 1 and split the "A". A
            // last name without its NUL runs to the end of the block.
            const bool nul = wide ? (block[end] == '\0' && block[end + 1] == '\0') : block[end] == '\0';
            if (nul) break;
            end += unit;
        }
        if (end == pos) break;  // the empty name that ends the list
        const QByteArrayView name = block.sliced(pos, end - pos);
        paths.append(wide ? fromUtf16Le(name) : fromAnsi(name));
        pos = end + unit;
    }
    return paths;
}

QStringList localPathsFromUriList(QByteArrayView uriList) {
    QStringList paths;
    const QList<QByteArray> lines = uriList.toByteArray().split('\n');
    for (const QByteArray& rawLine : lines) {
        // Trimming also removes the CR left over from splitting CR LF lines at the line feed.
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        // Addresses that are not local files are skipped, so the result may be shorter than the
        // list, or empty.
        if (url.isValid() && url.isLocalFile()) {
            const QString path = url.toLocalFile();
            if (!path.isEmpty()) paths.append(path);
        }
    }
    return paths;
}

QByteArray uriListFromPaths(const QStringList& paths) {
    QByteArray list;
    for (const QString& path : paths) {
        list += QUrl::fromLocalFile(path).toEncoded();
        list += "\r\n";
    }
    return list;
}

}  // namespace ovanta::core
