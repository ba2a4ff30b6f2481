/*
 * Reads a cell's clip from its data file and thumbnail file into a ShownClip. readShownClip looks
 * for a picture, reads the text and lets takeClipMarker cut a leading marker off it; only then
 * does it judge, from the remaining text and the kind, whether the clip holds text and is special.
 */
#include "main_window/shown_clip.h"

#include "core/formats/clip_text.h"
#include "core/store/clip_files.h"
#include "core/store/thumbnails.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

namespace {

constexpr QStringView kDateStampMarker = u"$$DateStampClip$$";
// Both spaces belong to the marker: " $$Encrypted$$ abc" leaves "abc", while a text that starts
// with "$$Encrypted$$" gets no kind.
constexpr QStringView kEncryptedMarker = u" $$Encrypted$$ ";
constexpr QStringView kCollectionMarker = u"$$Clip Coll$$";

}  // namespace

QString takeClipMarker(QString& text) {
    if (text.startsWith(kDateStampMarker)) {
        text.remove(0, kDateStampMarker.size());
        return QStringLiteral("D");
    }
    if (text.startsWith(kEncryptedMarker)) {
        text.remove(0, kEncryptedMarker.size());
        return QStringLiteral("E");
    }
    if (text.startsWith(kCollectionMarker)) return QStringLiteral("L");
    return {};
}

bool isSpecialClip(const QString& text, const QString& kind, core::CellGrid grid) {
    if (text.contains(QLatin1String("<@>"))) return true;
    if (text.left(10).toUpper() == QLatin1String("[[SCRIPT]]")) return true;
    if (text.left(5).toUpper() == QLatin1String("[KEY]")) return true;
    return grid == core::CellGrid::Sheet && kind == QLatin1String("E");
}

ShownClip readShownClip(platform::FileSystem& files, core::CellRef cell, const QString& clipFile,
                        const QString& thumbFile) {
    ShownClip shown;
    shown.loaded = true;
    shown.cell = cell;
    // Without a data file the clip counts as loaded but empty, with no kind and its content flags
    // false.
    if (!files.exists(clipFile)) return shown;
    core::ClipFiles clipFiles(files);
    // A thumbnail that cannot be read counts as no picture, and the data file is tested instead.
    const platform::FileResult<QByteArray> head = files.readAt(thumbFile, 0, 16);
    // A bare picture as the data file is a picture clip whatever its thumbnail.
    shown.ShownClipHasPicture =
        (head.ok() && core::hasPictureSignature(head.value)) || clipFiles.IsPictureClipData(clipFile);
    shown.ClipText = clipFiles.ReadClipFileText(clipFile, thumbFile);
    // Has to run before the tests below: a text of nothing but the encryption marker becomes empty
    // and counts as no text.
    shown.ShownClipKind = takeClipMarker(shown.ClipText);
    // The placeholder of a damaged file is no text of the clip.
    shown.ShownClipHasText = !shown.ClipText.isEmpty() && shown.ClipText != core::kCannotReadThisFile;
    shown.ShownClipIsSpecial = isSpecialClip(shown.ClipText, shown.ShownClipKind, cell.grid);
    return shown;
}

}  // namespace ovanta::main_window
