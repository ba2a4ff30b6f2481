// The real program under X with a window manager: copies from an excluded program are not
// captured, and a word processor's picture copy becomes the picture its HTML links to.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "capture_paste/clipboard_watcher.h"
#include "core/formats/clip_description.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;

constexpr int kTwoTicksMs = 2500;

class WordClipsX11 : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        slotsFolder = home.dataFolder() + "Clip_Data/Clips";
    }
    void TearDown() override {
        copier.reset();
        ProgramTest::TearDown();
    }
    void start() {
        startProgram();
        waitUntil([] { return false; }, 300);
    }
    void stop() {
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(15000));
        ASSERT_EQ(program.exitCode(), 0);
    }
    void writeExcludeList(const QString& text) {
        QDir().mkpath(home.dataFolder());
        QFile file(home.dataFolder() + "Exclude.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(capture_paste::excludeListFile(text));
    }
    int clipCount() const { return int(QDir(slotsFolder).entryList({"Clip*.img"}, QDir::Files).size()); }
    QByteArray slotFile(const QString& name) const {
        QFile file(slotsFolder + "/" + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void copyTargets(const QStringList& targets) {
        copier = std::make_unique<QProcess>();
        copier->start(QStringLiteral(OVANTA_CLIPBOARD_SOURCE), targets);
        ASSERT_TRUE(copier->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return copier->canReadLine(); }, 10000))
            << "clipboard_source did not start";
    }

    QString slotsFolder;
    std::unique_ptr<QProcess> copier;
    platform::LinuxWindowSystem windows;
};

TEST_F(WordClipsX11, CopiesInAnExcludedProgramAreNotCaptured) {
    writeExcludeList(QStringLiteral("Notepad\r\n\r\nreceiver"));
    ovanta::testing::X11Receiver receiver(QStringLiteral("THE RECEIVER"));
    ASSERT_TRUE(receiver.start());
    start();
    ASSERT_TRUE(windows.activateWindow(receiver.window()));
    waitUntil([] { return false; }, 500);
    copier = startXclipCopy("copied in the receiver");
    waitUntil([] { return false; }, kTwoTicksMs);
    EXPECT_EQ(clipCount(), 0) << "the excluded window's copy was captured";

    // Without the entry the next start captures what the receiver copies.
    ASSERT_NO_FATAL_FAILURE(stop());
    writeExcludeList(QStringLiteral("Notepad"));
    start();
    ASSERT_TRUE(windows.activateWindow(receiver.window()));
    waitUntil([] { return false; }, 500);
    copier = startXclipCopy("copied again");
    EXPECT_TRUE(waitUntil([&] { return clipCount() == 1; }, kTwoTicksMs * 2));
}

QByteArray pictureBytes(const char* format, QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST_F(WordClipsX11, AWordProcessorPictureBecomesTheLinkedPicture) {
    // The word processor's folder in the temporary folder: its PNG first, then the JPEG.
    QTemporaryDir wordFolder(QDir::tempPath() + "/msohtmlclip-XXXXXX");
    ASSERT_TRUE(wordFolder.isValid());
    for (const auto& [name, bytes] : {std::pair{"a.png", pictureBytes("PNG", {10, 10}, Qt::red)},
                                      std::pair{"b.jpg", pictureBytes("JPEG", {40, 30}, Qt::blue)}}) {
        QFile file(wordFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const QString pngPath = QDir::tempPath() + "/word-clip-offer.png";
    {
        QFile offer(pngPath);
        ASSERT_TRUE(offer.open(QIODevice::WriteOnly));
        offer.write(pictureBytes("PNG", {10, 10}, Qt::red));
    }
    const QString html = "<html><body><img width=40 height=30 src=\"" + wordFolder.filePath("a.png") +
                         "\" href=\"file://" + wordFolder.filePath("a.png") + "\"></body></html>";
    start();
    copyTargets({"image/png=@" + pngPath, "text/html=" + html});
    ASSERT_TRUE(waitUntil([&] { return clipCount() == 1 && QFile::exists(slotsFolder + "/Clip0.tmb"); },
                          kTwoTicksMs));
    ASSERT_TRUE(waitUntil([&] { return slotFile("Clip0.img").startsWith("\xFF\xD8"); }, kTwoTicksMs))
        << "the clip file is not the linked JPEG";
    QFile::remove(pngPath);

    const QImage clip = QImage::fromData(slotFile("Clip0.img"), "JPEG");
    EXPECT_EQ(clip.size(), QSize(40, 30)) << "the clip is the JPEG's picture";
    EXPECT_EQ(core::readClipTrailer(slotFile("Clip0.tmb")).name, "Graphic Clip");
    const QList<QByteArray> targets = xclipPaste("TARGETS").split('\n');
    EXPECT_TRUE(targets.contains("TOLVANE_CLIPBOARD_HD"));
    EXPECT_EQ(QImage::fromData(xclipPaste("image/png"), "PNG").size(), QSize(40, 30));
}

}  // namespace
