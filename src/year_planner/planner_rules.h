#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "year_planner/year_grid.h"

namespace ovanta::year_planner {

// The keys that move the keyboard marker over the days.
enum class MarkerKey { Home, End, Up, Down, Left, Right };

// Where a key moves the marker from `cell`: Home January 1, End the last day, Up and Down the
// day before and after (held within the year), Left and Right the same day of the month before
// and after, or that month's last day when it is shorter. None in January for Left and in
// December for Right.
std::optional<int> markerStep(const YearGrid& grid, int cell, MarkerKey key);

// A file name that "Delete Pre" removes: its whole name a this-year tag "d_m_yyyy" (one or two
// digits, one or two digits, four digits) of a valid date, its year below `loadYear` - 1.
bool isOldEntryName(const QString& name, int loadYear);
QStringList oldEntryNames(const QStringList& names, int loadYear);

// One scroll bar as the scrolling loops step it.
class StepBar {
public:
    virtual ~StepBar() = default;
    virtual int value() const = 0;
    virtual int minimum() const = 0;
    virtual int maximum() const = 0;
    virtual void setValue(int value) = 0;
};

// Steps `bar` by `step` (+1 or -1) while `more` holds, stopping as soon as the bar cannot move
// further. Gives the number of steps taken.
int stepWhile(StepBar& bar, int step, const std::function<bool()>& more);

// The selected days laid onto consecutive days from `target` on, in calendar order: a pair per
// day until a target lies past `lastCell` or holds an entry.
struct DropPair {
    int source = -1;
    int target = -1;
};
std::vector<DropPair> dropPairs(std::vector<int> selected, int target, int lastCell,
                                const std::function<bool(int)>& hasEntry);

}  // namespace ovanta::year_planner
