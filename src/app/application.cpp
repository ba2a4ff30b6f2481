#include "app/application.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include "app/edit_window_port.h"
#include "app/stand_in_ports.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/paste_road.h"
#include "core/app_state.h"
#include "core/data_file_system.h"
#include "core/data_folders.h"
#include "core/file_layer.h"
#include "core/instance_command.h"
#include "core/record_steps.h"
#include "core/refusal_window.h"
#include "core/single_instance.h"
#include "core/start_up.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_platform.h"
#include "platform/session_end.h"

namespace ovanta::app {

void prepareQtEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

struct Application::State {
    std::unique_ptr<platform::LinuxPlatform> platform = platform::makeLinuxPlatform();
    core::AppState app;
    core::FileLayer files{platform->platform(), app};
    core::DataFileSystem dataFiles{files, platform->platform().files, app};
    core::CommandInbox inbox;
    std::unique_ptr<core::LocalInstanceChannel> instances;
    EditWindowPort mainWindow;
    std::unique_ptr<core::StartUp> startUp;
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;
    StandInScriptPort script;
    StandInTextEditorPort editor;
    StandInProtectionPort protection;
    capture_paste::NoKeyboardHook keyboardHook;
    std::unique_ptr<capture_paste::PasteRoad> paste;
};

Application::Application() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.files.hooks().showRefusal = [&s](core::RefusalKind kind) {
        core::RefusalWindow window(core::refusalContent(kind, s.app), s.platform->platform());
        window.exec();
    };
    // The one road out after a data file stayed unreachable. During start-up, StartUp::Main
    // sees the flag and returns; afterwards the main window closes and the event loop ends.
    s.files.hooks().emergencyExit = [&s] {
        if (!s.app.StartupDone) return;
        if (QWidget* window = s.mainWindow.window()) window->close();
        QCoreApplication::exit(1);
    };
    // Kept for the clipboard tick, which carries the commands out.
    s.inbox.onPosted = [](const QString& command) { qInfo().noquote() << "Command received:" << command; };
}

Application::~Application() = default;

std::optional<int> Application::start(const QStringList& arguments) {
    State& s = *state_;
    core::StartUpEnvironment environment;
    environment.ProgramFolder = QCoreApplication::applicationDirPath();
    environment.HomeFolder = QDir::homePath();
    environment.AppDataFolder = core::appDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
    environment.RuntimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    environment.Arguments = arguments;

    s.instances = std::make_unique<core::LocalInstanceChannel>(environment.RuntimeFolder);
    s.startUp = std::make_unique<core::StartUp>(s.platform->platform(), s.app, s.files, *s.instances, s.inbox,
                                                s.mainWindow, nullptr);
    core::AddRecordSteps(s.startUp->services(), s.app, s.dataFiles, s.platform->platform().screens);
    const core::StartResult result = s.startUp->Main(environment);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;

    // The paste road needs the folders that start-up found.
    s.paste = std::make_unique<capture_paste::PasteRoad>(
        s.app, s.platform->platform(), s.dataFiles,
        capture_paste::PastePorts{s.script, s.editor, s.protection, s.keyboardHook});
    s.paste->engine.hooks().setBusyPointer = [&s](bool busy) {
        s.mainWindow.SetBusyPointer(core::GridWindow::Main, busy);
    };
    s.paste->variants.hooks() = capture_paste::VariantHooks{
        .setWatcherEnabled =
            [&s](bool on) { s.mainWindow.SetTimerEnabled(core::MainWindowTimer::Timer1, on); },
        .setBusyPointer = [&s](bool busy) { s.mainWindow.SetBusyPointer(core::GridWindow::Main, busy); },
        .minimizeMainWindow =
            [&s] { s.mainWindow.SetState(core::GridWindow::Main, core::WindowState::Minimized); },
    };
    s.paste->commands.hooks().showMainWindow = [&s] {
        if (QWidget* window = s.mainWindow.window()) {
            window->showNormal();
            window->raise();
            window->activateWindow();
        }
    };

    s.sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    // The end of the session takes the same road as the close box.
    QObject::connect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, s.mainWindow.window(),
                     [window = s.mainWindow.window()] { window->close(); });
    return std::nullopt;
}

QWidget* Application::mainWindow() const {
    return state_->mainWindow.window();
}

core::CommandInbox& Application::inbox() {
    return state_->inbox;
}

const core::AppState& Application::state() const {
    return state_->app;
}

core::FileLayer& Application::fileLayer() {
    return state_->files;
}

capture_paste::PasteRoad* Application::paste() {
    return state_->paste.get();
}

}  // namespace ovanta::app
