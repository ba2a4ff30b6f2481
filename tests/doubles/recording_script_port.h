#pragma once

#include <functional>
#include <string_view>

#include "core/ports/script_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The script language without scripts: logs what acts, answers as told. The text
// helpers are logged and answer through textHelper, which by default gives the
// text back unchanged.
class RecordingScriptPort : public core::ScriptPort {
public:
    CallLog log;
    bool scriptRunning = false;
    bool stopRequested = false;
    bool awaitingOwnCapture = false;
    bool skipNextCopy = false;
    QString lastCopy;
    core::ScriptDebugData debugData;
    std::function<QString(std::string_view helper, const QString& text)> textHelper =
        [](std::string_view, const QString& text) { return text; };
    QString readClipTextResult;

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
    QString runTextHelper(std::string_view name, const QString& text);
};

}  // namespace ovanta::testing
