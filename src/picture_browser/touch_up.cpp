/*
 * Holds the rules of the touch-up tools and carries out their saves, with no window of its own.
 * Pixel work comes first: red eye is fixed in place, while the filters, turns and previews give
 * back new pictures. Text and place helpers turn twips into captions, crop rectangles and dialog
 * positions. The save functions encode a picture before they write, so a failed encoding leaves
 * the disk as it was, and they report through small result structs whose message is filled on
 * failure. SaveAs wraps the same encoding in a dialog and keeps the numbered file name in step
 * with the outcome.
 */
#include "picture_browser/touch_up.h"

#include <QFileInfo>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "core/formats/clip_description.h"
#include "core/store/clip_saver.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/crop_lines.h"
#include "graphics_editor/image_operations.h"
#include "platform/file_dialogs.h"
#include "platform/file_system.h"

namespace ovanta::picture_browser {

using platform::FileError;

// Works on `picture` itself, but scanLine() detaches a shared QImage first, so another QImage
// holding the same pixels keeps the old ones. The test compares sums: 200, 60, 50 gives 110 < 220
// and is changed; a mid grey of 100 gives 200 against 120 and stays. Very dark pixels pass too:
// grey 10 gives 20 < 30.
int removeRedEye(QImage& picture, QRect area) {
    if (picture.isNull()) return 0;
    // The loop reads each row as 32-bit QRgb values, so any other layout has to be converted
    // before it.
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    // Clipping keeps x and y on the picture. An area wholly beside it becomes an empty rectangle,
    // the loops do not run and the count is 0.
    area = area.intersected(picture.rect());
    int changed = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = row[x];
            if (qGreen(p) + qBlue(p) < qRed(p) + 20) {
                // The alpha byte comes from the old pixel and the three colours from the constant,
                // so transparency survives the change.
                row[x] = (p & 0xFF000000) | (kRedEyeFixed & 0x00FFFFFF);
                ++changed;
            }
        }
    }
    return changed;
}

void placeCropLinesAtThirds(graphics_editor::CropLines& lines, const core::TwipsBox& shown) {
    lines.SetupAtThirds(shown);
}

namespace {

// Str() of a number cut to hundredths: a blank for the sign, no trailing zeros.
QString hundredthsText(qint64 hundredths) {
    QString text = hundredths < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    const qint64 whole = std::abs(hundredths) / 100;
    const qint64 part = std::abs(hundredths) % 100;
    text += QString::number(whole);
    if (part != 0) {
        // Padding to two digits keeps 5 hundredths as ".05"; without it they would read as ".5".
        // The loop below ends because `part` is not 0, so one digit is not a zero.
        QString digits = QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
        text += QLatin1Char('.') + digits;
    }
    return text;
}

}  // namespace

QString SizeText(double innerWidthTwips, double innerHeightTwips) {
    // Whole twips, then hundredths of an inch by integer division: cut, exactly.
    const auto cut = [](double twips) { return qint64(std::llround(twips)) * 100 / 1440; };
    return hundredthsText(cut(innerWidthTwips)) + QStringLiteral(" by") +
           hundredthsText(cut(innerHeightTwips)) + QStringLiteral(" Ins.");
}

// Scales by the share of the shown picture: 3000 of 6000 shown twips on a full width of 14400 is
// 7200 twips, or " 5". An empty shown size would divide by zero, so it reads " 0 by 0 Ins.".
QString ShowCropDims(const core::TwipsBox& inner, QSizeF shown, QSizeF full) {
    if (shown.width() <= 0 || shown.height() <= 0) return SizeText(0, 0);
    return SizeText(inner.Width / shown.width() * full.width(),
                    inner.Height / shown.height() * full.height());
}

QRect innerPixels(const core::TwipsBox& inner, const core::TwipsBox& shown, QSize picture) {
    return graphics_editor::cropSourceRect(inner, shown, picture);
}

bool PhotoValues::none() const {
    return std::all_of(value.begin(), value.end(), [](int v) { return v == 0; });
}

// Each slider's range includes 0, the value that skips its filter and that Undo goes back to. A
// number outside the enum gets the range 0 to 0.
SliderRange photoSliderRange(PhotoSlider slider) {
    switch (slider) {
        case PhotoSlider::Brightness:
            return {-100, 100};
        case PhotoSlider::Contrast:
            return {0, 100};
        case PhotoSlider::Light:
        case PhotoSlider::Dark:
            return {0, 200};
        case PhotoSlider::Soften:
            return {0, 255};
    }
    return {0, 0};
}

// Each filter takes the output of the one before, so changing the order changes the picture.
// Brightness is tested against 0 because it can be negative; the other four start at 0. With all
// values 0 the result shares the kept picture's pixels and nothing is computed.
QImage applyPhotoFilters(const QImage& kept, const PhotoValues& v) {
    QImage out = kept;
    if (v[PhotoSlider::Brightness] != 0) out = graphics_editor::changebright(out, v[PhotoSlider::Brightness]);
    if (v[PhotoSlider::Contrast] > 0) out = graphics_editor::expandcontrast(out, v[PhotoSlider::Contrast]);
    if (v[PhotoSlider::Light] > 0) out = graphics_editor::erode(out, v[PhotoSlider::Light]);
    if (v[PhotoSlider::Dark] > 0) out = graphics_editor::dilate(out, v[PhotoSlider::Dark]);
    if (v[PhotoSlider::Soften] > 0) out = graphics_editor::blurthresh(out, v[PhotoSlider::Soften]);
    return out;
}

PhotoEnhance::PhotoEnhance(QImage kept) : kept_(std::move(kept)) {}

// The value is clamped and stored even while busy; the result tells just whether a filter run
// should follow. A brightness of 130 is stored as 100.
bool PhotoEnhance::setValue(PhotoSlider slider, int value) {
    const SliderRange range = photoSliderRange(slider);
    values_[slider] = std::clamp(value, range.minimum, range.maximum);
    return !busy_;
}

// The values are copied to redo_ before they are cleared; the other order would leave Redo with
// zeros. kept_ is not touched, and nothing in this class turns redoEnabled_ off again.
void PhotoEnhance::Undo() {
    redoEnabled_ = true;
    redo_ = values_;
    values_ = PhotoValues{};
}

// redo_ stays filled, so a second Redo gives the same values. Before the first Undo it holds
// zeros.
void PhotoEnhance::Redo() {
    values_ = redo_;
}

// Reduces but does not enlarge: 3000 x 1500 for a 1000 x 800 window gives 1000 x 500, and a
// picture that already fits comes back as it is. An empty window gives no size to scale to, so the
// picture is returned whole.
QImage previewCopy(const QImage& picture, QSize window) {
    if (picture.isNull() || window.isEmpty()) return picture;
    if (picture.width() <= window.width() && picture.height() <= window.height()) return picture;
    return picture.scaled(window, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// A positive angle turns clockwise on Qt's downward y axis. Width and height change places, 640 x
// 480 becoming 480 x 640, and callers check for a null result before they save.
QImage turnQuarter(const QImage& picture, bool anticlockwise) {
    if (picture.isNull()) return {};
    return picture.transformed(QTransform().rotate(anticlockwise ? -90 : 90));
}

namespace {

// Four characters cover a dot and three letters; lower case makes ".GIF" and ".gif" compare alike.
QString lowerTail(const QString& path) {
    return path.right(4).toLower();
}

// The cut has a fixed length, a dot and three letters: "Dog.bmp" gives "Dog".
QString withoutExtension(const QString& path) {
    return path.left(path.size() - 4);
}

}  // namespace

bool gifWarnAsked(const QString& path) {
    const QString tail = lowerTail(path);
    return tail == u".gif" || tail == u".ico" || tail == u".cur";
}

// With the strip's centre at 5000 and a 5400 wide dialog, left starts at 2300; a browser ending at
// 7000 pulls it back to 1540. The left limit is applied last, so a dialog wider than the browser
// keeps its left edge inside.
core::TwipsPoint gifWarnStripPlace(QSizeF dialog, const StripWarnAnchor& anchor) {
    constexpr double kInside = 60;
    double left = anchor.stripCentreX - dialog.width() / 2;
    left = std::min(left, anchor.browserRight - kInside - dialog.width());
    left = std::max(left, anchor.browserLeft + kInside);
    return {left, anchor.cellBottom - dialog.height()};
}

// A ".jpg" file, in any letter case, keeps its path and is replaced. Another type probes
// "Dog.jpg", "Dog_1.jpg", "Dog_2.jpg" and so on until a name is free.
QString jpegPathFor(platform::FileSystem& files, const QString& path) {
    if (lowerTail(path) == u".jpg") return path;
    const QString stem = withoutExtension(path);
    QString target = stem + QStringLiteral(".jpg");
    for (int n = 1; files.exists(target); ++n) target = stem + QStringLiteral("_%1.jpg").arg(n);
    return target;
}

// The number is part of the name from the first crop on: "Dog.bmp" gives "DogCrop_1.jpg". The
// probe includes the extension, so a "DogCrop_1.bmp" does not hold back "DogCrop_1.jpg".
QString cropPathFor(platform::FileSystem& files, const QString& path, int largeGraphicFormat) {
    const QString stem = withoutExtension(path);
    const QString extension = largeGraphicFormat == 1 ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    QString target;
    int n = 1;
    do {
        target = stem + QStringLiteral("Crop_%1").arg(n++) + extension;
    } while (files.exists(target));
    return target;
}

QString saveFailureMessage(FileError error, BrowserKind kind) {
    return core::saveFailureMessage(error,
                                    kind == BrowserKind::Folder ? kFolderReadOnly : core::kReadOnlyMessage);
}

// On failure the result names the old path, where the picture still is; on success the path may
// differ, and the caller compares the two to rename its list entry.
FolderSave saveFolderPicture(platform::FileSystem& files, const QString& path, const QImage& picture) {
    const QByteArray jpeg = core::encodeJpeg(picture, 100);
    if (jpeg.isEmpty()) return {false, path, QString::fromLatin1(core::kDiskErrorMessage)};
    const QString target = jpegPathFor(files, path);
    const FileError error = files.writeFileAtomic(target, jpeg);
    if (error != FileError::None) return {false, path, saveFailureMessage(error, BrowserKind::Folder)};
    // The old file goes only once its picture is safe under the new name; one that stays is a
    // spare copy, never a loss.
    if (target != path) files.removeFile(path);
    return {true, target, {}};
}

FolderSave saveCropFile(platform::FileSystem& files, const QString& sourcePath, const QImage& crop,
                        int largeGraphicFormat) {
    // This test must match the one in cropPathFor, or the extension would not fit the bytes. On
    // failure the result carries the new name, not the source's.
    const QByteArray bytes = largeGraphicFormat == 1 ? core::encodeBmp(crop) : core::encodeJpeg(crop, 100);
    const QString target = cropPathFor(files, sourcePath, largeGraphicFormat);
    if (bytes.isEmpty()) return {false, target, QString::fromLatin1(core::kDiskErrorMessage)};
    const FileError error = files.writeFileAtomic(target, bytes);
    if (error != FileError::None) return {false, target, saveFailureMessage(error, BrowserKind::Folder)};
    return {true, target, {}};
}

SheetSave saveClipPicture(platform::FileSystem& files, const QString& contentFile,
                          const QString& descriptionFile, const QImage& picture, int largeGraphicFormat,
                          QSize previewBox) {
    SheetSave out;
    QByteArray content = core::encodeBmp(picture);
    // The BMP has to be made first, as its size decides: 1,000,000 bytes stays BMP, one byte more
    // becomes JPEG when the setting is 0.
    if (content.size() > kLargeClipBytes && largeGraphicFormat == 0) {
        content = core::encodeJpeg(picture, 100);
        out.jpeg = true;
    }
    const core::Thumbnail thumbnail = core::makeThumbnail(picture, previewBox);
    if (content.isEmpty() || thumbnail.jpeg.isEmpty()) {
        out.message = QString::fromLatin1(core::kDiskErrorMessage);
        return out;
    }
    // The old trailer is carried over byte for byte: the note, name and colour stay exactly.
    const platform::FileResult<QByteArray> old = files.readFile(descriptionFile);
    QByteArray description = thumbnail.jpeg;
    if (old.ok()) {
        const core::ClipTrailer trailer = core::readClipTrailer(old.value);
        // The raw copy needs a Unicode trailer and at least its full length in bytes; any other
        // form is rebuilt from the fields just read.
        if (old.value.size() >= core::kLongTrailerSize && trailer.form == core::ClipTrailerForm::Unicode)
            description += old.value.right(core::kLongTrailerSize);
        else
            description = core::withClipNote(description, trailer.source, trailer.name, trailer.colour,
                                             core::TrailerWrite::Append);
    }
    // Content and description go in one call, so that a clip's picture and its thumbnail change
    // together.
    const FileError error = files.writeFilesAtomic(
        {platform::FileWrite{contentFile, content}, platform::FileWrite{descriptionFile, description}});
    if (error != FileError::None) {
        out.message = saveFailureMessage(error, BrowserKind::Sheet);
        return out;
    }
    out.ok = true;
    return out;
}

// An empty string means success, and SaveAs relies on that; so an empty encoding has to give a
// message.
QString saveAsJpeg(platform::FileSystem& files, const QString& chosen, const QImage& picture,
                   BrowserKind kind) {
    const QByteArray jpeg = core::encodeJpeg(picture, 100);
    if (jpeg.isEmpty()) return saveFailureMessage(FileError::Other, kind);
    const FileError error = files.writeFileAtomic(chosen, jpeg);
    return error == FileError::None ? QString() : saveFailureMessage(error, kind);
}

SaveAsOutcome SaveAs(platform::FileSystem& files, platform::FileDialogs& dialogs, core::NumberedNames& names,
                     core::SaveAsSuggestion suggestion, BrowserKind kind, const QString& caption,
                     const QImage& picture, QWidget* owner) {
    // Proposing a name may move the numbering on, so the state is taken before and put back if the
    // user cancels.
    const core::NumberedNames::State before = names.state();
    names.NextNumberedFileName(u"jpg", kind == BrowserKind::Sheet ? QStringView(caption) : QStringView(),
                               suggestion);
    platform::SaveFileRequest request;
    request.owner = owner;
    request.title = QString::fromLatin1(kSaveAsTitle);
    request.filterName = QString::fromLatin1(kSaveAsFilter);
    request.pattern = QStringLiteral("*.jpg");
    request.defaultExtension = QStringLiteral("jpg");
    request.proposedPath = names.NumberedFileName();
    const std::optional<QString> chosen = dialogs.saveFile(request);
    if (!chosen) {
        names.restore(before);
        return {SaveAsOutcome::Cancelled, {}, {}};
    }
    // The chosen path is set before the learning step, which takes no argument and works from what
    // `names` holds. A failed write below replaces the name but does not put back the state taken
    // at the start.
    names.setNumberedFileName(*chosen);
    names.LearnNumberedName();
    const QString message = saveAsJpeg(files, *chosen, picture, kind);
    if (!message.isEmpty()) {
        names.setNumberedFileName(QString::fromLatin1(kUntitledJpeg));
        return {SaveAsOutcome::Failed, *chosen, message};
    }
    return {SaveAsOutcome::Saved, *chosen, {}};
}

}  // namespace ovanta::picture_browser
