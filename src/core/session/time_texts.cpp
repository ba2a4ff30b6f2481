#include "core/session/time_texts.h"

#include <algorithm>
#include <array>

#include "platform/clock.h"

namespace ovanta::core {

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

bool hasCharacterBeyondLatin1(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) return true;
    }
    return false;
}

// The short weekday, the short month and the day with its suffix in English: "Mon Jan 5th".
QString dayText(const QDate& date, const QLocale& locale) {
    QString text = locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
                   QString::number(date.day());
    if (hasEnglishWeekdayName(locale, date)) text += ordinalSuffix(date.day());
    return text;
}

}  // namespace

QString ordinalSuffix(int dayOfMonth) {
    switch (dayOfMonth) {
        case 1:
        case 21:
        case 31:
            return QStringLiteral("st");
        case 2:
        case 22:
            return QStringLiteral("nd");
        case 3:
        case 23:
            return QStringLiteral("rd");
        default:
            return QStringLiteral("th");
    }
}

bool hasEnglishWeekdayName(const QLocale& locale, const QDate& date) {
    static const std::array<QString, 7> kEnglishDays = {
        QStringLiteral("monday"),   QStringLiteral("tuesday"), QStringLiteral("wednesday"),
        QStringLiteral("thursday"), QStringLiteral("friday"),  QStringLiteral("saturday"),
        QStringLiteral("sunday")};
    const QString name = locale.dayName(date.dayOfWeek(), QLocale::LongFormat).toLower();
    return std::find(kEnglishDays.begin(), kEnglishDays.end(), name) != kEnglishDays.end();
}

int twelveHourClockHour(int hour24) {
    return hour24 > 12 ? hour24 - 12 : hour24;
}

QString TimeStampText(const QDateTime& time, const QLocale& locale) {
    const QTime t = time.time();
    return twoDigits(t.hour()) + QLatin1Char('.') + twoDigits(t.minute()) + QLatin1Char('.') +
           twoDigits(t.second()) + QLatin1Char(' ') + dayText(time.date(), locale);
}

QString TimeStampText(const platform::Clock& clock, const QLocale& locale) {
    return TimeStampText(clock.now(), locale);
}

QString TimeDateText(TimeDateUse use, const QDateTime& time, const QLocale& locale) {
    const QDate date = time.date();
    const QTime t = time.time();
    if (use == TimeDateUse::Caption &&
        hasCharacterBeyondLatin1(locale.dayName(date.dayOfWeek(), QLocale::LongFormat))) {
        return twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()) + QStringLiteral("    ") +
               twoDigits(date.month()) + QLatin1Char('-') + twoDigits(date.day()) + QLatin1Char('-') +
               QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
    }
    return QString::number(twelveHourClockHour(t.hour())) + QLatin1Char(':') + twoDigits(t.minute()) +
           (t.hour() < 12 ? QStringLiteral(" am") : QStringLiteral(" pm")) + QStringLiteral(" - ") +
           dayText(date, locale) + QStringLiteral("  ") +
           QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeDateText(TimeDateUse use, const platform::Clock& clock, const QLocale& locale) {
    return TimeDateText(use, clock.now(), locale);
}

}  // namespace ovanta::core
