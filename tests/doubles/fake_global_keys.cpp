#include "doubles/fake_global_keys.h"

namespace ovanta::testing {

bool FakeGlobalKeys::press(const platform::KeyCombination& keys) {
    for (const auto& [id, grab] : grabs_) {
        if (grab.keys == keys) {
            const std::function<void()> onPressed = grab.onPressed;  // it may release itself
            if (onPressed) onPressed();
            return true;
        }
    }
    return false;
}

void FakeGlobalKeys::type(const platform::TypedKey& key) {
    if (key.pressed)
        held_.insert(key.virtualKey);
    else
        held_.remove(key.virtualKey);
    if (observer_) {
        const auto observer = observer_;  // it may stop observing
        observer(key);
    }
}

void FakeGlobalKeys::setKeyHeld(int virtualKey, bool held) {
    if (held)
        held_.insert(virtualKey);
    else
        held_.remove(virtualKey);
}

QList<platform::KeyCombination> FakeGlobalKeys::grabbed() const {
    QList<platform::KeyCombination> all;
    for (const auto& [id, grab] : grabs_) all.append(grab.keys);
    return all;
}

platform::GrabResult FakeGlobalKeys::grab(const platform::KeyCombination& keys,
                                          std::function<void()> onPressed) {
    if (taken_.contains(keys)) return {0, platform::GrabError::TakenElsewhere};
    for (const auto& [id, grab] : grabs_) {
        if (grab.keys == keys) return {0, platform::GrabError::TakenElsewhere};
    }
    const int id = nextId_++;
    grabs_[id] = {keys, std::move(onPressed)};
    return {id, platform::GrabError::None};
}

bool FakeGlobalKeys::observeTyping(std::function<void(const platform::TypedKey&)> observer) {
    if (!observable_) {
        observer_ = {};
        return false;
    }
    observer_ = std::move(observer);
    return true;
}

}  // namespace ovanta::testing
