#pragma once

#include <QPointF>

#include <memory>

#include "core/look/tips_layout.h"

namespace ovanta::platform {
class Clock;
class Timer;
}  // namespace ovanta::platform

namespace ovanta::core {

struct SettingsRecord;

// The control that asks for a tip as its mouse-move does.
struct TipAsk {
    qint32 TabIndex = -1;
    qint32 Top = 0;  // twips; the fingers and paste letters are told apart by it
    enum class Source {
        Control,      // a new source when its TabIndex differs
        Finger,       // when its Top differs; it keeps the TabIndex of the last source
        PasteLetter,  // when either differs
    } Kind = Source::Control;
    QString Text;
    TwipsBox Rect;          // screen twips
    ColorRef AltColor = 0;  // 0 yellow, 30 green
};

// The one tip timer of the program (TimerTips, 50 ms) and the tip request every hovered
// control makes. The timer counts ticks for one source; a yellow tip shows after 3 ticks, a
// green one after 33, and the tip goes at the first tick that finds the pointer outside the
// source's rectangle. While the asked colour is switched off, the timer stops.
class TipTimer {
public:
    static constexpr int kIntervalMs = 50;

    // What a tick asks of the window that shows tips.
    class Display {
    public:
        virtual ~Display() = default;
        virtual TwipsPoint PointerTwips() = 0;
        virtual void ShowTip() = 0;   // the Tips window loaded from the request, without the focus
        virtual void CloseTip() = 0;  // the Tips window unloaded
    };

    TipTimer(TipRequest& request, const SettingsRecord& settings, platform::Clock& clock, Display& display);
    ~TipTimer();

    // The five-step request.
    void Request(const TipAsk& ask);
    // The tip and its timer end (a command acts, a window closes).
    void Stop();
    bool running() const;
    int ticks() const { return TipTicks; }

    // One tick of the timer.
    void Tick();

private:
    bool colourSwitchedOff() const;

    TipRequest& r_;
    const SettingsRecord& settings_;
    Display& display_;
    std::unique_ptr<platform::Timer> timer_;
    int TipTicks = 0;
    qint32 TipTicksTabIndex = -1;
};

}  // namespace ovanta::core
