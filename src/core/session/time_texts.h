#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace ovanta::platform {
class Clock;
}

namespace ovanta::core {

// The time-and-date texts of the main window's caption, of a captured clip's source line
// and of automatically saved file names. Names of days and months come from the locale;
// the English ordinal suffix is added only when the locale's weekday names are English.

// "st" for 1, 21 and 31; "nd" for 2 and 22; "rd" for 3 and 23; "th" otherwise.
QString ordinalSuffix(int dayOfMonth);

// Whether the locale calls this date's weekday by its English name ("Monday" .. "Sunday",
// in any case).
bool hasEnglishWeekdayName(const QLocale& locale, const QDate& date);

// The hour on a 12-hour clock face as the caption shows it: 0..11 before noon (0 for the
// hour after midnight), 12 from noon to 12:59, then 1..11.
int twelveHourClockHour(int hour24);

// Which form TimeDateText gives.
enum class TimeDateUse {
    Caption,     // the main window's caption: the short 24-hour form for non-Latin day names
    SourceLine,  // a captured clip's source line: always the 12-hour form
};

// "09.05.03 Mon Jan 5th": hours, minutes and seconds joined by ".", the short weekday, the
// short month and the day (with its suffix in English).
QString TimeStampText(const QDateTime& time, const QLocale& locale);
QString TimeStampText(const platform::Clock& clock, const QLocale& locale = QLocale::system());

// "9:05 pm - Mon Jan 5th  2026". For the caption, when today's full weekday name holds a
// character beyond U+00FF: "14:07    01-22-2026".
QString TimeDateText(TimeDateUse use, const QDateTime& time, const QLocale& locale);
QString TimeDateText(TimeDateUse use, const platform::Clock& clock,
                     const QLocale& locale = QLocale::system());

}  // namespace ovanta::core
