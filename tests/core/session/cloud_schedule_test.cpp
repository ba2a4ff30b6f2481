#include "core/session/cloud_schedule.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using Stop = CloudClientStop;
using Timer = CloudTimerStep;

CloudTickPlan plan(Timer timer, const char* notice = "") {
    CloudTickPlan p;
    p.timer = timer;
    p.notice = QString::fromLatin1(notice);
    return p;
}

CloudTickPlan with(CloudTickPlan p, const std::function<void(CloudTickPlan&)>& change) {
    change(p);
    return p;
}

TEST(CloudSchedule, TheTickRunsOrStopsTheRefreshByModeIdleTimeAndClient) {
    struct Case {
        const char* name;
        CloudTickFacts facts;
        CloudTickPlan expected;
    };
    const auto facts = [](quint8 mode, qint64 idleMs, bool running = true, Stop stop = Stop::No,
                          quint8 delay = 0) {
        CloudTickFacts f;
        f.cloudFolder = true;
        f.clientRunning = running;
        f.stoppedByUs = stop;
        f.mode = mode;
        f.refreshDelay = delay;
        f.idleMs = idleMs;
        return f;
    };
    CloudTickFacts notCloud = facts(1, 60000);
    notCloud.cloudFolder = false;
    CloudTickFacts suspended = facts(1, 60000);
    suspended.clientSuspended = true;

    const Case cases[] = {
        {"no cloud folder", notCloud, plan(Timer::Leave)},
        {"the client is held", suspended, plan(Timer::Leave)},
        {"automatic, busy", facts(0, 10000), plan(Timer::Stop)},
        {"automatic, idle", facts(0, 10001), plan(Timer::Run, kRefreshingNotice)},
        {"automatic, longer delay", facts(0, 29000, true, Stop::No, 1), plan(Timer::Stop)},
        {"automatic, longer delay, idle", facts(0, 30001, true, Stop::No, 1),
         plan(Timer::Run, kRefreshingNotice)},
        {"continuous", facts(1, 0), plan(Timer::Run, kContinuousNotice)},
        {"off", facts(2, 900000), plan(Timer::Stop)},
        {"off lapses after a quarter hour idle", facts(2, 900001),
         with(plan(Timer::Stop), [](CloudTickPlan& p) { p.resetModeToAutomatic = true; })},
        {"running again after the program stopped it: automatic", facts(1, 0, true, Stop::ByUs),
         with(plan(Timer::Stop),
              [](CloudTickPlan& p) {
                  p.resetModeToAutomatic = true;
                  p.stoppedByUs = Stop::No;
              })},
        {"running again after the user left it off", facts(1, 0, true, Stop::LeftOff),
         with(plan(Timer::Run, kContinuousNotice), [](CloudTickPlan& p) { p.stoppedByUs = Stop::No; })},
        {"stopped by itself: ask", facts(0, 0, false),
         with(plan(Timer::Stop), [](CloudTickPlan& p) { p.askAboutStoppedClient = true; })},
        {"stopped by the program, busy", facts(0, 300000, false, Stop::ByUs), plan(Timer::Stop)},
        {"stopped by the program, idle", facts(0, 300001, false, Stop::ByUs),
         with(plan(Timer::Stop),
              [](CloudTickPlan& p) {
                  p.startClient = true;
                  p.resetModeToAutomatic = true;
              })},
        {"left off by the user", facts(0, 999999, false, Stop::LeftOff), plan(Timer::Stop)},
    };
    for (const Case& c : cases) EXPECT_EQ(planCloudTick(c.facts), c.expected) << c.name;
}

TEST(CloudSchedule, AStoppedClientIsRestartedOrLeftOffAsTheUserAnswers) {
    EXPECT_EQ(answerStoppedClient(CloudClientAnswer::RestartIt),
              with(plan(Timer::Leave), [](CloudTickPlan& p) { p.startClient = true; }));
    const CloudTickPlan leftOff =
        with(plan(Timer::Stop), [](CloudTickPlan& p) { p.stoppedByUs = Stop::LeftOff; });
    EXPECT_EQ(answerStoppedClient(CloudClientAnswer::LeaveItOff), leftOff);
    EXPECT_EQ(answerStoppedClient(CloudClientAnswer::Closed), leftOff);
    // The client came back while the notice was up: nothing is started or stopped.
    EXPECT_EQ(answerStoppedClient(CloudClientAnswer::RunningAgain), CloudTickPlan{});
}

}  // namespace
