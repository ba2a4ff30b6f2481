#pragma once

#include "platform/file_dialogs.h"

namespace ovanta::platform {

// Qt's file dialogs.
class LinuxFileDialogs : public FileDialogs {
public:
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    QString browseForFolder(QWidget* owner, const QString& title) override;
    std::optional<QString> openFile(const OpenFileRequest& request) override;
};

}  // namespace ovanta::platform
