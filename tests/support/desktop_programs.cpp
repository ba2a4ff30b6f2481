#include "support/desktop_programs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

namespace ovanta::testing {

ProgramRun runWhileServing(const QString& program, const QStringList& arguments, const QByteArray& input,
                           int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ProgramRun run;
    if (!process.waitForStarted(5000)) return run;
    process.write(input);
    process.closeWriteChannel();
    run.finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(2000);
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    return run;
}

std::unique_ptr<QProcess> startXclipCopy(const QByteArray& data, const QString& target) {
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start("xclip", {"-quiet", "-selection", "clipboard", "-t", target, "-i"});
    if (!process->waitForStarted(5000)) return nullptr;
    process->write(data);
    process->closeWriteChannel();
    return process;
}

QByteArray xclipPaste(const QString& target) {
    return runWhileServing("xclip", {"-o", "-selection", "clipboard", "-t", target}).output;
}

}  // namespace ovanta::testing
