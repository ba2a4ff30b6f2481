#include "app/application.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

#include "app/program_icons.h"
#include "app/stand_in_ports.h"
#include "capture_paste/clip_capture.h"
#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/date_stamp.h"
#include "capture_paste/keyboard_hook.h"
#include "capture_paste/keyboard_hook_control.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/paste_road.h"
#include "capture_paste/picture_auto_save.h"
#include "capture_paste/screen_edge.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/window_toggle.h"
#include "core/store/app_state.h"
#include "core/clipboard/auto_clean.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_paths.h"
#include "core/formats/clipboard_conversions.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/store/clipboard_slots.h"
#include "core/store/cloud_refresh.h"
#include "core/store/cloud_sync.h"
#include "core/store/data_file_system.h"
#include "core/store/data_folders.h"
#include "core/store/file_layer.h"
#include "core/look/first_run_windows.h"
#include "core/session/icons.h"
#include "core/formats/instance_command.h"
#include "core/look/look_environment.h"
#include "core/session/monitor_watch.h"
#include "core/session/moving_steps.h"
#include "core/store/numbered_names.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/session/record_steps.h"
#include "core/look/refusal_window.h"
#include "core/clipboard/reporter_form.h"
#include "core/formats/settings_record.h"
#include "core/store/settings_store.h"
#include "core/session/sounds.h"
#include "core/session/shutdown.h"
#include "core/session/single_instance.h"
#include "core/session/start_up.h"
#include "core/session/time_texts.h"
#include "core/session/tray_icon.h"
#include "core/store/view_names.h"
#include "core/store/view_store.h"
#include "main_window/cell_paste.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "platform/linux/linux_file_dialogs.h"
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

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

}  // namespace

// The clip the graphics editor waits for: PickedClipFile is "1" while it waits.
struct PickedClip {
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
    // The keyboard watcher: hot-key clips, typed macros, the main hot key and Print Screen.
    capture_paste::KeyboardHook keyboardHook{
        app, services.globalKeys, services.keyInjector, services.clock, services.windows, dataFiles};
    capture_paste::KeystrokeSender keystrokes{services.keyInjector, services.globalKeys, services.clock,
                                              keyboardHook};
    main_window::EngineCellPaste cellPaste{app, services, dataFiles, keystrokes, sounds};
    PickedClip picked;
    QStringList viewNames;
    main_window::EditWindowPort mainWindow{main_window::EditContext{
        look, app, dataFiles, services.clock, cellPaste,
        main_window::ClickShared{app.DialogResult, app.MarkedGrid, app.PasteSpecialMode, app.PastePlainMode,
                                 app.PasteIntoTarget, app.InvertMinimize, app.ClipText, app.ResultText,
                                 picked.PickedClipFile, picked.PickedClipThumb},
        [this] { return viewNames.value(app.Settings.Record.CurrentView); }}};
    // The main window's companions and work that are not built yet.
    StandInMainWindow mainWindowStandIn;
    std::unique_ptr<core::StartUp> startUp;
    core::CloudSync cloud{services.processes, app, app.Settings};
    core::CloudRefresh cloudRefresh{services.files, files, app, cloud, mainWindow, nullptr};
    core::Icons icons{services, app, app.Settings,
                      core::IconsPorts{.mainWindow = mainWindow,
                                       .floatingColumn = mainWindowStandIn,
                                       .preview = mainWindowStandIn,
                                       .edgeTab = mainWindowStandIn,
                                       .screenMarker = mainWindowStandIn,
                                       .rebuild = mainWindowStandIn}};
    core::TrayIcon tray{services.tray, services.clock, mainWindow, programIcon(), greyProgramIcon()};
    core::ShutdownRoad road{services,
                            app,
                            app.Settings,
                            files,
                            icons,
                            cloud,
                            core::ShutdownPorts{.mainWindow = mainWindow,
                                                .floatingColumn = mainWindowStandIn,
                                                .preview = mainWindowStandIn,
                                                .screenMarker = mainWindowStandIn}};
    std::unique_ptr<platform::SessionEndWatcher> sessionEnd;

    // The clipboard, the watcher and the capture.
    core::ClipboardGuard guard{platform->platform().clipboard, platform->platform().clock, app.ProgramTitle};
    core::OwnClipboardMarker marker{guard};
    core::AutoClipNames autoNames;
    std::unique_ptr<core::ClipboardSlots> clipSlots;
    std::unique_ptr<core::ClipRings> rings;
    std::unique_ptr<capture_paste::ClipCapture> capture;
    std::unique_ptr<capture_paste::ClipboardWatcher> watcher;

    // The way back from a clip into the user's window, with what stands in for the script
    // language, the text tools and the data protection until they exist.
    StandInScriptPort script;
    StandInTextEditorPort editor;
    StandInProtectionPort protection;
    std::unique_ptr<capture_paste::PasteRoad> paste;
    std::unique_ptr<capture_paste::SplitClipPlayer> splitPlayer;
    void startPasteRoad();
    // The paste engine behind a cell click, once the paste road is made.
    void connectCellPaste();

    QPointer<QWidget> welcome;

    ~State() { delete welcome.data(); }

    void saveSettings() {
        warnOnError(core::SaveSettings(dataFiles, app.DataFolder, app.ClipDataFolder, app.Settings),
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

    // The main hot key's window toggle, the screen-edge tab and the automatic picture saving.
    std::unique_ptr<capture_paste::WindowToggle> toggle;
    std::unique_ptr<capture_paste::EdgeWatcher> edges;
    platform::LinuxFileDialogs fileDialogs;
    core::NumberedNames numberedNames;
    std::unique_ptr<capture_paste::PictureAutoSaver> autoSaver;
    void startKeyboardWatcher();
    // Print Screen copies the desktop, as the clipboard's picture; the capture that follows
    // saves it.
    void copyScreenshot();

    // Builds the watcher and the capture over the folders that start-up settled.
    void startWatcher();
};

void Application::State::startWatcher() {
    platform::Platform& services = platform->platform();
    const core::ClipFolders folders = core::ClipFolders::under(app.DataFolder, app.ClipDataFolder);
    files.EnsureFolder(folders.clipsFolder + QLatin1Char('/'));
    files.EnsureFolder(folders.historyFolder + QLatin1Char('/'));
    if (app.EmergencyExit) return;
    clipSlots = std::make_unique<core::ClipboardSlots>(dataFiles, folders.clipsFolder);
    clipSlots->ReloadClipboardSlots([this](const QString& name) { return mainWindow.FitCellCaption(name); });
    for (int slot = 0; slot < core::kSlotCount; ++slot)
        mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot},
                                  clipSlots->row().cells[slot].caption);
    rings = std::make_unique<core::ClipRings>(dataFiles, folders);
    rings->FindRingPositions();
    capture_paste::CaptureServices captureServices;
    captureServices.AutoSaveGraphic = [this](int slot, const QString& name) {
        if (!autoSaver || !clipSlots) return;
        const core::ClipFileSet slotFiles = core::slotFiles(clipSlots->folder(), slot);
        QString baseName = name;
        autoSaver->AutoSaveGraphic({slotFiles.data, slotFiles.description,
                                    mainWindow.CellCaption({core::CellGrid::ClipboardSlots, slot})},
                                   baseName);
    };
    capture = std::make_unique<capture_paste::ClipCapture>(capture_paste::CaptureContext{
        services, app, files, guard, marker, *clipSlots, *rings, mainWindow, mainWindow, mainWindowStandIn,
        mainWindowStandIn, app.Settings, app.Views, autoNames, nullptr, nullptr, nullptr, captureServices});
    capture_paste::WatcherServices watcherServices;
    watcherServices.TakeRelayoutPending = [this] {
        main_window::EditWindow* window = mainWindow.window();
        return window && window->TakeRelayoutPending();
    };
    watcherServices.MainCaptionText = [this] {
        main_window::EditWindow* window = mainWindow.window();
        return window ? window->MainCaptionText() : QString();
    };
    watcherServices.RefreshKeyboardHook = [this] { keyboardHook.RefreshKeyboardHook(); };
    watcherServices.PasteClipById = [this](const QString& id) { return paste->commands.PasteClipById(id); };
    watcher = std::make_unique<capture_paste::ClipboardWatcher>(
        capture_paste::WatcherContext{services, app, files, inbox, mainWindow, mainWindowStandIn, guard,
                                      marker, *clipSlots, app.Settings, app.Views, nullptr, nullptr,
                                      watcherServices},
        *capture);
    watcher->LoadExcludeList();
}

void Application::State::startPasteRoad() {
    paste = std::make_unique<capture_paste::PasteRoad>(
        app, platform->platform(), dataFiles, guard, marker,
        capture_paste::PastePorts{script, editor, protection, keyboardHook});
    paste->engine.hooks().autoCleanText = [this](const QString& text) {
        return core::AutoCleanText(text, app.Views.AutoCleanOptions, editor, &script);
    };
    paste->engine.hooks().setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); };
    platform::Platform& p = platform->platform();
    splitPlayer = std::make_unique<capture_paste::SplitClipPlayer>(
        app, paste->sender, paste->keyClips, p.clipboard, p.windows, p.clock, p.messageBox, p.sound,
        core::joinPath(app.ProgramFolder, QStringLiteral("pop.wav")),
        capture_paste::SplitPlayerHooks{
            .properCase = [this](const QString& text) { return script.ProperCase(text); },
            .minimiseMainWindow = [this] { mainWindow.SetState(core::WindowState::Minimized); },
            .putOwnClipboardMarker = [this] { marker.PutOwnClipboardMarker(); },
            .switchClipboardTimerOn =
                [this] { mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true); },
            .setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); },
        });
    const auto playSplitClip = [this](const QString& text) { splitPlayer->PlaySplitClip(text); };
    paste->engine.hooks().playSplitClip = playSplitClip;
    paste->activation.hooks().playSplitClip = playSplitClip;
    paste->engine.hooks().expandDateStamp = [this](const QString& text) {
        return capture_paste::ExpandDateStamp(text, platform->platform().clock);
    };
    paste->variants.hooks() = capture_paste::VariantHooks{
        .setWatcherEnabled =
            [this](bool on) { mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, on); },
        .setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(busy); },
        .minimizeMainWindow = [this] { mainWindow.SetState(core::WindowState::Minimized); },
    };
}

void Application::State::connectCellPaste() {
    main_window::EngineCellPaste::Engine& engine = cellPaste.engine();
    engine.LoadClipText = [this](const QString& clip, const QString& thumb) {
        paste->activation.LoadClipText(clip, thumb);
    };
    engine.UseClip = [this](const QString& clip, const QString& thumb) {
        paste->activation.UseClip(clip, thumb);
    };
    engine.SetOwnText = [this](const QString& text) {
        capture_paste::SetOwnClipboardContents(
            guard, marker, {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
    };
    engine.PasteVariant = [this](int mode, const QString& clip, const QString& thumb) {
        capture_paste::PasteVariants& variants = paste->variants;
        switch (mode) {
            case 1:
                variants.PasteUpperCase(clip, thumb);
                break;
            case 2:
                variants.PasteLowerCase(clip, thumb);
                break;
            case 3:
                variants.PasteProperCase(clip, thumb);
                break;
            case 4:
                variants.PasteToDosWindow(clip, thumb);
                break;
            case 5:
                variants.PasteForHtmlEditor(clip, thumb);
                break;
            default:
                break;
        }
    };
}

core::ClipFolders Application::State::clipFolders() const {
    // With only the sheets synchronised, the slots, the history and the deleted clips stay
    // beside the settings.
    const bool localRings =
        app.Settings.Record.OneDriveSyncScope == 1 && core::IsCloudDataFolder(app.ClipDataFolder);
    return core::ClipFolders::under(localRings ? app.DataFolder : app.ClipDataFolder, app.ClipDataFolder);
}

core::CloudRefreshFolders Application::State::cloudFolders() const {
    const core::ClipFolders folders = clipFolders();
    core::CloudRefreshFolders cloud;
    cloud.ClipsFolder = folders.clipsFolder;
    cloud.SheetFolder = folders.sheetFolder(app.Views.CurrentView.Sheet);
    cloud.ClipDataFolder = app.ClipDataFolder;
    cloud.PlannerFolder = core::joinPath(app.ClipDataFolder, QStringLiteral("Group97"));
    cloud.MacroFolder = core::joinPath(app.ClipDataFolder, QStringLiteral("Group21"));
    cloud.DeletedFolder = folders.deletedFolder;
    return cloud;
}

void Application::State::showWelcome() {
    look.MainMonitorIndex = app.Views.MainMonitorIndex;
    auto* window =
        new core::NewUser(look, services.shell, mainWindow.window(), [this] { return app.StartupDone; });
    welcome = window;
    window->show();
}

void Application::State::wireTimersAndTray() {
    icons.setTrayIcon(&tray);
    icons.setCloudRefresh(&cloudRefresh);
    icons.services().SaveSettings = [this] { saveSettings(); };
    icons.services().UnloadMainWindow = [this] { mainWindow.SetVisible(false); };
    icons.services().FinalShutdown = [this] { road.endProgram(); };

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
    handlers.CaptureOn = [this] { return app.Settings.Record.CaptureMode != 0; };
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
                                     .menuCommands = mainWindowStandIn,
                                     .settings = app.Settings,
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
    // The clipboard slots cleared without asking: every slot's files go.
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

void Application::State::wireStartUp() {
    core::StartUpServices& steps = startUp->services();
    steps.FillTrayIconData = [this] {
        tray.FillTrayIconData(app.Settings.Record.CaptureMode, app.ProgramTitle);
    };
    steps.AddTrayIcon = [this] { tray.Add(); };
    // The default placement goes into all ten views and the window takes it.
    steps.ResetWindowPlacement = [this] {
        const auto placement = core::ResetWindowPlacement(dataFiles, app.DataFolder, app.Views, app.Monitors,
                                                          app.Settings.Record.CurrentView, 2);
        warnOnError(placement.error, "The default window placement");
        if (!placement.ok()) return;
        const core::WindowGeometry& g = placement.value;
        mainWindow.SetGeometry(QRect(core::roundToLong(g.Left), core::roundToLong(g.Top),
                                     core::roundToLong(g.Width), core::roundToLong(g.Height)));
    };
    steps.ShowWelcome = [this] { showWelcome(); };
}

void Application::State::startKeyboardWatcher() {
    platform::Platform& services = platform->platform();
    toggle =
        std::make_unique<capture_paste::WindowToggle>(app, mainWindow, mainWindowStandIn, mainWindowStandIn,
                                                      services.windows, services.clock, keyboardHook);
    toggle->callbacks().mainWindowId = [this] {
        return mainWindow.window() ? platform::WindowId(mainWindow.window()->winId()) : platform::WindowId(0);
    };
    edges = std::make_unique<capture_paste::EdgeWatcher>(app, mainWindow, mainWindowStandIn, services.windows,
                                                         services.clock);
    autoSaver = std::make_unique<capture_paste::PictureAutoSaver>(
        app, services.files, fileDialogs, services.messageBox, services.clock, numberedNames);
    autoSaver->picturesFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    autoSaver->saveSettings = [this] {
        core::SaveSettings(dataFiles, app.DataFolder, app.ClipDataFolder, app.Settings);
    };
    autoSaver->dialogOwner = [this]() -> QWidget* { return mainWindow.window(); };

    capture_paste::KeyboardHookCallbacks& hooks = keyboardHook.callbacks();
    hooks.paste = [this](const QString& dataFile, const QString& descriptionFile) {
        if (!paste) return;
        app.PasteIntoTarget = 1;
        app.RequestCode = core::request_code::kLoadClipText;
        paste->activation.UseClip(dataFile, descriptionFile);
    };
    hooks.enableClipboardWatcher = [this] {
        mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    };
    // The windows the main hot key serves first belong to subsystems still to come.
    hooks.mainHotKeyReleased = [this] {
        if (capture_paste::chooseMainHotKeyAction({}) == capture_paste::MainHotKeyAction::ToggleWindows)
            mainWindow.SetTimerEnabled(core::MainWindowTimer::HotKeyToggle, true);
    };
    hooks.printScreen = [this] {
        if (!capture_paste::savesScreenshots(app.Settings.Record.AutoSavePictures)) return;
        // After the key has gone up, as the desktop's own screenshot would be.
        QTimer::singleShot(capture_paste::KeyboardHook::kTimerHotKeysMs, [this] { copyScreenshot(); });
    };
    // Not inside the watcher's own call: the message box waits for the user.
    hooks.tellUser = [this](const QString& message) {
        QTimer::singleShot(0, [this, message] {
            platform->platform().messageBox.show(message, platform::MessageStyle::Ok);
        });
    };
}

void Application::State::copyScreenshot() {
    const QImage desktop = capture_paste::grabDesktop();
    if (desktop.isNull()) return;
    guard.setContents({{platform::clipboard_format::Dib, core::imageToDib(desktop)}});
    app.ScreenshotPending = true;
    mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
}

Application::Application() : state_(std::make_unique<State>()) {
    State& s = *state_;
    s.look.bindDialogResult(s.app.DialogResult);
    s.look.ProgramIcon = programIcon();
    s.look.pointerPosition = [] { return QCursor::pos(); };
    s.look.leftButtonDown = [] { return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton); };
    s.files.hooks().showRefusal = [&s](core::RefusalKind kind) {
        core::RefusalWindow window(core::refusalContent(kind, s.app), s.platform->platform());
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

    s.guard.showReport = [&s](const core::LockedReportContent& content, const std::function<bool()>& freed) {
        s.platform->platform().sound.playExclamation();
        return core::ReporterForm::Show(content, freed);
    };
    s.guard.endThisProgram = [&s] { s.road.RequestClose(core::CloseReason::Confirmed); };
    s.mainWindow.hooks().clipboardTick = [&s] {
        if (s.watcher) s.watcher->tick();
    };
    constexpr int kHookAndEdgeTimersMs = 100;
    s.mainWindow.setTimerAction(core::MainWindowTimer::HotKeyToggle, kHookAndEdgeTimersMs, [&s] {
        if (s.toggle) s.toggle->toggleWindows();
    });
    s.mainWindow.setTimerAction(core::MainWindowTimer::EdgeWatch, kHookAndEdgeTimersMs, [&s] {
        if (s.edges) s.edges->checkEdges();
    });
    s.mainWindow.setTimerAction(core::MainWindowTimer::EdgeTabLeave, kHookAndEdgeTimersMs, [&s] {
        if (s.edges) s.edges->checkTabLeft();
    });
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
    s.startUp =
        std::make_unique<core::StartUp>(s.platform->platform(), s.app, s.files, *s.instances, s.inbox,
                                        core::StartUpWindows{s.mainWindow, s.mainWindow, s.mainWindowStandIn,
                                                             s.mainWindowStandIn, s.mainWindowStandIn},
                                        nullptr);
    core::StartUpServices& services = s.startUp->services();
    core::AddRecordSteps(services, s.app, s.dataFiles, s.platform->platform().screens);
    core::AddMovingSteps(services, s.app, s.dataFiles);
    addMainWindowSteps(services);
    services.RegisterClipFormats = [&s] { s.marker.RegisterClipFormats(); };
    // What is on the clipboard at start was copied before: it is never captured.
    services.PutOwnClipboardMarker = [&s] { s.marker.PutOwnClipboardMarker(); };
    s.wireStartUp();
    s.wireTimersAndTray();

    // A signal during the start is kept until the program runs; it then ends by the road.
    bool terminated = false;
    s.sessionEnd = std::make_unique<platform::SessionEndWatcher>();
    QObject::connect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, s.sessionEnd.get(),
                     [&terminated] { terminated = true; });
    s.startKeyboardWatcher();
    services.RearmHotKeys = [&s] { s.keyboardHook.RearmHotKeys(); };
    const core::StartResult result = s.startUp->Main(environment);
    QObject::disconnect(s.sessionEnd.get(), &platform::SessionEndWatcher::sessionEnding, nullptr, nullptr);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;
    // The pastes and the watcher need the folders that start-up settled; the watcher's tick
    // pastes a second instance's clips through the paste road.
    s.startPasteRoad();
    s.connectCellPaste();
    s.startWatcher();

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

capture_paste::PasteRoad* Application::paste() {
    return state_->paste.get();
}

QWidget* Application::welcomeWindow() const {
    return state_->welcome.data();
}

const core::SettingsState& Application::settings() const {
    return state_->app.Settings;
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
