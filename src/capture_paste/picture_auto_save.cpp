/*
 * Writes a picture into the auto-save folder as a JPEG or bitmap file, and copies the whole
 * desktop into one image. AutoSaveGraphic decodes a clip's data file and hands the picture to
 * savePicture, which settles the folder, then the path, then writes through PictureConversions.
 * The path comes either from a time stamp or from the save dialog, and the caller's baseName is
 * rewritten on the way. The shared numbering state in names_ is saved before the dialog and put
 * back unless the user confirms a manual name.
 */
#include "capture_paste/picture_auto_save.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "core/session/time_texts.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/picture_conversions.h"
#include "core/store/settings_store.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "platform/message_box.h"

namespace ovanta::capture_paste {

namespace {

constexpr int kMaxUniqueTries = 999;
const QString kUntitledName = QStringLiteral("Untitled.jpg");

// A path without a slash comes back whole.
QString fileNameOf(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

// Keeps the closing slash, so "D:/shots/a.jpg" gives "D:/shots/"; a bare file name gives an empty
// text.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Cuts at the last dot only: "a.b.jpg" becomes "a.b". A name whose only dot comes first, such as
// ".jpg", stays whole instead of becoming empty.
QString withoutExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

}  // namespace

bool savesScreenshots(int autoSavePictures) {
    return autoSavePictures == 1 || autoSavePictures == 3 || autoSavePictures == 4;
}

// Mode 4 gives false here although savesScreenshots accepts it; savesAllGraphicClips answers for
// that mode.
bool savesGraphicEdits(int autoSavePictures) {
    return autoSavePictures == 2 || autoSavePictures == 3;
}

bool savesAllGraphicClips(int autoSavePictures) {
    return autoSavePictures == 4;
}

PictureAutoSaver::PictureAutoSaver(core::AppState& state, platform::FileSystem& files,
                                   platform::FileDialogs& dialogs, platform::MessageBox& messages,
                                   platform::Clock& clock, core::NumberedNames& names)
    : state_(state), files_(files), dialogs_(dialogs), messages_(messages), clock_(clock), names_(names) {}

// The closing slash lets callers join folder and file name directly. With neither folder set the
// result stays empty, not "/", and savePicture then treats the folder as gone.
QString PictureAutoSaver::autoSaveFolder() const {
    QString folder =
        state_.Settings.AutoSaveFolder.isEmpty() ? picturesFolder : state_.Settings.AutoSaveFolder;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

// Numbering starts at 2 because the plain name counts as the first: with "a.jpg" and "a (2).jpg"
// present, the result is "a (3).jpg".
QString PictureAutoSaver::uniquePath(const QString& folder, const QString& stem, const QString& extension) {
    QString path = folder + stem + QLatin1Char('.') + extension;
    for (int n = 2; files_.exists(path) && n <= kMaxUniqueTries; ++n)
        path = folder + stem + QStringLiteral(" (%1).").arg(n) + extension;
    return path;
}

AutoSaveOutcome PictureAutoSaver::AutoSaveGraphic(const core::ClipToSave& clip, QString& baseName) {
    const platform::FileResult<qint64> size = files_.fileSize(clip.dataFile);
    // The size is checked before reading, so an oversized file is never loaded into memory. These
    // early returns carry the default status NoPicture and leave baseName unchanged.
    if (!size.ok() || size.value > core::kMaxClipDataReadBytes) return {};
    const platform::FileResult<QByteArray> data = files_.readFile(clip.dataFile);
    if (!data.ok()) return {};
    return savePicture(core::clipPicture(data.value), clip.name, baseName);
}

AutoSaveOutcome PictureAutoSaver::savePicture(const QImage& picture, const QString& clipName,
                                              QString& baseName) {
    if (picture.isNull()) return {};
    const QString folder = autoSaveFolder();
    // A missing folder forces the dialog below even when names are automatic.
    const bool folderGone = folder.isEmpty() || !files_.isFolder(folder);
    if (folderGone) messages_.show(QString::fromLatin1(kAutoSaveFolderGone), platform::MessageStyle::Ok);

    const bool bitmap = state_.Settings.Record.AutoSaveFormat == 1;
    const core::SaveFileTypeInfo& type =
        core::saveFileTypeInfo(bitmap ? core::SaveFileType::Bitmap : core::SaveFileType::Jpeg);
    const bool manual = state_.Settings.Record.AutoSaveNaming == 1;

    QString path;
    if (!manual && !folderGone) {
        // The caller gets the stamped name back, but a " (2)" added by uniquePath appears only in
        // the returned path.
        baseName += QLatin1Char(' ') + core::TimeStampText(clock_);
        path = uniquePath(folder, baseName, type.extension);
    } else {
        // Taken before NextNumberedFileName changes the numbering, so that a cancelled dialog uses
        // up no number.
        const core::NumberedNames::State kept = names_.state();
        QString proposal;
        if (manual) {
            names_.NextNumberedFileName(type.extension, clipName, core::SaveAsSuggestion::NextNumber);
            proposal = fileNameOf(names_.NumberedFileName());
        } else {
            proposal =
                baseName + QLatin1Char(' ') + core::TimeStampText(clock_) + QLatin1Char('.') + type.extension;
        }
        platform::SaveFileRequest request;
        request.owner = dialogOwner ? dialogOwner() : nullptr;
        request.title = type.dialogTitle;
        request.filterName = type.filterName;
        request.pattern = type.pattern;
        request.defaultExtension = type.extension;
        // Without a usable folder only the bare file name is proposed.
        request.proposedPath = folderGone ? proposal : folder + proposal;
        const std::optional<QString> chosen = dialogs_.saveFile(request);
        if (!chosen || !manual) names_.restore(kept);
        if (!chosen) return {AutoSaveStatus::Cancelled, {}};
        path = *chosen;
        baseName = withoutExtension(fileNameOf(path));
        if (manual) {
            // The chosen path must be set first, since LearnNumberedName takes no argument and
            // works from the name held in names_.
            names_.setNumberedFileName(path);
            names_.LearnNumberedName();
        }
        // The folder of the chosen file becomes the new auto-save folder before the picture is
        // written, so it stays even if the write fails. A refused folder is reported and not
        // stored in the settings file, yet the picture still goes to the chosen path.
        if (folderGone) {
            const QString refusal = core::setAutoSaveFolder(state_.Settings, folderOf(path));
            if (!refusal.isEmpty())
                messages_.show(refusal, platform::MessageStyle::Ok);
            else if (saveSettings)
                saveSettings();
        }
    }

    core::PictureConversions conversions(files_, messages_);
    const platform::FileError error = bitmap ? conversions.SaveAsBitmap(picture, path).error
                                             : conversions.SaveBmpAsJpeg(picture, path, kAutoSaveJpegQuality).error;
    if (error != platform::FileError::None) {
        const char* message = error == platform::FileError::DiskFull       ? core::kDiskFullMessage
                              : error == platform::FileError::AccessDenied ? core::kReadOnlyMessage
                                                                           : core::kDiskErrorMessage;
        messages_.show(QString::fromLatin1(message), platform::MessageStyle::Ok);
        // Replaces the numbered name after a failed write in both naming modes; baseName keeps its
        // changed value.
        names_.setNumberedFileName(kUntitledName);
        return {AutoSaveStatus::WriteFailed, path};
    }
    return {AutoSaveStatus::Saved, path};
}

QImage grabDesktop() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) return {};
    // The union may start at negative coordinates. With monitors at x -1920 and 0, subtracting the
    // union's corner draws them at 0 and 1920 in the image.
    QRect desktop;
    for (const QScreen* screen : screens) desktop |= screen->geometry();
    QImage image(desktop.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and monitors of unequal size leave parts of the union
    // that no screenshot covers.
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QScreen* screen : screens) {
        const QPixmap shot = screen->grabWindow(0);
        painter.drawPixmap(screen->geometry().topLeft() - desktop.topLeft(), shot);
    }
    return image;
}

}  // namespace ovanta::capture_paste
