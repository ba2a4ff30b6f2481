#include "text_editor/editor_find.h"

#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "main_window/finder_form.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/replace_form.h"

namespace ovanta::text_editor {

namespace {

core::TwipsBox twipsOf(const QWidget& window) {
    return core::pixelsToTwips(QRect(window.pos(), window.size()));
}

}  // namespace

int PlainTextFindBox::selectionLength() const {
    const QTextCursor cursor = box_.textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void PlainTextFindBox::select(int start, int length) {
    box_.setFocus();
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box_.setTextCursor(cursor);
    box_.ensureCursorVisible();
}

void PlainTextFindBox::replaceSelection(const QString& replacement) {
    QTextCursor cursor = box_.textCursor();
    const int start = cursor.selectionStart();
    cursor.insertText(replacement);
    cursor.setPosition(start);
    box_.setTextCursor(cursor);
    box_.viewport()->update();
}

void PlainTextFindBox::replaceAll(const QString& text, int caret) {
    QTextCursor cursor(box_.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.setPosition(std::clamp(caret, 0, int(text.size())));
    box_.setTextCursor(cursor);
    box_.ensureCursorVisible();
}

QString selectedText(const QPlainTextEdit& box) {
    QString text = box.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void EditorFind::EdMenuFind(EditClip& editor, bool onTop) {
    editor_ = &editor;
    state_.SwallowKeyPress = true;
    const QString selected = selectedText(*editor.Text1);
    if (state_.FindText.isEmpty()) state_.FindText = selected;
    const QString opening = selected.isEmpty() ? state_.FindText : selected;
    const core::TwipsBox place = twipsOf(editor);
    const main_window::FinderAnswer answer = main_window::showFinder(
        look_, main_window::FinderKind::Editor, opening, core::dialogOpenerMonitor(look_, place),
        [place](const core::TwipsBox& dialog) { return main_window::editorFinderPlace(dialog, place); }, onTop);
    if (!answer.found) {
        state_.FindStart = 0;
        return;
    }
    state_.FindText = *answer.found;
    state_.FindStart = 1;
    PlainTextFindBox box(*editor.Text1);
    Finder2(state_, box, *this);
}

void EditorFind::EdMenuFindNext(EditClip& editor) {
    editor_ = &editor;
    state_.SwallowKeyPress = true;
    if (state_.FindText.isEmpty()) return;
    PlainTextFindBox box(*editor.Text1);
    Finder2(state_, box, *this);
}

bool EditorFind::FindNextAvailable() const {
    return state_.FindStart > 0 && !state_.FindText.isEmpty();
}

void EditorFind::EdMenuReplace(EditClip& editor, bool onTop) {
    editor_ = &editor;
    if (replaceForm_) replaceForm_->reject();
    PlainTextFindBox box(*editor.Text1);
    ReplaceWork work(state_, box, *this);
    const ReplaceForm::Opening opening{selectedText(*editor.Text1), replacement_};
    const core::TwipsBox place = twipsOf(editor);
    core::ShowDialog<ReplaceForm>(
        look_, core::dialogOpenerMonitor(look_, place),
        [&](const core::MonitorInfo& on) {
            auto dialog = std::make_unique<ReplaceForm>(look_, state_, work, opening, on);
            if (onTop) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            replaceForm_ = dialog.get();
            return dialog;
        },
        [&](ReplaceForm& dialog) {
            replacement_ = dialog.ReplaceText->text();
            return true;
        },
        [place](const core::TwipsBox& dialog) { return main_window::editorFinderPlace(dialog, place); });
    replaceForm_ = nullptr;
}

void EditorFind::tell(const QString& text) {
    clipboardTimer_.SetClipboardTimer(false);
    if (editor_) look_.SetMessageMonitor(twipsOf(*editor_));
    look_.messages().show(text, platform::MessageStyle::Ok);
    clipboardTimer_.SetClipboardTimer(true);
    if (editor_) editor_->Text1->setFocus();
}

}  // namespace ovanta::text_editor
