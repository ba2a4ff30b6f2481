/*
 * Checks the path from clicks on page positions to pictures placed on paper. The first tests take
 * the steps alone: which positions stay selected and what they hold, when a picture is turned, and
 * how it is fitted to its slot. The later ones run PrintNow as a whole, with a recording surface
 * in place of the printer and a picture service that can fail at a chosen call. Position 0 is the
 * full page, 1 and 2 are the halves, 3 to 6 the quarters. Pictures are prepared before the
 * document begins, so a failure there prints nothing.
 */
#include "graphics_editor/print_layout.h"

#include <gtest/gtest.h>

#include <QColor>

#include <set>
#include <string>
#include <vector>

namespace ovanta::graphics_editor {
namespace {

// A picture told apart from the others by its width.
QImage picture(int width, int height = 10, QColor colour = Qt::red) {
    QImage made(width, height, QImage::Format_RGB32);
    made.fill(colour);
    return made;
}

// Collects the whole selection, so that a comparison also catches a position selected in excess.
std::set<int> selectedOf(const PrintPositions& positions) {
    std::set<int> selected;
    for (int n = 0; n < kPrintPositionCount; ++n)
        if (positions.selected(n)) selected.insert(n);
    return selected;
}

struct Click {
    int position;
    int pictureWidth;  // the working picture at that click
};

// One run of clicks and the state expected after the last of them. `name` becomes part of the
// test's name, so it may hold only letters and digits and has to be unique.
struct SelectionCase {
    std::string name;
    std::vector<Click> clicks;
    std::set<int> selected;
    std::vector<std::pair<int, int>> pictures;  // position, the width of the picture it holds
};

class SelectionRules : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionRules, FollowTheClicks) {
    PrintPositions positions;
    // All clicks go to the same object, because what a click does depends on those before it.
    for (const Click& click : GetParam().clicks) positions.click(click.position, picture(click.pictureWidth));
    EXPECT_EQ(selectedOf(positions), GetParam().selected);
    for (const auto& [position, width] : GetParam().pictures)
        EXPECT_EQ(positions.picture(position).width(), width) << "position " << position;
    // A position that was deselected must also let go of its picture, or a stale one could remain
    // behind.
    for (int n = 0; n < kPrintPositionCount; ++n)
        if (!positions.selected(n)) EXPECT_TRUE(positions.picture(n).isNull()) << "position " << n;
}

// A click on a selected half or quarter clears it, and clearing the last one selects the full page
// with the picture of that click. In HalvesClearedInTurnFallBackToTheFullPage, clicks 1 and 2
// select both halves, the next click on 1 leaves 2, and the next on 2 leaves none, so position 0
// takes picture 14. The full page clicked twice stays selected and just takes the newer picture.
INSTANTIATE_TEST_SUITE_P(
    Clicks, SelectionRules,
    ::testing::Values(
        SelectionCase{"FullPageTwiceStaysSelected", {{0, 11}, {0, 12}}, {0}, {{0, 12}}},
        SelectionCase{
            "HalvesClearedInTurnFallBackToTheFullPage", {{1, 11}, {2, 12}, {1, 13}, {2, 14}}, {0}, {{0, 14}}},
        SelectionCase{"OneHalfClearedKeepsTheOther", {{1, 11}, {2, 12}, {1, 13}}, {2}, {{2, 12}}},
        SelectionCase{"HalfClearsTheQuartersAndTheFullPage", {{0, 10}, {3, 11}, {1, 12}}, {1}, {{1, 12}}},
        SelectionCase{"QuartersKeepTheirOwnPictures",
                      {{3, 11}, {4, 12}, {5, 13}, {6, 14}},
                      {3, 4, 5, 6},
                      {{3, 11}, {4, 12}, {5, 13}, {6, 14}}},
        SelectionCase{"LastQuarterClearedFallsBack", {{5, 11}, {5, 12}}, {0}, {{0, 12}}},
        SelectionCase{"FullPageClearsTheQuarters", {{3, 11}, {4, 12}, {0, 13}}, {0}, {{0, 13}}},
        SelectionCase{"OutsideThePositionsIsIgnored", {{7, 11}, {-1, 12}}, {}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(PrintPositions, ClearSelectionsMarksAnEmptyFullPageThatPrintsNothing) {
    PrintPositions positions;
    positions.click(4, picture(20));
    positions.clearSelections();
    EXPECT_EQ(selectedOf(positions), std::set<int>{0});
    EXPECT_TRUE(positions.picture(0).isNull());
    // A selected position is listed even when it holds no picture, so a filled list does not mean
    // there is something to print. holdsPicture tells the two apart.
    EXPECT_EQ(positions.toPrint(), std::vector<int>{0});
    EXPECT_FALSE(positions.holdsPicture());
}

TEST(PrintPositions, PrintsTheFullPageElseTheHalvesElseTheQuarters) {
    PrintPositions positions;
    // A new object has nothing selected, not even the full page; that differs from the state after
    // clearSelections.
    EXPECT_TRUE(positions.toPrint().empty());
    positions.click(6, picture(20));
    positions.click(3, picture(21));
    // Clicked as 6 then 3, but listed by position number, not in click order.
    EXPECT_EQ(positions.toPrint(), (std::vector<int>{3, 6}));
    // Selecting a half clears both quarters, so only the half is left to print.
    positions.click(2, picture(22));
    EXPECT_EQ(positions.toPrint(), std::vector<int>{2});
    EXPECT_TRUE(positions.holdsPicture());
}

struct TurnCase {
    int position;
    QSizeF size;
    bool turns;
};

class TurnTest : public ::testing::TestWithParam<TurnCase> {};

// The full page and the quarters are taller than wide, so they turn a wide picture; the halves are
// wider than tall and turn a high one. 300 x 200 is turned at position 4 but not at 2. Equal sides
// are not turned anywhere.
TEST_P(TurnTest, TurnsByTheLayout) {
    EXPECT_EQ(turnsForPrint(GetParam().position, GetParam().size), GetParam().turns);
}

INSTANTIATE_TEST_SUITE_P(Pictures, TurnTest,
                         ::testing::Values(TurnCase{0, {300, 200}, true}, TurnCase{0, {200, 300}, false},
                                           TurnCase{4, {300, 200}, true}, TurnCase{6, {200, 300}, false},
                                           TurnCase{1, {200, 300}, true}, TurnCase{2, {300, 200}, false},
                                           TurnCase{0, {250, 250}, false}, TurnCase{2, {250, 250}, false},
                                           TurnCase{5, {250, 250}, false}));

// An exact half goes to the even neighbour, so 2.5 gives 2 where std::round would give 3. Off the
// half, the nearer number wins.
TEST(RoundHalfEven, RoundsHalvesToTheEvenNumber) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(2.49), 2);
    EXPECT_EQ(roundHalfEven(2.51), 3);
}

// `s` multiplies the slot before the fitting; `working` is taken as it is.
struct FitCase {
    std::string name;
    QSizeF working, slot;
    double s;
    QSizeF fitted;
};

class FitTest : public ::testing::TestWithParam<FitCase> {};

// Width is fitted first, and height is checked on the result. 8000 x 8000 in a slot of 4000 x 3000
// becomes 4000 x 4000, still too high, so 3000 x 3000. With s = 2 the slot counts as 8000 x 6000,
// and 8000 x 2000 stays as it is. A smaller picture is not enlarged.
TEST_P(FitTest, FitsWidthThenHeight) {
    const QSizeF fitted = fitToSlot(GetParam().working, GetParam().slot, GetParam().s);
    EXPECT_NEAR(fitted.width(), GetParam().fitted.width(), 0.01);
    EXPECT_NEAR(fitted.height(), GetParam().fitted.height(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FitTest,
    ::testing::Values(FitCase{"SmallerStaysNatural", {1000, 500}, {4000, 3000}, 1, {1000, 500}},
                      FitCase{"WiderToTheWidth", {8000, 2000}, {4000, 3000}, 1, {4000, 1000}},
                      FitCase{"WiderThenStillHigherToTheHeight", {8000, 8000}, {4000, 3000}, 1, {3000, 3000}},
                      FitCase{"HigherToTheHeight", {1000, 6000}, {4000, 3000}, 1, {500, 3000}},
                      FitCase{"ScaleWidensTheSlot", {8000, 2000}, {4000, 3000}, 2, {8000, 2000}}),
    [](const auto& info) { return info.param.name; });

// The printer double: a Letter-like sheet, every picture drawn recorded.
class RecordingSurface : public PrintSurface {
public:
    QRectF paper{0, 0, 12240, 15840};
    // The margin is 360 twips on each side: 12240 - 720 = 11520 and 15840 - 720 = 15120. Places
    // drawn are measured from this area's corner, not the paper's, so the expected values below do
    // not add 360.
    QRectF printable{360, 360, 11520, 15120};
    int begun = 0, ended = 0;
    bool refuses = false;
    std::vector<QRectF> places;
    std::vector<QImage> pictures;

    QRectF paperTwips() override { return paper; }
    QRectF printableTwips() override { return printable; }
    bool begin() override {
        // Counted before the refusal is decided, so `begun` tells how often a document was asked
        // for, not how often one was started.
        ++begun;
        return !refuses;
    }
    // Place and picture are stored at the same index, in drawing order.
    void drawImage(const QRectF& place, const QImage& picture) override {
        places.push_back(place);
        pictures.push_back(picture);
    }
    bool end() override {
        ++ended;
        return true;
    }
};

// The picture service, failing from a given call on.
class StagedWork : public PrintPictureWork {
public:
    PictureServicePrintWork real;
    // `calls` covers both operations and is what failAt counts by; `turns` covers RotatePrint
    // alone, failed ones included.
    int calls = 0, turns = 0;
    // Counting starts at 1, so -1 matches no call and everything goes through to the real service.
    int failAt = -1;  // the call (from 1) that fails
    QImage RotatePrint(const QImage& picture) override {
        ++turns;
        // A null image is how a failed operation is reported.
        return ++calls == failAt ? QImage() : real.RotatePrint(picture);
    }
    QImage ReduceByAA(const QImage& picture, QSize pixels) override {
        return ++calls == failAt ? QImage() : real.ReduceByAA(picture, pixels);
    }
};

class PrintRoutines : public ::testing::Test {
protected:
    StagedWork work;
    // Receives `work` on construction, so `work` has to stay declared before it.
    PrintLayout layout{work, 1.0};
    RecordingSurface surface;
    // Half the printable area across, less the gap: a quarter's width and height.
    double quarterWidth() const { return (11520 - 240) / 2.0; }
    // The halves share the height less a gap of 240 twips: (15120 - 240) / 2 = 7440, so the lower
    // one starts at 7680. Likewise a quarter is 5640 wide and the right column starts at 5880.
    double halfHeight() const { return (15120 - 240) / 2.0; }

    void place(int position, const QImage& at) {
        // The working picture has to be set before the click, which is given only the position and
        // stores the picture that is current then.
        layout.PrintSizer = at;
        layout.click(position);
    }
};

TEST_F(PrintRoutines, OnlyTheBottomHalfPrintsOnePictureInTheBottomHalf) {
    place(2, picture(200, 100));
    ASSERT_EQ(layout.PrintNow(surface), PrintResult::Printed);
    ASSERT_EQ(surface.places.size(), 1u);
    const QRectF at = surface.places[0];
    EXPECT_GE(at.top(), halfHeight() + 240);
    // Centred on the full printable width, as a half spans all of it.
    EXPECT_DOUBLE_EQ(at.center().x(), 11520 / 2.0);
    EXPECT_EQ(surface.begun, 1);
    EXPECT_EQ(surface.ended, 1);
}

// The quarters do not run in reading order: 4 is at the bottom right and 5 at the top left.
// Drawing follows the position number, so index 0 is the picture of quarter 4.
TEST_F(PrintRoutines, QuartersFourAndFivePrintBottomRightAndTopLeft) {
    place(4, picture(100, 60, Qt::blue));
    place(5, picture(100, 60, Qt::green));
    ASSERT_EQ(layout.PrintNow(surface), PrintResult::Printed);
    ASSERT_EQ(surface.places.size(), 2u);
    const QRectF four = surface.places[0], five = surface.places[1];
    EXPECT_GE(four.left(), quarterWidth() + 240);
    EXPECT_GE(four.top(), halfHeight() + 240);
    EXPECT_LE(five.right(), quarterWidth());
    EXPECT_LE(five.bottom(), halfHeight());
    // The pictures are of one colour, so this pixel identifies them even though a wide picture is
    // turned in a quarter.
    EXPECT_EQ(surface.pictures[0].pixel(0, 0), QColor(Qt::blue).rgb());
}

TEST_F(PrintRoutines, AFullPageSitsCentredInThePrintableArea) {
    place(0, picture(300, 400));
    ASSERT_EQ(layout.PrintNow(surface), PrintResult::Printed);
    ASSERT_EQ(surface.places.size(), 1u);
    // 300 x 400 pixels at 15 twips make 4500 x 6000, which fits without turning or shrinking. The
    // corner is at (3510, 4560).
    EXPECT_EQ(surface.places[0], QRectF((11520 - 4500) / 2.0, (15120 - 6000) / 2.0, 4500, 6000));
    EXPECT_EQ(surface.pictures[0].size(), QSize(300, 400));
}

TEST_F(PrintRoutines, AWidePictureIsTurnedAndReducedToItsSlot) {
    // 1500 x 600 pixels: 22500 x 9000 twips, turned to 9000 x 22500 for the full page, then
    // too high for the 15120-twip printable height.
    place(0, picture(1500, 600));
    ASSERT_EQ(layout.PrintNow(surface), PrintResult::Printed);
    EXPECT_EQ(work.turns, 1);
    const QRectF at = surface.places[0];
    EXPECT_DOUBLE_EQ(at.height(), 15120);
    // Height rules here: 15120 / 22500 of the turned width 9000 gives 6048 twips.
    EXPECT_NEAR(at.width(), 9000.0 / 22500 * 15120, 0.01);
    // The pixels are reduced to match the place, 15120 / 15 = 1008 high, and the width falls in
    // step from 600 to about 403.
    EXPECT_EQ(surface.pictures[0].height(), 1008);
    EXPECT_LT(surface.pictures[0].width(), 600);
}

TEST_F(PrintRoutines, ASquarePictureIsNeverTurned) {
    place(3, picture(100, 100));
    // A quarter and a half prefer opposite shapes, so trying both shows that equal sides are left
    // alone in either. Position 1 also clears position 3, so only the half is prepared.
    place(1, picture(100, 100));
    layout.PrintNow(surface);
    EXPECT_EQ(work.turns, 0);
}

// Covers both ways to have nothing: no position selected, and a full page selected without a
// picture. Neither may open a document, as that could feed out an empty sheet.
TEST_F(PrintRoutines, NothingWithAPictureStartsNoDocument) {
    EXPECT_EQ(layout.PrintNow(surface), PrintResult::NothingPrinted);
    place(0, picture(10));
    layout.positions().clearSelections();
    EXPECT_EQ(layout.PrintNow(surface), PrintResult::NothingPrinted);
    EXPECT_EQ(surface.begun, 0);
}

// The first picture is ready when the second one fails, yet it is not drawn either. Drawing as
// soon as a picture is prepared would leave half a page printed here.
TEST_F(PrintRoutines, AFailureWhileTheSecondPictureIsPreparedSendsNoPage) {
    place(3, picture(300, 100));  // turned: the first call
    place(4, picture(300, 100));  // its turn fails
    work.failAt = 2;
    EXPECT_EQ(layout.PrintNow(surface), PrintResult::Failed);
    EXPECT_EQ(surface.begun, 0);
    EXPECT_TRUE(surface.places.empty());
}

// A document that will not begin is reported as Failed, which a caller can tell from
// NothingPrinted.
TEST_F(PrintRoutines, ARefusedDocumentFails) {
    surface.refuses = true;
    place(0, picture(10));
    EXPECT_EQ(layout.PrintNow(surface), PrintResult::Failed);
}

// A failed turn gives an empty result, not the unturned picture squeezed into a slot of the other
// shape.
TEST(PreparePrint, ATurnThatFailsLeavesNothingStretched) {
    StagedWork work;
    work.failAt = 1;
    EXPECT_FALSE(preparePrint(picture(300, 100), 0, {11520, 15120}, 1.0, work));
}

TEST(PreparePrint, AtScaleTwoThePlaceIsTheSameAndThePixelsAreKept) {
    PictureServicePrintWork work;
    const std::optional<PreparedPrint> one = preparePrint(picture(100, 300), 2, {11520, 15120}, 1.0, work);
    const std::optional<PreparedPrint> two = preparePrint(picture(100, 300), 2, {11520, 15120}, 2.0, work);
    // Both results have to be present before they are dereferenced below; reading an empty
    // optional is undefined.
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->place, two->place);
    // The high picture is turned for the half, so 100 x 300 comes out as 300 x 100, with no pixels
    // lost to the scale.
    EXPECT_EQ(two->picture.size(), QSize(300, 100));
}

}  // namespace
}  // namespace ovanta::graphics_editor
