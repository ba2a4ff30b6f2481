#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "year_planner/entry_patch.h"
#include "year_planner/planner_entry.h"

namespace ovanta::core {
class FileLayer;
}

namespace ovanta::year_planner {

// The entry files of days as the planner's commands move, copy, delete, patch and search them,
// all through the file layer, in the planner folder (ending in "/").
class DayEntries {
public:
    DayEntries(core::FileLayer& files, QString plannerFolder)
        : files_(files), folder_(std::move(plannerFolder)) {}

    // The file that holds a day's entry: the every-year one when it exists, else the this-year
    // one; "" when neither exists.
    QString entryPath(const QString& tag);
    // The day's entry as the reader reads it (Form None when it has none), its text up to
    // kEntryWholeLimit bytes.
    PlannerEntry entry(const QString& tag);
    // Its caption and colour alone, read from the file's end (Text empty).
    PlannerEntry shownEntry(const QString& tag);

    // A day's entry laid onto another day: both of the target's files deleted, the source's file
    // copied to the target's file of the same kind; `move` deletes the source's file too.
    // False when the copy failed (the source is then kept).
    bool dropEntry(const QString& sourceTag, const QString& targetTag, bool move);
    // Both entry files of a day deleted.
    void deleteDay(const QString& tag);
    // A caption or colour written into the day's entry file (every-year first, else this-year;
    // a day without one gets its this-year file), as one atomic replacement. The entry as it now
    // reads, none when nothing was written.
    std::optional<PlannerEntry> patchDay(const QString& tag, const EntryPatch& patch);
    // "Delete Pre": the old this-year files of the folder deleted; their names.
    QStringList deleteOldEntries(int loadYear);

private:
    core::FileLayer& files_;
    QString folder_;
};

}  // namespace ovanta::year_planner
