#include "capture_paste/clipboard_watcher.h"
#include "core/formats/clip_cipher.h"
#include "core/ports/protection_port.h"

#include "capture_paste/clip_capture.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/instance_command.h"
#include "core/formats/text_helpers.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/menus_options_port.h"
#include "core/ports/script_port.h"
#include "core/session/time_texts.h"
#include "core/store/app_state.h"
#include "core/store/clip_id.h"
#include "core/store/clipboard_slots.h"
#include "core/store/file_layer.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "platform/platform.h"

namespace ovanta::capture_paste {

using core::MainWindowTimer;
namespace clipboard_format = platform::clipboard_format;

namespace {

constexpr int kVirtualKeyC = 67;
constexpr int kVirtualKeyX = 88;
constexpr int kSlowDutiesEvery = 3;
constexpr int kMaxTitleChars = 1023;
constexpr int kEdgePasteDelayExtraMs = 800;
constexpr qint64 kMaxExcludeFileBytes = 1024 * 1024;

}  // namespace

QString excludeListText(QByteArrayView file) {
    if (file.size() > core::kUnicodeMarkerSize && file.startsWith(core::kUnicodeMarker))
        return core::fromUtf16Le(file.sliced(core::kUnicodeMarkerSize));
    return core::fromAnsi(file);
}

QStringList parseExcludeList(QByteArrayView file) {
    QStringList programs;
    for (const QString& line : excludeListText(file).split(QStringLiteral("\r\n"))) {
        if (!line.trimmed().isEmpty()) programs.append(line.toUpper());
    }
    return programs;
}

QByteArray excludeListFile(QStringView text) {
    if (core::isAnsiEncodable(text) && !text.startsWith(QLatin1String(core::kUnicodeMarker)))
        return core::toAnsi(text);
    return core::kUnicodeMarker.toByteArray() + core::toUtf16Le(text);
}

ClipboardWatcher::ClipboardWatcher(WatcherContext context, ClipCapture& capture)
    : c_(std::move(context)), capture_(capture) {}

void ClipboardWatcher::LoadExcludeList() {
    excludedPrograms_.clear();
    const QString path = c_.state.DataFolder + QLatin1String(kExcludeFileName);
    if (c_.files.FileSizeU(path) > kMaxExcludeFileBytes) return;
    core::DataFile file = c_.files.OpenDataFile(path, core::OpenMode::Read);
    if (!file.isOpen()) return;
    excludedPrograms_ = parseExcludeList(file.bytes());
    c_.files.CloseDataFile(file);
}

TickEnd ClipboardWatcher::stop(TickEnd end) {
    c_.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    return end;
}

namespace {

// Marks a run of the tick's work for its whole length, whichever way it ends.
class RunningScope {
public:
    explicit RunningScope(bool& running) : running_(running) { running_ = true; }
    ~RunningScope() { running_ = false; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    bool& running_;
};

}  // namespace

bool ClipboardWatcher::HasWaitingWork() const {
    return changeWaiting_ || c_.inbox.HasPendingCommand();
}

std::optional<TickEnd> ClipboardWatcher::RunWaiting() {
    if (running_ || c_.state.EmergencyExit || !HasWaitingWork()) return std::nullopt;
    if (!c_.mainWindow.TimerEnabled(MainWindowTimer::ClipboardWatch)) return std::nullopt;
    RunningScope running(running_);
    c_.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
    std::optional<TickEnd> end;
    while (!c_.state.EmergencyExit) {
        const std::optional<QString> command = c_.inbox.TakePendingCommand();
        if (!command) break;
        carryOutCommand(command->toUpper());
        end = TickEnd::CommandDone;
    }
    if (changeWaiting_ && !c_.state.EmergencyExit) end = captureStep();
    return stop(end.value_or(TickEnd::CommandDone));
}

void ClipboardWatcher::DropCommandsOfLongWait() {
    const int dropped = c_.inbox.DropPending([](const QString& command) {
        return command.compare(QLatin1String("SHOW"), Qt::CaseInsensitive) != 0;
    });
    if (dropped > 0) qInfo("Dropped %d pasted command(s) asked for while the clipboard was held", dropped);
}

TickEnd ClipboardWatcher::tick() {
    core::AppState& state = c_.state;
    const WatcherServices& services = c_.services;
    const core::SettingsRecord& settings = c_.settings.Record;
    if (running_) return nestedCapture();
    RunningScope running(running_);

    state.SwallowKeyPress = false;
    if (state.EmergencyExit) {
        if (services.ResumeCloudSync) services.ResumeCloudSync();
        state.DialogResult = core::dialog_result::kCloseConfirmed;
        c_.mainWindow.FormQueryUnload(core::CloseRequest::Forced);
        return TickEnd::EmergencyExit;
    }
    if (state.OpenOptionsRequest == 1) {
        state.OpenOptionsRequest = 0;
        c_.menuCommands.MenuOptionsOptionsGeneral();
    } else if (state.OpenOptionsRequest == 2) {
        state.OpenOptionsRequest = 0;
        c_.menuCommands.MenuOptionsThisView();
    }
    if (c_.clipSlots.row().lastSlotIndex < core::kSlotCount - 1) state.FullReminderShown = false;

    // Each read of the idle time is a round trip to the display: read only when a duty needs it.
    std::optional<qint64> idle;
    const std::function<qint64()> idleMs = [this, &idle] {
        if (!idle) idle = c_.platform.idleTime.idleMs().value_or(0);
        return *idle;
    };
    if (services.ScheduleCloudRefresh) services.ScheduleCloudRefresh(idleMs);
    if (settings.AutoLogOffMinutes != 0 && services.ClipKeySet && services.ClipKeySet() &&
        idleMs() > qint64(settings.AutoLogOffMinutes) * 60000 && services.ForgetClipKeys) {
        services.ForgetClipKeys();
    }
    if (services.TakeRelayoutPending && services.TakeRelayoutPending() && services.FollowScroll)
        services.FollowScroll();
    if (services.FollowPendingViewChange && services.FollowPendingViewChange()) return TickEnd::ViewShown;

    // From here the tick must not run again inside its own waits.
    c_.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
    if (services.SaveViewWhenMoved) services.SaveViewWhenMoved();
    if (services.FollowMonitors && services.FollowMonitors()) return stop(TickEnd::MonitorsFollowed);
    if (services.FollowPreviewPlacement) services.FollowPreviewPlacement();

    if (++tickCounter_ > kSlowDutiesEvery) {
        if (services.RefreshWindowMetrics) services.RefreshWindowMetrics();
        if (!(c_.menus && c_.menus->IsViewSettingsOpen()) && services.RefreshKeyboardHook)
            services.RefreshKeyboardHook();
        const QString clock =
            core::TimeDateText(core::TimeDateUse::Caption, c_.platform.clock.now(), QLocale::system());
        if (clock != lastClockText_) {
            lastClockText_ = clock;
            if (services.MainCaptionText) c_.mainWindow.SetCaption(services.MainCaptionText());
        }
        tickCounter_ = 0;
        if (services.KeepTitleBarOnMonitor) services.KeepTitleBarOnMonitor();
    }

    if (const std::optional<QString> command = c_.inbox.TakePendingCommand()) {
        carryOutCommand(command->toUpper());
        return stop(TickEnd::CommandDone);
    }
    if (services.DuplicateInstanceRunning && services.DuplicateInstanceRunning()) {
        state.DialogResult = core::dialog_result::kCloseConfirmed;
        c_.mainWindow.FormQueryUnload(core::CloseRequest::Forced);
        return TickEnd::DuplicateEnded;
    }

    return stop(captureStep());
}

TickEnd ClipboardWatcher::nestedCapture() {
    if (c_.state.EmergencyExit) return TickEnd::EmergencyExit;
    changeWaiting_ = false;
    if (const std::optional<TickEnd> closed = captureGates()) return *closed;
    return lookAtClipboard();
}

TickEnd ClipboardWatcher::captureStep() {
    // As at the start of the tick, for a change looked at between two ticks.
    if (c_.clipSlots.row().lastSlotIndex < core::kSlotCount - 1) c_.state.FullReminderShown = false;
    changeWaiting_ = false;
    followTargetWindow();
    if (const std::optional<TickEnd> closed = captureGates()) return *closed;
    return lookAtClipboard();
}

std::optional<TickEnd> ClipboardWatcher::captureGates() {
    core::AppState& state = c_.state;
    if (c_.script && c_.script->IsAwaitingOwnCapture()) state.ScriptCaptureState = 1;
    if (state.ScriptCaptureState == 1) {
        sourceTitle_ = QStringLiteral("Tolvane Script");
        return std::nullopt;
    }
    if (c_.settings.Record.CaptureMode == 0) {
        state.LastCapturedText.clear();
        markPending_ = true;
        return TickEnd::CaptureOff;
    }
    for (const QString& program : excludedPrograms_) {
        if (state.TargetWindowTitle.contains(program)) {
            markPending_ = true;
            return TickEnd::Excluded;
        }
    }
    if (markPending_ && !state.TargetWindowTitle.isEmpty()) {
        c_.marker.PutOwnClipboardMarker();
        markPending_ = false;
        return TickEnd::MarkedAfterPause;
    }
    return std::nullopt;
}

void ClipboardWatcher::carryOutCommand(const QString& command) {
    core::AppState& state = c_.state;
    if (command == QLatin1String("SHOW")) {
        c_.mainWindow.SetState(core::WindowState::Normal);
        c_.mainWindow.SetVisible(true);
        c_.mainWindow.Activate();
        return;
    }
    QString clipText = command;
    const quint64 remembered = state.TargetWindow;
    const bool switched = !clipText.endsWith(QLatin1Char('X'));
    if (switched) {
        state.TargetWindow = state.PreviousTargetWindow;
    } else {
        clipText.chop(1);
    }
    c_.platform.windows.requestActivation(state.TargetWindow);
    c_.platform.clock.pauseMs(c_.settings.PasteDelay);
    if (c_.services.PasteClipById) {
        state.DialogResult = c_.services.PasteClipById(clipText);
    } else if (clipText.isEmpty()) {
        state.DialogResult = core::dialog_result::kEmptyClipId;
    } else {
        // No paste engine: only the identifier is checked.
        state.DialogResult = core::IsValidClipId(clipText) ? 0 : core::dialog_result::kBadClipId;
    }
    if (state.DialogResult != 0) {
        state.DialogResult = 0;
        c_.platform.messageBox.show(QString::fromLatin1(kInvalidCommandMessage), platform::MessageStyle::Ok);
    }
    if (switched) {
        state.PreviousTargetWindow = state.TargetWindow;
        state.TargetWindow = remembered;
    }
}

void ClipboardWatcher::followTargetWindow() {
    core::AppState& state = c_.state;
    platform::WindowSystem& windows = c_.platform.windows;
    const platform::WindowId foreground = windows.foregroundWindow();
    if (foreground != state.MenuShownWindow) state.ReturnWindow = foreground;

    state.OwnWindowInFront = false;
    bool ownForeground = false;
    if (state.ReturnWindow != 0 && windows.isOwnWindow(state.ReturnWindow)) {
        state.OwnWindowInFront = true;
        ownForeground = true;
        if (c_.services.SetMessageMonitor) c_.services.SetMessageMonitor(state.ReturnWindow);
        if (c_.services.CountsAsForeign && c_.services.CountsAsForeign(state.ReturnWindow)) {
            ownForeground = false;
            if (state.TargetWindow != state.ReturnWindow) state.EditorTargetWindow = state.TargetWindow;
        }
    }
    c_.mainWindow.SetCaptionBold(state.OwnWindowInFront);
    // Decided once a tick and set once: turning the watch off and on again each tick would ask
    // the window system to stop and restart it while nothing moves.
    const bool edgeWatch = !ownForeground || c_.mainWindow.State() == core::WindowState::Minimized ||
                           (c_.services.PictureBrowserOpen && c_.services.PictureBrowserOpen());

    if (!ownForeground && state.ReturnWindow != 0 && state.ReturnWindow != state.MenuShownWindow &&
        state.ReturnWindow != state.TargetWindow) {
        state.PreviousTargetWindow = state.TargetWindow;
        state.TargetWindow = state.ReturnWindow;
        sourceTitle_ = windows.windowTitle(state.TargetWindow).left(kMaxTitleChars);
        state.TargetWindowTitle = sourceTitle_.toUpper();
        c_.settings.PasteDelay = qint16(
            c_.settings.Record.PasteDelayMs +
            (state.TargetWindowTitle.contains(QLatin1String("MICROSOFT EDGE")) ? kEdgePasteDelayExtraMs : 0));
    }
    // A dialog without a title is known by the window it belongs to.
    if (state.TargetWindowTitle.isEmpty() && foreground != 0) {
        if (const platform::WindowId parent = windows.parentWindow(foreground); parent != 0) {
            sourceTitle_ = windows.windowTitle(parent).left(kMaxTitleChars);
            state.TargetWindowTitle = sourceTitle_.toUpper();
        }
    }
    if (edgeWatch != c_.mainWindow.TimerEnabled(MainWindowTimer::EdgeWatch))
        c_.mainWindow.SetTimerEnabled(MainWindowTimer::EdgeWatch, edgeWatch);
}

TickEnd ClipboardWatcher::lookAtClipboard() {
    core::AppState& state = c_.state;
    platform::Clipboard& clipboard = c_.guard.clipboard();
    if (c_.guard.stillUnanswered()) return TickEnd::Unanswered;
    if (secretSequence_ && *secretSequence_ == clipboard.sequenceNumber()) return TickEnd::Secret;

    const auto formats = c_.guard.formats();
    if (!formats.ok()) return TickEnd::Unanswered;
    if (c_.marker.IsMarked(formats.value)) return TickEnd::Seen;
    if (formats.value.isEmpty()) return TickEnd::Empty;

    // A password manager's secret is neither stored nor taken over.
    for (const quint32 hint : formats.value) {
        if (clipboard.formatName(hint).compare(QLatin1String(kPasswordHintFormat), Qt::CaseInsensitive) != 0)
            continue;
        const auto value = c_.guard.data(hint);
        if (value.error == platform::ClipboardError::Busy) return TickEnd::Unanswered;
        if (value.value.trimmed() == "secret") {
            secretSequence_ = clipboard.sequenceNumber();
            return TickEnd::Secret;
        }
    }

    QString text;
    const bool unicode = formats.value.contains(clipboard_format::UnicodeText);
    if (unicode || formats.value.contains(clipboard_format::Text)) {
        const auto data = c_.guard.data(unicode ? clipboard_format::UnicodeText : clipboard_format::Text);
        if (data.error == platform::ClipboardError::Busy) return TickEnd::Unanswered;
        text = unicode ? platform::fromUnicodeTextFormat(data.value) : core::fromAnsiTextFormat(data.value);
    }
    state.ScriptLastCopy = core::hideQuotes(text);
    if (c_.script) c_.script->SetLastCopy(state.ScriptLastCopy);

    if (state.ScriptCaptureState != 1) {
        const int mode = c_.settings.Record.CaptureMode;
        const bool offersText = formats.value.contains(clipboard_format::Text) || unicode;
        if (c_.script && c_.script->TakeSkipNextCopy()) {
            c_.marker.PutOwnClipboardMarker();
            return TickEnd::ScriptSkip;
        }
        if ((mode == 2 && !offersText) || (mode == 3 && !formats.value.contains(clipboard_format::Dib))) {
            state.LastCapturedText.clear();
            c_.marker.PutOwnClipboardMarker();
            return TickEnd::WrongKind;
        }
        if (c_.platform.globalKeys.isKeyHeld(kVirtualKeyC) || c_.platform.globalKeys.isKeyHeld(kVirtualKeyX))
            return TickEnd::KeyHeld;
        if (c_.settings.Record.ExcludeDuplicates == 0) {
            if (!text.isEmpty() && text == state.LastCapturedText) {
                c_.marker.PutOwnClipboardMarker();
                return TickEnd::Repeat;
            }
            state.LastCapturedText = text;
        }
    }
    const CaptureEnd end = capture_.StoreNewClip(text, sourceTitle_);
    // A copy that could not be stored is tried again at the next tick, not taken for a repeat;
    // a refused one is not held on to.
    if (end == CaptureEnd::FilesFailed || end == CaptureEnd::SlotsFailed || end == CaptureEnd::TooLarge)
        state.LastCapturedText.clear();
    return TickEnd::Captured;
}

void ForgetClipKeys(core::ClipKeys& keys, core::ProtectionPort& protection) {
    keys.forget();
    if (protection.IsLogonOpen()) protection.UnloadLogon();
    protection.CloseEncryptionWindows();
}

}  // namespace ovanta::capture_paste
