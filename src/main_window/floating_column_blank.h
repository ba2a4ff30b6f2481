#pragma once

#include <QString>
#include <QStringList>

#include "platform/file_system.h"

namespace ovanta::main_window {

struct ColumnBlank {
    bool changed = false;  // false: the column is full, nothing moved
    int absorbing = -1;    // the empty cell that took up the shift
    platform::FileError error{};
};

// The floating column's Insert Blank Cell: the first empty cell from `cell` down to 61 takes up
// the shift, the clips from `cell` on moving one cell down; when none is empty below, the first
// empty one from `cell` up to 0 does, the clips moving one cell up. Each clip's "Group.",
// "Thumb." and "Mixer." files go to the next number, replacing what is there. `captions` (62,
// empty for an empty cell) follow the clips. A column's clips never carry columns of their own.
ColumnBlank InsertColumnBlank(platform::FileSystem& files, const QString& columnFolder, QStringList& captions,
                              int cell);

}  // namespace ovanta::main_window
