#pragma once

#include <QString>

#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::core {

// Where the sheets, the clipboard slots, the floating columns and the holding areas of cut,
// copy and drag live. Sheets 0..19 are the kept clips (letters A..T), 20 the hot-key clips,
// 21 the macro clips, 97 the year planner's entries, 98 the deleted clips and 99 the
// clipboard history (both rings).

inline constexpr int kHotKeySheet = 20;
inline constexpr int kMacroSheet = 21;
inline constexpr int kPlannerSheet = 97;

// A sheet the grid can show: 0..21, 98 and 99.
bool isShownSheet(int sheet);

struct StoreRoots {
    QString DataFolder;      // the root data folder
    QString ClipDataFolder;  // the clip store
    // SettingsRecord.OneDriveSyncScope is 1 ("Sheets, Macros and Hot Key clips only") and the
    // clip data folder lies in a cloud folder: the slots, the deleted clips and the history
    // are kept under the root data folder instead, so that they are not synchronised.
    bool cloudSheetsOnly = false;

    friend bool operator==(const StoreRoots&, const StoreRoots&) = default;
};

struct AppState;

// Where this program's store lives now: the one decision every reader and writer of slots,
// rings, sheets and holding folders takes, the cloud rule included.
StoreRoots storeRootsFor(const QString& dataFolder, const QString& clipDataFolder, int oneDriveSyncScope);
StoreRoots storeRootsFor(const AppState& state);

// The folders of the store while a sheet is shown (no trailing "/").
struct SheetFolders {
    QString SheetFolder;       // the shown sheet
    QString HotKeyFolder;      // "Group20"
    QString MacroFolder;       // "Group21", also holds "Macros.dat"
    QString PlannerFolder;     // "Group97"
    QString DeletedFolder;     // "Group98"
    QString HistoryFolder;     // "Group99"
    QString ClipsFolder;       // "Clips": the 25 slots
    QString ListsFolder;       // "Lists" of the clip data folder: one folder per floating column
    QString ListIniFolder;     // "Lists" of the root data folder: the columns' window files
    QString HoldFolder;        // "Group100": clips held by Cut or Copy
    QString DragHoldFolder;    // "Group101": clips held while a drag moves them
    QString CopySheetFolder;   // "CopySheet"
    QString CopyColumnFolder;  // "CopyColumn"

    // The same folders as the clip-file code takes them.
    ClipFolders clipFolders(const StoreRoots& roots) const;

    friend bool operator==(const SheetFolders&, const SheetFolders&) = default;
};

// The folders for a shown sheet. Any other number is taken as sheet 0.
SheetFolders sheetFoldersFor(const StoreRoots& roots, int sheet);
// The slots, the rings and the sheets as the clip-file code takes them.
ClipFolders clipFoldersFor(const StoreRoots& roots);

// A floating column's clip folder "<s>L<c>" in the lists folder, and its window file
// "<s>L<c>.ini" in the window-file folder, named after the carrying cell c of sheet s.
QString floatingColumnFolder(const SheetFolders& folders, int sheet, int cell);
QString floatingColumnIniFile(const SheetFolders& folders, int sheet, int cell);

struct FolderResult {
    platform::FileError error{};
    QString path;  // the folder that could not be made

    bool ok() const { return error == platform::FileError::None; }
};

// The folders for the sheet, each made when missing (a deleted one comes back empty). Of the
// sheets 0..21 only the shown one is made; for 98 and 99 the "Group98" or "Group99" of the
// clip data folder is made too, even where the cloud rule puts the ring elsewhere. Goes on
// after a failure and reports the first.
FolderResult MakeSheetFolders(platform::FileSystem& files, const StoreRoots& roots, int sheet,
                              SheetFolders& folders);

// The labels beside the cells of the hot-key and macro-clips sheets: labels 1..35, 37..71,
// 73..107 and 109..143 stand beside cells 100..134, 224..258, 348..382 and 472..506.
inline constexpr int kHotKeyLabelCount = 144;

// The label beside a sheet cell, 0 for a cell without one.
int HotKeyLabelIndex(int cell);
// The cell beside a label, -1 for the labels 0, 36, 72, 108 and indexes outside 0..143.
int HotKeyLabelCell(int label);

}  // namespace ovanta::core
