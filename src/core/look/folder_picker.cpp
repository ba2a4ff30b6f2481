/*
 * Forwards to the platform's folder dialog with a fixed title, returning its answer unchanged.
 */
#include "core/look/folder_picker.h"

#include "platform/file_dialogs.h"

namespace ovanta::core {

QString BrowseForFolder(platform::FileDialogs& dialogs, QWidget* owner) {
    return dialogs.browseForFolder(owner, QLatin1String(kBrowseForFolderTitle));
}

}  // namespace ovanta::core
