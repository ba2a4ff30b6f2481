#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace ovanta::app {
class ProgramPlannerWindows;
class ProgramPlannerCompanions;
}

namespace ovanta::picture_browser {
class PictureBrowsers;
}  // namespace ovanta::picture_browser

namespace ovanta::platform {
class FileDialogs;
struct Platform;
class PrinterSetup;
}  // namespace ovanta::platform

namespace ovanta::core {
struct AppState;
class ClipMoves;
class CommandInbox;
class FileLayer;
class FolderListingAhead;
class Icons;
class MainMenuCommandsPort;
class InstanceChannel;
class ProtectionPort;
struct SettingsState;
class SheetCopy;
class ShutdownRoad;
class StartUp;
struct StartUpEnvironment;
class TrayIcon;
struct TrayMenuItem;
}  // namespace ovanta::core

namespace ovanta::main_window {
class EditWindow;
class KeyboardMethod;
}

namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::script {
class ScriptLanguage;
class ScriptWindowsPort;
}  // namespace ovanta::script

namespace ovanta::text_editor {
class EditorToolsServices;
class EditorWindows;
}

namespace ovanta::year_planner {
class YearPlanner;
}

namespace ovanta::graphics_editor {
class GraphicsEditor;
}

namespace ovanta::app {

// The program's object graph: every subsystem made and connected over the platform services
// it is given. The program hands it the Linux platform; the composition test hands it the
// platform doubles. Nothing else assembles the subsystems.
class Program {
public:
    // fileDialogs: the save and folder dialogs, the one platform service outside Platform.
    // Both outlive the program.
    Program(platform::Platform& platform, platform::FileDialogs& fileDialogs);
    // listingAhead: the store's folders listed before the program was made; it outlives the
    // program.
    Program(platform::Platform& platform, platform::FileDialogs& fileDialogs,
            core::FolderListingAhead& listingAhead);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up in this environment, the instances told apart by `instances`. Gives the
    // exit code when the program ends at once (another instance took the command line, or the
    // data folders cannot be used); nothing when it goes on in the event loop, with the pastes
    // and the clipboard watcher made over the folders start-up settled.
    std::optional<int> start(const core::StartUpEnvironment& environment,
                             std::unique_ptr<core::InstanceChannel> instances);

    // "<bag>.<member>" of every collaborator the assembly left unset without naming a stand-in;
    // the bags made at start are there once start() has run.
    QStringList unsetCollaborators() const;
    // The members named a stand-in by their absence, with what each stands for.
    QStringList standInsByAbsence() const;

    // The main window once start-up has loaded it.
    main_window::EditWindow* editWindow() const;
    // The view's keyboard pasting method (the service of the View menu and the view options).
    main_window::KeyboardMethod& keyboardMethod();
    // The View, Font and Tools commands, as the menus call them.
    core::MainMenuCommandsPort& mainMenuCommands();
    // The welcome window of a first run while it is open.
    QWidget* welcomeWindow() const;
    core::CommandInbox& inbox();
    core::AppState& state();
    // The data protection's windows and the master password's dialogs.
    core::ProtectionPort& protection();
    core::FileLayer& fileLayer();
    // Null until start() has made them.
    core::StartUp* startUp();
    capture_paste::PasteRoad* paste();
    core::Icons& icons();
    core::TrayIcon& trayIcon();
    core::ShutdownRoad& shutdownRoad();
    // What Cut and Copy hold, and the sheet and column copy buffers; null until start-up has
    // made the store.
    core::ClipMoves* moves();
    core::SheetCopy* sheetCopy();
    // The script language and the windows of a running script.
    script::ScriptLanguage& script();
    script::ScriptWindowsPort& scriptWindows();
    // The text clip editor: its document, its window and its menus' commands.
    text_editor::EditorWindows& editorWindows();
    graphics_editor::GraphicsEditor& graphicsEditor();
    year_planner::YearPlanner& yearPlanner();
    // The planner's drop-down menus and dialogs.
    ProgramPlannerWindows& plannerWindows();
    // The planner's hover preview, alarm dialog and notices.
    ProgramPlannerCompanions& plannerCompanions();
    // The two picture browsers and their folder chooser.
    picture_browser::PictureBrowsers& pictureBrowsers();
    // The one printer of the run, and the text editor's tools that print with it.
    platform::PrinterSetup& printer();
    text_editor::EditorToolsServices& editorTools();

    // A command of the tray's popup menu, as a click on it runs it.
    void runTrayCommand(const core::TrayMenuItem& item);

private:
    struct Graph;
    std::unique_ptr<core::FolderListingAhead> noListingAhead_;
    std::unique_ptr<Graph> graph_;
};

}  // namespace ovanta::app
