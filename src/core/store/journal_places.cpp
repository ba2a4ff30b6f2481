/*
 * Decides whether the paths named in a journal stay inside a fixed list of folders, and renames a
 * journal that is to be left alone. A path first has to match a place by its text; then the steps
 * below that place are followed through folder listings to find links and special files. The
 * listings and the unsure mark live as long as the object, so later checks reuse what earlier ones
 * learned.
 */
#include "core/store/journal_places.h"

#include <QDir>

#include <algorithm>

namespace ovanta::core {

using platform::EntryType;
using platform::FileError;

JournalPlaces::JournalPlaces(platform::FileSystem& files, const QStringList& places) : files_(files) {
    for (const QString& place : places) {
        // A relative place is dropped, not resolved; a list of nothing but relative places leaves
        // every path outside.
        if (!place.startsWith(u'/')) continue;
        QString clean = QDir::cleanPath(place);
        while (clean.size() > 1 && clean.endsWith(u'/')) clean.chop(1);
        if (!places_.contains(clean)) places_.append(clean);
    }
}

bool JournalPlaces::contains(const QString& path) {
    if (!path.startsWith(u'/')) return false;
    for (const QString& place : places_) {
        if (path == place) return true;
        // The added slash keeps "/data/clips2" from passing as a path below "/data/clips".
        const QString prefix = place == u"/" ? place : place + u'/';
        if (path.startsWith(prefix) && realStepsBelow(place, path.sliced(prefix.size()))) return true;
    }
    return false;
}

bool JournalPlaces::containAll(const QStringList& paths) {
    for (const QString& path : paths) {
        // Stops at the first refusal, so unsure() tells nothing about the paths after it.
        if (!contains(path)) return false;
    }
    return true;
}

bool JournalPlaces::realStepsBelow(const QString& place, const QString& below) {
    const QStringList steps = below.split(u'/');
    for (const QString& step : steps) {
        if (step.isEmpty() || step == u"." || step == u"..") return false;
    }
    QString folder = place;
    for (const QString& step : steps) {
        auto found = listed_.find(folder);
        if (found == listed_.end()) {
            const auto items = files_.listItems(folder);
            // A folder that is not there holds nothing further down; one that cannot be
            // looked into cannot be vouched for.
            if (items.error == FileError::NotFound) return true;
            // A failed listing is remembered too, so later paths through this folder are refused
            // without asking again.
            found = listed_.insert(folder, items.ok() ? std::optional(items.value) : std::nullopt);
        }
        if (!*found) {
            unsure_ = true;
            return false;
        }
        const auto item = std::find_if(found->value().cbegin(), found->value().cend(),
                                       [&](const platform::FolderItem& entry) { return entry.name == step; });
        // Nothing of this name exists yet, so no link can lie further down.
        if (item == found->value().cend()) return true;
        if (item->type == EntryType::Link || item->type == EntryType::Special) return false;
        // A file may only be the last step. The addresses are compared because an earlier step can
        // have the same name as the last, as in "a/b/a".
        if (item->type == EntryType::File) return &step == &steps.last();
        folder = folder == u"/" ? u'/' + step : folder + u'/' + step;
    }
    return true;
}

// An earlier journal set aside under the same name is overwritten.
FileError SetJournalAside(platform::FileSystem& files, const QString& journal) {
    return files.moveFile(journal, journal + kSetAsideEnding.toString(), platform::IfTargetExists::Replace);
}

}  // namespace ovanta::core
