#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "capture_paste/copy_into.h"
#include "core/clipboard/gathering_end.h"
#include "platform/window_system.h"

namespace ovanta::core {
struct AppState;
class LookEnvironment;
}  // namespace ovanta::core
namespace ovanta::platform {
struct Platform;
}

namespace ovanta::capture_paste {

class CopyIntoSetupDialog;

// The program's copy-into texts: the active text that each copy fills, and the setup window
// while it is shown. The capture fills the text; the Copy menu chooses a text and opens the
// setup; the watcher counts the setup window as another program's; the shutdown unloads it.
class CopyIntoSession {
public:
    CopyIntoSession(core::LookEnvironment& env, core::AppState& app, platform::Platform& platform);
    ~CopyIntoSession();
    CopyIntoSession(const CopyIntoSession&) = delete;
    CopyIntoSession& operator=(const CopyIntoSession&) = delete;

    // The clipboard's text fills the active text, and the filled text goes onto the clipboard
    // (CaptureServices::FillTemplateFromClipboard).
    void FillTemplateFromClipboard();

    // The Copy menu's texts 1 to 5: chooses text `index`, or ends it when it is the active one.
    // setCaptureChecks refreshes the capture display.
    void MenuCopyCopyInto(int index, const std::function<void()>& setCaptureChecks);
    void ClearCopyInto();

    // The Copy menu's setup: no text stays active, and the setup window is shown modally on the
    // main window's monitor until it closes (which saves the texts).
    void ShowCopyIntoSetup(const std::function<void()>& setCaptureChecks);
    bool CopyIntoSetupOpen() const { return setup_ != nullptr; }
    // Closes the shown setup window, which saves the texts.
    void UnloadCopyIntoSetup();
    // The setup window is shown and is this window.
    bool IsSetupWindow(platform::WindowId window) const;

    const CopyIntoState& state() const { return state_; }
    CopyIntoSetupDialog* setupWindow() const { return setup_; }

private:
    CopyIntoStore store() const;

    core::LookEnvironment& env_;
    core::AppState& app_;
    platform::Platform& platform_;
    CopyIntoState state_;
    core::GatheringEnd end_;
    int selected_ = 0;  // the text the setup window showed last
    CopyIntoSetupDialog* setup_ = nullptr;
};

}  // namespace ovanta::capture_paste
