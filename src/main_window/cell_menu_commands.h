#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

#include "core/ports/port_types.h"
#include "main_window/blank_cells.h"
#include "main_window/rename_rules.h"

namespace ovanta::core {
struct AppState;
class CellCaptionsPort;
class DeleteConfirmationPort;
class FloatingColumnPort;
class MainWindowFramePort;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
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
inline constexpr auto SwitchClipboardOrder = "switch clipboard order";
inline constexpr auto ClearClipboardSlots = "clear the clipboard slots";
}  // namespace menu_command

// What became of the click that opened the menu.
enum class MenuOutcome {
    Done,       // the command is carried out; the click ends
    PasteRoad,  // a paste mode is set for this click: the click goes on as the paste road
};

// The editors and windows a command opens for the clicked clip. SelectedClip and
// CurrentClipKind are set on the AppState before each call.
enum class EditorKind { Text, EncryptedText, Script };

// What the cell commands hand to the other windows and subsystems: the engine's multi-clip
// operations, the clip store's transfers, the dialogs and the windows of later subsystems.
class CellMenuHost {
public:
    virtual ~CellMenuHost() = default;

    // The engine's multi-clip operations.
    virtual void SplitClip(const QString& clipFile, const QString& thumbFile) = 0;
    virtual void JoinClips(core::CellGrid grid) = 0;
    // Bulk paste: 1 shows its options first, 2 uses the last ones.
    virtual void PasteToTarget(int how) = 0;
    // The used slots deleted, asking first under `slot`.
    virtual void ClearClipboardSlots(int slot) = 0;

    // The Edit commands on the marked cells of the grid, or on `cell` alone.
    virtual void CutOrCopy(core::CellRef cell, bool cut) = 0;
    virtual void PasteSelection(core::CellRef cell) = 0;
    virtual void DeleteSelection(core::CellRef cell) = 0;
    // The marked sheet cells in alphabetical order of their captions; the sheet loaded again.
    virtual void SortSelectedClips() = 0;
    // The used slots' files and captions in reverse order; false when they could not move.
    virtual bool RefreshTopRowCells() = 0;
    virtual void SaveSettings() = 0;
    virtual void SaveView() = 0;

    // Save As of one clip (askType: the picture file type is asked), or of one clip of a
    // bulk run; false when a bulk run stops there.
    virtual void SaveClipAsFile(core::CellRef cell, bool askType) = 0;
    virtual bool SaveClipAsDefaultType(core::CellRef cell, bool firstFile) = 0;
    // The numbered save-as name starts again.
    virtual void RestartSaveAsNumbering() = 0;

    // The small dialogs.
    virtual std::optional<RenameOutcome> ShowRename(const RenameTarget& target, QPointF topLeft) = 0;
    virtual RecolorAnswer ShowRecolor(QPointF topLeft) = 0;
    // TextOrGraphic: 0 the picture, 1 the text, 2 cancel.
    virtual int ShowTextOrGraphic() = 0;
    virtual void ShowFFOptionsForm() = 0;
    virtual void ShowMessage(const QString& text) = 0;  // style 48
    virtual void PlayExclamation() = 0;

    // The windows of the clip editors and browsers.
    virtual bool IsClipEditorOpen() = 0;
    // "Please save or cancel the current edit first", and the open editor to the front.
    virtual void RefuseSecondEdit() = 0;
    virtual void EditClip(EditorKind kind, bool fromSlot) = 0;
    virtual void EditPic() = 0;
    virtual void ShowDateStamp() = 0;
    // False when the user cancelled the log-on an encrypted clip needs.
    virtual bool LogOn() = 0;
    virtual void ViewInPictureBrowser(int cell) = 0;
    virtual void OpenFloatingColumn(const QString& folder, const QString& iniName, const QString& title) = 0;
    virtual void Redraw() = 0;
};

// Where the shown cells lie and what the menu knew of the clicked one.
struct CellMenuPlace {
    SheetPlace sheet;            // the shown sheet and its folders
    int lastSlotIndex = -1;      // LastSlotIndex
    QString shownClipKind;       // ShownClipKind of the clicked cell: "D", "E", "L" or ""
    bool hasPicture = false;     // ShownClipHasPicture
    bool hasText = false;        // ShownClipHasText
    QPointF windowTopLeft;       // the main window's top-left corner, screen twips
    QPointF cellTopLeft;         // the clicked cell's top-left within the grid, twips
};

// The commands of the clip context menu on the main window's cells: the menu's answer compared
// with the command texts and carried out on the clicked cell.
class CellMenuCommands {
public:
    CellMenuCommands(core::AppState& state, platform::FileSystem& files, CellPaste& paste,
                     CellSelection& selection, core::MainWindowFramePort& frame, core::CellCaptionsPort& cells,
                     core::FloatingColumnPort& column, core::DeleteConfirmationPort& confirm,
                     CellMenuHost& host);

    // The facts of the click, before Run.
    void setPlace(const CellMenuPlace& place) { place_ = place; }
    const CellMenuPlace& place() const { return place_; }

    // Carries out the menu's answer on the clicked cell; any text that names no command, also an
    // empty one, does nothing.
    MenuOutcome Run(core::CellRef cell, const QString& answer);

private:
    core::AppState& state_;
    platform::FileSystem& files_;
    CellPaste& paste_;
    CellSelection& selection_;
    core::MainWindowFramePort& frame_;
    core::CellCaptionsPort& cells_;
    core::FloatingColumnPort& column_;
    core::DeleteConfirmationPort& confirm_;
    CellMenuHost& host_;
    CellMenuPlace place_;
};

}  // namespace ovanta::main_window
