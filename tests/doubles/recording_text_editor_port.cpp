#include "doubles/recording_text_editor_port.h"

namespace ovanta::testing {

QString RecordingTextEditorPort::runCleanUp(std::string_view function, const QString& text) {
    log.add(function, text);
    return cleanUp(function, text);
}

QString RecordingTextEditorPort::StripEmailChevrons(const QString& text) {
    return runCleanUp("StripEmailChevrons", text);
}

QString RecordingTextEditorPort::StripHTML(const QString& text) {
    return runCleanUp("StripHTML", text);
}
QString RecordingTextEditorPort::ReplaceNbsp(const QString& text) {
    return runCleanUp("ReplaceNbsp", text);
}

QString RecordingTextEditorPort::StripHighAscii(const QString& text) {
    return runCleanUp("StripHighAscii", text);
}

QString RecordingTextEditorPort::FixSingleReturns(const QString& text) {
    return runCleanUp("FixSingleReturns", text);
}

QString RecordingTextEditorPort::WordWrapText(const QString& text, core::WordWrapMode mode) {
    log.add("WordWrapText", text, mode);
    return cleanUp("WordWrapText", text);
}

QString RecordingTextEditorPort::StripSpaces(const QString& text) {
    return runCleanUp("StripSpaces", text);
}

QString RecordingTextEditorPort::StripBlankLines(const QString& text) {
    return runCleanUp("StripBlankLines", text);
}

QString RecordingTextEditorPort::AddLineFeeds(const QString& text) {
    return runCleanUp("AddLineFeeds", text);
}

QString RecordingTextEditorPort::CombineParagraphs(const QString& text) {
    return runCleanUp("CombineParagraphs", text);
}

QString RecordingTextEditorPort::CrToHtmlBreaks(const QString& text) {
    return runCleanUp("CrToHtmlBreaks", text);
}

QString RecordingTextEditorPort::CapitaliseWords(const QString& text) {
    return runCleanUp("CapitaliseWords", text);
}

bool RecordingTextEditorPort::IsEditorOpen() {
    return editorOpen;
}

bool RecordingTextEditorPort::UnloadEditor() {
    log.add("UnloadEditor");
    if (editorClosesOnUnload) editorOpen = false;
    return !editorOpen;
}

void RecordingTextEditorPort::SetEditorSelection(core::TextSelection selection) {
    log.add("SetEditorSelection", selection.start, selection.end);
    editorSelection = selection;
}

core::TextSelection RecordingTextEditorPort::EditorSelection() {
    return editorSelection;
}
void RecordingTextEditorPort::SetControlsEnabled(bool enabled) {
    log.add("SetControlsEnabled", enabled);
}

void RecordingTextEditorPort::SetTimerEnabled(core::TextEditorTimer timer, bool enabled) {
    log.add("SetTimerEnabled", timer, enabled);
}

std::optional<QString> RecordingTextEditorPort::ShowFinderForm() {
    log.add("ShowFinderForm");
    return finderFormAnswers.next();
}

QPoint RecordingTextEditorPort::SpellCursorPos() {
    return spellCursorPos;
}

void RecordingTextEditorPort::ShowEditClip(const core::ClipEditRequest& request) {
    log.add("ShowEditClip", request.SelectedClip, request.EditFromSlot, request.EditClipEncrypted,
            request.NewScript);
    editorOpen = true;
}

void RecordingTextEditorPort::ReturnToEditor(bool onTop) {
    log.add("ReturnToEditor", onTop);
}

void RecordingTextEditorPort::ShowTxtSettings(const core::MonitorInfo& opener) {
    log.add("ShowTxtSettings", opener.Index);
}

void RecordingTextEditorPort::ShowAutoTxtSettings() {
    log.add("ShowAutoTxtSettings");
}

}  // namespace ovanta::testing
