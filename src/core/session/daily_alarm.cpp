/*
 * Turns the stored alarm time into minutes after midnight and compares it with the clock.
 * AlarmDate carries the state between checks: today's date holds the alarm back, and alarmDue
 * clears any other date.
 */
#include "core/session/daily_alarm.h"

namespace ovanta::core {

namespace {

int minuteOfDay(const QDateTime& time) {
    return time.time().hour() * 60 + time.time().minute();
}

}  // namespace

int storedAlarmMinutes(const FixedBytes<2>& hour, const FixedBytes<2>& minute) {
    return fixedFieldValue(hour) * 60 + fixedFieldValue(minute);
}

std::optional<DailyAlarm> armStoredAlarm(const FixedBytes<2>& hour, const FixedBytes<2>& minute,
                                         const QDateTime& now) {
    const int minutes = storedAlarmMinutes(hour, minute);
    if (minutes <= 0) return std::nullopt;
    DailyAlarm alarm;
    alarm.AlarmMinutes = minutes;
    // An alarm at 09:00 is 540: at 09:00, 539 is below it and today counts; at 09:01 it waits for
    // tomorrow.
    if (minuteOfDay(now) - 1 >= minutes) alarm.AlarmDate = now.date();
    return alarm;
}

bool alarmDue(DailyAlarm& alarm, const QDateTime& now) {
    if (alarm.AlarmDate != now.date()) alarm.AlarmDate = QDate();
    if (!alarm.AlarmDate.isNull()) return false;
    return minuteOfDay(now) >= alarm.AlarmMinutes;
}

}  // namespace ovanta::core
