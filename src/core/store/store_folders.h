#pragma once

#include <QString>

#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"

namespace ovanta::core {

inline constexpr int kHoldSheet = 100;      // the clips held by Cut and Copy
inline constexpr int kDragHoldSheet = 101;  // the clips held while a drag moves them

// The clips held by Cut and Copy, in the clip data folder; every reader and writer spells it so.
inline constexpr char16_t kMoveListFileName[] = u"Moves.bak";

// The folders that moving, sorting, copying and searching clips use besides the sheets.
// Folder paths carry no trailing "/".
struct StoreFolders {
    ClipFolders clips;         // the sheets, the slots, the rings and the open floating column
    QString listsFolder;       // "Lists" of the clip data folder: one folder per floating column
    QString listIniFolder;     // "Lists" of the root data folder: the columns' window files
    QString holdFolder;        // "Group100"
    QString dragHoldFolder;    // "Group101"
    QString copySheetFolder;   // "CopySheet"
    QString copyColumnFolder;  // "CopyColumn"

    // The folders as MakeSheetFolders sets them.
    static StoreFolders from(const StoreRoots& roots, const SheetFolders& folders);
    // The usual layout under a root data folder and a clip data folder.
    static StoreFolders under(const QString& dataFolder, const QString& clipDataFolder);

    // The folder of a transfer list's source: kSourceSlots the slots, kSourceFloatingColumn
    // the open floating column, 100 and 101 the holding sheets, any other number that sheet.
    QString sourceFolder(int source) const;
    // The files of a clip at its source (slot names for the slots, cell names elsewhere).
    ClipFileSet sourceFiles(int source, int cell) const;

    // The clip folder of the floating column that cell `cell` of `owner` carries
    // ("<owner>L<cell>" in the lists folder), and its window file "<owner>L<cell>.ini".
    QString columnFolder(int owner, int cell) const;
    QString columnIniFile(int owner, int cell) const;
};

// "<owner>L<cell>".
QString columnFolderName(int owner, int cell);

// Two folder paths name the same folder (a trailing "/" aside).
bool sameFolder(const QString& a, const QString& b);

}  // namespace ovanta::core
