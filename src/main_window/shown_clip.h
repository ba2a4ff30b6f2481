#pragma once

#include <QString>

#include "core/ports/port_types.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {

// The clip under the mouse as the cell handlers read it: LastShownCell's clip with ClipText,
// ShownClipKind ("D" date stamp, "E" encrypted, "L" floating column, "" any other),
// ShownClipIsSpecial and the kinds of content it holds.
struct ShownClip {
    bool loaded = false;
    core::CellRef cell;
    QString ClipText;
    // What the preview's text box was given on the text path (a slot's unsound-description
    // message in place of its text).
    QString PreviewText;
    QString ShownClipKind;
    bool ShownClipIsSpecial = false;
    bool ShownClipHasPicture = false;
    bool ShownClipHasText = false;
};

// The preview's markers: a leading "$$DateStampClip$$" or " $$Encrypted$$ " is taken off the
// text and gives "D" or "E"; "$$Clip Coll$$" stays and gives "L".
QString takeClipMarker(QString& text);

// A link clip (holds "<@>"), a script ("[[SCRIPT]]") or keystroke clip ("[KEY]") at the start in
// any case, or an encrypted clip in a sheet cell: activated whatever paste mode stands.
bool isSpecialClip(const QString& text, const QString& kind, core::CellGrid grid);

// Reads the clip of a cell from its two files as the hover does before a click.
ShownClip readShownClip(platform::FileSystem& files, core::CellRef cell, const QString& clipFile,
                        const QString& thumbFile);

}  // namespace ovanta::main_window
