#include "protection/password_dialogs.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/look/chrome_rules.h"

namespace ovanta::protection {

namespace {

constexpr int kWatchMs = 500;

core::ChromeParts passwordParts() {
    core::ChromeParts parts;
    parts.CloseBox = false;
    parts.Watcher = false;  // the dialogs watch with their own rule
    parts.StayOnTop = true;
    return parts;
}

QPushButton* addButton(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                       core::TwipsBox place) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    form.add(button, name, place, 8.25);
    return button;
}

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

QString setPasswordFailure(const core::SetPasswordResult& result) {
    switch (result.outcome) {
        case core::SetPasswordOutcome::Set:
            return {};
        case core::SetPasswordOutcome::Refused:
            return refusalMessage(result.refusal);
        case core::SetPasswordOutcome::WriteFailed:
            return QStringLiteral("The master password file could not be written. Nothing has been changed.");
        case core::SetPasswordOutcome::Unavailable:
            return core::kEncryptionUnavailableMessage.toString();
    }
    return {};
}

QString logOnFailure(core::LogOnOutcome outcome) {
    switch (outcome) {
        case core::LogOnOutcome::Damaged:
            return QStringLiteral("The master password file (Keys.dat) is damaged.");
        case core::LogOnOutcome::Unavailable:
            return core::kEncryptionUnavailableMessage.toString();
        default:
            return {};  // a wrong password only sounds
    }
}

QLineEdit* addPasswordBox(core::FormLayout& form, QWidget* parent, const QString& name,
                          core::TwipsBox place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(32);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 63"));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    form.add(box, name, place, 9.75, core::ControlKind::UnicodeText);
    return box;
}

void clearPasswordBox(QLineEdit& box) {
    // Overwrite first, so the buffer the old text lay in holds no password when it is freed.
    box.setText(QString(box.maxLength(), QChar(u' ')));
    box.clear();
}

PasswordDialog::PasswordDialog(PasswordDialogContext context, const QString& formName, double width,
                               double height, bool& openFlag, const bool& otherOpenFlag, QWidget* parent)
    : core::FramedDialog(context.env, formName, width, height, passwordParts(), parent),
      c_(std::move(context)),
      open_(openFlag),
      otherOpen_(otherOpenFlag) {
    open_ = true;
    c_.env.PasswordOpen = true;
    watcher_ = new QTimer(this);
    watcher_->setInterval(kWatchMs);
    connect(watcher_, &QTimer::timeout, this, &PasswordDialog::watch);
}

PasswordDialog::~PasswordDialog() {
    open_ = false;
    c_.env.PasswordOpen = otherOpen_;
}

void PasswordDialog::place(const PasswordPlacement& placement) {
    if (placement.centreOverWindow) {
        const core::FormDesign& design = form().design();
        chrome().loadAt({placement.over.Left + (placement.over.Width - design.Width) / 2,
                         placement.over.Top + (placement.over.Height - design.Height) / 2});
    } else {
        chrome().load(c_.env.monitor(c_.env.MonitorIndexOfForm(placement.over)));
    }
    watcher_->start();
}

void PasswordDialog::frontOnFocus(QLineEdit* box) {
    frontBoxes_.append(box);
    box->installEventFilter(this);
}

bool PasswordDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && frontBoxes_.contains(watched)) {
        raise();
        activateWindow();
    }
    return core::FramedDialog::eventFilter(watched, event);
}

void PasswordDialog::watch() {
    watcher_->stop();
    PasswordWatchInput input;
    input.otherPasswordDialogOpen = otherOpen_;
    input.cloudDataFolder = c_.cloudDataFolder();
    input.inFront = isActiveWindow();
    switch (passwordWatchTick(input)) {
        case PasswordWatchAction::Close:
            cancel();
            return;
        case PasswordWatchAction::FollowMonitor: {
            core::MonitorWatchInput monitor;
            monitor.MinimisedOrMaximised = isMinimized() || isMaximized();
            monitor.MonitorIndex = c_.env.MonitorIndexOfForm(chrome().windowTwips());
            monitor.LayoutMonitorIndex = chrome().LayoutMonitorIndex;
            monitor.Scale = c_.env.monitor(monitor.MonitorIndex).Scale;
            monitor.LayoutScale = c_.env.monitor(monitor.LayoutMonitorIndex).Scale;
            monitor.LeftButtonDown = c_.env.leftButtonDown && c_.env.leftButtonDown();
            if (core::MonitorWatchTick(monitor)) chrome().layOutFor(monitor.MonitorIndex);
            break;
        }
        case PasswordWatchAction::Idle:
            break;
    }
    if (isVisible()) watcher_->start();
}

MainPasswordForm::MainPasswordForm(PasswordDialogContext context, const PasswordPlacement& placement,
                                   QWidget* parent)
    : PasswordDialog(context, QStringLiteral("MainPasswordForm"), 5700, 4380, context.flags.MainPasswordOpen,
                     context.flags.PasswordPromptOpen, parent) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("To use mouse here, hold down the Ctrl key"));
    Labels[0] =
        core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("Master Encryption Password"),
                       {0, 480, 5700, 330}, 9.75, Qt::AlignCenter);
    f.find(QStringLiteral("Label1"))->Bold = true;
    f.find(QStringLiteral("Label1"))->Tag = QStringLiteral("B");
    Labels[1] = core::addLabel(f, this, QStringLiteral("Label2"),
                               QStringLiteral("Please supply your master password twice."),
                               {0, 870, 5700, 255}, 8.25, Qt::AlignCenter);
    Labels[2] = core::addLabel(f, this, QStringLiteral("Label3"),
                               QStringLiteral("This will be required to access all others."),
                               {0, 1125, 5700, 255}, 8.25, Qt::AlignCenter);
    PassWord = addPasswordBox(f, this, QStringLiteral("PassWord"), {1500, 1500, 2700, 345});
    Password2 = addPasswordBox(f, this, QStringLiteral("Password2"), {1500, 1935, 2700, 345});
    Labels[3] = core::addLabel(
        f, this, QStringLiteral("Label4"),
        QStringLiteral("Please choose your master password with care. It can be any length from 2 to 32 "
                       "characters and should be something that no one can associate with you."),
        {300, 2430, 5100, 735}, 8.25, Qt::AlignCenter);
    Labels[3]->setWordWrap(true);
    Labels[4] =
        core::addLabel(f, this, QStringLiteral("Label5"),
                       QStringLiteral("Do not use friend's, relative's, or pet's names or birthdays."),
                       {300, 3225, 5100, 255}, 8.25, Qt::AlignCenter);
    OKBtn[0] =
        addButton(f, this, QStringLiteral("OKBtn(0)"), QStringLiteral("Continue"), {1500, 3705, 1200, 360});
    OKBtn[1] =
        addButton(f, this, QStringLiteral("OKBtn(1)"), QStringLiteral("Cancel"), {3000, 3705, 1200, 360});
    connect(OKBtn[0], &QPushButton::clicked, this, &MainPasswordForm::Continue);
    connect(OKBtn[1], &QPushButton::clicked, this, &MainPasswordForm::cancel);
    for (QLineEdit* box : {PassWord, Password2}) box->installEventFilter(this);
    OKBtn[0]->installEventFilter(this);
    frontOnFocus(PassWord);
    place(placement);
    PassWord->setFocus();
}

void MainPasswordForm::Continue() {
    QString first = PassWord->text();
    QString second = Password2->text();
    const core::PasswordRefusal refusal = core::CheckNewPasswords(first, second);
    const bool firstEmpty = first.trimmed().isEmpty();
    wipe(second);
    if (refusal == core::PasswordRefusal::None) {
        clearPasswordBox(*PassWord);
        clearPasswordBox(*Password2);
        const core::SetPasswordResult set = c_.keeper.SetNewPassword(first);
        wipe(first);
        if (set.outcome == core::SetPasswordOutcome::Set) {
            accept();
            return;
        }
        c_.env.messages().show(setPasswordFailure(set), platform::MessageStyle::Ok);
        PassWord->setFocus();
        return;
    }
    wipe(first);
    const QString message = refusalMessage(refusal);
    if (message.isEmpty()) {
        c_.env.sound().playExclamation();
        (firstEmpty || refusal != core::PasswordRefusal::Empty ? PassWord : Password2)->setFocus();
        return;
    }
    c_.env.messages().show(message, platform::MessageStyle::Ok);
    clearPasswordBox(*PassWord);
    clearPasswordBox(*Password2);
    PassWord->setFocus();
}

void MainPasswordForm::cancel() {
    clearPasswordBox(*PassWord);
    clearPasswordBox(*Password2);
    c_.env.DialogResult() = core::dialog_result::kCancelled;
    reject();
}

bool MainPasswordForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == PassWord && (isEnter(key) || key->key() == Qt::Key_Down)) {
            Password2->setFocus();
            return true;
        }
        if (watched == Password2) {
            if (isEnter(key)) {
                Continue();
                return true;
            }
            if (key->key() == Qt::Key_Down) {
                OKBtn[0]->setFocus();
                return true;
            }
            if (key->key() == Qt::Key_Up) {
                PassWord->setFocus();
                return true;
            }
        }
        if (watched == OKBtn[0] && isEnter(key)) {
            Continue();
            return true;
        }
    }
    return PasswordDialog::eventFilter(watched, event);
}

GetPassword::GetPassword(PasswordDialogContext context, const PasswordPlacement& placement, QWidget* parent)
    : PasswordDialog(context, QStringLiteral("GetPassword"), 4200, 1980, context.flags.PasswordPromptOpen,
                     context.flags.MainPasswordOpen, parent) {
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral(" Encryption Password"));
    Text1 = addPasswordBox(f, this, QStringLiteral("Text1"), {600, 645, 3000, 345});
    OKBtn = addButton(f, this, QStringLiteral("OKBtn"), QStringLiteral("OK"), {600, 1290, 1335, 375});
    CancelBtn =
        addButton(f, this, QStringLiteral("CancelBtn"), QStringLiteral("Cancel"), {2265, 1290, 1335, 375});
    connect(OKBtn, &QPushButton::clicked, this, &GetPassword::ok);
    connect(CancelBtn, &QPushButton::clicked, this, &GetPassword::cancel);
    Text1->installEventFilter(this);
    frontOnFocus(Text1);
    place(placement);
    Text1->setFocus();
}

void GetPassword::ok() {
    QString typed = Text1->text();
    if (!isPasswordEntryLongEnough(typed)) {
        wipe(typed);
        c_.env.sound().playExclamation();
        Text1->setFocus();
        return;
    }
    clearPasswordBox(*Text1);
    result_ = c_.keeper.LogOn(typed, c_.progress);
    wipe(typed);
    if (result_.outcome == core::LogOnOutcome::LoggedOn) {
        accept();
        return;
    }
    const QString message = logOnFailure(result_.outcome);
    if (message.isEmpty())
        c_.env.sound().playExclamation();
    else
        c_.env.messages().show(message, platform::MessageStyle::Ok);
    Text1->setFocus();
}

void GetPassword::cancel() {
    clearPasswordBox(*Text1);
    c_.env.DialogResult() = core::dialog_result::kCancelled;
    c_.keeper.LogOff();
    reject();
}

bool GetPassword::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isEnter(key)) {
            // OK runs on the key's release, so that the key-up cannot reach the window below.
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) ok();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            if (event->type() == QEvent::KeyRelease && !key->isAutoRepeat()) cancel();
            return true;
        }
    }
    return PasswordDialog::eventFilter(watched, event);
}

}  // namespace ovanta::protection
