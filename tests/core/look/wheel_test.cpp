#include "core/look/wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

TEST(WheelAccumulator, SmallDeltasAddUpToWholeNotches) {
    const struct {
        std::vector<int> deltas;
        std::vector<int> notches;
    } cases[] = {
        {{120}, {1}},
        {{-240}, {-2}},
        {{40, 40, 40}, {0, 0, 1}},
        {{100, 100, 100}, {0, 1, 1}},
        {{60, -60, -60}, {0, 0, -1}},  // a turn back drops what was left
        {{90, -130}, {0, -1}},
    };
    for (const auto& c : cases) {
        WheelAccumulator wheel;
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            EXPECT_EQ(wheel.add(c.deltas[i]), c.notches[i]) << "delta " << i;
        }
    }
}

void sendWheel(QWidget* target, int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST(WheelHook, TurnsOverTheWindowReachItsMethodAndGoNoFurther) {
    QWidget window;
    auto* child = new QWidget(&window);
    QWidget other;
    std::vector<int> received;
    WheelHook hook;
    hook.hook(&window, [&](int delta) { received.push_back(delta); });
    sendWheel(child, 60);
    sendWheel(child, 60);
    sendWheel(&window, -240);
    sendWheel(&other, 120);
    EXPECT_EQ(received, (std::vector<int>{120, -240}));
    hook.unhook();
    sendWheel(&window, 120);
    EXPECT_EQ(received.size(), 2u);
}

}  // namespace
}  // namespace ovanta::core
