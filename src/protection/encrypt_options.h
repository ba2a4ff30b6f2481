#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <array>
#include <optional>

#include "core/formats/settings_record.h"
#include "core/look/window_chrome.h"
#include "core/store/master_keys.h"
#include "protection/help_panel.h"

namespace ovanta::protection {

// What the encryption options ask of the program.
class EncryptOptionsHost {
public:
    virtual ~EncryptOptionsHost() = default;

    virtual bool loggedOn() = 0;
    // "Keys.dat" measured as the log-on request measures it (an empty one goes): a master
    // password is set.
    virtual bool keysFileExists() = 0;
    // The log-on request: GetPassword, or MainPasswordForm when no password is set.
    virtual void logOn() = 0;
    // FileIO.ForgetClipKeys: the keys wiped, the windows that need them closed.
    virtual void ForgetClipKeys() = 0;
    virtual void saveSettings() = 0;
    // The desktop reports how long the user has been idle.
    virtual bool idleTimeKnown() = 0;
    virtual bool cloudDataFolder() = 0;
    // GetPassword or MainPasswordForm is open over the options.
    virtual bool passwordDialogOpen() = 0;
    // The key that closed the options is used up: the window underneath ignores its release.
    virtual void swallowKeyPress() = 0;
    // The clip files of every clip folder of the store.
    virtual int CountEFiles() = 0;
    virtual core::OldPasswordCheck CheckOldPassword(const QString& typed) = 0;
    virtual core::ChangePasswordResult ChangePassword(const QString& typed,
                                                      core::ReencryptionProgress& progress) = 0;
};

inline constexpr int kLogOffChoices = 6;  // Never, then 1 to 5 minutes

// The captions and texts of the dialog.
QString logOffOptionCaption(int minutes);
QString encryptHelpText(const QString& key);
QString forgottenPasswordText();
QString autoLogOffUnavailableText();
QString changeCompleteMessage(bool cloudDataFolder, const core::ReencryptionReport& report);
QString changeFailedMessage(const core::ChangePasswordResult& result);
inline constexpr QStringView kOldPasswordIncorrect = u"Old password is incorrect.";

// The bar's width in twips: 60 plus the box's width times the share done.
double barWidth(double boxWidth, int done, int total);

struct LogOnButton {
    QString caption;
    bool changeEnabled = false;  // the " Change Master Password " frame
    bool operator==(const LogOnButton&) const = default;
};
LogOnButton logOnButton(bool loggedOn, bool keysFileExists);

// A refused change: the sound or a message, which entries are emptied and where the focus goes.
enum class ChangeFocus { OldPass, NewPass0 };
struct ChangeRefusal {
    QString message;  // empty: only the exclamation sound
    bool sound = false;
    bool clearOld = false;
    bool clearNew = false;
    ChangeFocus focus = ChangeFocus::OldPass;
    bool operator==(const ChangeRefusal&) const = default;
};

// The rules of the options over the program: the log-off minutes, Log On / Log Off and the
// checks and run of a change of master password.
class EncryptOptionsRules {
public:
    EncryptOptionsRules(EncryptOptionsHost& host, core::SettingsRecord& settings);

    // The stored choice, within 0..5; 0 when automatic log-off cannot work on this display.
    int shownMinutes() const;
    bool autoLogOffAvailable() const { return available_; }
    // Stores the minutes and saves the settings.
    void chooseMinutes(int minutes);

    LogOnButton SetLogonBtn();
    // LogOnBtn: log off when logged on, else the log-on request.
    void LogOnOrOff();

    // The change's checks in their order; the old password's key becomes the clip key when it
    // matches. Nothing when the change may run.
    std::optional<ChangeRefusal> checkChange(const QString& oldPass, const QString& newPass0,
                                             const QString& newPass1);
    // The change itself: what to tell the user afterwards.
    QString runChange(const QString& newPass0, core::ReencryptionProgress& progress);
    // The 500-ms watch: in a cloud data folder, the options close once neither they nor a
    // password dialog over them is in front.
    bool closesOnWatch(bool inFront);
    // The bar's total: every clip file, and the step of "Keys.dat".
    int progressTotal() { return host_.CountEFiles() + 1; }

private:
    EncryptOptionsHost& host_;
    core::SettingsRecord& settings_;
    bool available_ = true;
};

// EncryptOptions, "Options": log on or off, automatic log-off and the change of master password.
class EncryptOptions : public core::FramedDialog, private core::ReencryptionProgress {
    Q_OBJECT
public:
    // Laid out for the opener's monitor and centred on it.
    EncryptOptions(core::LookEnvironment& env, EncryptOptionsHost& host, core::SettingsRecord& settings,
                   const core::MonitorInfo& opener, QWidget* parent = nullptr);

    QGroupBox* LogOffFrame = nullptr;  // "Automatic Log Off"
    std::array<QRadioButton*, kLogOffChoices> Option1{};
    std::array<QLabel*, kLogOffChoices> Label2{};
    QLabel* NotAvailable = nullptr;
    QPushButton* LogOnBtn = nullptr;
    QPushButton* ForgotBtn = nullptr;
    QGroupBox* PassFrame = nullptr;  // " Change Master Password "
    QLineEdit* OldPass = nullptr;
    std::array<QLineEdit*, 2> NewPass{};
    QPushButton* OKBtn = nullptr;  // "Change"
    QPushButton* CloseBtn = nullptr;
    QWidget* HelpFrame = nullptr;
    QLabel* HelpLabel = nullptr;
    QWidget* Progress = nullptr;
    QLabel* Message = nullptr;
    QWidget* Box = nullptr;
    QWidget* Bar = nullptr;

    EncryptOptionsRules& rules() { return rules_; }
    void SetLogonBtn();
    void QHelp(const QString& key);
    const QString& shownHelp() const { return help_.shown(); }
    void LogOnClick();
    void ForgotClick();
    void ChangeClick();
    // The 500-ms watch: in a cloud data folder the options close once neither they nor a
    // password dialog over them is in front.
    void watch();
    // The bar's steps so far and its total, while a change runs.
    int barDone() const { return done_; }
    int barTotal() const { return total_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ConversionStarts() override {}
    void Begin(int total) override;
    void Advance(int done, int total) override;
    void End() override {}
    void showBar();
    void watchHelp(QWidget* control, const QString& key);
    void setMasking(bool masked);

    EncryptOptionsHost& host_;
    EncryptOptionsRules rules_;
    HelpKeys help_;
    QTimer* watcher_ = nullptr;
    bool loading_ = true;
    bool changing_ = false;
    int engineTotal_ = 1;
    int done_ = 0;
    int total_ = 1;
};

}  // namespace ovanta::protection
