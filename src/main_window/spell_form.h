#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/look/dialog_steps.h"
#include "main_window/spelling.h"

namespace ovanta::main_window {

// "Spelling": the word not found, hunspell's suggestions and the change; Replace, Ignore,
// Ignore All, Add and Cancel (the button, Esc or the close box).
class SpellForm : public core::ChromedDialog {
    Q_OBJECT
public:
    SpellForm(core::LookEnvironment& env, const QString& word, const QStringList& suggestions,
              const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QLabel* WordLabel = nullptr;
    QLineEdit* Word = nullptr;
    QLineEdit* ChangeTo = nullptr;
    QListWidget* Suggestions = nullptr;
    QPushButton* ReplaceBtn = nullptr;
    QPushButton* IgnoreBtn = nullptr;
    QPushButton* IgnoreAllBtn = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    const SpellAnswer& answer() const { return answer_; }
    void cancel() override;

private:
    void answer(SpellAction action);
    SpellAnswer answer_{SpellAction::Cancel, {}};
};

// The spelling dialog shown modally over its owner window.
class SpellDialog : public SpellAsker {
public:
    explicit SpellDialog(core::LookEnvironment& env) : env_(env) {}
    SpellAnswer ask(const QString& word, const QStringList& suggestions, QWidget* owner) override;

private:
    core::LookEnvironment& env_;
};

// The text boxes the check runs over.
class PlainTextSpellBox : public SpellBox {
public:
    explicit PlainTextSpellBox(QPlainTextEdit& box) : box_(box) {}
    QString text() const override { return box_.toPlainText(); }
    void select(int start, int length) override;
    void replace(int start, int end, const QString& word) override;

private:
    QPlainTextEdit& box_;
};

class LineEditSpellBox : public SpellBox {
public:
    explicit LineEditSpellBox(QLineEdit& box) : box_(box) {}
    QString text() const override { return box_.text(); }
    void select(int start, int length) override;
    void replace(int start, int end, const QString& word) override;

private:
    QLineEdit& box_;
};

}  // namespace ovanta::main_window
