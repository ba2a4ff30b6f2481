#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace ovanta::platform {

using ProcessId = qint64;

// Other processes of the user: find the cloud client, pause and resume it, start programs.
class ProcessControl {
public:
    virtual ~ProcessControl() = default;

    // Running processes of this user whose program name equals name, ignoring case.
    virtual QList<ProcessId> findProcesses(const QString& name) = 0;
    // Stops every thread of the process, until resume. A process this program stopped is let go
    // again should the program crash.
    virtual bool suspend(ProcessId pid) = 0;
    virtual bool resume(ProcessId pid) = 0;
    // Starts the program with exactly these arguments (no shell); its id, or nullopt.
    virtual std::optional<ProcessId> start(const QString& program, const QStringList& arguments) = 0;
    virtual bool isRunning(ProcessId pid) = 0;
    // Asks the process to end (a termination signal) and waits up to waitMs for it to go; true
    // when it is gone.
    virtual bool terminate(ProcessId pid, int waitMs) = 0;
    // The full path of the process's program file; "" when it cannot be told.
    virtual QString programPath(ProcessId pid) { return {}; }
};

}  // namespace ovanta::platform
