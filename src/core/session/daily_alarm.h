#pragma once

#include <QDate>
#include <QDateTime>

#include <optional>

#include "core/formats/settings_record.h"

namespace ovanta::core {

// The daily alarm as the timer checks it. The stored time "00" "00" means no alarm, so an
// alarm at midnight cannot be kept across a restart: the record has no other way to say "off".
struct DailyAlarm {
    int AlarmMinutes = 0;  // minutes after midnight
    QDate AlarmDate;       // null: may go off today; else the day on which it was set for tomorrow

    bool operator==(const DailyAlarm&) const = default;
};

// The stored alarm's minutes after midnight (hour x 60 + minute, each field's value); 0 is off.
int storedAlarmMinutes(const FixedBytes<2>& hour, const FixedBytes<2>& minute);

// The main window's load: the stored alarm armed for today when its minute has not passed
// (the present minute itself counts as today), else for tomorrow; nothing when none is set.
std::optional<DailyAlarm> armStoredAlarm(const FixedBytes<2>& hour, const FixedBytes<2>& minute,
                                         const QDateTime& now);

// One check of the timer: a new day arms an alarm set for tomorrow; true when the alarm is due
// now (it stays due until the notice stops the check).
bool alarmDue(DailyAlarm& alarm, const QDateTime& now);

}  // namespace ovanta::core
