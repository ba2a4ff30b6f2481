/*
 * Checks that a key release is answered with the modifiers held when that key went down, not with
 * those held when it comes up. KeyChords keeps the record: pressed stores the modifiers under the
 * key, and released hands them back and forgets them unless it is an autorepeat. KeysReadAtKeyDown
 * applies the same rule to Qt key events, so its test compares what a filter on the window and one
 * on the application see.
 */
#include "core/look/key_chords.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ovanta::core {
namespace {

constexpr int kCtrl = 2;
constexpr int kAlt = 4;

struct Step {
    bool press;
    int key;
    int modifiers;  // at a press
    bool repeat;
    // Empty means that no press was on record, which is not the same as 0, a press without
    // modifiers.
    std::optional<int> answer;  // at a release
};

// In the repeat case the release marked as a repeat answers Ctrl but keeps the record, and the
// repeated press with 0 does not overwrite it, so the real release still answers Ctrl. In the last
// case the second press is no repeat, so its 0 replaces Alt.
TEST(KeyChords, AReleaseAnswersTheModifiersOfItsKeysPress) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"modifier let go first", {{true, 'F', kCtrl, false, {}}, {false, 'F', 0, false, kCtrl}}},
        {"a modifier pressed after the key", {{true, 'F', 0, false, {}}, {false, 'F', 0, false, 0}}},
        {"a release without its press", {{false, 'F', 0, false, std::nullopt}}},
        {"a second release",
         {{true, 'V', kAlt, false, {}}, {false, 'V', 0, false, kAlt}, {false, 'V', 0, false, std::nullopt}}},
        {"two keys held",
         {{true, 'A', kCtrl, false, {}},
          {true, 'B', kCtrl | kAlt, false, {}},
          {false, 'A', 0, false, kCtrl},
          {false, 'B', 0, false, kCtrl | kAlt}}},
        {"repeats keep the first press",
         {{true, 'X', kCtrl, false, {}},
          {false, 'X', 0, true, kCtrl},
          {true, 'X', 0, true, {}},
          {false, 'X', 0, false, kCtrl}}},
        {"a new press replaces a lost release",
         {{true, 'C', kAlt, false, {}}, {true, 'C', 0, false, {}}, {false, 'C', 0, false, 0}}},
    };
    for (const auto& c : cases) {
        // Each case gets a new object, so a key left held in one cannot change the answers of the
        // next.
        KeyChords chords;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.press)
                chords.pressed(s.key, s.modifiers, s.repeat);
            else
                EXPECT_EQ(chords.released(s.key, s.repeat), s.answer) << c.name << ", step " << i;
        }
        EXPECT_FALSE(chords.anyHeld()) << c.name;
    }
}

// Records the modifiers of every key release that reaches it.
class ReleaseRecorder : public QObject {
public:
    std::vector<Qt::KeyboardModifiers> seen;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) seen.push_back(static_cast<QKeyEvent*>(event)->modifiers());
        // False lets the event travel on to the other filters and the window; true would swallow
        // it.
        return false;
    }
};

void send(QWidget& to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership.
    QKeyEvent event(type, key, modifiers);
    QApplication::sendEvent(&to, &event);
}

TEST(KeysReadAtKeyDown, WindowsAndLaterFiltersReadTheChordOfTheKeyDown) {
    QWidget window;
    ReleaseRecorder inWindow;
    window.installEventFilter(&inWindow);
    KeysReadAtKeyDown::install();
    // A window's own filter of the application's keys, installed later, as the main window's.
    ReleaseRecorder preview;
    qApp->installEventFilter(&preview);
    // Qt runs the filter installed last first, so after the preview filter was added, a second
    // call is needed for the key reader to come before it again.
    KeysReadAtKeyDown::install();

    send(window, QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    send(window, QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier);
    send(window, QEvent::KeyPress, Qt::Key_G, Qt::NoModifier);
    // Alt went down after G, so the filters must see no modifier here, although the event carries
    // one.
    send(window, QEvent::KeyRelease, Qt::Key_G, Qt::AltModifier);
    send(window, QEvent::KeyPress, Qt::Key_5, Qt::ShiftModifier | Qt::KeypadModifier);
    send(window, QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier);
    // A key held when the program loses the keyboard comes up in another program.
    send(window, QEvent::KeyPress, Qt::Key_H, Qt::ControlModifier);
    QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
    // Losing the keyboard must drop the Ctrl recorded for H. Otherwise the next release of H would
    // be read as Ctrl+H, and the last expected value would be wrong.
    QApplication::sendEvent(qApp, &inactive);
    send(window, QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier);
    qApp->removeEventFilter(&preview);

    const std::vector<Qt::KeyboardModifiers> expected{Qt::ControlModifier, Qt::NoModifier,
                                                      Qt::ShiftModifier | Qt::KeypadModifier, Qt::NoModifier};
    EXPECT_EQ(preview.seen, expected);
    EXPECT_EQ(inWindow.seen, expected);
}

}  // namespace
}  // namespace ovanta::core
