#include "app/cell_menu_road.h"

#include "app/cell_dialog_places.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/view_saver_port.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/cell_sort.h"
#include "core/store/clip_moves.h"
#include "core/store/clip_rings.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "core/store/sheet_copy.h"
#include "core/store/view_store.h"
#include "main_window/confirmation_dialogs.h"
#include "main_window/edit_commands.h"
#include "main_window/edit_window.h"
#include "main_window/edit_window_port.h"
#include "main_window/floating_column_blank.h"
#include "main_window/floating_column_cells.h"
#include "main_window/floating_column_window.h"
#include "main_window/preview.h"
#include "main_window/preview_window.h"
#include "main_window/rename_dialogs.h"
#include "main_window/shown_clip.h"
#include "menus_options/ff_options_form.h"
#include "menus_options/options_context.h"
#include "platform/message_box.h"

namespace ovanta::app {

using core::CellGrid;
using core::CellRef;

namespace {

constexpr int kMacroView = 9;
constexpr core::ColorRef kPreviewColour = 0xFEECDD;
constexpr core::ColorRef kSlotYellow = 0xC0FFFF;
constexpr core::ColorRef kWhite = 0xFFFFFF;
constexpr double kInsideWindow = 120;  // Recolor keeps this far inside the main window

}  // namespace

CellMenuRoad::CellMenuRoad(CellMenuParts parts)
    : p_(std::move(parts)),
      commands_({p_.app, p_.files, p_.sound, p_.paste, p_.mainWindow.selection(), p_.mainWindow,
                 p_.mainWindow, p_.column, p_.confirmations, p_.editor, p_.graphics, p_.pictures,
                 p_.protection, *this}),
      shower_(p_.look, *this) {}

CellMenuRoad::~CellMenuRoad() = default;

main_window::ShownClip CellMenuRoad::shownClip(CellRef cell) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return {};
    const main_window::ShownClip& shown = window->road().shown();
    if (shown.loaded && shown.cell == cell) return shown;
    // The M key opens the menu on a cell the hover did not read.
    const QString clip = window->road().clipFile(cell);
    if (!p_.files.exists(clip)) return {};
    return main_window::readShownClip(p_.files, cell, clip, window->road().thumbFile(cell));
}

main_window::CellMenuFacts CellMenuRoad::clipFacts(const main_window::ShownClip& shown) {
    main_window::CellMenuFacts f;
    f.markedCount = p_.mainWindow.selection().MarkedCount();
    f.hasPicture = shown.ShownClipHasPicture;
    f.hasText = shown.ShownClipHasText;
    f.mixedClipPaste = p_.app.Settings.Record.MixedClipPaste;
    f.encryptedOrScript = main_window::isEncryptedOrScriptPreview(
        shown.ShownClipKind == QLatin1String("E") ? QStringLiteral("Encrypted") : shown.ClipText);
    f.moveListHasClips = p_.moves && !p_.moves->MoveList().isEmpty();
    f.bulkPasteChosen = p_.edit && p_.edit->bulkPasteSettings().Chosen;
    return f;
}

main_window::CellMenuFacts CellMenuRoad::facts(CellRef cell) {
    main_window::CellMenuFacts f;
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return f;
    const main_window::ShownClip shown = shownClip(cell);
    f = clipFacts(shown);
    f.empty = window->CellCaption(cell).isEmpty();
    f.sheet = main_window::sheetKindOf(p_.app.Views.CurrentView.Sheet);
    f.floatingColumn = cell.grid == CellGrid::Sheet && shown.ShownClipKind == QLatin1String("L");
    for (int k = 0; k < core::kSheetCellCount && !f.emptyCellExists; ++k)
        f.emptyCellExists = window->CellCaption({CellGrid::Sheet, k}).isEmpty();
    f.slot = cell.index;
    f.lastSlotIndex = window->road().lastSlotIndex();
    return f;
}

main_window::CellMenuPlace CellMenuRoad::place(CellRef cell, const main_window::ShownClip& shown) {
    main_window::CellMenuPlace place;
    main_window::EditWindow* window = p_.mainWindow.window();
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    place.sheet = {p_.app.Views.CurrentView.Sheet,
                   core::sheetFoldersFor(roots, p_.app.Views.CurrentView.Sheet)};
    place.listIniFolder = place.sheet.folders.ListIniFolder;
    place.lastSlotIndex = window->road().lastSlotIndex();
    place.shownClipKind = shown.ShownClipKind;
    place.hasPicture = shown.ShownClipHasPicture;
    place.hasText = shown.ShownClipHasText;
    if (main_window::Viewer* viewer = p_.preview.window()) place.clipId = viewer->ClipNoCaption->text();
    place.windowTopLeft = p_.mainWindow.Geometry().topLeft();
    place.cellTopLeft = window->BackgroundOffset() + window->CellRect(cell).topLeft();
    return place;
}

bool CellMenuRoad::Open(CellRef cell) {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return false;
    const main_window::CellMenuFacts f = facts(cell);
    const std::optional<main_window::ClipMenuItems> items =
        cell.grid == CellGrid::ClipboardSlots ? main_window::prepareSlotMenu(f)
                                              : std::optional(main_window::prepareSheetCellMenu(f));
    if (!items) return false;
    const main_window::ShownClip shown = shownClip(cell);
    p_.app.ResultText.clear();
    const main_window::ClipMenuAnswer answer = shower_.ShowMenuclips(*items, core::GridWindow::Main);
    window->update();
    p_.app.ResultText.clear();
    if (answer.RequestCode != 0) p_.app.RequestCode = answer.RequestCode;
    commands_.setPlace(place(cell, shown));
    return commands_.Run(cell, answer.ResultText) == main_window::MenuOutcome::PasteRoad;
}

core::TwipsBox CellMenuRoad::OwnerGeometry(core::GridWindow owner) {
    if (owner == core::GridWindow::FloatingColumn && p_.list.window())
        return core::pixelsToTwips(p_.list.window()->geometry());
    return p_.mainWindow.Geometry();
}

void CellMenuRoad::RequestTip(const core::TipAsk& ask) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->tipTimer().Request(ask);
}

void CellMenuRoad::StopTips() {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->UnloadTips();
}

core::MoveContext CellMenuRoad::moveContext() const {
    return {.shownSheet = p_.app.Views.CurrentView.Sheet,
            .macroView = p_.app.Settings.Record.CurrentView == kMacroView,
            .noRecycle = p_.app.Settings.Record.NoRecycle != 0};
}

core::TwipsBox CellMenuRoad::windowBox() const {
    return forColumn_ && p_.list.window() ? core::pixelsToTwips(p_.list.window()->geometry())
                                          : p_.mainWindow.Geometry();
}

// The monitor of the window the menu was opened over: the column's dialogs stand on its monitor.
core::MonitorInfo CellMenuRoad::ownerMonitor() const {
    return forColumn_ ? p_.look.monitor(p_.look.MonitorIndexOfForm(windowBox())) : mainMonitor();
}

core::MonitorInfo CellMenuRoad::mainMonitor() const {
    return p_.look.monitor(p_.look.MainMonitorIndex);
}

// The marked cells of the cell's grid in index order, or the cell alone, as the copy buffer
// holds them.
QList<core::MoveEntry> CellMenuRoad::selectionEntries(CellRef cell, bool withColours) {
    main_window::CellSelection& selection = p_.mainWindow.selection();
    const bool onSlots = cell.grid == CellGrid::ClipboardSlots;
    const int count = onSlots ? core::kSlotCount : core::kSheetCellCount;
    const int source = onSlots ? core::kSourceSlots : p_.app.Views.CurrentView.Sheet;
    const capture_paste::CellMarks& marks = selection.marks();
    QList<int> cells;
    for (int k = 0; k < count; ++k)
        if (selection.IsMarked({cell.grid, k})) cells.append(k);
    const bool marked = !cells.isEmpty();
    if (!marked) cells.append(cell.index);
    QList<core::MoveEntry> entries;
    for (const int k : cells) {
        const CellRef ref{cell.grid, k};
        core::ColorRef colour = 0;
        if (withColours) {
            if (marked) {
                colour = marks.Mark[std::size_t(k)].SavedBackColor;
            } else {
                colour = p_.mainWindow.CellBackColor(ref);
                if (colour == kPreviewColour) colour = marks.LastShownCell.SavedBackColor;
            }
            if (onSlots && colour == kSlotYellow) colour = kWhite;
        }
        entries.append({source, k, qint32(colour), k, p_.mainWindow.CellCaption(ref), {}});
    }
    return entries;
}

void CellMenuRoad::SplitClip(const QString& clipFile, const QString& thumbFile) {
    p_.work.SplitClip(clipFile, thumbFile);
}

void CellMenuRoad::JoinClips(CellGrid grid) {
    p_.work.JoinClips(grid);
}

void CellMenuRoad::PasteToTarget(int how) {
    if (!p_.edit) return;
    if (forColumn_) {
        // The column's marked cells, not the slots that the Edit menu's bulk paste walks.
        main_window::CellSelection& selection = p_.mainWindow.selection();
        selection.RestoreMarkedCell();
        p_.bulkPaste.PasteToTarget(how, selection.marks(), p_.edit->bulkPasteSettings());
        selection.RestoreHighlightedCells();
        return;
    }
    if (how == 1) {
        p_.edit->MenuEditBulk1();
    } else {
        p_.edit->MenuEditBulk2();
    }
}

void CellMenuRoad::ClearClipboardSlots(int) {
    if (p_.edit) p_.edit->MenuEditClearYellow();
}

void CellMenuRoad::CutOrCopy(CellRef cell, bool cut) {
    if (!p_.moves) return;
    const bool column = cell.grid == CellGrid::FloatingColumn;
    if (column) p_.moves->folders().clips.floatingColumnFolder = columnFolder();
    const QList<core::MoveEntry> entries =
        column ? columnEntries(cell.index, true) : selectionEntries(cell, true);
    main_window::CellSelection& selection = p_.mainWindow.selection();
    selection.RestoreHighlightedCells();
    selection.RestoreMarkedCell();
    p_.showMoveResult(p_.moves->HoldSelection(entries, cut, moveContext()));
}

void CellMenuRoad::PasteSelection(CellRef cell) {
    if (cell.grid == CellGrid::FloatingColumn) {
        if (!p_.moves || !p_.list.IsFloatingColumnOpen()) return;
        p_.moves->folders().clips.floatingColumnFolder = columnFolder();
        p_.showMoveResult(p_.moves->PasteSelectionToColumn(cell.index, p_.list.cellCaptions()));
        p_.list.ReloadList();
        return;
    }
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!p_.moves || !window) return;
    QStringList captions;
    captions.reserve(core::kSheetCellCount);
    for (int k = 0; k < core::kSheetCellCount; ++k)
        captions.append(window->CellCaption({CellGrid::Sheet, k}));
    if (main_window::sheetKindOf(p_.app.Views.CurrentView.Sheet) == main_window::SheetKind::History) {
        p_.showMoveResult(p_.moves->InsertSelectionIntoHistory(cell.index, captions));
        window->LoadSheet();
    } else {
        p_.showMoveResult(p_.moves->PasteSelectionToSheet(cell.index, captions, moveContext()));
    }
}

int CellMenuRoad::DeleteSelection(CellRef cell) {
    if (!p_.moves) return 0;
    const bool column = cell.grid == CellGrid::FloatingColumn;
    if (column) p_.moves->folders().clips.floatingColumnFolder = columnFolder();
    const QList<core::MoveEntry> entries =
        column ? columnEntries(cell.index, false) : selectionEntries(cell, false);
    p_.mainWindow.selection().RestoreHighlightedCells();
    p_.showMoveResult(p_.moves->DeleteSelectedClips(entries, moveContext()));
    return int(entries.size());
}

void CellMenuRoad::FindRingPositions() {
    if (p_.rings) p_.rings->FindRingPositions();
}

// Sort A to Z of the marked sheet cells, journaled by CellSort; the sheet is read again after.
void CellMenuRoad::SortSelectedClips() {
    main_window::EditWindow* window = p_.mainWindow.window();
    if (!window) return;
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    const int sheet = p_.app.Views.CurrentView.Sheet;
    const core::SheetFolders folders = core::sheetFoldersFor(roots, sheet);
    core::StoreFolders storeFolders = core::StoreFolders::from(roots, folders);
    storeFolders.clips.floatingColumnFolder = p_.column.FloatingColumnFolder();
    core::CellSort sort(p_.files, storeFolders, &p_.column);
    core::SortRequest request;
    request.folder = folders.SheetFolder;
    request.sheet = sheet;
    main_window::CellSelection& selection = p_.mainWindow.selection();
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        const CellRef cell{CellGrid::Sheet, k};
        if (selection.IsMarked(cell)) request.cells.append({k, window->CellCaption(cell)});
    }
    selection.RestoreHighlightedCells();
    p_.mainWindow.SetBusyPointer(true);
    sort.SortSelectedClips(request);
    window->LoadSheet();
    p_.mainWindow.SetBusyPointer(false);
}

void CellMenuRoad::InsertBlank(int cell) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->InsertBlank(cell);
}

void CellMenuRoad::RemoveBlank(int cell) {
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->RemoveBlank(cell);
}

bool CellMenuRoad::RefreshTopRowCells() {
    return p_.refreshTopRowCells();
}

void CellMenuRoad::SaveSettings() {
    p_.saveSettings();
}

void CellMenuRoad::SaveView() {
    p_.views.SaveView();
}

void CellMenuRoad::SaveClipAsFile(CellRef cell, bool askType) {
    p_.work.SaveClipAsFile(cell, askType);
}

void CellMenuRoad::SaveClipAsDefaultType(CellRef cell, bool firstFile) {
    p_.work.SaveClipAsDefaultType(cell, firstFile);
}

void CellMenuRoad::RestartSaveAsNumbering() {
    p_.work.RestartSaveAsNumbering();
}

main_window::ClipNaming& CellMenuRoad::naming() {
    if (!naming_)
        naming_ = std::make_unique<main_window::ClipNaming>(p_.look, *p_.colors, p_.files, p_.preview,
                                                            p_.column, p_.mainWindow, p_.mainWindow);
    return *naming_;
}

std::optional<main_window::RenameOutcome> CellMenuRoad::ShowRename(const main_window::RenameTarget& target,
                                                                   core::TwipsPoint topLeft) {
    if (!p_.colors) return std::nullopt;
    const core::TwipsBox window = windowBox();
    const core::MonitorInfo monitor = mainMonitor();
    const bool slot = target.Cell.grid == CellGrid::ClipboardSlots;
    return naming().ShowRename(
        target,
        [=](const core::TwipsBox& dialog) {
            return slot ? keepOnMonitor(topLeft, dialog, monitor)
                        : keepInsideWindowEnd(topLeft, dialog, window);
        },
        p_.app.Views.CurrentView.OnTop == -1);
}

main_window::RecolorAnswer CellMenuRoad::ShowRecolor(core::TwipsPoint topLeft) {
    if (!p_.colors) return {};
    const core::TwipsBox window = windowBox();
    return naming().ShowRecolor(
        [=](const core::TwipsBox& dialog) {
            return keepInsideWindow(topLeft, dialog, window, kInsideWindow);
        },
        ownerMonitor());
}

int CellMenuRoad::ShowTextOrGraphic() {
    return int(p_.confirmations.ShowTextOrGraphic(ownerMonitor()));
}

void CellMenuRoad::ShowFFOptionsForm() {
    menus_options::ShowFFOptionsForm({p_.look, p_.app, p_.files}, ownerMonitor());
}

void CellMenuRoad::ShowDateStamp(CellRef cell) {
    p_.work.ShowDateStamp(cell);
}

void CellMenuRoad::ShowMessage(const QString& text) {
    p_.messages.show(text, platform::MessageStyle::Ok);
}

void CellMenuRoad::PlayExclamation() {
    p_.sounds.PlayExclamation();
}

void CellMenuRoad::Redraw() {
    if (forColumn_ && p_.list.window()) p_.list.window()->update();
    if (main_window::EditWindow* window = p_.mainWindow.window()) window->update();
}

QString CellMenuRoad::columnFolder() {
    QString folder = p_.list.FloatingColumnFolder();
    while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    return folder;
}

main_window::ShownClip CellMenuRoad::columnShownClip(int cell) {
    const CellRef ref{CellGrid::FloatingColumn, cell};
    const main_window::ShownClip& shown = p_.list.shownClip();
    if (shown.loaded && shown.cell == ref) return shown;
    const core::ClipFileSet files = core::cellFiles(columnFolder(), cell);
    if (!p_.files.exists(files.data)) return {};
    return main_window::readShownClip(p_.files, ref, files.data, files.description);
}

main_window::CellMenuFacts CellMenuRoad::columnFacts(int cell, const main_window::ShownClip& shown) {
    main_window::CellMenuFacts f = clipFacts(shown);
    const QStringList captions = p_.list.cellCaptions();
    f.empty = captions.value(cell).isEmpty();
    f.emptyCellExists = captions.contains(QString());
    if (p_.sheetCopy) {
        const auto held = p_.files.listFolder(p_.sheetCopy->folders().copyColumnFolder, QStringLiteral("*"),
                                              platform::ListFilter::FilesOnly);
        f.copyColumnHolds = held.error == platform::FileError::None && !held.value.isEmpty();
    }
    return f;
}

main_window::CellMenuPlace CellMenuRoad::columnPlace(int cell, const main_window::ShownClip& shown) {
    main_window::CellMenuPlace place;
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    place.sheet = {p_.app.Views.CurrentView.Sheet,
                   core::sheetFoldersFor(roots, p_.app.Views.CurrentView.Sheet)};
    place.listIniFolder = place.sheet.folders.ListIniFolder;
    place.openColumnFolder = p_.list.FloatingColumnFolder();
    place.shownClipKind = shown.ShownClipKind;
    place.hasPicture = shown.ShownClipHasPicture;
    place.hasText = shown.ShownClipHasText;
    place.windowTopLeft = p_.list.windowTopLeftTwips();
    place.cellTopLeft = p_.list.cellTopLeftTwips(cell);
    place.columnFolder = columnFolder();
    place.columnCaptions = p_.list.cellCaptions();
    place.columnColors = p_.list.cellColors();
    return place;
}

bool CellMenuRoad::OpenColumnMenu(int cell) {
    if (!p_.list.IsFloatingColumnOpen()) return false;
    const main_window::ShownClip shown = columnShownClip(cell);
    const main_window::ClipMenuItems items = main_window::prepareColumnCellMenu(columnFacts(cell, shown));
    p_.app.ResultText.clear();
    const main_window::ClipMenuAnswer answer = shower_.ShowMenuclips(items, core::GridWindow::FloatingColumn);
    p_.app.ResultText.clear();
    if (answer.RequestCode != 0) p_.app.RequestCode = answer.RequestCode;
    // The verb may close the column (a paste column, a reload): its facts are taken first.
    commands_.setPlace(columnPlace(cell, shown));
    forColumn_ = true;
    const bool pasteRoad = commands_.Run({CellGrid::FloatingColumn, cell}, answer.ResultText) ==
                           main_window::MenuOutcome::PasteRoad;
    forColumn_ = false;
    return pasteRoad;
}

void CellMenuRoad::RunColumnVerb(int cell, const QString& verb) {
    if (!p_.list.IsFloatingColumnOpen()) return;
    const main_window::ShownClip shown = columnShownClip(cell);
    if (verb == QLatin1String(main_window::menu_command::Paste)) {
        // Ctrl+V pastes into an empty cell only, and only what is held.
        if (!p_.list.cellCaptions().value(cell).isEmpty() || !p_.moves || p_.moves->MoveList().isEmpty())
            return;
    }
    commands_.setPlace(columnPlace(cell, shown));
    forColumn_ = true;
    commands_.Run({CellGrid::FloatingColumn, cell}, verb);
    forColumn_ = false;
}

// The marked cells of the column in cell order, or the cell alone, as the copy buffer holds
// them: source 1000, the second cell field 0.
QList<core::MoveEntry> CellMenuRoad::columnEntries(int cell, bool withColours) {
    main_window::CellSelection& selection = p_.mainWindow.selection();
    const capture_paste::CellMarks& marks = selection.marks();
    const QStringList captions = p_.list.cellCaptions();
    const QList<core::ColorRef> colours = p_.list.cellColors();
    QList<int> cells;
    if (p_.app.MarkedGrid == int(CellGrid::FloatingColumn)) {
        for (int k = 0; k < core::kColumnCells; ++k)
            if (selection.IsMarked({CellGrid::FloatingColumn, k})) cells.append(k);
    }
    const bool marked = !cells.isEmpty();
    if (!marked) cells.append(cell);
    QList<core::MoveEntry> entries;
    for (const int k : cells) {
        core::ColorRef colour = 0;
        if (withColours) {
            colour = marked ? marks.Mark[std::size_t(k)].SavedBackColor : colours.value(k, kWhite);
            if (colour == kPreviewColour) colour = marks.LastShownCell.SavedBackColor;
        }
        entries.append({core::kSourceFloatingColumn, k, qint32(colour), 0, captions.value(k), {}});
    }
    return entries;
}

void CellMenuRoad::InsertColumnBlank(int cell) {
    if (!p_.list.IsFloatingColumnOpen()) return;
    QStringList captions = p_.list.cellCaptions();
    const main_window::ColumnBlank made =
        main_window::InsertColumnBlank(p_.files, p_.list.FloatingColumnFolder(), captions, cell);
    p_.list.ReloadList();
    if (made.error != platform::FileError::None)
        p_.messages.show(QStringLiteral("A clip of the column could not be moved."),
                         platform::MessageStyle::Ok);
}

void CellMenuRoad::CopyListColumn() {
    if (!p_.sheetCopy || !p_.list.IsFloatingColumnOpen()) return;
    p_.sheetCopy->folders().clips.floatingColumnFolder = columnFolder();
    QList<int> marked;
    if (p_.app.MarkedGrid == int(CellGrid::FloatingColumn)) {
        for (int k = 0; k < core::kColumnCells; ++k)
            if (p_.mainWindow.selection().IsMarked({CellGrid::FloatingColumn, k})) marked.append(k);
    }
    p_.mainWindow.selection().RestoreHighlightedCells();
    const core::SheetCopyResult result = p_.sheetCopy->CopyListColumn(marked);
    if (const QString message = result.message(); !message.isEmpty())
        p_.messages.show(message, platform::MessageStyle::Ok);
}

void CellMenuRoad::PasteListColumn() {
    if (!p_.sheetCopy || !p_.list.IsFloatingColumnOpen()) return;
    p_.sheetCopy->folders().clips.floatingColumnFolder = columnFolder();
    const core::SheetCopyResult result = p_.sheetCopy->PasteListColumn(p_.list.cellCaptions());
    p_.list.ReloadList();
    if (const QString message = result.message(); !message.isEmpty())
        p_.messages.show(message, platform::MessageStyle::Ok);
}

// Sort A to Z of the column's marked cells, journaled by CellSort; the column is read again.
void CellMenuRoad::SortColumnClips() {
    if (!p_.list.IsFloatingColumnOpen()) return;
    const core::StoreRoots roots = core::storeRootsFor(p_.app);
    const core::SheetFolders folders = core::sheetFoldersFor(roots, p_.app.Views.CurrentView.Sheet);
    core::StoreFolders store = core::StoreFolders::from(roots, folders);
    store.clips.floatingColumnFolder = columnFolder();
    core::CellSort sort(p_.files, store, &p_.column);
    core::SortRequest request;
    request.folder = columnFolder();
    request.sheet = -1;
    const QStringList captions = p_.list.cellCaptions();
    main_window::CellSelection& selection = p_.mainWindow.selection();
    for (int k = 0; k < core::kColumnCells; ++k) {
        if (selection.IsMarked({CellGrid::FloatingColumn, k})) request.cells.append({k, captions.value(k)});
    }
    selection.RestoreHighlightedCells();
    p_.mainWindow.SetBusyPointer(true);
    sort.SortSelectedClips(request);
    p_.list.ReloadList();
    p_.mainWindow.SetBusyPointer(false);
}

void CellMenuRoad::ReloadList() {
    p_.list.ReloadList();
}

}  // namespace ovanta::app
