// The program's start on a full store (20 sheets, 11,218 clips) until its main window is
// shown and settled, beside the start of a bare Qt window that draws a text (text_window.h) in
// the same run. Both are processes of
// this same binary (the same libraries to load), timed from their launch until they report
// the window settled: exposed, with no snap to whole cells pending. The program also reports
// when the work it leaves for after the window (the notification area's icon, the hot keys,
// then the sweeps of the read-only files and of the temp files of stopped writes) has ended.
// Runs on $DISPLAY when there is one, else offscreen. Prints the medians and their ratio.
// Beside them, the file work no start on this store can skip, timed in the same run with plain
// calls: the kernel's listing of the folders the recovery looks through and reading the shown
// sheet's and the slots' descriptions; and the program against the bare window plus that work.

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
#include "core/session/shutdown.h"
#include "core/session/start_up.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "shown_at_start.h"
#include "store_generator.h"
#include "text_window.h"

namespace {

using namespace ovanta;

constexpr char kSettled[] = "settled";
constexpr char kSwept[] = "swept";
constexpr int kRuns = 15;

bool exposed(QWidget* window) {
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Says `what` once `holds` does, then runs `then`.
void reportWhen(const char* what, std::function<bool()> holds, std::function<void()> then) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, what, holds, then] {
        if (!holds()) return;
        poll->stop();
        std::printf("%s\n", what);
        std::fflush(stdout);
        then();
    });
    poll->start();
}

int bareWindow(int argc, char** argv) {
    QApplication qapp(argc, argv);
    bench::TextWindow window;
    window.show();
    reportWhen(
        kSettled, [&] { return exposed(&window); }, [] { QCoreApplication::quit(); });
    return QApplication::exec();
}

int program(int argc, char** argv) {
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    QApplication::setApplicationName("Ovanta");
    QApplication::setOrganizationName("Nimbal Software");
    app::Application application;
    if (const auto exitCode = application.start()) return *exitCode;
    main_window::EditWindow* window = application.editWindow();
    core::StartUp* startUp = application.startUp();
    const auto swept = [startUp] { return !(startUp && startUp->LaterWorkRunning()); };
    reportWhen(
        kSettled, [window] { return exposed(window) && !window->TimerResize->isActive(); },
        [&application, swept] {
            reportWhen(kSwept, swept, [&application] {
                application.shutdownRoad().RequestClose(core::CloseReason::Confirmed);
            });
        });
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
    int shownSheet = 0;  // the sheet the first run left loaded

    // After the first run, which saves "start minimised": later starts show the window.
    bool startShown() { return bench::showAtStart(dataFolder(), &shownSheet); }
};

// Milliseconds from launch until the child says each of `marks`; empty on failure.
std::vector<double> timedStart(const QString& mode, const QProcessEnvironment& environment,
                               const std::vector<const char*>& marks) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    std::vector<double> ms;
    QByteArray seen;
    while (ms.size() < marks.size() && child.waitForReadyRead(30000)) {
        seen += child.readAllStandardOutput();
        while (ms.size() < marks.size() && seen.contains(marks[ms.size()]))
            ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    if (!child.waitForFinished(30000)) child.kill();
    if (ms.size() < marks.size()) ms.clear();
    return ms;
}

// The least file work of a start on this store, in milliseconds: the recovery's folders listed
// by the kernel (nothing decoded) and each description the first window shows read whole.
double fileWorkMs(const Home& home) {
    const core::StoreRoots roots{home.dataFolder(), home.dataFolder() + "Clip_Data", false};
    const QStringList listed = bench::storeFolders(roots);
    const core::ClipFolders folders = core::clipFoldersFor(roots);
    QStringList read;
    for (int cell = 0; cell < core::kSheetCellCount; ++cell)
        read.append(core::cellFiles(folders.sheetFolder(home.shownSheet), cell).description);
    for (int slot = 0; slot < core::kSlotCount; ++slot)
        read.append(core::slotFiles(folders.clipsFolder, slot).description);
    QElapsedTimer clock;
    clock.start();
    const long entries = bench::kernelListing(listed);
    const qint64 bytes = bench::plainRead(read);
    const double ms = clock.nsecsElapsed() / 1e6;
    return entries > 0 && bytes > 0 ? ms : 0;
}

int runBench(int argc, char** argv) {
    QCoreApplication core(argc, argv);
    Home home;
    if (!home.make()) return 1;
    // The first run writes the settings and views; it is not timed.
    if (timedStart("--program", home.environment, {kSettled, kSwept}).empty() || !home.startShown()) {
        std::fprintf(stderr, "the program did not start\n");
        return 1;
    }
    std::vector<double> programMs, sweptMs, bareMs, ratios, fileMs, fileRatios;
    for (int run = 0; run < kRuns; ++run) {
        const auto bare = timedStart("--bare-window", home.environment, {kSettled});
        const auto started = timedStart("--program", home.environment, {kSettled, kSwept});
        if (bare.empty() || started.empty()) {
            std::fprintf(stderr, "run %d failed\n", run);
            return 1;
        }
        bareMs.push_back(bare[0]);
        programMs.push_back(started[0]);
        sweptMs.push_back(started[1]);
        ratios.push_back(started[0] / bare[0]);
        fileMs.push_back(fileWorkMs(home));
        fileRatios.push_back(started[0] / (bare[0] + fileMs.back()));
    }
    std::printf("start-up on a full store (%s), median of %d:\n",
                qEnvironmentVariableIsSet("DISPLAY") ? "X display" : "offscreen", kRuns);
    std::printf("  program %8.1f ms   bare Qt window %8.1f ms   ratio %5.2f (target 1.5)\n",
                bench::median(programMs), bench::median(bareMs), bench::median(ratios));
    std::printf("  the work after the window ended %8.1f ms after launch\n", bench::median(sweptMs));
    std::printf(
        "  the store's least file work %8.1f ms   program against the bare window and it: ratio %5.2f\n",
        bench::median(fileMs), bench::median(fileRatios));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == "--bare-window") return bareWindow(argc, argv);
    if (mode == "--program") return program(argc, argv);
    return runBench(argc, argv);
}
