#include "year_planner/daily_alarm_forms.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FakePlatform;

const QDate kDay(2024, 3, 4);

QDateTime at(int dayOffset, int hour, int minute, int second = 0) {
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute, second));
}

struct AlarmCase {
    const char* name;
    QString hour;
    QString minute;
    QDateTime setAt;
    QString days;
    QString storedHour;
    QString storedMinute;
    std::optional<QDateTime> firesAt;  // the first minute it is due; none: no alarm
};

TEST(DailyAlarmRules, TheDialogsFieldsArmTheAlarmForTodayOrTomorrow) {
    const AlarmCase cases[] = {
        {"10:00 set at 09:59", "10", "00", at(0, 9, 59), "Today", "10", "00", at(0, 10, 0)},
        {"10:00 set at 10:00", "10", "00", at(0, 10, 0, 30), "Tomorrow", "10", "00", at(1, 10, 0)},
        {"08:00 set at 23:30", "08", "00", at(0, 23, 30), "Tomorrow", "08", "00", at(1, 8, 0)},
        {"a single hour digit", "7", "", at(0, 6, 0), "Today", "07", "00", at(0, 7, 0)},
        {"only the minutes", "", "30", at(0, 0, 10), "Today", "00", "30", at(0, 0, 30)},
        {"both empty: no alarm", "", "", at(0, 12, 0), "Tomorrow", "00", "00", std::nullopt},
    };
    for (const AlarmCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reminderDayText(c.setAt.time(), c.hour, c.minute), c.days);
        const ReminderClose close = closeReminder(c.hour, c.minute, c.setAt);
        EXPECT_TRUE(close.Message.isEmpty());
        EXPECT_EQ(close.Hour, c.storedHour);
        EXPECT_EQ(close.Minute, c.storedMinute);
        ASSERT_EQ(close.Alarm.has_value(), c.firesAt.has_value());
        if (!close.Alarm) continue;
        // Minute by minute from the setting on: the first minute it is due.
        core::DailyAlarm alarm = *close.Alarm;
        std::optional<QDateTime> fired;
        for (QDateTime now = c.setAt; now < c.setAt.addDays(2) && !fired; now = now.addSecs(30))
            if (core::alarmDue(alarm, now))
                fired = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()));
        EXPECT_EQ(fired, c.firesAt);
    }
}

TEST(DailyAlarmRules, ValuesOutOfRangeKeepTheDialogOpen) {
    const ReminderClose hour = closeReminder(QStringLiteral("24"), QStringLiteral("00"), at(0, 9, 0));
    EXPECT_EQ(hour.Message, QStringLiteral("Hr value must be less than 24"));
    EXPECT_EQ(hour.ClearField, 0);
    const ReminderClose minute = closeReminder(QStringLiteral("12"), QStringLiteral("60"), at(0, 9, 0));
    EXPECT_EQ(minute.Message, QStringLiteral("Min value must be less than 60"));
    EXPECT_EQ(minute.ClearField, 1);
    EXPECT_EQ(alarmTimeText(QTime(7, 5)), QStringLiteral("07:05"));
    EXPECT_EQ(storedAlarmField(QStringLiteral("7")), QStringLiteral("07"));
}

class RecordingAlarmHost : public AlarmHost {
public:
    std::vector<std::optional<core::DailyAlarm>> alarms;
    int saves = 0;
    int pings = 0;
    int exclamations = 0;
    int goToClipboard = 0;
    void SetAlarm(std::optional<core::DailyAlarm> alarm) override { alarms.push_back(alarm); }
    void SaveSettings() override { ++saves; }
    void PlayPing() override { ++pings; }
    void PlayExclamation() override { ++exclamations; }
    void GoToClipboard() override { ++goToClipboard; }
};

class AlarmWindows : public ::testing::Test {
protected:
    AlarmWindows() {
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
        state.Monitors.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
        fake.clock.setNow(at(0, 9, 59));
    }
    void storeAlarm(const char* hour, const char* minute) {
        state.Settings.Record.AlarmHour = {hour[0], hour[1]};
        state.Settings.Record.AlarmMinute = {minute[0], minute[1]};
    }
    QString stored() const {
        return QString::fromLatin1(state.Settings.Record.AlarmHour.data(), 2) +
               QString::fromLatin1(state.Settings.Record.AlarmMinute.data(), 2);
    }

    FakePlatform fake;
    core::AppState state;
    core::LookEnvironment look{
        {fake.messageBox, fake.sound, fake.textMeasure}, state.Settings.Record, state.Monitors, QString()};
    RecordingAlarmHost host;
};

TEST_F(AlarmWindows, ReminderGetStoresItsFieldsAndEnterClearsASetAlarm) {
    {
        ReminderGet dialog(look, state, fake.clock, host);
        EXPECT_EQ(dialog.defaultButton(), dialog.OKBtn);
        dialog.Hrs->setText(QStringLiteral("10"));
        fake.clock.advance(500);
        EXPECT_EQ(dialog.Days->text(), QStringLiteral("Today"));
        // Letters are refused as typed or pasted.
        dialog.Mins->insert(QStringLiteral("x5"));
        EXPECT_EQ(dialog.Mins->text(), QString());
        dialog.Hrs->setText(QStringLiteral("24"));
        EXPECT_FALSE(dialog.tryClose());
        EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{QStringLiteral("Hr value must be less than 24")});
        EXPECT_EQ(dialog.Hrs->text(), QString());
        EXPECT_EQ(host.saves, 0);
        dialog.Hrs->setText(QStringLiteral("10"));
        ASSERT_TRUE(dialog.tryClose());
        EXPECT_EQ(stored(), QStringLiteral("1000"));
        ASSERT_EQ(host.alarms.size(), 1u);
        EXPECT_EQ(host.alarms.back(), (core::DailyAlarm{600, QDate()}));
    }
    // With the alarm set, Enter is "Clear": "00" "00", and the close then stops the check.
    ReminderGet dialog(look, state, fake.clock, host);
    EXPECT_EQ(dialog.defaultButton(), dialog.ClearBtn);
    EXPECT_EQ(dialog.Hrs->text(), QStringLiteral("10"));
    dialog.confirm();
    EXPECT_EQ(stored(), QStringLiteral("0000"));
    EXPECT_EQ(dialog.defaultButton(), dialog.OKBtn);
    ASSERT_TRUE(dialog.tryClose());
    EXPECT_EQ(host.alarms.back(), std::nullopt);
}

// Moved onto a monitor of another scale, the dialog is laid out again for it with what the user
// typed still in its fields, and the close stores that.
TEST_F(AlarmWindows, ReminderGetKeepsTheTypedTimeWhenLaidOutOnAMonitorOfAnotherScale) {
    state.Monitors.RebuildMonitorTable(
        {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1920, 1080), false, 1.0}});
    state.Monitors.setUserScale(1, false, 1.5);
    ReminderGet dialog(look, state, fake.clock, host);
    dialog.Hrs->setText(QStringLiteral("7"));
    dialog.Mins->setText(QStringLiteral("3"));
    const int width = dialog.width();
    dialog.move(2200, 100);
    dialog.chrome().followMonitor();
    EXPECT_EQ(dialog.chrome().LayoutMonitorIndex, 1);
    EXPECT_NEAR(dialog.width(), width * 1.5, 2.0) << "not laid out for the new scale";
    EXPECT_EQ(dialog.Hrs->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.Mins->text(), QStringLiteral("3"));
    ASSERT_TRUE(dialog.tryClose());
    EXPECT_EQ(stored(), QStringLiteral("0703"));
}

TEST_F(AlarmWindows, TheNoticePingsEveryHalfSecondAndItsCancelEndsTheAlarm) {
    storeAlarm("10", "00");
    fake.clock.setNow(at(0, 10, 0));
    PlannerNotices notices(look, state, fake.clock, host);
    int notices_shown = 0;
    QTimer::singleShot(0, [&] {
        ReminderShow* notice = notices.reminderShow();
        if (!notice) {
            ADD_FAILURE() << "no notice";
            return;
        }
        ++notices_shown;
        // The check finds the alarm due again: no second notice.
        notices.ShowReminderShow();
        EXPECT_EQ(notice->Hr->text(), QStringLiteral("10:00"));
        for (int i = 0; i < 4; ++i) fake.clock.advance(500);
        EXPECT_EQ(host.pings, 4);
        fake.clock.advance(60 * 1000 - 2000);
        EXPECT_EQ(notice->Hr->text(), QStringLiteral("10:01"));
        notice->Cancel();
    });
    notices.ShowReminderShow();
    EXPECT_EQ(notices_shown, 1);
    EXPECT_EQ(notices.reminderShow(), nullptr);
    EXPECT_EQ(stored(), QStringLiteral("0000"));
    ASSERT_FALSE(host.alarms.empty());
    EXPECT_EQ(host.alarms.back(), std::nullopt);
    EXPECT_GE(host.saves, 1);
}

TEST_F(AlarmWindows, TheSlotsFullNoticeAnswersByItsButtonsAndIsBroughtForward) {
    state.Settings.Record.FullAreaReminderOff = 0;
    PlannerNotices notices(look, state, fake.clock, host);
    const auto answer = [&](int button) {
        QTimer::singleShot(0, [&, button] {
            EXPECT_TRUE(notices.ReminderShowing());
            notices.BringReminderForward();
            RemindForm* form = notices.remindForm();
            if (!form) {
                ADD_FAILURE() << "no notice";
                return;
            }
            form->Hide_Click(button);
        });
        notices.ShowRemindForm();
        EXPECT_FALSE(notices.ReminderShowing());
    };
    answer(1);
    EXPECT_EQ(host.goToClipboard, 1);
    EXPECT_EQ(host.exclamations, 1);
    EXPECT_EQ(state.Settings.Record.FullAreaReminderOff, 0);
    answer(2);
    EXPECT_EQ(state.Settings.Record.FullAreaReminderOff, 1);
    EXPECT_EQ(host.saves, 1);
}

}  // namespace
