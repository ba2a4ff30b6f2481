#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "capture_paste/capture_rig.h"
#include "capture_paste/watcher_prompter.h"

namespace {

using namespace ovanta;
using core::MainWindowTimer;
using ovanta::testing::CaptureRig;

bool eventsUntil(const std::function<bool()>& done, int timeoutMs = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(WatcherPrompter, AChangeIsCapturedFromTheEventLoopOnceNothingHoldsItOff) {
    CaptureRig rig;
    rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
    {
        capture_paste::WatcherPrompter prompter(*rig.watcher, rig.fake.clipboard);
        rig.fake.globalKeys.setKeyHeld(88, true);
        rig.copyText("cut");
        EXPECT_FALSE(rig.hasSlot(0)) << "not inside the notice";
        QCoreApplication::processEvents();
        EXPECT_FALSE(rig.hasSlot(0)) << "X is held";
        rig.fake.globalKeys.setKeyHeld(88, false);
        EXPECT_TRUE(eventsUntil([&] { return rig.hasSlot(0); }));

        // A paste holds the tick off; switched on again, the waiting copy is captured.
        rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, false);
        rig.copyText("during a paste");
        eventsUntil([] { return false; }, 100);
        EXPECT_FALSE(rig.hasSlot(1));
        rig.mainWindow.SetTimerEnabled(MainWindowTimer::ClipboardWatch, true);
        prompter.TickSwitchedOn();
        EXPECT_TRUE(eventsUntil([&] { return rig.hasSlot(1); }));

        rig.inbox.Post("show");
        prompter.CommandArrived();
        EXPECT_TRUE(eventsUntil([&] { return rig.mainWindow.log.count("Activate") == 1; }));
    }
    EXPECT_FALSE(rig.fake.clipboard.hasChangeNotice());
}

}  // namespace
