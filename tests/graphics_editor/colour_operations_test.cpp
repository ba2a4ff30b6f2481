/*
 * Checks how a point on a shown item becomes a picture pixel, where a colour notice goes, and what
 * a fill does to an item's picture and transparency. The first two are tables of positions. The
 * fills change the item in place, so each case builds its own: a white picture of five by two
 * pixels with a blue column at x = 2 that parts its two sides. Colours come in two forms, qRgb
 * with red high and the test colour with red low, so that 0x0000FF is red there.
 */
#include "graphics_editor/colour_operations.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace ovanta::graphics_editor;

TEST(ItemPixelAt, ScalesRoundsHalvesToEvenAndClamps) {
    const struct {
        const char* name;
        QPointF offset;
        QSizeF displayed;
        QSize unscaled;
        QPoint pixel;
    } cases[] = {
        {"shown at twice its size", {10, 5}, {40, 20}, {20, 10}, {5, 2}},
        {"shown at half its size", {10, 5}, {10, 5}, {20, 10}, {19, 9}},
        {"halves go to the even pixel", {5, 3}, {20, 20}, {10, 10}, {2, 2}},
        {"left of and above the picture", {-3, -1}, {10, 10}, {10, 10}, {0, 0}},
        {"right of and below it", {25, 12}, {20, 10}, {10, 10}, {9, 9}},
    };
    for (const auto& c : cases) EXPECT_EQ(itemPixelAt(c.offset, c.displayed, c.unscaled), c.pixel) << c.name;
}

TEST(NoticePlace, AboveBelowOrAtAThousandTwips) {
    const QSizeF notice(3000, 400);
    const double window = 12000;
    const struct {
        const char* name;
        ColourNotice notice;
        QRectF item;
        QPointF place;
    } cases[] = {
        {"above an item lower than 1000 twips", ColourNotice::Flood, {1000, 1500, 2000, 2000}, {500, 980}},
        {"below an item high up with room under it",
         ColourNotice::Flood,
         {1000, 500, 2000, 2000},
         {500, 2620}},
        {"at 1000 when the item fills the height",
         ColourNotice::Flood,
         {1000, 500, 2000, 10400},
         {500, 1000}},
        {"an item exactly 1000 down is not lower", ColourNotice::Flood, {0, 1000, 3000, 10000}, {0, 1000}},
        {"the pick notice never goes below", ColourNotice::Pick, {1000, 500, 2000, 2000}, {500, 1000}},
        {"the pick notice goes above as well", ColourNotice::Pick, {1000, 1500, 2000, 2000}, {500, 980}},
    };
    for (const auto& c : cases) EXPECT_EQ(noticePlace(c.notice, c.item, notice, window), c.place) << c.name;
}

// A 4 x 2 picture item whose left half is white and right half blue, the left region split from
// a white right column by the blue.
struct TransparentItem {
    CanvasItems items;
    TransparentItem(bool transparent) {
        items.append();
        QImage picture(5, 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        // The column is blue in both rows, with no gap through which a fill on the left could
        // reach the right.
        for (int y = 0; y < 2; ++y) picture.setPixel(2, y, qRgb(0, 0, 255));
        items.Pictures[0] = picture;
        items.PicItems[0].Kind = 1;
        items.PicItems[0].Transparent = transparent ? 1 : 0;
        if (transparent) items.TransparentColours[0] = qRgb(255, 255, 255);
    }
    // The alpha byte is cut off, so only the colour itself is compared.
    QRgb at(int x, int y) const { return items.Pictures[0].pixel(x, y) & 0xFFFFFF; }
};

TEST(FillItem, TheTransparentColourStaysTheItemsOwn) {
    const QSize size(5, 2);
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
    const QRgb white = 0xFFFFFF;
    {
        TransparentItem item(true);
        // Red differs from the transparent white, so the item stays transparent: the filled left
        // side now shows, while the white on the right is still see-through.
        ASSERT_TRUE(fillItem(item.items, 0,
                             {.pixel = {0, 0}, .brush = {qRgb(255, 0, 0), 0}, .testColour = 0x0000FF}, size));
        EXPECT_EQ(item.items.PicItems[0].Transparent, 1) << "recoloured red, still transparent";
        EXPECT_EQ(*item.items.TransparentColours[0] & 0xFFFFFF, white) << "its old transparent colour";
        EXPECT_EQ(item.at(0, 1), red) << "the recoloured region shows";
        EXPECT_EQ(item.at(4, 0), white) << "the rest stays transparent";
    }
    {
        TransparentItem item(true);
        // The blue column becomes white, the item's transparent colour. If the item stayed
        // transparent, the new colour could not be seen, so it turns opaque.
        ASSERT_TRUE(fillItem(item.items, 0,
                             {.pixel = {2, 0}, .brush = {qRgb(255, 255, 255), 0}, .testColour = 0xFFFFFF},
                             size));
        EXPECT_EQ(item.items.PicItems[0].Transparent, 0) << "recoloured white, opaque";
    }
    {
        TransparentItem item(true);
        // The pixel is already blue, so there is nothing to do: the fill returns false and the
        // item keeps its transparency.
        EXPECT_FALSE(fillItem(
            item.items, 0, {.pixel = {2, 0}, .brush = {qRgb(0, 0, 255), 0}, .testColour = 0xFF0000}, size));
        EXPECT_EQ(item.items.PicItems[0].Transparent, 1) << "an unchanged colour changes nothing";
    }
    {
        TransparentItem item(true);
        // This kind spreads from the pixel until it meets the border colour, so it fills x = 0 and
        // 1 and halts at the blue column.
        const ItemFill flood{.pixel = {0, 0},
                             .brush = {qRgb(0, 255, 0), 0},
                             .testColour = 0x00FF00,
                             .kind = FillKind::FloodPaste,
                             .border = qRgb(0, 0, 255)};
        ASSERT_TRUE(fillItem(item.items, 0, flood, size));
        EXPECT_EQ(item.items.PicItems[0].Transparent, 0) << "a flood paste makes the item opaque";
        EXPECT_EQ(item.at(1, 1), qRgb(0, 255, 0) & 0xFFFFFF);
        EXPECT_EQ(item.at(3, 0), white) << "beyond the border";
    }
}

TEST(FillItem, WorksAtThePicturesOwnSize) {
    TransparentItem item(false);
    // The picture is now twice the size passed to the fill. Fast scaling only repeats pixels and
    // mixes no new colours, so the regions keep their plain white and blue.
    item.items.Pictures[0] =
        item.items.Pictures[0].scaled(10, 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_TRUE(fillItem(item.items, 0,
                         {.pixel = {4, 1}, .brush = {qRgb(255, 0, 0), 0}, .testColour = 0x0000FF}, {5, 2}));
    // The picture has been brought to the given size, and the pixel (4, 1) was counted in that
    // size: the right side is red and the left, behind the blue column, still white.
    EXPECT_EQ(item.items.Pictures[0].size(), QSize(5, 2));
    EXPECT_EQ(itemColourAt(item.items, 0, {4, 1}, {5, 2}), 0x0000FF);
    EXPECT_EQ(itemColourAt(item.items, 0, {0, 0}, {5, 2}), 0xFFFFFF);
}

}  // namespace
