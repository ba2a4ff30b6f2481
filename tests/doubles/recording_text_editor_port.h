#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/ports/text_editor_port.h"
#include "doubles/call_log.h"

namespace ovanta::testing {

// The text clip editor and text tools without windows: logs what acts, answers as
// told. The clean-up functions are logged and answer through cleanUp, which by
// default gives the text back unchanged.
class RecordingTextEditorPort : public core::TextEditorPort {
public:
    CallLog log;
    std::function<QString(std::string_view function, const QString& text)> cleanUp =
        [](std::string_view, const QString& text) { return text; };
    bool editorOpen = false;
    bool editorClosesOnUnload = true;
    core::TextSelection editorSelection;
    Answers<std::optional<QString>> finderFormAnswers;
    QPoint spellCursorPos;

    QString StripEmailChevrons(const QString& text) override;
    QString StripHTML(const QString& text) override;
    QString ReplaceNbsp(const QString& text) override;
    QString StripHighAscii(const QString& text) override;
    QString FixSingleReturns(const QString& text) override;
    QString WordWrapText(const QString& text, core::WordWrapMode mode) override;
    QString StripSpaces(const QString& text) override;
    QString StripBlankLines(const QString& text) override;
    QString AddLineFeeds(const QString& text) override;
    QString CombineParagraphs(const QString& text) override;
    QString CrToHtmlBreaks(const QString& text) override;
    QString CapitaliseWords(const QString& text) override;

    bool IsEditorOpen() override;
    bool UnloadEditor() override;
    void SetEditorSelection(core::TextSelection selection) override;
    core::TextSelection EditorSelection() override;
    void SetControlsEnabled(bool enabled) override;
    void SetTimerEnabled(core::TextEditorTimer timer, bool enabled) override;

    std::optional<QString> ShowFinderForm() override;
    QPoint SpellCursorPos() override;

    // The windows it opens: the editor's opening records the request and sets editorOpen
    // (ClipEditorOpen).
    void ShowEditClip(const core::ClipEditRequest& request) override;
    void ReturnToEditor(bool onTop) override;
    void ShowTxtSettings(const core::MonitorInfo& opener) override;
    void ShowAutoTxtSettings() override;

private:
    QString runCleanUp(std::string_view function, const QString& text);
};

}  // namespace ovanta::testing
