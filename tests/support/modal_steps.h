#pragma once

#include <QObject>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ovanta::testing {

// Steps run by a timer, one after the other, each when it can act: they go on inside the modal
// loops of the menus and dialogs that an earlier step opened. A step answers true once it acted.
class ModalSteps {
public:
    explicit ModalSteps(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {
        timer_.setInterval(100);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_ || done()) return;
            busy_ = true;
            if (steps_[next_]()) ++next_;
            busy_ = false;
        });
        timer_.start();
    }
    bool done() const { return next_ >= steps_.size(); }
    std::size_t next() const { return next_; }

private:
    std::vector<std::function<bool()>> steps_;
    std::size_t next_ = 0;
    bool busy_ = false;
    QTimer timer_;
};

}  // namespace ovanta::testing
