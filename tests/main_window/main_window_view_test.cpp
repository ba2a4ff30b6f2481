#include "main_window/main_window_view.h"

#include <QApplication>
#include <QWindow>

#include <gtest/gtest.h>

#include "core/formats/view_records.h"
#include "core/look/look_fixture.h"
#include "core/look/look_types.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/settings_store.h"
#include "core/store/sheet_read_ahead.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_process_control.h"
#include "doubles/fake_screens.h"
#include "doubles/fake_window_system.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/recording_drop_downs.h"
#include "doubles/recording_keyboard.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/edit_preview_host.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/hover_rules.h"
#include "main_window/window_rebuild.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

core::ViewRecord storedView() {
    core::ViewRecord view;
    view.Top = 1500;
    view.Left = 3000;
    view.Height = 6000;
    view.Width = 9000;
    view.HScrollPos = 1;
    view.VScrollPos = 4;
    view.LetterColumn = 2;
    view.LetterRow = 3;
    view.HLetterRow = 5;
    view.HLetterColumn = 6;
    return view;
}

TEST(MainWindowPlacement, AnyChangeOfPlaceSizeOrScrollDiffersFromTheView) {
    const core::ViewRecord view = storedView();
    const QRect same(200, 100, 600, 400);  // pixels of 15 twips
    EXPECT_FALSE(placementDiffers(placementOf(same, {1, 4}, view), view));
    const struct {
        const char* change;
        QRect window;
        GridScroll scroll;
    } cases[] = {
        {"moved right", QRect(201, 100, 600, 400), {1, 4}},
        {"moved down", QRect(200, 99, 600, 400), {1, 4}},
        {"wider", QRect(200, 100, 601, 400), {1, 4}},
        {"lower", QRect(200, 100, 600, 380), {1, 4}},
        {"scrolled right", QRect(200, 100, 600, 400), {2, 4}},
        {"scrolled up", same, {1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(placementDiffers(placementOf(c.window, c.scroll, view), view)) << c.change;
    const core::MainWindowPlacement placement = placementOf(same, {1, 4}, view);
    EXPECT_EQ(placement.LetterRow, 3) << "the letter blocks stay where the view has them";
    core::ViewRecord lettersMoved = view;
    lettersMoved.HLetterRow = 9;
    EXPECT_TRUE(placementDiffers(placement, lettersMoved));
}

TEST(MainWindowPlacement, OnlyANormalSettledWindowIsStored) {
    EXPECT_TRUE(placementToStore({}));
    EXPECT_FALSE(placementToStore({.minimized = true}));
    EXPECT_FALSE(placementToStore({.maximized = true}));
    EXPECT_FALSE(placementToStore({.resizing = true}));
}

core::MonitorTable tableOf(const std::vector<core::ScreenGeometry>& screens) {
    core::MonitorTable table;
    table.RebuildMonitorTable(screens);
    table.SetupDpiScaling();
    table.LoadMonitorScales({});
    return table;
}

TEST(TitleBarOnMonitor, AWindowLeftOnAMonitorThatWentAwayComesBackOntoOneThatIsThere) {
    const core::MonitorTable one = tableOf({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
    const core::MonitorTable rightOnly = tableOf({{1, QRect(1920, 0, 1920, 1080), true, 1.0}});
    constexpr double kCaption = 345;
    const struct {
        const char* where;
        const core::MonitorTable& monitors;
        core::TwipsRect window;
        std::optional<core::TwipsPoint> back;
    } cases[] = {
        {"on the monitor", one, {1500, 1500, 6000, 8000}, std::nullopt},
        {"title strip just above the top", one, {1500, -300, 6000, 8000}, std::nullopt},
        {"on the second monitor, now gone", one, {30000, 1500, 6000, 8000}, core::TwipsPoint{0, 0}},
        {"title strip above the screen", one, {1500, -3000, 6000, 8000}, core::TwipsPoint{0, 0}},
        {"no monitor at the origin", rightOnly, {-9000, 1500, 6000, 8000}, core::TwipsPoint{28800, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleBarBackOnMonitor(c.monitors, c.window, kCaption), c.back) << c.where;
}

TEST(MonitorScaleChange, TheInnerWidthAndTheRowsScaleTheBordersStay) {
    const EditFrameParts parts;  // scale 1: borders 90/60, bar 300, rows of 225
    const QSizeF size(2 * 60 + 4560, 300 + 10 * 225 + 100);
    const QSizeF at150 = rescaledSize(parts, size, 1.5);
    EXPECT_DOUBLE_EQ(at150.width(), 4560 * 1.5 + 120);
    EXPECT_DOUBLE_EQ(at150.height(), (225 * 1.5 - 15) * 10 + 300 * 1.5 + 90 + 60);
}

TEST(CaptionTip, OnlyANarrowWindowOffersItsCaptionThreeCellsWide) {
    EXPECT_TRUE(captionTipWanted(4 * 2280, 2280));
    EXPECT_FALSE(captionTipWanted(4 * 2280 + 15, 2280));
    const core::TwipsBox target = captionTipTarget({900, 600, 4000, 300}, 2280);
    EXPECT_EQ(target.Left, 900);
    EXPECT_EQ(target.Top, 600);
    EXPECT_EQ(target.Width, 3 * 2280);
    EXPECT_EQ(target.Height, 300);
}

TEST(ButtonSize, StartUpsTurnAndSizeButtonsLeaveTheStoredSize) {
    for (quint8 stored : {0, 1}) {
        core::ViewRecord view;
        view.LargeButtons = stored;
        PrepareButtonSize(view);
        const bool large = TurnButtonSize(view);
        EXPECT_EQ(view.LargeButtons, stored);
        EXPECT_EQ(large, stored == 0) << "0 is stored while the large buttons show";
    }
}

// The main window through its port on an in-memory data folder, at 1500, 1500 twips on the
// first of two monitors.
class MainWindowViewTest : public ::testing::Test {
protected:
    MainWindowViewTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        state.Settings = core::loadSettingsBytes({}).state;
        state.Monitors = look.table;
        files.addFile(QStringLiteral("/data/Monitors.dat"));
        screens.setScreens(
            {{QRect(0, 0, 1920, 1080), true, 96.0, 1.0}, {QRect(1920, 0, 1920, 1080), false, 96.0, 1.0}});
        core::ViewRecord& v = state.Views.CurrentView;
        v.Left = 1500;
        v.Top = 1500;
        v.Width = 4 * 2280 + 360;
        v.Height = 1050 + 12 * 225;
        v.ClipsVertical = -1;
        v.HLetterRow = 1;  // as a loaded view is repaired, and as the window's letter blocks start
        state.Views.CurrentMonitor = look.table.primary();
        port.FormLoad(QStringLiteral("caption"));
        port.window()->show();
        QApplication::processEvents();
        port.window()->TimerResize->stop();
    }

    core::ViewRecord storedRecord() {
        const std::optional<QByteArray> file = files.contents(QStringLiteral("/data/Views.dat"));
        if (!file) return {};
        return core::readViewRecord(file->mid(0, core::ViewRecord::kSize));
    }

    testing::LookFixture look;
    core::AppState state;
    testing::FakeFileSystem files;
    testing::FakeClock clock;
    testing::FakeScreens screens;
    testing::RecordingCellPaste paste;
    testing::RecordingMainWindowPort ports;
    testing::RecordingKeyboard keyboard;
    testing::RecordingDropDowns dropDowns;
    testing::FakeGlobalKeys keys;
    testing::FakeProcessControl processes;
    core::CloudSync cloud{processes, state, state.Settings};
    QString picked, pickedThumb;
    core::SheetReadAhead readAhead{files};
    testing::FakeWindowSystem windows;
    EditWindowPort port{EditContext{
        look.env, state, files, clock, paste, ports, ports, keys, cloud, ports,
        ClickShared{state.DialogResult, state.MarkedGrid, state.PasteSpecialMode, state.PastePlainMode,
                    state.PasteIntoTarget, state.InvertMinimize, state.ClipText, state.ResultText, picked,
                    pickedThumb, state.CtrlClickInverted},
        [] { return QStringLiteral("View 1: Unnamed"); }, keyboard, dropDowns, readAhead, windows}};
    MainWindowView view{state, files, screens, port};
};

TEST_F(MainWindowViewTest, AMovedAndScrolledWindowIsStoredInItsViewAndAStillOneIsNot) {
    view.SaveViewWhenMoved();
    EXPECT_FALSE(files.contents(QStringLiteral("/data/Views.dat"))) << "nothing moved, nothing written";

    EditWindow* window = port.window();
    window->move(300, 200);
    ASSERT_TRUE(window->SetScrollValues({1, 3}));
    view.SaveViewWhenMoved();
    const core::ViewRecord stored = storedRecord();
    EXPECT_EQ(stored.Left, 300 * 15);
    EXPECT_EQ(stored.Top, 200 * 15);
    EXPECT_EQ(stored.Width, window->width() * 15);
    EXPECT_EQ(stored.HScrollPos, 1);
    EXPECT_EQ(stored.VScrollPos, 3);
    EXPECT_EQ(state.Views.CurrentView.Left, 300 * 15);

    window->toggleMaximised();
    view.SaveViewWhenMoved();
    EXPECT_EQ(storedRecord().Left, 300 * 15) << "the monitor's rectangle of \"+\" is never stored";
}

TEST_F(MainWindowViewTest, TopmostOnAndOffKeepsTheNativeWindowAndItsPlace) {
    EditWindow* window = port.window();
    window->move(300, 200);
    QApplication::processEvents();
    const auto native = platform::WindowId(window->winId());
    windows.addWindow(native, {});
    const bool first = !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    for (const bool onTop : {first, !first, first}) {
        port.SetTopMost(onTop);
        QApplication::processEvents();
        EXPECT_EQ(platform::WindowId(window->winId()), native) << "the window was made anew";
        EXPECT_EQ(windows.isAbove(native), onTop) << "the window manager was not told";
        EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(window->pos(), QPoint(300, 200));
        EXPECT_TRUE(window->isVisible());
    }
    // Hidden, the window keeps the last state for its next showing.
    window->hide();
    EXPECT_EQ(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), first);
    port.SetTopMost(!first);
    EXPECT_EQ(window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), !first);
    EXPECT_EQ(platform::WindowId(window->winId()), native);
}

TEST_F(MainWindowViewTest, TheUnloadStoresAPlaceTheTickHasNotStoredYet) {
    EditWindow* window = port.window();
    window->move(400, 250);
    window->TimerResize->start();
    view.SaveViewIfUnsettled();
    EXPECT_EQ(storedRecord().Left, 400 * 15);
    EXPECT_EQ(storedRecord().Top, 250 * 15);
}

TEST_F(MainWindowViewTest, AWindowOnAMonitorThatWentAwayComesBackOntoTheOneLeft) {
    EditWindow* window = port.window();
    window->move(2500, 300);
    EXPECT_FALSE(view.FollowMonitors());
    EXPECT_EQ(view.MainWindowMonitor(), 1);

    screens.setScreens({{QRect(0, 0, 1920, 1080), true, 96.0, 1.0}});
    view.FollowMonitors();
    EXPECT_EQ(state.Monitors.MonitorCount(), 0) << "the table follows the desktop";
    view.KeepTitleBarOnMonitor();
    EXPECT_EQ(window->pos(), QPoint(0, 0));
}

TEST_F(MainWindowViewTest, AWindowLetGoOnAMonitorOfAnotherScaleHasTheWindowsRebuiltThere) {
    screens.setScreens(
        {{QRect(0, 0, 1920, 1080), true, 96.0, 1.0}, {QRect(1920, 0, 1920, 1080), false, 144.0, 1.0}});
    int rebuilds = 0;
    view.hooks().StartRebuild = [&] { ++rebuilds; };
    EditWindow* window = port.window();
    const int widthBefore = window->width();
    window->move(2500, 300);
    look.leftButton = true;
    EXPECT_FALSE(view.FollowMonitors());
    EXPECT_TRUE(view.CaptureBusy()) << "held over the other monitor: the controls wait";
    EXPECT_EQ(rebuilds, 0);

    look.leftButton = false;
    EXPECT_FALSE(view.FollowMonitors());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(state.Views.MainMonitorIndex, 1);
    EXPECT_FALSE(window->isVisible()) << "hidden until the rebuild shows it";
    EXPECT_GT(window->width(), widthBefore);
    EXPECT_EQ(state.Views.CurrentView.Left, 2500 * 15) << "the view is stored before the rebuild";

    window->show();
    EXPECT_TRUE(view.FollowMonitors()) << "back on its monitor, the tick ends there";
    EXPECT_FALSE(view.CaptureBusy());
}

TEST_F(MainWindowViewTest, TheViewPositionResetsResetNowOrWhenTheWindowIsShownAgain) {
    QList<int> deferred;
    ViewPositionCommands commands(view, port, ports, [&](int mode) { deferred << mode; });
    port.window()->move(700, 500);
    commands.MnuShowClick(1);
    EXPECT_TRUE(deferred.isEmpty());
    EXPECT_NE(port.window()->pos(), QPoint(700, 500)) << "centred on the primary monitor";
    EXPECT_EQ(files.contents(QStringLiteral("/data/Views.dat")).value_or(QByteArray()).size(), 740);

    port.window()->showMinimized();
    commands.MnuShowClick(0);
    EXPECT_EQ(deferred, QList<int>({1}));
}

TEST_F(MainWindowViewTest, TheRebuildLoadsTheWindowAgainAtTheViewsPlaceAndShowsIt) {
    InPlaceRebuild rebuild(state, port);
    QStringList ran;
    rebuild.steps().LoadViews = [&] {
        ran << "LoadViews";
        state.Views.CurrentView.Left = 600;  // as the view's load repaired it
        state.Views.CurrentView.Top = 900;
    };
    rebuild.steps().ShowCurrentView = [&] { ran << "ShowCurrentView"; };
    rebuild.steps().SizeButtons = [&] { ran << "SizeButtons"; };
    port.window()->hide();
    rebuild.RebuildWindows();
    EXPECT_EQ(ran, QStringList({"LoadViews", "SizeButtons", "ShowCurrentView"}));
    EXPECT_TRUE(port.window()->isVisible());
    EXPECT_EQ(port.window()->pos(), QPoint(40, 60));
    EXPECT_EQ(port.window()->caption(), QStringLiteral("caption"));
}

// The preview's companions that other windows provide: none open here.
struct NoCompanions : PreviewCompanions {
    bool MenuOpen() override { return false; }
    void HideCellButtons() override {}
};

TEST_F(MainWindowViewTest, ThePreviewPaintsTheHoversShownCellAndAsksItsTipsThroughTheSameTimer) {
    NoCompanions companions;
    EditPreviewHost host{port, companions};
    const core::CellRef first{core::CellGrid::Sheet, 3};
    const core::CellRef second{core::CellGrid::Sheet, 4};
    port.SetCellBackColor(first, 0x80FF80);
    host.PaintShownCell(first);
    const capture_paste::ShownCell& last = port.selection().marks().LastShownCell;
    EXPECT_EQ(last.Grid, int(core::CellGrid::Sheet));
    EXPECT_EQ(last.Cell, 3);
    EXPECT_EQ(last.SavedBackColor, 0x80FF80);
    EXPECT_EQ(port.CellBackColor(first), kPreviewColor);
    // The selection, which the hover uses too, gives the cell its colour back.
    host.PaintShownCell(second);
    EXPECT_EQ(port.CellBackColor(first), 0x80FF80);
    port.selection().RestoreMarkedCell();
    EXPECT_NE(port.CellBackColor(second), kPreviewColor);

    core::TipRequest tip;
    tip.TipText = QStringLiteral("Clip identifier");
    tip.TipSourceTabIndex = 2;
    tip.TipTargetRect = {1500, 1500, 900, 300};
    EXPECT_FALSE(port.window()->tipTimer().running());
    host.RequestTip(tip);
    EXPECT_TRUE(port.window()->tipTimer().running());
}

}  // namespace
}  // namespace ovanta::main_window
