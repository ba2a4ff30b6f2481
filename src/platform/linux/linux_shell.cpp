#include "platform/linux/linux_shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/linux/linux_process_control.h"

namespace ovanta::platform {

namespace {

constexpr int kLauncherVerdictMs = 5000;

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
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Without xdg-open Qt looks for a browser by its own list, and says when it finds none.
    if (xdgOpen.isEmpty()) return QDesktopServices::openUrl(url);
    // xdg-open that finds no program for the address gives up after a look through the desktop's
    // tables, a second or two on a busy machine; one that finds a program may wait for it to end.
    // So its verdict is waited for a while, with the windows drawing and the timers running but
    // no input taken, and a launcher still running then counts as opened. It is let go once it ends.
    auto* launcher = new QProcess(QCoreApplication::instance());
    launcher->setStandardOutputFile(QProcess::nullDevice());
    launcher->setStandardErrorFile(QProcess::nullDevice());
    launcher->start(xdgOpen, {QString::fromLatin1(url.toEncoded())});
    if (!launcher->waitForStarted()) {
        delete launcher;
        return false;
    }
    QEventLoop verdict;
    QObject::connect(launcher, &QProcess::finished, &verdict, &QEventLoop::quit);
    QTimer::singleShot(kLauncherVerdictMs, &verdict, &QEventLoop::quit);
    if (launcher->state() != QProcess::NotRunning) verdict.exec(QEventLoop::ExcludeUserInputEvents);
    if (launcher->state() == QProcess::NotRunning) {
        const bool opened = launcher->exitStatus() == QProcess::NormalExit && launcher->exitCode() == 0;
        delete launcher;
        return opened;
    }
    QObject::connect(launcher, &QProcess::finished, launcher, &QObject::deleteLater);
    return true;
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
