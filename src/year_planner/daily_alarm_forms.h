#pragma once

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "core/look/dialog_steps.h"
#include "core/session/daily_alarm.h"

namespace ovanta::core {
struct AppState;
}
namespace ovanta::platform {
class Clock;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::year_planner {

// What the alarm's windows ask of the program.
class AlarmHost {
public:
    virtual ~AlarmHost() = default;
    // Icons::SetAlarm: the check armed with an alarm, or stopped.
    virtual void SetAlarm(std::optional<core::DailyAlarm> alarm) = 0;
    virtual void SaveSettings() = 0;
    virtual void PlayPing() = 0;
    virtual void PlayExclamation() = 0;
    // "Go to clipboard": the main window restored and brought to the front.
    virtual void GoToClipboard() = 0;
};

// "Today" while the fields' time (empty fields count 0) is after the present minute, else
// "Tomorrow".
QString reminderDayText(const QTime& now, const QString& hour, const QString& minute);
// A field as the settings keep it: two characters, "7" as "07", "" as "00".
QString storedAlarmField(const QString& field);
// The time as the notice shows it: "hh:mm" on the 24-hour clock.
QString alarmTimeText(const QTime& time);

// What closing ReminderGet does with its fields at `now`.
struct ReminderClose {
    QString Message;      // a range message: the window stays open
    int ClearField = -1;  // with it, the field emptied and focused: 0 the hour, 1 the minute
    QString Hour;         // the fields as stored
    QString Minute;
    std::optional<core::DailyAlarm> Alarm;  // none: the check stops
};
ReminderClose closeReminder(const QString& hour, const QString& minute, const QDateTime& now);

// ReminderGet, "Reminder": the hour and minute of the daily alarm, "Today" or "Tomorrow" beside
// them every half second; "OK", the close box and Esc store the fields, "Clear" clears them.
class ReminderGet : public core::ChromedDialog {
    Q_OBJECT
public:
    ReminderGet(core::LookEnvironment& env, core::AppState& state, platform::Clock& clock, AlarmHost& host,
                QWidget* parent = nullptr);
    ~ReminderGet() override;

    QLineEdit* Hrs = nullptr;
    QLineEdit* Mins = nullptr;
    QLabel* Days = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* ClearBtn = nullptr;

    // The default button: Clear while an alarm is set.
    QPushButton* defaultButton() const { return clearDefault_ ? ClearBtn : OKBtn; }
    void confirm() override;
    void cancel() override;
    // The close with its checks; false while a field is out of range.
    bool tryClose();
    void Clear();
    void updateDays();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    core::AppState& state_;
    platform::Clock& clock_;
    AlarmHost& host_;
    std::unique_ptr<platform::Timer> timer_;
    bool clearDefault_ = false;
    bool closing_ = false;
};

// ReminderShow, "The time is now...": the time again, a ping, and the front every half second
// until "Cancel" switches the alarm off.
class ReminderShow : public core::ChromedDialog {
    Q_OBJECT
public:
    ReminderShow(core::LookEnvironment& env, core::AppState& state, platform::Clock& clock, AlarmHost& host,
                 QWidget* parent = nullptr);
    ~ReminderShow() override;

    QLabel* Hr = nullptr;
    QPushButton* CancelBtn = nullptr;

    void TimerMonitor_Timer();
    void Cancel();

private:
    core::AppState& state_;
    platform::Clock& clock_;
    AlarmHost& host_;
    std::unique_ptr<platform::Timer> timer_;
};

// RemindForm, "The yellow slots are now full.": "OK", "Go to clipboard", "Turn off reminder".
class RemindForm : public core::ChromedDialog {
    Q_OBJECT
public:
    RemindForm(core::LookEnvironment& env, core::AppState& state, AlarmHost& host, QWidget* parent = nullptr);
    std::array<QPushButton*, 3> Hide{};
    void Hide_Click(int index);

private:
    core::AppState& state_;
    AlarmHost& host_;
};

// The alarm's and the slots-full notice's roads: the dialogs shown modally, ReminderShowing
// while RemindForm is open, and the notice brought forward with the exclamation sound.
class PlannerNotices {
public:
    PlannerNotices(core::LookEnvironment& env, core::AppState& state, platform::Clock& clock, AlarmHost& host)
        : env_(env), state_(state), clock_(clock), host_(host) {}

    void ShowReminderGet();
    void ShowReminderShow();
    void ShowRemindForm();
    bool IsRemindFormShowing() const { return remindForm_ != nullptr; }
    void ActivateRemindForm();
    bool ReminderShowing() const { return remindForm_ != nullptr; }
    // A tray click or the main hot key while the notice is open.
    void BringReminderForward();
    // The open windows, for the tests.
    ReminderShow* reminderShow() const { return reminderShow_; }
    RemindForm* remindForm() const { return remindForm_; }

private:
    core::LookEnvironment& env_;
    core::AppState& state_;
    platform::Clock& clock_;
    AlarmHost& host_;
    RemindForm* remindForm_ = nullptr;
    ReminderShow* reminderShow_ = nullptr;
};

}  // namespace ovanta::year_planner
