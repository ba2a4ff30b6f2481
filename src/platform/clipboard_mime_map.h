#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/clipboard.h"

namespace ovanta::platform {

// How the desktop's clipboard targets (MIME types) and the stored format numbers meet.
//
//   13 Unicode text and 1 text      <- text/plain (any charset), served as UTF-8 text
//   8 picture (DIB; 2 and 17 too)   <- image/png, image/bmp and every other image type
//   15 file list (DROPFILES)        <- text/uri-list (its local files)
//   "HTML Format"                   <- text/html
//   "Rich Text Format"              <- text/rtf
//   any other target                <- a registered format named by the target

inline constexpr char kHtmlFormatName[] = "HTML Format";
inline constexpr char kRichTextFormatName[] = "Rich Text Format";

enum class OfferedKind { Text, Picture, FileList, Html, RichText, Named };

// A format the clipboard offers and the target it is read from.
struct OfferedFormat {
    quint32 format = 0;
    OfferedKind kind = OfferedKind::Named;
    QString target;

    bool operator==(const OfferedFormat&) const = default;
};

// The formats of another program's targets, in the order it lists them; the text gives 13
// and then 1. Targets of the selection protocol itself are left out.
QList<OfferedFormat> offeredFormats(const QStringList& targets,
                                    const std::function<quint32(const QString&)>& registerFormat);

enum class ServedKind {
    Text,      // UTF-8, from block 13 or (without it) block 1
    Png,       // encoded from the picture block
    Bmp,       // the picture block behind a file header
    QtImage,   // the picture as an image, from which the toolkit serves the other image types
    UriList,   // from the file-list block
    Html,      // the document part of the "HTML Format" block
    RichText,  // the block without trailing NULs
    Raw,       // the block as it is, under its registered name
};

struct ServedTarget {
    QString target;
    qsizetype block = 0;  // index into the served blocks
    ServedKind kind = ServedKind::Raw;

    bool operator==(const ServedTarget&) const = default;
};

// The targets under which this program hands out its own blocks. Registered formats are
// served under their names, except names that cannot be targets (with blanks, as the
// Windows-born names have) and names of the protocol itself.
QList<ServedTarget> servedTargets(const QList<ClipboardBlock>& blocks,
                                  const std::function<QString(quint32)>& formatName);

}  // namespace ovanta::platform
