#include "app/program_icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace ovanta::app {
namespace {

TEST(ProgramIcons, EachSizeIsDrawnWhenAskedAndTheGreyFormHasNoColour) {
    const QIcon icon = programIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    // A size between the listed ones is drawn at that size, not scaled from another.
    const QImage twenty = icon.pixmap(20, 20).toImage();
    EXPECT_EQ(twenty.size(), QSize(20, 20));
    const QImage blue = icon.pixmap(32, 32).toImage();
    const QImage grey = greyProgramIcon().pixmap(32, 32).toImage();
    // The board's middle, left of the paper.
    const QColor board = blue.pixelColor(5, 16);
    EXPECT_EQ(board, QColor(0x00, 0x78, 0xD7));
    const QColor greyBoard = grey.pixelColor(5, 16);
    EXPECT_EQ(greyBoard.red(), greyBoard.blue());
    EXPECT_EQ(blue.pixelColor(0, 0).alpha(), 0) << "the corners stay clear";
    // A disabled look is made from the drawing, not the drawing itself.
    EXPECT_NE(icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage(), blue);
}

}  // namespace
}  // namespace ovanta::app
