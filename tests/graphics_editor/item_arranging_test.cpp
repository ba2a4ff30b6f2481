// Selecting, moving, sizing and arranging canvas items without a window.
#include "graphics_editor/item_arranging.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// The canvas is 28800 x 16200 twips at 15 twips per pixel both ways, so in the numbers below 15
// twips are one pixel.
class Arranging : public ::testing::Test {
protected:
    EditorModel model{QSizeF(28800, 16200), 15, 15};

    // An item at a place in twips; item 0 is the first.
    int add(QRectF place, ItemKind kind = ItemKind::Picture) {
        // A fresh model already holds slot 0 with Kind 0, and the first call fills it. That call
        // sets a real kind, so later calls go to LoadOne for a new slot.
        const int n = model.Items.PicItems[0].Kind == 0 ? 0 : model.LoadOne();
        // Taken only after LoadOne, because growing the list could move its elements and leave an
        // earlier reference dangling.
        PicItem& item = model.Items.PicItems[std::size_t(n)];
        item.Kind = qint16(kind);
        item.Angle = kNeverRotated;
        item.Left = float(place.left());
        item.Top = float(place.top());
        item.Width = float(place.width());
        item.Height = float(place.height());
        return n;
    }
    const PicItem& item(int n) const { return model.Items.PicItems[std::size_t(n)]; }
};

// The item spans 1000 to 2000 on both axes. Shared edges do not count as overlap, and even a band
// equal to the item's own rectangle catches nothing, while a small band from 1200 to 1500 does.
TEST_F(Arranging, TheBandCatchesOnlyWhatReallyOverlaps) {
    add({1000, 1000, 1000, 1000});
    struct Case {
        const char* name;
        QRectF band;
        bool caught;
    };
    const Case cases[] = {
        {"the item inside the band", {500, 500, 2000, 2000}, true},
        {"the band over part of it", {1500, 1500, 2000, 2000}, true},
        {"the band inside the item", {1200, 1200, 300, 300}, true},
        {"exactly on its edges", {1000, 1000, 1000, 1000}, false},
        {"touching its left edge", {0, 1000, 1000, 1000}, false},
        {"touching its top edge", {1000, 0, 1000, 1000}, false},
        {"beside it", {2500, 1000, 500, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(!bandTags(c.band, model.Items).empty(), c.caught);
    }
    // An erased item keeps its slot and its place. The band below is the one that caught it in the
    // first case, so the flag alone makes the difference.
    model.Items.PicItems[0].Deleted = 1;
    EXPECT_TRUE(bandTags({500, 500, 2000, 2000}, model.Items).empty()) << "an erased item is never caught";
}

TEST_F(Arranging, CtrlClickTogglesTagsDownToTaggingOff) {
    const int a = add({0, 0, 100, 100});
    const int b = add({200, 0, 100, 100});
    pressItem(model, a, false);
    EXPECT_TRUE(model.TaggingOn);
    toggleTag(model, b);
    EXPECT_EQ(model.TagList, (std::vector<int>{a, b}));
    EXPECT_TRUE(model.multipleSelection());
    toggleTag(model, a);
    EXPECT_EQ(model.TagList, std::vector<int>{b});
    // Removing the last tag ends tagging, and the next toggle starts a new list holding just its
    // own item.
    toggleTag(model, b);
    EXPECT_FALSE(model.TaggingOn);
    toggleTag(model, a);
    EXPECT_TRUE(model.TaggingOn);
    EXPECT_EQ(model.TagList, std::vector<int>{a});
    Untag(model);
    EXPECT_FALSE(model.TaggingOn);
    // With tagging off the list still holds one entry, 0. Ask TaggingOn, not the size of TagList,
    // whether anything is tagged.
    EXPECT_EQ(model.TagList, std::vector<int>{0});
}

TEST_F(Arranging, APlainPressOnAnUntaggedItemMakesItTheOnlyTaggedOneAndTheArrowsMoveOnlyIt) {
    const int a = add({0, 0, 150, 150});
    const int b = add({300, 0, 150, 150});
    const int c = add({600, 0, 150, 150});
    // Several tagged: a press on one of them keeps them all, so that they move as one.
    model.TagList = {a, b};
    model.TaggingOn = true;
    pressItem(model, b, false);
    EXPECT_EQ(model.TagList, (std::vector<int>{a, b}));
    // A press on an untagged item makes it the only one, whatever was tagged.
    pressItem(model, c, false);
    EXPECT_EQ(model.TagList, std::vector<int>{c});
    EXPECT_TRUE(model.TaggingOn);
    // One pixel to the right: c goes from 600 to 615, while a and b, tagged before the press, stay
    // where they were.
    moveItems(model, 15, 0, false);
    EXPECT_EQ(item(a).Left, 0);
    EXPECT_EQ(item(b).Left, 300);
    EXPECT_EQ(item(c).Left, 615);
    // With Ctrl, Shift or Alt held the tags stay.
    pressItem(model, a, true);
    EXPECT_EQ(model.TagList, std::vector<int>{c});
    // The press still makes a the current item. CurrentItem and TagList are separate, so the
    // current item need not be a tagged one.
    EXPECT_EQ(model.CurrentItem, a);
}

// Heights start at 45 twips, three pixels. Five presses are more than the room allows, so the
// surplus ones must leave the height at its limit of 15 or 30.
TEST_F(Arranging, ShiftUpStopsAtOnePixelForAPictureAndTwoForALabelOrSeveral) {
    const int picture = add({0, 0, 150, 45});
    const int label = add({300, 0, 150, 45}, ItemKind::Text);
    model.CurrentItem = picture;
    for (int i = 0; i < 5; ++i) shiftResize(model, Arrow::Up);
    EXPECT_EQ(item(picture).Height, 15);
    model.CurrentItem = label;
    for (int i = 0; i < 5; ++i) shiftResize(model, Arrow::Up);
    EXPECT_EQ(item(label).Height, 30);
    // The first loop left the picture at 15, already under the limit for several items, so it is
    // put back to 45 before the group shrinks.
    model.Items.PicItems[std::size_t(picture)].Height = 45;
    model.TagList = {picture, label};
    model.TaggingOn = true;
    for (int i = 0; i < 5; ++i) shiftResize(model, Arrow::Up);
    EXPECT_EQ(item(picture).Height, 30);
    EXPECT_TRUE(model.CanvasChanged);
}

// The limit is 9000 pixels a side. From 8950 only 50 pixels are left, and the width grows by 50 x
// 4000 / 8950 = 22.35 pixels, which is 335 twips.
TEST_F(Arranging, PlusOnATallPictureGrowsByTheRoomLeftThenStops) {
    const int n = add({0, 0, 4000 * 15, 8950 * 15});
    model.Items.PicItems[std::size_t(n)].Angle = 30;  // freely rotated before
    model.CurrentItem = n;
    EXPECT_TRUE(zoomStep(model, ZoomButton::SizeUp));
    EXPECT_EQ(item(n).Height, 9000 * 15);
    EXPECT_EQ(item(n).Width, 4000 * 15 + 335);  // in proportion to the 50 pixels
    // The old angle of 30 no longer describes the resized picture, so a marker value replaces it.
    EXPECT_EQ(item(n).Angle, kRotatedThenChanged);
    EXPECT_FALSE(zoomStep(model, ZoomButton::SizeUp));
    EXPECT_EQ(item(n).Height, 9000 * 15);
    // A tiny item still grows: every step is a pixel at least.
    const int tiny = add({0, 0, 15, 15});
    model.CurrentItem = tiny;
    EXPECT_TRUE(zoomStep(model, ZoomButton::SizeUp));
    EXPECT_EQ(QSizeF(item(tiny).Width, item(tiny).Height), QSizeF(30, 30));
    EXPECT_TRUE(zoomStep(model, ZoomButton::SizeDown));
    EXPECT_FALSE(zoomStep(model, ZoomButton::SizeDown));
    EXPECT_EQ(QSizeF(item(tiny).Width, item(tiny).Height), QSizeF(15, 15)) << "never below a pixel";
}

// The last entry of TagList is the reference: first c with its top of 1500, then, with the list
// reversed, a with its width of 500.
TEST_F(Arranging, AlignAndSizeFollowTheItemTaggedLast) {
    const int a = add({0, 100, 500, 300});
    const int b = add({1000, 700, 800, 200}, ItemKind::Text);
    const int c = add({2000, 1500, 600, 400});
    model.Items.PicItems[std::size_t(a)].Angle = 45;
    model.TagList = {a, b, c};
    alignTagged(model, Alignment::Tops);
    EXPECT_EQ(item(a).Top, 1500);
    EXPECT_EQ(item(b).Top, 1500);
    // The 45 degrees give way to the marker on an alignment of tops too, not only on a change of
    // size.
    EXPECT_EQ(item(a).Angle, kRotatedThenChanged);
    model.TagList = {c, b, a};
    alignTagged(model, Alignment::SameWidth);
    EXPECT_EQ(item(c).Width, 500);
    EXPECT_EQ(item(b).Width, 500);
    EXPECT_EQ(item(a).Width, 500);
}

TEST_F(Arranging, EqualSpacingStepsTheCentresInTheOrderOfTheEdges) {
    // Centres at 100, 250 and 1000, tagged out of order.
    const int first = add({50, 0, 100, 100});
    const int last = add({900, 0, 200, 100});
    const int middle = add({200, 0, 100, 100});
    model.TagList = {last, first, middle};
    // The outer centres stay at 100 and 1000, and the one between goes to (100 + 1000) / 2 = 550.
    // The list order {last, first, middle} must not matter.
    spaceTagged(model, true);
    EXPECT_EQ(item(first).Left + item(first).Width / 2, 100);
    EXPECT_EQ(item(middle).Left + item(middle).Width / 2, 550);
    EXPECT_EQ(item(last).Left + item(last).Width / 2, 1000);
}

TEST_F(Arranging, DraggingTheOnlyItemLeavesTheCanvasUnchangedAndOffScreenItemsComeBack) {
    const int only = add({1000, 1000, 300, 300});
    model.CurrentItem = only;
    // The last argument tells a drag from an arrow key. Positions end on whole twips: 1010.4
    // becomes 1010 and 979.4 becomes 979.
    moveItems(model, 10.4, -20.6, true);
    EXPECT_EQ(QPointF(item(only).Left, item(only).Top), QPointF(1010, 979));
    EXPECT_FALSE(model.CanvasChanged);
    moveItems(model, 15, 0, false);  // an arrow key
    EXPECT_TRUE(model.CanvasChanged);
    // The item is 300 twips each way, so at 28700 only 100 twips remain inside the right edge, and
    // at -250 only 50 below the top edge.
    model.Items.PicItems[std::size_t(only)].Left = 28700;
    model.Items.PicItems[std::size_t(only)].Top = -250;
    FixOffScreen(model);
    EXPECT_EQ(QPointF(item(only).Left, item(only).Top), QPointF(0, 0));
}

}  // namespace
}  // namespace ovanta::graphics_editor
