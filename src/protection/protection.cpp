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
        "A copy of this program that knows only the old form will not be able to open it.\r\n\r\n"
        "Backups made before now still hold the old form, which gives your master password away: "
        "make a new backup once this is done, and delete the older ones.");
}

QString conversionEndMessage(const core::ReencryptionReport& report) {
    if (!report.completed) {
        QString text = QStringLiteral(
            "Your encrypted data could not be moved to the stronger form, and stays as it was. The move "
            "will be tried again at your next log on.");
        if (!report.error.isEmpty()) text += QStringLiteral("\r\n\r\n") + report.error;
        return text;
    }
    QString text = QStringLiteral("Re-encryption complete.");
    if (!report.oddClips.isEmpty()) {
        text += QStringLiteral(
            "\r\n\r\nThese encrypted clips were made under another password and have been left as they "
            "were:\r\n");
        text += report.oddClips.join(QStringLiteral("\r\n"));
    }
    return text;
}

QString keysFileRepairMessage(core::KeysFileRepair repair) {
    switch (repair) {
        case core::KeysFileRepair::Repaired:
            return QStringLiteral(
                "The master password file (Keys.dat) was damaged. It has been repaired from its intact "
                "copy.");
        case core::KeysFileRepair::NotRepaired:
            return QStringLiteral(
                "The master password file (Keys.dat) is damaged and could not be repaired. Your encrypted "
                "clips still open: make a backup of your data soon.");
        default:
            return {};
    }
}

ConversionNotice::ConversionNotice(core::LookEnvironment& env, std::function<core::MonitorInfo()> monitor)
    : env_(env), monitor_(std::move(monitor)) {}

ConversionNotice::~ConversionNotice() = default;

void ConversionNotice::ConversionStarts() {
    env_.messages().show(strongerFormMessage(), platform::MessageStyle::Ok);
}

void ConversionNotice::Begin(int total) {
    notice_ = std::make_unique<ReEncryptNotice>(env_, monitor_());
    notice_->show();
    Advance(0, total);
}

void ConversionNotice::Advance(int done, int total) {
    if (!notice_) return;
    notice_->progress(done, total);
    // Other windows' timers keep running between the files.
    QCoreApplication::processEvents();
}

void ConversionNotice::End() {
    notice_.reset();
}

Protection::Protection(core::LookEnvironment& env, core::AppState& state, PasswordKeeper& keeper,
                       PasswordHosts& hosts, LogonWindowOperations& logon, ProtectionWindows& others)
    : env_(env),
      state_(state),
      keeper_(keeper),
      hosts_(hosts),
      logon_(logon),
      others_(others),
      conversion_(env,
                  [this] { return env_.monitor(env_.MonitorIndexOfForm(hosts_.windows().mainWindow)); }) {}

PasswordDialogContext Protection::context() {
    return {env_, keeper_, flags_, conversion_,
            [this] { return core::IsCloudDataFolder(state_.ClipDataFolder); }};
}

bool Protection::ShowGetPassword() {
    if (flags_.PasswordPromptOpen) return false;
    const PasswordPlacement placement =
        getPasswordPlacement(hosts_.windows(), state_.PasswordFromList, state_.DialogResult);
    core::LogOnResult logOn;
    {
        GetPassword dialog(context(), placement);
        const OpenDialog open(open_, dialog);
        dialog.exec();
        logOn = dialog.result();
    }
    if (const QString repair = keysFileRepairMessage(logOn.keysFile); !repair.isEmpty())
        env_.messages().show(repair, platform::MessageStyle::Ok);
    if (logOn.conversion.ran)
        env_.messages().show(conversionEndMessage(logOn.conversion), platform::MessageStyle::Ok);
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
    if (!keeper_.HasEncryptedData()) return true;
    env_.sound().playExclamation();
    return env_.messages().show(newPasswordWarning(), platform::MessageStyle::YesNoDefaultNo) ==
           platform::MessageAnswer::Yes;
}

void Protection::SayPasswordFileNotArrived() {
    env_.messages().show(passwordFileNotArrivedMessage(), platform::MessageStyle::Ok);
}

}  // namespace ovanta::protection
