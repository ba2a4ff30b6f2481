#pragma once

#include <QString>

namespace ovanta::core {

// The program's own files (help pages, clip art, sounds, the button picture) lie beside the
// program in a build folder; an install puts them under "share/ovanta/" of the tree whose
// "bin/" holds the program.
inline constexpr auto kInstalledFilesFolder = "../share/ovanta/";

// The folder that holds the program's own files for a program in `programFolder`: the program
// folder itself when they lie there, else the install's share folder when they lie there, else
// the program folder (whose files are then reported missing where they are used). Ends in "/".
QString programFilesFolder(const QString& programFolder);

}  // namespace ovanta::core
