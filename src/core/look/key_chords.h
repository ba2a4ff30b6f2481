#pragma once

#include <QObject>

#include <optional>
#include <utility>
#include <vector>

namespace ovanta::core {

// A key is read with the modifiers held when it went down, kept until it comes up: people and
// tools (xdotool's "key ctrl+f") often let go of Ctrl, Alt or Shift before the letter, and its
// release must then still mean the chord, never the bare letter. Keys and modifiers are the
// caller's numbers.
class KeyChords {
public:
    // A key went down. A repeat of a held key keeps the modifiers of its first press.
    void pressed(int key, int modifiers, bool autoRepeat);
    // The modifiers of the key's press; a release that is no repeat forgets the key. None when
    // the press was not seen (it went down in another program).
    std::optional<int> released(int key, bool autoRepeat);
    // Every key forgotten: the keys held now come up in another program.
    void clear() { held_.clear(); }
    bool anyHeld() const { return !held_.empty(); }

private:
    std::vector<std::pair<int, int>> held_;
};

// The application's one filter that gives every key release the modifiers of its key's press,
// so that every window that acts on key-up reads the chord. Modifier keys pass as they are.
class KeysReadAtKeyDown : public QObject {
public:
    // Puts the filter in front of the application's other filters (made once, owned by the
    // application). A window that filters the application's keys calls it after installing its own.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeysReadAtKeyDown(QObject* parent) : QObject(parent) {}
    KeyChords chords_;
};

}  // namespace ovanta::core
