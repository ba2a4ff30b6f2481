#pragma once

#include <QHash>
#include <QStringList>

#include <future>
#include <mutex>
#include <vector>

#include "platform/forwarding_file_system.h"

namespace ovanta::core {

// Lists folders on a worker thread before anyone asks, so that the start's recovery finds the
// store's names already read while the program was being made. A listing is handed
// out only while its folder is as it was found: stamped before the listing, the same stamp now,
// and that stamp settled, so that no change can hide in the clock's tick. Every other folder is
// listed when asked, as without it.
class FolderListingAhead {
public:
    // Nothing listed ahead: every folder is listed when asked.
    FolderListingAhead() = default;
    // Starts listing `folders` through `files` (which must be usable from any thread) at once.
    FolderListingAhead(platform::FileSystem& files, QStringList folders);
    ~FolderListingAhead();
    FolderListingAhead(const FolderListingAhead&) = delete;
    FolderListingAhead& operator=(const FolderListingAhead&) = delete;

    // Waits until the listing ahead has ended.
    void wait();
    // The folders being listed ahead.
    const QStringList& folders() const { return folders_; }
    // How many folders' listings were handed out so far.
    int served() const;

    // As `files.listFileNamesIn(folders)`, with each folder listed ahead and unchanged since
    // answered from that listing, once; the rest are listed through `files` in one call.
    std::vector<platform::FileResult<platform::PackedNames>> listFileNamesIn(platform::FileSystem& files,
                                                                             const QStringList& folders);

private:
    struct Listing {
        platform::FolderStamp stamp;
        platform::PackedNames names;
    };
    using Listings = QHash<QString, Listing>;
    static Listings list(platform::FileSystem& files, const QStringList& folders);

    QStringList folders_;
    std::future<Listings> running_;
    mutable std::mutex mutex_;  // over what follows: the first asker takes the worker's listings
    Listings listings_;
    int served_ = 0;
};

// A file system whose `listFileNamesIn` takes what was listed ahead.
class ListedAheadFiles final : public platform::ForwardingFileSystem {
public:
    ListedAheadFiles(platform::FileSystem& files, FolderListingAhead& ahead)
        : ForwardingFileSystem(files), ahead_(ahead) {}

    std::vector<platform::FileResult<platform::PackedNames>> listFileNamesIn(
        const QStringList& folders) override {
        return ahead_.listFileNamesIn(inner_, folders);
    }

private:
    FolderListingAhead& ahead_;
};

}  // namespace ovanta::core
