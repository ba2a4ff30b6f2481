#pragma once

#include "core/ports/picture_browser_port.h"

#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

#include "main_window/options_copy_commands.h"
#include "menus_options/exclude_form.h"

namespace ovanta::core {
struct AppState;
struct AutoClipNames;
class HelpPages;
class LookEnvironment;
class PreviewPort;
class ProtectionPort;
class TextEditorPort;
class TrayIcon;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileSystem;
struct Platform;
}  // namespace ovanta::platform
namespace ovanta::capture_paste {
class ClipboardWatcher;
class GatherSession;
class KeystrokeSender;
}  // namespace ovanta::capture_paste
namespace ovanta::main_window {
class EditWindowPort;
class FloatingColumn;
class MainWindowButtons;
}  // namespace ovanta::main_window
namespace ovanta::text_editor {
class EditorWindows;
}
namespace ovanta::menus_options {
class MenusOptions;
}

namespace ovanta::app {

class ProgramGeneralOptions;

struct OptionsCopyParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;  // through the file layer
    main_window::EditWindowPort& mainWindow;
    main_window::MainWindowButtons& buttons;
    core::TrayIcon& tray;
    core::ProtectionPort& protection;
    core::TextEditorPort& editor;
    text_editor::EditorWindows& editorWindows;
    capture_paste::GatherSession& gathering;
    core::HelpPages& help;
    // The general options and the header colours.
    ProgramGeneralOptions& generalOptions;
    // The floating column, whose custom buttons' tips follow the Paste menu.
    main_window::FloatingColumn& floatingColumn;
    // Made once the program starts: the exclusions the "Copy" caption's flash looks at.
    std::unique_ptr<capture_paste::ClipboardWatcher>& watcher;
    // The multi-cell copy's keys, clipboard and windows.
    platform::Platform& desktop;
    capture_paste::KeystrokeSender& keystrokes;
    // The root and counter of the automatic clip names; the name waiting for the next captured
    // clip is what the "Copy" caption's flash looks at.
    core::AutoClipNames& autoNames;
    // The options dialogs that are built.
    menus_options::MenusOptions& options;
    // Hidden while an options dialog is open.
    core::PreviewPort& preview;
    // The folder browser, which the main hot key brings forward when it is open behind others.
    core::PictureBrowserPort& pictures;
};

// What the Options, Copy, Paste and Help commands ask of the program: the main window, the tray
// icon and the dialogs they open.
class ProgramOptionsCopy : public main_window::OptionsCopyWindow,
                           public main_window::OptionsCopyDialogs,
                           public menus_options::ExcludeFormHost {
public:
    explicit ProgramOptionsCopy(OptionsCopyParts parts) : p_(parts) {}

    void CloseTips() override;
    void HidePreview() override;
    void SetBusyPointer(bool busy) override;
    void SetTopMost(bool topMost) override;
    void SetEditorTopMost() override;
    void Minimise() override;
    void SaveSettings() override;
    void SetCaptureChecks() override;
    void ShowCaptureOffLabel(bool shown) override;
    void ShowHistoryOffLabel(bool shown) override;
    void ShowTrayCaptureMode(int mode) override;
    void SetPasteFlashing(bool flashing) override;
    void SetCustomTipLine(int button, const QString& line) override;

    void ShowGeneralOptions() override;
    void ApplyTaskbarPresence() override;
    void ShowViewOptions() override;
    bool ViewOptionsRequested() override;
    void ShowEncryptOptions() override;
    void ShowCloudOptions() override;
    void ShowExcludedPrograms() override;
    void ShowAutoNames() override;
    // The excluded programs' list was saved.
    void LoadExcludeList() override;
    void ShowHeaderColors(core::HeaderColorTarget target) override;
    void ShowPlainTextOptions() override;
    void ShowAbout() override;
    void StartGathering() override;
    void StartMultiCellCopy() override;

    // The program windows that the main hot key serves before the main window: the multi-cell
    // copy's while one is shown, else the gathering window.
    capture_paste::MainHotKeyWindows WaitingWindows() const;
    void FocusWaitingWindow();

private:
    // The strip's copy goes before a window of the Copy menu opens.
    void unloadStripCopy();

    struct ShownWaitingWindow {
        QPointer<QWidget> window;
        capture_paste::WaitingWindow kind = capture_paste::WaitingWindow::None;
    };

    OptionsCopyParts p_;
    ShownWaitingWindow multiCopyWindow_;
    // Where the multi-cell copy's "Go" window was last.
    std::optional<core::TwipsPoint> goWindowPlace_;
};

// The menu commands that run from elsewhere (the tray, the watcher, the script, the keys): the
// Options and Copy ones go to their commands, the view switch and the place resets on to the main
// window's menu commands (`others`).
class MenuCommandsOfProgram : public core::MenuCommandsPort {
public:
    MenuCommandsOfProgram(core::OptionsCopyCommandsPort& options, core::MenuCommandsPort& others)
        : options_(options), others_(others) {}

    void MenuCopyCopyWhat(int mode) override { options_.MenuCopyCopyWhat(mode); }
    void MenuViewChangeView(int view) override { others_.MenuViewChangeView(view); }
    void MenuOptionsOptionsGeneral() override { options_.MenuOptionsOptionsGeneral(); }
    void MenuOptionsThisView() override { options_.MenuOptionsThisView(); }
    void MnuShowClick(int index) override { others_.MnuShowClick(index); }

private:
    core::OptionsCopyCommandsPort& options_;
    core::MenuCommandsPort& others_;
};

}  // namespace ovanta::app
