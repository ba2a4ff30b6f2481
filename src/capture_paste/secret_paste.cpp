/*
 * Limits how long a pasted secret stays on the clipboard. rememberContents saves the program's own
 * earlier contents before the secret goes on, pasted starts a single-shot timer, and takeOff runs
 * when it fires. The three share the saved blocks and a copy of the secret, which tells takeOff
 * whether the clipboard still holds it.
 */
#include "capture_paste/secret_paste.h"

#include "capture_paste/clipboard_watcher.h"
#include "core/clipboard/clipboard_guard.h"

namespace ovanta::capture_paste {

namespace {

void wipe(QByteArray& bytes) {
    bytes.fill('\0');
    bytes.clear();
}

}  // namespace

SecretPaste::SecretPaste(core::ClipboardGuard& guard, platform::Clock& clock)
    : guard_(guard), timer_(clock.makeTimer(platform::TimerMode::SingleShot, [this] { takeOff(); })) {}

void SecretPaste::rememberContents() {
    // A secret still waiting to come off is replaced now: what it replaced stays the one to restore.
    if (timer_->isActive()) {
        timer_->stop();
        wipe(secret_);
        return;
    }
    previous_.clear();
    previousOwn_ = guard_.clipboard().ownsContents();
    if (!previousOwn_) return;
    const platform::ClipboardResult<QList<quint32>> formats = guard_.formats();
    if (!formats.ok()) {
        previousOwn_ = false;
        return;
    }
    for (quint32 format : formats.value) {
        const platform::ClipboardResult<QByteArray> data = guard_.data(format);
        // A format that cannot be read is left out; the others are still kept.
        if (data.ok()) previous_.append({format, data.value});
    }
}

platform::ClipboardBlock SecretPaste::hintBlock() {
    return {guard_.clipboard().registerFormat(QLatin1String(kPasswordHintFormat)),
            QByteArrayLiteral("secret")};
}

void SecretPaste::pasted(const QByteArray& textBlock) {
    secret_ = textBlock;
    timer_->start(kTakeOffAfterMs);
}

void SecretPaste::takeOff() {
    timer_->stop();
    platform::Clipboard& clipboard = guard_.clipboard();
    bool stillThere = false;
    if (clipboard.ownsContents()) {
        const platform::ClipboardResult<QByteArray> text =
            guard_.data(platform::clipboard_format::UnicodeText);
        stillThere = text.ok() && text.value == secret_;
    }
    // The comparison above needs the secret, so it is erased only now.
    wipe(secret_);
    // A text copied in the meantime differs from the secret and stays untouched. With nothing
    // kept, an empty list replaces the secret.
    if (stillThere) guard_.setContents(previousOwn_ ? previous_ : QList<platform::ClipboardBlock>{});
    previous_.clear();
    previousOwn_ = false;
}

}  // namespace ovanta::capture_paste
