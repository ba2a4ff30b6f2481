#pragma once

#include <QString>

#include <vector>

namespace ovanta::capture_paste {

// The most times one braced key or text is repeated ("{TAB 99999}" presses Tab this often).
inline constexpr int maxKeyRepeat = 1000;

// The count of "{NAME n}": blanks, then the leading digits (what follows them is ignored),
// at most maxKeyRepeat; 0 when there are none or the number is not positive.
int readKeyCount(QStringView text);

// The virtual-key number of a key name of the keystroke syntax ("TAB", "pgdn", "F5",
// "NUMPAD7"; any case), or 0 when the name is no key name.
int KeyCodeOfName(const QString& name);

// One step of a keystroke text.
struct KeyAction {
    enum class Kind {
        Down,   // a modifier goes down and stays down
        Up,     // a held modifier is let go
        Press,  // a key goes down and up, `repeat` times
        Type,   // the characters of `text` are typed one after another, the whole text `repeat` times
    };
    Kind kind = Kind::Press;
    int virtualKey = 0;  // Down, Up, Press
    QString text;        // Type
    int repeat = 1;      // Press, Type

    bool operator==(const KeyAction&) const = default;
};

struct KeystrokeScript {
    std::vector<KeyAction> actions;
    // False when the text ended early, at a "{" without its "}" or at a braced count that
    // is zero or no number; the actions then stop there (held modifiers are still let go).
    bool complete = true;
};

// Reads a keystroke text: "+" Shift, "^" Ctrl, "%" Alt, "#" Win (held for the next key or
// group), "(" ")" a group, "~" Enter, "{NAME}" or "{NAME n}" a named key n times, "{text}"
// or "{text n}" the text typed n times; every other character is typed. Every modifier
// that goes down comes up again within the script.
KeystrokeScript parseKeystrokes(const QString& keys);

}  // namespace ovanta::capture_paste
