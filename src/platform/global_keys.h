#pragma once

#include <QString>

#include <functional>

namespace ovanta::platform {

// A key (Windows virtual-key number) with the modifiers that must be held with it.
struct KeyCombination {
    int virtualKey = 0;
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
    bool win = false;

    bool operator==(const KeyCombination&) const = default;
};

// A key the user pressed or released in any program.
struct TypedKey {
    int virtualKey = 0;
    bool pressed = true;
    QString text;  // the character(s) the key produced with the current layout; "" for none
};

// The keyboard of the whole desktop: combinations taken from every program, keys the
// user types anywhere, and which keys are down. The program's own synthesized keys are
// never reported as typed.
class GlobalKeys {
public:
    virtual ~GlobalKeys() = default;

    // Takes the combination so it no longer reaches other programs; onPressed runs on each
    // press. Returns an id for release(), or 0 when it is taken elsewhere or unavailable.
    virtual int grab(const KeyCombination& keys, std::function<void()> onPressed) = 0;
    virtual void release(int grabId) = 0;

    // Reports every typed key until called with an empty function.
    virtual void observeTyping(std::function<void(const TypedKey&)> observer) = 0;

    virtual bool isKeyHeld(int virtualKey) const = 0;
};

}  // namespace ovanta::platform
