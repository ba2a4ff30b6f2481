#include "text_editor/editor_windows.h"

#include <QEventLoop>
#include <QTextBlock>
#include <QTimer>

#include "core/formats/display_scale.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "text_editor/ask_action_form.h"
#include "text_editor/text_positions.h"

namespace ovanta::text_editor {

namespace {

constexpr qint32 kEditorRefusedClose = 39;  // RequestCode: the main window stayed open for the editor

}  // namespace

EditorWindows::EditorWindows(EditorWindowsContext context)
    : c_(std::move(context)),
      session_(EditorSessionContext{c_.state, c_.files, c_.layer, c_.cells, c_.shell, *this, c_.scriptCheck}),
      tools_({c_.look, c_.state, c_.files, c_.tools}, *this) {}

EditorWindows::~EditorWindows() {
    delete window_.data();
}

EditClip& EditorWindows::makeWindow() {
    if (window_) return *window_;
    window_ = new EditClip(c_.look, c_.state.Settings.Record, c_.program.colourChoosers(), *this, c_.logonTemplate);
    QObject::connect(window_, &EditClip::saveClicked, window_, [this](bool andExit) { save(andExit); });
    QObject::connect(window_, &EditClip::exitClicked, window_, [this] { closeEditor(); });
    QObject::connect(window_, &EditClip::closeAsked, window_, [this] { closeEditor(); });
    return *window_;
}

void EditorWindows::ShowEditClip(const core::ClipEditRequest& request) {
    const OpenOutcome outcome = session_.open(request);
    if (outcome == OpenOutcome::Refused) {
        showMessage(kEditInProgressRefusal.toString());
        ReturnToEditor(onTop());
        return;
    }
    if (outcome != OpenOutcome::Opened) return;
    fillWindow(request);
}

void EditorWindows::fillWindow(const core::ClipEditRequest& request) {
    EditClip& w = makeWindow();
    const EditorDocument& doc = session_.document();
    w.loadFrame();
    tools_.editorLoaded();
    w.Text1->setPlainText(shownText(doc.text));
    w.ClipName->setText(doc.name);
    w.Text2->setText(doc.source);
    w.selectColor(core::ColorRef(doc.colour));
    w.setEncrypted(request.EditClipEncrypted || doc.encrypted);
    w.setWindowFlag(Qt::WindowStaysOnTopHint, onTop());
    w.show();
    w.raise();
    w.activateWindow();
    w.Text1->setFocus();
    if (const auto start = session_.takeNewScriptStart()) {
        w.Text1->setPlainText(shownText(start->text));
        QTextCursor cursor = w.Text1->textCursor();
        cursor.setPosition(mapPosition(start->text, start->caret, PositionTo::Shown));
        w.Text1->setTextCursor(cursor);
    }
    w.TimerPosn_Timer();
}

EditorFields EditorWindows::fields() const {
    EditorFields f;
    if (!window_) return f;
    f.text = storedText(window_->Text1->toPlainText());
    f.name = window_->ClipName->text();
    if (const auto colour = window_->chosenColor()) f.colour = qint32(*colour);
    f.source = window_->Text2->text();
    return f;
}

void EditorWindows::save(bool andExit) {
    if (!window_ || !session_.isOpen()) return;
    const SaveResult result = session_.SaveBtn_Click(fields(), andExit);
    if (result.outcome == SaveOutcome::KeptForFix) {
        window_->Text1->setFocus();
        return;
    }
    if (!result.text.isEmpty() && result.text != storedText(window_->Text1->toPlainText()))
        window_->Text1->setPlainText(shownText(result.text));
    if (result.unload) {
        session_.unload();
        tools_.editorUnloaded();
        window_->unload();
    }
}

bool EditorWindows::closeEditor() {
    if (!session_.isOpen()) {
        if (window_) window_->unload();
        return true;
    }
    if (session_.QueryClose(fields()) == CloseDecision::Stay) {
        if (window_) window_->Text1->setFocus();
        return false;
    }
    // A save made by the question may already have ended the edit.
    if (session_.isOpen()) session_.unload();
    tools_.editorUnloaded();
    if (window_) window_->unload();
    return true;
}

bool EditorWindows::UnloadEditor() {
    return closeEditor();
}

void EditorWindows::SetEditorSelection(core::TextSelection selection) {
    if (!window_) return;
    const QString stored = storedText(window_->Text1->toPlainText());
    QTextCursor cursor = window_->Text1->textCursor();
    cursor.setPosition(mapPosition(stored, selection.start, PositionTo::Shown));
    cursor.setPosition(mapPosition(stored, selection.end, PositionTo::Shown), QTextCursor::KeepAnchor);
    window_->Text1->setTextCursor(cursor);
}

core::TextSelection EditorWindows::EditorSelection() {
    if (!window_) return {};
    const QString stored = storedText(window_->Text1->toPlainText());
    const QTextCursor cursor = window_->Text1->textCursor();
    return {mapPosition(stored, cursor.selectionStart(), PositionTo::Stored),
            mapPosition(stored, cursor.selectionEnd(), PositionTo::Stored)};
}

void EditorWindows::SetControlsEnabled(bool enabled) {
    if (window_) window_->setControlsEnabled(enabled);
}

void EditorWindows::SetTimerEnabled(core::TextEditorTimer timer, bool enabled) {
    if (!window_) return;
    // The editor's Timer1 does nothing that TimerPosn does not; only TimerPosn is switched.
    if (timer != core::TextEditorTimer::TimerPosn) return;
    if (enabled && session_.isOpen()) {
        window_->TimerPosn->start();
    } else {
        window_->TimerPosn->stop();
    }
}

void EditorWindows::ReturnToEditor(bool top) {
    if (!window_ || !session_.isOpen()) return;
    if (window_->isMinimized()) window_->showNormal();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, top);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool EditorWindows::IsEditorWindow(platform::WindowId id) const {
    return window_ && id != 0 && window_->isVisible() && platform::WindowId(window_->winId()) == id;
}

void EditorWindows::ActivateTextEditor() {
    if (!window_ || !session_.isOpen()) return;
    c_.state.RequestCode = kEditorRefusedClose;
    ReturnToEditor(onTop());
    // The activation's answer to RequestCode 39.
    if (c_.state.RequestCode != kEditorRefusedClose) return;
    c_.state.RequestCode = 0;
    c_.look.SetMessageMonitor(core::pixelsToTwips(editorRect()));
    window_->setEnabled(false);
    c_.look.messages().show(kEditorOpenOnClose.toString(), platform::MessageStyle::Ok);
    if (window_) window_->setEnabled(true);
}

void EditorWindows::showMessage(const QString& text) {
    if (window_ && window_->isVisible()) c_.look.SetMessageMonitor(core::pixelsToTwips(editorRect()));
    c_.look.messages().show(text, platform::MessageStyle::Ok);
}

core::SaveChangesAnswer EditorWindows::askSaveChanges() {
    if (window_ && window_->isMinimized()) window_->showNormal();
    const QRect r = editorRect();
    // The question takes the editor's place in screen twips.
    return c_.saveChanges.ShowSaveChanges(
        QRect(r.x() * core::kTwipsPerPixel, r.y() * core::kTwipsPerPixel, r.width() * core::kTwipsPerPixel,
              r.height() * core::kTwipsPerPixel));
}

bool EditorWindows::askShortcutOnly(OfferKind kind) {
    AskActionForm form(c_.look, kind, editorRect(), onTop(), window_);
    form.exec();
    return form.shortcutOnly();
}

void EditorWindows::showShortcutMark(const QString& text) {
    if (!window_) return;
    window_->Text1->setPlainText(shownText(text));
    // One second for the user to see the mark; no typing meanwhile.
    QEventLoop wait;
    QTimer::singleShot(1000, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

QRect EditorWindows::editorRect() const {
    if (!window_) return {};
    return QRect(window_->pos(), window_->size());
}

bool EditorWindows::onTop() const {
    return c_.state.Views.CurrentView.OnTop != 0;
}

}  // namespace ovanta::text_editor
