#pragma once

#include <future>
#include <optional>
#include <vector>

#include "core/store/sheet_loader.h"
#include "platform/file_system.h"

namespace ovanta::core {

// Reads the sheet the main window will show on a worker thread while the window is being made,
// so that the window's first load only fits the captions. The worker only reads, straight from
// the platform's files: a load that would make a folder or rewrite a file, or that meets any
// error, is dropped, and the window loads the sheet itself with the file layer's rules and
// messages.
class SheetReadAhead {
public:
    // `files`: the platform's own files, which can be read from any thread.
    explicit SheetReadAhead(platform::FileSystem& files);
    ~SheetReadAhead();
    SheetReadAhead(const SheetReadAhead&) = delete;
    SheetReadAhead& operator=(const SheetReadAhead&) = delete;

    // Starts reading the sheet of `request` (its ring memory and caption fit are not used).
    // A read still running is waited for and dropped.
    void start(const SheetLoadRequest& request);
    // Waits until the read started last has ended.
    void wait();

    // The sheet read ahead for `request`, captions not fitted, when it was read whole for the
    // same sheet and state and none of the folders it read has changed its entries since; the
    // rings' positions it found go into `memory`. Taken once: a second call has nothing.
    std::optional<SheetModel> take(const SheetLoadRequest& request, RingPositionMemory& memory);

private:
    struct Read {
        SheetModel model;
        RingPositionMemory memory;
        std::vector<std::pair<QString, platform::FolderStamp>> stamps;  // taken before reading
        bool usable = false;
    };
    Read read(SheetLoadRequest request);

    platform::FileSystem& files_;
    SheetLoadRequest request_;
    std::future<Read> running_;
};

}  // namespace ovanta::core
