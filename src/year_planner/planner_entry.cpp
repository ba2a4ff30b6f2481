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
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar::ReplacementCharacter;
        }
    }
    return text;
}

qint32 longAt(QByteArrayView bytes, qsizetype offset) {
    core::RecordReader reader(bytes.sliced(offset, 4).toByteArray());
    return reader.readLong();
}

}  // namespace

PlannerEntry readPlannerEntry(QByteArrayView bytes) {
    PlannerEntry entry;
    const qsizetype size = bytes.size();
    if (size < kNothingBelow) return entry;
    if (core::hasTrailingUnicodeMarker(bytes)) {
        if (size <= 110) return entry;
        const qsizetype captionAt = size - kCurrentTrailer;
        entry.Form = EntryForm::Current;
        entry.Caption = core::trimTrailingBlanks(utf16Text(bytes.sliced(captionAt, 2 * kEntryCaptionChars)));
        entry.Color = longAt(bytes, captionAt + 2 * kEntryCaptionChars);
        entry.Text = utf16Text(bytes.first(captionAt));
        return entry;
    }
    if (size < kOlderTrailer) return entry;
    const qsizetype captionAt = size - kOlderTrailer;
    entry.Form = EntryForm::Older;
    entry.Caption = core::trimTrailingBlanks(core::fromAnsi(bytes.sliced(captionAt, kOlderCaptionBytes)));
    entry.Color = longAt(bytes, captionAt + kOlderCaptionBytes);
    entry.Text = core::fromAnsi(bytes.first(captionAt));
    return entry;
}

QByteArray plannerEntryBytes(QStringView text, QStringView caption, core::ColorRef color) {
    core::RecordWriter writer;
    QByteArray out = core::toUtf16Le(text);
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
    return cut < 0 ? tag : tag.left(cut);
}

DayFiles SetFileNames(const QString& plannerFolder, const QString& tag) {
    DayFiles files;
    files.ThisYearPath = plannerFolder + tag;
    files.EveryYearPath = plannerFolder + everyYearName(tag);
    return files;
}

}  // namespace ovanta::year_planner
