#include "main_window/cell_menu_commands.h"

#include <algorithm>

#include "capture_paste/log_on_request.h"
#include "capture_paste/marked_cells.h"
#include "capture_paste/paste_variants.h"
#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/formats/floating_column_ini.h"
#include "core/formats/shared_codes.h"
#include "core/ports/cell_captions_port.h"
#include "core/ports/delete_confirmation_port.h"
#include "core/ports/floating_column_port.h"
#include "core/ports/graphics_editor_port.h"
#include "core/ports/main_window_frame_port.h"
#include "core/ports/picture_browser_port.h"
#include "core/ports/text_editor_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/ring_gaps.h"
#include "core/store/ring_sheet_clearing.h"
#include "core/store/store_folders.h"
#include "main_window/cell_paste.h"
#include "main_window/cell_selection.h"

namespace ovanta::main_window {

using core::CellGrid;
using core::CellRef;
namespace mode = capture_paste::paste_mode;
namespace cmd = menu_command;

namespace {

constexpr double kRenameAbove = 1000;  // twips above the cell
constexpr double kInsideWindow = 120;  // twips inside the main window
constexpr double kQuestionBelow = 1000;
constexpr double kQuestionRight = 180;  // twips right of the cell, where a slot's sits
constexpr core::ColorRef kPreviewColour = 0xFEECDD;

bool isSlot(CellRef cell) {
    return cell.grid == CellGrid::ClipboardSlots;
}

bool isColumn(CellRef cell) {
    return cell.grid == CellGrid::FloatingColumn;
}

bool is(const QString& command, const char* text) {
    return command == QLatin1String(text);
}

// The Paste menu's mode that a menu command sets for its one click.
int clickModeOf(const QString& command) {
    static const std::pair<const char*, int> modes[] = {
        {cmd::PasteAndTypeDown, mode::ThenDown},
        {cmd::PasteAndTypeEnter, mode::ThenEnter},
        {cmd::PasteAndTypeEnterTwice, mode::ThenBlankLine},
        {cmd::PasteAndTypeTab, mode::ThenTab},
        {cmd::PasteAndTypeSpace, mode::ThenSpace},
    };
    for (const auto& [text, value] : modes) {
        if (is(command, text)) return value;
    }
    return mode::None;
}

// The text variant a menu command pastes at once.
int variantOf(const QString& command) {
    static const std::pair<const char*, int> variants[] = {
        {cmd::PasteInUpperCase, mode::UpperCase},   {cmd::PasteInLowerCase, mode::LowerCase},
        {cmd::PasteInProperCase, mode::ProperCase}, {cmd::PasteToDosWindow, mode::DosWindow},
        {cmd::PasteToHtmlEditor, mode::HtmlEditor},
    };
    for (const auto& [text, value] : variants) {
        if (is(command, text)) return value;
    }
    return mode::None;
}

// The name a marked cell gets from a name root: "R 001" .. "R 999", "R 1000".
QString rootName(const QString& root, int number) {
    return root + QLatin1Char(' ') + QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
}

// Busy pointer and frozen drawing for a command's bulk changes, given back on every way out.
class BulkChange {
public:
    BulkChange(core::MainWindowFramePort& frame, bool freeze) : frame_(frame), freeze_(freeze) {
        frame_.SetBusyPointer(true);
        if (freeze_) frame_.SetRedrawFrozen(true);
    }
    ~BulkChange() {
        if (freeze_) frame_.SetRedrawFrozen(false);
        frame_.SetBusyPointer(false);
    }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    core::MainWindowFramePort& frame_;
    bool freeze_;
};

}  // namespace

MenuOutcome CellMenuCommands::Run(CellRef cell, const QString& answer) {
    const QString command = answer;
    const QString clip = clipFile(cell, core::ClipPart::Data);
    const QString thumb = clipFile(cell, core::ClipPart::Description);

    if (const int variant = variantOf(command); variant != mode::None) {
        c_.paste.PasteVariant(variant, clip, thumb);
        return MenuOutcome::Done;
    }
    if (is(command, cmd::PastePlainText)) {
        c_.state.PastePlainMode = 1;
        return MenuOutcome::PasteRoad;
    }
    if (const int clickMode = clickModeOf(command); clickMode != mode::None) {
        c_.state.PasteSpecialMode = clickMode;
        return MenuOutcome::PasteRoad;
    }
    if (is(command, cmd::SplitClip)) {
        c_.host.SplitClip(clip, thumb);
    } else if (is(command, cmd::Combine)) {
        c_.host.JoinClips(cell.grid);
    } else if (is(command, cmd::BulkPasteShowOptions)) {
        c_.host.PasteToTarget(1);
    } else if (is(command, cmd::BulkPasteLastOptions)) {
        c_.host.PasteToTarget(2);
    } else if (is(command, cmd::UseForFFButtonAction)) {
        if (!isColumn(cell)) useForFFButton();
    } else if (is(command, cmd::Edit)) {
        edit(cell);
    } else if (is(command, cmd::SaveAs)) {
        saveAs(cell);
    } else if (is(command, cmd::Cut) || is(command, cmd::Copy)) {
        cutOrCopy(cell, is(command, cmd::Cut));
    } else if (isColumn(cell)) {
        columnCommand(cell, command);
    } else if (isSlot(cell)) {
        slotCommand(cell, command);
    } else {
        sheetCommand(cell, command);
    }
    return MenuOutcome::Done;
}

void CellMenuCommands::sheetCommand(CellRef cell, const QString& command) {
    const int c = cell.index;
    if (is(command, cmd::NewFloatingColumn)) {
        newFloatingColumn(c);
    } else if (is(command, cmd::ViewInPictureBrowser)) {
        viewInPictureBrowser(c);
    } else if (is(command, cmd::ClearHistorySheet) || is(command, cmd::ClearDeletedClips)) {
        clearRingSheet();
    } else if (is(command, cmd::HighlightRename)) {
        highlightRename(c);
    } else if (is(command, cmd::RenameHighlight)) {
        renameCell(c);
    } else if (is(command, cmd::NewTextClip) || is(command, cmd::NewEncryptedClip) ||
               is(command, cmd::NewScript)) {
        newClip(cell, command);
    } else if (is(command, cmd::NewDateTimeClip)) {
        BulkChange busy(c_.frame, false);
        c_.host.ShowDateStamp(cell);
    } else if (is(command, cmd::NewGraphicClip)) {
        BulkChange busy(c_.frame, false);
        c_.graphics.ShowEditPic(cell);
    } else if (is(command, cmd::SortAToZ)) {
        BulkChange busy(c_.frame, true);
        c_.host.SortSelectedClips();
    } else if (is(command, cmd::InsertBlankCell)) {
        c_.host.InsertBlank(c);
        if (c_.state.DialogResult == core::dialog_result::kSheetFull) {
            c_.state.DialogResult = 0;
            c_.host.ShowMessage(QStringLiteral("Sheet full - Unable to insert clip"));
        }
    } else if (is(command, cmd::Paste)) {
        BulkChange busy(c_.frame, true);
        c_.host.PasteSelection(cell);
    } else if (is(command, cmd::Delete)) {
        deleteCells(c);
    } else if (is(command, cmd::SelectColumn)) {
        const double left = c_.cells.CellRect(cell).Left;
        selectCells(CellGrid::Sheet, [this, left](int k) {
            return c_.cells.CellRect({CellGrid::Sheet, k}).Left == left;
        });
    } else if (is(command, cmd::SelectAll)) {
        selectCells(CellGrid::Sheet, [](int) { return true; });
    }
}

void CellMenuCommands::slotCommand(CellRef cell, const QString& command) {
    if (is(command, cmd::SwitchClipboardOrder)) {
        switchClipboardOrder();
    } else if (is(command, cmd::ClearClipboardSlots)) {
        c_.host.ClearClipboardSlots(cell.index);
    } else if (is(command, cmd::RenameHighlight)) {
        renameSlot(cell.index);
    } else if (is(command, cmd::Delete)) {
        deleteSlots(cell.index);
    } else if (is(command, cmd::SelectAll)) {
        const int last = place_.lastSlotIndex;
        selectCells(CellGrid::ClipboardSlots, [last](int k) { return k <= last; });
    }
}

QString CellMenuCommands::clipFile(CellRef cell, core::ClipPart part) const {
    if (isColumn(cell)) return core::joinPath(place_.columnFolder, core::cellFileName(cell.index, part));
    return isSlot(cell) ? core::joinPath(place_.sheet.folders.ClipsFolder, core::slotFileName(cell.index, part))
                        : core::joinPath(place_.sheet.folders.SheetFolder, core::cellFileName(cell.index, part));
}

bool CellMenuCommands::ringSheet() const {
    return sheet() == core::kHistorySheet || sheet() == core::kDeletedSheet;
}

bool CellMenuCommands::textLike() const {
    return !place_.hasPicture || (place_.hasText && c_.state.Settings.Record.MixedClipPaste > 1);
}

QList<int> CellMenuCommands::markedCells(CellGrid grid) const {
    QList<int> marked;
    if (c_.state.MarkedGrid != int(grid)) return marked;
    const int count = capture_paste::gridCellCount(int(grid));
    for (int k = 0; k < count; ++k) {
        if (c_.selection.IsMarked({grid, k})) marked.append(k);
    }
    return marked;
}

void CellMenuCommands::endMarks() {
    c_.selection.RestoreMarkedCell();
    c_.selection.RestoreHighlightedCells();
}

void CellMenuCommands::selectCells(CellGrid grid, const std::function<bool(int)>& take) {
    endMarks();
    c_.state.MarkedGrid = int(grid);
    const int count = capture_paste::gridCellCount(int(grid));
    for (int k = 0; k < count; ++k) {
        const CellRef cell{grid, k};
        if (grid == CellGrid::Sheet && c_.cells.CellCaption(cell).isEmpty()) continue;
        if (take(k)) c_.selection.Mark(cell);
    }
}

// Rename stands 1,000 twips above the cell, at least 120 twips below the main window's top.
core::TwipsPoint CellMenuCommands::renamePlace() const {
    const core::TwipsPoint window = place_.windowTopLeft;
    const double top = std::max(window.Y + place_.cellTopLeft.Y - kRenameAbove, window.Y + kInsideWindow);
    return {window.X + place_.cellTopLeft.X, top};
}

bool CellMenuCommands::askDelete(int count, double right, double below) {
    if (c_.state.Settings.Record.SkipDeleteConfirm != 0) return true;
    const core::TwipsPoint at = place_.windowTopLeft + place_.cellTopLeft + core::TwipsPoint{right, below};
    c_.host.PlayExclamation();
    if (c_.question.ShowConfDelForm(capture_paste::clearSlotsQuestion(count), at)) {
        c_.state.DialogResult = 0;
        return true;
    }
    c_.host.Redraw();
    return false;
}

void CellMenuCommands::switchClipboardOrder() {
    core::ViewRecord& view = c_.state.Views.CurrentView;
    view.LatestFirst = view.LatestFirst == -1 ? 0 : -1;
    c_.host.SaveView();
    core::SettingsRecord& record = c_.state.Settings.Record;
    if (view.LatestFirst == record.StoredLatestFirst) {
        c_.frame.SetBusyPointer(false);
        return;
    }
    record.StoredLatestFirst = view.LatestFirst;
    c_.host.RefreshTopRowCells();
    c_.host.SaveSettings();
}

void CellMenuCommands::saveAs(CellRef cell) {
    if (c_.state.RequestCode == core::request_code::kSaveAsRestart) {
        c_.state.RequestCode = 0;
        c_.host.RestartSaveAsNumbering();
    }
    const QList<int> marked = markedCells(cell.grid);
    if (marked.size() <= 1) {
        c_.host.SaveClipAsFile(cell, !textLike());
        return;
    }
    core::SettingsRecord& record = c_.state.Settings.Record;
    if (record.BulkSaveRestart == 1) c_.host.RestartSaveAsNumbering();
    const quint8 suggestion = record.SaveAsSuggestion;
    if (!isSlot(cell) || suggestion != 2) record.SaveAsSuggestion = 1;
    bool first = true;
    for (const int k : marked) {
        c_.host.SaveClipAsDefaultType({cell.grid, k}, first);
        first = false;
        if (c_.state.DialogResult == core::dialog_result::kBulkSaveStopped) {
            c_.state.DialogResult = 0;
            break;
        }
    }
    record.SaveAsSuggestion = suggestion;
}

void CellMenuCommands::useForFFButton() {
    QString id = place_.clipId;
    id.remove(QLatin1Char(' '));
    core::SettingsRecord& record = c_.state.Settings.Record;
    record.FFFollowUpClip.fill(' ');
    const QByteArray bytes = id.toLatin1().left(int(record.FFFollowUpClip.size()));
    std::copy(bytes.begin(), bytes.end(), record.FFFollowUpClip.begin());
    record.FFFollowUp = 5;  // another clip or script follows the FF button's paste
    c_.host.SaveSettings();
    c_.state.Views.CurrentView.BFF = -1;
    c_.host.SaveView();
    {
        BulkChange busy(c_.frame, false);
        c_.state.DialogResult = core::dialog_result::kOptionsFromMainWindow;
        c_.host.ShowFFOptionsForm();
    }
    c_.state.DialogResult = 0;
}

void CellMenuCommands::viewInPictureBrowser(int cell) {
    endMarks();
    if (c_.pictures.IsOpen(core::PictureBrowser::SlideShow3)) {
        if (c_.pictures.SheetBrowserOpener() == core::SheetBrowserSource::MainWindow) {
            c_.pictures.Activate(core::PictureBrowser::SlideShow3);
            c_.pictures.GotoThisPic(cell);
            return;
        }
        // Open for the floating column: it opens again for the main window.
        c_.pictures.Unload(core::PictureBrowser::SlideShow3);
    }
    c_.pictures.ShowSheetBrowser({cell, place_.sheet.folders.SheetFolder, core::SheetBrowserSource::MainWindow});
}

void CellMenuCommands::clearRingSheet() {
    selectCells(CellGrid::Sheet, [](int) { return true; });
    const double right = sheet() == core::kDeletedSheet ? kQuestionRight : 0;
    if (!askDelete(c_.selection.MarkedCount(), right, kQuestionBelow)) {
        endMarks();
        return;
    }
    BulkChange busy(c_.frame, true);
    endMarks();
    core::StoreFolders folders = core::StoreFolders::from(core::storeRootsFor(c_.state), place_.sheet.folders);
    folders.clips.floatingColumnFolder = c_.column.FloatingColumnFolder();
    const core::FileFault fault = core::ClearRingSheet(c_.files, folders, sheet(), &c_.column);
    for (int k = 0; k < core::kSheetCellCount; ++k) {
        c_.cells.SetCellCaption({CellGrid::Sheet, k}, QString());
        c_.cells.SetCellBackColor({CellGrid::Sheet, k}, core::kSheetColor);
    }
    c_.host.FindRingPositions();
    if (!fault.ok()) c_.host.Redraw();
}

void CellMenuCommands::edit(CellRef cell) {
    BulkChange busy(c_.frame, false);
    QString kind = place_.shownClipKind;
    bool picture = place_.hasPicture;
    if (picture && place_.hasText) {
        const int choice = c_.host.ShowTextOrGraphic();
        if (choice == 2) {
            c_.state.DialogResult = 0;
            return;
        }
        if (choice == 1) {
            kind.clear();
            picture = false;
        }
    }
    if (picture) {
        c_.graphics.ShowEditPic(cell);
        return;
    }
    if (!isSlot(cell) && kind == QLatin1String("D")) {
        c_.host.ShowDateStamp(cell);
        return;
    }
    if (c_.editor.IsEditorOpen()) {
        c_.editor.SetControlsEnabled(false);
        c_.host.ShowMessage(QStringLiteral("Please save or cancel the current edit first"));
        c_.editor.SetControlsEnabled(true);
        c_.editor.ReturnToEditor(c_.state.Views.CurrentView.OnTop == -1);
        return;
    }
    core::ClipEditRequest request{cell, isSlot(cell), false, false};
    if (!isSlot(cell) && kind == QLatin1String("E")) {
        if (!capture_paste::EnsureClipKey(c_.state, c_.files, c_.sound, c_.protection,
                                          capture_paste::LogOnRoad::Editor)) {
            c_.state.DialogResult = 0;
            return;
        }
        request.EditClipEncrypted = true;
    }
    c_.editor.ShowEditClip(request);
    if (isSlot(cell)) c_.host.Redraw();
}

void CellMenuCommands::newClip(CellRef cell, const QString& command) {
    core::ClipEditRequest request{cell, false, false, is(command, cmd::NewScript)};
    if (is(command, cmd::NewEncryptedClip)) {
        if (!capture_paste::EnsureClipKey(c_.state, c_.files, c_.sound, c_.protection,
                                          capture_paste::LogOnRoad::NewEncryptedClip)) {
            c_.state.DialogResult = 0;
            return;
        }
        request.EditClipEncrypted = true;
    }
    BulkChange busy(c_.frame, false);
    if (c_.editor.IsEditorOpen()) {
        c_.editor.SetControlsEnabled(false);
        c_.host.ShowMessage(QStringLiteral("Please save or cancel the current edit first"));
        c_.editor.SetControlsEnabled(true);
        c_.editor.ReturnToEditor(c_.state.Views.CurrentView.OnTop == -1);
        return;
    }
    if (request.NewScript) c_.state.ResultText = QLatin1String(cmd::NewScript);
    c_.editor.ShowEditClip(request);
}

void CellMenuCommands::highlightRename(int cell) {
    const core::TwipsPoint window = place_.windowTopLeft;
    const bool onTop = c_.state.Views.CurrentView.OnTop == -1;
    if (onTop) c_.frame.SetTopMost(false);
    const RecolorAnswer answer = c_.host.ShowRecolor(window + place_.cellTopLeft);
    if (onTop) c_.frame.SetTopMost(true);
    c_.host.Redraw();
    BulkChange busy(c_.frame, true);
    const QList<int> marked = markedCells(CellGrid::Sheet);
    endMarks();
    core::ClipFiles clipFiles(c_.files);
    int number = 0;
    for (const int k : marked) {
        const CellRef ref{CellGrid::Sheet, k};
        const QString thumb = clipFile(ref, core::ClipPart::Description);
        if (answer.ChosenColor != 0) {
            clipFiles.WriteClipColor(thumb, answer.ChosenColor);
            c_.cells.SetCellBackColor(ref, answer.ChosenColor);
        }
        if (!answer.ResultText.isEmpty()) {
            const QString name = rootName(answer.ResultText, ++number);
            clipFiles.WriteClipDescription(thumb, name, c_.cells.CellBackColor(ref), core::TrailerWrite::InPlace);
            QString shown = name;
            while (shown.endsWith(QLatin1Char(' '))) shown.chop(1);
            c_.cells.SetCellCaption(ref, c_.cells.FitCellCaption(shown));
        }
    }
    c_.state.ResultText.clear();
}

void CellMenuCommands::renameCell(int cell) {
    const CellRef ref{CellGrid::Sheet, cell};
    const RenameTarget target = renameTarget(ref, place_.sheet.folders.SheetFolder, c_.cells.CellBackColor(ref));
    c_.host.ShowRename(target, renamePlace());
    const QString columnFolder =
        core::joinPath(place_.sheet.folders.ListsFolder, core::columnFolderName(sheet(), cell)) + QLatin1Char('/');
    if (place_.shownClipKind == QLatin1String("L") && c_.column.IsFloatingColumnOpen() &&
        core::sameFolder(place_.openColumnFolder, columnFolder)) {
        // The open column takes the new name and colour.
        c_.column.CloseFloatingColumn();
        c_.column.OpenFloatingColumn(columnFolder, core::columnFolderName(sheet(), cell) + QStringLiteral(".ini"),
                                     c_.cells.CellCaption(ref));
        c_.host.Redraw();
    }
}

void CellMenuCommands::renameSlot(int slot) {
    const CellRef ref{CellGrid::ClipboardSlots, slot};
    const RenameTarget target = renameTarget(ref, place_.sheet.folders.ClipsFolder, c_.cells.CellBackColor(ref));
    const core::TwipsPoint window = place_.windowTopLeft;
    c_.host.ShowRename(target, {window.X + place_.cellTopLeft.X + kInsideWindow, window.Y + kInsideWindow});
}

void CellMenuCommands::newFloatingColumn(int cell) {
    const CellRef ref{CellGrid::Sheet, cell};
    const RenameTarget target =
        renameTarget(ref, place_.sheet.folders.SheetFolder, c_.cells.CellBackColor(ref), true);
    c_.state.ResultText = QLatin1String(cmd::NewFloatingColumn);
    c_.host.ShowRename(target, renamePlace());
    c_.state.ResultText.clear();
    // The dialog made the column when the cell has a caption now.
    if (c_.cells.CellCaption(ref).isEmpty()) return;
    if (c_.column.IsFloatingColumnOpen()) c_.column.CloseFloatingColumn();
    const QString name = core::columnFolderName(sheet(), cell);
    const QString folder = core::joinPath(place_.sheet.folders.ListsFolder, name) + QLatin1Char('/');
    core::ensureFolder(c_.files, folder);
    const QString caption = c_.cells.CellCaption(ref);
    c_.host.Redraw();
    c_.column.OpenFloatingColumn(folder, name + QStringLiteral(".ini"),
                                 caption.isEmpty() ? QStringLiteral("Untitled") : caption);
}

void CellMenuCommands::cutOrCopy(CellRef cell, bool cut) {
    BulkChange busy(c_.frame, !isSlot(cell));
    c_.host.CutOrCopy(cell, cut);
    if (isColumn(cell)) {
        c_.host.ReloadList();
        return;
    }
    if (!cut || isSlot(cell)) return;
    if (ringSheet()) {
        std::vector<core::CellView> shown(core::kSheetCellCount);
        for (int k = 0; k < core::kSheetCellCount; ++k) {
            shown[std::size_t(k)] = {c_.cells.CellCaption({CellGrid::Sheet, k}),
                                     c_.cells.CellBackColor({CellGrid::Sheet, k})};
        }
        const std::vector<core::CellView> before = shown;
        core::StoreFolders folders =
            core::StoreFolders::from(core::storeRootsFor(c_.state), place_.sheet.folders);
        folders.clips.floatingColumnFolder = c_.column.FloatingColumnFolder();
        core::RingGapClosing(c_.files, folders, &c_.column).CloseGaps(sheet(), shown);
        for (int k = 0; k < core::kSheetCellCount; ++k) {
            if (shown[std::size_t(k)] == before[std::size_t(k)]) continue;
            c_.cells.SetCellCaption({CellGrid::Sheet, k}, shown[std::size_t(k)].caption);
            c_.cells.SetCellBackColor({CellGrid::Sheet, k}, shown[std::size_t(k)].backColor);
        }
    }
    c_.host.FindRingPositions();
}

void CellMenuCommands::deleteCells(int cell) {
    const core::SettingsRecord& record = c_.state.Settings.Record;
    if (record.NoRecycle != 0 || ringSheet()) {
        if (!askDelete(std::max(1, c_.selection.MarkedCount()), 0, kQuestionBelow)) return;
    }
    BulkChange busy(c_.frame, false);
    if (c_.host.DeleteSelection({CellGrid::Sheet, cell}) == 1) c_.host.RemoveBlank(cell);
}

void CellMenuCommands::deleteSlots(int slot) {
    if (c_.state.Settings.Record.NoRecycle != 0) {
        if (!askDelete(std::max(1, c_.selection.MarkedCount()), kQuestionRight, 0)) return;
    }
    BulkChange busy(c_.frame, false);
    c_.host.DeleteSelection({CellGrid::ClipboardSlots, slot});
}

// The floating column's verbs: the sheet's with the column's folder, numbering and codes; the
// column never closes a gap and re-reads its cells after a change.
void CellMenuCommands::columnCommand(CellRef cell, const QString& command) {
    const int c = cell.index;
    if (is(command, cmd::ViewInPictureBrowser)) {
        viewColumnClipInBrowser(c);
    } else if (is(command, cmd::HighlightRename)) {
        highlightRenameColumn();
    } else if (is(command, cmd::RenameHighlight)) {
        renameColumnCell(c);
    } else if (is(command, cmd::NewTextClip) || is(command, cmd::NewEncryptedClip) ||
               is(command, cmd::NewScript)) {
        newClip(cell, command);
    } else if (is(command, cmd::NewDateTimeClip)) {
        c_.host.ShowDateStamp(cell);
    } else if (is(command, cmd::NewGraphicClip)) {
        c_.graphics.ShowEditPic(cell);
    } else if (is(command, cmd::SortAToZ)) {
        c_.column.SetFloatingColumnRedrawFrozen(true);
        c_.host.SortColumnClips();
        c_.column.SetFloatingColumnRedrawFrozen(false);
    } else if (is(command, cmd::InsertBlankCell)) {
        c_.host.InsertColumnBlank(c);
    } else if (is(command, cmd::Paste)) {
        c_.host.PasteSelection(cell);
    } else if (is(command, cmd::Delete)) {
        deleteColumnCells(c);
    } else if (is(command, cmd::SelectAll)) {
        endMarks();
        c_.state.MarkedGrid = int(CellGrid::FloatingColumn);
        for (int k = 0; k < core::kColumnCells; ++k) {
            if (!columnCaption(k).isEmpty()) c_.selection.Mark({CellGrid::FloatingColumn, k});
        }
    } else if (is(command, cmd::CopyColumn)) {
        c_.host.CopyListColumn();
    } else if (is(command, cmd::PasteColumn)) {
        c_.host.PasteListColumn();
    }
    c_.host.Redraw();
}

void CellMenuCommands::viewColumnClipInBrowser(int cell) {
    endMarks();
    if (c_.pictures.IsOpen(core::PictureBrowser::SlideShow3)) {
        if (c_.pictures.SheetBrowserOpener() == core::SheetBrowserSource::FloatingColumn) {
            c_.pictures.Activate(core::PictureBrowser::SlideShow3);
            c_.pictures.GotoThisPic(cell);
            return;
        }
        c_.pictures.Unload(core::PictureBrowser::SlideShow3);
    }
    c_.pictures.ShowSheetBrowser({cell, place_.columnFolder, core::SheetBrowserSource::FloatingColumn});
}

// Recolor over the column: the marked cells take the colour and the numbered names.
void CellMenuCommands::highlightRenameColumn() {
    const RecolorAnswer answer = c_.host.ShowRecolor(place_.windowTopLeft + place_.cellTopLeft);
    const QList<int> marked = markedCells(CellGrid::FloatingColumn);
    QList<core::ColorRef> colours;
    for (const int k : marked) colours.append(c_.selection.marks().Mark[std::size_t(k)].SavedBackColor);
    endMarks();
    core::ClipFiles clipFiles(c_.files);
    int number = 0;
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QString thumb = clipFile({CellGrid::FloatingColumn, marked[i]}, core::ClipPart::Description);
        core::ColorRef colour = colours[i];
        if (answer.ChosenColor != 0) {
            clipFiles.WriteClipColor(thumb, answer.ChosenColor);
            colour = answer.ChosenColor;
        }
        if (!answer.ResultText.isEmpty())
            clipFiles.WriteClipDescription(thumb, rootName(answer.ResultText, ++number), colour,
                                           core::TrailerWrite::InPlace);
    }
    c_.state.ResultText.clear();
    c_.host.ReloadList();
}

void CellMenuCommands::renameColumnCell(int cell) {
    const CellRef ref{CellGrid::FloatingColumn, cell};
    core::ColorRef colour = place_.columnColors.value(cell, core::kWhite);
    if (colour == kPreviewColour) colour = c_.selection.marks().LastShownCell.SavedBackColor;
    c_.host.ShowRename(renameTarget(ref, place_.columnFolder, colour), renamePlace());
    c_.host.ReloadList();
}

// The emptied cells stay where they are: the column never closes a gap.
void CellMenuCommands::deleteColumnCells(int cell) {
    if (c_.state.Settings.Record.NoRecycle != 0) {
        if (!askDelete(std::max(1, c_.selection.MarkedCount()), 0, kQuestionBelow)) return;
    }
    c_.host.DeleteSelection({CellGrid::FloatingColumn, cell});
    c_.host.ReloadList();
}

}  // namespace ovanta::main_window
