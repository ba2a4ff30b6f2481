#include "script/script_windows.h"

#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "script/proper_case.h"

namespace ovanta::script {

ScriptWindows::ScriptWindows(ScriptWindowsContext context) : c_(context) {
    places_.moveCancelWindow = [this](QPoint at) {
        if (cancelForm_) cancelForm_->move(at);
    };
}

ScriptWindows::~ScriptWindows() { delete cancelForm_.data(); }

void ScriptWindows::stopScript() { c_.state.ScriptStop = true; }

void ScriptWindows::swallowKeyPress() { c_.app.SwallowKeyPress = true; }

void ScriptWindows::ShowCancelScriptForm() {
    if (!cancelForm_) {
        cancelForm_ = new CancelScriptForm(c_.look, places_, [this] { stopScript(); });
        cancelForm_->Label2->setText(status_);
        cancelForm_->Label3->setText(passes_);
    }
    cancelForm_->show();
}

void ScriptWindows::HideCancelScriptForm() {
    if (cancelForm_) cancelForm_->hide();
}

void ScriptWindows::UnloadCancelScriptForm() {
    delete cancelForm_.data();
    status_ = QStringLiteral("Working...   ");
    passes_.clear();
}

void ScriptWindows::SetCancelScriptStatus(const QString& status, const QString& passes) {
    status_ = status;
    passes_ = passes;
    if (!cancelForm_) return;
    cancelForm_->Label2->setText(status);
    cancelForm_->Label3->setText(passes);
}

bool ScriptWindows::AbortForm(const QString& message) {
    AbortFormRequest request;
    request.Message = message;
    request.EditorChecking = EditorChecking;
    script::AbortForm window(c_.look, request, [this] { swallowKeyPress(); });
    window.exec();
    return window.aborted();
}

PauseAnswer ScriptWindows::PauseForm(const ScriptState& state) {
    script::PauseForm window(c_.look, pauseLayout(state), places_.Pause);
    window.exec();
    return window.answer();
}

MenuAnswer ScriptWindows::MenuForm(int mode, const QString& items) {
    script::MenuForm window(c_.look, mode, items, places_, [this] {
        swallowKeyPress();
        stopScript();
    });
    window.exec();
    return {window.chosen()};
}

InputAnswer ScriptWindows::input(InputForm::Lines lines, const QString& prompt, bool textInput) {
    script::InputForm window(c_.look, lines, prompt, textInput, places_, [this] { swallowKeyPress(); });
    // In a cloud data folder the window closes itself once another window is in front: the
    // synchronising client may have moved the folder under it. That counts as Cancel.
    if (core::IsCloudDataFolder(c_.app.ClipDataFolder)) {
        QObject::connect(window.chrome().TimerMonitor, &QTimer::timeout, &window, [&window] {
            if (!window.isActiveWindow()) window.closeWithoutAnswer();
        });
    }
    window.exec();
    return window.answer();
}

InputAnswer ScriptWindows::InputForm(const QString& prompt, bool textInput) {
    return input(InputForm::Lines::One, prompt, textInput);
}

InputAnswer ScriptWindows::InputForm2(const QString& prompt) {
    return input(InputForm::Lines::Several, prompt, true);
}

MouseAnswer ScriptWindows::MouseForm() {
    // The hook sees Esc while another program has the focus.
    const bool hookWasOn = c_.hook.KeyboardHookOn();
    if (!hookWasOn) c_.hook.HookKeyboard();
    c_.hookWaits.MouseFormActive = true;
    c_.look.DialogResult() = 0;
    MouseAnswer answer;
    {
        script::MouseForm window(c_.look, c_.mouseDesktop, places_.Mouse);
        window.exec();
        answer = window.answer();
    }
    c_.hookWaits.MouseFormActive = false;
    if (!hookWasOn) c_.hook.UnhookKeyboard();
    return answer;
}

core::ScriptMessageAnswer ScriptWindows::MessageForm(const ScriptMessage& message) {
    core::ScriptMessageRequest request;
    request.Message = message.Text;
    if (!message.LeftCaption.isEmpty()) request.ContinueCaption = message.LeftCaption;
    if (!message.RightCaption.isEmpty()) request.CancelCaption = message.RightCaption;
    request.ShowAbort = message.AbortVisible;
    core::ScriptMessageWindow::Hooks hooks;
    hooks.bringTargetToFront = [this] {
        if (c_.app.TargetWindow) c_.windows.requestActivation(c_.app.TargetWindow);
    };
    hooks.moveCancelWindow = places_.moveCancelWindow;
    // A quiet message leaves the focus with the target and waits for Ctrl+F1 or Ctrl+F2.
    if (message.Quiet) c_.look.DialogResult() = core::dialog_result::kAnswerByKeyboard;
    core::ScriptMessageWindow window(c_.look, request, places_.Box, hooks);
    if (message.Quiet) window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.exec();
    return window.answer().value_or(core::ScriptMessageAnswer::Closed);
}

bool ScriptWindows::DebugForm(const core::ScriptDebugData& data) {
    const core::SettingsRecord& settings = c_.app.Settings.Record;
    core::DebugPanelValues values;
    values.ImagePasteOption = settings.ImagePasteOption;
    values.LastSlotIndex = c_.counts.LastSlotIndex();
    values.HistoryIndex = c_.counts.HistoryIndex();
    values.LatestFirst = c_.app.Views.CurrentView.LatestFirst == -1;
    values.SoundOnCapture = settings.SoundOnCapture != 0;
    values.SoundOnPaste = settings.SoundOnPaste != 0;
    core::DebugWindow window(c_.look, data, values, debugPlace_, [](const QString& text) { return ProperCase(text); });
    window.exec();
    return window.aborted();
}

}  // namespace ovanta::script
