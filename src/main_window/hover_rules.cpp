#include "main_window/hover_rules.h"

#include <QBuffer>
#include <QImageReader>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/store/clip_store_paths.h"
#include "core/store/thumbnails.h"

namespace ovanta::main_window {

using core::CellGrid;

namespace {

constexpr QByteArrayView kUnicodeTrailer = "$$Unicode$$";
constexpr int kRingLastPosition = 530;
const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

Gesture decideGesture(const GestureInput& in) {
    const bool sheet = in.cell.grid == CellGrid::Sheet;
    if (in.button == 1 && in.emptyCell) return Gesture::SelectionSweep;
    if (sheet && in.shift == 0 && in.keyboardMethod == 1 && in.hKeyHeld) return Gesture::KeyboardPreview;
    if (in.shift == 1 && !in.pickingClip) return Gesture::Marking;
    const bool farEnough = std::abs(in.point.x() - in.pressedAt.x()) >= in.dragThreshold ||
                           std::abs(in.point.y() - in.pressedAt.y()) >= in.dragThreshold;
    bool draggable = false;
    switch (in.cell.grid) {
        case CellGrid::Sheet:
            draggable = !in.emptyCell && in.sheet != kDeletedClipsSheet && in.sheet != kHistorySheet;
            break;
        case CellGrid::ClipboardSlots:
            draggable = in.cell.index <= in.lastSlotIndex;
            break;
        case CellGrid::FloatingColumn:
            draggable = !in.emptyCell;
            break;
    }
    if (farEnough && in.button != 0 && draggable) return Gesture::DragStart;
    return Gesture::Preview;
}

bool isSoundDescription(qint64 fileSize, QByteArrayView tail) {
    if (fileSize <= 10) return false;
    const bool unicode =
        tail.size() >= kUnicodeTrailer.size() && tail.last(kUnicodeTrailer.size()) == kUnicodeTrailer;
    return fileSize > (unicode ? 110 : 49);
}

QImage loadThumbnail(const QByteArray& description) {
    if (!core::hasPictureSignature(description)) return {};
    // The header tells the size: a picture too large is refused before it is decoded.
    QBuffer buffer;
    buffer.setData(description);
    if (!buffer.open(QIODevice::ReadOnly)) return {};
    const QSize size = QImageReader(&buffer).size();
    if (size.width() > kMaxThumbnailSide || size.height() > kMaxThumbnailSide) return {};
    const QImage image = core::readPicture(description);
    if (image.width() > kMaxThumbnailSide || image.height() > kMaxThumbnailSide) return {};
    return image;
}

QString clipNumberCaption(core::CellRef cell, int sheet) {
    QString letter;
    if (cell.grid == CellGrid::ClipboardSlots) {
        letter = QStringLiteral("Z");
    } else if (sheet >= 0 && sheet <= 19) {
        letter = QChar(u'A' + sheet);
    } else if (sheet == kHistorySheet) {
        letter = QStringLiteral("V");
    } else if (sheet == kDeletedClipsSheet) {
        letter = QStringLiteral("W");
    }
    return letter + u' ' + QString::number(cell.index + 1);
}

QString slotDescriptionFault(const QString& programTitle) {
    const QString gap = kLineBreak + kLineBreak;
    return QStringLiteral("The clip description file is missing or corrupt.") + gap +
           QStringLiteral(
               "This can be caused by your anti-virus program !  Please check that your "
               "anti-virus settings allow ") +
           programTitle + QStringLiteral(" to create files.") + gap +
           QStringLiteral("If you have Webroot, there is a video on our web site showing how to fix it.") +
           gap +
           QStringLiteral(
               "From the help menu,click 'User Forums'. In the forum search box, type 'Webroot'. "
               "Click on the ") +
           QStringLiteral("'Webroot Anti-Virus Problems' item then click 'Play Video'.");
}

QList<core::MoveEntry> dragList(const QList<DragCell>& cells, int sheet) {
    QList<core::MoveEntry> list;
    for (const DragCell& c : cells) {
        core::MoveEntry entry;
        const bool slot = c.cell.grid == CellGrid::ClipboardSlots;
        const bool column = c.cell.grid == CellGrid::FloatingColumn;
        entry.Source = slot ? core::kSourceSlots : column ? core::kSourceFloatingColumn : sheet;
        entry.Cell = c.cell.index;
        entry.NameCell = slot || column ? 0 : c.cell.index;
        entry.BackColor = slot && c.backColor == core::kSlotColor ? core::kWhite : c.backColor;
        entry.Name = c.caption;
        entry.HotKey = slot ? QString() : c.hotKey;
        list.append(entry);
    }
    return list;
}

QString cellTipText(const CellTipInput& in) {
    const bool k1 = in.keyboardMethodOne;
    QStringList lines;
    if (in.cell.grid == CellGrid::Sheet && (in.sheet == kDeletedClipsSheet || in.sheet == kHistorySheet)) {
        lines << QStringLiteral("The latest clip is the one immediately before the black bar");
        if (in.ringPosition < kRingLastPosition && in.oldestCellHoldsClip)
            lines << QStringLiteral("  The oldest clip is the one immediately after it ");
    } else if (in.cell.grid == CellGrid::Sheet && !in.emptyCell) {
        lines << (k1 ? QStringLiteral("Click or Enter: Paste clip ") : QStringLiteral("Click: Paste clip "))
              << (k1 ? QStringLiteral("  Right click or M: Menu ") : QStringLiteral("  Right click: Menu "))
              << QStringLiteral("  Left button drag: Move to new position ")
              << QStringLiteral("  Right button drag: Copy to new position ");
    } else if (in.cell.grid == CellGrid::Sheet) {
        lines << (k1 ? QStringLiteral("Right click or M: Menu ") : QStringLiteral("Right click: Menu "))
              << QStringLiteral("  Double click: Minimize ")
              << QStringLiteral("  Ctrl + click: List shortcuts ")
              << QStringLiteral("  Turn popups on/off from View menu ");
    } else if (!in.emptyCell) {
        lines << (k1 ? QStringLiteral("Click or Enter: Paste clip ") : QStringLiteral("Click: Paste clip "))
              << (k1 ? QStringLiteral("  Right click or M: Menu ") : QStringLiteral("  Right click: Menu "))
              << QStringLiteral("  Drag: Move clip to white area ");
    } else if (in.lastSlotIndex < 0) {
        lines << (k1 ? QStringLiteral("Double click or Esc: Minimize ")
                     : QStringLiteral("Double click: Minimize "))
              << QStringLiteral("  Turn popups on/off from View menu ");
    } else {
        lines << (k1 ? QStringLiteral("Right click or M: Menu ") : QStringLiteral("Right click: Menu "))
              << (k1 ? QStringLiteral("  Double click or Esc: Minimize ")
                     : QStringLiteral("  Double click: Minimize "))
              << QStringLiteral("  Turn popups on/off from View menu ");
    }
    return lines.join(kLineBreak);
}

QString pasteLetterTipText() {
    return QStringList{QStringLiteral("These are the keyboard pasting characters. "),
                       QStringLiteral("  Typing one, pastes the clip to its right "),
                       QStringLiteral("  You can move these with the arrow keys "),
                       QStringLiteral("  Turn off from the view menu "),
                       QStringLiteral("  Select from Options(This View) ")}
        .join(kLineBreak);
}

QString macroLabelTipText() {
    return QStringLiteral(" Click to enter the macro for this clip ");
}

QString lastUsedFingerTipText() {
    return QStringLiteral("This finger points to the last used clip ") + kLineBreak +
           QStringLiteral("  Turn on/off from the View menu ");
}

QString bookmarkFingerTipText() {
    return QStringList{QStringLiteral("This finger is a bookmark. Drag it"),
                       QStringLiteral("  to any clip you want to mark  "),
                       QStringLiteral("  Turn on/off from the View menu ")}
        .join(kLineBreak);
}

QPointF clampBookmarkFinger(QPointF topLeft, double fingerWidth, const core::TwipsBox& lastCell) {
    double left = std::max(0.0, topLeft.x());
    double top = std::max(-60.0, topLeft.y());
    top = std::min(top, lastCell.Top);
    left = std::min(left, lastCell.right() - fingerWidth);
    return {left, top};
}

}  // namespace ovanta::main_window
