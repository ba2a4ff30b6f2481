#pragma once

#include <memory>

#include "core/ports/main_window_frame_port.h"
#include "core/session/icons.h"
#include "core/session/sounds.h"
#include "platform/window_system.h"
#include "script/script_windows_port.h"
#include "text_editor/editor_tools.h"

namespace ovanta::app {

// What the editor's tools take from the program: Qt's font dialog, the save dialogs and the
// numbered names, the printer of the run (the one the print panels print with), the main window, the
// script's mouse-position window, and the pointer with the timer that puts it back after a
// spelling question.
class ProgramEditorTools : public text_editor::EditorToolsServices {
public:
    ProgramEditorTools(platform::FileDialogs& dialogs, core::NumberedNames& names,
                       core::MainWindowFramePort& mainWindow, script::ScriptWindowsPort& scriptWindows,
                       core::Sounds& sounds, platform::WindowSystem& windows, core::Icons& icons,
                       platform::PrinterSetup& printer, QString programFolder);
    ~ProgramEditorTools() override;

    std::optional<QFont> chooseFont(const QFont& initial, QWidget* owner) override;
    platform::FileDialogs& fileDialogs() override { return dialogs_; }
    core::NumberedNames& numberedNames() override { return names_; }
    platform::PrinterSetup& printerSetup() override { return printer_; }
    bool MainWindowVisible() override { return mainWindow_.IsVisible(); }
    void SetMainWindowVisible(bool visible) override { mainWindow_.SetVisible(visible); }
    text_editor::MouseCapture CaptureMousePosition() override;
    void PlayPop() override { sounds_.PlayPop(); }
    QPixmap HelpPicture(text_editor::PickerPicture picture) override;
    QPoint PointerPosition() override { return windows_.cursorPosition(); }
    void StartSpellPointerTimer() override { icons_.Enable(core::IconsTimer::TimerSpellPointer); }

private:
    platform::FileDialogs& dialogs_;
    core::NumberedNames& names_;
    core::MainWindowFramePort& mainWindow_;
    script::ScriptWindowsPort& scriptWindows_;
    core::Sounds& sounds_;
    platform::WindowSystem& windows_;
    core::Icons& icons_;
    platform::PrinterSetup& printer_;
    QString programFolder_;
};

}  // namespace ovanta::app
