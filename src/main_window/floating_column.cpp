/*
 * Runs the floating column, a separate window whose cells show the clips of one folder.
 * OpenFloatingColumn sets the folder and load builds, fills and places the window; closing it
 * leads to unload, which saves its record and lets the window go. Mouse and key events are handed
 * to road_, buttons_ and drags(), and to the main window's hover and selection, with AppState
 * shared among them. Timers look after height, monitor changes, saving and drags. window_ exists
 * only between load and unload, which is what open() tests for.
 */
#include "main_window/floating_column.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <utility>

#include "capture_paste/paste_choice.h"
#include "core/look/dialog_steps.h"
#include "core/look/look_environment.h"
#include "core/ports/preview_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "main_window/cell_drops.h"
#include "main_window/drag_cursors.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column_rules.h"
#include "main_window/grid_windows.h"
#include "main_window/key_codes.h"
#include "main_window/shown_clip.h"

namespace ovanta::main_window {

namespace {

QString withSlash(const QString& folder) {
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString withoutSlash(QString folder) {
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

QColor colorOf(core::ColorRef c) {
    return QColor(core::Red(c), core::Green(c), core::Blue(c));
}

// DialogResult of the column's Ctrl keys: 11 cut, 12 copy, 13 paste, 14 select all.
constexpr int kColumnCutRequest = 11;

}  // namespace

// Only wires up the helpers and timers; no window exists yet. load starts the resize and monitor
// timers, and the others start when a scroll, a placed marker or a drag needs them.
FloatingColumn::FloatingColumn(FloatingColumnContext context)
    : c_(context),
      road_(context.shared, *this, context.paste, context.state.Settings, context.state.Views.CurrentView),
      buttons_(context.state, context.mainWindow, context.mainButtons, road_, context.paste, context.preview,
               context.shell, context.messages, context.buttonProgram, *this) {
    timerDrag_.setInterval(kColumnDragTickMs);
    QObject::connect(&timerDrag_, &QTimer::timeout, [this] { TimerDrag_Timer(); });
    timerMonitor_.setInterval(500);
    QObject::connect(&timerMonitor_, &QTimer::timeout, [this] { TimerMonitor_Timer(); });
    timerResize_.setInterval(500);
    QObject::connect(&timerResize_, &QTimer::timeout, [this] { Timerresize_Timer(); });
    scrollRest_.setInterval(500);
    scrollRest_.setSingleShot(true);
    QObject::connect(&scrollRest_, &QTimer::timeout, [this] { SaveListIni(); });
    TimerMarkerClear.setInterval(5000);
    TimerMarkerClear.setSingleShot(true);
    QObject::connect(&TimerMarkerClear, &QTimer::timeout, [this] {
        if (open()) window_->Marker->hide();
    });
}

FloatingColumn::~FloatingColumn() = default;

// Made anew for each call, because the folders depend on the sheet that is current at that moment.
core::FloatingColumnFiles FloatingColumn::columnFiles() const {
    const core::StoreRoots roots = core::storeRootsFor(c_.state);
    const core::SheetFolders folders = core::sheetFoldersFor(roots, c_.state.Views.CurrentView.Sheet);
    return core::FloatingColumnFiles(c_.files, folders.ListsFolder, folders.ListIniFolder);
}

bool FloatingColumn::IsFloatingColumnOpen() {
    return open();
}

void FloatingColumn::OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) {
    // The old column goes first, while folder_ and iniName_ still name its files: unload saves its
    // record under them.
    if (open()) CloseFloatingColumn();
    folder_ = withSlash(folder);
    iniName_ = iniName;
    c_.files.makeFolderPath(folder_, platform::FolderAccess::Default);
    // The host gets the folder without its closing slash; unload sends an empty string to say that
    // no column is open.
    c_.host.FloatingColumnFolderChanged(withoutSlash(folder_));
    load(title);
}

void FloatingColumn::load(const QString& title) {
    core::ReshowPlacement& reshow = c_.env.Reshow();
    const auto t = loadTitle(reshow.Reload == -1, title, ListTitle);
    ListTitle = t.savedTitle;
    CloseOnFirstTick = t.closeOnFirstTick;

    ColumnWindowEvents& events = *this;
    window_ = std::make_unique<FloatingColumnWindow>(c_.env, events);
    window_->setTitle(t.title);
    buttons_.attach(window_->Background);
    const core::StoreRoots roots = core::storeRootsFor(c_.state);
    const core::SheetFolders sheet = core::sheetFoldersFor(roots, c_.state.Views.CurrentView.Sheet);
    road_.setPlaces({folder_, sheet.ClipsFolder, sheet.ListsFolder, c_.state.Views.CurrentView.Sheet});
    ReloadList();

    const core::MonitorInfo mainMonitor = c_.env.monitor(c_.env.MainMonitorIndex);
    record_ = columnFiles().LoadListIni(folder_, iniName_, core::defaultFloatingColumnRect(mainMonitor));
    // On a reshow the corner comes from Reshow and placeOnScreen is left out. The height and the
    // scroll position come from the list's ini either way.
    if (reshow.Reload == -1) {
        record_.Left = reshow.Left;
        record_.Top = reshow.Top;
    } else {
        record_ = placeOnScreen(record_, c_.env.monitorTable(), mainMonitor);
    }
    window_->chrome().loadAt({double(record_.Left), double(record_.Top)});
    ListMonitor = window_->chrome().LayoutMonitorIndex;
    ListScale = window_->scale();
    // The borders never make the window lower than its minimum.
    window_->chrome().MinHeight = minimumListHeight(ListScale);
    window_->resize(window_->width(), std::max(core::twipsToPixel(record_.Height),
                                               core::twipsToPixel(minimumListHeight(ListScale))));
    window_->layOutCells();
    // Sets the scroll range, which has to be known before the saved position can be compared with
    // it. A saved position beyond the range is dropped.
    resized();
    if (record_.ScrollPos <= window_->VScroll->maximum()) window_->VScroll->setValue(record_.ScrollPos);
    // Called directly because setValue sends no signal when the value stays the same, as with a
    // saved position of 0, and scrolled() would then not run.
    window_->showFrom(window_->VScroll->value());
    // The keyboard's aids, by the method at this load.
    const int method = c_.state.Views.CurrentView.Keyboard;
    if (method == 2 || method == 3) LoadmaskList();
    window_->show();
    window_->raise();
    timerResize_.start();
    timerMonitor_.start();
    // The marker comes after show(), since LoadMarker also moves the mouse pointer to the marked
    // cell, which has to be on the screen by then.
    if (method == 1) LoadMarker();
}

void FloatingColumn::ReloadList() {
    if (!open()) return;
    // Marks and highlights are undone before the folder is read again, so they do not carry over
    // to cells whose contents may have changed.
    c_.mainWindow.selection().RestoreMarkedCell();
    c_.mainWindow.selection().RestoreHighlightedCells();
    // The next hover reads the column's clip anew.
    if (EditWindow* main = c_.mainWindow.window();
        main && main->hover().selectedClip().grid == core::CellGrid::FloatingColumn)
        main->hover().forgetShownClip();
    cells_ = readColumnCells(c_.files, folder_);
    const QFontMetricsF metrics(window_->LibFrame[0]->font());
    // The width and the measured text are both in twips, so they can be compared. A cell without a
    // description gets an empty caption but still takes its colour from the folder.
    const double cellWidth = core::pixelToTwips(window_->CellArea->width());
    for (int k = 0; k < core::kColumnCells; ++k) {
        const ColumnCell& cell = cells_[std::size_t(k)];
        const QString caption =
            cell.described
                ? main_window::FitCellCaption(cell.name, cellWidth,
                                              [&](const QString& text) {
                                                  return core::pixelToTwips(metrics.horizontalAdvance(text));
                                              })
                : QString();
        window_->setCell(k, caption, colorOf(cell.color));
    }
}

// Only asks the window to close. The saving and the release are done in unload, by way of
// closing(), so there is one road for every close.
void FloatingColumn::CloseFloatingColumn() {
    if (open()) window_->close();
}

void FloatingColumn::closing() {
    unload();
}

void FloatingColumn::unload() {
    if (!open()) return;
    // The drag ends while the window is still there. Otherwise the application would keep the drag
    // cursor after the column is gone.
    endColumnDrag();
    timerMonitor_.stop();
    timerResize_.stop();
    scrollRest_.stop();
    TimerMarkerClear.stop();
    HideListViewer(c_.preview);
    buttons_.HideCellButtons();
    // The record is taken before window_ is released, because windowRecord reads the place, size
    // and scroll position from the window.
    record_ = windowRecord();
    SaveListIni();
    // The window is in the middle of its own close: it goes once the event is done.
    window_.release()->deleteLater();
    c_.host.FloatingColumnFolderChanged(QString());
}

core::FloatingColumnIni FloatingColumn::windowRecord() const {
    // Starts from the last known record, so a minimized window keeps the place and size it had
    // before instead of those it has while minimized.
    core::FloatingColumnIni r = record_;
    if (!open() || window_->isMinimized()) return r;
    const core::TwipsBox box = core::pixelsToTwips(QRect(window_->pos(), window_->size()));
    r.Left = qint32(box.Left);
    r.Top = qint32(box.Top);
    r.Width = qint32(box.Width);
    // The surplus beyond the whole cells is not saved: a window 6100 twips high with a surplus of
    // 100 is recorded as 6000, the height that Timerresize_Timer will give it.
    r.Height = qint32(box.Height - HeightSurplus);
    r.ScrollPos = qint16(window_->VScroll->value());
    return r;
}

void FloatingColumn::SaveListIni() {
    if (folder_.isEmpty() || iniName_.isEmpty()) return;
    columnFiles().SaveListIni(folder_, iniName_, record_);
}

bool FloatingColumn::leftButtonDown() const {
    // When the environment supplies its own test, that one decides. Qt's mouseButtons() knows only
    // the mouse events that this application has received.
    if (c_.env.leftButtonDown) return c_.env.leftButtonDown();
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

// Works out how many cells fit and sets the scroll bar accordingly. The surplus height is only
// noted here; cutting it off is left to Timerresize_Timer, so the window does not change size
// under the user's hand. A minimized window is skipped, as its size says nothing about the cells.
void FloatingColumn::resized() {
    if (!open() || window_->isMinimized()) return;
    ListMonitor = c_.env.MonitorIndexOfForm(window_->chrome().windowTwips());
    const CellFit fit = fitCells(window_->innerHeightTwips(), window_->pitchTwips());
    window_->VScroll->setMaximum(fit.scrollMax);
    window_->VScroll->setPageStep(fit.largeChange);
    HeightSurplus = fit.surplus;
}

void FloatingColumn::Timerresize_Timer() {
    // While the left button is down the user may still be pulling at the border, so both the
    // snapping and the saving wait for a later tick.
    if (!open() || window_->isMinimized() || leftButtonDown()) return;
    if (HeightSurplus != 0) {
        const qint32 height = qint32(core::pixelToTwips(window_->height())) - HeightSurplus;
        // Cleared before the resize, because resized() may run during it and store a new surplus.
        // Left uncleared, it would also be taken off a second time by windowRecord below.
        HeightSurplus = 0;
        window_->resize(window_->width(), std::max(1, core::twipsToPixel(height)));
    }
    const core::FloatingColumnIni now = windowRecord();
    // The timer ticks twice a second, so the ini is written only when the window has moved or its
    // height has changed.
    if (now.Left == record_.Left && now.Top == record_.Top && now.Height == record_.Height) return;
    record_.Left = now.Left;
    record_.Top = now.Top;
    record_.Height = now.Height;
    record_.Width = now.Width;
    SaveListIni();
}

void FloatingColumn::TimerMonitor_Timer() {
    if (!open()) return;
    // The flag is set in load, while the window is still being built, so the close waits for the
    // first tick.
    if (CloseOnFirstTick) {
        CloseOnFirstTick = false;
        window_->close();
        return;
    }
    if (window_->isMinimized()) return;
    window_->setTitleBold(window_->isActiveWindow());
    const int m = c_.env.MonitorIndexOfForm(window_->chrome().windowTwips());
    if (m == ListMonitor) return;
    // ListMonitor keeps its old value on this return, so the change is found again at the next
    // tick, until the button is up and no password dialog is open.
    if (c_.host.PasswordDialogOpen() || leftButtonDown()) return;
    const double oldScale = c_.env.monitor(ListMonitor).Scale;
    const double newScale = c_.env.monitor(m).Scale;
    // With the same scale on both monitors nothing has to be laid out again; only the index is
    // brought up to date.
    if (oldScale == newScale) {
        ListMonitor = m;
        return;
    }
    // Laid out again in place for the new scale, the cells' part of the height scaled with it.
    record_ = windowRecord();
    record_.Height = rescaledListHeight(record_.Height, oldScale, newScale, 0, 0);
    SaveListIni();
    HideListViewer(c_.preview);
    ListMonitor = m;
    // This comes before the scale is read: the minimum height follows from the new scale, and the
    // resize below must be bounded by the new minimum and not by the old one.
    window_->chrome().layOutFor(m);
    ListScale = window_->scale();
    window_->chrome().MinHeight = minimumListHeight(ListScale);
    window_->resize(window_->width(), core::twipsToPixel(record_.Height));
    window_->layOutCells();
    resized();
}

void FloatingColumn::scrolled(int value) {
    if (!open()) return;
    window_->showFrom(value);
    FixListMarker();
    record_.ScrollPos = qint16(value);
    // Starting a running timer begins its interval again, so a whole run of scroll steps leads to
    // one save, half a second after the last step.
    scrollRest_.start();
}

void FloatingColumn::LoadMarker() {
    ListMarkerCell = window_->VScroll->value();
    window_->placeMarker(ListMarkerCell);
    window_->Marker->show();
    JumpListMarker();
}

void FloatingColumn::JumpListMarker() {
    if (!open()) return;
    window_->placeMarker(ListMarkerCell);
    // The real mouse pointer goes along with the marker, so the marked cell is also the one under
    // the pointer.
    c_.keys.MoveMouse(window_->markerPointerPoint());
}

// Brings the marker back in line after a scroll. fixMarker changes only the copy that keyState
// made, so the marker, and with methods 2 and 3 the start of the letters, are copied back.
void FloatingColumn::FixListMarker() {
    ListKeys keys = keyState();
    keys.fixMarker();
    ListMarkerCell = keys.marker;
    window_->placeMarker(ListMarkerCell);
    if (keys.method == 2 || keys.method == 3) {
        ListScrollPos = keys.listScrollPos;
        MaskMoveList();
    }
}

void FloatingColumn::LoadmaskList() {
    window_->loadLetters();
    // The letters start at the first visible cell, but no later than kLastLetterStart; a list
    // scrolled further still gets them from there.
    ListScrollPos = std::min(window_->VScroll->value(), kLastLetterStart);
    MaskMoveList();
}

void FloatingColumn::MaskMoveList() {
    if (!open() || !window_->lettersLoaded()) return;
    // Updates are off while the letters are hidden and shown again, so the step between is not
    // painted. If the window was already frozen it stays frozen; switching updates on here would
    // end the caller's freeze too early.
    const bool frozen = !window_->updatesEnabled();
    window_->setUpdatesEnabled(false);
    window_->hideLetters();
    window_->showLetters(ListScrollPos);
    if (!frozen) window_->setUpdatesEnabled(true);
}

void FloatingColumn::PlaceListMarker(int cell) {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return;
    ListKeys keys = keyState();
    int scroll = keys.scroll;
    // Scrolls no further than needed. With 10 cells visible from cell 5, cell 3 scrolls to 3, cell
    // 8 leaves the list alone, and cell 20 scrolls to 20 - 10 + 1 = 11, which makes it the last
    // visible one.
    if (cell < scroll) scroll = cell;
    if (cell > scroll + keys.visible - 1) scroll = cell - keys.visible + 1;
    if (scroll != keys.scroll) window_->VScroll->setValue(scroll);
    // Set after the scrolling, because scrolled() runs FixListMarker, which writes ListMarkerCell
    // too.
    ListMarkerCell = cell;
    window_->placeMarker(cell);
    window_->Marker->show();
    // With keyboard method 1 the marker is part of the keyboard's work and stays; with the others
    // it is hidden again after five seconds.
    if (keys.method != 1) TimerMarkerClear.start();
    if (keys.method == 2 || keys.method == 3) {
        ListScrollPos = std::min(cell, kLastLetterStart);
        MaskMoveList();
    }
    JumpListMarker();
}

core::WindowState FloatingColumn::FloatingColumnState() {
    if (!open()) return core::WindowState::Normal;
    return window_->isMinimized() ? core::WindowState::Minimized : core::WindowState::Normal;
}

void FloatingColumn::SetFloatingColumnState(core::WindowState state) {
    if (!open()) return;
    if (state == core::WindowState::Minimized) {
        window_->showMinimized();
    } else {
        window_->showNormal();
    }
}

void FloatingColumn::SetFloatingColumnHeld(bool held) {
    if (held) {
        // A second hold is ignored, so the first state and place are not overwritten. A column
        // that is closed or already hidden is not held, and the release will then not bring it up.
        if (heldState_ || !open() || !window_->isVisible()) return;
        heldState_ = FloatingColumnState();
        heldPlace_ = window_->pos();
        window_->hide();
        return;
    }
    // The held state is taken out and cleared in one step, so it is used up even when the column
    // was closed or shown in the meantime.
    const std::optional<core::WindowState> state = std::exchange(heldState_, std::nullopt);
    if (!state || !open() || window_->isVisible()) return;
    // Shown again, the window would be placed by the window manager as a new one.
    window_->move(heldPlace_);
    if (*state == core::WindowState::Minimized) {
        window_->showMinimized();
    } else {
        window_->show();
        // A busy window manager may still place the mapped window as it likes: asked once more.
        QTimer::singleShot(0, window_.get(),
                           [window = window_.get(), place = heldPlace_] { window->move(place); });
    }
}

void FloatingColumn::ActivateFloatingColumn() {
    if (!open()) return;
    if (window_->isMinimized()) window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool FloatingColumn::IsFloatingColumnActive() {
    return open() && window_->isActiveWindow();
}

void FloatingColumn::SetFloatingColumnRedrawFrozen(bool frozen) {
    if (open()) window_->setUpdatesEnabled(!frozen);
}

void FloatingColumn::cellPressed(int cell, int button, int shift, QPointF point) {
    // With the arrow keys the marker goes where the mouse pressed.
    if (open() && c_.state.Views.CurrentView.Keyboard == 1) {
        ListMarkerCell = cell;
        window_->placeMarker(cell);
    }
    drags().pressed(point);
    road_.columnCellPressed(cell, button, shift, point);
}

// Serves real mouse releases and also the clicks that the keys and ClickColumnCell imitate.
// PasswordFromList holds 1 just for the length of the call, so a password dialog opened elsewhere
// is not tied to the column.
void FloatingColumn::cellReleased(int cell, int button, int shift) {
    // A password dialog that the paste opens goes to the column's monitor.
    c_.state.PasswordFromList = 1;
    road_.columnCellReleased(cell, button, shift);
    c_.state.PasswordFromList = 0;
}

void FloatingColumn::cellDoubleClicked(int cell) {
    if (!open()) return;
    if (window_->cellCaption(cell).isEmpty() && c_.shared.PickedClipFile.isEmpty()) window_->showMinimized();
}

// A snapshot that the key rules can change freely. Nothing reaches the window or the members until
// applyKeys or FixListMarker copies the result back.
ListKeys FloatingColumn::keyState() const {
    ListKeys keys;
    keys.method = c_.state.Views.CurrentView.Keyboard;
    // Even a window lower than one cell counts as showing one; with 0, PlaceListMarker would
    // scroll past the cell it is to show.
    keys.visible = std::max(1, settledCells(window_->innerHeightTwips() / window_->pitchTwips()));
    keys.scroll = window_->VScroll->value();
    keys.marker = ListMarkerCell;
    keys.listScrollPos = ListScrollPos;
    return keys;
}

void FloatingColumn::applyKeys(const ListKeys& keys) {
    // The scroll handler fixes the marker and the letters first; the key's own steps follow.
    if (window_->VScroll->value() != keys.scroll) window_->VScroll->setValue(keys.scroll);
    ListMarkerCell = keys.marker;
    ListScrollPos = keys.listScrollPos;
    window_->placeMarker(ListMarkerCell);
}

void FloatingColumn::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) {
    if (!open()) return;
    // A key that closed a dialog can still reach the column. The flag drops that one event and is
    // cleared, so the next key works as usual.
    if (c_.state.SwallowKeyPress) {
        c_.state.SwallowKeyPress = false;
        return;
    }
    const int key = virtualKeyOf(qtKey, keypad);
    ListKeys keys = keyState();
    // The height snapping waits while a key repeats.
    if (keys.method == 2 || keys.method == 3) timerResize_.stop();
    const ListKeyDown down = listKeyDown(keys, key, keyShiftOf(key, modifiers, true));
    applyKeys(keys);
    // H hides the function buttons, as in the main window.
    if (down.hideButtons) {
        c_.keys.HideListButtons();
        buttons_.HideCellButtons();
    }
    if (down.markerMoved) JumpListMarker();
}

void FloatingColumn::keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) {
    if (!open()) return;
    if (c_.state.SwallowKeyPress) {
        c_.state.SwallowKeyPress = false;
        return;
    }
    const int key = virtualKeyOf(qtKey, keypad);
    const int shift = keyShiftOf(key, modifiers, false);
    ListKeys keys = keyState();
    ListKeyFacts facts;
    facts.cellSearchActive = c_.keys.SearchActive();
    facts.markedCount = MarkedCount();
    facts.moveListEmpty = !c_.keys.MoveListHoldsClips();
    facts.markerCellEmpty = window_->cellCaption(ListMarkerCell).isEmpty();
    const ListKeyUp up = listKeyUp(keys, key, shift, facts);
    // Handled before anything else, because window_ is empty after the close and the steps below
    // use it.
    if (up.action == ListKeyUp::Action::Close) {
        CloseFloatingColumn();
        return;
    }
    // Resumes the height snapping that keyPressed stopped for methods 2 and 3. With the other
    // methods the timer is running already and only begins its interval again.
    timerResize_.start();
    applyKeys(keys);
    if (up.moveLetters) MaskMoveList();
    if (up.markerMoved) JumpListMarker();
    keyUpAction(up, keys, key, shift);
}

void FloatingColumn::keyUpAction(const ListKeyUp& up, const ListKeys& keys, int virtualKey, int shift) {
    switch (up.action) {
        case ListKeyUp::Action::StopSearch:
            c_.keys.StopSearch();
            break;
        case ListKeyUp::Action::FindNext:
            if (c_.mainWindow.State() == core::WindowState::Minimized)
                c_.mainWindow.SetState(core::WindowState::Normal);
            c_.keys.MenuEditFindNext();
            break;
        case ListKeyUp::Action::Request:
            // The click handler takes the verb from DialogResult without showing the menu.
            c_.state.DialogResult = up.request;
            cellReleased(up.cell, 0, 0);
            // Nothing may have taken the request, and left standing it would turn a later context
            // menu into this verb. The comparison spares a different value stored during the
            // click.
            if (c_.state.DialogResult == up.request) c_.state.DialogResult = 0;
            break;
        case ListKeyUp::Action::ClickCell:
            if (keys.method == 1) {
                ListMarkerCell = up.cell;
                // The marked cell is hovered first, as the mouse would: its clip is shown and read.
                cellMoved(up.cell, 0, 0, {});
                cellReleased(up.cell, mouse::Left, 0);
            } else if (window_->lettersLoaded()) {
                // The cell that the typed letter stands beside.
                const int cell = window_->letterCell(letterCell(virtualKey, 0));
                // A letter with no cell beside it gives a negative index and does nothing.
                if (cell >= 0) cellReleased(cell, mouse::Left, 0);
            }
            break;
        case ListKeyUp::Action::KeyButton:
            KeyButtonsList(up.character, shift);
            break;
        default:
            break;
    }
}

// Looks for the character among the function buttons that are shown now; when there is no button
// set, all entries of `shown` stay false. A key can instead stand for a click on the marked cell,
// and the mouse pointer is then brought there first.
void FloatingColumn::KeyButtonsList(QChar character, int shift) {
    std::array<bool, kFunctionButtonCount> shown{};
    const FunctionButtonSet* set = buttons_.buttons();
    for (int b = 0; b < kFunctionButtonCount; ++b)
        shown[std::size_t(b)] = set && set->isShown(FunctionButton(b));
    const ListKeyButton key = listKeyButton(character, shift, shown);
    if (key.button) {
        buttons_.ReleaseButton(*key.button);
    } else if (key.markerClick != 0) {
        JumpListMarker();
        cellReleased(ListMarkerCell, key.markerClick, 0);
    }
}

QString FloatingColumn::CellCaption(core::CellRef cell) {
    if (!open() || cell.index < 0 || cell.index >= core::kColumnCells) return {};
    return window_->cellCaption(cell.index);
}

bool FloatingColumn::FileExists(const QString& path) {
    return c_.files.exists(path);
}

bool FloatingColumn::ContextMenu(core::CellRef cell, int, int) {
    // The column's keys ask for a verb through DialogResult; no menu then.
    static const char* const verbs[] = {"cut", "copy", "paste", "select all"};
    const int request = c_.state.DialogResult;
    // The request number is also the index of the verb: 12 gives verbs[1], "copy", and 13 gives
    // verbs[2], "paste", which goes to the marker's cell instead of the clicked one. DialogResult
    // is reset before the verb runs, so the request cannot be taken twice.
    if (request >= kColumnCutRequest && request < kColumnCutRequest + 4) {
        c_.state.DialogResult = 0;
        const char* verb = verbs[request - kColumnCutRequest];
        c_.menu.RunColumnVerb(request == kColumnCutRequest + 2 ? ListMarkerCell : cell.index,
                              QLatin1String(verb));
        return false;
    }
    return c_.menu.OpenColumnMenu(cell.index);
}

// A closed column still gives kColumnCells entries, all empty, so callers can index the list by
// cell in either case.
QStringList FloatingColumn::cellCaptions() const {
    QStringList captions;
    for (int k = 0; k < core::kColumnCells; ++k)
        captions.append(open() ? window_->cellCaption(k) : QString());
    return captions;
}

QList<core::ColorRef> FloatingColumn::cellColors() const {
    QList<core::ColorRef> colours;
    for (int k = 0; k < core::kColumnCells; ++k) {
        const ColumnCell& cell = cells_[std::size_t(k)];
        colours.append(cell.described ? cell.color : core::kWhite);
    }
    return colours;
}

core::TwipsPoint FloatingColumn::windowTopLeftTwips() const {
    return open() ? core::pixelsToTwips(window_->pos()) : core::TwipsPoint{};
}

// Measured from the window's own corner, not from the screen's; added to windowTopLeftTwips it
// gives a screen position.
core::TwipsPoint FloatingColumn::cellTopLeftTwips(int cell) const {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return {};
    return core::pixelsToTwips(window_->LibFrame[cell]->mapTo(window_.get(), QPoint(0, 0)));
}

int FloatingColumn::MarkedCount() {
    return c_.mainWindow.selection().MarkedCount();
}

bool FloatingColumn::IsMarked(core::CellRef cell) {
    return c_.mainWindow.selection().IsMarked(cell);
}

void FloatingColumn::EndSelection() {
    c_.mainWindow.selection().RestoreHighlightedCells();
}

void FloatingColumn::SetWatcherEnabled(bool enabled) {
    c_.mainWindow.SetTimerEnabled(core::MainWindowTimer::ClipboardWatch, enabled);
}

// This and IsMinimized concern the main window. The column's own state goes through
// SetFloatingColumnState.
void FloatingColumn::Minimize() {
    c_.mainWindow.SetState(core::WindowState::Minimized);
}

bool FloatingColumn::IsMinimized() {
    return c_.mainWindow.State() == core::WindowState::Minimized;
}

void FloatingColumn::HideViewer() {
    HideListViewer(c_.preview);
}

bool FloatingColumn::PreviewShowsPicture() {
    return c_.preview.PreviewShowsPicture();
}

void FloatingColumn::EnsureFolder(const QString& path) {
    c_.files.makeFolderPath(path, platform::FolderAccess::Default);
}

void FloatingColumn::Redraw() {
    if (open()) window_->update();
}

ShownClip FloatingColumn::ReadShownClip(core::CellRef cell, const QString& clipFile,
                                        const QString& thumbFile) {
    return readShownClip(c_.files, cell, clipFile, thumbFile);
}

void FloatingColumn::cellMoved(int cell, int button, int shift, QPointF point) {
    if (!open()) return;
    // A move that begins a drag or a sweep shows no preview.
    if (drags().moved(cell, button, shift, point)) return;
    EditWindow* main = c_.mainWindow.window();
    if (!main) return;
    // The main window's hover, written once for both windows, in the column's context.
    HoverWindow& column = *this;
    main->hover().ColumnCellMoved(column, folder_, cell, button, shift, point);
}

core::ColorRef FloatingColumn::ColumnCellBackColor(int cell) {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return 0;
    return window_->cellBackColor(cell);
}

void FloatingColumn::SetColumnCellBackColor(int cell, core::ColorRef color) {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return;
    // setCellColors takes both colours, so the one that is not meant to change is read and handed
    // back.
    window_->setCellColors(cell, color, window_->cellForeColor(cell));
}

void FloatingColumn::SetColumnCellForeColor(int cell, core::ColorRef color) {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return;
    window_->setCellColors(cell, window_->cellBackColor(cell), color);
}

void FloatingColumn::SetFloatingColumnCustomTip(int button, const QString& line) {
    buttons_.SetCustomTipLine(button, line);
}

std::optional<core::TwipsBox> FloatingColumn::windowBox() const {
    if (!open() || window_->isMinimized()) return std::nullopt;
    return window_->chrome().windowTwips();
}

double FloatingColumn::chromeHeight() const {
    return open() ? core::pixelToTwips(window_->CellArea->y()) : 0;
}

bool FloatingColumn::pointerOver(QPoint pointer) const {
    if (!open() || !window_->isVisible()) return false;
    // widgetAt gives the topmost widget of this application at that point, so a part of the column
    // covered by another of its windows does not count.
    const QWidget* under = QApplication::widgetAt(pointer);
    return under && under->window() == window_.get();
}

void FloatingColumn::SetCellCaption(core::CellRef cell, const QString& caption) {
    if (!open() || cell.index < 0 || cell.index >= core::kColumnCells) return;
    window_->setCell(cell.index, caption, core::colorFromRef(window_->cellBackColor(cell.index)));
}

QString FloatingColumn::FitCellCaption(const QString& caption) {
    // Without a window there is neither a font nor a cell width to measure with, so the caption
    // comes back uncut.
    if (!open()) return caption;
    const QFontMetricsF metrics(window_->LibFrame[0]->font());
    const double cellWidth = core::pixelToTwips(window_->CellArea->width());
    return main_window::FitCellCaption(caption, cellWidth, [&](const QString& text) {
        return core::pixelToTwips(metrics.horizontalAdvance(text));
    });
}

core::ColorRef FloatingColumn::CellBackColor(core::CellRef cell) const {
    if (!open() || cell.index < 0 || cell.index >= core::kColumnCells) return 0;
    return window_->cellBackColor(cell.index);
}

void FloatingColumn::SetCellBackColor(core::CellRef cell, core::ColorRef color) {
    SetColumnCellBackColor(cell.index, color);
}

void FloatingColumn::PlaceCellButtons(core::CellRef cell, bool textButtons) {
    if (!open() || cell.index < 0 || cell.index >= core::kColumnCells) return;
    const QLabel* label = window_->LibFrame[std::size_t(cell.index)];
    ColumnButtonGeometry g;
    // The helper gets its lengths in twips, while Qt's geometry is in pixels. The scale is the one
    // the column was last laid out for.
    g.cell = core::pixelsToTwips(label->geometry());
    g.cellRightAligned = label->alignment() & Qt::AlignRight;
    g.backgroundTop = core::pixelToTwips(window_->Background->y());
    g.innerHeight = window_->innerHeightTwips();
    g.innerWidth = core::pixelToTwips(window_->CellArea->width());
    g.cell0Width = core::pixelToTwips(window_->LibFrame[0]->width());
    g.scale = ListScale;
    buttons_.PlaceCellButtons(cell, road_.shown(), textButtons, g);
}

void FloatingColumn::ShowImageLibraryMissing() {
    c_.env.messages().show(QStringLiteral("The file ImgProc.dll is missing from the program folder."),
                           platform::MessageStyle::Ok);
}

void FloatingColumn::BringForward() {
    // In front of the other windows, with the focus left where it is.
    if (open()) window_->raise();
}

void FloatingColumn::ClickColumnCell(int cell) {
    cellReleased(cell, mouse::Left, 0);
}

void FloatingColumn::HoverColumnCellAgain(int cell) {
    EditWindow* main = c_.mainWindow.window();
    if (!open() || !main) return;
    // The clip shown last is forgotten first, so the hover reads the cell again even though it is
    // the same one.
    main->hover().forgetShownClip();
    cellMoved(cell, 0, 0, {});
}

void FloatingColumn::SetColumnBusyPointer(bool busy) {
    if (!open()) return;
    if (busy)
        window_->setCursor(Qt::WaitCursor);
    else
        window_->unsetCursor();
}

}  // namespace ovanta::main_window

namespace ovanta::main_window {

ColumnCellDrags& FloatingColumn::drags() {
    // Made at the first use: the main window, whose selection the drags share, is built after
    // the column.
    if (!drags_) {
        ColumnDragWindow& window = *this;
        drags_ = std::make_unique<ColumnCellDrags>(c_.state, c_.mainWindow.selection(), window, c_.dragHost);
    }
    return *drags_;
}

int FloatingColumn::cellAtScreen(QPoint screenPixels) const {
    return open() ? window_->cellAtScreen(screenPixels) : -1;
}

// True over the whole frame, title and borders included, because the column covers whatever lies
// below it. The drag timer is switched on only over a cell.
bool FloatingColumn::dragPassesOver(QPoint screenPixels) {
    if (!open() || !window_->frameGeometry().contains(screenPixels)) return false;
    if (window_->cellAtScreen(screenPixels) >= 0) SetDragTimerEnabled(true);
    return true;
}

void FloatingColumn::dragMoved(QPoint screenPixels) {
    if (!open()) return;
    drags().dragOver(window_->cellAtScreen(screenPixels));
}

void FloatingColumn::dragReleased(QPoint screenPixels, int) {
    if (!open()) return;
    // The drag is copied before endColumnDrag clears it. Ending it ahead of the drop also gives
    // the normal cursor back before a question such as AskOverwrite appears.
    const ColumnCellDrags::Drag drag = drags().drag();
    endColumnDrag();
    if (drag.DragButton == 0) return;
    const int cell = window_->cellAtScreen(screenPixels);
    if (cell >= 0) {
        c_.dragHost.DropOnColumn(cell, {drag.DragButton, drag.SelectionSweep, std::nullopt});
        return;
    }
    // The column's title and borders hide whatever main window cell lies below them.
    if (window_->frameGeometry().contains(screenPixels)) return;
    // Clips moved to the main window leave their cells here.
    if (!drag.SelectionSweep && c_.dragHost.DropOnMainWindow(screenPixels, drag.DragButton) && open())
        ReloadList();
}

void FloatingColumn::endColumnDrag() {
    timerDrag_.stop();
    // Asked before endDrag clears the answer. Qt keeps override cursors on a stack, and only a
    // drag begun by BeginCellDrag has put one there; a call without a drag, as from unload, must
    // not remove somebody else's.
    const bool had = drags().dragging();
    drags().endDrag();
    if (open() && window_->dragging()) window_->setDragging(false);
    if (had) QGuiApplication::restoreOverrideCursor();
}

void FloatingColumn::TimerDrag_Timer() {
    if (!open()) {
        timerDrag_.stop();
        return;
    }
    ColumnCellDrags::TickInput input;
    input.buttonsDown = QGuiApplication::mouseButtons() & (Qt::LeftButton | Qt::RightButton);
    input.pointerY = core::pixelToTwips(QCursor::pos().y());
    input.windowTop = core::pixelToTwips(window_->frameGeometry().top());
    // QRect's bottom() is the last row inside: with a top of 100 and a height of 300 it is 399, so
    // 1 is added to get the edge at 400.
    input.windowBottom = core::pixelToTwips(window_->frameGeometry().bottom() + 1);
    input.captionHeight = core::pixelToTwips(window_->chrome().Mover ? window_->chrome().Mover->height() : 0);
    input.scroll = window_->VScroll->value();
    input.maximum = window_->VScroll->maximum();
    const ColumnCellDrags::Tick tick = drags().TimerDrag_Timer(input);
    if (tick.stop) {
        // A drag whose release went elsewhere ends with its buttons.
        endColumnDrag();
        return;
    }
    // Moving the bar runs scrolled(), so the cells, the marker and the saved position follow a
    // drag's scrolling as they follow any other.
    if (tick.scroll != input.scroll) window_->VScroll->setValue(tick.scroll);
}

// The colour as read from the folder. The overload that takes a CellRef asks the window instead,
// where a mark or another call may have painted the cell differently.
core::ColorRef FloatingColumn::CellBackColor(int cell) {
    if (cell < 0 || cell >= core::kColumnCells) return core::kWhite;
    return cells_[std::size_t(cell)].color;
}

void FloatingColumn::BeginCellDrag(bool selectionSweep) {
    if (!open()) return;
    window_->setDragging(true);
    QGuiApplication::setOverrideCursor(
        dragCursor(selectionSweep ? DragPicture::SelectDrag : DragPicture::SingleDrag));
}

void FloatingColumn::SetDragPicture(DragPicture picture) {
    // changeOverrideCursor replaces the topmost cursor, which belongs to the column only while its
    // own drag is running.
    if (drags().dragging()) QGuiApplication::changeOverrideCursor(dragCursor(picture));
}

void FloatingColumn::SetDragTimerEnabled(bool enabled) {
    if (!enabled) {
        timerDrag_.stop();
    } else if (!timerDrag_.isActive()) {
        // A running timer is not started again: dragPassesOver calls this as the pointer moves,
        // and a restart each time would keep putting the next tick off.
        timerDrag_.start();
    }
}

QStringList FloatingColumn::ColumnCaptions() {
    QStringList captions;
    for (int k = 0; k < core::kColumnCells; ++k)
        captions.append(CellCaption({core::CellGrid::FloatingColumn, k}));
    return captions;
}

OverwriteAnswer FloatingColumn::AskOverwrite(int cell) {
    // With no column to ask on, the answer is Cancel, so nothing is overwritten without a
    // question.
    if (!open()) return OverwriteAnswer::Cancel;
    QLabel* label = window_->LibFrame.at(std::size_t(cell));
    const core::TwipsPoint corner = core::pixelsToTwips(label->mapToGlobal(QPoint(0, 0)));
    const core::TwipsBox outer = window_->chrome().windowTwips();
    c_.env.sound().playExclamation();
    const int answer = core::ShowDialog<OverwriteForm>(
        c_.env, c_.env.monitor(ListMonitor),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<OverwriteForm>(c_.env, true, monitor);
        },
        [](OverwriteForm& dialog) { return dialog.answer(); },
        [corner, outer](const core::TwipsBox& dialog) { return overwritePlace(corner, dialog, outer); });
    // A negative answer means cancelled; from 0 up it is the number of an OverwriteAnswer. For
    // those the flag is set, so the key that chose it does not act on the column as well.
    if (answer >= 0) c_.state.SwallowKeyPress = true;
    return answer < 0 ? OverwriteAnswer::Cancel : OverwriteAnswer(answer);
}

void FloatingColumn::ShowRefusal(const QString& text) {
    // The message is not hidden under the column.
    const bool shown = open() && window_->isVisible();
    // Qt hides a visible window when one of its flags changes, so each change is followed by
    // show() if the column was visible before.
    if (open()) window_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
    if (shown) window_->show();
    c_.env.messages().show(text, platform::MessageStyle::Ok);
    // The column can be closed while the message is up, so it is tested again before its flag is
    // put back.
    if (!open()) return;
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) window_->show();
}

void FloatingColumn::WarnTooFewCells(int count) {
    c_.env.DialogResult() = count;
    core::ShowDialog<capture_paste::PasteWarn>(
        c_.env, c_.env.monitor(ListMonitor),
        [&](const core::MonitorInfo& monitor) {
            return std::make_unique<capture_paste::PasteWarn>(c_.env, count, monitor);
        },
        [](capture_paste::PasteWarn&) { return 0; });
}

// Covers both windows, as a drop can change cells in either. Updates stay off until the call with
// false, so each call with true needs one to follow.
void FloatingColumn::SetDropBusy(bool busy) {
    if (open()) {
        busy ? window_->setCursor(Qt::BusyCursor) : window_->unsetCursor();
        window_->setUpdatesEnabled(!busy);
    }
    c_.mainWindow.SetBusyPointer(busy);
    c_.mainWindow.SetRedrawFrozen(busy);
}

void FloatingColumn::RestoreMainScroll(std::array<int, 2> scroll) {
    // The pair arrives in the opposite order to the one SetScrollValues takes: {5, 9} is passed on
    // as {9, 5}.
    if (EditWindow* window = c_.mainWindow.window()) window->SetScrollValues({scroll[1], scroll[0]});
}

}  // namespace ovanta::main_window
