#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/look/dialog_steps.h"
#include "text_editor/find_replace.h"

namespace ovanta::text_editor {

// "Replace": the editor's Replace dialog over the editor's text box. Find selects the next
// match, Replace replaces the selection and finds the next, Replace All replaces every match
// and closes. Enter in a box presses Find.
class ReplaceForm : public core::ChromedDialog {
    Q_OBJECT
public:
    struct Opening {
        QString selected;     // the editor's selected text
        QString replacement;  // the replacement remembered from the last opening
    };
    ReplaceForm(core::LookEnvironment& env, core::AppState& state, ReplaceWork& work, const Opening& opening,
                const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QLabel* FindLabel = nullptr;
    QLineEdit* FindText = nullptr;
    QLabel* ReplaceLabel = nullptr;
    QLineEdit* ReplaceText = nullptr;
    QCheckBox* CaseCheck = nullptr;
    QPushButton* Findbtn = nullptr;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* ReplaceAllBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void Findbtn_Click();
    void ReplaceBtn_Click();
    void ReplaceAllBtn_Click();

protected:
    bool formKey(QKeyEvent& event) override;

private:
    void enableReplacing(bool enabled);
    bool matchCase() const { return CaseCheck->isChecked(); }

    core::AppState& state_;
    ReplaceWork& work_;
};

}  // namespace ovanta::text_editor
