/*
 * Supplies the parts of importing a graphic: the open dialog's texts, filters and folder, the
 * reading of the chosen file, and the placing of an image as a new canvas item. importedPicture
 * and addPictureItem do not call each other; the caller passes the image from one to the other. A
 * failed import is an empty optional, with no message shown here.
 */
#include "graphics_editor/picture_import.h"

#include "core/store/picture_check.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/picture_item_operations.h"
#include "platform/file_system.h"

namespace ovanta::graphics_editor {

QString importDialogTitle() {
    return QStringLiteral("Import graphic");
}

QList<ImportFilter> importFilters() {
    return {
        {QStringLiteral("Graphic files"), QStringLiteral("*.gif;*.bmp;*.ico;*.jpg;*.cur")},
        {QStringLiteral("All Files"), QStringLiteral("*.*")},
        {QStringLiteral("GIFs"), QStringLiteral("*.gif")},
        {QStringLiteral("JPEGS"), QStringLiteral("*.jpg")},
        {QStringLiteral("Bitmaps"), QStringLiteral("*.bmp")},
        {QStringLiteral("Icons"), QStringLiteral("*.ico")},
        {QStringLiteral("Cursors"), QStringLiteral("*.cur")},
    };
}

// "pics/cats/a.gif" gives "pics/cats", without the slash.
QString importDialogFolder(const QString& numberedFileName) {
    const qsizetype slash = numberedFileName.lastIndexOf(u'/');
    return slash < 0 ? QString() : numberedFileName.left(slash);
}

QString badFileFormatMessage() {
    return QStringLiteral(
        "Bad File Format:\r\n\r\nRecognized file types are:\r\n\r\nBitmap, JPEG, GIF\r\nIcon, Cursor");
}

QString noPictureInClipMessage() {
    return QStringLiteral("This clip holds no picture that can be added.");
}

std::optional<QImage> importedPicture(platform::FileSystem& files, const QString& path) {
    // The check comes first, so a file it refuses is never decoded. Reading and decoding can still
    // fail after it, and each failure gives the same empty answer.
    if (core::IsBadPictureFile(files, path, QString())) return std::nullopt;
    const platform::FileResult<QByteArray> bytes = files.readFile(path);
    if (!bytes.ok()) return std::nullopt;
    QImage picture = core::readPicture(bytes.value, core::PictureSource::UserFile);
    if (picture.isNull()) return std::nullopt;
    return picture;
}

int addPictureItem(CanvasItems& items, const QImage& picture, QSizeF canvas, double twipsPerPixelX,
                   double twipsPerPixelY, double screenScale) {
    // The item is appended first because its index addresses both PicItems and Pictures.
    const int n = items.append();
    PicItem& item = items.PicItems[std::size_t(n)];
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = kNeverRotated;
    // At scale 1 and 15 twips a pixel, a picture 200 pixels wide gets a true width of 3000.
    item.TrueWidth = float(picture.width() * screenScale * twipsPerPixelX);
    item.TrueHeight = float(picture.height() * screenScale * twipsPerPixelY);
    // Only the shown box is shrunk and centred; the true size keeps the natural one.
    const core::TwipsBox place = addedPicturePlace(QSizeF(item.TrueWidth, item.TrueHeight), canvas);
    item.Left = float(place.Left);
    item.Top = float(place.Top);
    item.Width = float(place.Width);
    item.Height = float(place.Height);
    items.Pictures[std::size_t(n)] = picture;
    return n;
}

}  // namespace ovanta::graphics_editor
