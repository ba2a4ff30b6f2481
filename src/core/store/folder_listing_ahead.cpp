/*
 * Runs one bulk listing on a worker thread and gives its results to later askers. The constructor
 * starts the worker, and the first request blocks until it ends, moves its map into this object
 * and answers from it what still matches. Whatever cannot be answered that way goes into one
 * ordinary listing, and the results are merged in the order asked. The mutex covers the future,
 * the map and the count.
 */
#include "core/store/folder_listing_ahead.h"

namespace ovanta::core {

using platform::FileResult;
using platform::FolderStamp;
using platform::PackedNames;

FolderListingAhead::FolderListingAhead(platform::FileSystem& files, QStringList folders)
    : folders_(std::move(folders)) {
    if (folders_.isEmpty()) return;
    // The worker gets its own copy of the folder names but only a reference to files, which must
    // therefore outlive this object; the destructor waits for the worker.
    running_ = std::async(std::launch::async, [&files, folders = folders_] { return list(files, folders); });
}

FolderListingAhead::~FolderListingAhead() {
    wait();
}

void FolderListingAhead::wait() {
    std::lock_guard lock(mutex_);
    if (running_.valid()) running_.wait();
}

FolderListingAhead::Listings FolderListingAhead::list(platform::FileSystem& files,
                                                      const QStringList& folders) {
    // Stamped before listing: a change during the listing changes the stamp.
    QStringList stamped;
    std::vector<FolderStamp> stamps;
    for (const QString& folder : folders) {
        const FileResult<FolderStamp> stamp = files.folderStamp(folder);
        // Skipped folders get no entry and are listed on request. Both lists grow together, so
        // with A, B, C and B unsettled, index 1 means C in each.
        if (!stamp.ok() || !stamp.value.settled) continue;
        stamped.append(folder);
        stamps.push_back(stamp.value);
    }
    std::vector<FileResult<PackedNames>> listed = files.listFileNamesIn(stamped);
    Listings listings;
    for (qsizetype i = 0; i < stamped.size() && std::size_t(i) < listed.size(); ++i) {
        if (!listed[std::size_t(i)].ok()) continue;
        listings.insert(stamped[i], {stamps[std::size_t(i)], std::move(listed[std::size_t(i)].value)});
    }
    return listings;
}

int FolderListingAhead::served() const {
    std::lock_guard lock(mutex_);
    return served_;
}

std::vector<FileResult<PackedNames>> FolderListingAhead::listFileNamesIn(platform::FileSystem& files,
                                                                         const QStringList& folders) {
    std::vector<FileResult<PackedNames>> answer(std::size_t(folders.size()));
    QStringList rest;
    std::vector<std::size_t> restAt;
    {
        std::lock_guard lock(mutex_);
        // get() empties the future, so later calls skip this and use the map already taken over.
        if (running_.valid()) listings_ = running_.get();
        for (qsizetype i = 0; i < folders.size(); ++i) {
            const auto ahead = listings_.find(folders[i]);
            bool taken = false;
            if (ahead != listings_.end()) {
                const FileResult<FolderStamp> now = files.folderStamp(folders[i]);
                if (now.ok() && now.value.sameAs(ahead->stamp)) {
                    answer[std::size_t(i)] = {std::move(ahead->names), platform::FileError::None};
                    ++served_;
                    taken = true;
                }
                // Erased on a match because the names were moved out, and on a mismatch because
                // the listing is stale. A folder named twice in one request is therefore listed
                // normally the second time.
                listings_.erase(ahead);
            }
            if (!taken) {
                rest.append(folders[i]);
                restAt.push_back(std::size_t(i));
            }
        }
    }
    if (rest.isEmpty()) return answer;
    // Done after the lock is released, so a slow listing holds up no other asker. If only B of A,
    // B, C remains, restAt holds 1 and listed[0] lands in answer[1].
    std::vector<FileResult<PackedNames>> listed = files.listFileNamesIn(rest);
    for (std::size_t i = 0; i < restAt.size() && i < listed.size(); ++i)
        answer[restAt[i]] = std::move(listed[i]);
    return answer;
}

}  // namespace ovanta::core
