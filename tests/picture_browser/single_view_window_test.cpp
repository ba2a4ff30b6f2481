/*
 * Drives a real picture browser window with synthetic key, mouse and focus events and checks what
 * it shows, what it writes to the fake file system and what it asks of its host. A test first adds
 * its files, then opens the window and waits for the listing, and only then acts. The files and
 * the recording host belong to the fixture, so they keep their contents when a test closes one
 * window and opens another. The window deletes itself after closing, which is why tests wait for
 * the pointer to become null.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "core/formats/clip_data_file.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/twips.h"
#include "doubles/fake_file_system.h"
#include "picture_browser/browser_host_double.h"
#include "support/x11_receiver_process.h"  // waitUntil
#include "picture_browser/browser_test_steps.h"

namespace ovanta::picture_browser {
namespace {

using ovanta::testing::waitUntil;

// The event is delivered before this returns, so a test can check its effect on the next line. The
// held buttons are those down after the event: a press includes its own button, a release does
// not, and a move carries no button of its own.
void mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

class SingleViewTest : public ::testing::Test {
protected:
    // The settings folder has to exist before a test changes a setting, since the window writes
    // Slide.ini there.
    void SetUp() override { files.addFolder(data); }
    void TearDown() override {
        // A window that has already closed itself leaves a null pointer and needs nothing more.
        // Otherwise the wait matters: the window was given the fixture's files and host, and they
        // are destroyed soon after this method.
        if (window) {
            window->close();
            waitUntil([&] { return window.isNull(); });
        }
    }
    PictureBrowserWindow* open(BrowserKind kind, const QString& folder) {
        PictureBrowserModel::Opening opening;
        opening.kind = kind;
        opening.folder = folder;
        // The sheet is passed only to a sheet browser. A folder browser gets null in its place.
        window = new PictureBrowserWindow(files, host, opening,
                                          kind == BrowserKind::Sheet ? &host.sheet : nullptr);
        // The folder and the settings are set before the window is shown, so its first layout
        // already uses the stored fit mode. A test that wants other settings must therefore write
        // Slide.ini before it calls this.
        window->slideIniFolder = data;
        window->applySlideSettings(LoadSlideIni(files, data));
        window->resize(800, 600);
        window->show();
        window->startListing();
        // Both conditions are needed: one covers the cells of the page, the other the list of
        // pictures. Acting earlier would make cell numbers and counts depend on timing.
        EXPECT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
        return window;
    }
    // Keys go to the focused control first, as X delivers them.
    void key(int k, bool autoRepeat = false, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        // Without a focused control inside this window the key goes to the window itself, so a
        // stray focus elsewhere can't take it.
        QWidget* to = focus && focus->window() == window ? focus : window.data();
        QKeyEvent press(QEvent::KeyPress, k, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(to, &press);
        // The focus is read again because the press may have moved it, for instance by opening an
        // edit box. The release then goes to the new control, as it would with a real keyboard.
        focus = QApplication::focusWidget();
        to = focus && focus->window() == window ? focus : window.data();
        QKeyEvent release(QEvent::KeyRelease, k, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(to, &release);
    }
    void pictures(std::initializer_list<const char*> names) {
        // The widths go 40, 50, 60 and so on in the order given, while the height stays 30. A test
        // can thus tell from the width alone which picture is shown.
        int i = 0;
        for (const char* name : names)
            files.addFile(QStringLiteral("/pics/") + QString::fromLatin1(name), jpegOf({40 + 10 * i++, 30}));
    }
    // The label shows the file name in the folder browser and the clip's caption in the sheet
    // browser.
    QString shownName() const { return window->Nameframe->text(); }

    testing::FakeFileSystem files;
    HostDouble host;
    QString data = QStringLiteral("/data/");
    // Becomes null by itself once the window has been deleted, which is the sign that the tests
    // wait for.
    QPointer<PictureBrowserWindow> window;
};

TEST_F(SingleViewTest, EnterOpensTheMarkedPictureAndTheArrowsStepWithoutLoadingANeighbourAgain) {
    pictures({"a.jpg", "b.jpg", "c.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    key(Qt::Key_Right);  // the marker moves to cell 2
    EXPECT_EQ(window->model().markedCell(), 2);
    key(Qt::Key_Return);
    ASSERT_TRUE(window->singleViewShown());
    EXPECT_EQ(shownName(), QStringLiteral("b.jpg"));
    // A width of 50 belongs to the second picture, so this checks the loaded picture and not just
    // the label.
    EXPECT_EQ(window->fullSize(), QSizeF(50, 30));
    EXPECT_TRUE(window->ControlFrame->isVisible());
    key(Qt::Key_Right);
    EXPECT_EQ(shownName(), QStringLiteral("c.jpg"));
    key(Qt::Key_Right);  // wraps
    EXPECT_EQ(shownName(), QStringLiteral("a.jpg"));
    // Going left from the first picture wraps to the last, the reverse of the step just before.
    key(Qt::Key_Left);
    EXPECT_EQ(shownName(), QStringLiteral("c.jpg"));
    // Held down, X repeats the release: only the real release steps.
    key(Qt::Key_Right, true);
    EXPECT_EQ(shownName(), QStringLiteral("c.jpg"));
    // Esc hides the controls, then goes back to the thumbnails with the shown picture marked.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->ControlFrame->isVisible());
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->singleViewShown());
    // The marker was on cell 2 when the view opened. Cell 3 shows that it follows the picture
    // shown last and isn't simply restored.
    EXPECT_EQ(window->model().markedCell(), 3);
    EXPECT_EQ(window->FileNameLabel->text(), QStringLiteral(" /pics/c.jpg "));
}

TEST_F(SingleViewTest, WithOnePictureBothStepsShowIt) {
    pictures({"only.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // Down and Up step as well as Right and Left, and with one picture all four must end on
    // position 1 with a picture still loaded.
    for (int k : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up}) {
        key(k);
        EXPECT_EQ(shownName(), QStringLiteral("only.jpg"));
        EXPECT_EQ(window->steps().currentIndex(), 1);
        EXPECT_FALSE(window->steps().Pic().isNull());
    }
}

TEST_F(SingleViewTest, AListedFileDeletedBeforeTheStepShowsMissing) {
    pictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // Opening position 1 loads a, then its neighbours d and b. c hasn't been touched yet, so its
    // deletion can only be noticed by a later load.
    ASSERT_EQ(files.removeFile(QStringLiteral("/pics/c.jpg")), platform::FileError::None);
    key(Qt::Key_Right);  // b was preloaded
    EXPECT_EQ(window->steps().Pic().size(), QSize(50, 30));
    key(Qt::Key_Right);  // c is loaded now, after its deletion
    EXPECT_EQ(window->steps().Pic(), missingPicture());
    // The name still comes from the list: a missing file changes the picture, but its entry stays.
    EXPECT_EQ(shownName(), QStringLiteral("c.jpg"));
}

TEST_F(SingleViewTest, TheDelayCyclesBothWaysAndANewWindowReadsItFromSlideIni) {
    pictures({"a.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // There is no Slide.ini yet, so this is the default delay.
    EXPECT_EQ(window->DelayBtn->text(), QStringLiteral("5 Secs"));
    QStringList seen;
    // Nine clicks go once round the whole cycle and end where they began, passing from 9 to 1 on
    // the way.
    for (int i = 0; i < 9; ++i) {
        window->DelayBtn->click();
        seen << window->DelayBtn->text();
    }
    EXPECT_EQ(seen.join(u','),
              QStringLiteral("6 Secs,7 Secs,8 Secs,9 Secs,1 Secs,2 Secs,3 Secs,4 Secs,5 Secs"));
    // A right-button release is a click the other way.
    const QPoint inside(3, 3);
    mouse(window->DelayBtn, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    mouse(window->DelayBtn, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    mouse(window->DelayBtn, QEvent::MouseButtonPress, inside, Qt::RightButton, Qt::RightButton);
    mouse(window->DelayBtn, QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton);
    // Two right clicks take the delay from 5 through 4 to 3. The timer's interval must follow the
    // label, in milliseconds.
    EXPECT_EQ(window->DelayBtn->text(), QStringLiteral("3 Secs"));
    EXPECT_EQ(window->TimerSlide->interval(), 3000);
    window->close();
    // The first window has to be gone before the next one opens, because opening replaces the
    // pointer that the fixture uses for cleaning up.
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    EXPECT_EQ(window->DelayBtn->text(), QStringLiteral("3 Secs"));
    // The three values are the delay, the fit mode and the background. Only the delay differs from
    // the defaults here.
    EXPECT_EQ(files.contents(data + QStringLiteral("Slide.ini")), slideIniBytes({3, 1, 0}));
}

TEST_F(SingleViewTest, HomeAndEndMarkTheirCellsEvenWhenAlreadyMarked) {
    pictures({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    struct Case {
        int key;
        int marked;
    };
    // Each key comes twice in a row, so the second press finds its cell already marked.
    for (const Case c :
         {Case{Qt::Key_End, 5}, Case{Qt::Key_End, 5}, Case{Qt::Key_Home, 1}, Case{Qt::Key_Home, 1}}) {
        // Emptying the label first makes a skipped update visible. Otherwise the old text would
        // still be there and a repeated mark would seem to work.
        window->FileNameLabel->clear();
        key(c.key);
        EXPECT_EQ(window->model().markedCell(), c.marked);
        // Forced: the mark is shown again, label and all.
        EXPECT_FALSE(window->FileNameLabel->text().isEmpty());
    }
}

TEST_F(SingleViewTest, EnterReleasedRightAfterTheFindBoxOpenedIsNotActedOn) {
    pictures({"cat.jpg", "dog.jpg", "hotdog.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // The text is in the box before it opens, so the first Return already has something to find.
    // If the name still doesn't change, the key was ignored and not merely without a match.
    window->FindText->setText(QStringLiteral("DOG"));
    window->FindBtn->click();
    ASSERT_TRUE(window->finderOpen());
    key(Qt::Key_Return);  // the release of the key that pressed the button
    EXPECT_EQ(shownName(), QStringLiteral("cat.jpg"));
    // Only one release is swallowed. From here on Return searches, starting after the picture now
    // shown.
    key(Qt::Key_Return);
    EXPECT_EQ(shownName(), QStringLiteral("dog.jpg"));
    // "DOG" matches inside hotdog.jpg as well, since the search looks for the text anywhere in the
    // name and ignores case.
    key(Qt::Key_Return);
    EXPECT_EQ(shownName(), QStringLiteral("hotdog.jpg"));
    key(Qt::Key_Return);  // wraps
    EXPECT_EQ(shownName(), QStringLiteral("dog.jpg"));
    EXPECT_EQ(host.exclamations, 0);
    window->FindText->setText(QStringLiteral("zebra"));
    key(Qt::Key_Return);
    // A search without a match gives the warning sound once and leaves the current picture in
    // place.
    EXPECT_EQ(host.exclamations, 1);
    EXPECT_EQ(shownName(), QStringLiteral("dog.jpg"));
    EXPECT_EQ(window->TimerCancelFind->interval(), 10000);
    // Esc closes the box first.
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->finderOpen());
    EXPECT_TRUE(window->singleViewShown());
}

TEST_F(SingleViewTest, InFullSizeADragMovesThePictureWithoutTogglingThePanelAndAClickToggles) {
    // At 1600 x 1200 the picture is twice as large as the window each way. With full size stored
    // in Slide.ini it isn't shrunk, so there is something to drag.
    files.addFile(QStringLiteral("/pics/big.jpg"), jpegOf({1600, 1200}));
    files.addFile(data + QStringLiteral("Slide.ini"), slideIniBytes({5, kFullSize, 0}));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    ASSERT_TRUE(window->ZoomBtn->isEnabled());
    const QRectF before = window->picturePlace();
    EXPECT_EQ(before.size(), QSizeF(1600, 1200));
    mouse(window->Pic, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
    // A move event has no button of its own. That the left button is held is what makes this a
    // drag.
    mouse(window->Pic, QEvent::MouseMove, {430, 320}, Qt::NoButton, Qt::LeftButton);
    mouse(window->Pic, QEvent::MouseButtonRelease, {430, 320}, Qt::LeftButton, Qt::NoButton);
    // The picture follows the pointer exactly: from (400, 300) to (430, 320) is 30 right and 20
    // down.
    EXPECT_EQ(window->picturePlace().topLeft(), before.topLeft() + QPointF(30, 20));
    // The release that ends a drag must not also count as a click, or each drag would switch the
    // panel.
    EXPECT_TRUE(window->ControlFrame->isVisible());
    // A right click without a move hides the panel; any click shows it again.
    mouse(window->Pic, QEvent::MouseButtonPress, {400, 300}, Qt::RightButton, Qt::RightButton);
    mouse(window->Pic, QEvent::MouseButtonRelease, {400, 300}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(window->ControlFrame->isVisible());
    mouse(window->Pic, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
    mouse(window->Pic, QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(window->ControlFrame->isVisible());
}

TEST_F(SingleViewTest, ZoomByKeysStopsAtFiveTimesTheFullWidthAndEscPutsItBack) {
    // The full width of 200 puts the zoom limit at 1000.
    files.addFile(QStringLiteral("/pics/small.jpg"), jpegOf({200, 100}));
    files.addFile(data + QStringLiteral("Slide.ini"), slideIniBytes({5, kFullSize, 0}));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // The focus is put on the zoom button so that Z is sent to a control on the panel and not to
    // the bare window.
    window->ZoomBtn->setFocus();
    key(Qt::Key_Z);
    ASSERT_TRUE(window->TimerZoom->isActive());
    // Zooming runs on a timer, one small step at a time, so the test waits for the timer to stop
    // by itself and allows it ten seconds.
    ASSERT_TRUE(waitUntil([&] { return !window->TimerZoom->isActive(); }, 10000));
    EXPECT_LE(window->picturePlace().width(), 1000);
    // The last width that fits under 1000 lies above 1000 * 50 / 51, about 980. The check at 900
    // leaves some slack while still proving that the zoom went nearly to its limit.
    EXPECT_GT(window->picturePlace().width(), 900);
    key(Qt::Key_Escape);
    EXPECT_EQ(window->picturePlace().size(), QSizeF(200, 100));
    // The first Esc only undoes the zoom. The controls stay until the next one.
    EXPECT_TRUE(window->ControlFrame->isVisible());
}

TEST_F(SingleViewTest, BackgroundAndFitModeAreWrittenToSlideIni) {
    pictures({"a.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    // The button's text names the background in use, which starts as black.
    EXPECT_EQ(window->BackgroundBtn->text(), QStringLiteral("Black &Background"));
    window->BackgroundBtn->click();
    EXPECT_EQ(window->BackgroundBtn->text(), QStringLiteral("White &Background"));
    window->ChangeBtn->click();
    EXPECT_EQ(window->FitText->text(), QStringLiteral("Fill Window"));
    // The delay keeps its default of 5, while fit mode 2 is Fill Window and 1 is the white
    // background. Both clicks must be in the file, so writing one setting may not reset the other.
    EXPECT_EQ(files.contents(data + QStringLiteral("Slide.ini")), slideIniBytes({5, 2, 1}));
}

TEST_F(SingleViewTest, TheFolderBrowsersRightClickCopiesThePathAndTheWheelScrollsThumbnailsOnly) {
    // 120 pictures are more than the window can show at once, which gives the scroll bar room to
    // move. The names are padded to three digits so that their alphabetical order is also their
    // numerical order, which puts p002 in cell 3.
    for (int i = 0; i < 120; ++i)
        files.addFile(QStringLiteral("/pics/p%1.jpg").arg(i, 3, 10, QChar(u'0')), jpegOf({40, 30}));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    const QPoint cell3 = window->ThumbsFrame->cellRect(3).center();
    mouse(window->ThumbsFrame, QEvent::MouseButtonPress, cell3, Qt::RightButton, Qt::RightButton);
    mouse(window->ThumbsFrame, QEvent::MouseButtonRelease, cell3, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(host.copied, QStringList{QStringLiteral("/pics/p002.jpg")});
    EXPECT_FALSE(window->singleViewShown());
    // If the range were shorter than 26 steps, the value would be cut off and the wheel check
    // below would fail for the wrong reason.
    ASSERT_GE(window->ThumbScrol->maximum(), 26);
    window->ThumbScrol->setValue(0);
    window->MouseWheelRolledS(-120);
    EXPECT_EQ(window->ThumbScrol->value(), 26);
    window->MouseWheelRolledS(120);
    EXPECT_EQ(window->ThumbScrol->value(), 0);
    // The same cell opens on a left click, where the right click had only copied its path.
    mouse(window->ThumbsFrame, QEvent::MouseButtonPress, cell3, Qt::LeftButton, Qt::LeftButton);
    mouse(window->ThumbsFrame, QEvent::MouseButtonRelease, cell3, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(window->singleViewShown());
    EXPECT_EQ(shownName(), QStringLiteral("p002.jpg"));
    window->MouseWheelRolledS(-120);
    // With a single picture open the same wheel turn leaves the hidden thumbnails where they were.
    EXPECT_EQ(window->ThumbScrol->value(), 0);
}

TEST_F(SingleViewTest, TheSheetBrowserShowsABlockFormatClipAndABareJpegClipWithoutTheClipboard) {
    QImage block(64, 32, QImage::Format_RGB32);
    block.fill(Qt::blue);
    // The thumbnails are 20 x 10 while the clips are 64 x 32 and 48 x 36, so the sizes checked
    // below show that the clip was loaded and not its thumbnail.
    files.addFile(QStringLiteral("/s/Thumb.2"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.2"), core::formatListClipData({{8, {}, core::imageToDib(block)}}));
    files.addFile(QStringLiteral("/s/Thumb.7"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.7"), jpegOf({48, 36}));
    // The keys are cell numbers on the sheet. In the browser's list the clips 2 and 7 become
    // positions 1 and 2.
    host.sheet.names = {{2, "Blue block"}, {7, "A photo"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    ASSERT_EQ(window->model().count(), 2);
    // A right click opens the picture in the sheet browser.
    const QPoint cell1 = window->ThumbsFrame->cellRect(1).center();
    mouse(window->ThumbsFrame, QEvent::MouseButtonPress, cell1, Qt::RightButton, Qt::RightButton);
    mouse(window->ThumbsFrame, QEvent::MouseButtonRelease, cell1, Qt::RightButton, Qt::NoButton);
    ASSERT_TRUE(window->singleViewShown());
    EXPECT_EQ(window->steps().Pic().size(), QSize(64, 32));
    // This clip is stored as an uncompressed bitmap, so an exact colour can be expected, which a
    // JPEG would not guarantee.
    EXPECT_EQ(window->steps().Pic().pixel(5, 5), QColor(Qt::blue).rgb());
    EXPECT_EQ(shownName(), QStringLiteral("Blue block"));
    key(Qt::Key_Right);
    EXPECT_EQ(window->steps().Pic().size(), QSize(48, 36));
    EXPECT_EQ(shownName(), QStringLiteral("A photo"));
    // Neither showing a clip nor the right click that opened it may touch the host's clipboard. In
    // the folder browser that same right click copies a path.
    EXPECT_TRUE(host.copied.isEmpty());
}

TEST_F(SingleViewTest, ThePanelsCopyListsTheCopyRightAfterItAndTheRenameBoxRenamesTheFile) {
    files.addFile(QStringLiteral("/pics/Dog.jpg"), jpegOf({40, 30}));
    // With number 1 taken, the first copy has to become DogCopy_2.jpg.
    files.addFile(QStringLiteral("/pics/DogCopy_1.jpg"), jpegOf({50, 30}));
    files.addFile(QStringLiteral("/pics/Zebra.jpg"), jpegOf({60, 30}));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    window->findChild<QPushButton*>(QStringLiteral("CopyBtn"))->click();
    QStringList names;
    for (const PictureEntry& entry : window->model().list()) names << entry.name;
    // The copy stands directly behind its original. Sorting by name would have put DogCopy_2 after
    // DogCopy_1.
    EXPECT_EQ(names, (QStringList{"Dog.jpg", "DogCopy_2.jpg", "DogCopy_1.jpg", "Zebra.jpg"}));
    EXPECT_EQ(files.contents(QStringLiteral("/pics/DogCopy_2.jpg")),
              files.contents(QStringLiteral("/pics/Dog.jpg")));
    EXPECT_EQ(window->model().loadedCells(), 4);
    // The new cell counts as loaded at once and shows the same picture as the original's cell, so
    // the later cells must have moved along with the list.
    EXPECT_EQ(window->model().cellPicture(2), window->model().cellPicture(1));
    EXPECT_EQ(host.notices, QStringList{QStringLiteral("Copy made successfully")});
    // The view stays on the original and doesn't jump to the copy.
    EXPECT_EQ(shownName(), QStringLiteral("Dog.jpg"));
    // The strip's copy of the marked picture shows no message.
    key(Qt::Key_Escape);
    // The first Esc hides the controls and the second one leaves the single view.
    key(Qt::Key_Escape);
    ASSERT_FALSE(window->singleViewShown());
    window->findChild<QPushButton*>(QStringLiteral("ThumbCopyBtn"))->click();
    // Numbers 1 and 2 are taken by now. The new copy goes to index 1, again right behind Dog.jpg
    // and ahead of the earlier copies.
    EXPECT_EQ(window->model().list()[1].name, QStringLiteral("DogCopy_3.jpg"));
    // Still the single notice from the panel's copy.
    EXPECT_EQ(host.notices.size(), 1);
    window->openSingleView(1);

    // Rename: the release of the key that opened the box does not confirm it.
    auto* rename = window->findChild<QPushButton*>(QStringLiteral("RenameBtn"));
    rename->click();
    ASSERT_TRUE(window->Text1->isVisible());
    EXPECT_EQ(window->Text1->text(), QStringLiteral("Dog.jpg"));
    key(Qt::Key_Return);
    EXPECT_TRUE(window->Text1->isVisible());
    // The name is typed without an extension and takes .jpg from the old file.
    window->Text1->setText(QStringLiteral("Cat"));
    key(Qt::Key_Return);
    EXPECT_FALSE(window->Text1->isVisible());
    EXPECT_EQ(shownName(), QStringLiteral("Cat.jpg"));
    EXPECT_EQ(window->model().list().front().path, QStringLiteral("/pics/Cat.jpg"));
    EXPECT_TRUE(files.exists(QStringLiteral("/pics/Cat.jpg")));
    // To an existing name: the message, and the old name stays.
    rename->click();
    // Opening the box makes the browser ignore one release. Clearing the flag here stands for that
    // release having come, so the next Return is acted on.
    host.swallow = false;
    window->Text1->setText(QStringLiteral("Zebra"));
    key(Qt::Key_Return);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("  Duplicate File Name !      ")});
    // After the refusal the list must still agree with the file on disk.
    EXPECT_EQ(window->model().list().front().name, QStringLiteral("Cat.jpg"));
    // Esc closes the box without renaming.
    rename->click();
    // Without this the Esc below would be the ignored key, and the box would stay open.
    host.swallow = false;
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->Text1->isVisible());
    // Esc closes only the rename box and leaves the panel around it visible.
    EXPECT_TRUE(window->ControlFrame->isVisible());
}

TEST_F(SingleViewTest, TheSheetBrowsersEditOpensTheEditorOnTheClipAndCloses) {
    files.addFile(QStringLiteral("/s/Thumb.3"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.3"), jpegOf({40, 30}));
    files.addFile(QStringLiteral("/s/Thumb.8"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.8"), jpegOf({40, 30}));
    // The clip numbers 3 and 8 differ from the list positions 1 and 2, so handing over a position
    // instead of a clip number would be noticed.
    host.sheet.names = {{3, "Three"}, {8, "Eight"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    window->openSingleView(2);
    window->findChild<QPushButton*>(QStringLiteral("EditBtn"))->click();
    // Position 2 in the list is clip 8, and the editor must be given the clip's number.
    EXPECT_EQ(host.edited, std::vector<int>{8});
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    // The strip's button works on the marked cell, which in a new window is the first one, clip 3.
    // Editing from the thumbnails closes the browser as well.
    window->findChild<QPushButton*>(QStringLiteral("ThumbEditBtn"))->click();
    EXPECT_EQ(host.edited, (std::vector<int>{8, 3}));
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

TEST_F(SingleViewTest, TheFolderBrowsersDeleteAsksThenUpdatesInPlaceAndAFailureChangesNothing) {
    pictures({"A.jpg", "B.jpg", "C.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    auto* strip = window->findChild<QPushButton*>(QStringLiteral("ThumbDelBtn"));
    // Reads the list again at each call, so the same helper serves before and after a deletion.
    const auto names = [&] {
        QStringList listed;
        for (const PictureEntry& entry : window->model().list()) listed << entry.name;
        return listed;
    };
    host.confirmAnswer = false;
    strip->click();
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].text, QStringLiteral("Are you sure?"));
    // The question comes with the warning sound, even when the answer is Cancel.
    EXPECT_EQ(host.exclamations, 1);
    EXPECT_TRUE(host.deletedFiles.isEmpty()) << "Cancel deletes nothing";

    host.confirmAnswer = true;
    // The user agrees, but the host can't delete the file. The list and the loaded cells must then
    // stay whole, since they are to change only after the deletion has succeeded.
    host.deleteFails = true;
    strip->click();
    EXPECT_EQ(names(), (QStringList{"A.jpg", "B.jpg", "C.jpg"}));
    EXPECT_EQ(window->model().loadedCells(), 3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the default pointer after a failed delete";

    host.deleteFails = false;
    // Taken before the deletion so that it can be compared afterwards. Cell 1 must then hold this
    // same picture, moved up along with its entry.
    const QImage second = window->model().cellPicture(2);
    strip->click();
    EXPECT_EQ(host.deletedFiles, QStringList{QStringLiteral("/pics/A.jpg")});
    EXPECT_EQ(names(), (QStringList{"B.jpg", "C.jpg"}));
    EXPECT_EQ(window->model().cellPicture(1), second);
    // The mark stays on cell 1, whose label now has to name the picture that moved into it.
    EXPECT_EQ(window->FileNameLabel->text(), QStringLiteral(" /pics/B.jpg "));
    // No override pointer may be left on the application, after a success just as after a failure,
    // because such a pointer would outlive the operation.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // From the panel: the single view steps to the new last picture, then the window closes.
    window->openSingleView(2);
    // Two pictures are left and the second one is shown. Deleting it leaves no position 2, so the
    // view falls back to position 1.
    window->findChild<QPushButton*>(QStringLiteral("DelBtn"))->click();
    EXPECT_EQ(names(), QStringList{"B.jpg"});
    EXPECT_EQ(shownName(), QStringLiteral("B.jpg"));
    // Deleting the last picture leaves nothing to show: the message appears, and the window closes
    // by itself.
    window->findChild<QPushButton*>(QStringLiteral("DelBtn"))->click();
    EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(kNoPictureFiles)});
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

TEST_F(SingleViewTest, TheSheetBrowsersDeleteAsksOnlyWhenItIsForGood) {
    for (const int n : {3, 8}) {
        files.addFile(QStringLiteral("/s/Thumb.%1").arg(n), jpegOf({20, 10}));
        files.addFile(QStringLiteral("/s/Group.%1").arg(n), jpegOf({40, 30}));
    }
    host.sheet.names = {{3, "Three"}, {8, "Eight"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    window->findChild<QPushButton*>(QStringLiteral("ThumbDelBtn"))->click();
    // Without a reason to ask, the clip goes at once and the host is handed its number on the
    // sheet, 3, not its position.
    EXPECT_TRUE(host.questions.empty());
    EXPECT_EQ(host.deletedClips, std::vector<int>{3});
    EXPECT_EQ(window->model().count(), 1);

    // The host now reports that the deletion is for good, so the question has to come first.
    host.asks = true;
    // Clip 8 has moved up to position 1, now that clip 3 has left the list.
    window->openSingleView(1);
    window->findChild<QPushButton*>(QStringLiteral("DelBtn"))->click();
    ASSERT_EQ(host.questions.size(), 1u);
    EXPECT_EQ(host.questions[0].text, QStringLiteral("Permanently delete this clip?"));
    EXPECT_EQ(host.deletedClips, (std::vector<int>{3, 8}));
    // The sheet browser has its own text for an empty list.
    EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(kNoPictureFilesOnSheet)});
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

TEST_F(SingleViewTest, ClipPutsTheWholePictureWithItsPathAndCopyAClipsPictureWithout) {
    files.addFile(QStringLiteral("/pics/A.jpg"), jpegOf({120, 80}));
    files.addFile(QStringLiteral("/pics/B.wmf"), "a metafile");
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // Works from the thumbnails on the marked cell, without opening the single view.
    window->findChild<QPushButton*>(QStringLiteral("ThumbClipBtn"))->click();
    ASSERT_EQ(host.clipped.size(), 1u);
    EXPECT_EQ(host.clipped[0].path, QStringLiteral("/pics/A.jpg"));
    EXPECT_EQ(host.clipped[0].picture.size(), QSize(120, 80)) << "the picture, not its thumbnail";
    // A metafile cannot be read: the sound, and nothing on the clipboard.
    window->openSingleView(2);
    window->findChild<QPushButton*>(QStringLiteral("ClipBtn"))->click();
    // The count stays at 1, so the placeholder shown for the unreadable file was not put on the
    // clipboard in its place.
    EXPECT_EQ(host.clipped.size(), 1u);
    EXPECT_EQ(host.exclamations, 1);
    window->close();
    // The fixture holds one window at a time, so the folder browser has to be gone before the
    // sheet browser opens. The host's records carry on, which is why the next count is 2.
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));

    files.addFile(QStringLiteral("/s/Thumb.3"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.3"), jpegOf({64, 48}, Qt::blue));
    host.sheet.names = {{3, "Three"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    window->openSingleView(1);
    window->findChild<QPushButton*>(QStringLiteral("ClipBtn"))->click();
    ASSERT_EQ(host.clipped.size(), 2u);
    EXPECT_TRUE(host.clipped[1].path.isEmpty()) << "a clip's copy names no file";
    // The size is that of Group.3 and not of the 20 x 10 thumbnail.
    EXPECT_EQ(host.clipped[1].picture.size(), QSize(64, 48));
}

TEST_F(SingleViewTest, ThePasteButtonsHandTheirOptionWithAFileAsGraphicOrAClipsTwoFiles) {
    files.addFile(QStringLiteral("/pics/A.jpg"), jpegOf({120, 80}));
    files.addFile(QStringLiteral("/pics/B.wmf"), "a metafile");
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // The strip's button pastes the marked picture, and the panel's button below pastes the one
    // shown. Both have to hand over the same file.
    window->findChild<QPushButton*>(QStringLiteral("ThumbPasteBtn0"))->click();
    window->openSingleView(1);
    window->findChild<QPushButton*>(QStringLiteral("PicPasteBtn2"))->click();
    ASSERT_EQ(host.pasted.size(), 2u);
    EXPECT_EQ(host.pasted[0].content, QStringLiteral("/pics/A.jpg"));
    EXPECT_EQ(host.pasted[0].description, QStringLiteral("Graphic"));
    EXPECT_EQ(host.pasted[0].option, 0);
    // The button names and the options count from 0, while the labels count from 1.
    EXPECT_EQ(host.pasted[1].option, 2) << "the button labelled 3";
    window->openSingleView(2);
    window->findChild<QPushButton*>(QStringLiteral("PicPasteBtn0"))->click();
    // The refusal comes before the host is asked to paste, and the sound is the only sign of it.
    EXPECT_EQ(host.pasted.size(), 2u) << "a metafile is not pasted";
    EXPECT_EQ(host.exclamations, 1);
    window->close();
    ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));

    files.addFile(QStringLiteral("/s/Thumb.3"), jpegOf({20, 10}));
    files.addFile(QStringLiteral("/s/Group.3"), jpegOf({64, 48}));
    host.sheet.names = {{3, "Three"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    window->openSingleView(1);
    window->findChild<QPushButton*>(QStringLiteral("PicPasteBtn3"))->click();
    ASSERT_EQ(host.pasted.size(), 3u);
    // A clip is handed over as two paths: the clip's own file as the content and its thumbnail in
    // the place where a picture file has the word Graphic.
    EXPECT_EQ(host.pasted[2].content, QStringLiteral("/s/Group.3"));
    EXPECT_EQ(host.pasted[2].description, QStringLiteral("/s/Thumb.3"));
    EXPECT_EQ(host.pasted[2].option, 3);
}

TEST_F(SingleViewTest, TheStripsFourPasteButtonsHandTheirOptions) {
    files.addFile(QStringLiteral("/pics/A.jpg"), jpegOf({120, 80}));
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    for (int i = 0; i < 4; ++i) {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("ThumbPasteBtn%1").arg(i));
        // A button that is missing or renamed stops the test here with its number, before the
        // pointer is used.
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->text(), QString::number(i + 1));
        // Asks whether the button would be visible when its window is, so the result depends on
        // the strip's own state.
        EXPECT_TRUE(button->isVisibleTo(window));
        button->click();
    }
    ASSERT_EQ(host.pasted.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The host's records are in click order, so record i belongs to button i. A shared or
        // swapped option would show up here.
        EXPECT_EQ(host.pasted[std::size_t(i)].option, i);
        EXPECT_EQ(host.pasted[std::size_t(i)].content, QStringLiteral("/pics/A.jpg"));
    }
    // The key names its button.
    key(Qt::Key_3);
    // Key 3 moves the focus to the button labelled 3, whose name ends in 2.
    EXPECT_EQ(QApplication::focusWidget(), window->findChild<QPushButton*>(QStringLiteral("ThumbPasteBtn2")));
}

TEST_F(SingleViewTest, TheSheetBrowsersRenameOpensRenameClipInsideThePanelAndShowsTheNewName) {
    for (const int n : {3, 8}) {
        files.addFile(QStringLiteral("/s/Thumb.%1").arg(n), jpegOf({20, 10}));
        files.addFile(QStringLiteral("/s/Group.%1").arg(n), jpegOf({40, 30}));
    }
    // The clip numbers again differ from the positions: position 2, opened below, is clip 8.
    host.sheet.names = {{3, "Three"}, {8, "Eight"}};
    open(BrowserKind::Sheet, QStringLiteral("/s"));
    window->openSingleView(2);
    // Cancelled: nothing changes.
    window->findChild<QPushButton*>(QStringLiteral("RenameBtn"))->click();
    // No new name has been set on the host yet, so this first rename comes back as cancelled,
    // though the request itself is recorded.
    ASSERT_EQ(host.renamedClips.size(), 1u);
    EXPECT_EQ(host.renamedClips[0].cell, 8);
    // The place is measured from the corner of the window's frame, title bar and border included,
    // and not from the client area. Pixels are turned into twips before the inset of 180 is added.
    const QPoint frame = window->frameGeometry().topLeft();
    const QPoint panel = window->ControlFrame->pos();
    EXPECT_EQ(host.renamedClips[0].place,
              (core::TwipsPoint{core::pixelToTwips(frame.x() + panel.x()) + 180,
                                core::pixelToTwips(frame.y() + panel.y()) + 180}));
    EXPECT_EQ(shownName(), QStringLiteral("Eight"));
    EXPECT_FALSE(window->Text1->isVisible()) << "its rename box is never shown";

    // A click on the name label is "Rename"; the label, the list and the strip's label follow.
    host.renameTo = {{QStringLiteral("Eighty"), 0x0000FF}};
    // The button is pressed and released on the label itself, because a label has no click() of
    // its own to call.
    mouse(window->Nameframe, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(window->Nameframe, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(host.renamedClips.size(), 2u);
    EXPECT_EQ(host.renamedClips[1].cell, 8);
    EXPECT_EQ(shownName(), QStringLiteral("Eighty"));
    // The colour holds red in its lowest byte, so 0x0000FF has to paint the label red. Read in the
    // usual RGB order it would come out blue.
    EXPECT_EQ(window->Nameframe->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_EQ(window->model().list()[1].caption, QStringLiteral("Eighty"));
    EXPECT_EQ(window->model().list()[1].colour, 0x0000FF);
    // The watch that closes the browser on a renamed clip knows this rename.
    EXPECT_FALSE(waitUntil([&] { return window.isNull(); }, 700));
}

TEST_F(SingleViewTest, TheStripOverThePaneMarksTheFirstCellInSightOnFocusAndHidesTheMarkerOnLeaving) {
    pictures({"A.jpg", "B.jpg", "C.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    // The mark is moved to the last cell first. It would otherwise already be on cell 1, and the
    // focus check would prove nothing.
    key(Qt::Key_End);
    ASSERT_EQ(window->model().markedCell(), 3);
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent straight to the frame, so the result doesn't depend on the tab order
    // or on a window manager.
    QApplication::sendEvent(window->FileNameFrame, &in);
    EXPECT_EQ(window->model().markedCell(), 1);
    EXPECT_TRUE(window->ThumbsFrame->markerShown);
    EXPECT_TRUE(window->ThumbControlFrame->isVisible());
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(window->FileNameFrame, &out);
    EXPECT_FALSE(window->ThumbsFrame->markerShown);
    // Leaving hides the marker but doesn't forget the cell, so the buttons that act on the marked
    // picture keep their target.
    EXPECT_EQ(window->model().markedCell(), 1);
    // The next mark shows it again.
    key(Qt::Key_End);
    EXPECT_TRUE(window->ThumbsFrame->markerShown);
}

TEST_F(SingleViewTest, TheFolderBrowsersNameLabelOpensTheRenameBoxAndARightReleaseOnRenameClosesIt) {
    pictures({"Dog.jpg"});
    open(BrowserKind::Folder, QStringLiteral("/pics"));
    window->openSingleView(1);
    mouse(window->Nameframe, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    mouse(window->Nameframe, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
    ASSERT_TRUE(window->Text1->isVisible());
    EXPECT_EQ(window->Text1->text(), QStringLiteral("Dog.jpg"));
    // The box takes the focus when it opens, so that typing goes into it at once.
    EXPECT_TRUE(window->Text1->hasFocus());
    // A changed text makes the test strict: if the right release confirmed the box instead of
    // closing it, the file would now become Cat.jpg.
    window->Text1->setText(QStringLiteral("Cat"));
    mouse(window->RenameBtn, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton);
    mouse(window->RenameBtn, QEvent::MouseButtonRelease, {3, 3}, Qt::RightButton, Qt::NoButton);
    EXPECT_FALSE(window->Text1->isVisible());
    EXPECT_EQ(window->model().list().front().name, QStringLiteral("Dog.jpg")) << "the file keeps its name";
    // The list and the file are checked separately, since either one could be renamed without the
    // other.
    EXPECT_TRUE(files.exists(QStringLiteral("/pics/Dog.jpg")));
}

}  // namespace
}  // namespace ovanta::picture_browser
