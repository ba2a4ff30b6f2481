#include "platform/linux/linux_clock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace ovanta::platform {

namespace {

class QtTimer : public Timer {
public:
    QtTimer(TimerMode mode, std::function<void()> onTimeout) {
        timer_.setSingleShot(mode == TimerMode::SingleShot);
        QObject::connect(&timer_, &QTimer::timeout, [callback = std::move(onTimeout)] {
            if (callback) callback();
        });
    }
    void start(int intervalMs) override { timer_.start(std::max(0, intervalMs)); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

}  // namespace

QDateTime LinuxClock::now() const {
    return QDateTime::currentDateTime();
}

qint64 LinuxClock::monotonicMs() const {
    return QDeadlineTimer::current().deadline();  // CLOCK_MONOTONIC
}

void LinuxClock::pauseMs(int ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (ms <= 0) return;
    // A nested loop instead of polling: events and timers run, the CPU rests.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void LinuxClock::sleepMs(int ms) {
    if (ms > 0) QThread::msleep(ulong(ms));
}

std::unique_ptr<Timer> LinuxClock::makeTimer(TimerMode mode, std::function<void()> onTimeout) {
    return std::make_unique<QtTimer>(mode, std::move(onTimeout));
}

}  // namespace ovanta::platform
