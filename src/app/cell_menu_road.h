#pragma once

#include <functional>
#include <memory>

#include "app/cell_menu_work.h"
#include "core/store/clip_moves.h"
#include "main_window/cell_menu_commands.h"
#include "main_window/clip_menu_items.h"
#include "main_window/floating_column.h"
#include "main_window/shown_clip.h"
#include "menus_options/menuclips.h"

namespace ovanta::core {
struct AppState;
class ClipMoves;
class ClipRings;
class ColorChoosers;
class SheetCopy;
class LookEnvironment;
class PreviewPort;
class ViewSaverPort;
class Sounds;
}  // namespace ovanta::core

namespace ovanta::platform {
class FileSystem;
class MessageBox;
class Sound;
}  // namespace ovanta::platform

namespace ovanta::main_window {
class BulkPasteRun;
class CellPaste;
class ClipNaming;
class ConfirmationDialogs;
class EditCommands;
class EditWindowPort;
class FloatingColumn;
class Preview;
}  // namespace ovanta::main_window

namespace ovanta::app {

// What the road works with; the store's parts are made once start-up settled the folders.
struct CellMenuParts {
    core::AppState& app;
    core::LookEnvironment& look;
    platform::FileSystem& files;
    platform::MessageBox& messages;
    platform::Sound& sound;
    core::Sounds& sounds;
    main_window::CellPaste& paste;
    main_window::EditWindowPort& mainWindow;
    core::ViewSaverPort& views;
    main_window::Preview& preview;
    core::FloatingColumnPort& column;
    main_window::ConfirmationDialogs& confirmations;
    // The windows the commands open.
    core::TextEditorPort& editor;
    core::GraphicsEditorPort& graphics;
    core::PictureBrowserPort& pictures;
    core::ProtectionPort& protection;
    std::unique_ptr<core::ClipMoves>& moves;
    std::unique_ptr<core::ClipRings>& rings;
    std::unique_ptr<core::ColorChoosers>& colors;
    std::unique_ptr<main_window::EditCommands>& edit;
    // Split, join, the date stamp and Save As.
    CellMenuWork& work;
    std::function<void(const core::MoveResult&)> showMoveResult;
    std::function<void()> saveSettings;
    std::function<bool()> refreshTopRowCells;
    // The floating column, whose cells open the same menu, and its column copy buffer.
    main_window::FloatingColumn& list;
    std::unique_ptr<core::SheetCopy>& sheetCopy;
    // The bulk paste of the marked cells.
    main_window::BulkPasteRun& bulkPaste;
};

// The clip context menu of the main window's cells: a right click (or the M key) prepares the
// items from the cell's facts, shows Menuclips at the pointer and hands its answer to the cell
// commands. It answers the menu's and the commands' questions from the assembled program.
class CellMenuRoad : public main_window::CellMenuHost, public menus_options::MenuclipsHost {
public:
    explicit CellMenuRoad(CellMenuParts parts);
    ~CellMenuRoad() override;

    // The menu for the cell and its command; true when the click goes on as the paste road.
    bool Open(core::CellRef cell);
    // A floating-column cell's menu over the column, and a verb of the column's keys.
    bool OpenColumnMenu(int cell);
    void RunColumnVerb(int cell, const QString& verb);
    // The facts the items are prepared from.
    main_window::CellMenuFacts facts(core::CellRef cell);
    menus_options::MenuclipsShow& shower() { return shower_; }

    // MenuclipsHost
    core::TwipsBox OwnerGeometry(core::GridWindow owner) override;
    void RequestTip(const core::TipAsk& ask) override;
    void StopTips() override;

    // CellMenuHost
    void SplitClip(const QString& clipFile, const QString& thumbFile) override;
    void JoinClips(core::CellGrid grid) override;
    void PasteToTarget(int how) override;
    void ClearClipboardSlots(int slot) override;
    void CutOrCopy(core::CellRef cell, bool cut) override;
    void PasteSelection(core::CellRef cell) override;
    int DeleteSelection(core::CellRef cell) override;
    void FindRingPositions() override;
    void SortSelectedClips() override;
    void InsertBlank(int cell) override;
    void RemoveBlank(int cell) override;
    void InsertColumnBlank(int cell) override;
    void CopyListColumn() override;
    void PasteListColumn() override;
    void SortColumnClips() override;
    void ReloadList() override;
    bool RefreshTopRowCells() override;
    void SaveSettings() override;
    void SaveView() override;
    void SaveClipAsFile(core::CellRef cell, bool askType) override;
    void SaveClipAsDefaultType(core::CellRef cell, bool firstFile) override;
    void RestartSaveAsNumbering() override;
    std::optional<main_window::RenameOutcome> ShowRename(const main_window::RenameTarget& target,
                                                         core::TwipsPoint topLeft) override;
    main_window::RecolorAnswer ShowRecolor(core::TwipsPoint topLeft) override;
    int ShowTextOrGraphic() override;
    void ShowFFOptionsForm() override;
    void ShowDateStamp(core::CellRef cell) override;
    void ShowMessage(const QString& text) override;
    void PlayExclamation() override;
    void Redraw() override;

private:
    main_window::CellMenuPlace place(core::CellRef cell, const main_window::ShownClip& shown);
    main_window::ShownClip shownClip(core::CellRef cell);
    QList<core::MoveEntry> selectionEntries(core::CellRef cell, bool withColours);
    core::MoveContext moveContext() const;
    core::MonitorInfo mainMonitor() const;
    core::MonitorInfo ownerMonitor() const;
    // The main window's frame in screen twips.
    core::TwipsBox windowBox() const;
    main_window::ClipNaming& naming();
    // What the menus of both grids know of the shown clip and the program.
    main_window::CellMenuFacts clipFacts(const main_window::ShownClip& shown);
    main_window::CellMenuFacts columnFacts(int cell, const main_window::ShownClip& shown);
    main_window::CellMenuPlace columnPlace(int cell, const main_window::ShownClip& shown);
    main_window::ShownClip columnShownClip(int cell);
    QList<core::MoveEntry> columnEntries(int cell, bool withColours);
    // The column's folder told to the store's parts that work on it.
    QString columnFolder();

    CellMenuParts p_;
    main_window::CellMenuCommands commands_;
    menus_options::MenuclipsShow shower_;
    std::unique_ptr<main_window::ClipNaming> naming_;
    // The dialogs of the verb running now stand over the floating column.
    bool forColumn_ = false;
};

// The floating column's way to the road, which the program makes after the column.
class ColumnMenuOfProgram : public main_window::ColumnCellMenu {
public:
    explicit ColumnMenuOfProgram(std::unique_ptr<CellMenuRoad>& road) : road_(road) {}
    bool OpenColumnMenu(int cell) override { return road_ && road_->OpenColumnMenu(cell); }
    void RunColumnVerb(int cell, const QString& verb) override {
        if (road_) road_->RunColumnVerb(cell, verb);
    }

private:
    std::unique_ptr<CellMenuRoad>& road_;
};

}  // namespace ovanta::app
