#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include "core/look/look_types.h"
#include "core/ports/port_types.h"
#include "core/store/clip_moves.h"

namespace ovanta::capture_paste {
struct CellMarks;
}

namespace ovanta::main_window {

// The sheets on which no clip is dragged away: their clips are kept by the rings.
inline constexpr int kDeletedClipsSheet = 98;
inline constexpr int kHistorySheet = 99;
// The colour of the cell whose clip the preview shows.
inline constexpr core::ColorRef kPreviewColor = 0xFEECDD;
// A move this far from the press, in either direction, starts a drag (twips).
inline constexpr double kDragThreshold = 250;
// The floating column's cells start a drag at the first pixel of travel.
inline constexpr double kColumnDragThreshold = 3.5;
// Virtual key of H: with the arrow-key method, H held shows clips as the keyboard does.
inline constexpr int kKeyH = 0x48;

// What a mouse move over a cell starts.
enum class Gesture {
    SelectionSweep,   // left button over an empty cell
    KeyboardPreview,  // H held with the arrow-key method: preview only
    Marking,          // Shift alone toggles the cell's mark
    DragStart,        // a held button moved far enough over a clip
    Preview,          // the cell's clip is shown
};

struct GestureInput {
    core::CellRef cell;
    int button = 0;
    int shift = 0;
    QPointF point;      // twips inside the cell
    QPointF pressedAt;  // the point of the last press inside its cell
    bool emptyCell = false;
    int sheet = 0;           // the sheet shown
    int lastSlotIndex = -1;  // the highest used slot
    int keyboardMethod = 0;  // ViewRecord.Keyboard
    bool hKeyHeld = false;
    bool pickingClip = false;  // the graphics editor waits for a picked clip
    double dragThreshold = kDragThreshold;
};

Gesture decideGesture(const GestureInput& input);

// A description file is sound when it is longer than 110 bytes and ends in "$$Unicode$$", or
// longer than 49 bytes otherwise; `tail` holds its last bytes (at least 11 when it has them).
bool isSoundDescription(qint64 fileSize, QByteArrayView tail);

// The thumbnail at the head of a description file, decoded within the picture allocation limit;
// null when the file holds none, or one larger than the preview would ever show.
inline constexpr int kMaxThumbnailSide = 4096;
QImage loadThumbnail(const QByteArray& description);

// The preview's cell number: the grid's letter and the cell number after one blank ("A 12",
// " 3" on the hot-key and macro sheets, "Z 1" for the first slot).
QString clipNumberCaption(core::CellRef cell, int sheet);

// What the preview shows for a slot whose description file is damaged.
QString slotDescriptionFault(const QString& programTitle);

// The cells a drag carries, from the marks in cell order, each with its saved colour; the
// slots' own pale yellow travels as white. Floating-column cells travel as source 1000 with no
// name cell.
struct DragCell {
    core::CellRef cell;
    core::ColorRef backColor = 0;
    QString caption;
    QString hotKey;  // in the macro view
};
QList<core::MoveEntry> dragList(const QList<DragCell>& cells, int sheet);

// The green tip of a cell, lines joined by CR LF.
struct CellTipInput {
    core::CellRef cell;
    bool emptyCell = false;
    int sheet = 0;
    bool keyboardMethodOne = false;
    int lastSlotIndex = -1;
    int ringPosition = -1;             // DeletedIndex or HistoryIndex of a ring sheet
    bool oldestCellHoldsClip = false;  // the cell two places after the ring position
};
QString cellTipText(const CellTipInput& input);

// The tips of the paste letters, the macro labels and the two fingers.
QString pasteLetterTipText();
QString macroLabelTipText();
QString lastUsedFingerTipText();
QString bookmarkFingerTipText();

// The bookmark finger dragged to `topLeft` stays inside the sheet area: not left of it, not
// more than 60 twips above it, not below the top of the last sheet cell, not right of its
// right edge.
QPointF clampBookmarkFinger(QPointF topLeft, double fingerWidth, const core::TwipsBox& lastCell);

}  // namespace ovanta::main_window
