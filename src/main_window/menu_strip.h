#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace ovanta::main_window {

inline constexpr int kStripLabelCount = 9;

// The strip's captions in their order, and the labels whose captions flash.
inline constexpr std::array<const char*, kStripLabelCount> kStripCaptions{
    "View", "Sheet", "Edit", "Font", "Tools", "Options", "Copy", "Paste", "Help"};
inline constexpr int kViewLabel = 0;
inline constexpr int kToolsLabel = 4;
inline constexpr int kCopyLabel = 6;
inline constexpr int kPasteLabel = 7;

// The label the copy settles on when asked for `index`: the first enabled label from there on,
// stepping right (8 wraps to 0) or left (0 wraps to 8); none when no label is enabled.
std::optional<int> settleOnLabel(int index, bool rightwards, const std::array<bool, kStripLabelCount>& enabled);

// The label that Right or Left in a menu window asks for: the next one, Help's being View's,
// and the previous one, View's being Help's.
int neighbourLabel(int index, bool right);

// The copy's place: its top-left as given, moved left so that it ends at the monitor's right
// edge.
QRect placeStripCopy(QPoint topLeft, QSize size, const QRect& monitor);

// The copy stays while the pointer is on it (its edges included) or a menu window is open.
bool stripCopyStays(QPoint cursor, const QRect& copy, int openMenu);

// What decides the "Copy" caption's flashing.
struct CaptureFlashFacts {
    int captureMode = 1;  // 1 every clip
    bool programsExcluded = false;
    int copyIntoIndex = -1;
    bool nextClipNameWaiting = false;
    int lazyMouseLead = 0;
    int lazyMouseTrail = 0;
};
// "Copy" flashes while capturing is not of every clip, or any other capture setting stands.
bool copyCaptionFlashes(const CaptureFlashFacts& facts);

// A flashing caption's next text: the word's alternate ("Vie?") when the word is shown, else the
// word.
QString nextFlashCaption(const QString& word, const QString& shown);

}  // namespace ovanta::main_window
