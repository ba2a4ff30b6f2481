#include "platform/linux/linux_process_control.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <iterator>

namespace ovanta::platform {

namespace {

QByteArray readProcFile(ProcessId pid, const char* name) {
    QFile file(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    // /proc files report size 0: read until the end instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The state letter of /proc/<pid>/stat ('R', 'S', 'T', 'Z', ...); 0 when unreadable.
// The name before it is in parentheses and may itself hold ") ".
char processState(ProcessId pid) {
    const QByteArray stat = readProcFile(pid, "stat");
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat[close + 2] : 0;
}

bool ownedByUs(ProcessId pid) {
    struct stat info {};
    const QByteArray path = QStringLiteral("/proc/%1").arg(pid).toLocal8Bit();
    return ::stat(path.constData(), &info) == 0 && info.st_uid == ::geteuid();
}

// The names a process goes by: its kernel name (cut to 15 characters), the file name of
// its program and of its first argument (which differ for scripts and wrappers).
QStringList namesOf(ProcessId pid) {
    QStringList names;
    names << QString::fromLocal8Bit(readProcFile(pid, "comm")).trimmed();
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isEmpty()) names << QFileInfo(exe).fileName();
    const QByteArray cmdline = readProcFile(pid, "cmdline");
    const QByteArray first = cmdline.left(cmdline.indexOf('\0'));
    if (!first.isEmpty()) names << QFileInfo(QFile::decodeName(first)).fileName();
    return names;
}

bool sendSignal(ProcessId pid, int signal) {
    return pid > 0 && ::kill(pid_t(pid), signal) == 0;
}

// The processes this program stopped, so that a crash lets them go again: a stopped cloud
// client would otherwise stay frozen after we are gone. Only async-signal-safe work reads it.
constexpr int kMaxStopped = 8;
volatile sig_atomic_t stoppedPids[kMaxStopped] = {};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[std::size(kCrashSignals)];

void releaseStoppedOnCrash(int signal) {
    for (int i = 0; i < kMaxStopped; ++i) {
        if (stoppedPids[i] > 0) ::kill(pid_t(stoppedPids[i]), SIGCONT);
    }
    // Hand the signal on to whoever handled it before (the sanitizers, the default action).
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
    }
    ::raise(signal);
}

void installCrashRelease() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = releaseStoppedOnCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        ::sigaction(kCrashSignals[i], &action, &previousActions[i]);
    }
}

void rememberStopped(ProcessId pid, bool stopped) {
    for (int i = 0; i < kMaxStopped; ++i) {
        if (stoppedPids[i] == pid) stoppedPids[i] = 0;
    }
    if (!stopped) return;
    for (int i = 0; i < kMaxStopped; ++i) {
        if (stoppedPids[i] == 0) {
            stoppedPids[i] = sig_atomic_t(pid);
            return;
        }
    }
}

}  // namespace

std::optional<ProcessId> startDetachedProgram(const QString& program, const QStringList& arguments,
                                              const QString& workingFolder) {
    qint64 pid = 0;
    if (program.isEmpty() || !QProcess::startDetached(program, arguments, workingFolder, &pid))
        return std::nullopt;
    return pid;
}

QList<ProcessId> LinuxProcessControl::findProcesses(const QString& name) {
    QList<ProcessId> found;
    if (name.isEmpty()) return found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const ProcessId pid = entry.toLongLong(&numeric);
        if (!numeric || pid <= 0 || !ownedByUs(pid)) continue;
        const QStringList names = namesOf(pid);
        if (names.contains(name, Qt::CaseInsensitive) && isRunning(pid)) found.append(pid);
    }
    return found;
}

bool LinuxProcessControl::suspend(ProcessId pid) {
    if (pid <= 0) return false;
    installCrashRelease();
    // Remembered before the stop, so that no moment passes in which a crash forgets it.
    rememberStopped(pid, true);
    if (sendSignal(pid, SIGSTOP)) return true;
    rememberStopped(pid, false);
    return false;
}

bool LinuxProcessControl::resume(ProcessId pid) {
    const bool resumed = sendSignal(pid, SIGCONT);
    rememberStopped(pid, false);
    return resumed;
}

std::optional<ProcessId> LinuxProcessControl::start(const QString& program, const QStringList& arguments) {
    return startDetachedProgram(program, arguments);
}

QString LinuxProcessControl::programPath(ProcessId pid) {
    if (pid <= 0) return {};
    return QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
}

bool LinuxProcessControl::isRunning(ProcessId pid) {
    if (pid <= 0) return false;
    const char state = processState(pid);
    // A zombie has ended; only its parent has not collected it yet.
    return state != 0 && state != 'Z' && state != 'X';
}

bool LinuxProcessControl::terminate(ProcessId pid, int waitMs) {
    if (pid <= 0 || pid == QCoreApplication::applicationPid()) return false;
    if (!isRunning(pid)) return true;
    // A stopped process cannot act on the signal until it runs again.
    ::kill(pid_t(pid), SIGTERM);
    ::kill(pid_t(pid), SIGCONT);
    QElapsedTimer waited;
    waited.start();
    constexpr int kPollMs = 20;
    while (isRunning(pid)) {
        if (waited.elapsed() >= waitMs) return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

}  // namespace ovanta::platform
