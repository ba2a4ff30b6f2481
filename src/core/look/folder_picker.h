#pragma once

#include <QString>

class QWidget;

namespace ovanta::platform {
class FileDialogs;
}  // namespace ovanta::platform

namespace ovanta::core {

inline constexpr auto kBrowseForFolderTitle = "Please select a folder.";

// The folder picker, titled "Please select a folder."; "" when cancelled.
QString BrowseForFolder(platform::FileDialogs& dialogs, QWidget* owner);

}  // namespace ovanta::core
