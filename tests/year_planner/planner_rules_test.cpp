/*
 * Checks the planner's rules on plain values, without opening a window: where a key takes the day
 * marker, which old entries are picked for deletion, how far a bar is stepped, and which days a
 * dropped selection lands on. The marker cases go through a YearGrid, which turns dates into cell
 * numbers and back. The stepping cases run against TestBar, a small bar that can be made to stick.
 * Drops work on bare cell numbers, with a predicate that says which are taken.
 */
#include "year_planner/planner_rules.h"

#include <QDate>

#include <gtest/gtest.h>

#include "year_planner/planner_entry.h"

namespace {

using namespace ovanta::year_planner;

// The year must be that of `from`, because the grid has no cell for a date of another year. An
// empty `to` means the key has no target at all, which differs from staying put: Left from 5
// January gives nothing, while Up from 1 January gives 1 January again.
struct MarkerCase {
    int year;
    QDate from;
    MarkerKey key;
    std::optional<QDate> to;
};

TEST(MarkerStep, MovesByDayAndByMonthClampedToTheMonthsLastDay) {
    const MarkerCase cases[] = {
        {2024, QDate(2024, 1, 31), MarkerKey::Right, QDate(2024, 2, 29)},
        {2023, QDate(2023, 1, 31), MarkerKey::Right, QDate(2023, 2, 28)},
        {2024, QDate(2024, 3, 31), MarkerKey::Left, QDate(2024, 2, 29)},
        {2023, QDate(2023, 3, 31), MarkerKey::Left, QDate(2023, 2, 28)},
        {2024, QDate(2024, 5, 15), MarkerKey::Left, QDate(2024, 4, 15)},
        {2024, QDate(2024, 12, 5), MarkerKey::Right, std::nullopt},
        {2024, QDate(2024, 1, 5), MarkerKey::Left, std::nullopt},
        {2024, QDate(2024, 6, 1), MarkerKey::Up, QDate(2024, 5, 31)},
        {2024, QDate(2024, 1, 1), MarkerKey::Up, QDate(2024, 1, 1)},
        {2024, QDate(2024, 12, 31), MarkerKey::Down, QDate(2024, 12, 31)},
        {2024, QDate(2024, 2, 28), MarkerKey::Down, QDate(2024, 2, 29)},
        {2024, QDate(2024, 7, 7), MarkerKey::Home, QDate(2024, 1, 1)},
        {2023, QDate(2023, 7, 7), MarkerKey::End, QDate(2023, 12, 31)},
    };
    // The marker moves by date, so the same table must hold however the rows are aligned.
    for (const RowAlign align : {RowAlign::ByWeekday, RowAlign::ByDayOfMonth}) {
        for (const MarkerCase& c : cases) {
            const YearGrid grid(c.year, align);
            const std::optional<int> to = markerStep(grid, grid.cellOfDate(c.from), c.key);
            SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString() + " key " + std::to_string(int(c.key)));
            // Checked first, so that both optionals hold a value when they are read below.
            ASSERT_EQ(to.has_value(), c.to.has_value());
            if (to) EXPECT_EQ(grid.cell(*to).Date, *c.to);
        }
    }
}

TEST(DeletePre, TakesOnlyWholeThisYearTagsOfValidDatesBeforeTheYearBefore) {
    const QStringList listing{
        QStringLiteral("31_12_2022"),   QStringLiteral("1_1_2023"),   QStringLiteral("5_3"),
        QStringLiteral("5_3_2021 (2)"), QStringLiteral("notes1999"),  QStringLiteral("32_1_2020"),
        QStringLiteral("29_2_2021"),    QStringLiteral("01_02_2019"), QStringLiteral("1_1_1999.bak"),
        QStringLiteral("x1_1_1999"),    QStringLiteral("123_1_2000"), QStringLiteral("1_1_2020")};
    // For 2024 the first year kept is 2023, so 31_12_2022 is taken and 1_1_2023 stays. 5_3 has no
    // year, 29_2_2021 is no date, and a suffix or prefix spoils a name. Leading zeros do not, and
    // the result keeps the listing's order.
    EXPECT_EQ(oldEntryNames(listing, 2024),
              (QStringList{QStringLiteral("31_12_2022"), QStringLiteral("01_02_2019"),
                           QStringLiteral("1_1_2020")}));
}

// A bar whose value can be held back at any value, as a bar that refuses to move.
class TestBar : public StepBar {
public:
    int min = 0;
    int max = 10;
    int at = 5;
    // -1 lies outside 0 to 10, so by default the bar never sticks.
    int stuckAt = -1;
    int value() const override { return at; }
    int minimum() const override { return min; }
    int maximum() const override { return max; }
    void setValue(int value) override {
        if (at != stuckAt) at = value;
    }
};

TEST(StepWhile, EndsAtTheBarsLimitsEvenWhenTheConditionStaysTrue) {
    struct Case {
        int step;
        int stuckAt;
        int endsAt;
        int steps;
    };
    // The third bar goes from 5 to 6 to 7 and then refuses. That ends the loop, and the refused
    // step is not counted, hence 2.
    for (const Case c : {Case{1, -1, 10, 5}, Case{-1, -1, 0, 5}, Case{1, 7, 7, 2}}) {
        TestBar bar;
        bar.stuckAt = c.stuckAt;
        EXPECT_EQ(stepWhile(bar, c.step, [] { return true; }), c.steps);
        EXPECT_EQ(bar.at, c.endsAt);
    }
    TestBar bar;
    EXPECT_EQ(stepWhile(bar, 1, [&] { return bar.at < 8; }), 3);
    EXPECT_EQ(bar.at, 8);
}

TEST(DropPairs, LaysTheSelectionInCalendarOrderOntoFreeDaysUntilOneIsTaken) {
    const auto taken = [](std::initializer_list<int> cells) {
        // The copied list does not own its numbers, which last only to the end of the statement
        // that calls `taken`. The predicate must therefore be used within that same statement.
        return [cells](int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); };
    };
    const auto pairs = [](const std::vector<DropPair>& list) {
        std::vector<std::pair<int, int>> out;
        for (const DropPair& p : list) out.emplace_back(p.source, p.target);
        return out;
    };
    // Sources are sorted and then packed onto consecutive days, so the gaps between 10, 20 and 40
    // are not kept.
    EXPECT_EQ(pairs(dropPairs({40, 10, 20}, 100, 365, taken({}))),
              (std::vector<std::pair<int, int>>{{10, 100}, {20, 101}, {40, 102}}));
    // The second target holds an entry: only the first moves.
    EXPECT_EQ(pairs(dropPairs({10, 20, 40}, 100, 365, taken({101}))),
              (std::vector<std::pair<int, int>>{{10, 100}}));
    // The year ends.
    EXPECT_EQ(pairs(dropPairs({10, 20}, 365, 365, taken({}))), (std::vector<std::pair<int, int>>{{10, 365}}));
}

}  // namespace
