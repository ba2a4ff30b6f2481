#pragma once

#include <QPoint>

#include "platform/pointer_edges.h"

namespace ovanta::testing {

// Plays the display's pointer events: a test moves the pointer, and the watcher is called when
// it lands in a watched area. With setAvailable(false) it plays a display that cannot tell.
class FakePointerEdges : public platform::PointerEdges {
public:
    void setAvailable(bool available) { available_ = available; }
    bool available() override { return available_; }
    void watch(std::vector<QRect> areas, std::function<void()> onReached) override {
        if (!available_) return;
        areas_ = std::move(areas);
        onReached_ = std::move(onReached);
    }
    void stop() override {
        areas_.clear();
        onReached_ = nullptr;
    }

    bool watching() const { return bool(onReached_); }
    const std::vector<QRect>& areas() const { return areas_; }
    // A pointer event at `at`.
    void movePointer(QPoint at) {
        if (!onReached_) return;
        for (const QRect& area : areas_) {
            if (!area.contains(at)) continue;
            const std::function<void()> reached = onReached_;
            reached();
            return;
        }
    }

private:
    bool available_ = true;
    std::vector<QRect> areas_;
    std::function<void()> onReached_;
};

}  // namespace ovanta::testing
