#pragma once

#include <QChar>
#include <QString>

namespace ovanta::capture_paste {

// The separators of joins, gatherings, multi-cell copies and splits, by their stored index
// (SettingsRecord.SplitSeparator without its +100 flag, JoinSplitOptions.JoinSeparator).
// 0..13 are characters; 14 (a blank line) and 15 (nothing) exist for joins and gatherings only.
inline constexpr int kSeparatorCount = 16;
inline constexpr int kSplitSeparatorCount = 14;
inline constexpr int kNewLineSeparator = 1;
inline constexpr int kSpaceSeparator = 2;
inline constexpr int kBlankLineSeparator = 14;
inline constexpr int kNothingSeparator = 15;

// The +100 of SettingsRecord.SplitSeparator: strip quotation marks from split pieces.
inline constexpr int kStripQuotesFlag = 100;

inline constexpr QChar kCr = QChar(0x000D);
inline constexpr QChar kLf = QChar(0x000A);
inline constexpr QChar kTab = QChar(0x0009);
inline constexpr QChar kStraightQuote = QChar(0x0022);
inline constexpr QChar kOpeningQuote = QChar(0x201C);
inline constexpr QChar kClosingQuote = QChar(0x201D);

// The option's caption, with "&" before its access key ("Comma  &,").
QString separatorLabel(int index);
// What stands between two joined texts: "," ... CR LF for a new line, CR LF CR LF for a blank
// line, nothing for 15. An index outside 0..15 counts as 0.
QString separatorText(int index);
// The character that stands for the separator in a "%SPLIT" header: CR for a new line, "P"
// for a blank line, "N" for nothing.
QChar headerCharacter(int index);
// The separator index whose key (the character itself, or n, s, t, p for new line, space, tab
// and pipe, any case) is `key`; -1 for any other key.
int separatorOfKey(QChar key);

// SettingsRecord.SplitSeparator read as the split dialog reads it.
struct SplitSeparatorSetting {
    int index = 0;  // 0..13
    bool strip = false;
};
SplitSeparatorSetting decodeSplitSeparator(int stored);
int encodeSplitSeparator(SplitSeparatorSetting setting);

// The ten characters of a self-splitting header: "%SPLIT", the split type, "-" to strip
// quotation marks when pasting or "+", the separator's header character, "%".
QString buildSplitMarker(QChar splitType, bool stripQuotesOnPaste, int separatorIndex);

}  // namespace ovanta::capture_paste
