// The program under X with a window manager: the Tools menu's "Br&owse and Paste Graphics" asks
// for a folder in the chooser, typed and confirmed as a user does it; the folder browser shows
// the folder's pictures in a window the window manager frames, the main window's close is
// refused while it is open, and after the window manager closes it "Browse.fdr" holds the
// folder first. The View menu's "Graphic Clips on &This Sheet" and the clip menu's "View in
// Picture Browser" open the sheet browser on the sheet's picture clips. Keys typed through the X
// server open a thumbnail in the single view, step, press the control panel's buttons and go back;
// a right click on a thumbnail puts the file's path on the clipboard, which the watcher takes.
// The strips' "Delete" deletes a picture file after "Confirm Delete" is answered, and a clip of
// the sheet into the deleted-clips sheet. "Clip" makes the picture a clip whose source is the
// file's path, and the next copy keeps its own source.
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/utf16_codec.h"
#include "core/look/first_run_windows.h"
#include "core/session/shutdown.h"
#include "core/store/app_state.h"
#include "core/store/picture_encoding.h"
#include "core/store/settings_store.h"
#include "core/store/thumbnails.h"
#include "main_window/clip_menu_items.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/edit_window.h"
#include "main_window/rename_dialogs.h"
#include "menu_x11_steps.h"
#include "menus_options/menuclips.h"
#include "picture_browser/picture_browsers.h"
#include "picture_browser/single_view.h"
#include "platform/clipboard.h"
#include "support/desktop_programs.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::PictureBrowser;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// The QImage constructor leaves the pixels uninitialised, so the fill is what gives them a value.
// One flat colour means a single pixel is enough to recognise the picture after it has been scaled
// or stored as JPEG.
QImage filled(int w, int h, QRgb colour) {
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Fixture for tests that drive the running program from outside. A test puts its folders, clips
// and settings in place first, then calls startAndGreet, then opens a browser. It ends by closing
// that browser through its title and waiting until IsOpen turns false. The members used without a
// declaration here, such as home, window, program and browsers(), come from the base class.
class PictureBrowsersOnX11 : public ovanta::testing::MenuProgramTest {
protected:
    // A sheet of four clips: the picture clips of the tests are added beside them.
    PictureBrowsersOnX11() : MenuProgramTest(4) {}

    void SetUp() override {
        MenuProgramTest::SetUp();
        // The base is set up first. GTEST_SKIP then returns from SetUp and gtest leaves the test's
        // body out, so a machine without xdotool reports a skip and not a failure.
        if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    }

    // The window manager's close, as its close button or Alt+F4 asks it.
    static bool closeByWindowManager(const QString& title) {
        // wmctrl -c looks for the title as a part of the windows' titles and only asks the window
        // manager to close the match. A true result therefore means that the request was sent, not
        // that the window is gone, which is why callers go on to wait for IsOpen to turn false.
        const ovanta::testing::ProgramRun closing = ovanta::testing::runWhileServing(
            QStringLiteral("wmctrl"), {QStringLiteral("-c"), title}, {}, 5000);
        return closing.finished && closing.exitCode == 0;
    }

    // The browsers' title bars show their help lines, each naming pictures.
    static QString browserTitle() { return QStringLiteral("picture"); }

    void shoot(QWidget* widget, const char* name) {
        // Pictures are written only when OVANTA_SCREENSHOTS names a folder; unset and empty count
        // alike. The result of save is not looked at, so a screenshot that cannot be written does
        // not fail a test.
        if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS"))
            widget->grab().save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + u'/' + QLatin1String(name));
    }
};

TEST_F(PictureBrowsersOnX11, TheToolsMenuBrowsesATypedFolderAndKeepsItFirstInTheRecentList) {
    // The blank in the folder's name has to survive being typed into the chooser and being stored
    // in the recent list.
    const QString pictures = home.path() + QStringLiteral("/Holiday pictures");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QRgb colours[] = {qRgb(220, 40, 40), qRgb(40, 180, 60), qRgb(40, 80, 220), qRgb(230, 200, 30)};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            filled(640, 420, colours[i]).save(pictures + QStringLiteral("/photo %1.jpg").arg(i), "JPG"));
    // An empty file that is not a picture. The later count of 4, and not 5, shows that the browser
    // leaves it out of its list.
    ASSERT_TRUE(QFile(pictures + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    picture_browser::PictureBrowserWindow* shown = nullptr;
    // The helper sets shown to the browser it opened. An ASSERT inside a helper returns from the
    // helper only, so ASSERT_NO_FATAL_FAILURE is needed to stop the test here; without it the next
    // lines would use a null pointer.
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(
        pictures, shown, [&](QWidget& chooser) { shoot(&chooser, "picture-browser-chooser.png"); }));
    // Both conditions are needed before cells are examined: the page has to be finished, and all
    // four photos have to have been loaded into their cells.
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 4; }, 10000));
    EXPECT_EQ(shown->model().count(), 4);
    // What the X server says: a window titled by its help line, framed by the window manager.
    ASSERT_TRUE(waitUntil(
        [] {
            // The question goes to the X server by process id and title, because Qt's own
            // isVisible would not show that the window has really been mapped.
            return !ovanta::testing::visibleWindowsOf(QCoreApplication::applicationPid(), browserTitle())
                        .isEmpty();
        },
        5000));
    // The first cell shows its photo's colour.
    const QImage first = shown->model().cellPicture(1);
    ASSERT_FALSE(first.isNull());
    // Scaling and JPEG change colours a little, so any red from 208 to 232 is accepted. The middle
    // of the picture is sampled to stay away from its edges.
    EXPECT_NEAR(qRed(first.pixel(first.width() / 2, first.height() / 2)), 220, 12);
    // The condition is never true, so this is a plain pause of 500 ms with the event loop running.
    // Its result is ignored on purpose. The same form is used as a pause in the other tests.
    waitUntil([] { return false; }, 500);
    shoot(shown, "picture-browser-page.png");
    if (!qEnvironmentVariableIsEmpty("OVANTA_SCREENSHOTS")) {
        // The marked thumbnail with the strip of buttons under it, close up.
        const QRect cell(shown->ThumbsFrame->mapTo(shown, shown->ThumbsFrame->cellRect(1).topLeft()),
                         shown->ThumbsFrame->cellRect(1).size());
        const QRect strip(shown->ThumbControlFrame->mapTo(shown, QPoint(0, 0)),
                          shown->ThumbControlFrame->size());
        // Both rectangles are in the browser window's coordinates by now, which grab expects.
        // Their union covers the cell and the strip, and adjusted adds 16 pixels on each side: a
        // union of 200 by 150 is grabbed as 232 by 182.
        shown->grab(cell.united(strip).adjusted(-16, -16, 16, 16))
            .save(qEnvironmentVariable("OVANTA_SCREENSHOTS") + QStringLiteral("/picture-browser-strip.png"));
    }

    // The main window stays while a browser is open.
    EXPECT_EQ(program->shutdownRoad().RequestClose(core::CloseReason::Confirmed),
              core::CloseOutcome::Refused);
    // A refused close must have no side effect, so the main window has to be still on screen.
    EXPECT_TRUE(window->isVisible());

    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    ASSERT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
    QFile recent(program->state().DataFolder + QStringLiteral("Browse.fdr"));
    ASSERT_TRUE(recent.open(QIODevice::ReadOnly));
    const QByteArray stored = recent.readAll();
    // The file's size is checked before it is cut up. The first 800 bytes are 400 UTF-16 units and
    // hold the newest folder; the path is shorter than that, so the blanks behind it are trimmed
    // before the comparison.
    ASSERT_EQ(stored.size(), 4800);
    EXPECT_EQ(core::trimTrailingBlanks(core::fromUtf16Le(stored.left(800))), pictures);
}

TEST_F(PictureBrowsersOnX11, TheViewMenuAndTheClipMenuOpenTheSheetBrowser) {
    // The clips are written into the sheet before the program starts. Cells 5 and 7 lie beyond the
    // four cells that the generated sheet fills, so nothing is overwritten.
    ASSERT_NO_FATAL_FAILURE(addPictureClip(5, filled(300, 200, qRgb(200, 30, 30)), QStringLiteral("Red")));
    ASSERT_NO_FATAL_FAILURE(addPictureClip(7, filled(300, 200, qRgb(30, 30, 200)), QStringLiteral("Blue")));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(shown));
    QStringList listed;
    // Name and caption are joined, as in "Thumb.5 Red", so that one lookup checks that the caption
    // belongs to the right cell. The list also holds the generated sheet's own pictures, hence
    // contains and not a comparison of the whole list.
    for (const auto& entry : shown->model().list()) listed << entry.name + u' ' + entry.caption;
    EXPECT_TRUE(listed.contains(QStringLiteral("Thumb.5 Red")) &&
                listed.contains(QStringLiteral("Thumb.7 Blue")))
        << listed.join(u',').toStdString();
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    // The first browser has to be gone before the clip menu is tried. Otherwise the wait for a
    // window below would be satisfied by the old one, and shown would not prove that the menu
    // opened anything.
    ASSERT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));

    // The clip menu of the blue clip's cell.
    window->resize(window->width(), window->height() + 300);
    waitUntil([] { return false; }, 500);
    bool chosen = false;
    QTimer watch;
    watch.setInterval(100);
    // The timer plays the user once the menu is up, and it is started before the right click so
    // that it also works if the menu runs an event loop of its own. It ticks every 100 ms while
    // the menu may still be showing, so chosen makes sure that the entry is picked once.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        menus_options::Menuclips* clipMenu = shownWindow<menus_options::Menuclips>();
        if (!clipMenu || chosen) return;
        chosen = true;
        QLabel* view = clipMenu->menu[main_window::clip_menu::Sort];
        movePointerTo(view->mapToGlobal(view->rect().center()));
        // The click follows half a second after the pointer has moved, which gives the menu time
        // to notice the pointer over the entry. It runs from its own single shot so that this tick
        // does not block the event loop meanwhile.
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();
    ASSERT_TRUE(movePointerTo(window->mapToGlobal(window->cellCentre({core::CellGrid::Sheet, 7}))));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    // The assignment inside the condition is intended: shown still points to the closed browser
    // and takes the new window as soon as there is one.
    ASSERT_TRUE(
        waitUntil([&] { return (shown = browsers().window(PictureBrowser::SlideShow3)) != nullptr; }, 5000))
        << "View in Picture Browser did not open the sheet browser";
    ASSERT_TRUE(waitUntil(
        [&] {
            // currentIndex counts from 1 while the list counts from 0, so index 3 is list()[2].
            // The test for marked > 0 comes before the subtraction because 0 would turn into a
            // huge std::size_t and read outside the list.
            const int marked = shown->model().currentIndex();
            return shown->model().pageDone() && marked > 0 &&
                   shown->model().list()[std::size_t(marked - 1)].name == u"Thumb.7";
        },
        10000));
    EXPECT_EQ(shown->FileNameLabel->text(), QStringLiteral(" Sheet 1  Blue "));
    EXPECT_EQ(browsers().SheetBrowserOpener(), core::SheetBrowserSource::MainWindow);
    // It opened on that clip's single view, whose title is the view's help line.
    picture_browser::ViewFacts panel;
    panel.controlPanel = true;
    const QString help = picture_browser::helpLine(picture_browser::BrowserKind::Sheet, panel);
    // The window is closed by its title, so the title must have changed to the single view's help
    // line first. wmctrl matches parts of titles, so trimming the blanks off the line does no
    // harm.
    ASSERT_TRUE(waitUntil([&] { return shown->windowTitle() == help; }, 3000));
    ASSERT_TRUE(closeByWindowManager(help.trimmed()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));
}

TEST_F(PictureBrowsersOnX11, TheMainHotKeyBringsTheFolderBrowserForwardFromBehindAnotherWindow) {
    // F8 alone is the main hot key.
    core::SettingsState settings = core::loadSettingsBytes({}).state;
    // Loading empty bytes gives a settings state to start from; only the two hot key fields are
    // changed. The file is saved before startAndGreet, so the program finds the key when it
    // starts.
    settings.Record.HotKeyCode = 308;
    settings.Record.HotKeyModifier = 0;
    ASSERT_TRUE(ovanta::testing::writeStoreFile(
        core::dataFilePath(home.dataFolder(), QString::fromLatin1(core::kSettingsFileName)),
        core::settingsBytesForSave(settings)));
    const QString pictures = home.path() + QStringLiteral("/Scans");
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(filled(320, 200, qRgb(90, 90, 200)).save(pictures + QStringLiteral("/scan.bmp"), "BMP"));
    ovanta::testing::X11Receiver receiver(QStringLiteral("Ovanta browser hot key target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    // The answer is arranged before the call below, since ShowSlideshowDir returns only when the
    // user has chosen. The callback fills in the path and presses OK directly, because this test
    // is about the hot key and not about typing in the chooser.
    ovanta::testing::whenShown<picture_browser::SlideshowDir>([&](picture_browser::SlideshowDir& chooser) {
        chooser.Text1->setText(pictures);
        chooser.OKBtn(0)->click();
    });
    ASSERT_EQ(browsers().ShowSlideshowDir(), core::FolderChoice::Chosen);
    browsers().Show(PictureBrowser::SlideShow2);
    picture_browser::PictureBrowserWindow* shown = browsers().window(PictureBrowser::SlideShow2);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 1; }, 10000));

    // The user works elsewhere; the browser stands behind.
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    // The browser must first be seen to lose the focus. Without this wait, the check after F8
    // could pass at once on a browser that had never left the front.
    ASSERT_TRUE(waitUntil([&] { return !shown->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F8")}));
    EXPECT_TRUE(waitUntil([&] { return shown->isActiveWindow(); }, 5000))
        << "the browser did not come forward";
    // Qt's isActiveWindow is the program's own view, so the X server is asked as well: xdotool
    // finds the focused window and prints its title, which must contain "picture" in any case of
    // letters.
    EXPECT_TRUE(waitUntil(
        [&] {
            return ovanta::testing::xdotoolOutput(
                       {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")})
                .trimmed()
                .toLower()
                .contains("picture");
        },
        3000))
        << "the X server focuses another window";
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
}

TEST_F(PictureBrowsersOnX11, KeysOpenStepAndWorkTheSingleViewAndARightClickCopiesAPath) {
    const QString pictures = home.path() + QStringLiteral("/Trip");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QRgb colours[] = {qRgb(200, 60, 40), qRgb(50, 160, 70), qRgb(60, 90, 210)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            filled(900, 600, colours[i]).save(pictures + QStringLiteral("/trip %1.jpg").arg(i), "JPG"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 3; }, 10000));
    // Keys sent through the X server go to the window that has the focus, so the browser is
    // brought to the front and seen to be active before the first key is sent.
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(shown->winId())));
    ASSERT_TRUE(waitUntil([&] { return shown->isActiveWindow(); }, 3000));
    const QString slideIni = program->state().DataFolder + QStringLiteral("Slide.ini");
    const auto background = [&] {
        QFile file(slideIni);
        // Two bytes at offset 4 of "Slide.ini" hold the background setting. A file that cannot be
        // opened gives an empty array, so the waits below simply try again.
        return file.open(QIODevice::ReadOnly) ? file.readAll().mid(4, 2) : QByteArray();
    };
    // Taken before the button is pressed, so that the test can tell a change from whatever value
    // was stored at the start.
    const QByteArray before = background();

    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown(); }, 3000));
    EXPECT_EQ(shown->Nameframe->text(), QStringLiteral("trip 0.jpg"));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Right")}));
    // Each key is followed by a wait for what it does. Sent without that, the next key could reach
    // the window while it is still in its former state and mean something else there.
    ASSERT_TRUE(waitUntil([&] { return shown->Nameframe->text() == u"trip 1.jpg"; }, 3000));
    EXPECT_TRUE(shown->ControlFrame->isVisible());
    // The X server's title of the window in front is the single view's help line.
    picture_browser::ViewFacts panel;
    panel.controlPanel = true;
    const QByteArray help = picture_browser::helpLine(picture_browser::BrowserKind::Folder, panel).toUtf8();
    EXPECT_TRUE(waitUntil(
        [&] {
            // Both sides are trimmed: xdotool ends its output with a line break, and the help line
            // may have blanks around it.
            return ovanta::testing::xdotoolOutput(
                       {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")})
                       .trimmed() == help.trimmed();
        },
        3000))
        << "the title is not the help line";
    waitUntil([] { return false; }, 300);
    shoot(shown, "picture-browser-single-view.png");
    shoot(shown->ControlFrame, "picture-browser-control-panel.png");

    // B gives the background button the focus and Space presses it.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("b")}));
    // Space presses whichever button has the focus, so it is sent only after the focus has arrived
    // on the background button.
    ASSERT_TRUE(waitUntil([&] { return shown->BackgroundBtn->hasFocus(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("space")}));
    ASSERT_TRUE(waitUntil([&] { return background() != before; }, 3000));
    // The button toggles the value. A stored 01 00 becomes 00 00, and anything else, including a
    // file that did not exist yet, becomes 01 00. The length 2 is given because the text contains
    // zero bytes, at which the constructor would otherwise stop.
    EXPECT_EQ(background(),
              before == QByteArray("\x01\x00", 2) ? QByteArray("\x00\x00", 2) : QByteArray("\x01\x00", 2));

    // Esc hides the controls, then goes back to the thumbnails.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    // The first Escape has to take effect before the second is sent, or the test could not tell
    // the two steps apart.
    ASSERT_TRUE(waitUntil([&] { return !shown->ControlFrame->isVisible(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(waitUntil([&] { return !shown->singleViewShown(); }, 3000));
    // The single view was stepped from the first photo to the second, and the mark among the
    // thumbnails has followed it.
    EXPECT_EQ(shown->model().markedCell(), 2);

    // A right click on the third thumbnail: its path on the clipboard, then a new clip.
    const QString third = pictures + QStringLiteral("/trip 2.jpg");
    ASSERT_TRUE(movePointerTo(shown->ThumbsFrame->mapToGlobal(shown->ThumbsFrame->cellRect(3).center())));
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    QByteArray pasted;
    ASSERT_TRUE(waitUntil(
        [&] {
            // A separate program reads the clipboard, as another application would. The tested
            // program owns the selection and lives in this very process, so its event loop has to
            // answer while xclip is waiting; a blocking call would run into the timeout.
            const ovanta::testing::ProgramRun run = ovanta::testing::runWhileServing(
                QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")}, {}, 3000);
            pasted = run.output;
            return pasted == third.toUtf8();
        },
        3000))
        << pasted.toStdString();
    // Reads the newest clip's text from disk. A missing file or a clip without a Unicode text
    // block gives an empty string, so the caller can keep asking until the clipboard watcher has
    // stored the path.
    const auto newestText = [&] {
        QFile file(clipData() + QStringLiteral("/Clips/Clip0.img"));
        if (!file.open(QIODevice::ReadOnly)) return QString();
        const core::ClipDataFile clip = core::parseClipDataFile(file.readAll());
        const core::ClipFormatBlock* text = clip.findBlock(qint32(platform::clipboard_format::UnicodeText));
        return text ? platform::fromUnicodeTextFormat(text->data) : QString();
    };
    EXPECT_TRUE(waitUntil([&] { return newestText() == third; }, 2500)) << newestText().toStdString();
    // The right click only copies; it must not also open the thumbnail.
    EXPECT_FALSE(shown->singleViewShown());
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
}

TEST_F(PictureBrowsersOnX11, EnterShowsABlockFormatClipOfTheGeneratedSheetInTheSingleView) {
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(shown));
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(shown->winId())));
    ASSERT_TRUE(waitUntil([&] { return shown->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(waitUntil([&] { return shown->singleViewShown(); }, 3000));
    // The generated sheet's picture clips hold a block of clipboard formats and are named by
    // their size.
    const picture_browser::PictureEntry& first = shown->model().list().front();
    // The entry's path is not the content's own path: MainFile derives the file that holds the
    // picture data. Its layout must be a list of formats, otherwise this test would cover the same
    // plain pictures as the others. first is a reference into the model's list and holds only as
    // long as the list is not rebuilt.
    QFile content(picture_browser::MainFile(first.path));
    ASSERT_TRUE(content.open(QIODevice::ReadOnly));
    EXPECT_EQ(core::parseClipDataFile(content.readAll()).layout, core::ClipDataLayout::FormatList);
    EXPECT_EQ(shown->Nameframe->text(), first.caption);
    const QStringList size = first.caption.split(u' ');
    // The caption must split into four parts with the width second and the height fourth, so "a
    // 640 b 480" stands for QSize(640, 480). The count is asserted before size[1] and size[3] are
    // read.
    ASSERT_EQ(size.size(), 4) << first.caption.toStdString();
    // The single view must hold the picture in the full size its caption names, not a reduced
    // thumbnail.
    EXPECT_EQ(shown->steps().Pic().size(), QSize(size[1].toInt(), size[3].toInt()));
    // Closed by the single view's title once its help line has replaced the thumbnails' one.
    picture_browser::ViewFacts panel;
    panel.controlPanel = true;
    const QString help = picture_browser::helpLine(picture_browser::BrowserKind::Sheet, panel);
    ASSERT_TRUE(waitUntil([&] { return shown->windowTitle() == help; }, 3000));
    ASSERT_TRUE(closeByWindowManager(help.trimmed()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));
}

TEST_F(PictureBrowsersOnX11, TheToolsMenuImportsAChosenFolderOfPicturesAsClips) {
    const QString pictures = home.path() + QStringLiteral("/To import");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QRgb colours[] = {qRgb(220, 120, 40), qRgb(40, 140, 200), qRgb(120, 200, 60)};
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            filled(480, 320, colours[i]).save(pictures + QStringLiteral("/scan %1.jpg").arg(i), "JPG"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    // The generated sheet holds clips in cells 0 to 3: the import fills 4, 5 and 6.
    ASSERT_FALSE(window->CellCaption({core::CellGrid::Sheet, 3}).isEmpty());

    // The window and the folder picker are modal: the user's steps run from a timer.
    enum class Step { Selecting, Picking, Importing, Done };
    // The timer moves through these steps in order and acts only when the window for the current
    // step is there. A step that finds nothing leaves the state alone and is tried again 150 ms
    // later.
    Step step = Step::Selecting;
    bool busy = false;
    QTimer user;
    user.setInterval(150);
    QObject::connect(&user, &QTimer::timeout, [&] {
        // A step can let events run while it clicks or types, and the timer would then enter this
        // function again. busy makes such a tick return at once, so that no step is carried out
        // twice.
        if (busy) return;
        busy = true;
        picture_browser::ImportForm* form = browsers().importForm();
        QFileDialog* picker = nullptr;
        // The picker belongs to the import window, so it is found among the application's
        // top-level windows. Only a visible one counts, which lets the null picker below mean that
        // it has been closed.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(top); dialog && dialog->isVisible())
                picker = dialog;
        if (step == Step::Selecting && form && form->isVisible() && !picker) {
            // The picker's own event loop runs inside this click: it runs off this timer, whose
            // ticks would wait for it.
            step = Step::Picking;
            QPushButton* select = form->SelectFolderBtn;
            // The button is captured by value because the local variable is gone by the time the
            // click runs.
            QTimer::singleShot(0, select, [select] { clickOn(select); });
        } else if (step == Step::Picking && picker) {
            // "fileNameEdit" is the object name of the name field in Qt's own file dialog. If it
            // is not found, the step stays at Picking and the next tick looks again.
            auto* name = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name) {
                clickOn(name);
                // Select everything first, so that the typed path replaces what the field already
                // holds and is not added to it.
                xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), pictures});
                xdotool({QStringLiteral("key"), QStringLiteral("Return")});
                step = Step::Importing;
            }
        } else if (step == Step::Importing && form && !picker && form->ImportBtn->isEnabled()) {
            // This step is reached only with the picker gone and the Import button enabled, so the
            // chosen folder has been taken over before the click.
            shoot(form, "picture-import.png");
            clickOn(form->ImportBtn);
            step = Step::Done;
        }
        busy = false;
    });
    user.start();
    menus_options::MenuWindow* menu = openByAltKey("t", "NewMenuTools");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(clickAt(rowCentre(menu, 5)));
    // Step::Done only says that Import was clicked. The import itself is over when its window no
    // longer exists, so both are waited for.
    const bool done =
        waitUntil([&] { return step == Step::Done && browsers().importForm() == nullptr; }, 30000);
    user.stop();
    if (!done) {
        // If the steps got stuck, a modal dialog may still be open. It is rejected before the
        // assertion leaves the test, so that its event loop can end.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible()) dialog->reject();
    }
    ASSERT_TRUE(done) << "the import's steps got to " << int(step);

    const QString sheet = clipData() + QStringLiteral("/Group0/");
    for (int i = 0; i < 3; ++i) {
        // Picture i goes to cell 4 + i, so "scan 2.jpg" is expected in cell 6.
        const int cell = 4 + i;
        QFile content(sheet + QStringLiteral("Group.%1").arg(cell));
        QFile source(pictures + QStringLiteral("/scan %1.jpg").arg(i));
        ASSERT_TRUE(content.open(QIODevice::ReadOnly)) << cell;
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // The import keeps the picture file byte for byte. A picture decoded and encoded again
        // would look the same but fail here.
        EXPECT_EQ(content.readAll(), source.readAll()) << cell;
        QFile description(sheet + QStringLiteral("Thumb.%1").arg(cell));
        ASSERT_TRUE(description.open(QIODevice::ReadOnly));
        // What is known about the clip is stored at the end of its Thumb file: the name is the
        // file's name, and the source is its full path.
        const core::ClipTrailer trailer = core::readClipTrailer(description.readAll());
        EXPECT_EQ(trailer.name.trimmed(), QStringLiteral("scan %1.jpg").arg(i)) << cell;
        EXPECT_EQ(trailer.source, pictures + QStringLiteral("/scan %1.jpg").arg(i)) << cell;
        EXPECT_EQ(trailer.colour, 0xFFFFFF) << cell;
        EXPECT_TRUE(waitUntil(
            [&] {
                return window->CellCaption({core::CellGrid::Sheet, cell}) ==
                       QStringLiteral("scan %1.jpg").arg(i);
            },
            3000))
            << window->CellCaption({core::CellGrid::Sheet, cell}).toStdString();
    }
    // Three pictures fill cells 4 to 6, so the cell after them must have stayed empty.
    EXPECT_FALSE(QFile::exists(sheet + QStringLiteral("Group.7")));
}

TEST_F(PictureBrowsersOnX11, TheStripsDeleteRemovesAFileAfterTheQuestionAndAClipIntoTheDeletedClips) {
    ASSERT_NO_FATAL_FAILURE(addPictureClip(5, filled(300, 200, qRgb(200, 30, 30)), QStringLiteral("Red")));
    ASSERT_NO_FATAL_FAILURE(addPictureClip(7, filled(300, 200, qRgb(30, 30, 200)), QStringLiteral("Blue")));
    const QString pictures = home.path() + QStringLiteral("/Gone");
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (const char* name : {"a.jpg", "b.jpg"})
        ASSERT_TRUE(filled(200, 150, qRgb(90, 140, 60)).save(pictures + u'/' + QLatin1String(name), "JPG"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());

    // The sheet browser on an ordinary sheet keeps the clip in the deleted-clips sheet, unasked.
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(shown));
    // The strip of buttons belongs to the marked thumbnail and has to be on screen before a real
    // click can hit one of its buttons.
    ASSERT_TRUE(waitUntil([&] { return shown->ThumbControlFrame->isVisible(); }, 3000));
    const int listed = shown->model().count();
    // The clip that Delete will act on is read from the model and not assumed. Its count and cell
    // number are noted too, since the entry is gone from the list afterwards.
    const QString marked = shown->model().list()[std::size_t(shown->model().currentIndex() - 1)].name;
    const int cell = picture_browser::PicIndex(marked);
    ASSERT_GE(cell, 0);
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    ASSERT_TRUE(QFile::exists(sheet + marked));
    ASSERT_TRUE(clickOn(shown->ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbDelBtn"))));
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(sheet + marked); }, 5000));
    // A clip consists of two files, so the content has to disappear from the sheet together with
    // its Thumb file.
    EXPECT_FALSE(QFile::exists(sheet + QStringLiteral("Group.%1").arg(cell)));
    EXPECT_EQ(shown->model().count(), listed - 1);
    for (const auto& entry : shown->model().list()) EXPECT_NE(entry.name, marked);
    EXPECT_TRUE(window->CellCaption({core::CellGrid::Sheet, cell}).trimmed().isEmpty());
    // Deleting one clip must not move or empty the others.
    EXPECT_EQ(window->CellCaption({core::CellGrid::Sheet, 7}).trimmed(), QStringLiteral("Blue"));
    bool kept = false;
    // The whole home folder is searched for a Thumb file in Group98, the deleted-clips sheet. Any
    // cell number there will do, because the clip need not keep the one it had.
    for (QDirIterator it(home.path(), {QStringLiteral("Thumb.*")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (path.contains(QStringLiteral("/Group98/"))) kept = true;
    }
    EXPECT_TRUE(kept) << "the clip is not in the deleted-clips sheet";
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    ASSERT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));

    // The folder browser asks first; "Delete" in the question deletes the file.
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 2; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return shown->ThumbControlFrame->isVisible(); }, 3000));
    QString asked;
    QTimer user;
    user.setInterval(100);
    // The question waits for an answer, so the timer that gives it is started before Delete is
    // clicked. The collected text also serves as the flag that the question has been answered:
    // once it is filled, later ticks do nothing.
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* question = shownWindow<main_window::ConfDelForm>();
        if (!question || !asked.isEmpty()) return;
        for (const QLabel* line : question->Lines) asked += line->text();
        clickOn(question->Buttons[int(main_window::DeleteAnswer::Delete)]);
    });
    user.start();
    ASSERT_TRUE(clickOn(shown->ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbDelBtn"))));
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(pictures + QStringLiteral("/a.jpg")); }, 8000));
    user.stop();
    EXPECT_TRUE(asked.contains(QStringLiteral("Are you sure?"))) << asked.toStdString();
    // Only the marked file may go; its neighbour in the folder stays.
    EXPECT_TRUE(QFile::exists(pictures + QStringLiteral("/b.jpg")));
    ASSERT_TRUE(waitUntil([&] { return shown->model().count() == 1; }, 3000));
    // With the first picture gone, the remaining one is marked and named in the label, which puts
    // a blank before and after the path.
    EXPECT_EQ(shown->FileNameLabel->text(), u' ' + pictures + QStringLiteral("/b.jpg "));
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
}

TEST_F(PictureBrowsersOnX11, ClipMakesThePictureAClipWithItsPathAsSourceAndTheNextCopyKeepsItsOwn) {
    const QString pictures = home.path() + QStringLiteral("/Clipped");
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString file = pictures + QStringLiteral("/dog on a beach.jpg");
    ASSERT_TRUE(filled(320, 240, qRgb(200, 150, 40)).save(file, "JPG"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 1; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return shown->ThumbControlFrame->isVisible(); }, 3000));
    // Reads the first line of the newest clip's source, cutting at the first line break. An
    // unreadable file gives an empty string, which the waiting caller treats as not there yet.
    const auto newestSource = [&] {
        QFile description(clipData() + QStringLiteral("/Clips/Clip0.tmb"));
        if (!description.open(QIODevice::ReadOnly)) return QString();
        return core::readClipTrailer(description.readAll()).source.section(QStringLiteral("\r\n"), 0, 0);
    };
    ASSERT_TRUE(clickOn(shown->ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbClipBtn"))));
    // Within two ticks of the watcher.
    EXPECT_TRUE(waitUntil([&] { return newestSource() == file; }, 2500)) << newestSource().toStdString();
    QFile data(clipData() + QStringLiteral("/Clips/Clip0.img"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const core::ClipDataFile clip = core::parseClipDataFile(data.readAll());
    const core::ClipFormatBlock* picture = clip.findBlock(qint32(platform::clipboard_format::Dib));
    ASSERT_NE(picture, nullptr);
    // The clip must hold the picture at its full 320 by 240, not the reduced thumbnail from the
    // browser's page.
    EXPECT_EQ(core::dibToImage(picture->data).size(), QSize(320, 240));

    // An X selection lasts only as long as its owner runs, so the copying process is kept in a
    // variable to the end of the test.
    const std::unique_ptr<QProcess> copier = ovanta::testing::startXclipCopy("copied after the picture");
    ASSERT_TRUE(copier);
    // The new clip is recognised by its name first. Reading the source any sooner could still give
    // the picture's clip, which has the same file name until the new copy takes its place.
    ASSERT_TRUE(waitUntil(
        [&] {
            QFile description(clipData() + QStringLiteral("/Clips/Clip0.tmb"));
            return description.open(QIODevice::ReadOnly) &&
                   core::readClipTrailer(description.readAll()).name == u"copied after the picture";
        },
        5000));
    EXPECT_NE(newestSource(), file);
    // Not being the picture's path is not enough: an empty source would satisfy that too, so the
    // copy must also have a source of its own.
    EXPECT_FALSE(newestSource().isEmpty());
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
}

TEST_F(PictureBrowsersOnX11, PasteOneOnTheStripPastesThePictureIntoTheWindowInFrontBefore) {
    ovanta::testing::X11Receiver receiver(QStringLiteral("Ovanta paste target"),
                                          ovanta::testing::X11Receiver::Fields::Picture);
    ASSERT_TRUE(receiver.start());
    const QString pictures = home.path() + QStringLiteral("/Pasted");
    ASSERT_TRUE(QDir().mkpath(pictures));
    ASSERT_TRUE(filled(320, 240, qRgb(40, 120, 200)).save(pictures + QStringLiteral("/sea.jpg"), "JPG"));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, receiver.window()));
    // The program has to have noted the receiver as the target before the browser opens, because
    // the browser then comes to the front itself and the paste must still go to the window before
    // it.
    ASSERT_TRUE(waitUntil([&] { return program->state().TargetWindow == receiver.window(); }, 5000))
        << "the receiver did not become the paste target";
    const QString settings = program->state().DataFolder + QLatin1String(core::kSettingsFileName);
    const auto settingsBytes = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = settingsBytes();
    ASSERT_FALSE(before.isEmpty());
    const quint8 option = program->state().Settings.Record.ImagePasteOption;
    // The first button pastes with option 0. If the settings held 0 as well, the result could not
    // show whose option had been used.
    ASSERT_NE(option, 0) << "the button's option must differ from the settings' one";

    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseThroughTools(pictures, shown));
    ASSERT_TRUE(
        waitUntil([&] { return shown->model().pageDone() && shown->model().loadedCells() == 1; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return shown->ThumbControlFrame->isVisible(); }, 3000));
    // The buttons' object names count from 0 and their labels from 1, so ThumbPasteBtn0 is
    // labelled "1".
    auto* one = shown->ThumbControlFrame->findChild<QPushButton*>(QStringLiteral("ThumbPasteBtn0"));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->text(), QStringLiteral("1"));
    ASSERT_TRUE(clickOn(one));
    // The receiver reports a pasted picture as text made of its width and height, so this proves
    // both that it arrived and that it was not scaled.
    EXPECT_EQ(receiver.waitForText(QStringLiteral("320x240")), QStringLiteral("320x240"))
        << "the picture at full size (option 0)";
    // The file and the state in memory are compared separately, since a changed option could sit
    // in one without having reached the other.
    EXPECT_EQ(settingsBytes(), before) << "the button's option is the paste's alone";
    EXPECT_EQ(program->state().Settings.Record.ImagePasteOption, option);
    ASSERT_TRUE(closeByWindowManager(browserTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow2); }, 5000));
}

TEST_F(PictureBrowsersOnX11, TheSheetBrowsersRenameOpensRenameClipInsideThePanelAndTheCellTakesTheName) {
    ASSERT_NO_FATAL_FAILURE(addPictureClip(5, filled(300, 200, qRgb(200, 30, 30)), QStringLiteral("Red")));
    ASSERT_NO_FATAL_FAILURE(startAndGreet());
    picture_browser::PictureBrowserWindow* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(browseTheSheet(shown));
    // Positions count from 1, so 0 stands for not found and the clip at list index 2 gets position
    // 3. The assertion below stops the test before 0 could reach openSingleAt.
    int position = 0;
    for (std::size_t i = 0; i < shown->model().list().size(); ++i)
        if (shown->model().list()[i].name == u"Thumb.5") position = int(i) + 1;
    ASSERT_GT(position, 0);
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(shown->winId())));
    shown->openSingleAt(position);
    ASSERT_TRUE(waitUntil([&] { return shown->Nameframe->text() == u"Red"; }, 3000));

    QPoint dialogCorner;
    bool answered = false;
    QTimer user;
    user.setInterval(100);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* rename = shownWindow<main_window::RenameDialog>();
        // The typed keys go to the active window, so the step waits until the dialog is active and
        // not merely visible. answered is set before the slow steps, because they let this timer
        // tick again.
        if (!rename || answered || !rename->isActiveWindow()) return;
        answered = true;
        // The corner is read while the dialog is open; afterwards there is nothing left to
        // measure.
        dialogCorner = rename->frameGeometry().topLeft();
        clickOn(rename->ClipName);
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"),
                 QStringLiteral("Crimson")});
        // The result is not checked: if the text never arrives, OK is clicked all the same so that
        // the dialog closes, and the comparison of names below fails instead.
        waitUntil([&] { return rename->ClipName->text() == u"Crimson"; }, 3000);
        clickOn(rename->OKBtn);
    });
    user.start();
    // At 1440 twips to the inch and 96 pixels to the inch, 180 twips are 12 pixels. With the
    // browser's frame at (100, 50) and the panel at (20, 300) the panel's corner is (120, 350) and
    // the dialog is expected at (132, 362). The two offsets together may be 40 pixels, so 8 across
    // and 30 down still pass.
    const QPoint panel = shown->frameGeometry().topLeft() + shown->ControlFrame->pos();
    ASSERT_TRUE(clickOn(shown->RenameBtn));
    ASSERT_TRUE(waitUntil([&] { return answered && !shownWindow<main_window::RenameDialog>(); }, 10000));
    user.stop();
    // 180 twips inside the panel's corner; the window manager may nudge it by its frame.
    EXPECT_LE((dialogCorner - (panel + QPoint(12, 12))).manhattanLength(), 40)
        << dialogCorner.x() << "," << dialogCorner.y() << " panel " << panel.x() << "," << panel.y();
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    const auto storedName = [&] {
        QFile description(sheet + QStringLiteral("Thumb.5"));
        return description.open(QIODevice::ReadOnly)
                   ? core::readClipTrailer(description.readAll()).name.trimmed()
                   : QString();
    };
    // The new name has to arrive in three places: the clip's file on disk, the main window's cell
    // and the browser's own name field.
    EXPECT_TRUE(waitUntil([&] { return storedName() == u"Crimson"; }, 3000)) << storedName().toStdString();
    EXPECT_EQ(window->CellCaption({core::CellGrid::Sheet, 5}).trimmed(), QStringLiteral("Crimson"));
    EXPECT_EQ(shown->Nameframe->text(), QStringLiteral("Crimson"));
    // The browser's watch knows its own rename: the window stays.
    EXPECT_FALSE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 1500));
    // The title is taken from the window at this moment, so the close does not depend on which
    // help line it is showing.
    ASSERT_TRUE(closeByWindowManager(shown->windowTitle()));
    EXPECT_TRUE(waitUntil([&] { return !browsers().IsOpen(PictureBrowser::SlideShow3); }, 5000));
}

}  // namespace
