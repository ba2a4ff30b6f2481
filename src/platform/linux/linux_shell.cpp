#include "platform/linux/linux_shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/linux/linux_process_control.h"

namespace ovanta::platform {

namespace {

// False only when the desktop's own table says that no program takes the scheme: xdg-open
// would start, find nothing and give up without a word. Web addresses have more ways to a
// browser ($BROWSER, x-www-browser) than the table, so only mail is asked about.
bool schemeHasHandler(const QString& scheme) {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return true;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/") + scheme});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return true;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return true;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

bool LinuxShell::open(const QUrl& url) {
    if (!url.isValid()) return false;
    if (url.scheme().compare(u"mailto", Qt::CaseInsensitive) == 0 &&
        !schemeHasHandler(QStringLiteral("mailto")))
        return false;
    return QDesktopServices::openUrl(url);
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
