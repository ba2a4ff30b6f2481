// The editor's item rules without a window: the size caption, the angle box, erase, the sizes,
// the stacking buttons, the panels shown for the current item and where the panels stand.
#include "graphics_editor/editor_model.h"

#include <gtest/gtest.h>

#include "graphics_editor/panel_layout.h"
#include "support/qt_printers.h"

namespace ovanta::graphics_editor {
namespace {

TEST(SizeCaption, EachUnitsAsTheEditorShowsThem) {
    struct Case {
        SizeUnits units;
        double scale;
        const char* caption;
    };
    // The size is in twips: 2580 / 15 = 172 pixels, and 1212 / 15 = 80.8 is shown as 81. An inch
    // is 1440 twips, so 1212 gives .84, written without a leading zero. At scale 2 the inches are
    // halved: 2580 / 1440 / 2 = 0.8958 is shown as .89 and not as .90.
    const Case cases[] = {
        {SizeUnits::Pixels, 1, " 172 by 81 pixels"},
        {SizeUnits::Inches, 1, " 1.79 by .84 Ins."},
        {SizeUnits::Millimetres, 1, " 45 by 21 mm."},
        {SizeUnits::Inches, 2, " .89 by .42 Ins."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SizeText(2580, 1212, c.units, 15, 15, c.scale), QLatin1String(c.caption)) << c.caption;
    EXPECT_EQ(SizeText(1440, 1440, SizeUnits::Inches, 15, 15, 1), QStringLiteral(" 1 by 1 Ins."));
    EXPECT_EQ(SizeText(1440, 1440, SizeUnits::Millimetres, 15, 15, 1), QStringLiteral(" 25 by 25 mm."));
}

TEST(AngleBox, TakesDigitsThePointAndBackspaceOnly) {
    // Backspace arrives as a character like the digits, so a filter without it would leave typing
    // that can't be undone. With no minus accepted, a negative angle can't be typed.
    for (const QChar c : QStringView(u"0123456789.\b")) EXPECT_TRUE(angleInAccepts(c)) << int(c.unicode());
    for (const QChar c : QStringView(u"-+e ,a")) EXPECT_FALSE(angleInAccepts(c)) << int(c.unicode());
}

class Model : public ::testing::Test {
protected:
    // A 1920 x 1080 canvas at 15 twips per pixel.
    EditorModel model{QSizeF(28800, 16200), 15, 15};

    // Takes the size in twips, makes an image of as many pixels as that covers, and returns the
    // new item's index. Sizes that aren't multiples of 15 are cut: 100 twips give 6 pixels.
    int picture(QSizeF size) {
        QImage image(int(size.width() / 15), int(size.height() / 15), QImage::Format_RGB32);
        image.fill(Qt::red);
        return model.addPicture(image, size);
    }
};

TEST_F(Model, ErasingTheOnlyLiveItemClearsTheChangeAndDisablesSaving) {
    // The model starts with an item 0 that counts as live until it is marked. Without this line it
    // would still be there after the erase, and saving would stay possible.
    model.Items.PicItems[0].Deleted = 1;  // a new clip's empty item 0
    const int only = picture({3000, 1500});
    model.CanvasChanged = true;
    EXPECT_TRUE(model.Showit().saveButtons);
    model.Erase();
    const PanelState shown = model.Showit();
    EXPECT_FALSE(shown.saveButtons);
    EXPECT_FALSE(shown.graphicPanel);
    EXPECT_FALSE(model.CanvasChanged);
    // With no live item left to turn to, CurrentItem stays on the erased one, so it may name a
    // deleted item and has to be checked before use.
    EXPECT_EQ(model.CurrentItem, only);
}

TEST_F(Model, ErasingMakesTheLiveItemOfTheHighestIndexCurrent) {
    model.Items.PicItems[0].Kind = qint16(ItemKind::Picture);
    picture({3000, 1500});
    const int third = picture({3000, 1500});
    model.CurrentItem = 1;
    model.Erase();
    // Erasing item 1 doesn't shift the others: the third picture is still found under index 2.
    // Indexes held elsewhere, as in the stacking order, stay valid.
    EXPECT_EQ(model.CurrentItem, third);
    model.Erase();
    EXPECT_EQ(model.CurrentItem, 0);
    EXPECT_TRUE(model.CanvasChanged);
    EXPECT_TRUE(model.Showit().saveButtons);
}

TEST_F(Model, TrueSizeFitScreenAndTheirButtons) {
    const int item = picture({3000, 1500});
    PicItem& p = model.Items.PicItems[std::size_t(item)];
    EXPECT_EQ(p.Left, (28800 - 3000) / 2);
    EXPECT_FALSE(model.Showit().trueSizeButton);
    // The true size stays 3000 x 1500 while the shown size is changed by hand, so both buttons
    // have a reason to appear.
    p.Width = 57600;  // twice the canvas's width
    p.Height = 1500;
    PanelState shown = model.Showit();
    EXPECT_TRUE(shown.fitButton);
    EXPECT_TRUE(shown.trueSizeButton);
    model.FitScreen();
    EXPECT_EQ(p.Width, 28800);
    // The shown shape is kept, not the true one: 28800 / 57600 = 0.5, and 1500 x 0.5 = 750. The
    // item is centred afterwards, at (16200 - 750) / 2 = 7725.
    EXPECT_EQ(p.Height, 750);
    EXPECT_EQ(p.Top, (16200 - 750) / 2);
    EXPECT_FALSE(model.Showit().fitButton);
    model.TrueSize();
    EXPECT_EQ(QSizeF(p.Width, p.Height), QSizeF(3000, 1500));
    EXPECT_TRUE(model.CanvasChanged);
}

TEST_F(Model, StackingButtonsMoveTheCurrentItemToTheFrontOrBack) {
    picture({100, 100});
    picture({100, 100});
    model.CurrentItem = 0;
    model.BringToFront();
    // The list runs from back to front and starts as 0, 1, 2. An item is taken out and put back at
    // one end, so the others keep their order among themselves.
    EXPECT_EQ(model.Items.ZOrderList, (std::vector<int>{1, 2, 0}));
    model.CurrentItem = 2;
    model.SendToBack();
    EXPECT_EQ(model.Items.ZOrderList, (std::vector<int>{2, 1, 0}));
}

TEST_F(Model, PanelsFollowTheCurrentItemAndTheSelection) {
    const int block = model.LoadOne();
    model.current().Kind = qint16(ItemKind::ColourBlock);
    PanelState shown = model.Showit();
    EXPECT_TRUE(shown.graphicPanel);
    EXPECT_TRUE(shown.blockPanel);
    const int text = model.LoadOne();
    model.current().Kind = qint16(ItemKind::Text);
    shown = model.Showit();
    EXPECT_TRUE(shown.textPanel);
    EXPECT_FALSE(shown.graphicPanel);
    // Once several items are tagged, the panels for a single item give way to those for the group,
    // although the current item is still the text.
    model.TagList = {block, text, 0};
    shown = model.Showit();
    EXPECT_TRUE(shown.formatPanel);
    EXPECT_TRUE(shown.spacingButtons);
    EXPECT_FALSE(shown.graphicPanel);
    EXPECT_FALSE(shown.textPanel);
}

TEST(Panels, KeptWhereDraggedUntilTheScaleOrTheMonitorWidthChanges) {
    std::array<QSizeF, kPanelCount> sizes{};
    sizes.fill(QSizeF(3000, 4000));
    PanelLayout layout;
    layout.settle(1.0, QSizeF(28800, 16200), sizes);
    // The default places are measured from the far edges: 28800 - 3000 - 60 = 25740 across and
    // 16200 - 4000 - 480 = 11720 down.
    EXPECT_EQ(layout.place(Panel::Save), QPointF(28800 - 3000 - 60, 16200 - 4000 - 480));
    EXPECT_EQ(layout.place(Panel::Graphic), QPointF(28800 - 3000 - 60, 60));
    EXPECT_EQ(layout.place(Panel::Help), QPointF((28800 - 3000) / 2, 16200 - 4000 - 480));
    layout.moved(Panel::Save, QPointF(1000.4, 2000.6));
    layout.settle(1.0, QSizeF(28800, 12000), sizes);  // another height, the same width
    // The dragged place is rounded to whole twips, and a change of height alone doesn't reset it.
    EXPECT_EQ(layout.place(Panel::Save), QPointF(1000, 2001));
    layout.settle(1.5, QSizeF(28800, 16200), sizes);
    // The new scale drops the dragged place and puts the panel back at its default, here on a
    // canvas of the first size. The second drag below is there so that the change of width is
    // tested on its own.
    EXPECT_EQ(layout.place(Panel::Save), QPointF(28800 - 3000 - 60, 16200 - 4000 - 480));
    layout.moved(Panel::Save, QPointF(500, 500));
    layout.settle(1.5, QSizeF(24000, 16200), sizes);
    EXPECT_EQ(layout.place(Panel::Save), QPointF(24000 - 3000 - 60, 16200 - 4000 - 480));
}

}  // namespace
}  // namespace ovanta::graphics_editor
