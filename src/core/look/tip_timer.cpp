/*
 * Times hover tips: a control's ask is written into the shared request, and a repeating timer
 * counts ticks until the tip is due or the pointer is found outside the target box. Request fills
 * the fields and starts the timer; Tick reads them back and drives the display.
 */
#include "core/look/tip_timer.h"

#include <cmath>

#include "core/formats/settings_record.h"
#include "platform/clock.h"

namespace ovanta::core {

namespace {
constexpr int kMaxTicks = 10000;
}

TipTimer::TipTimer(TipRequest& request, const SettingsRecord& settings, platform::Clock& clock,
                   Display& display)
    : r_(request),
      settings_(settings),
      display_(display),
      timer_(clock.makeTimer(platform::TimerMode::Repeating, [this] { Tick(); })) {}

TipTimer::~TipTimer() = default;

bool TipTimer::running() const {
    return timer_->isActive();
}

bool TipTimer::colourSwitchedOff() const {
    // Green is any value above 0; 0 and below, -1 included, go by the yellow switch.
    return (settings_.GreenPopupHelp == 1 && r_.TipAltColor > 0) ||
           (settings_.YellowPopupHelp == 1 && r_.TipAltColor <= 0);
}

void TipTimer::Request(const TipAsk& ask) {
    const qint32 top = qint32(std::lround(ask.Top));
    bool newSource = false;
    switch (ask.Kind) {
        case TipAsk::Source::Control:
            newSource = ask.TabIndex != r_.TipSourceTabIndex;
            break;
        case TipAsk::Source::Finger:
            newSource = top != r_.TipSourceTop;
            break;
        case TipAsk::Source::PasteLetter:
            newSource = ask.TabIndex != r_.TipSourceTabIndex || top != r_.TipSourceTop;
            break;
    }
    if (newSource) {
        timer_->stop();
        display_.CloseTip();
    }
    // Written only after CloseTip: a TipsWindow destroyed on this request clears its colour and
    // source, which would wipe values stored earlier.
    if (ask.Kind != TipAsk::Source::Finger) r_.TipSourceTabIndex = ask.TabIndex;
    r_.TipSourceTop = top;
    r_.TipText = ask.Text;
    r_.TipTargetRect = ask.Rect;
    r_.TipAltColor = ask.AltColor;
    // A colour switched off asks for no ticks at all.
    if (colourSwitchedOff()) {
        timer_->stop();
    } else if (!timer_->isActive()) {
        timer_->start(kIntervalMs);
    }
}

void TipTimer::Stop() {
    timer_->stop();
    display_.CloseTip();
}

void TipTimer::Tick() {
    if (colourSwitchedOff()) {
        timer_->stop();
        return;
    }
    if (r_.TipAltColor == -1) r_.TipAltColor = 0;
    if (r_.TipSourceTabIndex != TipTicksTabIndex) TipTicks = 0;
    TipTicksTabIndex = r_.TipSourceTabIndex;
    if (TipTicks < kMaxTicks) ++TipTicks;
    const TwipsPoint mouse = display_.PointerTwips();
    // With an AltColor of 30, ticks 1 to 32 end here, so a pointer that left early is noticed only
    // at tick 33.
    if (TipTicks < r_.TipAltColor + 3) return;
    const TwipsBox& box = r_.TipTargetRect;
    if (mouse.Y < box.Top || mouse.Y > box.bottom() || mouse.X < box.Left || mouse.X > box.right()) {
        // With the source forgotten and the count at 0, the same control has to ask again and wait
        // its full ticks.
        r_.TipSourceTabIndex = -1;
        r_.TipSourceTop = 0;
        TipTicks = 0;
        timer_->stop();
        display_.CloseTip();
        return;
    }
    display_.ShowTip();
}

}  // namespace ovanta::core
