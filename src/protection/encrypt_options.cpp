#include "protection/encrypt_options.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>

#include "capture_paste/dialog_parts.h"
#include "protection/password_dialogs.h"
#include "protection/password_rules.h"

namespace ovanta::protection {

namespace {

constexpr int kWatchMs = 500;
constexpr double kBarHeight = 360;
const QString kCrLf = QStringLiteral("\r\n");
const QString kParagraph = QStringLiteral("\r\n\r\n");

using capture_paste::addButton;
using capture_paste::addFrame;

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

QString logOffOptionCaption(int minutes) {
    if (minutes <= 0) return QStringLiteral("Never");
    if (minutes == 1) return QStringLiteral("After PC has been idle for 1 minute");
    return QStringLiteral("After PC has been idle for %1 minutes").arg(minutes);
}

QString encryptHelpText(const QString& key) {
    if (key == QLatin1String("help"))
        return QStringLiteral("Help Panel") + kParagraph +
               QStringLiteral("Shows help for the item the mouse is over.") + kParagraph +
               QStringLiteral(
                   "MAGNIFIER USERS - Hold down the Ctrl key to freeze the display while you use a screen "
                   "magnifier.") +
               kParagraph + QStringLiteral("Click here to close this dialog.");
    if (key == QLatin1String("pass"))
        return QStringLiteral(
                   "To change your master password, type your old password, then the new password twice, "
                   "and click Change.") +
               kParagraph + QStringLiteral("IMPORTANT") + kParagraph +
               QStringLiteral(
                   "All your encrypted files are re-encrypted with the new password. A power failure "
                   "while this is done can lose data.") +
               kParagraph + QStringLiteral("MAKE A BACKUP") + kCrLf +
               QStringLiteral("before changing the password.");
    if (key == QLatin1String("minutes"))
        return QStringLiteral(
                   "The real protection of your data is to log off your desktop session whenever you "
                   "leave the computer.") +
               kParagraph +
               QStringLiteral(
                   "This option turns decryption off when the computer has not been used for the selected "
                   "time. Your master password is then needed again before an encrypted clip opens.");
    return {};
}

QString forgottenPasswordText() {
    return QStringLiteral("A forgotten master password cannot be recovered.") + kParagraph +
           QStringLiteral("Your encrypted clips stay closed without it.");
}

QString autoLogOffUnavailableText() {
    return QStringLiteral("Automatic log off is not available on this display.");
}

QString changeCompleteMessage(bool cloudDataFolder, const core::ReencryptionReport& report) {
    QString text;
    if (cloudDataFolder) {
        text = QStringLiteral("Change Complete.") + kParagraph +
               QStringLiteral("Cloud Folder Users Please Note:-") + kParagraph +
               QStringLiteral(
                   "If you are signed on to any other computer with the old password, you must log off and "
                   "back on before using encrypted clips.") +
               kParagraph +
               QStringLiteral(
                   "If any encrypted clip is in the editor on another machine, you must cancel the edit "
                   "with the Exit button or Esc key.");
    } else {
        text = QStringLiteral("Change complete.");
    }
    if (!report.oddClips.isEmpty())
        text += kParagraph +
                QStringLiteral(
                    "These encrypted clips were made under another password and have been left as "
                    "they were:") +
                kCrLf + report.oddClips.join(kCrLf);
    return text + kParagraph + QStringLiteral("Remember to update any backup(s) you keep.");
}

QString changeFailedMessage(const core::ChangePasswordResult& result) {
    if (result.outcome == core::ChangePasswordOutcome::Unavailable)
        return core::kEncryptionUnavailableMessage.toString();
    QString text = QStringLiteral(
        "The master password could not be changed. Your encrypted clips stay under the old password.");
    if (!result.report.error.isEmpty()) text += kParagraph + result.report.error;
    return text;
}

double barWidth(double boxWidth, int done, int total) {
    if (total <= 0) return std::min(60.0, boxWidth);
    return std::min(boxWidth, 60.0 + boxWidth * std::clamp(done, 0, total) / total);
}

LogOnButton logOnButton(bool loggedOn, bool keysFileExists) {
    if (loggedOn) return {QStringLiteral("Log Off Now"), true};
    return {QStringLiteral("Log On Now"), keysFileExists};
}

// ---- The rules ------------------------------------------------------------------------------

EncryptOptionsRules::EncryptOptionsRules(EncryptOptionsHost& host, core::SettingsRecord& settings)
    : host_(host), settings_(settings), available_(host.idleTimeKnown()) {}

int EncryptOptionsRules::shownMinutes() const {
    if (!available_) return 0;
    return std::clamp<int>(settings_.AutoLogOffMinutes, 0, kLogOffChoices - 1);
}

void EncryptOptionsRules::chooseMinutes(int minutes) {
    settings_.AutoLogOffMinutes = quint8(std::clamp(minutes, 0, kLogOffChoices - 1));
    host_.saveSettings();
}

LogOnButton EncryptOptionsRules::SetLogonBtn() {
    const bool loggedOn = host_.loggedOn();
    return logOnButton(loggedOn, loggedOn || host_.keysFileExists());
}

void EncryptOptionsRules::LogOnOrOff() {
    const bool keysFile = host_.keysFileExists();
    if (host_.loggedOn()) {
        host_.ForgetClipKeys();
        return;
    }
    (void)keysFile;  // measured first, as every log-on request does
    host_.logOn();
}

std::optional<ChangeRefusal> EncryptOptionsRules::checkChange(const QString& oldPass, const QString& newPass0,
                                                              const QString& newPass1) {
    if (oldPass.trimmed().isEmpty()) return ChangeRefusal{{}, true, false, false, ChangeFocus::OldPass};
    switch (host_.CheckOldPassword(oldPass)) {
        case core::OldPasswordCheck::Matches:
            break;
        case core::OldPasswordCheck::Wrong:
            return ChangeRefusal{
                kOldPasswordIncorrect.toString() + kCrLf + QStringLiteral("Please re-enter."), true, true,
                false, ChangeFocus::OldPass};
        case core::OldPasswordCheck::NoPasswordFile:
            return ChangeRefusal{{}, true, true, false, ChangeFocus::OldPass};
        case core::OldPasswordCheck::Damaged:
            return ChangeRefusal{logOnFailure(core::LogOnOutcome::Damaged), false, true, false,
                                 ChangeFocus::OldPass};
        case core::OldPasswordCheck::Unavailable:
            return ChangeRefusal{logOnFailure(core::LogOnOutcome::Unavailable), false, true, false,
                                 ChangeFocus::OldPass};
    }
    if (newPass0.trimmed().isEmpty()) return ChangeRefusal{{}, true, false, false, ChangeFocus::NewPass0};
    core::PasswordRefusal refusal = core::PasswordRefusal::EntriesDiffer;
    if (newPass0.trimmed() == newPass1.trimmed()) refusal = core::CheckNewPassword(newPass0);
    if (refusal == core::PasswordRefusal::None) return std::nullopt;
    return ChangeRefusal{refusalMessage(refusal), false, false, true, ChangeFocus::NewPass0};
}

bool EncryptOptionsRules::closesOnWatch(bool inFront) {
    return !inFront && host_.cloudDataFolder() && !host_.passwordDialogOpen();
}

QString EncryptOptionsRules::runChange(const QString& newPass0, core::ReencryptionProgress& progress) {
    const core::ChangePasswordResult result = host_.ChangePassword(newPass0, progress);
    if (result.outcome == core::ChangePasswordOutcome::Changed)
        return changeCompleteMessage(host_.cloudDataFolder(), result.report);
    if (result.outcome == core::ChangePasswordOutcome::Refused) return refusalMessage(result.refusal);
    return changeFailedMessage(result);
}

// ---- The dialog ---------------------------------------------------------------------------

EncryptOptions::EncryptOptions(core::LookEnvironment& env, EncryptOptionsHost& host,
                               core::SettingsRecord& settings, const core::MonitorInfo& opener,
                               QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("EncryptOptions"), 7200, 7860, core::ChromeParts{}, parent),
      host_(host),
      rules_(host, settings) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Options"));

    LogOffFrame = addFrame(f, this, QStringLiteral("Frame1"), QStringLiteral("Automatic Log Off"),
                           {240, 540, 4200, 3000});
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kLogOffChoices; ++i) {
        Option1[i] = new QRadioButton(LogOffFrame);
        f.add(Option1[i], QStringLiteral("Option1(%1)").arg(i), {180, 330.0 + i * 330, 285, 285});
        group->addButton(Option1[i], i);
        Label2[i] = core::addLabel(f, LogOffFrame, QStringLiteral("Label2(%1)").arg(i),
                                   logOffOptionCaption(i), {480, 330.0 + i * 330, 3600, 285});
    }
    NotAvailable = core::addLabel(f, LogOffFrame, QStringLiteral("NotAvailable"), autoLogOffUnavailableText(),
                                  {180, 2370, 3840, 480}, 8.25, Qt::AlignLeft | Qt::AlignTop);
    NotAvailable->setWordWrap(true);
    NotAvailable->setVisible(!rules_.autoLogOffAvailable());

    LogOnBtn =
        addButton(f, this, QStringLiteral("LogOnBtn"), QStringLiteral("Log On Now"), {4680, 660, 2280, 420});
    ForgotBtn = addButton(f, this, QStringLiteral("ForgotBtn"), QStringLiteral("Forgotten Your  Password ?"),
                          {4680, 1260, 2280, 420});
    CloseBtn =
        addButton(f, this, QStringLiteral("CloseBtn"), QStringLiteral("Close"), {4680, 3060, 2280, 420});

    PassFrame = addFrame(f, this, QStringLiteral("Frame2"), QStringLiteral(" Change Master Password "),
                         {240, 3660, 6720, 1800});
    auto* oldLabel = core::addLabel(f, PassFrame, QStringLiteral("Label3(0)"), QStringLiteral("Old Password"),
                                    {180, 360, 1560, 300});
    OldPass = addPasswordBox(f, PassFrame, QStringLiteral("OldPass"), {1800, 330, 2520, 345});
    auto* newLabel = core::addLabel(f, PassFrame, QStringLiteral("Label3(1)"), QStringLiteral("New Password"),
                                    {180, 810, 1560, 300});
    NewPass[0] = addPasswordBox(f, PassFrame, QStringLiteral("NewPass(0)"), {1800, 780, 2520, 345});
    auto* confirmLabel = core::addLabel(f, PassFrame, QStringLiteral("Label3(2)"), QStringLiteral("Confirm"),
                                        {180, 1260, 1560, 300});
    NewPass[1] = addPasswordBox(f, PassFrame, QStringLiteral("NewPass(1)"), {1800, 1230, 2520, 345});
    OKBtn =
        addButton(f, PassFrame, QStringLiteral("OKBtn"), QStringLiteral("Change"), {4560, 1200, 1920, 420});

    HelpLabel = addHelpPanel(f, this, {240, 5580, 6720, 2160}, &HelpFrame);

    auto* progress = new QFrame(this);
    progress->setFrameShape(QFrame::StyledPanel);
    progress->setAutoFillBackground(true);
    Progress = progress;
    f.add(Progress, QStringLiteral("Progress"), {240, 5580, 6720, 2160});
    Message = core::addLabel(f, Progress, QStringLiteral("Message"),
                             QStringLiteral("Please wait .... Re-encrypting files"), {240, 480, 6240, 300},
                             9.75, Qt::AlignCenter);
    auto* box = new QFrame(Progress);
    box->setFrameShape(QFrame::Box);
    Box = box;
    f.add(Box, QStringLiteral("Box"), {360, 1080, 6000, kBarHeight});
    auto* bar = new QFrame(Box);
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("QFrame{background:#000080}"));
    Bar = bar;
    f.add(Bar, QStringLiteral("Bar"), {0, 0, 60, kBarHeight});
    Progress->hide();

    for (int i = 0; i < kLogOffChoices; ++i) {
        watchHelp(Option1[i], QStringLiteral("minutes"));
        watchHelp(Label2[i], QStringLiteral("minutes"));
    }
    watchHelp(LogOffFrame, QStringLiteral("minutes"));
    watchHelp(NotAvailable, QStringLiteral("minutes"));
    watchHelp(LogOnBtn, QString());
    watchHelp(ForgotBtn, QString());
    for (QWidget* control :
         {static_cast<QWidget*>(PassFrame), static_cast<QWidget*>(OldPass), static_cast<QWidget*>(NewPass[0]),
          static_cast<QWidget*>(NewPass[1]), static_cast<QWidget*>(oldLabel), static_cast<QWidget*>(newLabel),
          static_cast<QWidget*>(confirmLabel)})
        watchHelp(control, QStringLiteral("pass"));
    watchHelp(HelpFrame, QStringLiteral("help"));
    watchHelp(HelpLabel, QStringLiteral("help"));
    for (QLineEdit* passwordBox : {OldPass, NewPass[0], NewPass[1]}) passwordBox->installEventFilter(this);

    Option1[rules_.shownMinutes()]->setChecked(true);
    for (int i = 0; i < kLogOffChoices; ++i) {
        Option1[i]->setEnabled(rules_.autoLogOffAvailable());
        Label2[i]->setEnabled(rules_.autoLogOffAvailable());
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !loading_) rules_.chooseMinutes(i);
        });
    }
    connect(LogOnBtn, &QPushButton::clicked, this, &EncryptOptions::LogOnClick);
    connect(ForgotBtn, &QPushButton::clicked, this, &EncryptOptions::ForgotClick);
    connect(OKBtn, &QPushButton::clicked, this, &EncryptOptions::ChangeClick);
    connect(CloseBtn, &QPushButton::clicked, this, [this] { reject(); });
    SetLogonBtn();
    loading_ = false;
    LogOnBtn->setFocus();

    watcher_ = new QTimer(this);
    watcher_->setInterval(kWatchMs);
    connect(watcher_, &QTimer::timeout, this, &EncryptOptions::watch);
    watcher_->start();
    chrome().load(opener);
}

void EncryptOptions::watchHelp(QWidget* control, const QString& key) {
    help_.watch(control, key, this);
}

void EncryptOptions::SetLogonBtn() {
    const LogOnButton button = rules_.SetLogonBtn();
    LogOnBtn->setText(button.caption);
    PassFrame->setEnabled(button.changeEnabled);
}

void EncryptOptions::QHelp(const QString& key) {
    if (help_.show(key)) HelpLabel->setText(encryptHelpText(key));
}

void EncryptOptions::LogOnClick() {
    rules_.LogOnOrOff();
    SetLogonBtn();
}

void EncryptOptions::ForgotClick() {
    help_.show(QStringLiteral("forgotten"));
    HelpLabel->setText(forgottenPasswordText());
}

void EncryptOptions::setMasking(bool masked) {
    for (QLineEdit* box : NewPass) box->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void EncryptOptions::ChangeClick() {
    QString oldPass = OldPass->text();
    QString first = NewPass[0]->text();
    QString second = NewPass[1]->text();
    // The old password's check derives its key (half a second or more): the pointer says so.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<ChangeRefusal> refusal = rules_.checkChange(oldPass, first, second);
    QApplication::restoreOverrideCursor();
    wipe(oldPass);
    wipe(second);
    if (refusal) {
        wipe(first);
        if (refusal->sound) env().sound().playExclamation();
        if (!refusal->message.isEmpty()) env().messages().show(refusal->message, platform::MessageStyle::Ok);
        if (refusal->clearOld) clearPasswordBox(*OldPass);
        if (refusal->clearNew) {
            clearPasswordBox(*NewPass[0]);
            clearPasswordBox(*NewPass[1]);
        }
        (refusal->focus == ChangeFocus::OldPass ? OldPass : NewPass[0])->setFocus();
        SetLogonBtn();
        return;
    }

    changing_ = true;
    if (chrome().TimerMonitor) chrome().TimerMonitor->stop();
    done_ = 0;
    total_ = rules_.progressTotal();
    Progress->show();
    Progress->raise();
    showBar();
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    clearPasswordBox(*OldPass);
    clearPasswordBox(*NewPass[0]);
    clearPasswordBox(*NewPass[1]);
    setMasking(false);
    NewPass[0]->setText(QStringLiteral("Please Wait"));
    NewPass[1]->setText(QStringLiteral("Re-Encrypting Files"));
    repaint();

    const QString message = rules_.runChange(first, *this);
    wipe(first);

    QApplication::restoreOverrideCursor();
    NewPass[0]->clear();
    NewPass[1]->clear();
    setMasking(true);
    Progress->hide();
    setEnabled(true);
    env().messages().show(message, platform::MessageStyle::Ok);
    changing_ = false;
    if (chrome().TimerMonitor) chrome().TimerMonitor->start();
    SetLogonBtn();
}

void EncryptOptions::Begin(int total) {
    engineTotal_ = std::max(total, 1);
    Advance(0, total);
}

void EncryptOptions::Advance(int done, int total) {
    engineTotal_ = std::max(total, 1);
    // The bar counts every clip file; the re-encryption's steps are spread over it.
    done_ = int(qint64(std::clamp(done, 0, engineTotal_)) * total_ / engineTotal_);
    showBar();
    // Other windows' timers keep running between the files.
    QCoreApplication::processEvents();
}

void EncryptOptions::showBar() {
    const double boxTwips = 6000;
    const double share = barWidth(boxTwips, done_, total_) / boxTwips;
    Bar->setGeometry(0, 0, int(std::lround(Box->width() * share)), Box->height());
    Bar->repaint();
}

void EncryptOptions::watch() {
    if (changing_ || !isVisible()) return;
    if (rules_.closesOnWatch(isActiveWindow())) reject();
}

void EncryptOptions::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat()) host_.swallowKeyPress();
    core::FramedDialog::keyReleaseEvent(event);
}

bool EncryptOptions::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        // A text box keeps Esc to itself: the dialog's Esc acts on its release wherever the focus is.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && watched != this) {
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) {
                host_.swallowKeyPress();
                cancel();
            }
            return true;
        }
    }
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::Enter:
            if (const auto key = help_.entered(watched)) QHelp(*key);
            break;
        case QEvent::MouseButtonRelease:
            if (watched == HelpLabel || watched == HelpFrame) {
                reject();
                return true;
            }
            for (int i = 0; i < kLogOffChoices; ++i) {
                if (watched == Label2[i] && Option1[i]->isEnabled()) {
                    Option1[i]->setChecked(true);
                    Option1[i]->setFocus();
                    return true;
                }
            }
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int at = watched == OldPass      ? 0
                           : watched == NewPass[0] ? 1
                           : watched == NewPass[1] ? 2
                                                   : -1;
            if (at < 0) break;
            const std::array<QLineEdit*, 3> boxes{OldPass, NewPass[0], NewPass[1]};
            if (isEnter(key)) {
                // Enter never runs Change.
                if (at < 2) boxes[at + 1]->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Down && at < 2) {
                boxes[at + 1]->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Up && at > 0) {
                boxes[at - 1]->setFocus();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return core::FramedDialog::eventFilter(watched, event);
}

}  // namespace ovanta::protection
