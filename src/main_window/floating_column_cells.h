#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "core/formats/colours.h"
#include "core/formats/floating_column_ini.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

// One cell of the floating column as its files give it.
struct ColumnCell {
    QString name;  // the stored name, not yet fitted to the cell
    core::ColorRef color = core::kWhite;
    bool described = false;  // its description file exists

    bool operator==(const ColumnCell&) const = default;
};

using ColumnCells = std::array<ColumnCell, core::kColumnCells>;

// List.ReloadList's reading: a cell without a description file is empty and white; otherwise
// its stored name and colour, a colour too dark or out of range shown white. Content files are
// never touched here.
ColumnCells readColumnCells(platform::FileSystem& files, const QString& columnFolder);

}  // namespace ovanta::main_window
