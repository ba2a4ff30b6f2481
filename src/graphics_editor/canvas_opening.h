#pragma once

#include <QSizeF>
#include <QString>

#include <optional>

#include "core/look/colour_choosers.h"
#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"
#include "graphics_editor/canvas_items.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::graphics_editor {

// The clip being edited: where it lives and its three files.
struct EditedClip {
    core::CellRef cell;       // EditedClipKind and EditedClipNumber
    core::ClipFileSet files;  // ClipDataPath, ClipDescriptionPath, MixPath

    // A top-row slot's clip.
    bool TopRowClip() const { return cell.grid == core::CellGrid::ClipboardSlots; }
};

// The editor window as the canvas is laid on it.
struct CanvasGeometry {
    QSizeF window;  // twips
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
    double screenScale = 1;
};

enum class OpenStatus {
    Layers,            // the layer file's items
    Picture,           // the clip's picture as item 0
    NewClip,           // no data file: item 0 present but erased
    LayersUnreadable,  // the layer file was refused; nothing was built
    ClipUnreadable,    // the data file holds no picture that can be read
    NotEnoughMemory,   // the pictures would pass the canvas's budget
};

struct OpenedCanvas {
    OpenStatus status = OpenStatus::NewClip;
    CanvasItems items;
};

// The canvas of a clip: its layer file when it has one (found whatever the case of its name),
// else its picture centred at its natural size times the screen scale, else an empty canvas.
OpenedCanvas openCanvas(platform::FileSystem& files, const EditedClip& clip, const CanvasGeometry& geometry);
// Only the clip's picture, when its layers cannot be read.
OpenedCanvas openFlatPicture(platform::FileSystem& files, const EditedClip& clip,
                             const CanvasGeometry& geometry);

// The name, source and colour that the description's trailer holds.
struct ClipLabels {
    QString name;
    QString source;
    std::optional<core::ColorRef> colour;
};
ClipLabels readClipLabels(platform::FileSystem& files, const QString& descriptionPath);

// The colour button shown selected for a clip's colour: the first of the same colour when it is
// light (none when no button has it), else the first.
std::optional<int> colourButtonFor(std::optional<core::ColorRef> clipColour,
                                   const core::ChoiceColorSet& buttons);

// What Exit writes: the selected button's colour (the clip's own with none selected; a slot's
// white is the slot yellow) and the name ("Untitled Clip" for a blank one).
core::ColorRef exitColour(std::optional<core::ColorRef> selectedButton,
                          std::optional<core::ColorRef> clipColour, bool topRowClip);
QString exitName(const QString& typed);

// Exit's write of the description: its trailer replaced by the source, name and colour; a
// description of 49 bytes or less (none was written yet) is deleted instead.
platform::FileError writeExitDescription(platform::FileSystem& files, const QString& descriptionPath,
                                         const QString& source, const QString& name, core::ColorRef colour);

}  // namespace ovanta::graphics_editor
