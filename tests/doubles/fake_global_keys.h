#pragma once

#include <QList>
#include <QSet>

#include <map>

#include "platform/global_keys.h"

namespace ovanta::testing {

// The test plays the user: press() a combination, type() keys, hold keys down.
class FakeGlobalKeys : public platform::GlobalKeys {
public:
    // The user presses a combination anywhere; true when the program had grabbed it.
    bool press(const platform::KeyCombination& keys);
    // The user types a key in another program; the observer sees it.
    void type(const platform::TypedKey& key);
    void setKeyHeld(int virtualKey, bool held);
    // Another program holds this combination: grabbing it fails.
    void takenElsewhere(const platform::KeyCombination& keys) { taken_.append(keys); }

    // Typing cannot be observed (as without the X server's record extension).
    void setObservable(bool observable) { observable_ = observable; }

    QList<platform::KeyCombination> grabbed() const;
    bool isObserving() const { return bool(observer_); }

    platform::GrabResult grab(const platform::KeyCombination& keys, std::function<void()> onPressed) override;
    void release(int grabId) override { grabs_.erase(grabId); }
    bool observeTyping(std::function<void(const platform::TypedKey&)> observer) override;
    bool isKeyHeld(int virtualKey) const override { return held_.contains(virtualKey); }

private:
    struct Grab {
        platform::KeyCombination keys;
        std::function<void()> onPressed;
    };

    std::map<int, Grab> grabs_;
    int nextId_ = 1;
    QList<platform::KeyCombination> taken_;
    std::function<void(const platform::TypedKey&)> observer_;
    bool observable_ = true;
    QSet<int> held_;
};

}  // namespace ovanta::testing
