/*
 * Keeps virtual time and fires timers from it. The clock and its timers share one State: a timer
 * handle holds only an id and a weak pointer, while the due times and handlers sit in the State's
 * map. Starting a timer just notes when it is due; advance later picks the due timers one by one
 * and runs their handlers, which may start, stop or destroy timers or advance the clock again.
 */
#include "doubles/fake_clock.h"

#include <map>

namespace ovanta::testing {

namespace {

struct TimerState {
    platform::TimerMode mode = platform::TimerMode::Repeating;
    std::function<void()> onTimeout;
    bool active = false;
    // Set while the handler runs, so that an advance nested in it passes this timer over.
    bool firing = false;
    int interval = 0;
    qint64 due = 0;
    quint64 startOrder = 0;
    quint64 generation = 0;  // bumped by start() and stop(), so a handler's own restart wins
};

}  // namespace

struct FakeClock::State {
    qint64 elapsed = 0;
    std::map<int, TimerState> timers;
    int nextId = 1;
    quint64 nextStartOrder = 0;
};

namespace {

// A handle that may outlive its clock: once the State is gone, start and stop do nothing and
// isActive is false.
class FakeTimer : public platform::Timer {
public:
    FakeTimer(std::weak_ptr<FakeClock::State> clock, int id) : clock_(std::move(clock)), id_(id) {}
    ~FakeTimer() override {
        if (auto clock = clock_.lock()) clock->timers.erase(id_);
    }

    void start(int intervalMs) override {
        auto clock = clock_.lock();
        if (!clock) return;
        auto it = clock->timers.find(id_);
        if (it == clock->timers.end()) return;
        TimerState& timer = it->second;
        timer.interval = std::max(0, intervalMs);
        timer.due = clock->elapsed + timer.interval;
        // A restart takes a new number, so the timer goes behind others already waiting for the
        // same moment.
        timer.startOrder = clock->nextStartOrder++;
        timer.active = true;
        ++timer.generation;
    }

    void stop() override {
        auto clock = clock_.lock();
        if (!clock) return;
        auto it = clock->timers.find(id_);
        if (it == clock->timers.end()) return;
        it->second.active = false;
        ++it->second.generation;
    }

    bool isActive() const override {
        auto clock = clock_.lock();
        if (!clock) return false;
        auto it = clock->timers.find(id_);
        return it != clock->timers.end() && it->second.active;
    }

private:
    std::weak_ptr<FakeClock::State> clock_;
    int id_;
};

}  // namespace

FakeClock::FakeClock(const QDateTime& start) : state_(std::make_shared<State>()), wallStart_(start) {}

FakeClock::~FakeClock() = default;

QDateTime FakeClock::now() const {
    return wallStart_.addMSecs(state_->elapsed);
}

qint64 FakeClock::monotonicMs() const {
    return state_->elapsed;
}

void FakeClock::pauseMs(int ms) {
    pauses_.append(ms);
    advance(std::max(0, ms));
}

void FakeClock::sleepMs(int ms) {
    sleeps_.append(ms);
    // Moves time without looking at the timers. Those now overdue stay queued, and even advance(0)
    // fires them.
    state_->elapsed += std::max(0, ms);
}

std::unique_ptr<platform::Timer> FakeClock::makeTimer(platform::TimerMode mode,
                                                      std::function<void()> onTimeout) {
    const int id = state_->nextId++;
    TimerState& timer = state_->timers[id];
    timer.mode = mode;
    timer.onTimeout = std::move(onTimeout);
    return std::make_unique<FakeTimer>(state_, id);
}

void FakeClock::advance(qint64 ms) {
    // Keep the state alive even if the clock's owner lets go of it inside a handler.
    const std::shared_ptr<State> state = state_;
    const qint64 until = state->elapsed + std::max<qint64>(0, ms);
    for (;;) {
        int nextId = 0;
        const TimerState* next = nullptr;
        // Searched afresh in each round, because the last handler may have changed the map or the
        // due times.
        for (const auto& [id, timer] : state->timers) {
            if (!timer.active || timer.firing || timer.due > until) continue;
            if (!next || timer.due < next->due ||
                (timer.due == next->due && timer.startOrder < next->startOrder)) {
                next = &timer;
                nextId = id;
            }
        }
        if (!next) break;
        // After a sleep the due time can lie in the past; time must not run back to it.
        state->elapsed = std::max(state->elapsed, next->due);

        TimerState& timer = state->timers[nextId];
        const qint64 firedAt = state->elapsed;
        // Cleared before the handler runs, so a start() inside it can make the timer active again.
        if (timer.mode == platform::TimerMode::SingleShot) timer.active = false;
        timer.firing = true;
        const quint64 generation = timer.generation;
        // A copy: the handler may destroy its own timer.
        const std::function<void()> onTimeout = timer.onTimeout;
        if (onTimeout) onTimeout();

        auto it = state->timers.find(nextId);
        if (it == state->timers.end()) continue;
        TimerState& after = it->second;
        after.firing = false;
        // A changed generation means the handler called start() or stop(); its choice stands and
        // no new due time is set here.
        if (after.generation != generation || !after.active) continue;
        const int step = std::max(1, after.interval);
        after.due = firedAt + step;
        // A handler that took longer than the interval costs the missed rounds. Fired at 100 with
        // interval 10, and paused for 35 inside, the timer is next due at 145, not 110.
        if (after.due <= state->elapsed && state->elapsed > firedAt) after.due = state->elapsed + step;
    }
    // A pause inside a handler may already have gone past the goal, so the later time is kept.
    state->elapsed = std::max(state->elapsed, until);
}

void FakeClock::setNow(const QDateTime& wallTime) {
    // Takes off the time already elapsed, since now() adds it back: 12:00:00 set after 5000 ms
    // stores 11:59:55.
    wallStart_ = wallTime.addMSecs(-state_->elapsed);
}

int FakeClock::activeTimerCount() const {
    int count = 0;
    for (const auto& [id, timer] : state_->timers) count += timer.active ? 1 : 0;
    return count;
}

}  // namespace ovanta::testing
