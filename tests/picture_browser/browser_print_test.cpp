/*
 * Drives the print layout panel of the folder and sheet browsers in a real window over fake files,
 * printing to PDF. A test opens a browser, brings up the panel from the single view or the
 * thumbnails, and drops the picture on a position. Two states are followed through the ways of
 * leaving the panel: the picture waiting to be placed (PrintSizer) and the pictures already in the
 * positions. The helpers share one window, so open() or openSheet() comes before frame(),
 * positions() or key().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/formats/twips.h"
#include "doubles/fake_file_system.h"
#include "graphics_editor/print_frame.h"
#include "picture_browser/browser_host_double.h"
#include "support/x11_receiver_process.h"  // waitUntil
#include "picture_browser/browser_test_steps.h"
#include "support/full_disk.h"

namespace ovanta::picture_browser {
namespace {

using ovanta::testing::waitUntil;

// Sends a release with no press before it, at the widget's middle. The buttons argument is
// NoButton because at a release the left button is no longer held.
void releaseOn(QWidget* widget) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class BrowserPrint : public ::testing::Test {
protected:
    void SetUp() override {
        files.addFolder(data);
        // The pictures are told apart by their widths: 40, 50, 60.
        int i = 0;
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            files.addFile(QStringLiteral("/pics/") + QString::fromLatin1(name), jpegOf({40 + 10 * i++, 30}, Qt::darkBlue));
    }
    void TearDown() override { closeWindow(); }
    // Waits until the QPointer turns null, since the window goes some time after close() returns
    // and must be gone before files and host are destroyed. With no window open it does nothing,
    // so a test may call it itself ahead of TearDown.
    void closeWindow() {
        if (window) {
            window->close();
            waitUntil([&] { return window.isNull(); });
        }
    }
    // Returns once both the page and the listing are done, so the cell numbers the tests use are
    // settled: cell 1 is a.jpg, 40 wide, and cell 3 is c.jpg, 60 wide. EXPECT is used because a
    // gtest ASSERT cannot stand in a function that returns a value.
    PictureBrowserWindow* open() {
        PictureBrowserModel::Opening opening;
        opening.kind = BrowserKind::Folder;
        opening.folder = QStringLiteral("/pics");
        window = new PictureBrowserWindow(files, host, opening);
        window->slideIniFolder = data;
        window->resize(900, 650);
        window->show();
        window->startListing();
        EXPECT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
        return window;
    }
    // The sheet browser on a sheet of one picture clip, 48 x 36 unless told.
    PictureBrowserWindow* openSheet(const QByteArray& picture = jpegOf({48, 36}, Qt::darkBlue)) {
        // The thumbnail and the full picture differ in size, so a test can tell which of the two
        // files a placed picture came from.
        files.addFile(QStringLiteral("/s/Thumb.4"), jpegOf({20, 10}, Qt::darkBlue));
        files.addFile(QStringLiteral("/s/Group.4"), picture);
        host.sheet.names = {{4, "A photo"}};
        PictureBrowserModel::Opening opening;
        opening.kind = BrowserKind::Sheet;
        opening.folder = QStringLiteral("/s");
        window = new PictureBrowserWindow(files, host, opening, &host.sheet);
        window->resize(900, 650);
        window->show();
        window->startListing();
        EXPECT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
        return window;
    }
    void key(int k) { pressKeyIn(window, k); }
    graphics_editor::PrintFrame& frame() { return *window->printPanel()->frame(); }
    // Still readable after the panel is hidden; several tests look at the positions only then.
    const graphics_editor::PrintPositions& positions() { return window->printPanel()->layout().positions(); }

    testing::FakeFileSystem files;
    HostDouble host;
    QString data = QStringLiteral("/data/");
    QPointer<PictureBrowserWindow> window;
};

// Cell 1 (40 wide) goes to position 3, then ">" steps to cell 2 (50 wide), which goes to position
// 4. The two widths show that the step changed only the picture to place.
TEST_F(BrowserPrint, SteppingWithThePanelOpenPlacesTheNextPictureWhileTheEarlierStays) {
    open();
    window->openSingleView(1);
    ASSERT_TRUE(window->singleViewShown());
    EXPECT_EQ(window->PrintBtn->text(), QStringLiteral("Print &Layout"));
    EXPECT_EQ(window->PrintBtn->toolTip(), QStringLiteral(" Add picture to print layout "));
    window->PrintBtn->click();
    ASSERT_TRUE(window->printPanelShown());
    // Beside the control panel, which stays.
    EXPECT_TRUE(window->ControlFrame->isVisible());
    EXPECT_EQ(frame().y(), window->ControlFrame->y());
    EXPECT_FALSE(frame().geometry().intersects(window->ControlFrame->geometry()));
    EXPECT_EQ(frame().PrintItBtn->text(), QStringLiteral("Print No&w"));

    releaseOn(frame().Sprint[3]);
    window->Btn[1]->click();  // ">"
    EXPECT_TRUE(window->printPanelShown());
    releaseOn(frame().Sprint[4]);
    EXPECT_EQ(positions().picture(3).width(), 40);
    EXPECT_EQ(positions().picture(4).width(), 50);

    // Both on one sheet.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    host.printer.printer_.setOutputFormat(QPrinter::PdfFormat);
    // Answers the print's question for a file name. The file is looked for straight after the
    // click, so printing must be finished when click() returns.
    host.printDialogs.scriptSaves({pdf});
    frame().PrintItBtn->click();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_FALSE(window->printPanelShown());
    EXPECT_TRUE(window->ControlFrame->isVisible());
    // "Print Now" keeps the picture to place.
    EXPECT_FALSE(window->printPanel()->layout().PrintSizer.isNull());
}

// Cell 2 is 50 wide. After the cancel, PrintSizer is empty while position 0 still reports 50, and
// the focus is back on the button that opened the panel.
TEST_F(BrowserPrint, HideLayoutEmptiesThePictureToPlaceAndThePositionsKeepTheirs) {
    open();
    window->openSingleView(2);
    window->PrintBtn->click();
    releaseOn(frame().Sprint[0]);
    frame().PrintCancelBtn->click();
    EXPECT_FALSE(window->printPanelShown());
    EXPECT_TRUE(window->printPanel()->layout().PrintSizer.isNull());
    EXPECT_EQ(positions().picture(0).width(), 50);
    EXPECT_EQ(window->PrintBtn, QApplication::focusWidget());
}

// Unlike the cancel button, and unlike Esc in the thumbnails, this way out leaves PrintSizer
// filled.
TEST_F(BrowserPrint, EscInTheSingleViewHidesThePanelAndKeepsThePicture) {
    open();
    window->openSingleView(1);
    window->PrintBtn->click();
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->printPanelShown());
    EXPECT_TRUE(window->singleViewShown());
    EXPECT_FALSE(window->printPanel()->layout().PrintSizer.isNull());
}

TEST_F(BrowserPrint, FromTheThumbnailsThePanelLiesAtTheCornerAndEnterActsOnTheFocusedCellOnly) {
    open();
    window->model().markCell(3, true);
    ASSERT_NE(window->ThumbPrintBtn, nullptr);
    window->ThumbPrintBtn->click();
    ASSERT_TRUE(window->printPanelShown());
    const int corner = core::twipsToPixel(60);
    EXPECT_EQ(frame().pos(), QPoint(corner, corner));
    EXPECT_EQ(QApplication::focusWidget(), frame().Picture1[1]);
    EXPECT_EQ(window->printPanel()->layout().PrintSizer.width(), 60);

    // Position 3 is checked while cell 7 has the focus, so an Enter acting on the wrong cell would
    // show. The key must also neither close the panel nor bring up the single view.
    frame().Picture1[7]->setFocus();
    key(Qt::Key_Return);
    EXPECT_FALSE(positions().selected(3));
    EXPECT_TRUE(window->printPanelShown());
    EXPECT_FALSE(window->singleViewShown());

    key(Qt::Key_Q);  // the first quarter cell takes the focus
    EXPECT_EQ(QApplication::focusWidget(), frame().Picture1[3]);
    key(Qt::Key_Return);
    EXPECT_TRUE(positions().selected(3));
    EXPECT_EQ(positions().picture(3).width(), 60);
    key(Qt::Key_Return);  // and clears it again
    // With position 3 cleared again, position 0 counts as the selected one.
    EXPECT_FALSE(positions().selected(3));
    EXPECT_TRUE(positions().selected(0));

    key(Qt::Key_P);
    EXPECT_EQ(QApplication::focusWidget(), frame().PrintItBtn);
    key(Qt::Key_E);
    EXPECT_EQ(QApplication::focusWidget(), frame().PrintSetupBtn);
    // Esc in the thumbnails empties the picture to place.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->printPanelShown());
    EXPECT_TRUE(window->printPanel()->layout().PrintSizer.isNull());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BrowserPrint, AFileThatIsNoPictureOpensNoPanel) {
    // Added before open(), because the listing reads the folder then. The file is still listed, as
    // the count of 4 shows; the refusal comes only when it is to be printed, with one exclamation
    // and no panel.
    files.addFile(QStringLiteral("/pics/d.jpg"), QByteArray("not a picture at all"));
    open();
    ASSERT_EQ(window->model().count(), 4);
    window->model().markCell(4, true);
    window->ThumbPrintBtn->click();
    EXPECT_FALSE(window->printPanelShown());
    EXPECT_EQ(host.exclamations, 1);
}

TEST_F(BrowserPrint, TheSheetBrowserPlacesAClipsPictureFromItsFilesAndTakesTheSetUpFromT) {
    openSheet();
    ASSERT_EQ(window->model().count(), 1);
    window->model().markCell(1, true);
    window->ThumbPrintBtn->click();
    ASSERT_TRUE(window->printPanelShown());
    // 48 x 36 is the size of Group.4; the thumbnail's 20 x 10 here would mean the wrong file was
    // read.
    EXPECT_EQ(window->printPanel()->layout().PrintSizer.size(), QSize(48, 36));
    EXPECT_EQ(frame().PrintSetupBtn->text(), QStringLiteral("Printer Se&tup"));
    // Cleared first, so that the true expected at the end must have been set by the steps in
    // between.
    host.swallow = false;
    key(Qt::Key_T);
    EXPECT_EQ(QApplication::focusWidget(), frame().PrintSetupBtn);
    frame().PrintSetupBtn->click();
    EXPECT_EQ(host.printer.setUps, 1);
    EXPECT_TRUE(host.swallow);
}

TEST_F(BrowserPrint, APrintThatCannotBeWrittenWholeIsSaidInBothBrowsersAndTheNextPrintIsWhole) {
    QByteArray picture;
    QBuffer buffer(&picture);
    // Noise hardly compresses, which keeps the printed file large enough to run into the size
    // limit set below; a picture of one colour could fit under it.
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && testing::noise(400, 300).save(&buffer, "BMP"));
    files.addFile(QStringLiteral("/pics/z.bmp"), picture);
    // Both browsers print with the one printer of the run, one after the other.
    for (const BrowserKind kind : {BrowserKind::Folder, BrowserKind::Sheet}) {
        SCOPED_TRACE(kind == BrowserKind::Folder ? "the folder browser" : "the sheet browser");
        kind == BrowserKind::Folder ? open() : openSheet(picture);
        // z.bmp sorts behind the three JPEGs and so is cell 4 of the folder; the sheet has a
        // single clip, cell 1.
        window->model().markCell(kind == BrowserKind::Folder ? 4 : 1, true);
        window->ThumbPrintBtn->click();
        ASSERT_TRUE(window->printPanelShown());
        releaseOn(frame().Sprint[0]);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        host.printer.printer_.setOutputFormat(QPrinter::PdfFormat);
        // One answer for the print that fails and one for the print after it, both to the same
        // path.
        host.printDialogs.scriptSaves({pdf, pdf});
        // The host outlives both passes of the loop. Cleared here, the count of 1 at the end means
        // this pass's failure message and none from the second print.
        host.printMessages.clearShown();
        {
            // The inner block ends the limit's life before the folder is checked and before the
            // second print.
            testing::FileSizeLimit fullDisk(testing::kFullDiskBytes);
            frame().PrintItBtn->click();
        }
        EXPECT_EQ(host.printMessages.shownTexts().join(u'|').toStdString(), "The page could not be printed.");
        // A failed print must leave neither a partial PDF nor a helper file behind.
        EXPECT_EQ(testing::folderNames(folder.path()).join(u'|').toStdString(), "");

        window->ThumbPrintBtn->click();
        frame().PrintItBtn->click();
        EXPECT_TRUE(testing::isWholePdf(pdf));
        EXPECT_EQ(host.printMessages.shown().size(), 1);
        closeWindow();
    }
}

TEST_F(BrowserPrint, WithoutRoomOnTheRightThePanelLiesLeftOfTheControlPanel) {
    open();
    window->openSingleView(1);
    // Leaves 4 pixels to the right of the control panel, too few for the print panel. The move
    // comes before the click because the panel takes its place from where the control panel stands
    // when it is shown.
    window->ControlFrame->move(window->width() - window->ControlFrame->width() - 4, 20);
    window->PrintBtn->click();
    ASSERT_TRUE(window->printPanelShown());
    EXPECT_EQ(frame().y(), 20);
    EXPECT_LT(frame().geometry().right(), window->ControlFrame->x());
}

}  // namespace
}  // namespace ovanta::picture_browser
