#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <array>
#include <functional>

#include "core/look/window_chrome.h"
#include "protection/password_keeper.h"
#include "protection/password_rules.h"

namespace ovanta::protection {

// MainPasswordOpen and PasswordPromptOpen: set while each dialog is loaded.
struct PasswordDialogFlags {
    bool MainPasswordOpen = false;
    bool PasswordPromptOpen = false;
};

// What both password dialogs need besides the look.
struct PasswordDialogContext {
    core::LookEnvironment& env;
    PasswordKeeper& keeper;
    PasswordDialogFlags& flags;
    core::ReencryptionProgress& progress;   // shown while a log-on converts old data
    std::function<bool()> cloudDataFolder;  // IsCloudDataFolder of the clip data folder, asked at each tick
};

// What the dialogs say when the keys could not do what was asked; empty where only the
// exclamation sound answers.
QString setPasswordFailure(const core::SetPasswordResult& result);
QString logOnFailure(core::LogOnOutcome outcome);

// A password box: at most 32 characters, every character shown as "?".
QLineEdit* addPasswordBox(core::FormLayout& form, QWidget* parent, const QString& name, core::TwipsBox place);
// Empties a password box so that its text leaves no copy behind.
void clearPasswordBox(QLineEdit& box);

// The common part of the two dialogs: the open flag, the watcher and the placement.
class PasswordDialog : public core::FramedDialog {
    Q_OBJECT
public:
    PasswordDialog(PasswordDialogContext context, const QString& formName, double width, double height,
                   bool& openFlag, const bool& otherOpenFlag, QWidget* parent);
    ~PasswordDialog() override;

    // The watcher's tick (every 500 ms while the dialog is shown).
    void watch();

protected:
    // Laid out and placed for the window it serves.
    void place(const PasswordPlacement& placement);
    // Brings the dialog to the front when `box` gets the focus.
    void frontOnFocus(QLineEdit* box);
    bool eventFilter(QObject* watched, QEvent* event) override;

    PasswordDialogContext c_;

private:
    bool& open_;
    const bool& otherOpen_;
    QTimer* watcher_ = nullptr;
    QList<QLineEdit*> frontBoxes_;
};

// MainPasswordForm: the first master password, typed twice.
class MainPasswordForm : public PasswordDialog {
    Q_OBJECT
public:
    MainPasswordForm(PasswordDialogContext context, const PasswordPlacement& placement,
                     QWidget* parent = nullptr);

    std::array<QLabel*, 5> Labels{};
    QLineEdit* PassWord = nullptr;
    QLineEdit* Password2 = nullptr;
    std::array<QPushButton*, 2> OKBtn{};  // "Continue", "Cancel"

    // Continue: refused with the sound or a message, else the password is set and the dialog
    // closes.
    void Continue();
    void cancel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// GetPassword, " Encryption Password": the log-on.
class GetPassword : public PasswordDialog {
    Q_OBJECT
public:
    GetPassword(PasswordDialogContext context, const PasswordPlacement& placement, QWidget* parent = nullptr);

    QLineEdit* Text1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // OK: a wrong or too short entry keeps the dialog open with the focus back on Text1.
    void ok();
    void cancel() override;
    // How the last log-on attempt ended (with what a conversion of old data did).
    const core::LogOnResult& result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::LogOnResult result_;
};

}  // namespace ovanta::protection
