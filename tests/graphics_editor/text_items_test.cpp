/*
 * Follows a text item from its defaults to its picture. A new item takes its look from the
 * settings and the remembered font name, and selecting an item writes its look back, so the next
 * one starts the same. Copying and pasting carry the look and the size over to a new place. The
 * drawing tests look for dark pixels by row, and the last tests convert font heights and line
 * breaks in both directions.
 */
#include "graphics_editor/text_items.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>

#include <gtest/gtest.h>

#include "graphics_editor/flattening.h"

namespace {

using namespace ovanta;
using namespace ovanta::graphics_editor;

struct Defaults {
    core::SettingsRecord settings;
    QString name = "Nowhere Sans";
    // Stands last because it is built from the two members above. It refers to them instead of
    // holding copies: the tests change settings afterwards and startTextItem sees it, and the
    // fallback font shows up in name.
    TextDefaults defaults{settings, name};
};

TEST(TextItem, ANewItemIsOpaqueAndBorderedWhateverTheLastOneWas) {
    Defaults d;
    d.settings.DrawTextTransparent = 1;
    d.settings.DrawTextBorder = 0;
    // A size of 0 is unusable and becomes 8 below, just as the negative back colour becomes white.
    d.settings.DrawFontSize = 0;
    d.settings.DrawTextForeColor = 0x0000FF;
    d.settings.DrawTextBackColor = -5;
    PicItem item;
    startTextItem(item, d.defaults, {"DejaVu Sans", "Liberation Serif"}, "DejaVu Sans");
    EXPECT_EQ(item.Kind, 2);
    EXPECT_EQ(item.Angle, kNeverRotated);
    EXPECT_EQ(item.Transparent, 0);
    EXPECT_EQ(item.Border, 1);
    EXPECT_EQ(item.FontName, "DejaVu Sans") << "a family not installed gives way";
    EXPECT_EQ(d.name, "DejaVu Sans") << "and the default follows";
    EXPECT_EQ(item.FontSize, 8);
    EXPECT_EQ(item.ForeColor, 0x0000FF);
    EXPECT_EQ(item.BackColor, 0xFFFFFF);
    // The box is centred on the page: (12000 - 2580) / 2 = 4710 and (9000 - 1212) / 2 = 3894.
    EXPECT_EQ(newTextBox({12000, 9000}), QRectF(4710, 3894, 2580, 1212));
}

TEST(TextItem, SelectingAnItemMakesItsLookTheDefaults) {
    Defaults d;
    PicItem item;
    item.Kind = 2;
    item.FontName = "Liberation Serif";
    item.FontSize = 14;
    item.Bold = -1;
    item.Italic = -1;
    item.Underline = -1;
    item.Strikethru = -1;
    item.ForeColor = 0x112233;
    item.BackColor = 0x445566;
    item.Border = 0;
    item.Transparent = 1;
    takeTextDefaults(item, d.defaults);
    PicItem next;
    next.Kind = 2;
    CopytoDims(d.defaults, next);
    // Compares whole items, so a property lost on the way into the defaults or out of them shows
    // up here. Kind is set by hand on both sides.
    EXPECT_EQ(next, item);
    EXPECT_EQ(d.name, "Liberation Serif");
}

TEST(TextItem, APasteHasTheCopiedSizeLookAndTextCentredOnThePress) {
    PicItem item;
    item.Kind = 2;
    item.FontName = "DejaVu Sans";
    item.ForeColor = 0x0000FF;
    // An angle of 0 differs from kNeverRotated, so the check on the pasted angle shows that the
    // copy's rotation is not taken over.
    item.Angle = 0;
    TextCopy copy;
    copyText(copy, item, "Hello", {3000, 1000});
    ASSERT_TRUE(copy.TextCopied);
    QRectF box;
    const PicItem pasted = pastedText(copy, {5000, 4000}, &box);
    // Half the copied size is taken off the press: 5000 - 1500 = 3500 and 4000 - 500 = 3500.
    EXPECT_EQ(box, QRectF(3500, 3500, 3000, 1000));
    EXPECT_EQ(pasted.FontName, "DejaVu Sans");
    EXPECT_EQ(pasted.ForeColor, 0x0000FF);
    EXPECT_EQ(pasted.Angle, kNeverRotated);
    EXPECT_EQ(copy.CopiedTextCaption, "Hello");
}

// Rows of the picture holding a dark pixel away from the frame.
std::vector<int> inkedRows(const QImage& picture) {
    // Each row is listed once, from top to bottom, so back() is the lowest inked row. The
    // outermost pixels are left out, or a border would count as text.
    std::vector<int> rows;
    for (int y = 1; y < picture.height() - 1; ++y)
        for (int x = 1; x < picture.width() - 1; ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(MakeItGraphical, BreaksWordsFramesAndEnds) {
    PicItem item;
    item.Kind = 2;
    item.FontName = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    item.FontSize = 10;
    item.ForeColor = 0;
    item.BackColor = 0xFFFFFF;
    // The block is measured from the font in use, because the system font and its widths differ
    // between machines.
    const QFontMetrics metrics(itemFont(item, 1));
    const int wordWidth = metrics.horizontalAdvance("Wordy");
    const int lineHeight = metrics.height();
    // Wide enough for one word and not for two.
    const QSize block(wordWidth + wordWidth / 2, lineHeight * 4);

    item.Border = 0;
    const QImage two = textPicture(item, "Wordy Wordy", block, 1);
    ASSERT_FALSE(inkedRows(two).empty());
    EXPECT_GT(inkedRows(two).back(), lineHeight) << "the second word on a second line";
    // With a line height of 16 the last ink must lie below row 16 and above row 34, which leaves
    // room for two lines and no third.
    EXPECT_LT(inkedRows(two).back(), 2 * lineHeight + 2);

    item.Border = 1;
    const QImage framed = textPicture(item, "Wordy", block, 1);
    for (const QPoint p : {QPoint(0, 0), QPoint(block.width() - 1, 0), QPoint(0, block.height() - 1),
                           QPoint(block.width() - 1, block.height() - 1)})
        EXPECT_EQ(framed.pixel(p) & 0xFFFFFF, 0u) << p.x() << "," << p.y();

    // A single word wider than the block still ends, broken inside the word.
    const QImage narrow = textPicture(item, "Wordywordywordy", {wordWidth, lineHeight * 8}, 1);
    EXPECT_GT(inkedRows(narrow).back(), lineHeight);
    // Not even one character: the background and frame only.
    const QImage tiny = textPicture(item, "W", {2, 2}, 1);
    EXPECT_EQ(tiny.size(), QSize(2, 2));
}

TEST(FontHeight, PointsAndHeightsAtTheScreensResolution) {
    const struct {
        double points;
        double ppi;
        int height;
    } cases[] = {{8, 96, 11}, {10, 96, 13}, {12, 96, 16}, {12, 72, 12}, {9, 120, 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(PointsToFontHeight(c.points, c.ppi), c.height) << c.points << " at " << c.ppi;
        // Rounding loses part of a pixel, so the way back may miss by up to one pixel's worth of
        // points, 0.75 at 96: a height of 11 returns 8.25 for 8.
        EXPECT_NEAR(FontHeightToPoints(c.height, c.ppi), c.points, 72 / c.ppi) << c.points << " at " << c.ppi;
    }
}

TEST(TextBox, LineBreaksAreCrLfInTheItemAndLineFeedsInTheBox) {
    const struct {
        const char* box;
        const char* item;
    } cases[] = {
        {"one line", "one line"},
        {"two\nlines", "two\r\nlines"},
        {"\nends\n", "\r\nends\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boxTextToItemText(QString::fromLatin1(c.box)), QLatin1String(c.item)) << c.box;
        EXPECT_EQ(itemTextToBoxText(QString::fromLatin1(c.item)), QLatin1String(c.box)) << c.box;
    }
    // A lone carriage return from an older file is a break too.
    EXPECT_EQ(itemTextToBoxText(QStringLiteral("a\rb")), QStringLiteral("a\nb"));
}

}  // namespace
