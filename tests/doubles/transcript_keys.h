#pragma once

#include <QSet>
#include <QString>

#include <functional>

#include "platform/clipboard.h"
#include "platform/key_injector.h"

namespace ovanta::testing {

// Keys written as one readable text, in the order they were sent: named keys as "{RIGHT}",
// "{TAB}", ...; typed characters as they are; a paste (Ctrl+V or Shift+Insert) as the
// clipboard's text at that moment in square brackets; a copy (Ctrl+C) as "[copy]", after
// which onCopy runs. Lock keys are left out.
class TranscriptKeys : public platform::KeyInjector {
public:
    explicit TranscriptKeys(platform::Clipboard& clipboard) : clipboard_(clipboard) {}

    QString transcript;
    std::function<void()> onCopy;
    // Runs for every named key press (by virtual key), after it is written down.
    std::function<void(int virtualKey)> onKey;

    bool keyDown(int virtualKey) override;
    bool keyUp(int virtualKey) override;
    bool typeText(const QString& text) override;
    bool moveMouse(const QPoint&) override { return true; }
    bool clickMouse(platform::MouseButton) override { return true; }
    bool isLockOn(int) override { return false; }

private:
    void paste();

    platform::Clipboard& clipboard_;
    QSet<int> held_;
};

}  // namespace ovanta::testing
