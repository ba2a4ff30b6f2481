/*
 * Checks that a picture file counts as good only if its content can be read as the kind asked for.
 * Each test fills a fake file system with whole, cut and mislabelled files, then runs a table of
 * paths through the same call. The whole files are encoded by Qt at run time, so the results
 * depend on its image plugins.
 */
#include "core/store/picture_check.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"

namespace {

using namespace ovanta;

QByteArray encoded(const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(10, 200, 30));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

TEST(PictureCheck, BadUnlessReadableAsTheKind) {
    ovanta::testing::FakeFileSystem files;
    const QByteArray jpeg = encoded("JPG");
    // The name ends in a number, so the kind passed by the caller has to say what the file should
    // be. The same bytes pass as .jpg and fail as .bmp and .png.
    files.addFile(QStringLiteral("/d/Thumb.1"), jpeg);
    files.addFile(QStringLiteral("/d/picture.bmp"), encoded("BMP"));
    // Twenty bytes keep the start of a real JPEG but no picture data, so a check of the first
    // bytes alone would let it pass.
    files.addFile(QStringLiteral("/d/cut.jpg"), jpeg.left(20));
    files.addFile(QStringLiteral("/d/Thumb.2"), QByteArray("Hello text preview") + QByteArray(60, ' '));
    // The opening bytes are those of a JPEG and the rest is filler: a right signature is not
    // enough, the content has to decode.
    files.addFile(QStringLiteral("/d/Thumb.3"), QByteArray("\xFF\xD8\xFF") + QByteArray(200, '\x01'));
    const struct {
        const char* path;
        const char* kind;
        bool bad;
    } cases[] = {
        {"/d/Thumb.1", ".jpg", false},    {"/d/Thumb.1", ".bmp", true}, {"/d/picture.bmp", "", false},
        {"/d/picture.bmp", ".jpg", true}, {"/d/cut.jpg", "", true},     {"/d/Thumb.2", ".jpg", true},
        {"/d/Thumb.3", ".jpg", true},     {"/d/missing.jpg", "", true}, {"/d/Thumb.1", ".png", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(core::IsBadPictureFile(files, QString::fromLatin1(c.path), QString::fromLatin1(c.kind)),
                  c.bad)
            << c.path << " as " << c.kind;
    }
    // The good JPEG cases above can hold only if Qt has its JPEG reader, so this tells a missing
    // plugin from a wrong check.
    EXPECT_TRUE(core::JpegReaderAvailable());
}

TEST(PictureCheck, IconsCursorsAndLongJpegNamesAreReadAndWindowsMetafilesAreAlwaysBad) {
    ovanta::testing::FakeFileSystem files;
    const QByteArray icon = encoded("ICO");
    QByteArray cursor = icon;
    cursor[2] = 2;  // the same directory as a cursor's
    files.addFile(QStringLiteral("/d/a.ico"), icon);
    files.addFile(QStringLiteral("/d/a.cur"), cursor);
    // The directory of a one-image icon takes 6 + 16 = 22 bytes, so a cut at 30 leaves it whole
    // with only 8 bytes of the image. The directory alone must not make the file good.
    files.addFile(QStringLiteral("/d/broken.ico"), icon.left(30));
    files.addFile(QStringLiteral("/d/broken.cur"), cursor.left(30));
    files.addFile(QStringLiteral("/d/photo.jpeg"), encoded("JPG"));
    files.addFile(QStringLiteral("/d/broken.jpeg"), encoded("JPG").left(40));
    files.addFile(QStringLiteral("/d/drawing.wmf"), QByteArray("\xD7\xCD\xC6\x9A") + QByteArray(100, 0));
    const struct {
        const char* path;
        bool bad;
    } cases[] = {{"/d/a.ico", false},      {"/d/a.cur", false},      {"/d/broken.ico", true},
                 {"/d/broken.cur", true},  {"/d/photo.jpeg", false}, {"/d/broken.jpeg", true},
                 {"/d/drawing.wmf", true}};
    for (const auto& c : cases)
        EXPECT_EQ(core::IsBadPictureFile(files, QString::fromLatin1(c.path), QString()), c.bad) << c.path;
}

}  // namespace
