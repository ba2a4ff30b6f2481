#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

namespace ovanta::picture_browser {

enum class BrowserKind { Folder, Sheet };  // SlideShow2, SlideShow3

// Pages of 200 pictures, from 1; list positions from 1.
inline constexpr int kPicturesPerPage = 200;
int pageCountFor(int count);
int firstOnPage(int page);
int lastOnPage(int page, int count);
int pageOf(int position);
int cellOf(int position);
// PageLabel: "Sheet 2 of 3".
QString pageLabelText(int page, int pageCount);

// The design sizes of the thumbnail cells and of the button strip, in twips at scale 1.
QSize designCellTwips(BrowserKind kind);
inline constexpr QSize kThumbStripTwips{2985, 600};

// The placing of the thumbnail cells for a client size (AddThumb, ReFit), in twips. The window
// is laid out at `scale`; the cells are their design size times it.
struct ThumbLayoutInput {
    BrowserKind kind = BrowserKind::Folder;
    double clientWidth = 0;   // W
    double clientHeight = 0;  // H
    double scale = 1;         // S, the window's scale
    double screenScale = 1;   // ScreenScale
    double scrollBarWidth = 0;
    double fileNameFrameHeight = 0;
    double twipsPerPixel = 15;
    // The button strip's height as laid out; 0: its design height times the scale.
    double stripHeight = 0;
};
struct ThumbLayout {
    int columns = 1;
    int rows = 1;
    double cellWidth = 0;
    double cellHeight = 0;
    double stripHeight = 0;  // the sheet browser's rows leave room for the button strip
    double columnGap = 0;
    double rowGap = 0;
    // Cell n of the page (from 1), in twips within the pane.
    double cellLeft(int n) const;
    double cellTop(int n) const;
    // The pane's height that holds the cells 1 to n with a row gap below.
    double paneHeightFor(int n) const;
};
ThumbLayout layThumbs(const ThumbLayoutInput& in);
// The half-to-even rounding the formulas use ("nearest").
double nearest(double x);

// The pictures the program draws: a file that cannot be read, a listed file that is gone, and
// the drag picture of a recent folder.
QImage unreadablePicture();
QImage missingPicture();
QImage singleDragPicture();

// A cell's picture as drawn: the picture enlarged (keeping its proportions) until it covers
// the cell, never reduced, centred, and the overflow cut off; exactly the cell's size.
QImage coverCell(const QImage& picture, QSize cellPixels);

// What a thumbnail cell of the folder browser shows for a picture file's bytes.
struct CellPicture {
    QImage image;       // the cell's picture at the cell size; null for an empty cell
    QSize decodedSize;  // the size the picture was decoded at
    bool unreadable = false;
};
// JPEG: decoded reduced to at most 216 x 144 times the screen scale (a square one is not
// reduced); BMP and GIF decoded within the budget, ICO and CUR too but a failure leaves the
// cell empty; other types shrunk by averaging when larger than the cell. A file that cannot be
// read shows the Unreadable picture. `name` tells the type by its last four characters.
CellPicture makeFolderCellPicture(const QString& name, const QByteArray& bytes, double screenScale,
                                  QSize cellPixels);
// The sheet browser's cell: the clip's stored thumbnail as it is.
CellPicture makeSheetCellPicture(const QByteArray& description, QSize cellPixels);

}  // namespace ovanta::picture_browser
