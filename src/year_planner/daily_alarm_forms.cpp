#include "year_planner/daily_alarm_forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRegularExpressionValidator>

#include "core/formats/colours.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace ovanta::year_planner {

namespace {

constexpr int kHalfSecondMs = 500;
constexpr core::ColorRef kNoticeBack = 0xC0C0FF;  // light pink

int fieldValue(const QString& field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? value : 0;
}

core::FixedBytes<2> fieldBytes(const QString& stored) {
    const QByteArray bytes = stored.toLatin1();
    return {bytes.size() > 0 ? bytes[0] : '0', bytes.size() > 1 ? bytes[1] : '0'};
}

QString storedText(const core::FixedBytes<2>& field) {
    return QString::fromLatin1(field.data(), 2);
}

}  // namespace

QString reminderDayText(const QTime& now, const QString& hour, const QString& minute) {
    const int at = fieldValue(hour) * 60 + fieldValue(minute);
    return now.hour() * 60 + now.minute() < at ? QStringLiteral("Today") : QStringLiteral("Tomorrow");
}

QString storedAlarmField(const QString& field) {
    const QString kept = field.left(2);
    return kept.size() == 2 ? kept : QString(2 - kept.size(), QLatin1Char('0')) + kept;
}

QString alarmTimeText(const QTime& time) {
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

ReminderClose closeReminder(const QString& hour, const QString& minute, const QDateTime& now) {
    ReminderClose close;
    const bool any = !hour.isEmpty() || !minute.isEmpty();
    if (any && fieldValue(hour) > 23) {
        close.Message = QStringLiteral("Hr value must be less than 24");
        close.ClearField = 0;
        return close;
    }
    if (any && fieldValue(minute) > 59) {
        close.Message = QStringLiteral("Min value must be less than 60");
        close.ClearField = 1;
        return close;
    }
    close.Hour = storedAlarmField(hour);
    close.Minute = storedAlarmField(minute);
    if (!any) return close;
    core::DailyAlarm alarm;
    alarm.AlarmMinutes = fieldValue(hour) * 60 + fieldValue(minute);
    if (reminderDayText(now.time(), hour, minute) == QLatin1String("Tomorrow")) alarm.AlarmDate = now.date();
    close.Alarm = alarm;
    return close;
}

ReminderGet::ReminderGet(core::LookEnvironment& env, core::AppState& state, platform::Clock& clock,
                         AlarmHost& host, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::ReminderGet, 4200, 2460, parent),
      state_(state),
      clock_(clock),
      host_(host) {
    core::FormLayout& f = form();
    core::addLabel(f, this, QStringLiteral("Label1"),
                   QStringLiteral("At what time would you like to be reminded"), {120, 540, 3960, 285});
    core::addLabel(f, this, QStringLiteral("Label2"), QStringLiteral("Hr(24)"), {600, 900, 700, 255});
    core::addLabel(f, this, QStringLiteral("Label3"), QStringLiteral("Min"), {1500, 900, 700, 255});
    const auto field = [&](const char* name, double left) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setMaxLength(2);
        // Digits only, typed or pasted.
        box->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), box));
        f.add(box, QLatin1String(name), {left, 1170, 600, 330});
        return box;
    };
    Hrs = field("Hrs", 600);
    Mins = field("Mins", 1500);
    Days = core::addLabel(f, this, QStringLiteral("Days"), QString(), {2400, 1200, 1500, 285});
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    ClearBtn = new QPushButton(QStringLiteral("Clear"), this);
    ClearBtn->setObjectName(QStringLiteral("ClearBtn"));
    f.add(OKBtn, QStringLiteral("OKBtn"), {600, 1800, 1215, 375});
    f.add(ClearBtn, QStringLiteral("ClearBtn"), {2100, 1800, 1215, 375});
    OKBtn->setAutoDefault(false);
    ClearBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, [this] { tryClose(); });
    connect(ClearBtn, &QPushButton::clicked, this, [this] { Clear(); });
    connect(Hrs, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.size() == 2) Mins->setFocus();
    });
    chrome().load(core::dialogOpenerMonitor(env, parent ? parent->geometry() : QRect()));
    if (state_.Views.CurrentView.OnTop == -1) setWindowFlag(Qt::WindowStaysOnTopHint, true);

    const QString hour = storedText(state_.Settings.Record.AlarmHour);
    const QString minute = storedText(state_.Settings.Record.AlarmMinute);
    clearDefault_ = hour != QLatin1String("00") || minute != QLatin1String("00");
    if (clearDefault_) {
        Hrs->setText(hour);
        Mins->setText(minute);
    }
    defaultButton()->setDefault(true);
    updateDays();
    timer_ = clock_.makeTimer(platform::TimerMode::Repeating, [this] { updateDays(); });
    timer_->start(kHalfSecondMs);
    Hrs->setFocus();
}

ReminderGet::~ReminderGet() = default;

void ReminderGet::updateDays() {
    Days->setText(reminderDayText(clock_.now().time(), Hrs->text(), Mins->text()));
}

void ReminderGet::confirm() {
    if (clearDefault_) {
        Clear();
        return;
    }
    tryClose();
}

void ReminderGet::cancel() {
    tryClose();
}

bool ReminderGet::tryClose() {
    const ReminderClose close = closeReminder(Hrs->text(), Mins->text(), clock_.now());
    if (!close.Message.isEmpty()) {
        env().messages().show(close.Message, platform::MessageStyle::Ok);
        QLineEdit* field = close.ClearField == 0 ? Hrs : Mins;
        field->clear();
        field->setFocus();
        return false;
    }
    state_.Settings.Record.AlarmHour = fieldBytes(close.Hour);
    state_.Settings.Record.AlarmMinute = fieldBytes(close.Minute);
    host_.SaveSettings();
    host_.SetAlarm(close.Alarm);
    closing_ = true;
    timer_->stop();
    accept();
    return true;
}

void ReminderGet::Clear() {
    clearDefault_ = false;
    ClearBtn->setDefault(false);
    OKBtn->setDefault(true);
    Hrs->clear();
    Mins->clear();
    state_.Settings.Record.AlarmHour = fieldBytes(QStringLiteral("00"));
    state_.Settings.Record.AlarmMinute = fieldBytes(QStringLiteral("00"));
    host_.SaveSettings();
    Hrs->setFocus();
}

void ReminderGet::closeEvent(QCloseEvent* event) {
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    tryClose();
}

ReminderShow::ReminderShow(core::LookEnvironment& env, core::AppState& state, platform::Clock& clock,
                           AlarmHost& host, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::ReminderShow, 3600, 2100, parent),
      state_(state),
      clock_(clock),
      host_(host) {
    core::FormLayout& f = form();
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, core::colorFromRef(kNoticeBack));
    setPalette(palette);
    core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("The time is now..."),
                   {240, 540, 3120, 300});
    Hr = core::addLabel(f, this, QStringLiteral("Hr"), QString(), {240, 900, 3120, 420}, 14);
    Hr->setAlignment(Qt::AlignCenter);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    f.add(CancelBtn, QStringLiteral("CancelBtn"), {(3600 - 1215) / 2.0, 1500, 1215, 375});
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Cancel(); });
    chrome().setTitle(state_.ProgramTitle);
    chrome().load(core::dialogOpenerMonitor(env, QRect()));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Hr->setText(alarmTimeText(clock_.now().time()));
    timer_ = clock_.makeTimer(platform::TimerMode::Repeating, [this] { TimerMonitor_Timer(); });
    timer_->start(kHalfSecondMs);
}

ReminderShow::~ReminderShow() = default;

void ReminderShow::TimerMonitor_Timer() {
    Hr->setText(alarmTimeText(clock_.now().time()));
    host_.PlayPing();
    if (!isVisible()) return;
    raise();
    activateWindow();
    QApplication::alert(this);
}

void ReminderShow::Cancel() {
    timer_->stop();
    state_.Settings.Record.AlarmHour = fieldBytes(QStringLiteral("00"));
    state_.Settings.Record.AlarmMinute = fieldBytes(QStringLiteral("00"));
    host_.SaveSettings();
    host_.SetAlarm(std::nullopt);
    accept();
}

RemindForm::RemindForm(core::LookEnvironment& env, core::AppState& state, AlarmHost& host, QWidget* parent)
    : ChromedDialog(env, core::DialogForm::RemindForm, 5700, 1800, parent), state_(state), host_(host) {
    core::FormLayout& f = form();
    core::addLabel(f, this, QStringLiteral("Label1"), QStringLiteral("The yellow slots are now full."),
                   {240, 600, 5220, 300});
    const char* const captions[] = {"OK", "Go to clipboard", "Turn off reminder"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("Hide(%1)").arg(i));
        f.add(button, button->objectName(), {240 + i * 1770.0, 1200, 1680, 375});
        connect(button, &QPushButton::clicked, this, [this, i] { Hide_Click(i); });
        Hide[std::size_t(i)] = button;
    }
    chrome().setTitle(state_.ProgramTitle);
    chrome().load(core::dialogOpenerMonitor(env, parent ? parent->geometry() : QRect()));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void RemindForm::Hide_Click(int index) {
    if (index == 1) {
        hide();
        host_.GoToClipboard();
    } else if (index == 2) {
        state_.Settings.Record.FullAreaReminderOff = 1;
        host_.SaveSettings();
    }
    accept();
}

void PlannerNotices::ShowReminderGet() {
    ReminderGet dialog(env_, state_, clock_, host_);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    dialog.exec();
}

void PlannerNotices::ShowReminderShow() {
    // One notice for a firing: the check that finds the alarm due again meanwhile shows no other.
    if (reminderShow_) return;
    ReminderShow notice(env_, state_, clock_, host_);
    reminderShow_ = &notice;
    notice.show();
    notice.raise();
    notice.activateWindow();
    QApplication::alert(&notice);
    notice.exec();
    reminderShow_ = nullptr;
}

void PlannerNotices::ShowRemindForm() {
    if (remindForm_) return;
    RemindForm notice(env_, state_, host_);
    remindForm_ = &notice;
    notice.show();
    notice.raise();
    notice.activateWindow();
    notice.exec();
    remindForm_ = nullptr;
}

void PlannerNotices::ActivateRemindForm() {
    if (!remindForm_) return;
    remindForm_->raise();
    remindForm_->activateWindow();
}

void PlannerNotices::BringReminderForward() {
    host_.PlayExclamation();
    ActivateRemindForm();
}

}  // namespace ovanta::year_planner
