#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringView>

#include "core/formats/colours.h"

namespace ovanta::year_planner {

// The caption field of the current form: 48 UTF-16 characters; the older form's is 46 bytes.
inline constexpr int kEntryCaptionChars = 48;
inline constexpr int kOlderCaptionBytes = 46;
// The editor's caption box takes at most this many characters.
inline constexpr int kCaptionBoxChars = 46;

enum class EntryForm { None, Current, Older };

// A planner entry as every reader sees it: its text, caption and stored colour.
struct PlannerEntry {
    EntryForm Form = EntryForm::None;  // None: too short for its form, nothing to show
    QString Text;
    QString Caption;           // trailing blanks removed
    core::ColorRef Color = 0;  // as stored; see shownEntryColor
    bool operator==(const PlannerEntry&) const = default;
};

// The one reader of entry files. A file of 10 bytes or fewer, or one too short for its form,
// holds nothing. A file ending in "$$Unicode$$" is the current form (UTF-16LE text, 96-byte
// caption, Long colour, the marker); any other the older one (Windows-1252 text, 46-byte caption,
// Long colour). An odd UTF-16 byte is dropped and a lone surrogate reads as U+FFFD. It reads
// nothing outside the bytes given, whatever their length.
PlannerEntry readPlannerEntry(QByteArrayView bytes);

// The last bytes of an entry file that decide its form, caption and colour.
inline constexpr qsizetype kEntryTailBytes = 111;

// What the end of an entry file holds by the reading rules: its form, caption and colour, and
// how many bytes of text lie before them. `tail` is the file's last kEntryTailBytes bytes (all of
// a shorter file) and `fileSize` the file's length, whatever it is: nothing before the tail is
// needed.
struct EntryTail {
    EntryForm Form = EntryForm::None;
    QString Caption;
    core::ColorRef Color = 0;
    qint64 TextBytes = 0;
};
EntryTail readEntryTail(QByteArrayView tail, qint64 fileSize);

// The text of an entry of `form` from the bytes of its text. `cut`: the bytes are only the text's
// beginning, so a surrogate pair split at their end is dropped rather than read as U+FFFD.
QString entryText(EntryForm form, QByteArrayView textBytes, bool cut = false);

// The current form, as the editor writes it: the text, the caption padded with blanks to 48
// characters (cut there), the colour, "$$Unicode$$".
QByteArray plannerEntryBytes(QStringView text, QStringView caption, core::ColorRef color);

// The colour a day cell shows: the stored one when it is light, white otherwise.
core::ColorRef shownEntryColor(core::ColorRef stored);

// The day tag "d_m_yyyy" without leading zeros (5_3_2024 is 5 March 2024): the this-year
// entry's file name. An invalid date gives "".
QString dayTag(const QDate& date);
// The every-year name of a tag: the tag cut before its last "_" (5_3 for 5_3_2024).
QString everyYearName(const QString& tag);

// YP.SetFileNames: the two entry files of a day in the planner folder (which ends in "/").
struct DayFiles {
    QString ThisYearPath;
    QString EveryYearPath;
};
DayFiles SetFileNames(const QString& plannerFolder, const QString& tag);

}  // namespace ovanta::year_planner
