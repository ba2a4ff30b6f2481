#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "core/formats/twips.h"
#include "core/ports/port_types.h"
#include "core/store/clip_store_paths.h"
#include "main_window/blank_cells.h"
#include "main_window/rename_rules.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class DeleteConfirmationPort;
class FloatingColumnPort;
class GraphicsEditorPort;
class MainWindowFramePort;
class PictureBrowserPort;
class ProtectionPort;
class TextEditorPort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class Sound;
}

namespace ovanta::main_window {

class CellPaste;
class CellSelection;

// The texts the clip context menu answers with (lower case, leading blanks and the first "&"
// removed), which the cell commands compare.
namespace menu_command {
inline constexpr auto SplitClip = "split clip";
inline constexpr auto NewFloatingColumn = "new floating column";
inline constexpr auto Combine = "combine";
inline constexpr auto PasteToHtmlEditor = "paste to html editor";
inline constexpr auto SaveAs = "save as....";
inline constexpr auto PasteToDosWindow = "paste to dos window";
inline constexpr auto PastePlainText = "paste plain text";
inline constexpr auto PasteInUpperCase = "paste in upper case";
inline constexpr auto PasteInLowerCase = "paste in lower case";
inline constexpr auto PasteInProperCase = "paste in proper case";
inline constexpr auto PasteAndTypeDown = "paste and type down";
inline constexpr auto PasteAndTypeEnter = "paste and type enter";
inline constexpr auto PasteAndTypeEnterTwice = "paste and type enter * 2";
inline constexpr auto PasteAndTypeTab = "paste and type tab";
inline constexpr auto PasteAndTypeSpace = "paste and type space";
inline constexpr auto UseForFFButtonAction = "use for ff button action";
inline constexpr auto ViewInPictureBrowser = "view in picture browser";
inline constexpr auto ClearHistorySheet = "clear history sheet";
inline constexpr auto ClearDeletedClips = "clear deleted clips";
inline constexpr auto BulkPasteShowOptions = "bulk paste (show options)";
inline constexpr auto BulkPasteLastOptions = "bulk paste (last options)";
inline constexpr auto Edit = "edit";
inline constexpr auto HighlightRename = "highlight / rename";
inline constexpr auto RenameHighlight = "rename / highlight";
inline constexpr auto NewTextClip = "new text clip";
inline constexpr auto NewEncryptedClip = "new encrypted clip";
inline constexpr auto NewScript = "new script";
inline constexpr auto NewDateTimeClip = "new date/time clip";
inline constexpr auto NewGraphicClip = "new graphic clip";
inline constexpr auto SortAToZ = "sort a to z";
inline constexpr auto InsertBlankCell = "insert blank cell";
inline constexpr auto Cut = "cut";
inline constexpr auto Copy = "copy";
inline constexpr auto Paste = "paste";
inline constexpr auto Delete = "delete";
inline constexpr auto SelectColumn = "select column";
inline constexpr auto SelectAll = "select all";
inline constexpr auto CopyColumn = "copy column";
inline constexpr auto PasteColumn = "paste column";
inline constexpr auto SwitchClipboardOrder = "switch clipboard order";
inline constexpr auto ClearClipboardSlots = "clear the clipboard slots";
}  // namespace menu_command

// What became of the click that opened the menu.
enum class MenuOutcome {
    Done,       // the command is carried out; the click ends
    PasteRoad,  // a paste mode is set for this click: the click goes on as the paste road
};

// What the cell commands hand to the main window and to the parts it assembles: the engine's
// multi-clip operations, the cell copy buffer, the save-as road and the small dialogs.
class CellMenuHost {
public:
    virtual ~CellMenuHost() = default;

    // The engine's multi-clip operations.
    virtual void SplitClip(const QString& clipFile, const QString& thumbFile) = 0;
    virtual void JoinClips(core::CellGrid grid) = 0;
    // Bulk paste: 1 shows its options first, 2 uses the last ones.
    virtual void PasteToTarget(int how) = 0;
    // The used slots marked and deleted, asking first under `slot`.
    virtual void ClearClipboardSlots(int slot) = 0;

    // The cell copy buffer on the marked cells of the cell's grid, or on the cell alone (MoveList
    // with the cells' saved colours): HoldSelection, a cut taking the originals away. The marks end.
    virtual void CutOrCopy(core::CellRef cell, bool cut) = 0;
    // The held clips into the shown sheet at the cell (into the history's order there).
    virtual void PasteSelection(core::CellRef cell) = 0;
    // DeleteSelectedClips on the marked cells, or the cell alone; how many clips went.
    virtual int DeleteSelection(core::CellRef cell) = 0;
    // Where the two rings write next, found again after their sheets changed.
    virtual void FindRingPositions() = 0;
    // SortSelectedClips on the marked sheet cells, the sheet loaded again and the paste letters
    // redrawn.
    virtual void SortSelectedClips() = 0;
    // Edit.InsertBlank (DialogResult 18 when the sheet is full) and Edit.RemoveBlank.
    virtual void InsertBlank(int cell) = 0;
    virtual void RemoveBlank(int cell) = 0;
    // The floating column's own: its insert-blank (no message), the column copy buffer, its
    // sort and its re-reading (List.ReloadList).
    virtual void InsertColumnBlank(int cell) = 0;
    virtual void CopyListColumn() = 0;
    virtual void PasteListColumn() = 0;
    virtual void SortColumnClips() = 0;
    virtual void ReloadList() = 0;
    // The used slots' files and captions in reverse order; false when they could not move.
    virtual bool RefreshTopRowCells() = 0;
    virtual void SaveSettings() = 0;
    virtual void SaveView() = 0;

    // Save As of one clip (askType: the picture file type is asked), or one clip of a bulk run,
    // which leaves DialogResult 76 when the run stops there.
    virtual void SaveClipAsFile(core::CellRef cell, bool askType) = 0;
    virtual void SaveClipAsDefaultType(core::CellRef cell, bool firstFile) = 0;
    // The numbered save-as name emptied, so that numbering starts again.
    virtual void RestartSaveAsNumbering() = 0;

    // The small dialogs, at their places in screen twips.
    virtual std::optional<RenameOutcome> ShowRename(const RenameTarget& target, core::TwipsPoint topLeft) = 0;
    virtual RecolorAnswer ShowRecolor(core::TwipsPoint topLeft) = 0;
    // TextOrGraphic: 0 the picture, 1 the text, 2 cancel.
    virtual int ShowTextOrGraphic() = 0;
    // FFOptionsForm; DialogResult tells it its opener (37, the main window).
    virtual void ShowFFOptionsForm() = 0;
    // DateStamp for the clip of the cell, or a new one in an empty cell.
    virtual void ShowDateStamp(core::CellRef cell) = 0;
    virtual void ShowMessage(const QString& text) = 0;  // style 48
    virtual void PlayExclamation() = 0;
    virtual void Redraw() = 0;
};

// The program's parts the commands work with.
struct CellMenuContext {
    core::AppState& state;
    platform::FileSystem& files;
    platform::Sound& sound;
    CellPaste& paste;
    CellSelection& selection;
    core::MainWindowFramePort& frame;
    core::CellCaptionsPort& cells;
    core::FloatingColumnPort& column;
    core::DeleteConfirmationPort& question;
    core::TextEditorPort& editor;
    core::GraphicsEditorPort& graphics;
    core::PictureBrowserPort& pictures;
    core::ProtectionPort& protection;
    CellMenuHost& host;
};

// Where the shown cells lie and what the hover knew of the clicked one.
struct CellMenuPlace {
    SheetPlace sheet;             // the shown sheet (ViewRecord.Sheet) and its folders
    QString listIniFolder;        // the floating columns' window files
    QString openColumnFolder;     // FloatingColumnFolder while a column is open
    int lastSlotIndex = -1;       // LastSlotIndex
    QString shownClipKind;        // ShownClipKind of the clicked cell: "D", "E", "L" or ""
    bool hasPicture = false;      // ShownClipHasPicture
    bool hasText = false;         // ShownClipHasText
    QString clipId;               // the preview's clip identifier (Viewer.ClipNoCaption)
    core::TwipsPoint windowTopLeft;  // the cell's window's top-left corner on the screen
    core::TwipsPoint cellTopLeft;    // the clicked cell's top-left within the window
    // A floating-column cell: the column's folder and its 62 cells as shown.
    QString columnFolder;
    QStringList columnCaptions;
    QList<core::ColorRef> columnColors;
};

// The commands of the clip context menu on the main window's cells: the menu's answer compared
// with the command texts and carried out on the clicked cell.
class CellMenuCommands {
public:
    explicit CellMenuCommands(CellMenuContext context) : c_(context) {}

    // The facts of the click, before Run.
    void setPlace(const CellMenuPlace& place) { place_ = place; }
    const CellMenuPlace& place() const { return place_; }

    // Carries out the menu's answer (ResultText) on the clicked cell; any text that names no
    // command, also an empty one, does nothing.
    MenuOutcome Run(core::CellRef cell, const QString& answer);

private:
    void sheetCommand(core::CellRef cell, const QString& command);
    void columnCommand(core::CellRef cell, const QString& command);
    void viewColumnClipInBrowser(int cell);
    void highlightRenameColumn();
    void renameColumnCell(int cell);
    void deleteColumnCells(int cell);
    QString columnCaption(int cell) const { return place_.columnCaptions.value(cell); }
    void slotCommand(core::CellRef cell, const QString& command);
    void saveAs(core::CellRef cell);
    void useForFFButton();
    void viewInPictureBrowser(int cell);
    void clearRingSheet();
    void edit(core::CellRef cell);
    void highlightRename(int cell);
    void renameCell(int cell);
    void renameSlot(int slot);
    void newFloatingColumn(int cell);
    void newClip(core::CellRef cell, const QString& command);
    void cutOrCopy(core::CellRef cell, bool cut);
    void deleteCells(int cell);
    void deleteSlots(int slot);
    void switchClipboardOrder();
    void selectCells(core::CellGrid grid, const std::function<bool(int)>& take);
    void endMarks();
    // The delete question at this offset from the clicked cell (twips); true to go on.
    bool askDelete(int count, double right, double below);
    QList<int> markedCells(core::CellGrid grid) const;
    QString clipFile(core::CellRef cell, core::ClipPart part) const;
    core::TwipsPoint renamePlace() const;
    bool textLike() const;
    int sheet() const { return place_.sheet.sheet; }
    bool ringSheet() const;

    CellMenuContext c_;
    CellMenuPlace place_;
};

}  // namespace ovanta::main_window
