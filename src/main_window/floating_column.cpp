#include "main_window/floating_column.h"

#include <QApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "core/look/look_environment.h"
#include "core/ports/preview_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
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

QColor colorOf(core::ColorRef c) {
    return QColor(core::Red(c), core::Green(c), core::Blue(c));
}

// DialogResult of the column's Ctrl keys: 11 cut, 12 copy, 13 paste, 14 select all.
constexpr int kColumnCutRequest = 11;

int pixels(double twips) {
    return int(std::lround(twips / core::kTwipsPerPixel));
}

}  // namespace

FloatingColumn::FloatingColumn(FloatingColumnContext context)
    : c_(context),
      road_(context.shared, *this, context.paste, context.state.Settings, context.state.Views.CurrentView) {
    timerMonitor_.setInterval(500);
    QObject::connect(&timerMonitor_, &QTimer::timeout, [this] { TimerMonitor_Timer(); });
    timerResize_.setInterval(500);
    QObject::connect(&timerResize_, &QTimer::timeout, [this] { Timerresize_Timer(); });
    scrollRest_.setInterval(500);
    scrollRest_.setSingleShot(true);
    QObject::connect(&scrollRest_, &QTimer::timeout, [this] { SaveListIni(); });
}

FloatingColumn::~FloatingColumn() = default;

core::FloatingColumnFiles FloatingColumn::columnFiles() const {
    const core::StoreRoots roots = core::storeRootsFor(c_.state);
    const core::SheetFolders folders = core::sheetFoldersFor(roots, c_.state.Views.CurrentView.Sheet);
    return core::FloatingColumnFiles(c_.files, folders.ListsFolder, folders.ListIniFolder);
}

bool FloatingColumn::IsFloatingColumnOpen() {
    return open();
}

void FloatingColumn::OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) {
    if (open()) CloseFloatingColumn();
    folder_ = withSlash(folder);
    iniName_ = iniName;
    c_.files.makeFolderPath(folder_, platform::FolderAccess::Default);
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
    const core::StoreRoots roots = core::storeRootsFor(c_.state);
    const core::SheetFolders sheet = core::sheetFoldersFor(roots, c_.state.Views.CurrentView.Sheet);
    road_.setPlaces({folder_, sheet.ClipsFolder, sheet.ListsFolder, c_.state.Views.CurrentView.Sheet});
    ReloadList();

    const core::MonitorInfo mainMonitor = c_.env.monitor(c_.env.MainMonitorIndex);
    record_ = columnFiles().LoadListIni(folder_, iniName_, core::defaultFloatingColumnRect(mainMonitor));
    if (reshow.Reload == -1) {
        record_.Left = reshow.Left;
        record_.Top = reshow.Top;
    } else {
        record_ = placeOnScreen(record_, c_.env.monitorTable(), mainMonitor);
    }
    window_->chrome().loadAt(QPointF(record_.Left, record_.Top));
    ListMonitor = window_->chrome().LayoutMonitorIndex;
    ListScale = window_->scale();
    // The borders never make the window lower than its minimum.
    window_->chrome().MinHeight = minimumListHeight(ListScale);
    window_->resize(window_->width(), std::max(pixels(record_.Height), pixels(minimumListHeight(ListScale))));
    window_->layOutCells();
    resized();
    if (record_.ScrollPos <= window_->VScroll->maximum()) window_->VScroll->setValue(record_.ScrollPos);
    window_->showFrom(window_->VScroll->value());
    window_->show();
    window_->raise();
    timerResize_.start();
    timerMonitor_.start();
}

void FloatingColumn::ReloadList() {
    if (!open()) return;
    c_.mainWindow.selection().RestoreMarkedCell();
    c_.mainWindow.selection().RestoreHighlightedCells();
    cells_ = readColumnCells(c_.files, folder_);
    const QFontMetricsF metrics(window_->LibFrame[0]->font());
    const double cellWidth = window_->CellArea->width() * double(core::kTwipsPerPixel);
    for (int k = 0; k < core::kColumnCells; ++k) {
        const ColumnCell& cell = cells_[std::size_t(k)];
        const QString caption =
            cell.described ? FitCellCaption(cell.name, cellWidth,
                                            [&](const QString& text) {
                                                return metrics.horizontalAdvance(text) * core::kTwipsPerPixel;
                                            })
                           : QString();
        window_->setCell(k, caption, colorOf(cell.color));
    }
}

void FloatingColumn::CloseFloatingColumn() {
    if (open()) window_->close();
}

void FloatingColumn::closing() {
    unload();
}

void FloatingColumn::unload() {
    if (!open()) return;
    timerMonitor_.stop();
    timerResize_.stop();
    scrollRest_.stop();
    HideListViewer(c_.preview);
    record_ = windowRecord();
    SaveListIni();
    // The window is in the middle of its own close: it goes once the event is done.
    window_.release()->deleteLater();
}

core::FloatingColumnIni FloatingColumn::windowRecord() const {
    core::FloatingColumnIni r = record_;
    if (!open() || window_->isMinimized()) return r;
    r.Left = qint32(window_->x() * core::kTwipsPerPixel);
    r.Top = qint32(window_->y() * core::kTwipsPerPixel);
    r.Width = qint32(window_->width() * core::kTwipsPerPixel);
    r.Height = qint32(window_->height() * core::kTwipsPerPixel - HeightSurplus);
    r.ScrollPos = qint16(window_->VScroll->value());
    return r;
}

void FloatingColumn::SaveListIni() {
    if (folder_.isEmpty() || iniName_.isEmpty()) return;
    columnFiles().SaveListIni(folder_, iniName_, record_);
}

bool FloatingColumn::leftButtonDown() const {
    if (c_.env.leftButtonDown) return c_.env.leftButtonDown();
    return QGuiApplication::mouseButtons() & Qt::LeftButton;
}

void FloatingColumn::resized() {
    if (!open() || window_->isMinimized()) return;
    ListMonitor = c_.env.MonitorIndexOfForm(window_->chrome().windowTwips());
    const CellFit fit = fitCells(window_->innerHeightTwips(), window_->pitchTwips());
    window_->VScroll->setMaximum(fit.scrollMax);
    window_->VScroll->setPageStep(fit.largeChange);
    HeightSurplus = fit.surplus;
}

void FloatingColumn::Timerresize_Timer() {
    if (!open() || window_->isMinimized() || leftButtonDown()) return;
    if (HeightSurplus != 0) {
        const qint32 height = qint32(window_->height() * core::kTwipsPerPixel) - HeightSurplus;
        HeightSurplus = 0;
        window_->resize(window_->width(), std::max(1, pixels(height)));
    }
    const core::FloatingColumnIni now = windowRecord();
    if (now.Left == record_.Left && now.Top == record_.Top && now.Height == record_.Height) return;
    record_.Left = now.Left;
    record_.Top = now.Top;
    record_.Height = now.Height;
    record_.Width = now.Width;
    SaveListIni();
}

void FloatingColumn::TimerMonitor_Timer() {
    if (!open()) return;
    if (CloseOnFirstTick) {
        CloseOnFirstTick = false;
        window_->close();
        return;
    }
    if (window_->isMinimized()) return;
    window_->setTitleBold(window_->isActiveWindow());
    const int m = c_.env.MonitorIndexOfForm(window_->chrome().windowTwips());
    if (m == ListMonitor) return;
    if (leftButtonDown()) return;
    const double oldScale = c_.env.monitor(ListMonitor).Scale;
    const double newScale = c_.env.monitor(m).Scale;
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
    window_->chrome().layOutFor(m);
    ListScale = window_->scale();
    window_->chrome().MinHeight = minimumListHeight(ListScale);
    window_->resize(window_->width(), pixels(record_.Height));
    window_->layOutCells();
    resized();
}

void FloatingColumn::scrolled(int value) {
    if (!open()) return;
    window_->showFrom(value);
    record_.ScrollPos = qint16(value);
    scrollRest_.start();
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
    road_.columnCellPressed(cell, button, shift, point);
    if (c_.state.Views.CurrentView.Keyboard == 1) moveListMarker(cell);
}

void FloatingColumn::moveListMarker(int cell) {
    // The drawn marker and the pointer on it follow ListMarkerCell.
    ListMarkerCell = cell;
}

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

ListKeys FloatingColumn::keyState() const {
    ListKeys keys;
    keys.method = c_.state.Views.CurrentView.Keyboard;
    keys.visible = std::max(1, settledCells(window_->innerHeightTwips() / window_->pitchTwips()));
    keys.scroll = window_->VScroll->value();
    keys.marker = ListMarkerCell;
    keys.listScrollPos = ListScrollPos;
    return keys;
}

void FloatingColumn::applyKeys(const ListKeys& keys) {
    ListMarkerCell = keys.marker;
    ListScrollPos = keys.listScrollPos;
    if (window_->VScroll->value() != keys.scroll) window_->VScroll->setValue(keys.scroll);
}

void FloatingColumn::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) {
    if (!open()) return;
    if (c_.state.SwallowKeyPress) {
        c_.state.SwallowKeyPress = false;
        return;
    }
    const int key = virtualKeyOf(qtKey, keypad);
    ListKeys keys = keyState();
    // The height snapping waits while a key repeats.
    if (keys.method == 2 || keys.method == 3) timerResize_.stop();
    listKeyDown(keys, key, keyShiftOf(key, modifiers, true));
    applyKeys(keys);
}

void FloatingColumn::keyReleased(int qtKey, Qt::KeyboardModifiers modifiers, bool keypad) {
    if (!open()) return;
    if (c_.state.SwallowKeyPress) {
        c_.state.SwallowKeyPress = false;
        return;
    }
    const int key = virtualKeyOf(qtKey, keypad);
    ListKeys keys = keyState();
    ListKeyFacts facts;
    facts.markedCount = MarkedCount();
    const ListKeyUp up = listKeyUp(keys, key, keyShiftOf(key, modifiers, false), facts);
    if (up.action != ListKeyUp::Action::Close) timerResize_.start();
    applyKeys(keys);
    switch (up.action) {
        case ListKeyUp::Action::Close:
            CloseFloatingColumn();
            break;
        case ListKeyUp::Action::ClickCell:
            // The arrow-key method's Enter; the paste letters are not shown in the column yet.
            if (keys.method == 1) cellReleased(up.cell, mouse::Left, 0);
            break;
        default:
            break;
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
    if (request >= kColumnCutRequest && request < kColumnCutRequest + 4) {
        c_.state.DialogResult = 0;
        const char* verb = verbs[request - kColumnCutRequest];
        c_.menu.RunColumnVerb(request == kColumnCutRequest + 2 ? ListMarkerCell : cell.index,
                              QLatin1String(verb));
        return false;
    }
    return c_.menu.OpenColumnMenu(cell.index);
}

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

QPointF FloatingColumn::windowTopLeftTwips() const {
    return open() ? QPointF(window_->pos()) * core::kTwipsPerPixel : QPointF();
}

QPointF FloatingColumn::cellTopLeftTwips(int cell) const {
    if (!open() || cell < 0 || cell >= core::kColumnCells) return {};
    return QPointF(window_->LibFrame[cell]->mapTo(window_.get(), QPoint(0, 0))) * core::kTwipsPerPixel;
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

}  // namespace ovanta::main_window
