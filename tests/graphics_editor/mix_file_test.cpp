/*
 * Checks how a canvas becomes the bytes of a layer file through SaveMix and comes back through
 * LoadFromMix. LayerFields assembles files independently of SaveMix, so a mistake made alike in
 * writing and reading still shows. The tests go from exact round trips to conversion between
 * screens, the choice between bitmap and JPEG, and the refusal of damaged or oversized input. A
 * refused file gives a status and no canvas at all. The last test covers the rules for drawing
 * data, which loading also applies to the two drawing kinds.
 */
#include "graphics_editor/mix_file.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "core/formats/record_writer.h"
#include "core/formats/unicode_marker.h"
#include "core/store/picture_encoding.h"
#include "graphics_editor/drawing_model.h"

namespace {

using namespace ovanta::graphics_editor;
using ovanta::core::RecordWriter;

// Every pixel its own colour, so that a palette reduction or a lost pixel shows.
QImage gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 5) & 255, (y * 7) & 255, (x * 3 + y) & 255));
    return image;
}

// Both sides are brought to RGB32 first, since a decoded picture may come back in another pixel
// format. Alpha therefore plays no part.
bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Builds drawing data: the number of figures, the last index of the sizes, the sizes, the last
// index of the points, then two longs per point. Both counts are stored less one, so an empty list
// is written as -1. With one size the point index lies at byte 12.
QByteArray drawing(qint32 figures, std::vector<qint32> sizes, int points) {
    RecordWriter writer;
    writer.writeLong(figures);
    // The figure count and the list of sizes are written independently, so a test can make them
    // disagree.
    writer.writeLong(qint32(sizes.size()) - 1);
    for (const qint32 size : sizes) writer.writeLong(size);
    writer.writeLong(qint32(points - 1));
    for (int i = 0; i < points; ++i) {
        writer.writeLong(qint32(300 + i));
        writer.writeLong(qint32(200 - i));
    }
    return writer.data();
}

// A layer file written field by field from the layout tables, so that the reader is checked
// against the layout and not against the writer.
struct ItemFields {
    PicItem item;
    QByteArray fontField;  // the 125-byte field when set, else the name blank-padded
    QByteArray picture;
    std::optional<qint32> pictureLength;  // a length that lies
    QByteArray text;
    QByteArray unrotated;
    QByteArray drawing;
};

// The defaults match kSameWindow and kSameSaving, so unchanged fields load without any conversion.
// The stacking order has no default: a test must give one entry per item, or the records start at
// the wrong place.
struct LayerFields {
    bool magic = true;
    qint32 width = 28800;
    qint32 height = 16200;
    double scale = 1.25;
    float tppX = 15;
    float tppY = 15;
    // Replaces the true last index when set, so that a file can claim more or fewer items than it
    // holds.
    std::optional<qint32> lastIndex;
    qint32 colour = 0x00FF00;
    std::vector<qint32> order;
    std::vector<ItemFields> items;

    QByteArray bytes() const {
        RecordWriter writer;
        // The older layout lacks all four of these fields and begins directly with the twips per
        // pixel.
        if (magic) {
            writer.writeBytes(kMixMagic);
            writer.writeLong(width);
            writer.writeLong(height);
            writer.writeDouble(scale);
        }
        writer.writeSingle(tppX);
        writer.writeSingle(tppY);
        // Stored as the last index, not as a count: one item gives 0 and an empty list gives -1.
        writer.writeLong(lastIndex.value_or(qint32(items.size()) - 1));
        writer.writeLong(colour);
        for (const qint32 entry : order) writer.writeLong(entry);
        for (const ItemFields& fields : items) {
            const PicItem& item = fields.item;
            const qsizetype start = writer.pos();
            writer.writeSingle(item.Top);
            writer.writeSingle(item.Left);
            writer.writeSingle(item.Height);
            writer.writeSingle(item.Width);
            writer.writeSingle(item.TrueWidth);
            writer.writeSingle(item.TrueHeight);
            writer.writeInteger(item.Kind);
            writer.writeInteger(item.Border);
            writer.writeInteger(item.Transparent);
            writer.writeLong(qint32{0});
            writer.writeInteger(item.Angle);
            writer.writeInteger(item.Bold);
            writer.writeInteger(item.Italic);
            writer.writeInteger(item.Strikethru);
            writer.writeInteger(item.Underline);
            writer.writeInteger(item.FontSize);
            // Checks the helper itself: six singles, nine integers and one long make 24 + 18 + 4 =
            // 46 bytes. A slip here would otherwise look like a fault of the reader.
            EXPECT_EQ(writer.pos() - start, 46);
            if (fields.fontField.isEmpty())
                writer.writeAnsi(item.FontName, 125);
            else
                writer.writeBytes(fields.fontField);
            writer.writeLong(item.ForeColor);
            writer.writeLong(item.BackColor);
            writer.writeInteger(qint16{0});
            writer.writeBytes(QByteArray(8, '\0'));
            // The 46 bytes, the font field of 125, two colours of 4, and 2 and 8 zero bytes add up
            // to 189.
            EXPECT_EQ(writer.pos() - start, 189);
        }
        // After the records come four passes over the items: pictures, texts, unrotated sources
        // and drawings. Nothing in a block names its item, so the reader has to apply the same
        // conditions in the same order to match them up.
        for (const ItemFields& fields : items) {
            // A text item has no entry here, not even a length of 0.
            if (fields.item.Kind == 2) continue;
            // A false length changes only this number. The bytes that follow stay as they are, so
            // the reader meets a real mismatch.
            writer.writeLong(fields.pictureLength.value_or(qint32(fields.picture.size())));
            writer.writeBytes(fields.picture);
        }
        // Texts are the one block without a condition: an item without text still writes a length
        // of 0.
        for (const ItemFields& fields : items) {
            writer.writeLong(qint32(fields.text.size()));
            writer.writeBytes(fields.text);
        }
        for (const ItemFields& fields : items) {
            // The angle in the record decides whether a source follows, so a rotated item with no
            // source writes a length of 0.
            if (fields.item.Angle == kNeverRotated) continue;
            writer.writeLong(qint32(fields.unrotated.size()));
            writer.writeBytes(fields.unrotated);
        }
        for (const ItemFields& fields : items) {
            if (fields.item.Kind != 5 && fields.item.Kind != 6) continue;
            writer.writeLong(qint32(fields.drawing.size()));
            writer.writeBytes(fields.drawing);
        }
        return writer.data();
    }
};

ItemFields itemFields(const PicItem& item, QByteArray picture = {}) {
    ItemFields fields;
    fields.item = item;
    fields.picture = std::move(picture);
    return fields;
}

// The arguments follow the order of the record, top before left and height before width. The true
// size starts equal to the shown size.
PicItem place(qint16 kind, float top, float left, float height, float width) {
    PicItem item;
    item.Kind = kind;
    item.Top = top;
    item.Left = left;
    item.Height = height;
    item.Width = width;
    item.TrueHeight = height;
    item.TrueWidth = width;
    item.Angle = kNeverRotated;
    return item;
}

// One picture item of 8 x 6 pixels, saved and read in a window of 28800 x 16200 at 15.
LayerFields onePicture() {
    LayerFields fields;
    fields.order = {0};
    // 120 x 90 twips at 15 twips per pixel is the picture's real size of 8 x 6 pixels.
    fields.items.push_back(
        itemFields(place(1, 1500, 3000, 90, 120), ovanta::core::encodeBmp(gradient(8, 6))));
    return fields;
}

const MixPresentWindow kSameWindow{28800, 16200, 15, 15};
// The last value is LargeGraphicFormat; at 0 a large picture may be stored as JPEG.
const MixSaving kSameSaving{28800, 16200, 1.25, 15, 15, 0};

// The header before the stacking order, and where the first picture's length lies.
constexpr qsizetype kHeaderSize = 7 + 4 + 4 + 8 + 4 + 4 + 4 + 4;
// The stacking entries and the records both lie between the header and the pictures. One item with
// its 189-byte record puts the first picture's length at 39 + 4 + 189 = 232.
qsizetype firstPictureAt(int items) {
    return kHeaderSize + qsizetype(items) * (4 + kMixRecordSize);
}

// An image extension in either case becomes .mix with the rest of the name kept, while a Group
// name becomes Mixer and keeps its number.
TEST(MixPath, TakesTheSlotsOrTheCellsName) {
    const struct {
        const char* data;
        const char* mix;
    } cases[] = {
        {"/d/Clips/Clip3.img", "/d/Clips/Clip3.mix"},
        {"/d/Clips/CLIP12.IMG", "/d/Clips/CLIP12.mix"},
        {"/d/Sheet/Group.7", "/d/Sheet/Mixer.7"},
        {"/d/Sheet/Group.123", "/d/Sheet/Mixer.123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mixPathFor(QString::fromUtf8(c.data)), QString::fromUtf8(c.mix)) << c.data;
}

// Three items cover the optional blocks between them: a text with a Unicode font name, a rotated
// picture with its source, and a line drawing.
TEST(MixFile, AFileFromTheLayoutReadsToItsCanvasAndWritesBackTheSameBytes) {
    const QString unicodeText = QString::fromUtf8("Grüße ☃ 漢字");
    const QString fontName = QString::fromUtf8("Noto Sans 漢");
    const QImage picture = gradient(8, 6);
    const QImage source = gradient(5, 4);
    // Five points in two lines: the first takes 3, and the last, with its size of 0, takes the 2
    // that remain.
    const QByteArray lines = drawing(2, {3, 0}, 5);  // a line drawing keeps its last size at 0

    LayerFields fields;
    // Differs from the order of the items, so a reader that ignored the stacking entries would be
    // noticed.
    fields.order = {2, 0, 1};
    PicItem text = place(2, 300, 600, 400, 2000);
    text.Border = 1;
    text.Transparent = 1;
    text.Bold = -1;
    text.FontSize = 12;
    text.FontName = fontName;
    text.ForeColor = 0x0000FF;
    text.BackColor = 0xFFFFFF;
    RecordWriter font;
    font.writeMarkedUnicode(fontName, 57);
    fields.items.push_back(itemFields(text));
    fields.items.back().fontField = font.data();
    fields.items.back().text = ovanta::core::toMarkedUnicode(unicodeText);
    PicItem rotated = place(1, 1500, 3000, 90, 120);
    rotated.Angle = 30;
    fields.items.push_back(itemFields(rotated, ovanta::core::encodeBmp(picture)));
    fields.items.back().text = "Caf\xE9";  // "Café" in Windows-1252
    fields.items.back().unrotated = ovanta::core::encodeBmp(source);
    fields.items.push_back(itemFields(place(5, -450, 15000, 600, 800), ovanta::core::encodeBmp(picture)));
    fields.items.back().drawing = lines;
    const QByteArray file = fields.bytes();

    const MixLoadResult read = LoadFromMix(file, kSameWindow);
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    ASSERT_TRUE(read.canvas);
    const CanvasItems& canvas = *read.canvas;
    EXPECT_TRUE(read.saved.HasMagic);
    EXPECT_EQ(read.saved.Width, 28800);
    EXPECT_DOUBLE_EQ(read.saved.Scale, 1.25);
    ASSERT_EQ(canvas.count(), 3);
    EXPECT_EQ(canvas.liveCount(), 3);
    EXPECT_EQ(canvas.ZOrderList, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(canvas.CanvasColour, 0x00FF00);

    EXPECT_EQ(canvas.PicItems[0], text);  // same window: the geometry stays
    EXPECT_EQ(canvas.ItemTexts[0], unicodeText);
    EXPECT_TRUE(canvas.Pictures[0].isNull());
    EXPECT_FALSE(canvas.TransparentColours[0]);  // a transparent text only has no background

    EXPECT_EQ(canvas.PicItems[1], rotated);
    EXPECT_EQ(canvas.ItemTexts[1], QString::fromUtf8("Café"));
    EXPECT_TRUE(samePixels(canvas.Pictures[1], picture));
    EXPECT_TRUE(samePixels(canvas.UnrotatedSources[1], source));

    EXPECT_EQ(canvas.PicItems[2].Kind, 5);
    // A negative top is valid: an item may begin above the canvas.
    EXPECT_EQ(canvas.PicItems[2].Top, -450.0f);
    EXPECT_EQ(canvas.DrawingData[2], lines);
    // Parts must stay with their own item: only item 2 has drawing data and only item 1 an
    // unrotated source.
    EXPECT_TRUE(canvas.DrawingData[1].isEmpty());
    EXPECT_TRUE(canvas.UnrotatedSources[2].isNull());

    // The writer gives the layout's bytes back: the ANSI text without the marker, the other
    // with it, the Unicode font name in its field.
    const QByteArray written = SaveMix(canvas, kSameSaving);
    EXPECT_EQ(written, file);
    const MixLoadResult again = LoadFromMix(written, kSameWindow);
    // Loading the written bytes and saving once more must reach the same bytes, so repeated saves
    // do not drift.
    ASSERT_EQ(again.status, MixLoadStatus::Loaded);
    EXPECT_EQ(SaveMix(*again.canvas, kSameSaving), written);
}

TEST(MixFile, TheOlderLayoutTakesThePresentWindowAndScaleOne) {
    LayerFields fields = onePicture();
    fields.magic = false;
    fields.items[0].item.Left = 5000;
    // The present window differs from the 28800 in the fields. If that width were still used for
    // centring, the left of 5000 would move by 8000 - 14400 and end at -1400.
    const MixLoadResult read = LoadFromMix(fields.bytes(), MixPresentWindow{16000, 12000, 15, 15});
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    EXPECT_FALSE(read.saved.HasMagic);
    EXPECT_EQ(read.saved.Width, 16000);
    EXPECT_EQ(read.saved.Height, 12000);
    EXPECT_DOUBLE_EQ(read.saved.Scale, 1.0);
    EXPECT_EQ(read.canvas->PicItems[0].Left, 5000.0f);
    EXPECT_EQ(read.canvas->PicItems[0].Top, 1500.0f);
}

TEST(MixFile, SavingLeavesErasedItemsOutAndRenumbersTheStackingOrder) {
    CanvasItems canvas;
    canvas.reset();
    canvas.append();
    canvas.append();
    for (int index = 0; index < 3; ++index) {
        // Tops of 0, 100 and 200 and widths of 8, 9 and 10 pixels make each item recognisable
        // after the renumbering.
        canvas.PicItems[std::size_t(index)] = place(1, 100.0f * index, 200, 90, 120);
        canvas.Pictures[std::size_t(index)] = gradient(8 + index, 6);
    }
    canvas.PicItems[1].Deleted = 1;
    // With item 1 gone, item 2 becomes 1 and item 0 stays 0, so {2, 1, 0} is saved as {1, 0}.
    canvas.ZOrderList = {2, 1, 0};

    const QByteArray file = SaveMix(canvas, kSameSaving);
    // The last index lies 8 bytes before the stacking order, with the canvas colour between them.
    // Its value of 1 means two items.
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + kHeaderSize - 8), 1);  // U
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + kHeaderSize), 1);
    EXPECT_EQ(qFromLittleEndian<qint32>(file.constData() + kHeaderSize + 4), 0);

    const MixLoadResult read = LoadFromMix(file, kSameWindow);
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    EXPECT_EQ(read.canvas->ZOrderList, (std::vector<int>{1, 0}));
    EXPECT_EQ(read.canvas->PicItems[1].Top, 200.0f);  // item 2 became 1
    EXPECT_TRUE(samePixels(read.canvas->Pictures[1], gradient(10, 6)));
}

// Sizes are multiplied by present / saved twips per pixel. A left is scaled the same way, less
// half the saved width, rounded, plus half the present width. In the first case 14400 x 12 / 15 =
// 11520, then - 14400 + 14400 leaves 11520.
TEST(MixFile, GeometryIsConvertedToThePresentScreenAroundTheWindowsCentre) {
    // In the third case the saved 7.5 counts as 8 but the present 7.5 does not, so 1500 x 7.5 / 8
    // = 1406.25. In the fourth 10001 - 10000.5 = 0.5 rounds to the even 0, which gives 10000 and
    // not 10001.
    const struct {
        const char* name;
        float savedTpp;
        double presentTpp;
        qint32 savedWidth;
        double presentWidth;
        float width, left;
        float expectedWidth, expectedLeft;
    } cases[] = {
        {"same pixels at 12 twips per pixel", 15, 12, 28800, 28800, 1500, 14400, 1200, 11520},
        {"the centre stays the centre", 15, 15, 20000, 16000, 1500, 10000, 1500, 8000},
        {"a saved 7.5 counts as 8", 7.5f, 7.5, 20000, 20000, 1500, 10000, 1406.25f, 9375},
        {"halves of the left go to the even twip", 15, 15, 20001, 20000, 1500, 10001, 1500, 10000},
    };
    for (const auto& c : cases) {
        LayerFields fields = onePicture();
        fields.width = c.savedWidth;
        fields.tppX = c.savedTpp;
        fields.items[0].item.Width = c.width;
        fields.items[0].item.TrueWidth = c.width;
        fields.items[0].item.Left = c.left;
        const MixLoadResult read =
            LoadFromMix(fields.bytes(), MixPresentWindow{c.presentWidth, 16200, c.presentTpp, 15});
        ASSERT_EQ(read.status, MixLoadStatus::Loaded) << c.name;
        const PicItem& item = read.canvas->PicItems[0];
        EXPECT_FLOAT_EQ(item.Width, c.expectedWidth) << c.name;
        EXPECT_FLOAT_EQ(item.TrueWidth, c.expectedWidth) << c.name;
        EXPECT_FLOAT_EQ(item.Left, c.expectedLeft) << c.name;
        EXPECT_FLOAT_EQ(item.Height, 90) << c.name;  // the Y values follow the Y scale
    }

    // Heights and tops take the Y values.
    LayerFields fields = onePicture();
    fields.tppY = 15;
    fields.items[0].item.Height = 1500;
    fields.items[0].item.Top = 8100;  // the centre of 16200
    // Only the Y side differs here: 12 twips per pixel against the saved 15, and a height of 12000
    // against 16200. The width must stay at 120.
    const MixLoadResult read = LoadFromMix(fields.bytes(), MixPresentWindow{28800, 12000, 15, 12});
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    EXPECT_FLOAT_EQ(read.canvas->PicItems[0].Height, 1200);
    // 8100 x 12 / 15 = 6480, less 8100 is -1620, plus 6000 is 4380. The saved half height is not
    // scaled, so the top does not land on the new centre.
    EXPECT_FLOAT_EQ(read.canvas->PicItems[0].Top, std::nearbyint(8100 * 12 / 15.0 - 8100) + 6000);
    EXPECT_FLOAT_EQ(read.canvas->PicItems[0].Width, 120);
}

// Where a one-item file written by SaveMix keeps its picture.
QByteArray storedPicture(const QByteArray& file) {
    const qsizetype at = firstPictureAt(1);
    return file.mid(at + 4, qFromLittleEndian<qint32>(file.constData() + at));
}

CanvasItems onePictureCanvas(const QImage& picture, bool transparent) {
    CanvasItems canvas;
    canvas.reset();
    // 15 twips for each picture pixel, so the item is shown at its real size.
    canvas.PicItems[0] = place(1, 100, 100, picture.height() * 15.0f, picture.width() * 15.0f);
    canvas.Pictures[0] = picture;
    if (transparent) {
        canvas.PicItems[0].Transparent = 1;
        canvas.TransparentColours[0] = qRgb(1, 2, 3);
    }
    return canvas;
}

TEST(MixFile, ATransparentItemComesBackInItsColourAndInFullColour) {
    // At this size no pixel has the transparent colour (1, 2, 3): the red value 1 first appears at
    // x = 205. A colour that comes back can only have come from the marking on save.
    const QImage picture = gradient(64, 48);
    const QByteArray file = SaveMix(onePictureCanvas(picture, true), kSameSaving);
    EXPECT_TRUE(storedPicture(file).startsWith("BM"));

    const MixLoadResult read = LoadFromMix(file, kSameWindow);
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    const CanvasItems& canvas = *read.canvas;
    EXPECT_EQ(canvas.PicItems[0].Transparent, 1);
    ASSERT_TRUE(canvas.TransparentColours[0]);
    EXPECT_EQ(*canvas.TransparentColours[0], qRgb(1, 2, 3));
    // The file tells the colour by the first pixel; every other pixel is the picture's own.
    QImage expected = picture.copy();
    expected.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(samePixels(canvas.Pictures[0], expected));
    // The first pixel already carries the colour after loading, so saving again changes no byte.
    EXPECT_EQ(SaveMix(canvas, kSameSaving), file);
}

TEST(MixFile, ALargePictureIsStoredAsJpegUnlessTheSettingOrTransparencySaysBitmap) {
    // Three bytes for each of 700 x 500 pixels make 1,050,000, and the bitmap headers add 54.
    const QImage large = gradient(700, 500);  // 1,050,054 bytes as a bitmap
    ASSERT_GT(ovanta::core::encodeBmp(large).size(), kLargePictureBytes);
    // Transparency outweighs the setting: with 0 a large picture still stays a bitmap, because
    // JPEG would alter the colour that marks the transparent pixels. The 100 x 100 picture takes
    // only 30,054 bytes as a bitmap.
    const struct {
        const char* name;
        QImage picture;
        bool transparent;
        qint16 largeGraphicFormat;
        const char* signature;
    } cases[] = {
        {"large", large, false, 0, "\xFF\xD8\xFF"},
        {"large, bitmaps asked for", large, false, 1, "BM"},
        {"large and transparent", large, true, 0, "BM"},
        {"small", gradient(100, 100), false, 0, "BM"},
    };
    for (const auto& c : cases) {
        MixSaving saving = kSameSaving;
        saving.LargeGraphicFormat = c.largeGraphicFormat;
        const QByteArray file = SaveMix(onePictureCanvas(c.picture, c.transparent), saving);
        EXPECT_TRUE(storedPicture(file).startsWith(c.signature)) << c.name;
        const MixLoadResult read = LoadFromMix(file, kSameWindow);
        ASSERT_EQ(read.status, MixLoadStatus::Loaded) << c.name;
        // Only the size is compared, because JPEG does not keep exact colours.
        EXPECT_EQ(read.canvas->Pictures[0].size(), c.picture.size()) << c.name;
        // A JPEG read back is written back as it was, not encoded a second time.
        EXPECT_EQ(SaveMix(*read.canvas, saving), file) << c.name;
    }
}

TEST(MixFile, AJpegIsEncodedAgainOnceItsPictureChanged) {
    const QByteArray file = SaveMix(onePictureCanvas(gradient(700, 500), false), kSameSaving);
    MixLoadResult read = LoadFromMix(file, kSameWindow);
    ASSERT_EQ(read.status, MixLoadStatus::Loaded);
    // One changed pixel must be enough to drop the JPEG bytes kept from loading, or the edit would
    // be lost on saving.
    read.canvas->Pictures[0].setPixel(10, 10, qRgb(255, 255, 255));
    const QByteArray changed = storedPicture(SaveMix(*read.canvas, kSameSaving));
    EXPECT_TRUE(changed.startsWith("\xFF\xD8\xFF"));
    EXPECT_NE(changed, storedPicture(file));
}

TEST(MixFile, HostileFilesAreRefusedWithoutACanvas) {
    // Writes a false width and height at bytes 18 and 22 of a BMP header and leaves the pixels of
    // the 4 x 4 picture. The claim has to be judged from the header, before memory is taken for
    // it.
    const auto claiming = [](qint32 side) {
        QByteArray bmp = ovanta::core::encodeBmp(gradient(4, 4));
        qToLittleEndian<qint32>(side, bmp.data() + 18);
        qToLittleEndian<qint32>(side, bmp.data() + 22);
        return bmp;
    };
    const auto bigBmp = [claiming] { return claiming(60000); };
    // Comparisons of order with NaN are false, so a check that only asks whether a value is too
    // small or too large would let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case changes one valid file in a single respect. Damaged stands for contents that break
    // the layout or its ranges, NotEnoughMemory for pictures whose claimed size is too large to
    // decode.
    const struct {
        const char* name;
        std::function<void(LayerFields&)> change;
        MixLoadStatus expected;
    } cases[] = {
        {"huge item count", [](LayerFields& s) { s.lastIndex = 1000000; }, MixLoadStatus::Damaged},
        {"more items than bytes", [](LayerFields& s) { s.lastIndex = 3; }, MixLoadStatus::Damaged},
        {"no items", [](LayerFields& s) { s.lastIndex = -1; }, MixLoadStatus::Damaged},
        {"a length past the end", [](LayerFields& s) { s.items[0].pictureLength = 1000000; },
         MixLoadStatus::Damaged},
        {"a negative length", [](LayerFields& s) { s.items[0].pictureLength = -4; }, MixLoadStatus::Damaged},
        {"twips per pixel 0", [](LayerFields& s) { s.tppX = 0; }, MixLoadStatus::Damaged},
        {"twips per pixel NaN", [nan](LayerFields& s) { s.tppY = nan; }, MixLoadStatus::Damaged},
        {"twips per pixel 101", [](LayerFields& s) { s.tppX = 101; }, MixLoadStatus::Damaged},
        {"a negative window width", [](LayerFields& s) { s.width = -1; }, MixLoadStatus::Damaged},
        {"a repeated stacking entry",
         [](LayerFields& s) {
             // A second item gives the file room for two stacking entries, so the repeated 0 is
             // the only thing wrong.
             s.items.push_back(s.items[0]);
             s.order = {0, 0};
         },
         MixLoadStatus::Damaged},
        {"a stacking entry past the items", [](LayerFields& s) { s.order = {1}; }, MixLoadStatus::Damaged},
        {"kind 7", [](LayerFields& s) { s.items[0].item.Kind = 7; }, MixLoadStatus::Damaged},
        {"kind 0", [](LayerFields& s) { s.items[0].item.Kind = 0; }, MixLoadStatus::Damaged},
        {"a NaN left", [nan](LayerFields& s) { s.items[0].item.Left = nan; }, MixLoadStatus::Damaged},
        {"an infinite top", [](LayerFields& s) { s.items[0].item.Top = INFINITY; }, MixLoadStatus::Damaged},
        {"a top beyond 10^8", [](LayerFields& s) { s.items[0].item.Top = 2e8f; }, MixLoadStatus::Damaged},
        {"a width beyond 9000 pixels", [](LayerFields& s) { s.items[0].item.Width = 9001 * 15; },
         MixLoadStatus::Damaged},
        {"a negative true height", [](LayerFields& s) { s.items[0].item.TrueHeight = -15; },
         MixLoadStatus::Damaged},
        {"a picture that is no picture", [](LayerFields& s) { s.items[0].picture = "hello"; },
         MixLoadStatus::Damaged},
        {"a picture cut short", [](LayerFields& s) { s.items[0].picture.chop(20); }, MixLoadStatus::Damaged},
        {"an item without its picture", [](LayerFields& s) { s.items[0].picture.clear(); },
         MixLoadStatus::Damaged},
        {"inconsistent drawing data",
         [](LayerFields& s) {
             // Kind 6 is held to the curve rule, which refuses 5 points. As a line the same data
             // would be accepted.
             s.items[0].item.Kind = 6;
             s.items[0].drawing = drawing(1, {5}, 5);
         },
         MixLoadStatus::Damaged},
        {"a drawing without its data", [](LayerFields& s) { s.items[0].item.Kind = 5; },
         MixLoadStatus::Damaged},
        {"an unrotated source that is no picture",
         [](LayerFields& s) {
             // The angle is needed as well, since the unrotated source is written only for an item
             // that has been rotated.
             s.items[0].item.Angle = 45;
             s.items[0].unrotated = "BMnot really";
         },
         MixLoadStatus::Damaged},
        {"a BMP claiming 60000 x 60000", [bigBmp](LayerFields& s) { s.items[0].picture = bigBmp(); },
         MixLoadStatus::NotEnoughMemory},
        {"a BMP claiming 2^31 - 1 squared",
         [claiming](LayerFields& s) { s.items[0].picture = claiming(0x7FFFFFFF); },
         MixLoadStatus::NotEnoughMemory},
        {"an unrotated source claiming 60000 x 60000",
         [bigBmp](LayerFields& s) {
             s.items[0].item.Angle = 45;
             s.items[0].unrotated = bigBmp();
         },
         MixLoadStatus::NotEnoughMemory},
    };
    // The unchanged file must load first; otherwise the cases below could be refused for a reason
    // they all share.
    ASSERT_EQ(LoadFromMix(onePicture().bytes(), kSameWindow).status, MixLoadStatus::Loaded);
    for (const auto& c : cases) {
        LayerFields fields = onePicture();
        c.change(fields);
        const MixLoadResult read = LoadFromMix(fields.bytes(), kSameWindow);
        EXPECT_EQ(read.status, c.expected) << c.name;
        EXPECT_FALSE(read.canvas) << c.name;
    }
    // Cut anywhere, the file is refused.
    const QByteArray whole = onePicture().bytes();
    // Starts with an empty file and cuts at every seventh byte. The file has 438 bytes, so the
    // last cut, at 434, keeps the whole picture and loses only the four-byte length of the text.
    for (qsizetype size = 0; size < whole.size(); size += 7)
        EXPECT_EQ(LoadFromMix(whole.left(size), kSameWindow).status, MixLoadStatus::Damaged) << size;
}

TEST(MixFile, ThePicturesOfAFileShareOneBudget) {
    LayerFields fields = onePicture();
    fields.items[0].picture = ovanta::core::encodeBmp(gradient(100, 100));  // 40,000 bytes decoded
    fields.items.push_back(fields.items[0]);
    fields.items.push_back(fields.items[0]);
    fields.order = {0, 1, 2};
    const QByteArray file = fields.bytes();
    // Three pictures of 40,000 bytes reach the limit exactly, which is allowed. One byte less
    // refuses the whole file, although each picture alone would fit.
    EXPECT_EQ(LoadFromMix(file, kSameWindow, 120000).status, MixLoadStatus::Loaded);
    const MixLoadResult over = LoadFromMix(file, kSameWindow, 119999);
    EXPECT_EQ(over.status, MixLoadStatus::NotEnoughMemory);
    EXPECT_FALSE(over.canvas);
}

// A small file of each kind, and one in the older layout: the layer file fuzz target's seeds,
// written into the folder $OVANTA_MIX_SEEDS names when it is set.
TEST(MixFile, AFileOfEachKindLoads) {
    const QString seeds = qEnvironmentVariable("OVANTA_MIX_SEEDS");
    // ASSERT_TRUE returns from this lambda only. If a seed cannot be opened the failure is
    // recorded and the test goes on with the next kind.
    const auto keep = [&seeds](const QString& name, const QByteArray& bytes) {
        if (seeds.isEmpty()) return;
        QFile file(seeds + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    for (qint16 kind = 1; kind <= 6; ++kind) {
        CanvasItems canvas;
        canvas.reset();
        // 30 twips are 2 pixels, the size of the small picture below.
        canvas.PicItems[0] = place(kind, 150, 300, 30, 30);
        if (kind == 2) {
            canvas.PicItems[0].FontName = QStringLiteral("Arial");
            canvas.PicItems[0].FontSize = 10;
            canvas.ItemTexts[0] = QString::fromUtf8("Grüße ☃");
        } else {
            // Every kind but text needs a picture, the drawings included: an item without one is
            // refused on loading.
            canvas.Pictures[0] = gradient(2, 2);
        }
        if (kind == 1) {
            canvas.PicItems[0].Transparent = 1;
            canvas.TransparentColours[0] = qRgb(255, 255, 255);
        }
        if (kind == 5) canvas.DrawingData[0] = drawing(2, {2, 0}, 4);
        if (kind == 6) {
            canvas.DrawingData[0] = drawing(1, {4}, 4);
            // The angle makes this file carry an unrotated source as well, so one seed holds both
            // a source and drawing data.
            canvas.PicItems[0].Angle = 45;
            canvas.UnrotatedSources[0] = gradient(2, 1);
        }
        const QByteArray file = SaveMix(canvas, kSameSaving);
        const MixLoadResult read = LoadFromMix(file, kSameWindow);
        ASSERT_EQ(read.status, MixLoadStatus::Loaded) << kind;
        EXPECT_EQ(read.canvas->PicItems[0].Kind, kind);
        EXPECT_EQ(read.canvas->ItemTexts[0], canvas.ItemTexts[0]);
        EXPECT_EQ(read.canvas->DrawingData[0], canvas.DrawingData[0]);
        keep(QStringLiteral("kind%1.mix").arg(kind), file);
        if (kind == 3) {
            // Drops the magic, width, height and scale, 23 bytes in all. What remains is the older
            // layout, since the rest is the same in both.
            const QByteArray older = file.mid(7 + 4 + 4 + 8);
            EXPECT_EQ(LoadFromMix(older, kSameWindow).status, MixLoadStatus::Loaded);
            keep(QStringLiteral("older_layout.mix"), older);
        }
    }
}

TEST(DrawingData, IsConsistentOnlyWhenItsCountsFitItsRecord) {
    QByteArray longer = drawing(1, {4}, 4);
    longer.append('\0');
    QByteArray manyPoints = drawing(1, {0}, 1);
    // Byte 12 holds the last point index. Setting it to kMaxDrawingPoints claims one point more
    // than the limit, because the index counts from 0.
    qToLittleEndian<qint32>(kMaxDrawingPoints, manyPoints.data() + 12);
    // For lines the last size is not checked, so {5} with 4 points passes, but the sizes before it
    // must fit: 3 + 3 is more than 5. For curves every size counts: 4 + 7 needs 11 points, and 10
    // are too few.
    const struct {
        const char* name;
        QByteArray data;
        bool curve;
        bool consistent;
    } cases[] = {
        {"a new line", drawing(1, {0}, 2), false, true},
        {"two lines, the last size left at 0", drawing(2, {3, 0}, 5), false, true},
        {"a line whose last size is out of date", drawing(1, {5}, 4), false, true},
        {"a new curve", drawing(1, {4}, 4), true, true},
        {"two curves", drawing(2, {4, 7}, 11), true, true},
        {"a curve of 5 points", drawing(1, {5}, 5), true, false},
        {"curves beyond their points", drawing(2, {4, 7}, 10), true, false},
        {"lines beyond their points", drawing(3, {3, 3, 0}, 5), false, false},
        {"a negative size", drawing(2, {-1, 0}, 3), false, false},
        {"no figure", drawing(0, {0}, 2), false, false},
        {"more figures than sizes", drawing(3, {1, 1}, 4), false, false},
        {"no sizes", drawing(1, {}, 2), false, false},
        {"no points", drawing(1, {0}, 0), false, false},
        {"a byte too many", longer, true, false},
        {"a byte too few", drawing(1, {4}, 4).chopped(1), true, false},
        {"more points than allowed", manyPoints, false, false},
        {"empty", QByteArray(), false, false},
    };
    // The check and the decoder must agree on every case, or data accepted on loading could fail
    // when a drawing tool opens it.
    for (const auto& c : cases) {
        EXPECT_EQ(drawingDataConsistent(c.data, c.curve), c.consistent) << c.name;
        // The drawing tools read through the same rules.
        EXPECT_EQ(decodeDrawingData(c.data, c.curve).has_value(), c.consistent) << c.name;
    }
}

}  // namespace
