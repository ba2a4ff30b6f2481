/*
 * Clicks a fake tray and checks what the planner's icon then asks of the planner window. The icon
 * reads three answers from the window, minimised, in front and editor open, and responds with at
 * most one call, which the fake window records. A fake clock drives the guard that ignores a click
 * following too soon.
 */
#include "year_planner/planner_tray_icon.h"

#include <gtest/gtest.h>

#include "doubles/fake_clock.h"
#include "doubles/fake_tray.h"

namespace {

using namespace ovanta::year_planner;

class FakePlannerWindow : public PlannerTrayWindow {
public:
    // Set by the test alone: the recorded calls do not change these answers.
    bool isMinimised = false;
    bool isInFront = false;
    bool isEditorOpen = false;
    QStringList calls;
    bool minimised() override { return isMinimised; }
    bool inFront() override { return isInFront; }
    bool editorOpen() override { return isEditorOpen; }
    void restore() override { calls << "restore"; }
    void minimise() override { calls << "minimise"; }
    void bringToFront() override { calls << "bringToFront"; }
};

TEST(PlannerTrayIconClicks, RestoreMinimiseOrBringForwardByThePlannersState) {
    struct Case {
        bool minimised;
        bool inFront;
        bool editorOpen;
        QStringList calls;
    };
    const Case cases[] = {
        {true, false, false, {"restore"}},
        {false, true, false, {"minimise"}},
        {false, true, true, {}},
        {false, false, false, {"bringToFront"}},
    };
    for (const Case& c : cases) {
        ovanta::testing::FakeTray tray;
        ovanta::testing::FakeClock clock;
        FakePlannerWindow window;
        window.isMinimised = c.minimised;
        window.isInFront = c.inFront;
        window.isEditorOpen = c.editorOpen;
        PlannerTrayIcon icon(tray, clock, window);
        icon.add(QIcon());
        tray.leftClick();
        EXPECT_EQ(window.calls, c.calls);
    }
}

TEST(PlannerTrayIconClicks, ASecondClickWithinHalfASecondDoesNothing) {
    ovanta::testing::FakeTray tray;
    ovanta::testing::FakeClock clock;
    FakePlannerWindow window;
    PlannerTrayIcon icon(tray, clock, window);
    icon.add(QIcon());
    tray.leftClick();
    clock.advance(PlannerTrayIcon::kDClickMs - 1);
    tray.rightClick(QPoint(5, 5));
    // The right click is held back by the left one before it, so both buttons share one guard.
    EXPECT_EQ(window.calls, QStringList{"bringToFront"});
    // The full interval has now passed since the first click. The ignored click, 1 ms ago, did not
    // restart it.
    clock.advance(1);
    tray.rightClick(QPoint(5, 5));
    EXPECT_EQ(window.calls, (QStringList{"bringToFront", "bringToFront"}));
    icon.remove();
    EXPECT_FALSE(tray.visible());
}

}  // namespace
