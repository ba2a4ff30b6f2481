#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::platform {
class Clock;
}

namespace ovanta::capture_paste {

// Date and time stamp clips: texts whose bracketed codes ("[D3]", "[H2]", ...) become the
// date and time of the moment they are pasted.

// The value of one code, brackets included, at `now`; "(??)" for an unknown code. Codes are
// compared exactly: "[M1]" is the month, "[m1]" the minute.
QString dateStampCodeValue(QStringView code, const QDateTime& now, const QLocale& locale);

// Every code from a "[" to the next "]" replaced by its value; a "[" without a later "]" ends
// the expansion and leaves the rest as it is.
QString ExpandDateStamp(const QString& text, const QDateTime& now, const QLocale& locale);
QString ExpandDateStamp(const QString& text, const platform::Clock& clock,
                        const QLocale& locale = QLocale::system());

// The 23 codes in the order of the window's code labels, and their captions.
inline constexpr int kDateStampCodeCount = 23;
QString dateStampCode(int label);
QString dateStampCodeCaption(int label);

// The sample texts the window shows one after another.
QStringList dateStampSamples();

inline constexpr auto kDateStampDefaultName = "Date/Time Stamp Clip";
inline constexpr auto kDateStampNoteSuffix = " Date/Time Clip Editor";
inline constexpr qsizetype kDateStampPreviewChars = 1000;

// Which grid the edited clip belongs to (CurrentClipKind).
enum class CellKind { ClipboardSlot = 1, SheetCell = 2, FloatingColumnCell = 3 };

// The clip's content file: "$$DateStampClip$$" and the text as UTF-16LE, in the text layout.
QByteArray dateStampClipData(const QString& text);
// Its description: the first 1000 characters as the preview, the note (200 characters) and the
// name and colour.
QByteArray dateStampClipDescription(const QString& text, const QString& note, const QString& name,
                                    qint32 colour);

// The date-stamp window's reading of a clip file's bytes: the text layout without its first
// 17 characters (UTF-16LE for a Unicode description, else ANSI), a format list's Unicode or
// ANSI text, the old layout's ANSI text; "Cannot Read This File" for any other file.
QString dateStampTextOf(const QByteArray& data, bool unicodeDescription);

// What the window shows of a stored clip, and keeps for saving it again.
struct DateStampClip {
    bool exists = false;  // the content file was there
    QString text;         // or "Insufficient Memory to show this clip." when it could not be read
    QString name;         // "Date/Time Stamp Clip" for a new clip
    qint32 colour = 0;    // the stored colour; 0 for a new clip
    QString note;         // the description's source text
};

// Reads and writes the clip of one cell through the file layer.
class DateStampClipStore {
public:
    DateStampClipStore(platform::FileSystem& files, QString programTitle)
        : files_(files), programTitle_(std::move(programTitle)) {}

    DateStampClip Load(const core::ClipFileSet& clip);

    // Writes both files, each replaced whole. The name is trimmed, or "Date/Time Stamp Clip"
    // when empty; a clipboard slot saved with white gets the slots' yellow. `note` is the note
    // of the loaded clip ("" for a new clip: the editor's own note).
    platform::FileError Save(const core::ClipFileSet& clip, CellKind kind, const QString& text,
                             const QString& name, qint32 colour, const QString& note);

    // The name and colour Save stores.
    static QString savedName(const QString& name);
    static qint32 savedColour(CellKind kind, qint32 colour);

private:
    platform::FileSystem& files_;
    QString programTitle_;
};

// The window's keyboard position (TabPos): -6 the text, -5 "Save", -4 "Exit", -3 the name,
// -2 the first colour button, -1 the example link, 0 "Back to my clip.", 1..23 the code labels,
// any other value (37 after End) nothing.
namespace tab_pos {
inline constexpr int Text = -6;
inline constexpr int Save = -5;
inline constexpr int Exit = -4;
inline constexpr int Name = -3;
inline constexpr int Colours = -2;
inline constexpr int Example = -1;
inline constexpr int BackToMyClip = 0;
inline constexpr int FirstCode = 1;
inline constexpr int LastCode = 23;
inline constexpr int Parked = 37;
}  // namespace tab_pos

enum class DateStampKey { Tab, ShiftTab, Home, End, PageDown, PageUp, Down, Up, Right, Left, F1, F2, F3 };

// The keyboard position after a key, or nothing when the key leaves it (Home, End, the page
// and arrow keys do nothing while the text or the name box has the focus).
std::optional<int> moveTabPos(int tabPos, DateStampKey key, bool backToMyClipShown);

}  // namespace ovanta::capture_paste
