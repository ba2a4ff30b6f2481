/*
 * Divides a picture list into pages, lays out the cells of a page and makes the image for each
 * cell. The paging functions convert between positions, pages and cells, all counted from 1.
 * layThumbs turns the window's measures into a ThumbLayout, whose own methods then place single
 * cells. The two cell makers decode bytes and pass the result through coverCell, which brings it
 * to the exact cell size in pixels.
 */
#include "picture_browser/thumbnail_pages.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/store/thumbnails.h"
#include "graphics_editor/image_operations.h"

namespace ovanta::picture_browser {

// Rounds up, so one picture beyond a full page opens another; an empty list still has one page.
int pageCountFor(int count) {
    return std::max(1, (count + kPicturesPerPage - 1) / kPicturesPerPage);
}
int firstOnPage(int page) {
    return (page - 1) * kPicturesPerPage + 1;
}
// The last page may be partly filled, hence the minimum. With no pictures this gives 0, below
// firstOnPage(1), so a loop from first to last does not run.
int lastOnPage(int page, int count) {
    return std::min(count, page * kPicturesPerPage);
}
int pageOf(int position) {
    return (position - 1) / kPicturesPerPage + 1;
}
// Subtracting 1 before the remainder and adding it after makes the last picture of a page cell
// kPicturesPerPage instead of 0.
int cellOf(int position) {
    return (position - 1) % kPicturesPerPage + 1;
}

QString pageLabelText(int page, int pageCount) {
    // Each number with the leading blank of its text form.
    return QStringLiteral("Sheet %1 of %2").arg(page).arg(pageCount);
}

QSize designCellTwips(BrowserKind kind) {
    return kind == BrowserKind::Folder ? QSize(3240, 2160) : QSize(4980, 3405);
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// column and row counts use RoundHalfUp instead.
double nearest(double x) {
    return std::nearbyint(x);
}

ThumbLayout layThumbs(const ThumbLayoutInput& in) {
    ThumbLayout out;
    const bool folder = in.kind == BrowserKind::Folder;
    const QSize design = designCellTwips(in.kind);
    // A scale of zero or less counts as 1, which also keeps the divisors below from being zero.
    const double S = in.scale > 0 ? in.scale : 1;
    out.cellWidth = design.width() * S;
    out.cellHeight = design.height() * S;
    // Folder cells have no strip of their own; for sheets a measured height wins over the scaled
    // design height.
    out.stripHeight = folder ? 0 : in.stripHeight > 0 ? in.stripHeight : kThumbStripTwips.height() * S;
    const double k = folder ? 3740 : 5080;
    const double q = folder ? 2660 * S * 1.2 : 3555 * S;
    // A window narrower or lower than one cell still shows one column and one row.
    out.columns =
        std::max(1, graphics_editor::RoundHalfUp((in.clientWidth - 500 - in.scrollBarWidth) / (k * S * 1.2)));
    out.rows = std::max(1, graphics_editor::RoundHalfUp((in.clientHeight - 500 * in.screenScale) / q));
    const double rowHeight = out.cellHeight + out.stripHeight;
    // There is one gap more than there are columns, as both outer edges get one. In the folder
    // browser at scale 1, a client width of 15000 without a scroll bar gives 3 columns of 3240 and
    // gaps of 1320.
    out.columnGap =
        nearest((in.clientWidth - in.scrollBarWidth - out.columns * out.cellWidth) / (out.columns + 1));
    out.rowGap = nearest((in.clientHeight - out.rows * rowHeight) / (out.rows + 1));
    // The gap between rows must hold the file name frame and four pixels more. Raising it can make
    // the rows taller than the window, which paneHeightFor takes into account.
    const double least = in.fileNameFrameHeight + 4 * in.twipsPerPixel;
    if (least > out.rowGap) out.rowGap = least;
    return out;
}

double ThumbLayout::cellLeft(int n) const {
    // A remainder of 0 means the last column: with 3 columns, cell 6 is in column 2, counted from
    // 0. The column count must not be 0, which layThumbs ensures.
    const int column = n % columns == 0 ? columns - 1 : n % columns - 1;
    return columnGap + (columnGap + cellWidth) * column;
}

double ThumbLayout::cellTop(int n) const {
    const int row = (n - 1) / columns;
    return rowGap + (rowGap + cellHeight + stripHeight) * row;
}

// With the last cell passed in, this is the height that holds all rows, including one gap below
// the bottom one.
double ThumbLayout::paneHeightFor(int n) const {
    return cellTop(n) + cellHeight + stripHeight + rowGap;
}

namespace {

QImage placeholder(QColor back, const std::function<void(QPainter&, QRectF)>& draw) {
    QImage image(216, 144, QImage::Format_RGB32);
    image.fill(back);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(0, 0, 216, 144));
    return image;
}

}  // namespace

QImage unreadablePicture() {
    // A broken picture: a frame with a crack and a red bar across.
    return placeholder(QColor(0xEE, 0xEE, 0xEE), [](QPainter& p, QRectF r) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 3));
        // Leaves a frame of 136 by 96 in the middle of the 216 by 144 image.
        const QRectF frame = r.adjusted(40, 24, -40, -24);
        p.drawRect(frame);
        QPainterPath crack;
        crack.moveTo(frame.center().x(), frame.top());
        crack.lineTo(frame.center().x() - 10, frame.center().y() - 10);
        crack.lineTo(frame.center().x() + 8, frame.center().y() + 6);
        crack.lineTo(frame.center().x() - 4, frame.bottom());
        p.drawPath(crack);
        p.setPen(QPen(QColor(0xD0, 0x20, 0x20), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(frame.bottomLeft() + QPointF(8, -8), frame.topRight() + QPointF(-8, 8));
    });
}

QImage missingPicture() {
    // An empty dashed frame: the file is no longer there.
    return placeholder(QColor(0xF4, 0xF4, 0xF4), [](QPainter& p, QRectF r) {
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 3, Qt::DashLine));
        p.drawRect(r.adjusted(40, 24, -40, -24));
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 6, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = r.center();
        // Qt counts arc angles in sixteenths of a degree, and a negative sweep runs clockwise. The
        // arc goes from the left over the top to the bottom, and with the line and the point below
        // forms a question mark.
        p.drawArc(QRectF(c.x() - 14, c.y() - 30, 28, 28), 180 * 16, -270 * 16);
        p.drawLine(c + QPointF(0, -2), c + QPointF(0, 12));
        p.drawPoint(c + QPointF(0, 26));
    });
}

QImage singleDragPicture() {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the background must be cleared before drawing.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    p.drawRect(QRect(4, 8, 22, 14));
    p.setPen(QPen(QColor(0x40, 0x40, 0xC0), 2));
    for (int y = 12; y <= 18; y += 3) p.drawLine(7, y, 22, y);
    return image;
}

QImage coverCell(const QImage& picture, QSize cellPixels) {
    if (picture.isNull() || cellPixels.isEmpty()) return QImage();
    // The factor is never below 1, so large pictures are cropped and not shrunk. A 100 by 50
    // picture for a 216 by 144 cell is scaled by 2.88 to about 288 by 144, and its middle 216
    // columns are kept.
    const double s = std::max(
        {1.0, double(cellPixels.width()) / picture.width(), double(cellPixels.height()) / picture.height()});
    QImage covering = picture;
    // Rounding up keeps the scaled picture from ending a pixel short of the cell.
    if (s > 1.0)
        covering = picture.scaled(int(std::ceil(picture.width() * s)), int(std::ceil(picture.height() * s)),
                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QRect middle((covering.width() - cellPixels.width()) / 2,
                       (covering.height() - cellPixels.height()) / 2, cellPixels.width(),
                       cellPixels.height());
    return covering.copy(middle).convertToFormat(QImage::Format_RGB32);
}

namespace {

// Asks the reader for the size without decoding the picture; the result is invalid when the reader
// cannot tell it.
QSize claimedSize(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.size();
}

QImage timesScale(const QImage& image, double screenScale) {
    if (image.isNull() || std::abs(screenScale - 1.0) < 1e-9) return image;
    // At least one pixel is kept per side, because scaling to 0 would give a null image.
    return image.scaled(std::max(1, int(nearest(image.width() * screenScale))),
                        std::max(1, int(nearest(image.height() * screenScale))), Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

}  // namespace

CellPicture makeFolderCellPicture(const QString& name, const QByteArray& bytes, double screenScale,
                                  QSize cellPixels) {
    CellPicture cell;
    const QString type = name.right(4).toLower();
    // Marks the cell and still gives it a picture to show, cut to the cell like any other.
    const auto unreadable = [&] {
        cell.unreadable = true;
        cell.image = coverCell(unreadablePicture(), cellPixels);
        return cell;
    };
    if (type == u".wmf") return unreadable();
    if (type == u".jpg") {
        // Knowing the size before decoding lets a large JPEG be read at reduced size straight
        // away.
        const QSize size = claimedSize(bytes);
        if (!size.isValid()) return unreadable();
        const bool landscape = size.width() > size.height(), portrait = size.height() > size.width();
        const QSize most(int(nearest(216 * screenScale)), int(nearest(144 * screenScale)));
        QImage picture;
        // Only the longer side is tested. A square picture meets neither condition, so it is read
        // whole and coverCell shows its middle.
        if ((landscape && size.width() > 217 * screenScale) ||
            (portrait && size.height() > 145 * screenScale)) {
            picture = core::readPictureReduced(bytes, most, core::PictureSource::UserFile);
        } else {
            picture = timesScale(core::readPicture(bytes, core::PictureSource::UserFile), screenScale);
        }
        if (picture.isNull()) return unreadable();
        // This is the size after reducing or scaling, whereas the other formats below record it
        // before they are shrunk.
        cell.decodedSize = picture.size();
        cell.image = coverCell(picture, cellPixels);
        return cell;
    }
    const QImage picture = core::readPicture(bytes, core::PictureSource::UserFile);
    if (picture.isNull()) {
        // Icons and cursors pass the file test untried; their failed load leaves the cell empty.
        if (type == u".ico" || type == u".cur") return cell;
        return unreadable();
    }
    cell.decodedSize = picture.size();
    const int w = picture.width(), h = picture.height();
    QImage shown;
    // The longer side is brought to the 216 by 144 box and the other follows: 800 by 600 becomes
    // 216 by 162, and 600 by 800 becomes 108 by 144. The minimum of 1 keeps very thin pictures
    // from vanishing.
    if (w > h && w > 217) {
        shown = core::ShrinkResizerPics(picture, QSize(216, std::max(1, int(nearest(double(h) * 216 / w)))),
                                        screenScale);
    } else if (h > w && h > 145) {
        shown = core::ShrinkResizerPics(picture, QSize(std::max(1, int(nearest(double(w) * 144 / h))), 144),
                                        screenScale);
    } else {
        shown = timesScale(picture, screenScale);
    }
    // If shrinking yields nothing, the full picture is used, so a decoded file does not end up as
    // an empty cell.
    cell.image = coverCell(shown.isNull() ? picture : shown, cellPixels);
    return cell;
}

CellPicture makeSheetCellPicture(const QByteArray& description, QSize cellPixels) {
    CellPicture cell;
    // The casts matter where char is signed, as a byte of 0xFF would otherwise compare as -1.
    const bool jpeg =
        description.size() > 3 && uchar(description[0]) == 0xFF && uchar(description[1]) == 0xD8;
    // Data that starts as neither JPEG nor BMP leaves the cell empty, without the unreadable mark;
    // a failed decode below does the same.
    if (!jpeg && !description.startsWith("BM")) return cell;
    const QImage picture = core::readPicture(description, core::PictureSource::ClipFile);
    if (picture.isNull()) return cell;
    cell.decodedSize = picture.size();
    cell.image = coverCell(picture, cellPixels);
    return cell;
}

}  // namespace ovanta::picture_browser
