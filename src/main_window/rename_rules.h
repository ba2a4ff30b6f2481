#pragma once

#include <QString>

#include "core/look/colour_choosers.h"
#include "core/ports/port_types.h"
#include "core/store/clip_files.h"

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::main_window {

// The clip that Rename works on: the cell's grid (CurrentClipKind 1 a clipboard slot, 2 a sheet
// cell, 3 a floating-column cell), its files and its colour at load.
struct RenameTarget {
    core::CellRef Cell;
    QString DescriptionFile;
    QString ContentFile;  // "" for a slot, whose content is not touched
    core::ColorRef CellColor = 0;
    // ResultText was "new floating column": the empty sheet cell becomes a floating column.
    bool NewFloatingColumn = false;
};

// The files of the cell: a slot's "Clip<n>.tmb" in the slots' folder; a sheet cell's or a
// floating-column cell's "Thumb.<n>" and "Group.<n>" in the sheet's or the column's folder.
RenameTarget renameTarget(core::CellRef cell, const QString& folder, core::ColorRef cellColor,
                          bool newFloatingColumn = false);

// The colour button selected when Rename opens: for a light clip colour the first button of
// exactly that colour, else button 0; for a dark one button 0.
int initialColorButton(core::ColorRef clipColor, const core::ChoiceColorSet& buttons);

// What OK gives the clip.
struct RenameOutcome {
    QString Name;
    core::ColorRef Color = 0;
    bool operator==(const RenameOutcome&) const = default;
};

// The OK rules: the colour of the selected button (-1 none: the clip's colour), a slot's white
// turned into the slot yellow; the name trimmed at both ends, "Untitled Column" for a new
// floating column and "Untitled Clip" otherwise when that leaves nothing.
RenameOutcome renameOutcome(const RenameTarget& target, const QString& typed, int selectedButton,
                            const core::ChoiceColorSet& buttons);

// Reads and writes the clip's files for Rename, through the file layer given as `files`.
class RenameClipFiles {
public:
    explicit RenameClipFiles(platform::FileSystem& files);

    // The clip's name from its description ("" when it has none).
    QString ReadName(const RenameTarget& target);

    // Writes the name and colour: in place of the description's trailer, or for a new floating
    // column as the new description's trailer followed by the column's content file (a text clip
    // holding "$$Clip Coll$$"), which replaces any file there atomically.
    platform::FileError Write(const RenameTarget& target, const RenameOutcome& outcome);

private:
    platform::FileSystem& files_;
    core::ClipFiles clipFiles_;
};

// The content file of a new floating column: Long -1, Long -1, Long 26 and "$$Clip Coll$$" in
// UTF-16LE.
QByteArray floatingColumnContent();

// What Recolor answers: ChosenColor (0 when no button was chosen) and ResultText (the name
// root; "" keeps the names). A close without OK answers 0 and "".
struct RecolorAnswer {
    core::ColorRef ChosenColor = 0;
    QString ResultText;
    bool operator==(const RecolorAnswer&) const = default;
};
RecolorAnswer recolorAnswer(const QString& typedRoot, int selectedButton,
                            const core::ChoiceColorSet& buttons);

}  // namespace ovanta::main_window
