#pragma once

#include <QTimer>

namespace ovanta::platform {
class Clipboard;
}

namespace ovanta::capture_paste {

class ClipboardWatcher;

// Lets the watcher act as soon as something waits for it, not at its next tick: a clipboard
// change told by the desktop, a second instance's command, or the tick's timer switched on
// again after a paste or a tick held it off. The watcher runs from the event loop, never
// inside the code that told of the change.
class WatcherPrompter {
public:
    // While C or X is held the capture is put off; it is tried again this often until the key
    // is released or the tick has captured.
    static constexpr int kKeyHeldRetryMs = 50;

    WatcherPrompter(ClipboardWatcher& watcher, platform::Clipboard& clipboard);
    ~WatcherPrompter();
    WatcherPrompter(const WatcherPrompter&) = delete;
    WatcherPrompter& operator=(const WatcherPrompter&) = delete;

    void CommandArrived();
    void TickSwitchedOn();

private:
    void run();

    ClipboardWatcher& watcher_;
    platform::Clipboard& clipboard_;
    QTimer soon_;
    QTimer keyHeldRetry_;
};

}  // namespace ovanta::capture_paste
