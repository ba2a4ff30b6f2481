// The program's start on a full store (20 sheets, 11,218 clips) until its main window is
// shown and settled, beside a bare Qt window's start in the same run. Both are processes of
// this same binary (the same libraries to load), timed from their launch until they report
// the window settled: exposed, with no snap to whole cells pending and, for the program, the
// sweep of read-only data files done. Runs on $DISPLAY when there is one, else offscreen.
// Prints the medians and their ratio.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <vector>

#include "app/application.h"
#include "bench_files.h"
#include "core/formats/settings_record.h"
#include "core/session/shutdown.h"
#include "core/session/start_up.h"
#include "main_window/edit_window.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

constexpr char kSettled[] = "settled";
constexpr int kRuns = 9;

bool exposed(QWidget* window) {
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Says so once `settled` holds, then runs `leave`.
void reportWhenSettled(std::function<bool()> settled, std::function<void()> leave) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, settled, leave] {
        if (!settled()) return;
        poll->stop();
        std::printf("%s\n", kSettled);
        std::fflush(stdout);
        leave();
    });
    poll->start();
}

int bareWindow(int argc, char** argv) {
    QApplication qapp(argc, argv);
    QWidget window;
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(600, 500);
    window.show();
    reportWhenSettled([&] { return exposed(&window); }, [] { QCoreApplication::quit(); });
    return QApplication::exec();
}

int program(int argc, char** argv) {
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Ovanta");
    QApplication::setOrganizationName("Nimbal Software");
    app::Application application;
    if (const auto exitCode = application.start()) return *exitCode;
    reportWhenSettled(
        [&] {
            main_window::EditWindow* window = application.editWindow();
            return exposed(window) && !window->TimerResize->isActive() &&
                   !(application.startUp() && application.startUp()->AttributeSweepRunning());
        },
        [&] { application.shutdownRoad().RequestClose(core::CloseReason::Confirmed); });
    return QApplication::exec();
}

// A home of its own with a full store in the program's data folder.
struct Home {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    bool make() {
        if (!dir.isValid()) return false;
        for (const char* sub : {"home", "data", "config", "run"}) QDir(dir.path()).mkpath(sub);
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("HOME", dir.filePath("home"));
        environment.insert("XDG_DATA_HOME", dir.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        if (!qEnvironmentVariableIsSet("DISPLAY")) environment.insert("QT_QPA_PLATFORM", "offscreen");
        QString error;
        if (!tools::writeClipStore(dataFolder() + "Clip_Data", tools::StoreLayout{}, nullptr, &error)) {
            std::fprintf(stderr, "store: %s\n", qPrintable(error));
            return false;
        }
        return true;
    }
    QString dataFolder() const { return dir.filePath("data/Nimbal Software/Tolvane_Data/"); }

    // After the first run, which saves "start minimised": later starts show the window.
    bool startShown() {
        QFile file(dataFolder() + "ClipNimbal.def");
        if (!file.open(QIODevice::ReadOnly)) return false;
        core::SettingsRecord record = core::readSettingsRecord(file.readAll());
        file.close();
        record.StartMinimized = 0;
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        return file.write(core::writeSettingsRecord(record)) > 0;
    }
};

// Milliseconds from launch until the child reports its window settled; negative on failure.
double timedStart(const QString& mode, const QProcessEnvironment& environment) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    double ms = -1;
    QByteArray seen;
    while (ms < 0 && child.waitForReadyRead(30000)) {
        seen += child.readAllStandardOutput();
        if (seen.contains(kSettled)) ms = clock.nsecsElapsed() / 1e6;
    }
    if (!child.waitForFinished(30000)) child.kill();
    return ms;
}

int runBench(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    Home home;
    if (!home.make()) return 1;
    // The first run writes the settings and views; it is not timed.
    if (timedStart("--program", home.environment) < 0 || !home.startShown()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    std::vector<double> programMs, bareMs, ratios;
    for (int run = 0; run < kRuns; ++run) {
        const double bare = timedStart("--bare-window", home.environment);
        const double started = timedStart("--program", home.environment);
        if (bare <= 0 || started <= 0) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        bareMs.push_back(bare);
        programMs.push_back(started);
        ratios.push_back(started / bare);
    }
    std::printf("start-up on a full store (%s), median of %d:\n",
                qEnvironmentVariableIsSet("DISPLAY") ? "X display" : "offscreen", kRuns);
    std::printf("  program %8.1f ms   bare Qt window %8.1f ms   ratio %5.2f (target 1.5)\n",
                bench::median(programMs), bench::median(bareMs), bench::median(ratios));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--bare-window") return bareWindow(argc, argv);
    if (mode == "--program") return program(argc, argv);
    return runBench(argc, argv);
}
