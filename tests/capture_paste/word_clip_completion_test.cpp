#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/word_clip_completion.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/utf16_codec.h"
#include "core/store/thumbnails.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "platform/linux/linux_file_system.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;

QByteArray le32(qint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((quint32(value) >> (8 * i)) & 0xFF);
    return bytes;
}

QByteArray pictureFile(const char* format, QColor colour, QSize size = {6, 4}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A 1 x 1 GIF (Qt reads GIF but does not write it).
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

QString htmlLinking(const QString& file) {
    return QStringLiteral("Version:0.9\r\nStartHTML:0\r\n<html><body><img src=x v:shapes=\"_x\" ") +
           QStringLiteral("href=\"file:///") + QString::fromUtf8(QUrl::toPercentEncoding(file.mid(1), "/")) +
           QStringLiteral("\"></body></html>");
}

// A temporary root, a word processor's folder inside it, and a folder outside it.
class WordFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QDir(dir_.path()).mkpath(QStringLiteral("tmp/msohtmlclip1/01"));
        QDir(dir_.path()).mkpath(QStringLiteral("elsewhere"));
    }
    QString root() const { return dir_.path() + QStringLiteral("/tmp"); }
    QString linked() const { return root() + QStringLiteral("/msohtmlclip1/01"); }
    QString elsewhere() const { return dir_.path() + QStringLiteral("/elsewhere"); }
    static void put(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir_;
};

TEST(WordLinks, TheFirstFileLinkNamesTheFolder) {
    struct Case {
        const char* html;
        std::optional<QString> folder;
    };
    const Case cases[] = {
        {"<img href=\"file:///tmp/w/a%20b.png\">", QStringLiteral("/tmp/w")},
        {"x href=\"file:///tmp/one/a.png\" href=\"file:///tmp/two/b.png\"", QStringLiteral("/tmp/one")},
        {"href=\"file:///tmp/%E2%82%AC/a.png\"", QStringLiteral("/tmp/\u20ac")},
        {"href=\"file:///tmp/w/a.png", std::nullopt},  // no closing quote
        {"href=\"http://x/a.png\"", std::nullopt},     // no file link
        {"href=\"file:///a.png\"", std::nullopt},      // the root holds no word folder
        {"href=\"file:////a.png\"", std::nullopt},
        {"href=\"file:///tmp//a.png\"", QStringLiteral("/tmp")},
        {"href=\"file:///tmp/%zz/a.png\"", std::nullopt},
        {"href=\"file:///tmp/%00/a.png\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(linkedFolder(QString::fromUtf8(c.html)), c.folder) << c.html;
}

TEST_F(WordFolders, TwoFilesGiveTheSectionOfTheLayoutAndReadBack) {
    put(linked() + "/image001.png", "first");
    put(linked() + "/image002.jpg", "second!");
    const QString dataFile = elsewhere() + "/Clip1.img";
    const QByteArray clip = core::formatListClipData({{13, QString(), "t\0\0"}});
    put(dataFile, clip);

    ovanta::testing::FakePlatform fake;
    platform::LinuxFileSystem files;
    core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
    core::OwnClipboardMarker marker{guard};
    ovanta::testing::RecordingMainWindowPort preview;
    WordClipCompletion completion{files, guard, marker, preview, root()};
    completion.Wordformat(dataFile, htmlLinking(linked() + "/image001.png"));

    const QString real = QFileInfo(linked()).canonicalFilePath();
    QByteArray expected = clip;
    for (const auto& [name, bytes] : {std::pair{"/image001.png", QByteArray("first")},
                                      std::pair{"/image002.jpg", QByteArray("second!")}}) {
        const QByteArray path = (real + name).toLatin1();
        expected += le32(qint32(path.size())) + path + le32(qint32(bytes.size())) + bytes;
    }
    expected += le32(0) + le32(qint32(clip.size() + 1)) + "Word Format Clip";
    const QByteArray written = files.readFile(dataFile).value;
    EXPECT_EQ(written, expected);

    const WordClipSection section = readWordClipSection(written);
    EXPECT_TRUE(section.complete);
    ASSERT_EQ(section.files.size(), 2);
    EXPECT_EQ(section.files[0].path, real + "/image001.png");
    EXPECT_EQ(section.files[1].content, "second!");
}

TEST_F(WordFolders, NothingToStoreGivesASingleLongZero) {
    put(linked() + "/a.png", "a");
    put(elsewhere() + "/secret.txt", "keys");
    QDir().mkpath(root() + "/links");
    QFile::link(elsewhere(), root() + "/links/folder");  // a linked folder that is a link
    QFile::link(elsewhere() + "/secret.txt", root() + "/links/to_file");
    QDir().mkpath(root() + "/many");
    for (int i = 0; i <= kMostLinkedFiles; ++i)
        put(root() + QStringLiteral("/many/%1.png").arg(i, 3, 10, QChar('0')), "x");
    QDir().mkpath(root() + "/large");
    put(root() + "/large/a.bin", QByteArray(kMostLinkedBytes / 2 + 1, 'a'));
    put(root() + "/large/b.bin", QByteArray(kMostLinkedBytes / 2, 'b'));

    struct Case {
        const char* what;
        QString html;
    };
    const Case cases[] = {
        {"a web copy", "SourceURL:https://example.com/\r\n" + htmlLinking(linked() + "/a.png")},
        {"no link", QStringLiteral("<img src=\"a.png\">")},
        {"outside the temp folder", htmlLinking(elsewhere() + "/secret.txt")},
        {"the temp folder itself", htmlLinking(root() + "/a.png")},
        {"a folder that is a link", htmlLinking(root() + "/links/folder/secret.txt")},
        {"a folder through a link", htmlLinking(root() + "/links/folder/../secret.txt")},
        {"only a file that is a link", htmlLinking(root() + "/links/to_file")},
        {"too many files", htmlLinking(root() + "/many/000.png")},
        {"too many bytes", htmlLinking(root() + "/large/a.bin")},
    };
    ovanta::testing::FakePlatform fake;
    core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
    core::OwnClipboardMarker marker{guard};
    ovanta::testing::RecordingMainWindowPort preview;
    WordClipCompletion completion{fake.files, guard, marker, preview, root()};
    for (const Case& c : cases) {
        fake.files.addFile("/c/Clip1.img", "clip");
        completion.Wordformat("/c/Clip1.img", c.html);
        EXPECT_EQ(*fake.files.contents("/c/Clip1.img"), QByteArray("clip") + le32(0)) << c.what;
    }
}

TEST_F(WordFolders, TheLinkedPictureBecomesTheClip) {
    put(linked() + "/a.png", pictureFile("PNG", Qt::red));
    put(linked() + "/b.gif", kGif);
    const QByteArray jpeg = pictureFile("JPEG", Qt::blue, {8, 8});
    QDir().mkpath(root() + "/jpeg");
    put(root() + "/jpeg/image001.jpg", jpeg);
    put(root() + "/jpeg/image002.png", pictureFile("PNG", Qt::red));
    QDir().mkpath(root() + "/twopng");
    put(root() + "/twopng/a.png", pictureFile("PNG", Qt::red));
    put(root() + "/twopng/b.png", pictureFile("PNG", Qt::green, {3, 2}));
    QDir().mkpath(root() + "/onlypng");
    put(root() + "/onlypng/a.PNG", pictureFile("PNG", Qt::red));
    QDir().mkpath(root() + "/nopicture");
    put(root() + "/nopicture/a.jpg", "no picture at all");
    put(root() + "/nopicture/b.jpg", jpeg);

    struct Case {
        const char* what;
        QString html;
        QSize made;       // empty: the clip stays as captured
        QByteArray kept;  // the clip file's first bytes
    };
    const Case cases[] = {
        {"a PNG, then a GIF", htmlLinking(linked() + "/a.png"), {1, 1}, "GIF8"},
        {"a JPEG first", htmlLinking(root() + "/jpeg/image001.jpg"), {8, 8}, "\xFF\xD8"},
        {"a PNG, then another PNG", htmlLinking(root() + "/twopng/a.png"), {3, 2}, "BM"},
        {"one PNG alone", htmlLinking(root() + "/onlypng/a.PNG"), {}},
        {"the chosen file is no picture", htmlLinking(root() + "/nopicture/a.jpg"), {}},
        {"no link", QStringLiteral("<p>text</p>"), {}},
        {"outside the temp folder", htmlLinking(elsewhere() + "/x.jpg"), {}},
    };
    const QByteArray clip = core::formatListClipData({{8, QString(), "dib"}});
    const QByteArray description =
        QByteArray("head") + core::longTrailer(u"Writer\r\nnoon", u"Picture", 0x112233);
    for (const Case& c : cases) {
        ovanta::testing::FakePlatform fake;
        core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
        core::OwnClipboardMarker marker{guard};
        marker.RegisterClipFormats();
        ovanta::testing::RecordingMainWindowPort preview;
        preview.thumbnailBoxSize = QSize(3000, 3000);
        WordClipCompletion completion{fake.files, guard, marker, preview, root()};
        fake.files.addFile("/c/Clip1.img", clip);
        fake.files.addFile("/c/Clip1.tmb", description);

        EXPECT_EQ(completion.FixWordGraphic("/c/Clip1.img", c.html, "/c/Clip1.tmb"), !c.made.isEmpty())
            << c.what;
        const QByteArray data = *fake.files.contents("/c/Clip1.img");
        const QByteArray newDescription = *fake.files.contents("/c/Clip1.tmb");
        if (c.made.isEmpty()) {
            EXPECT_EQ(data, clip) << c.what;
            EXPECT_EQ(newDescription, description) << c.what;
            EXPECT_TRUE(fake.clipboard.contents().isEmpty()) << c.what;
            continue;
        }
        EXPECT_TRUE(data.startsWith(c.kept)) << c.what;
        EXPECT_EQ(core::readPicture(data).size(), c.made) << c.what;
        const core::ClipTrailer trailer = core::readClipTrailer(newDescription);
        EXPECT_EQ(trailer.name, QStringLiteral("Graphic Clip")) << c.what;
        EXPECT_EQ(trailer.source, QStringLiteral("Writer\r\nnoon")) << c.what;
        EXPECT_EQ(trailer.colour, 0x112233) << c.what;
        EXPECT_TRUE(newDescription.startsWith("\xFF\xD8")) << c.what;  // the JPEG thumbnail
        const QList<platform::ClipboardBlock>& served = fake.clipboard.contents();
        ASSERT_EQ(served.size(), 2) << c.what;
        EXPECT_EQ(core::dibToImage(served[0].data).size(), c.made) << c.what;
        EXPECT_EQ(served[1].format, marker.markerFormat()) << c.what;
    }
}

TEST_F(WordFolders, AFailedWriteLeavesTheClipAsCaptured) {
    put(linked() + "/b.jpg", pictureFile("JPEG", Qt::green));
    const QByteArray clip = core::formatListClipData({{8, QString(), "dib"}});
    const QByteArray description = QByteArray("head") + core::longTrailer(u"Writer", u"Picture", 0);
    for (const QString& failing : {QStringLiteral("/c/Clip1.img"), QStringLiteral("/c/Clip1.tmb")}) {
        ovanta::testing::FakePlatform fake;
        core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
        core::OwnClipboardMarker marker{guard};
        ovanta::testing::RecordingMainWindowPort preview;
        WordClipCompletion completion{fake.files, guard, marker, preview, root()};
        fake.files.addFile("/c/Clip1.img", clip);
        fake.files.addFile("/c/Clip1.tmb", description);
        fake.files.failNext(ovanta::testing::FileOp::AtomicRename, failing, platform::FileError::Other);

        EXPECT_FALSE(
            completion.FixWordGraphic("/c/Clip1.img", htmlLinking(linked() + "/b.jpg"), "/c/Clip1.tmb"));
        EXPECT_EQ(*fake.files.contents("/c/Clip1.img"), clip) << qPrintable(failing);
        EXPECT_EQ(*fake.files.contents("/c/Clip1.tmb"), description) << qPrintable(failing);
        EXPECT_TRUE(fake.clipboard.contents().isEmpty()) << qPrintable(failing);
    }
}

TEST(StripFormat15, EveryPathIsALineOfItsOwn) {
    QByteArray narrow = le32(20) + le32(5) + le32(9) + le32(0) + le32(0);
    narrow += QByteArray("C:\\a\xE9.txt\0D:\\b.txt\0\0", 20);
    struct Case {
        const char* what;
        QByteArray block;
        QString text;
    };
    const Case cases[] = {
        {"wide, two roots",
         core::dropFilesFromPaths({QStringLiteral("/home/u/a.txt"), QStringLiteral("/tmp/b c.png")}),
         QStringLiteral("/home/u/a.txt\r\n/tmp/b c.png")},
        {"narrow", narrow, QStringLiteral("C:\\a\u00e9.txt\r\nD:\\b.txt")},
        {"a header that does not fit", QByteArray("\x14\0\0\0", 4), QString()},
        {"a list offset past the end", le32(400) + QByteArray(16, '\0'), QString()},
        {"empty", QByteArray(), QString()},
    };
    for (const Case& c : cases) EXPECT_EQ(StripFormat15(c.block), c.text) << c.what;
}

}  // namespace
