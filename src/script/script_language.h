#pragma once

#include "core/ports/script_port.h"

namespace ovanta::core {
struct AppState;
}

namespace ovanta::script {

class ScriptRunner;

// The script language as the rest of the program sees it: running scripts, their stop and
// debug data, LastCopy, MakeClip's capture hand-shake and the language's text rules. What the
// language does not answer yet (the cancel window's re-show, reading clips and the case paste
// variants) goes to `others`.
class ScriptLanguage : public core::ScriptPort {
public:
    ScriptLanguage(ScriptRunner& runner, core::AppState& app, core::ScriptPort& others);

    void RunScript(const QString& script) override;
    bool IsScriptRunning() override;
    bool IsScriptStopRequested() override;
    void StopScript() override;
    void ShowCancelScriptForm() override;
    void MoveCancelScriptForm(const QPoint& topLeft) override;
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
    core::ScriptPort& others_;
};

}  // namespace ovanta::script
