/*
 * Turns a clip's stored files, or a canvas picture, into an ordinary file on disk. A save of a
 * clip reads the data file into text and picture, renders one of them for the wanted type, then
 * gets a path and writes it, with a message box when the write fails. Rendering comes before the
 * path, so a clip with nothing to save ends before the save dialog opens. The overloads that take
 * numbered names wrap this run and settle the names by its outcome. Bulk saves share the folder of
 * the last file written, which lets the later files go without a dialog.
 */
#include "core/store/clip_saver.h"

#include <array>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_text.h"
#include "core/ports/menus_options_port.h"
#include "core/store/clip_files.h"
#include "core/store/numbered_names.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::core {

namespace {

constexpr qint32 kFormatDibV5 = 17;
const QString kUntitledName = QStringLiteral("Untitled.jpg");
constexpr int kMaxUniqueTries = 999;

// The picture of a format list: its bitmap, else a PNG block.
QImage formatListPicture(const ClipDataFile& data) {
    // A block that does not decode does not end the search: a broken bitmap under the first format
    // falls to format 17, and when neither gives a picture, the PNG blocks below are tried in
    // their stored order.
    for (const qint32 format : {kFormatDib, kFormatDibV5}) {
        if (const ClipFormatBlock* block = data.findBlock(format)) {
            const QImage image = imageFromDib(block->data);
            if (!image.isNull()) return image;
        }
    }
    for (const ClipFormatBlock& block : data.blocks) {
        // PNG blocks are known by their name, not by a format number, and in any letter case.
        if (block.name.compare(QLatin1String("PNG"), Qt::CaseInsensitive) == 0 ||
            block.name.compare(QLatin1String("image/png"), Qt::CaseInsensitive) == 0) {
            const QImage image = readPicture(block.data);
            if (!image.isNull()) return image;
        }
    }
    return QImage();
}

// The last "/"-separated part of a path.
QString fileNameOf(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

// The folder without a closing slash: "/home/a.jpg" gives "/home". For "/a.jpg" the slash is at 0
// and plain left() would give an empty string, so the root is returned as "/".
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

// Asks for at least one character on both sides of the last dot, so ".jpg" and "name." both count
// as having no extension.
bool hasExtension(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 && dot < fileName.size() - 1;
}

}  // namespace

// The entries are function statics, so the returned reference stays valid after the call. Both GIF
// types share one entry, and the three JPEG types differ only in their quality.
const SaveFileTypeInfo& saveFileTypeInfo(SaveFileType type) {
    static const SaveFileTypeInfo kBitmap{"Save as Bitmap", "Bitmaps", "*.bmp", "bmp", 0};
    static const SaveFileTypeInfo kGif{"Save as GIF", "GIFs", "*.gif", "gif", 0};
    static const SaveFileTypeInfo kJpeg100{"Save as JPEG", "JPEGs", "*.jpg", "jpg", 100};
    static const SaveFileTypeInfo kJpeg70{"Save as JPEG", "JPEGs", "*.jpg", "jpg", 70};
    static const SaveFileTypeInfo kJpeg40{"Save as JPEG", "JPEGs", "*.jpg", "jpg", 40};
    static const SaveFileTypeInfo kText{"Save as text", "Text", "*.txt", "txt", 0};
    switch (type) {
        case SaveFileType::Bitmap:
            return kBitmap;
        case SaveFileType::Gif:
        case SaveFileType::TransparentGif:
            return kGif;
        case SaveFileType::JpegHighQuality:
            return kJpeg100;
        case SaveFileType::Jpeg:
            return kJpeg70;
        case SaveFileType::JpegHighCompression:
            return kJpeg40;
        // Text leaves the switch instead of returning there, so a value outside the enum also ends
        // at the text entry and the function has a result on each path.
        case SaveFileType::Text:
            break;
    }
    return kText;
}

SaveFileType bulkSaveFileType(int bulkSaveFormat) {
    switch (bulkSaveFormat) {
        case 0:
            return SaveFileType::JpegHighQuality;
        case 2:
            return SaveFileType::Gif;
        default:
            return SaveFileType::Bitmap;
    }
}

bool isEncryptedText(const QString& text) {
    return text.startsWith(QLatin1String(kEncryptedPrefix.data(), kEncryptedPrefix.size()));
}

bool isDateStampText(const QString& text) {
    return text.startsWith(QLatin1String(kDateStampPrefix.data(), kDateStampPrefix.size()));
}

// The signature is tested first because a bare picture file has no clip layout to parse. Of the
// parsed layouts only the two format lists can hold a picture; the others return null at once.
QImage clipPicture(const QByteArray& dataFile) {
    if (hasPictureSignature(dataFile)) return readPicture(dataFile);
    const ClipDataFile data = parseClipDataFile(dataFile);
    if (data.layout != ClipDataLayout::FormatList && data.layout != ClipDataLayout::OldFormatList) return QImage();
    return formatListPicture(data);
}

QImage pictureOfClip(platform::FileSystem& files, const QString& dataFilePath) {
    const platform::FileResult<QByteArray> data = files.readFile(dataFilePath);
    return data.ok() ? clipPicture(data.value) : QImage();
}

// Unlike clipPicture(), this also decodes the text and decides which of the two comes first. Text
// stays nullopt, not empty, when the clip holds none, and render() relies on that difference.
ClipContent clipContent(const QByteArray& dataFile, bool unicodeDescription, int mixedClipPaste) {
    ClipContent content;
    if (hasPictureSignature(dataFile)) {
        content.picture = readPicture(dataFile);
        // A bare picture that cannot be decoded leaves both parts unset and pictureFirst false. A
        // bulk save then picks the text type, finds no text and ends with NothingToSave.
        content.pictureFirst = !content.picture.isNull();
        return content;
    }
    const ClipDataFile data = parseClipDataFile(dataFile);
    switch (data.layout) {
        case ClipDataLayout::Unreadable:
            return content;
        case ClipDataLayout::Text:
            content.text = clipDisplayText(data, unicodeDescription);
            return content;
        case ClipDataLayout::FormatList:
        case ClipDataLayout::OldFormatList:
            // The text is asked for only when a text block exists; otherwise a clip with a picture
            // alone would get a text value and no longer count as picture only.
            if (data.findBlock(kFormatUnicodeText) || data.findBlock(kFormatText)) {
                content.text = clipDisplayText(data, unicodeDescription);
            }
            content.picture = formatListPicture(data);
            break;
    }
    // A picture without text comes first whatever the setting. With both present, mixedClipPaste 0
    // or 1 gives the picture and, for example, 2 gives the text.
    content.pictureFirst =
        !content.picture.isNull() && (!content.text || mixedClipPaste == 0 || mixedClipPaste == 1);
    return content;
}

ClipSaver::ClipSaver(platform::FileSystem& files, platform::FileDialogs& dialogs,
                     platform::MessageBox& messages, MenusOptionsPort& menus)
    : files_(files), dialogs_(dialogs), messages_(messages), menus_(menus), conversions_(files, messages) {}

// Gives nullopt when the size or the content cannot be read, or when the file is over the limit.
// The size is asked first so that an oversized file is not loaded into memory. Callers turn
// nullopt into a default SaveOutcome, whose status is NothingToSave.
std::optional<ClipContent> ClipSaver::readClip(const ClipToSave& clip) {
    const platform::FileResult<qint64> size = files_.fileSize(clip.dataFile);
    if (!size.ok() || size.value > kMaxClipDataReadBytes) return std::nullopt;
    const platform::FileResult<QByteArray> data = files_.readFile(clip.dataFile);
    if (!data.ok()) return std::nullopt;
    const bool unicode = ClipFiles(files_).IsUnicodeClipFile(clip.descriptionFile);
    return clipContent(data.value, unicode, settings_.mixedClipPaste);
}

// Picks what will be written without touching the disk. The status stays Saved unless the step is
// refused, so callers test it before they ask for a path. Only text is transformed here; the
// picture is passed on and encoded later by writeFile().
ClipSaver::Rendered ClipSaver::render(const ClipContent& content, SaveFileType type, bool keepEncrypted) {
    Rendered rendered;
    rendered.type = type;
    const auto refused = [&rendered](SaveStatus status) {
        rendered.status = status;
        return rendered;
    };
    if (type == SaveFileType::Text) {
        if (!content.text) return refused(SaveStatus::NothingToSave);
        QString text = *content.text;
        // With keepEncrypted, as in a bulk save, an encrypted text skips the renderer, so no
        // password is needed, while a date stamp still goes through it. Without a renderer set,
        // both kinds are saved as stored.
        const bool special = isDateStampText(text) || (isEncryptedText(text) && !keepEncrypted);
        if (special && specialText_) {
            const std::optional<QString> shown = specialText_(text);
            if (!shown) return refused(SaveStatus::Cancelled);
            text = *shown;
        }
        // The clean-up runs after the prefix tests: they look at the very start of the stored
        // text, which a clean-up might change.
        if (cleanUp_) text = cleanUp_(text);
        rendered.text = text.toUtf8();
        return rendered;
    }
    if (content.picture.isNull()) return refused(SaveStatus::NothingToSave);
    rendered.picture = content.picture;
    return rendered;
}

std::optional<QString> ClipSaver::choosePath(SaveFileType type, const QString& proposal, QWidget* owner) {
    const SaveFileTypeInfo& info = saveFileTypeInfo(type);
    platform::SaveFileRequest request;
    request.owner = owner;
    request.title = info.dialogTitle;
    request.filterName = info.filterName;
    request.pattern = info.pattern;
    request.defaultExtension = info.extension;
    request.proposedPath = proposal;
    return dialogs_.saveFile(request);
}

// Makes the path of a bulk file that gets no dialog. Only the file name of the proposal is used;
// the folder is bulkFolder_. An empty name, "." or ".." becomes "Untitled", since these cannot
// name a file in the folder.
QString ClipSaver::uniqueBulkPath(const QString& proposal, const QString& extension) {
    QString name = fileNameOf(proposal).trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("Untitled");
    if (!hasExtension(name)) name += QLatin1Char('.') + extension;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = name.left(dot);
    const QString suffix = name.mid(dot);
    // folderOf() gives the root as "/", so the slash is added only where it is lacking.
    const QString folder =
        bulkFolder_.endsWith(QLatin1Char('/')) ? bulkFolder_ : bulkFolder_ + QLatin1Char('/');
    QString path = folder + name;
    // The first free name wins: "cat.jpg", then "cat (2).jpg", "cat (3).jpg" and so on to "cat
    // (999).jpg". When all are taken the path is empty, which write() reports as a failure.
    for (int n = 2; files_.exists(path); ++n) {
        if (n > kMaxUniqueTries) return {};
        path = folder + stem + QStringLiteral(" (%1)").arg(n) + suffix;
    }
    return path;
}

QString saveFailureMessage(platform::FileError error, const char* readOnly) {
    const char* message = error == platform::FileError::DiskFull       ? kDiskFullMessage
                          : error == platform::FileError::AccessDenied ? readOnly
                                                                       : kDiskErrorMessage;
    return QString::fromLatin1(message);
}

// The one place that reports a failed write to the user, so callers only pass the status on. An
// empty path keeps the error at Other and so shows the disk error message without touching a file.
SaveOutcome ClipSaver::write(const QString& path, const Rendered& rendered) {
    // No path: no free name was left. A read-only file is the user's to keep.
    platform::FileError error = platform::FileError::Other;
    if (!path.isEmpty()) error = writeFile(path, rendered);
    if (error == platform::FileError::None) return {SaveStatus::Saved, path};
    messages_.show(saveFailureMessage(error), platform::MessageStyle::Ok);
    return {SaveStatus::WriteFailed, {}};
}

platform::FileError ClipSaver::writeFile(const QString& path, const Rendered& rendered) {
    // Only a definite read-only answer stops the write. If the question itself fails, the write
    // goes ahead and reports its own error.
    const platform::FileResult<bool> readOnly = files_.isReadOnly(path);
    if (readOnly.ok() && readOnly.value) return platform::FileError::AccessDenied;
    switch (rendered.type) {
        case SaveFileType::Text:
            return files_.writeFileAtomic(path, rendered.text);
        case SaveFileType::Bitmap:
            return conversions_.SaveAsBitmap(rendered.picture, path).error;
        case SaveFileType::Gif:
            return conversions_.SaveBmpAsGif(rendered.picture, path, std::nullopt).error;
        case SaveFileType::TransparentGif:
            // Without its colour it would be a plain GIF under a promise it does not keep.
            if (!rendered.transparentColour) return platform::FileError::Other;
            return conversions_.SaveBmpAsGif(rendered.picture, path, rendered.transparentColour).error;
        // What is left here are the three JPEG types; their entries supply the quality: 100, 70 or
        // 40.
        default:
            return conversions_.SaveBmpAsJpeg(rendered.picture, path, saveFileTypeInfo(rendered.type).jpegQuality)
                .error;
    }
}

SaveOutcome ClipSaver::SaveClipAsFile(const ClipToSave& clip, bool askType,
                                      const ProposeFileName& proposeName, QWidget* owner) {
    const std::optional<ClipContent> content = readClip(clip);
    if (!content) return {};
    SaveFileType type = SaveFileType::Text;
    // The chooser appears for any decodable picture, even when the clip would paste its text
    // first. Without askType the type stays Text, so a clip with a picture alone ends with
    // NothingToSave.
    if (askType && !content->picture.isNull()) {
        const std::optional<PictureFileType> chosen = menus_.ShowFileTypeForm(false);
        if (!chosen) return {SaveStatus::Cancelled, {}};
        // The cast needs PictureFileType and SaveFileType to keep the same numbers. A transparent
        // GIF becomes a plain one because a clip brings no transparent colour, and writeFile()
        // refuses that type without one.
        type = *chosen == PictureFileType::TransparentGif ? SaveFileType::Gif : SaveFileType(int(*chosen));
    }
    const Rendered rendered = render(*content, type, false);
    if (rendered.status != SaveStatus::Saved) return {rendered.status, {}};
    // The name is proposed only now, after rendering succeeded, so a refused save does not use up
    // a number.
    const QString proposal = proposeName ? proposeName(saveFileTypeInfo(type).extension) : QString();
    const std::optional<QString> path = choosePath(type, proposal, owner);
    if (!path) return {SaveStatus::Cancelled, {}};
    return write(*path, rendered);
}

SaveOutcome ClipSaver::SaveClipAsDefaultType(const ClipToSave& clip, bool firstFile,
                                             const ProposeFileName& proposeName, QWidget* owner) {
    const std::optional<ClipContent> content = readClip(clip);
    if (!content) return {};
    // Follows what a paste would give, not merely whether a picture exists: a clip with both parts
    // and mixedClipPaste 2 is saved as text.
    const SaveFileType type =
        content->pictureFirst ? bulkSaveFileType(settings_.bulkSaveFormat) : SaveFileType::Text;
    const Rendered rendered = render(*content, type, true);
    if (rendered.status != SaveStatus::Saved) return {rendered.status, {}};
    const QString extension = saveFileTypeInfo(type).extension;
    const QString proposal = proposeName ? proposeName(extension) : QString();
    QString path;
    // A later file also gets the dialog while no bulk file has been saved yet, since there is no
    // folder to put it in.
    if (firstFile || bulkFolder_.isEmpty()) {
        const std::optional<QString> chosen = choosePath(type, proposal, owner);
        if (!chosen) return {SaveStatus::Cancelled, {}};
        path = *chosen;
    } else {
        path = uniqueBulkPath(proposal, extension);
    }
    const SaveOutcome outcome = write(path, rendered);
    // Set only after a successful write, so a failed file does not change where the next ones go.
    // A path picked in the dialog moves the folder for the rest of the run.
    if (outcome.status == SaveStatus::Saved) bulkFolder_ = folderOf(path);
    return outcome;
}

namespace {

// What a save leaves in the numbered names.
void settleNames(NumberedNames& names, const NumberedNames::State& before, const SaveOutcome& outcome) {
    switch (outcome.status) {
        case SaveStatus::Saved:
            names.setNumberedFileName(outcome.path);
            names.LearnNumberedName();
            break;
        case SaveStatus::WriteFailed:
            names.setNumberedFileName(kUntitledName);
            break;
        case SaveStatus::Cancelled:
        case SaveStatus::NothingToSave:
            names.restore(before);
            break;
    }
}

}  // namespace

SaveOutcome ClipSaver::SaveClipAsFile(const ClipToSave& clip, bool askType, NumberedNames& names,
                                      SaveAsSuggestion suggestion, QWidget* owner) {
    // The state is taken before the run because the callback below advances the names;
    // settleNames() needs the earlier state to undo that.
    const NumberedNames::State before = names.state();
    const SaveOutcome outcome = SaveClipAsFile(
        clip, askType,
        [&](const QString& extension) {
            names.NextNumberedFileName(extension, clip.name, suggestion);
            return names.NumberedFileName();
        },
        owner);
    settleNames(names, before, outcome);
    return outcome;
}

SaveOutcome ClipSaver::SaveClipAsDefaultType(const ClipToSave& clip, bool firstFile, NumberedNames& names,
                                             SaveAsSuggestion suggestion, QWidget* owner) {
    const NumberedNames::State before = names.state();
    const SaveOutcome outcome = SaveClipAsDefaultType(
        clip, firstFile,
        [&](const QString& extension) {
            if (suggestion == SaveAsSuggestion::ClipName) {
                names.NextNumberedFileName(extension, clip.name, suggestion);
            } else {
                names.NewNumberedName(extension);
            }
            return names.NumberedFileName();
        },
        owner);
    settleNames(names, before, outcome);
    return outcome;
}

std::optional<CanvasFileChoice> ClipSaver::chooseCanvasFile(const QString& clipName, NumberedNames& names,
                                                            SaveAsSuggestion suggestion, QWidget* owner) {
    CanvasFileChoice choice;
    // Kept in the choice because the save ends later, in SaveCanvasAsFile(), which may still have
    // to put the names back. A cancelled type chooser needs no restore, as the names have not
    // moved yet.
    choice.before = names.state();
    const std::optional<PictureFileType> chosen = menus_.ShowFileTypeForm(true);
    if (!chosen) return std::nullopt;
    choice.type = SaveFileType(int(*chosen));
    names.NextNumberedFileName(saveFileTypeInfo(choice.type).extension, clipName, suggestion);
    const std::optional<QString> path = choosePath(choice.type, names.NumberedFileName(), owner);
    if (!path) {
        names.restore(choice.before);
        return std::nullopt;
    }
    choice.path = *path;
    return choice;
}

SaveOutcome ClipSaver::SaveCanvasAsFile(const CanvasFileChoice& choice, const QImage& canvas,
                                        std::optional<QRgb> transparentColour, NumberedNames& names) {
    Rendered rendered;
    rendered.picture = canvas;
    rendered.type = choice.type;
    rendered.transparentColour = transparentColour;
    // A null canvas is sent through write() with an empty path, so it takes the usual failure
    // route: message, WriteFailed and the reset name.
    const SaveOutcome outcome =
        canvas.isNull() ? write(QString(), rendered) : write(choice.path, rendered);
    settleNames(names, choice.before, outcome);
    return outcome;
}

}  // namespace ovanta::core
