/*
 * Runs the picture edits (red eye, crop, photo filters, quarter turns) on small pictures of known
 * colours and checks the pixels or numbers that come out. The saving tests then pass such pictures
 * to the save functions over an in-memory file system, read the stored bytes back and decode them.
 * Failures are injected into that file system before the call, so each of these tests can check
 * both the message returned and what is left in the files. The crop line, caption and path tests
 * compare plain values with tables worked out by hand.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "core/formats/clip_description.h"
#include "core/store/picture_encoding.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_file_system.h"
#include "doubles/stopping_file_system.h"
#include "graphics_editor/crop_lines.h"
#include "picture_browser/touch_up.h"

namespace ovanta::picture_browser {
namespace {

using platform::FileError;
using testing::FakeFileSystem;
using testing::FileOp;

// RGB32 pixels read back with full alpha, so they compare equal to qRgb values.
QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A missing file and bytes that do not decode both give a null image, so callers can test isNull
// or the size for either. Converting to one format keeps pixel reads alike for BMP and JPEG
// sources.
QImage decoded(const std::optional<QByteArray>& bytes) {
    if (!bytes) return {};
    return QImage::fromData(*bytes).convertToFormat(QImage::Format_RGB32);
}

// Every quantisation table of a JPEG (8-bit entries): quality 100 has every entry 1.
bool everyQuantisationEntryIsOne(const QByteArray& jpeg) {
    // Counting the tables makes a file without one fail, and so does an empty array, for which the
    // loop never runs.
    int tables = 0;
    // The walk starts after the two-byte start marker. Each segment is 0xFF, a marker byte and a
    // big-endian length that counts its own two bytes but not the marker, hence the step of 2 +
    // length at the end.
    for (qsizetype i = 2; i + 4 < jpeg.size();) {
        if (uchar(jpeg[i]) != 0xFF) return false;
        const uchar marker = uchar(jpeg[i + 1]);
        const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
        // Start of scan: compressed data follows, which can no longer be walked as segments.
        if (marker == 0xDA) break;
        if (marker == 0xDB) {
            // One segment may hold several tables, each a header byte and 64 entries. A length of
            // 67 holds one table and 132 holds two.
            for (qsizetype t = i + 4; t < i + 2 + length; t += 65) {
                // The upper four bits give the entry size, 0 meaning 8 bits. Wider entries would
                // take 128 bytes and put the step of 65 out of place.
                if ((uchar(jpeg[t]) >> 4) != 0) return false;
                for (int k = 1; k <= 64; ++k)
                    if (uchar(jpeg[t + k]) != 1) return false;
                ++tables;
            }
        }
        i += 2 + length;
    }
    return tables > 0;
}

// Needs a picture with at least one pixel, since the sum is divided by the pixel count.
double meanBrightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

TEST(RedEye, OnlyRedPixelsInsideTheLinesTurnNearBlack) {
    struct Case {
        const char* what;
        QColor colour;
        bool turns;
    };
    // The last two colours differ by one step of blue and fall on either side of the rule, so a
    // small shift in its limit shows here.
    const Case cases[] = {
        {"a red eye", QColor(200, 40, 40), true},
        {"a skin tone", QColor(220, 170, 140), false},
        {"white", QColor(255, 255, 255), false},
        {"just short of the rule", QColor(100, 60, 60), false},
        {"just inside the rule", QColor(100, 60, 59), true},
    };
    for (const Case& c : cases) {
        QImage picture = filled({10, 8}, c.colour);
        // The area is 4 wide and 2 high, columns 2 to 5 and rows 3 to 4, so a colour that turns
        // must report 8 changed pixels.
        const int changed = removeRedEye(picture, QRect(2, 3, 4, 2));
        EXPECT_EQ(changed, c.turns ? 8 : 0) << c.what;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = QRect(2, 3, 4, 2).contains(x, y);
                // Both red colours end as the same near black, and the pixels outside the area
                // must keep theirs exactly.
                const QRgb expected = inside && c.turns ? qRgb(30, 29, 29) : c.colour.rgb();
                ASSERT_EQ(picture.pixel(x, y), expected) << c.what << " at " << x << "," << y;
            }
    }
}

// The first area runs from -5 to 1 both ways, so 2 x 2 pixels of it lie on the picture. The second
// covers all 16, of which those 4 are already dark, leaving 12 to count.
TEST(RedEye, RemovalsAddUpAndAnAreaOffThePictureIsCut) {
    QImage picture = filled({4, 4}, QColor(200, 40, 40));
    EXPECT_EQ(removeRedEye(picture, QRect(-5, -5, 7, 7)), 4);  // only the part on the picture
    EXPECT_EQ(removeRedEye(picture, QRect(0, 0, 4, 4)), 12);   // the near black is not red
}

TEST(CropCaption, InchesAreCutToTwoDecimalsWithTheSignsBlank) {
    struct Case {
        double width;
        double height;  // twips
        const char* text;
    };
    // Digits past the second decimal are dropped, not rounded: 0.999 gives 0.99, and 14 twips,
    // about 0.0097 inch, give 0. The 1.15 case catches a cut made on a binary fraction lying just
    // under the value, which would print 1.14. Trailing zeros are left out, and the leading blank
    // is part of the text.
    const Case cases[] = {
        {2.349 * 1440, 1.5 * 1440, " 2.34 by 1.5 Ins."},
        {1440, 2880, " 1 by 2 Ins."},
        {1.15 * 1440, 0.999 * 1440, " 1.15 by 0.99 Ins."},
        {0, 14, " 0 by 0 Ins."},
    };
    for (const Case& c : cases) EXPECT_EQ(SizeText(c.width, c.height), QString::fromLatin1(c.text)) << c.text;
}

TEST(CropCaption, TheInnerRectangleIsScaledToTheFullSize) {
    // Shown at half its size: an inner rectangle of 1 x 0.75 inches shown is 2 x 1.5 in full.
    const core::TwipsBox inner{100, 100, 1440, 1080};
    // The first size is the picture as shown and the second its full size. The rectangle's own
    // position at 100, 100 has no part in the result.
    EXPECT_EQ(ShowCropDims(inner, {3000, 2000}, {6000, 4000}), QStringLiteral(" 2 by 1.5 Ins."));
}

TEST(CropLinesOfABrowser, TheLinesStartAtTheThirdsAndKeepToThePicture) {
    struct Case {
        const char* what;
        core::TwipsBox picture;
        double left, right, top, bottom;  // inner edges
    };
    // The thirds are those of the 9000 x 6000 window, not of the picture. The left and top inner
    // edges lie 60 twips past their third, as in 3000 + 60, while the right and bottom ones lie on
    // it. Edges that would fall off the picture are pulled back to it, so in the last case both
    // end at 1500 and the inner height is zero.
    const Case cases[] = {
        {"a picture covering the window", {0, 0, 9000, 6000}, 3060, 6000, 2060, 4000},
        {"a narrow picture in the middle", {4000, 0, 1000, 6000}, 4000, 5000, 2060, 4000},
        {"a short picture at the top", {0, 0, 9000, 1500}, 3060, 6000, 1500, 1500},
    };
    for (const Case& c : cases) {
        graphics_editor::CropLines lines({9000, 6000}, 15, 15);
        placeCropLinesAtThirds(lines, c.picture);
        const core::TwipsBox inner = lines.inner();
        EXPECT_DOUBLE_EQ(inner.Left, c.left) << c.what;
        EXPECT_DOUBLE_EQ(inner.right(), c.right) << c.what;
        EXPECT_DOUBLE_EQ(inner.Top, c.top) << c.what;
        EXPECT_DOUBLE_EQ(inner.bottom(), c.bottom) << c.what;
    }
}

// The picture spans 1000 to 7000 across and 1000 to 5000 down. Each move is far too long on
// purpose, so what is measured is where it stops: at the picture's edge, or 60 twips (4 pixels of
// 15) short of the opposite line. The moves build on one another, so their order matters: the top
// line is stopped by a bottom line already moved to 5000.
TEST(CropLinesOfABrowser, ADragKeepsFourPixelsAndStaysOnThePicture) {
    graphics_editor::CropLines lines({9000, 6000}, 15, 15);
    placeCropLinesAtThirds(lines, {1000, 1000, 6000, 4000});
    lines.CropleftMove(10000);
    EXPECT_DOUBLE_EQ(lines.inner().Width, 4 * 15);
    lines.CropleftMove(-10000);
    EXPECT_DOUBLE_EQ(lines.inner().Left, 1000);
    lines.CropBottomMove(10000);
    EXPECT_DOUBLE_EQ(lines.inner().bottom(), 5000);
    lines.CropTopMove(10000);
    EXPECT_DOUBLE_EQ(lines.inner().Height, 4 * 15);
}

TEST(PhotoFilters, EachValueRunsFromTheKeptPictureAndZeroGivesItBack) {
    const QImage kept = filled({6, 4}, QColor(120, 100, 80));
    PhotoEnhance photo(kept);
    EXPECT_TRUE(photo.setValue(PhotoSlider::Brightness, -100));
    EXPECT_LT(meanBrightness(photo.render()), meanBrightness(kept));
    // Going back to 0 must restore the pixels exactly. Brightening the darkened picture instead
    // could not promise that, as rounding and clipping lose detail.
    EXPECT_TRUE(photo.setValue(PhotoSlider::Brightness, 0));
    EXPECT_EQ(photo.render(), kept);
    EXPECT_TRUE(photo.values().none());
}

TEST(PhotoFilters, ValuesAreHeldToTheirSliders) {
    struct Case {
        PhotoSlider slider;
        int asked, held;
    };
    // A value out of range is moved to the nearest end of its slider's range rather than refused.
    const Case cases[] = {
        {PhotoSlider::Brightness, -150, -100},
        {PhotoSlider::Brightness, 150, 100},
        {PhotoSlider::Contrast, 120, 100},
        {PhotoSlider::Light, 250, 200},
        {PhotoSlider::Dark, -1, 0},
        {PhotoSlider::Soften, 300, 255},
    };
    for (const Case& c : cases) {
        PhotoEnhance photo(filled({2, 2}, Qt::gray));
        photo.setValue(c.slider, c.asked);
        EXPECT_EQ(photo.values()[c.slider], c.held) << int(c.slider);
    }
}

TEST(PhotoFilters, UndoThenRedoGivesThePicturesBeforeTheUndo) {
    // The colours vary from pixel to pixel, since softening an even picture would leave nothing to
    // see.
    QImage kept(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) kept.setPixel(x, y, qRgb(x * 15, y * 20, (x * y) % 255));
    PhotoEnhance photo(kept);
    photo.setValue(PhotoSlider::Brightness, 30);
    photo.setValue(PhotoSlider::Contrast, 20);
    photo.setValue(PhotoSlider::Light, 50);
    photo.setValue(PhotoSlider::Dark, 40);
    photo.setValue(PhotoSlider::Soften, 60);
    const QImage before = photo.render();
    // Without this check the comparisons below could pass with filters that do nothing.
    EXPECT_NE(before, kept);
    // One Undo takes back all five values together, and one Redo restores them.
    photo.Undo();
    EXPECT_TRUE(photo.redoEnabled());
    EXPECT_EQ(photo.render(), kept);
    photo.Redo();
    EXPECT_EQ(photo.render(), before);
}

TEST(PhotoFilters, TheBusyFlagKeepsTheProgramsOwnSliderChangesFromRunning) {
    PhotoEnhance photo(filled({2, 2}, Qt::gray));
    photo.setBusy(true);
    EXPECT_FALSE(photo.setValue(PhotoSlider::Contrast, 5));
    photo.setBusy(false);
    // A new value is asked for, so the result does not hang on whether the refused 5 was kept.
    EXPECT_TRUE(photo.setValue(PhotoSlider::Contrast, 6));
}

TEST(QuarterTurns, FourTurnsTheSameWayGiveTheFirstPictureBack) {
    // No two pixels share a colour and the sides differ in length, so a mirrored or misplaced turn
    // cannot pass for a right one.
    QImage picture(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(x * 40, y * 80, 7));
    for (bool anticlockwise : {false, true}) {
        QImage turned = picture;
        turned = turnQuarter(turned, anticlockwise);
        EXPECT_EQ(turned.size(), QSize(3, 5));
        // Clockwise, the bottom-left corner comes to the top-left.
        EXPECT_EQ(turned.pixel(0, 0), anticlockwise ? picture.pixel(4, 0) : picture.pixel(0, 2));
        // Three more turns on top of the one above make four.
        for (int i = 0; i < 3; ++i) turned = turnQuarter(turned, anticlockwise);
        EXPECT_EQ(turned, picture) << anticlockwise;
    }
    EXPECT_TRUE(turnQuarter(QImage(), false).isNull());
}

// The extension is compared without regard to case, and it needs its dot: a file named just gif is
// not asked about.
TEST(TouchUpQuestions, TheTransparencyWarningGuardsGifIconAndCursorFiles) {
    for (const char* path : {"/p/a.gif", "/p/a.ICO", "/p/a.cur"}) EXPECT_TRUE(gifWarnAsked(path)) << path;
    for (const char* path : {"/p/a.jpg", "/p/a.bmp", "/p/gif"}) EXPECT_FALSE(gifWarnAsked(path)) << path;
}

TEST(TouchUpQuestions, TheStripsWarningStandsOnTheCellCentredOnTheStripAndInsideTheBrowser) {
    struct Case {
        const char* what;
        double stripCentre;
        double left;
    };
    // A dialog 3000 twips wide in a browser from 1000 to 10000.
    const Case cases[] = {
        {"centred on the strip", 5000, 3500},
        {"kept inside the left edge", 1500, 1060},
        {"kept inside the right edge", 9800, 6940},
    };
    for (const Case& c : cases) {
        const core::TwipsPoint place = gifWarnStripPlace({3000, 2000}, {7000, c.stripCentre, 1000, 10000});
        EXPECT_DOUBLE_EQ(place.X, c.left) << c.what;
        EXPECT_DOUBLE_EQ(place.Y, 5000) << c.what;
    }
}

TEST(TouchUpPaths, TheJpegNameNeverReplacesAnUnrelatedFile) {
    struct Case {
        const char* what;
        const char* path;
        QStringList existing;
        const char* target;
    };
    const Case cases[] = {
        {"a bitmap", "/p/Dog.bmp", {}, "/p/Dog.jpg"},
        {"a JPEG keeps its name", "/p/Dog.JPG", {}, "/p/Dog.JPG"},
        {"beside an unrelated Dog.jpg", "/p/Dog.gif", {"/p/Dog.jpg"}, "/p/Dog_1.jpg"},
        {"beside two", "/p/Dog.gif", {"/p/Dog.jpg", "/p/Dog_1.jpg"}, "/p/Dog_2.jpg"},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        // The source itself is on the disk too, so the JPEG case shows that its own name does not
        // count as taken. The extension's capitals are kept as well.
        files.addFile(QString::fromLatin1(c.path), "x");
        for (const QString& p : c.existing) files.addFile(p, "y");
        EXPECT_EQ(jpegPathFor(files, QString::fromLatin1(c.path)), QString::fromLatin1(c.target)) << c.what;
    }
}

// Numbers start at 1 and the first free one is used. The last argument picks the type, 0 for jpg
// and 1 for bmp, and the full name is what counts as taken: DogCrop_1.bmp is free although
// DogCrop_1.jpg exists.
TEST(TouchUpPaths, CropsAreNumberedAndNamedForWhatTheyHold) {
    FakeFileSystem files;
    files.addFile(QStringLiteral("/p/Dog.gif"), "x");
    EXPECT_EQ(cropPathFor(files, QStringLiteral("/p/Dog.gif"), 0), QStringLiteral("/p/DogCrop_1.jpg"));
    files.addFile(QStringLiteral("/p/DogCrop_1.jpg"), "x");
    EXPECT_EQ(cropPathFor(files, QStringLiteral("/p/Dog.gif"), 0), QStringLiteral("/p/DogCrop_2.jpg"));
    EXPECT_EQ(cropPathFor(files, QStringLiteral("/p/Dog.gif"), 1), QStringLiteral("/p/DogCrop_1.bmp"));
}

TEST(TouchUpSaving, FailuresAreToldAsTheClipSaverTellsThem) {
    struct Case {
        FileError error;
        BrowserKind kind;
        const char* message;
    };
    // The browser kind changes the wording for AccessDenied, and errors without a text of their
    // own share the disk error one. The blanks at both ends belong to the messages.
    const Case cases[] = {
        {FileError::DiskFull, BrowserKind::Folder, " Disk is full ! "},
        {FileError::AccessDenied, BrowserKind::Folder, " File or folder is read only. "},
        {FileError::AccessDenied, BrowserKind::Sheet, " File is read only. "},
        {FileError::Other, BrowserKind::Sheet, " Disk error saving file ! "},
        {FileError::NotFound, BrowserKind::Folder, " Disk error saving file ! "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveFailureMessage(c.error, c.kind), QString::fromLatin1(c.message)) << c.message;
}

TEST(TouchUpSaving, ARedEyeSavedOnABitmapLeavesAJpegOfQualityHundredInItsPlace) {
    FakeFileSystem files;
    QImage picture = filled({20, 10}, QColor(200, 40, 40));
    files.addFile(QStringLiteral("/p/Dog.bmp"), core::encodeBmp(picture));
    removeRedEye(picture, QRect(0, 0, 20, 10));
    const FolderSave saved = saveFolderPicture(files, QStringLiteral("/p/Dog.bmp"), picture);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    EXPECT_EQ(saved.path, QStringLiteral("/p/Dog.jpg"));
    EXPECT_FALSE(files.exists(QStringLiteral("/p/Dog.bmp")));
    // A missing file becomes an empty array, which the table check below answers with false.
    const QByteArray jpeg = files.contents(QStringLiteral("/p/Dog.jpg")).value_or(QByteArray());
    EXPECT_TRUE(everyQuantisationEntryIsOne(jpeg));
    // The corrected pixels had a red of 30 before encoding, against 200 in the stored bitmap. The
    // limit of 40 allows for JPEG loss.
    EXPECT_LT(qRed(decoded(jpeg).pixel(5, 5)), 40);
}

TEST(TouchUpSaving, AnUnrelatedJpegOfTheSameNameStaysByteForByte) {
    FakeFileSystem files;
    files.addFile(QStringLiteral("/p/Dog.bmp"), core::encodeBmp(filled({4, 4}, Qt::red)));
    files.addFile(QStringLiteral("/p/Dog.jpg"), "another dog");
    // The taken name is stepped over, and the new picture is blue while the bitmap is red.
    const FolderSave saved = saveFolderPicture(files, QStringLiteral("/p/Dog.bmp"), filled({4, 4}, Qt::blue));
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.path, QStringLiteral("/p/Dog_1.jpg"));
    EXPECT_EQ(files.contents(QStringLiteral("/p/Dog.jpg")), QByteArray("another dog"));
}

TEST(TouchUpSaving, AStopAtEveryStepLeavesTheOriginalWhole) {
    const QByteArray original = core::encodeBmp(filled({4, 4}, Qt::red));
    // The wrapper is set to fail from step stopAt onward, and a fresh disk is used for each stop.
    // Whatever the step, a whole bitmap or a decodable JPEG must remain. If the save reports
    // failure, the bitmap itself must be untouched, because the user is told that nothing was
    // saved.
    for (int stopAt = 1; stopAt <= 3; ++stopAt) {
        FakeFileSystem fake;
        fake.addFile(QStringLiteral("/p/Dog.bmp"), original);
        testing::StoppingFileSystem files(fake, stopAt, testing::StoppingFileSystem::Stop::FailFromThere);
        const FolderSave saved =
            saveFolderPicture(files, QStringLiteral("/p/Dog.bmp"), filled({4, 4}, Qt::blue));
        // Read from the inner file system, as the wrapper is still in its failing state.
        const bool bitmapWhole = fake.contents(QStringLiteral("/p/Dog.bmp")) == original;
        const bool jpegWhole = !decoded(fake.contents(QStringLiteral("/p/Dog.jpg"))).isNull();
        EXPECT_TRUE(bitmapWhole || jpegWhole) << "stop at " << stopAt;
        if (!saved.ok) EXPECT_TRUE(bitmapWhole) << "stop at " << stopAt;
    }
}

TEST(TouchUpSaving, AFailedWriteReportsAndKeepsTheFile) {
    struct Case {
        FileError error;
        const char* message;
    };
    const Case cases[] = {{FileError::DiskFull, " Disk is full ! "},
                          {FileError::AccessDenied, " File or folder is read only. "},
                          {FileError::ShortWrite, " Disk error saving file ! "}};
    for (const Case& c : cases) {
        FakeFileSystem files;
        // The stored bytes need not be a real bitmap, since the picture to save is passed in
        // separately.
        files.addFile(QStringLiteral("/p/Dog.bmp"), "bitmap");
        files.failAlways(FileOp::WriteAtomic, {}, c.error);
        const FolderSave saved =
            saveFolderPicture(files, QStringLiteral("/p/Dog.bmp"), filled({4, 4}, Qt::blue));
        EXPECT_FALSE(saved.ok);
        EXPECT_EQ(saved.message, QString::fromLatin1(c.message));
        EXPECT_EQ(files.contents(QStringLiteral("/p/Dog.bmp")), QByteArray("bitmap"));
    }
}

TEST(TouchUpSaving, ACropIsANewFileBesideItsSourceHoldingWhatItsNameSays) {
    FakeFileSystem files;
    files.addFile(QStringLiteral("/p/Dog.jpg"), "dog");
    // The three calls share one file system, so the second finds the first crop's name taken. The
    // bitmap starts its own count at 1.
    const FolderSave first = saveCropFile(files, QStringLiteral("/p/Dog.jpg"), filled({3, 2}, Qt::green), 0);
    const FolderSave second = saveCropFile(files, QStringLiteral("/p/Dog.jpg"), filled({3, 2}, Qt::green), 0);
    const FolderSave bitmap = saveCropFile(files, QStringLiteral("/p/Dog.jpg"), filled({3, 2}, Qt::green), 1);
    EXPECT_EQ(first.path, QStringLiteral("/p/DogCrop_1.jpg"));
    EXPECT_EQ(second.path, QStringLiteral("/p/DogCrop_2.jpg"));
    EXPECT_EQ(bitmap.path, QStringLiteral("/p/DogCrop_1.bmp"));
    EXPECT_TRUE(files.contents(bitmap.path).value_or(QByteArray()).startsWith("BM"));
    EXPECT_EQ(decoded(files.contents(first.path)).size(), QSize(3, 2));
    EXPECT_EQ(files.contents(QStringLiteral("/p/Dog.jpg")), QByteArray("dog"));
}

// Sets up one stored clip as two files: the picture itself, and a description made of a JPEG
// thumbnail followed by a trailer of fixed size. Each test gets a fresh pair.
class SheetSaving : public ::testing::Test {
protected:
    void SetUp() override {
        description = core::encodeJpeg(filled({4, 4}, Qt::gray), 75) +
                      core::longTrailer(u"a note", u"Holiday", 0x00FF00, core::ClipOrigin::Made);
        files.addFile(content, core::encodeBmp(filled({4, 4}, Qt::gray)));
        files.addFile(descriptionPath, description);
    }
    FakeFileSystem files;
    QString content = QStringLiteral("/c/Group.5");
    QString descriptionPath = QStringLiteral("/c/Thumb.5");
    // Kept as first written, so tests can compare the file after a save with it.
    QByteArray description;
};

TEST_F(SheetSaving, ALargePictureIsStoredAsJpegOnlyWithTheJpegSetting) {
    // The size is 700 x 500 x 3 bytes plus 54 of headers; rows of 2100 bytes need no padding.
    const QImage large = filled({700, 500}, QColor(10, 200, 30));  // 1,050,054 bytes as BMP
    // Setting 0 stores a JPEG and 1 a BMP. Both saves go to the same file, so the second also
    // replaces a stored JPEG with a bitmap.
    for (int setting : {0, 1}) {
        const SheetSave saved = saveClipPicture(files, content, descriptionPath, large, setting, {120, 90});
        ASSERT_TRUE(saved.ok) << setting;
        const QByteArray stored = files.contents(content).value_or(QByteArray());
        EXPECT_EQ(stored.startsWith("BM"), setting == 1) << setting;
        EXPECT_EQ(decoded(stored).size(), QSize(700, 500)) << setting;
    }
}

TEST_F(SheetSaving, TheTrailerStaysByteForByteAndTheThumbnailIsRenewed) {
    const SheetSave saved =
        saveClipPicture(files, content, descriptionPath, filled({40, 20}, Qt::red), 0, {120, 90});
    ASSERT_TRUE(saved.ok);
    // Setting 0 alone does not lead to a JPEG: a picture this small is still stored as a bitmap.
    EXPECT_FALSE(saved.jpeg);
    const QByteArray now = files.contents(descriptionPath).value_or(QByteArray());
    EXPECT_EQ(now.right(core::kLongTrailerSize), description.right(core::kLongTrailerSize));
    // The trailer has a fixed size, so cutting it off the end leaves the thumbnail's bytes. At 40
    // x 20 the picture already fits in 120 x 90 and is not enlarged.
    const QImage thumbnail = decoded(now.left(now.size() - core::kLongTrailerSize));
    EXPECT_EQ(thumbnail.size(), QSize(40, 20));
    EXPECT_GT(qRed(thumbnail.pixel(20, 10)), 200);
    EXPECT_EQ(decoded(files.contents(content)).size(), QSize(40, 20));
}

TEST_F(SheetSaving, AFailedWriteIsReported) {
    files.failAlways(FileOp::WriteAtomic, {}, FileError::AccessDenied);
    const SheetSave saved =
        saveClipPicture(files, content, descriptionPath, filled({4, 4}, Qt::red), 0, {120, 90});
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.message, QStringLiteral(" File is read only. "));
    // A failed save must leave the old thumbnail and trailer as they were.
    EXPECT_EQ(files.contents(descriptionPath), description);
}

TEST(SaveAsJpeg, TheProposalFollowsTheSettingAndACancelPutsItBack) {
    struct Case {
        BrowserKind kind;
        core::SaveAsSuggestion suggestion;
        const char* proposal;
    };
    // Both cases pass the same clip name, but the folder browser proposes an empty name under this
    // setting.
    const Case cases[] = {
        {BrowserKind::Sheet, core::SaveAsSuggestion::ClipName, "Holiday"},
        {BrowserKind::Folder, core::SaveAsSuggestion::ClipName, ""},
    };
    for (const Case& c : cases) {
        FakeFileSystem files;
        testing::FakeFileDialogs dialogs;
        core::NumberedNames names;
        names.setNumberedFileName(QStringLiteral("/home/u/Pic 004.jpg"));
        names.LearnNumberedName();
        // Taken after the name is learned, so the comparison at the end covers everything the
        // cancelled save might have changed.
        const core::NumberedNames::State before = names.state();
        const SaveAsOutcome outcome = SaveAs(files, dialogs, names, c.suggestion, c.kind,
                                             QStringLiteral("Holiday"), filled({4, 4}, Qt::red), nullptr);
        EXPECT_EQ(outcome.status, SaveAsOutcome::Cancelled);
        // Stops the test here if no dialog was asked for, as front below needs an entry.
        ASSERT_EQ(dialogs.saveRequests().size(), 1);
        const platform::SaveFileRequest& request = dialogs.saveRequests().front();
        EXPECT_EQ(request.proposedPath, QString::fromLatin1(c.proposal));
        EXPECT_EQ(request.title, QStringLiteral("Save as JPEG"));
        EXPECT_EQ(request.filterName, QStringLiteral("JPEGs"));
        EXPECT_EQ(names.state(), before);
    }
}

TEST(SaveAsJpeg, ASavedFileIsLearnedAndAFailureStartsAgainFromUntitled) {
    FakeFileSystem files;
    files.addFolder(QStringLiteral("/home/u"));
    testing::FakeFileDialogs dialogs;
    core::NumberedNames names;
    // The answers are handed out in order, one to each SaveAs call.
    dialogs.scriptSaves({QStringLiteral("/home/u/Trip 007.jpg"), QStringLiteral("/home/u/full.jpg")});
    const SaveAsOutcome saved = SaveAs(files, dialogs, names, core::SaveAsSuggestion::NextNumber,
                                       BrowserKind::Folder, {}, filled({4, 4}, Qt::red), nullptr);
    EXPECT_EQ(saved.status, SaveAsOutcome::Saved);
    EXPECT_TRUE(everyQuantisationEntryIsOne(files.contents(saved.path).value_or(QByteArray())));
    EXPECT_EQ(names.NumberedFileName(), QStringLiteral("/home/u/Trip 007.jpg"));
    // Switched on after the first save, so that one succeeds and its name is learned. The failed
    // save must then drop the learned name as well as report the error.
    files.failAlways(FileOp::WriteAtomic, {}, FileError::DiskFull);
    const SaveAsOutcome full = SaveAs(files, dialogs, names, core::SaveAsSuggestion::NextNumber,
                                      BrowserKind::Folder, {}, filled({4, 4}, Qt::red), nullptr);
    EXPECT_EQ(full.status, SaveAsOutcome::Failed);
    EXPECT_EQ(full.message, QStringLiteral(" Disk is full ! "));
    EXPECT_EQ(names.NumberedFileName(), QStringLiteral("Untitled.jpg"));
}

// A null image cannot be encoded, so the failure has to come before the chosen file is written.
// The returned text is the message for the user.
TEST(SaveAsJpeg, AFailedConversionLeavesTheChosenFileAsItWas) {
    FakeFileSystem files;
    files.addFile(QStringLiteral("/home/u/old.jpg"), "old picture");
    const QString message =
        saveAsJpeg(files, QStringLiteral("/home/u/old.jpg"), QImage(), BrowserKind::Sheet);
    EXPECT_EQ(message, QStringLiteral(" Disk error saving file ! "));
    EXPECT_EQ(files.contents(QStringLiteral("/home/u/old.jpg")), QByteArray("old picture"));
}

}  // namespace
}  // namespace ovanta::picture_browser
