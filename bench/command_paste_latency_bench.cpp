// The time from typing `ovanta Z1X` until the first slot's text arrives in the window in front,
// for the real program in a throwaway home, beside its floor in the same run: `xclip` taking
// the clipboard with the same text and a Ctrl+V sent by `xdotool`. This process is the
// receiver: one window with a text box, kept in front. The command pauses twice by the
// settings (after bringing the target forward, and the paste's own pause), so the target is
// those pauses plus 100 ms. Prints the medians, the ratio against the floor and the target.
// Needs an X server with a window manager (DISPLAY), xclip and xdotool; without them it says
// so and ends.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "program_home.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/settings_record.h"
#include "platform/clipboard.h"

namespace {

using namespace ovanta;

constexpr int kRounds = 15;
constexpr int kRoundTimeoutMs = 5000;
// Long enough for the watcher to capture the floor's copy before the next round.
constexpr int kPauseBetweenRoundsMs = 400;
const QString kText = QStringLiteral("pasted by its identifier");

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

// Runs events until done() or the time is up; the milliseconds it took, or nothing.
std::optional<double> timeUntil(const QElapsedTimer& clock, const std::function<bool()>& done,
                                int timeoutMs) {
    while (clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (done()) return clock.nsecsElapsed() / 1e6;
        QThread::usleep(200);
    }
    return std::nullopt;
}

QString clipText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
    const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
    return text ? platform::fromUnicodeTextFormat(text->data) : QString();
}

bool runToEnd(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) return false;
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        process.waitForFinished(1);
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("command paste latency: no X display (DISPLAY unset): not measured\n");
        return 0;
    }
    for (const char* tool : {"xclip", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("command paste latency: %s is not installed: not measured\n", tool);
            return 0;
        }
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);

    ProgramHome home;
    const QString slotsFolder = home.slotsFolder();
    const QProcessEnvironment environment = home.environment();

    QProcess program;
    if (!home.start(program, QStringLiteral(OVANTA_PROGRAM))) {
        std::printf("command paste latency: the program did not start\n");
        return 1;
    }
    QElapsedTimer started;
    started.start();
    while (!QDir(slotsFolder).exists() && started.elapsed() < 20000) runEventsFor(10);
    runEventsFor(1000);

    // The first slot's clip, copied as the floor copies.
    runToEnd("xclip", {"-selection", "clipboard", "-i"}, kText.toUtf8());
    started.restart();
    while (clipText(slotsFolder + "/Clip0.img") != kText && started.elapsed() < 5000) runEventsFor(10);
    if (clipText(slotsFolder + "/Clip0.img") != kText) {
        std::printf("command paste latency: the copied text was not captured\n");
        program.kill();
        return 1;
    }

    // The receiver, in front; the watcher takes it as the target within a tick or two.
    QPlainTextEdit receiver;
    receiver.setWindowTitle(QStringLiteral("Receiver"));
    receiver.resize(400, 200);
    receiver.show();
    receiver.activateWindow();
    receiver.setFocus();
    started.restart();
    while ((!receiver.isActiveWindow() || !receiver.hasFocus()) && started.elapsed() < 5000) runEventsFor(10);
    runEventsFor(2500);

    std::vector<double> programMs;
    std::vector<double> floorMs;
    std::vector<double> handOverMs;  // until the second start has handed the command over and ended
    const auto arrived = [&] { return receiver.toPlainText() == kText; };
    for (int round = 0; round < kRounds; ++round) {
        // The floor: the text onto the clipboard, then Ctrl+V to the window in front.
        receiver.clear();
        QElapsedTimer clock;
        clock.start();
        runToEnd("xclip", {"-selection", "clipboard", "-i"}, kText.toUtf8());
        runToEnd("xdotool", {"key", "--clearmodifiers", "ctrl+v"});
        const std::optional<double> floorDone = timeUntil(clock, arrived, kRoundTimeoutMs);
        runEventsFor(kPauseBetweenRoundsMs);

        // The program: a second start with the command, handed to the running instance.
        receiver.clear();
        QProcess second;
        second.setProcessEnvironment(environment);
        second.setStandardOutputFile(QProcess::nullDevice());
        second.setStandardErrorFile(QProcess::nullDevice());
        std::optional<double> handedOver;
        QObject::connect(&second, &QProcess::finished, [&] { handedOver = clock.nsecsElapsed() / 1e6; });
        clock.restart();
        second.start(QStringLiteral(OVANTA_PROGRAM), {QStringLiteral("Z1X")});
        const std::optional<double> programDone = timeUntil(clock, arrived, kRoundTimeoutMs);
        while (second.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            second.waitForFinished(1);
        }
        runEventsFor(kPauseBetweenRoundsMs);
        if (!programDone || !floorDone) {
            std::printf("round %d: %s did not paste in %d ms\n", round,
                        programDone ? "the floor" : "the program", kRoundTimeoutMs);
            continue;
        }
        programMs.push_back(*programDone);
        floorMs.push_back(*floorDone);
        if (handedOver) handOverMs.push_back(*handedOver);
    }
    ProgramHome::stop(program);

    const double pausesMs = 2.0 * core::defaultSettingsRecord().PasteDelayMs;
    const double programMedian = median(programMs);
    const double floorMedian = median(floorMs);
    std::printf("ovanta Z1X over %zu rounds: program median %.1f ms (%.1f..%.1f), floor median %.1f ms\n",
                programMs.size(), programMedian,
                programMs.empty() ? 0.0 : *std::min_element(programMs.begin(), programMs.end()),
                programMs.empty() ? 0.0 : *std::max_element(programMs.begin(), programMs.end()), floorMedian);
    std::printf("the second start ends after %.1f ms (median)\n", median(handOverMs));
    std::printf("ratio %.2f against the floor; paste pauses %.0f ms, so the target is %.0f ms: %s\n",
                floorMedian > 0 ? programMedian / floorMedian : 0.0, pausesMs, pausesMs + 100,
                programMedian <= pausesMs + 100 ? "met" : "NOT met");
    return programMs.empty() ? 1 : 0;
}
