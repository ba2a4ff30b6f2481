#include "app/application.h"
#include "app/modal_windows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTextLayout>
#include <QThreadPool>

#include <array>
#include <thread>

#include "app/program.h"
#include "app/program_year_planner.h"
#include "core/formats/clip_seal.h"
#include "core/formats/instance_command.h"
#include "core/formats/settings_record.h"
#include "core/look/look_types.h"
#include "core/session/program_files.h"
#include "core/session/shutdown.h"
#include "core/session/single_instance.h"
#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "core/store/data_folders.h"
#include "core/store/folder_listing_ahead.h"
#include "core/store/store_recovery.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_file_dialogs.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_platform.h"

namespace ovanta::app {

void prepareQtEnvironment() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_AUTO_SCREEN_SCALE_FACTOR", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Images go to the X server in the request, not through shared memory: a repaint over a
    // place the server may still be reading from would otherwise wait on a round trip first,
    // twice a second while a caption flashes.
    qputenv("QT_XCB_NO_MITSHM", "1");
}

namespace {

constexpr int kIdlePoolThreadMs = 1000;

// The application-data folder of this account, from the environment alone.
QString appDataFolder() {
    return core::appDataFolder(qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath());
}

// The folders the start's recovery lists, in the store where a start finds it unless "Data.dir"
// has moved it; none when it has.
QStringList recoveryFoldersAhead(platform::FileSystem& files) {
    QString appData = appDataFolder();
    while (appData.endsWith(QLatin1Char('/'))) appData.chop(1);
    const QString dataFolder = appData + QLatin1Char('/') + core::DataFolders::kRootFolders;
    if (files.exists(dataFolder + core::DataFolders::kDataDirFile)) return {};
    const QString clipData = dataFolder + core::DataFolders::kDefaultClipFolder;
    return core::recoveryListedFolders(core::storeRootsFor(dataFolder, clipData, 0));
}

}  // namespace

std::optional<int> handOverToRunningInstance(const QStringList& arguments) {
    const QString dataFolder = appDataFolder() + QLatin1Char('/') + core::DataFolders::kRootFolders;
    // No data folder yet: nothing can be running on it.
    if (!QDir(dataFolder).exists()) return std::nullopt;
    core::LocalInstanceChannel instances(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // The lock is given back at once: the start proper takes it again.
    // A lock that cannot be made is held by nobody: the start proper reports the data folder.
    if (instances.TryBecomeOnlyInstance(dataFolder) || instances.LockRefused()) return std::nullopt;
    if (instances.HandOver(core::InstanceCommandText(arguments))) return 0;
    qWarning("Another instance of the program holds the data folder but does not answer.");
    return 1;
}

namespace {

// The first text laid out waits for the font database (every installed font and fontconfig's
// caches are read), and the first text in each font for its list of stand-ins (fontconfig sorts
// every installed font for it). A thread does both for the program's own font and the
// application's while the store and the window are being prepared.
std::jthread readFontsAhead() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
    const QString programFont = core::lookSettingsOf(core::defaultSettingsRecord()).MainFontName;
    return std::jthread([fonts = std::array{QFont(programFont), QGuiApplication::font()}] {
        for (const QFont& font : fonts) {
            QTextLayout layout(QStringLiteral("Ovanta"), font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
        }
    });
}

}  // namespace

struct Application::State {
    // First: the recovery's folders are listed while the rest is made. Joined last.
    platform::LinuxFileSystem aheadFiles;
    core::FolderListingAhead listingAhead{aheadFiles, recoveryFoldersAhead(aheadFiles)};
    std::jthread fonts = readFontsAhead();
    std::unique_ptr<platform::LinuxPlatform> platform = platform::makeLinuxPlatform();
    platform::LinuxFileDialogs fileDialogs;
    Program program{platform->platform(), fileDialogs, listingAhead};
};

Application::Application() : state_(std::make_unique<State>()) {}

Application::~Application() = default;

std::optional<int> Application::start(const QStringList& arguments) {
    // Qt's painting spreads large fills over the global pool's threads, which by default wait
    // half a minute for more: let them end soon after a burst of painting.
    QThreadPool::globalInstance()->setExpiryTimeout(kIdlePoolThreadMs);
    // Once, before anything needs a key; without it every road to a key refuses with a message.
    if (!core::CryptoReady())
        qWarning("The cryptography library could not be started: encrypted clips cannot be opened.");
    core::StartUpEnvironment environment;
    environment.ProgramFolder = core::programFilesFolder(QCoreApplication::applicationDirPath());
    environment.HomeFolder = QDir::homePath();
    environment.AppDataFolder = appDataFolder();
    environment.RuntimeFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    environment.Arguments = arguments;
    return state_->program.start(environment,
                                 std::make_unique<core::LocalInstanceChannel>(environment.RuntimeFolder));
}

QWidget* Application::mainWindow() const {
    return state_->program.editWindow();
}

main_window::EditWindow* Application::editWindow() const {
    return state_->program.editWindow();
}

main_window::KeyboardMethod& Application::keyboardMethod() {
    return state_->program.keyboardMethod();
}

core::MainMenuCommandsPort& Application::mainMenuCommands() {
    return state_->program.mainMenuCommands();
}

core::StartUp* Application::startUp() {
    return state_->program.startUp();
}

core::CommandInbox& Application::inbox() {
    return state_->program.inbox();
}

const core::AppState& Application::state() const {
    return state_->program.state();
}

const core::FolderListingAhead& Application::listingAhead() const {
    return state_->listingAhead;
}

core::FileLayer& Application::fileLayer() {
    return state_->program.fileLayer();
}

script::ScriptLanguage& Application::script() {
    return state_->program.script();
}

script::ScriptWindowsPort& Application::scriptWindows() {
    return state_->program.scriptWindows();
}

text_editor::EditorWindows& Application::editorWindows() {
    return state_->program.editorWindows();
}

graphics_editor::GraphicsEditor& Application::graphicsEditor() {
    return state_->program.graphicsEditor();
}

year_planner::YearPlanner& Application::yearPlanner() {
    return state_->program.yearPlanner();
}

ProgramPlannerCompanions& Application::plannerCompanions() {
    return state_->program.plannerCompanions();
}

picture_browser::PictureBrowsers& Application::pictureBrowsers() {
    return state_->program.pictureBrowsers();
}

capture_paste::PasteRoad* Application::paste() {
    return state_->program.paste();
}

QWidget* Application::welcomeWindow() const {
    return state_->program.welcomeWindow();
}

const core::SettingsState& Application::settings() const {
    return state_->program.state().Settings;
}

core::Icons& Application::icons() {
    return state_->program.icons();
}

core::TrayIcon& Application::trayIcon() {
    return state_->program.trayIcon();
}

core::ShutdownRoad& Application::shutdownRoad() {
    return state_->program.shutdownRoad();
}

core::ClipMoves* Application::moves() {
    return state_->program.moves();
}

core::SheetCopy* Application::sheetCopy() {
    return state_->program.sheetCopy();
}

void Application::runTrayCommand(const core::TrayMenuItem& item) {
    state_->program.runTrayCommand(item);
}

void Application::endSession() {
    state_->program.shutdownRoad().RequestClose(core::CloseReason::SessionEnd);
    CloseModalWindows();
}

}  // namespace ovanta::app
