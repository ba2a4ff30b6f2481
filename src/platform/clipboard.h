#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/result.h"

namespace ovanta::platform {

class Clock;

// Format numbers as clip files store them (the numbering of the Windows clipboard).
namespace clipboard_format {
inline constexpr quint32 Text = 1;  // Windows-1252 text with a terminating NUL
inline constexpr quint32 Bitmap = 2;
inline constexpr quint32 Dib = 8;           // BITMAPINFOHEADER and bits
inline constexpr quint32 UnicodeText = 13;  // UTF-16LE with a terminating NUL
inline constexpr quint32 FileList = 15;     // DROPFILES block of UTF-16 paths
inline constexpr quint32 DibV5 = 17;        // a DIB with the version-5 header
inline constexpr quint32 FirstRegistered = 0xC000;
}  // namespace clipboard_format

// One format of the clipboard's contents and its bytes.
struct ClipboardBlock {
    quint32 format = 0;
    QByteArray data;

    bool operator==(const ClipboardBlock&) const = default;
};

enum class ClipboardError {
    None,
    Busy,          // another program holds the clipboard; try again after letting events through
    FormatAbsent,  // the contents have no such format
    Refused,       // a copy newer than the change named holds the clipboard: it stays there
    TooLarge,      // the format is larger than the program takes; it was not read whole
    Other,
};

template <typename T>
using ClipboardResult = Result<T, ClipboardError>;

// The program that holds the clipboard's contents, as far as it can be told.
struct ClipboardOwner {
    quint64 window = 0;    // 0: nobody holds it
    QString title;         // the title of its window; "" when it has none
    qint64 processId = 0;  // 0 when it cannot be told
    QString programPath;   // the program file; "" when it cannot be read

    bool operator==(const ClipboardOwner&) const = default;
};

// The system clipboard as numbered format blocks.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Changes whenever the contents change, by this program or another.
    virtual quint32 sequenceNumber() const = 0;
    // The desktop's time of the change that brought the present contents; 0 when not known.
    virtual quint32 changeTime() const = 0;

    // Busy: the program that holds the contents did not answer in time (every wait on it
    // is bounded).
    virtual ClipboardResult<QList<quint32>> formats() = 0;
    virtual ClipboardResult<QByteArray> data(quint32 format) = 0;
    // Replaces the whole contents; an empty list empties the clipboard. The program then
    // holds them and hands them out until another program copies. Given the time of a change
    // (changeTime()), the clipboard is taken only when nothing was copied after that change;
    // Refused otherwise. 0: taken now, over whatever holds it.
    virtual ClipboardError setContents(const QList<ClipboardBlock>& blocks, quint32 changeTime) = 0;
    ClipboardError setContents(const QList<ClipboardBlock>& blocks) { return setContents(blocks, 0); }
    // True while the contents are the ones this program set last.
    virtual bool ownsContents() const = 0;
    // `notice` runs each time another program takes the clipboard, as soon as the desktop
    // tells of it; never for this program's own contents. It replaces the one set before; an
    // empty function ends the notices.
    virtual void setChangeNotice(std::function<void()> notice) = 0;

    // Who holds the contents; see ClipboardOwner.
    virtual ClipboardOwner owner() = 0;
    // Ends the program that holds the contents; false when it could not be ended.
    virtual bool endOwnerProgram(const ClipboardOwner& owner) = 0;

    // Bounds how long the following reads wait for a holder that does not answer, in ms, so
    // that a caller with a deadline of its own keeps it; 0 restores the usual bound.
    virtual void setAnswerWaitMs(qint64 ms) = 0;

    // The number of a named format, numbered from 0xC000 in the order first met; the same
    // name (ignoring case) gives the same number. 0 for an empty name.
    virtual quint32 registerFormat(const QString& name) = 0;
    // The name of a registered format; "" for the standard formats and unknown numbers.
    virtual QString formatName(quint32 format) const = 0;
};

// The table behind registerFormat and formatName, shared by every Clipboard.
class ClipboardFormatTable {
public:
    quint32 registerFormat(const QString& name);
    QString formatName(quint32 format) const;
    std::optional<quint32> find(const QString& name) const;

private:
    std::vector<QString> names_;  // names_[i] is format FirstRegistered + i
};

// Format 13's bytes: UTF-16LE and a terminating NUL.
QByteArray toUnicodeTextFormat(const QString& text);
// Reads format 13's bytes up to the first NUL; an odd last byte is ignored.
QString fromUnicodeTextFormat(const QByteArray& data);

// How often an operation that puts something on the clipboard tries before it gives up, and
// the pause between two tries (timers and events run meanwhile).
inline constexpr int kClipboardTries = 50;
inline constexpr int kClipboardRetryMs = 100;

// Runs `attempt` until it succeeds, at most kClipboardTries times, calling `pause` between two
// tries; true once one succeeded.
bool retryClipboard(const std::function<ClipboardError()>& attempt, const std::function<void()>& pause);
// The same, pausing kClipboardRetryMs on the clock.
bool retryClipboard(Clock& clock, const std::function<ClipboardError()>& attempt);

}  // namespace ovanta::platform
