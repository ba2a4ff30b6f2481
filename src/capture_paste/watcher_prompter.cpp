#include "capture_paste/watcher_prompter.h"

#include "capture_paste/clipboard_watcher.h"
#include "platform/clipboard.h"

namespace ovanta::capture_paste {

WatcherPrompter::WatcherPrompter(ClipboardWatcher& watcher, platform::Clipboard& clipboard)
    : watcher_(watcher), clipboard_(clipboard) {
    soon_.setSingleShot(true);
    soon_.setInterval(0);
    QObject::connect(&soon_, &QTimer::timeout, [this] { run(); });
    keyHeldRetry_.setSingleShot(true);
    keyHeldRetry_.setInterval(kKeyHeldRetryMs);
    QObject::connect(&keyHeldRetry_, &QTimer::timeout, [this] {
        watcher_.NoteClipboardChange();
        run();
    });
    clipboard_.setChangeNotice([this] {
        watcher_.NoteClipboardChange();
        soon_.start();
    });
}

WatcherPrompter::~WatcherPrompter() {
    clipboard_.setChangeNotice({});
}

void WatcherPrompter::CommandArrived() {
    soon_.start();
}

void WatcherPrompter::TickSwitchedOn() {
    if (watcher_.HasWaitingWork()) soon_.start();
}

void WatcherPrompter::run() {
    if (watcher_.RunWaiting() == TickEnd::KeyHeld) keyHeldRetry_.start();
}

}  // namespace ovanta::capture_paste
