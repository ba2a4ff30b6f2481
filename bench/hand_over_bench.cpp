// A second start of the program while one runs: the time from launching it until it has handed
// its command to the running instance and ended, beside its floor in the same run: a bare
// process (no Qt, none of the program's libraries) that connects to the same socket, writes
// the same command and ends. Alternating rounds; prints the medians, their ratio and the
// target of 20 ms. The running instance is the real program in a throwaway home, offscreen:
// the hand-over needs no display. The whole `ovanta Z1X` with its paste is
// command_paste_latency_bench.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench_files.h"
#include "core/formats/instance_command.h"
#include "program_home.h"

namespace {

constexpr int kRounds = 31;
constexpr double kTargetMs = 20;

// Launch to exit, in milliseconds; nothing when it failed.
std::optional<double> timeRun(const QString& program, const QStringList& arguments,
                              const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) return std::nullopt;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ProgramHome home;
    QProcessEnvironment environment = home.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QProcess::nullDevice());
    first.start(QStringLiteral(OVANTA_PROGRAM), {});
    if (!first.waitForStarted(10000)) {
        std::printf("hand-over: the program did not start\n");
        return 1;
    }
    QString socket;
    QElapsedTimer waited;
    waited.start();
    while (socket.isEmpty() && waited.elapsed() < 30000) {
        const QStringList found = QDir(home.filePath("run")).entryList({"Ovanta-*.socket"}, QDir::System);
        if (!found.isEmpty()) socket = home.filePath("run/" + found.front());
        QThread::msleep(50);
    }
    if (socket.isEmpty()) {
        std::printf("hand-over: the program does not serve\n");
        ProgramHome::stop(first);
        return 1;
    }
    QThread::msleep(1000);  // the start's own work out of the way

    const QString command = QString::fromLatin1(ovanta::core::InstanceCommandText({}));
    std::vector<double> programMs;
    std::vector<double> floorMs;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const std::optional<double> program = timeRun(QStringLiteral(OVANTA_PROGRAM), {}, environment);
        const std::optional<double> floor =
            timeRun(QStringLiteral(OVANTA_HAND_OVER_FLOOR), {socket, command}, environment);
        if (!program || !floor) {
            std::printf("round %d: %s did not hand over\n", round, program ? "the floor" : "the program");
            continue;
        }
        programMs.push_back(*program);
        floorMs.push_back(*floor);
        ratios.push_back(*program / *floor);
    }
    ProgramHome::stop(first);
    if (programMs.empty()) return 1;

    const double program = ovanta::bench::median(programMs);
    const double floor = ovanta::bench::median(floorMs);
    std::printf(
        "second start handing \"%s\" over, %zu rounds: program median %.1f ms (%.1f..%.1f), "
        "floor median %.1f ms\n",
        qPrintable(command), programMs.size(), program, *std::min_element(programMs.begin(), programMs.end()),
        *std::max_element(programMs.begin(), programMs.end()), floor);
    std::printf("ratio_to_floor %.2f (median of the rounds); target %.0f ms: %s\n",
                ovanta::bench::median(ratios), kTargetMs, program <= kTargetMs ? "met" : "NOT met");
    return 0;
}
