/*
 * Checks how a window's look is computed from a plain description, without creating widgets. Small
 * helpers build the form, its controls and the monitor; ComputeFormLook turns them into a scaled
 * size, a tag, fonts and an entry for each control. The scale it uses comes from stepping down
 * until the window fits, which is also tested alone through fitLayoutScale and stepDownScale.
 * Lengths are in twips, 15 to a pixel, so a monitor 28800 wide has 1920 pixels.
 */
#include "core/look/form_look.h"

#include <gtest/gtest.h>

namespace ovanta::core {
namespace {

// Right and Bottom equal the width and height, which holds for a monitor whose top left corner is
// at 0, 0.
MonitorInfo monitorOf(double width, double height, double scale) {
    MonitorInfo m;
    m.Handle = 1;
    m.Width = qint32(width);
    m.Height = qint32(height);
    m.Right = m.Width;
    m.Bottom = m.Height;
    m.Scale = scale;
    return m;
}

FormDesign formOf(const QString& name, double width, double height) {
    FormDesign form;
    form.Name = name;
    form.Width = width;
    form.Height = height;
    return form;
}

ControlDesign control(const QString& name, TwipsBox place, double fontSize = 0,
                      ControlKind kind = ControlKind::Standard) {
    ControlDesign c;
    c.Name = name;
    c.Place = place;
    c.FontSize = fontSize;
    c.Kind = kind;
    return c;
}

// A value on a rung moves to the next lower one, and a value between two rungs drops to the lower
// of them, so 2.25 and 2.5 both give 2. The results compare exactly because quarters have an exact
// binary form.
TEST(StepDownScale, EachRungGoesToTheOneBelow) {
    const struct {
        double scale, expected;
    } cases[] = {{1.1, 1},  {1.25, 1}, {1.3, 1.25}, {1.5, 1.25}, {1.75, 1.5}, {2, 1.75},
                 {2.25, 2}, {2.5, 2},  {3, 2.5},    {3.5, 3},    {4, 3.5},    {5, 4}};
    for (const auto& c : cases) EXPECT_EQ(stepDownScale(c.scale), c.expected) << c.scale;
}

TEST(FitLayoutScale, DialogThatDoesNotFitStepsDownUntilItDoes) {
    // 9000 x 7000 on 18000 x 12000 at 2: 18000 > 17100, then 12250 > 11400 at 1.75, then 1.5 fits.
    FormLookInput input;
    // The limits are 95 percent of the monitor, 17100 and 11400, and one side over its limit is
    // enough to step down: at 1.75 the width of 15750 would pass, but the height does not.
    input.Monitor = monitorOf(18000, 12000, 2);
    const FormLook look = ComputeFormLook(formOf("Rename", 9000, 7000), input);
    EXPECT_EQ(look.Scale, 1.5);
    EXPECT_EQ(look.Tag, "1.5");
    EXPECT_EQ(look.Width, 13500);
    EXPECT_EQ(look.Height, 10500);
}

// In the second case 9000 x 1.3 = 11700 exceeds 95 percent of 12000, which is 11400, while 11250
// at 1.25 fits. For the preview window a third of 12000 is 4000, so 3750 is the first width that
// passes. The last case is still too wide at 1 and stays there.
TEST(FitLayoutScale, Cases) {
    const struct {
        const char* form;
        double width, height, monitorWidth, monitorHeight, scale, expected;
    } cases[] = {
        // At scale 1 nothing is tested, even when the window is larger than the monitor.
        {"Rename", 30000, 20000, 18000, 12000, 1, 1},
        // An automatic scale between rungs steps to the rung below it.
        {"Rename", 9000, 7000, 12000, 10000, 1.3, 1.25},
        // Scale 0 counts as 1.
        {"Rename", 9000, 7000, 18000, 12000, 0, 1},
        // The large windows size themselves and are never stepped down.
        {"Edit", 30000, 20000, 18000, 12000, 2, 2},
        {"List", 30000, 20000, 18000, 12000, 2, 2},
        // The preview window also keeps to a third of the monitor's width: 6000, 5250, 4500, 3750.
        {"Viewer", 3000, 2000, 12000, 9000, 2, 1.25},
        {"ViewerYP", 3000, 2000, 12000, 9000, 2, 1.25},
        // Never below 1.
        {"Viewer", 9000, 2000, 12000, 9000, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitLayoutScale(formOf(c.form, c.width, c.height),
                                 monitorOf(c.monitorWidth, c.monitorHeight, c.scale)),
                  c.expected)
            << c.form << " " << c.width << " at " << c.scale;
    }
}

TEST(FitLayoutScale, GraphicsEditorFitsItsFramesOnly) {
    FormDesign form = formOf("EditPic", 99999, 99999);  // its own size is not tested
    // Three frames of 3000 stand side by side, and the heights 4000 and 2000 add up. The whole
    // monitor counts here, without the 5 percent margin: 15750 would fail against 95 percent of
    // 16000.
    form.Controls = {control("AddPicFrame", {0, 0, 3000, 0}), control("HelpFrame", {0, 0, 3000, 0}),
                     control("SaverFrame", {0, 0, 3000, 4000}), control("CtrlFrame", {0, 0, 1000, 2000})};
    // 9000 across and 6000 down: 18000 at 2 exceeds 16000, 15750 at 1.75 fits; 10500 <= 12000.
    EXPECT_EQ(fitLayoutScale(form, monitorOf(16000, 12000, 2)), 1.75);
    EXPECT_EQ(fitLayoutScale(form, monitorOf(40000, 40000, 2)), 2);
}

// A positive value rounds to the nearest multiple of 15, with halves going up: 7 gives 0, 8 gives
// 15 and 22.5 gives 30. A negative value is returned as it is.
TEST(SnapToPixel, BetweenPixelsMovesToTheNearest) {
    const struct {
        double value, expected;
    } cases[] = {{100, 105}, {105, 105}, {0, 0}, {7, 0}, {8, 15}, {22.5, 30}, {-100, -100}, {1500, 1500}};
    for (const auto& c : cases) EXPECT_EQ(snapToPixel(c.value), c.expected) << c.value;
}

TEST(ComputeFormLook, ScalesAndSnapsEveryControl) {
    FormDesign form = formOf("Rename", 3000, 2000);
    form.Controls = {control("NameLabel", {100, 200, 1010, 300}, 8)};
    FormLookInput input;
    input.Monitor = monitorOf(28800, 16200, 1.5);
    const FormLook look = ComputeFormLook(form, input);
    // This has to stop the test on failure, since the next line indexes the list.
    ASSERT_EQ(look.Controls.size(), 1u);
    const ControlLook& c = look.Controls[0];
    // 150 -> 150, 300 -> 300, 1515 -> 1515, 450 -> 450; Left 100 x 1.5 = 150 is on a pixel.
    EXPECT_EQ(c.Place, (TwipsBox{150, 300, 1515, 450}));
    EXPECT_EQ(c.FontSize, 12);
    EXPECT_EQ(look.Width, 4500);
    EXPECT_EQ(look.Height, 3000);
}

TEST(ComputeFormLook, UnicodeTextFontsFollowTheSizeStepAndScreenScale) {
    FormDesign form = formOf("Rename", 3000, 2000);
    form.Controls = {control("NameText", {0, 0, 100, 100}, 10, ControlKind::UnicodeText),
                     control("OKBtn", {0, 0, 100, 100}, 10)};
    FormLookInput input;
    input.Monitor = monitorOf(28800, 16200, 1);
    input.Settings.MainFontSizeStep = 0;
    // The screen scale affects the Unicode text box alone; the ordinary button keeps its 10.
    input.ScreenScale = 1.25;
    const FormLook look = ComputeFormLook(form, input);
    EXPECT_DOUBLE_EQ(look.Controls[0].FontSize, 6.4);  // 10 x 1 / 1.25 x 0.8
    EXPECT_EQ(look.Controls[1].FontSize, 10);
}

// Name and boldness are decided separately. With the tag B, the label of Rename keeps Tahoma but
// gets no bold value, while Tips gets Verdana in spite of the setting and is still bold. An empty
// optional means that the look gives no bold value, which differs from false.
TEST(ComputeFormLook, FontNamesAndBoldByWindow) {
    LookSettings settings;
    settings.MainFontName = "Tahoma";
    settings.MainFontBold = true;
    const struct {
        const char* form;
        const char* control;
        const char* tag;
        const char* fontName;
        std::optional<bool> bold;
    } cases[] = {
        {"NewMenuView", "MenuItem", "", "Verdana", std::nullopt},
        {"YP", "MoverLabel", "", "Verdana", std::nullopt},
        {"EditClip", "NameText", "", "Tahoma", std::nullopt},
        {"Edit", "xClose", "", "Verdana", true},
        {"Edit", "WebButton", "", "Verdana", std::nullopt},
        {"Edit", "NewCaption", "B", "Verdana", std::nullopt},
        {"Edit", "LibFrame", "", "Tahoma", true},
        {"EditPic", "NameLabel", "", "Tahoma", std::nullopt},
        {"Rename", "NameLabel", "", "Tahoma", true},
        {"Rename", "NameLabel", "B", "Tahoma", std::nullopt},
        {"Tips", "Tip", "", "Verdana", true},
    };
    for (const auto& c : cases) {
        FormDesign form = formOf(c.form, 3000, 2000);
        ControlDesign design = control(c.control, {0, 0, 100, 100}, 8);
        design.Tag = c.tag;
        form.Controls = {design};
        FormLookInput input;
        input.Monitor = monitorOf(28800, 16200, 1);
        input.Settings = settings;
        // The entry is copied because the computed look is a temporary that dies at the end of
        // this statement; a pointer or reference to its element would dangle.
        const ControlLook look = ComputeFormLook(form, input).Controls[0];
        EXPECT_EQ(look.FontName, c.fontName) << c.form << "." << c.control;
        EXPECT_EQ(look.Bold, c.bold) << c.form << "." << c.control;
    }
}

// A name of blanks counts as unusable, just like an empty one. The two functions spell their
// fallback with different capitals, and the comparison is case-sensitive.
TEST(ComputeFormLook, AnUnusableFontNameFallsBack) {
    EXPECT_EQ(ApplyControlFontName("NameLabel", "   "), "MS Sans Serif");
    EXPECT_EQ(ApplyFormFontName("MBox", ""), "Ms Sans Serif");
    EXPECT_EQ(ApplyFormFontName("Tips", "Tahoma"), "Verdana");
    EXPECT_EQ(ApplyControlFontName("Tip", "Tahoma"), "Verdana");
}

TEST(ComputeFormLook, OwnFontOfTheFewWindowsTakesTheMonitorScaleBeforeStepping) {
    FormDesign form = formOf("MBox", 9000, 7000);
    form.FontSize = 9;
    FormLookInput input;
    input.Monitor = monitorOf(18000, 12000, 2);
    input.Settings.MainFontName = "Tahoma";
    const FormLook look = ComputeFormLook(form, input);
    EXPECT_TRUE(look.SetsFormFont);
    EXPECT_EQ(look.FormFontName, "Tahoma");
    // 9 x 2 = 18 uses the monitor's scale, although the layout has stepped down to 1.5, which
    // would have given 13.5.
    EXPECT_EQ(look.FormFontSize, 18);
    EXPECT_EQ(look.Scale, 1.5);
    EXPECT_FALSE(ComputeFormLook(formOf("Rename", 100, 100), input).SetsFormFont);
}

TEST(ComputeFormLook, ChecksAndOptionsAskForThePressedPictureAndTimersAreSkipped) {
    FormDesign form = formOf("Rename", 3000, 2000);
    form.Controls = {control("KeepCheck", {0, 0, 100, 100}, 8, ControlKind::CheckOrOption),
                     control("TickTimer", {}, 0, ControlKind::NoPlace)};
    FormLookInput input;
    input.Monitor = monitorOf(28800, 16200, 2);
    const FormLook look = ComputeFormLook(form, input);
    EXPECT_TRUE(look.Controls[0].PressedPicture);
    // The timer still has its entry, so the positions in the result match those in the design.
    EXPECT_FALSE(look.Controls[1].PressedPicture);
    EXPECT_EQ(look.Controls[1].FontSize, 0);
}

// Only the inner area is scaled. The thin window loses two borders of 15 before scaling and gets
// them back after it, so 3030 becomes 3000 x 2 + 30 = 6030; its height sets the caption of 330
// aside as well. A sizable window uses the border of 60 instead, so 3120 becomes 6120.
TEST(ComputeFormLook, OuterSizeKeepsCaptionAndBordersUnscaled) {
    FormLookInput input;
    input.Monitor = monitorOf(28800, 16200, 2);
    input.Frame = {330, 60, 15};
    input.HasCaption = true;
    const FormLook thin = ComputeFormLook(formOf("Viewer", 3030, 2000), input);
    EXPECT_EQ(thin.Width, (3030 - 30) * 2 + 30);
    EXPECT_EQ(thin.Height, (2000 - 330 - 30) * 2 + 330 + 30);
    FormDesign sizable = formOf("Rename", 3120, 2000);
    sizable.Sizable = true;
    input.HasCaption = false;
    const FormLook look = ComputeFormLook(sizable, input);
    EXPECT_EQ(look.Width, (3120 - 120) * 2 + 120);
    EXPECT_EQ(look.Height, 120 + (2000 - 120) * 2);
    // The main window and the year planner keep their own size.
    EXPECT_EQ(ComputeFormLook(formOf("Edit", 3000, 2000), input).Width, 3000);
}

TEST(LayoutScaleTag, WritesTheNumberWithoutBlanks) {
    EXPECT_EQ(layoutScaleTag(1), "1");
    EXPECT_EQ(layoutScaleTag(1.25), "1.25");
    // The tag carries 15 significant digits, so a scale that has no finite decimal form is cut
    // there.
    EXPECT_EQ(layoutScaleTag(4.0 / 3.0), "1.33333333333333");
}

}  // namespace
}  // namespace ovanta::core
