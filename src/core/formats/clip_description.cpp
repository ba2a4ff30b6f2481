/*
 * Reads, builds and rewrites the trailer at the end of a clip's description, and makes the preview
 * heads that go before it. Offsets are counted back from the end of the file, because the head has
 * no fixed length. The in-place updates take the whole file and return its new bytes, choosing by
 * the same order of tests: a Unicode marker, then a picture without trailer, and otherwise the
 * ANSI form. longTrailer ends in the output of shortTrailer, which keeps name and colour at the
 * same distance from the end in both forms.
 */
#include "core/formats/clip_description.h"

#include <QtEndian>

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::core {

namespace {

constexpr qsizetype kColourSize = 4;
// Counts bytes, not characters: at most 500 UTF-16 units of a Unicode text.
constexpr qsizetype kPreviewBytes = 1000;

void appendBlanks(QByteArray& file, qsizetype count) {
    file.append(count, ' ');
}

// The bytes of `file` with `trailer` written over it from `offset` on (growing it as needed).
QByteArray overwrite(QByteArray file, qsizetype offset, QByteArrayView trailer) {
    RecordWriter writer(std::move(file));
    writer.seek(offset);
    writer.writeBytes(trailer);
    return writer.data();
}

QByteArray ansiTrailer(QStringView name, qint32 colour) {
    RecordWriter writer;
    writer.writeAnsi(name, kAnsiNameChars);
    writer.writeLong(colour);
    return writer.data();
}

QByteArray colourBytes(qint32 colour) {
    RecordWriter writer;
    writer.writeLong(colour);
    return writer.data();
}

// A UTF-16LE field as text, without its trailing blanks (dropped before decoding, so the text
// is made once).
QString utf16WithoutTrailingBlanks(QByteArrayView field) {
    // Halving ignores an odd last byte. A blank is the pair 20 00, so both bytes are compared;
    // U+0120 shares the low byte and must stay.
    qsizetype units = field.size() / 2;
    while (units > 0 && field[2 * units - 2] == ' ' && field[2 * units - 1] == 0) --units;
    return fromUtf16Le(field.first(units * 2));
}

}  // namespace

bool isUnicodeDescription(QByteArrayView tail, qint64 fileSize) {
    return fileSize > 10 && hasTrailingUnicodeMarker(tail);
}

// `fileSize` decides which fields can exist, while offsets come from the length of `tail`, which
// may be only the end of the file. Fields are stored after their checks, so a failed read returns
// form None with nothing half filled.
ClipTrailer readClipTrailer(QByteArrayView tail, qint64 fileSize, TrailerSource wanted) {
    ClipTrailer trailer;
    if (fileSize <= 10 || tail.size() > fileSize) return trailer;
    // Every field lies in the last 511 bytes.
    tail = tail.last(qMin(tail.size(), kLongTrailerSize));
    const qsizetype end = tail.size();
    // The reader only borrows the bytes: it lives no longer than this call.
    RecordReader reader{QByteArray::fromRawData(tail.data(), tail.size())};

    if (hasTrailingUnicodeMarker(tail)) {
        if (fileSize <= kShortTrailerSize - 1) return trailer;
        // With a 511-byte tail the name starts at 400, the colour at 496 and the marker at 500. A
        // tail shorter than 111 bytes makes this negative, which is tested before the name is
        // sliced.
        const qsizetype nameAt = end - kShortTrailerSize;
        const qint32 colour = reader.longAt(nameAt + kNameChars * 2);
        if (nameAt < 0 || !reader.ok()) return trailer;
        trailer.form = ClipTrailerForm::Unicode;
        trailer.name = utf16WithoutTrailingBlanks(tail.sliced(nameAt, kNameChars * 2));
        trailer.colour = colour;
        if (fileSize > kLongTrailerSize - 1 && end >= kLongTrailerSize) {
            // The last character of the source field: 511 - 111 - 2 = 398, the final pair of its
            // 400 bytes. It is looked at even when the source is skipped, so such callers still
            // learn the origin. The mark is left out of the slice below, as it would stop the
            // trimming of the blanks before it.
            const qsizetype markAt = end - kShortTrailerSize - 2;
            const bool marked = tail[markAt] == char(kClipboardMark.unicode()) && tail[markAt + 1] == 0;
            if (marked) trailer.origin = ClipOrigin::Clipboard;
            if (wanted == TrailerSource::Read)
                trailer.source = utf16WithoutTrailingBlanks(
                    tail.sliced(end - kLongTrailerSize, (kSourceChars - (marked ? 1 : 0)) * 2));
        }
        return trailer;
    }

    // Nothing announces an ANSI trailer, so without the marker the last 50 bytes are taken as one,
    // whatever they hold.
    if (fileSize < kAnsiTrailerSize) return trailer;
    const qsizetype nameAt = end - kAnsiTrailerSize;
    const QString name = reader.ansiAt(nameAt, kAnsiNameChars);
    const qint32 colour = reader.longAt(nameAt + kAnsiNameChars);
    if (!reader.ok()) return trailer;
    trailer.form = ClipTrailerForm::Ansi;
    trailer.name = trimTrailingBlanks(name);
    trailer.colour = colour;
    return trailer;
}

QByteArray longTrailer(QStringView source, QStringView name, qint32 colour, ClipOrigin origin) {
    RecordWriter writer;
    if (origin == ClipOrigin::Clipboard) {
        // One character short of the field, which puts the mark in the 200th place, where
        // readClipTrailer looks for it.
        writer.writeUtf16(source, kSourceChars - 1);
        writer.writeUtf16(QStringView(&kClipboardMark, 1), 1);
    } else {
        // A made clip's source never ends in the mark, whatever was typed into it.
        QString field = fitText(source, kSourceChars);
        if (field.size() == kSourceChars && field.back() == kClipboardMark) field.back() = u' ';
        writer.writeUtf16(field, kSourceChars);
    }
    writer.writeBytes(shortTrailer(name, colour));
    return writer.data();
}

QByteArray shortTrailer(QStringView name, qint32 colour) {
    RecordWriter writer;
    writer.writeUtf16(name, kNameChars);
    writer.writeLong(colour);
    writer.writeBytes(kUnicodeMarker);
    return writer.data();
}

QByteArray withClipDescription(QByteArray file, QStringView name, qint32 colour, TrailerWrite write) {
    if (write == TrailerWrite::Append) {
        file.append(shortTrailer(name, colour));
        return file;
    }
    if (!isUnicodeDescription(file, file.size())) {
        if (isBarePicture(file)) {
            // Long even without a source: after a short trailer, readClipTrailer would take the
            // 400 picture bytes before it as the source once the file reaches 511 bytes.
            file.append(longTrailer(u"", name, colour));
            return file;
        }
        if (file.size() < kAnsiTrailerSize) appendBlanks(file, 60);
        // Computed before the call, because the argument list moves `file` away and the order of
        // evaluating arguments is not fixed.
        const qsizetype at = file.size() - kAnsiTrailerSize;
        return overwrite(std::move(file), at, ansiTrailer(name, colour));
    }
    if (file.size() < kShortTrailerSize) appendBlanks(file, 120);
    // Only the last 111 bytes are replaced, so a long trailer keeps its source and its clipboard
    // mark.
    const qsizetype at = file.size() - kShortTrailerSize;
    return overwrite(std::move(file), at, shortTrailer(name, colour));
}

QByteArray withClipNote(QByteArray file, QStringView source, QStringView name, qint32 colour,
                        TrailerWrite write) {
    // Built with the default origin, so a clip that carried the clipboard mark reads as Made after
    // its note is written.
    const QByteArray trailer = longTrailer(source, name, colour);
    if (write == TrailerWrite::Append) {
        file.append(trailer);
        return file;
    }
    if (!isUnicodeDescription(file, file.size())) {
        if (isBarePicture(file)) {
            file.append(trailer);
            return file;
        }
        // Replaces the ANSI trailer: the file grows by 461 bytes.
        if (file.size() < kAnsiTrailerSize) appendBlanks(file, 60);
        const qsizetype at = file.size() - kAnsiTrailerSize;
        return overwrite(std::move(file), at, trailer);
    }
    // A 111-byte file grows to 631 bytes and the trailer starts at 120, behind all the old bytes.
    if (file.size() < kLongTrailerSize) appendBlanks(file, 520);
    const qsizetype at = file.size() - kLongTrailerSize;
    return overwrite(std::move(file), at, trailer);
}

QByteArray withClipColor(QByteArray file, qint32 colour) {
    // Comes before the marker test, so a file that passes it has room for the 4 colour bytes and
    // the 11 of the marker. An empty file becomes 15 blanks with the colour written at 11.
    if (file.size() < 15) appendBlanks(file, 15);
    if (isUnicodeDescription(file, file.size())) {
        const qsizetype at = file.size() - kUnicodeMarkerSize - kColourSize;
        return overwrite(std::move(file), at, colourBytes(colour));
    }
    if (isBarePicture(file)) {
        file.append(longTrailer(u"", u"", colour));
        return file;
    }
    const qsizetype at = file.size() - kColourSize;
    return overwrite(std::move(file), at, colourBytes(colour));
}

// The start picks the format and the end, or for BMP the stored file size, tells whether anything
// follows: a 1,000-byte BMP with a 50-byte trailer is 1,050 bytes long and fails. Pixel data is
// not decoded.
bool isBarePicture(QByteArrayView file) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(file[i]); };
    const qsizetype size = file.size();
    if (size >= 4 && byte(0) == 0xFF && byte(1) == 0xD8 && byte(2) == 0xFF) {
        return byte(size - 2) == 0xFF && byte(size - 1) == 0xD9;
    }
    if (size >= 14 && file.startsWith("BM")) {
        return qFromLittleEndian<quint32>(file.data() + 2) == static_cast<quint64>(size);
    }
    if (size >= 7 && (file.startsWith("GIF87a") || file.startsWith("GIF89a"))) {
        return byte(size - 1) == 0x3B;
    }
    static constexpr QByteArrayView pngSignature("\x89PNG\r\n\x1a\n", 8);
    static constexpr QByteArrayView pngEnd("IEND\xae\x42\x60\x82", 8);
    if (size >= 16 && file.startsWith(pngSignature)) return file.endsWith(pngEnd);
    return false;
}

QString capturePreviewText(QByteArrayView textData, bool unicode) {
    const QByteArrayView head = textData.first(qMin(textData.size(), kPreviewBytes));
    QString text = unicode ? fromUtf16Le(head) : fromAnsi(head);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text.truncate(nul);
    } else if (unicode && !text.isEmpty() && text.back().isHighSurrogate()) {
        text.chop(1);  // the cut at 1,000 bytes fell inside a pair
    }
    QString preview;
    preview.reserve(text.size());
    for (const QChar ch : text) {
        // Tested ahead of the control filter, which would drop a TAB. The expansion can make the
        // preview longer than the text it came from.
        if (ch == u'\t') {
            preview.append(QStringLiteral("      "));
        } else if (ch.unicode() >= 32 || ch == u'\r' || ch == u'\n') {
            preview.append(ch);
        }
    }
    return preview;
}

QByteArray textClipDescription(QStringView preview, QStringView source, QStringView name, qint32 colour,
                               ClipOrigin origin) {
    QByteArray file = toUtf16Le(preview);
    file.append(longTrailer(source, name, colour, origin));
    return file;
}

// Raw bytes, unlike capturePreviewText: no decoding, no stop at a NUL, and the cut may fall inside
// a character.
QByteArray editorPreviewHead(QByteArrayView content) {
    return content.first(qMin(content.size(), kPreviewBytes)).toByteArray();
}

}  // namespace ovanta::core
