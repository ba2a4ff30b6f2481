#pragma once

#include <QByteArray>
#include <QList>

#include <memory>

#include "platform/clipboard.h"
#include "platform/clock.h"

namespace ovanta::core {
class ClipboardGuard;
}

namespace ovanta::capture_paste {

// A deciphered clip on the clipboard: marked as a secret, which clipboard histories skip, and
// taken off again a while after its paste, so it does not lie there for any program to read.
class SecretPaste {
public:
    static constexpr int kTakeOffAfterMs = 5000;

    SecretPaste(core::ClipboardGuard& guard, platform::Clock& clock);
    SecretPaste(const SecretPaste&) = delete;
    SecretPaste& operator=(const SecretPaste&) = delete;

    // Just before the secret goes on: what the clipboard holds is kept when it is the program's
    // own (as another program's would be served by that program, it cannot be kept).
    void rememberContents();
    // The block that marks the secret.
    platform::ClipboardBlock hintBlock();
    // The secret's text block went on and its paste keystroke was sent: the clock starts.
    void pasted(const QByteArray& textBlock);

private:
    void takeOff();

    core::ClipboardGuard& guard_;
    std::unique_ptr<platform::Timer> timer_;
    QList<platform::ClipboardBlock> previous_;
    bool previousOwn_ = false;
    QByteArray secret_;
};

}  // namespace ovanta::capture_paste
