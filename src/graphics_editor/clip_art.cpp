/*
 * Builds the path of a numbered picture, moves the picker's focus through a grid counted row by
 * row, and leaves the covering placement to the shared fit helper.
 */
#include "graphics_editor/clip_art.h"

#include "core/look/layout_helpers.h"

namespace ovanta::graphics_editor {

QString clipArtPath(const QString& programFolder, int n) {
    QString folder = programFolder;
    if (!folder.endsWith(u'/')) folder += u'/';
    return folder + QStringLiteral("ClipArt/") + QString::number(n) + QStringLiteral(".gif");
}

int clipArtFocusAfterKey(int from, Qt::Key key) {
    // 23 pictures and the Cancel cell make 24 cells, so 24 / 6 gives 4 full rows and wrapping
    // lands on a real cell.
    constexpr int rows = (kClipArtCount + 1) / kClipArtColumns;
    if (from < 0 || from > kClipArtCancel) return from;
    int row = from / kClipArtColumns;
    int column = from % kClipArtColumns;
    switch (key) {
        case Qt::Key_Left:
            // Adding the row length first keeps the remainder from going negative: column 0 gives
            // 5 % 6 = 5.
            column = (column + kClipArtColumns - 1) % kClipArtColumns;
            break;
        case Qt::Key_Right:
            column = (column + 1) % kClipArtColumns;
            break;
        case Qt::Key_Up:
            row = (row + rows - 1) % rows;
            break;
        case Qt::Key_Down:
            row = (row + 1) % rows;
            break;
        default:
            break;
    }
    return row * kClipArtColumns + column;
}

core::TwipsBox clipArtPlace(QSizeF picture, QSizeF canvas) {
    return core::FitPictureToBox(picture, canvas);
}

}  // namespace ovanta::graphics_editor
