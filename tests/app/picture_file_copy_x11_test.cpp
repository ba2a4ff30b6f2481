// The real program in a throwaway home, pictures of copied files on and every graphic clip saved
// as a JPEG with an automatic name: a file manager's copy of an icon file gives the file-list
// clip and, newest, the icon's picture, saved in the folder; a BMP whose header claims a huge
// picture gives the file-list clip alone, and the program answers the next copy at once.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/store/clip_saver.h"
#include "core/store/settings_store.h"
#include "platform/linux/linux_file_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QImage iconPicture() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) image.setPixel(x, y, x < 16 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
    return image;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

class OvantaPictureFileCopy : public ovanta::testing::CopyingProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(CopyingProgramTest::SetUp());
        pictures = home.filePath("pictures");
        ASSERT_TRUE(QDir().mkpath(pictures));
        core::SettingsState settings = core::loadSettingsBytes({}).state;
        settings.Record.GraphicClipsOnFileCopy = 1;
        settings.Record.AutoSavePictures = 4;  // every graphic clip
        settings.Record.AutoSaveFormat = 0;    // JPEG
        settings.Record.AutoSaveNaming = 0;    // automatic names
        ASSERT_TRUE(core::setAutoSaveFolder(settings, pictures + "/").isEmpty());
        ASSERT_TRUE(writeFile(home.dataFolder() + core::kSettingsFileName, core::settingsBytesForSave(settings)));
    }

    // The copy a file manager makes of one file.
    void copyFile(const QString& path) {
        copier = startXclipCopy(QUrl::fromLocalFile(path).toEncoded() + "\r\n", QStringLiteral("text/uri-list"));
    }

    QStringList savedPictures() const { return QDir(pictures).entryList({"*.jpg"}, QDir::Files); }

    QImage slotPicture(int slot) const {
        platform::LinuxFileSystem files;
        return core::pictureOfClip(files, slotsFolder + QStringLiteral("/Clip%1.img").arg(slot));
    }

    QString pictures;
};

TEST_F(OvantaPictureFileCopy, AnIconFilesCopyGivesItsPictureAndSavesIt) {
    const QString icon = home.filePath("red and blue.ico");
    ASSERT_TRUE(writeFile(icon, encoded(iconPicture(), "ICO")));
    start();
    copyFile(icon);
    ASSERT_TRUE(waitUntil([&] { return clipCount() == 2 && savedPictures().size() == 1; }, 10000))
        << "clips: " << clipCount() << ", saved: " << savedPictures().join(", ").toStdString();
    // The newest clip is the icon's picture.
    const QImage picture = slotPicture(0);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(picture.pixel(4, 4), qRgb(220, 30, 30));
    EXPECT_EQ(picture.pixel(28, 4), qRgb(30, 30, 220));
    EXPECT_TRUE(slotPicture(1).isNull()) << "the file list comes first, as text";

    const QImage saved(QDir(pictures).filePath(savedPictures().front()));
    ASSERT_EQ(saved.size(), QSize(32, 32));
    EXPECT_LE(std::abs(qRed(saved.pixel(4, 4)) - 220), 12);
    EXPECT_LE(std::abs(qBlue(saved.pixel(28, 4)) - 220), 12);
}

TEST_F(OvantaPictureFileCopy, AHugeClaimGivesTheFileListAloneAndTheNextCopyIsTakenAtOnce) {
    QByteArray bmp = encoded(iconPicture().convertToFormat(QImage::Format_RGB32), "BMP");
    qToLittleEndian<qint32>(60000, bmp.data() + 18);
    qToLittleEndian<qint32>(60000, bmp.data() + 22);
    const QString path = home.filePath("huge.bmp");
    ASSERT_TRUE(writeFile(path, bmp));
    start();
    copyFile(path);
    ASSERT_TRUE(waitUntil([&] { return clipCount() == 1; }, 10000)) << "the file list was not captured";
    copier = startXclipCopy("after the huge one");
    EXPECT_TRUE(waitUntil([&] { return clipCount() == 2; }, 5000)) << "the next copy was not taken";
    EXPECT_EQ(clipCount(), 2);
    EXPECT_TRUE(savedPictures().isEmpty());
    EXPECT_TRUE(slotPicture(1).isNull());
}

}  // namespace
