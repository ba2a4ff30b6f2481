/*
 * Checks the conversion of pictures to JPEG and GIF files, from a picture in memory or from a
 * file. The fixture joins a converter to a fake file system and a fake message box. Each test runs
 * a conversion, then looks at the status, the bytes left in the target and, where it matters, the
 * messages shown. Written files are decoded again, so that the result is judged by what a reader
 * sees.
 */
#include "core/store/picture_conversions.h"

#include <QBuffer>
#include <QImageReader>

#include <gtest/gtest.h>

#include "core/store/picture_encoding.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_message_box.h"
#include "platform/file_system.h"

namespace {

using namespace ovanta;
using core::PictureConversions;

// QBuffer needs a byte array it may change, hence the copy. No format is named, so the reader goes
// by the content and not by the file's extension.
QImage readBack(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

// Every pixel is opaque, even in a format with alpha. Only the top left pixel is pure black, since
// red is x * 5 and green is y * 7.
QImage photo(QImage::Format format = QImage::Format_RGB32) {
    QImage picture(48, 32, format);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) picture.setPixel(x, y, qRgba(x * 5, y * 7, (x * y) % 256, 255));
    return picture;
}

class PictureConversionsTest : public ::testing::Test {
protected:
    PictureConversionsTest() { files.addFolder(QStringLiteral("/pics")); }

    ovanta::testing::FakeFileSystem files;
    ovanta::testing::FakeMessageBox messages;
    // Must stay below the two fakes: members are built in the order of declaration, and this one
    // is handed both of them.
    PictureConversions conversions{files, messages};

    // A missing file reads as empty bytes, so the checks on size or content fail instead of
    // reading a value that is not there.
    QByteArray bytes(const QString& path) const { return files.contents(path).value_or(QByteArray()); }
};

TEST_F(PictureConversionsTest, JpegQualitiesGiveGrowingFilesAndA32BitSourceA24BitJpeg) {
    // Starting from zero makes the first round check that something was written at all. Later
    // rounds compare with the quality before.
    qint64 previous = 0;
    for (const int quality : {40, 70, 100}) {
        const QString target = QStringLiteral("/pics/q%1.jpg").arg(quality);
        EXPECT_EQ(conversions.SaveBmpAsJpeg(photo(QImage::Format_ARGB32), target, quality).ImageStatus, 0);
        const QByteArray written = bytes(target);
        EXPECT_GT(written.size(), previous) << quality;
        previous = written.size();
        const QImage back = readBack(written);
        EXPECT_EQ(back.size(), QSize(48, 32));
        EXPECT_FALSE(back.hasAlphaChannel());
        EXPECT_EQ(back.depth(), 32);  // Qt reads 24-bit JPEGs as RGB32
        EXPECT_EQ(back.format(), QImage::Format_RGB32);
    }
}

TEST_F(PictureConversionsTest, AFileConvertsInPlaceAndATransparentGifKeepsTheTopLeftPixelsColour) {
    files.addFile(QStringLiteral("/pics/a.bmp"), core::encodeBmp(photo()));
    // Source and target are the same path, so the source has to be read in full before the target
    // is replaced. The name keeps its .bmp while the content becomes a JPEG: the method called
    // sets the format, not the extension.
    EXPECT_EQ(conversions.SaveBmpAsJpeg(QStringLiteral("/pics/a.bmp"), QStringLiteral("/pics/a.bmp"), 100, false), 0);
    EXPECT_TRUE(bytes(QStringLiteral("/pics/a.bmp")).startsWith("\xFF\xD8"));

    files.addFile(QStringLiteral("/pics/b.bmp"), core::encodeBmp(photo()));
    // The last argument asks for transparency. The colour of pixel (0, 0) is black, which no other
    // pixel shares, so (20, 20) has to stay opaque.
    EXPECT_EQ(conversions.SaveBmpAsGif(QStringLiteral("/pics/b.bmp"), QStringLiteral("/pics/b.gif"), true), 0);
    const QImage back = readBack(bytes(QStringLiteral("/pics/b.gif"))).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(20, 20)), 255);
    EXPECT_TRUE(messages.shownTexts().isEmpty());
}

TEST_F(PictureConversionsTest, SourcesThatCannotBeReadSayWhy) {
    QByteArray huge = core::encodeBmp(photo());
    // The header claims 60000 x 60000.
    const qint32 side = 60000;
    // Bytes 18 and 22 of a BMP hold its width and height, four bytes each. The pixel data stays
    // that of 48 x 32, so only the claim is huge.
    memcpy(huge.data() + 18, &side, 4);
    memcpy(huge.data() + 22, &side, 4);
    files.addFile(QStringLiteral("/pics/huge.bmp"), huge);
    files.addFile(QStringLiteral("/pics/junk.bmp"), QByteArray("BM this is not a picture"));
    // The silent flag holds back the message about a missing file, but not the one about a file
    // that cannot be loaded, as the junk case shows.
    const struct {
        const char* source;
        bool silent;
        const char* message;  // nullptr: nothing said
    } cases[] = {
        {"/pics/missing.bmp", false, "Cannot find file"},
        {"/pics/missing.bmp", true, nullptr},
        {"/pics/huge.bmp", false, "Not enough memory"},
        {"/pics/junk.bmp", true, "Cannot load file"},
    };
    for (const auto& c : cases) {
        // The fake keeps the messages of all rounds, so each case compares only those added since
        // this count.
        const qsizetype before = messages.shownTexts().size();
        EXPECT_NE(conversions.SaveBmpAsJpeg(QString::fromLatin1(c.source), QStringLiteral("/pics/out.jpg"), 75, c.silent), 0);
        EXPECT_EQ(messages.shownTexts().mid(before), c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList())
            << c.source;
        EXPECT_FALSE(files.exists(QStringLiteral("/pics/out.jpg")));
    }
}

TEST_F(PictureConversionsTest, AFullDiskLeavesTheOldTargetWholeAndSaysMinusThree) {
    files.addFile(QStringLiteral("/pics/old.jpg"), QByteArray("old picture"));
    // Set after the old file is in place, so that the failure hits the conversion and not the
    // preparation.
    files.failWritesAfter(0);
    // Given a picture in memory, the call returns an outcome with both a status and the file
    // error. The calls that take a source path return a bare number.
    const core::ConversionOutcome outcome = conversions.SaveBmpAsJpeg(photo(), QStringLiteral("/pics/old.jpg"), 70);
    EXPECT_EQ(outcome.ImageStatus, core::kImageStatusDiskFull);
    EXPECT_EQ(outcome.error, platform::FileError::DiskFull);
    EXPECT_EQ(bytes(QStringLiteral("/pics/old.jpg")), QByteArray("old picture"));
}

}  // namespace
