/*
 * Runs the program's background timers and the work each one starts. Every timer calls tick, which
 * switches it off (the alarm check excepted), keeps a handler from being entered twice and passes
 * control to it; a handler that wants another turn starts its own timer again. Much of the work is
 * handed to optional ports and service callbacks, which are tested before use. Once
 * StopForShutdown has set ending_, only TimerShutdown can be started, so each restart in a handler
 * checks that flag first.
 */
#include "core/session/icons.h"

#include <QScopeGuard>

#include <algorithm>

#include "core/ports/edge_tab_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/graphics_editor_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/window_rebuild_port.h"
#include "core/ports/year_planner_port.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/cloud_refresh.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "platform/platform.h"

namespace ovanta::core {

const QString kIdleTimeUnavailableMessage =
    QStringLiteral("Sorry - This feature is not suitable for this version of Windows.");

namespace {

constexpr int kMsPerMinute = 60000;
// The longest the alarm check sleeps, so that a changed clock is seen within a minute.
constexpr qint64 kAlarmLongestWaitMs = 60000;

}  // namespace

// These are the starting intervals. The cloud refresh later changes the interval in its slot, and
// the alarm and clipboard checks start their timers with waits of their own.
int IconsTimerInterval(IconsTimer timer) {
    switch (timer) {
        case IconsTimer::TimerPasteClip:
        case IconsTimer::TimerAlarm:
            return 500;
        case IconsTimer::TimerBulkSaveAs:
        case IconsTimer::TimerOneDrive:
        case IconsTimer::TimerSL2:
            return 1000;
        case IconsTimer::TimerScript:
        case IconsTimer::TimerSpellPointer:
            return 200;
        case IconsTimer::TimerEndShow:
            return 3000;
        case IconsTimer::TimerClipClear:
            return 300;
        case IconsTimer::TimerYP:
        case IconsTimer::TimerShutdown:
        case IconsTimer::TimerHotKeys:
        case IconsTimer::TimerRebuild:
            return 100;
    }
    return 1000;
}

// The interval is what Enable starts the timer with; busy is true while the timer's handler runs.
struct Icons::Slot {
    std::unique_ptr<platform::Timer> timer;
    int interval = 0;
    bool busy = false;
};

Icons::Icons(platform::Platform& platform, AppState& state, SettingsState& settings, IconsPorts ports,
             IconsServices services)
    : platform_(platform), state_(state), settings_(settings), ports_(ports), services_(std::move(services)) {
    // Every timer is off when the window loads.
    for (int i = 0; i < kIconsTimerCount; ++i) {
        // The cast, like the index in slot(), needs the IconsTimer values to run from 0 without
        // gaps up to kIconsTimerCount - 1.
        const auto timer = static_cast<IconsTimer>(i);
        slots_[i] = std::make_unique<Slot>();
        slots_[i]->interval = IconsTimerInterval(timer);
        slots_[i]->timer =
            platform_.clock.makeTimer(platform::TimerMode::Repeating, [this, timer] { tick(timer); });
    }
}

// Defined here because destroying the slots needs the complete Slot type, which only this file
// has.
Icons::~Icons() = default;

Icons::Slot& Icons::slot(IconsTimer timer) {
    return *slots_[static_cast<int>(timer)];
}

const Icons::Slot& Icons::slot(IconsTimer timer) const {
    return *slots_[static_cast<int>(timer)];
}

void Icons::Enable(IconsTimer timer) {
    if (ending_ && timer != IconsTimer::TimerShutdown) return;
    Slot& s = slot(timer);
    // Switching on a timer that runs already leaves its count going.
    if (!s.timer->isActive()) s.timer->start(s.interval);
}

void Icons::Disable(IconsTimer timer) {
    slot(timer).timer->stop();
}

bool Icons::IsEnabled(IconsTimer timer) const {
    return slot(timer).timer->isActive();
}

// Gives the slot's interval, not the wait in progress: an alarm check that sleeps for 60000 ms
// still reports 500.
int Icons::Interval(IconsTimer timer) const {
    return slot(timer).interval;
}

void Icons::StopForShutdown() {
    // Set before the timers stop, so that a handler still in progress does not start its timer
    // again when it finishes.
    ending_ = true;
    for (int i = 0; i < kIconsTimerCount; ++i) {
        if (static_cast<IconsTimer>(i) != IconsTimer::TimerShutdown) slots_[i]->timer->stop();
    }
}

void Icons::StartCloudRefreshTimer() {
    if (ending_) return;
    Slot& s = slot(IconsTimer::TimerOneDrive);
    // refreshCloudFolder leaves its longer interval in the slot; a new start goes back to the
    // first one of 1000 ms.
    s.interval = IconsTimerInterval(IconsTimer::TimerOneDrive);
    s.timer->start(s.interval);
}

void Icons::tick(IconsTimer timer) {
    Slot& s = slot(timer);
    // The alarm check is the one timer that keeps running; the others switch off first.
    if (timer != IconsTimer::TimerAlarm) s.timer->stop();
    // A handler may show a modal window, during which timers go on ticking. The alarm's timer is
    // still running then, and without this test its notice would open a second time over the
    // first.
    if (s.busy) return;
    s.busy = true;
    // Clears the mark on every way out, since each case below returns directly.
    const auto done = qScopeGuard([&s] { s.busy = false; });
    switch (timer) {
        case IconsTimer::TimerPasteClip:
            return pasteNextChainClip();
        case IconsTimer::TimerAlarm:
            return checkAlarm();
        case IconsTimer::TimerBulkSaveAs:
            return acceptBulkSaveDialog();
        case IconsTimer::TimerScript:
            return showScriptCancelWindow();
        case IconsTimer::TimerEndShow:
            return endTemporaryPreview();
        case IconsTimer::TimerOneDrive:
            return refreshCloudFolder();
        case IconsTimer::TimerSL2:
            return showPictureBrowser();
        case IconsTimer::TimerYP:
            return showYearPlanner();
        case IconsTimer::TimerSpellPointer:
            return restoreSpellPointer();
        case IconsTimer::TimerClipClear:
            return clearIdleClipboard();
        case IconsTimer::TimerShutdown:
            return finalShutdown();
        case IconsTimer::TimerHotKeys:
            return finishHotKeyPaste();
        case IconsTimer::TimerRebuild:
            return rebuildWindows();
    }
}

void Icons::MainWindowLoaded() {
    // With 0 minutes the timer stays off. A stored alarm time of 00:00 arrives in SetAlarm as no
    // alarm and switches the check off.
    if (settings_.Record.ClipboardClearMinutes > 0) Enable(IconsTimer::TimerClipClear);
    SetAlarm(armStoredAlarm(settings_.Record.AlarmHour, settings_.Record.AlarmMinute, platform_.clock.now()));
}

void Icons::SetAlarm(std::optional<DailyAlarm> alarm) {
    alarm_ = alarm;
    if (alarm_) {
        // A sleeping check wakes for the new time.
        Slot& s = slot(IconsTimer::TimerAlarm);
        // Started directly, because Enable would leave a running timer to finish its sleep of up
        // to a minute.
        if (!ending_) s.timer->start(s.interval);
    } else {
        Disable(IconsTimer::TimerAlarm);
    }
}

void Icons::pasteNextChainClip() {
    // The record field has a fixed width, so the padding of blanks and NULs is cut from the end:
    // "Z1" followed by blanks becomes "Z1".
    QString id =
        QString::fromLatin1(settings_.Record.FFFollowUpClip.data(), settings_.Record.FFFollowUpClip.size());
    while (id.endsWith(QLatin1Char(' ')) || id.endsWith(QChar(u'\0'))) id.chop(1);
    if (services_.PasteClipByIdTimed) services_.PasteClipByIdTimed(id);
}

void Icons::checkAlarm() {
    if (!alarm_) return;
    // The timer is left as it is, so the check simply comes round again after the view switch.
    if (services_.ViewSwitchInProgress && services_.ViewSwitchInProgress()) return;
    const QDateTime now = platform_.clock.now();
    if (!alarmDue(*alarm_, now)) {
        // Nothing to do before the alarm's minute: the check sleeps until then.
        Slot& s = slot(IconsTimer::TimerAlarm);
        // alarmDue has just cleared any older date, so a date still set here is today's and the
        // alarm is due tomorrow.
        const QDate day = alarm_->AlarmDate.isNull() ? now.date() : now.date().addDays(1);
        const QDateTime due(day, QTime(0, 0).addSecs(alarm_->AlarmMinutes * 60));
        // For an alarm at 09:00, a check at 07:00 sleeps the longest wait of 60000 ms, and one at
        // 08:59:30 sleeps 30000 ms. The lower limit of 500 ms keeps the last checks from crowding
        // together.
        const qint64 wait = std::clamp(now.msecsTo(due), qint64(s.interval), kAlarmLongestWaitMs);
        if (!ending_) s.timer->start(int(wait));
        return;
    }
    // The notice stays until its "Cancel", which switches the alarm off.
    if (ports_.yearPlanner) ports_.yearPlanner->ShowReminderShow();
}

void Icons::acceptBulkSaveDialog() {
    // The save dialog is the program's own: it is answered directly, never by a keystroke that
    // could reach another window.
    if (services_.AcceptBulkSaveDialog) services_.AcceptBulkSaveDialog();
}

void Icons::showScriptCancelWindow() {
    if (ports_.script) ports_.script->ShowCancelScriptForm();
}

void Icons::endTemporaryPreview() {
    if (services_.EndTemporaryPreview) services_.EndTemporaryPreview();
}

void Icons::refreshCloudFolder() {
    Slot& s = slot(IconsTimer::TimerOneDrive);
    if (!cloudRefresh_ || state_.EmergencyExit) return;
    // No cloud folder, no work: the watcher's tick starts it again should the folder become one.
    if (!IsCloudDataFolder(state_.ClipDataFolder)) return;
    // Only the first refresh comes after the starting interval; from here on the slot keeps the
    // longer one.
    s.interval = kCloudRefreshIntervalMs;
    cloudRefresh_->Run();
    // EmergencyExit is read again because it may have been set during Run; the timer then stays
    // off.
    if (!state_.EmergencyExit && !ending_) s.timer->start(s.interval);
}

void Icons::showPictureBrowser() {
    if (ports_.pictureBrowser) ports_.pictureBrowser->Show(PictureBrowser::SlideShow2);
}

void Icons::showYearPlanner() {
    if (ports_.yearPlanner) ports_.yearPlanner->Show();
}

void Icons::restoreSpellPointer() {
    if (services_.RestoreSpellPointer) services_.RestoreSpellPointer();
}

void Icons::clearIdleClipboard() {
    const int minutes = settings_.Record.ClipboardClearMinutes;
    // tick has already stopped the timer, so returning here leaves the clearing off until it is
    // enabled again.
    if (minutes <= 0) return;
    const std::optional<qint64> idle = platform_.idleTime.idleMs();
    if (!idle) {
        platform_.messageBox.show(kIdleTimeUnavailableMessage, platform::MessageStyle::Ok);
        // Without an idle time the feature cannot work, so it is switched off in the saved
        // settings too and the message does not return at the next start.
        settings_.Record.ClipboardClearMinutes = 0;
        if (services_.SaveSettings) services_.SaveSettings();
        return;
    }
    // The product is formed in 64 bits so that a large number of minutes cannot overflow.
    if (*idle > qint64(minutes) * kMsPerMinute) {
        platform::Clipboard& clipboard = platform_.clipboard;
        const auto formats = clipboard.formats();
        // While the user stays away every tick clears again; an empty clipboard is left alone.
        if (!formats.ok() || !formats.value.isEmpty()) {
            platform_.clock.pauseMs(0);
            if (clipboard.setContents({}) != platform::ClipboardError::None) {
                // A failed clearing gets one more try; if that fails too, the next tick comes back
                // to it.
                platform_.clock.pauseMs(0);
                clipboard.setContents({});
            }
        }
    }
    // Until the user can have been away long enough, no tick has anything to do.
    Slot& s = slot(IconsTimer::TimerClipClear);
    // With 5 minutes set and 60000 ms idle, the next tick comes after 240001 ms; the extra 1 is
    // there because the test above asks for more than the limit. Past the limit the result is zero
    // or less, and the slot's 300 ms applies.
    const qint64 untilAway = qint64(minutes) * kMsPerMinute - *idle + 1;
    if (!ending_) s.timer->start(int(std::max<qint64>(s.interval, untilAway)));
}

void Icons::finalShutdown() {
    if (services_.FinalShutdown) services_.FinalShutdown();
}

void Icons::finishHotKeyPaste() {
    if (services_.FinishHotKeyPaste) services_.FinishHotKeyPaste();
}

// Takes back what rebuildWindows did to the main window, the tray icon, the taskbar placeholder
// and the clipboard watch. The placeholder returns only when the setting ShowOnTaskbar is -1.
void Icons::restoreAfterFailedRebuild() {
    rebuilding_ = false;
    ports_.mainWindow.SetVisible(true);
    ports_.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    if (tray_) tray_->Add();
    if (services_.SetTaskbarWindowVisible && settings_.Record.ShowOnTaskbar == -1)
        services_.SetTaskbarWindowVisible(true);
}

// Hides the main window and closes its companions before the main window itself is unloaded and
// built anew. The editor is the one step that can refuse, so it must come before UnloadMainWindow,
// while there is still a window to go back to.
void Icons::rebuildWindows() {
    rebuilding_ = true;
    if (services_.SetTaskbarWindowVisible) services_.SetTaskbarWindowVisible(false);
    if (tray_) tray_->Delete();
    ports_.mainWindow.SetVisible(false);

    if (services_.UnloadTips) services_.UnloadTips();
    ports_.screenMarker.UnloadMarkerForm();
    ports_.floatingColumn.CloseFloatingColumn();
    ports_.preview.UnloadPreview();
    if (ports_.yearPlanner) {
        ports_.yearPlanner->UnloadPreview();
        ports_.yearPlanner->Unload();
    }
    ports_.edgeTab.UnloadEdgeForm();
    if (ports_.pictureBrowser) {
        ports_.pictureBrowser->Unload(PictureBrowser::SlideShow2);
        ports_.pictureBrowser->Unload(PictureBrowser::SlideShow3);
    }
    if (ports_.textEditor && ports_.textEditor->IsEditorOpen()) {
        // The watch is stopped before the editor is asked to close; restoreAfterFailedRebuild
        // starts it again if the editor stays.
        ports_.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
        // An editor that stays open stops the rebuild; the program must not be left without
        // its window, its tray icon and its capture.
        if (!ports_.textEditor->UnloadEditor() || ports_.textEditor->IsEditorOpen()) {
            restoreAfterFailedRebuild();
            return;
        }
    }
    if (ports_.graphicsEditor) ports_.graphicsEditor->ShowResizingForm();
    if (services_.UnloadMainWindow) services_.UnloadMainWindow();
    // The rebuild shows the main window again; the tray icon and the taskbar placeholder come
    // back when the notice closes.
    ports_.rebuild.RebuildWindows();
    rebuilding_ = false;
}

}  // namespace ovanta::core
