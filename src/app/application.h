#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QApplication;
class QWidget;

namespace ovanta::core {
struct AppState;
class CommandInbox;
class FileLayer;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::app {

// Sets the process environment that must be in place before the QApplication is
// made: the program's own per-monitor scale is the only scale, so Qt's is off.
void prepareQtEnvironment();

// The program from its QApplication to the end of its event loop.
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
    // Commands handed over by later instances.
    core::CommandInbox& inbox();
    const core::AppState& state() const;
    // The one file layer, for the subsystems that are wired to the program.
    core::FileLayer& fileLayer();
    // Every way back from a clip into the user's window; null until start-up has run.
    capture_paste::PasteRoad* paste();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace ovanta::app
