#pragma once

#include <memory>

#include "platform/key_injector.h"

namespace ovanta::platform {

// Keyboard and mouse input through the X server's XTest extension, over a connection of
// its own (made on first use). Virtual keys become the keys of the current layout that
// give their keysyms; a character no key of the layout gives is typed through a keycode
// that has no key of its own, mapped to it for the purpose. Those keycodes are given back
// empty when the injector goes. Without an X server or XTest every call fails.
class LinuxKeyInjector : public KeyInjector {
public:
    LinuxKeyInjector();
    ~LinuxKeyInjector() override;
    LinuxKeyInjector(const LinuxKeyInjector&) = delete;
    LinuxKeyInjector& operator=(const LinuxKeyInjector&) = delete;

    bool keyDown(int virtualKey) override;
    bool keyUp(int virtualKey) override;
    bool typeText(const QString& text) override;
    bool moveMouse(const QPoint& screenPos) override;
    bool clickMouse(MouseButton button) override;
    bool isLockOn(int virtualKey) override;

    // A resource of the connection the keys are sent over (0 without one): the X server
    // names the connection by it, so the keyboard watcher can tell these keys from typing.
    unsigned long senderResource();

    struct Connection;

private:
    Connection* connection();
    bool sendKey(int virtualKey, bool down);

    std::unique_ptr<Connection> connection_;
    bool tried_ = false;
};

}  // namespace ovanta::platform
