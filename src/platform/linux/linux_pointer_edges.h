#pragma once

#include <memory>

#include "platform/pointer_edges.h"

namespace ovanta::platform {

// The pointer's moves from XInput 2 raw motion on a connection of its own: events come only
// while the pointer moves and only while watched; where the position then lies in an area,
// the watcher is called.
class LinuxPointerEdges : public PointerEdges {
public:
    LinuxPointerEdges();
    ~LinuxPointerEdges() override;

    bool available() override;
    void watch(std::vector<QRect> areas, std::function<void()> onReached) override;
    void stop() override;

private:
    struct Connection;
    void open();
    void select(bool on);
    void drain();

    std::unique_ptr<Connection> connection_;
    bool tried_ = false;
    bool selected_ = false;
    std::vector<QRect> areas_;
    std::function<void()> onReached_;
};

}  // namespace ovanta::platform
