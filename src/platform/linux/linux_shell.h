#pragma once

#include "platform/shell.h"

namespace ovanta::platform {

// xdg-open (or, without it, the browser QDesktopServices finds) and detached programs. An
// address that no program takes is refused, so the caller can say so.
class LinuxShell : public Shell {
public:
    bool open(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = QString()) override;
    bool isProgram(const QString& path) override;
};

}  // namespace ovanta::platform
