// Free rotation: the angle box's value, the running angle and turns of the base picture that
// lose nothing and change nothing when they fail.
#include "graphics_editor/free_rotation.h"

#include <gtest/gtest.h>

#include "graphics_editor/image_operations.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

// Twips per pixel, handed over for both directions in the calls below.
constexpr double kTpp = 15;

TEST(AngleBox, TheLeadingNumberOfTheText) {
    struct Case {
        const char* text;
        double value;
        bool turns;
    };
    // Reading a number and turning by it are two questions: "360" and the 26 nines are read but
    // ask for no turn, while 359.99 does. "-5" does not start with a number, so it reads as 0.
    const Case cases[] = {
        {"90", 90, true},    {"12.5.3", 12.5, true}, {".5", 0.5, true},
        {"007", 7, true},    {"45abc", 45, true},    {"359.99", 359.99, true},
        {".", 0, false},     {"", 0, false},         {"0", 0, false},
        {"360", 360, false}, {"-5", 0, false},       {"99999999999999999999999999", 1e26, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(angleInValue(text), c.value) << c.text;
        EXPECT_EQ(rotationRequest(text).has_value(), c.turns) << c.text;
    }
}

TEST(RunningAngle, AddsWrapsAndStartsAgainFromANewBase) {
    struct Case {
        qint16 angle;
        double degrees;
        bool left;
        // Whether the item's present look becomes the new base, then the angle to turn that base
        // by.
        RotationStep step;
    };
    // Left subtracts and right adds, and past a full circle 360 is taken off: 350 + 20 is 370 and
    // gives 10, -340 - 30 is -370 and gives -10. A sum of 360.4 comes out as 360 and not as 0.
    const Case cases[] = {
        {kNeverRotated, 20, false, {true, 20}},
        {kNeverRotated, 20, true, {true, -20}},  // the left button turns clockwise
        {kRotatedThenChanged, 30, false, {true, 30}},
        {350, 20, false, {false, 10}},
        {-340, 30, true, {false, -10}},
        {10, 10, true, {false, 0}},
        {0, 12.5, false, {false, 12}},  // halves to the even neighbour
        {0, 13.5, false, {false, 14}},
        {360, 0.4, false, {false, 360}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextRotation(c.angle, c.degrees, c.left), c.step) << c.angle << " + " << c.degrees;
    EXPECT_EQ(wholeDegrees(12.5), 12);
    EXPECT_EQ(wholeDegrees(-2.5), -2);
}

QImage pattern(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 255 / size.width(), y * 255 / size.height(), 90));
    return picture;
}

// A picture item shown at one picture pixel per screen pixel.
CanvasItems oneItem(QSize pixels, qint16 angle = kNeverRotated) {
    CanvasItems items;
    items.reset();
    // reset() has already made item 0, so the picture becomes item 1, the index the tests below
    // use.
    const int n = items.append();
    PicItem& item = items.PicItems[n];
    item.Top = item.Left = 3000;
    item.Width = item.TrueWidth = float(pixels.width() * kTpp);
    item.Height = item.TrueHeight = float(pixels.height() * kTpp);
    item.Kind = qint16(ItemKind::Picture);
    item.Angle = angle;
    items.Pictures[n] = pattern(pixels);
    return items;
}

// A turner that cannot do its work answers with a null picture, which is how rotateItem learns of
// a failure.
class FailingTurner : public PictureTurner {
public:
    QImage turn(const QImage&, double, QSize) override { return {}; }
};

TEST(FreeRotation, QuarterByDegreesSwapsTheSizeWithinTheCeiling) {
    CanvasItems items = oneItem(QSize(200, 100));
    ImageTurner turner;
    ASSERT_TRUE(rotateItem(items, 1, 90, false, kTpp, kTpp, turner));
    const QSize turned = items.Pictures[1].size();
    // One pixel of room, since a turn by degrees may round the size of the turned corners up: 200
    // x 100 may become 101 x 201, but no more.
    EXPECT_GE(turned.width(), 100);
    EXPECT_LE(turned.width(), 101);
    EXPECT_GE(turned.height(), 200);
    EXPECT_LE(turned.height(), 201);
    EXPECT_EQ(items.PicItems[1].Width, turned.width() * kTpp);
    EXPECT_EQ(items.PicItems[1].TrueHeight, turned.height() * kTpp);
    EXPECT_EQ(items.PicItems[1].Angle, 90);
}

TEST(FreeRotation, LeftThenRightGivesTheBaseBack) {
    CanvasItems items = oneItem(QSize(120, 80));
    const QImage base = items.Pictures[1];
    ImageTurner turner;
    ASSERT_TRUE(rotateItem(items, 1, 33, true, kTpp, kTpp, turner));
    EXPECT_EQ(items.PicItems[1].Angle, -33);
    ASSERT_TRUE(rotateItem(items, 1, 33, false, kTpp, kTpp, turner));
    EXPECT_EQ(items.PicItems[1].Angle, 0);
    // The second turn starts from the kept base and not from the picture turned by 33 degrees.
    // Resampling twice would not give the same pixels back. The format is levelled first so that
    // only colours are compared.
    EXPECT_EQ(items.Pictures[1].convertToFormat(QImage::Format_RGB32), base);
    EXPECT_EQ(items.PicItems[1].Width, 120 * kTpp);
    EXPECT_EQ(items.PicItems[1].Height, 80 * kTpp);
}

TEST(FreeRotation, NineTurnsOfTenEqualOneOfNinety) {
    CanvasItems stepped = oneItem(QSize(90, 60));
    CanvasItems once = oneItem(QSize(90, 60));
    ImageTurner turner;
    // The angles run 10, 20 and so on to 90, each applied to the same base, so the ninth step is
    // the very turn that `once` makes.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(rotateItem(stepped, 1, 10, false, kTpp, kTpp, turner));
    ASSERT_TRUE(rotateItem(once, 1, 90, false, kTpp, kTpp, turner));
    EXPECT_EQ(stepped.Pictures[1], once.Pictures[1]);
    EXPECT_EQ(stepped.PicItems[1], once.PicItems[1]);
}

TEST(FreeRotation, AChangedItemTurnsWhatItShows) {
    // 400 x 200 pixels shown at half size: the base is the 200 x 100 the screen shows.
    CanvasItems items = oneItem(QSize(400, 200), kRotatedThenChanged);
    items.PicItems[1].Width = 200 * kTpp;
    items.PicItems[1].Height = 100 * kTpp;
    // If this 7 x 7 picture were still taken as the base, the sizes checked below would come out
    // wrong.
    items.UnrotatedSources[1] = pattern(QSize(7, 7));  // a base from before the change
    ImageTurner turner;
    ASSERT_TRUE(rotateItem(items, 1, 180, false, kTpp, kTpp, turner));
    EXPECT_EQ(items.UnrotatedSources[1].size(), QSize(200, 100));
    EXPECT_EQ(items.Pictures[1].size(), QSize(200, 100));
    EXPECT_EQ(items.PicItems[1].Angle, 180);
}

TEST(FreeRotation, MakesTheItemOpaque) {
    CanvasItems items = oneItem(QSize(50, 50));
    items.PicItems[1].Transparent = 1;
    items.TransparentColours[1] = qRgb(255, 255, 255);
    ImageTurner turner;
    ASSERT_TRUE(rotateItem(items, 1, 45, false, kTpp, kTpp, turner));
    EXPECT_EQ(items.PicItems[1].Transparent, 0);
    EXPECT_FALSE(items.TransparentColours[1]);
}

TEST(FreeRotation, AFailedTurnLeavesTheItemAsItWas) {
    // The two angles take the two roads: the first has no base yet and would make one, the second
    // continues from the stored one. Neither may leave a trace when the turn fails.
    for (qint16 angle : {kNeverRotated, qint16(40)}) {
        CanvasItems items = oneItem(QSize(200, 100), angle);
        items.UnrotatedSources[1] = pattern(QSize(160, 90));
        const PicItem before = items.PicItems[1];
        const QImage picture = items.Pictures[1];
        const QImage base = items.UnrotatedSources[1];
        FailingTurner turner;
        EXPECT_FALSE(rotateItem(items, 1, 33, false, kTpp, kTpp, turner)) << angle;
        EXPECT_EQ(items.PicItems[1], before) << angle;
        EXPECT_EQ(items.Pictures[1], picture) << angle;
        EXPECT_EQ(items.UnrotatedSources[1], base) << angle;
    }
}

}  // namespace
}  // namespace ovanta::graphics_editor
