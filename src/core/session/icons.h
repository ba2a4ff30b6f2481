#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/session/daily_alarm.h"

namespace ovanta::platform {
class Timer;
struct Platform;
}  // namespace ovanta::platform

namespace ovanta::core {

struct AppState;
class CloudRefresh;
class EdgeTabPort;
class FloatingColumnPort;
class GraphicsEditorPort;
class MainWindowFramePort;
class PictureBrowserPort;
class PreviewPort;
class ScreenMarkerPort;
class ScriptPort;
struct SettingsState;
class TextEditorPort;
class TrayIcon;
class WindowRebuildPort;
class YearPlannerPort;

// The timers of the hidden window `Icons`, each doing deferred work once it is switched on.
enum class IconsTimer {
    TimerPasteClip,     // the next clip of a form-filling chain
    TimerAlarm,         // the daily alarm check; stays on, asleep until the alarm's minute
    TimerBulkSaveAs,    // accepts the save dialog of a bulk save
    TimerScript,        // shows the script's cancel window again
    TimerEndShow,       // ends a preview that a search switched on
    TimerOneDrive,      // the cloud-folder refresh; 1000 ms first, then 5000 ms
    TimerSL2,           // shows the folder picture browser again
    TimerYP,            // shows the year planner again
    TimerSpellPointer,  // puts the pointer back after the spelling check
    TimerClipClear,     // clears the clipboard after idle minutes; stays on, asleep while the user works
    TimerShutdown,      // the final shutdown
    TimerHotKeys,       // finishes a hot-key or macro paste
    TimerRebuild,       // rebuilds all windows after a scale or font change
};
inline constexpr int kIconsTimerCount = 13;

// A timer's interval in ms (TimerOneDrive's first one).
int IconsTimerInterval(IconsTimer timer);
inline constexpr int kCloudRefreshIntervalMs = 5000;

// The message when the desktop cannot tell the idle time.
extern const QString kIdleTimeUnavailableMessage;

// The work of the timers that belongs to other parts of the program. Every member may be empty.
struct IconsServices {
    // ClipIdPaster::PasteClipByIdTimed with the form-filling chain's next clip identifier.
    std::function<void(const QString& clipId)> PasteClipByIdTimed;
    // Accepts the bulk save's own save dialog with the name it proposes.
    std::function<void()> AcceptBulkSaveDialog;
    // The preview off in the current view, hidden for the main window and the floating column.
    std::function<void()> EndTemporaryPreview;
    // Moves the pointer back to where the spelling check found it and shows it again.
    std::function<void()> RestoreSpellPointer;
    std::function<void()> FinishHotKeyPaste;
    // A view switch or rebuild is going on.
    std::function<bool()> ViewSwitchInProgress;
    std::function<void()> SaveSettings;
    // Windows the rebuild takes down and that have no port: the taskbar placeholder, the tips
    // window, the main window itself.
    std::function<void(bool visible)> SetTaskbarWindowVisible;
    std::function<void()> UnloadTips;
    std::function<void()> UnloadMainWindow;
    // The final shutdown's work (ShutdownRoad::endProgram).
    std::function<void()> FinalShutdown;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("PasteClipByIdTimed", PasteClipByIdTimed);
        visit("AcceptBulkSaveDialog", AcceptBulkSaveDialog);
        visit("EndTemporaryPreview", EndTemporaryPreview);
        visit("RestoreSpellPointer", RestoreSpellPointer);
        visit("FinishHotKeyPaste", FinishHotKeyPaste);
        visit("ViewSwitchInProgress", ViewSwitchInProgress);
        visit("SaveSettings", SaveSettings);
        visit("SetTaskbarWindowVisible", SetTaskbarWindowVisible);
        visit("UnloadTips", UnloadTips);
        visit("UnloadMainWindow", UnloadMainWindow);
        visit("FinalShutdown", FinalShutdown);
    }
};

// The neighbours the timers reach: the main window and its companions, and the subsystems,
// any of which may be missing while it is not there.
struct IconsPorts {
    MainWindowFramePort& mainWindow;
    FloatingColumnPort& floatingColumn;
    PreviewPort& preview;
    EdgeTabPort& edgeTab;
    ScreenMarkerPort& screenMarker;
    WindowRebuildPort& rebuild;
    YearPlannerPort* yearPlanner = nullptr;
    ScriptPort* script = nullptr;
    PictureBrowserPort* pictureBrowser = nullptr;
    TextEditorPort* textEditor = nullptr;
    GraphicsEditorPort* graphicsEditor = nullptr;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("mainWindow", mainWindow);
        visit("yearPlanner", yearPlanner);
        visit("script", script);
        visit("pictureBrowser", pictureBrowser);
        visit("textEditor", textEditor);
        visit("graphicsEditor", graphicsEditor);
    }
};

// The hidden window `Icons`: deferred work on timers. A timer is switched on by whoever needs
// the work; at its tick it first switches itself off, then does the work once. A tick never
// runs inside another tick of the same timer, even when the work waits with events flowing.
class Icons {
public:
    Icons(platform::Platform& platform, AppState& state, SettingsState& settings, IconsPorts ports,
          IconsServices services = {});
    ~Icons();
    Icons(const Icons&) = delete;
    Icons& operator=(const Icons&) = delete;

    IconsServices& services() { return services_; }
    void setTrayIcon(TrayIcon* tray) { tray_ = tray; }
    void setCloudRefresh(CloudRefresh* refresh) { cloudRefresh_ = refresh; }
    const IconsPorts& ports() const { return ports_; }

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("tray", tray_);
        visit("cloudRefresh", cloudRefresh_);
    }

    void Enable(IconsTimer timer);
    void Disable(IconsTimer timer);
    bool IsEnabled(IconsTimer timer) const;
    int Interval(IconsTimer timer) const;

    // The clipboard timer's control of the cloud refresh: on with its first interval, or off.
    void StartCloudRefreshTimer();

    // The main window's load: the idle clearing when a time is set, the stored daily alarm.
    void MainWindowLoaded();
    // The alarm dialog's close: a new alarm (nothing: the alarm is off).
    void SetAlarm(std::optional<DailyAlarm> alarm);
    const std::optional<DailyAlarm>& alarm() const { return alarm_; }

    // The final shutdown has begun: every other timer stops and stays off.
    void StopForShutdown();
    bool Ending() const { return ending_; }

    // True while the rebuild of all windows is going on (FontChanged).
    bool Rebuilding() const { return rebuilding_; }
    void setRebuilding(bool rebuilding) { rebuilding_ = rebuilding; }

    // The work of each timer, as its tick runs it after switching the timer off.
    void pasteNextChainClip();
    void checkAlarm();
    void acceptBulkSaveDialog();
    void showScriptCancelWindow();
    void endTemporaryPreview();
    void refreshCloudFolder();
    void showPictureBrowser();
    void showYearPlanner();
    void restoreSpellPointer();
    void clearIdleClipboard();
    void finalShutdown();
    void finishHotKeyPaste();
    void rebuildWindows();

private:
    struct Slot;
    void tick(IconsTimer timer);
    Slot& slot(IconsTimer timer);
    const Slot& slot(IconsTimer timer) const;
    void restoreAfterFailedRebuild();

    platform::Platform& platform_;
    AppState& state_;
    SettingsState& settings_;
    IconsPorts ports_;
    IconsServices services_;
    TrayIcon* tray_ = nullptr;
    CloudRefresh* cloudRefresh_ = nullptr;
    std::array<std::unique_ptr<Slot>, kIconsTimerCount> slots_;
    std::optional<DailyAlarm> alarm_;
    bool rebuilding_ = false;
    bool ending_ = false;
};

}  // namespace ovanta::core
