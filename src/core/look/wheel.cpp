/*
 * Filters the application's wheel events for one hooked window and passes them on as whole
 * notches. The event filter feeds the accumulator, which keeps the remainder between events, and
 * calls the window's method only when a notch is full.
 */
#include "core/look/wheel.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace ovanta::core {

int WheelAccumulator::add(int delta) {
    if ((delta > 0 && pending_ < 0) || (delta < 0 && pending_ > 0)) pending_ = 0;
    pending_ += delta;
    // Division rounds towards zero: deltas of 50, 50 and 50 give 0, 0 and 1 notch, with 30 left
    // over.
    const int notches = pending_ / kNotch;
    pending_ -= notches * kNotch;
    return notches;
}

WheelHook::WheelHook(QObject* parent) : QObject(parent) {}

WheelHook::~WheelHook() {
    unhook();
}

void WheelHook::hook(QWidget* window, WheelMethod method) {
    // The filter goes in only while no window is hooked; hooking over another one just swaps the
    // target.
    if (window_.isNull() && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    window_ = window;
    method_ = std::move(method);
    accumulator_ = {};
}

void WheelHook::unhook() {
    if (!window_.isNull() && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    window_.clear();
    method_ = nullptr;
}

bool WheelHook::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel || window_.isNull()) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_.data()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const int notches = accumulator_.add(wheel->angleDelta().y());
    if (notches != 0 && method_) method_(notches * WheelAccumulator::kNotch);
    return true;
}

}  // namespace ovanta::core
