/*
 * Drives PictureImport against in-memory doubles and checks what it leaves in a sheet folder. The
 * import tests first fill the sheet and the picture folder, then build the importer, which already
 * knows its free cells at that point, then call countFolder and, where pictures are to be written,
 * importFiles. The doubles record the results: the host keeps counts, messages and sheet loads,
 * the main window logs timer calls, and the fake file system holds the written Group and Thumb
 * files. The host's event hook lets a test step into a running count or import.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include "core/ports/main_window_frame_port.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"
#include "picture_browser/picture_import.h"
#include "picture_browser/sheet_double.h"
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

// Gives exactly `chars` UTF-16 units, low byte first. Shorter text is filled with blanks and
// longer text is cut, so the parts that follow keep their offsets: "A" with 2 characters becomes
// 41 00 20 00.
QByteArray utf16Field(const QString& text, int chars) {
    const QString padded = text.leftJustified(chars, u' ', true);
    QByteArray bytes;
    for (QChar c : padded) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// The long trailer as its layout gives it: the source (200 characters), the name (48), the
// colour (Long) and "$$Unicode$$", 511 bytes.
QByteArray trailerFixture(const QString& source, const QString& name) {
    // The sizes add up as 400 + 96 + 4 + 11 = 511, because a character takes two bytes in the text
    // fields but one in the closing mark.
    QByteArray colour(4, '\0');
    // Stored low byte first on any machine, so the bytes are FF FF FF 00.
    qToLittleEndian<qint32>(0xFFFFFF, colour.data());
    return utf16Field(source, 200) + utf16Field(name, 48) + colour + QByteArray("$$Unicode$$");
}

class ImportHostDouble : public ImportHost {
public:
    QStringList counts;
    QStringList messages;
    int previews = 0;
    int sheetLoads = 0;
    // Runs inside letEventsThrough, so a test can call stop() while countFolder or importFiles is
    // still on the stack. Left empty, it does nothing.
    std::function<void()> onEvents;
    void letEventsThrough() override {
        if (onEvents) onEvents();
    }
    void showPreview(const QImage& picture) override { previews += picture.isNull() ? 0 : 1; }
    void showCount(const QString& text) override { counts << text; }
    void showMessage(const QString& text) override { messages << text; }
    void LoadSheet() override { ++sheetLoads; }
};

class PictureImportTest : public ::testing::Test {
protected:
    // Also called by hand in the loop over cases, where replacing `files` loses both folders.
    void SetUp() override {
        files.addFolder(sheet);
        files.addFolder(folder);
    }
    // A sheet whose last clip is in `cell`.
    void lastClipIn(int cell) {
        cells.names[cell] = QStringLiteral("Last");
        files.addFile(sheet + QStringLiteral("/Group.%1").arg(cell), "clip");
        files.addFile(sheet + QStringLiteral("/Thumb.%1").arg(cell), "thumb");
    }
    void pictures(int count) {
        // Zero-padded numbers keep name order equal to number order up to p99, which makes the
        // cell for each picture predictable.
        for (int i = 0; i < count; ++i)
            files.addFile(folder + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QChar(u'0')),
                          encoded({30, 20}, Qt::red, "JPG"));
    }
    PictureImport import() { return PictureImport(files, host, mainWindow, sheet, cells, QSize(200, 150)); }

    testing::FakeFileSystem files;
    testing::RecordingMainWindowPort mainWindow;
    ImportHostDouble host;
    SheetDouble cells;
    QString sheet = QStringLiteral("/data/Group0");
    QString folder = QStringLiteral("/home/ann/Trip");
};

TEST_F(PictureImportTest, AFolderOfMixedFilesBecomesFiveClipsAfterTheLastClip) {
    lastClipIn(40);
    const QByteArray a = encoded({64, 48}, Qt::blue, "JPG");
    files.addFile(folder + QStringLiteral("/a.jpg"), a);
    files.addFile(folder + QStringLiteral("/c.JPG"), encoded({40, 30}, Qt::green, "JPG"));
    files.addFile(folder + QStringLiteral("/d.jpg"), encoded({40, 30}, Qt::yellow, "JPG"));
    // Qt writes no GIF: a one-pixel GIF as its format lays it out.
    files.addFile(folder + QStringLiteral("/b.gif"),
                  QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff\x2c\x00\x00\x00\x00"
                             "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                             35));
    files.addFile(folder + QStringLiteral("/notes.txt"), "not a picture");
    // Has the right ending and the first bytes of a JPEG but no picture behind them, so it must
    // neither be counted nor take a cell.
    files.addFile(folder + QStringLiteral("/bad.jpg"), "\xFF\xD8 broken");
    files.addFile(folder + QStringLiteral("/.hidden.jpg"), encoded({10, 10}, Qt::gray, "JPG"));
    // The ending is one that isBrowsedPicture accepts, yet the import leaves this file out of its
    // count.
    files.addFile(folder + QStringLiteral("/shape.wmf"), "\xD7\xCD\xC6\x9A metafile");
    PictureImport importing = import();
    // The grid ends at cell 532 and only cells after the last clip are offered, so 532 - 40 = 492,
    // although cells 0 to 39 are empty here.
    ASSERT_EQ(importing.cells().free.size(), 492u);
    ASSERT_TRUE(importing.countFolder(folder));
    EXPECT_EQ(importing.count(), 5);
    EXPECT_EQ(host.counts.back(), QStringLiteral("There are 5 importable image files in this folder."));
    EXPECT_TRUE(importing.importEnabled());
    // The blanks around the root are trimmed before the number is added, giving "Trip 001" to
    // "Trip 005".
    EXPECT_EQ(importing.importFiles(QStringLiteral("  Trip ")), 5);

    const QStringList sources = {".hidden.jpg", "a.jpg", "b.gif", "c.JPG", "d.jpg"};
    for (int i = 0; i < 5; ++i) {
        // Sources in name order fill cells 41 to 45. The Group file must hold the source bytes
        // unchanged, the GIF included.
        const QString group = sheet + QStringLiteral("/Group.%1").arg(41 + i);
        const QString source = folder + u'/' + sources[i];
        EXPECT_EQ(files.contents(group), files.contents(source)) << group.toStdString();
        const QByteArray description =
            files.contents(sheet + QStringLiteral("/Thumb.%1").arg(41 + i)).value();
        const QString name = QStringLiteral("Trip %1").arg(i + 1, 3, 10, QChar(u'0'));
        // More than the trailer alone means that a thumbnail stands before it. The trailer is then
        // read from the end, whatever the thumbnail's length.
        ASSERT_GT(description.size(), 511);
        EXPECT_EQ(description.right(511), trailerFixture(source, name)) << name.toStdString();
        // The thumbnail is a JPEG even when the source is b.gif.
        EXPECT_TRUE(description.startsWith("\xFF\xD8"));
    }
    EXPECT_FALSE(files.exists(sheet + QStringLiteral("/Group.46")));
    EXPECT_EQ(host.counts.contains(QStringLiteral("Importing image 3 of 5")), true);
    // The watcher is off for the import and on again after it; the sheet is loaded again.
    const std::string off =
        "SetTimerEnabled(" + std::to_string(int(core::MainWindowTimer::ClipboardWatch)) + ", false)";
    const std::string on =
        "SetTimerEnabled(" + std::to_string(int(core::MainWindowTimer::ClipboardWatch)) + ", true)";
    // Compares the whole log, so a timer call repeated for each picture would fail too.
    EXPECT_EQ(mainWindow.log.calls(), (std::vector<std::string>{off, on}));
    EXPECT_EQ(host.sheetLoads, 1);
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PictureImportTest, WithoutANameRootTheFileNamesKeepTheirLast46Characters) {
    EXPECT_EQ(importClipName({}, 1, QStringLiteral("/p/Dog.jpg")), QStringLiteral("Dog.jpg"));
    // 54 characters: the last 46 are 42 times x and ".jpg", so the cut falls at the front and the
    // extension survives.
    const QString longName = QString(50, u'x') + QStringLiteral(".jpg");
    // A root of blanks counts as no root.
    EXPECT_EQ(importClipName(QStringLiteral(" "), 1, QStringLiteral("/p/") + longName), longName.right(46));
    EXPECT_EQ(importClipName(QStringLiteral("Trip"), 12, QStringLiteral("/p/a.jpg")),
              QStringLiteral("Trip 012"));
}

TEST_F(PictureImportTest, TheFreeCellsAndTheCounting) {
    struct Case {
        const char* what;
        int lastClip;  // -1: an empty sheet
        int pictures;
        int freeCells;
        QString offer;
        // Counting stops one past the free cells, which is enough to know that there are too many.
        int counted;
        bool enabled;
        bool note;
    };
    // With three free cells and ten pictures the count ends at 4, so Import stays off and the note
    // shows. With one free cell and one picture the count equals the room, so Import is on. A
    // count of 0 turns Import off without the note.
    const Case cases[] = {
        {"an empty sheet", -1, 2, 533, "You can import up to 533 images to this sheet.", 2, true, false},
        {"a clip in the last cell", 532, 2, 0, "This Sheet is now full.", 1, false, true},
        {"three free cells and ten pictures", 529, 10, 3, "You can import up to 3 images to this sheet.", 4,
         false, true},
        {"one free cell", 531, 1, 1, "You can import one images to this sheet.", 1, true, false},
        {"a folder without pictures", 10, 0, 522, "You can import up to 522 images to this sheet.", 0, false,
         false},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh sheet and folder before import() looks for free cells. The host
        // is not reset, so its counts pile up and only the last one belongs to the row.
        files = testing::FakeFileSystem();
        cells = SheetDouble();
        SetUp();
        if (c.lastClip >= 0) lastClipIn(c.lastClip);
        pictures(c.pictures);
        PictureImport importing = import();
        EXPECT_EQ(int(importing.cells().free.size()), c.freeCells) << c.what;
        EXPECT_EQ(slotsText(c.freeCells), c.offer) << c.what;
        // Breaking off at the limit still returns true; false is what a stopped count gives.
        ASSERT_TRUE(importing.countFolder(folder)) << c.what;
        EXPECT_EQ(importing.count(), c.counted) << c.what;
        EXPECT_EQ(importing.importEnabled(), c.enabled) << c.what;
        EXPECT_EQ(importing.tooMany(), c.note) << c.what;
        EXPECT_EQ(host.counts.back(), countText(c.counted)) << c.what;
    }
    EXPECT_EQ(countText(1), QStringLiteral("There is one importable image file in this folder."));
    EXPECT_EQ(countText(0), QStringLiteral("There are no importable image files in this folder."));
}

TEST_F(PictureImportTest, ACellWithFilesIsSkippedAndFilesAddedAfterTheCountingStopAtTheLastCell) {
    // Leaves cells 529 to 532 after the last clip. The lone Group.530 below is enough to take that
    // cell out, without a Thumb file.
    lastClipIn(528);
    // Cell 530 has an empty caption but its files exist.
    files.addFile(sheet + QStringLiteral("/Group.530"), "kept");
    pictures(3);
    PictureImport importing = import();
    EXPECT_EQ(importing.cells().free, (std::vector<int>{529, 531, 532}));
    ASSERT_TRUE(importing.countFolder(folder));
    ASSERT_TRUE(importing.importEnabled());
    // Two more pictures arrive before "Import".
    files.addFile(folder + QStringLiteral("/p90.jpg"), encoded({30, 20}, Qt::red, "JPG"));
    // Five pictures now meet three cells, although the count saw only three. The import has to
    // check the room again as it writes, and reports 5 - 3 = 2 left over.
    files.addFile(folder + QStringLiteral("/p91.jpg"), encoded({30, 20}, Qt::red, "JPG"));
    EXPECT_EQ(importing.importFiles({}), 3);
    EXPECT_EQ(files.contents(sheet + QStringLiteral("/Group.530")), QByteArray("kept"));
    EXPECT_FALSE(files.exists(sheet + QStringLiteral("/Thumb.530")));
    for (int cell : {529, 531, 532}) EXPECT_TRUE(files.exists(sheet + QStringLiteral("/Group.%1").arg(cell)));
    EXPECT_EQ(host.messages,
              QStringList{QStringLiteral("2 files could not be imported: the sheet is full.")});
}

TEST_F(PictureImportTest, StopEndsTheCountingAndTheImport) {
    lastClipIn(0);
    pictures(6);
    PictureImport importing = import();
    int seen = 0;
    // The second pass of events stops the count early. A stopped count must leave no partial
    // number behind, or Import could be enabled for a folder only half looked at.
    host.onEvents = [&] {
        if (++seen == 2) importing.stop();
    };
    EXPECT_FALSE(importing.countFolder(folder));
    EXPECT_EQ(importing.count(), 0);
    EXPECT_FALSE(importing.importEnabled());
    host.onEvents = nullptr;
    // A new count clears the earlier stop and runs to its end.
    ASSERT_TRUE(importing.countFolder(folder));
    seen = 0;
    host.onEvents = [&] {
        if (++seen == 2) importing.stop();
    };
    // The stop comes during the second picture, which is still finished: cells 1 and 2 are filled
    // and cell 3 stays empty.
    EXPECT_EQ(importing.importFiles({}), 2);
    EXPECT_FALSE(importing.running());
    EXPECT_FALSE(files.exists(sheet + QStringLiteral("/Group.3")));
}

}  // namespace
}  // namespace ovanta::picture_browser
