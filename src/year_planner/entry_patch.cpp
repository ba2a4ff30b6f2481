/*
 * Computes the new bytes of an entry file for a changed caption or colour without touching the
 * disk. patchEntryBytes() overwrites fixed fields near the file's end, the colour first and then
 * the caption, and reads the result back through readsAsPatched(). If that check fails, or the
 * older form cannot hold the caption, the entry is rebuilt from what was read before the patch.
 */
#include "year_planner/entry_patch.h"

#include <QtEndian>

#include "core/formats/ansi_codec.h"
#include "core/formats/unicode_marker.h"
#include "core/formats/utf16_codec.h"
#include "year_planner/planner_entry.h"

namespace ovanta::year_planner {

namespace {

constexpr qsizetype kMarker = core::kUnicodeMarkerSize;
// Both trailers are counted back from the end of the file, so the length of the text before them
// does not matter.
constexpr qsizetype kOlderTrailer = 50;
constexpr qsizetype kCurrentTrailer = 111;

// Blanks over the first `count` bytes, the file lengthened to them when shorter.
void blankFromStart(QByteArray& bytes, qsizetype count) {
    if (bytes.size() < count) bytes.resize(count);
    for (qsizetype i = 0; i < count; ++i) bytes[i] = ' ';
}

void putLong(QByteArray& bytes, qsizetype at, core::ColorRef value) {
    // Needs four bytes from `at` on; callers pad short files first. data() detaches the array, so
    // bytes shared with the caller stay unchanged.
    qToLittleEndian<qint32>(qint32(value), bytes.data() + at);
}

bool currentForm(const QByteArray& bytes) {
    return core::hasTrailingUnicodeMarker(bytes);
}

}  // namespace

QString patchedCaption(const QString& caption, qsizetype width) {
    QString cut = caption.left(width);
    // The width counts UTF-16 units: two letters and an emoji make four, and a cut to three would
    // leave half the emoji, so the result is the two letters.
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
    // A lone surrogate is written as the reader reads it back.
    for (qsizetype i = 0; i < cut.size(); ++i) {
        if (cut.at(i).isHighSurrogate() && i + 1 < cut.size() && cut.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (cut.at(i).isSurrogate()) {
            cut[i] = QChar::ReplacementCharacter;
        }
    }
    // The fields are padded with blanks, so trailing ones could not be told from padding when read
    // back.
    return core::trimTrailingBlanks(cut);
}

bool readsAsPatched(const PlannerEntry& before, const EntryPatch& patch, const PlannerEntry& after) {
    if (after.Form == EntryForm::None) return false;
    const bool known = before.Form != EntryForm::None;
    // The width follows the form of the result, since the two forms cut a long caption at
    // different lengths.
    const qsizetype width = after.Form == EntryForm::Older ? kOlderCaptionBytes : kEntryCaptionChars;
    if (!patch.Caption.isEmpty() ? after.Caption != patchedCaption(patch.Caption, width)
                                 : known && after.Caption != before.Caption)
        return false;
    if (patch.Color != 0 ? after.Color != patch.Color : known && after.Color != before.Color) return false;
    return !known || after.Text == before.Text;
}

std::optional<QByteArray> patchEntryBytes(const std::optional<QByteArray>& bytes, const EntryPatch& patch) {
    if (patch.empty()) return std::nullopt;
    if (!bytes)
        return plannerEntryBytes({}, patchedCaption(patch.Caption, kEntryCaptionChars),
                                 patch.Color != 0 ? patch.Color : core::kWhite);
    const PlannerEntry before = readPlannerEntry(*bytes);
    QByteArray out = *bytes;
    bool whole = false;

    if (patch.Color != 0) {
        // Padding blanks a short file completely, its marker included, so the colour then goes
        // into the last four bytes, as in the older form.
        if (out.size() < kOlderTrailer) blankFromStart(out, kOlderTrailer);
        if (currentForm(out)) {
            putLong(out, out.size() - kMarker - 4, patch.Color);
        } else {
            putLong(out, out.size() - 4, patch.Color);
        }
    }
    if (!patch.Caption.isEmpty()) {
        if (out.size() < 11) blankFromStart(out, 12);
        // Asked again because the padding above may have removed the marker.
        if (!currentForm(out)) {
            const QString caption = patchedCaption(patch.Caption, kOlderCaptionBytes);
            if (!core::isAnsiEncodable(caption)) {
                whole = true;
            } else {
                if (out.size() < kOlderTrailer) blankFromStart(out, kOlderTrailer);
                // Filled to the exact field width, so the replacement does not shift the bytes
                // around it.
                const QByteArray field = core::toAnsi(caption).leftJustified(kOlderCaptionBytes, ' ', true);
                out.replace(out.size() - kOlderTrailer, kOlderCaptionBytes, field);
            }
        } else {
            const bool padded = out.size() < kCurrentTrailer;
            // 112 blanks leave one byte before the 111-byte trailer, so the caption field starts
            // at 1. This also wipes the marker and a colour written above, which is why both are
            // put in again below.
            if (padded) blankFromStart(out, kCurrentTrailer + 1);
            const QString caption = patchedCaption(patch.Caption, kEntryCaptionChars);
            const QByteArray field =
                core::toUtf16Le(caption.leftJustified(kEntryCaptionChars, QLatin1Char(' '), true));
            const qsizetype at = out.size() - kCurrentTrailer;
            out.replace(at, field.size(), field);
            // A padded file held no colour of its own.
            if (padded) putLong(out, at + field.size(), patch.Color != 0 ? patch.Color : core::kWhite);
            out.replace(out.size() - kMarker, kMarker, QByteArray(core::kUnicodeMarker.data(), kMarker));
        }
    }

    // What was written must read back so, and nothing else may change; otherwise the entry is
    // written whole in the current form.
    if (!whole) whole = !readsAsPatched(before, patch, readPlannerEntry(out));
    if (whole) {
        // Values are kept only from an entry that could be read; otherwise the text is empty and
        // the colour white unless the patch gives one.
        const bool known = before.Form != EntryForm::None;
        const QString caption = !patch.Caption.isEmpty() ? patchedCaption(patch.Caption, kEntryCaptionChars)
                                                         : (known ? before.Caption : QString());
        const core::ColorRef color = patch.Color != 0 ? patch.Color : (known ? before.Color : core::kWhite);
        return plannerEntryBytes(known ? before.Text : QString(), caption, color);
    }
    return out;
}

}  // namespace ovanta::year_planner
