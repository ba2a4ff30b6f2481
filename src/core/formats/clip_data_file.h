#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace ovanta::core {

// The content file of a clip ("Clip<n>.img" of a slot, "Group.<k>" of a sheet cell).
//
// Besides a plain picture file (BMP, JPEG or GIF, recognised by loading it as a picture),
// the file has one of three layouts, told apart by its first Longs:
//   format list:      Long -1, Long count (0..500), count blocks of
//                     format, name length, name (ANSI), size, data;
//   old format list:  Long count (0..500), count blocks of format, size, data (read only);
//   text:             Long -1, Long -1, Long length, length bytes of text.
enum class ClipDataLayout {
    FormatList,
    OldFormatList,
    Text,
    Unreadable,  // a tag or count outside -1..500, or a length that runs past the end
};

// Clipboard format numbers as clip files store them.
inline constexpr qint32 kFormatText = 1;
inline constexpr qint32 kFormatBitmap = 2;
inline constexpr qint32 kFormatDib = 8;
inline constexpr qint32 kFormatUnicodeText = 13;
inline constexpr qint32 kFormatFileList = 15;

inline constexpr qint32 kMaxFormatBlocks = 500;

// Prefixes of the text layout's content, in ASCII.
inline constexpr QByteArrayView kEncryptedPrefix = " $$Encrypted$$ ";
inline constexpr QByteArrayView kDateStampPrefix = "$$DateStampClip$$";
// The whole text of a clip that stands for a floating column's clips.
inline constexpr QStringView kClipCollectionText = u"$$Clip Coll$$";

struct ClipFormatBlock {
    qint32 format = 0;
    QString name;  // the registered name; "" for the standard formats and in the old layout
    QByteArray data;

    bool operator==(const ClipFormatBlock&) const = default;
};

struct ClipDataFile {
    ClipDataLayout layout = ClipDataLayout::Unreadable;
    QList<ClipFormatBlock> blocks;  // the format-list layouts
    QByteArray content;             // the text layout, prefix included

    // The first block of this format, or nullptr.
    const ClipFormatBlock* findBlock(qint32 format) const;
};

// Reads any of the three layouts. Every count and length is checked against what is left
// of the file before anything is sized by it; a file that does not fit is Unreadable and
// keeps no blocks. An empty file is an old format list without blocks (no text).
ClipDataFile parseClipDataFile(const QByteArray& file);

// The format-list layout as capture writes it. Names are stored as ANSI.
QByteArray formatListClipData(const QList<ClipFormatBlock>& blocks);
// The same as parts to be written one after another, each block's data shared, not copied.
QList<QByteArray> formatListClipParts(const QList<ClipFormatBlock>& blocks);
// The size in bytes of formatListClipData(blocks), without building it.
qint64 formatListClipDataSize(const QList<ClipFormatBlock>& blocks);

// The text layout around content that is already encoded (UTF-16LE, or ANSI for the old
// form, possibly with a prefix).
QByteArray textClipData(QByteArrayView content);

// Content of the text layout, which goes with a description marked "$$Unicode$$".
QByteArray unicodeTextContent(QStringView text);
QByteArray dateStampContent(QStringView stamp);

// Whether the text layout's content is UTF-16LE. The description's "$$Unicode$$" says so; a
// description that lost its trailer says nothing, so content that is not enciphered and holds
// a NUL byte in an odd place (ANSI text never holds one) is UTF-16LE too.
bool isUnicodeTextContent(QByteArrayView content, bool unicodeDescription);

// A data file whose last 26 bytes are "$$Clip Coll$$" in UTF-16LE (and that is longer than
// that) stands for a floating column's clips.
bool isClipCollectionData(QByteArrayView file);

}  // namespace ovanta::core
