#pragma once

#include "platform/process_control.h"

namespace ovanta::platform {

// Processes through /proc and signals; programs start detached with an argument list.
class LinuxProcessControl : public ProcessControl {
public:
    QList<ProcessId> findProcesses(const QString& name) override;
    bool suspend(ProcessId pid) override;
    bool resume(ProcessId pid) override;
    std::optional<ProcessId> start(const QString& program, const QStringList& arguments) override;
    bool isRunning(ProcessId pid) override;
    bool terminate(ProcessId pid, int waitMs) override;
    QString programPath(ProcessId pid) override;
};

// Starts program with exactly these arguments, detached from this process; no shell.
std::optional<ProcessId> startDetachedProgram(const QString& program, const QStringList& arguments,
                                              const QString& workingFolder = QString());

}  // namespace ovanta::platform
