#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

#include "graphics_editor/canvas_items.h"

namespace ovanta::platform {
class FileSystem;
}

// Pictures added to the canvas from a file or from another clip: the open dialog's filters,
// the picture test and its message, and the item the picture becomes.
namespace ovanta::graphics_editor {

// One filter of the open dialog: its name and its patterns joined by ";".
struct ImportFilter {
    QString name;
    QString patterns;
    bool operator==(const ImportFilter&) const = default;
};

// The open dialog's title, "Import graphic", and its filters in order.
QString importDialogTitle();
QList<ImportFilter> importFilters();
// The folder the dialog opens in: the last chosen path cut after its last "/", "" when none.
QString importDialogFolder(const QString& numberedFileName);

// The message for a file that holds no picture the editor reads.
QString badFileFormatMessage();
// The message for a picked clip whose picture cannot be read.
QString noPictureInClipMessage();

// The picture of a chosen file: none when its content is not a picture of its kind (a text
// named ".bmp", a metafile) or it cannot be read within the decoding limit.
std::optional<QImage> importedPicture(platform::FileSystem& files, const QString& path);

// A picture added as a new front item: its true size its natural size at the screen's scale,
// shown shrunk into the canvas; never rotated, opaque. The new item's index.
int addPictureItem(CanvasItems& items, const QImage& picture, QSizeF canvas, double twipsPerPixelX,
                   double twipsPerPixelY, double screenScale);

}  // namespace ovanta::graphics_editor
