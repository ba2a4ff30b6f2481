/*
 * Turns the canvas into the bytes of a clip's three files and puts them in the store.
 * makeSavedClip() only works in memory; its result goes either to replaceSavedClip(), over an
 * existing clip, or to placeSavedClipInSlots(), as a new one in the top row. Callers must check
 * SavedClip::ok first, since a failed result can be partly filled. After a new slot clip,
 * slotAfterNewClip() tells where the edited one has moved.
 */
#include "graphics_editor/canvas_saving.h"

#include "core/formats/clip_description.h"
#include "core/store/clip_replacement.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/flattening.h"
#include "platform/file_system.h"

namespace ovanta::graphics_editor {

// Trimming is only for the blank test; a source with text is returned with its blanks.
QString savedSource(const QString& source, const QString& programTitle) {
    return source.trimmed().isEmpty() ? programTitle + QStringLiteral(" Graphic Editor") : source;
}

SavedClip makeSavedClip(CanvasItems& items, const SaveRequest& request) {
    SavedClip saved;
    FlattenRequest flatten;
    flatten.twipsPerPixelX = request.window.TwipsPerPixelX;
    flatten.twipsPerPixelY = request.window.TwipsPerPixelY;
    // Has to come before SaveMix(): drawing updates the item records, and the layer file must hold
    // the updated ones.
    const FlattenedCanvas flat = SetSnap(items, flatten);
    if (flat.picture.isNull()) return saved;
    saved.picture = flat.picture;
    saved.layers = SaveMix(items, request.window);
    saved.data = core::encodeBmp(flat.picture);
    // The limit is compared with the bitmap's size, and only a size above it switches to JPEG. Any
    // LargeGraphicFormat but 0 keeps the bitmap.
    if (saved.data.size() > kLargePictureBytes && request.window.LargeGraphicFormat == 0)
        saved.data = core::encodeJpeg(flat.picture, kLargePictureJpegQuality);
    const core::Thumbnail thumbnail = core::makeThumbnail(flat.picture, request.previewBox);
    // Also catches a failed encoding, which leaves the data empty; ok is still false here.
    if (saved.data.isEmpty() || thumbnail.jpeg.isEmpty()) return saved;
    saved.description = thumbnail.jpeg + core::longTrailer(savedSource(request.source, request.programTitle),
                                                           request.name, request.colour);
    saved.ok = true;
    return saved;
}

namespace {

// Stops at the first error and leaves the files already written, which the caller removes. The
// pairs hold pointers, so no byte array is copied.
platform::FileError writeStaged(platform::FileSystem& files, const core::ClipFileSet& target,
                                const SavedClip& saved) {
    for (const auto& [path, bytes] :
         {std::pair{&target.data, &saved.data}, std::pair{&target.description, &saved.description},
          std::pair{&target.layer, &saved.layers}}) {
        const platform::FileError error = files.writeFileAtomic(*path, *bytes);
        if (error != platform::FileError::None) return error;
    }
    return platform::FileError::None;
}

}  // namespace

platform::FileError replaceSavedClip(platform::FileSystem& files, const core::StoreRoots& roots,
                                     const core::ClipFileSet& target, const SavedClip& saved) {
    return core::ReplaceClipFiles(
        files, roots,
        {{target.data, saved.data}, {target.description, saved.description}, {target.layer, saved.layers}});
}

NewSlotClip placeSavedClipInSlots(platform::FileSystem& files, core::ClipboardSlots& slotRow,
                                  bool latestFirst, const SavedClip& saved) {
    NewSlotClip placed;
    const core::ClipFileSet staged = slotRow.stagedFiles();
    placed.error = writeStaged(files, staged, saved);
    if (placed.error == platform::FileError::None) {
        core::SlotResult result;
        placed.slot = slotRow.placeNewClip(latestFirst, &result);
        placed.error = result.error;
        // A refused placement without an error code still has to be reported as a failure.
        if (placed.slot < 0 && placed.error == platform::FileError::None)
            placed.error = platform::FileError::Other;
    }
    // Covers both a failed write and a failed placement. Some of the staged files may never have
    // been written, hence the test for each.
    if (placed.slot < 0) {
        for (const QString* path : {&staged.data, &staged.description, &staged.layer})
            if (files.exists(*path)) files.removeFile(*path);
    }
    return placed;
}

// With the latest first, slot 2 becomes 3 and the last slot falls off. Otherwise a full row turns
// 3 into 2 and drops slot 0, while a row with room moves nothing.
std::optional<int> slotAfterNewClip(int edited, bool latestFirst, bool rowWasFull) {
    if (latestFirst) {
        if (edited + 1 >= core::kSlotCount) return std::nullopt;
        return edited + 1;
    }
    if (!rowWasFull) return edited;
    if (edited == 0) return std::nullopt;
    return edited - 1;
}

}  // namespace ovanta::graphics_editor
