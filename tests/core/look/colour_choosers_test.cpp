#include "core/look/colour_choosers.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using testing::FakeFileSystem;

constexpr char kFolder[] = "/data/Clip_Data";

// A colour dialog that does what the test tells it.
class ScriptedColorDialog : public ColorDialogRunner {
public:
    std::function<void(CustomColorSet&)> defineColors;
    bool confirm = true;
    ColorRef answer = 0x123456;
    int runs = 0;

    bool run(ColorRef, CustomColorSet& customColors, ColorRef& chosen, QWidget*) override {
        ++runs;
        if (defineColors) defineColors(customColors);
        if (confirm) chosen = answer;
        return confirm;
    }
};

CustomColorSet numbered() {
    CustomColorSet colors;
    for (int i = 0; i < 16; ++i) colors[std::size_t(i)] = 0xA0 + i;  // A0 .. A15
    return colors;
}

TEST(ReorderCustomColors, DefinedColourTakesTheLastRankAndTheOthersMoveUp) {
    const CustomColorSet before = numbered();
    CustomColorSet after = before;
    after[0] = 0x777777;
    const CustomColorSet reordered = ReorderCustomColors(before, after);
    EXPECT_EQ(reordered[15], 0x777777);
    EXPECT_EQ(reordered[7], 0xA0 + 15);  // A15, rank 15 -> rank 14
    EXPECT_EQ(reordered[14], 0xA0 + 7);  // A7, rank 14 -> 13
    EXPECT_EQ(reordered[0], 0xA0 + 8);   // A8, rank 1 -> 0
    EXPECT_EQ(ReorderCustomColors(before, before), before);
}

TEST(ReorderCustomColors, SeveralDefinedColoursInSlotOrder) {
    const CustomColorSet before = numbered();
    CustomColorSet after = before;
    after[3] = 0x111111;
    after[9] = 0x222222;
    const CustomColorSet reordered = ReorderCustomColors(before, after);
    EXPECT_EQ(reordered[15], 0x111111);  // the first changed slot, rank 15
    EXPECT_EQ(reordered[7], 0x222222);   // rank 14
    // The unchanged colours keep their order: rank 15 (A15) went to rank 13 (slot 14).
    EXPECT_EQ(reordered[14], 0xA0 + 15);
}

TEST(QtCustomColorIndex, CountsTheTwoRowsColumnByColumn) {
    EXPECT_EQ(qtCustomColorIndex(0), 0);
    EXPECT_EQ(qtCustomColorIndex(8), 1);
    EXPECT_EQ(qtCustomColorIndex(1), 2);
    EXPECT_EQ(qtCustomColorIndex(15), 15);
}

TEST(IsLightColor, NeedsOneComponentOf100AndAPlainValue) {
    EXPECT_TRUE(IsLightColor(0xFFFFFF));
    EXPECT_TRUE(IsLightColor(0x000064));  // red 100
    EXPECT_FALSE(IsLightColor(0x404040));
    EXPECT_FALSE(IsLightColor(0x000063));
    EXPECT_FALSE(IsLightColor(0x1FFFFFF));
    EXPECT_FALSE(IsLightColor(-1));
}

TEST(ColorCodeText, TheFourFormatsOfOrange) {
    const ColorRef orange = 0x0080FF;  // red 255, green 128, blue 0
    EXPECT_EQ(colorCodeText(orange, 3), "255, 128, 0");
    EXPECT_EQ(colorCodeText(orange, 1), "FF8000");
    EXPECT_EQ(colorCodeText(orange, 0), "&H000080FF");
    EXPECT_EQ(colorCodeText(orange, 2), " 33023");
    EXPECT_EQ(Red(orange), 255);
    EXPECT_EQ(Green(orange), 128);
    EXPECT_EQ(Blue(orange), 0);
}

TEST(ColorPickerHelp, TopicsAndUnknown) {
    EXPECT_TRUE(colorPickerHelpText("use").startsWith("Point to the color"));
    EXPECT_EQ(colorPickerHelpText("2"), "Shows the decimal value of the color.");
    EXPECT_EQ(colorPickerHelpText("9"), "");
}

TEST(ColorFiles, ShortOrLongFilesReadSafely) {
    EXPECT_EQ(customColorsFromBytes(QByteArray("\x01\x02", 2))[0], kWhite);
    QByteArray bytes = customColorsBytes(numbered());
    EXPECT_EQ(bytes.size(), 64);
    EXPECT_EQ(customColorsFromBytes(bytes + QByteArray(100, 'x')), numbered());
    const ChoiceColorSet stored = choiceColorsFromBytes(choiceColorsBytes(kDefaultChoiceColors).left(8));
    EXPECT_EQ(stored[0], kDefaultChoiceColors[0]);
    EXPECT_EQ(stored[1], kDefaultChoiceColors[1]);
    EXPECT_EQ(stored[2], kWhite);
}

class ColorChoosersTest : public ::testing::Test {
protected:
    ColorChoosersTest() { files.addFolder(kFolder); }

    FakeFileSystem files;
    ScriptedColorDialog dialog;
    ColorChoosers choosers{files, kFolder, dialog};
    QString custom = QString(kFolder) + "/CustColr.dat";
    QString choice = QString(kFolder) + "/ChoiceColor.dat";
};

TEST_F(ColorChoosersTest, EmptyCustomColoursBecomeSixteenWhites) {
    files.addFile(custom);
    EXPECT_EQ(choosers.LoadCustomColors(), platform::FileError::None);
    for (ColorRef color : choosers.CustomColors()) EXPECT_EQ(color, kWhite);
    EXPECT_EQ(files.contents(custom).value_or(QByteArray()), customColorsBytes(choosers.CustomColors()));
}

TEST_F(ColorChoosersTest, CancelledDialogStillKeepsAndSavesDefinedColours) {
    files.addFile(custom, customColorsBytes(numbered()));
    choosers.LoadCustomColors();
    dialog.confirm = false;
    dialog.defineColors = [](CustomColorSet& c) { c[0] = 0x777777; };
    EXPECT_FALSE(choosers.PickAColor(0xFFFFFF, nullptr));
    EXPECT_EQ(choosers.CustomColors()[15], 0x777777);
    EXPECT_EQ(customColorsFromBytes(files.contents(custom).value_or(QByteArray()))[15], 0x777777);
}

TEST_F(ColorChoosersTest, ConfirmedColourIsChosenAndUnchangedColoursAreNotWritten) {
    files.addFile(custom, customColorsBytes(numbered()));
    choosers.LoadCustomColors();
    files.clearCalls();
    EXPECT_TRUE(choosers.PickAColor(0xFFFFFF, nullptr));
    EXPECT_EQ(choosers.ChosenColor(), 0x123456);
    EXPECT_TRUE(files.calls().isEmpty());
}

TEST_F(ColorChoosersTest, EmptyChoiceFileReceivesTheButtonsColours) {
    EXPECT_EQ(choosers.LoadChoiceColors(kDefaultChoiceColors), kDefaultChoiceColors);
    EXPECT_EQ(files.contents(choice).value_or(QByteArray()), choiceColorsBytes(kDefaultChoiceColors));
}

TEST_F(ColorChoosersTest, DarkStoredHighlightColourShowsAsWhite) {
    ChoiceColorSet stored = kDefaultChoiceColors;
    stored[4] = 0x404040;
    files.addFile(choice, choiceColorsBytes(stored));
    EXPECT_EQ(choosers.LoadChoiceColors(kDefaultChoiceColors)[4], kWhite);
    stored[4] = 0xABCDEF;
    EXPECT_EQ(choosers.SaveChoiceColors(stored), platform::FileError::None);
    EXPECT_EQ(choiceColorsFromBytes(files.contents(choice).value_or(QByteArray()))[4], 0xABCDEF);
}

}  // namespace
}  // namespace ovanta::core
