#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <optional>

#include "core/store/numbered_names.h"
#include "core/store/picture_conversions.h"

class QWidget;

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
class MessageBox;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {

class MenusOptionsPort;

// Saving a clip as a file the user names: a picture clip as Bitmap, GIF or JPEG, a text
// clip as a text file. The file is made from the clip's own files; the clipboard is never
// touched.

// The file types, numbered as the file-type chooser numbers its buttons (2, the
// transparent GIF, is offered for the graphics editor's canvas only).
enum class SaveFileType {
    Bitmap = 0,
    Gif = 1,
    TransparentGif = 2,
    JpegHighQuality = 3,
    Jpeg = 4,
    JpegHighCompression = 5,
    Text = 6,
};

struct SaveFileTypeInfo {
    QString dialogTitle;  // "Save as Bitmap"
    QString filterName;   // "Bitmaps"
    QString pattern;      // "*.bmp"
    QString extension;    // "bmp"
    int jpegQuality = 0;  // the JPEG types only
};

const SaveFileTypeInfo& saveFileTypeInfo(SaveFileType type);

// SettingsRecord.BulkSaveFormat as a file type: 0 JPEG of the best quality, 2 GIF, anything
// else Bitmap.
SaveFileType bulkSaveFileType(int bulkSaveFormat);

// What a clip's files give to a saved file.
struct ClipContent {
    std::optional<QString> text;  // the stored text (a special text keeps its prefix)
    QImage picture;               // null when the clip holds none
    bool pictureFirst = false;    // a paste would leave the picture on the clipboard
};

// Reads a clip's data file: a picture file, or a format list with a bitmap (8 or 17, or a
// "PNG" block) and/or text (13, else 1), or the text layout (UTF-16LE when the description
// is Unicode). A clip with both text and a picture pastes the picture when mixedClipPaste
// is 0 or 1.
ClipContent clipContent(const QByteArray& dataFile, bool unicodeDescription, int mixedClipPaste);

// The full-size picture of a clip's data file, as a paste of it would put it on the clipboard:
// a bare BMP, JPEG or GIF, or the bitmap (else the PNG) of a format list. Null for a clip
// without one, which is told without reading its text. Nothing runs and the clipboard is not
// touched.
QImage clipPicture(const QByteArray& dataFile);
QImage pictureOfClip(platform::FileSystem& files, const QString& dataFilePath);

// Whether the text layout's content begins with " $$Encrypted$$ " or "$$DateStampClip$$".
bool isEncryptedText(const QString& text);
bool isDateStampText(const QString& text);

// A clip to save: its two files and the name its cell shows.
struct ClipToSave {
    QString dataFile;
    QString descriptionFile;
    QString name;
};

enum class SaveStatus {
    Saved,
    Cancelled,      // the type chooser, the save dialog or a password question was cancelled
    WriteFailed,    // the user was told why
    NothingToSave,  // the clip's files hold no text (or picture) to save; nothing was shown
};

struct SaveOutcome {
    SaveStatus status = SaveStatus::NothingToSave;
    QString path;  // the file written (Saved), for the numbered names to learn from
};

// Proposes the name for a save dialog from the file type's extension ("jpg"): the numbered
// save-as name, the clip's name or nothing, as the settings say.
using ProposeFileName = std::function<QString(const QString& extension)>;

// The text a paste would give for a clip whose stored text is encrypted or a date stamp
// (deciphered, or the stamp expanded); nullopt when the user cancelled (no password).
using SpecialTextRenderer = std::function<std::optional<QString>(const QString& storedText)>;

// The automatic clean-up options applied to a text before it is saved.
using TextCleanUp = std::function<QString(const QString& text)>;

struct ClipSaveSettings {
    int mixedClipPaste = 0;  // SettingsRecord.MixedClipPaste
    int bulkSaveFormat = 1;  // SettingsRecord.BulkSaveFormat
};

inline constexpr auto kDiskFullMessage = " Disk is full ! ";
inline constexpr auto kReadOnlyMessage = " File is read only. ";
inline constexpr auto kDiskErrorMessage = " Disk error saving file ! ";

// What a failed write of a saved file tells the user; `readOnly` says a refused write.
QString saveFailureMessage(platform::FileError error, const char* readOnly = kReadOnlyMessage);

// The graphics editor's canvas on its way to a file: the type and the path chosen, and the
// numbered names as they were before, for a save that ends without a file.
struct CanvasFileChoice {
    SaveFileType type = SaveFileType::Bitmap;
    QString path;
    NumberedNames::State before;
};

class ClipSaver {
public:
    ClipSaver(platform::FileSystem& files, platform::FileDialogs& dialogs, platform::MessageBox& messages,
              MenusOptionsPort& menus);

    void setSettings(const ClipSaveSettings& settings) { settings_ = settings; }
    void setTextCleanUp(TextCleanUp cleanUp) { cleanUp_ = std::move(cleanUp); }
    void setSpecialTextRenderer(SpecialTextRenderer renderer) { specialText_ = std::move(renderer); }

    // `askType` asks the picture file type (for a picture clip); otherwise the clip is
    // saved as text. The save dialog belongs to `owner` and proposes
    // proposeName(extension).
    SaveOutcome SaveClipAsFile(const ClipToSave& clip, bool askType, const ProposeFileName& proposeName,
                               QWidget* owner);

    // One clip of a bulk save, asking nothing: a picture in the settings' bulk format, else
    // text; an encrypted text is saved as stored. The first file's dialog waits for the
    // user; the following files are written into the same folder under their proposed names
    // without a dialog, never over an existing file. The caller's run stops at Cancelled and
    // WriteFailed.
    SaveOutcome SaveClipAsDefaultType(const ClipToSave& clip, bool firstFile,
                                      const ProposeFileName& proposeName, QWidget* owner);

    // The same with the numbered save-as names: the proposal is made by the suggestion setting
    // (a bulk save numbers every file unless it proposes clip names), learned from the file
    // written, put back when the save is cancelled, and "Untitled.jpg" after a failed write.
    SaveOutcome SaveClipAsFile(const ClipToSave& clip, bool askType, NumberedNames& names,
                               SaveAsSuggestion suggestion, QWidget* owner);
    SaveOutcome SaveClipAsDefaultType(const ClipToSave& clip, bool firstFile, NumberedNames& names,
                                      SaveAsSuggestion suggestion, QWidget* owner);

    // The canvas's type, asked with the transparent GIF offered, and its path, proposed as a
    // clip's is. None, with the numbered names put back, when either is cancelled.
    std::optional<CanvasFileChoice> chooseCanvasFile(const QString& clipName, NumberedNames& names,
                                                     SaveAsSuggestion suggestion, QWidget* owner);
    // The canvas written to the chosen file; a transparent GIF with `transparentColour`
    // transparent. A failed conversion or write leaves no file and tells why.
    SaveOutcome SaveCanvasAsFile(const CanvasFileChoice& choice, const QImage& canvas,
                                 std::optional<QRgb> transparentColour, NumberedNames& names);

    // The folder of the last file a bulk save wrote; its next files go there.
    const QString& bulkFolder() const { return bulkFolder_; }

private:
    // What a save writes: the text's bytes, or the picture in its file type.
    struct Rendered {
        SaveStatus status = SaveStatus::Saved;
        QByteArray text;
        QImage picture;
        SaveFileType type = SaveFileType::Text;
        std::optional<QRgb> transparentColour;  // the transparent GIF's
    };

    std::optional<ClipContent> readClip(const ClipToSave& clip);
    Rendered render(const ClipContent& content, SaveFileType type, bool keepEncrypted);
    std::optional<QString> choosePath(SaveFileType type, const QString& proposal, QWidget* owner);
    QString uniqueBulkPath(const QString& proposal, const QString& extension);
    SaveOutcome write(const QString& path, const Rendered& rendered);
    platform::FileError writeFile(const QString& path, const Rendered& rendered);

    platform::FileSystem& files_;
    platform::FileDialogs& dialogs_;
    platform::MessageBox& messages_;
    MenusOptionsPort& menus_;
    PictureConversions conversions_;
    ClipSaveSettings settings_;
    TextCleanUp cleanUp_;
    SpecialTextRenderer specialText_;
    QString bulkFolder_;
};

}  // namespace ovanta::core
