#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringView>

#include <optional>

#include "capture_paste/word_clips.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform
namespace ovanta::core {
class ClipboardGuard;
class OwnClipboardMarker;
class PreviewPort;
}  // namespace ovanta::core

namespace ovanta::capture_paste {

// A word processor's HTML links its pictures as `href="file:///...`: the first such link
// names the folder whose files travel with the clip.
inline constexpr QStringView kFileLinkOpening = u"href=\"file:///";
// A copy from a web page names its address here; its links are not the word processor's.
inline constexpr QStringView kWebSourceTag = u"SourceURL:h";

// Only a private temporary folder of a word processor is read, and never much of it.
inline constexpr int kMostLinkedFiles = 64;
inline constexpr qint64 kMostLinkedBytes = 32 * 1024 * 1024;

// The local path of the first file link of the HTML, percent-decoded; nothing when there is
// no link opening, no closing quote, or the link is no absolute local path.
std::optional<QString> firstFileLink(QStringView html);
// The folder of that link: the path up to its last "/", which is left out.
std::optional<QString> linkedFolder(QStringView html);

struct LinkedFile {
    QString path;  // with links resolved
    qint64 size = 0;
};

enum class LinkedFolderRead {
    Listed,    // the files (possibly none)
    NoLink,    // no file link, or a web copy
    Refused,   // outside the temporary folder, a link, or gone
    TooLarge,  // more files or bytes than the caps
};

struct LinkedFolder {
    LinkedFolderRead read = LinkedFolderRead::NoLink;
    QList<LinkedFile> files;  // regular files that are no links, in name order
};

// The files of the HTML's linked folder, when it lies inside `tempRoot` once links are
// resolved and is no link itself. A web copy ("SourceURL:h") counts as no link.
LinkedFolder readLinkedFolder(QStringView html, const QString& tempRoot);

// The word-format section for files stored after `fileLength` bytes of a clip data file, as
// readWordClipSection reads it; a single Long 0 when there are no files.
QByteArray wordFormatTrailer(const QList<WordClipFile>& files, qint64 fileLength);

// Appends the word-format section for the HTML's linked files to a clip data file: the files
// when the folder is one readLinkedFolder lists, else a single Long 0.
platform::FileError AppendWordFormat(platform::FileSystem& files, const QString& dataFile, QStringView html,
                                     const QString& tempRoot);

// A file-drop block (format 15) as the capture keeps its text: one path a line, CR LF
// between them; empty when the block does not fit.
QString StripFormat15(QByteArrayView block);

// What the capture does beyond the raw formats for a copy from a word processor: the linked
// files stored with the clip, or the linked picture made the clip.
class WordClipCompletion {
public:
    WordClipCompletion(platform::FileSystem& files, core::ClipboardGuard& guard,
                       core::OwnClipboardMarker& marker, core::PreviewPort& preview, QString tempRoot);

    // Appends the word-format section to the clip's data file.
    void Wordformat(const QString& dataFile, const QString& htmlText);
    // Makes the linked picture the clip and puts it on the clipboard. False (the clip and the
    // clipboard as captured) when there is no such picture or a file cannot be written.
    bool FixWordGraphic(const QString& dataFile, const QString& htmlText, const QString& descriptionFile);

private:
    QSize thumbnailBox() const;

    platform::FileSystem& files_;
    core::ClipboardGuard& guard_;
    core::OwnClipboardMarker& marker_;
    core::PreviewPort& preview_;
    QString tempRoot_;
};

}  // namespace ovanta::capture_paste
