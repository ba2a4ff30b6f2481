#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "core/formats/colours.h"
#include "graphics_editor/canvas_items.h"
#include "graphics_editor/mix_file.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::core {
class ClipboardSlots;
struct ClipFileSet;
struct StoreRoots;
}  // namespace ovanta::core

namespace ovanta::graphics_editor {

// What a save writes of a picture clip.
struct SaveRequest {
    QString source;  // the clip's source; a blank one is the program's " Graphic Editor"
    QString name;    // as written by Exit: "Untitled Clip" for a blank one
    core::ColorRef colour = 0;
    QSize previewBox;  // the preview's box, the thumbnail's bound (pixels)
    MixSaving window;  // the editor window and the large-picture setting
    QString programTitle;
};

struct SavedClip {
    QByteArray data;         // the flattened picture: a bitmap, or a JPEG of quality 100 when large
    QByteArray description;  // its JPEG thumbnail and the long trailer
    QByteArray layers;       // the layer file
    QImage picture;          // the flattened picture, for the auto-save
    bool ok = false;         // false: nothing could be drawn or no thumbnail could be made
};

// The source note a save writes: the source box's text, or the program's " Graphic Editor" when
// it is blank.
QString savedSource(const QString& source, const QString& programTitle);

// Flattens the canvas (the records take what was drawn) and makes the clip's three files.
SavedClip makeSavedClip(CanvasItems& items, const SaveRequest& request);

// Replaces the clip's three files as one (`core::ReplaceClipFiles`): after a failure or a stop
// the clip is wholly the old one or wholly the saved one.
platform::FileError replaceSavedClip(platform::FileSystem& files, const core::StoreRoots& roots,
                                     const core::ClipFileSet& target, const SavedClip& saved);

// A saved clip as a new top-row clip: written under the slots' staged names, then put in the row
// by renames alone, in the order a capture uses. A failure removes the staged files and leaves
// the row as it was.
struct NewSlotClip {
    int slot = -1;
    platform::FileError error{};
};
NewSlotClip placeSavedClipInSlots(platform::FileSystem& files, core::ClipboardSlots& slotRow,
                                  bool latestFirst, const SavedClip& saved);

// Where the slot an editor opened lies after a new clip took a slot: one further from slot 0
// when the new one went first, one nearer when a full row moved towards slot 0; none when it
// fell off the row.
std::optional<int> slotAfterNewClip(int edited, bool latestFirst, bool rowWasFull);

}  // namespace ovanta::graphics_editor
