#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

#include "capture_paste/image_paste_option.h"
#include "capture_paste/log_on_request.h"
#include "capture_paste/secret_paste.h"
#include "core/formats/clip_data_file.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/clipboard.h"

namespace ovanta::core {
class ClipboardGuard;
class OwnClipboardMarker;
class ProtectionPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class Clock;
class FileSystem;
class MessageBox;
class Sound;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeyClipSender;
class KeystrokeSender;

// The description file's stand-in for a clip that is a plain picture file.
inline constexpr char kGraphicThumb[] = "Graphic";

// The report of a paste whose target window never took the keyboard focus.
inline constexpr char kTargetNotFocusedMessage[] =
    "Nothing was pasted: the window to paste into did not take the keyboard focus.\r\n\r\n"
    "The clip is on the clipboard.";

// SettingsRecord.MixedClipPaste: what a clip holding both text and a picture pastes.
enum class MixedClipChoice { Both = 0, GraphicOnly = 1, TextOnly = 2, UnformattedTextOnly = 3 };

// Which of a format clip's blocks a paste writes, and what that writes.
struct PasteBlockSelection {
    QList<qsizetype> written;  // indexes into the clip's blocks, in file order
    bool textWritten = false;  // format 1
    bool pictureWritten = false;
    bool ownHtmlWritten = false;            // the clip's own "HTML Format" block
    bool holdsFiles = false;                // the clip has a file list (format 15)
    std::optional<MixedClipChoice> choice;  // set when the clip held text and a picture
};

// The blocks written, in file order: a clip whose written blocks hold plain text (format 1)
// and a picture (format 8) is filtered again by the mixed-clip choice. With pasteFileClips
// off, a "Shell IDList Array" block and every later block other than the two text formats
// are left out.
PasteBlockSelection selectPasteBlocks(const QList<core::ClipFormatBlock>& blocks, MixedClipChoice mixedChoice,
                                      bool pasteFileClips);


// The widest picture (twips) that the reducing options keep. ReduceWidth is in inches
// (unit 0) or centimetres (unit 1).
double reduceWidthLimitTwips(float reduceWidth, qint16 reduceUnit);
// The size a picture is reduced to: a picture whose width, less one pixel, is over the limit
// takes the limit as its width and keeps its proportions; any other keeps its size.
QSize reducedPictureSize(QSize pixels, double limitTwips);

// What the paste engine asks of the rest of the program. Every hook may be empty.
struct PasteHooks {
    std::function<void(bool busy)> setBusyPointer;  // the hourglass on the main window
    // ExpandDateStamp: the date and time codes of a date-stamp clip replaced.
    std::function<QString(const QString&)> expandDateStamp;
    // SplitClipPlayer::PlaySplitClip: pastes a self-splitting clip part by part.
    std::function<void(const QString&)> playSplitClip;
    // The automatic clean-up of clipboard text, for the plain-text paste.
    std::function<QString(const QString&)> autoCleanText;
    // Starts the hidden window's timer that pastes the next clip of a form-filling chain.
    std::function<void()> startFormFillChain;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("setBusyPointer", setBusyPointer);
        visit("expandDateStamp", expandDateStamp);
        visit("playSplitClip", playSplitClip);
        visit("autoCleanText", autoCleanText);
        visit("startFormFillChain", startFormFillChain);
    }
};

// The services the paste engine works with.
struct PasteServices {
    platform::FileSystem& files;  // through the file layer
    core::ClipboardGuard& guard;  // every use of the clipboard
    core::OwnClipboardMarker& marker;
    platform::WindowSystem& windows;
    platform::Clock& clock;
    platform::Sound& sound;
    KeystrokeSender& keys;
    KeyClipSender& keyClips;
    core::ProtectionPort& protection;
    platform::MessageBox& messages;  // a clip that does not open says why
};

// Sets the clipboard to the blocks and the program's own marker, which keeps the watcher
// from taking the program's own paste for a new copy; false when it could not be set (the
// guard waits for a program that holds the clipboard, and reports it).
bool SetOwnClipboardContents(core::ClipboardGuard& guard, core::OwnClipboardMarker& marker,
                             QList<platform::ClipboardBlock> blocks);

// Puts a clip on the clipboard with the program's own marker and pastes it into TargetWindow.
class PasteEngine {
public:
    PasteEngine(core::AppState& state, PasteServices services, core::ClipFolders folders,
                PasteHooks hooks = {});

    // clipFile is the clip's data file, or a picture file when thumbFile is "Graphic". A call
    // that finds PasteBusy set does nothing: a paste that arrives while another runs is
    // dropped. Reads AltPasteFlag, PasteIntoTarget, PastePlainMode and KeepEncryptedOnce.
    // Keys are sent only once the X server reports the target focused; a target that never
    // takes the focus is reported. True when the clip is on the clipboard afterwards (even
    // when nothing was sent); false when nothing was put there, or another road took the
    // clip (a log-on clip, or a split or keystroke clip found by decryption).
    // `imageOption`, when given, is the image pasting option of this one paste, in place of
    // SettingsRecord.ImagePasteOption, which stays as it is.
    bool PasteClip(const QString& clipFile, const QString& thumbFile,
                   std::optional<ImagePasteOption> imageOption = std::nullopt);

    // Whether a paste of the clip would leave a picture on the clipboard.
    bool IsPictureClip(const QString& clipFile);

    // The temp folder's place for the pictures of one word-processor clip.
    QString wordClipFolder(const QString& clipFile) const;

    PasteHooks& hooks() { return hooks_; }
    void setFolders(core::ClipFolders folders) { folders_ = std::move(folders); }
    // The one secret on the clipboard, shared with the log-on clip window's pastes.
    SecretPaste& secretPaste() { return secret_; }

private:
    struct Contents;
    enum class Outcome { Paste, Done };

    Outcome pictureFile(const QImage& picture, ImagePasteOption option, Contents& contents);
    Outcome textClip(const QByteArray& content, const QString& thumbFile, Contents& contents);
    // A log-on clip, plain or deciphered, is shown in its window, not pasted.
    void showLogon(const QString& text, const QString& thumbFile);
    Outcome formatClip(const core::ClipDataFile& data, const QByteArray& file, const QString& clipFile,
                       ImagePasteOption option,
                       Contents& contents);
    // The JPEG of a picture paste, reduced for the options that say so; the picture as it went
    // into the JPEG, or a null image when none was made.
    QImage makePastedJpeg(const QImage& picture, ImagePasteOption option);
    void addPictureHtml(const QImage& picture, Contents& contents);
    bool paste(const Contents& contents);
    QString popSoundPath() const;

    core::AppState& state_;
    PasteServices services_;
    core::ClipFolders folders_;
    PasteHooks hooks_;
    SecretPaste secret_;
};

}  // namespace ovanta::capture_paste
