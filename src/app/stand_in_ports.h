#pragma once

#include "core/ports/captured_clip_port.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/edge_tab_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/function_buttons_port.h"
#include "core/ports/keyboard_pasting_port.h"
#include "core/ports/menu_commands_port.h"
#include "core/ports/preview_port.h"
#include "core/ports/protection_port.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/script_port.h"
#include "core/ports/text_editor_port.h"
#include "core/ports/window_rebuild_port.h"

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

// What the program has of the main window's companions and of the main window's work still to
// come: the preview window, the floating column, the screen-edge tab, the screen marker, the
// menu commands, the function buttons, the keyboard pasting aids, the delete question, the
// rebuild of the windows and the follow-up of a captured clip. None of these windows is ever
// open: a question gets the answer of a closed window, and the delete question is declined.
class StandInMainWindow : public core::PreviewPort,
                          public core::FloatingColumnPort,
                          public core::EdgeTabPort,
                          public core::ScreenMarkerPort,
                          public core::MenuCommandsPort,
                          public core::FunctionButtonsPort,
                          public core::KeyboardPastingPort,
                          public core::DeleteConfirmationPort,
                          public core::WindowRebuildPort,
                          public core::CapturedClipPort {
public:
    void LoadPreview() override;
    void UnloadPreview() override;
    void HidePreview() override;
    void SetHoverTimerEnabled(core::GridWindow window, bool enabled) override;
    QSize ThumbnailBoxSize() override;

    bool IsFloatingColumnOpen() override;
    void CloseFloatingColumn() override;
    core::WindowState FloatingColumnState() override;
    void SetFloatingColumnState(core::WindowState state) override;
    void ActivateFloatingColumn() override;
    bool IsFloatingColumnActive() override;
    void SetFloatingColumnRedrawFrozen(bool frozen) override;

    QSize EdgeFormSize(bool picturesButton) override;
    void ShowEdgeForm(const QPoint& topLeft, core::EdgeSide side, bool picturesButton,
                      bool optionButtons) override;
    QRect EdgeFormRect() override;
    void UnloadEdgeForm() override;

    void UnloadMarkerForm() override;

    void MenuCopyCopyWhat(int mode) override;
    void MenuViewChangeView(int view) override;
    void MenuOptionsOptionsGeneral() override;
    void MenuOptionsThisView() override;
    void MnuShowClick(int index) override;

    void SizeButtons() override;

    void CreatePasteLetterLabels(const QStringList& captions) override;
    void ShowMarker() override;

    bool ShowConfDelForm(const QString& question, const QPoint& topLeft) override;

    void RebuildWindows() override;

    void FixWordGraphic(const QString& dataFile, const QString& htmlText,
                        const QString& descriptionFile) override;
    void Wordformat(const QString& dataFile, const QString& htmlText, bool hasPicture, int blockCount,
                    const QString& descriptionFile) override;
    void LoadMoves(int slot) override;
    void DeleteSlotsQuietly(int slot) override;
};

}  // namespace ovanta::app
