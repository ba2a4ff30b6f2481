/*
 * Opens, runs and closes the year planner's window and carries its place to and from
 * "YearPlan.def". Load checks the saved place, builds the window, draws the current year, lays it
 * out and starts Timer1; Unload saves a changed place and takes it all down again. In between,
 * Timer1Tick copies the window's place into record_ and writes it at intervals, while layOut works
 * out scroll ranges and a size correction that TimerResizeTick applies once the mouse button is
 * up. window_ and the timers are null while the planner is closed, and most entry points test for
 * that first.
 */
#include "year_planner/year_planner.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

#include <cmath>

#include "core/formats/twips.h"
#include "core/look/look_environment.h"
#include "core/look/tips_window.h"
#include "core/ports/cell_captions_port.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "main_window/cell_drags.h"
#include "main_window/drag_cursors.h"
#include "year_planner/day_entries.h"

namespace ovanta::year_planner {

namespace {

constexpr int kPlannerClosed = 0;
constexpr int kPlannerOpen = 1;
// "YearPlan.def" is read a byte past its record, so a longer file is told from it.
constexpr qint64 kDefReadBytes = kYearPlanDefSize + 1;

int pixels(double twips) {
    return core::twipsToPixel(twips);
}

}  // namespace

// The context holds references, so the state, files, clock, tray and the other services in it must
// outlive the planner.
YearPlanner::YearPlanner(YearPlannerContext context)
    : c_(context), days_(context.files, context.mainCells), trayIcon_(context.tray, context.clock, *this) {}

// The timers go before the window because their callbacks capture this and use the window. Nothing
// is saved here: the place is written by Timer1Tick and Unload.
YearPlanner::~YearPlanner() {
    timerMainmenu_.reset();
    timerDrag_.reset();
    markerFlash_.reset();
    timer1_.reset();
    timerResize_.reset();
    window_.reset();
    unloaded_.reset();
}

// The folder strings here and in YearPlanDefPath are joined without adding a separator, so the
// state's folders must already end in one.
QString YearPlanner::PlannerFolder() const {
    return c_.state.ClipDataFolder + QStringLiteral("Group97/");
}

QString YearPlanner::YearPlanDefPath() const {
    return c_.state.DataFolder + QLatin1String(kYearPlanDefName);
}

bool YearPlanner::IsOpen() {
    return window_ != nullptr;
}

// On an open planner a Normal request brings the window forward and a Minimized one changes
// nothing. Otherwise the order matters: the record comes before the window, the year before the
// layout, and the layout before the scroll values.
void YearPlanner::Load(core::WindowState state) {
    if (window_) {
        if (state == core::WindowState::Normal && !c_.state.EmergencyExit) {
            hiddenByMinimize_ = false;
            window_->show();
            window_->raise();
            window_->activateWindow();
        }
        return;
    }
    // YP.LoadYPIni: a reset asked through DialogResult, the file checked for the monitors.
    bool reset = false;
    if (c_.state.DialogResult == core::dialog_result::kPlannerPositionReset) {
        // The request is used up here, so the next Load does not reset the place a second time.
        c_.state.DialogResult = 0;
        reset = true;
    }
    // The result's status is not looked at. Whatever bytes arrive go to placePlanner, which
    // answers any length but 22 with a new record; a longer file yields 23 bytes here and so
    // counts as damaged.
    const platform::FileResult<QByteArray> file =
        c_.files.ReadDataFileAt(YearPlanDefPath(), 0, kDefReadBytes);
    const PlannerPlacement placed =
        placePlanner(file.value, reset, c_.state.Monitors, c_.look.MainMonitorIndex);
    record_ = placed.Record;
    if (placed.Write) SaveYPIni();

    window_ = std::make_unique<YP>(c_.look, *this, days_);
    core::setTaskbarPresence(*window_, c_.state.Settings.Record.ShowOnTaskbar == -1);
    // The picture keeps a pointer to the planner's own selection_, so selecting a day needs only a
    // repaint and no copy.
    window_->Background->picture.selection = &selection_;
    selection_.KillSelectionsYP();
    drag_ = Drag::None;
    markerShown_ = false;
    MarkerCell = 0;
    // The resize below may call resized before the year is drawn, and this flag makes resized skip
    // that one call. It is cleared again after DrawYear in case no call came, as otherwise the
    // user's first resize would be ignored.
    skipResizeLayout_ = true;
    heightSnapOn_ = false;
    hiddenByMinimize_ = false;
    placeDirty_ = false;
    lastPlaceWriteMs_.reset();
    window_->chrome().loadAt(core::TwipsPoint{double(record_.Left), double(record_.Top)});
    window_->resize(pixels(record_.Width), pixels(record_.Height));

    // Both years start as today's, but only shownYear_ follows the Year menu. loadYear_ stays put
    // for this opening and bounds what "delete old entries" removes.
    shownYear_ = loadYear_ = c_.clock.now().date().year();
    window_->setYearCaption(shownYear_);
    days_.DrawYear(shownYear_, record_.Align == 0 ? RowAlign::ByWeekday : RowAlign::ByDayOfMonth,
                   PlannerFolder());
    skipResizeLayout_ = false;
    layOut();
    // YP.SetScrolls: values the bars refuse become 0.
    if (!window_->setScrollValues(record_.HScrollPos, record_.VScrollPos)) {
        record_.HScrollPos = 0;
        record_.VScrollPos = 0;
    }
    SetThePointer();
    c_.state.PlannerState = kPlannerOpen;
    trayIcon_.add(window_->windowIcon());

    timer1_ = c_.clock.makeTimer(platform::TimerMode::Repeating, [this] { Timer1Tick(); });
    timerResize_ = c_.clock.makeTimer(platform::TimerMode::Repeating, [this] { TimerResizeTick(); });
    timerMainmenu_ = c_.clock.makeTimer(platform::TimerMode::Repeating, [this] { TimerMainmenuTick(); });
    timerDrag_ = c_.clock.makeTimer(platform::TimerMode::Repeating, [this] { TimerDragTick(); });
    markerFlash_ = c_.clock.makeTimer(platform::TimerMode::SingleShot, [this] { showMarkerNow(false); });
    timer1_->start(kTimer1Ms);
    if (state == core::WindowState::Minimized) {
        // Minimised is hidden until the planner's own taskbar presence takes it over.
        hiddenByMinimize_ = true;
    } else {
        window_->show();
        window_->raise();
    }
    // Holdfocus's first focus: rows snap too from now on, and a layout runs for it.
    heightSnapOn_ = true;
    // The layout above ran before timerResize_ existed and could not start it. This one can, so a
    // size that needs a snap is corrected shortly after opening.
    layOut();
}

void YearPlanner::Show() {
    Load(core::WindowState::Normal);
}

void YearPlanner::Unload() {
    if (!window_) return;
    // While hidden by a minimise the window is not asked for its place, and record_ keeps the last
    // one noted.
    if (!c_.state.EmergencyExit && !hiddenByMinimize_) {
        const YearPlannerWindow now = currentPlace();
        if (now != record_) {
            record_ = now;
            placeDirty_ = true;
        }
    }
    // placeDirty_ may also come from a Timer1 tick that noted a change inside the one-second gap
    // and had not written it yet.
    if (placeDirty_ && !c_.state.EmergencyExit) SaveYPIni();
    if (menuOpen_ != PlannerMenu::None) {
        // Cleared before the drop-down is closed, so that anything the closing calls back finds no
        // open menu.
        menuOpen_ = PlannerMenu::None;
        c_.windows.CloseDropDown();
    }
    timer1_.reset();
    timerResize_.reset();
    timerMainmenu_.reset();
    timerDrag_.reset();
    markerFlash_.reset();
    drag_ = Drag::None;
    trayIcon_.remove();
    c_.companions.UnloadPreview();
    window_->closeByOwner();
    // The move leaves window_ null, which is how IsOpen and the guards know the planner is closed.
    // It also destroys the window kept from the unload before.
    unloaded_ = std::move(window_);
    c_.state.PlannerState = kPlannerClosed;
}

void YearPlanner::ReDrawYear() {
    if (!window_) return;
    days_.ReDrawYear(PlannerFolder());
    SetThePointer();
    window_->Background->update();
}

void YearPlanner::SetControlsEnabled(bool enabled) {
    if (window_) window_->setControlsEnabled(enabled);
}

// Every value but TimerViewer acts on Timer1. With the planner closed there is no Timer1 and the
// call does nothing.
void YearPlanner::SetTimerEnabled(core::YearPlannerTimer timer, bool enabled) {
    if (timer == core::YearPlannerTimer::TimerViewer) {
        c_.companions.SetViewerTimerEnabled(enabled);
        return;
    }
    if (!timer1_) return;
    if (enabled) {
        timer1_->start(kTimer1Ms);
    } else {
        timer1_->stop();
    }
}

core::WindowState YearPlanner::PlannerWindowState() const {
    if (!window_) return core::WindowState::Normal;
    return hiddenByMinimize_ || window_->isMinimized() ? core::WindowState::Minimized
                                                       : core::WindowState::Normal;
}

void YearPlanner::PaintCap() {
    if (window_) window_->paintCaptionColors();
}

// Writes record_ as it stands, not the window's present place, so callers bring record_ up to date
// first.
void YearPlanner::SaveYPIni() {
    if (c_.state.EmergencyExit) return;
    c_.files.WriteDataFile(YearPlanDefPath(), yearPlanDefBytes(record_));
    placeDirty_ = false;
    lastPlaceWriteMs_ = c_.clock.monotonicMs();
}

// Needs an open window. Starting from record_ carries Align over, and rounding to whole twips lets
// the result be compared with record_ without false changes from fractions.
YearPlannerWindow YearPlanner::currentPlace() const {
    YearPlannerWindow now = record_;
    const core::TwipsBox box = window_->placeTwips();
    now.Width = qint32(std::lround(box.Width));
    now.Height = qint32(std::lround(box.Height));
    now.Top = qint32(std::lround(box.Top));
    now.Left = qint32(std::lround(box.Left));
    now.HScrollPos = qint16(window_->HScroll->value());
    now.VScrollPos = qint16(window_->VScroll->value());
    return now;
}

void YearPlanner::SetThePointer() {
    pointerTicks_ = 0;
    if (!window_) return;
    const QDate today = c_.clock.now().date();
    // When another year than today's is on show there is no cell for today, and -1 is passed.
    window_->placePointer(shownYear_ == today.year() ? days_.grid().cellOfDate(today) : -1);
}

void YearPlanner::Timer1Tick() {
    if (!window_) return;
    // Stopped during the tick and started again at its end, so the 500 ms count from the end of
    // the work.
    timer1_->stop();
    window_->setCaptionBold(window_->isVisible() && QApplication::activeWindow() == window_.get());
    const bool minimised = hiddenByMinimize_ || window_->isMinimized();
    if (!minimised) {
        // The place is written at most once a second while it changes, and once when it settles.
        const YearPlannerWindow now = currentPlace();
        const qint64 at = c_.clock.monotonicMs();
        const bool changed = now != record_;
        if (changed) {
            record_ = now;
            placeDirty_ = true;
        }
        // With changes at 0, 500, 1000 and 1500 ms and none before, the writes fall at 0 and 1000;
        // the tick at 2000 finds nothing changed and writes the place noted at 1500.
        const bool gapPassed = !lastPlaceWriteMs_ || at - *lastPlaceWriteMs_ >= kPlaceWriteGapMs;
        if (placeDirty_ && (!changed || gapPassed)) SaveYPIni();
    }
    // Placing the pointer again about every ten seconds moves it to the new day after midnight.
    if (++pointerTicks_ > kPointerTicks) SetThePointer();
    if (!minimised && !c_.look.PasswordOpen) {
        // Scale and size are taken before checkMonitor, which may change the scale. Going from 1.0
        // to 1.5, a width of 800 pixels becomes 1200.
        const double oldScale = window_->scale();
        const QSize oldSize = window_->size();
        const core::LargeWindowMonitorCheck::Action action = window_->checkMonitor();
        if (action == core::LargeWindowMonitorCheck::Action::Relayout) {
            // Laid out again in place for the new scale: the same columns and rows, bigger or smaller.
            const double ratio = window_->scale() / oldScale;
            window_->resize(int(std::lround(oldSize.width() * ratio)),
                            int(std::lround(oldSize.height() * ratio)));
            layOut();
            SetThePointer();
        }
    }
    if (timer1_) timer1_->start(kTimer1Ms);
}

void YearPlanner::TimerResizeTick() {
    if (!window_) return;
    // While the button is held the timer keeps ticking, so the window is not resized under the
    // user's hand.
    if (c_.look.leftButtonDown && c_.look.leftButtonDown()) return;
    if (hiddenByMinimize_ || window_->isMinimized()) {
        snapWidth_ = snapHeight_ = 0;
        return;
    }
    timerResize_->stop();
    // A positive snap makes the window smaller and a negative one larger: 12000 twips with a snap
    // of 300 gives 11700.
    const double width = core::pixelToTwips(window_->width()) - snapWidth_;
    const double height = core::pixelToTwips(window_->height()) - snapHeight_;
    snapWidth_ = snapHeight_ = 0;
    // A window sized by its left or top edge keeps its right or bottom edge where the user left it.
    const QRect was = window_->geometry();
    QRect snapped(was.topLeft(), QSize(pixels(width), pixels(height)));
    const Qt::Edges edges = window_->draggedEdges();
    window_->clearDraggedEdges();
    // A window from x 100 to 599, dragged by its left edge and snapped to 480 pixels wide, moves
    // to x 120, so its right edge stays at 599.
    if (edges & Qt::LeftEdge) snapped.moveRight(was.right());
    if (edges & Qt::TopEdge) snapped.moveBottom(was.bottom());
    if (snapped.topLeft() == was.topLeft()) {
        window_->resize(snapped.size());
    } else {
        window_->setGeometry(snapped);
    }
}

void YearPlanner::resized() {
    if (skipResizeLayout_) {
        skipResizeLayout_ = false;
        return;
    }
    layOut();
}

void YearPlanner::layOut() {
    if (!window_ || days_.grid().cellCount() == 0) {
        if (window_) window_->placeControls();
        return;
    }
    ResizeLayout layout =
        layOutPlanner(core::pixelToTwips(window_->width()), core::pixelToTwips(window_->height()),
                      window_->pitch(), days_.grid().RowsUsed(), heightSnapOn_);
    // When the layout refuses the size, the window takes the returned one and everything is worked
    // out again from it, so that the ranges and snaps match the real window.
    if (layout.SizeSetBack) {
        window_->resize(pixels(layout.Width), pixels(layout.Height));
        layout = layOutPlanner(layout.Width, layout.Height, window_->pitch(), days_.grid().RowsUsed(),
                               heightSnapOn_);
    }
    window_->Background->picture.pitch = window_->pitch();
    const QSize minimum = plannerMinimumSize(window_->pitch());
    window_->setMinimumSize(minimum);
    // The borders' own drag, where the window manager does not size the window, keeps it too.
    window_->chrome().MinWidth = core::pixelToTwips(minimum.width());
    window_->chrome().MinHeight = core::pixelToTwips(minimum.height());
    window_->setScrollRanges(layout);
    window_->placeControls();
    // Kept for TimerResizeTick, which subtracts them later; every layout replaces the values of
    // the one before.
    snapWidth_ = layout.SnapWidth;
    snapHeight_ = layout.SnapHeight;
    // A snap below a pixel is no snap.
    if (std::abs(snapWidth_) < core::kTwipsPerPixel) snapWidth_ = 0;
    if (std::abs(snapHeight_) < core::kTwipsPerPixel) snapHeight_ = 0;
    if ((snapWidth_ != 0 || snapHeight_ != 0) && timerResize_) timerResize_->start(kResizeMs);
}

void YearPlanner::scrolled() {
    // MarkerMoveYP sets the flag while it scrolls to the marker. Sorting then would move the
    // marker to another day in the middle of its own scroll.
    if (skipMarkerSort_) {
        skipMarkerSort_ = false;
        return;
    }
    SortMarker();
}

void YearPlanner::closeRequested() {
    Unload();
}

void YearPlanner::systemCloseRequested() {
    // "Close Button Just Minimizes" holds for the window manager's close; the program's own
    // closes always proceed.
    if (c_.state.Settings.Record.CloseMinimizes == -1) {
        minimiseRequested();
    } else {
        Unload();
    }
}

bool YearPlanner::minimised() {
    return window_ && (hiddenByMinimize_ || window_->isMinimized() || !window_->isVisible());
}

bool YearPlanner::inFront() {
    return window_ && window_->isActiveWindow();
}

void YearPlanner::restore() {
    if (!window_) return;
    hiddenByMinimize_ = false;
    window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

void YearPlanner::bringToFront() {
    if (!window_) return;
    window_->raise();
    window_->activateWindow();
}

void YearPlanner::SetTaskbarShown(bool shown) {
    if (window_) core::setTaskbarPresence(*window_, shown);
}

void YearPlanner::minimiseRequested() {
    if (!window_) return;
    // From here Timer1Tick and Unload stop reading the window's place, until restore or a Normal
    // Load clears the flag.
    hiddenByMinimize_ = true;
    window_->hide();
}

void YearPlanner::showSavedEntry(const QString& caption, core::ColorRef color) {
    // The editor calls this for the day EditDay opened, so PlannerEditIndex must still name that
    // day.
    days_.showEntry(PlannerEditIndex, caption, color);
    if (window_) window_->Background->update();
}

QString YearPlanner::FitCellCaption(const QString& caption) {
    return c_.mainCells.FitCellCaption(caption);
}

void YearPlanner::EditDay(int cell) {
    if (!window_ || cell < 0 || cell > days_.grid().LastCell()) return;
    PlannerEditIndex = cell;
    PlannerEditTag = days_.grid().cell(cell).Tag;
    EntryEditorContext context{c_.state,        c_.look,        c_.files, c_.editorHost,
                               PlannerFolder(), PlannerEditTag, *this};
    // The tray icon reads this through editorOpen while the modal editor runs.
    PlannerEditorOpen = true;
    EditYP editor(context, window_.get());
    editor.showModally();
    PlannerEditorOpen = false;
}

}  // namespace ovanta::year_planner
