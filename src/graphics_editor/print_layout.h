#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>
#include <vector>

namespace ovanta::graphics_editor {

// The seven print positions: 0 the full page, 1 and 2 the top and bottom halves, 3 to 6 the
// quarters (as their landscape preview shows them: top left, top right, bottom left, bottom right).
inline constexpr int kPrintPositionCount = 7;
// The gap between halves and between quarters on paper: 1/6 inch.
inline constexpr double kPrintGap = 240;

enum class PrintLayoutKind { Full, Half, Quarter };
PrintLayoutKind printLayoutOf(int position);

// PrintPositions with the picture each selected position holds (Sprint(0..6)), at its full
// resolution. At most one layout is selected at a time.
class PrintPositions {
public:
    bool selected(int position) const;
    // The picture placed in a position; null when the position is clear.
    const QImage& picture(int position) const;

    // A click on a position's preview with the picture to place:
    //  - the full page is always selected, every half and quarter cleared;
    //  - a half or quarter that is selected is cleared, and the full page selected with the
    //    picture when it was its layout's last; one that is not is selected and the other
    //    layouts are cleared.
    void click(int position, const QImage& working);
    // "Clear Selections": every position cleared, then the full page marked without a picture.
    void clearSelections();
    // Every position cleared (the window unloads).
    void empty();

    // The positions "Print Now" prints, ascending: the full page when it is selected, else the
    // selected halves, else the selected quarters.
    std::vector<int> toPrint() const;
    // Whether any of those holds a picture: without one nothing is printed at all.
    bool holdsPicture() const;

private:
    void select(int position, const QImage& working);
    void clear(int position);

    std::array<bool, kPrintPositionCount> selected_{};
    std::array<QImage, kPrintPositionCount> pictures_;
};

// Whether a picture of `size` is turned a quarter clockwise for a position: a wide one on the
// full page and the quarters, a high one in a half. Strict, so a square never turns.
bool turnsForPrint(int position, QSizeF size);

// Rounds to the nearest whole number, halves to the even one.
double roundHalfEven(double value);

// A position's slot within the printable area (twips from its top-left corner). The full page
// is the whole printable area; halves and quarters are split by the 240-twip gap.
QRectF printSlot(int position, QSizeF printable);

// A working size fitted into a slot at scale `s`: reduced in proportion to the slot's width
// when wider, then to its height when still higher. Never enlarged.
QSizeF fitToSlot(QSizeF working, QSizeF slot, double s);

// A printed size centred in its slot.
QRectF placeInSlot(const QRectF& slot, QSizeF printed);

// The picture work of the print preparation, a collaborator so that a failure can be staged.
class PrintPictureWork {
public:
    virtual ~PrintPictureWork() = default;
    // RotatePrint: a quarter turn clockwise; null when it fails.
    virtual QImage RotatePrint(const QImage& picture) = 0;
    // The smooth reduction to `pixels`; null when it fails.
    virtual QImage ReduceByAA(const QImage& picture, QSize pixels) = 0;
};

// The picture service's quarter turn and the editor's smooth reduction.
class PictureServicePrintWork : public PrintPictureWork {
public:
    QImage RotatePrint(const QImage& picture) override;
    QImage ReduceByAA(const QImage& picture, QSize pixels) override;
};

// One picture ready for the page: the bitmap and where it goes (twips from the printable
// area's top-left corner).
struct PreparedPrint {
    QImage picture;
    QRectF place;
};

// A position's picture prepared for its slot: its natural size (15 twips a pixel) times s,
// turned when the position asks for it, fitted to the slot, reduced smoothly when smaller than
// its pixels, and centred in the slot at the working size divided by s. None when a step
// fails; a failed turn never leaves a swapped size behind.
std::optional<PreparedPrint> preparePrint(const QImage& picture, int position, QSizeF printable, double s,
                                          PrintPictureWork& work);

// The printer as the print routines see it: portrait, in twips.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // The whole sheet, from (0, 0).
    virtual QRectF paperTwips() = 0;
    // The printable area on the sheet.
    virtual QRectF printableTwips() = 0;
    // Starts the document of one page; false when the printer refuses.
    virtual bool begin() = 0;
    // A picture stretched over `place`, twips from the printable area's top-left corner.
    virtual void drawImage(const QRectF& place, const QImage& picture) = 0;
    // Ends the document, which sends the page; false when that fails.
    virtual bool end() = 0;
};

enum class PrintResult { Printed, NothingPrinted, Failed };

// A window's print layout: its positions, the working picture PrintSizer and its scale factor.
// Every picture is prepared before the document starts, so a failure sends no page at all.
class PrintLayout {
public:
    PrintLayout(PrintPictureWork& work, double scale) : work_(work), scale_(scale) {}

    PrintPositions& positions() { return positions_; }
    const PrintPositions& positions() const { return positions_; }
    // PrintSizer: the picture a click on a position places.
    QImage PrintSizer;
    void setScale(double scale) { scale_ = scale; }
    double scale() const { return scale_; }

    // A preview's mouse-up (or Enter on its frame).
    void click(int position) { positions_.click(position, PrintSizer); }

    // "Print Now": the full page, else the halves, else the quarters.
    PrintResult PrintNow(PrintSurface& surface);
    PrintResult Print1(PrintSurface& surface);
    PrintResult Print2(PrintSurface& surface);
    PrintResult Print3(PrintSurface& surface);

private:
    PrintResult printPositions(PrintSurface& surface, const std::vector<int>& positions);

    PrintPictureWork& work_;
    double scale_;
    PrintPositions positions_;
};

}  // namespace ovanta::graphics_editor
