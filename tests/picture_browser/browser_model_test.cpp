/*
 * Drives PictureBrowserModel without a window or a running timer, with the test playing the part
 * of the event loop. LoadList walks the folder or sheet and lets events through as it goes, which
 * is where a test can cancel or ask to close. Changing the page or the scale only requests the
 * page timer, and the new page exists after the test calls pageTimerTick. RecordingHost keeps the
 * messages, notices and close requests that the model sends out. The sheet tests also give the
 * model a SheetDouble, which supplies the captions and the state being watched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <QBuffer>
#include <QImage>

#include "doubles/fake_file_system.h"
#include "picture_browser/browser_model.h"
#include "picture_browser/sheet_double.h"

namespace ovanta::picture_browser {
namespace {

class RecordingHost : public BrowserModelHost {
public:
    // Runs from inside the model's own walk, so a test can act while LoadList has not yet
    // returned.
    std::function<void()> onEvents;
    QStringList messages;
    int closeSoonCalls = 0;
    int pageTimerStarts = 0;
    int noticeCount = 0;  // the counter the notice shows; 0 while it was never shown
    bool noticeOpen = false;
    bool noticeClosesLater = false;
    bool cancelled = false;
    int eventTurns = 0;

    void letEventsThrough() override {
        // Counted before the callback, so a callback waiting for turn 50 sees 50 during that turn.
        ++eventTurns;
        if (onEvents) onEvents();
    }
    void showMessage(const QString& text) override { messages << text; }
    void closeSoon() override { ++closeSoonCalls; }
    // Nothing ticks by itself; a test that expects a page must call pageTimerTick.
    void startPageTimer() override { ++pageTimerStarts; }
    void pageStarted() override {}
    void cellBuilt(int) override {}
    void showListingNotice(int count) override {
        // Each call overwrites the last count, so after the listing this holds the final number
        // shown.
        noticeCount = count;
        noticeOpen = true;
    }
    bool listingNoticeCancelled() override { return cancelled; }
    void closeListingNotice() override { noticeOpen = false; }
    // Only noted: noticeOpen stays true, which lets a test tell a delayed closing from an
    // immediate one.
    void closeListingNoticeLater() override { noticeClosesLater = true; }
};

void addPictures(testing::FakeFileSystem& files, const QString& folder, int count) {
    // Four digits with leading zeros make the order of names the order of numbers. Counting starts
    // at 0, so the 201st picture is p0200.bmp. The content "x" is no readable image, yet such a
    // file still takes up a cell.
    for (int i = 0; i < count; ++i)
        files.addFile(folder + QStringLiteral("p%1.bmp").arg(i, 4, 10, QChar(u'0')), "x");
}

PictureBrowserModel::Opening folderOpening(const QString& folder, bool subFolders = false) {
    PictureBrowserModel::Opening opening;
    opening.folder = folder;
    opening.subFolders = subFolders;
    return opening;
}

TEST(FolderBrowserModel, PagesOfAFolderAndTheNoticeFromThe201stPicture) {
    const struct {
        int pictures, pages;
        bool notice;
    } cases[] = {{1, 1, false}, {200, 1, false}, {201, 2, true}, {250, 2, true}};
    // A page holds 200 cells. With 201 pictures the second page and the notice both appear, and
    // the first page still loads only 200.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        testing::FakeFileSystem files;
        addPictures(files, QStringLiteral("/pics/"), c.pictures);
        RecordingHost host;
        PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
        model.LoadList();
        EXPECT_EQ(model.count(), c.pictures);
        EXPECT_EQ(model.pageCount(), c.pages);
        EXPECT_EQ(model.pageLabel(), QStringLiteral("Sheet 1 of %1").arg(c.pages));
        EXPECT_EQ(model.nextEnabled(), c.pages > 1);
        EXPECT_FALSE(model.previousEnabled());
        EXPECT_EQ(host.noticeCount, c.notice ? c.pictures : 0);
        EXPECT_EQ(host.noticeClosesLater, c.notice);
        EXPECT_EQ(model.loadedCells(), std::min(c.pictures, 200));
        EXPECT_TRUE(model.listingDone() && model.pageDone());
        EXPECT_EQ(model.markedCell(), 1);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(FolderBrowserModel, NextSheetBuildsTheSecondPageAfterTheTimer) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 250);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
    model.LoadList();
    // This only asks for the timer; the page is built by the tick that follows.
    model.changePage(+1);
    EXPECT_EQ(host.pageTimerStarts, 1);
    model.pageTimerTick();
    EXPECT_EQ(model.pageLabel(), QStringLiteral("Sheet 2 of 2"));
    EXPECT_EQ(model.loadedCells(), 50);
    // The index runs on across pages: the first cell of page 2 is 200 + 1, and the remaining 250 -
    // 200 = 50 pictures fill that page.
    EXPECT_EQ(model.currentIndex(), 201);
    EXPECT_TRUE(model.previousEnabled());
    EXPECT_FALSE(model.nextEnabled());
    EXPECT_EQ(model.fileNameLabel(), QStringLiteral(" /pics/p0200.bmp "));
}

TEST(FolderBrowserModel, AnotherScaleBuildsThePageAgainAtItsCellSize) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 3);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
    model.LoadList();
    ASSERT_EQ(model.cellPicture(1).size(), QSize(216, 144));
    // The cell grows from 216 x 144 to 324 x 216, which is 1.5 times each side. As with a page
    // change, the cells are rebuilt only at the tick.
    model.setScale(1.5);
    EXPECT_EQ(host.pageTimerStarts, 1);
    model.pageTimerTick();
    EXPECT_EQ(model.loadedCells(), 3);
    EXPECT_EQ(model.cellPicture(3).size(), QSize(324, 216));
    EXPECT_EQ(model.markedCell(), 1);
}

TEST(FolderBrowserModel, CancelOnTheNoticeKeepsWhatWasListed) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 500);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
    host.onEvents = [&] {
        // Set from within the walk once the notice has reached 350. The listing stops there and
        // keeps those 350, which make two pages, and the notice is closed at once.
        if (host.noticeCount == 350) host.cancelled = true;
    };
    model.LoadList();
    EXPECT_EQ(model.count(), 350);
    EXPECT_EQ(model.pageCount(), 2);
    EXPECT_FALSE(host.noticeOpen);
}

TEST(FolderBrowserModel, EmptyAndUnreadableFoldersSayWhyAndClose) {
    const struct {
        const char* name;
        bool subFolders;
        bool chosenUnreadable;
        const char* message;
    } cases[] = {
        {"empty", false, false, kNoPictureFiles},
        {"empty with sub-folders", true, false, kNoPictureFiles},
        {"unreadable", false, true, kNoPermission},
        {"unreadable with sub-folders", true, true, kNoPermission},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeFileSystem files;
        files.addFolder(QStringLiteral("/pics"));
        // Not a picture, so the folder still counts as empty although it holds a file.
        files.addFile(QStringLiteral("/pics/readme.txt"), "x");
        if (c.chosenUnreadable) {
            // There is a picture to find here, so the message has to come from the refused listing
            // and not from an empty result. Both listing operations fail, which covers the cases
            // with and without sub-folders.
            files.addFile(QStringLiteral("/pics/a.jpg"), "x");
            files.failAlways(testing::FileOp::List, QString(), platform::FileError::AccessDenied);
            files.failAlways(testing::FileOp::ListItems, QString(), platform::FileError::AccessDenied);
        }
        RecordingHost host;
        PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics"), c.subFolders));
        model.LoadList();
        EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(host.closeSoonCalls, 1);
        EXPECT_EQ(model.count(), 0);
        // With the walk over there is nothing to wait for, so the close is granted.
        EXPECT_TRUE(model.closeRequested(false));
    }
}

TEST(FolderBrowserModel, ASkippedSubFolderIsReportedAfterTheListing) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 3);
    addPictures(files, QStringLiteral("/pics/locked/"), 3);
    // The failure is set for the path with and without its final slash, so it applies however the
    // walk spells the folder.
    files.failAlways(testing::FileOp::ListItems, QStringLiteral("/pics/locked/"),
                     platform::FileError::AccessDenied);
    files.failAlways(testing::FileOp::ListItems, QStringLiteral("/pics/locked"),
                     platform::FileError::AccessDenied);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics"), true));
    model.LoadList();
    EXPECT_EQ(model.count(), 3);
    EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(kFoldersSkipped)});
    // A skipped sub-folder is reported but does not end the browser, as the three pictures of the
    // folder above it were listed.
    EXPECT_EQ(host.closeSoonCalls, 0);
    EXPECT_EQ(model.loadedCells(), 3);
}

TEST(FolderBrowserModel, ACloseDuringTheWalkWaitsForTheWalkToStop) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 300);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
    bool refused = false;
    host.onEvents = [&] {
        // Asked in the middle of the walk, the close is refused and remembered; the model calls
        // closeSoon itself once the walk has stopped.
        if (host.eventTurns == 50) refused = !model.closeRequested(false);
    };
    model.LoadList();
    EXPECT_TRUE(refused);
    EXPECT_EQ(host.closeSoonCalls, 1);
    // The bound leaves some room after turn 50 but is far below 300, so the walk must stop soon
    // after the request. No page is built for a browser about to close, and the short listing is
    // not reported as a folder without pictures.
    EXPECT_LT(model.count(), 60);
    EXPECT_EQ(model.loadedCells(), 0);
    EXPECT_TRUE(model.closeRequested(false));
    EXPECT_TRUE(host.messages.isEmpty());
}

// Pictures that tell apart which cell shows which file.
void addColouredPictures(testing::FakeFileSystem& files, const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        QImage image(4, 4, QImage::Format_RGB32);
        // Red counts 0 to 255 and green goes up by 60 after each full round: picture 201 has i =
        // 200 and gets (200, 0, 90), while i = 256 would give (0, 60, 90). BMP keeps these colours
        // exactly, so two different files never compare equal at the counts used here.
        image.fill(QColor::fromRgb(i % 256, (i / 256) * 60, 90));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        files.addFile(folder + QStringLiteral("p%1.bmp").arg(i + 1, 4, 10, QChar(u'0')), bytes);
    }
}

// Expects the model to be on page 1, where LoadList leaves it, because changePage takes a step and
// not a page number.
void showPage(PictureBrowserModel& model, int page) {
    if (page == 1) return;
    model.changePage(page - 1);
    model.pageTimerTick();
}

// A delete changes list, cells and pages in place; they must equal what a fresh listing of the
// folder without the file shows.
TEST(FolderBrowserModel, ADeleteLeavesThePageAsAFreshListingWouldShowIt) {
    using Removal = PictureBrowserModel::Removal;
    // Positions count through the whole list, so 210 is the tenth cell of page 2. The mark stays
    // at its position when another picture moves into it, as with 200 of 205; when none follows,
    // it falls back by one, as from 150 to 149. Only the case that empties page 2 needs another
    // page built.
    const struct {
        const char* what;
        int pictures, page, position;
        Removal removal;
        int page_after, loaded, current;
    } cases[] = {
        {"the last of a full page pulls the next page's first into cell 200", 205, 1, 200, Removal::InPlace, 1,
         200, 200},
        {"a cell inside a full page", 205, 1, 5, Removal::InPlace, 1, 200, 5},
        {"the last picture of a part page", 150, 1, 150, Removal::InPlace, 1, 149, 149},
        {"a cell of the last page", 250, 2, 210, Removal::InPlace, 2, 49, 210},
        {"a full last page with nothing after it", 200, 1, 17, Removal::InPlace, 1, 199, 17},
        {"the only picture of the last page builds the page before it", 201, 2, 201, Removal::PageBuilding, 1,
         200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakeFileSystem files;
        addColouredPictures(files, QStringLiteral("/pics/"), c.pictures);
        RecordingHost host;
        PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
        model.LoadList();
        showPage(model, c.page);
        ASSERT_TRUE(model.markCell(cellOf(c.position), true));
        // Positions start at 1 and the list at 0. The path is copied here because removeEntry
        // changes the list.
        const QString deleted = model.list()[std::size_t(c.position - 1)].path;
        // Taken from the file system as well, so that the fresh model below lists the folder
        // without it.
        files.removeFile(deleted);

        // showPage may already have started the timer once, so only starts caused by the delete
        // are counted.
        const int timerStartsBefore = host.pageTimerStarts;
        EXPECT_EQ(model.removeEntry(c.position, false), c.removal);
        const int timerStarts = host.pageTimerStarts - timerStartsBefore;
        // A delete handled in place has its cells ready at once; only a page being built waits for
        // the tick.
        if (c.removal == Removal::PageBuilding) model.pageTimerTick();
        EXPECT_EQ(model.count(), c.pictures - 1);
        EXPECT_EQ(model.page(), c.page_after);
        EXPECT_EQ(model.loadedCells(), c.loaded);
        EXPECT_EQ(model.currentIndex(), c.current);
        EXPECT_EQ(model.markedCell(), cellOf(c.current));
        EXPECT_EQ(timerStarts > 0, c.removal == Removal::PageBuilding);
        EXPECT_TRUE(host.messages.isEmpty());

        RecordingHost freshHost;
        PictureBrowserModel fresh(files, freshHost, folderOpening(QStringLiteral("/pics")));
        fresh.LoadList();
        showPage(fresh, c.page_after);
        EXPECT_EQ(model.list(), fresh.list());
        EXPECT_EQ(model.pageCount(), fresh.pageCount());
        EXPECT_EQ(model.pageLabel(), fresh.pageLabel());
        // Must hold before the loop, which reads cells up to this number. Comparing the pictures
        // cell by cell finds a cell that was not moved up, which the counts alone would miss.
        ASSERT_EQ(model.loadedCells(), fresh.loadedCells());
        for (int n = 1; n <= fresh.loadedCells(); ++n)
            ASSERT_EQ(model.cellPicture(n), fresh.cellPicture(n)) << "cell " << n;
    }
}

TEST(FolderBrowserModel, DeletingTheLastPictureSaysSoAndCloses) {
    testing::FakeFileSystem files;
    addPictures(files, QStringLiteral("/pics/"), 1);
    RecordingHost host;
    PictureBrowserModel model(files, host, folderOpening(QStringLiteral("/pics")));
    model.LoadList();
    // No page is left to show, so the model answers as for an empty folder: the same message and
    // one request to close.
    EXPECT_EQ(model.removeEntry(1, false), PictureBrowserModel::Removal::Closing);
    EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(kNoPictureFiles)});
    EXPECT_EQ(host.closeSoonCalls, 1);
    EXPECT_EQ(model.loadedCells(), 0);
    EXPECT_TRUE(model.closeRequested(false));
}

class SheetBrowserModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        QByteArray jpeg;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        // Clip 2 is a JPEG followed by 511 spaces and clip 5 is the same JPEG without them; both
        // must count as pictures. Clip 6 has the same tail after plain text, so the tail cannot be
        // what marks a picture.
        files.addFile(QStringLiteral("/s/Thumb.2"), jpeg + QByteArray(511, ' '));
        files.addFile(QStringLiteral("/s/Thumb.5"), jpeg);
        files.addFile(QStringLiteral("/s/Thumb.6"), QByteArray("text clip") + QByteArray(511, ' '));
        // The keys are the numbers that end the Thumb file names, which is how a caption finds its
        // clip.
        cells.names = {{2, "Two"}, {5, "Five"}, {6, "Text"}};
        opening.kind = BrowserKind::Sheet;
        opening.folder = QStringLiteral("/s");
    }
    testing::FakeFileSystem files;
    // The model gets a pointer to this, so it must live longer than the model.
    SheetDouble cells;
    RecordingHost host;
    PictureBrowserModel::Opening opening;
};

TEST_F(SheetBrowserModelTest, ListsThePictureClipsWithTheirCaptions) {
    PictureBrowserModel model(files, host, opening, &cells);
    model.LoadList();
    // Three files but two entries, since the text clip is left out.
    ASSERT_EQ(model.count(), 2);
    EXPECT_EQ(model.list()[1].caption, QStringLiteral("Five"));
    EXPECT_EQ(model.cellPicture(1).size(), QSize(332, 227));
    EXPECT_EQ(model.fileNameLabel(), QStringLiteral(" Sheet 1  Two "));
    // Takes the number of the clip, not its place in the list: clip 5 is the second entry and
    // marks cell 2. Clip 6 exists on the sheet but is not listed, so it cannot be reached.
    EXPECT_TRUE(model.GotoThisPic(5));
    EXPECT_EQ(model.markedCell(), 2);
    EXPECT_FALSE(model.GotoThisPic(6));
}

TEST_F(SheetBrowserModelTest, ASheetOfTextClipsSaysSoAndCloses) {
    files.removeFile(QStringLiteral("/s/Thumb.2"));
    files.removeFile(QStringLiteral("/s/Thumb.5"));
    PictureBrowserModel model(files, host, opening, &cells);
    model.LoadList();
    EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(kNoPictureClips)});
    EXPECT_EQ(host.closeSoonCalls, 1);
}

TEST_F(SheetBrowserModelTest, DeletingTheLastClipNamesWhereItWasDeleted) {
    const struct {
        bool panel;
        const char* message;
    } cases[] = {{false, kNoPictureClips}, {true, kNoPictureFilesOnSheet}};
    // Both passes use the same files, and the second finds both clips again: removeEntry takes a
    // clip out of the model's list and leaves its file alone.
    for (const auto& c : cases) {
        RecordingHost deleteHost;
        PictureBrowserModel model(files, deleteHost, opening, &cells);
        model.LoadList();
        EXPECT_EQ(model.removeEntry(1, c.panel), PictureBrowserModel::Removal::InPlace);
        EXPECT_EQ(model.list()[0].caption, QStringLiteral("Five"));
        EXPECT_FALSE(model.sheetWatchSaysClose()) << "the deleted clip is no longer watched";
        // The same position as before, because clip 5 moved up to 1 when clip 2 was removed.
        EXPECT_EQ(model.removeEntry(1, c.panel), PictureBrowserModel::Removal::Closing);
        EXPECT_EQ(deleteHost.messages, QStringList{QString::fromLatin1(c.message)});
    }
}

TEST_F(SheetBrowserModelTest, TheWatchClosesOnASheetSwitchARenameOrTheEditor) {
    const std::function<void(SheetDouble&)> changes[] = {
        [](SheetDouble& c) { c.current = 3; },
        [](SheetDouble& c) { c.names[5] = "Renamed"; },
        [](SheetDouble& c) { c.editor = true; },
    };
    for (const auto& change : changes) {
        // A copy for each pass, so that one change does not carry over into the next.
        SheetDouble sheet = cells;
        RecordingHost watchHost;
        PictureBrowserModel model(files, watchHost, opening, &sheet);
        model.LoadList();
        EXPECT_FALSE(model.sheetWatchSaysClose());
        // Clip 6 is not in the list, so its new name must not close the browser, while a new name
        // for the listed clip 5 must.
        sheet.names[6] = "An unlisted text clip renamed";
        EXPECT_FALSE(model.sheetWatchSaysClose());
        change(sheet);
        EXPECT_TRUE(model.sheetWatchSaysClose());
        // The two earlier checks that found nothing must not have asked for a close.
        EXPECT_EQ(watchHost.closeSoonCalls, 1);
    }
}

}  // namespace
}  // namespace ovanta::picture_browser
