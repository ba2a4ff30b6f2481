/*
 * Ties one gathering to its window and to the program around it. Copied texts go through GatherAdd
 * to the gathering rules, which change the shared state and call back to refresh the window if
 * there is one. Opening builds a new window around the same state, so a recorded pattern outlives
 * the window, while the settings are read afresh for each copy.
 */
#include "capture_paste/gather_session.h"

#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/look_environment.h"
#include "core/ports/main_window_frame_port.h"
#include "core/store/app_state.h"
#include "platform/platform.h"
#include "platform/sound.h"

namespace ovanta::capture_paste {

GatherSession::GatherSession(core::LookEnvironment& env, core::AppState& app, platform::Platform& platform,
                             core::OwnClipboardMarker& marker, core::MainWindowFramePort& mainWindow,
                             QString popSoundPath)
    : env_(env),
      app_(app),
      platform_(platform),
      mainWindow_(mainWindow),
      popSoundPath_(std::move(popSoundPath)),
      end_(platform.clipboard, platform.clock,
           [&mainWindow] { mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true); }),
      gathering_(state_, app, platform.clipboard, platform.clock, platform.windows, platform.sound, end_,
                 popSoundPath_,
                 GatheringHooks{.putOwnClipboardMarker = [&marker] { marker.PutOwnClipboardMarker(); },
                                .changed =
                                    [this] {
                                        // The window's constructor already sets off this call
                                        // through Gathering::Open, before window_ is assigned; the
                                        // pointer is still null then, and the window refreshes
                                        // itself.
                                        if (window_) window_->refresh();
                                    }}) {}

GatherSession::~GatherSession() = default;

GatherSettings GatherSession::settings() const {
    return gatherSettingsOf(app_.Settings.Record, app_.Settings.PasteDelay);
}

void GatherSession::GatherAdd(const QString& sourceTitle) {
    gathering_.AddToGather(sourceTitle, settings(), platform::WindowId(app_.TargetWindow));
}

void GatherSession::OpenGatherWindow() {
    // The old window must go before the new one is built: its destructor calls Gathering::Close,
    // which would otherwise clear the GatherRunning flag that the new window's constructor has
    // just set.
    window_.reset();
    BuildSplitMarker(state_, app_.Settings.Record.JoinSplitOptions);
    GatherWindowHooks hooks{
        .settings = [this] { return settings(); },
        .hideMainWindow = [this] { mainWindow_.SetVisible(false); },
        .showMainWindow =
            [this] {
                mainWindow_.SetState(core::WindowState::Normal);
                mainWindow_.SetVisible(true);
            },
        .activateTarget =
            [this] {
                if (app_.TargetWindow != 0)
                    platform_.windows.requestActivation(platform::WindowId(app_.TargetWindow));
            },
        .playPop = [this] { platform_.sound.play(popSoundPath_); },
    };
    window_ = std::make_unique<GatherWindow>(env_, gathering_, std::move(hooks),
                                             env_.monitor(app_.Views.MainMonitorIndex));
    window_->show();
}

void GatherSession::UnloadGatherWindow() {
    window_.reset();
    gathering_.Close();
}

}  // namespace ovanta::capture_paste
