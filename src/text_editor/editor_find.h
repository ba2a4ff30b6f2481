#pragma once

#include <QPlainTextEdit>
#include <QPointer>

#include "core/look/look_environment.h"
#include "text_editor/find_replace.h"

namespace ovanta::text_editor {

class EditClip;
class ReplaceForm;

// The editor's text box Text1 as the searches see it.
class PlainTextFindBox : public FindTextBox {
public:
    explicit PlainTextFindBox(QPlainTextEdit& box) : box_(box) {}
    QString text() const override { return box_.toPlainText(); }
    int selectionStart() const override { return box_.textCursor().selectionStart(); }
    int selectionLength() const override;
    void select(int start, int length) override;
    void replaceSelection(const QString& replacement) override;
    void replaceAll(const QString& text, int caret) override;
    void focus() override { box_.setFocus(); }

private:
    QPlainTextEdit& box_;
};

// The selected text of the editor's text box, line breaks as LF.
QString selectedText(const QPlainTextEdit& box);

// The main window's clipboard timer, off while a search's message shows.
class ClipboardTimerSwitch {
public:
    virtual ~ClipboardTimerSwitch() = default;
    virtual void SetClipboardTimer(bool on) = 0;
};

// The editor's Find, Find Next and Replace (FinderForm2, EditClip.Finder2, ReplaceForm). Its
// messages pause the main window's clipboard timer while they show.
class EditorFind : public FindMessages {
public:
    EditorFind(core::LookEnvironment& look, core::AppState& state, ClipboardTimerSwitch& clipboardTimer)
        : look_(look), state_(state), clipboardTimer_(clipboardTimer) {}

    void EdMenuFind(EditClip& editor, bool onTop);
    void EdMenuFindNext(EditClip& editor);
    void EdMenuReplace(EditClip& editor, bool onTop);
    // Find Next is offered once an editor search ran and its Find was not cancelled.
    bool FindNextAvailable() const;

    void tell(const QString& text) override;

private:
    core::LookEnvironment& look_;
    core::AppState& state_;
    ClipboardTimerSwitch& clipboardTimer_;
    EditClip* editor_ = nullptr;
    QPointer<ReplaceForm> replaceForm_;
    // The Replace dialog's last replacement, offered at its next opening.
    QString replacement_;
};

}  // namespace ovanta::text_editor
