#pragma once

#include <QString>

#include <functional>

#include "platform/result.h"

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

// A key the user pressed or released in any program, or a mouse button pressed (virtual
// keys 1, 2 and 4, pressed only).
struct TypedKey {
    int virtualKey = 0;
    bool pressed = true;
    // The character the key gives with the lock keys as they are and without Shift or other
    // modifiers; "" when it gives none.
    QString text;
    bool deadKey = false;  // a dead key: it gives its character with the next key
    // Modifiers held when the event happened (the key itself aside): either Shift, either
    // Ctrl, either Alt, the left Windows key.
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool leftWin = false;
};

enum class GrabError {
    None,
    TakenElsewhere,  // another program (or another grab of this one) holds the combination
    Unavailable,     // no keyboard to grab from, or a key the keyboard does not have
};

// A grab's id for release(); 0 unless ok().
using GrabResult = Result<int, GrabError>;

// The keyboard of the whole desktop: combinations taken from every program, keys the
// user types anywhere, and which keys are down. The program's own synthesized keys are
// never reported as typed.
class GlobalKeys {
public:
    virtual ~GlobalKeys() = default;

    // Takes the combination so it no longer reaches other programs, whatever the lock keys;
    // onPressed runs on each press.
    virtual GrabResult grab(const KeyCombination& keys, std::function<void()> onPressed) = 0;
    virtual void release(int grabId) = 0;

    // Reports every typed key (the keys of taken combinations too) until called with an
    // empty function. False when typing cannot be observed here.
    virtual bool observeTyping(std::function<void(const TypedKey&)> observer) = 0;

    virtual bool isKeyHeld(int virtualKey) const = 0;
};

}  // namespace ovanta::platform
