/*
 * Runs the receiver program as a child process and learns about it from its standard output and
 * the files it writes. start() launches it and waits for the "ready" line, which carries the
 * window id; text(), secondText() and keysSeen() open their files afresh at each call, so they
 * give what has been written by then. The waits for the ready line, the text and the front window
 * go through waitUntil, which keeps this process's own Qt events running meanwhile.
 */
#include "support/x11_receiver_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace ovanta::testing {

bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        // done() is asked before the deadline is looked at, so even a timeout of 0 gives it one
        // try.
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

bool bringToFront(platform::WindowSystem& windows, platform::WindowId window, int timeoutMs) {
    return windows.requestActivation(window) &&
           waitUntil([&] { return windows.foregroundWindow() == window; }, timeoutMs);
}

X11Receiver::X11Receiver(const QString& title, Fields fields) : title_(title), fields_(fields) {}

X11Receiver::~X11Receiver() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool X11Receiver::start() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{title_, dir_.filePath(QStringLiteral("text"))};
    if (fields_ == Fields::Form) arguments << QStringLiteral("form");
    if (fields_ == Fields::Picture) arguments << QStringLiteral("picture");
    process_.start(QStringLiteral(OVANTA_X11_RECEIVER), arguments);
    if (!process_.waitForStarted(10000)) return false;
    QByteArray line;
    const bool ready = waitUntil([&] {
        if (process_.canReadLine()) line = process_.readLine().trimmed();
        return line.startsWith("ready ") || process_.state() == QProcess::NotRunning;
    });
    // The wait also ends when the child exits, so ready alone does not prove that the line came.
    if (!ready || !line.startsWith("ready ")) return false;
    // Skips the six characters of "ready "; anything that is no number gives 0, which counts as a
    // failed start.
    window_ = line.mid(6).toULongLong();
    return window_ != 0;
}

QString X11Receiver::text() const {
    QFile file(dir_.filePath(QStringLiteral("text")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString X11Receiver::secondText() const {
    QFile file(dir_.filePath(QStringLiteral("text.second")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList X11Receiver::keysSeen() const {
    QFile file(dir_.filePath(QStringLiteral("text.keys")));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString X11Receiver::waitForText(const QString& expected, int timeoutMs) {
    // The outcome is dropped on purpose of the return value: after a timeout the caller gets the
    // text as it stands and can show it.
    waitUntil([&] { return text() == expected; }, timeoutMs);
    return text();
}

}  // namespace ovanta::testing
