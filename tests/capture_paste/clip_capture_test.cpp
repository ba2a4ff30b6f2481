#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>

#include <functional>
#include <map>

#include "capture_paste/capture_rig.h"
#include "core/formats/clip_data_file.h"
#include "core/session/time_texts.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using capture_paste::TickEnd;
using core::ClipPart;
using platform::ClipboardBlock;
namespace clipboard_format = platform::clipboard_format;
using ovanta::testing::CaptureRig;

// The layouts, written out here byte by byte from the tables of the clip files.
QByteArray longField(qint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint32>(value, bytes.data());
    return bytes;
}

QByteArray utf16(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString padded(const QString& text, int width) {
    return text.left(width).leftJustified(width, ' ');
}

// A captured clip's description: its source field ends in the mark that it came from the clipboard.
QByteArray descriptionFixture(const QByteArray& head, const QString& source, const QString& name) {
    return head + utf16(padded(source, 199) + QChar(1)) + utf16(padded(name, 48)) + longField(0x200020) +
           "$$Unicode$$";
}

QString sourceLine(CaptureRig& rig, const QString& title) {
    return title + "\r\n" +
           core::TimeDateText(core::TimeDateUse::SourceLine, rig.fake.clock.now(), QLocale::system());
}

// Text and HTML from a word processor: every format as a block in the order offered, the
// HTML last; the description holds the preview, the source line, the name and the marker.
TEST(Capture, TextWithHtmlGivesTheLayoutOfTheTables) {
    CaptureRig rig;
    const QByteArray html = core::buildHtmlFormat("<p>Hello <b>world</b></p>");
    rig.copyText("Hello world\r\nsecond line", {{rig.htmlFormat(), html}});
    EXPECT_EQ(rig.tick(), TickEnd::Captured);

    const QByteArray unicodeText = utf16("Hello world\r\nsecond line") + QByteArray(2, '\0');
    const QByteArray ansiText = QByteArray("Hello world\r\nsecond line") + QByteArray(1, '\0');
    const QByteArray fixture =
        longField(-1) + longField(3) +                                                //
        longField(13) + longField(0) + longField(unicodeText.size()) + unicodeText +  //
        longField(1) + longField(0) + longField(ansiText.size()) + ansiText +         //
        longField(qint32(rig.htmlFormat())) + longField(11) + "HTML Format" + longField(html.size()) + html;
    EXPECT_EQ(rig.data(0), fixture);
    EXPECT_EQ(rig.description(0),
              descriptionFixture(utf16("Hello world\r\nsecond line"),
                                 sourceLine(rig, "Report.txt - Text Editor"), "Hello world"));
    EXPECT_EQ(rig.history(0), fixture);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "Hello world");
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 0);

    // The clipboard keeps every format, now as this program's, with the marker.
    EXPECT_TRUE(rig.fake.clipboard.ownsContents());
    const QList<ClipboardBlock> served{{rig.htmlFormat(), html},
                                       {clipboard_format::UnicodeText, unicodeText},
                                       {clipboard_format::Text, ansiText},
                                       rig.marker.markerBlock()};
    EXPECT_EQ(rig.fake.clipboard.contents(), served);
}

// Nothing new: the tick reads the format list and writes nothing.
TEST(Capture, AnIdleTickWritesNoFile) {
    CaptureRig rig;
    rig.copyText("once");
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    rig.fake.files.clearCalls();
    rig.fake.clipboard.clearCalls();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rig.tick(), TickEnd::Seen);
    for (const auto& call : rig.fake.files.calls()) {
        EXPECT_TRUE(
            call.op == ovanta::testing::FileOp::ReadFile || call.op == ovanta::testing::FileOp::Exists ||
            call.op == ovanta::testing::FileOp::FileSize || call.op == ovanta::testing::FileOp::IsFolder)
            << ovanta::testing::fileOpName(call.op) << " " << call.path.toStdString();
    }
    for (const auto& call : rig.fake.clipboard.calls())
        EXPECT_NE(call.kind, ovanta::testing::FakeClipboard::CallKind::SetContents);
}

// The capture sound is the program's "ping.wav", played only while the setting asks for it.
TEST(Capture, ACaptureAsksForThePingInTheProgramFolderWhenTheSoundIsOn) {
    for (const qint16 soundOn : {qint16(-1), qint16(0)}) {
        SCOPED_TRACE(soundOn);
        CaptureRig rig;
        rig.settings.Record.SoundOnCapture = soundOn;
        rig.copyText("a new copy");
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_EQ(rig.fake.sound.played(),
                  soundOn ? QStringList{QStringLiteral("/opt/ovanta/ping.wav")} : QStringList{});
    }
}

TEST(Capture, ThePictureGetsAJpegThumbnailAndTheNameGraphicClip) {
    CaptureRig rig;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    const QByteArray dib = core::imageToDib(picture);
    rig.fake.clipboard.otherProgramSets({{clipboard_format::Dib, dib}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);

    const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
    ASSERT_EQ(clip.blocks.size(), 1);
    EXPECT_EQ(clip.blocks[0].format, 8);
    EXPECT_EQ(clip.blocks[0].data, dib);
    const QByteArray description = rig.description(0);
    EXPECT_TRUE(description.startsWith("\xFF\xD8")) << "a JPEG thumbnail first";
    const qsizetype thumbnailSize = description.size() - 511;
    EXPECT_FALSE(QImage::fromData(description.left(thumbnailSize), "JPEG").isNull());
    EXPECT_EQ(description.mid(thumbnailSize),
              descriptionFixture({}, sourceLine(rig, "Report.txt - Text Editor"), "Graphic Clip"));
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "Graphic Clip");
}

// A browser's "Clip" binds the file's path to the very content it set: a capture of that content
// takes the path as its source, any other content never does, and the path is used once.
TEST(Capture, ABrowsedPicturesPathIsTheSourceOfThatVeryContentOnly) {
    const QString path = QStringLiteral("/home/me/Pictures/Dog.jpg");
    const struct {
        const char* what;
        bool otherContentFirst;
        bool pathIsSource;
    } cases[] = {{"the browser's picture", false, true}, {"another program's picture first", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CaptureRig rig;
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(qRgb(10, 200, 30));
        rig.fake.clipboard.otherProgramSets({{clipboard_format::Dib, core::imageToDib(picture)}});
        rig.state.CurrentPicturePath = path;
        rig.state.CurrentPictureSequence = rig.fake.clipboard.sequenceNumber();
        if (c.otherContentFirst) {
            picture.fill(qRgb(200, 10, 30));
            rig.fake.clipboard.otherProgramSets({{clipboard_format::Dib, core::imageToDib(picture)}});
        }
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        const QByteArray description = rig.description(0);
        EXPECT_EQ(description.right(511),
                  descriptionFixture({}, sourceLine(rig, c.pathIsSource ? path : "Report.txt - Text Editor"),
                                     "Graphic Clip"));
        EXPECT_TRUE(rig.state.CurrentPicturePath.isEmpty());

        picture.fill(qRgb(30, 10, 200));
        rig.fake.clipboard.otherProgramSets({{clipboard_format::Dib, core::imageToDib(picture)}});
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_EQ(rig.description(0).right(511),
                  descriptionFixture({}, sourceLine(rig, "Report.txt - Text Editor"), "Graphic Clip"))
            << "the next copy has its own source";
    }
}

// A picture that comes with text: the thumbnail, made beside the rest, still goes before the
// text's preview.
TEST(Capture, APictureWithTextKeepsItsThumbnailBeforeThePreview) {
    CaptureRig rig;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    rig.copyText("caption text", {{clipboard_format::Dib, core::imageToDib(picture)}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const QByteArray description = rig.description(0);
    const qsizetype preview = description.indexOf(utf16("caption text"));
    ASSERT_GT(preview, 0);
    EXPECT_TRUE(description.startsWith("\xFF\xD8"));
    EXPECT_FALSE(QImage::fromData(description.left(preview), "JPEG").isNull());
}

// Each of the slot's files is written once, in its final form, in one write of both: a very
// large picture goes straight to its JPEG file.
TEST(Capture, EachFileIsWrittenOnceInItsFinalForm) {
    QImage large(1000, 800, QImage::Format_RGB32);  // 2.4 MB of bitmap
    large.fill(qRgb(10, 200, 30));
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(Qt::red);
    const struct {
        const char* what;
        QList<ClipboardBlock> blocks;
        bool jpegFile;
    } cases[] = {
        {"text", {{clipboard_format::UnicodeText, utf16("some text") + QByteArray(2, '\0')}}, false},
        {"small picture", {{clipboard_format::Dib, core::imageToDib(small)}}, false},
        {"large picture", {{clipboard_format::Dib, core::imageToDib(large)}}, true},
    };
    for (const auto& c : cases) {
        CaptureRig rig;
        rig.fake.clipboard.otherProgramSets(c.blocks);
        rig.fake.files.clearCalls();
        ASSERT_EQ(rig.tick(), TickEnd::Captured) << c.what;
        // Written whole under the staged names, then renamed into the slot.
        const core::ClipFileSet slot = core::slotFiles(rig.folders.clipsFolder, 0);
        const core::ClipFileSet staged = rig.clipSlots.stagedFiles();
        using ovanta::testing::FileOp;
        for (const QString& path : {staged.data, staged.description}) {
            EXPECT_EQ(rig.fake.files.callCount(FileOp::WriteAtomic, path), 1)
                << c.what << " " << path.toStdString();
            EXPECT_EQ(rig.fake.files.callCount(FileOp::WriteAt, path), 0) << c.what;
            EXPECT_EQ(rig.fake.files.callCount(FileOp::Append, path), 0) << c.what;
            EXPECT_EQ(rig.fake.files.callCount(FileOp::Move, path), 1) << c.what;
            EXPECT_FALSE(rig.fake.files.contents(path)) << c.what;
        }
        for (const QString& path : {slot.data, slot.description}) {
            EXPECT_EQ(rig.fake.files.callCount(FileOp::WriteAtomic, path), 0) << c.what;
            EXPECT_EQ(rig.fake.files.callCount(FileOp::WriteAt, path), 0) << c.what;
            EXPECT_EQ(rig.fake.files.callCount(FileOp::Append, path), 0) << c.what;
        }
        EXPECT_EQ(rig.fake.files.callCount(FileOp::WriteFiles, staged.data), 1) << c.what;
        EXPECT_EQ(rig.data(0).startsWith("\xFF\xD8"), c.jpegFile) << c.what;
        EXPECT_EQ(rig.history(0), rig.data(0)) << c.what;
    }
}

// A picture copied from a web page: its HTML only names the page and is left out.
TEST(Capture, ThePictureOfAWebPageIsStoredWithoutItsHtml) {
    CaptureRig rig;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray html = core::buildHtmlFormat("<img src=\"a.png\">", "https://example.org/");
    rig.fake.clipboard.otherProgramSets(
        {{rig.htmlFormat(), html}, {clipboard_format::Dib, core::imageToDib(picture)}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
    ASSERT_EQ(clip.blocks.size(), 1);
    EXPECT_EQ(clip.blocks[0].format, 8);
    // The clipboard still offers the HTML.
    EXPECT_EQ(rig.fake.clipboard.contents().value(0), (ClipboardBlock{rig.htmlFormat(), html}));
}

TEST(Capture, TheProfileFolderInHtmlIsStoredAsTheToken) {
    CaptureRig rig;
    const QByteArray html = core::buildHtmlFormat("<img src=\"file:///home/u/pic.png\">");
    rig.copyText("x", {{rig.htmlFormat(), html}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
    EXPECT_TRUE(clip.blocks.last().data.contains("file://%ROOTDIR%/pic.png"));
    EXPECT_TRUE(rig.fake.clipboard.contents().value(0).data.contains("file:///home/u/pic.png"));
}

// A copy is kept whole or not at all: with any kept format above the cap nothing of it is
// stored (never its ANSI text alone with "?" for the rest), the other program keeps the
// clipboard, the user is told, and the same contents are not looked at again.
TEST(Capture, ACopyAboveTheCapIsRefusedWhole) {
    const QString wide(300, QChar(u'Я'));  // 602 bytes of Unicode text, 301 of ANSI text
    struct Case {
        const char* what;
        std::function<void(CaptureRig&)> copy;
    };
    const Case cases[] = {
        {"its Unicode text above the cap, its ANSI text below", [&](CaptureRig& rig) { rig.copyText(wide); }},
        {"another format above the cap",
         [](CaptureRig& rig) {
             const quint32 big = rig.fake.clipboard.registerFormat("application/x-big");
             rig.copyText("small", {{big, QByteArray(501, 'b')}});
         }},
        {"its picture above the cap",
         [](CaptureRig& rig) {
             rig.copyText("small", {{clipboard_format::Dib, QByteArray(501, 'p')}});
         }},
        {"a format the desktop would not hand over whole",
         [](CaptureRig& rig) {
             rig.copyText("small");
             rig.fake.clipboard.offerAsTooLarge(clipboard_format::UnicodeText);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptureRig rig;
        rig.maxBlockBytes = 500;
        rig.build();
        rig.copyText("kept");
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        const QByteArray keptData = rig.data(0);
        c.copy(rig);
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_EQ(rig.data(0), keptData);
        EXPECT_FALSE(rig.hasSlot(1));
        EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "kept");
        EXPECT_FALSE(rig.fake.clipboard.ownsContents());
        EXPECT_TRUE(rig.state.LastCapturedText.isEmpty());
        const QStringList messages = rig.fake.messageBox.shownTexts();
        EXPECT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.value(0).contains("too large")) << messages.value(0).toStdString();
        EXPECT_EQ(rig.tick(), TickEnd::Seen);
    }
}

// Refused copies one after another are told once; a stored clip makes the next refusal told again.
TEST(Capture, ARefusalIsToldOnceUntilAClipIsStored) {
    CaptureRig rig;
    rig.maxBlockBytes = 500;
    rig.build();
    const auto refusedCopy = [&rig](int n) {
        rig.copyText(QString(400, QChar(u'Я')) + QString::number(n));
        return rig.tick();
    };
    const auto messages = [&rig] { return rig.fake.messageBox.shownTexts().size(); };
    refusedCopy(1);
    refusedCopy(2);
    EXPECT_EQ(messages(), 1);
    rig.copyText("stored");
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "stored");
    refusedCopy(3);
    EXPECT_EQ(messages(), 2);
}

TEST(Capture, SkippedFormatsFollowTheTable) {
    struct Case {
        quint32 format;
        const char* name;
        int mode;
        bool script;
        bool excel;
        bool skipped;
    };
    const Case cases[] = {
        {13, "", 1, false, false, false},
        {0xC001, "Embed Source", 1, false, false, true},
        {0xC001, "native", 1, false, false, true},
        {0xC001, "Star Embed Source (XML)", 1, false, false, true},
        {0xC001, "Link Source", 1, false, false, true},
        {0xC001, "Object Descriptor", 1, false, false, true},
        {0xC001, "Ole Private Data", 1, false, false, true},
        {0xC001, "TOLVANE_CLIPBOARD_XY", 1, false, false, true},
        {0xC001, "text/html", 1, false, false, false},
        {8, "", 3, false, false, false},
        {17, "", 3, false, false, false},
        {13, "", 3, false, false, true},
        {13, "", 3, true, false, false},  // a script waits for its own text
        {1, "", 2, false, false, false},
        {0xC001, "Rich Text Format", 2, false, false, false},
        {8, "", 2, false, false, true},
        {0xC001, "Biff5", 1, false, true, true},
        {14, "", 1, false, true, true},
        {3, "", 1, false, true, true},
        {14, "", 1, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capture_paste::isSkippedFormat(c.format, c.name, c.mode, c.script, c.excel), c.skipped)
            << c.format << " " << c.name << " mode " << c.mode;
    }
}

// Newest first: the slots shift down and the last drops off; newest last: the oldest drops off
// and the clip takes slot 24. The full-slots notice comes once per filling.
TEST(Capture, FullSlotsShiftAndTheNoticeComesOnce) {
    for (const bool latestFirst : {true, false}) {
        CaptureRig rig;
        rig.views.CurrentView.LatestFirst = latestFirst ? -1 : 0;
        rig.settings.Record.FullAreaReminderOff = 0;
        for (int i = 0; i < 26; ++i) {
            rig.copyText(QStringLiteral("clip %1").arg(i));
            ASSERT_EQ(rig.tick(), TickEnd::Captured) << i;
        }
        EXPECT_EQ(rig.planner.log.count("ShowRemindForm"), 1);
        EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 24);
        const int newest = latestFirst ? 0 : 24;
        const int oldestKept = latestFirst ? 24 : 0;
        EXPECT_EQ(rig.clipSlots.row().cells[newest].caption, "clip 25") << latestFirst;
        EXPECT_EQ(rig.clipSlots.row().cells[oldestKept].caption, "clip 1") << latestFirst;
        EXPECT_EQ(core::parseClipDataFile(rig.data(newest)).blocks[0].data,
                  platform::toUnicodeTextFormat("clip 25"));
        EXPECT_EQ(rig.history(25), rig.data(newest)) << "the history keeps every capture";
    }
}

// A write that cannot be made (the disk fills, or the rights go) keeps every stored clip
// byte for byte, whatever the order of the slots; the message with its reason comes once
// however many copies fail; when writing works again the waiting copy is stored, and a
// later failure is reported anew.
TEST(Capture, AFailedWriteLosesNoClipAndSaysSoOnce) {
    using ovanta::testing::FileOp;
    const struct {
        const char* what;
        std::function<void(CaptureRig&)> fail;
        const char* reason;
    } faults[] = {
        {"the disk fills", [](CaptureRig& rig) { rig.fake.files.failWritesAfter(0); }, "full"},
        {"the disk fills between the two files", [](CaptureRig& rig) { rig.fake.files.failWritesAfter(100); },
         "full"},
        {"the room is gone", [](CaptureRig& rig) { rig.fake.files.setFreeSpace(1000); }, "full"},
        {"the rights go",
         [](CaptureRig& rig) { rig.fake.files.failWritesAfter(0, platform::FileError::AccessDenied); },
         "no rights"},
        {"a slot cannot move",
         [](CaptureRig& rig) {
             rig.fake.files.failAlways(FileOp::Move, core::slotFiles(rig.folders.clipsFolder, 12).data,
                                       platform::FileError::AccessDenied);
         },
         "no rights"},
    };
    for (const auto& fault : faults) {
        for (const bool latestFirst : {true, false}) {
            const std::string what =
                std::string(fault.what) + (latestFirst ? ", latest first" : ", latest last");
            CaptureRig rig;
            rig.views.CurrentView.LatestFirst = latestFirst ? -1 : 0;
            for (int i = 0; i < 25; ++i) {
                rig.copyText(QStringLiteral("stored %1 ").arg(i) + QString(2000, QLatin1Char('x')));
                ASSERT_EQ(rig.tick(), TickEnd::Captured) << what << i;
            }
            std::map<QString, QByteArray> before;
            for (const QString& path : rig.fake.files.paths()) {
                if (const auto bytes = rig.fake.files.contents(path)) before[path] = *bytes;
            }
            const int historyIndex = rig.rings.historyIndex();
            const int newest = latestFirst ? 0 : 24;
            const QString newestCaption = rig.clipSlots.row().cells[newest].caption;

            fault.fail(rig);
            for (int i = 0; i < 3; ++i) {
                rig.copyText(QStringLiteral("waiting copy"));
                rig.tick();
                rig.tick();
            }
            for (const auto& [path, bytes] : before)
                EXPECT_EQ(rig.fake.files.contents(path), bytes) << what << " " << path.toStdString();
            EXPECT_EQ(rig.rings.historyIndex(), historyIndex) << what;
            EXPECT_EQ(rig.clipSlots.row().cells[newest].caption, newestCaption) << what;
            const QStringList messages = rig.fake.messageBox.shownTexts();
            ASSERT_EQ(messages.size(), 1) << what;
            EXPECT_TRUE(messages[0].contains(fault.reason)) << what << " " << messages[0].toStdString();

            rig.fake.files.clearFailures();
            rig.fake.files.setFreeSpace(qint64(1) << 30);
            rig.tick();
            EXPECT_EQ(rig.clipSlots.row().cells[newest].caption, "waiting copy") << what;
            EXPECT_EQ(rig.clipSlots.row().cells[latestFirst ? 1 : 23].caption, newestCaption) << what;
            EXPECT_FALSE(rig.fake.files.contents(rig.clipSlots.stagedFiles().data)) << what;

            fault.fail(rig);
            rig.copyText(QStringLiteral("another copy"));
            rig.tick();
            EXPECT_EQ(rig.fake.messageBox.shownTexts().size(), 2) << what;
        }
    }
}

// A full disk that still takes the slot's files but not the history copy: the clip is
// stored, the ring keeps what it had, and the message comes once.
TEST(Capture, AHistoryCopyThatDoesNotFitIsReportedOnce) {
    CaptureRig rig;
    rig.copyText(QStringLiteral("first"));
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const QByteArray firstHistory = rig.history(0);
    for (int i = 0; i < 2; ++i) {
        // Room for the slot's two files and not for their copies as well.
        const QString text = QStringLiteral("next %1 ").arg(i) + QString(6000, QLatin1Char('y'));
        rig.fake.files.setFreeSpace(2 * text.size() * 2 + 2 * 4096 + 3000);
        rig.copyText(text);
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_TRUE(rig.clipSlots.row().cells[0].caption.startsWith(QStringLiteral("next %1").arg(i)));
    }
    EXPECT_EQ(rig.rings.historyIndex(), 0);
    EXPECT_EQ(rig.history(0), firstHistory);
    EXPECT_FALSE(rig.fake.files.contents(core::cellFiles(rig.folders.historyFolder, 1).data));
    ASSERT_EQ(rig.fake.messageBox.shownTexts().size(), 1);
    EXPECT_TRUE(rig.fake.messageBox.shownTexts()[0].contains("full"));
}

// Copied files without text: the file list becomes the clip's text, and the clipboard keeps
// offering the files and gets the paths as text.
TEST(Capture, CopiedFilesBecomeATextClipOfTheirPaths) {
    CaptureRig rig;
    const QByteArray list = core::dropFilesFromPaths({"/home/u/a.txt", "/home/u/b.txt"});
    rig.fake.clipboard.otherProgramSets({{clipboard_format::FileList, list}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const core::ClipDataFile clip = core::parseClipDataFile(rig.data(0));
    ASSERT_EQ(clip.blocks.size(), 2);
    EXPECT_EQ(clip.blocks[0], (core::ClipFormatBlock{15, QString(), list}));
    EXPECT_EQ(clip.blocks[1].format, 13);
    EXPECT_EQ(platform::fromUnicodeTextFormat(clip.blocks[1].data), "/home/u/a.txt\r\n/home/u/b.txt");
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "/home/u/a.txt");
    EXPECT_EQ(rig.state.ScriptLastCopy, "/home/u/a.txt\r\n/home/u/b.txt");
    const QList<ClipboardBlock> served{
        {clipboard_format::FileList, list},
        {clipboard_format::UnicodeText, platform::toUnicodeTextFormat("/home/u/a.txt\r\n/home/u/b.txt")},
        rig.marker.markerBlock()};
    EXPECT_EQ(rig.fake.clipboard.contents(), served);
}

// With pictures on file copy, a copied picture file gives two clips: the file list, and
// (newest) the picture named by the path; the clipboard keeps the file.
TEST(Capture, ACopiedPictureFileGivesASecondClipOfThePicture) {
    CaptureRig rig;
    rig.settings.Record.GraphicClipsOnFileCopy = -1;
    QImage picture(6, 5, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    rig.fake.files.addFile("/home/u/pic.png", png);
    const QByteArray list = core::dropFilesFromPaths({"/home/u/pic.png"});
    rig.fake.clipboard.otherProgramSets({{clipboard_format::FileList, list}});
    rig.fake.clipboard.clearCalls();
    ASSERT_EQ(rig.tick(), TickEnd::Captured);

    int writes = 0;
    for (const auto& call : rig.fake.clipboard.calls())
        writes += call.kind == ovanta::testing::FakeClipboard::CallKind::SetContents;
    EXPECT_EQ(writes, 1) << "the clipboard is no channel for the picture";
    EXPECT_EQ(rig.clipSlots.row().lastSlotIndex, 1);
    EXPECT_EQ(rig.clipSlots.row().cells[0].caption, "/home/u/pic.png");  // the picture, named by its path
    EXPECT_EQ(core::parseClipDataFile(rig.data(0)).blocks.value(0).format, 8);
    EXPECT_EQ(rig.clipSlots.row().cells[1].caption, "/home/u/pic.png");  // the file list
    EXPECT_EQ(core::parseClipDataFile(rig.data(1)).blocks.value(0).data, list);
    EXPECT_EQ(rig.fake.clipboard.contents().value(0), (ClipboardBlock{clipboard_format::FileList, list}));
    EXPECT_TRUE(rig.fake.clipboard.contents().contains(rig.marker.markerBlock()));
    EXPECT_EQ(rig.history(0), rig.data(0)) << "only the picture goes to the history";
    EXPECT_TRUE(rig.history(1).isEmpty());
    EXPECT_EQ(rig.tick(), TickEnd::Seen);
}

TEST(Capture, NothingReadableGivesTheUndisplayableClip) {
    CaptureRig rig;
    const quint32 odd = rig.fake.clipboard.registerFormat("application/x-odd");
    rig.fake.clipboard.otherProgramSets({{odd, "bytes"}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.description(0),
              descriptionFixture("Unable to display this format.",
                                 sourceLine(rig, "Report.txt - Text Editor"), "Undisplayable Clip"));
    EXPECT_EQ(core::parseClipDataFile(rig.data(0)).blocks.value(0),
              (core::ClipFormatBlock{qint32(odd), "application/x-odd", "bytes"}));
}

// Contents of which no format can be kept give no clip at all: no slot moves for it and the same
// contents are not captured at the next tick.
TEST(Capture, ContentsWithNoFormatLeftGiveNoClip) {
    struct Case {
        const char* what;
        QList<ClipboardBlock> blocks;
    };
    const QString big(600, QLatin1Char('b'));
    const Case cases[] = {
        {"a text above the cap",
         {{clipboard_format::UnicodeText, platform::toUnicodeTextFormat(big)},
          {clipboard_format::Text, core::ansiTextFormat(big)}}},
        {"an owner that answers only the list of targets",
         {{clipboard_format::UnicodeText, {}}, {clipboard_format::Text, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CaptureRig rig;
        rig.maxBlockBytes = 500;
        rig.build();
        rig.copyText("kept");
        ASSERT_EQ(rig.tick(), TickEnd::Captured);
        rig.mainWindow.log.clear();
        rig.fake.clipboard.otherProgramSets(c.blocks);
        EXPECT_EQ(rig.tick(), TickEnd::Captured);
        EXPECT_EQ(rig.mainWindow.log.count("DeleteSlotsQuietly"), 0);
        EXPECT_EQ(core::readClipTrailer(rig.description(0)).name, "kept");
        EXPECT_FALSE(rig.hasSlot(1)) << "no Undisplayable Clip";
        EXPECT_EQ(rig.tick(), TickEnd::Seen);
    }
}

TEST(Capture, TheGatheringAndTheCopyIntoTextTakeTheTextInstead) {
    CaptureRig rig;
    QStringList gathered;
    rig.captureServices.GatherRunning = [] { return true; };
    rig.captureServices.GatherAdd = [&](const QString& source) { gathered.append(source); };
    rig.build();
    rig.copyText("gather me");
    EXPECT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(gathered, QStringList({"Report.txt - Text Editor"}));
    EXPECT_FALSE(rig.hasSlot(0));

    rig.state.GatherSkipNext = true;
    rig.copyText("the gathering's own text");
    rig.tick();
    EXPECT_TRUE(rig.hasSlot(0));
    EXPECT_FALSE(rig.state.GatherSkipNext);
}

TEST(LazyMouse, StrayLettersAndBlanksAtTheEndsGo) {
    struct Case {
        QString text;
        int lead;
        int trail;
        std::optional<QString> trimmed;
    };
    const Case cases[] = {
        {"x some words y", 100, 0, "some words"},
        {"A word and more", 100, 0, "A word and more"},
        {"I think so", 100, 0, "I think so"},
        {"7 cats", 100, 0, "7 cats"},
        {"I have 2 cats and 3", 100, 0, "I have 2 cats and"},
        {"  word  ", 300, 1, "\r\nword "},
        {"word", 200, 2, " word\r\n"},
        {"word", 400, 3, "\r\n\r\nword\r\n\r\n"},
        {"   \r\n ", 100, 0, std::nullopt},
        {"x   ", 100, 0, std::nullopt},
        {"ab   ", 100, 0, "ab"},
        {"x ", 100, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(capture_paste::trimLazyMouseText(c.text, c.lead, c.trail), c.trimmed)
            << c.text.toStdString();
    }
}

// The history keeps the text as copied; the slot and the clipboard get the trimmed text.
TEST(LazyMouse, TheSlotIsRewrittenAsATextRecordAndTheHistoryKeepsTheCopy) {
    CaptureRig rig;
    rig.settings.Record.LazyMouseLead = 300;
    rig.settings.Record.LazyMouseTrail = 1;
    rig.copyText("  word  ");
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    EXPECT_EQ(rig.data(0), longField(-1) + longField(-1) + longField(14) + utf16("\r\nword "));
    EXPECT_EQ(core::parseClipDataFile(rig.history(0)).blocks.value(0).data,
              platform::toUnicodeTextFormat("  word  "));
    EXPECT_EQ(platform::fromUnicodeTextFormat(rig.fake.clipboard.contents().value(0).data), "\r\nword ");
    EXPECT_TRUE(rig.fake.clipboard.contents().contains(rig.marker.markerBlock()));
    EXPECT_EQ(rig.description(0),
              descriptionFixture(utf16("\r\nword "), sourceLine(rig, "Report.txt - Text Editor"), "word "));
}

}  // namespace

namespace {

// A word processor's picture that became its linked picture keeps none of the text rules:
// the slot is named for the picture and the lazy-mouse trim does not rewrite it.
TEST(Capture, ALinkedPictureClipIsNamedForThePictureAndNotTrimmed) {
    CaptureRig rig;
    rig.settings.Record.LazyMouseLead = 300;
    rig.settings.Record.LazyMouseTrail = 1;
    rig.mainWindow.linkedPictureMade = true;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QByteArray html = core::buildHtmlFormat("<img href=\"file:///tmp/w/a.jpg\">");
    rig.copyText("  word  ", {{rig.htmlFormat(), html}, {clipboard_format::Dib, core::imageToDib(picture)}});
    ASSERT_EQ(rig.tick(), TickEnd::Captured);
    const QByteArray data = rig.data(0);
    EXPECT_EQ(core::parseClipDataFile(data).layout, core::ClipDataLayout::FormatList)
        << "the slot was trimmed";
    EXPECT_EQ(rig.mainWindow.CellCaption({core::CellGrid::ClipboardSlots, 0}), "Graphic Clip");
}

}  // namespace
