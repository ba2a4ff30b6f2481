// How often the real program wakes while the user works in another program: the voluntary
// context switches of all its threads (from /proc), per second, in a throwaway home with edge
// activation on the top edge and the first view kept on top. Two situations, each against its
// target: minimised behind another window (1 a second: the watcher's tick) and shown, kept on
// top, with the other window in front (3 a second: the "View" caption's two flashes and the
// tick). Then the pointer, moved as a mouse moves it, goes to the top edge, and the X server is
// asked whether the edge tab came up there.
// Usage: idle_wakeups_bench [seconds] (or OVANTA_IDLE_SECONDS; 60 by default) under an X server
// with a window manager (DISPLAY), with xdotool and xmessage; without them it says so and ends.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "core/formats/monitors.h"
#include "core/formats/view_records.h"
#include "core/store/settings_store.h"
#include "core/store/view_store.h"
#include "program_home.h"

namespace {

using namespace ovanta;

constexpr int kSettleMs = 3000;
constexpr int kWaitMs = 10000;

void runEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(20);
    }
}

bool waitFor(const std::function<bool()>& done, int timeoutMs = kWaitMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        runEventsFor(50);
    }
    return true;
}

QString xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(5000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The first window of the search, or empty.
QString firstWindow(const QStringList& search) {
    return xdotool(QStringList{QStringLiteral("search")} + search).section(QLatin1Char('\n'), 0, 0);
}

// What xwininfo says of the window's map state.
bool viewable(const QString& window) {
    QProcess info;
    info.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    info.waitForFinished(5000);
    return info.readAllStandardOutput().contains("IsViewable");
}

// The times each of the program's threads went to sleep of its own accord, by thread.
QMap<QString, qint64> voluntarySwitches(qint64 pid) {
    QMap<QString, qint64> byThread;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks + QLatin1Char('/') + task + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly)) continue;  // the thread has ended meanwhile
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                byThread[task] = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return byThread;
}

int threadCount(qint64 pid) {
    return int(
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Wake-ups a second over the run, all threads together. Read every second, so that a thread
// that ends meanwhile takes its count along with it only for its last second; a thread that
// starts counts from its start. This process sleeps in between, so it adds none.
double wakeUpsPerSecond(qint64 pid, int seconds) {
    QMap<QString, qint64> last = voluntarySwitches(pid);
    qint64 total = 0;
    QElapsedTimer clock;
    clock.start();
    for (int second = 1; second <= seconds; ++second) {
        QThread::msleep(quint64(std::max<qint64>(0, second * 1000 - clock.elapsed())));
        const QMap<QString, qint64> now = voluntarySwitches(pid);
        for (auto it = now.cbegin(); it != now.cend(); ++it) total += it.value() - last.value(it.key(), 0);
        last = now;
    }
    return double(total) * 1000.0 / double(clock.elapsed());
}

void report(const char* situation, double rate, double target, qint64 pid) {
    std::printf("%-36s %6.2f wake-ups/s (%d threads)  target %.0f/s  ratio_to_target %.2f  %s\n", situation,
                rate, threadCount(pid), target, rate / target, rate <= target ? "met" : "NOT met");
}

bool writeHome(const QString& dataFolder) {
    if (!QDir().mkpath(dataFolder)) return false;
    core::SettingsState settings = core::loadSettingsBytes({}).state;
    settings.Record.EdgeTop = 1;
    const QByteArray settingsBytes = core::settingsBytesForSave(settings);
    core::MonitorInfo screen;
    screen.Width = screen.Right = 1600 * 15;
    screen.Height = screen.Bottom = 1000 * 15;
    screen.IsPrimary = -1;
    QByteArray views = core::defaultViewsFile(screen);
    core::ViewRecord first = core::readViewRecord(views, 0);
    first.OnTop = -1;
    const QByteArray record = core::writeViewRecord(first);
    views.replace(0, record.size(), record);
    for (const auto& [name, bytes] : {std::pair{QString(core::kSettingsFileName), settingsBytes},
                                      std::pair{QString::fromLatin1(core::kViewsFileName), views}}) {
        QSaveFile file(dataFolder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("idle wake-ups: no X display (DISPLAY unset): not measured\n");
        return 0;
    }
    for (const char* tool : {"xdotool", "xmessage", "xwininfo"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            std::printf("idle wake-ups: %s is not installed: not measured\n", tool);
            return 0;
        }
    }
    QCoreApplication app(argc, argv);
    int seconds = qEnvironmentVariableIntValue("OVANTA_IDLE_SECONDS");
    if (argc > 1) seconds = QString::fromLocal8Bit(argv[1]).toInt();
    if (seconds <= 0) seconds = 60;

    ProgramHome home;
    const QString dataFolder = home.filePath(QStringLiteral("data/Nimbal Software/Tolvane_Data/"));
    if (!writeHome(dataFolder)) {
        std::printf("idle wake-ups: the data folder could not be written\n");
        return 1;
    }
    QProcess program;
    if (!home.start(program, QStringLiteral(OVANTA_PROGRAM)) ||
        !waitFor([&] { return QDir(home.slotsFolder()).exists(); }, 20000)) {
        std::printf("idle wake-ups: the program did not start\n");
        return 1;
    }
    const qint64 pid = program.processId();
    const QStringList mainSearch{QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"),
                                 QStringLiteral("^Ovanta$")};
    const auto mainWindow = [&]() -> QString {
        for (const QString& window : xdotool(QStringList{QStringLiteral("search")} + mainSearch).split('\n'))
            if (!window.isEmpty() && viewable(window)) return window;
        return {};
    };
    // A second start with no command shows the window.
    QProcess second;
    second.setProcessEnvironment(home.environment());
    second.start(QStringLiteral(OVANTA_PROGRAM), {});
    second.waitForFinished(20000);
    QString shown;
    if (!waitFor([&] { return !(shown = mainWindow()).isEmpty(); })) {
        std::printf("idle wake-ups: the main window did not come up\n");
        ProgramHome::stop(program);
        return 1;
    }

    // The other program, in front.
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-title"), QStringLiteral("In front"), QStringLiteral("-geometry"),
                 QStringLiteral("+40+400"), QStringLiteral("another program in front")});
    QString otherWindow;
    if (!other.waitForStarted(5000) || !waitFor([&] {
            // xmessage names no process on its window: it is found by its title.
            return !(otherWindow = firstWindow({QStringLiteral("--name"), QStringLiteral("^In front$")}))
                        .isEmpty();
        })) {
        std::printf("idle wake-ups: xmessage did not come up\n");
        ProgramHome::stop(program);
        return 1;
    }
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherWindow});
    xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("500")});
    runEventsFor(kSettleMs);

    std::printf("idle wake-ups of the program over %d s each (voluntary context switches of all threads)\n",
                seconds);
    const double onTop = wakeUpsPerSecond(pid, seconds);
    report("shown, kept on top, another in front", onTop, 3.0, pid);

    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), shown});
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherWindow});
    if (!waitFor([&] { return mainWindow().isEmpty(); })) std::printf("(the main window did not minimise)\n");
    runEventsFor(kSettleMs);
    const double minimised = wakeUpsPerSecond(pid, seconds);
    report("minimised behind another window", minimised, 1.0, pid);

    // The screen edge, with edge activation on the top edge: the tab comes up where the pointer is.
    const auto tab = [] {
        return firstWindow(
            {QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral("^EdgeForm$")});
    };
    xdotool({QStringLiteral("mousemove"), QStringLiteral("300"), QStringLiteral("250")});
    runEventsFor(500);
    const bool tabBefore = !tab().isEmpty();
    // A relative move goes through XTest as a mouse's does; an absolute one only warps the
    // pointer, which no program is told of.
    xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("0"),
             QStringLiteral("-400")});
    QString edgeTab;
    const bool tabCame = waitFor([&] { return !(edgeTab = tab()).isEmpty(); }, 3000);
    const QString geometry =
        tabCame ? xdotool({QStringLiteral("getwindowgeometry"), edgeTab}).simplified() : QString();
    std::printf("screen edge: pointer moved up to (300, 0) %s the edge tab%s%s\n",
                tabCame ? "brings" : "does NOT bring", tabBefore ? " (it was up before)" : "",
                tabCame ? qPrintable(QStringLiteral(": ") + geometry) : "");

    other.kill();
    other.waitForFinished(5000);
    ProgramHome::stop(program);
    return minimised <= 1.0 && onTop <= 3.0 && tabCame ? 0 : 1;
}
