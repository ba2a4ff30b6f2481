#pragma once

#include "core/ports/protection_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"

namespace ovanta::app {

// Every operation of a stand-in calls this with what it stands in for ("the script language:
// RunScript"): the first call of each is logged, so a user's report shows what was asked of a
// subsystem that is not built yet.
void StandIn(const char* what);

// What the program has of the script language, the text tools and the data protection until
// those subsystems exist: no scripts run, the text tools that pastes need do their plain work,
// and nobody can log on, so encrypted clips stay closed.

class StandInScriptPort : public core::ScriptPort {
public:
    void RunScript(const QString&) override {}
    bool IsScriptRunning() override { return false; }
    bool IsScriptStopRequested() override { return false; }
    void StopScript() override {}
    void ShowCancelScriptForm() override {}
    void MoveCancelScriptForm(const QPoint&) override {}
    core::ScriptDebugData DebugData() override { return {}; }
    bool IsAwaitingOwnCapture() override { return false; }
    void OwnCaptureDone() override {}
    bool TakeSkipNextCopy() override { return false; }
    void SetLastCopy(const QString&) override {}
    QString HideQuotes(const QString& text) override;
    QString RestoreQuotes(const QString& text) override;
    QString StripQuotes(QString& text) override;
    // Every word begins with a capital, the rest in lower case.
    QString ProperCase(const QString& text) override;
    QString ReadClipText(const QString&, const QString&) override { return {}; }
    void PasteUpperCase(const QString&, const QString&) override {}
    void PasteLowerCase(const QString&, const QString&) override {}
    void PasteProperCase(const QString&, const QString&) override {}
    void PasteToDosWindow(const QString&, const QString&) override {}
    void PasteForHtmlEditor(const QString&, const QString&) override {}
};

class StandInTextEditorPort : public core::TextEditorPort {
public:
    QString StripEmailChevrons(const QString& text) override { return text; }
    QString StripHTML(const QString& text) override { return text; }
    QString ReplaceNbsp(const QString& text) override { return text; }
    QString StripHighAscii(const QString& text) override { return text; }
    QString FixSingleReturns(const QString& text) override { return text; }
    QString WordWrapText(const QString& text, core::WordWrapMode) override { return text; }
    QString StripSpaces(const QString& text) override { return text; }
    QString StripBlankLines(const QString& text) override { return text; }
    QString AddLineFeeds(const QString& text) override { return text; }
    QString CombineParagraphs(const QString& text) override { return text; }
    // Each CR becomes "<br>", each LF is dropped.
    QString CrToHtmlBreaks(const QString& text) override;
    QString CapitaliseWords(const QString& text) override { return text; }
    bool IsEditorOpen() override { return false; }
    bool UnloadEditor() override { return true; }
    void SetEditorSelection(core::TextSelection) override {}
    core::TextSelection EditorSelection() override { return {}; }
    void SetControlsEnabled(bool) override {}
    void SetTimerEnabled(core::TextEditorTimer, bool) override {}
    std::optional<QString> ShowFinderForm() override { return std::nullopt; }
    QPoint SpellCursorPos() override { return {}; }
};

class StandInProtectionPort : public core::ProtectionPort {
public:
    bool ShowGetPassword() override { return false; }
    bool ShowMainPasswordForm() override { return false; }
    bool IsPasswordDialogOpen() override { return false; }
    void CloseEncryptionWindows() override {}
    void ShowLogon(const QString&, const QString&) override {}
    bool IsLogonOpen() override { return false; }
    void UnloadLogon() override {}
    bool IsLogonActive() override { return false; }
    void ActivateLogon() override {}
    core::CloudClientAnswer ShowHasODCrashed() override { return core::CloudClientAnswer::Closed; }
    void UnloadCloudOptions() override {}
};

}  // namespace ovanta::app
