// The real program on a temporary data folder, under X with a window manager: other programs
// copy (xclip, and a small program that offers several targets at once) and the clips
// appear in the slots folder and the history ring.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QtEndian>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clipboard_conversions.h"
#include "platform/clipboard.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;

// Two ticks of the clipboard watcher, and a little for the writing.
constexpr int kTwoTicksMs = 2500;

class OvantaCapture : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        const QString store = home.dataFolder() + "Clip_Data";
        slotsFolder = store + "/Clips";
        historyFolder = store + "/Group99";
    }

    void TearDown() override {
        copier.reset();
        ProgramTest::TearDown();
    }

    void start() {
        startProgram();
        // The watcher runs from the end of the start-up on.
        waitUntil([] { return false; }, 300);
    }

    QByteArray slotFile(const QString& name) const {
        QFile file(slotsFolder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The slot's files and its copy in the history ring.
    bool waitForClip(int count) {
        return waitUntil(
            [&] {
                return QFile::exists(slotsFolder + QStringLiteral("/Clip%1.tmb").arg(count - 1)) &&
                       QFile::exists(slotsFolder + QStringLiteral("/Clip%1.img").arg(count - 1)) &&
                       QFile::exists(historyFolder + QStringLiteral("/Group.%1").arg(count - 1));
            },
            kTwoTicksMs);
    }
    int clipCount() const { return int(QDir(slotsFolder).entryList({"Clip*.img"}, QDir::Files).size()); }
    QByteArray history(int cell) const {
        QFile file(historyFolder + QStringLiteral("/Group.%1").arg(cell));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool targetsOffered(const QByteArray& target) {
        return xclipPaste("TARGETS").split('\n').contains(target);
    }

    // The program that offers several targets at once; it ends when it loses the clipboard.
    void copyTargets(const QStringList& targets) {
        copier = std::make_unique<QProcess>();
        copier->start(QStringLiteral(OVANTA_CLIPBOARD_SOURCE), targets);
        ASSERT_TRUE(copier->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return copier->canReadLine(); }, 10000))
            << "clipboard_source did not start";
    }

    QString slotsFolder;
    QString historyFolder;
    std::unique_ptr<QProcess> copier;
};

TEST_F(OvantaCapture, CopiedTextBecomesAClipAndOutlivesItsProgram) {
    copier = startXclipCopy("copied before the start");
    ASSERT_TRUE(copier);
    start();
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(clipCount(), 0) << "what was on the clipboard at start is never captured";
    EXPECT_FALSE(targetsOffered("TOLVANE_CLIPBOARD_HD"));

    copier = startXclipCopy("hello from xclip");
    ASSERT_TRUE(waitForClip(1));
    const core::ClipDataFile clip = core::parseClipDataFile(slotFile("Clip0.img"));
    ASSERT_EQ(clip.layout, core::ClipDataLayout::FormatList);
    ASSERT_NE(clip.findBlock(13), nullptr);
    EXPECT_EQ(platform::fromUnicodeTextFormat(clip.findBlock(13)->data), "hello from xclip");
    const QByteArray description = slotFile("Clip0.tmb");
    EXPECT_TRUE(description.startsWith(QByteArray("h\0e\0l\0l\0o\0", 10)));
    EXPECT_EQ(core::readClipTrailer(description).name, "hello from xclip");
    EXPECT_TRUE(history(0) == slotFile("Clip0.img")) << "the history ring holds the clip";
    EXPECT_TRUE(targetsOffered("TOLVANE_CLIPBOARD_HD"));

    // xclip ends once this program holds the clipboard; the text still pastes.
    ASSERT_TRUE(waitUntil([&] { return copier->state() == QProcess::NotRunning; }));
    EXPECT_EQ(xclipPaste("UTF8_STRING"), "hello from xclip");

    // The same text copied again is no new clip.
    copier = startXclipCopy("hello from xclip");
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(clipCount(), 1);
}

// A folder by the name of slot 0's description is not the store's: every copy is still captured
// (without that one description), nothing is said, and the folder stays.
TEST_F(OvantaCapture, AFolderWhereASlotsDescriptionBelongsStopsNoCapture) {
    start();
    ASSERT_TRUE(QDir().mkpath(slotsFolder + "/Clip0.tmb"));
    const qint64 pid = program.processId();
    const auto windows = [pid] { return ovanta::testing::visibleWindowsOf(pid, QStringLiteral("^Ovanta$")).size(); };
    const qsizetype before = windows();
    for (const QString text : {QStringLiteral("first copy"), QStringLiteral("second copy")}) {
        copier = startXclipCopy(text.toUtf8());
        ASSERT_TRUE(waitUntil(
            [&] {
                const core::ClipDataFile clip = core::parseClipDataFile(slotFile("Clip0.img"));
                return clip.findBlock(13) && platform::fromUnicodeTextFormat(clip.findBlock(13)->data) == text;
            },
            kTwoTicksMs))
            << qPrintable(text) << " was not captured";
    }
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(windows(), before) << "a message was shown";
    EXPECT_TRUE(QFileInfo(slotsFolder + "/Clip0.tmb").isDir());
    const core::ClipDataFile moved = core::parseClipDataFile(slotFile("Clip1.img"));
    ASSERT_NE(moved.findBlock(13), nullptr);
    EXPECT_EQ(platform::fromUnicodeTextFormat(moved.findBlock(13)->data), "first copy");
}

TEST_F(OvantaCapture, APictureGetsAJpegThumbnail) {
    start();
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "PNG"));
    copier = startXclipCopy(png, "image/png");
    ASSERT_TRUE(waitForClip(1));
    const core::ClipDataFile clip = core::parseClipDataFile(slotFile("Clip0.img"));
    ASSERT_NE(clip.findBlock(8), nullptr);
    EXPECT_EQ(core::dibToImage(clip.findBlock(8)->data).convertToFormat(QImage::Format_RGB32), picture);
    const QByteArray description = slotFile("Clip0.tmb");
    EXPECT_TRUE(description.startsWith("\xFF\xD8\xFF"));
    EXPECT_FALSE(
        QImage::fromData(description.left(description.size() - core::kLongTrailerSize), "JPEG").isNull());
    EXPECT_EQ(core::readClipTrailer(description).name, "Graphic Clip");
    EXPECT_TRUE(history(0) == slotFile("Clip0.img")) << "the history ring holds the clip";
    EXPECT_TRUE(targetsOffered("TOLVANE_CLIPBOARD_HD"));
    EXPECT_EQ(QImage::fromData(xclipPaste("image/png"), "PNG").convertToFormat(QImage::Format_RGB32),
              picture);
}

TEST_F(OvantaCapture, HtmlIsStoredInTheHtmlFormat) {
    start();
    copier = startXclipCopy("<p>a <i>paragraph</i></p>", "text/html");
    ASSERT_TRUE(waitForClip(1));
    const core::ClipDataFile clip = core::parseClipDataFile(slotFile("Clip0.img"));
    ASSERT_EQ(clip.blocks.size(), 1);
    EXPECT_EQ(clip.blocks[0].name, "HTML Format");
    const auto html = core::parseHtmlFormat(clip.blocks[0].data);
    ASSERT_TRUE(html);
    EXPECT_EQ(html->fragment, "<p>a <i>paragraph</i></p>");
    EXPECT_TRUE(history(0) == slotFile("Clip0.img")) << "the history ring holds the clip";
    EXPECT_TRUE(targetsOffered("TOLVANE_CLIPBOARD_HD"));
    EXPECT_EQ(xclipPaste("text/html"), html->html);
}

QByteArray longField(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

// Text with HTML: "Clip0.img" is exactly what the layout tables give.
TEST_F(OvantaCapture, TextWithHtmlIsStoredByteForByteAsTheLayoutSays) {
    start();
    copyTargets({"text/html=<b>Hi</b>", "text/plain=Hi"});
    ASSERT_TRUE(waitForClip(1));

    const QByteArray document =
        "<html>\r\n<body>\r\n<!--StartFragment--><b>Hi</b><!--EndFragment-->\r\n</body>\r\n</html>";
    const QByteArray html = "Version:0.9\r\nStartHTML:0000000105\r\nEndHTML:" +
                            QByteArray::number(105 + document.size()).rightJustified(10, '0') +
                            "\r\nStartFragment:0000000141\r\nEndFragment:0000000150\r\n" + document;
    const QByteArray unicode("H\0i\0\0\0", 6);
    const QByteArray ansi("Hi\0", 3);
    // "HTML Format" is the second format the program registers, after its own marker. HTML that
    // links no files ends the file with the empty word-format section, a single Long 0.
    const QByteArray fixture = longField(-1) + longField(3) +                           //
                               longField(13) + longField(0) + longField(6) + unicode +  //
                               longField(1) + longField(0) + longField(3) + ansi +      //
                               longField(0xC001) + longField(11) + "HTML Format" + longField(html.size()) +
                               html + longField(0);
    EXPECT_EQ(slotFile("Clip0.img"), fixture);
}

// A password manager's secret is not stored, nor taken over.
TEST_F(OvantaCapture, ASecretMarkedCopyGivesNoClip) {
    start();
    copyTargets({"text/plain=hunter2", "x-kde-passwordManagerHint=secret"});
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(clipCount(), 0);
    EXPECT_FALSE(targetsOffered("TOLVANE_CLIPBOARD_HD"));
    EXPECT_EQ(copier->state(), QProcess::Running) << "the password manager keeps its clipboard";
}

}  // namespace
