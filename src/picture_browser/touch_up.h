#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>

#include "core/formats/twips.h"
#include "core/store/numbered_names.h"
#include "picture_browser/thumbnail_pages.h"

class QWidget;

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {
class CropLines;
}  // namespace ovanta::graphics_editor

// The touch-up tools' rules without a window: red eye, the five photo filters with Undo and
// Redo, the crop's size caption and lines, quarter turns, and the questions before a file
// changes.
namespace ovanta::picture_browser {

// Red eye: every pixel of `area` (picture pixels) whose green + blue < red + 20 becomes near
// black (red 30, green 29, blue 29: &H1D1D1E). Gives the number of pixels changed.
inline constexpr QRgb kRedEyeFixed = 0xFF1E1D1D;  // ARGB
int removeRedEye(QImage& picture, QRect area);

// The crop lines of a browser: at the thirds of the client, then each inner edge put on the
// shown picture where it lies beyond it (the top and left lines by their thickness outside).
void placeCropLinesAtThirds(graphics_editor::CropLines& lines, const core::TwipsBox& shownPicture);

// ShowCropDims: the inner rectangle scaled to the full size in whole twips, in inches cut (not
// rounded) to two decimals, each with its sign's blank: " 2.34 by 1.5 Ins.".
QString SizeText(double innerWidthTwips, double innerHeightTwips);
QString ShowCropDims(const core::TwipsBox& inner, QSizeF shown, QSizeF full);

// The part of the full-size picture under the inner rectangle (shown twips relative to the
// shown picture's place), in the picture's pixels, kept on the picture.
QRect innerPixels(const core::TwipsBox& inner, const core::TwipsBox& shown, QSize picture);

// The five photo-enhance values, each held to its slider's range.
enum class PhotoSlider { Brightness = 0, Contrast, Light, Dark, Soften };
inline constexpr int kPhotoSliders = 5;
struct PhotoValues {
    std::array<int, kPhotoSliders> value{};
    int& operator[](PhotoSlider s) { return value[std::size_t(s)]; }
    int operator[](PhotoSlider s) const { return value[std::size_t(s)]; }
    bool none() const;
    friend bool operator==(const PhotoValues&, const PhotoValues&) = default;
};
struct SliderRange {
    int minimum;
    int maximum;
};
SliderRange photoSliderRange(PhotoSlider slider);

// Brighten: the filters run afresh from the kept picture in their order (brightness, contrast,
// light areas, dark areas, soften), each only when its value asks for it.
QImage applyPhotoFilters(const QImage& kept, const PhotoValues& values);

// The photo-enhance panel's values with Undo and Redo over the kept picture. The busy flag is
// set while the program itself sets the sliders, so their changes run no filter.
class PhotoEnhance {
public:
    explicit PhotoEnhance(QImage kept);

    // A slider's change: true when the filters are to run (not while busy).
    bool setValue(PhotoSlider slider, int value);
    // "Undo" (and "Exit"): the values to 0, the current ones kept for "Redo".
    void Undo();
    // "Redo": the undone values back; the filters then run once.
    void Redo();

    const PhotoValues& values() const { return values_; }
    bool redoEnabled() const { return redoEnabled_; }
    bool busy() const { return busy_; }
    void setBusy(bool busy) { busy_ = busy; }
    const QImage& kept() const { return kept_; }
    // The picture for the current values at full resolution.
    QImage render() const { return applyPhotoFilters(kept_, values_); }

private:
    QImage kept_;
    PhotoValues values_;
    PhotoValues redo_;
    bool redoEnabled_ = false;
    bool busy_ = false;
};

// One filter run on the shown picture may take this long; past it the sliders preview on a copy
// reduced to the window and "Save Changes" applies the values once at full resolution.
inline constexpr int kFullResolutionRunMs = 300;
QImage previewCopy(const QImage& picture, QSize window);

// A quarter turn: clockwise, or anticlockwise. A null picture for a failed turn.
QImage turnQuarter(const QImage& picture, bool anticlockwise);

// GifWarnForm guards the folder browser's crops and turns of these, whose transparency the
// JPEG they become loses.
bool gifWarnAsked(const QString& path);
// Where GifWarnForm stands for the strip's "Rotate" (screen twips): its bottom on the marked
// cell's bottom, centred on the button strip, kept 60 twips inside the browser's left and right.
struct StripWarnAnchor {
    double cellBottom = 0;
    double stripCentreX = 0;
    double browserLeft = 0;
    double browserRight = 0;
};
core::TwipsPoint gifWarnStripPlace(QSizeF dialog, const StripWarnAnchor& anchor);

// A folder browser's save: the JPEG at quality 100 under the ".jpg" name ("Dog.bmp" gives
// "Dog.jpg"), or the first free "Dog_<n>.jpg" where an unrelated "Dog.jpg" exists.
QString jpegPathFor(platform::FileSystem& files, const QString& path);
// A crop's new file: the picture's path less its extension and "Crop_<n>" with the first free n;
// ".bmp" with the Bitmap large-graphic setting (1), so that the name says what the file holds.
QString cropPathFor(platform::FileSystem& files, const QString& path, int largeGraphicFormat);

// The message of a failed save, as the clip saver words it; the folder browser's read-only
// message also names the folder.
inline constexpr auto kFolderReadOnly = " File or folder is read only. ";
QString saveFailureMessage(platform::FileError error, BrowserKind kind);

// SlideShow2.SaveFiles: the changed picture written as a JPEG of quality 100 to a temporary file
// beside the picture and renamed into place; only then is a file of another extension removed.
// A failure leaves the original whole.
struct FolderSave {
    bool ok = false;
    QString path;     // the file now holding the picture
    QString message;  // style 48, on failure
};
FolderSave saveFolderPicture(platform::FileSystem& files, const QString& path, const QImage& picture);

// A crop saved as a new file beside its source (JPEG of quality 100, or BMP with the Bitmap
// setting).
FolderSave saveCropFile(platform::FileSystem& files, const QString& sourcePath, const QImage& crop,
                        int largeGraphicFormat);

// SlideShow3.SaveFiles: the clip's content file as BMP, or as a JPEG of quality 100 when the BMP
// is over 1,000,000 bytes and the large-graphic setting is 0; the description file's thumbnail
// made anew with its trailer (note, name and colour) kept byte for byte.
inline constexpr qint64 kLargeClipBytes = 1000000;
struct SheetSave {
    bool ok = false;
    bool jpeg = false;
    QString message;
};
SheetSave saveClipPicture(platform::FileSystem& files, const QString& contentFile,
                          const QString& descriptionFile, const QImage& picture, int largeGraphicFormat,
                          QSize previewBox);

// "Save &As...": the picture encoded first (so a failed conversion touches no file), then the
// chosen file replaced atomically.
QString saveAsJpeg(platform::FileSystem& files, const QString& chosen, const QImage& picture,
                   BrowserKind kind);

// The browsers' "Save &As..." dialog's fixed texts.
inline constexpr auto kSaveAsTitle = "Save as JPEG";
inline constexpr auto kSaveAsFilter = "JPEGs";
inline constexpr auto kUntitledJpeg = "Untitled.jpg";

// "Save &As..." from the proposal to the file: the numbered name proposed by the setting (the
// clip's caption in the sheet browser, no name in the folder browser), put back on a cancel,
// learned from the chosen file, and "Untitled.jpg" after a failure.
struct SaveAsOutcome {
    enum Status { Saved, Cancelled, Failed } status = Cancelled;
    QString path;
    QString message;  // style 48, on failure
};
SaveAsOutcome SaveAs(platform::FileSystem& files, platform::FileDialogs& dialogs, core::NumberedNames& names,
                     core::SaveAsSuggestion suggestion, BrowserKind kind, const QString& caption,
                     const QImage& picture, QWidget* owner);

}  // namespace ovanta::picture_browser
