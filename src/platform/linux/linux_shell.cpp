#include "platform/linux/linux_shell.h"

#include <QDesktopServices>
#include <QFileInfo>

#include "platform/linux/linux_process_control.h"

namespace ovanta::platform {

bool LinuxShell::open(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool LinuxShell::startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) {
    return startDetachedProgram(program, arguments, workingFolder).has_value();
}

bool LinuxShell::isProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

}  // namespace ovanta::platform
