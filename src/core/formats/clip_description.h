#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace ovanta::core {

// The description file of a clip ("Clip<n>.tmb" of a slot, "Thumb.<k>" of a sheet cell):
// a head (a preview text as UTF-16LE, a JPEG thumbnail, or "Unable to display this format."
// as ANSI) followed by a ClipTrailer, which is read backwards from the end of the file.
//
// Trailer forms, told apart by the last 11 bytes:
//   long, 511 bytes:  source (200 UTF-16LE characters), name (48), colour Long, "$$Unicode$$";
//   short, 111 bytes: name (48 UTF-16LE characters), colour Long, "$$Unicode$$";
//   ANSI, 50 bytes:   name (46 ANSI characters), colour Long; no marker.
// Long and short end in the same 111 bytes; only the file's length tells whether a source
// can be there.

inline constexpr qsizetype kLongTrailerSize = 511;
inline constexpr qsizetype kShortTrailerSize = 111;
inline constexpr qsizetype kAnsiTrailerSize = 50;
inline constexpr qsizetype kSourceChars = 200;
inline constexpr qsizetype kNameChars = 48;
inline constexpr qsizetype kAnsiNameChars = 46;

// Cell colours as stored (a Long holding 0x00BBGGRR).
inline constexpr qint32 kSlotColor = 0xC0FFFF;       // the yellow of an unmarked clipboard slot
inline constexpr qint32 kSheetColor = 0xFFFFFF;      // the white of an unmarked sheet cell
inline constexpr qint32 kNotHighlighted = 0x200020;  // what capture stores: two blanks, not light

inline constexpr QStringView kUnableToDisplay = u"Unable to display this format.";

enum class ClipTrailerForm { None, Ansi, Unicode };

// Whether a clip came from the clipboard: what another program put there may run as a script,
// keys or a program only after the user agreed. A captured clip's long trailer says so with
// kClipboardMark as the last character of its source field, so the mark travels with the
// description file wherever the clip goes; readers take it off the source. A clip the user
// made (typed, edited, imported) carries none.
enum class ClipOrigin { Made, Clipboard };
inline constexpr QChar kClipboardMark = QChar(0x0001);

struct ClipTrailer {
    ClipTrailerForm form = ClipTrailerForm::None;  // None: too short for its form
    QString source;                                // the long form only; right-trimmed, no mark
    ClipOrigin origin = ClipOrigin::Made;          // the long form only
    QString name;                                  // right-trimmed
    qint32 colour = 0;
};

// Reads the trailer from the end of a description. `tail` is the file's last bytes, at least
// min(fileSize, kLongTrailerSize) of them (the whole file will do); `fileSize` is its length.
// `source` says whether the source field of a long trailer is wanted; a sheet's cells need only
// the name and colour.
enum class TrailerSource { Read, Skip };
ClipTrailer readClipTrailer(QByteArrayView tail, qint64 fileSize, TrailerSource source = TrailerSource::Read);
inline ClipTrailer readClipTrailer(QByteArrayView file) {
    return readClipTrailer(file, file.size());
}

// Longer than 10 bytes and ending with "$$Unicode$$".
bool isUnicodeDescription(QByteArrayView tail, qint64 fileSize);

// The trailers, fitted as writers fit them: names to 48 (ANSI 46) characters, the source to
// 200 (199 and the mark for a clip from the clipboard), cut (never inside a surrogate pair) or
// padded with blanks.
QByteArray longTrailer(QStringView source, QStringView name, qint32 colour,
                       ClipOrigin origin = ClipOrigin::Made);
QByteArray shortTrailer(QStringView name, qint32 colour);

// How a trailer write meets the file: Append writes a new trailer at its end (after the
// writer built the head); InPlace replaces the trailer that the last 11 bytes announce.
enum class TrailerWrite { Append, InPlace };

// The file's bytes after each trailer update; `file` is the whole current file (empty when
// it did not exist). Files too short for the trailer they claim are first padded with
// blanks so that nothing is written before their start. A picture without any trailer (a
// head whose trailer was never written) gets a fresh long trailer appended, so the end of
// the picture is never overwritten.
QByteArray withClipDescription(QByteArray file, QStringView name, qint32 colour, TrailerWrite write);
QByteArray withClipNote(QByteArray file, QStringView source, QStringView name, qint32 colour,
                        TrailerWrite write);
QByteArray withClipColor(QByteArray file, qint32 colour);

// True for a file that is exactly one BMP, JPEG, GIF or PNG picture with nothing after it.
bool isBarePicture(QByteArrayView file);

// The preview text that capture stores as the head of a text clip's description: the first
// 1,000 bytes of the clip's text data, cut at the first NUL, controls other than CR and LF
// removed, each TAB as six blanks.
QString capturePreviewText(QByteArrayView textData, bool unicode);

// A whole description of a text clip: the preview as UTF-16LE and the long trailer.
QByteArray textClipDescription(QStringView preview, QStringView source, QStringView name, qint32 colour,
                               ClipOrigin origin = ClipOrigin::Made);

// The head that editors store for a clip they wrote: the first 1,000 bytes of its content.
QByteArray editorPreviewHead(QByteArrayView content);

}  // namespace ovanta::core
