#pragma once

#include "platform/shell.h"

namespace ovanta::platform {

// QDesktopServices (xdg-open) and detached programs.
class LinuxShell : public Shell {
public:
    bool open(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
};

}  // namespace ovanta::platform
