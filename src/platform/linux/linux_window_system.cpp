#include "platform/linux/linux_window_system.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <optional>
#include <utility>

#include <unistd.h>

#include "platform/linux/x11_display.h"

#include <xcb/xcb.h>

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ovanta::platform {

namespace {

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

// A window property as the server gave it.
struct Property {
    std::unique_ptr<unsigned char, XFreeDeleter> data;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;

    // Format-32 items come as longs, whatever their size on the wire.
    std::optional<unsigned long> firstLong() const {
        if (format != 32 || count == 0) return std::nullopt;
        return reinterpret_cast<const unsigned long*>(data.get())[0];
    }
    QByteArray bytes() const {
        if (format != 8) return {};
        return QByteArray(reinterpret_cast<const char*>(data.get()), qsizetype(count));
    }
};

// Titles and such are capped: another program decides what they hold.
constexpr long maxPropertyLongs = 16 * 1024;

std::optional<Property> readProperty(Display* display, Window window, Atom name, Atom type) {
    Property property;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, name, 0, maxPropertyLongs, False, type,
                                          &property.type, &property.format, &property.count, &after, &data);
    property.data.reset(data);
    if (status != Success || !data || property.type == 0) return std::nullopt;
    return property;
}

bool windowAlive(Display* display, Window window) {
    XWindowAttributes attributes{};
    return window != 0 && XGetWindowAttributes(display, window, &attributes) != 0;
}

// Text from another client: up to its first NUL, invalid UTF-8 replaced.
QString textOf(const QByteArray& bytes) {
    const qsizetype nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

// The window that holds the keyboard focus; 0 for none or for the pointer's window.
Window inputFocus(Display* display) {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == PointerRoot ? 0 : focus;
}

// Empty when the window is gone.
std::optional<Window> parentOf(Display* display, Window window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    if (children) XFree(children);
    return parent;
}

// Qt's own connection to the server, on which it maps and unmaps this program's windows.
xcb_connection_t* qtConnection() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return nullptr;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QString hostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return QString::fromLocal8Bit(name);
}

}  // namespace

struct LinuxWindowSystem::Connection {
    X11Display display;
    Window root = 0;
    Atom activeWindow = 0;
    Atom supported = 0;
    Atom wmName = 0;
    Atom utf8String = 0;
    Atom wmPid = 0;
    Atom wmState = 0;
    Atom wmWindowType = 0;
    Atom typeDesktop = 0;
    Atom typeNormal = 0;
    Atom netWmState = 0;
    Atom stateMaximizedVert = 0;
    Atom stateMaximizedHorz = 0;
    Atom stateAbove = 0;
    Atom closeWindow = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom allowedActions = 0;
    Atom actionMinimize = 0;
    Atom frameExtents = 0;
    Atom stateHidden = 0;
    Atom clientListStacking = 0;
    // The active window as last read; the root's property changes tell when to read it again.
    std::optional<Window> knownActive;
    // The window whose owner (WM_TRANSIENT_FOR) was last read, and that owner; the window's own
    // property changes tell when to read it again.
    std::optional<std::pair<Window, Window>> knownOwner;

    // Takes the changes the server has told of, without a round trip.
    void takeNotices() {
        Display* d = display.get();
        while (XPending(d) > 0) {
            XEvent event;
            XNextEvent(d, &event);
            if (event.type != PropertyNotify) continue;
            if (event.xproperty.window == root && event.xproperty.atom == activeWindow) knownActive.reset();
            if (knownOwner && event.xproperty.window == knownOwner->first &&
                event.xproperty.atom == XA_WM_TRANSIENT_FOR)
                knownOwner.reset();
        }
    }

    Atom atom(const char* name) const { return XInternAtom(display.get(), name, False); }

    // Whether the window manager takes activation requests.
    bool managerActivates() const { return managerSupports(activeWindow); }

    bool managerSupports(Atom hint) const { return listHolds(root, supported, hint) == true; }

    // Whether the window's atom list holds the atom; empty when it has no such list.
    std::optional<bool> listHolds(Window window, Atom list, Atom wanted) const {
        const std::optional<Property> atoms = readProperty(display.get(), window, list, XA_ATOM);
        if (!atoms || atoms->format != 32) return std::nullopt;
        const auto* items = reinterpret_cast<const unsigned long*>(atoms->data.get());
        for (unsigned long i = 0; i < atoms->count; ++i)
            if (items[i] == wanted) return true;
        return false;
    }

    // A request to the window manager about one of its windows.
    void sendToManager(Window window, Atom type, long l0, long l1, long l2 = 0, long l3 = 0) const {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = l0;
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        XSendEvent(display.get(), root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(display.get());
    }

    // _NET_WM_STATE: 0 remove, 1 add; the request comes from a pager (source 2).
    void changeState(Window window, bool add, Atom first, Atom second = 0) const {
        sendToManager(window, netWmState, add ? 1 : 0, long(first), long(second), 2);
    }

    bool isIconic(Window window) const {
        const std::optional<Property> state = readProperty(display.get(), window, wmState, wmState);
        return state && state->firstLong() == static_cast<unsigned long>(IconicState);
    }
};

LinuxWindowSystem::LinuxWindowSystem() = default;
LinuxWindowSystem::~LinuxWindowSystem() = default;

LinuxWindowSystem::Connection* LinuxWindowSystem::connection() {
    if (tried_) return connection_.get();
    tried_ = true;
    X11Display display = openQuietX11Display();
    if (!display) return nullptr;
    auto connection = std::make_unique<Connection>();
    connection->display = std::move(display);
    connection->root = DefaultRootWindow(connection->display.get());
    connection->activeWindow = connection->atom("_NET_ACTIVE_WINDOW");
    connection->supported = connection->atom("_NET_SUPPORTED");
    connection->wmName = connection->atom("_NET_WM_NAME");
    connection->utf8String = connection->atom("UTF8_STRING");
    connection->wmPid = connection->atom("_NET_WM_PID");
    connection->wmState = connection->atom("WM_STATE");
    connection->wmWindowType = connection->atom("_NET_WM_WINDOW_TYPE");
    connection->typeDesktop = connection->atom("_NET_WM_WINDOW_TYPE_DESKTOP");
    connection->typeNormal = connection->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    connection->netWmState = connection->atom("_NET_WM_STATE");
    connection->stateMaximizedVert = connection->atom("_NET_WM_STATE_MAXIMIZED_VERT");
    connection->stateMaximizedHorz = connection->atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    connection->stateAbove = connection->atom("_NET_WM_STATE_ABOVE");
    connection->closeWindow = connection->atom("_NET_CLOSE_WINDOW");
    connection->wmProtocols = connection->atom("WM_PROTOCOLS");
    connection->wmDeleteWindow = connection->atom("WM_DELETE_WINDOW");
    connection->allowedActions = connection->atom("_NET_WM_ALLOWED_ACTIONS");
    connection->actionMinimize = connection->atom("_NET_WM_ACTION_MINIMIZE");
    connection->frameExtents = connection->atom("_NET_FRAME_EXTENTS");
    connection->stateHidden = connection->atom("_NET_WM_STATE_HIDDEN");
    connection->clientListStacking = connection->atom("_NET_CLIENT_LIST_STACKING");
    XSelectInput(connection->display.get(), connection->root, PropertyChangeMask);
    connection_ = std::move(connection);
    return connection_.get();
}

WindowId LinuxWindowSystem::foregroundWindow() {
    Connection* connection = this->connection();
    if (!connection) return 0;
    Display* display = connection->display.get();
    // Without a round trip while nothing changed: a program at rest is not woken for it.
    connection->takeNotices();
    if (connection->knownActive) return *connection->knownActive;
    if (const std::optional<Property> active =
            readProperty(display, connection->root, connection->activeWindow, XA_WINDOW)) {
        connection->knownActive = active->firstLong().value_or(0);
        return *connection->knownActive;
    }
    // No window manager that tells: the top-level window that holds the focus.
    Window focus = inputFocus(display);
    while (focus != 0) {
        const std::optional<Window> parent = parentOf(display, focus);
        if (!parent) return 0;
        if (*parent == connection->root || *parent == 0) return focus;
        focus = *parent;
    }
    return 0;
}

QString LinuxWindowSystem::windowTitle(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return {};
    Display* display = connection->display.get();
    if (const std::optional<Property> name =
            readProperty(display, Window(window), connection->wmName, connection->utf8String)) {
        if (name->format == 8) return textOf(name->bytes());
    }
    // The old title, in Latin-1 or compound text.
    XTextProperty text{};
    if (!XGetWMName(display, Window(window), &text) || !text.value) return {};
    std::unique_ptr<unsigned char, XFreeDeleter> value(text.value);
    char** list = nullptr;
    int count = 0;
    QString title;
    if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && list) {
        if (count > 0 && list[0]) title = QString::fromUtf8(list[0]);
        XFreeStringList(list);
    } else if (text.format == 8) {
        title = QString::fromLatin1(reinterpret_cast<const char*>(text.value), qsizetype(text.nitems));
    }
    return textOf(title.toUtf8());
}

WindowId LinuxWindowSystem::parentWindow(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return 0;
    Display* display = connection->display.get();
    // The watcher asks every second while the window in front names no title: asked again for
    // the same window, the answer comes without a round trip until the window's owner changes.
    connection->takeNotices();
    std::optional<std::pair<Window, Window>>& known = connection->knownOwner;
    if (known && known->first == Window(window)) return WindowId(known->second);
    const bool watched = Window(window) != connection->root;
    if (watched) {
        // The root's events stay as they are: they tell of the active window.
        if (known && known->first != connection->root) XSelectInput(display, known->first, NoEventMask);
        // Told of changes from before the read on, so that none is missed.
        XSelectInput(display, Window(window), PropertyChangeMask);
    }
    Window owner = 0;
    if (!XGetTransientForHint(display, Window(window), &owner) || owner == Window(window)) owner = 0;
    if (watched)
        known = std::pair{Window(window), owner};
    else
        known.reset();
    return WindowId(owner);
}

qint64 LinuxWindowSystem::windowProcessId(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return 0;
    Display* display = connection->display.get();
    // A process number means nothing on another machine.
    if (const std::optional<Property> machine =
            readProperty(display, Window(window), XA_WM_CLIENT_MACHINE, AnyPropertyType)) {
        if (textOf(machine->bytes()) != hostName()) return 0;
    }
    const std::optional<Property> pid = readProperty(display, Window(window), connection->wmPid, XA_CARDINAL);
    if (!pid) return 0;
    const unsigned long value = pid->firstLong().value_or(0);
    return value > 0 && value <= 0x7FFFFFFF ? qint64(value) : 0;
}

QString LinuxWindowSystem::windowProcessName(WindowId window) {
    const qint64 pid = windowProcessId(window);
    if (pid <= 0) return {};
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (!exe.isEmpty()) return QFileInfo(exe).fileName();
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

bool LinuxWindowSystem::requestActivation(WindowId window) {
    Connection* connection = this->connection();
    if (!connection) return false;
    Display* display = connection->display.get();
    if (!windowAlive(display, Window(window))) return false;
    if (connection->managerActivates()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(window);
        event.xclient.message_type = connection->activeWindow;
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;  // from a pager: the user asked for it, so no focus-stealing check
        event.xclient.data.l[1] = CurrentTime;
        event.xclient.data.l[2] = 0;
        XSendEvent(display, connection->root, False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
    } else {
        XMapRaised(display, Window(window));
        XSetInputFocus(display, Window(window), RevertToParent, CurrentTime);
    }
    XSync(display, False);
    return true;
}

bool LinuxWindowSystem::hasKeyboardFocus(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return false;
    Display* display = connection->display.get();
    // A program may keep the focus on a window inside its top-level one.
    for (Window focus = inputFocus(display); focus != 0 && focus != connection->root;) {
        if (focus == Window(window)) return true;
        const std::optional<Window> parent = parentOf(display, focus);
        if (!parent) return false;
        focus = *parent;
    }
    return false;
}

bool LinuxWindowSystem::minimizeWindow(WindowId window) {
    Connection* connection = this->connection();
    if (!connection) return false;
    Display* display = connection->display.get();
    if (!windowAlive(display, Window(window))) return false;
    const bool sent = XIconifyWindow(display, Window(window), DefaultScreen(display)) != 0;
    XFlush(display);
    return sent;
}

bool LinuxWindowSystem::restoreWindow(WindowId window) {
    Connection* connection = this->connection();
    if (!connection) return false;
    Display* display = connection->display.get();
    if (!windowAlive(display, Window(window))) return false;
    // Mapping an iconified window asks the window manager to show it again.
    if (connection->isIconic(Window(window))) XMapWindow(display, Window(window));
    XFlush(display);
    return true;
}

bool LinuxWindowSystem::setWindowMaximized(WindowId window, bool maximized) {
    Connection* connection = this->connection();
    if (!connection || !windowAlive(connection->display.get(), Window(window))) return false;
    if (maximized && connection->isIconic(Window(window)))
        XMapWindow(connection->display.get(), Window(window));
    connection->changeState(Window(window), maximized, connection->stateMaximizedVert,
                            connection->stateMaximizedHorz);
    return true;
}

bool LinuxWindowSystem::setWindowAbove(WindowId window, bool above) {
    Connection* connection = this->connection();
    if (!connection || !windowAlive(connection->display.get(), Window(window))) return false;
    // A window of this program may have been shown a moment ago: its map request can still wait
    // on Qt's connection, and a request on ours could reach the window manager first, which
    // drops it as one about a window it does not manage yet. On Qt's connection it comes after.
    if (xcb_connection_t* qt = isOwnWindow(window) ? qtConnection() : nullptr) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = xcb_window_t(window);
        event.type = xcb_atom_t(connection->netWmState);
        event.data.data32[0] = above ? 1 : 0;
        event.data.data32[1] = uint32_t(connection->stateAbove);
        event.data.data32[3] = 2;  // from a pager, as changeState says
        xcb_send_event(qt, 0, xcb_window_t(connection->root),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(qt);
        return true;
    }
    connection->changeState(Window(window), above, connection->stateAbove);
    return true;
}

bool LinuxWindowSystem::requestCloseWindow(WindowId window) {
    Connection* connection = this->connection();
    if (!connection) return false;
    Display* display = connection->display.get();
    if (!windowAlive(display, Window(window))) return false;
    if (connection->managerSupports(connection->closeWindow)) {
        connection->sendToManager(Window(window), connection->closeWindow, CurrentTime, 2);
        return true;
    }
    // Without a window manager that closes: the window's own close protocol, if it has one.
    Atom* protocols = nullptr;
    int count = 0;
    bool deletes = false;
    if (XGetWMProtocols(display, Window(window), &protocols, &count) && protocols) {
        for (int i = 0; i < count; ++i) deletes = deletes || protocols[i] == connection->wmDeleteWindow;
        XFree(protocols);
    }
    if (!deletes) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = Window(window);
    event.xclient.message_type = connection->wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(connection->wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, Window(window), False, NoEventMask, &event);
    XFlush(display);
    return true;
}

bool LinuxWindowSystem::windowExists(WindowId window) {
    Connection* connection = this->connection();
    return connection && windowAlive(connection->display.get(), Window(window));
}

QRect LinuxWindowSystem::windowGeometry(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return {};
    Display* display = connection->display.get();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, Window(window), &attributes)) return {};
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, Window(window), connection->root, 0, 0, &x, &y, &child)) return {};
    QRect frame(x, y, attributes.width, attributes.height);
    // The window manager's frame around it, where it says how wide it is.
    if (const std::optional<Property> extents =
            readProperty(display, Window(window), connection->frameExtents, XA_CARDINAL);
        extents && extents->format == 32 && extents->count == 4) {
        const auto* sides = reinterpret_cast<const unsigned long*>(extents->data.get());
        frame.adjust(-int(sides[0]), -int(sides[2]), int(sides[1]), int(sides[3]));
    }
    return frame;
}

bool LinuxWindowSystem::windowAllowsMinimize(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || !windowAlive(connection->display.get(), Window(window))) return false;
    if (const std::optional<bool> allowed =
            connection->listHolds(Window(window), connection->allowedActions, connection->actionMinimize))
        return *allowed;
    const std::optional<bool> normal =
        connection->listHolds(Window(window), connection->wmWindowType, connection->typeNormal);
    return normal.value_or(true);
}

bool LinuxWindowSystem::isWindowMinimized(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || !windowAlive(connection->display.get(), Window(window))) return false;
    if (connection->isIconic(Window(window))) return true;
    return connection->listHolds(Window(window), connection->netWmState, connection->stateHidden) == true;
}

namespace {

// The window below `frame` that holds WM_STATE (the client a window manager framed), or 0.
Window clientWindowIn(Display* display, Window frame, Atom wmState, int depth = 0) {
    if (readProperty(display, frame, wmState, wmState)) return frame;
    if (depth > 4) return 0;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, frame, &root, &parent, &children, &count)) return 0;
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned i = count; i-- > 0;)
        if (const Window client = clientWindowIn(display, children[i], wmState, depth + 1)) return client;
    return 0;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
}

}  // namespace

WindowId LinuxWindowSystem::topLevelWindowAt(const QPoint& screenPos) {
    Connection* connection = this->connection();
    if (!connection) return 0;
    Display* display = connection->display.get();
    // The window manager's list, bottom to top, holds the clients themselves.
    if (const std::optional<Property> stacking =
            readProperty(display, connection->root, connection->clientListStacking, XA_WINDOW);
        stacking && stacking->format == 32) {
        const auto* clients = reinterpret_cast<const unsigned long*>(stacking->data.get());
        for (unsigned long i = stacking->count; i-- > 0;) {
            const auto client = WindowId(clients[i]);
            if (isOwnWindow(client) || !viewable(display, Window(client)) || isWindowMinimized(client))
                continue;
            if (windowGeometry(client).contains(screenPos)) return client;
        }
        return 0;
    }
    // Without that list: the root's children, the uppermost first.
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, connection->root, &root, &parent, &children, &count)) return 0;
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned i = count; i-- > 0;) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const QRect frame(attributes.x, attributes.y, attributes.width + 2 * attributes.border_width,
                          attributes.height + 2 * attributes.border_width);
        if (!frame.contains(screenPos)) continue;
        const Window client = clientWindowIn(display, children[i], connection->wmState);
        if (client == 0 || isOwnWindow(WindowId(client))) continue;
        return WindowId(client);
    }
    return 0;
}

QPoint LinuxWindowSystem::cursorPosition() {
    Connection* connection = this->connection();
    if (!connection) return {};
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    if (!XQueryPointer(connection->display.get(), connection->root, &root, &child, &rootX, &rootY, &windowX,
                       &windowY, &mask))
        return {};
    return {rootX, rootY};
}

bool LinuxWindowSystem::isOwnWindow(WindowId window) {
    if (window == 0) return false;
    // The program's windows are all Qt's: asking Qt costs no round trip to the server, which
    // the clipboard watcher would otherwise make every second.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (const QWindow* own : QGuiApplication::allWindows())
            if (own->handle() && own->winId() == window) return true;
        return false;
    }
    return windowProcessId(window) == qint64(getpid());
}

bool LinuxWindowSystem::isDesktopWindow(WindowId window) {
    Connection* connection = this->connection();
    if (!connection || window == 0) return false;
    const std::optional<Property> types =
        readProperty(connection->display.get(), Window(window), connection->wmWindowType, XA_ATOM);
    if (!types || types->format != 32) return false;
    const auto* atoms = reinterpret_cast<const unsigned long*>(types->data.get());
    for (unsigned long i = 0; i < types->count; ++i)
        if (atoms[i] == connection->typeDesktop) return true;
    return false;
}

}  // namespace ovanta::platform
