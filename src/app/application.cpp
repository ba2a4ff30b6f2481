#include "app/application.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "core/app_state.h"
#include "core/data_file_system.h"
#include "core/data_folders.h"
#include "core/file_layer.h"
#include "core/instance_command.h"
#include "core/look/look_environment.h"
#include "core/record_steps.h"
#include "core/refusal_window.h"
#include "core/shared_utilities.h"
#include "core/single_instance.h"
#include "core/start_up.h"
#include "core/time_texts.h"
#include "core/view_names.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/paste_road.h"
#include "platform/linux/linux_platform.h"
#include "platform/session_end.h"

namespace ovanta::app {

void prepareQtEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

namespace {

QString programFolder() {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

}  // namespace

// The paste switches of a click, kept here until the paste engine's state holds them.
struct PasteSwitches {
    int PasteSpecialMode = 0;
    int PastePlainMode = 0;
    int PasteIntoTarget = 1;
    bool InvertMinimize = false;
    QString ClipText;
    QString ResultText;
    QString PickedClipFile;
    QString PickedClipThumb;
};

struct Application::State {
    std::unique_ptr<platform::LinuxPlatform> platform = platform::makeLinuxPlatform();
    platform::Platform& services = platform->platform();
    core::AppState app;
    core::FileLayer files{services, app};
    core::DataFileSystem dataFiles{files, services.files, app};
    core::CommandInbox inbox;
    std::unique_ptr<core::LocalInstanceChannel> instances;
    core::LookEnvironment look{{services.messageBox, services.sound, services.textMeasure},
                               app.Settings.Record,
                               app.Monitors,
                               programFolder()};
    core::Sounds sounds{services.sound, programFolder()};
    capture_paste::NoKeyboardHook keyboardHook;
    capture_paste::KeystrokeSender keystrokes{services.keyInjector, services.globalKeys, services.clock,
                                              keyboardHook};
    main_window::ProgramPasteRoad pasteRoad{dataFiles, services.clipboard, services.clock, keystrokes,
                                            sounds};
    PasteSwitches paste;
    QStringList viewNames;
    main_window::EditWindowPort mainWindow{main_window::EditContext{
        look, app, dataFiles, services.clock, pasteRoad,
        main_window::ClickShared{app.DialogResult, app.MarkedGrid, paste.PasteSpecialMode,
                                 paste.PastePlainMode, paste.PasteIntoTarget, paste.InvertMinimize,
                                 paste.ClipText, paste.ResultText, paste.PickedClipFile,
                                 paste.PickedClipThumb},
        [this] { return viewNames.value(app.Settings.Record.CurrentView); }}};
    std::unique_ptr<core::StartUp> startUp;
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;
};

Application::Application() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.look.bindDialogResult(s.app.DialogResult);
    s.look.pointerPosition = [] { return QCursor::pos(); };
    s.look.leftButtonDown = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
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

void Application::addMainWindowSteps(core::StartUpServices& services) {
    State& s = *state_;
    services.LoadViewNames = [&s] { s.viewNames = core::LoadViewNames(s.dataFiles, s.app.DataFolder); };
    services.CurrentViewName = [&s] { return s.viewNames.value(s.app.Settings.Record.CurrentView); };
    services.TimeDateText = [&s] { return core::TimeDateText(core::TimeDateUse::Caption, s.services.clock); };
    services.LoadSheet = [&s] {
        if (main_window::EditWindow* window = s.mainWindow.window()) window->LoadSheet();
    };
    services.ShowCurrentView = [&s] {
        if (main_window::EditWindow* window = s.mainWindow.window()) window->ShowCurrentView();
    };
}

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
    addMainWindowSteps(s.startUp->services());
    const core::StartResult result = s.startUp->Main(environment);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;

    s.sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    // The end of the session takes the same road as the close box.
    QObject::connect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, s.mainWindow.window(),
                     [window = s.mainWindow.window()] { window->close(); });
    return std::nullopt;
}

QWidget* Application::mainWindow() const {
    return state_->mainWindow.window();
}

main_window::EditWindow* Application::editWindow() const {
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

}  // namespace ovanta::app
