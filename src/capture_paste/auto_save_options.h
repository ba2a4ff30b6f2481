#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include <array>
#include <functional>

#include "core/look/window_chrome.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::platform {
class FileDialogs;
class FileSystem;
class MessageBox;
}  // namespace ovanta::platform

namespace ovanta::capture_paste {

class KeyboardHook;

inline constexpr auto kCannotWriteFolder = "Can't write to that folder!  Please choose another";

// The three choices and the folder of "Auto Save As..".
struct AutoSaveChoices {
    int what = 0;    // SettingsRecord.AutoSavePictures: 0 "Nothing" .. 4 "All graphic clips"
    int type = 0;    // SettingsRecord.AutoSaveFormat: 0 "JPEG", 1 "Bitmap"
    int naming = 0;  // SettingsRecord.AutoSaveNaming: 0 "Automatically", 1 "Manually"
    QString folder;  // without a final "/"

    bool operator==(const AutoSaveChoices&) const = default;
};

// The rules of the dialog ScreenShotsForm, without its window.
class AutoSaveOptions {
public:
    // files: the plain file system (the folders are the user's). picturesFolder: the user's
    // pictures folder, used while none is chosen.
    AutoSaveOptions(core::AppState& state, platform::FileSystem& files, platform::MessageBox& messages,
                    QString picturesFolder);

    // Writes the settings (SaveSettings) when the dialog closes.
    std::function<void()> saveSettings;
    // The keyboard watcher, installed or removed as the choice needs it.
    KeyboardHook* keyboardHook = nullptr;

    // Load: the settings' choices and the folder; with none chosen the pictures folder
    // becomes the folder. A folder that cannot be written gives way to the pictures folder.
    AutoSaveChoices Load();
    // The folder "Browse" chose ("" when cancelled): a folder that cannot be written is
    // refused with a message; both give the pictures folder instead.
    QString browsed(const QString& chosen);
    QString picturesFolder() const { return picturesFolder_; }
    // Unload: the choices into the settings, which are saved; the watcher follows them.
    void Unload(const AutoSaveChoices& choices);

private:
    bool canWrite(const QString& folder);

    core::AppState& state_;
    platform::FileSystem& files_;
    platform::MessageBox& messages_;
    QString picturesFolder_;
};

// ScreenShotsForm, "Auto Save As..": what is saved, the file type, the naming and the folder.
// However it closes (OK, the close box, Esc), the choices are kept.
class ScreenShotsForm : public core::FramedDialog {
    Q_OBJECT
public:
    ScreenShotsForm(core::LookEnvironment& env, AutoSaveOptions& options, platform::FileDialogs& dialogs,
                    const core::MonitorInfo& monitor, bool onTop, QWidget* parent = nullptr);

    std::array<QRadioButton*, 5> SSWhat{};
    std::array<QRadioButton*, 2> SSType{};
    std::array<QRadioButton*, 2> SSNameing{};
    std::array<QLabel*, 9> OptionLabels{};  // the labels beside the nine option buttons, in order
    QLabel* SSFolder = nullptr;
    QPushButton* BrowseBtn = nullptr;
    QPushButton* PicturesBtn = nullptr;
    QPushButton* OKBtn = nullptr;

    AutoSaveChoices choices() const;

protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRadioButton* optionOfLabel(QObject* label) const;

    AutoSaveOptions& options_;
    platform::FileDialogs& dialogs_;
    bool open_ = true;
};

}  // namespace ovanta::capture_paste
