#pragma once

#include <memory>

#include "graphics_editor/graphics_editor.h"

namespace ovanta::core {
class AppState;
class ClipSaver;
class MenusOptionsPort;
class NumberedNames;
class ColorChoosers;
class LookEnvironment;
class FileLayer;
class TrayIcon;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class ClipCapture;
class PictureAutoSaver;
}  // namespace ovanta::capture_paste

namespace ovanta::main_window {
class EditWindowPort;
class FloatingColumn;
class SpellAsker;
class SpellCheck;
class SpellEngines;
}  // namespace ovanta::main_window

namespace ovanta::platform {
class Clock;
class FileDialogs;
class FileSystem;
class MessageBox;
class WindowSystem;
}  // namespace ovanta::platform

namespace ovanta::app {

class ProgramEditor;

// What the graphics editor asks of the program: the clip's files, the monitor it covers, the
// sheet read again and the cell selected after it closes, the colour buttons, and the tray icon
// back after the rebuild's notice.
class ProgramGraphicsEditorHost : public graphics_editor::GraphicsEditorHost {
public:
    struct Parts {
        core::AppState& app;
        core::LookEnvironment& look;
        // The files of a cell, as the text editor finds them.
        ProgramEditor& editor;
        main_window::EditWindowPort& mainWindow;
        main_window::FloatingColumn& column;
        // Made once the store is: read at each use.
        const std::unique_ptr<core::ColorChoosers>& colours;
        core::TrayIcon& tray;
        // Made once the store is.
        const std::unique_ptr<capture_paste::PictureAutoSaver>& autoSaver;
        const std::unique_ptr<capture_paste::ClipCapture>& capture;
        // The pop-up menus' pointer watch and the pointer.
        platform::Clock& clock;
        platform::WindowSystem& windows;
        // The spelling check's files, dictionaries and dialog.
        core::FileLayer& layer;
        main_window::SpellEngines& dictionaries;
        main_window::SpellAsker& spellDialog;
        // "Save as File": the dialogs, the type chooser and the numbered names a clip's save uses.
        platform::FileSystem& files;
        platform::FileDialogs& fileDialogs;
        platform::MessageBox& messages;
        core::MenusOptionsPort& menus;
        core::NumberedNames& numberedNames;
    };
    explicit ProgramGraphicsEditorHost(Parts parts);
    ~ProgramGraphicsEditorHost() override;

    core::ClipFileSet clipFiles(core::CellRef cell) override;
    core::MonitorInfo editorMonitor(core::CellGrid grid) override;
    void LoadSheet() override;
    void enableMainWindowMenus() override;
    void selectCell(core::CellRef cell) override;
    core::ColorChoosers& colourChoosers() override { return *p_.colours; }
    void resizingNoticeClosed() override;
    void autoSaveGraphicEdit(const core::ClipFileSet& files, const QString& name) override;
    core::ClipboardSlots* clipSlots() override;
    void newSlotClipPlaced(int slot, const QString& name, core::ColorRef colour) override;
    void slotClipSaved(int slot, const QString& name, core::ColorRef colour) override;
    QString ShowEditorMenu(graphics_editor::EditorMenu which, const graphics_editor::EditorMenuState& state,
                           const core::MonitorInfo& monitor) override;
    main_window::SpellCheck& spellCheck() override;
    platform::Clock& clock() override { return p_.clock; }
    std::optional<core::CanvasFileChoice> chooseCanvasFile(const QString& clipName, QWidget* owner) override;
    core::SaveOutcome saveCanvasAsFile(const core::CanvasFileChoice& choice, const QImage& canvas,
                                       std::optional<QRgb> transparentColour) override;
    void canvasFileGivenUp(const core::CanvasFileChoice& choice) override;
    std::optional<QString> chooseImportFile(QWidget* owner) override;

private:
    core::ClipSaver& saver();
    Parts p_;
    std::unique_ptr<core::ClipSaver> saver_;
    std::unique_ptr<main_window::SpellCheck> spelling_;
};

}  // namespace ovanta::app
