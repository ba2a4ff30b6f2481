#include "core/time_date_text.h"

#include <QStringList>

namespace ovanta::core {

namespace {

bool hasWideCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 255) return true;
    }
    return false;
}

bool isEnglishWeekday(const QString& name) {
    static const QStringList english{"monday", "tuesday",  "wednesday", "thursday",
                                     "friday", "saturday", "sunday"};
    return english.contains(name.toLower());
}

QString ordinalSuffix(int day) {
    if (day == 1 || day == 21 || day == 31) return QStringLiteral("st");
    if (day == 2 || day == 22) return QStringLiteral("nd");
    if (day == 3 || day == 23) return QStringLiteral("rd");
    return QStringLiteral("th");
}

}  // namespace

QString TimeDateText(const QDateTime& now, int flag, const QLocale& locale) {
    const QDate date = now.date();
    const QTime time = now.time();
    const QString weekday = locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    if (flag == -1 && hasWideCharacter(weekday)) {
        return time.toString(QStringLiteral("HH:mm")) + QStringLiteral("    ") +
               date.toString(QStringLiteral("MM-dd-yyyy"));
    }
    const int hour = time.hour();
    const int shownHour = hour == 0 ? 0 : (hour > 12 ? hour - 12 : hour);
    QString text = QString::number(shownHour) + QLatin1Char(':') +
                   QStringLiteral("%1").arg(time.minute(), 2, 10, QLatin1Char('0')) +
                   (hour < 12 ? QStringLiteral(" am") : QStringLiteral(" pm"));
    text += QStringLiteral(" - ") + locale.dayName(date.dayOfWeek(), QLocale::ShortFormat) +
            QLatin1Char(' ') + locale.monthName(date.month(), QLocale::ShortFormat) + QLatin1Char(' ') +
            QString::number(date.day());
    if (isEnglishWeekday(weekday)) text += ordinalSuffix(date.day());
    text += QStringLiteral("  ") + QString::number(date.year());
    return text;
}

}  // namespace ovanta::core
