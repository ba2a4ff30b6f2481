#include "core/session/shutdown.h"

#include "core/ports/floating_column_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/menus_options_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/protection_port.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/year_planner_port.h"
#include "core/session/icons.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/cloud_sync.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "platform/platform.h"

namespace ovanta::core {

namespace {

constexpr int kUserClosePauseMs = 100;

bool neverRefused(CloseReason reason) {
    return reason == CloseReason::SessionEnd || reason == CloseReason::Terminated ||
           reason == CloseReason::Emergency;
}

}  // namespace

ShutdownRoad::ShutdownRoad(platform::Platform& platform, AppState& state, SettingsState& settings,
                           FileLayer& fileLayer, Icons& icons, CloudSync& cloud, ShutdownPorts ports,
                           ShutdownServices services)
    : platform_(platform),
      state_(state),
      settings_(settings),
      fileLayer_(fileLayer),
      icons_(icons),
      cloud_(cloud),
      ports_(ports),
      services_(std::move(services)) {}

int ShutdownRoad::exitCode() const {
    return state_.EmergencyExit ? 1 : 0;
}

bool ShutdownRoad::refused(CloseReason reason) {
    if (ports_.script && ports_.script->IsScriptRunning()) {
        platform_.sound.playExclamation();
        platform_.messageBox.show(kScriptRunningMessage, platform::MessageStyle::Ok);
        return true;
    }
    if (ports_.pictureBrowser) {
        for (const PictureBrowser browser : {PictureBrowser::SlideShow3, PictureBrowser::SlideShow2}) {
            if (!ports_.pictureBrowser->IsOpen(browser)) continue;
            platform_.sound.playExclamation();
            ports_.pictureBrowser->Activate(browser);
            return true;
        }
    }
    // The graphics editor holds the main window hidden until it is left.
    if (state_.PictureEditorOpen) {
        platform_.sound.playExclamation();
        return true;
    }
    if (services_.PickedClipFile && *services_.PickedClipFile == QLatin1String("1")) {
        services_.PickedClipFile->clear();
        return true;
    }
    return false;
}

CloseOutcome ShutdownRoad::RequestClose(CloseReason reason) {
    if (closing_) return CloseOutcome::Closing;
    MainWindowFramePort& main = ports_.mainWindow;
    if (!neverRefused(reason)) {
        if (refused(reason)) return CloseOutcome::Refused;
        if (reason == CloseReason::CloseBox && settings_.Record.CloseMinimizes == -1) {
            main.SetState(WindowState::Minimized);
            return CloseOutcome::Minimized;
        }
        if (ports_.textEditor && ports_.textEditor->IsEditorOpen()) {
            if (services_.ActivateTextEditor) services_.ActivateTextEditor();
            return CloseOutcome::Refused;
        }
        if (reason == CloseReason::Code) {
            // The rebuild of all windows takes the window down itself; the program goes on.
            if (icons_.Rebuilding()) return CloseOutcome::Rebuilding;
            main.SetState(WindowState::Minimized);
            return CloseOutcome::Minimized;
        }
        if (reason == CloseReason::CloseBox) {
            if (main.State() == WindowState::Minimized) main.SetState(WindowState::Normal);
            main.SetVisible(true);
            platform_.clock.pauseMs(kUserClosePauseMs);
            state_.DialogResult = 0;
            const bool shutDown = services_.AskShutdown ? services_.AskShutdown() : true;
            if (!shutDown) {
                // The key that answered the question must not reach the main window.
                state_.SwallowKeyPress = true;
                return CloseOutcome::Cancelled;
            }
        }
    }
    closing_ = true;
    state_.DialogResult = 0;
    if (services_.UnloadTaskbarWindow) services_.UnloadTaskbarWindow();
    unload();
    return CloseOutcome::Closing;
}

void ShutdownRoad::unload() {
    // The main window's own unload: after a data file failed nothing is saved any more.
    if (!state_.EmergencyExit && settings_.Record.ClearClipsOnShutdown == -1 && services_.ClearClipboardSlots)
        services_.ClearClipboardSlots();
    platform_.clock.pauseMs(0);
    if (!state_.EmergencyExit && services_.SaveViewIfUnsettled) services_.SaveViewIfUnsettled();
    ports_.mainWindow.SetVisible(false);
    icons_.Enable(IconsTimer::TimerShutdown);
}

void ShutdownRoad::endProgram() {
    if (finalStarted_) return;
    // This tick may have come inside a wait of a cloud refresh: let the refresh finish first
    // (within the bound), as the final shutdown cannot wait for what runs below it.
    const qint64 now = platform_.clock.monotonicMs();
    if (firstTickMs_ < 0) firstTickMs_ = now;
    if (state_.CloudRefreshRunning && now - firstTickMs_ < kCloudRefreshWaitMs) {
        icons_.Enable(IconsTimer::TimerShutdown);
        return;
    }
    finalShutdown();
    if (services_.EndProcess) services_.EndProcess(exitCode());
}

void ShutdownRoad::FinishNow() {
    if (finalStarted_) return;
    if (!closing_) {
        closing_ = true;
        if (services_.UnloadTaskbarWindow) services_.UnloadTaskbarWindow();
        unload();
    }
    icons_.Disable(IconsTimer::TimerShutdown);
    finalShutdown();
}

void ShutdownRoad::clearFolderFiles(const QString& folder, bool removeFolder) {
    if (folder.isEmpty()) return;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const QString path = base.left(base.size() - 1);
    if (!platform_.files.isFolder(path)) return;
    const auto listing =
        platform_.files.listFolder(path, QStringLiteral("*"), platform::ListFilter::FilesOnly);
    for (const platform::FolderEntry& entry : listing.value) fileLayer_.DeleteDataFile(base + entry.name);
    // A folder that cannot go (a file there is still open) stays.
    if (removeFolder) fileLayer_.RemoveFolderU(base);
}

void ShutdownRoad::emptyFolder(const QString& folder) {
    if (!platform_.files.isFolder(folder)) return;
    const auto listing =
        platform_.files.listFolder(folder, QStringLiteral("*"), platform::ListFilter::FilesAndFolders);
    for (const platform::FolderEntry& entry : listing.value) {
        const QString path = folder + QLatin1Char('/') + entry.name;
        if (!entry.isFolder) {
            fileLayer_.DeleteDataFile(path);
            continue;
        }
        emptyFolder(path);
        fileLayer_.RemoveFolderU(path + QLatin1Char('/'));
    }
}

void ShutdownRoad::finalShutdown() {
    finalStarted_ = true;
    icons_.StopForShutdown();

    // 1. The sheet and column copy buffers, with the floating columns they carry: a held column
    // must not outlive the clip that carries it.
    if (!state_.DataFolder.isEmpty()) {
        const SheetFolders folders = sheetFoldersFor(storeRootsFor(state_), 0);
        emptyFolder(folders.CopySheetFolder);
        emptyFolder(folders.CopyColumnFolder);
    }
    // 2. The temp folder and everything in it.
    clearFolderFiles(state_.TempFolder, true);
    // 3. The copy-into setup window.
    if (services_.CopyIntoSetupOpen && services_.CopyIntoSetupOpen() && services_.UnloadCopyIntoSetup)
        services_.UnloadCopyIntoSetup();
    // 4. The tray icon.
    if (tray_) tray_->Delete();
    // 5. The wheel subclass and the keyboard hook.
    if (services_.UnhookWheel) services_.UnhookWheel();
    if (services_.UnhookKeyboard) services_.UnhookKeyboard();
    // 6.
    state_.DialogResult = dialog_result::kFinalShutdown;
    // 7. The remaining windows, in this order.
    ports_.screenMarker.UnloadMarkerForm();
    if (services_.UnloadTaskbarWindow) services_.UnloadTaskbarWindow();
    if (ports_.menusOptions) ports_.menusOptions->UnloadMenuWindow(MenuWindow::DummyMenu);
    if (services_.UnloadTips) services_.UnloadTips();
    ports_.floatingColumn.CloseFloatingColumn();
    if (ports_.yearPlanner) ports_.yearPlanner->Unload();
    ports_.preview.UnloadPreview();
    if (ports_.yearPlanner) ports_.yearPlanner->UnloadPreview();
    if (services_.UnloadGatherWindow) services_.UnloadGatherWindow();
    if (ports_.protection) {
        if (ports_.protection->IsLogonOpen()) ports_.protection->UnloadLogon();
        ports_.protection->UnloadCloudOptions();
    }
    if (services_.UnloadMainWindow) services_.UnloadMainWindow();
    // 8. A client the program stopped runs again.
    cloud_.ResumeAll();
    // 9. A refresh still running finishes its files first, within the bound.
    const qint64 deadline = platform_.clock.monotonicMs() + kCloudRefreshWaitMs;
    while (state_.CloudRefreshRunning && platform_.clock.monotonicMs() < deadline)
        platform_.clock.pauseMs(kWaitStepMs);
    finalDone_ = true;
}

}  // namespace ovanta::core
