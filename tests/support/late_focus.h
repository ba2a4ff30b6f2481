#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "doubles/fake_clock.h"
#include "doubles/fake_window_system.h"

namespace ovanta::testing {

// A window manager on a busy machine: a window brought forward gets the keyboard focus only
// afterMs later, or never for a negative afterMs. Notes how many keys had gone out by then.
class LateFocus {
public:
    LateFocus(FakeWindowSystem& windows, FakeClock& clock, platform::WindowId target, int afterMs,
              std::function<qsizetype()> keysSent)
        : timer_(clock.makeTimer(platform::TimerMode::Repeating,
                                 [&windows, &clock, target, afterMs, keysSent = std::move(keysSent), this,
                                  before = windows.activations().size()] {
                                     if (!askedAt_ && windows.activations().mid(before).contains(target))
                                         askedAt_ = clock.monotonicMs();
                                     if (askedAt_ && afterMs >= 0 && !keysBeforeFocus_ &&
                                         clock.monotonicMs() - *askedAt_ >= afterMs) {
                                         keysBeforeFocus_ = keysSent();
                                         windows.setFocus(target);
                                     }
                                 })) {
        windows.holdBackFocus();
        timer_->start(1);
    }

    // Keys sent before the focus arrived; empty while it has not.
    std::optional<qsizetype> keysBeforeFocus() const { return keysBeforeFocus_; }

private:
    std::optional<qint64> askedAt_;
    std::optional<qsizetype> keysBeforeFocus_;
    std::unique_ptr<platform::Timer> timer_;
};

}  // namespace ovanta::testing
