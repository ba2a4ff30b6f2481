#include "capture_paste/copy_into_session.h"

#include <utility>

#include "capture_paste/multi_clip_dialogs.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "platform/platform.h"

namespace ovanta::capture_paste {

CopyIntoSession::CopyIntoSession(core::LookEnvironment& env, core::AppState& app,
                                 platform::Platform& platform)
    : env_(env), app_(app), platform_(platform), end_(platform.clipboard, platform.clock, {}) {}

CopyIntoSession::~CopyIntoSession() = default;

CopyIntoStore CopyIntoSession::store() const {
    return CopyIntoStore(platform_.files, app_.ClipDataFolder);
}

void CopyIntoSession::FillTemplateFromClipboard() {
    end_.FillTemplateFromClipboard(state_.CopyIntoRemainder, app_.CopyIntoFinished);
}

void CopyIntoSession::MenuCopyCopyInto(int index, const std::function<void()>& setCaptureChecks) {
    CopyIntoStore texts = store();
    capture_paste::MenuCopyCopyInto(index, app_, state_, texts, platform_.messageBox, setCaptureChecks);
}

void CopyIntoSession::ClearCopyInto() {
    capture_paste::ClearCopyInto(app_, state_);
}

void CopyIntoSession::ShowCopyIntoSetup(const std::function<void()>& setCaptureChecks) {
    if (setup_) return;
    app_.CopyIntoIndex = -1;
    if (app_.Views.CurrentView.Keyboard == 1) app_.SwallowKeyPress = true;
    if (setCaptureChecks) setCaptureChecks();
    CopyIntoStore texts = store();
    CopyIntoSetupDialog dialog(env_, texts, selected_, app_.Views.CurrentView.OnTop != 0,
                               env_.monitor(app_.Views.MainMonitorIndex));
    setup_ = &dialog;
    dialog.exec();
    setup_ = nullptr;
}

void CopyIntoSession::UnloadCopyIntoSetup() {
    // Closed now, though its modal wait ends only when the caller's work returns to it.
    CopyIntoSetupDialog* shown = std::exchange(setup_, nullptr);
    if (shown) shown->done(QDialog::Rejected);
}

bool CopyIntoSession::IsSetupWindow(platform::WindowId window) const {
    return setup_ && window != 0 && setup_->isVisible() && platform::WindowId(setup_->winId()) == window;
}

}  // namespace ovanta::capture_paste
