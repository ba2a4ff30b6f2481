/*
 * Starts real child processes and checks that they can be found, stopped, resumed and asked for
 * their program path. A change in another process comes at no fixed moment, so the tests poll for
 * it, and they read the process state straight from /proc, which does not rely on the class under
 * test. The sleeping children would outlive their test, so they are ended with SIGKILL, which also
 * works on a stopped process.
 */
#include "platform/linux/linux_process_control.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <csignal>
#include <functional>

namespace {

using ovanta::platform::LinuxProcessControl;
using ovanta::platform::ProcessId;

// Waits for something another process does; generous, as machines under load are slow.
bool eventually(const std::function<bool()>& condition) {
    // The deadline is looked at only after the condition has failed, so a change that came during
    // the last sleep still counts.
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(10);
    }
    return true;
}

// Gives the state letter from the process's stat file, or 0 when the file cannot be read or is too
// short. The program name before the letter stands in brackets and may hold brackets itself, so
// the search goes for the last one: in "12 (a) b) S 1" the S is two places after it.
char stateOf(ProcessId pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line[close + 2] : 0;
}

TEST(LinuxProcessControl, StartsAProgramWithArgumentsThatNoShellSplits) {
    LinuxProcessControl processes;
    EXPECT_TRUE(processes.start("/bin/true", {"--flag", "two words"}).has_value());
    EXPECT_FALSE(processes.start("/no/such/program", {}).has_value());

    QTemporaryDir dir;
    // A shell would split this name at its space and end the command at the semicolon. The file
    // appears under its full name only if the argument arrives in one piece.
    const QString file = dir.path() + "/a file; touch injected";
    ASSERT_TRUE(processes.start("/usr/bin/touch", {file}).has_value());
    EXPECT_TRUE(eventually([&] { return QFile::exists(file); }));
    EXPECT_FALSE(QFile::exists(dir.path() + "/injected"));
}

TEST(LinuxProcessControl, FindsSuspendsAndResumesAProcessByName) {
    QTemporaryDir dir;
    // A name no other process has: a link to sleep (comm holds at most 15 characters).
    const QString name = QStringLiteral("ovsl%1").arg(QCoreApplication::applicationPid() % 100000);
    // Four letters and at most five digits make nine characters, so the kernel keeps the name
    // uncut when the link is run.
    const QString program = dir.path() + "/" + name;
    ASSERT_TRUE(QFile::link("/bin/sleep", program));

    LinuxProcessControl processes;
    const auto started = processes.start(program, {"30"});
    ASSERT_TRUE(started.has_value());
    const ProcessId pid = *started;

    // The upper-case name shows that the search ignores case. It is repeated because a new child
    // bears the program's name only from its exec on.
    EXPECT_TRUE(eventually([&] { return processes.findProcesses(name.toUpper()) == QList<ProcessId>{pid}; }));
    EXPECT_TRUE(processes.isRunning(pid));
    EXPECT_TRUE(processes.suspend(pid));
    EXPECT_TRUE(eventually([&] { return stateOf(pid) == 'T'; }));
    EXPECT_TRUE(processes.resume(pid));
    EXPECT_TRUE(eventually([&] { return stateOf(pid) != 'T'; }));

    ::kill(pid_t(pid), SIGKILL);
    EXPECT_TRUE(eventually([&] { return !processes.isRunning(pid); }));
    EXPECT_TRUE(processes.findProcesses(name).isEmpty());
    EXPECT_FALSE(processes.suspend(0));
}

TEST(LinuxProcessControl, TellsAProcesssProgramPath) {
    LinuxProcessControl processes;
    const auto started = processes.start("/bin/sleep", {"30"});
    ASSERT_TRUE(started.has_value());
    EXPECT_TRUE(
        eventually([&] { return processes.programPath(*started).endsWith(QStringLiteral("sleep")); }));
    ::kill(pid_t(*started), SIGKILL);
    EXPECT_TRUE(processes.programPath(0).isEmpty());
}

// A process the program stopped must not stay frozen when the program crashes.
TEST(LinuxProcessControlDeathTest, ACrashLetsAStoppedProcessGo) {
    // Forked where it stands: the child must not start a process of its own.
    GTEST_FLAG_SET(death_test_style, "fast");
    LinuxProcessControl processes;
    const auto started = processes.start("/bin/sleep", {"30"});
    ASSERT_TRUE(started.has_value());
    const ProcessId pid = *started;
    // The sleep must have settled first: S is the state it has to be back in after the crash.
    EXPECT_TRUE(eventually([&] { return stateOf(pid) == 'S'; }));

    // The child aborts only if the suspend worked. Otherwise it lives past the statement and the
    // death test fails, so the check below cannot pass on a process that was not stopped.
    EXPECT_DEATH(
        {
            LinuxProcessControl crashing;
            if (crashing.suspend(pid)) std::abort();
        },
        "");
    EXPECT_TRUE(eventually([&] { return stateOf(pid) == 'S'; })) << "state " << stateOf(pid);
    ::kill(pid_t(pid), SIGKILL);
}

}  // namespace
