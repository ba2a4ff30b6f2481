#include "platform/linux/linux_pointer_edges.h"

#include <QSocketNotifier>

#include "platform/linux/x11_display.h"

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace ovanta::platform {

struct LinuxPointerEdges::Connection {
    X11Display display;
    int xiOpcode = 0;
    std::unique_ptr<QSocketNotifier> notifier;
};

LinuxPointerEdges::LinuxPointerEdges() = default;

LinuxPointerEdges::~LinuxPointerEdges() = default;

void LinuxPointerEdges::open() {
    if (tried_) return;
    tried_ = true;
    X11Display display = openQuietX11Display();
    if (!display) return;
    Display* d = display.get();
    int opcode = 0, firstEvent = 0, firstError = 0;
    if (!XQueryExtension(d, "XInputExtension", &opcode, &firstEvent, &firstError)) return;
    // Raw events reach the root window whatever holds a grab from 2.1 on.
    int major = 2, minor = 2;
    if (XIQueryVersion(d, &major, &minor) != Success || (major == 2 && minor < 1)) return;
    auto connection = std::make_unique<Connection>();
    connection->xiOpcode = opcode;
    connection->notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(d), QSocketNotifier::Read);
    QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, [this] { drain(); });
    connection->display = std::move(display);
    connection_ = std::move(connection);
}

bool LinuxPointerEdges::available() {
    open();
    return connection_ != nullptr;
}

void LinuxPointerEdges::watch(std::vector<QRect> areas, std::function<void()> onReached) {
    if (!available()) return;
    areas_ = std::move(areas);
    onReached_ = std::move(onReached);
    select(!areas_.empty());
}

void LinuxPointerEdges::stop() {
    areas_.clear();
    onReached_ = nullptr;
    if (connection_) select(false);
}

void LinuxPointerEdges::select(bool on) {
    if (on == selected_) return;
    Display* d = connection_->display.get();
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, int(sizeof bits), bits};
    XISelectEvents(d, DefaultRootWindow(d), &mask, 1);
    XFlush(d);
    selected_ = on;
}

void LinuxPointerEdges::drain() {
    Display* d = connection_->display.get();
    bool moved = false;
    while (XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        if (event.xcookie.type == GenericEvent && event.xcookie.extension == connection_->xiOpcode)
            moved = true;
    }
    // Events already on their way after a stop are dropped.
    if (!moved || !onReached_) return;
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int buttons = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rootX, &rootY, &windowX, &windowY, &buttons))
        return;
    for (const QRect& area : areas_) {
        if (!area.contains(rootX, rootY)) continue;
        // The call may stop or change the watch.
        const std::function<void()> reached = onReached_;
        reached();
        return;
    }
}

}  // namespace ovanta::platform
