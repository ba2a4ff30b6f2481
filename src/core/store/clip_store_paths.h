#pragma once

#include <QString>

namespace ovanta::core {

// Names of a clip's files and of the folders of the clip store.
//
// A clip is the files that share its number: content, description and (for pictures made in
// the graphics editor) layers. Slot n of the top row keeps "Clip<n>.img", "Clip<n>.tmb" and
// "Clip<n>.mix"; cell k of a sheet or floating column keeps "Group.<k>", "Thumb.<k>" and
// "Mixer.<k>".

inline constexpr int kSlotCount = 25;
inline constexpr int kSheetCellCount = 533;
inline constexpr int kColumnCellCount = 62;
inline constexpr int kSheetCount = 20;
inline constexpr int kDeletedSheet = 98;
inline constexpr int kHistorySheet = 99;

// Sources of dragged, moved and copied clips besides a sheet number.
inline constexpr int kSourceSlots = -1;
inline constexpr int kSourceCopyBuffer = 100;  // and 101
inline constexpr int kSourceFloatingColumn = 1000;

enum class ClipPart { Data, Description, Layer };

struct ClipFileSet {
    QString data;
    QString description;
    QString layer;

    const QString& path(ClipPart part) const;
    bool operator==(const ClipFileSet&) const = default;
};

// "folder/name", whether or not the folder ends with "/".
QString joinPath(const QString& folder, const QString& name);

QString slotFileName(int slot, ClipPart part);
QString cellFileName(int cell, ClipPart part);
ClipFileSet slotFiles(const QString& clipsFolder, int slot);
ClipFileSet cellFiles(const QString& folder, int cell);

// The folders of one clip store, as the data-folder code resolved them (the slots, the
// history and the deleted clips may lie outside the clip data folder).
struct ClipFolders {
    QString dataFolder;      // holds the copy buffers "Group100" and "Group101"
    QString clipDataFolder;  // holds the sheets "Group<n>"
    QString clipsFolder;     // the 25 clipboard slots
    QString historyFolder;   // sheet 99
    QString deletedFolder;   // sheet 98
    QString floatingColumnFolder;

    // Sheet n: the deleted or history folder for 98 and 99, else "Group<n>" of the clip data
    // folder.
    QString sheetFolder(int sheet) const;

    // The usual layout under one clip data folder: "Clips", "Group98", "Group99".
    static ClipFolders under(const QString& dataFolder, const QString& clipDataFolder);
};

// The files of a clip by its source (see the kSource constants, or a sheet number) and cell.
ClipFileSet clipFilesFor(const ClipFolders& folders, int source, int cell);

}  // namespace ovanta::core
