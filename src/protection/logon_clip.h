#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace ovanta::protection {

// Log-on clips: a text clip of a fixed line form that holds a web address, two memorable words
// or PINs and up to twenty items, which the log-on clip window offers for pasting.

// The first line of a log-on clip, case as written.
inline constexpr QStringView kLogonClipStart = u"-Begin Logon Clip-";
// The optional last line, in any case; notes may follow it.
inline constexpr QStringView kLogonClipEnd = u"-End Logon Clip-";
inline constexpr int kLogonItemCount = 20;
inline constexpr int kLogonWordCount = 2;
// The lines read after the first: the address, the two words and the items.
inline constexpr int kLogonLinesRead = 23;

// Whether a clip's text is a log-on clip, to be shown in the log-on clip window, not pasted.
bool isLogonClipText(QStringView text);

// What the log-on clip window shows and pastes.
struct LogonSet {
    QString Url;                                     // after "URL=", trimmed; empty: no page opens
    std::array<QString, kLogonWordCount> WordLabel;  // before the line's first "="
    std::array<QString, kLogonWordCount> Word;       // after it, as written
    // An empty caption is a blank item: it cannot be made current, clicked or reached by keys.
    std::array<QString, kLogonItemCount> ItemCaption;
    std::array<QString, kLogonItemCount> ItemValue;

    bool isBlank(int item) const { return ItemCaption[std::size_t(item)].isEmpty(); }
    friend bool operator==(const LogonSet&, const LogonSet&) = default;
};

enum class LogonClipError {
    None,
    NotALogonClip,       // no first line followed by a line end: no reason is given
    UrlLineMissing,      // "The URL= Line is missing"
    NoEqualsOnWordLine,  // "There is no = sign on a Word/PIN Line"
};

struct LogonClipParse {
    LogonClipError error = LogonClipError::None;
    LogonSet set;  // when error is None
};

// Reads a log-on clip's text. Lines end in CR LF, LF or CR; each line after the first is
// trimmed of blanks; at most 23 are read, and reading stops at the end line.
LogonClipParse parseLogonClip(QStringView text);

// "Badly formatted logon clip!", and after an empty line the reason when it is a known one.
QString logonClipErrorMessage(LogonClipError error);

// The positions typed for a memorable word: "1".."9", "L" the last character, "P" the one
// before it, "(n)" any position; in the order typed, repeats kept. Nothing when a "(" is not
// closed, or a position is 0, beyond the word's length, or too large to count; characters other
// than these are passed over (the positions box takes no others).
std::optional<QList<int>> parseMemorablePositions(QStringView positions, qsizetype wordLength);

// The characters of the word at the positions (counted from 1, each within the word).
QString pickMemorableCharacters(QStringView word, const QList<int>& positions);

// The text that the editor puts in an empty clip for a new log-on or clip set: the blank set,
// notes, and two examples with made-up values. Lines end in CR LF; none after the last.
QString logonTemplateText();

}  // namespace ovanta::protection
