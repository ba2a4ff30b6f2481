#pragma once

#include <memory>

namespace ovanta::core {
struct AppState;
class ClipboardSlots;
class ClipMoves;
class ClipRings;
class ColorChoosers;
class FileLayer;
class SearchClips;
class SheetCopy;
}  // namespace ovanta::core

namespace ovanta::capture_paste {
class PasteRoad;
}

namespace ovanta::main_window {
class EditWindowPort;
}

namespace ovanta::app {

// The parts of the running program that keep the store's folders from the start on. A move,
// a use or a restore of the clip data folder hands them the folders of the one now in use, so
// that the next copy, paste or cell command works there and never in the folder left behind.
class StoreFolderHolders {
public:
    struct Parts {
        core::AppState& app;
        core::FileLayer& files;
        main_window::EditWindowPort& mainWindow;
        // Made once the store is: none before it.
        const std::unique_ptr<core::ClipboardSlots>& clipSlots;
        const std::unique_ptr<core::ClipRings>& rings;
        const std::unique_ptr<core::ClipMoves>& moves;
        const std::unique_ptr<core::SheetCopy>& sheetCopy;
        const std::unique_ptr<core::SearchClips>& search;
        const std::unique_ptr<core::ColorChoosers>& colors;
        const std::unique_ptr<capture_paste::PasteRoad>& paste;
    };
    explicit StoreFolderHolders(Parts parts) : p_(parts) {}

    // Every part takes the folders of ClipDataFolder as it is now; the slot row and the rings'
    // positions are read from there. Before the store is made there is nothing to hand over:
    // it is made on the folder in use.
    void FollowClipDataFolder();

    // The folders every capture writes into, the slots' and the history's, made where missing;
    // false when the program takes its emergency exit.
    bool EnsureCaptureFolders();
    // The slot row read from its folder and shown in the main window.
    void ShowSlotRow();

private:
    Parts p_;
};

}  // namespace ovanta::app
