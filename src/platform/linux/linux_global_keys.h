#pragma once

#include <memory>

#include "platform/global_keys.h"

namespace ovanta::platform {

class LinuxKeyInjector;

// The desktop's keyboard through the X server, over connections of its own (made on first
// use; their events are read in the Qt event loop):
// - grab() takes a combination with XGrabKey on the root window, once for every state of
//   Caps Lock, Num Lock and Scroll Lock; a combination another client holds fails with
//   TakenElsewhere;
// - observeTyping() reports the keyboard's key events and mouse-button presses through the
//   RECORD extension. Keys that `injector` sends are recognised by the XTest request that
//   makes each of them (recorded from the injector's connection alone, just before the
//   event it makes) and never reported;
// - isKeyHeld() asks the server's key map.
// Without an X server every grab is Unavailable, nothing is observed and no key is held.
class LinuxGlobalKeys : public GlobalKeys {
public:
    explicit LinuxGlobalKeys(LinuxKeyInjector* injector = nullptr);
    ~LinuxGlobalKeys() override;
    LinuxGlobalKeys(const LinuxGlobalKeys&) = delete;
    LinuxGlobalKeys& operator=(const LinuxGlobalKeys&) = delete;

    GrabResult grab(const KeyCombination& keys, std::function<void()> onPressed) override;
    void release(int grabId) override;
    bool observeTyping(std::function<void(const TypedKey&)> observer) override;
    bool isKeyHeld(int virtualKey) const override;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ovanta::platform
