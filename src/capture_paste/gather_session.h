#pragma once

#include <QString>

#include <memory>

#include "capture_paste/gather_window.h"
#include "capture_paste/gathering.h"
#include "core/clipboard/gathering_end.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
class MainWindowFramePort;
class OwnClipboardMarker;
}  // namespace ovanta::core
namespace ovanta::platform {
struct Platform;
}

namespace ovanta::capture_paste {

// The program's one gathering: its state, its rules and its window. The capture hands it the
// texts copied while the window is open; the Copy menu's gather opens the window; the shutdown
// unloads it.
class GatherSession {
public:
    // popSoundPath: "pop.wav", played for each gathered text when the settings ask for it.
    GatherSession(core::LookEnvironment& env, core::AppState& app, platform::Platform& platform,
                  core::OwnClipboardMarker& marker, core::MainWindowFramePort& mainWindow,
                  QString popSoundPath);
    ~GatherSession();
    GatherSession(const GatherSession&) = delete;
    GatherSession& operator=(const GatherSession&) = delete;

    // The gathering window is open.
    bool GatherRunning() const { return state_.GatherRunning; }
    // The clipboard's new text joins the gathering (CaptureServices::GatherAdd).
    void GatherAdd(const QString& sourceTitle);

    // A new gathering (JoinAndGatherHooks::openGatheringWindow): the header and the separator
    // from the saved join options, the window shown on the main window's monitor. An open
    // window is closed first.
    void OpenGatherWindow();
    // The shutdown's unload: the window goes, the gathered text is not saved.
    void UnloadGatherWindow();

    GatherWindow* window() const { return window_.get(); }
    GatherState& state() { return state_; }

private:
    GatherSettings settings() const;

    core::LookEnvironment& env_;
    core::AppState& app_;
    platform::Platform& platform_;
    core::MainWindowFramePort& mainWindow_;
    QString popSoundPath_;
    GatherState state_;
    core::GatheringEnd end_;
    Gathering gathering_;
    std::unique_ptr<GatherWindow> window_;
};

}  // namespace ovanta::capture_paste
