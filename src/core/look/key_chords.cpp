#include "core/look/key_chords.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace ovanta::core {

void KeyChords::pressed(int key, int modifiers, bool autoRepeat) {
    const auto held =
        std::find_if(held_.begin(), held_.end(), [key](const auto& k) { return k.first == key; });
    if (held == held_.end()) {
        held_.emplace_back(key, modifiers);
    } else if (!autoRepeat) {
        held->second = modifiers;
    }
}

std::optional<int> KeyChords::released(int key, bool autoRepeat) {
    const auto held =
        std::find_if(held_.begin(), held_.end(), [key](const auto& k) { return k.first == key; });
    if (held == held_.end()) return std::nullopt;
    const int modifiers = held->second;
    if (!autoRepeat) held_.erase(held);
    return modifiers;
}

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
            return true;
        default:
            return false;
    }
}

// The key as the window system numbers it: a shifted digit's release may name another Qt key
// than its press (Shift let go first turns "!" back into "1").
int keyIdentity(const QKeyEvent& event) {
    return event.nativeScanCode() != 0 ? int(event.nativeScanCode()) : event.key();
}

QPointer<KeysReadAtKeyDown>& theFilter() {
    static QPointer<KeysReadAtKeyDown> filter;
    return filter;
}

}  // namespace

void KeysReadAtKeyDown::install() {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    QPointer<KeysReadAtKeyDown>& filter = theFilter();
    if (!filter) filter = new KeysReadAtKeyDown(application);
    // Installed again, a filter moves in front of the others.
    application->installEventFilter(filter);
}

bool KeysReadAtKeyDown::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    // Keys held when the program loses the keyboard come up in another program.
    if (type == QEvent::ApplicationStateChange &&
        static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
        chords_.clear();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (isModifierKey(key->key())) return false;
    const int modifiers = int(key->modifiers() & kChordModifiers);
    if (type == QEvent::KeyPress) {
        chords_.pressed(keyIdentity(*key), modifiers, key->isAutoRepeat());
        return false;
    }
    // The release passes through here once for each receiver on its way: the first one reads
    // the press and gives the event its modifiers, the others find the event already right.
    if (const std::optional<int> atPress = chords_.released(keyIdentity(*key), key->isAutoRepeat()))
        key->setModifiers((key->modifiers() & ~kChordModifiers) | Qt::KeyboardModifiers(*atPress));
    return false;
}

}  // namespace ovanta::core
