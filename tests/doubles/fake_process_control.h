#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

#include "platform/process_control.h"

namespace ovanta::testing {

// A process table in memory. Started programs join it under their file name.
class FakeProcessControl : public platform::ProcessControl {
public:
    struct Process {
        QString name;
        bool suspended = false;
        QString path;
    };
    struct Start {
        QString program;
        QStringList arguments;
    };

    platform::ProcessId addProcess(const QString& name, const QString& path = {});
    void endProcess(platform::ProcessId pid) { processes_.erase(pid); }
    bool isSuspended(platform::ProcessId pid) const;
    void setStartFails(bool fails) { startFails_ = fails; }
    const QList<Start>& starts() const { return starts_; }

    QList<platform::ProcessId> findProcesses(const QString& name) override;
    bool suspend(platform::ProcessId pid) override;
    bool resume(platform::ProcessId pid) override;
    std::optional<platform::ProcessId> start(const QString& program, const QStringList& arguments) override;
    bool isRunning(platform::ProcessId pid) override { return processes_.count(pid) != 0; }
    // Ends the process at once, as a client that obeys the signal does.
    bool terminate(platform::ProcessId pid, int) override {
        signalLog_.append(QStringLiteral("terminate %1").arg(pid));
        processes_.erase(pid);
        return true;
    }
    QString programPath(platform::ProcessId pid) override;
    // Every suspend and resume, in order, as "suspend <pid>" / "resume <pid>".
    const QStringList& signalLog() const { return signalLog_; }

private:
    bool setSuspended(platform::ProcessId pid, bool suspended);

    std::map<platform::ProcessId, Process> processes_;
    platform::ProcessId nextPid_ = 1000;
    bool startFails_ = false;
    QList<Start> starts_;
    QStringList signalLog_;
};

}  // namespace ovanta::testing
