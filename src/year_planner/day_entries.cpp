#include "year_planner/day_entries.h"

#include "core/store/file_layer.h"
#include "year_planner/entry_reading.h"
#include "year_planner/planner_rules.h"

namespace ovanta::year_planner {

namespace {

bool exists(core::FileLayer& files, const QString& path) {
    return files.GetAttrU(path).has_value();
}

}  // namespace

QString DayEntries::entryPath(const QString& tag) {
    const DayFiles day = SetFileNames(folder_, tag);
    if (exists(files_, day.EveryYearPath)) return day.EveryYearPath;
    if (exists(files_, day.ThisYearPath)) return day.ThisYearPath;
    return {};
}

PlannerEntry DayEntries::entry(const QString& tag) {
    const QString path = entryPath(tag);
    if (path.isEmpty()) return {};
    const EntryRead read = readEntryFile(files_, path, kEntryWholeLimit);
    if (read.Error != platform::FileError::None) return {};
    return read.Entry;
}

PlannerEntry DayEntries::shownEntry(const QString& tag) {
    const QString path = entryPath(tag);
    if (path.isEmpty()) return {};
    const EntryRead read = readEntryFile(files_, path, 0);
    if (read.Error != platform::FileError::None) return {};
    return read.Entry;
}

bool DayEntries::dropEntry(const QString& sourceTag, const QString& targetTag, bool move) {
    const DayFiles source = SetFileNames(folder_, sourceTag);
    const DayFiles target = SetFileNames(folder_, targetTag);
    const bool everyYear = exists(files_, source.EveryYearPath);
    const QString from = everyYear ? source.EveryYearPath : source.ThisYearPath;
    files_.DeleteDataFile(target.EveryYearPath);
    files_.DeleteDataFile(target.ThisYearPath);
    if (!exists(files_, from)) return true;
    if (!files_.CopyFileU(from, everyYear ? target.EveryYearPath : target.ThisYearPath)) return false;
    if (move) files_.DeleteDataFile(from);
    return true;
}

void DayEntries::deleteDay(const QString& tag) {
    const DayFiles day = SetFileNames(folder_, tag);
    files_.DeleteDataFile(day.EveryYearPath);
    files_.DeleteDataFile(day.ThisYearPath);
}

std::optional<PlannerEntry> DayEntries::patchDay(const QString& tag, const EntryPatch& patch) {
    if (patch.empty()) return std::nullopt;
    QString path = entryPath(tag);
    std::optional<QByteArray> before;
    if (path.isEmpty()) {
        path = SetFileNames(folder_, tag).ThisYearPath;
    } else {
        WholeEntryFile read = readWholeEntryFile(files_, path);
        // A file that cannot be read whole is left as it is.
        if (read.Error != platform::FileError::None || read.TooLarge) return std::nullopt;
        before = std::move(read.Bytes);
    }
    const std::optional<QByteArray> after = patchEntryBytes(before, patch);
    if (!after || !files_.WriteDataFile(path, *after)) return std::nullopt;
    return readPlannerEntry(*after);
}

QStringList DayEntries::deleteOldEntries(int loadYear) {
    QStringList names;
    QString name = files_.FindFileU(folder_ + QStringLiteral("*"), platform::ListFilter::FilesOnly);
    while (!name.isEmpty()) {
        names << name;
        name = files_.FindFileU({}, platform::ListFilter::FilesOnly);
    }
    const QStringList old = oldEntryNames(names, loadYear);
    for (const QString& each : old) files_.DeleteDataFile(folder_ + each);
    return old;
}

}  // namespace ovanta::year_planner
