/*
 * Runs xclip and xdotool as child processes while this program's own events go on. The short-lived
 * calls all pass through runWhileServing, whose result starts as a failure with exit code -1 and
 * no output; the helpers above it turn that into false, an empty value or -1. A copying xclip is
 * instead handed to the caller as a running process, which keeps the selection alive.
 */
#include "support/desktop_programs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

namespace ovanta::testing {

ProgramRun runWhileServing(const QString& program, const QStringList& arguments, const QByteArray& input,
                           int timeoutMs) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    ProgramRun run;
    // A program that did not start gives the same result as one that timed out.
    if (!process.waitForStarted(5000)) return run;
    process.write(input);
    // Ends the input, so a program that reads to the end of its stdin can go on.
    process.closeWriteChannel();
    run.finished = waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (!run.finished) {
        // After a timeout the output so far is dropped and the exit code stays -1.
        process.kill();
        process.waitForFinished(2000);
        return run;
    }
    // A crash also counts as -1, so a check for 0 covers it.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    return run;
}

// Null means that xclip did not start; a process is returned even if the data could not be read
// back in time.
std::unique_ptr<QProcess> startXclipCopy(const QByteArray& data, const QString& target) {
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start("xclip", {"-quiet", "-selection", "clipboard", "-t", target, "-i"});
    if (!process->waitForStarted(5000)) return nullptr;
    process->write(data);
    process->closeWriteChannel();
    // xclip takes the selection only once it has read its input: a slow start would otherwise let
    // the next copy own the clipboard first.
    waitUntil([&] { return xclipPaste(target) == data; }, 3000);
    return process;
}

QByteArray xclipPaste(const QString& target) {
    return runWhileServing("xclip", {"-o", "-selection", "clipboard", "-t", target}).output;
}

bool xdotool(const QStringList& arguments) {
    return runWhileServing(QStringLiteral("xdotool"), arguments).exitCode == 0;
}

bool xdotoolChord(const QString& modifier, const QString& key, bool modifierFirst) {
    // For ctrl and f with the modifier first, this runs "keydown ctrl keydown f keyup ctrl keyup
    // f".
    const QStringList steps{QStringLiteral("keydown"), modifier, QStringLiteral("keydown"), key};
    const QStringList first{QStringLiteral("keyup"), modifierFirst ? modifier : key};
    const QStringList last{QStringLiteral("keyup"), modifierFirst ? key : modifier};
    return xdotool(steps + first + last);
}

QByteArray xdotoolOutput(const QStringList& arguments) {
    const ProgramRun run = runWhileServing(QStringLiteral("xdotool"), arguments);
    return run.exitCode == 0 ? run.output : QByteArray();
}

QStringList visibleWindowsOf(qint64 pid, const QString& titlePattern) {
    // With --all a window must meet both the process and the title condition; xdotool otherwise
    // accepts either.
    const QByteArray ids = xdotoolOutput(
        {"search", "--all", "--onlyvisible", "--pid", QString::number(pid), "--name", titlePattern});
    QStringList windows;
    for (const QByteArray& id : ids.split('\n')) {
        // The output ends in a newline, so the split leaves an empty last piece to skip.
        if (!id.trimmed().isEmpty()) windows << QString::fromLatin1(id.trimmed());
    }
    return windows;
}

QString waitForVisibleWindow(qint64 pid, const QString& titlePattern, int timeoutMs) {
    QString found;
    waitUntil(
        [&] {
            // An empty list yields an empty string here, which keeps the wait going.
            found = visibleWindowsOf(pid, titlePattern).value(0);
            return !found.isEmpty();
        },
        timeoutMs);
    return found;
}

QRect windowGeometry(const QString& window) {
    const QString text = QString::fromLatin1(xdotoolOutput({"getwindowgeometry", "--shell", window}));
    const auto value = [&](const char* name) {
        // The minus sign is allowed because a window may lie partly left of or above the screen:
        // "X=-5" gives -5.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("%1=(-?\\d+)").arg(QLatin1String(name))).match(text);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

}  // namespace ovanta::testing
