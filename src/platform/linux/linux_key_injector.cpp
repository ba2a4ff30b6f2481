#include "platform/linux/linux_key_injector.h"

#include <QList>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/linux/x11_display.h"
#include "platform/linux/x11_virtual_keys.h"
#include "platform/virtual_keys.h"

// X11 last: its macros (None, Status, Bool) must not reach our own headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace ovanta::platform {

namespace {

struct KeymapFree {
    void operator()(XkbDescPtr keymap) const { XkbFreeKeyboard(keymap, XkbAllComponentsMask, True); }
};
using KeymapHandle = std::unique_ptr<XkbDescRec, KeymapFree>;

KeymapHandle fetchKeymap(Display* display) {
    return KeymapHandle(XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd));
}

bool isKeypadKeysym(KeySym keysym) {
    return keysym >= XK_KP_Space && keysym <= XK_KP_Equal;
}

struct KeyChoice {
    KeyCode keycode = 0;
    unsigned modifiers = 0;  // ShiftMask and the level-3 modifier, to add to what is held
};

// The key of the layout that gives the character, with the fewest modifiers added to
// the locked ones. Keypad keys are left out: they depend on Num Lock.
std::optional<KeyChoice> findKey(XkbDescPtr keymap, char32_t character, const XkbStateRec& state,
                                 unsigned level3) {
    std::vector<unsigned> combinations{0, ShiftMask};
    if (level3 != 0) combinations.insert(combinations.end(), {level3, ShiftMask | level3});
    for (const unsigned modifiers : combinations) {
        const unsigned coreState = XkbBuildCoreState(modifiers | state.locked_mods, state.group);
        for (int keycode = keymap->min_key_code; keycode <= keymap->max_key_code; ++keycode) {
            unsigned consumed = 0;
            KeySym keysym = 0;
            if (!XkbTranslateKeyCode(keymap, KeyCode(keycode), coreState, &consumed, &keysym)) continue;
            if (keysym == 0 || isKeypadKeysym(keysym)) continue;
            if (xkb_keysym_to_utf32(xkb_keysym_t(keysym)) == character)
                return KeyChoice{KeyCode(keycode), modifiers};
        }
    }
    return std::nullopt;
}

// Keysyms for the characters that are keys rather than text.
KeySym controlKeysym(char32_t character) {
    switch (character) {
        case U'\r':
        case U'\n':
            return XK_Return;
        case U'\t':
            return XK_Tab;
        case U'\b':
            return XK_BackSpace;
        default:
            return 0;
    }
}

}  // namespace

struct LinuxKeyInjector::Connection {
    X11Display display;
    bool xkb = false;
    Window marker = 0;  // an input-only window that names this connection
    // Keycodes with no key of their own, lent to characters the layout lacks.
    std::vector<KeyCode> spares;
    std::vector<std::chrono::steady_clock::time_point> lentAt;  // per spare; epoch = never
    std::size_t nextSpare = 0;

    ~Connection() {
        // Give the lent keycodes back empty.
        bool changed = marker != 0;
        if (marker != 0) XDestroyWindow(display.get(), marker);
        for (std::size_t i = 0; i < spares.size(); ++i) {
            if (lentAt[i] == std::chrono::steady_clock::time_point()) continue;
            KeySym nothing[2] = {NoSymbol, NoSymbol};
            XChangeKeyboardMapping(display.get(), spares[i], 2, nothing, 1);
            changed = true;
        }
        if (changed) XSync(display.get(), False);
    }

    // Maps a spare keycode to the keysym; 0 when there is none.
    KeyCode lend(KeySym keysym) {
        if (spares.empty()) return 0;
        const std::size_t i = nextSpare++ % spares.size();
        // A client reads the new mapping only when it gets to the notice of the change:
        // give it time before the same keycode changes again.
        constexpr auto settle = std::chrono::milliseconds(200);
        const auto since = std::chrono::steady_clock::now() - lentAt[i];
        if (since < settle) std::this_thread::sleep_for(settle - since);
        KeySym syms[2] = {keysym, keysym};
        XChangeKeyboardMapping(display.get(), spares[i], 2, syms, 1);
        XSync(display.get(), False);
        lentAt[i] = std::chrono::steady_clock::now();
        return spares[i];
    }
};

LinuxKeyInjector::LinuxKeyInjector() = default;
LinuxKeyInjector::~LinuxKeyInjector() = default;

LinuxKeyInjector::Connection* LinuxKeyInjector::connection() {
    if (tried_) return connection_.get();
    tried_ = true;
    X11Display display = openQuietX11Display();
    if (!display) return nullptr;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display.get(), &event, &error, &major, &minor)) return nullptr;
    auto connection = std::make_unique<Connection>();
    int opcode = 0;
    major = XkbMajorVersion;
    minor = XkbMinorVersion;
    connection->xkb = XkbQueryExtension(display.get(), &opcode, &event, &error, &major, &minor);
    if (connection->xkb) {
        if (const KeymapHandle keymap = fetchKeymap(display.get())) {
            for (int keycode = keymap->max_key_code; keycode >= keymap->min_key_code; --keycode) {
                if (XkbKeyNumSyms(keymap.get(), keycode) == 0) connection->spares.push_back(KeyCode(keycode));
                if (connection->spares.size() == 64) break;
            }
            connection->lentAt.resize(connection->spares.size());
        }
    }
    connection->display = std::move(display);
    connection_ = std::move(connection);
    return connection_.get();
}

unsigned long LinuxKeyInjector::senderResource() {
    Connection* connection = this->connection();
    if (!connection) return 0;
    if (connection->marker == 0) {
        Display* display = connection->display.get();
        XSetWindowAttributes attributes{};
        connection->marker = XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                                           CopyFromParent, 0, &attributes);
        XSync(display, False);
    }
    return connection->marker;
}

bool LinuxKeyInjector::sendKey(int virtualKey, bool down) {
    Connection* connection = this->connection();
    if (!connection) return false;
    Display* display = connection->display.get();
    const KeySym keysym = keysymOfVirtualKey(virtualKey);
    if (keysym == 0) return false;
    KeyCode keycode = XKeysymToKeycode(display, keysym);
    if (keycode == 0) keycode = positionOfVirtualKey(virtualKey);
    if (keycode == 0) return false;
    XTestFakeKeyEvent(display, keycode, down ? True : False, CurrentTime);
    XFlush(display);
    return true;
}

bool LinuxKeyInjector::keyDown(int virtualKey) {
    return sendKey(virtualKey, true);
}

bool LinuxKeyInjector::keyUp(int virtualKey) {
    return sendKey(virtualKey, false);
}

bool LinuxKeyInjector::typeText(const QString& text) {
    Connection* connection = this->connection();
    if (!connection || !connection->xkb) return false;
    Display* display = connection->display.get();
    KeymapHandle keymap = fetchKeymap(display);
    XkbStateRec state{};
    if (!keymap || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
    const unsigned level3 = XkbKeysymToModifiers(display, XK_ISO_Level3_Shift);
    const KeyCode shiftKey = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode level3Key = XKeysymToKeycode(display, XK_ISO_Level3_Shift);

    auto tap = [display](KeyCode keycode) {
        XTestFakeKeyEvent(display, keycode, True, CurrentTime);
        XTestFakeKeyEvent(display, keycode, False, CurrentTime);
    };

    bool typedAll = true;
    for (const char32_t character : text.toUcs4()) {
        if (const KeySym keysym = controlKeysym(character)) {
            const KeyCode keycode = XKeysymToKeycode(display, keysym);
            if (keycode != 0)
                tap(keycode);
            else
                typedAll = false;
            continue;
        }
        if (character < 0x20 || character == 0x7F || (character >= 0xD800 && character < 0xE000) ||
            character > 0x10FFFF) {
            typedAll = false;
            continue;
        }
        std::optional<KeyChoice> choice = findKey(keymap.get(), character, state, level3);
        if (!choice) {
            const KeyCode spare = connection->lend(KeySym(xkb_utf32_to_keysym(character)));
            if (spare == 0) {
                typedAll = false;
                continue;
            }
            keymap = fetchKeymap(display);
            if (!keymap) return false;
            choice = KeyChoice{spare, 0};
        }
        // Modifiers the character needs and the user (or the caller) does not hold already.
        std::vector<KeyCode> added;
        if ((choice->modifiers & ShiftMask) && !(state.base_mods & ShiftMask) && shiftKey)
            added.push_back(shiftKey);
        if (level3 && (choice->modifiers & level3) && !(state.base_mods & level3) && level3Key)
            added.push_back(level3Key);
        for (KeyCode modifier : added) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
        tap(choice->keycode);
        for (auto it = added.rbegin(); it != added.rend(); ++it)
            XTestFakeKeyEvent(display, *it, False, CurrentTime);
    }
    XFlush(display);
    return typedAll;
}

bool LinuxKeyInjector::moveMouse(const QPoint& screenPos) {
    Connection* connection = this->connection();
    if (!connection) return false;
    XTestFakeMotionEvent(connection->display.get(), -1, screenPos.x(), screenPos.y(), CurrentTime);
    XFlush(connection->display.get());
    return true;
}

bool LinuxKeyInjector::clickMouse(MouseButton button) {
    Connection* connection = this->connection();
    if (!connection) return false;
    const unsigned number = button == MouseButton::Left ? 1 : 3;
    XTestFakeButtonEvent(connection->display.get(), number, True, CurrentTime);
    XTestFakeButtonEvent(connection->display.get(), number, False, CurrentTime);
    XFlush(connection->display.get());
    return true;
}

bool LinuxKeyInjector::isLockOn(int virtualKey) {
    Connection* connection = this->connection();
    if (!connection || !connection->xkb) return false;
    Display* display = connection->display.get();
    const char* indicator = virtualKey == vk::CapsLock     ? "Caps Lock"
                            : virtualKey == vk::NumLock    ? "Num Lock"
                            : virtualKey == vk::ScrollLock ? "Scroll Lock"
                                                           : nullptr;
    if (!indicator) return false;
    Bool on = False;
    if (XkbGetNamedIndicator(display, XInternAtom(display, indicator, False), nullptr, &on, nullptr, nullptr))
        return on;
    // No such light: read the locked modifier instead.
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
    const unsigned mask = virtualKey == vk::CapsLock  ? unsigned(LockMask)
                          : virtualKey == vk::NumLock ? XkbKeysymToModifiers(display, XK_Num_Lock)
                                                      : XkbKeysymToModifiers(display, XK_Scroll_Lock);
    return mask != 0 && (state.locked_mods & mask) != 0;
}

}  // namespace ovanta::platform
