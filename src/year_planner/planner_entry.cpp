/*
 * Decodes entry files and builds the bytes of new ones. A file has no header, so decoding starts
 * at its end: readEntryTail picks the form there and works out how many bytes of text come before
 * the trailer, and entryText then decodes those bytes by that form. readPlannerEntry joins the two
 * for a file held whole in memory. plannerEntryBytes writes the current form only, so its field
 * order and sizes must match what readEntryTail expects.
 */
#include "year_planner/planner_entry.h"

#include "core/formats/ansi_codec.h"
#include "core/formats/record_reader.h"
#include "core/formats/record_writer.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"

namespace ovanta::year_planner {

namespace {

constexpr qsizetype kNothingBelow = 11;     // 10 bytes or fewer hold nothing
constexpr qsizetype kCurrentTrailer = 111;  // caption 96 + colour 4 + marker 11
constexpr qsizetype kOlderTrailer = 50;     // caption 46 + colour 4

// UTF-16LE with every unpaired surrogate made U+FFFD, so no reader passes one on.
QString utf16Text(QByteArrayView bytes) {
    QString text = core::fromUtf16Le(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Steps over the low half of a valid pair, which would otherwise be taken for a lone
            // surrogate on the next turn.
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

// The caller must make sure that four bytes lie at `offset`; sliced() does not allow a range past
// the end.
qint32 longAt(QByteArrayView bytes, qsizetype offset) {
    core::RecordReader reader(bytes.sliced(offset, 4).toByteArray());
    return reader.readLong();
}

}  // namespace

EntryTail readEntryTail(QByteArrayView tail, qint64 fileSize) {
    EntryTail read;
    // A tail whose length does not fit `fileSize` reads as no entry, since every offset below is
    // counted back from the file's end.
    if (fileSize < kNothingBelow || tail.size() != qMin<qint64>(fileSize, kEntryTailBytes)) return read;
    const qsizetype size = tail.size();
    if (core::hasTrailingUnicodeMarker(tail)) {
        // A marked file needs all 111 trailer bytes; at 110 captionAt would be -1. It is not tried
        // as the older form either.
        if (fileSize <= 110) return read;
        // With a full tail this is 0: caption in bytes 0 to 95, colour in 96 to 99, marker in 100
        // to 110.
        const qsizetype captionAt = size - kCurrentTrailer;
        read.Form = EntryForm::Current;
        read.Caption = core::trimTrailingBlanks(utf16Text(tail.sliced(captionAt, 2 * kEntryCaptionChars)));
        read.Color = longAt(tail, captionAt + 2 * kEntryCaptionChars);
        read.TextBytes = fileSize - kCurrentTrailer;
        return read;
    }
    if (fileSize < kOlderTrailer) return read;
    // With a full tail this is 61, so the colour takes bytes 107 to 110; a 50-byte file gives 0
    // and no text.
    const qsizetype captionAt = size - kOlderTrailer;
    read.Form = EntryForm::Older;
    read.Caption = core::trimTrailingBlanks(core::fromAnsi(tail.sliced(captionAt, kOlderCaptionBytes)));
    read.Color = longAt(tail, captionAt + kOlderCaptionBytes);
    read.TextBytes = fileSize - kOlderTrailer;
    return read;
}

QString entryText(EntryForm form, QByteArrayView textBytes, bool cut) {
    switch (form) {
        case EntryForm::None:
            return {};
        case EntryForm::Older:
            return core::fromAnsi(textBytes);
        case EntryForm::Current: {
            // Clears the lowest bit of the length: 7 bytes become 6, that is 3 whole UTF-16 units.
            QByteArrayView units = textBytes.first(textBytes.size() & ~qsizetype(1));
            // A high surrogate whose pair lies past the cut.
            if (cut && units.size() >= 2 &&
                QChar::isHighSurrogate(
                    char16_t(quint8(units[units.size() - 2]) | (quint8(units.back()) << 8))))
                units.chop(2);
            return utf16Text(units);
        }
    }
    return {};
}

PlannerEntry readPlannerEntry(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    EntryTail tail = readEntryTail(bytes.last(qMin<qsizetype>(size, kEntryTailBytes)), size);
    PlannerEntry entry;
    if (tail.Form == EntryForm::None) return entry;
    entry.Form = tail.Form;
    entry.Caption = std::move(tail.Caption);
    entry.Color = tail.Color;
    entry.Text = entryText(tail.Form, bytes.first(qsizetype(tail.TextBytes)));
    return entry;
}

QByteArray plannerEntryBytes(QStringView text, QStringView caption, core::ColorRef color) {
    core::RecordWriter writer;
    QByteArray out = core::toUtf16Le(text);
    // The caption must fill its field exactly, as readers find it by distance from the end: a
    // 3-character text gives 6 + 96 + 4 + 11 = 117 bytes, and 117 - 111 gives the 6 text bytes
    // back.
    out += core::toUtf16Le(core::fitText(caption, kEntryCaptionChars));
    writer.writeLong(color);
    out += writer.data();
    out += QByteArray(core::kUnicodeMarker.data(), core::kUnicodeMarkerSize);
    return out;
}

core::ColorRef shownEntryColor(core::ColorRef stored) {
    return core::IsLightColor(stored) ? stored : core::kWhite;
}

QString dayTag(const QDate& date) {
    if (!date.isValid()) return {};
    return QStringLiteral("%1_%2_%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString everyYearName(const QString& tag) {
    const qsizetype cut = tag.lastIndexOf(QLatin1Char('_'));
    // A tag without "_" is kept whole, so both paths of SetFileNames are then the same.
    return cut < 0 ? tag : tag.left(cut);
}

DayFiles SetFileNames(const QString& plannerFolder, const QString& tag) {
    DayFiles files;
    files.ThisYearPath = plannerFolder + tag;
    files.EveryYearPath = plannerFolder + everyYearName(tag);
    return files;
}

}  // namespace ovanta::year_planner
