#include "protection/protection.h"

#include <QCoreApplication>

#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "protection/re_encrypt_notice.h"

namespace ovanta::protection {

namespace {

// Keeps `slot` pointing at the dialog while it is up.
class OpenDialog {
public:
    OpenDialog(PasswordDialog*& slot, PasswordDialog& dialog) : slot_(slot) { slot_ = &dialog; }
    ~OpenDialog() { slot_ = nullptr; }

private:
    PasswordDialog*& slot_;
};

}  // namespace

QString newPasswordWarning() {
    return QStringLiteral(
        "No master password file was found, but encrypted clips exist.\r\n\r\n"
        "A new master password will not open the existing encrypted clips.\r\n\r\n"
        "Do you want to create a new master password?");
}

QString passwordFileNotArrivedMessage() {
    return QStringLiteral(
        "The master password file has not arrived from the cloud folder yet.\r\n\r\n"
        "Please try again when it has been synchronised.");
}

QString strongerFormMessage() {
    return QStringLiteral(
        "Your encrypted data will now be moved to a stronger form of encryption.\r\n\r\n"
        "A copy of this program that knows only the old form will not be able to open it.");
}

QString conversionEndMessage(const PasswordKeeper::Conversion& conversion) {
    if (!conversion.completed)
        return QStringLiteral(
            "Your encrypted data could not all be moved to the stronger form. It still opens with your "
            "password, and the move will be tried again at your next log on.");
    QString text = QStringLiteral("Re-encryption complete.");
    if (!conversion.oddClips.isEmpty()) {
        text += QStringLiteral(
            "\r\n\r\nThese encrypted clips were made under another password and have been left as they "
            "were:\r\n");
        text += conversion.oddClips.join(QStringLiteral("\r\n"));
    }
    return text;
}

Protection::Protection(core::LookEnvironment& env, core::AppState& state, PasswordKeeper& keeper,
                       PasswordHosts& hosts, core::ProtectionPort& others)
    : env_(env), state_(state), keeper_(keeper), hosts_(hosts), others_(others) {}

PasswordDialogContext Protection::context() {
    return {env_, keeper_, flags_, [this] { return core::IsCloudDataFolder(state_.ClipDataFolder); }};
}

bool Protection::ShowGetPassword() {
    if (flags_.PasswordPromptOpen) return false;
    const PasswordPlacement placement =
        getPasswordPlacement(hosts_.windows(), state_.PasswordFromList, state_.DialogResult);
    LogOnAnswer answer = LogOnAnswer::WrongPassword;
    {
        GetPassword dialog(context(), placement);
        const OpenDialog open(open_, dialog);
        dialog.exec();
        answer = dialog.answer();
    }
    if (answer == LogOnAnswer::LoggedOnLegacy) convertLegacyData();
    return keeper_.loggedOn();
}

bool Protection::ShowMainPasswordForm() {
    if (flags_.MainPasswordOpen) return false;
    const PasswordPlacement placement = mainPasswordPlacement(hosts_.windows(), state_.PasswordFromList);
    {
        MainPasswordForm dialog(context(), placement);
        const OpenDialog open(open_, dialog);
        dialog.exec();
    }
    return keeper_.loggedOn();
}

bool Protection::IsPasswordDialogOpen() {
    return flags_.MainPasswordOpen || flags_.PasswordPromptOpen;
}

void Protection::CloseEncryptionWindows() {
    others_.CloseEncryptionWindows();
}

bool Protection::ConfirmNewMasterPassword() {
    if (!keeper_.anyEncryptedClips()) return true;
    env_.sound().playExclamation();
    return env_.messages().show(newPasswordWarning(), platform::MessageStyle::YesNo) == platform::MessageAnswer::Yes;
}

void Protection::SayPasswordFileNotArrived() {
    env_.messages().show(passwordFileNotArrivedMessage(), platform::MessageStyle::Ok);
}

void Protection::convertLegacyData() {
    env_.messages().show(strongerFormMessage(), platform::MessageStyle::Ok);
    PasswordKeeper::Conversion conversion;
    {
        const PasswordHostWindows hosts = hosts_.windows();
        ReEncryptNotice notice(env_, env_.monitor(env_.MonitorIndexOfForm(hosts.mainWindow)));
        notice.show();
        notice.progress(0, 1);
        QCoreApplication::processEvents();
        conversion = keeper_.ConvertLegacyData([&notice](int done, int total) {
            notice.progress(done, total);
            // Other windows' timers keep running between the files.
            QCoreApplication::processEvents();
        });
    }
    env_.messages().show(conversionEndMessage(conversion), platform::MessageStyle::Ok);
}

}  // namespace ovanta::protection
