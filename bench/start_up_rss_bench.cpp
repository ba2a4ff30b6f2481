// The real program's start and resident memory beside a bare Qt window that draws a text
// (bare_qt_window), both started as processes of their own under the same X server and window
// manager, on an empty store and on a full one (20 sheets, 11,218 clips). A start has shown its
// window once the X server reports a window of the process viewable; it is quiet once the process
// (all its threads) has also used no processor time for kQuietMs, its time then being the later
// of the window's mapping and the last work before that quiet (on a full store that includes the
// sweeps the program runs after its window). Then the resident memory (VmRSS), the shared
// libraries mapped and the threads are read. Prints the medians, each with its ratio to the bare
// window's. Neither time is the settled window's: the bare window is mapped before its first
// paint and the program's after building its cells; start_up_bench times both until drawn.
// Needs an X server (DISPLAY), with a window manager as the user has one.
// Usage: start_up_rss_bench [program]   (the program built beside it by default)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "bench_files.h"
#include "program_home.h"
#include "shown_at_start.h"
#include "store_generator.h"

// X11 last: its macros must not reach the project's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using namespace ovanta;

constexpr int kRuns = 7;
constexpr double kQuietMs = 300;
constexpr int kPollUs = 2000;
constexpr int kStartLimitMs = 60000;
constexpr char kDataFolder[] = "data/Nimbal Software/Tolvane_Data/";

// Processor time of every thread of the process, in nanoseconds.
qint64 processorNs(qint64 pid) {
    qint64 total = 0;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks + "/" + task + "/schedstat");
        if (stat.open(QIODevice::ReadOnly)) total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

long residentKb(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

QSet<QByteArray> mappedLibraries(qint64 pid) {
    QSet<QByteArray> libraries;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly)) return libraries;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype path = line.indexOf('/');
        if (path >= 0 && line.indexOf(".so", path) > 0) libraries.insert(line.mid(path));
    }
    return libraries;
}

int threadCount(qint64 pid) {
    return int(
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A window that went away between the listing and the question is no error here.
int ignoreXError(Display*, XErrorEvent*) {
    return 0;
}

// Whether the X server shows a window of the process, big enough to be a main window: the
// top-level windows and, under a window manager, the clients inside its frames.
bool viewableWindowOf(Display* display, qint64 pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const auto ownedAndViewable = [&](Window window) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool owned = false;
        if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data) {
            owned = format == 32 && count == 1 && qint64(*reinterpret_cast<unsigned long*>(data)) == pid;
            XFree(data);
        }
        XWindowAttributes attributes{};
        return owned && XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable && attributes.width >= 100 && attributes.height >= 100;
    };
    const auto children = [&](Window parent) {
        Window root = 0, up = 0;
        Window* list = nullptr;
        unsigned int count = 0;
        std::vector<Window> out;
        if (XQueryTree(display, parent, &root, &up, &list, &count) && list) {
            out.assign(list, list + count);
            XFree(list);
        }
        return out;
    };
    for (Window top : children(DefaultRootWindow(display))) {
        if (ownedAndViewable(top)) return true;
        for (Window inner : children(top)) {
            if (ownedAndViewable(inner)) return true;
        }
    }
    return false;
}

struct Settled {
    double shownMs = 0;
    double ms = 0;
    double residentMb = 0;
    int libraries = 0;
    int threads = 0;
};

std::optional<Settled> settledStart(Display* display, const QString& file, const ProgramHome& home) {
    QProcess child;
    child.setProcessEnvironment(home.environment());
    child.setStandardOutputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(file, {});
    if (!child.waitForStarted(10000)) return std::nullopt;
    const qint64 pid = child.processId();
    double mappedAt = -1, lastWorkAt = 0;
    qint64 lastNs = -1;
    std::optional<Settled> settled;
    while (!settled && clock.elapsed() < kStartLimitMs && child.state() == QProcess::Running) {
        const double now = clock.nsecsElapsed() / 1e6;
        const qint64 ns = processorNs(pid);
        if (ns != lastNs) {
            lastNs = ns;
            lastWorkAt = now;
        }
        if (mappedAt < 0 && viewableWindowOf(display, pid)) mappedAt = now;
        if (mappedAt >= 0 && now - lastWorkAt >= kQuietMs) {
            settled = Settled{mappedAt, std::max(mappedAt, lastWorkAt), residentKb(pid) / 1024.0,
                              int(mappedLibraries(pid).size()), threadCount(pid)};
        }
        QThread::usleep(kPollUs);
    }
    ProgramHome::stop(child);
    return settled;
}

struct Runs {
    std::vector<double> shownMs, ms, residentMb, libraries, threads;
    void add(const Settled& s) {
        shownMs.push_back(s.shownMs);
        ms.push_back(s.ms);
        residentMb.push_back(s.residentMb);
        libraries.push_back(s.libraries);
        threads.push_back(s.threads);
    }
};

void printStore(const char* store, const Runs& program, const Runs& bare) {
    const double ms = bench::median(program.ms), bareMs = bench::median(bare.ms);
    const double mb = bench::median(program.residentMb), bareMb = bench::median(bare.residentMb);
    std::printf("%s store, median of %d:\n", store, kRuns);
    const double shown = bench::median(program.shownMs), bareShown = bench::median(bare.shownMs);
    std::printf("  window mapped     program %8.1f ms   bare Qt window %8.1f ms   ratio_to_floor %5.2f\n", shown,
                bareShown, shown / bareShown);
    std::printf("  quiet             program %8.1f ms   bare Qt window %8.1f ms   ratio_to_floor %5.2f\n", ms,
                bareMs, ms / bareMs);
    std::printf(
        "  resident memory   program %8.1f MB   bare Qt window %8.1f MB   ratio_to_floor %5.2f (target "
        "1.3)\n",
        mb, bareMb, mb / bareMb);
    std::printf("  libraries mapped  program %8.0f      bare Qt window %8.0f\n",
                bench::median(program.libraries), bench::median(bare.libraries));
    std::printf("  threads           program %8.0f      bare Qt window %8.0f\n",
                bench::median(program.threads), bench::median(bare.threads));
}

// Times the program and the bare window in turns in `home`, after a first, untimed run of
// the program that makes the store's missing files and the settings.
bool measureStore(Display* display, const char* store, const QString& program, const ProgramHome& home) {
    if (!settledStart(display, program, home) || !bench::showAtStart(home.filePath(kDataFolder))) {
        std::fprintf(stderr, "%s store: the program did not start\n", store);
        return false;
    }
    Runs programRuns, bareRuns;
    for (int run = 0; run < kRuns; ++run) {
        const auto bare = settledStart(display, OVANTA_BARE_WINDOW, home);
        const auto started = settledStart(display, program, home);
        if (!bare || !started) {
            std::fprintf(stderr, "%s store: run %d did not settle\n", store, run);
            return false;
        }
        bareRuns.add(*bare);
        programRuns.add(*started);
    }
    printStore(store, programRuns, bareRuns);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::printf("start-up and memory: no X display: not measured\n");
        return 0;
    }
    XSetErrorHandler(ignoreXError);
    const QString program = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(OVANTA_PROGRAM);
    std::printf("start-up and memory of %s beside a bare Qt window\n", qPrintable(program));
    bool ok = true;
    {
        ProgramHome empty;
        ok = measureStore(display, "empty", program, empty) && ok;
    }
    {
        ProgramHome full;
        QString error;
        if (!tools::writeClipStore(full.filePath(kDataFolder) + "Clip_Data", tools::StoreLayout{}, nullptr,
                                   &error)) {
            std::fprintf(stderr, "full store: %s\n", qPrintable(error));
            return 1;
        }
        ok = measureStore(display, "full", program, full) && ok;
    }
    // Beside CopyQ the start is not measured here: the benchmarks run no other clipboard manager.
    std::printf("CopyQ's start with 10,000 items: not measured\n");
    XCloseDisplay(display);
    return ok ? 0 : 1;
}
