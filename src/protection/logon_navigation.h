#pragma once

#include <QString>

#include <array>
#include <optional>

#include "core/formats/twips.h"
#include "core/look/look_types.h"
#include "protection/logon_clip.h"

namespace ovanta::protection {

// The log-on window's items: 0..9 the left column, 10..19 the right.
constexpr int kLogonColumnLength = kLogonItemCount / 2;

// Which item is current as the keys and the pointer move it. A blank item (empty caption) is no
// item: it never becomes current.
class LogonNavigation {
public:
    // The captions; the first filled item becomes current.
    void setItems(const std::array<QString, kLogonItemCount>& captions);

    // -1 when every item is blank.
    int current() const { return current_; }
    bool isBlank(int item) const;
    // False (and nothing changes) for a blank item or one out of range.
    bool setCurrent(int item);

    // D and U: the next or previous filled item, wrapping between 19 and 0.
    void down();
    void up();
    // R in the left column: the same row on the right, or the next filled item after it;
    // L in the right column the same to the left. Nothing in the other column.
    void right();
    void left();

private:
    // The first filled item from `start` on in steps of `step` (wrapping), at most 20 looked at.
    std::optional<int> firstFilled(int start, int step) const;

    std::array<bool, kLogonItemCount> filled_{};
    int current_ = -1;
};

// The keys of the help panel's texts; the same key twice in a row leaves the panel as it is.
enum class LogonHelpKey { None, Keys, Help, FillButton, Positions, One, Separate, DropDown, See, Item };

// The help panel's text for a key; `fillOnRight` is LogonFillOnRight (-1: form filling on the
// right button). `word` (0 or 1) is the word whose buttons are meant, for One and Separate.
QString logonHelpText(LogonHelpKey key, bool fillOnRight, int word = 0);

// MBChangeBtn's and HideHelpBtn's captions.
QString fillButtonCaption(bool fillOnRight);
QString helpButtonCaption(bool helpShown);

// The window's inner height in pixels: with the help shown one pixel past the panel's bottom,
// without it the tallest height below HideHelpBtn's bottom plus `marginPx` (60 twips).
int logonWindowHeight(bool helpShown, int helpPanelBottom, int helpButtonBottom, int marginPx);

// Where the window opens. The last place is kept while the main window stays on the monitor it
// was on at the window's last opening and the place still lies on a monitor; else the window
// is centred on the main window's monitor.
struct LogonPlaceInput {
    std::optional<core::TwipsPoint> lastPlace;  // on the screen; none before the first opening
    int lastMainMonitor = 0;
    int mainMonitor = 0;
    bool lastRectOnMonitor = false;
};
std::optional<core::TwipsPoint> logonLastPlace(const LogonPlaceInput& input);

// The watcher's half that follows moves: once the window stands somewhere new and the left
// button is up, the place is remembered and the foreground goes back to the target window.
class LogonMoveWatch {
public:
    void shownAt(core::TwipsPoint place) { known_ = place; }
    // True when the window has just been put down at a new place.
    bool tick(core::TwipsPoint place, bool leftButtonDown);

private:
    core::TwipsPoint known_;
};

}  // namespace ovanta::protection
