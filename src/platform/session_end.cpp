/*
 * Carries SIGTERM, SIGINT and SIGHUP from a signal handler into the Qt event loop through a socket
 * pair. The handler sets a flag, which endRequested reads without needing the loop, and writes one
 * byte, which the watcher's notifier turns into sessionEnding. The flag and the pair belong to the
 * process, not to a watcher.
 */
#include "platform/session_end.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace ovanta::platform {

namespace {

int signalPipe[2] = {-1, -1};
volatile std::sig_atomic_t endSignalled = 0;

void onSignal(int) {
    endSignalled = 1;
    const char byte = 1;
    // Only async-signal-safe work here: wake the event loop.
    [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void catchSessionEndSignals() {
    // The pair is made once and kept; a later call only installs the handlers again, which a
    // destroyed watcher has set back to default.
    if (signalPipe[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
            signalPipe[0] = signalPipe[1] = -1;
            return;
        }
        ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

bool SignalEndRequests::endRequested() const {
    return endSignalled != 0;
}

SessionEndWatcher::SessionEndWatcher(QObject* parent) : QObject(parent) {
    catchSessionEndSignals();
    if (signalPipe[0] < 0) return;
    // A signal that came before this watcher existed is still in the pipe: the notifier sees it.
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        // Takes up to 16 waiting bytes at once, so signals close together may give a single
        // sessionEnding.
        char buffer[16];
        [[maybe_unused]] auto got = ::read(signalPipe[0], buffer, sizeof buffer);
        emit sessionEnding();
    });
}

SessionEndWatcher::~SessionEndWatcher() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

}  // namespace ovanta::platform
