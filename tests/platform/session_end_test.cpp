#include "platform/session_end.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <csignal>

namespace ovanta::platform {
namespace {

// Waits for the watcher's notice, processing events, for at most two seconds.
bool noticed(const bool& flag) {
    QElapsedTimer clock;
    clock.start();
    while (!flag && clock.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return flag;
}

TEST(SessionEnd, ASignalBeforeTheWatcherExistsReachesItAndKillsNothing) {
    catchSessionEndSignals();
    ASSERT_EQ(::raise(SIGTERM), 0);  // the process survives: the signal waits in the pipe

    SessionEndWatcher watcher;
    bool ending = false;
    QObject::connect(&watcher, &SessionEndWatcher::sessionEnding, [&] { ending = true; });
    EXPECT_TRUE(noticed(ending));
}

TEST(SessionEnd, AWatcherMadeAfterAnEarlierOneHasGoneStillCatchesSignals) {
    { SessionEndWatcher first; }  // its end gives the signals back to their defaults
    SessionEndWatcher watcher;
    bool ending = false;
    QObject::connect(&watcher, &SessionEndWatcher::sessionEnding, [&] { ending = true; });
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_TRUE(noticed(ending));
}

}  // namespace
}  // namespace ovanta::platform
