/*
 * Tests the browser windows, the folder chooser and the PictureBrowsers object that opens both,
 * with fake files and a host double in place of the program. Listing, paging and closing go on in
 * the event loop, so the window tests start an action, wait with waitUntil for the model's state
 * or for a QPointer to turn null, and only then check. The chooser is tested at two levels: its
 * position model alone, and the dialog with key and mouse events sent to its widgets. Windows must
 * be gone before the fixture's files and host are.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <map>

#include "core/formats/twips.h"
#include "core/look/look_fixture.h"
#include "doubles/fake_file_system.h"
#include "main_window/dialog_test_helpers.h"
#include "picture_browser/browser_host_double.h"
#include "picture_browser/browser_test_steps.h"
#include "picture_browser/picture_browsers.h"
#include "picture_browser/touch_up_tools.h"
#include "support/label_fit.h"
#include "support/x11_receiver_process.h"  // waitUntil

namespace ovanta::picture_browser {
namespace {

using ovanta::testing::waitUntil;

// A full press and release for widgets such as labels, which have no click() of their own. The
// point is in the widget's own coordinates, near its top left corner.
void click(QWidget* widget) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class BrowserWindowTest : public ::testing::Test {
protected:
    testing::FakeFileSystem files;
    HostDouble host;
};

// A sheet holds 200 cells, so 250 files make two sheets, the second with 250 - 200 = 50. The files
// are no real JPEGs; they still fill cells, and no message is raised for them.
TEST_F(BrowserWindowTest, TheFolderBrowserShowsTwoSheetsOf250PicturesAndNextSheetShowsTheSecond) {
    for (int i = 0; i < 250; ++i)
        files.addFile(QStringLiteral("/pics/p%1.jpg").arg(i, 3, 10, QChar(u'0')), "not a jpeg");
    PictureBrowserModel::Opening opening;
    opening.folder = QStringLiteral("/pics");
    auto* window = new PictureBrowserWindow(files, host, opening);
    // The window deletes itself some time after close(), so a plain pointer could not tell when it
    // is gone.
    QPointer<PictureBrowserWindow> alive(window);
    window->show();
    window->startListing();
    ASSERT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
    EXPECT_EQ(window->PageLabel->text(), QStringLiteral("Sheet 1 of 2"));
    EXPECT_TRUE(window->UpDnFrame->isVisibleTo(window));
    // Label 0 leads to the next sheet and label 1 to the one before; at either end the label with
    // nowhere to go is disabled.
    EXPECT_TRUE(window->UpDnLabel(0)->isEnabled());
    EXPECT_FALSE(window->UpDnLabel(1)->isEnabled());
    EXPECT_EQ(window->FileNameLabel->text(), QStringLiteral(" /pics/p000.jpg "));
    EXPECT_TRUE(window->ThumbControlFrame->isVisibleTo(window));
    click(window->UpDnLabel(0));
    // pageDone() alone could still be true from the first sheet right after the click; the count
    // of 50 ties the wait to the second.
    ASSERT_TRUE(waitUntil([&] { return window->model().loadedCells() == 50 && window->model().pageDone(); }));
    EXPECT_EQ(window->PageLabel->text(), QStringLiteral("Sheet 2 of 2"));
    EXPECT_EQ(window->model().loadedCells(), 50);
    EXPECT_TRUE(window->UpDnLabel(1)->isEnabled());
    EXPECT_FALSE(window->UpDnLabel(0)->isEnabled());
    EXPECT_TRUE(host.messages.isEmpty());
    window->close();
    EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

// 5000 entries keep the walk busy when the timer fires at 20 ms. Had it already ended, close()
// would be accepted and the test would fail on the missing refusal.
TEST_F(BrowserWindowTest, ACloseDuringTheWalkClosesTheWindowOnceTheWalkHasStopped) {
    for (int i = 0; i < 5000; ++i)
        files.addFile(QStringLiteral("/many/p%1.bmp").arg(i, 4, 10, QChar(u'0')), "x");
    PictureBrowserModel::Opening opening;
    opening.folder = QStringLiteral("/many");
    auto* window = new PictureBrowserWindow(files, host, opening);
    QPointer<PictureBrowserWindow> alive(window);
    window->show();
    window->startListing();
    bool refused = false;
    QElapsedTimer sinceClose;
    // With the window as its context, the timer is dropped if the window goes first.
    QTimer::singleShot(20, window, [&] {
        sinceClose.start();
        refused = !window->close();
    });
    // close() is not called a second time: the refused request has to be remembered and carried
    // out by the window itself.
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }));
    EXPECT_TRUE(refused);
    // The walk stops at its next entry; TimerShutdown's one tick then closes the window.
    EXPECT_LT(sinceClose.elapsed(), 1500);
    EXPECT_TRUE(host.messages.isEmpty());
}

// Adds a sheet with two clips to the base fixture. Clips keep their own numbers while cells count
// from 1, so clip 4 is cell 1 and clip 9 is cell 2.
class SheetBrowserTest : public BrowserWindowTest {
protected:
    void SetUp() override {
        files.addFile(QStringLiteral("/s/Thumb.4"), jpegOf({40, 30}, Qt::red));
        files.addFile(QStringLiteral("/s/Thumb.9"), jpegOf({40, 30}, Qt::blue));
        host.sheet.names = {{4, "Four"}, {9, "Nine"}};
    }
    // A startClip of -1 asks for no particular clip. The window watches host.sheet through the
    // pointer given here, so a test changes the sheet simply by writing to the double.
    PictureBrowserWindow* openSheet(int startClip = -1) {
        PictureBrowserModel::Opening opening;
        opening.kind = BrowserKind::Sheet;
        opening.folder = QStringLiteral("/s");
        opening.startClip = startClip;
        auto* window = new PictureBrowserWindow(files, host, opening, &host.sheet);
        window->show();
        window->startListing();
        return window;
    }
};

// Each change alone must close the window: another current sheet, another name for a clip, or the
// editor being open.
TEST_F(SheetBrowserTest, ClosesWithinHalfASecondOfASheetSwitchARenameOrTheEditor) {
    const std::function<void(SheetDouble&)> changes[] = {
        [](SheetDouble& s) { s.current = 1; },
        [](SheetDouble& s) { s.names[9] = "Renamed"; },
        [](SheetDouble& s) { s.editor = true; },
    };
    for (const auto& change : changes) {
        // Undoes the change of the pass before, which would otherwise already be in force when the
        // next window opens.
        host.sheet = SheetDouble{};
        host.sheet.names = {{4, "Four"}, {9, "Nine"}};
        QPointer<PictureBrowserWindow> window(openSheet());
        ASSERT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().listingDone(); }));
        EXPECT_EQ(window->model().count(), 2);
        // This wait is meant to run out. At 700 ms it outlasts one 500-ms tick of TimerCaption, so
        // a tick that finds nothing changed is seen to leave the window open.
        EXPECT_FALSE(waitUntil([&] { return window.isNull(); }, 700)) << "nothing changed yet";
        change(host.sheet);
        QElapsedTimer changed;
        changed.start();
        ASSERT_TRUE(waitUntil([&] { return window.isNull(); }, 2000));
        // TimerCaption's 500 ms and the sheet browser's 100-ms TimerShutdown, with room for a
        // loaded machine: never the wait for a user's close.
        EXPECT_LE(changed.elapsed(), 1500);
    }
}

// Clip 9 is the second of the two, hence marked cell 2; the caption shows the clip's name in place
// of a file path.
TEST_F(SheetBrowserTest, OpensAtTheClipItWasAskedFor) {
    QPointer<PictureBrowserWindow> window(openSheet(9));
    ASSERT_TRUE(waitUntil([&] { return window->model().pageDone() && window->model().markedCell() == 2; }));
    EXPECT_EQ(window->FileNameLabel->text(), QStringLiteral(" Sheet 1  Nine "));
    window->close();
    EXPECT_TRUE(waitUntil([&] { return window.isNull(); }));
}

// Both openings go through the same PictureBrowsers object, which carries the size from the first
// window over to the second.
TEST_F(SheetBrowserTest, TheFirstOpeningIsMaximisedAndTheNextRestoresTheKeptSize) {
    testing::LookFixture look;
    const QString data = QStringLiteral("/data/");
    files.addFolder(data);
    PictureBrowsers browsers(files, look.env, host, data);
    const core::SheetBrowse browse{-1, QStringLiteral("/s"), core::SheetBrowserSource::MainWindow};
    browsers.ShowSheetBrowser(browse);
    PictureBrowserWindow* first = browsers.window(core::PictureBrowser::SlideShow3);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isMaximized());
    // Its load read "Slide.ini", missing here, and wrote the defaults.
    EXPECT_EQ(first->slideSettings(), (SlideSettings{5, 1, 0}));
    EXPECT_EQ(files.contents(data + QStringLiteral("Slide.ini")), slideIniBytes({5, 1, 0}));
    EXPECT_EQ(browsers.SheetBrowserOpener(), core::SheetBrowserSource::MainWindow);
    ASSERT_TRUE(waitUntil([&] { return first->model().pageDone() && first->model().listingDone(); }));
    // The window leaves the maximised state before it gets a geometry, so that the rectangle is
    // its normal size, the one to be kept.
    first->showNormal();
    first->setGeometry(QRect(130, 90, 820, 610));
    // Lets the pending move and resize events arrive before the window is told to go.
    QCoreApplication::processEvents();
    browsers.Unload(core::PictureBrowser::SlideShow3);
    // Unload() only begins the close; the opener falls back to None once the window is really
    // gone.
    ASSERT_TRUE(waitUntil([&] { return !browsers.IsOpen(core::PictureBrowser::SlideShow3); }));
    EXPECT_EQ(browsers.SheetBrowserOpener(), core::SheetBrowserSource::None);

    browsers.ShowSheetBrowser(browse);
    PictureBrowserWindow* again = browsers.window(core::PictureBrowser::SlideShow3);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->isMaximized());
    EXPECT_EQ(again->geometry(), QRect(130, 90, 820, 610));
    ASSERT_TRUE(waitUntil([&] { return again->model().pageDone() && again->model().listingDone(); }));
    browsers.Unload(core::PictureBrowser::SlideShow3);
    EXPECT_TRUE(waitUntil([&] { return !browsers.IsOpen(core::PictureBrowser::SlideShow3); }));
}

// Every caption of the thumbnail strip and of the single view's control panel whole, in both
// browsers, with the tools that add their captions attached as the program attaches them.
TEST_F(SheetBrowserTest, TheStripAndTheControlPanelShowEveryCaptionWhole) {
    files.addFile(QStringLiteral("/pics/a.jpg"), jpegOf({60, 40}));
    for (const BrowserKind kind : {BrowserKind::Folder, BrowserKind::Sheet}) {
        SCOPED_TRACE(kind == BrowserKind::Folder ? "folder browser" : "sheet browser");
        PictureBrowserModel::Opening opening;
        opening.kind = kind;
        opening.folder = kind == BrowserKind::Folder ? QStringLiteral("/pics") : QStringLiteral("/s");
        QPointer<PictureBrowserWindow> window(new PictureBrowserWindow(
            files, host, opening, kind == BrowserKind::Sheet ? &host.sheet : nullptr));
        // Attached before the window is shown, since its buttons are part of the counts below.
        new TouchUpTools(*window, files, host);
        window->resize(1000, 700);
        window->show();
        window->startListing();
        ASSERT_TRUE(
            waitUntil([&] { return window->model().pageDone() && window->ThumbControlFrame->isVisible(); }));
        // Hidden buttons are skipped, so the count is needed too: a button missing by mistake
        // would otherwise pass unseen. Geometry is relative to the button's parent, which makes
        // the frame check right for direct children of the frame.
        const auto wholeIn = [](QWidget* frame, int expected) {
            const QList<QPushButton*> buttons = frame->findChildren<QPushButton*>();
            int shown = 0;
            for (const QPushButton* button : buttons) {
                if (!button->isVisibleTo(frame)) continue;
                ++shown;
                EXPECT_TRUE(ovanta::testing::buttonShowsItsText(*button))
                    << button->objectName().toStdString() << " " << button->width() << "x"
                    << button->height();
                EXPECT_TRUE(frame->rect().contains(button->geometry())) << button->objectName().toStdString();
            }
            EXPECT_EQ(shown, expected);
        };
        // The four paste buttons, Copy or Edit, Clip or Copy, Delete, Rotate and Print Layout.
        wholeIn(window->ThumbControlFrame, 9);
        EXPECT_TRUE(window->ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbRotateBtn"))
                        ->isEnabled());

        window->openSingleAt(1);
        ASSERT_TRUE(window->ControlFrame->isVisible());
        // Gives the single view's pending layout and paint events their turn before the captions
        // are measured.
        QCoreApplication::processEvents();
        // The navigation, the slide show's, the picture's and the touch-up buttons.
        wholeIn(window->ControlFrame, 5 + 5 + 14);
        const QLabel* paste = window->ControlFrame->findChild<QLabel*>(QStringLiteral("PasteLabel"));
        ASSERT_NE(paste, nullptr);
        EXPECT_EQ(paste->text(), QStringLiteral("Paste....."));
        EXPECT_TRUE(paste->isVisible());
        EXPECT_TRUE(ovanta::testing::labelShowsItsText(*paste));
        const QPushButton* one =
            window->ControlFrame->findChild<QPushButton*>(QStringLiteral("PicPasteBtn0"));
        EXPECT_LE(paste->geometry().bottom(), one->geometry().top())
            << "the label stands over the paste buttons";
        window->close();
        ASSERT_TRUE(waitUntil([&] { return window.isNull(); }));
    }
}

// The chooser.

void key(QWidget* to, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Press and release both go to the widget given, even if the press moves the focus; pressKeyIn
    // looks the focus up again for the release.
    QKeyEvent press(QEvent::KeyPress, k, modifiers);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k, modifiers);
    QApplication::sendEvent(to, &release);
}

// The stored list has six folders, of which /r4 and /r5 do not exist in the fake file system;
// /pictures exists but is not in the list.
class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecentFolders recent{"/r0", "/r1", "/r2", "/r3", "/r4", "/r5"};
        files.addFile(data + QStringLiteral("Browse.fdr"), recentFoldersBytes(recent));
        for (const char* folder : {"/r0", "/r1", "/r2", "/r3", "/pictures"})
            files.addFolder(QString::fromUtf8(folder));
    }
    testing::FakeFileSystem files;
    testing::LookFixture look;
    HostDouble host;
    QString data = QStringLiteral("/data/");
};

// Positions 0 to 4 are the chooser's single stops, with the text box at 0, and 5 to 10 are the six
// recent folders. Tab from within the list goes to 0 (8 to 0), and Shift+Tab from 0 enters the
// list at its end (0 to 10) and leaves it to 4. Down and Up move inside the list only and stop at
// its ends: 10 stays 10, 5 stays 5, 3 stays 3.
TEST(FolderChooserModelTest, KeyboardPositions) {
    struct Case {
        int from;
        int key;  // 0 Tab, 1 Shift+Tab, 2 Down, 3 Up
        int to;
    };
    const Case cases[] = {{0, 0, 1}, {4, 0, 5},   {5, 0, 0}, {8, 0, 0}, {0, 1, 10}, {10, 1, 4}, {4, 1, 3},
                          {5, 2, 6}, {10, 2, 10}, {3, 2, 3}, {6, 3, 5}, {5, 3, 5},  {0, 3, 0}};
    for (const Case& c : cases) {
        FolderChooserModel model({}, false);
        model.position = c.from;
        switch (c.key) {
            case 0:
                model.tab();
                break;
            case 1:
                model.backTab();
                break;
            case 2:
                model.down();
                break;
            default:
                model.up();
                break;
        }
        EXPECT_EQ(model.position, c.to) << c.from << " key " << c.key;
    }
}

// Only an existing folder with an absolute path is usable, with or without a slash at its end. The
// root is refused although it is a folder, and so are a file and a relative path.
TEST(FolderChooserModelTest, TheFolderCheck) {
    testing::FakeFileSystem files;
    files.addFolder(QStringLiteral("/home/ann/Pictures"));
    files.addFile(QStringLiteral("/home/ann/file.jpg"), "x");
    const std::pair<const char*, bool> cases[] = {
        {"/home/ann/Pictures", true},  {"/home/ann/Pictures/", true}, {"/", false}, {"//", false},
        {"/home/ann/file.jpg", false}, {"/nowhere", false},           {"", false},  {"home/ann", false},
    };
    for (const auto& [text, usable] : cases)
        EXPECT_EQ(usableFolder(files, QString::fromUtf8(text)), usable) << text;
}

// What counts is the model's position, not the widget that gets the key: the text box receives
// most of the keys while the position runs through the other stops and the list.
TEST_F(ChooserTest, TabShiftTabAndEnterOnARecentEntry) {
    SlideshowDir chooser(look.env, files, host, data, false, look.env.monitor(0));
    chooser.show();
    QWidget* focus = chooser.Text1;
    for (int i = 0; i < 5; ++i) key(focus, Qt::Key_Tab);
    EXPECT_EQ(chooser.model().position, 5);
    key(chooser.Text1, Qt::Key_Tab);
    EXPECT_EQ(chooser.model().position, 0);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab.
    key(chooser.Text1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(chooser.model().position, 10);
    key(chooser.Text1, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(chooser.model().position, 4);
    // On to position 7: the third recent folder.
    for (int i = 0; i < 2; ++i) key(chooser.OKBtn(1), Qt::Key_Tab);
    EXPECT_EQ(chooser.model().position, 0);
    // Five Tabs lead from 0 to 5 and two Downs on to 7. As the list starts at 5, that is entry 7 -
    // 5 = 2, "/r2". Enter copies it into the text box and goes back to position 0 without closing
    // the chooser.
    for (int i = 0; i < 5; ++i) key(chooser.Text1, Qt::Key_Tab);
    key(chooser.Text1, Qt::Key_Down);
    key(chooser.Text1, Qt::Key_Down);
    EXPECT_EQ(chooser.model().position, 7);
    key(chooser.Text1, Qt::Key_Return);
    EXPECT_EQ(chooser.Text1->text(), QStringLiteral("/r2"));
    EXPECT_EQ(chooser.model().position, 0);
    EXPECT_TRUE(chooser.isVisible());
    chooser.reject();
}

// Only OK reorders the list. A folder already in it moves to the top without a duplicate; a new
// one pushes the last entry, /r5, out. DEL closes the gap and leaves the last place empty. The
// close box answers Chosen for a usable folder yet keeps the order, while the system's close
// cancels even then.
TEST_F(ChooserTest, OkPutsTheFolderOnTopAndEveryCloseWritesTheList) {
    struct Case {
        const char* name;
        std::function<void(SlideshowDir&)> act;
        core::FolderChoice answer;
        RecentFolders stored;
    };
    const Case cases[] = {
        {"OK on place 3",
         [](SlideshowDir& d) {
             d.Text1->setText(QStringLiteral("/r3"));
             d.OKBtn(0)->click();
         },
         core::FolderChoice::Chosen,
         {"/r3", "/r0", "/r1", "/r2", "/r4", "/r5"}},
        {"OK on a new folder",
         [](SlideshowDir& d) {
             d.Text1->setText(QStringLiteral("/pictures"));
             d.OKBtn(0)->click();
         },
         core::FolderChoice::Chosen,
         {"/pictures", "/r0", "/r1", "/r2", "/r3", "/r4"}},
        {"DEL then Cancel",
         [](SlideshowDir& d) {
             click(d.DelRecent(1));
             d.OKBtn(1)->click();
         },
         core::FolderChoice::Cancelled,
         {"/r0", "/r2", "/r3", "/r4", "/r5", ""}},
        {"the close box on a usable folder",
         [](SlideshowDir& d) {
             d.Text1->setText(QStringLiteral("/pictures"));
             click(d.chrome().xCloseo);
         },
         core::FolderChoice::Chosen,
         {"/r0", "/r1", "/r2", "/r3", "/r4", "/r5"}},
        {"the close box on nothing usable",
         [](SlideshowDir& d) {
             d.Text1->setText(QStringLiteral("/"));
             click(d.chrome().xCloseo);
         },
         core::FolderChoice::Unusable,
         {"/r0", "/r1", "/r2", "/r3", "/r4", "/r5"}},
        {"the system's close",
         [](SlideshowDir& d) {
             d.Text1->setText(QStringLiteral("/pictures"));
             d.close();
         },
         core::FolderChoice::Cancelled,
         {"/r0", "/r1", "/r2", "/r3", "/r4", "/r5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes the six folders afresh, because the case before stored its own list; the chooser
        // must be built after this.
        SetUp();
        SlideshowDir chooser(look.env, files, host, data, false, look.env.monitor(0));
        chooser.show();
        c.act(chooser);
        EXPECT_FALSE(chooser.isVisible());
        EXPECT_EQ(chooser.answer(), c.answer);
        // With no file the size check fails on 0 bytes, where reading an empty optional would not
        // be allowed.
        const QByteArray stored = files.contents(data + QStringLiteral("Browse.fdr")).value_or(QByteArray());
        // The size is the same in every case, also when a deletion leaves the last entry empty.
        EXPECT_EQ(stored.size(), 4800);
        EXPECT_EQ(readRecentFolders(stored).entries, c.stored);
    }
}

TEST_F(ChooserTest, OkOnARefusedFolderOnlySoundsAndStays) {
    for (const char* text : {"", "/", "/nowhere"}) {
        SlideshowDir chooser(look.env, files, host, data, false, look.env.monitor(0));
        chooser.show();
        chooser.Text1->setText(QString::fromUtf8(text));
        // The host counts on through all three texts, so the sound is measured as a difference.
        const int before = host.exclamations;
        chooser.OKBtn(0)->click();
        EXPECT_EQ(host.exclamations, before + 1) << text;
        EXPECT_TRUE(chooser.isVisible()) << text;
        EXPECT_TRUE(host.messages.isEmpty());
        chooser.reject();
    }
}

TEST_F(ChooserTest, HoverHighlightsAnEntryAndAClickCopiesItIntoTheTextBox) {
    SlideshowDir chooser(look.env, files, host, data, false, look.env.monitor(0));
    chooser.show();
    // An entry without highlight has a white background; any other colour counts as highlighted.
    const auto highlighted = [&](int i) {
        return chooser.Lasts(i)->palette().color(QPalette::Window) != QColor(Qt::white);
    };
    const auto moveOver = [&](QWidget* label, QPoint at) {
        // Qt passes a move with no button held only to widgets that have mouse tracking on.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), label->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
    };
    moveOver(chooser.Lasts(2), {5, 5});
    EXPECT_EQ(chooser.model().hover, 2);
    EXPECT_TRUE(highlighted(2));
    EXPECT_FALSE(highlighted(1));
    // The DEL mark highlights the entry it belongs to, and the entry hovered before loses its
    // highlight.
    moveOver(chooser.DelRecent(4), {3, 3});
    EXPECT_TRUE(highlighted(4));
    EXPECT_FALSE(highlighted(2));
    click(chooser.Lasts(3));
    EXPECT_EQ(chooser.Text1->text(), QStringLiteral("/r3"));
    chooser.reject();
}

// Enter on an empty box sounds an exclamation. A count of 0 after the lone release shows that it
// was ignored, and the full key after it brings the count to 1.
TEST_F(ChooserTest, TheReleaseOfTheKeyThatOpenedItIsDropped) {
    SlideshowDir chooser(look.env, files, host, data, false, look.env.monitor(0));
    chooser.show();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(chooser.Text1, &release);
    EXPECT_EQ(host.exclamations, 0);
    EXPECT_TRUE(chooser.isVisible());
    key(chooser.Text1, Qt::Key_Return);  // the user's own Enter on an empty box
    EXPECT_EQ(host.exclamations, 1);
    chooser.reject();
}

TEST_F(ChooserTest, OpensBesideTheMainWindowAndItsAnswerOpensTheFolderBrowser) {
    PictureBrowsers browsers(files, look.env, host, data);
    QPoint opened;
    bool subFolders = false;
    // Registered first, because ShowSlideshowDir() returns only once the chooser has closed. Its
    // position is noted inside the callback for the same reason.
    ovanta::testing::whenShown<SlideshowDir>([&](SlideshowDir& chooser) {
        opened = chooser.pos();
        chooser.SubFolderCheck->setChecked(true);
        chooser.Text1->setText(QStringLiteral("/pictures"));
        chooser.OKBtn(0)->click();
    });
    EXPECT_EQ(browsers.ShowSlideshowDir(), core::FolderChoice::Chosen);
    // At 15 twips to a pixel this is (104, 84).
    EXPECT_EQ(opened, core::twipsToPixels(core::TwipsPoint{1560, 1260}));
    EXPECT_EQ(browsers.BrowsePictureFolder(), QStringLiteral("/pictures"));
    EXPECT_TRUE(browsers.BrowseSubFolders());
    // The next opening of the run starts with the switch as it was left.
    ovanta::testing::whenShown<SlideshowDir>([&](SlideshowDir& chooser) {
        subFolders = chooser.SubFolderCheck->isChecked();
        chooser.OKBtn(1)->click();
    });
    EXPECT_EQ(browsers.ShowSlideshowDir(), core::FolderChoice::Cancelled);
    EXPECT_TRUE(subFolders);
    // The cancelled second opening leaves the folder chosen in the first one in place.
    EXPECT_EQ(browsers.BrowsePictureFolder(), QStringLiteral("/pictures"));
}

}  // namespace
}  // namespace ovanta::picture_browser
