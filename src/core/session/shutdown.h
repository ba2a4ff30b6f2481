#pragma once

#include <QString>

#include <functional>

namespace ovanta::platform {
struct Platform;
}

namespace ovanta::core {

struct AppState;
class CloudSync;
class FileLayer;
class FloatingColumnPort;
class Icons;
class MainWindowFramePort;
class MenusOptionsPort;
class PictureBrowserPort;
class PreviewPort;
class ProtectionPort;
class ScreenMarkerPort;
class ScriptPort;
struct SettingsState;
class TextEditorPort;
class TrayIcon;
class YearPlannerPort;

// How a close of the main window was asked for. Every way of ending the program is one of these.
enum class CloseReason {
    CloseBox,    // the caption button or the window system's close: may only minimise, or asks
    Confirmed,   // "Exit" of the tray or View menu: no question, but the refusals apply
    Code,        // an unload by code outside a rebuild: refused, the window minimises
    SessionEnd,  // the desktop session ends
    Terminated,  // SIGTERM, SIGINT or SIGHUP
    Emergency,   // a data file stayed unreachable: nothing is saved any more
};

enum class CloseOutcome {
    Closing,     // the final shutdown is on its way; nothing can stop it now
    Refused,     // something open refuses the close (it was brought forward)
    Minimized,   // the close only minimised the window
    Cancelled,   // the user answered "Cancel" to "Shutdown ?"
    Rebuilding,  // the windows are being rebuilt: the window goes, the program stays
};

inline const QString kScriptRunningMessage =
    QStringLiteral("Tolvane cannot be shutdown while a script is running");

// The neighbours the shutdown reaches: the main window and its companions, and the subsystems,
// any of which may be missing while it is not there.
struct ShutdownPorts {
    MainWindowFramePort& mainWindow;
    FloatingColumnPort& floatingColumn;
    PreviewPort& preview;
    ScreenMarkerPort& screenMarker;
    YearPlannerPort* yearPlanner = nullptr;
    ScriptPort* script = nullptr;
    PictureBrowserPort* pictureBrowser = nullptr;
    TextEditorPort* textEditor = nullptr;
    ProtectionPort* protection = nullptr;
    MenusOptionsPort* menusOptions = nullptr;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("mainWindow", mainWindow);
        visit("yearPlanner", yearPlanner);
        visit("script", script);
        visit("pictureBrowser", pictureBrowser);
        visit("textEditor", textEditor);
        visit("protection", protection);
        visit("menusOptions", menusOptions);
    }
};

// The steps that belong to windows and services without a port. Every member may be empty.
struct ShutdownServices {
    // "Shutdown ?" (ShutdownForm); true for "Shut Down".
    std::function<bool()> AskShutdown;
    // Brings the open text clip editor forward (a close is refused while it is open).
    std::function<void()> ActivateTextEditor;
    // ClearClipboardSlots without asking ("Clear Clips on Shutdown").
    std::function<void()> ClearClipboardSlots;
    // SaveView when a resize of the main window has not settled yet.
    std::function<void()> SaveViewIfUnsettled;
    std::function<bool()> CopyIntoSetupOpen;
    std::function<void()> UnloadCopyIntoSetup;
    std::function<void()> UnhookWheel;
    std::function<void()> UnhookKeyboard;
    std::function<void()> UnloadTaskbarWindow;  // Dummy
    std::function<void()> UnloadTips;
    // The gathering window: it keeps what it gathered before it goes.
    std::function<void()> UnloadGatherWindow;
    std::function<void()> UnloadMainWindow;
    // Ends the program with this exit code (the event loop's end).
    std::function<void(int exitCode)> EndProcess;
    // "1" while the graphics editor waits for the user to pick a picture clip: a close is then
    // refused and the pick cancelled (emptied).
    QString* PickedClipFile = nullptr;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("AskShutdown", AskShutdown);
        visit("ActivateTextEditor", ActivateTextEditor);
        visit("ClearClipboardSlots", ClearClipboardSlots);
        visit("SaveViewIfUnsettled", SaveViewIfUnsettled);
        visit("CopyIntoSetupOpen", CopyIntoSetupOpen);
        visit("UnloadCopyIntoSetup", UnloadCopyIntoSetup);
        visit("UnhookWheel", UnhookWheel);
        visit("UnhookKeyboard", UnhookKeyboard);
        visit("UnloadTaskbarWindow", UnloadTaskbarWindow);
        visit("UnloadTips", UnloadTips);
        visit("UnloadGatherWindow", UnloadGatherWindow);
        visit("UnloadMainWindow", UnloadMainWindow);
        visit("EndProcess", EndProcess);
        visit("PickedClipFile", PickedClipFile);
    }
};

// The shutdown road: the close question every exit passes, the main window's unload, and the
// final shutdown in its fixed order. Every wait on it is bounded.
class ShutdownRoad {
public:
    // How long the final shutdown waits for a cloud refresh to finish.
    static constexpr int kCloudRefreshWaitMs = 10000;
    static constexpr int kWaitStepMs = 50;

    ShutdownRoad(platform::Platform& platform, AppState& state, SettingsState& settings, FileLayer& fileLayer,
                 Icons& icons, CloudSync& cloud, ShutdownPorts ports, ShutdownServices services = {});

    ShutdownServices& services() { return services_; }
    void setTrayIcon(TrayIcon* tray) { tray_ = tray; }
    const ShutdownPorts& ports() const { return ports_; }

    // Every collaborator by name, for the check that none is left unset.
    template <class Visit>
    void forEachCollaborator(Visit&& visit) const {
        visit("tray", tray_);
    }

    // Asks whether the program may close, then, when the close goes on, unloads. Reasons of the
    // session's end, a signal and the emergency exit are neither asked nor refused: nothing can
    // hold them, and the program ends in order rather than being killed midway.
    CloseOutcome RequestClose(CloseReason reason);

    // The shutdown timer's tick: the final shutdown (once a cloud refresh has finished, within its
    // bound), then the end of the program.
    void endProgram();

    // The event loop ends without the road (the application quits): whatever is left of the
    // unload and the final shutdown runs now; the program then ends by itself.
    void FinishNow();

    bool closing() const { return closing_; }
    bool finished() const { return finalDone_; }
    int exitCode() const;

private:
    bool refused(CloseReason reason);
    void unload();
    void finalShutdown();
    void clearFolderFiles(const QString& folder, bool removeFolder);
    // Deletes the folder's files and sub-folders; the folder itself stays.
    void emptyFolder(const QString& folder);

    platform::Platform& platform_;
    AppState& state_;
    SettingsState& settings_;
    FileLayer& fileLayer_;
    Icons& icons_;
    CloudSync& cloud_;
    TrayIcon* tray_ = nullptr;
    ShutdownPorts ports_;
    ShutdownServices services_;
    bool closing_ = false;
    bool finalStarted_ = false;
    bool finalDone_ = false;
    qint64 firstTickMs_ = -1;
};

}  // namespace ovanta::core
