#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

#include "core/formats/clip_data_file.h"

namespace ovanta::core {

// What the preview and the clip search take from a clip's files, without touching a file.

inline constexpr QStringView kCannotReadThisFile = u"Cannot Read This File";
inline constexpr QStringView kInsufficientMemory = u"Insufficient Memory to show this clip.";
inline constexpr QStringView kOnlyFirstShown = u"**Only first 20,000 characters shown**";
inline constexpr QStringView kUndisplayableClip = u"Undisplayable Clip";
inline constexpr qsizetype kMaxShownChars = 20000;

// The clip's text as the preview shows it. `unicodeDescription`: the clip's description ends
// with "$$Unicode$$", which makes a text layout UTF-16LE (else ANSI). A format list shows its
// Unicode-text block (13) when it has one, else its first text block (1); clipboard blocks
// are cut at their first NUL, as they may hold padding after it. An encrypted or date-stamp
// text keeps its ASCII prefix and decodes the rest. Unreadable: "Cannot Read This File".
// No cut to the preview's length (see limitShownText).
QString clipDisplayText(const ClipDataFile& data, bool unicodeDescription);

// The text cut to 20,000 characters (never inside a surrogate pair), then a blank line and
// "**Only first 20,000 characters shown**".
QString limitShownText(QString text);

enum class ClipSearchResult {
    NoMatch,
    Match,
    CannotRead,  // the file's layout is damaged: the caller shows "Cannot Read This File"
    ReadFailed,  // the file could not be read: the preview shows "Insufficient Memory ..."
};

// Whether a text clip holds `searchLower` (already in lower case), ignoring case. A format
// list is searched in its Unicode-text block when it has one, else in its first text block,
// so text outside the ANSI code page is found too. The clip that stands for a floating
// column matches the words "floating column".
ClipSearchResult clipContainsText(const ClipDataFile& data, bool unicodeDescription, QStringView searchLower);

// Width of a text in the main window's font, in pixels; nullopt when it cannot be measured.
using TextWidthFunction = std::function<std::optional<int>(const QString&)>;

// The name given to a new text clip from its text (UTF-16LE bytes): its first 48 characters
// without leading blanks and controls, cut before the first control, then shortened from
// the end until narrower than `cellWidth`. "Undisplayable Clip" for an empty text or when
// measuring fails.
QString MakeClipDescription(QByteArrayView utf16Text, const TextWidthFunction& textWidth, int cellWidth);

// Whether a text should be aligned right: its first character above U+0040, the last
// character not counted, is a Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan or Mandaic one.
bool IsRightToLeftText(QStringView text);

// A sheet name as shown: right-trimmed; a name with a character of U+0100 or above shows as
// "Sheet <index + 1>".
QString DisplaySheetName(QStringView storedName, int sheetIndex);

}  // namespace ovanta::core
