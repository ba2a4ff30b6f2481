// The planner's menus, commands, keyboard marker and the mouse work on its day cells.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "main_window/cell_drags.h"
#include "main_window/drag_cursors.h"
#include "main_window/grid_windows.h"
#include "year_planner/day_entries.h"
#include "year_planner/year_plan_def.h"
#include "year_planner/year_planner.h"

namespace ovanta::year_planner {

namespace {

constexpr int kLabels = 3;

// A planner scroll bar as the scrolling loops step it.
class ScrollStepBar : public StepBar {
public:
    // Holds a reference, so the bar must outlive the adapter. Steps go to the real bar and scroll
    // the planner at once.
    explicit ScrollStepBar(QScrollBar& bar) : bar_(bar) {}
    int value() const override { return bar_.value(); }
    int minimum() const override { return bar_.minimum(); }
    int maximum() const override { return bar_.maximum(); }
    void setValue(int value) override { bar_.setValue(value); }

private:
    QScrollBar& bar_;
};

// Menu values run one ahead of the label indexes: label 0 is menu value 1, label 2 is menu value
// 3. labelOfMenu goes the other way, and its callers rule out None first.
PlannerMenu menuOfLabel(int label) {
    return PlannerMenu(label + 1);
}

int labelOfMenu(PlannerMenu menu) {
    return int(menu) - 1;
}

}  // namespace

// Read from the current view at each call, so a change of view or setting counts from the next key
// or activation.
bool YearPlanner::keyboardMarkerMethod() const {
    return c_.state.Views.CurrentView.Keyboard == 1;
}

// A day counts as filled by the caption drawn in its cell, not by its files. The range test comes
// first, so -1 or a cell past the grid is simply a day without an entry.
bool YearPlanner::hasEntry(int cell) const {
    return cell >= 0 && cell < days_.grid().cellCount() && !days_.shown(cell).Caption.isEmpty();
}

// --- the menu strip and its drop-downs

void YearPlanner::OpenMenu(PlannerMenu menu) {
    if (!window_ || menu == PlannerMenu::None) return;
    // Set before the drop-down opens, since labelHovered, Arrows and the strip's timer all go by
    // it to tell whether a menu is up.
    menuOpen_ = menu;
    hoveredLabel_ = labelOfMenu(menu);
    window_->paintMenuLabels(hoveredLabel_);
    c_.windows.OpenDropDown(menu, *this, c_.state.Views.CurrentView.OnTop == -1);
}

// The label stays highlighted here. TimerMainmenuTick takes the highlight off once it sees the
// pointer outside the strip.
void YearPlanner::menuClosed() {
    menuOpen_ = PlannerMenu::None;
    if (timerMainmenu_) timerMainmenu_->start(kTimerMainmenuMs);
}

void YearPlanner::Arrows(bool right) {
    if (menuOpen_ == PlannerMenu::None) return;
    const int label = labelOfMenu(menuOpen_);
    // Going left adds 2 instead of subtracting 1, since % keeps the sign of a negative number:
    // from label 0, (0 + 2) % 3 is 2, the last label, while -1 % 3 would give -1.
    OpenMenu(menuOfLabel((label + (right ? 1 : kLabels - 1)) % kLabels));
}

void YearPlanner::labelHovered(int label) {
    if (!window_ || label < 0 || label >= kLabels) return;
    hoveredLabel_ = label;
    window_->paintMenuLabels(label);
    if (timerMainmenu_) timerMainmenu_->start(kTimerMainmenuMs);
    // Hovering switches menus only when one is already open; with none open it just highlights the
    // label, and opening takes a click or a key.
    if (menuOpen_ != PlannerMenu::None && menuOpen_ != menuOfLabel(label)) OpenMenu(menuOfLabel(label));
}

void YearPlanner::labelClicked(int label) {
    if (label < 0 || label >= kLabels) return;
    OpenMenu(menuOfLabel(label));
}

void YearPlanner::TimerMainmenuTick() {
    // While a menu is open the tick leaves both the highlight and the timer alone, so the open
    // menu's label stays marked.
    if (!window_ || menuOpen_ != PlannerMenu::None) return;
    const QPoint cursor = c_.look.pointerPosition ? c_.look.pointerPosition() : QCursor::pos();
    const QRect row(window_->NewMenu->mapToGlobal(QPoint(0, 0)), window_->NewMenu->size());
    if (row.contains(cursor)) return;
    hoveredLabel_ = -1;
    window_->paintMenuLabels(-1);
    timerMainmenu_->stop();
}

QRect YearPlanner::menuLabelScreenRect(PlannerMenu menu) {
    if (!window_ || menu == PlannerMenu::None) return {};
    QLabel* label = window_->MenuLabels[std::size_t(labelOfMenu(menu))];
    return {label->mapToGlobal(QPoint(0, 0)), label->size()};
}

QRect YearPlanner::plannerMonitorRect() {
    if (!window_ || !window_->screen()) return {};
    // This is the whole monitor, including any area taken by panels; an empty rectangle stands for
    // no window or no screen.
    return window_->screen()->geometry();
}

// --- the commands

void YearPlanner::drawShownYear() {
    // Draws the year named by shownYear_ and record_.Align, so callers set those first and make
    // sure that the window is open. The selection is dropped because its cell numbers now stand
    // for other days, and the layout runs again because the number of rows in use can differ.
    days_.DrawYear(shownYear_, record_.Align == 0 ? RowAlign::ByWeekday : RowAlign::ByDayOfMonth,
                   PlannerFolder());
    selection_.KillSelectionsYP();
    layOut();
    SetThePointer();
    window_->Background->update();
}

void YearPlanner::MenuYearChange(int year) {
    if (!window_ || year == shownYear_) return;
    shownYear_ = year;
    window_->setYearCaption(year);
    drawShownYear();
    // Another year's grid puts other days in view, so the marker goes to the first visible one.
    SortMarker();
}

void YearPlanner::MenuYearExit() {
    Unload();
}

void YearPlanner::MenuOptionsAlign(int index) {
    if (!window_) return;
    showMarkerNow(false);
    // Only 0 and 1 are alignments; anything else, or the one in use, ends here with nothing
    // written or redrawn.
    if (index == record_.Align || (index != 0 && index != 1)) return;
    record_.Align = qint16(index);
    SaveYPIni();
    drawShownYear();
    if (keyboardMarkerMethod()) {
        MarkerCell = 0;
        showMarkerNow(true);
    }
    SortMarker();
}

void YearPlanner::MenuOptionsDelete() {
    if (!window_) return;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // Goes by the year in which the planner was opened, not the year on show, so browsing to
    // another year does not change what is deleted.
    DayEntries(c_.files, PlannerFolder()).deleteOldEntries(loadYear_);
    QGuiApplication::restoreOverrideCursor();
}

void YearPlanner::MenuOptionsReset() {
    if (!window_) return;
    const PlannerPlacement placed =
        placePlanner(QByteArrayView(), true, c_.state.Monitors, c_.look.MainMonitorIndex);
    record_ = placed.Record;
    SaveYPIni();
    window_->chrome().loadAt(core::TwipsPoint{double(record_.Left), double(record_.Top)});
    window_->resize(core::twipsToPixel(record_.Width), core::twipsToPixel(record_.Height));
    layOut();
    // Comes after layOut, which has just set new ranges for the bars.
    window_->setScrollValues(0, 0);
}

void YearPlanner::MenuEditFind() {
    if (!window_) return;
    // An Escape released over the planner after the dialog would otherwise reach keyUp and unload
    // the window; the flag lets keyUp use up one such key.
    if (keyboardMarkerMethod()) c_.state.SwallowKeyPress = true;
    const std::optional<QString> text = c_.windows.ShowFinderForm3(*window_);
    // The text only tells whether the dialog was confirmed, since FinderYP reads FindText from the
    // state. The window is tested again because the planner may have been unloaded while the
    // dialog was up.
    if (!text || !window_) return;
    window_->Background->update();
    // The scroll values are kept so that the view can return to where the search began once it
    // runs out of days. NextCell 0 starts from the grid's first cell.
    findState_.VScrollPos = window_->VScroll->value();
    findState_.HScrollPos = window_->HScroll->value();
    findState_.NextCell = 0;
    FinderYP();
    if (window_) {
        window_->raise();
        window_->activateWindow();
    }
}

void YearPlanner::MenuEditFindNext() {
    if (!window_) return;
    FinderYP();
    if (window_) {
        window_->raise();
        window_->activateWindow();
    }
}

void YearPlanner::FinderYP() {
    // findState_ carries the search from one call to the next, which lets Find Next go on after
    // the last day found. An empty text ends here without a message.
    if (!window_ || c_.state.FindText.isEmpty()) return;
    DayEntries entries(c_.files, PlannerFolder());
    const std::optional<int> found = findDay(days_, entries, c_.state.FindText, findState_);
    if (!found) {
        c_.look.messages().show(QStringLiteral("Search complete"), platform::MessageStyle::Ok);
        if (window_) window_->setScrollValues(findState_.HScrollPos, findState_.VScrollPos);
        return;
    }
    MarkerCell = *found;
    // Scrolls the day into view and puts the mouse pointer on it before the marker is drawn.
    MarkerMoveYP(true);
    if (keyboardMarkerMethod()) {
        showMarkerNow(true);
        window_->raise();
        window_->activateWindow();
    } else {
        showMarkerNow(true);
        // Without the keyboard method the marker shows for 1.5 seconds only. Another find starts
        // the count again.
        if (markerFlash_) markerFlash_->start(kFoundMarkerMs);
    }
}

// --- the keyboard marker

void YearPlanner::showMarkerNow(bool shown) {
    // Kept together with the picture's markedCell, where -1 draws no marker; setting one without
    // the other would leave the M key and the screen disagreeing.
    markerShown_ = shown;
    if (!window_) return;
    window_->Background->picture.markedCell = shown ? MarkerCell : -1;
    window_->Background->update();
}

void YearPlanner::ShowMarker(bool shown) {
    if (!window_) return;
    if (shown) MarkerMoveYP(false);
    showMarkerNow(shown);
}

void YearPlanner::activated() {
    showMarkerNow(keyboardMarkerMethod());
}

void YearPlanner::MarkerMoveYP(bool moveMouse) {
    if (!window_) return;
    // std::clamp needs an upper bound no lower than the lower one, so a negative LastCell is
    // raised to 0 first.
    MarkerCell = std::clamp(MarkerCell, 0, std::max(0, days_.grid().LastCell()));
    DayGridView& grid = *window_->Background;
    // Row 1 is the first row below the month names.
    const int header = core::twipsToPixel(window_->pitch().RowPitch);
    ScrollStepBar months(*window_->HScroll);
    ScrollStepBar rows(*window_->VScroll);
    // Asked anew at every test, because each scroll step moves the cell.
    const auto box = [&] { return grid.cellRect(MarkerCell); };
    const auto step = [&](ScrollStepBar& bar, int by, const std::function<bool()>& more) {
        stepWhile(bar, by, [&] {
            if (!more()) return false;
            // Set whenever another step is called for, so that scrolled uses it up instead of
            // running SortMarker, which would change MarkerCell and with it the cell this loop is
            // steering by.
            skipMarkerSort_ = true;
            return true;
        });
        // A bar already at its end may send no event, and a flag left standing would swallow the
        // user's next scroll.
        skipMarkerSort_ = false;
    };
    step(months, -1, [&] { return box().left() < 0; });
    step(months, 1, [&] { return box().right() > grid.width(); });
    step(rows, 1, [&] { return box().bottom() >= grid.height(); });
    // The upward pass comes last, so in a view too low to hold the whole cell its top ends below
    // the month names, even if its bottom is cut off.
    step(rows, -1, [&] { return box().top() < header; });
    if (markerShown_) grid.picture.markedCell = MarkerCell;
    grid.update();
    if (moveMouse) {
        const QRect at = box();
        // The pointer lands at mid-width in narrow cells but never more than 80 pixels in: a width
        // of 100 gives 50, a width of 300 gives 80.
        QCursor::setPos(grid.mapToGlobal(QPoint(at.left() + std::min(80, at.width() / 2), at.center().y())));
    }
}

// Takes the first cell in index order whose top left corner is in view, below the month names. Its
// right and bottom edges are not tested, and if no cell qualifies MarkerCell stays as it was.
void YearPlanner::SortMarker() {
    if (!window_) return;
    const DayGridView& grid = *window_->Background;
    // Row 1 is the first row below the month names.
    const int header = core::twipsToPixel(window_->pitch().RowPitch);
    for (int cell = 0; cell < days_.grid().cellCount(); ++cell) {
        const QRect box = grid.cellRect(cell);
        if (box.left() >= 0 && box.top() >= header) {
            MarkerCell = cell;
            break;
        }
    }
    if (markerShown_) showMarkerNow(true);
}

void YearPlanner::keyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!window_) return;
    const bool alt = modifiers & Qt::AltModifier;
    const bool ctrl = modifiers & Qt::ControlModifier;
    // Worked out at every key press, so a second key pressed while Alt is down clears it: after
    // Alt+E, letting go of Alt does not open the Year menu as well.
    altAlonePressed_ = key == Qt::Key_Alt && !ctrl && !(modifiers & Qt::ShiftModifier);
    if (key == Qt::Key_Print && alt) {
        altPrintScreenSeen_ = true;
        return;
    }
    if (alt) {
        if (key == Qt::Key_Y) OpenMenu(PlannerMenu::Year);
        if (key == Qt::Key_E) OpenMenu(PlannerMenu::Edit);
        if (key == Qt::Key_O) OpenMenu(PlannerMenu::Options);
        // Unloads directly and does not pass through systemCloseRequested, so the setting that
        // turns a close into a minimise has no say here.
        if (key == Qt::Key_F4) Unload();
        return;
    }
    if (key == Qt::Key_F && ctrl) {
        MenuEditFind();
        return;
    }
    if (key == Qt::Key_F3) {
        MenuEditFindNext();
        return;
    }
    if (key == Qt::Key_M) {
        // Needs the marker on screen but not the keyboard method, so it also works during the
        // short marker of a find.
        if (!markerShown_) return;
        const QRect box = window_->Background->cellRect(MarkerCell);
        // ShowDayMenu is given no position, so the pointer is put on the marked day first.
        QCursor::setPos(window_->Background->mapToGlobal(box.center()));
        openDayMenu(MarkerCell);
        return;
    }
    // Find, F3 and M work under either method; the keys below only move the marker and belong to
    // the keyboard method.
    if (!keyboardMarkerMethod()) return;
    std::optional<MarkerKey> move;
    switch (key) {
        case Qt::Key_Home:
            move = MarkerKey::Home;
            break;
        case Qt::Key_End:
            move = MarkerKey::End;
            break;
        case Qt::Key_Up:
            move = MarkerKey::Up;
            break;
        case Qt::Key_Down:
            move = MarkerKey::Down;
            break;
        case Qt::Key_Left:
            move = MarkerKey::Left;
            break;
        case Qt::Key_Right:
            move = MarkerKey::Right;
            break;
        default:
            break;
    }
    if (!move) return;
    const std::optional<int> to = markerStep(days_.grid(), MarkerCell, *move);
    // No step from this cell in that direction: the marker and the scroll position stay.
    if (!to) return;
    MarkerCell = *to;
    MarkerMoveYP(true);
}

void YearPlanner::keyUp(int key, Qt::KeyboardModifiers) {
    if (!window_) return;
    if (key == Qt::Key_Alt) {
        const bool alone = altAlonePressed_;
        altAlonePressed_ = false;
        if (!alone) return;
        if (altPrintScreenSeen_) {
            altPrintScreenSeen_ = false;
            return;
        }
        c_.companions.HidePreview();
        OpenMenu(PlannerMenu::Year);
        return;
    }
    if (key == Qt::Key_Print) return;
    altAlonePressed_ = false;
    if (key != Qt::Key_Escape) return;
    // One Escape does one thing. With days selected and SwallowKeyPress set, the first clears the
    // selection, the second uses up the flag, and the third unloads the planner.
    if (selection_.SelectionCount() > 0) {
        KillSelectionsYP();
    } else if (c_.state.SwallowKeyPress) {
        c_.state.SwallowKeyPress = false;
    } else {
        Unload();
    }
}

// --- the selection, the drags and the day menu

void YearPlanner::KillSelectionsYP() {
    selection_.KillSelectionsYP();
    if (window_) window_->Background->update();
}

void YearPlanner::dayPressed(int cell, int button, QPoint point) {
    c_.windows.StopTip();
    pressPoint_ = point;
    pressedCell_ = cell;
    // A left press on a selected day keeps the selection, since it may begin a drag of all those
    // days. If no drag follows, dayReleased clears it.
    if (button == kLeftButton && !selection_.selected(cell)) KillSelectionsYP();
}

void YearPlanner::dayMoved(int cell, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                           QPoint point) {
    if (!window_) return;
    const bool held = buttons & (Qt::LeftButton | Qt::RightButton);
    if (drag_ == Drag::None) {
        // While a button pressed on a day is held, the moves belong to that day, wherever the
        // pointer has got to: one motion event may already lie several days away.
        const int day = held && pressedCell_ >= 0 ? pressedCell_ : cell;
        if (day < 0) return;
        startOnDay(day, buttons, modifiers, point);
        // When a drag has just begun, control goes on, so a day already reached by this same event
        // is toggled at once.
        if (drag_ == Drag::None) return;
    }
    // Dragging over a day: a selecting drag toggles each day it reaches once.
    if (drag_ == Drag::Select && cell >= 0 && cell != selection_.LastToggledCell) {
        selection_.toggle(cell);
        selection_.LastToggledCell = cell;
        window_->Background->update();
    }
}

void YearPlanner::startOnDay(int cell, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                             QPoint point) {
    serveDayHover(cell);
    // Both distances must be small to count as staying put. The limit lies between whole pixels,
    // so 4 is still no move and 5 is one. Without a button held, the last press point is still the
    // measure.
    if (std::abs(point.x() - pressPoint_.x()) < kMoveThreshold &&
        std::abs(point.y() - pressPoint_.y()) < kMoveThreshold)
        return;
    PlannerEditIndex = cell;
    PlannerEditTag = days_.grid().cell(cell).Tag;
    const bool held = buttons & (Qt::LeftButton | Qt::RightButton);
    // The pressed day decides the kind of drag: a left button on an empty day selects, while
    // either button on a filled day carries entries.
    if ((buttons & Qt::LeftButton) && !hasEntry(cell)) {
        drag_ = Drag::Select;
        selection_.SelectDragActive = true;
        selection_.LastToggledCell = cell;
        window_->Background->setCursor(main_window::dragCursor(main_window::DragPicture::SelectDrag));
        return;
    }
    const Qt::KeyboardModifiers keys =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Shift alone selects days as the pointer passes over them, with no button needed. Remembering
    // the last day keeps small moves inside it from toggling it back.
    if (keys == Qt::ShiftModifier && cell != selection_.LastToggledCell) {
        selection_.toggle(cell);
        selection_.LastToggledCell = cell;
        window_->Background->update();
    }
    if (held && hasEntry(cell)) {
        drag_ = Drag::Entries;
        // The button settles what drop does later: left moves the entries, right copies them.
        DragButton = (buttons & Qt::LeftButton) ? kLeftButton : kRightButton;
        selection_.SelectDragActive = false;
        // With nothing selected, the dragged day alone becomes the selection, so drop always has a
        // source to work from.
        if (selection_.SelectionCount() == 0) selection_.add(cell, true);
        window_->Background->setCursor(main_window::dragCursor(main_window::DragPicture::SingleDrag));
        if (timerDrag_) timerDrag_->start(kTimerDragMs);
    }
    DragCopies = keys == Qt::ControlModifier;
    // While Ctrl alone is held the preview keeps the day it already shows, and the pointer can
    // cross other days without replacing it.
    if (!DragCopies) c_.companions.ShowPreviewDay(SetFileNames(PlannerFolder(), PlannerEditTag));
}

void YearPlanner::chromeHovered(Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ShiftModifier)) main_window::HideViewerYP(*this);
}

void YearPlanner::serveDayHover(int cell) {
    c_.companions.PreviewDayHovered();
    const QRect rect = window_->Background->cellRect(cell);
    core::TipAsk ask;
    // Each day is a tip source of its own: cell 31 asks as 2031.
    ask.TabIndex = kDayTipSourceBase + cell;
    ask.Top = qint32(std::lround(core::pixelsToTwips(rect.topLeft()).Y));
    ask.Text = QStringLiteral("Right click for options ");
    // Rect is in screen coordinates, while Top above is measured inside the day grid.
    ask.Rect = core::pixelsToTwips(QRect(window_->Background->mapToGlobal(rect.topLeft()), rect.size()));
    ask.AltColor = 30;
    c_.windows.RequestTip(ask);
}

std::optional<PlannerPreviewFrame> YearPlanner::previewFrame(QPoint pointer) const {
    if (!window_ || !window_->isVisible()) return std::nullopt;
    const double scale = window_->scale();
    PlannerPreviewFrame frame;
    frame.Planner = window_->placeTwips();
    frame.InnerWidth = frame.Planner.Width;
    frame.DayCellWidth = design::kCellWidth * scale;
    frame.TopChrome = design::kGridTop * scale;
    frame.SideFrame = design::kBorder * scale;
    // The Part asks whether the window under the pointer is one of the planner's.
    const QWidget* under = QApplication::widgetAt(pointer);
    // Comparing top-level windows makes the planner's child widgets count too. widgetAt gives null
    // where no window of this program lies under the pointer.
    frame.PointerOverPlanner = under && under->window() == window_.get();
    frame.DragCopies = DragCopies;
    return frame;
}

// Ends only the drag itself. The selection and SelectDragActive are left to the caller, since a
// selecting drag must keep the days it gathered.
void YearPlanner::endDrag() {
    drag_ = Drag::None;
    pressedCell_ = -1;
    if (timerDrag_) timerDrag_->stop();
    if (window_) window_->Background->unsetCursor();
}

void YearPlanner::dayReleased(int cell, int button) {
    if (!window_) return;
    pressedCell_ = -1;
    if (drag_ != Drag::None) {
        // Copied first because endDrag sets drag_ back to None.
        const Drag was = drag_;
        endDrag();
        if (was == Drag::Select) {
            selection_.SelectDragActive = false;
        } else if (cell >= 0) {
            // Entries let go outside the days go nowhere: no files change and the selection stays.
            drop(cell);
        }
        return;
    }
    if (cell < 0) return;
    c_.windows.StopTip();
    // The marker follows the mouse, so the arrow keys go on from the day last clicked.
    MarkerCell = cell;
    MarkerMoveYP(false);
    if (button == kLeftButton) {
        KillSelectionsYP();
        return;
    }
    openDayMenu(cell);
}

void YearPlanner::dayDoubleClicked(int cell) {
    // A double click on an empty day minimises the planner; on a filled day nothing happens here.
    if (!hasEntry(cell)) minimiseRequested();
}

void YearPlanner::TimerDragTick() {
    if (!window_ || drag_ == Drag::None) {
        if (timerDrag_) timerDrag_->stop();
        return;
    }
    const QPoint cursor = c_.look.pointerPosition ? c_.look.pointerPosition() : QCursor::pos();
    const QRect frame = window_->frameGeometry();
    const int captionBottom = window_->Background->mapToGlobal(QPoint(0, 0)).y();
    QScrollBar& rows = *window_->VScroll;
    QScrollBar& months = *window_->HScroll;
    int wait = kTimerDragMs;
    // Above and below are tested before the sides, so a pointer past a corner scrolls the rows
    // only. Each tick moves one step: about 20 rows a second, but only 5 steps a second sideways.
    if (cursor.y() > frame.bottom()) {
        rows.setValue(std::min(rows.maximum(), rows.value() + 1));
    } else if (cursor.y() < captionBottom) {
        rows.setValue(std::max(rows.minimum(), rows.value() - 1));
    } else if (cursor.x() > frame.right()) {
        months.setValue(std::min(months.maximum(), months.value() + 1));
        wait = kDragSideWaitMs;
    } else if (cursor.x() < frame.left()) {
        months.setValue(std::max(months.minimum(), months.value() - 1));
        wait = kDragSideWaitMs;
    }
    timerDrag_->start(wait);
}

void YearPlanner::drop(int target) {
    // A filled target refuses the whole drop, even if other selected days would have found empty
    // places.
    if (selection_.SelectDragActive || hasEntry(target)) return;
    const YearGrid& grid = days_.grid();
    // The pairs are settled before any entry moves, so days emptied by the loop below do not
    // change where the rest go.
    const std::vector<DropPair> pairs =
        dropPairs(selection_.cells(), target, grid.LastCell(), [this](int cell) { return hasEntry(cell); });
    DayEntries entries(c_.files, PlannerFolder());
    const bool move = DragButton == kLeftButton;
    for (const DropPair& pair : pairs) {
        const QString source = grid.cell(pair.source).Tag;
        const QString to = grid.cell(pair.target).Tag;
        // A pair that could not be dropped leaves both of its cells as they were, and the others
        // still go ahead.
        if (!entries.dropEntry(source, to, move)) continue;
        // Read back through the entries, so the cell shows what the target day now holds.
        const PlannerEntry moved = entries.shownEntry(to);
        days_.showEntry(pair.target, moved.Caption, moved.Color);
        if (move) days_.showEntry(pair.source, {}, core::kWhite);
    }
    KillSelectionsYP();
}

void YearPlanner::openDayMenu(int cell) {
    if (!window_ || cell < 0 || cell > days_.grid().LastCell()) return;
    PlannerEditIndex = cell;
    PlannerEditTag = days_.grid().cell(cell).Tag;
    // Caption and colour are taken before the menu runs and become the starting values of the
    // rename dialog.
    const QString caption = days_.shown(cell).Caption;
    const core::ColorRef color = days_.shown(cell).BackColor;
    // The editor handles one day at a time, so two or more selected days turn "edit" off.
    const bool editEnabled = selection_.SelectionCount() < 2;
    c_.state.ResultText.clear();
    const QString result = c_.windows.ShowDayMenu(editEnabled, *window_);
    if (!window_) return;
    window_->Background->update();
    // The strings must match what ShowDayMenu returns to the letter; any other result, such as
    // that of a closed menu, changes nothing.
    if (result == QLatin1String("edit") && editEnabled) {
        KillSelectionsYP();
        EditDay(cell);
    } else if (result == QLatin1String("delete")) {
        deleteDays(cell);
    } else if (result == QLatin1String("rename / highlight")) {
        renameDays(cell, caption, color);
    }
}

void YearPlanner::deleteDays(int cell) {
    // The clicked day is added so that it is deleted even when it lies outside the selection or
    // nothing is selected.
    selection_.add(cell);
    DayEntries entries(c_.files, PlannerFolder());
    for (const int day : selection_.cells()) {
        entries.deleteDay(days_.grid().cell(day).Tag);
        days_.showEntry(day, {}, core::kWhite);
    }
    // Cleared only after the loop, which runs over the selection's own cells.
    KillSelectionsYP();
}

void YearPlanner::renameDays(int cell, const QString& caption, core::ColorRef color) {
    // At the day, kept inside the planner with a margin of 120 twips.
    const QRect box = window_->Background->cellRect(cell);
    const QPoint at = window_->Background->mapToGlobal(box.topLeft());
    const EntryPatch patch = c_.windows.ShowRecolorYP(caption, color, *window_, at);
    if (!window_) return;
    selection_.add(cell);
    // A copy, because the next line empties the selection before the days are patched.
    const std::vector<int> listed = selection_.cells();
    KillSelectionsYP();
    DayEntries entries(c_.files, PlannerFolder());
    for (const int day : listed) {
        const std::optional<PlannerEntry> written = entries.patchDay(days_.grid().cell(day).Tag, patch);
        // A day for which patchDay returns nothing keeps the caption and colour it has on screen.
        if (written) days_.showEntry(day, written->Caption, written->Color);
    }
    window_->Background->update();
}

}  // namespace ovanta::year_planner
