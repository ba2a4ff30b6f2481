#include "protection/cloud_options.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QMouseEvent>

#include "capture_paste/dialog_parts.h"
#include "core/store/shortcuts.h"
#include "platform/process_control.h"
#include "protection/help_panel.h"

namespace ovanta::protection {

namespace {

constexpr int kTickMs = 1000;
constexpr int kHelpTickMs = 500;
constexpr int kStopWaitMs = 5000;
constexpr int kAfterStopMs = 200;
constexpr int kAfterStartMs = 1000;
const QString kShortcutName = QStringLiteral("Onedrive");

using capture_paste::addButton;

// These option buttons are laid out as plain controls, without the pressed picture.
QRadioButton* addOption(core::FormLayout& form, QWidget* parent, const QString& name, const QString& text,
                        core::TwipsBox place) {
    return capture_paste::addOption(form, parent, name, text, place, core::ControlKind::Standard);
}

template <std::size_t N>
std::optional<int> selectedOf(const std::array<QRadioButton*, N>& options) {
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) return int(i);
    return std::nullopt;
}

}  // namespace

SyncCloudClient::SyncCloudClient(core::CloudSync& sync, platform::ProcessControl& processes,
                                 core::Shortcuts& shortcuts)
    : sync_(sync), processes_(processes), shortcuts_(shortcuts) {}

bool SyncCloudClient::running() {
    return sync_.FindCloudClient() != 0;
}

bool SyncCloudClient::known() {
    sync_.FindCloudClient();
    return !sync_.OneDriveExePath().isEmpty();
}

void SyncCloudClient::stop() {
    // A client this program holds still is let go first, so that it can end.
    sync_.ResumeAll();
    for (platform::ProcessId pid = sync_.FindCloudClient(); pid != 0; pid = sync_.FindCloudClient())
        if (!processes_.terminate(pid, kStopWaitMs)) break;
}

void SyncCloudClient::start() {
    sync_.StartCloudClient();
}

bool SyncCloudClient::shortcutExists() {
    return QFileInfo::exists(shortcuts_.desktopShortcutPath(kShortcutName));
}

void SyncCloudClient::makeShortcut() {
    if (!sync_.OneDriveExePath().isEmpty())
        shortcuts_.MakeDesktopShortcut(sync_.OneDriveExePath(), kShortcutName);
}

ClientButtons clientButtons(bool running, bool known, bool shortcutExists) {
    if (!known) return {};
    return {.off = running, .on = !running, .reboot = running, .shortcut = !shortcutExists};
}

quint8 closingRefreshMode(std::optional<int> selected, bool running) {
    constexpr quint8 kOff = 2;
    if (!running) return kOff;
    return quint8(selected.value_or(0));
}

QString cloudHelpText(const QString& key) {
    const QString crlf = QStringLiteral("\r\n");
    const QString odHeading =
        QStringLiteral("Determines if and when Tolvane refreshes its display for cloud folder changes.");
    if (key == QLatin1String("local"))
        return QStringLiteral(
                   "If you select Sheets, Macros and Hot Key clips only, your yellow area, deleted clips "
                   "and clipboard history clips are saved in the original folder and are not shared via "
                   "the cloud folder.") +
               crlf + crlf +
               QStringLiteral(
                   "Use this setting when two or more computers use the cloud folder at the same time.") +
               crlf + crlf +
               QStringLiteral(
                   "Use Everything when one computer is used at a time, or when you wait for copies to "
                   "come through: a cut or copy made on one computer before the other's last one has "
                   "come through loses one of the clips.");
    if (key == QLatin1String("shortcut"))
        return QStringLiteral(
            "If you don't have a desktop shortcut for the cloud client, this button will create one.");
    if (key == QLatin1String("on")) return QStringLiteral("Restarts the cloud client if it is not running.");
    if (key == QLatin1String("off"))
        return QStringLiteral("This button shuts down the cloud client") + crlf + crlf +
               QStringLiteral(
                   "This is useful before major re-arrangements of clips on a sheet. The cloud client "
                   "must be restarted to send the changes.") +
               crlf + crlf +
               QStringLiteral(
                   "Tolvane will restart the cloud client if you do not use the computer for five minutes.");
    if (key == QLatin1String("reboot"))
        return QStringLiteral(
            "If the cloud client does not appear to be working properly, use this button to "
            "restart it.");
    if (key == QLatin1String("od"))
        return odHeading + crlf + crlf +
               QStringLiteral("Mouse over individual settings for their pros and cons. ");
    if (key == QLatin1String("od0"))
        return odHeading + crlf + crlf +
               QStringLiteral(
                   "With this setting, Tolvane checks only while the computer is not in use, starting 10 "
                   "or 30 seconds after the last keystroke or mouse movement.");
    if (key == QLatin1String("od1"))
        return odHeading + crlf + crlf +
               QStringLiteral(
                   "With this setting, Tolvane continously checks for incoming cloud folder changes.") +
               crlf + crlf +
               QStringLiteral(
                   "Changes from other computers show at once, but menus are hard to use while it "
                   "refreshes.");
    if (key == QLatin1String("od2"))
        return odHeading + crlf + crlf +
               QStringLiteral(
                   "With this setting, Tolvane does not check. The preview is faster, but updates from "
                   "another computer are not shown and may be overwritten.") +
               crlf + crlf +
               QStringLiteral(
                   "As a safeguard, Tolvane will change back to the automatic setting if you do not use "
                   "the computer for 15 minutes.");
    if (key == QLatin1String("delay"))
        return QStringLiteral("The regular setting is 10 seconds") + crlf + crlf +
               QStringLiteral("A refresh closes any pulled-down menu.") + crlf +
               QStringLiteral("This can be annoying. Use the 30 second option.");
    if (key == QLatin1String("help"))
        return QStringLiteral("Shows help for the item the mouse is over.") + crlf + crlf +
               QStringLiteral(
                   "KEYBOARD USERS - Park the mouse off this dialog to see help for the item currently "
                   "tabbed to.") +
               crlf + crlf +
               QStringLiteral(
                   "MAGNIFIER USERS - Hold down the Ctrl key to freeze help while you move the mouse "
                   "here.") +
               crlf + crlf + QStringLiteral("You can also click here to exit the options screen.");
    return {};
}

int disabledButtonUnder(QPoint pointer, const std::array<QRect, 4>& buttons,
                        const std::array<bool, 4>& enabled) {
    // The row's height is that of "ReBoot", the third button.
    const QRect& row = buttons[2];
    if (pointer.y() < row.top() || pointer.y() > row.bottom()) return -1;
    for (int i = 0; i < 4; ++i)
        if (!enabled[i] && pointer.x() > buttons[i].left() && pointer.x() < buttons[i].right()) return i;
    return -1;
}

OD_settings::OD_settings(CloudOptionsContext context, QWidget* parent)
    : core::FramedDialog(context.env, QStringLiteral("OD_settings"), 8400, 6300, core::ChromeParts{}, parent),
      c_(std::move(context)) {
    countAsOptionsDialog();
    core::FormLayout& f = form();
    chrome().setTitle(QStringLiteral("Cloud Folder Options"));
    auto* big = core::addLabel(f, this, QStringLiteral("OD_SettingBigLabel"),
                               QStringLiteral("Refreshing the Tolvane display from the cloud folder is...."),
                               {240, 480, 7320, 285}, 9.75);
    const QStringList modes{QStringLiteral("Automatic"), QStringLiteral("Continuous"), QStringLiteral("Off")};
    for (int i = 0; i < 3; ++i)
        OD_SettingOption[i] = addOption(f, this, QStringLiteral("OD_SettingOption(%1)").arg(i), modes[i],
                                        {480.0 + i * 2280, 840, 2100, 300});
    auto* delayHeading =
        core::addLabel(f, this, QStringLiteral("Delaylabel(0)"),
                       QStringLiteral("Automatic refresh starts when the computer has been unused for...."),
                       {240, 1260, 7320, 285}, 9.75);
    DelayOption[0] = addOption(f, this, QStringLiteral("DelayOption(0)"), QStringLiteral("10 Seconds"),
                               {480, 1620, 2100, 300});
    DelayOption[1] = addOption(f, this, QStringLiteral("DelayOption(1)"), QStringLiteral("30 Seconds"),
                               {2760, 1620, 2100, 300});
    auto* localHeading = core::addLabel(f, this, QStringLiteral("Locallabel(0)"),
                                        QStringLiteral("Data to Sync...."), {240, 2040, 7320, 285}, 9.75);
    LocalOption[0] = addOption(f, this, QStringLiteral("LocalOption(0)"), QStringLiteral("Everything"),
                               {480, 2400, 2100, 300});
    LocalOption[1] =
        addOption(f, this, QStringLiteral("LocalOption(1)"),
                  QStringLiteral("Sheets, Macros and Hot Key clips only"), {2760, 2400, 4560, 300});
    // Three groups of options, each with its own choice.
    auto* modeGroup = new QButtonGroup(this);
    for (auto* option : OD_SettingOption) modeGroup->addButton(option);
    auto* delayGroup = new QButtonGroup(this);
    for (auto* option : DelayOption) delayGroup->addButton(option);
    auto* localGroup = new QButtonGroup(this);
    for (auto* option : LocalOption) localGroup->addButton(option);

    OffBtn = addButton(f, this, QStringLiteral("OffBtn"), QStringLiteral("Turn Cloud Client Off"),
                       {240, 2880, 1920, 420});
    OnBtn = addButton(f, this, QStringLiteral("OnBtn"), QStringLiteral("Turn Cloud Client On"),
                      {2220, 2880, 1920, 420});
    RebootBtn = addButton(f, this, QStringLiteral("RebootBtn"), QStringLiteral("ReBoot Cloud Client"),
                          {4200, 2880, 1920, 420});
    ShortcutBtn = addButton(f, this, QStringLiteral("ShortcutBtn"), QStringLiteral("Create Shortcut"),
                            {6180, 2880, 1920, 420});
    connect(OffBtn, &QPushButton::clicked, this, &OD_settings::TurnOff);
    connect(OnBtn, &QPushButton::clicked, this, &OD_settings::TurnOn);
    connect(RebootBtn, &QPushButton::clicked, this, &OD_settings::Reboot);
    connect(ShortcutBtn, &QPushButton::clicked, this, &OD_settings::CreateShortcut);

    ClickHereLabel =
        core::addLabel(f, this, QStringLiteral("ClickHereLabel"),
                       QStringLiteral("\nClick Here to watch a Tolvane / cloud folder tutorial video."),
                       {240, 3360, 7920, 480}, 8.25, Qt::AlignCenter);
    ClickHereLabel->setStyleSheet(QStringLiteral("QLabel{color:blue}"));
    ClickHereLabel->setVisible(!c_.tutorialAddress.isEmpty());

    HelpLabel = addHelpPanel(f, this, {240, 3900, 7920, 2220}, &HelpFrame);
    auto* wait = new QFrame(HelpFrame);
    wait->setFrameShape(QFrame::Box);
    wait->setAutoFillBackground(true);
    PleaseWaitFrame = wait;
    f.add(PleaseWaitFrame, QStringLiteral("PleaseWaitFrame"), {2760, 780, 2400, 600});
    core::addLabel(f, PleaseWaitFrame, QStringLiteral("PleaseWait"), QStringLiteral("Please Wait"),
                   {0, 0, 2400, 600}, 12, Qt::AlignCenter);
    PleaseWaitFrame->hide();

    watch(big, QStringLiteral("od"));
    for (int i = 0; i < 3; ++i) watch(OD_SettingOption[i], QStringLiteral("od%1").arg(i));
    for (QWidget* control : {static_cast<QWidget*>(delayHeading), static_cast<QWidget*>(DelayOption[0]),
                             static_cast<QWidget*>(DelayOption[1])})
        watch(control, QStringLiteral("delay"));
    for (QWidget* control : {static_cast<QWidget*>(localHeading), static_cast<QWidget*>(LocalOption[0]),
                             static_cast<QWidget*>(LocalOption[1])})
        watch(control, QStringLiteral("local"));
    watch(OffBtn, QStringLiteral("off"));
    watch(OnBtn, QStringLiteral("on"));
    watch(RebootBtn, QStringLiteral("reboot"));
    watch(ShortcutBtn, QStringLiteral("shortcut"));
    watch(ClickHereLabel, QString());
    watch(HelpFrame, QStringLiteral("help"));
    watch(HelpLabel, QStringLiteral("help"));

    // The settings as they are, then the options take effect whenever one takes the focus.
    const core::SettingsRecord& record = c_.settings.Record;
    LocalOption[std::min<int>(record.OneDriveSyncScope, 1)]->setChecked(true);
    OD_SettingOption[std::min<int>(record.OneDriveRefreshMode, 2)]->setChecked(true);
    DelayOption[std::min<int>(record.OneDriveRefreshDelay, 1)]->setChecked(true);
    for (int i = 0; i < 3; ++i)
        connect(OD_SettingOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || loading_) return;
            c_.settings.Record.OneDriveRefreshMode = quint8(i);
            c_.settings.OneDriveMode = quint8(i);
            c_.saveSettings();
        });
    for (int i = 0; i < 2; ++i) {
        connect(DelayOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || loading_) return;
            c_.settings.Record.OneDriveRefreshDelay = quint8(i);
            c_.saveSettings();
        });
        connect(LocalOption[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on || loading_) return;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            c_.settings.Record.OneDriveSyncScope = quint8(i);
            c_.saveSettings();
            c_.reloadSheet();
            QApplication::restoreOverrideCursor();
        });
    }
    SetBtns();
    loading_ = false;

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickMs);
    connect(Timer1, &QTimer::timeout, this, &OD_settings::tick);
    Timer1->start();
    TimerHelp = new QTimer(this);
    TimerHelp->setInterval(kHelpTickMs);
    connect(TimerHelp, &QTimer::timeout, this, &OD_settings::helpTick);
    TimerHelp->start();
}

void OD_settings::watch(QWidget* control, const QString& key) {
    help_.watch(control, key, this);
}

void OD_settings::SetBtns() {
    const bool wasLoading = loading_;
    loading_ = true;
    OD_SettingOption[std::min<int>(c_.settings.OneDriveMode, 2)]->setChecked(true);
    loading_ = wasLoading;
    const ClientButtons buttons =
        clientButtons(c_.client.running(), c_.client.known(), c_.client.shortcutExists());
    OffBtn->setEnabled(buttons.off);
    OnBtn->setEnabled(buttons.on);
    RebootBtn->setEnabled(buttons.reboot);
    ShortcutBtn->setEnabled(buttons.shortcut);
}

void OD_settings::QHelp(const QString& key) {
    if (help_.show(key)) HelpLabel->setText(cloudHelpText(key));
}

void OD_settings::tick() {
    if (isActiveWindow()) seenInFront_ = true;
    if (seenInFront_ && !isActiveWindow()) {
        reject();
        return;
    }
    if (isActiveWindow()) SetBtns();
}

void OD_settings::helpTick() {
    const QPoint pointer = mapFromGlobal(c_.env.pointerPosition ? c_.env.pointerPosition() : QCursor::pos());
    std::array<QRect, 4> places;
    std::array<bool, 4> enabled{};
    const auto buttons = clientButtonsInRow();
    for (int i = 0; i < 4; ++i) {
        places[i] = buttons[i]->geometry();
        enabled[i] = buttons[i]->isEnabled();
    }
    const int under = disabledButtonUnder(pointer, places, enabled);
    if (under >= 0) QHelp(help_.keyOf(buttons[under]).value_or(QString()));
}

void OD_settings::busy(const std::function<void()>& work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    PleaseWaitFrame->show();
    PleaseWaitFrame->raise();
    repaint();
    work();
    PleaseWaitFrame->hide();
    setEnabled(true);
    SetBtns();
    QApplication::restoreOverrideCursor();
}

void OD_settings::TurnOff() {
    busy([this] {
        c_.client.stop();
        c_.pause(kAfterStopMs);
        c_.stoppedByUs = core::CloudClientStop::ByUs;
        c_.settings.OneDriveMode = 2;
    });
}

void OD_settings::TurnOn() {
    busy([this] {
        c_.client.start();
        c_.pause(kAfterStartMs);
        c_.stoppedByUs = core::CloudClientStop::No;
        c_.settings.OneDriveMode = 0;
    });
}

void OD_settings::Reboot() {
    busy([this] {
        c_.client.stop();
        c_.pause(kAfterStopMs);
        c_.client.start();
    });
}

void OD_settings::CreateShortcut() {
    busy([this] { c_.client.makeShortcut(); });
}

void OD_settings::done(int result) {
    if (!closed_) {
        closed_ = true;
        Timer1->stop();
        TimerHelp->stop();
        const quint8 mode = closingRefreshMode(selectedOf(OD_SettingOption), c_.client.running());
        c_.settings.OneDriveMode = mode;
        c_.settings.Record.OneDriveRefreshMode = mode;
        c_.settings.Record.OneDriveRefreshDelay = quint8(selectedOf(DelayOption).value_or(0));
        c_.saveSettings();
    }
    core::FramedDialog::done(result);
}

bool OD_settings::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::HoverEnter:
        case QEvent::Enter:
            if (const auto key = help_.entered(watched)) QHelp(*key);
            break;
        case QEvent::FocusIn:
            if (const auto key = help_.keyOf(watched)) QHelp(*key);
            break;
        case QEvent::MouseButtonRelease:
            if (watched == HelpLabel || watched == HelpFrame) {
                reject();
                return true;
            }
            if (watched == ClickHereLabel && !c_.tutorialAddress.isEmpty()) {
                c_.openLink(c_.tutorialAddress);
                reject();
                return true;
            }
            break;
        default:
            break;
    }
    return core::FramedDialog::eventFilter(watched, event);
}

HasODCrashed::HasODCrashed(core::LookEnvironment& env, CloudClient& client, QWidget* parent)
    : core::FramedDialog(env, QStringLiteral("HasODCrashed"), 5400, 2400, core::ChromeParts{}, parent),
      client_(client) {
    core::FormLayout& f = form();
    chrome().setTitle(env.ProgramTitle);
    Label1 =
        core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("The cloud client is not running!"),
                       {120, 480, 5160, 360}, 12, Qt::AlignCenter);
    Command1[0] = addButton(f, this, QStringLiteral("Command1(0)"), QStringLiteral("Leave it off"),
                            {240, 1020, 1560, 420});
    Label2[0] = core::addLabel(f, this, QStringLiteral("Label2(0)"),
                               QStringLiteral("I have turned it off......."), {1920, 1020, 3240, 420}, 8.25);
    Command1[1] = addButton(f, this, QStringLiteral("Command1(1)"), QStringLiteral("Restart it"),
                            {240, 1620, 1560, 420});
    Label2[1] = core::addLabel(f, this, QStringLiteral("Label2(1)"),
                               QStringLiteral("It must have crashed......."), {1920, 1620, 3240, 420}, 8.25);
    if (!client_.known()) {
        Command1[1]->setEnabled(false);
        Label2[1]->setText(QStringLiteral("Please start it."));
    }
    connect(Command1[0], &QPushButton::clicked, this, [this] {
        answer_ = core::CloudClientAnswer::LeaveItOff;
        accept();
    });
    connect(Command1[1], &QPushButton::clicked, this, [this] {
        answer_ = core::CloudClientAnswer::RestartIt;
        accept();
    });
    Watcher = new QTimer(this);
    Watcher->setInterval(kHelpTickMs);
    connect(Watcher, &QTimer::timeout, this, &HasODCrashed::watch);
    Watcher->start();
}

void HasODCrashed::watch() {
    if (isMinimized()) return;
    if (client_.running()) {
        answer_ = core::CloudClientAnswer::RunningAgain;
        Watcher->stop();
        accept();
    }
}

void HasODCrashed::cancel() {
    answer_ = core::CloudClientAnswer::RestartIt;
    reject();
}

}  // namespace ovanta::protection
