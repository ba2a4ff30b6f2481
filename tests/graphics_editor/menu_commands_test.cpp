/*
 * Runs the editor's menu commands on a single 10 x 10 picture item, with the user's answers
 * scripted. Each test builds the item, sends a command with a press point through itemCommand or
 * canvasCommand, and then reads the picture's pixels, the model or the copy buffers the commands
 * share. Pixels are QRgb values with red in the high colour byte, while the dialogs, the buffers
 * and the canvas colour keep red in the low byte, so the same colour appears in two spellings. A
 * flood paste takes two calls: itemCommand starts the wait, and floodSecondStep fills or endFlood
 * gives up.
 */
#include "graphics_editor/menu_commands.h"

#include <gtest/gtest.h>

namespace {

using namespace ovanta::graphics_editor;

// An answer left unset stands for a cancelled dialog. The stub also records the colour each colour
// dialog started from, and notice holds a value just while the flood notice is showing.
class ScriptedDialogs : public MenuCommandDialogs {
public:
    std::optional<qint32> colour;
    std::optional<PatternChoice> patternChoice;
    QList<qint32> colourAskedFrom;
    std::optional<QPointF> notice;
    std::optional<qint32> pickColour(qint32 initial) override {
        colourAskedFrom.append(initial);
        return colour;
    }
    std::optional<PatternChoice> choosePattern(int, qint32, bool, qint32) override { return patternChoice; }
    void showFloodNotice(QPointF place) override { notice = place; }
    void hideFloodNotice() override { notice.reset(); }
};

// The alpha byte is FF because QImage::pixel reports RGB32 pixels as opaque, and a comparison
// without it would fail.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// A 10 x 10 pixel picture item shown at twice its size at (1500, 1500) twips: its left half red,
// its right half white, or a white square inside a black ring.
struct MenuCommandsTest : ::testing::Test {
    EditorModel model{{12000, 9000}, 15, 15};
    EditorCopyBuffers buffers;
    ScriptedDialogs dialogs;
    MenuCommands commands{model, buffers, dialogs};

    void addItem(bool ring) {
        QImage picture(10, 10, QImage::Format_RGB32);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                // These tests alone give whole rows and columns. Together with inRing they leave a
                // closed square: (2, 5) is black, (4, 4) is white inside, and (0, 2) is white
                // outside.
                const bool edge = x == 2 || x == 7 || y == 2 || y == 7;
                const bool inRing = x >= 2 && x <= 7 && y >= 2 && y <= 7;
                picture.setPixel(x, y, ring ? (edge && inRing ? kBlack : kWhite) : (x < 5 ? kRed : kWhite));
            }
        model.Items.reset();
        model.Items.Pictures[0] = picture;
        PicItem& item = model.Items.PicItems[0];
        item.Kind = 1;
        item.Angle = kNeverRotated;
        item.Left = item.Top = 1500;
        // 300 twips shown against a true size of 150, so each picture pixel covers 30 twips of
        // canvas.
        item.Width = item.Height = 300;
        item.TrueWidth = item.TrueHeight = 150;
        model.CurrentItem = 0;
    }
    // The canvas point over the item's own pixel (x, y).
    static MenuPress over(int x, int y) { return {{1515.0 + x * 30, 1515.0 + y * 30}}; }
    QRgb pixel(int x, int y) const { return model.Items.Pictures[0].pixel(x, y); }
};

TEST_F(MenuCommandsTest, ACopiedGraphicIsPastedAtItsShownSizeCentredOnThePress) {
    addItem(false);
    commands.itemCommand("copy graphic", over(0, 0));
    ASSERT_TRUE(buffers.graphic.GraphicCopied);
    model.Items.PicItems[0].Width = 900;  // changed after the copy: the copy keeps its size
    commands.canvasCommand("paste graphic", {{6000, 4000}});
    ASSERT_EQ(model.Items.count(), 2);
    const PicItem& pasted = model.Items.PicItems[1];
    EXPECT_EQ(model.CurrentItem, 1);
    // The press at (6000, 4000) less half of 300 gives (5850, 3850). Had the copy followed the
    // later width of 900, the left would be 5550.
    EXPECT_EQ(QRectF(pasted.Left, pasted.Top, pasted.Width, pasted.Height), QRectF(5850, 3850, 300, 300));
    EXPECT_EQ(model.Items.Pictures[1], model.Items.Pictures[0]);
    EXPECT_TRUE(model.CanvasChanged);
}

TEST_F(MenuCommandsTest, ChangeColorRecoloursTheClickedRegionFromBlack) {
    addItem(false);
    dialogs.colour = 0xFF0000;  // blue, red in the low byte
    // The press is at (1, 8) and the check at (0, 0), so the fill has to spread through the red
    // half and stop at the white one.
    commands.itemCommand("change color", over(1, 8));
    // The dialog opens on 0, black, and not on the red under the press.
    EXPECT_EQ(dialogs.colourAskedFrom, QList<qint32>{0});
    EXPECT_EQ(pixel(0, 0), 0xFF0000FF);
    EXPECT_EQ(pixel(9, 9), kWhite);
    EXPECT_EQ(buffers.colours.PatternColor, 0xFF0000);
    EXPECT_TRUE(model.CanvasChanged);

    // Cleared because the first change set it; otherwise the cancel below could not be told from a
    // change.
    model.CanvasChanged = false;
    dialogs.colour.reset();
    commands.itemCommand("change color", over(9, 9));
    EXPECT_EQ(pixel(9, 9), kWhite) << "a cancel changes nothing";
    EXPECT_FALSE(model.CanvasChanged);
}

TEST_F(MenuCommandsTest, ColoursPassBetweenItemsAndTheCanvas) {
    addItem(false);
    commands.itemCommand("copy color", over(0, 0));
    EXPECT_TRUE(buffers.colours.ColorCopied);
    // The pixel 0xFFFF0000 is kept as 0x0000FF, with alpha dropped and red moved to the low byte.
    EXPECT_EQ(buffers.colours.CopiedColor, 0x0000FF);
    commands.canvasCommand("paste color", {{9000, 8000}});
    EXPECT_EQ(model.Items.CanvasColour, 0x0000FF);
    commands.itemCommand("paste color", over(9, 0));
    EXPECT_EQ(pixel(9, 0), kRed);
    // The canvas's own colour, copied and changed.
    model.Items.CanvasColour = 0x00FF00;
    commands.canvasCommand("copy color", {{9000, 8000}});
    EXPECT_EQ(buffers.colours.CopiedColor, 0x00FF00);
    dialogs.colour = 0x123456;
    commands.canvasCommand("change color", {{9000, 8000}});
    EXPECT_EQ(dialogs.colourAskedFrom.last(), 0x00FF00) << "the dialog starts from the canvas colour";
    EXPECT_EQ(model.Items.CanvasColour, 0x123456);
}

TEST_F(MenuCommandsTest, AFloodPasteFillsUpToTheSecondClicksColour) {
    addItem(true);
    buffers.colours.CopiedColor = 0x00FF00;
    buffers.colours.ColorCopied = true;
    commands.itemCommand("flood paste color to:-", over(4, 4));
    EXPECT_EQ(commands.FloodItem(), 0);
    EXPECT_EQ(model.Mode, EditorMode::FloodPick);
    ASSERT_TRUE(dialogs.notice.has_value());
    EXPECT_EQ(pixel(4, 4), kWhite) << "nothing changes before the second click";
    // The second press only supplies the colour to stop at. The fill itself starts from the first
    // press at (4, 4).
    commands.floodSecondStep(over(2, 5));  // on the black ring
    EXPECT_EQ(pixel(4, 4), 0xFF00FF00);
    EXPECT_EQ(pixel(2, 5), kBlack);
    EXPECT_EQ(pixel(0, 0), kWhite) << "outside the ring";
    EXPECT_FALSE(dialogs.notice.has_value());
    EXPECT_EQ(commands.FloodItem(), std::nullopt);
    EXPECT_EQ(model.Mode, EditorMode::Editing);
}

TEST_F(MenuCommandsTest, EscEndsAWaitingFloodPasteWithNothingFilledAndNothingTagged) {
    addItem(true);
    buffers.colours.CopiedColor = 0x00FF00;
    buffers.colours.ColorCopied = true;
    // A tag is set beforehand so that endFlood has something to clear.
    model.TagList = {0};
    model.TaggingOn = true;
    commands.itemCommand("flood paste color to:-", over(4, 4));
    ASSERT_EQ(model.Mode, EditorMode::FloodPick);
    commands.endFlood();
    EXPECT_EQ(model.Mode, EditorMode::Editing) << "every live item is shown again";
    EXPECT_FALSE(dialogs.notice.has_value());
    EXPECT_EQ(commands.FloodItem(), std::nullopt);
    EXPECT_FALSE(model.TaggingOn);
    EXPECT_EQ(pixel(4, 4), kWhite);
    // A later release fills nothing.
    commands.floodSecondStep(over(2, 5));
    EXPECT_EQ(pixel(4, 4), kWhite);
}

TEST_F(MenuCommandsTest, APatternFillsWithTheChosenHatchAndNothingOnCancel) {
    addItem(false);
    commands.itemCommand("pattern", over(0, 0));
    EXPECT_EQ(pixel(0, 0), kRed) << "cancelled";
    dialogs.patternChoice = PatternChoice{int(FillPattern::Horizontal), 0x000000};
    commands.itemCommand("pattern", over(0, 0));
    // The left half has 50 pixels. A hatch must blacken some of them but not all, which holds
    // wherever its lines fall.
    int black = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x) black += pixel(x, y) == kBlack;
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 50);
    EXPECT_EQ(pixel(9, 9), kWhite);
    EXPECT_EQ(buffers.colours.PatternMode, int(FillPattern::Horizontal));
}

TEST_F(MenuCommandsTest, ACopiedTextIsPastedFromTheCanvasMenu) {
    addItem(false);
    PicItem text;
    text.Kind = 2;
    text.FontName = "DejaVu Sans";
    copyText(buffers.text, text, "Hello", {2580, 1212});
    commands.canvasCommand("paste text", {{6000, 4000}});
    ASSERT_EQ(model.Items.count(), 2);
    EXPECT_EQ(model.Items.ItemTexts[1], "Hello");
    const PicItem& pasted = model.Items.PicItems[1];
    // The size given to copyText is centred on the press: 6000 - 2580 / 2 = 4710 and 4000 - 1212 /
    // 2 = 3394.
    EXPECT_EQ(QRectF(pasted.Left, pasted.Top, pasted.Width, pasted.Height), QRectF(4710, 3394, 2580, 1212));
    EXPECT_TRUE(pasted.isText());
}

}  // namespace
