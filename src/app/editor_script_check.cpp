#include "app/editor_script_check.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include "core/formats/shared_codes.h"
#include "core/look/look_environment.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/sound.h"
#include "script/run_time_windows.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/text_positions.h"

namespace ovanta::app {

using text_editor::mapPosition;
using text_editor::PositionTo;

EditorScriptCheck::EditorScriptCheck(core::LookEnvironment& look, core::AppState& app, platform::Sound& sound,
                                     platform::Clock& clock, platform::FileSystem& files,
                                     std::function<text_editor::EditClip*()> window)
    : look_(look), app_(app), sound_(sound), clock_(clock), files_(files), window_(std::move(window)) {}

bool EditorScriptCheck::CheckScript(QString& text, bool) { return run(text, false, nullptr); }

bool EditorScriptCheck::CheckChangedLine(QString& text, int& caret) { return run(text, true, &caret); }

bool EditorScriptCheck::run(QString& text, bool editorChecking, int* caret) {
    text_editor::EditClip* window = window_();
    box_ = window ? window->Text1 : nullptr;
    script::CheckBuffer buffer{text, 0};
    if (caret) buffer.caret = *caret;
    if (box_) {
        if (!caret) buffer.caret = mapPosition(text, box_->textCursor().position(), PositionTo::Stored);
        topLine_ = GetEditorFirstLine();
        box_->setUpdatesEnabled(false);
    }
    const script::CheckOutcome outcome = checker_.CheckScript(buffer, editorChecking);
    const int caretAfter = outcome.BackToScript ? outcome.SelectionEnd : buffer.caret;
    if (caret) *caret = caretAfter;
    if (box_) {
        show(buffer.text);
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(mapPosition(buffer.text, caretAfter, PositionTo::Shown));
        box_->setTextCursor(cursor);
        RestoreEditorScroll();
        box_->setUpdatesEnabled(true);
    }
    box_ = nullptr;
    text = buffer.text;
    if (outcome.BackToScript) app_.DialogResult = 0;
    return !outcome.BackToScript;
}

void EditorScriptCheck::show(const QString& stored) {
    if (text_editor::storedText(box_->toPlainText()) != stored) box_->setPlainText(text_editor::shownText(stored));
}

int EditorScriptCheck::GetEditorFirstLine() const { return box_->verticalScrollBar()->value(); }

void EditorScriptCheck::RestoreEditorScroll() {
    if (topLine_ > 0) box_->verticalScrollBar()->setValue(topLine_);
}

bool EditorScriptCheck::ShowCheckReport(const script::ScriptCheckReport& report) {
    sound_.playExclamation();
    script::AbortFormRequest request;
    request.Message = report.Message;
    request.EditorChecking = report.EditorChecking;
    request.ContinueCaption = QStringLiteral("Save Anyway");
    if (!report.EditorChecking) request.CancelCaption = QStringLiteral("Edit Script");
    if (box_) {
        show(report.Text);
        // A decryption waiting in the e-mail menu keeps the text box where it is.
        if (app_.RequestCode == core::request_code::kMailDecryptionWaiting) app_.RequestCode = 0;
        else RestoreEditorScroll();
        QTextCursor cursor = box_->textCursor();
        cursor.setPosition(mapPosition(report.Text, report.LineStart, PositionTo::Shown));
        cursor.setPosition(mapPosition(report.Text, report.LineEnd, PositionTo::Shown), QTextCursor::KeepAnchor);
        box_->setTextCursor(cursor);
        box_->ensureCursorVisible();
        box_->setUpdatesEnabled(true);
        if (QWidget* editor = box_->window()) request.besideEditor = core::pixelsToTwips(editor->frameGeometry());
    }
    app_.DialogResult = core::dialog_result::kAbortBesideEditor;
    script::AbortForm form(look_, request, {});
    form.exec();
    if (box_) box_->setUpdatesEnabled(false);
    return form.aborted();
}

void EditorScriptCheck::PauseMs(int ms) { clock_.pauseMs(ms); }

QString EditorScriptCheck::EnvironmentValue(const QString& name) { return qEnvironmentVariable(name.toLocal8Bit()); }

bool EditorScriptCheck::PathExists(const QString& path) { return files_.exists(path) || files_.isFolder(path); }

}  // namespace ovanta::app
