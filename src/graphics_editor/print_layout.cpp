/*
 * Keeps which of the seven print positions hold a picture and turns them into one printed page. A
 * click goes through PrintPositions::click, which leaves one layout selected; PrintNow then picks
 * the routine for that layout, and all three routines end in printPositions. There each picture
 * passes through preparePrint, which turns it if needed, fits it to its slot, reduces it and
 * centres it. Sizes are in twips, multiplied by the scale `s` while fitting and divided by it
 * again for the final place.
 */
#include "graphics_editor/print_layout.h"

#include <algorithm>
#include <cmath>

#include "core/formats/display_scale.h"
#include "graphics_editor/image_operations.h"
#include "graphics_editor/picture_item_operations.h"

namespace ovanta::graphics_editor {

namespace {

bool validPosition(int position) {
    return position >= 0 && position < kPrintPositionCount;
}

bool inLayout(int position, PrintLayoutKind kind) {
    return validPosition(position) && printLayoutOf(position) == kind;
}

}  // namespace

// Takes any number: negatives count as Full and 7 or more as Quarter. That is why inLayout()
// checks the range first; otherwise a position outside the array would pass as part of a layout.
PrintLayoutKind printLayoutOf(int position) {
    if (position <= 0) return PrintLayoutKind::Full;
    if (position <= 2) return PrintLayoutKind::Half;
    return PrintLayoutKind::Quarter;
}

bool PrintPositions::selected(int position) const {
    return validPosition(position) && selected_[std::size_t(position)];
}

const QImage& PrintPositions::picture(int position) const {
    // A reference has to be returned even for a position out of range, so one null image lives for
    // the whole run.
    static const QImage none;
    return validPosition(position) ? pictures_[std::size_t(position)] : none;
}

// Indexes without a range check, as clear() does: click() turns bad positions away first and the
// loops stay within the arrays. QImage shares its pixels until a copy is changed, so storing the
// picture copies no pixels.
void PrintPositions::select(int position, const QImage& working) {
    selected_[std::size_t(position)] = true;
    pictures_[std::size_t(position)] = working;
}

void PrintPositions::clear(int position) {
    selected_[std::size_t(position)] = false;
    pictures_[std::size_t(position)] = QImage();
}

// `working` must not refer to a picture held in this object, because clear() can empty it before
// select() stores it.
void PrintPositions::click(int position, const QImage& working) {
    if (!validPosition(position)) return;
    const PrintLayoutKind kind = printLayoutOf(position);
    if (kind == PrintLayoutKind::Full) {
        for (int n = 1; n < kPrintPositionCount; ++n) clear(n);
        select(0, working);
        return;
    }
    if (selected(position)) {
        clear(position);
        // The clicked position is already cleared, so only the rest of its layout counts. With 3
        // and 5 selected, a click on 3 leaves 5 alone; a click on 5 then finds none left and the
        // full page takes the picture.
        bool othersLeft = false;
        for (int n = 1; n < kPrintPositionCount; ++n) othersLeft |= inLayout(n, kind) && selected(n);
        if (!othersLeft) select(0, working);
        return;
    }
    select(position, working);
    // Starts at 0, unlike the loops above, so that the full page is cleared too when a half or
    // quarter takes over.
    for (int n = 0; n < kPrintPositionCount; ++n)
        if (!inLayout(n, kind)) clear(n);
}

void PrintPositions::clearSelections() {
    empty();
    // Selected but holding a null picture, so holdsPicture() answers false until a click places
    // one.
    selected_[0] = true;
}

void PrintPositions::empty() {
    for (int n = 0; n < kPrintPositionCount; ++n) clear(n);
}

std::vector<int> PrintPositions::toPrint() const {
    if (selected(0)) return {0};
    std::vector<int> positions;
    for (const PrintLayoutKind kind : {PrintLayoutKind::Half, PrintLayoutKind::Quarter}) {
        for (int n = 1; n < kPrintPositionCount; ++n)
            if (inLayout(n, kind) && selected(n)) positions.push_back(n);
        // Stops at the first layout with a selection, so halves and quarters never mix in the
        // result.
        if (!positions.empty()) break;
    }
    return positions;
}

bool PrintPositions::holdsPicture() const {
    const std::vector<int> positions = toPrint();
    return std::any_of(positions.begin(), positions.end(), [&](int n) { return !picture(n).isNull(); });
}

bool turnsForPrint(int position, QSizeF size) {
    if (printLayoutOf(position) == PrintLayoutKind::Half) return size.height() > size.width();
    return size.width() > size.height();
}

double roundHalfEven(double value) {
    // 2.6 gives 3, while the ties 2.5 and 3.5 give 2 and 4.
    const double floor = std::floor(value);
    const double rest = value - floor;
    if (rest > 0.5) return floor + 1;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

QRectF printSlot(int position, QSizeF printable) {
    const double w = printable.width(), h = printable.height();
    // On a printable area of 11000 by 15840, a is 11000, b is (15840 - 240) / 2 = 7800 and c is
    // (11000 - 240) / 2 = 5380. Position 2 then starts at y = 8040 and ends at 15840, the bottom
    // edge.
    const double a = roundHalfEven(w);
    const double b = roundHalfEven((h - kPrintGap) / 2);
    const double c = roundHalfEven((w - kPrintGap) / 2);
    switch (position) {
        case 1:
            return {0, 0, a, b};
        case 2:
            return {0, b + kPrintGap, a, b};
        // The printed sheet is the landscape preview turned a quarter anticlockwise.
        case 3:
            return {c + kPrintGap, 0, c, b};
        case 4:
            return {c + kPrintGap, b + kPrintGap, c, b};
        case 5:
            return {0, 0, c, b};
        case 6:
            return {0, b + kPrintGap, c, b};
        default:
            return {0, 0, w, h};
    }
}

// The slot is multiplied by s because `working` already is. Both reductions can apply, the second
// to what the first left: at s = 1, 6000 by 9000 in a slot of 4800 by 3600 becomes 4800 by 7200,
// then 2400 by 3600.
QSizeF fitToSlot(QSizeF working, QSizeF slot, double s) {
    double width = working.width(), height = working.height();
    const double slotWidth = slot.width() * s, slotHeight = slot.height() * s;
    if (width > slotWidth) {
        height = height / roundHalfEven(width) * slotWidth;
        width = slotWidth;
    }
    if (height > slotHeight) {
        width = width / roundHalfEven(height) * slotHeight;
        height = slotHeight;
    }
    return {width, height};
}

QRectF placeInSlot(const QRectF& slot, QSizeF printed) {
    return {slot.x() + (slot.width() - printed.width()) / 2,
            slot.y() + (slot.height() - printed.height()) / 2, printed.width(), printed.height()};
}

QImage PictureServicePrintWork::RotatePrint(const QImage& picture) {
    return rotate90(picture, false);
}

QImage PictureServicePrintWork::ReduceByAA(const QImage& picture, QSize pixels) {
    // Qualified because the bare name would find this method, which would then call itself without
    // end.
    return graphics_editor::ReduceByAA(picture, pixels);
}

std::optional<PreparedPrint> preparePrint(const QImage& source, int position, QSizeF printable, double s,
                                          PrintPictureWork& work) {
    // A scale of zero would also end in a division by zero when the place is worked out.
    if (source.isNull() || s <= 0) return std::nullopt;
    QImage picture = source;
    QSizeF working(roundHalfEven(picture.width() * core::kTwipsPerPixel * s),
                   roundHalfEven(picture.height() * core::kTwipsPerPixel * s));
    if (turnsForPrint(position, working)) {
        QImage turned = work.RotatePrint(picture);
        // A picture left unturned would print stretched over the swapped size: give up instead.
        if (turned.isNull() || turned.size() != picture.size().transposed()) return std::nullopt;
        picture = std::move(turned);
        working.transpose();
    }
    const QRectF slot = printSlot(position, printable);
    // At s = 1, 800 by 600 pixels are 12000 by 9000 twips and stay unturned in a half. A slot of
    // 11000 by 7800 brings them to 11000 by 8250, then 10400 by 7800: 693 by 520 pixels, placed
    // 300 twips in from the left.
    working = fitToSlot(working, slot.size(), s);
    // The bitmap keeps the picture's own pixels unless the slot is smaller: it is never enlarged.
    const QSize pixels(std::max(1, int(std::lround(working.width() / core::kTwipsPerPixel))),
                       std::max(1, int(std::lround(working.height() / core::kTwipsPerPixel))));
    // A width one pixel short, which rounding can cause, keeps the picture as it is.
    if (pixels.width() < picture.width() - 1) {
        QImage reduced = work.ReduceByAA(picture, pixels);
        if (reduced.isNull()) return std::nullopt;
        picture = std::move(reduced);
    }
    return PreparedPrint{std::move(picture), placeInSlot(slot, working / s)};
}

PrintResult PrintLayout::PrintNow(PrintSurface& surface) {
    // Same order as toPrint(), on which holdsPicture() rests. Change both together, or a layout
    // could be reported as printable and a different one printed.
    if (positions_.selected(0)) return Print1(surface);
    if (positions_.selected(1) || positions_.selected(2)) return Print2(surface);
    return Print3(surface);
}

PrintResult PrintLayout::Print1(PrintSurface& surface) {
    return printPositions(surface, positions_.selected(0) ? std::vector<int>{0} : std::vector<int>{});
}

PrintResult PrintLayout::Print2(PrintSurface& surface) {
    std::vector<int> positions;
    for (int n = 1; n <= 2; ++n)
        if (positions_.selected(n)) positions.push_back(n);
    return printPositions(surface, positions);
}

PrintResult PrintLayout::Print3(PrintSurface& surface) {
    std::vector<int> positions;
    for (int n = 3; n <= 6; ++n)
        if (positions_.selected(n)) positions.push_back(n);
    return printPositions(surface, positions);
}

PrintResult PrintLayout::printPositions(PrintSurface& surface, const std::vector<int>& positions) {
    // A selected position can hold a null picture, as after clearSelections(); it is skipped and
    // does not fail the page.
    std::vector<int> withPictures;
    for (const int n : positions)
        if (!positions_.picture(n).isNull()) withPictures.push_back(n);
    // No document at all without a picture: no blank sheet comes out.
    if (withPictures.empty()) return PrintResult::NothingPrinted;
    const QSizeF printable = surface.printableTwips().size();
    std::vector<PreparedPrint> prepared;
    for (const int n : withPictures) {
        std::optional<PreparedPrint> one = preparePrint(positions_.picture(n), n, printable, scale_, work_);
        if (!one) return PrintResult::Failed;
        prepared.push_back(std::move(*one));
    }
    if (!surface.begin()) return PrintResult::Failed;
    for (const PreparedPrint& one : prepared) surface.drawImage(one.place, one.picture);
    if (!surface.end()) return PrintResult::Failed;
    return PrintResult::Printed;
}

}  // namespace ovanta::graphics_editor
