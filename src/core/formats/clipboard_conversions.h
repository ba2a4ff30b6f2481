#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <optional>

#include "core/formats/picture_rows.h"

namespace ovanta::core {

// The clipboard formats as clip files store them, and the desktop's forms of the same data.
// Every reader checks each offset, count and size against the bytes it is given.

// Format 1: the text in Windows-1252 with a terminating NUL.
QByteArray ansiTextFormat(QStringView text);
// Format 1's bytes up to the first NUL.
QString fromAnsiTextFormat(QByteArrayView data);
// Format 1 made from format 13's bytes: all its text, in one pass over the block.
QByteArray ansiTextFormatFromUnicode(QByteArrayView unicodeFormat);
// Format 13 (UTF-16LE, CR LF line ends, a terminating NUL) made from another program's text in
// `charset` (UTF-8 when empty or unknown), decoded straight into the block: a large text is held
// there alone, never again as a string. Nothing when the block would be larger than `maxBytes`;
// a UTF-8 text plainly too large is refused before anything is decoded.
std::optional<QByteArray> unicodeTextFormatFromText(QByteArrayView text, QStringView charset,
                                                    qint64 maxBytes);

// "HTML Format": a header of "Name:value" lines whose offsets count bytes from the start of
// the block, then the HTML as UTF-8 with the fragment between "<!--StartFragment-->" and
// "<!--EndFragment-->".
struct HtmlFormat {
    QByteArray html;      // StartHTML..EndHTML, or the fragment when the block has no context
    QByteArray fragment;  // StartFragment..EndFragment
    QByteArray sourceUrl;
    qint64 startHtml = -1;
    qint64 endHtml = -1;
    qint64 startFragment = 0;
    qint64 endFragment = 0;
};

// The block for a piece of HTML (UTF-8). Markers already in the HTML are used; otherwise the
// fragment is the body's content, or the whole text wrapped in a document.
QByteArray buildHtmlFormat(QByteArrayView html, QByteArrayView sourceUrl = {});
// Nothing when the header lacks the fragment offsets or they point outside the block.
std::optional<HtmlFormat> parseHtmlFormat(QByteArrayView block);
// HTML as other programs offer it (UTF-8, or UTF-16 with or without a byte-order mark) as
// UTF-8, without trailing NULs.
QByteArray htmlAsUtf8(QByteArrayView data);

// Device-independent bitmaps: a BITMAPINFOHEADER (or one of its larger forms, or the old core
// header), the colour masks and palette, then the pixel rows.
struct DibLayout {
    qint32 width = 0;
    qint32 height = 0;  // always positive
    bool topDown = false;
    quint16 bitCount = 0;
    quint32 compression = 0;
    qint64 headerSize = 0;
    qint64 pixelOffset = 0;  // header, masks and palette
    qint64 pixelBytes = 0;   // what the rows need
};

// Pictures larger than this many pixels are refused (about 256 MB at four bytes a pixel).
inline constexpr qint64 kMaxDibPixels = qint64(64) * 1024 * 1024;

// Nothing for a DIB that does not fit its bytes, is larger than kMaxDibPixels, or is run-length
// compressed with too few bytes to draw every pixel.
std::optional<DibLayout> readDibLayout(QByteArrayView dib);
// A null image for a DIB that does not fit its bytes or is larger than kMaxDibPixels.
QImage dibToImage(QByteArrayView dib);
// The rows of an uncompressed 24- or 32-bit DIB, read in place (the DIB must outlive them);
// nothing for any other DIB, which dibToImage decodes.
std::optional<PictureRows> dibRows(QByteArrayView dib);
// A 40-byte header with bottom-up rows: 24 bits a pixel, or 32 with the alpha byte kept
// when the picture has transparency.
QByteArray imageToDib(const QImage& image);
// A ".bmp" file of the DIB; empty when the DIB is not valid.
QByteArray bmpFileFromDib(QByteArrayView dib);
// The DIB inside a ".bmp" file; empty when it is not one.
QByteArray dibFromBmpFile(QByteArrayView bmp);

// Format 15: a DROPFILES header (20 bytes) and the paths, each ending in NUL, as UTF-16LE,
// then one more NUL.
inline constexpr qsizetype kDropFilesHeaderSize = 20;
QByteArray dropFilesFromPaths(const QStringList& paths);
// Nothing when the header does not fit; an ANSI list (fWide 0) is read too.
std::optional<QStringList> pathsFromDropFiles(QByteArrayView block);

// A "text/uri-list" (RFC 2483): the local files it names, in order.
QStringList localPathsFromUriList(QByteArrayView uriList);
QByteArray uriListFromPaths(const QStringList& paths);

}  // namespace ovanta::core
