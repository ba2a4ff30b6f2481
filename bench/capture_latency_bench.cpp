// The time from another program taking the clipboard to "Clip0.img" holding its text, for the
// real program in a throwaway home, beside its floor in the same run: a bare X client that
// subscribes to the same change with XFixes (XFixesSelectSelectionInput), reads the text and
// writes the same bytes durably (write, fsync, rename, fsync of the folder). This process is
// the other program: it owns the clipboard and answers both. The floor runs on a thread of
// its own, so its work never holds up the owner's answer to the program, as it would not
// between separate programs; it reads the text beside the program and writes it once the
// program's capture and the work after it are done, its time being the read's plus the
// write's, so that neither waits for the other's syncs. Prints the medians and their ratio.
// Needs an X server (DISPLAY); without one it says so and ends.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "platform/clipboard.h"
#include "program_home.h"

// X11 last: its macros must not reach the project's headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace {

using namespace ovanta;

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 25;
constexpr int kRoundTimeoutMs = 5000;
constexpr int kPauseBetweenRoundsMs = 150;
// The program's work after a capture (the history ring, the moves file) is over by then.
constexpr double kQuietAfterCaptureMs = 100;

struct Atoms {
    Atom clipboard, targets, utf8, textPlainUtf8, textPlain, floorProperty;

    explicit Atoms(Display* display)
        : clipboard(XInternAtom(display, "CLIPBOARD", False)),
          targets(XInternAtom(display, "TARGETS", False)),
          utf8(XInternAtom(display, "UTF8_STRING", False)),
          textPlainUtf8(XInternAtom(display, "text/plain;charset=utf-8", False)),
          textPlain(XInternAtom(display, "text/plain", False)),
          floorProperty(XInternAtom(display, "_FLOOR_TEXT", False)) {}
};

void drain(Display* display, const std::function<void(const XEvent&)>& handle) {
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        handle(event);
    }
}

Window plainWindow(Display* display) {
    return XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
}

// The other program: owns the clipboard with one text and answers every request for it.
class Owner {
public:
    explicit Owner(Display* display) : display_(display), atoms_(display), window_(plainWindow(display)) {}

    void copy(const QByteArray& text) {
        text_ = text;
        XSetSelectionOwner(display_, atoms_.clipboard, window_, CurrentTime);
        XFlush(display_);
    }

    void handle(const XEvent& event) {
        if (event.type != SelectionRequest) return;
        const XSelectionRequestEvent& request = event.xselectionrequest;
        Atom property = request.property != None ? request.property : request.target;
        if (request.target == atoms_.targets) {
            Atom offered[] = {atoms_.targets, atoms_.utf8, atoms_.textPlainUtf8, atoms_.textPlain};
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(offered), 4);
        } else if (request.target == atoms_.utf8 || request.target == atoms_.textPlainUtf8 ||
                   request.target == atoms_.textPlain || request.target == XA_STRING) {
            XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(text_.constData()), int(text_.size()));
        } else {
            property = None;
        }
        XEvent answer{};
        answer.xselection.type = SelectionNotify;
        answer.xselection.requestor = request.requestor;
        answer.xselection.selection = request.selection;
        answer.xselection.target = request.target;
        answer.xselection.property = property;
        answer.xselection.time = request.time;
        XSendEvent(display_, request.requestor, False, NoEventMask, &answer);
        XFlush(display_);
    }

private:
    Display* display_;
    Atoms atoms_;
    Window window_;
    QByteArray text_;
};

// The floor: told of the change by XFixes, it asks for the text and writes the clip's bytes.
class FloorClient {
public:
    FloorClient(Display* display, QString folder)
        : display_(display), atoms_(display), window_(plainWindow(display)), folder_(std::move(folder)) {
        int eventBase = 0;
        int errorBase = 0;
        if (!XFixesQueryExtension(display_, &eventBase, &errorBase)) return;
        fixesEvent_ = eventBase + XFixesSelectionNotify;
        XFixesSelectSelectionInput(display_, window_, atoms_.clipboard, XFixesSetSelectionOwnerNotifyMask);
        XFlush(display_);
    }

    bool usable() const { return fixesEvent_ != 0; }

    // When the text was read and how long its durable write took, once it is on the disk.
    struct Timing {
        Clock::time_point readAt;
        double writeMs = 0;
    };
    std::optional<Timing> finished(const QByteArray& text) {
        const std::lock_guard lock(mutex_);
        if (written_ != text) return std::nullopt;
        return timing_;
    }
    // The text read last is written once the disk is the floor's alone: written while the
    // program writes, both would wait for the other's syncs.
    void writeWhenAllowed() { writeAllowed_ = true; }

    // Answers the X server on the calling thread until asked to stop.
    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            ::poll(&fd, 1, 5);
            drain(display_, [this](const XEvent& event) { handle(event); });
            if (!writeAllowed_) continue;
            std::optional<std::pair<QByteArray, Clock::time_point>> pending;
            {
                const std::lock_guard lock(mutex_);
                pending = std::exchange(read_, std::nullopt);
            }
            if (!pending) continue;
            writeAllowed_ = false;
            const auto started = Clock::now();
            writeDurably(pending->first);
            const double writeMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            const std::lock_guard lock(mutex_);
            written_ = pending->first;
            timing_ = {pending->second, writeMs};
        }
    }

private:
    void handle(const XEvent& event) {
        if (event.type == fixesEvent_) {
            const auto& notice = reinterpret_cast<const XFixesSelectionNotifyEvent&>(event);
            if (notice.owner == None) return;
            XConvertSelection(display_, atoms_.clipboard, atoms_.utf8, atoms_.floorProperty, window_,
                              notice.selection_timestamp);
            XFlush(display_);
        } else if (event.type == SelectionNotify && event.xselection.property != None) {
            Atom type = None;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display_, window_, atoms_.floorProperty, 0, 1 << 20, True, AnyPropertyType,
                               &type, &format, &count, &after, &data);
            const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(count));
            if (data) XFree(data);
            // The program takes the clipboard over with the same text after its capture; the
            // first read of a text is the one timed.
            const std::lock_guard lock(mutex_);
            if (written_ != text && (!read_ || read_->first != text)) read_ = {text, Clock::now()};
        }
    }

    void writeDurably(const QByteArray& text) {
        const QString content = QString::fromUtf8(text);
        const QByteArray bytes = core::formatListClipData(
            {{qint32(platform::clipboard_format::UnicodeText), {}, platform::toUnicodeTextFormat(content)},
             {qint32(platform::clipboard_format::Text), {}, core::ansiTextFormat(content)}});
        const QByteArray temporary = QFile::encodeName(folder_ + "/Floor.tmp");
        const QByteArray target = QFile::encodeName(folder_ + "/Floor.img");
        const int file = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (file < 0) return;
        if (::write(file, bytes.constData(), size_t(bytes.size())) != bytes.size()) std::abort();
        ::fsync(file);
        ::close(file);
        ::rename(temporary.constData(), target.constData());
        const int dir = ::open(QFile::encodeName(folder_).constData(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }

    Display* display_;
    Atoms atoms_;
    Window window_;
    QString folder_;
    int fixesEvent_ = 0;
    std::atomic<bool> writeAllowed_{false};
    std::mutex mutex_;
    std::optional<std::pair<QByteArray, Clock::time_point>> read_;
    std::optional<QByteArray> written_;
    Timing timing_;
};

QString clipText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
    const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
    return text ? platform::fromUnicodeTextFormat(text->data) : QString();
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::printf("capture latency: no X display (DISPLAY unset): not measured\n");
        return 0;
    }
    // The floor's connection is used on a thread of its own.
    XInitThreads();
    Display* ownerDisplay = XOpenDisplay(nullptr);
    Display* floorDisplay = XOpenDisplay(nullptr);
    if (!ownerDisplay || !floorDisplay) {
        std::printf("capture latency: the X display cannot be opened: not measured\n");
        return 0;
    }
    ProgramHome home;
    QDir().mkpath(home.filePath("floor"));
    const QString slotsFolder = home.slotsFolder();

    Owner owner(ownerDisplay);
    FloorClient floor(floorDisplay, home.filePath("floor"));
    if (!floor.usable()) {
        std::printf("capture latency: the X server has no XFixes: not measured\n");
        return 0;
    }
    // Joined on every way out.
    std::jthread floorThread([&floor](const std::stop_token& stop) { floor.run(stop); });
    // What is on the clipboard at the start is never captured: the program starts after it.
    owner.copy("before the start");

    QProcess program;
    if (!home.start(program, QStringLiteral(OVANTA_PROGRAM))) {
        std::printf("capture latency: the program did not start\n");
        return 1;
    }
    QElapsedTimer started;
    started.start();
    while (!QDir(slotsFolder).exists() && started.elapsed() < 20000) {
        drain(ownerDisplay, [&](const XEvent& event) { owner.handle(event); });
        QThread::msleep(10);
    }
    // Start-up ends after the store is made; the watcher runs from then on.
    for (int i = 0; i < 100; ++i) {
        drain(ownerDisplay, [&](const XEvent& event) { owner.handle(event); });
        QThread::msleep(10);
    }

    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, QFile::encodeName(slotsFolder).constData(), IN_CLOSE_WRITE | IN_MOVED_TO);
    std::vector<double> programMs;
    std::vector<double> floorMs;
    std::vector<double> floorReadMs;
    for (int round = 0; round < kRounds; ++round) {
        const QString text = QStringLiteral("capture latency round %1").arg(round, 3, 10, QLatin1Char('0'));
        const auto copied = Clock::now();
        owner.copy(text.toUtf8());
        const auto sinceCopy = [copied](Clock::time_point at) {
            return std::chrono::duration<double, std::milli>(at - copied).count();
        };
        std::optional<double> programDone;
        bool floorAsked = false;
        double floorRead = 0;
        std::optional<double> floorDone;
        while ((!programDone || !floorDone) && sinceCopy(Clock::now()) < kRoundTimeoutMs) {
            pollfd fds[2] = {{ConnectionNumber(ownerDisplay), POLLIN, 0}, {watch, POLLIN, 0}};
            ::poll(fds, 2, 5);
            drain(ownerDisplay, [&](const XEvent& event) { owner.handle(event); });
            char events[4096];
            bool clip0Changed = false;
            while (::read(watch, events, sizeof events) > 0) clip0Changed = true;
            if (!programDone && clip0Changed && clipText(slotsFolder + "/Clip0.img") == text)
                programDone = sinceCopy(Clock::now());
            if (programDone && !floorAsked && sinceCopy(Clock::now()) > *programDone + kQuietAfterCaptureMs) {
                floor.writeWhenAllowed();
                floorAsked = true;
            }
            if (!floorDone) {
                if (const auto timing = floor.finished(text.toUtf8())) {
                    floorRead = sinceCopy(timing->readAt);
                    floorDone = floorRead + timing->writeMs;
                }
            }
        }
        if (!programDone || !floorDone) {
            std::printf("round %d: %s did not finish in %d ms\n", round,
                        programDone ? "the floor" : "the program", kRoundTimeoutMs);
            continue;
        }
        programMs.push_back(*programDone);
        floorMs.push_back(*floorDone);
        floorReadMs.push_back(floorRead);
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < kPauseBetweenRoundsMs) {
            drain(ownerDisplay, [&](const XEvent& event) { owner.handle(event); });
            QThread::msleep(5);
        }
    }
    ::close(watch);
    ProgramHome::stop(program);
    floorThread.request_stop();
    floorThread.join();

    QFile floorFile(home.filePath("floor/Floor.img"));
    QFile clipFile(slotsFolder + "/Clip0.img");
    const bool sameBytes = floorFile.open(QIODevice::ReadOnly) && clipFile.open(QIODevice::ReadOnly) &&
                           floorFile.readAll() == clipFile.readAll();
    const double programMedian = median(programMs);
    const double floorMedian = median(floorMs);
    std::printf(
        "capture latency over %zu rounds: program median %.2f ms (%.2f..%.2f), floor median %.2f ms "
        "(its read %.2f ms)\n",
        programMs.size(), programMedian,
        programMs.empty() ? 0.0 : *std::min_element(programMs.begin(), programMs.end()),
        programMs.empty() ? 0.0 : *std::max_element(programMs.begin(), programMs.end()), floorMedian,
        median(floorReadMs));
    std::printf("ratio %.2f (target: within 3); the floor wrote %s bytes as Clip0.img\n",
                floorMedian > 0 ? programMedian / floorMedian : 0.0, sameBytes ? "the same" : "OTHER");
    XCloseDisplay(floorDisplay);
    XCloseDisplay(ownerDisplay);
    return programMs.empty() ? 1 : 0;
}
