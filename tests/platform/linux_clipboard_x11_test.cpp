#include "platform/linux/linux_clipboard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>

#include "core/formats/ansi_codec.h"
#include "core/formats/clipboard_conversions.h"
#include "support/desktop_programs.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::platform;
using ovanta::testing::startXclipCopy;
using ovanta::testing::waitUntil;
using ovanta::testing::xclipPaste;

class LinuxClipboardX11 : public ::testing::Test {
protected:
    void TearDown() override {
        // Leaves the selection to nobody, so no copying program lingers.
        clipboard.setContents({});
        copier.reset();
    }

    // Another program copies; returns once this one has seen the change.
    void otherProgramCopies(const QByteArray& data, const QString& target) {
        const quint32 before = clipboard.sequenceNumber();
        copier = startXclipCopy(data, target);
        ASSERT_TRUE(copier) << "xclip did not start";
        // The change seen may still be the last program's leaving; wait for the new contents.
        ASSERT_TRUE(waitUntil([&] {
            return clipboard.sequenceNumber() != before && !clipboard.ownsContents() &&
                   !clipboard.formats().value.isEmpty();
        })) << "no change seen";
    }

    LinuxClipboard clipboard;
    std::unique_ptr<QProcess> copier;
};

QImage testPicture() {
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 30, y * 50, 200 - x * y));
    }
    return image;
}

TEST_F(LinuxClipboardX11, TextOfAnotherProgramReadsAsUnicodeAndAnsiTextWithCrLf) {
    otherProgramCopies("line one\nline two é", "UTF8_STRING");
    const auto formats = clipboard.formats();
    ASSERT_TRUE(formats.ok());
    EXPECT_EQ(formats.value, QList<quint32>({clipboard_format::UnicodeText, clipboard_format::Text}));
    EXPECT_FALSE(clipboard.ownsContents());
    EXPECT_EQ(clipboard.data(clipboard_format::UnicodeText).value,
              toUnicodeTextFormat(QStringLiteral("line one\r\nline two é")));
    EXPECT_EQ(clipboard.data(clipboard_format::Text).value,
              ovanta::core::ansiTextFormat(u"line one\r\nline two é"));
    EXPECT_EQ(clipboard.data(clipboard_format::Dib).error, ClipboardError::FormatAbsent);
}

// Texts longer than one reply: read in two parts, or sent by the owner in chunks (INCR).
TEST_F(LinuxClipboardX11, LongTextsOfAnotherProgramArriveWhole) {
    for (const qsizetype size : {qsizetype(65536), qsizetype(100'003), qsizetype(6'000'001)}) {
        SCOPED_TRACE(size);
        QByteArray text(size, 'a');
        for (qsizetype i = 0; i < size; i += 997) text[i] = char('0' + i % 10);
        otherProgramCopies(text, "UTF8_STRING");
        EXPECT_EQ(clipboard.data(clipboard_format::UnicodeText).value,
                  toUnicodeTextFormat(QString::fromLatin1(text)));
    }
}

// Contents this program sets are served with the marker and still paste after the program
// that first copied them has gone.
TEST_F(LinuxClipboardX11, OwnContentsAreServedUnderTheDesktopsTargetsWithTheMarker) {
    otherProgramCopies("from xclip", "UTF8_STRING");
    const quint32 marker = clipboard.registerFormat("TOLVANE_CLIPBOARD_HD");
    const quint32 before = clipboard.sequenceNumber();
    ASSERT_EQ(clipboard.setContents(
                  {{clipboard_format::UnicodeText, toUnicodeTextFormat("héllo\r\nworld")}, {marker, "ok"}}),
              ClipboardError::None);
    EXPECT_NE(clipboard.sequenceNumber(), before);
    EXPECT_TRUE(clipboard.ownsContents());
    ASSERT_TRUE(waitUntil([&] { return copier->state() == QProcess::NotRunning; }))
        << "xclip kept the selection";

    const QList<QByteArray> targets = xclipPaste("TARGETS").split('\n');
    EXPECT_TRUE(targets.contains("TOLVANE_CLIPBOARD_HD"));
    EXPECT_TRUE(targets.contains("UTF8_STRING"));
    EXPECT_TRUE(targets.contains("text/plain"));
    EXPECT_EQ(xclipPaste("UTF8_STRING"), QByteArray("h\xC3\xA9llo\nworld"));
    EXPECT_EQ(xclipPaste("TOLVANE_CLIPBOARD_HD"), QByteArray("ok"));
    // Read back by this program, the blocks are the ones it set.
    EXPECT_EQ(clipboard.formats().value, QList<quint32>({clipboard_format::UnicodeText, marker}));
    EXPECT_EQ(clipboard.data(marker).value, QByteArray("ok"));
}

TEST_F(LinuxClipboardX11, PicturesArriveAsDibsAndLeaveAsPngAndBmp) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(testPicture().save(&buffer, "PNG"));
    otherProgramCopies(png, "image/png");
    ASSERT_EQ(clipboard.formats().value, QList<quint32>({clipboard_format::Dib}));
    const QByteArray dib = clipboard.data(clipboard_format::Dib).value;
    EXPECT_EQ(ovanta::core::dibToImage(dib).convertToFormat(QImage::Format_RGB32), testPicture());

    ASSERT_EQ(clipboard.setContents({{clipboard_format::Dib, dib}}), ClipboardError::None);
    EXPECT_EQ(QImage::fromData(xclipPaste("image/png"), "PNG").convertToFormat(QImage::Format_RGB32),
              testPicture());
    EXPECT_EQ(QImage::fromData(xclipPaste("image/bmp"), "BMP").convertToFormat(QImage::Format_RGB32),
              testPicture());
}

TEST_F(LinuxClipboardX11, HtmlGetsItsHeaderAndIsServedAsTheDocument) {
    otherProgramCopies("<b>bold é</b>", "text/html");
    const quint32 html = clipboard.registerFormat("HTML Format");
    ASSERT_EQ(clipboard.formats().value, QList<quint32>({html}));
    const QByteArray block = clipboard.data(html).value;
    const auto parsed = ovanta::core::parseHtmlFormat(block);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->fragment, QByteArray("<b>bold \xC3\xA9</b>"));

    ASSERT_EQ(clipboard.setContents({{html, block}}), ClipboardError::None);
    EXPECT_EQ(xclipPaste("text/html"), parsed->html);
}

TEST_F(LinuxClipboardX11, CopiedFilesBecomeADropFilesList) {
    otherProgramCopies("file:///tmp/a%20b.txt\r\nfile:///tmp/c.png\r\n", "text/uri-list");
    const auto list = clipboard.data(clipboard_format::FileList);
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(ovanta::core::pathsFromDropFiles(list.value), QStringList({"/tmp/a b.txt", "/tmp/c.png"}));

    ASSERT_EQ(clipboard.setContents({{clipboard_format::FileList, list.value}}), ClipboardError::None);
    EXPECT_EQ(xclipPaste("text/uri-list"), QByteArray("file:///tmp/a%20b.txt\r\nfile:///tmp/c.png\r\n"));
}

// An owner that never answers: the read gives up after the selection timeout, not never.
TEST_F(LinuxClipboardX11, AnOwnerThatDoesNotAnswerGivesBusyWithinTheTimeout) {
    otherProgramCopies("stuck", "UTF8_STRING");
    ASSERT_EQ(::kill(pid_t(copier->processId()), SIGSTOP), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(clipboard.data(clipboard_format::UnicodeText).error, ClipboardError::Busy);
    EXPECT_LT(timer.elapsed(), 8000);
    EXPECT_NE(clipboard.owner().window, 0u);
    ::kill(pid_t(copier->processId()), SIGCONT);
}

// A reply larger than one request goes out in chunks (INCR) and arrives whole.
TEST_F(LinuxClipboardX11, LargeOwnTextReachesAReaderWhole) {
    QString text(3'000'003, QChar('a'));
    for (qsizetype i = 0; i < text.size(); i += 991) text[i] = QChar(char16_t(u'0' + i % 10));
    ASSERT_EQ(clipboard.setContents({{clipboard_format::UnicodeText, toUnicodeTextFormat(text)}}),
              ClipboardError::None);
    EXPECT_EQ(xclipPaste("UTF8_STRING"), text.toUtf8());
}

// The marker's take as of a captured change: refused once another program copied since, and
// the newer copy stays on the clipboard.
TEST_F(LinuxClipboardX11, ATakeAsOfAnOlderChangeLeavesTheNewerCopy) {
    const quint32 marker = clipboard.registerFormat("TOLVANE_CLIPBOARD_HD");
    otherProgramCopies("first", "UTF8_STRING");
    const quint32 firstChange = clipboard.changeTime();
    ASSERT_NE(firstChange, 0u);
    otherProgramCopies("second", "UTF8_STRING");
    const QList<ClipboardBlock> marked{{clipboard_format::UnicodeText, toUnicodeTextFormat("first")},
                                       {marker, "ok"}};

    EXPECT_EQ(clipboard.setContents(marked, firstChange), ClipboardError::Refused);
    EXPECT_FALSE(clipboard.ownsContents());
    EXPECT_EQ(xclipPaste(), QByteArray("second"));

    EXPECT_EQ(clipboard.setContents(marked, clipboard.changeTime()), ClipboardError::None);
    EXPECT_TRUE(clipboard.ownsContents());
    EXPECT_EQ(xclipPaste(), QByteArray("first"));
}

// Another program copies ten texts 5 ms apart while each change is captured (read, stored
// for a while, served again with the marker as of its change): no capture pushes a newer
// copy off, and the clipboard ends on the last copy, captured last.
TEST_F(LinuxClipboardX11, ABurstOfCopiesEndsOnTheLastCopy) {
    const quint32 marker = clipboard.registerFormat("TOLVANE_CLIPBOARD_HD");
    bool changed = false;
    clipboard.setChangeNotice([&] { changed = true; });
    QProcess burst;
    burst.start(OVANTA_CLIPBOARD_BURST, {"10", "5", "20000"});
    ASSERT_TRUE(burst.waitForStarted());

    QStringList captured;
    QElapsedTimer quiet;  // since the burst ended or the last change
    while (!quiet.isValid() || !quiet.hasExpired(500)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!quiet.isValid() && burst.canReadLine()) quiet.start();
        if (!changed) continue;
        changed = false;
        if (quiet.isValid()) quiet.restart();
        const quint32 change = clipboard.changeTime();
        const auto text = clipboard.data(clipboard_format::UnicodeText);
        // A change read after a later one came is that one again: not captured twice.
        if (!text.ok() || (!captured.isEmpty() && captured.last() == fromUnicodeTextFormat(text.value))) continue;
        captured.append(fromUnicodeTextFormat(text.value));
        QThread::msleep(20);  // the capture writes the clip's files
        clipboard.setContents({{clipboard_format::UnicodeText, text.value}, {marker, "ok"}}, change);
    }
    clipboard.setChangeNotice({});

    EXPECT_EQ(xclipPaste(), QByteArray("copy 10"));
    ASSERT_FALSE(captured.isEmpty());
    EXPECT_EQ(captured.last(), "copy 10");
    for (qsizetype i = 1; i < captured.size(); ++i) {
        EXPECT_LT(captured[i - 1].mid(5).toInt(), captured[i].mid(5).toInt()) << captured.join(", ").toStdString();
    }
    burst.kill();
    burst.waitForFinished();
}

TEST_F(LinuxClipboardX11, OwnerIsToldByItsProgramsWindow) {
    QWidget window;
    window.setWindowTitle("Clipboard owner under test");
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.isVisible(); }));
    ASSERT_EQ(clipboard.setContents({{clipboard_format::UnicodeText, toUnicodeTextFormat("x")}}),
              ClipboardError::None);
    ClipboardOwner owner;
    ASSERT_TRUE(waitUntil([&] {
        owner = clipboard.owner();
        // Our own pid is known at once; the title only once the window manager lists the window.
        return owner.processId != 0 && !owner.title.isEmpty();
    })) << "the window manager never listed the window";
    EXPECT_EQ(owner.processId, qint64(getpid()));
    EXPECT_EQ(owner.title, "Clipboard owner under test");
    EXPECT_EQ(owner.programPath, QFile::symLinkTarget("/proc/self/exe"));
    EXPECT_FALSE(clipboard.endOwnerProgram(owner)) << "this program never ends itself";
}

}  // namespace
