#include "core/session/time_texts.h"

#include <gtest/gtest.h>

#include "doubles/fake_clock.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kFrench(QLocale::French, QLocale::France);
const QLocale kChinese(QLocale::Chinese, QLocale::China);

QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

TEST(TimeTexts, OrdinalSuffixes) {
    const std::pair<int, const char*> cases[] = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {10, "th"}, {11, "th"}, {12, "th"},
        {13, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {24, "th"}, {30, "th"}, {31, "st"},
    };
    for (const auto& [day, suffix] : cases) {
        SCOPED_TRACE(day);
        EXPECT_EQ(ordinalSuffix(day), QLatin1String(suffix));
    }
}

TEST(TimeTexts, TwelveHourClock) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {11, 11}, {12, 12}, {13, 1}, {23, 11}};
    for (const auto& [hour24, hour12] : cases) {
        SCOPED_TRACE(hour24);
        EXPECT_EQ(twelveHourClockHour(hour24), hour12);
    }
}

TEST(TimeTexts, TimeStampText) {
    struct Case {
        QDateTime time;
        QLocale locale;
        QString text;
    };
    const Case cases[] = {
        {at(2026, 1, 5, 9, 5, 3), kEnglish, QStringLiteral("09.05.03 Mon Jan 5th")},
        {at(2024, 1, 22, 7, 3, 9), kEnglish, QStringLiteral("07.03.09 Mon Jan 22nd")},
        {at(2024, 3, 23, 23, 59, 59), kEnglish, QStringLiteral("23.59.59 Sat Mar 23rd")},
        // Not English: no suffix, the locale's own names.
        {at(2024, 1, 22, 7, 3, 9), kFrench,
         QStringLiteral("07.03.09 ") + kFrench.dayName(1, QLocale::ShortFormat) + QLatin1Char(' ') +
             kFrench.monthName(1, QLocale::ShortFormat) + QStringLiteral(" 22")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TimeStampText(c.time, c.locale), c.text);
    }
    EXPECT_FALSE(TimeStampText(at(2024, 1, 22, 7, 3, 9), kFrench).contains(QLatin1String("nd")));
}

TEST(TimeTexts, TimeDateText) {
    struct Case {
        TimeDateUse use;
        QDateTime time;
        QLocale locale;
        QString text;
    };
    const Case cases[] = {
        {TimeDateUse::Caption, at(2026, 1, 5, 21, 5), kEnglish,
         QStringLiteral("9:05 pm - Mon Jan 5th  2026")},
        {TimeDateUse::Caption, at(2026, 1, 5, 0, 5), kEnglish, QStringLiteral("0:05 am - Mon Jan 5th  2026")},
        {TimeDateUse::Caption, at(2026, 1, 5, 12, 30), kEnglish,
         QStringLiteral("12:30 pm - Mon Jan 5th  2026")},
        {TimeDateUse::SourceLine, at(2026, 1, 31, 11, 59), kEnglish,
         QStringLiteral("11:59 am - Sat Jan 31st  2026")},
        {TimeDateUse::SourceLine, at(2026, 1, 22, 13, 0), kEnglish,
         QStringLiteral("1:00 pm - Thu Jan 22nd  2026")},
        // Weekday names beyond U+00FF: the short 24-hour form for the caption only.
        {TimeDateUse::Caption, at(2026, 1, 22, 14, 7), kChinese, QStringLiteral("14:07    01-22-2026")},
        {TimeDateUse::SourceLine, at(2026, 1, 22, 14, 7), kChinese,
         QStringLiteral("2:07 pm - ") + kChinese.dayName(4, QLocale::ShortFormat) + QLatin1Char(' ') +
             kChinese.monthName(1, QLocale::ShortFormat) + QStringLiteral(" 22  2026")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TimeDateText(c.use, c.time, c.locale), c.text);
    }
}

TEST(TimeTexts, ReadTheInjectedClock) {
    ovanta::testing::FakeClock clock(at(2026, 1, 5, 9, 5, 3));
    EXPECT_EQ(TimeStampText(clock, kEnglish), QStringLiteral("09.05.03 Mon Jan 5th"));
    clock.advance(12 * 3600 * 1000);
    EXPECT_EQ(TimeDateText(TimeDateUse::Caption, clock, kEnglish),
              QStringLiteral("9:05 pm - Mon Jan 5th  2026"));
}

}  // namespace
