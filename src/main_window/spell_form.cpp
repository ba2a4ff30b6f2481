/*
 * Builds the modal dialog that asks about one unknown word, and lets the check mark and change
 * words in two kinds of text box. SpellDialog::ask makes a SpellForm for the opener's monitor,
 * shows it and returns the stored answer. The buttons and a double click on a suggestion end in
 * answer(), which stores the choice and closes the form. The box classes turn 0-based text
 * positions into cursor moves and edits.
 */
#include "main_window/spell_form.h"

#include "core/formats/display_scale.h"
#include "core/look/form_look_widgets.h"

namespace ovanta::main_window {

namespace {

constexpr double kWidth = 6300;
constexpr double kHeight = 3900;
// The buttons end at 4500 + 1560 = 6060, which leaves 240 to the form's right edge, the same
// margin as on the left.
constexpr double kButtonLeft = 4500;
constexpr double kButtonWidth = 1560;

}  // namespace

SpellForm::SpellForm(core::LookEnvironment& env, const QString& word, const QStringList& suggestions,
                     const core::MonitorInfo& opener, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::SpellForm, kWidth, kHeight, parent) {
    core::FormLayout& f = form();
    WordLabel = core::addLabel(f, this, QStringLiteral("WordLabel"), QStringLiteral("Not in dictionary:"),
                               {240, 480, 3000, 255});
    Word = new QLineEdit(word, this);
    Word->setReadOnly(true);
    f.add(Word, QStringLiteral("Word"), {240, 750, 4020, 330}, 8.25, core::ControlKind::UnicodeText);
    core::addLabel(f, this, QStringLiteral("ChangeLabel"), QStringLiteral("Change to:"), {240, 1170, 3000, 255});
    // With no suggestions the word itself is offered for editing.
    ChangeTo = new QLineEdit(suggestions.value(0, word), this);
    f.add(ChangeTo, QStringLiteral("ChangeTo"), {240, 1440, 4020, 330}, 8.25, core::ControlKind::UnicodeText);
    core::addLabel(f, this, QStringLiteral("SuggestLabel"), QStringLiteral("Suggestions:"), {240, 1860, 3000, 255});
    Suggestions = new QListWidget(this);
    Suggestions->addItems(suggestions);
    f.add(Suggestions, QStringLiteral("Suggestions"), {240, 2130, 4020, 1500}, 8.25);
    connect(Suggestions, &QListWidget::currentTextChanged, ChangeTo, &QLineEdit::setText);
    connect(Suggestions, &QListWidget::itemDoubleClicked, this, [this] { answer(SpellAction::Replace); });

    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        SpellAction action;
    } buttons[] = {
        {&ReplaceBtn, "ReplaceBtn", "&Replace", SpellAction::Replace},
        {&IgnoreBtn, "IgnoreBtn", "&Ignore", SpellAction::Ignore},
        {&IgnoreAllBtn, "IgnoreAllBtn", "Ignore A&ll", SpellAction::IgnoreAll},
        {&AddBtn, "AddBtn", "&Add", SpellAction::Add},
        {&CancelBtn, "CancelBtn", "Cancel", SpellAction::Cancel},
    };
    // Five buttons 510 apart: the last starts at 750 + 4 * 510 = 2790 and ends at 3165, inside the
    // height of 3900.
    double top = 750;
    for (const auto& b : buttons) {
        *b.button = new QPushButton(QString::fromLatin1(b.caption), this);
        f.add(*b.button, QString::fromLatin1(b.name), {kButtonLeft, top, kButtonWidth, 375});
        (*b.button)->setAutoDefault(false);
        // Copied for the lambda, as the table is gone once the constructor returns and the click
        // comes later.
        const SpellAction action = b.action;
        connect(*b.button, &QPushButton::clicked, this, [this, action] { answer(action); });
        top += 510;
    }
    setTabOrder(ChangeTo, Suggestions);
    setTabOrder(Suggestions, ReplaceBtn);
    chrome().load(opener);
    // Selecting the row fills ChangeTo through currentTextChanged. setText drops a selection, so
    // selectAll has to come after this.
    if (!suggestions.isEmpty()) Suggestions->setCurrentRow(0);
    ChangeTo->selectAll();
    ChangeTo->setFocus();
}

void SpellForm::answer(SpellAction action) {
    // Stored before the form closes, because ask() picks it up afterwards. The text of ChangeTo
    // counts for Replace alone.
    answer_ = {action, action == SpellAction::Replace ? ChangeTo->text() : QString()};
    if (action == SpellAction::Cancel) {
        reject();
    } else {
        accept();
    }
}

void SpellForm::cancel() {
    answer(SpellAction::Cancel);
}

SpellAnswer SpellDialog::ask(const QString& word, const QStringList& suggestions, QWidget* owner) {
    const QRect window = owner ? QRect(owner->pos(), owner->size()) : QRect();
    const core::MonitorInfo monitor = core::dialogOpenerMonitor(env_, window);
    return core::ShowDialog<SpellForm>(
        env_, monitor,
        [&](const core::MonitorInfo& on) {
            auto dialog = std::make_unique<SpellForm>(env_, word, suggestions, on);
            // The form is made without a parent widget, so it takes over the owner's stay-on-top
            // hint here; otherwise a topmost owner could cover it.
            if (owner && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
                dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return dialog;
        },
        [](SpellForm& dialog) { return dialog.answer(); });
}

// textCursor() gives a copy, so the selection shows only after setTextCursor. Start 4 and length 3
// put the anchor at 4 and the caret at 7; length 0 just places the caret.
void PlainTextSpellBox::select(int start, int length) {
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    box_.setTextCursor(cursor);
    box_.ensureCursorVisible();
    box_.viewport()->update();
}

// Inserting over a selection replaces it. The edit goes to the document, so this cursor need not
// be set back on the box.
void PlainTextSpellBox::replace(int start, int end, const QString& word) {
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(word);
}

void LineEditSpellBox::select(int start, int length) {
    box_.setSelection(start, length);
    box_.update();
}

void LineEditSpellBox::replace(int start, int end, const QString& word) {
    QString text = box_.text();
    // QString::replace takes a count, not an end: 4 to 7 means 3 characters. The setText below
    // moves the caret to the end of the line, and the check places it again with its next
    // select().
    text.replace(start, end - start, word);
    box_.setText(text);
}

}  // namespace ovanta::main_window
