/*
 * Starts the whole program over fake platform services, then acts on one part and checks the
 * effect in another, so that a link missing between two objects fails a test. The fixture owns the
 * doubles and the program, and its tests call start() before they use any part. Timers the program
 * runs on its clock are driven by advancing the fake clock, while windows that wait for an answer
 * get it from a callback set up before they open. The last tests turn to the check for unset
 * collaborators itself: first on a started program with one member cleared, then on small bags
 * built by hand.
 */
#include "app/program.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "app/collaborators.h"
#include "capture_paste/paste_road.h"
#include "core/formats/instance_command.h"
#include "core/ports/main_menu_commands_port.h"
#include "core/ports/protection_port.h"
#include "core/session/icons.h"
#include "core/session/shutdown.h"
#include "core/session/start_up.h"
#include "core/session/tray_icon.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_instance_channel.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_year_planner_port.h"
#include "core/store/picture_encoding.h"
#include "graphics_editor/graphics_editor.h"
#include "graphics_editor/print_road.h"
#include "text_editor/editor_tools.h"
#include "main_window/dialog_test_helpers.h"
#include "main_window/edit_window.h"
#include "main_window/menu_bar.h"
#include "main_window/spell_form.h"
#include "picture_browser/picture_browsers.h"
#include "picture_browser/touch_up_tools.h"
#include "protection/backup_window.h"
#include "support/qt_printers.h"
#include "text_editor/editor_windows.h"
#include "menus_options/menu_window.h"
#include "main_window/keyboard_method.h"
#include "platform/virtual_keys.h"
#include "app/program_year_planner.h"
#include "main_window/preview_window.h"
#include "year_planner/planner_entry.h"
#include "year_planner/year_plan_def.h"
#include "year_planner/year_planner.h"

namespace {

using ovanta::app::Collaborators;
using ovanta::app::Program;
using ovanta::app::unsetMembers;
using ovanta::testing::FakeFileDialogs;
using ovanta::testing::FakeInstanceChannel;
using ovanta::testing::FakePlatform;

// The program's object graph as the program builds it, over the platform doubles.
class CompositionTest : public ::testing::Test {
protected:
    // Prepares only the doubles and the environment. Starting is left to start(), because a
    // googletest ASSERT needs a function that returns void and cannot stand in a constructor.
    CompositionTest() {
        fake.files.addFolder(QStringLiteral("/home/ann"));
        fake.files.addFolder(QStringLiteral("/run/user/1000"));
        environment.ProgramFolder = QStringLiteral("/opt/ovanta/bin");
        environment.HomeFolder = QStringLiteral("/home/ann");
        environment.AppDataFolder = QStringLiteral("/home/ann/.local/share");
        environment.RuntimeFolder = QStringLiteral("/run/user/1000");
    }

    void start() {
        // An empty optional means the program started; a value would be its reason to end at once.
        ASSERT_EQ(program.start(environment, std::make_unique<FakeInstanceChannel>()), std::nullopt);
    }

    // The order of these members matters: the program is built from the platform and the dialogs,
    // so both must be constructed before it and destroyed after it.
    FakePlatform fake;
    FakeFileDialogs dialogs;
    Program program{fake.platform(), dialogs};
    ovanta::core::StartUpEnvironment environment;
};

TEST_F(CompositionTest, EveryCollaboratorOfTheStartedProgramIsSet) {
    start();
    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the names of the members that are unset.
    EXPECT_EQ(program.unsetCollaborators(), QStringList());
    // No member is left out on purpose.
    EXPECT_EQ(program.standInsByAbsence(), QStringList());
}

// "Reset Year Planner Position" of the tray reaches the planner: it opens again at 60, 60 with
// 11760 x 8565 twips, and "YearPlan.def" holds that place.
TEST_F(CompositionTest, TheTraysPlannerResetReachesThePlanner) {
    start();
    ovanta::year_planner::YearPlanner& planner = program.yearPlanner();
    program.mainMenuCommands().MenuToolsYPStartNow();
    ASSERT_TRUE(planner.IsOpen());
    EXPECT_EQ(program.state().PlannerState, 1);
    // Moves the window away from the place the reset gives it, so that the geometry checked below
    // can only come from the reset.
    planner.window()->move(300, 200);
    using ovanta::core::TrayCommand;
    program.runTrayCommand(
        {QStringLiteral("Reset Year Planner Position"), TrayCommand::ResetYearPlannerPosition, -1, false});
    ASSERT_TRUE(planner.IsOpen());
    // The window is measured in pixels and the file in twips, at 15 twips to the pixel: 60 / 15 =
    // 4, 11760 / 15 = 784 and 8565 / 15 = 571.
    EXPECT_EQ(planner.window()->geometry(), QRect(4, 4, 784, 571));
    EXPECT_EQ(program.state().DialogResult, 0);
    // The planner is still open here, so the file was written by the reset and not by the unload
    // further down.
    const std::optional<QByteArray> def = fake.files.contents(planner.YearPlanDefPath());
    ASSERT_TRUE(def);
    EXPECT_EQ(ovanta::year_planner::readYearPlanDef(*def),
              (ovanta::year_planner::YearPlannerWindow{
                  .Width = 11760, .Height = 8565, .Top = 60, .Left = 60, .Align = 1}));
    planner.Unload();
    EXPECT_EQ(program.state().PlannerState, 0);
}

// The planner's drop-downs are the program's menu windows over its strip: Right from Options
// opens Year, a hover from Year onto "Options" opens it with its tick and "Delete Pre"; the view's
// keyboard method shows and hides the planner's marker.
TEST_F(CompositionTest, ThePlannersMenusAndMarkerAreReached) {
    start();
    ovanta::year_planner::YearPlanner& planner = program.yearPlanner();
    program.mainMenuCommands().MenuToolsYPStartNow();
    ASSERT_TRUE(planner.IsOpen());
    using ovanta::year_planner::PlannerMenu;
    planner.OpenMenu(PlannerMenu::Options);
    ASSERT_NE(program.plannerWindows().openMenu(), nullptr);
    EXPECT_EQ(program.plannerWindows().openMenu()->objectName(), QStringLiteral("YPMenuOptions"));
    program.plannerWindows().openMenu()->keyUp(ovanta::platform::vk::Right, 0);
    // openMenu() is asked again after every key, since the key changes which menu is open and a
    // pointer kept from before may no longer belong to it.
    ASSERT_NE(program.plannerWindows().openMenu(), nullptr);
    EXPECT_EQ(program.plannerWindows().openMenu()->objectName(), QStringLiteral("YPMenuYear"));
    EXPECT_EQ(planner.PlannerMenuOpen(), PlannerMenu::Year);
    program.plannerWindows().openMenu()->keyUp(ovanta::platform::vk::Left, 0);
    EXPECT_EQ(program.plannerWindows().openMenu()->objectName(), QStringLiteral("YPMenuOptions"));
    planner.Arrows(true);
    planner.labelHovered(2);
    ovanta::menus_options::MenuWindow* options = program.plannerWindows().openMenu();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->objectName(), QStringLiteral("YPMenuOptions"));
    EXPECT_TRUE(options->tickShown(1));
    // The year comes from the fake clock, so the expected text does not depend on the day of the
    // run. With a clock in 2024 the item reads "Delete Pre 2023 entries".
    const int year = fake.clock.now().date().year();
    EXPECT_EQ(options->model().item(2).text, QStringLiteral("Delete Pre %1 entries").arg(year - 1));
    // Esc closes it.
    options->keyUp(ovanta::platform::vk::Escape, 0);
    EXPECT_EQ(program.plannerWindows().openMenu(), nullptr);
    EXPECT_EQ(planner.PlannerMenuOpen(), PlannerMenu::None);

    program.keyboardMethod().MovePasteLetters(1);
    EXPECT_TRUE(planner.markerShown());
    program.keyboardMethod().MovePasteLetters(2);
    EXPECT_FALSE(planner.markerShown());
    planner.Unload();
}

// A move over a day shows the planner's own preview with the day's text; the planner's unload
// takes the preview with it.
TEST_F(CompositionTest, AMoveOverADayShowsThePlannersPreviewUntilThePlannerUnloads) {
    start();
    program.state().Views.CurrentView.Viewer = 1;
    ovanta::year_planner::YearPlanner& planner = program.yearPlanner();
    program.mainMenuCommands().MenuToolsYPStartNow();
    ASSERT_TRUE(planner.IsOpen());
    // The grid's tag carries the year, but the entry's file name does not: with 2024 shown, the
    // cell is "1_1_2024" and the file "1_1". The file is added after the planner opened, so its
    // text can reach the preview only by a later read.
    const int cell = planner.days().grid().cellOfTag(QStringLiteral("1_1_%1").arg(planner.ShownYear()));
    fake.files.addFile(planner.PlannerFolder() + QStringLiteral("1_1"),
                       ovanta::year_planner::plannerEntryBytes(u"New year", u"NY", 0));
    ovanta::year_planner::DayGridView* grid = planner.window()->Background;
    const QPoint at = grid->cellRect(cell).center();
    // The event goes straight to the grid, with no button held, so it counts as a plain hover. Its
    // local position picks the day.
    QMouseEvent move(QEvent::MouseMove, at, grid->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid, &move);
    ovanta::main_window::Viewer* preview = program.plannerCompanions().preview().window();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Label1->toPlainText(), QStringLiteral("New year"));
    planner.Unload();
    EXPECT_EQ(program.plannerCompanions().preview().window(), nullptr);
}

// "FF" with a follow-up clip: the paste engine's end of the form-filling paste starts the
// chain's timer, whose tick pastes the follow-up clip by its identifier 500 ms later.
TEST_F(CompositionTest, TheFormFillingPasteStartsTheFollowUpClipsTimer) {
    start();
    ASSERT_NE(program.paste(), nullptr);
    using ovanta::core::IconsTimer;
    EXPECT_FALSE(program.icons().IsEnabled(IconsTimer::TimerPasteClip));
    // Calls the hook directly instead of running a form-filling paste, so the test covers the link
    // from the hook to the timer. The clock is not advanced: the timer's state and interval are
    // checked, not its tick.
    program.paste()->engine.hooks().startFormFillChain();
    EXPECT_TRUE(program.icons().IsEnabled(IconsTimer::TimerPasteClip));
    EXPECT_EQ(program.icons().Interval(IconsTimer::TimerPasteClip), 500);
}

// A spelling question keeps the pointer's place; the timer it starts puts the pointer back
// there 200 ms later, through the platform's pointer.
TEST_F(CompositionTest, TheSpellingQuestionsTimerPutsThePointerBackWhereItWas) {
    start();
    using ovanta::core::IconsTimer;
    fake.windows.setCursorPosition(QPoint(321, 45));
    // The answer has to be in place before ask() shows the form, because no line after that call
    // could close it in time.
    ovanta::testing::whenShown<ovanta::main_window::SpellForm>(
        [](ovanta::main_window::SpellForm& form) { form.CancelBtn->click(); });
    program.editorWindows().ask(QStringLiteral("zat"), {}, nullptr);
    EXPECT_TRUE(program.icons().IsEnabled(IconsTimer::TimerSpellPointer));
    // Forgets what was injected so far, so the pointer move found below was sent by the timer's
    // tick.
    fake.keyInjector.clear();
    fake.clock.advance(200);
    ASSERT_FALSE(fake.keyInjector.sent().isEmpty());
    EXPECT_EQ(fake.keyInjector.sent().last().kind, ovanta::testing::FakeKeyInjector::Kind::MouseMove);
    EXPECT_EQ(fake.keyInjector.sent().last().position, QPoint(321, 45));
    // The timer serves one question: its own tick has turned it off again.
    EXPECT_FALSE(program.icons().IsEnabled(IconsTimer::TimerSpellPointer));
}

// The tray's capture item reaches the capture command: the tray shows capture off and on again.
TEST_F(CompositionTest, TheTraysCaptureItemTurnsCapturingOffAndOnAgain) {
    start();
    ovanta::core::AppState& state = program.state();
    state.Settings.Record.CaptureMode = 2;
    using ovanta::core::TrayCommand;
    // The items for off and on carry the same command and index and differ only in their caption.
    // Off sets the mode to 0, and on brings back the mode from before, here 2.
    program.runTrayCommand({QStringLiteral("Turn Capturing Off"), TrayCommand::TurnCapturing, 0, false});
    EXPECT_EQ(state.Settings.Record.CaptureMode, 0);
    EXPECT_EQ(fake.tray.toolTip(), "Ovanta Copying Off");
    program.runTrayCommand({QStringLiteral("Turn Capturing On"), TrayCommand::TurnCapturing, 0, false});
    EXPECT_EQ(state.Settings.Record.CaptureMode, 2);
    EXPECT_EQ(fake.tray.toolTip(), "Ovanta text only!");
    // "Copy" on the strip flashes while only texts are captured, and stops with every clip.
    ASSERT_NE(program.editWindow(), nullptr);
    EXPECT_TRUE(program.editWindow()->menuBar().captionFlashing(ovanta::main_window::kCopyLabel));
    program.runTrayCommand({QStringLiteral("Turn Capturing Off"), TrayCommand::TurnCapturing, 0, false});
    // Written between the two commands, this replaces the mode that turning on will restore:
    // capturing comes back as 1, every clip, instead of the 2 it had before.
    state.Settings.Record.CaptureModeBeforeOff = 1;
    program.runTrayCommand({QStringLiteral("Turn Capturing On"), TrayCommand::TurnCapturing, 0, false});
    EXPECT_EQ(state.Settings.Record.CaptureMode, 1);
    EXPECT_FALSE(program.editWindow()->menuBar().captionFlashing(ovanta::main_window::kCopyLabel));
}

// "Backup and Restore" opens at the main window's top-left corner.
TEST_F(CompositionTest, TheBackupWindowOpensAtTheMainWindowsCorner) {
    start();
    QWidget* mainWindow = program.editWindow();
    ASSERT_NE(mainWindow, nullptr);
    mainWindow->move(400, 300);
    // A place the window is not expected to take: if it never opens, the comparison at the end
    // fails instead of passing by chance.
    QPoint opened(-1, -1);
    ovanta::testing::whenShown<ovanta::protection::BackupWindow>(
        [&](ovanta::protection::BackupWindow& window) {
            // The position is read while the window is open, before reject() closes it.
            opened = window.pos();
            window.reject();
        });
    program.protection().ShowBackup(0);
    EXPECT_EQ(opened, QPoint(400, 300));
}

// The folder chooser's answer opens the folder browser, which holds the main window open until
// it closes; the rebuild of all windows unloads it.
TEST_F(CompositionTest, TheFolderBrowserHoldsTheMainWindowOpenUntilTheRebuildUnloadsIt) {
    start();
    using ovanta::core::PictureBrowser;
    for (const char* name : {"a.bmp", "b.jpg", "c.txt"})
        fake.files.addFile(QStringLiteral("/home/ann/Pictures/") + QLatin1String(name), "not a picture");
    ovanta::picture_browser::PictureBrowsers& browsers = program.pictureBrowsers();
    // The chooser is answered by this callback while ShowSlideshowDir() runs, so it is set up
    // first. The call then reports the choice as its result.
    ovanta::testing::whenShown<ovanta::picture_browser::SlideshowDir>(
        [](ovanta::picture_browser::SlideshowDir& chooser) {
            chooser.Text1->setText(QStringLiteral("/home/ann/Pictures"));
            chooser.OKBtn(0)->click();
        });
    ASSERT_EQ(browsers.ShowSlideshowDir(), ovanta::core::FolderChoice::Chosen);
    const QByteArray recent =
        fake.files.contents(program.state().DataFolder + QStringLiteral("Browse.fdr")).value_or(QByteArray());
    // A missing file was turned into an empty array above, so this one check covers both a file
    // that was not written and one of the wrong size.
    ASSERT_EQ(recent.size(), 4800);
    browsers.Show(PictureBrowser::SlideShow2);
    ASSERT_TRUE(browsers.IsOpen(PictureBrowser::SlideShow2));
    QElapsedTimer waited;
    waited.start();
    // The page is filled while events are handled, in real time and not on the fake clock. The
    // limit of ten seconds keeps a page that never finishes from hanging the run.
    while (!browsers.window(PictureBrowser::SlideShow2)->model().pageDone() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // "a.bmp" and "b.jpg" are counted although their bytes are no pictures, and "c.txt" is not:
    // the listing goes by the file's name.
    EXPECT_EQ(browsers.window(PictureBrowser::SlideShow2)->model().count(), 2);
    // A right click on a thumbnail puts the file's path on the program's clipboard, as the only
    // content, so the watcher takes it; the single view shares SwallowKeyPress with the program.
    ovanta::picture_browser::PictureBrowserWindow* shown = browsers.window(PictureBrowser::SlideShow2);
    // Cells count from 1: the path expected below is that of "a.bmp", the first file.
    const QPoint cell = shown->ThumbsFrame->cellRect(1).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt wants the buttons held after the event as well as the button that caused it. The
        // right button is therefore held in the press and no longer in the release.
        QMouseEvent event(type, QPointF(cell), shown->ThumbsFrame->mapToGlobal(QPointF(cell)),
                          Qt::RightButton, type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(shown->ThumbsFrame, &event);
    }
    ASSERT_EQ(fake.clipboard.contents().size(), 1);
    EXPECT_EQ(fake.clipboard.contents().front().format, ovanta::platform::clipboard_format::UnicodeText);
    EXPECT_EQ(ovanta::platform::fromUnicodeTextFormat(fake.clipboard.contents().front().data),
              QStringLiteral("/home/ann/Pictures/a.bmp"));
    shown->openSingleView(1);
    ASSERT_TRUE(shown->singleViewShown());
    // Cleared first, so that the true read after the click was set by the browser's button.
    // Reading it in the program's state shows that both use the same flag.
    program.state().SwallowKeyPress = false;
    shown->FindBtn->click();
    EXPECT_TRUE(program.state().SwallowKeyPress);
    // The touch-up tools come with every browser the program makes.
    ASSERT_NE(shown->touchUp(), nullptr);
    EXPECT_TRUE(shown->findChild<QPushButton*>(QStringLiteral("CropBtn"))->isEnabled());
    // Even a close the user has confirmed is refused while the browser is open.
    EXPECT_EQ(program.shutdownRoad().RequestClose(ovanta::core::CloseReason::Confirmed),
              ovanta::core::CloseOutcome::Refused);
    // The shutdown keeps the browsers as a pointer to their port. Converting to that base before
    // taking the address compares two pointers of the same type to the same object.
    EXPECT_EQ(program.shutdownRoad().ports().pictureBrowser,
              &static_cast<ovanta::core::PictureBrowserPort&>(browsers));

    // The rebuild runs from its timer's tick, so the timer is enabled and the fake clock moved on
    // by 100 ms before the browser is looked at.
    program.icons().Enable(ovanta::core::IconsTimer::TimerRebuild);
    fake.clock.advance(100);
    EXPECT_FALSE(browsers.IsOpen(PictureBrowser::SlideShow2));
}

// The graphics editor times its drawing surface's waits on the program's clock: "Inspect Curve"
// brings the markers back when the program's three seconds have passed.
TEST_F(CompositionTest, TheEditorsDrawingSurfaceWaitsOnTheProgramsClock) {
    start();
    ovanta::graphics_editor::GraphicsEditor& editor = program.graphicsEditor();
    editor.ShowEditPic({ovanta::core::CellGrid::Sheet, 9});
    // Lets events queued by the opening run before the window is looked up and used.
    QCoreApplication::processEvents();
    ovanta::graphics_editor::EditPic* window = editor.window();
    ASSERT_NE(window, nullptr);
    // The inspect button works on the open drawing surface, so a curve is begun first.
    window->PolygonBtn[1]->click();
    ASSERT_TRUE(window->Painter->isOpen());
    window->PolyInspectBtn->click();
    EXPECT_FALSE(window->Painter->markersShown());
    // The hidden markers return on the fake clock: no real time passes here, so a surface that
    // waited on a clock of its own would still hide them.
    fake.clock.advance(3000);
    EXPECT_TRUE(window->Painter->markersShown());
    window->PolyFinishBtn->click();
    // With the mark for changes cleared, Cancel closes the editor straight away, which the check
    // after it relies on.
    window->model().CanvasChanged = false;
    window->CancelBtn->click();
    EXPECT_EQ(editor.window(), nullptr);
}

// "Graphic From Clip" borrows the program's main window: shown with only "Sheet" usable and the
// pick's mark set while the editor waits, given back hidden with its menus when Esc gives the
// pick up. "Graphic From File" opens "Import graphic" through the program's file dialogs.
TEST_F(CompositionTest, TheEditorsPictureSourcesReachTheMainWindowAndTheFileDialogs) {
    start();
    ovanta::graphics_editor::GraphicsEditor& editor = program.graphicsEditor();
    ovanta::main_window::EditWindow* main = program.editWindow();
    ASSERT_NE(main, nullptr);
    editor.ShowEditPic({ovanta::core::CellGrid::Sheet, 9});
    QCoreApplication::processEvents();
    ovanta::graphics_editor::EditPic* window = editor.window();
    ASSERT_NE(window, nullptr);
    // The main window is hidden while the editor is open, so finding it visible during the pick
    // shows that it was borrowed.
    ASSERT_FALSE(main->isVisible());
    // The mark the main window's click road and the close road read.
    const QString* mark = program.shutdownRoad().services().PickedClipFile;
    ASSERT_NE(mark, nullptr);

    // The state during the pick is kept in these flags and checked after the click has returned.
    // They start as false, so a callback that never ran fails the test.
    bool shown = false, marked = false, viewOff = false, sheetOn = false;
    // The click on AddFromClipBtn returns only when the pick is over. The look at the main window
    // is therefore queued before it and runs inside the editor's wait, where the Esc sent at its
    // end also ends that wait.
    QTimer::singleShot(0, [&] {
        shown = main->isVisible();
        marked = *mark == QStringLiteral("1");
        viewOff = !main->menuBarLabel(0)->isEnabled();
        sheetOn = main->menuBarLabel(1)->isEnabled();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // Esc goes to the editor's window, not to the main window that is on screen for the pick.
        QApplication::sendEvent(window, &esc);
    });
    window->AddFromClipBtn->click();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(marked);
    EXPECT_TRUE(viewOff);
    EXPECT_TRUE(sheetOn);
    // Giving up the pick ends only the pick: the same editor window is still there.
    EXPECT_EQ(editor.window(), window);
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(mark->isEmpty());
    // Every label is checked, not just the two looked at during the pick, since the borrowing may
    // have turned off others.
    for (int label = 0; label < ovanta::core::kMenuBarLabelCount; ++label)
        EXPECT_TRUE(main->menuBarLabel(label)->isEnabled()) << label;

    program.state().SwallowKeyPress = false;
    window->AddFromFileBtn->click();
    // The fake dialogs record each request, so the title can be checked without a real dialog.
    ASSERT_EQ(dialogs.openRequests().size(), 1);
    EXPECT_EQ(dialogs.openRequests().front().title, QStringLiteral("Import graphic"));
    EXPECT_TRUE(program.state().SwallowKeyPress);
    EXPECT_EQ(window->model().Items.count(), 1);

    window->model().CanvasChanged = false;
    window->CancelBtn->click();
    EXPECT_EQ(editor.window(), nullptr);
    // The main window, still hidden after the pick was given up, returns when the editor closes.
    EXPECT_TRUE(main->isVisible());
}

// One printer for the run: the text editor's tools, the graphics editor's print panel and the
// browsers' panels all print with the printer the program made once.
TEST_F(CompositionTest, OnePrinterServesTheTextEditorAndEveryPrintPanel) {
    start();
    // Addresses are compared, here and below: a second printer with equal settings would not be
    // enough, as a change made through one part has to hold for the others.
    EXPECT_EQ(&program.editorTools().printerSetup(), &program.printer());

    ovanta::graphics_editor::GraphicsEditor& editor = program.graphicsEditor();
    editor.ShowEditPic({ovanta::core::CellGrid::Sheet, 9});
    QCoreApplication::processEvents();
    ASSERT_NE(editor.window(), nullptr);
    editor.window()->PrintBtn->click();
    ASSERT_NE(editor.printPanel().frame(), nullptr);
    EXPECT_TRUE(editor.printPanel().frame()->isShownAndEnabled());
    EXPECT_EQ(&editor.printPanel().road().printer(), &program.printer());
    editor.window()->model().CanvasChanged = false;
    editor.window()->CancelBtn->click();

    using ovanta::core::PictureBrowser;
    // This file holds a real picture, because the test goes on to open it in the single view and
    // print from there.
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    fake.files.addFile(QStringLiteral("/home/ann/Pictures/a.bmp"), ovanta::core::encodeBmp(picture));
    ovanta::picture_browser::PictureBrowsers& browsers = program.pictureBrowsers();
    ovanta::testing::whenShown<ovanta::picture_browser::SlideshowDir>(
        [](ovanta::picture_browser::SlideshowDir& chooser) {
            chooser.Text1->setText(QStringLiteral("/home/ann/Pictures"));
            chooser.OKBtn(0)->click();
        });
    ASSERT_EQ(browsers.ShowSlideshowDir(), ovanta::core::FolderChoice::Chosen);
    browsers.Show(PictureBrowser::SlideShow2);
    ovanta::picture_browser::PictureBrowserWindow* shown = browsers.window(PictureBrowser::SlideShow2);
    ASSERT_NE(shown, nullptr);
    QElapsedTimer waited;
    waited.start();
    // The single view opens an item of the page, so the page has to be complete first; the wait is
    // bounded as in the folder test.
    while (!shown->model().pageDone() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    shown->openSingleView(1);
    shown->PrintBtn->click();
    ASSERT_NE(shown->printPanel(), nullptr);
    EXPECT_TRUE(shown->printPanelShown());
    EXPECT_EQ(&shown->printPanel()->road().printer(), &program.printer());
    browsers.Unload(PictureBrowser::SlideShow2);
}

// A collaborator cleared in the started graph is found and named.
struct Unset {
    // One row of the table: what is cleared, how to clear it in a started program, and the name
    // the check must then report, written as the bag, a dot and the member.
    const char* name;
    std::function<void(Program&)> clear;
    const char* reported;
};

// googletest finds this function by the argument's type and uses it to show the row; without it,
// the parameter would be printed as raw bytes.
void PrintTo(const Unset& row, std::ostream* out) {
    *out << row.name;
}

// Adds the parameter to the same fixture, so each row gets a freshly built program and what one
// row clears cannot reach the next.
class AnUnsetCollaborator : public CompositionTest, public ::testing::WithParamInterface<Unset> {};

TEST_P(AnUnsetCollaborator, IsNamedByTheCheck) {
    start();
    // Clearing comes after the start, which would otherwise be free to fill the member again. The
    // first test shows that a started program has nothing unset, so the list below must hold
    // exactly this one name.
    GetParam().clear(program);
    EXPECT_EQ(program.unsetCollaborators(), QStringList{QString::fromLatin1(GetParam().reported)});
}

// Assigning {} empties a procedure; the tray icon is held as a pointer and cleared through a
// setter. The timers and the shutdown each hold that icon themselves, so each has its own row and
// clearing one must not report the other.
INSTANTIATE_TEST_SUITE_P(
    Table, AnUnsetCollaborator,
    ::testing::Values(
        Unset{"a start-up step", [](Program& p) { p.startUp()->services().LoadMoveList = {}; },
              "StartUpServices.LoadMoveList"},
        Unset{"a shutdown step", [](Program& p) { p.shutdownRoad().services().SaveViewIfUnsettled = {}; },
              "ShutdownServices.SaveViewIfUnsettled"},
        Unset{"a timer's work", [](Program& p) { p.icons().services().FinalShutdown = {}; },
              "IconsServices.FinalShutdown"},
        Unset{"the timers' tray icon", [](Program& p) { p.icons().setTrayIcon(nullptr); }, "Icons.tray"},
        Unset{"the shutdown's tray icon", [](Program& p) { p.shutdownRoad().setTrayIcon(nullptr); },
              "ShutdownRoad.tray"},
        Unset{"a file-layer hook", [](Program& p) { p.fileLayer().hooks().emergencyExit = {}; },
              "FileLayerHooks.emergencyExit"},
        Unset{"a paste hook made after start-up",
              [](Program& p) { p.paste()->engine.hooks().autoCleanText = {}; }, "PasteHooks.autoCleanText"},
        Unset{"the inbox's listener", [](Program& p) { p.inbox().onPosted = {}; }, "CommandInbox.onPosted"}));

// The check itself, on bags made here.
TEST(CollaboratorCheck, NamesEachEmptyProcedureAndNullPointer) {
    // A lambda that does nothing still counts as set. Only the member given {} is empty, so it
    // alone is named.
    ovanta::capture_paste::VariantHooks hooks{
        .setWatcherEnabled = [](bool) {}, .setBusyPointer = {}, .minimizeMainWindow = [] {}};
    EXPECT_EQ(unsetMembers(hooks), QStringList{QStringLiteral("setBusyPointer")});

    // One recording port fills all four reference members, as it serves as each of those ports. A
    // reference cannot be null, so the names expected below are those of the pointer members,
    // which this initialiser leaves null.
    ovanta::testing::RecordingMainWindowPort mainWindow;
    const ovanta::core::ShutdownPorts ports{.mainWindow = mainWindow,
                                            .floatingColumn = mainWindow,
                                            .preview = mainWindow,
                                            .screenMarker = mainWindow};
    // Comparing whole lists fixes the order as well as the names.
    EXPECT_EQ(unsetMembers(ports),
              (QStringList{QStringLiteral("yearPlanner"), QStringLiteral("script"),
                           QStringLiteral("pictureBrowser"), QStringLiteral("textEditor"),
                           QStringLiteral("protection"), QStringLiteral("menusOptions")}));
}

// A bag of optional collaborators, as the ports bags keep them beside their references.
struct OptionalPorts {
    ovanta::core::YearPlannerPort* yearPlanner = nullptr;
    ovanta::core::ScriptPort* script = nullptr;

    // Hands each member to the visitor together with its name. The check learns of members only in
    // this way, so one left out here would never be reported as unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("yearPlanner", yearPlanner);
        visit("script", script);
    }
};

TEST(CollaboratorCheck, AMemberNamedAStandInByItsAbsenceStaysNamedOnlyWhileItIsUnset) {
    OptionalPorts ports;
    Collaborators bags;
    // The planner is named as absent, with the reason, and so does not appear among the unset
    // members; the script has no such entry and is reported.
    bags.add(QStringLiteral("OptionalPorts"), ports, {{"yearPlanner", "the year planner"}});
    EXPECT_EQ(bags.unset(), QStringList{QStringLiteral("OptionalPorts.script")});

    ovanta::testing::RecordingYearPlannerPort planner;
    // The member is set after the bag was added, and the next unset() sees it: the collaborators
    // look at the bag itself each time. The bag must therefore live as long as they are asked.
    ports.yearPlanner = &planner;
    // Asks only whether the entry is in the list, because the script is still unset and is
    // reported beside it. An entry that names a set member as absent is reported too, so such
    // entries cannot go stale unnoticed.
    EXPECT_TRUE(bags.unset().contains(QStringLiteral("OptionalPorts.yearPlanner (set, but named absent)")));
}

}  // namespace
