/*
 * Builds the Replace dialog and turns its buttons and keys into calls on ReplaceWork, which does
 * the searching and replacing. The search text and start position live in the shared AppState:
 * editing the search text or clicking the case box puts the start back to 1, and Find stores the
 * text there before it searches. Replace runs Find again after a successful replacement, while
 * Replace All closes the dialog when it succeeds.
 */
#include "text_editor/replace_form.h"

#include <QKeyEvent>

#include "core/look/form_look_widgets.h"
#include "core/store/app_state.h"
#include "main_window/finder_form.h"

namespace ovanta::text_editor {

namespace {

// The columns leave equal gaps of 240: the boxes end at 240 + 3960 = 4200, the buttons start at
// 4440 and end at 6000 of 6240.
constexpr double kWidth = 6240;
constexpr double kHeight = 2760;
constexpr double kBoxWidth = 3960;
constexpr double kButtonLeft = 4440;
constexpr double kButtonWidth = 1560;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

ReplaceForm::ReplaceForm(core::LookEnvironment& env, core::AppState& state, ReplaceWork& work,
                         const Opening& opening, const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::ReplaceForm, kWidth, kHeight, parent), state_(state), work_(work) {
    core::FormLayout& f = form();
    FindLabel = core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Find what:"), {240, 480, 3000, 255});
    FindText = new QLineEdit(this);
    f.add(FindText, QStringLiteral("FindText"), {240, 750, kBoxWidth, 330}, 8.25, core::ControlKind::UnicodeText);
    ReplaceLabel =
        core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("Replace with:"), {240, 1200, 3000, 255});
    ReplaceText = new QLineEdit(this);
    f.add(ReplaceText, QStringLiteral("ReplaceText"), {240, 1470, kBoxWidth, 330}, 8.25,
          core::ControlKind::UnicodeText);
    CaseCheck = new QCheckBox(QStringLiteral("Match case"), this);
    f.add(CaseCheck, QStringLiteral("CaseCheck"), {240, 1980, 2400, 300});
    Findbtn = new QPushButton(QStringLiteral("Find"), this);
    f.add(Findbtn, QStringLiteral("Findbtn"), {kButtonLeft, 480, kButtonWidth, 375});
    ReplaceBtn = new QPushButton(QStringLiteral("Replace"), this);
    f.add(ReplaceBtn, QStringLiteral("ReplaceBtn"), {kButtonLeft, 930, kButtonWidth, 375});
    ReplaceAllBtn = new QPushButton(QStringLiteral("Replace All"), this);
    f.add(ReplaceAllBtn, QStringLiteral("ReplaceAllBtn"), {kButtonLeft, 1380, kButtonWidth, 375});
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {kButtonLeft, 1830, kButtonWidth, 375});
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them; formKey decides what Enter does in the boxes.
    for (QPushButton* button : {Findbtn, ReplaceBtn, ReplaceAllBtn, CancelBtn}) button->setAutoDefault(false);
    setTabOrder(FindText, ReplaceText);
    setTabOrder(ReplaceText, CaseCheck);
    setTabOrder(CaseCheck, Findbtn);
    setTabOrder(Findbtn, ReplaceBtn);
    setTabOrder(ReplaceBtn, ReplaceAllBtn);
    setTabOrder(ReplaceAllBtn, CancelBtn);
    chrome().load(opener);

    // The boxes are filled before the signals are connected. Otherwise a remembered replacement
    // would switch the replacing buttons on through its textChanged handler, with no match
    // selected.
    ReplaceText->setText(opening.replacement);
    // The stored text is seeded only when empty, but the box prefers the selection: with "cat"
    // stored and "dog" selected it shows "dog", and "cat" stays stored until Find is pressed.
    if (state_.FindText.isEmpty()) state_.FindText = opening.selected;
    FindText->setText(opening.selected.isEmpty() ? state_.FindText : opening.selected);
    state_.FindStart = 1;
    Findbtn->setEnabled(!FindText->text().isEmpty());
    // Replacing starts enabled only when the selection itself is the search text, so that there is
    // already something to replace.
    enableReplacing(!FindText->text().isEmpty() && FindText->text() == opening.selected);
    FindText->selectAll();
    FindText->setFocus();

    connect(FindText, &QLineEdit::textChanged, this, [this](const QString& text) {
        state_.FindStart = 1;
        Findbtn->setText(QStringLiteral("Find"));
        Findbtn->setEnabled(!text.isEmpty());
        if (text.isEmpty()) enableReplacing(false);
    });
    connect(ReplaceText, &QLineEdit::textChanged, this,
            [this](const QString& text) { enableReplacing(!text.isEmpty()); });
    // clicked also comes from click(), which formKey uses, so the keyboard restarts the search
    // just as the mouse does.
    connect(CaseCheck, &QCheckBox::clicked, this, [this] { state_.FindStart = 1; });
    connect(Findbtn, &QPushButton::clicked, this, [this] { Findbtn_Click(); });
    connect(ReplaceBtn, &QPushButton::clicked, this, [this] { ReplaceBtn_Click(); });
    connect(ReplaceAllBtn, &QPushButton::clicked, this, [this] { ReplaceAllBtn_Click(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { cancel(); });
}

void ReplaceForm::enableReplacing(bool enabled) {
    ReplaceBtn->setEnabled(enabled);
    ReplaceAllBtn->setEnabled(enabled);
}

// Also called directly by ReplaceBtn_Click and formKey, hence its own test for an empty box.
// FinderReplace is passed only the case flag, so the text is stored in the shared state before the
// call.
void ReplaceForm::Findbtn_Click() {
    if (FindText->text().isEmpty()) return;
    FindText->setFocus();
    Findbtn->setText(QStringLiteral("Find Next"));
    state_.FindText = FindText->text();
    const bool found = work_.FinderReplace(matchCase());
    enableReplacing(found);
    // The buttons are enabled before this point because a disabled button cannot take the focus.
    // With the focus on Replace, the match just found can be replaced at once.
    if (found) {
        ReplaceBtn->setFocus();
    } else {
        FindText->setFocus();
    }
}

// A refused replacement leaves the dialog as it is. After a successful one the next match is
// searched for, and when there is none, Find disables both replacing buttons.
void ReplaceForm::ReplaceBtn_Click() {
    if (!work_.replace(FindText->text(), ReplaceText->text(), matchCase())) return;
    Findbtn_Click();
}

void ReplaceForm::ReplaceAllBtn_Click() {
    if (work_.replaceAll(FindText->text(), ReplaceText->text(), matchCase())) accept();
}

bool ReplaceForm::formKey(QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    const int key = event.key();
    // Other modifiers, such as the keypad's, are masked out, and the comparisons below are exact:
    // Alt+Shift+P does not count as Alt+P.
    const Qt::KeyboardModifiers mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (key == Qt::Key_Escape) {
        // The flag is set on the real release only, and before the base class handles the key.
        if (!press && !event.isAutoRepeat()) state_.SwallowKeyPress = true;
        return ChromedDialog::formKey(event);
    }
    if (mods == Qt::AltModifier) {
        // The releases of the four letters are claimed without acting, so that each shortcut works
        // once, on the press.
        if (!press) return key == Qt::Key_P || key == Qt::Key_N || key == Qt::Key_M || key == Qt::Key_C;
        switch (key) {
            case Qt::Key_P:
                ReplaceText->setFocus();
                return true;
            case Qt::Key_N:
                FindText->setFocus();
                return true;
            case Qt::Key_M:
                CaseCheck->setFocus();
                CaseCheck->click();
                return true;
            case Qt::Key_C:
                cancel();
                return true;
            default:
                break;
        }
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_T) {
        QWidget* focus = focusWidget();
        // The focus has just been compared with the two line edits, which is what makes the cast
        // valid.
        if (press && (focus == FindText || focus == ReplaceText)) main_window::insertTab(*static_cast<QLineEdit*>(focus));
        return focus == FindText || focus == ReplaceText;
    }
    if (isEnter(key)) {
        QWidget* focus = focusWidget();
        if (focus == CaseCheck) {
            if (press && !event.isAutoRepeat()) CaseCheck->click();
            return true;
        }
        if (focus == FindText || focus == ReplaceText) {
            // Repeats from a held key are consumed without searching, so one press makes one
            // search. Enter is also consumed while Find is disabled.
            if (press && !event.isAutoRepeat() && Findbtn->isEnabled()) Findbtn_Click();
            return true;
        }
    }
    return ChromedDialog::formKey(event);
}

}  // namespace ovanta::text_editor
