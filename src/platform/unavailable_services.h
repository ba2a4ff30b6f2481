#pragma once

#include "platform/clipboard.h"
#include "platform/global_keys.h"
#include "platform/key_injector.h"
#include "platform/window_system.h"

namespace ovanta::platform {

// Stand-ins for the services whose X11 implementation is not built yet. They fail soft:
// nothing happens, every query answers "nothing there", every action reports failure.

// Always empty; writes fail with Other. Format registration works, so start-up can
// register its formats.
class UnavailableClipboard : public Clipboard {
public:
    quint32 sequenceNumber() const override { return 0; }
    ClipboardResult<QList<quint32>> formats() override { return {}; }
    ClipboardResult<QByteArray> data(quint32) override { return {{}, ClipboardError::FormatAbsent}; }
    using Clipboard::setContents;
    ClipboardError setContents(const QList<ClipboardBlock>&, quint32) override { return ClipboardError::Other; }
    quint32 changeTime() const override { return 0; }
    bool ownsContents() const override { return false; }
    // No clipboard, so no other program ever takes it.
    void setChangeNotice(std::function<void()>) override {}
    ClipboardOwner owner() override { return {}; }
    bool endOwnerProgram(const ClipboardOwner&) override { return false; }
    void setAnswerWaitMs(qint64) override {}
    quint32 registerFormat(const QString& name) override { return table_.registerFormat(name); }
    QString formatName(quint32 format) const override { return table_.formatName(format); }

private:
    ClipboardFormatTable table_;
};

class UnavailableKeyInjector : public KeyInjector {
public:
    bool keyDown(int) override { return false; }
    bool keyUp(int) override { return false; }
    bool typeText(const QString&) override { return false; }
    bool moveMouse(const QPoint&) override { return false; }
    bool clickMouse(MouseButton) override { return false; }
    bool isLockOn(int) override { return false; }
};

// Every grab is refused; no typing is ever observed; no key is held.
class UnavailableGlobalKeys : public GlobalKeys {
public:
    GrabResult grab(const KeyCombination&, std::function<void()>) override {
        return {0, GrabError::Unavailable};
    }
    void release(int) override {}
    bool observeTyping(std::function<void(const TypedKey&)>) override { return false; }
    bool isKeyHeld(int) const override { return false; }
};

// No window is in front, so nothing becomes the paste target.
class UnavailableWindowSystem : public WindowSystem {
public:
    WindowId foregroundWindow() override { return 0; }
    QString windowTitle(WindowId) override { return {}; }
    WindowId parentWindow(WindowId) override { return 0; }
    qint64 windowProcessId(WindowId) override { return 0; }
    QString windowProcessName(WindowId) override { return {}; }
    bool requestActivation(WindowId) override { return false; }
    bool hasKeyboardFocus(WindowId) override { return false; }
    bool minimizeWindow(WindowId) override { return false; }
    bool restoreWindow(WindowId) override { return false; }
    bool setWindowMaximized(WindowId, bool) override { return false; }
    bool setWindowAbove(WindowId, bool) override { return false; }
    bool requestCloseWindow(WindowId) override { return false; }
    bool windowExists(WindowId) override { return false; }
    QRect windowGeometry(WindowId) override { return {}; }
    bool windowAllowsMinimize(WindowId) override { return false; }
    bool isWindowMinimized(WindowId) override { return false; }
    WindowId topLevelWindowAt(const QPoint&) override { return 0; }
    QPoint cursorPosition() override { return {}; }
    bool isOwnWindow(WindowId) override { return false; }
    bool isDesktopWindow(WindowId) override { return false; }
};

}  // namespace ovanta::platform
