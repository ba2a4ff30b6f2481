#include "app/application.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>

#include "app/edit_window_port.h"
#include "app/stand_in_ports.h"
#include "capture_paste/clip_capture.h"
#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/keyboard_hook.h"
#include "capture_paste/paste_road.h"
#include "capture_paste/picture_auto_save.h"
#include "capture_paste/screen_edge.h"
#include "capture_paste/window_toggle.h"
#include "core/app_state.h"
#include "core/auto_clean.h"
#include "core/clip_rings.h"
#include "core/clipboard_conversions.h"
#include "core/clipboard_guard.h"
#include "core/clipboard_slots.h"
#include "core/data_file_system.h"
#include "core/data_folders.h"
#include "core/file_layer.h"
#include "core/instance_command.h"
#include "core/numbered_names.h"
#include "core/own_clipboard_marker.h"
#include "core/record_steps.h"
#include "core/refusal_window.h"
#include "core/reporter_form.h"
#include "core/settings_record.h"
#include "core/settings_store.h"
#include "core/single_instance.h"
#include "core/start_up.h"
#include "core/view_store.h"
#include "main_window/edit_window.h"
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
    // The keyboard watcher: hot-key clips, typed macros, the main hot key and Print Screen.
    capture_paste::KeyboardHook keyboardHook{app,
                                             platform->platform().globalKeys,
                                             platform->platform().keyInjector,
                                             platform->platform().clock,
                                             platform->platform().windows,
                                             dataFiles};
    std::unique_ptr<capture_paste::PasteRoad> paste;
    void startPasteRoad();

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
    clipSlots = std::make_unique<core::ClipboardSlots>(services.files, folders.clipsFolder);
    clipSlots->ReloadClipboardSlots();
    for (int slot = 0; slot < core::kSlotCount; ++slot)
        mainWindow.SetCellCaption({core::CellGrid::ClipboardSlots, slot},
                                  clipSlots->row().cells[slot].caption);
    rings = std::make_unique<core::ClipRings>(services.files, folders);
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
        services, app, files, guard, marker, *clipSlots, *rings, mainWindow, app.Settings, app.Views,
        autoNames, nullptr, nullptr, nullptr, captureServices});
    capture_paste::WatcherServices watcherServices;
    watcherServices.RefreshKeyboardHook = [this] { keyboardHook.RefreshKeyboardHook(); };
    watcherServices.PasteClipById = [this](const QString& id) { return paste->commands.PasteClipById(id); };
    watcher = std::make_unique<capture_paste::ClipboardWatcher>(
        capture_paste::WatcherContext{services, app, files, inbox, mainWindow, guard, marker, *clipSlots,
                                      app.Settings, app.Views, nullptr, nullptr, watcherServices},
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
    paste->engine.hooks().setBusyPointer = [this](bool busy) {
        mainWindow.SetBusyPointer(core::GridWindow::Main, busy);
    };
    paste->variants.hooks() = capture_paste::VariantHooks{
        .setWatcherEnabled =
            [this](bool on) { mainWindow.SetTimerEnabled(core::MainWindowTimer::Timer1, on); },
        .setBusyPointer = [this](bool busy) { mainWindow.SetBusyPointer(core::GridWindow::Main, busy); },
        .minimizeMainWindow =
            [this] { mainWindow.SetState(core::GridWindow::Main, core::WindowState::Minimized); },
    };
}

void Application::State::startKeyboardWatcher() {
    platform::Platform& services = platform->platform();
    toggle = std::make_unique<capture_paste::WindowToggle>(app, mainWindow, services.windows, services.clock,
                                                           keyboardHook);
    toggle->callbacks().mainWindowId = [this] {
        return mainWindow.window() ? platform::WindowId(mainWindow.window()->winId()) : platform::WindowId(0);
    };
    edges = std::make_unique<capture_paste::EdgeWatcher>(app, mainWindow, services.windows, services.clock);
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
        app.RequestCode = 14;
        paste->activation.UseClip(dataFile, descriptionFile);
    };
    hooks.enableClipboardWatcher = [this] {
        mainWindow.SetTimerEnabled(core::MainWindowTimer::Timer1, true);
    };
    // The windows the main hot key serves first belong to subsystems still to come.
    hooks.mainHotKeyReleased = [this] {
        if (capture_paste::chooseMainHotKeyAction({}) == capture_paste::MainHotKeyAction::ToggleWindows)
            mainWindow.SetTimerEnabled(core::MainWindowTimer::TimerHook, true);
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
    mainWindow.SetTimerEnabled(core::MainWindowTimer::Timer1, true);
}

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

    s.guard.showReport = [&s](const core::LockedReportContent& content, const std::function<bool()>& freed) {
        s.platform->platform().sound.playExclamation();
        return core::ReporterForm::Show(content, freed);
    };
    s.guard.endThisProgram = [&s] {
        if (QWidget* window = s.mainWindow.window()) window->close();
    };
    s.mainWindow.setTimerAction(core::MainWindowTimer::Timer1, capture_paste::kTimer1IntervalMs, [&s] {
        if (s.watcher) s.watcher->Timer1_Timer();
    });
    constexpr int kHookAndEdgeTimersMs = 100;
    s.mainWindow.setTimerAction(core::MainWindowTimer::TimerHook, kHookAndEdgeTimersMs, [&s] {
        if (s.toggle) s.toggle->TimerHook_Timer();
    });
    s.mainWindow.setTimerAction(core::MainWindowTimer::TimerEdge, kHookAndEdgeTimersMs, [&s] {
        if (s.edges) s.edges->TimerEdge_Timer();
    });
    s.mainWindow.setTimerAction(core::MainWindowTimer::TimerEdgeOff, kHookAndEdgeTimersMs, [&s] {
        if (s.edges) s.edges->TimerEdgeOff_Timer();
    });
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
    core::StartUpServices& services = s.startUp->services();
    core::AddRecordSteps(services, s.app, s.dataFiles, s.platform->platform().screens);
    services.RegisterClipFormats = [&s] { s.marker.RegisterClipFormats(); };
    // What is on the clipboard at start was copied before: it is never captured.
    services.PutOwnClipboardMarker = [&s] { s.marker.PutOwnClipboardMarker(); };
    s.startKeyboardWatcher();
    services.RearmHotKeys = [&s] { s.keyboardHook.RearmHotKeys(); };
    const core::StartResult result = s.startUp->Main(environment);
    if (result.outcome != core::StartOutcome::Running) return result.exitCode;
    // The pastes and the watcher need the folders that start-up settled; the watcher's tick
    // pastes a second instance's clips through the paste road.
    s.startPasteRoad();
    s.startWatcher();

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
