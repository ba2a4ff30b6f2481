#pragma once

#include "core/store/clip_transfer.h"
#include "core/store/store_folders.h"
#include "platform/file_system.h"

namespace ovanta::core {

class FloatingColumnPort;

// Clears the history or deleted-clips sheet: its folder is listed once and every file in it is
// deleted, together with the floating columns its cells carried ("<sheet>L<cell>" in the lists
// folder) and their window files. A column open on one of them is closed first. Stops at the
// first file that cannot go and says which.
FileFault ClearRingSheet(platform::FileSystem& files, const StoreFolders& folders, int sheet,
                         FloatingColumnPort* column = nullptr);

}  // namespace ovanta::core
