#include "capture_paste/word_clip_completion.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "capture_paste/clip_capture.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clip_description.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/percent_coding.h"
#include "core/formats/record_writer.h"
#include "core/formats/twips.h"
#include "core/ports/preview_port.h"
#include "core/store/thumbnails.h"
#include "platform/clipboard.h"
#include "platform/file_system.h"

namespace ovanta::capture_paste {

namespace {

// No path of a temporary file comes near this; a longer link is not one.
constexpr qsizetype kMostLinkChars = 4096;

bool isBareClipPicture(QByteArrayView bytes) {
    return bytes.startsWith("BM") || bytes.startsWith("\xFF\xD8") || bytes.startsWith("GIF8");
}

bool isPng(const QString& path) {
    return path.endsWith(QLatin1String("png"), Qt::CaseInsensitive);
}

// The folder with links resolved, when it lies strictly inside the temporary folder and is
// no link itself.
std::optional<QString> trustedFolder(const QString& folder, const QString& tempRoot) {
    const QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir()) return std::nullopt;
    const QString real = info.canonicalFilePath();
    const QString root = QFileInfo(tempRoot).canonicalFilePath();
    if (real.isEmpty() || root.isEmpty()) return std::nullopt;
    const QString inside = root.endsWith(u'/') ? root : root + u'/';
    if (!real.startsWith(inside) || real.size() <= inside.size()) return std::nullopt;
    return real;
}

// The file's bytes, when it still is the regular file of that size.
std::optional<QByteArray> readLinkedFile(const LinkedFile& file) {
    QFile in(file.path);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = in.read(file.size + 1);
    if (bytes.size() != file.size) return std::nullopt;
    return bytes;
}

}  // namespace

std::optional<QString> firstFileLink(QStringView html) {
    const qsizetype open = html.indexOf(kFileLinkOpening);
    if (open < 0) return std::nullopt;
    const qsizetype start = open + kFileLinkOpening.size();
    const qsizetype close = html.indexOf(u'"', start);
    if (close < 0 || close - start > kMostLinkChars) return std::nullopt;
    // "file:///tmp/x" names "/tmp/x": the third slash begins the path.
    const QString encoded = u'/' + html.sliced(start, close - start).toString();
    const std::optional<QString> path = core::UrlDecodeText(encoded);
    if (!path || path->contains(QChar(0))) return std::nullopt;
    return path;
}

std::optional<QString> linkedFolder(QStringView html) {
    const std::optional<QString> link = firstFileLink(html);
    if (!link) return std::nullopt;
    QString folder = link->left(link->lastIndexOf(u'/'));
    while (folder.endsWith(u'/')) folder.chop(1);
    // The root itself holds no word processor's folder.
    if (folder.isEmpty()) return std::nullopt;
    return folder;
}

LinkedFolder readLinkedFolder(QStringView html, const QString& tempRoot) {
    LinkedFolder result;
    if (html.contains(kWebSourceTag)) return result;
    const std::optional<QString> folder = linkedFolder(html);
    if (!folder) return result;
    result.read = LinkedFolderRead::Refused;
    const std::optional<QString> real = trustedFolder(*folder, tempRoot);
    if (!real) return result;

    const QDir dir(*real);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    qint64 bytes = 0;
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile()) continue;
        if (result.files.size() == kMostLinkedFiles || entry.size() > kMostLinkedBytes - bytes) {
            result.files.clear();
            result.read = LinkedFolderRead::TooLarge;
            return result;
        }
        bytes += entry.size();
        result.files.append({entry.absoluteFilePath(), entry.size()});
    }
    result.read = LinkedFolderRead::Listed;
    return result;
}

QByteArray wordFormatTrailer(const QList<WordClipFile>& files, qint64 fileLength) {
    core::RecordWriter writer;
    if (files.isEmpty()) {
        writer.writeLong(0);
        return writer.data();
    }
    for (const WordClipFile& file : files) {
        const QByteArray path = core::toAnsi(file.path);
        writer.writeLong(qint32(path.size()));
        writer.writeBytes(path);
        writer.writeLong(qint32(file.content.size()));
        writer.writeBytes(file.content);
    }
    writer.writeLong(0);
    writer.writeLong(qint32(fileLength + 1));
    writer.writeBytes(kWordFormatMarker.toByteArray());
    return writer.data();
}

platform::FileError AppendWordFormat(platform::FileSystem& files, const QString& dataFile, QStringView html,
                                     const QString& tempRoot) {
    const platform::FileResult<qint64> length = files.fileSize(dataFile);
    if (!length.ok()) return length.error;
    QList<WordClipFile> stored;
    const LinkedFolder folder = readLinkedFolder(html, tempRoot);
    for (const LinkedFile& file : folder.files) {
        // The section holds its paths in ANSI; a name it cannot hold is not kept.
        if (!core::isAnsiEncodable(file.path)) continue;
        const std::optional<QByteArray> bytes = readLinkedFile(file);
        if (!bytes) continue;
        stored.append({file.path, *bytes});
    }
    return files.appendFile(dataFile, wordFormatTrailer(stored, length.value));
}

QString StripFormat15(QByteArrayView block) {
    const std::optional<QStringList> paths = core::pathsFromDropFiles(block);
    return paths ? paths->join(QStringLiteral("\r\n")) : QString();
}

WordClipCompletion::WordClipCompletion(platform::FileSystem& files, core::ClipboardGuard& guard,
                                       core::OwnClipboardMarker& marker, core::PreviewPort& preview,
                                       QString tempRoot)
    : files_(files), guard_(guard), marker_(marker), preview_(preview), tempRoot_(std::move(tempRoot)) {}

void WordClipCompletion::Wordformat(const QString& dataFile, const QString& htmlText) {
    AppendWordFormat(files_, dataFile, htmlText, tempRoot_);
}

bool WordClipCompletion::FixWordGraphic(const QString& dataFile, const QString& htmlText,
                                        const QString& descriptionFile) {
    const LinkedFolder folder = readLinkedFolder(htmlText, tempRoot_);
    if (folder.read != LinkedFolderRead::Listed || folder.files.isEmpty()) return false;
    const qsizetype chosen = isPng(folder.files.front().path) ? 1 : 0;
    if (chosen >= folder.files.size()) return false;
    const std::optional<QByteArray> bytes = readLinkedFile(folder.files[chosen]);
    if (!bytes) return false;
    const QImage picture = core::readPicture(*bytes);
    if (picture.isNull()) return false;

    // A BMP, JPEG or GIF file is a clip file as it is; any other picture is kept as a BMP.
    QByteArray clip = *bytes;
    if (!isBareClipPicture(clip)) {
        clip.clear();
        QBuffer buffer(&clip);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "BMP")) return false;
    }

    // The description keeps the clip's source and colour; its head becomes the thumbnail.
    const platform::FileResult<QByteArray> oldDescription = files_.readFile(descriptionFile);
    const core::ClipTrailer trailer =
        oldDescription.ok() ? core::readClipTrailer(oldDescription.value) : core::ClipTrailer{};
    const qint32 colour =
        trailer.form == core::ClipTrailerForm::None ? core::kNotHighlighted : trailer.colour;
    QByteArray description = core::makeThumbnail(picture, thumbnailBox()).jpeg;
    description +=
        core::longTrailer(trailer.source, QString::fromLatin1(kGraphicClipName), colour, trailer.origin);

    // Both files whole or neither: should the data file fail, the description goes back.
    if (files_.writeFileAtomic(descriptionFile, description) != platform::FileError::None) return false;
    if (files_.writeFileAtomic(dataFile, clip) != platform::FileError::None) {
        if (oldDescription.ok()) files_.writeFileAtomic(descriptionFile, oldDescription.value);
        return false;
    }

    QList<platform::ClipboardBlock> served{{platform::clipboard_format::Dib, core::imageToDib(picture)}};
    served.append(marker_.markerBlock());
    if (guard_.setContents(served) != platform::ClipboardError::None) marker_.PutOwnClipboardMarker();
    return true;
}

QSize WordClipCompletion::thumbnailBox() const {
    // The preview box is kept in twips.
    const QSize twips = preview_.ThumbnailBoxSize();
    const double pixel = core::pixelToTwips(1);
    if (twips.width() >= pixel && twips.height() >= pixel)
        return QSize(core::twipsToPixel(twips.width()), core::twipsToPixel(twips.height()));
    return QSize(200, 200);
}

}  // namespace ovanta::capture_paste
