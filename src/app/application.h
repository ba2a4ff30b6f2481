#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QApplication;
class QWidget;

namespace ovanta::picture_browser {
class PictureBrowsers;
}  // namespace ovanta::picture_browser

namespace ovanta::core {
class MainMenuCommandsPort;
struct AppState;
class ClipMoves;
class CommandInbox;
class FileLayer;
class FolderListingAhead;
class Icons;
struct SettingsState;
class SheetCopy;
class ShutdownRoad;
class StartUp;
class TrayIcon;
struct TrayMenuItem;
}  // namespace ovanta::core

namespace ovanta::main_window {
class EditWindow;
class KeyboardMethod;
}  // namespace ovanta::main_window

namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::script {
class ScriptLanguage;
class ScriptWindowsPort;
}  // namespace ovanta::script

namespace ovanta::text_editor {
class EditorWindows;
}

namespace ovanta::graphics_editor {
class GraphicsEditor;
}

namespace ovanta::year_planner {
class YearPlanner;
}

namespace ovanta::app {

class ProgramPlannerCompanions;

// Sets the process environment that must be in place before the QApplication is
// made: the program's own per-monitor scale is the only scale, so Qt's is off.
void prepareQtEnvironment();

// A later start while an instance runs on the same data folder: hands the command line over
// before any window is built and gives the exit code; nothing when this start is the only one.
std::optional<int> handOverToRunningInstance(const QStringList& arguments);

// The program from its QApplication to the end of its event loop: the Linux platform and the
// program's object graph over it.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Runs the start-up with the command line after the program path. Gives the exit code
    // when the program ends at once (another instance took the command line, or the data
    // folders cannot be used); nothing when it goes on in the event loop.
    std::optional<int> start(const QStringList& arguments = {});
    // The main window once start-up has loaded it.
    QWidget* mainWindow() const;
    main_window::EditWindow* editWindow() const;
    // The view's keyboard pasting method (the service of the View menu and the view options).
    main_window::KeyboardMethod& keyboardMethod();
    // The View, Font and Tools commands, as the menus call them.
    core::MainMenuCommandsPort& mainMenuCommands();
    // The start-up, whose sweep of read-only data files goes on after it returned.
    core::StartUp* startUp();
    // The welcome window of a first run while it is open.
    QWidget* welcomeWindow() const;
    // Commands handed over by later instances.
    core::CommandInbox& inbox();
    const core::AppState& state() const;
    const core::SettingsState& settings() const;
    // The store's folders listed while the program was being made.
    const core::FolderListingAhead& listingAhead() const;
    // The one file layer, for the subsystems that are wired to the program.
    core::FileLayer& fileLayer();
    // Every way back from a clip into the user's window; null until start-up has run.
    capture_paste::PasteRoad* paste();
    core::Icons& icons();
    core::TrayIcon& trayIcon();
    core::ShutdownRoad& shutdownRoad();
    // What Cut and Copy hold, and the sheet and column copy buffers; null until start-up has run.
    core::ClipMoves* moves();
    core::SheetCopy* sheetCopy();
    // The script language and the windows of a running script.
    script::ScriptLanguage& script();
    script::ScriptWindowsPort& scriptWindows();
    // The text clip editor: its document, its window and its menus' commands.
    text_editor::EditorWindows& editorWindows();
    graphics_editor::GraphicsEditor& graphicsEditor();
    year_planner::YearPlanner& yearPlanner();
    // The planner's hover preview, alarm dialog and notices.
    ProgramPlannerCompanions& plannerCompanions();
    picture_browser::PictureBrowsers& pictureBrowsers();

    // A command of the tray's popup menu, as a click on it runs it.
    void runTrayCommand(const core::TrayMenuItem& item);
    // The desktop session ends (what the session manager's request does).
    void endSession();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ovanta::app
