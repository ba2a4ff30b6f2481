#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>

#include "app/edit_window_port.h"
#include "app/program_icons.h"
#include "core/app_state.h"
#include "core/clip_store_paths.h"
#include "core/cloud_refresh.h"
#include "core/cloud_sync.h"
#include "core/data_folders.h"
#include "core/file_layer.h"
#include "core/first_run_windows.h"
#include "core/icons.h"
#include "core/instance_command.h"
#include "core/look/look_environment.h"
#include "core/monitor_watch.h"
#include "core/refusal_window.h"
#include "core/settings_store.h"
#include "core/shutdown.h"
#include "core/single_instance.h"
#include "core/start_up.h"
#include "core/tray_icon.h"
#include "core/view_store.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_platform.h"
#include "platform/session_end.h"

namespace ovanta::app {

namespace {

// The main window's caption strip, until the window draws its own chrome: what the view loader
// tests a stored window's title bar against.
constexpr double kCaptionHeightTwips = 23 * core::kTwipsPerPixel;

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

}  // namespace

void prepareQtEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
}

struct Application::State {
    std::unique_ptr<platform::LinuxPlatform> platform = platform::makeLinuxPlatform();
    platform::Platform& services = platform->platform();
    core::AppState app;
    core::SettingsState settings;
    core::ViewState views;
    core::MonitorTable monitors;
    core::FileLayer files{services, app};
    core::CommandInbox inbox;
    std::unique_ptr<core::LocalInstanceChannel> instances;
    EditWindowPort mainWindow;
    std::unique_ptr<core::StartUp> startUp;
    core::CloudSync cloud{services.processes, app, settings};
    core::CloudRefresh cloudRefresh{services.files, files, app, cloud, &mainWindow, nullptr};
    core::Icons icons{services, app, settings, core::IconsPorts{.mainWindow = &mainWindow}};
    core::TrayIcon tray{services.tray, services.clock, mainWindow, programIcon(), greyProgramIcon()};
    core::ShutdownRoad road{
        services, app, settings, files, icons, cloud, core::ShutdownPorts{.mainWindow = &mainWindow}};
    core::LookEnvironment look{{services.messageBox, services.sound, services.textMeasure},
                               settings.Record,
                               monitors,
                               QCoreApplication::applicationDirPath() + QLatin1Char('/')};
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;
    QPointer<QWidget> welcome;

    ~State() { delete welcome.data(); }

    void saveSettings() {
        warnOnError(core::SaveSettings(services.files, app.DataFolder, app.ClipDataFolder, settings),
                    "The settings cannot be saved");
    }
    core::ClipFolders clipFolders() const;
    core::CloudRefreshFolders cloudFolders() const;
    void wireStartUp();
    void wireTimersAndTray();
    void wireShutdown();
    void showWelcome();
    void showTrayMenu(QPoint at, const QList<core::TrayMenuItem>& items);
    void runTrayCommand(const core::TrayMenuItem& item);
};

core::ClipFolders Application::State::clipFolders() const {
    // With only the sheets synchronised, the slots, the history and the deleted clips stay
    // beside the settings.
    const bool localRings =
        settings.Record.OneDriveSyncScope == 1 && core::IsCloudDataFolder(app.ClipDataFolder);
    return core::ClipFolders::under(localRings ? app.DataFolder : app.ClipDataFolder, app.ClipDataFolder);
}

core::CloudRefreshFolders Application::State::cloudFolders() const {
    const core::ClipFolders folders = clipFolders();
    core::CloudRefreshFolders cloud;
    cloud.ClipsFolder = folders.clipsFolder;
    cloud.SheetFolder = folders.sheetFolder(views.CurrentView.Sheet);
    cloud.ClipDataFolder = app.ClipDataFolder;
    cloud.PlannerFolder = core::joinPath(app.ClipDataFolder, QStringLiteral("Group97"));
    cloud.MacroFolder = core::joinPath(app.ClipDataFolder, QStringLiteral("Group21"));
    cloud.DeletedFolder = folders.deletedFolder;
    return cloud;
}

void Application::State::wireStartUp() {
    core::StartUpServices& steps = startUp->services();
    steps.BuildMonitorTable = [this] { core::RebuildFromScreens(monitors, services.screens); };
    steps.LoadMonitorScales = [this] {
        warnOnError(core::LoadMonitorScales(monitors, services.files, app.DataFolder), "Monitors.dat");
    };
    // A first run writes the default record here.
    steps.LoadSettings = [this] {
        warnOnError(core::LoadSettings(services.files, app.DataFolder, settings), "The settings");
    };
    steps.LoadPictureCounter = [this] {
        warnOnError(core::LoadPictureCounter(services.files, app.DataFolder, app.ClipDataFolder, settings),
                    "The picture counter");
    };
    // A first run writes the default views here.
    steps.LoadViews = [this] {
        core::ViewLoadContext context;
        context.View = settings.Record.CurrentView;
        context.AtStartUp = true;
        context.CaptionHeight = kCaptionHeightTwips;
        warnOnError(core::LoadViews(services.files, app.DataFolder, views, monitors, context), "The views");
    };
    steps.LoadAutoCleanOptions = [this] {
        warnOnError(core::LoadAutoCleanOptions(services.files, app.DataFolder, views), "AutoClean.dat");
    };
    steps.FillTrayIconData = [this] { tray.FillTrayIconData(settings.Record.CaptureMode, app.ProgramTitle); };
    steps.AddTrayIcon = [this] { tray.Add(); };
    steps.ResetWindowPlacement = [this] {
        const auto placement = core::ResetWindowPlacement(services.files, app.DataFolder, views, monitors,
                                                          settings.Record.CurrentView, 2);
        warnOnError(placement.error, "The default window placement");
        if (!placement.ok()) return;
        const core::WindowGeometry& g = placement.value;
        mainWindow.SetGeometry(core::GridWindow::Main,
                               QRect(core::roundToLong(g.Left), core::roundToLong(g.Top),
                                     core::roundToLong(g.Width), core::roundToLong(g.Height)));
    };
    // Later starts begin minimised until the user changes the option.
    steps.FinishFirstRun = [this] {
        settings.Record.SettingsExisted = 1;
        settings.Record.StartMinimized = 1;
        saveSettings();
    };
    steps.ShowWelcome = [this] { showWelcome(); };
    steps.Settings = [this] {
        const core::SettingsRecord& r = settings.Record;
        return core::StartUpSettings{.SlotNumberColor = r.SlotNumberColor,
                                     .StartMinimized = r.StartMinimized != 0,
                                     .PlannerAtStart = r.PlannerAtStart,
                                     .SettingsExisted = r.SettingsExisted != 0};
    };
    steps.CurrentViewName = [this] { return QStringLiteral("View %1").arg(settings.Record.CurrentView + 1); };
    steps.CurrentSheet = [this] { return int(views.CurrentView.Sheet); };
}

void Application::State::showWelcome() {
    look.MainMonitorIndex = views.MainMonitorIndex;
    auto* window =
        new core::NewUser(look, services.shell, mainWindow.window(), [this] { return app.StartupDone; });
    welcome = window;
    window->show();
}

void Application::State::wireTimersAndTray() {
    icons.setTrayIcon(&tray);
    icons.setCloudRefresh(&cloudRefresh);
    icons.services().SaveSettings = [this] { saveSettings(); };
    icons.services().UnloadMainWindow = [this] { mainWindow.SetVisible(core::GridWindow::Main, false); };
    icons.services().FinalShutdown = [this] { road.TimerShutdown_Timer(); };

    cloudRefresh.services().Folders = [this] { return cloudFolders(); };

    core::TrayHandlers& handlers = tray.handlers();
    handlers.BringModalWindowForward = [this] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        services.sound.playExclamation();
        modal->raise();
        modal->activateWindow();
        return true;
    };
    handlers.CaptureOn = [this] { return settings.Record.CaptureMode != 0; };
    handlers.ShowMenu = [this](QPoint at, const QList<core::TrayMenuItem>& items) {
        showTrayMenu(at, items);
    };
}

void Application::State::showTrayMenu(QPoint at, const QList<core::TrayMenuItem>& items) {
    QMenu menu;
    for (const core::TrayMenuItem& item : items) {
        if (item.separatorBefore) menu.addSeparator();
        QAction* action = menu.addAction(item.text);
        QObject::connect(action, &QAction::triggered, &menu, [this, item] { runTrayCommand(item); });
    }
    if (QWidget* window = mainWindow.window()) window->activateWindow();
    menu.exec(at);
}

void Application::State::runTrayCommand(const core::TrayMenuItem& item) {
    core::TrayCommandTargets targets{.mainWindow = mainWindow,
                                     .settings = settings,
                                     .state = app,
                                     .SaveSettings = [this] { saveSettings(); },
                                     .Exit = [this] { road.RequestClose(core::CloseReason::Confirmed); }};
    core::RunTrayCommand(item, targets);
}

void Application::State::wireShutdown() {
    road.setTrayIcon(&tray);
    core::ShutdownServices& steps = road.services();
    steps.AskShutdown = [this] {
        QWidget* window = mainWindow.window();
        core::ShutdownForm form(look, window ? window->frameGeometry() : QRect());
        return form.exec() == QDialog::Accepted;
    };
    // ScalerCode.ClearClipboardSlots without asking: every slot's files go.
    steps.ClearClipboardSlots = [this] {
        const QString clipsFolder = clipFolders().clipsFolder;
        for (int slot = 0; slot < core::kSlotCount; ++slot) {
            const core::ClipFileSet clip = core::slotFiles(clipsFolder, slot);
            for (const QString& path : {clip.data, clip.description, clip.layer}) files.DeleteDataFile(path);
        }
    };
    steps.UnloadMainWindow = [this] {
        if (main_window::EditWindow* window = mainWindow.window()) window->unload();
    };
    steps.EndProcess = [](int exitCode) { QCoreApplication::exit(exitCode); };

    // The program's own close (the application quitting) is an "Exit": no question.
    if (main_window::EditWindow* window = mainWindow.window()) {
        window->setCloseHandler([this](main_window::EditWindow::CloseSource source) {
            road.RequestClose(source == main_window::EditWindow::CloseSource::CloseBox
                                  ? core::CloseReason::CloseBox
                                  : core::CloseReason::Confirmed);
        });
    }
    mainWindow.setQueryUnload([this](core::CloseRequest request) {
        const auto reason = request == core::CloseRequest::Forced ? core::CloseReason::Confirmed
                                                                  : core::CloseReason::CloseBox;
        return road.RequestClose(reason) == core::CloseOutcome::Closing;
    });
}

Application::Application() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.look.bindDialogResult(s.app.DialogResult);
    s.look.ProgramIcon = programIcon();
    s.files.hooks().showRefusal = [&s](core::RefusalKind kind) {
        core::RefusalWindow window(core::refusalContent(kind, s.app), s.services);
        window.exec();
    };
    // The one road out after a data file stayed unreachable. During start-up, StartUp::Main
    // sees the flag and returns; afterwards the program ends by the shutdown road.
    s.files.hooks().emergencyExit = [&s] {
        if (s.app.StartupDone) s.road.RequestClose(core::CloseReason::Emergency);
    };
    // The cloud client may be the one holding a busy file: it runs while the layer waits.
    s.files.hooks().resumeCloudSync = [&s] { s.cloud.LetRunWhileWaiting(); };
    s.files.hooks().pauseCloudSync = [&s] { s.cloud.HoldAgainAfterWait(); };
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
    s.startUp = std::make_unique<core::StartUp>(s.services, s.app, s.files, *s.instances, s.inbox,
                                                s.mainWindow, nullptr);
    s.wireStartUp();
    s.wireTimersAndTray();

    // A signal during the start is kept until the program runs; it then ends by the road.
    bool terminated = false;
    s.sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    QObject::connect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, s.sessionEnd.get(),
                     [&terminated] { terminated = true; });
    const core::StartResult result = s.startUp->Main(environment);
    QObject::disconnect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, nullptr, nullptr);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;

    // The program lives in the notification area: no closed window ends it, only the road.
    QApplication::setQuitOnLastWindowClosed(false);
    s.wireShutdown();
    s.icons.MainWindowLoaded();

    QObject::connect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, s.sessionEnd.get(),
                     [&s] { s.road.RequestClose(core::CloseReason::Terminated); });
    if (terminated) s.road.RequestClose(core::CloseReason::Terminated);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, s.sessionEnd.get(),
                     [&s](QSessionManager&) { s.road.RequestClose(core::CloseReason::SessionEnd); });
    // Whatever ends the event loop, the final shutdown has run when it returns.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, s.sessionEnd.get(), [&s] { s.road.FinishNow(); });
    return std::nullopt;
}

QWidget* Application::mainWindow() const {
    return state_->mainWindow.window();
}

QWidget* Application::welcomeWindow() const {
    return state_->welcome.data();
}

core::CommandInbox& Application::inbox() {
    return state_->inbox;
}

const core::AppState& Application::state() const {
    return state_->app;
}

const core::SettingsState& Application::settings() const {
    return state_->settings;
}

core::FileLayer& Application::fileLayer() {
    return state_->files;
}

core::Icons& Application::icons() {
    return state_->icons;
}

core::TrayIcon& Application::trayIcon() {
    return state_->tray;
}

core::ShutdownRoad& Application::shutdownRoad() {
    return state_->road;
}

void Application::runTrayCommand(const core::TrayMenuItem& item) {
    state_->runTrayCommand(item);
}

void Application::endSession() {
    state_->road.RequestClose(core::CloseReason::SessionEnd);
}

}  // namespace ovanta::app
