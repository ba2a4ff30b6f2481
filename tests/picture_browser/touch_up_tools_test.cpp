/*
 * Drives the touch-up tools (crop, red-eye removal, photo enhancement, turning and Save As) inside
 * a real browser window, over an in-memory file system and a host double that supplies the answers
 * to questions. A test first adds encoded pictures to the files, then calls open(), which lists
 * the folder and shows one picture, and then calls the tool's handlers directly. Switches on the
 * host, such as turnFails or saveCrop, must be set before the handler that asks for them. Results
 * are read back from the stored bytes, the browser's list and the visible panels. Pixels that went
 * through JPEG are compared with wide margins because the format is lossy.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>

#include "core/formats/clip_description.h"
#include "core/store/picture_encoding.h"
#include "doubles/fake_file_system.h"
#include "picture_browser/browser_host_double.h"
#include "picture_browser/touch_up_tools.h"
#include "support/x11_receiver_process.h"  // waitUntil
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

using ovanta::testing::waitUntil;

QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Owns the files and the host that the window and the tools are built on. They are destroyed after
// TearDown(), so the window has to be gone by then.
class TouchUpToolsTest : public ::testing::Test {
protected:
    void SetUp() override { files.addFolder(QStringLiteral("/data")); }
    void TearDown() override {
        if (window) {
            window->close();
            // close() alone is not enough: the QPointer turns null only when the window object is
            // destroyed, and that may need the event loop to run.
            waitUntil([&] { return window.isNull(); });
        }
    }
    // Returns void because ASSERT_TRUE requires it; a failed wait leaves only this helper, not the
    // calling test. The position counts from 1, while the model's list() is indexed from 0.
    void open(BrowserKind kind, const QString& folder, int position = 1) {
        PictureBrowserModel::Opening opening;
        opening.kind = kind;
        opening.folder = folder;
        window = new PictureBrowserWindow(files, host, opening,
                                          kind == BrowserKind::Sheet ? &host.sheet : nullptr);
        tools = new TouchUpTools(*window, files, host);
        window->resize(900, 600);
        window->show();
        window->startListing();
        // Both the page and the listing must be finished first, since the position below refers to
        // the completed list.
        ASSERT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
        window->openSingleAt(position);
    }
    void key(int k) { pressKeyIn(window, k); }
    // A missing file becomes empty bytes and then a null image, so a size check fails cleanly. The
    // conversion gives every decoded picture one pixel format, whatever its encoding.
    QImage fileImage(const QString& path) {
        return QImage::fromData(files.contents(path).value_or(QByteArray()))
            .convertToFormat(QImage::Format_RGB32);
    }

    testing::FakeFileSystem files;
    HostDouble host;
    QPointer<PictureBrowserWindow> window;
    TouchUpTools* tools = nullptr;
};

TEST_F(TouchUpToolsTest, ResizingDuringACropPutsTheLinesBackAtTheThirds) {
    files.addFile(QStringLiteral("/pics/Dog.jpg"), core::encodeJpeg(filled({2000, 1500}, Qt::gray), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    tools->CropBtn();
    ASSERT_EQ(tools->mode(), TouchUpTools::Mode::Crop);
    EXPECT_FALSE(window->ControlFrame->isVisible());
    EXPECT_TRUE(tools->CropFrame->isVisible());
    tools->lines();
    // Picture and new window are both 4:3 (2000 by 1500, 1200 by 900), so the fitted picture can
    // fill the window and its thirds are the window's thirds. The earlier 900 by 600 window had
    // another shape, so lines left where they were would fail.
    window->resize(1200, 900);
    window->ReFit();
    const graphics_editor::CropLines* lines = tools->lines();
    ASSERT_NE(lines, nullptr);
    // Line positions are in fifteenths of a pixel: 1200 * 15 / 3 = 6000, which is the 400 pixels
    // expected of the line's widget below. The top line is likewise 900 * 15 / 3 = 4500.
    EXPECT_NEAR(lines->leftLine(), 1200 * 15 / 3.0, 1);
    EXPECT_NEAR(lines->rightLine(), 1200 * 15 * 2 / 3.0, 1);
    EXPECT_NEAR(lines->topLine(), 900 * 15 / 3.0, 1);
    EXPECT_EQ(tools->cropLine(2)->x(), 400);
    EXPECT_TRUE(tools->cropSizeText().endsWith(u" Ins."));
}

TEST_F(TouchUpToolsTest, EscCancelsEachOfTheThreePanels) {
    files.addFile(QStringLiteral("/pics/Dog.jpg"), core::encodeJpeg(filled({300, 200}, Qt::gray), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // All three panels take turns in one window, so each Esc must also restore a state from which
    // the next tool can start.
    for (int which = 0; which < 3; ++which) {
        TouchUpPanel* panel = which == 0   ? tools->CropFrame
                              : which == 1 ? tools->RedEyeFrame
                                           : tools->PhotoFrame;
        if (which == 0) tools->CropBtn();
        if (which == 1) tools->RedEyeBtn();
        if (which == 2) tools->PHotoEnhanceBtn();
        ASSERT_TRUE(panel->isVisible()) << panel->objectName().toStdString();
        key(Qt::Key_Escape);
        EXPECT_EQ(tools->mode(), TouchUpTools::Mode::None) << panel->objectName().toStdString();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_TRUE(window->ControlFrame->isVisible());
        // Esc ends with the panel; it must not go on to close the single view as well.
        EXPECT_TRUE(window->singleViewShown());
    }
    EXPECT_TRUE(files.contents(QStringLiteral("/pics/Dog.jpg")).has_value());
}

TEST_F(TouchUpToolsTest, AFailedTurnSavesNothing) {
    // A BMP makes a half-done turn visible: a successful one writes Dog.jpg and removes Dog.bmp,
    // so either change after a failure would show.
    const QByteArray original = core::encodeBmp(filled({30, 20}, Qt::gray));
    files.addFile(QStringLiteral("/pics/Dog.bmp"), original);
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    host.turnFails = true;
    const QSizeF full = window->fullSize();
    tools->RotateBtn(Qt::LeftButton);
    EXPECT_EQ(files.contents(QStringLiteral("/pics/Dog.bmp")), original);
    EXPECT_FALSE(files.exists(QStringLiteral("/pics/Dog.jpg")));
    EXPECT_EQ(window->fullSize(), full);
    // The same window turns the picture once the host allows it, which shows that the failure left
    // nothing blocked. 30 by 20 becomes 20 by 30, and the list entry takes the new name.
    host.turnFails = false;
    tools->RotateBtn(Qt::LeftButton);
    EXPECT_FALSE(files.exists(QStringLiteral("/pics/Dog.bmp")));
    EXPECT_EQ(fileImage(QStringLiteral("/pics/Dog.jpg")).size(), QSize(20, 30));
    EXPECT_EQ(window->fullSize(), QSizeF(20, 30));
    EXPECT_EQ(window->model().list()[0].name, QStringLiteral("Dog.jpg"));
}

TEST_F(TouchUpToolsTest, TheTransparencyWarningGuardsAGifsTurnAndItsCancelKeepsTheFile) {
    const QByteArray gif = core::encodeGif(filled({30, 20}, Qt::gray));
    files.addFile(QStringLiteral("/pics/Dog.gif"), gif);
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // The host now answers every transparency warning with cancel. The turn, the crop and the
    // strip's turn must each ask, hence three warnings and an unchanged file.
    host.continueTransparent = false;
    tools->RotateBtn(Qt::LeftButton);
    tools->CropBtn();
    window->backToThumbnails();
    tools->ThumbRotateBtn(Qt::LeftButton);
    EXPECT_EQ(host.transparencyWarnings, 3);
    EXPECT_EQ(tools->mode(), TouchUpTools::Mode::None);
    EXPECT_EQ(files.contents(QStringLiteral("/pics/Dog.gif")), gif);
    // The strip's question stands on the marked cell; the single view's over the browser.
    ASSERT_EQ(host.warnPlaces.size(), 3u);
    EXPECT_FALSE(host.warnPlaces[0].has_value());
    ASSERT_TRUE(host.warnPlaces[2].has_value());
    const QRect cell = window->ThumbsFrame->cellRect(1);
    // The place is given in global coordinates at fifteen units to a pixel, so a cell bottom at y
    // 400 would be reported as 6000.
    EXPECT_EQ(host.warnPlaces[2]->cellBottom, window->ThumbsFrame->mapToGlobal(cell.bottomLeft()).y() * 15.0);
}

TEST_F(TouchUpToolsTest, ARedEyeRemovalAddsUpUntilUndoAndSavesAsJpeg) {
    files.addFile(QStringLiteral("/pics/Eye.bmp"),
                  core::encodeBmp(filled({1800, 1200}, QColor(200, 40, 40))));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    tools->RedEyeBtn();
    // No spot is chosen first, so the removal works where the tool starts: at the centre, (900,
    // 600) of 1800 by 1200. The corner pixel checks that the rest keeps its colour.
    tools->RemoveRedEye();
    EXPECT_EQ(window->Pic->picture.pixel(900, 600), qRgb(30, 29, 29));
    EXPECT_EQ(window->Pic->picture.pixel(10, 10), qRgb(200, 40, 40));
    tools->UndoRedEye();
    EXPECT_EQ(window->Pic->picture.pixel(900, 600), qRgb(200, 40, 40));
    // The undo took the first removal away, so it is repeated to give the save a change to write.
    tools->RemoveRedEye();
    tools->SaveRedEye();
    EXPECT_EQ(tools->mode(), TouchUpTools::Mode::None);
    EXPECT_FALSE(files.exists(QStringLiteral("/pics/Eye.bmp")));
    const QImage saved = fileImage(QStringLiteral("/pics/Eye.jpg"));
    // The exact values checked on screen do not survive JPEG, so the saved file only has to be
    // clearly dark at the centre and clearly red in the corner.
    EXPECT_LT(qRed(saved.pixel(900, 600)), 60);
    EXPECT_GT(qRed(saved.pixel(10, 10)), 150);
    EXPECT_EQ(window->model().list()[0].path, QStringLiteral("/pics/Eye.jpg"));
    EXPECT_EQ(window->Nameframe->text(), QStringLiteral("Eye.jpg"));
}

TEST_F(TouchUpToolsTest, PhotoEnhanceSlidersRunFromTheKeptPictureAndSaveChangesWritesThem) {
    files.addFile(QStringLiteral("/pics/Dark.jpg"),
                  core::encodeJpeg(filled({60, 40}, QColor(60, 60, 60)), 100));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    tools->PHotoEnhanceBtn();
    const QImage kept = tools->kept();
    // Each slider value is applied to the kept picture, not to the last result. Otherwise going to
    // -100 and back to 0 would add up rounding and clipping losses, and the exact comparison with
    // the kept picture would fail.
    tools->Slider[0]->setValue(-100);
    EXPECT_LT(qRed(window->Pic->picture.pixel(5, 5)), qRed(kept.pixel(5, 5)));
    tools->Slider[0]->setValue(0);
    EXPECT_EQ(window->Pic->picture, kept);
    tools->Slider[0]->setValue(60);
    key(Qt::Key_U);
    EXPECT_TRUE(tools->PhotoOptionsBtn[0]->hasFocus());
    // The U key only has to move the focus to the first button; this call is what writes the
    // picture and ends the mode. The grey of 60 must come out above 150 in the file.
    tools->PhotoOption(1);
    EXPECT_EQ(tools->mode(), TouchUpTools::Mode::None);
    EXPECT_GT(qRed(fileImage(QStringLiteral("/pics/Dark.jpg")).pixel(5, 5)), 150);
}

TEST_F(TouchUpToolsTest, TwoCropsOfOneFileAreListedRightAfterIt) {
    files.addFile(QStringLiteral("/pics/A.jpg"), core::encodeJpeg(filled({300, 200}, Qt::gray), 90));
    files.addFile(QStringLiteral("/pics/B.jpg"), core::encodeJpeg(filled({300, 200}, Qt::blue), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    for (int i = 0; i < 2; ++i) {
        // Going back to position 1 makes both crops come from A.jpg, whatever picture the first
        // crop left on screen.
        window->openSingleAt(1);
        tools->CropBtn();
        tools->CropDoItBtn();
    }
    const PictureList& list = window->model().list();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].name, QStringLiteral("A.jpg"));
    // Each crop is inserted directly behind its source, so the second pushes the first down: A,
    // ACrop_1, B becomes A, ACrop_2, ACrop_1, B. The list is therefore not in name order here.
    EXPECT_EQ(list[1].name, QStringLiteral("ACrop_2.jpg"));
    EXPECT_EQ(list[2].name, QStringLiteral("ACrop_1.jpg"));
    EXPECT_EQ(list[3].name, QStringLiteral("B.jpg"));
    const QImage crop = fileImage(QStringLiteral("/pics/ACrop_1.jpg"));
    EXPECT_LT(crop.width(), 300);
    EXPECT_GT(crop.width(), 0);
    EXPECT_EQ(window->steps().currentIndex(), 2);
    EXPECT_EQ(host.cropQuestions, (std::vector<BrowserKind>{BrowserKind::Folder, BrowserKind::Folder}));
}

TEST_F(TouchUpToolsTest, TheSheetBrowsersCropReplacesTheClipAndPutsTheUncroppedPictureOnTheClipboard) {
    // The description is a small JPEG with a trailer appended. The crop must leave that trailer as
    // the last kLongTrailerSize bytes of the file.
    files.addFile(QStringLiteral("/s/Thumb.3"), core::encodeJpeg(filled({30, 20}, Qt::gray), 75) +
                                                    core::longTrailer(u"note", u"Holiday", 0x00FF00));
    files.addFile(QStringLiteral("/s/Group.3"), core::encodeBmp(filled({300, 200}, Qt::gray)));
    host.sheet.names = {{3, "Holiday"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    tools->CropBtn();
    tools->CropDoItBtn();
    // Unlike a folder crop, this one overwrites the picture under its own name. fromData()
    // recognises the format from the content, so the extension .3 does not matter.
    const QImage stored = fileImage(QStringLiteral("/s/Group.3"));
    EXPECT_LT(stored.width(), 300);
    ASSERT_EQ(host.uncropped.size(), 1u);
    EXPECT_EQ(host.uncropped[0].size(), QSize(300, 200));
    const QByteArray description = files.contents(QStringLiteral("/s/Thumb.3")).value_or(QByteArray());
    EXPECT_EQ(description.right(core::kLongTrailerSize), core::longTrailer(u"note", u"Holiday", 0x00FF00));
}

TEST_F(TouchUpToolsTest, AbandoningACropChangesNothing) {
    const QByteArray original = core::encodeJpeg(filled({300, 200}, Qt::gray), 90);
    files.addFile(QStringLiteral("/pics/A.jpg"), original);
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // The host declines to save. The crop mode must end all the same, with no new list entry and
    // the file identical byte for byte.
    host.saveCrop = false;
    tools->CropBtn();
    tools->CropDoItBtn();
    EXPECT_EQ(tools->mode(), TouchUpTools::Mode::None);
    EXPECT_EQ(window->model().count(), 1);
    EXPECT_EQ(files.contents(QStringLiteral("/pics/A.jpg")), original);
}

TEST_F(TouchUpToolsTest, ACropHidesThePrintPanelAndKeepsItsPicture) {
    files.addFile(QStringLiteral("/pics/A.jpg"), core::encodeJpeg(filled({300, 200}, Qt::gray), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    ASSERT_NE(window->PrintBtn, nullptr);
    window->PrintBtn->click();
    ASSERT_TRUE(window->printPanelShown());
    tools->CropBtn();
    EXPECT_EQ(tools->mode(), TouchUpTools::Mode::Crop);
    EXPECT_FALSE(window->printPanelShown());
    // The print panel is only hidden: its layout must still hold the picture it had before the
    // crop.
    EXPECT_FALSE(window->printPanel()->layout().PrintSizer.isNull());
}

TEST_F(TouchUpToolsTest, SaveAsCancelledSwallowsTheClosingKey) {
    files.addFile(QStringLiteral("/pics/A.jpg"), core::encodeJpeg(filled({30, 20}, Qt::gray), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    tools->SaveAsBtn();
    // The key that closes the dialog could otherwise reach the browser and act there too, so the
    // host must be told to swallow it even after a cancel.
    EXPECT_TRUE(host.swallow);
    ASSERT_EQ(host.dialogs.saveRequests().size(), 1);
    EXPECT_EQ(host.dialogs.saveRequests()[0].proposedPath, QString());
}

TEST_F(TouchUpToolsTest, ACropOfThePictureInCell200IsListedWithoutACellOnThatPage) {
    const QByteArray small = core::encodeJpeg(filled({40, 30}, Qt::gray), 50);
    // Numbers are padded to three digits so that name order equals number order; unpadded, p10
    // would sort before p2.
    for (int i = 1; i <= 201; ++i)
        files.addFile(QStringLiteral("/pics/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), small);
    open(BrowserKind::Folder, QStringLiteral("/pics"), 200);
    ASSERT_EQ(window->model().loadedCells(), 200);
    tools->CropBtn();
    tools->CropDoItBtn();
    ASSERT_EQ(window->model().count(), 202);
    // A page holds 200 cells. The crop lands at index 200, which is position 201 and so on page
    // two: the count grows from 201 to 202 while the loaded cells stay at 200.
    EXPECT_EQ(window->model().list()[200].name, QStringLiteral("p200Crop_1.jpg"));
    EXPECT_EQ(window->model().loadedCells(), 200);
    EXPECT_EQ(window->model().pageCount(), 2);
}

TEST_F(TouchUpToolsTest, TheStripsRotateTurnsTheMarkedPictureAndTheRightButtonTurnsTheOtherWay) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // A red block in one corner of a white picture shows the direction of a turn, which the size
    // alone cannot.
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    files.addFile(QStringLiteral("/pics/A.bmp"), core::encodeBmp(picture));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->backToThumbnails();
    ASSERT_EQ(window->model().markedCell(), 1);
    tools->ThumbRotateBtn(Qt::LeftButton);
    QImage turned = fileImage(QStringLiteral("/pics/A.jpg"));
    ASSERT_EQ(turned.size(), QSize(20, 30));
    // A clockwise turn of a picture 20 high moves (x, y) to (19 - y, x), so (1, 1) goes to (18,
    // 1). White is also high in red, so the low green is what proves the block is there.
    EXPECT_GT(qRed(turned.pixel(18, 1)), 200);  // clockwise: the top-left corner to the top-right
    EXPECT_LT(qGreen(turned.pixel(18, 1)), 80);
    // This turn starts from the JPEG written by the first one and must undo it, bringing the block
    // back to (1, 1).
    tools->ThumbRotateBtn(Qt::RightButton);
    turned = fileImage(QStringLiteral("/pics/A.jpg"));
    ASSERT_EQ(turned.size(), QSize(30, 20));
    EXPECT_GT(qRed(turned.pixel(1, 1)), 200);
    EXPECT_LT(qGreen(turned.pixel(1, 1)), 80);
}

TEST_F(TouchUpToolsTest, APanelFollowsItsTitleDraggedWithAButtonDown) {
    files.addFile(QStringLiteral("/pics/A.jpg"), core::encodeJpeg(filled({300, 200}, Qt::gray), 90));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    tools->RedEyeBtn();
    QLabel* title = tools->RedEyeFrame->Mover;
    const QPoint grip(10, 5);
    const QPoint start = tools->RedEyeFrame->pos();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), title->mapToGlobal(QPointF(grip)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    const QPoint to = window->mapToGlobal(QPoint(250, 180));
    // Qt reports a move with no changed button and the held ones in the button state, so a drag is
    // recognised by the second button argument.
    QMouseEvent move(QEvent::MouseMove, QPointF(title->mapFromGlobal(to)), QPointF(to), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    EXPECT_NE(tools->RedEyeFrame->pos(), start);
    // The gripped point stays under the pointer: (250, 180) less the grip (10, 5) puts the panel
    // at (240, 175) in the window.
    EXPECT_EQ(tools->RedEyeFrame->pos(), QPoint(250, 180) - grip);
}

}  // namespace
}  // namespace ovanta::picture_browser
