#include "platform/linux/linux_shell.h"

#include <QDesktopServices>

#include "platform/linux/linux_process_control.h"

namespace ovanta::platform {

bool LinuxShell::open(const QUrl& url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}

bool LinuxShell::startProgram(const QString& program, const QStringList& arguments) {
    return startDetachedProgram(program, arguments).has_value();
}

}  // namespace ovanta::platform
