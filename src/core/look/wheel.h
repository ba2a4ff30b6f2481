#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace ovanta::core {

// Turns wheel and touchpad deltas into whole wheel notches. A touchpad reports a turn in many
// small deltas; they are added up so that a swipe scrolls as far as the same turn of a wheel.
class WheelAccumulator {
public:
    static constexpr int kNotch = 120;  // one notch of a wheel, in eighths of a degree

    // Adds one delta (positive away from the user); returns the whole notches to act on now
    // (signed). A turn in the other direction drops what was left of the last one.
    int add(int delta);
    int pending() const { return pending_; }

private:
    int pending_ = 0;
};

// Takes every wheel turn over a window (its own widgets included) and hands it to the
// window's wheel method as a delta of whole notches times 120; the turn goes no further.
// Hooking again replaces the method; unhook() or destruction gives the wheel back.
class WheelHook : public QObject {
    Q_OBJECT
public:
    using WheelMethod = std::function<void(int wheelDelta)>;

    explicit WheelHook(QObject* parent = nullptr);
    ~WheelHook() override;

    void hook(QWidget* window, WheelMethod method);
    void unhook();
    bool hooked() const { return !window_.isNull(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    WheelMethod method_;
    WheelAccumulator accumulator_;
};

}  // namespace ovanta::core
