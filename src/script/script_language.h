#pragma once

#include "core/ports/script_port.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::script {

class ScriptClipPasting;
class ScriptRunner;
class ScriptWindowsPort;
struct ScriptState;

// The script language as the rest of the program sees it: running scripts, their stop and
// debug data, the cancel window's re-show, the capture hand-shakes, LastCopy, the language's
// text rules, and the clip reads and paste variants of its clip pasting.
class ScriptLanguage : public core::ScriptPort {
public:
    ScriptLanguage(ScriptRunner& runner, core::AppState& app, ScriptState& state, ScriptWindowsPort& windows,
                   ScriptClipPasting& clips);

    void RunScript(const QString& script) override;
    bool IsScriptRunning() override;
    bool IsScriptStopRequested() override;
    void StopScript() override;
    void ShowCancelScriptForm() override;
    core::ScriptDebugData DebugData() override;

    bool IsAwaitingOwnCapture() override;
    void OwnCaptureDone() override;
    bool TakeSkipNextCopy() override;
    void SetLastCopy(const QString& text) override;

    QString HideQuotes(const QString& text) override;
    QString RestoreQuotes(const QString& text) override;
    QString StripQuotes(QString& text) override;
    QString ProperCase(const QString& text) override;
    QString ReadClipText(const QString& dataFile, const QString& descriptionFile) override;

    void PasteUpperCase(const QString& dataFile, const QString& descriptionFile) override;
    void PasteLowerCase(const QString& dataFile, const QString& descriptionFile) override;
    void PasteProperCase(const QString& dataFile, const QString& descriptionFile) override;
    void PasteToDosWindow(const QString& dataFile, const QString& descriptionFile) override;
    void PasteForHtmlEditor(const QString& dataFile, const QString& descriptionFile) override;

private:
    ScriptRunner& runner_;
    core::AppState& app_;
    ScriptState& state_;
    ScriptWindowsPort& windows_;
    ScriptClipPasting& clips_;
};

}  // namespace ovanta::script
