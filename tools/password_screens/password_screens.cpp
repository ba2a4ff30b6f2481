// Shows the master password's two dialogs, MainPasswordForm with a password half typed and
// GetPassword, the log-on clip window NewLogon with its help, and the encryption options with
// their help and with the bar of a change half way, and saves each as a PNG, for the pictures in
// docs/screens. Run it on an X display (tools/password_screens.sh starts Xvfb).
#include <QApplication>
#include <QDir>

#include <cstdio>

#include "app/application.h"
#include "platform/linux/linux_file_system.h"
#include "platform/unavailable_services.h"
#include "protection/encrypt_options.h"
#include "protection/logon_window.h"
#include "protection/password_dialogs.h"
#include "protection/protection.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

// Keys that are never asked: the pictures show the dialogs before any answer.
class NoKeys : public protection::PasswordKeeper {
public:
    core::LogOnResult LogOn(const QString&, core::ReencryptionProgress&) override { return {}; }
    core::SetPasswordResult SetNewPassword(const QString&) override { return {}; }
    void LogOff() override {}
    bool loggedOn() const override { return false; }
    bool HasEncryptedData() override { return false; }
};

// The log-on window's pastes: none while the picture is made.
class NoPastes : public protection::LogonSending {
public:
    // Prints a line instead of pasting, so a paste set off by accident shows in the tool's output.
    void PasteItem(const QString&, protection::LogonButton) override { std::fprintf(stderr, "pasted\n"); }
    protection::WordActionResult MemorableWord(const protection::LogonSet&, int, const QString&,
                                               protection::WordAction) override {
        // Reports that there was no target to act on, with nothing further in the result.
        return {protection::WordActionResult::Kind::NoTarget, {}};
    }
    protection::LogonUrlDecision OpenLogonUrl(const QString&) override { return {}; }
};

// A logged-on user whose change stops half way for the picture of the bar.
class HalfWayChange : public protection::EncryptOptionsHost {
public:
    explicit HalfWayChange(QString folder) : folder_(std::move(folder)) {}
    // Not owned. It has to be set before a change is started, because `ChangePassword` saves a
    // picture of this dialog. It cannot come through the constructor, since the dialog itself is
    // made with this host.
    protection::EncryptOptions* dialog = nullptr;

    bool loggedOn() override { return true; }
    bool keysFileExists() override { return true; }
    void logOn() override {}
    void ForgetClipKeys() override {}
    void saveSettings() override {}
    bool idleTimeKnown() override { return true; }
    bool cloudDataFolder() override { return false; }
    bool passwordDialogOpen() override { return false; }
    void swallowKeyPress() override {}
    int CountEFiles() override { return 999; }
    core::OldPasswordCheck CheckOldPassword(const QString&) override {
        // Any old password counts as right, so the made-up one typed in `main` is accepted.
        return core::OldPasswordCheck::Matches;
    }
    core::ChangePasswordResult ChangePassword(const QString&, core::ReencryptionProgress& progress) override {
        // Puts the bar at 450 of 1000, which is 45 percent. The picture is taken from inside this
        // call, while the dialog is still waiting for the change to finish.
        progress.Begin(1000);
        progress.Advance(450, 1000);
        tools::saveShown(*dialog, folder_, QStringLiteral("encrypt_options_progress.png"));
        // Reports failure, because nothing was re-encrypted, and the dialog must not take the new
        // password as set.
        return {core::ChangePasswordOutcome::Failed, core::PasswordRefusal::None, {}};
    }

private:
    QString folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
    tools::WindowShots look(argc, argv);
    const QString& folder = look.folder;
    core::LookEnvironment& env = look.env;
    NoKeys keys;
    protection::PasswordDialogFlags flags;
    // The lambda holds `env` by reference and is asked for the monitor later, so `look` has to
    // outlive the notice.
    protection::ConversionNotice notice(env, [&] { return env.monitor(0); });
    const protection::PasswordDialogContext context{env, keys, flags, notice, [] { return false; }};
    const protection::PasswordPlacement onScreen{{0, 0, 15000, 11000}, false};
    {
        protection::MainPasswordForm form(context, onScreen);
        form.PassWord->setText(QStringLiteral("correct horse"));
        // Only the first 4 of the 13 characters are repeated, so the two fields differ, as they do
        // while someone is still typing. The focus then goes to this second field.
        form.Password2->setText(QStringLiteral("corr"));
        form.Password2->setFocus();
        tools::saveShown(form, folder, QStringLiteral("password_main_form.png"));
    }
    {
        protection::GetPassword prompt(context, onScreen);
        prompt.Text1->setText(QStringLiteral("correct h"));
        tools::saveShown(prompt, folder, QStringLiteral("password_get_password.png"));
    }
    {
        platform::LinuxFileSystem files;
        platform::UnavailableWindowSystem windows;
        NoPastes pastes;
        // Set before the window is made, since the window is given this state in its constructor.
        look.state.Settings.Record.LogonHelpShown = -1;
        // The adjacent literals join into one text with a field on each line between the begin and
        // end marks. The second PIN/Word line has nothing after its equals sign, so the clip
        // includes a field without a value.
        const protection::LogonClipParse clip = protection::parseLogonClip(
            u"-Begin Logon Clip-\nURL=https://bank.example/sign-in\nPIN/Word 1=6093\nPIN/Word 2=\n"
            u"User Name=mira.tollan\nPassword=brelt4726\nA/c No=40511872\nDog's Name=Tib\n"
            u"Mom's Maiden Name=Dulvak\n-End Logon Clip-");
        protection::NewLogon logon({env, look.state, files, windows, pastes}, clip.set,
                                   QStringLiteral("Bank"), std::nullopt, env.monitor(0));
        // Makes the item look pointed at without moving the mouse. `sendEvent` delivers the event
        // before it returns and does not take ownership of it, so an event on the stack is fine
        // here.
        QEvent hover(QEvent::Enter);
        QApplication::sendEvent(logon.Item[1], &hover);
        logon.MemText[0]->setText(QStringLiteral("13L"));
        tools::saveShown(logon, folder, QStringLiteral("logon_window.png"));
    }
    {
        // Declared before the dialog that uses it, so it is destroyed after it.
        HalfWayChange host(folder);
        // Has to be in the record before the dialog is made from it.
        look.state.Settings.Record.AutoLogOffMinutes = 2;
        protection::EncryptOptions options(env, host, look.state.Settings.Record, env.monitor(0));
        // Needed before `ChangeClick` below, which leads to the host using this pointer.
        host.dialog = &options;
        options.QHelp(QStringLiteral("pass"));
        options.OldPass->setText(QStringLiteral("old words"));
        // The first picture is taken while the new password fields are still empty; they are
        // filled in only for the second.
        tools::saveShown(options, folder, QStringLiteral("encrypt_options.png"));
        options.NewPass[0]->setText(QStringLiteral("new words"));
        // Both new fields get the same text, so the change is not stopped by a mismatch.
        options.NewPass[1]->setText(QStringLiteral("new words"));
        // Saves the second picture indirectly: the click reaches the host's `ChangePassword`,
        // which moves the bar and grabs the dialog. If the dialog turned the input down before
        // that call, encrypt_options_progress.png would not be written.
        options.ChangeClick();
    }
    return 0;
}
