#pragma once

#include <QString>

#include <vector>

#include "main_window/grid_layout.h"
#include "platform/file_system.h"

namespace ovanta::core {
class CellCaptionsPort;
}

namespace ovanta::capture_paste {
class HotKeyTables;
}

namespace ovanta::main_window {

// "Macros.dat" behind the macro view's labels. The labels go back into the file only when they
// were laid out from it: labels laid out without it would empty the user's macros.
class MacroViewFile {
public:
    // The macros the macro view shows, from the file in the macro sheet's folder (none when
    // there is no file). The labels then count as laid out from that file, unless it could
    // not be read.
    std::vector<MacroEntry> load(platform::FileSystem& files, const QString& macroFolder);
    // The labels were laid out some other way (another view).
    void forget() { folder_.clear(); }
    bool laidOutFromFile() const { return !folder_.isEmpty(); }

    // SaveMacroKeys: the labels become the file they came from and the macro table. Labels
    // that came from no file change nothing; labels that say what the file says leave it as
    // it is, byte for byte.
    platform::FileError save(platform::FileSystem& files, capture_paste::HotKeyTables& tables,
                             core::CellCaptionsPort& cells);

private:
    QString folder_;
};

}  // namespace ovanta::main_window
