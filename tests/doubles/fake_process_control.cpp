/*
 * Plays process control on a map from pid to process, with no real process touched. Signals and
 * starts are logged before their outcome is known, so the logs hold failed attempts too.
 */
#include "doubles/fake_process_control.h"

#include <QFileInfo>

namespace ovanta::testing {

// Pids count up from 1000 and are not used again after a process ends. Without a path, "editor"
// gets "/usr/bin/editor".
platform::ProcessId FakeProcessControl::addProcess(const QString& name, const QString& path) {
    const platform::ProcessId pid = nextPid_++;
    processes_[pid] = {name, false, path.isEmpty() ? QStringLiteral("/usr/bin/") + name : path};
    return pid;
}

QString FakeProcessControl::programPath(platform::ProcessId pid) {
    auto it = processes_.find(pid);
    return it == processes_.end() ? QString() : it->second.path;
}

bool FakeProcessControl::suspend(platform::ProcessId pid) {
    signalLog_.append(QStringLiteral("suspend %1").arg(pid));
    return setSuspended(pid, true);
}

bool FakeProcessControl::resume(platform::ProcessId pid) {
    signalLog_.append(QStringLiteral("resume %1").arg(pid));
    return setSuspended(pid, false);
}

bool FakeProcessControl::isSuspended(platform::ProcessId pid) const {
    auto it = processes_.find(pid);
    return it != processes_.end() && it->second.suspended;
}

// Compares whole names without regard to case: "Editor" finds "editor" but not "editor2". Several
// matches come in ascending pid order, the order of the map.
QList<platform::ProcessId> FakeProcessControl::findProcesses(const QString& name) {
    QList<platform::ProcessId> found;
    for (const auto& [pid, process] : processes_) {
        if (process.name.compare(name, Qt::CaseInsensitive) == 0) found.append(pid);
    }
    return found;
}

std::optional<platform::ProcessId> FakeProcessControl::start(const QString& program,
                                                             const QStringList& arguments) {
    starts_.append({program, arguments});
    if (startFails_ || program.isEmpty()) return std::nullopt;
    // Starting "/opt/tools/editor" adds a process named "editor" that keeps the full path for
    // programPath.
    return addProcess(QFileInfo(program).fileName(), program);
}

bool FakeProcessControl::setSuspended(platform::ProcessId pid, bool suspended) {
    auto it = processes_.find(pid);
    if (it == processes_.end()) return false;
    it->second.suspended = suspended;
    return true;
}

}  // namespace ovanta::testing
