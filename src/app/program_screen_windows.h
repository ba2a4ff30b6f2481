#pragma once

#include <memory>

#include "main_window/edge_form.h"
#include "main_window/screen_marker.h"

namespace ovanta::capture_paste {
class EdgeWatcher;
class GatherSession;
}  // namespace ovanta::capture_paste
namespace ovanta::core {
struct AppState;
class Sounds;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileSystem;
}
namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

// The main window's tip timer, for the windows beside it.
class MainWindowTips {
public:
    explicit MainWindowTips(main_window::EditWindowPort& mainWindow) : mainWindow_(mainWindow) {}
    void Request(const core::TipAsk& ask);
    void Stop();

private:
    main_window::EditWindowPort& mainWindow_;
};

// What the screen-edge tab asks of the program: the gathering, the sound, the tips and the
// watcher (made once the keyboard watcher starts).
class ProgramEdgeFormHost : public main_window::EdgeFormHost {
public:
    ProgramEdgeFormHost(capture_paste::GatherSession& gathering, core::Sounds& sounds, MainWindowTips& tips,
                        const std::unique_ptr<capture_paste::EdgeWatcher>& watcher)
        : gathering_(gathering), sounds_(sounds), tips_(tips), watcher_(watcher) {}

    bool GatherRunning() override;
    void FocusGatherWindow() override;
    void PlayExclamation() override;
    void RequestTip(const core::TipAsk& ask) override { tips_.Request(ask); }
    void StopTips() override { tips_.Stop(); }
    void EdgeFormUnloaded() override;

private:
    capture_paste::GatherSession& gathering_;
    core::Sounds& sounds_;
    MainWindowTips& tips_;
    const std::unique_ptr<capture_paste::EdgeWatcher>& watcher_;
};

// What the screen marker asks of the program: the settings written, the tips.
class ProgramMarkerHost : public main_window::MarkerHost {
public:
    ProgramMarkerHost(platform::FileSystem& dataFiles, core::AppState& state, MainWindowTips& tips)
        : dataFiles_(dataFiles), state_(state), tips_(tips) {}

    void SaveSettings() override;
    void RequestTip(const core::TipAsk& ask) override { tips_.Request(ask); }
    void StopTips() override { tips_.Stop(); }

private:
    platform::FileSystem& dataFiles_;
    core::AppState& state_;
    MainWindowTips& tips_;
};

}  // namespace ovanta::app
