#pragma once

#include <QSizeF>
#include <QString>
#include <Qt>

#include "core/formats/twips.h"

// The clip art that comes with the program and its picker's keys.
namespace ovanta::graphics_editor {

inline constexpr int kClipArtCount = 23;
// The picker's "Cancel" button, in the last row after the last picture.
inline constexpr int kClipArtCancel = kClipArtCount;
// Cells per row of the picker: four rows, the last one ending with "Cancel".
inline constexpr int kClipArtColumns = 6;

// "ClipArt/<n>.gif" in the program's folder.
QString clipArtPath(const QString& programFolder, int n);

// The picker's focus after an arrow key from cell `from` (0 .. 22, or kClipArtCancel): along
// the row or the column, wrapping at its ends. Other keys leave the focus where it is.
int clipArtFocusAfterKey(int from, Qt::Key key);

// Where a chosen picture goes on the canvas: enlarged, keeping its proportions, until it covers
// the canvas both ways; where it is larger it overhangs equally on both sides.
core::TwipsBox clipArtPlace(QSizeF picture, QSizeF canvas);

}  // namespace ovanta::graphics_editor
