#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace ovanta::capture_paste {

// The "HTML Format" clipboard entry: a header of "Name:value" lines whose offsets count
// bytes from the start of the entry, then the HTML page (UTF-8) with the pasted part
// between "<!--StartFragment-->" and "<!--EndFragment-->".

inline constexpr char kHtmlFormatName[] = "HTML Format";

// The value in decimal, padded on the left with "0" to nine digits.
QString ZeroPad9(qint64 value);

// What a picture paste adds for HTML editors and mail programs: an entry whose only content
// is an IMG tag for the JPEG, and the same page as "Temp.htm".
struct PictureHtmlPage {
    QByteArray entry;     // the "HTML Format" block
    QByteArray tempPage;  // the bytes of "Temp.htm"
};

// The page for the JPEG at picturePath, shown at `pixels` (width and height), with
// "Temp.htm" in pageFolder. Paths are written as file URLs, so no character of them can
// end the quoted attribute and non-ASCII names keep their bytes.
PictureHtmlPage pictureHtmlPage(const QString& picturePath, QSize pixels, const QString& pageFolder);

// The header of an "HTML Format" block. Offsets are -1 where the header has no such field.
struct HtmlFormatHeader {
    QByteArray version;
    qint64 startHtml = -1;
    qint64 endHtml = -1;
    qint64 startFragment = -1;
    qint64 endFragment = -1;
    qint64 startSelection = -1;
    qint64 endSelection = -1;
    std::optional<QByteArray> sourceUrl;
    qint64 headerEnd = 0;  // the first byte after the header lines
};

// Nothing when the block has no fragment offsets, or when an offset points into the
// header, outside the block, or before the one it should follow.
std::optional<HtmlFormatHeader> readHtmlFormatHeader(QByteArrayView block);

// One text to put in place of another wherever it occurs.
struct TextReplacement {
    QByteArray from;
    QByteArray to;
};

// A stored block with the replacements made (at each place the longest text that matches
// wins) and its header written again, so that every offset points where it pointed before.
// Nothing when the stored header cannot be read.
std::optional<QByteArray> regenerateHtmlFormat(QByteArrayView block,
                                               const QList<TextReplacement>& replacements);

}  // namespace ovanta::capture_paste
