/*
 * Turns the main window's pixel geometry into the twips of the view record, decides when that
 * place is worth storing, and moves or resizes the window as monitors change. The free functions
 * do the arithmetic and the tests without touching the window; MainWindowView feeds them from the
 * live window and the shared state. FollowMonitors is meant to be called repeatedly, since a move
 * to a monitor of another scale is completed over several calls, linked by captureBusy_ and
 * MainMonitorIndex. File errors are logged and do not stop the callers.
 */
#include "main_window/main_window_view.h"

#include <QDebug>

#include <cmath>

#include "core/formats/shared_codes.h"
#include "core/look/look_types.h"
#include "core/session/record_steps.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

namespace {

void warnOnError(platform::FileError error, const char* what) {
    if (error != platform::FileError::None) qWarning("%s: %s", what, platform::fileErrorName(error));
}

}  // namespace

core::MainWindowPlacement placementOf(const QRect& pixels, GridScroll scroll, const core::ViewRecord& view) {
    core::MainWindowPlacement placement;
    placement.Top = core::pixelToTwips(pixels.y());
    placement.Left = core::pixelToTwips(pixels.x());
    placement.Height = core::pixelToTwips(pixels.height());
    placement.Width = core::pixelToTwips(pixels.width());
    // The record holds scroll positions in 16 bits, so larger values would not survive the cast.
    placement.HScrollPos = qint16(scroll.column);
    placement.VScrollPos = qint16(scroll.row);
    placement.LetterColumn = view.LetterColumn;
    placement.LetterRow = view.LetterRow;
    placement.HLetterRow = view.HLetterRow;
    placement.HLetterColumn = view.HLetterColumn;
    return placement;
}

bool placementDiffers(const core::MainWindowPlacement& window, const core::ViewRecord& view) {
    // The window's twips are rounded before comparing, so a fraction left by the pixel conversion
    // does not count as a move: 100.4 equals a stored 100.
    return core::roundToLong(window.Top) != view.Top || core::roundToLong(window.Left) != view.Left ||
           core::roundToLong(window.Height) != view.Height || core::roundToLong(window.Width) != view.Width ||
           window.HScrollPos != view.HScrollPos || window.VScrollPos != view.VScrollPos ||
           window.LetterColumn != view.LetterColumn || window.LetterRow != view.LetterRow ||
           window.HLetterRow != view.HLetterRow || window.HLetterColumn != view.HLetterColumn;
}

bool placementToStore(const WindowCondition& condition) {
    return !condition.minimized && !condition.maximized && !condition.resizing;
}

std::optional<core::TwipsPoint> titleBarBackOnMonitor(const core::MonitorTable& monitors,
                                                      const core::TwipsRect& window, double captionHeight) {
    if (monitors.TitleBarOnMonitor(window.Top, window.Left, window.Height, window.Width, captionHeight))
        return std::nullopt;
    // Only a square of the caption's height at the origin is tested, not the whole window: enough
    // of the title strip to take hold of is what matters.
    if (monitors.RectOnMonitor(0, 0, captionHeight, captionHeight)) return core::TwipsPoint{0, 0};
    const core::MonitorInfo primary = monitors.primary();
    return primary.box().topLeft();
}

QSizeF rescaledSize(const EditFrameParts& parts, QSizeF size, double ratio) {
    // With a width of 1060, side borders of 30 and a ratio of 1.5, the inner 1000 becomes 1500 and
    // the result is 1560.
    const double width = (size.width() - 2 * parts.BorderSide) * ratio + 2 * parts.BorderSide;
    // A part row is dropped: a height of 3400 less a scroll bar of 250 leaves 3150, which at 300 a
    // cell is 10.5, so 10 rows.
    const double rows = std::floor((size.height() - parts.ScrollBar) / parts.CellHeight);
    // Each row is scaled and then gives up one pixel. For cells of 300 and a ratio of 1.5 that is
    // 450 less a pixel, times the number of rows.
    const double height = (parts.CellHeight * ratio - core::pixelToTwips(1)) * rows +
                          parts.ScrollBar * ratio + parts.BorderTop + parts.BorderSide;
    return {width, height};
}

bool captionTipWanted(double windowWidth, double cellWidth) {
    return windowWidth <= 4 * cellWidth;
}

core::TwipsBox captionTipTarget(const core::TwipsBox& caption, double cellWidth) {
    return {caption.Left, caption.Top, 3 * cellWidth, caption.Height};
}

// Run before TurnButtonSize, this makes the two turns cancel out. A stored 1 goes to 0 here, then
// TurnButtonSize reports small buttons and stores 1 again; a stored 0 goes to 1, then gives large
// buttons and 0. So at rest 0 stands for large and 1 for small.
void PrepareButtonSize(core::ViewRecord& view) {
    view.LargeButtons = view.LargeButtons == 1 ? 0 : 1;
}

bool TurnButtonSize(core::ViewRecord& view) {
    // The old value is the answer, so it is taken before the field is overwritten.
    const bool large = view.LargeButtons != 0;
    view.LargeButtons = large ? 0 : 1;
    return large;
}

MainWindowView::MainWindowView(core::AppState& state, platform::FileSystem& files, platform::Screens& screens,
                               EditWindowPort& window)
    : state_(state), files_(files), window_(window), monitorWatch_(screens, state.Monitors) {}

// The window must exist: the pointer is not tested here, and each caller checks it first. The same
// holds for condition().
core::MainWindowPlacement MainWindowView::placement() const {
    const EditWindow* window = window_.window();
    core::MainWindowPlacement placement =
        placementOf(window->geometry(), window->ScrollValues(), state_.Views.CurrentView);
    // The letter blocks follow the scroll in the window, not in the stored view.
    const PasteLetterBlocks& letters = window->pasteLetters();
    placement.LetterColumn = qint16(letters.LetterColumn);
    placement.LetterRow = qint16(letters.LetterRow);
    placement.HLetterRow = qint16(letters.HLetterRow);
    placement.HLetterColumn = qint16(letters.HLetterColumn);
    return placement;
}

WindowCondition MainWindowView::condition() const {
    const EditWindow* window = window_.window();
    WindowCondition condition;
    // A hidden window counts as minimised, so the watcher does not store its place and the monitor
    // checks leave it alone.
    condition.minimized = window->isMinimized() || !window->isVisible();
    condition.maximized = window->MainMaximized();
    condition.resizing = window->TimerResize->isActive();
    return condition;
}

void MainWindowView::SaveView() {
    // SaveView itself does not ask whether the window is settled; that test belongs to the two
    // callers that need it.
    if (!window_.window() || state_.EmergencyExit) return;
    warnOnError(core::SaveView(files_, state_.DataFolder, state_.Views, placement(),
                               state_.Settings.Record.CurrentView),
                "The view cannot be saved");
}

void MainWindowView::SaveViewWhenMoved() {
    // The null test has to come first, because condition() uses the window.
    if (!window_.window() || !placementToStore(condition())) return;
    if (placementDiffers(placement(), state_.Views.CurrentView)) SaveView();
}

void MainWindowView::SaveViewIfUnsettled() {
    EditWindow* window = window_.window();
    if (!window) return;
    WindowCondition now = condition();
    // A resize still running is stored as it stands: the program ends before it snaps.
    now.resizing = false;
    if (placementToStore(now) && placementDiffers(placement(), state_.Views.CurrentView)) SaveView();
}

bool MainWindowView::FollowMonitors() {
    platform::FileError error = platform::FileError::None;
    // The table is refreshed before any lookup, and even when the window is missing or minimised,
    // so the indexes below refer to the present monitors.
    monitorWatch_.refresh(files_, state_.DataFolder, &error);
    warnOnError(error, "The monitors' scales");
    EditWindow* window = window_.window();
    if (!window || condition().minimized || window->MainMaximized()) return false;

    const core::MonitorTable& monitors = state_.Monitors;
    const int index = monitors.MonitorIndexOfForm(core::pixelsToTwips(window->geometry()));
    mainWindowMonitor_ = index;
    const int main = state_.Views.MainMonitorIndex;
    // The hook may be unset; the button then counts as released.
    const bool buttonDown = window->env().leftButtonDown && window->env().leftButtonDown();
    const double scale = monitors.entryOrFirst(index).Scale;
    const double mainScale = monitors.entryOrFirst(main).Scale;
    // Only a different scale matters. On another monitor of equal scale nothing is resized or
    // rebuilt, and MainMonitorIndex keeps its old value.
    if (index != main && scale != mainScale) {
        window->setControlsEnabled(false);
        captureBusy_ = true;
        // While the button is held, each call stops here with the controls disabled, and the first
        // call after the release goes on. A DialogResult of kRebuildForMonitor lets the rebuild
        // start with the button still down; it is reset next so that it works once.
        if (buttonDown && state_.DialogResult != core::dialog_result::kRebuildForMonitor) return false;
        state_.DialogResult = 0;
        window->hide();
        const QSizeF size =
            rescaledSize(window->parts(),
                         QSizeF(core::pixelToTwips(window->width()), core::pixelToTwips(window->height())),
                         mainScale > 0 ? scale / mainScale : 1.0);
        window->resize(core::twipsToPixel(size.width()), core::twipsToPixel(size.height()));
        // Called directly because the window is hidden by now, and SaveViewWhenMoved would refuse
        // to store it. The new size has to be in the view before the rebuild is started.
        SaveView();
        // From now on the window is at home on this monitor. captureBusy_ stays set, so a later
        // call with the window visible and the button up reaches the branch below and enables the
        // controls.
        state_.Views.MainMonitorIndex = index;
        if (hooks_.StartRebuild) hooks_.StartRebuild();
        return false;
    }
    // Reached by a window dragged back before it was let go, and also after a finished rebuild.
    // While the button is down the controls stay disabled.
    if (index == main && captureBusy_ && !buttonDown) {
        window->setControlsEnabled(true);
        captureBusy_ = false;
        window->update();
        window_.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, true);
        return true;
    }
    return false;
}

void MainWindowView::KeepTitleBarOnMonitor() {
    EditWindow* window = window_.window();
    if (!window || condition().minimized) return;
    const std::optional<core::TwipsPoint> back = titleBarBackOnMonitor(
        state_.Monitors, core::pixelsToTwips(window->geometry()), core::kCaptionHeightTwips);
    if (back) window->move(core::twipsToPixels(*back));
}

void MainWindowView::FindMainWindowMonitor() {
    if (const EditWindow* window = window_.window())
        state_.Monitors.FindFormMonitor(core::pixelsToTwips(window->geometry()), state_.Views.CurrentMonitor);
}

void MainWindowView::ResetWindowPlacement(int mode) {
    // Shown before the reset is worked out, so the window is visible even if the reset fails; a
    // failure leaves its geometry unchanged.
    window_.SetVisible(true);
    const auto placed = core::ResetWindowPlacement(files_, state_.DataFolder, state_.Views, state_.Monitors,
                                                   state_.Settings.Record.CurrentView, mode);
    warnOnError(placed.error, "The default window placement");
    if (!placed.ok()) return;
    const core::WindowGeometry& g = placed.value;
    window_.SetGeometry({double(core::roundToLong(g.Left)), double(core::roundToLong(g.Top)),
                         double(core::roundToLong(g.Width)), double(core::roundToLong(g.Height))});
}

ViewPositionCommands::ViewPositionCommands(MainWindowView& view, EditWindowPort& window,
                                           core::MenuCommandsPort& menus, std::function<void(int)> deferReset)
    : view_(view), window_(window), menus_(menus), deferReset_(std::move(deferReset)) {}

void ViewPositionCommands::MnuShowClick(int index) {
    const int mode = index + 1;
    // A minimised, maximised or hidden window is not moved now: the mode goes to deferReset_, and
    // without that callback the command does nothing.
    if (window_.State() == core::WindowState::Normal && window_.IsVisible()) {
        view_.ResetWindowPlacement(mode);
    } else if (deferReset_) {
        deferReset_(mode);
    }
}

}  // namespace ovanta::main_window
