#pragma once

#include <QImage>
#include <QString>

#include <functional>

#include "core/store/clip_saver.h"
#include "core/store/numbered_names.h"

class QWidget;

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class Clock;
class FileDialogs;
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

// Picture clips written to picture files as they arrive: screenshots (the capture after Print
// Screen), the graphics editor's edits, or every graphic clip (SettingsRecord.AutoSavePictures
// 1 to 4), as JPEG or bitmap, named automatically or by the user.

bool savesScreenshots(int autoSavePictures);      // 1, 3 and 4
bool savesGraphicEdits(int autoSavePictures);     // 2 and 3
bool savesAllGraphicClips(int autoSavePictures);  // 4

inline constexpr auto kAutoSaveFolderGone =
    "The folder chosen for auto-save is no longer available ! - Please choose another.";
inline constexpr int kAutoSaveJpegQuality = 70;

enum class AutoSaveStatus {
    Saved,
    Cancelled,    // the save dialog was cancelled
    NoPicture,    // the clip holds no picture that can be read
    WriteFailed,  // the user was told why
};

struct AutoSaveOutcome {
    AutoSaveStatus status = AutoSaveStatus::NoPicture;
    QString path;
};

// The picture comes from the clip's own files, never through the clipboard, and the clipboard
// is left as it is. With automatic names no dialog is shown: the file is written straight
// into the folder and never over another file (" (2)", " (3)" ... after the time stamp when
// two pictures come within one second). With manual names, or when the folder is gone, the
// save dialog asks.
class PictureAutoSaver {
public:
    // files: the plain file system (the folder is the user's, not the data folder).
    PictureAutoSaver(core::AppState& state, platform::FileSystem& files, platform::FileDialogs& dialogs,
                     platform::MessageBox& messages, platform::Clock& clock, core::NumberedNames& names);

    // Writes the settings after the folder changed (SaveSettings).
    std::function<void()> saveSettings;
    // The window the save dialog belongs to.
    std::function<QWidget*()> dialogOwner;

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("saveSettings", saveSettings);
        visit("dialogOwner", dialogOwner);
    }
    // The folder used while none is chosen (the user's pictures folder).
    QString picturesFolder;

    // baseName ("Screenshot", "Graphic Clip") comes back with the automatic name's time stamp
    // added (or as the chosen file's name).
    AutoSaveOutcome AutoSaveGraphic(const core::ClipToSave& clip, QString& baseName);

    // The same for a picture already in hand.
    AutoSaveOutcome savePicture(const QImage& picture, const QString& clipName, QString& baseName);

    // The chosen folder (or the pictures folder), ending in "/".
    QString autoSaveFolder() const;

private:
    QString uniquePath(const QString& folder, const QString& stem, const QString& extension);

    core::AppState& state_;
    platform::FileSystem& files_;
    platform::FileDialogs& dialogs_;
    platform::MessageBox& messages_;
    platform::Clock& clock_;
    core::NumberedNames& names_;
};

// The whole desktop, every monitor at its place, as Print Screen copies it.
QImage grabDesktop();

}  // namespace ovanta::capture_paste
