#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "platform/window_system.h"

namespace ovanta::platform {
struct Platform;
}

namespace ovanta::core {
struct AppState;
class ClipKeys;
class ClipboardGuard;
class ClipboardSlots;
class CommandInbox;
class FileLayer;
class MainWindowFramePort;
class MenuCommandsPort;
class MenusOptionsPort;
class OwnClipboardMarker;
class ProtectionPort;
class ScriptPort;
struct SettingsState;
struct ViewState;
}  // namespace ovanta::core

namespace ovanta::capture_paste {

class ClipCapture;

inline constexpr char kExcludeFileName[] = "Exclude.dat";
inline constexpr char kInvalidCommandMessage[] = "Invalid Clip ID on Command Line.";
// Password managers mark what they copy with this target holding "secret".
inline constexpr char kPasswordHintFormat[] = "x-kde-passwordManagerHint";
inline constexpr int kTickIntervalMs = 1000;

// LoadExcludeList's reading of "Exclude.dat": CR LF lines, ANSI or "$$Unicode$$" and
// UTF-16LE; the lines that are not blank, in upper case (a line of blanks would match nearly
// every title).
QStringList parseExcludeList(QByteArrayView file);
// The whole text of "Exclude.dat", as the user typed it.
QString excludeListText(QByteArrayView file);
// The file for that text: ANSI, or the marker and UTF-16LE when ANSI cannot hold the text or
// the text itself begins with the marker (it would be read back as UTF-16LE).
QByteArray excludeListFile(QStringView text);

// The duties of the tick that belong to other subsystems; each is skipped while empty.
struct WatcherServices {
    std::function<void()> ResumeCloudSync;                    // the cloud client runs again
    // The cloud-folder refresh, given the user's idle time to read when it needs it.
    std::function<void(const std::function<qint64()>& idleMs)> ScheduleCloudRefresh;
    std::function<bool()> ClipKeySet;                         // a clip key is set (logged on)
    std::function<void()> ForgetClipKeys;                     // logs off
    std::function<bool()> TakeRelayoutPending;                // RelayoutPending, cleared
    std::function<void()> FollowScroll;                       // the paste letters kept in sight
    // The view switch in progress; true when it showed the window and the tick ends there.
    std::function<bool()> FollowPendingViewChange;
    std::function<void()> SaveViewWhenMoved;
    // Monitors and scaling; true when the tick ends there (the window came back).
    std::function<bool()> FollowMonitors;
    std::function<void()> FollowPreviewPlacement;
    std::function<void()> RefreshWindowMetrics;  // the frame's caption and border sizes (FrameMetrics)
    std::function<void()> RefreshKeyboardHook;   // KeyboardHook::RefreshKeyboardHook
    std::function<QString()> MainCaptionText;    // EditWindow::MainCaptionText
    std::function<void()> KeepTitleBarOnMonitor;
    // CommandPaste::PasteClipById: the DialogResult it leaves (0 after a paste).
    std::function<int(const QString& clipText)> PasteClipById;
    std::function<bool()> DuplicateInstanceRunning;
    // The text clip editor or the copy-into setup window is open and is this window: it
    // counts as another program's.
    std::function<bool(platform::WindowId)> CountsAsForeign;
    std::function<void(platform::WindowId)> SetMessageMonitor;  // MonitorTable::SetMessageMonitor
    std::function<bool()> PictureBrowserOpen;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("ResumeCloudSync", ResumeCloudSync);
        visit("ScheduleCloudRefresh", ScheduleCloudRefresh);
        visit("ClipKeySet", ClipKeySet);
        visit("ForgetClipKeys", ForgetClipKeys);
        visit("TakeRelayoutPending", TakeRelayoutPending);
        visit("FollowScroll", FollowScroll);
        visit("FollowPendingViewChange", FollowPendingViewChange);
        visit("SaveViewWhenMoved", SaveViewWhenMoved);
        visit("FollowMonitors", FollowMonitors);
        visit("FollowPreviewPlacement", FollowPreviewPlacement);
        visit("RefreshWindowMetrics", RefreshWindowMetrics);
        visit("RefreshKeyboardHook", RefreshKeyboardHook);
        visit("MainCaptionText", MainCaptionText);
        visit("KeepTitleBarOnMonitor", KeepTitleBarOnMonitor);
        visit("PasteClipById", PasteClipById);
        visit("DuplicateInstanceRunning", DuplicateInstanceRunning);
        visit("CountsAsForeign", CountsAsForeign);
        visit("SetMessageMonitor", SetMessageMonitor);
        visit("PictureBrowserOpen", PictureBrowserOpen);
    }
};

struct WatcherContext {
    platform::Platform& platform;
    core::AppState& state;
    core::FileLayer& files;
    core::CommandInbox& inbox;
    core::MainWindowFramePort& mainWindow;
    core::MenuCommandsPort& menuCommands;
    core::ClipboardGuard& guard;
    core::OwnClipboardMarker& marker;
    core::ClipboardSlots& clipSlots;
    core::SettingsState& settings;
    core::ViewState& views;
    core::ScriptPort* script = nullptr;
    core::MenusOptionsPort* menus = nullptr;
    WatcherServices services;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("script", script);
        visit("menus", menus);
    }
};

// How a tick ended, for whoever watches it.
enum class TickEnd {
    EmergencyExit,     // the program ends
    ViewShown,         // a view switch showed the window; the timer stayed on
    MonitorsFollowed,  // the window came back to its monitor
    CommandDone,       // a second instance's command was carried out
    DuplicateEnded,    // another full instance runs; this one ends
    CaptureOff,
    Excluded,          // the target window's program is excluded
    MarkedAfterPause,  // what was copied while capture was off or excluded is marked as seen
    Unanswered,        // the clipboard's owner did not answer
    Seen,              // the contents carry the marker
    Empty,
    Secret,  // a password manager's secret
    ScriptSkip,
    WrongKind,  // the capture mode asks for text or pictures only
    KeyHeld,    // C or X still down: tried again next tick
    Repeat,     // the same text as the last capture
    Captured,   // the capture ran (see ClipCapture for how it ended)
};

// The main window's one-second tick: the program's heartbeat, and the clipboard watcher
// that decides whether the clipboard holds something new to capture.
class ClipboardWatcher {
public:
    ClipboardWatcher(WatcherContext context, ClipCapture& capture);

    const WatcherContext& context() const { return c_; }

    // A tick entered while another is on the stack (a script's MakeClip or GetClip that the
    // outer tick's command started) only captures: the outer tick keeps the timer, the second
    // instance's commands and the target window.
    TickEnd tick();

    // Another program took the clipboard: its capture waits for RunWaiting (or the tick).
    void NoteClipboardChange() { changeWaiting_ = true; }
    // True while a second instance's command or a noted change waits to be acted on.
    bool HasWaitingWork() const;
    // Acts at once on what waits, as the tick would: the second instance's commands, oldest
    // first, then the capture step of a noted change, with the tick's timer off meanwhile.
    // Nothing runs while a tick or this runs, while the tick's timer is held off (start-up, a
    // paste, a dialog) or after an emergency exit: the work then waits for the next call, and
    // the tick captures whatever a change left. Empty when nothing ran.
    std::optional<TickEnd> RunWaiting();
    // The clipboard's owner kept it past the bounded wait: the pastes that second instances
    // asked for meanwhile are dropped (the report has told the user), so that none runs
    // later over a newer copy. "show" commands stay.
    void DropCommandsOfLongWait();
    // "Exclude.dat" of the data folder.
    void LoadExcludeList();

    const QStringList& ExcludedPrograms() const { return excludedPrograms_; }
    const QString& SourceTitle() const { return sourceTitle_; }
    bool MarkPending() const { return markPending_; }

private:
    TickEnd stop(TickEnd end);
    // The tick's last duties: the full-slots reminder made ready again, the target window,
    // the capture gates and the look at the clipboard, which may end in a capture.
    TickEnd captureStep();
    // How the capture gates end the step; empty when the clipboard is to be looked at.
    std::optional<TickEnd> captureGates();
    void followTargetWindow();
    void carryOutCommand(const QString& command);
    TickEnd lookAtClipboard();
    TickEnd nestedCapture();

    WatcherContext c_;
    ClipCapture& capture_;
    int tickCounter_ = 0;
    QString lastClockText_;
    QString sourceTitle_;
    bool markPending_ = false;
    QStringList excludedPrograms_;
    std::optional<quint32> secretSequence_;
    bool running_ = false;        // a tick or RunWaiting is under way
    bool changeWaiting_ = false;  // a clipboard change not yet looked at
};

// Logs off: wipes both clip keys, unloads the log-on clip window and closes the e-mail
// encryption windows.
void ForgetClipKeys(core::ClipKeys& keys, core::ProtectionPort& protection);

}  // namespace ovanta::capture_paste
