/*
 * Carries out the View, Font and Tools commands by passing each request to a port, the host or a
 * window opener, and keeps the choices in the shared settings record. A setting is changed in the
 * record first, then saved, and only then applied where a rebuild or a timer depends on it.
 * Commands that open a dialog may first mark a key press to be swallowed and lift the window's
 * topmost state, which they put back after the dialog returns. The capture, view and options
 * commands are only forwarded.
 */
#include "main_window/main_menu_commands.h"

#include "core/ports/main_window_frame_port.h"
#include "core/ports/menus_options_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/protection_port.h"
#include "core/ports/screen_marker_port.h"
#include "core/ports/year_planner_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "main_window/view_change.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace ovanta::main_window {

namespace {

constexpr qint16 kShown = -1;
constexpr qint16 kOn = -1;
// PlannerState: the planner is open, or a restore asks for it to be loaded again.
constexpr int kPlannerOpen = 1;
constexpr int kPlannerReload = 2;
constexpr int kPlannerClosed = 0;
// SettingsRecord.PlannerAtStart: opened minimised, on the screen, or by hand.
constexpr int kManualStart = 2;
constexpr int kLargestSizeStep = 2;
constexpr int kMostIdleMinutes = 5;
// ViewRecord.Keyboard: arrow keys and Enter paste, so a typed character must not reach the grid.
constexpr int kArrowKeysMethod = 1;

// Shows the hourglass for as long as it lives.
class BusyPointer {
public:
    // The hourglass ends with the enclosing scope, on every way out of it, so where the object is
    // declared decides which calls are covered.
    explicit BusyPointer(MainMenuHost& host) : host_(host) { host_.SetBusyPointer(true); }
    ~BusyPointer() { host_.SetBusyPointer(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    MainMenuHost& host_;
};

}  // namespace

// Called before a dialog opens. With another keyboard method the flag keeps its value; it is not
// cleared here.
void MainMenuCommands::swallow() {
    if (p_.state.Views.CurrentView.Keyboard == kArrowKeysMethod) p_.state.SwallowKeyPress = true;
}

// Does nothing for a view that is not kept on top, so the off and on calls around a dialog can
// stand without a test of their own.
void MainMenuCommands::topMost(bool on) {
    if (p_.state.Views.CurrentView.OnTop != 0) p_.frame.SetTopMost(on);
}

void MainMenuCommands::MenuCopyCopyWhat(int mode) {
    p_.otherCommands.MenuCopyCopyWhat(mode);
}

void MainMenuCommands::MenuViewChangeView(int view) {
    p_.views.MenuViewChangeView(view);
}

void MainMenuCommands::MenuOptionsOptionsGeneral() {
    p_.otherCommands.MenuOptionsOptionsGeneral();
}

void MainMenuCommands::MenuOptionsThisView() {
    p_.otherCommands.MenuOptionsThisView();
}

void MainMenuCommands::MnuShowClick(int index) {
    p_.otherCommands.MnuShowClick(index);
}

// The setting is a reference into the settings record, so the new value is in place when
// SaveSettings runs. -1 becomes 0, and any other value, 0 or 1 alike, becomes -1.
void MainMenuCommands::toggleFinger(qint16& setting, FingerPointer finger) {
    setting = setting == kShown ? 0 : kShown;
    p_.host.ShowFinger(finger, setting == kShown);
    p_.host.SaveSettings();
}

void MainMenuCommands::MenuViewBookmark() {
    toggleFinger(p_.state.Settings.Record.BookmarkPointer, FingerPointer::Bookmark);
}

void MainMenuCommands::MenuViewLastUsed() {
    toggleFinger(p_.state.Settings.Record.LastUsedPointer, FingerPointer::LastUsed);
}

void MainMenuCommands::MenuViewBrowseGraphics() {
    p_.host.EndCellMarks();
    const core::SheetBrowse browse{-1, p_.host.SheetFolder(), core::SheetBrowserSource::MainWindow};
    // The sheet browser opens only while SlideShow3 is closed; an open SlideShow3 is brought to
    // the front instead.
    if (!p_.pictures.IsOpen(core::PictureBrowser::SlideShow3)) {
        p_.pictures.ShowSheetBrowser(browse);
        return;
    }
    p_.pictures.Show(core::PictureBrowser::SlideShow3);
    p_.pictures.Activate(core::PictureBrowser::SlideShow3);
}

void MainMenuCommands::MenuFontChangeFont() {
    swallow();
    topMost(false);
    p_.windows.ShowFontNameForm();
    topMost(true);
}

void MainMenuCommands::MenuFontFontSize() {
    swallow();
    topMost(false);
    p_.windows.ShowFontsForm();
    topMost(true);
}

void MainMenuCommands::MenuFontBold() {
    qint16& bold = p_.state.Settings.Record.MainFontBold;
    bold = bold == kOn ? 0 : kOn;
    p_.host.SaveSettings();
    p_.host.RebuildForFont();
}

void MainMenuCommands::MenuFontSML(int step) {
    quint8& stored = p_.state.Settings.Record.MainFontSizeStep;
    // The range is tested on the int, before narrowing: 258 cast to quint8 would pass as 2.
    // Choosing the step already stored costs neither a save nor a rebuild.
    if (step < 0 || step > kLargestSizeStep || step == stored) return;
    stored = quint8(step);
    p_.host.SaveSettings();
    p_.host.RebuildForFont();
}

void MainMenuCommands::MenuToolsBackup() {
    p_.host.CloseTips();
    // Asked before the backup, because the planner is unloaded below before it is loaded again in
    // this state. A planner that is not open gets Normal.
    const core::WindowState plannerState =
        p_.state.PlannerState == kPlannerOpen ? p_.host.PlannerWindowState() : core::WindowState::Normal;
    swallow();
    topMost(false);
    p_.host.HideCloudNotice();
    // No capture and no other work of the watcher while the data may be replaced.
    p_.frame.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, false);
    p_.state.ReturnWindow = p_.state.MenuShownWindow;
    const bool reloadPlanner = p_.protection.ShowBackup(p_.state.ReturnWindow);
    p_.frame.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
    topMost(true);
    // PlannerState is read afresh after the dialog: either the returned flag or the state value 2
    // is enough to reload the planner.
    if (reloadPlanner || p_.state.PlannerState == kPlannerReload) {
        p_.planner.Unload();
        p_.planner.Load(plannerState);
    }
}

void MainMenuCommands::MenuToolsColorPick() {
    p_.menus.UnloadMenuWindow(core::MenuWindow::DummyMenu);
    // The window is away while a colour is picked. This relies on ShowColorPicker returning only
    // when the picker closes; otherwise the window would be back at once.
    p_.frame.SetVisible(false);
    p_.windows.ShowColorPicker();
    p_.frame.SetVisible(true);
}

void MainMenuCommands::MenuToolsRemind() {
    swallow();
    BusyPointer busy(p_.host);
    p_.planner.ShowReminderGet();
}

void MainMenuCommands::MenuToolsPlaceMark() {
    // The command is a toggle: with a marker open it only closes it, and neither the menu nor the
    // main window is touched.
    if (p_.windows.MarkerOpen()) {
        p_.marker.UnloadMarkerForm();
        return;
    }
    p_.menus.UnloadMenuWindow(core::MenuWindow::DummyMenu);
    p_.frame.SetState(core::WindowState::Minimized);
    // Asked again after the menu was unloaded and the window minimised, so that ShowMarkerForm
    // starts with no marker form open.
    if (p_.windows.MarkerOpen()) p_.marker.UnloadMarkerForm();
    p_.windows.ShowMarkerForm();
}

void MainMenuCommands::MenuToolsSaveScreenShots() {
    swallow();
    {
        // The inner block ends the hourglass before the menu caption is updated.
        BusyPointer busy(p_.host);
        p_.windows.ShowScreenShotsForm();
    }
    // Read after the form has closed, so a choice made there decides whether the caption flashes.
    p_.host.SetPicturesMenuFlash(p_.state.Settings.Record.AutoSavePictures != 0);
}

void MainMenuCommands::MenuToolsImport() {
    swallow();
    p_.pictures.ShowImportForm();
}

void MainMenuCommands::MenuToolsBrowsePasteGraphics() {
    // An open SlideShow2 keeps its folder: it is brought forward without the chooser.
    if (p_.pictures.IsOpen(core::PictureBrowser::SlideShow2)) {
        p_.pictures.Show(core::PictureBrowser::SlideShow2);
        p_.pictures.Activate(core::PictureBrowser::SlideShow2);
        return;
    }
    // A cancelled chooser or an unusable folder ends here, with nothing left in the answers.
    if (p_.pictures.ShowSlideshowDir() != core::FolderChoice::Chosen) {
        p_.state.DialogResult = 0;
        p_.state.RequestCode = 0;
        return;
    }
    p_.pictures.Show(core::PictureBrowser::SlideShow2);
}

void MainMenuCommands::MenuToolsYPStartNow() {
    p_.host.CloseTips();
    // An open planner is unloaded first, so the command also serves as a restart, in the normal
    // window state whatever it had before.
    if (p_.planner.IsOpen()) p_.planner.Unload();
    BusyPointer busy(p_.host);
    p_.planner.Load(core::WindowState::Normal);
}

void MainMenuCommands::MenuToolsYPStart(int mode) {
    if (mode < 0 || mode > kManualStart) return;
    p_.state.Settings.Record.PlannerAtStart = qint16(mode);
    p_.host.SaveSettings();
    // The choice takes effect at once only when the planner is closed: mode 0 or 1 with
    // PlannerState 0 loads it now, while state 1 or 2 leaves it as it is. Mode 2 is stored and
    // starts nothing.
    if (mode != kManualStart && p_.state.PlannerState == kPlannerClosed) MenuToolsYPStartNow();
}

void MainMenuCommands::MenuToolsClearWinClipboard() {
    swallow();
    if (p_.clipboard.setContents({}) == platform::ClipboardError::None) return;
    // Another program holds the clipboard for the moment: once more after the events, then
    // the command gives up quietly.
    p_.clock.pauseMs(0);
    p_.clipboard.setContents({});
}

void MainMenuCommands::MenuToolsClearClipboardAuto(int minutes) {
    if (minutes < 1 || minutes > kMostIdleMinutes) return;
    qint16& stored = p_.state.Settings.Record.ClipboardClearMinutes;
    // Choosing the stored number again switches the clearing off. With 3 stored, 3 gives 0 and
    // SetIdleClearing(false), while 5 gives 5 and SetIdleClearing(true). A caller cannot pass 0 to
    // switch it off, since the range test rejects it.
    stored = stored == minutes ? 0 : qint16(minutes);
    p_.host.SaveSettings();
    p_.host.SetIdleClearing(stored > 0);
}

void MainMenuCommands::clearRingSheet(const QString& question, int sheet) {
    // A stray Enter must not empty a sheet.
    if (p_.messages.show(question, platform::MessageStyle::YesNoDefaultNo) != platform::MessageAnswer::Yes) return;
    // Set only after a Yes; a refusal leaves DialogResult as it was, so a caller that looks for
    // kCleared must not start with an old 6 in it.
    p_.state.DialogResult = kCleared;
    BusyPointer busy(p_.host);
    p_.host.ClearRingSheet(sheet);
    // The cells are blanked only when they show the sheet just cleared; another sheet on the
    // screen keeps its contents.
    if (p_.state.Views.CurrentView.Sheet == sheet) p_.host.BlankSheetCells();
}

void MainMenuCommands::MenuToolsClearHist() {
    clearRingSheet(QStringLiteral("Clear the History Sheet?"), core::kHistorySheet);
}

void MainMenuCommands::MenuToolsClearDel() {
    clearRingSheet(QStringLiteral("Clear the Deleted Clips Sheet?"), core::kDeletedSheet);
}

}  // namespace ovanta::main_window
