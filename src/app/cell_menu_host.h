#pragma once

#include <functional>
#include <memory>

#include "core/store/clip_saver.h"
#include "core/store/store_folders.h"
#include "main_window/cell_menu_commands.h"
#include "main_window/rename_dialogs.h"

namespace ovanta::core {
class ClipboardSlots;
class ClipMoves;
class ClipRings;
class ColorChoosers;
class LookEnvironment;
class MenusOptionsPort;
class NumberedNames;
class OwnClipboardMarker;
class PreviewPort;
class Sounds;
}  // namespace ovanta::core
namespace ovanta::platform {
class FileDialogs;
class MessageBox;
}  // namespace ovanta::platform
namespace ovanta::main_window {
class ConfirmationDialogs;
class EditCommands;
class EditWindowPort;
}  // namespace ovanta::main_window

namespace ovanta::app {

// What the clip context menu's commands still hand to windows that are not built: the split and
// join of the Copy menu's road and the date and time stamp dialog.
class CellMenuStillToBuild {
public:
    virtual ~CellMenuStillToBuild() = default;
    virtual void SplitClip(const QString& clipFile, const QString& thumbFile) = 0;
    virtual void JoinClips(core::CellGrid grid) = 0;
    virtual void ShowDateStamp(core::CellRef cell) = 0;
};

// The parts of the program the commands reach. The store's parts are made once start-up has
// settled the folders; until then the commands that need them do nothing.
struct CellMenuParts {
    core::AppState& state;
    platform::FileSystem& files;
    platform::FileDialogs& fileDialogs;
    platform::MessageBox& messages;
    core::Sounds& sounds;
    core::LookEnvironment& look;
    main_window::EditWindowPort& window;
    core::PreviewPort& preview;
    core::FloatingColumnPort& column;
    main_window::ConfirmationDialogs& confirmations;
    core::MenusOptionsPort& menus;
    core::NumberedNames& numberedNames;
    const std::unique_ptr<core::ClipMoves>& moves;
    const std::unique_ptr<core::ClipRings>& rings;
    const std::unique_ptr<core::ClipboardSlots>& slotRow;
    core::OwnClipboardMarker& marker;
    const std::unique_ptr<core::ColorChoosers>& colors;
    const std::unique_ptr<main_window::EditCommands>& edit;
    CellMenuStillToBuild& stillToBuild;
    // The program's one way of showing what a move changed, and its move context.
    std::function<void(const core::MoveResult&)> showMoveResult;
    std::function<core::MoveContext()> moveContext;
    std::function<bool()> refreshTopRowCells;
    std::function<void()> saveSettings;
    std::function<void()> saveView;

    // Every member by name, for the check that none is left unset.
    template <class Visit>
    void forEach(Visit&& visit) const {
        visit("showMoveResult", showMoveResult);
        visit("moveContext", moveContext);
        visit("refreshTopRowCells", refreshTopRowCells);
        visit("saveSettings", saveSettings);
        visit("saveView", saveView);
    }
};

// The cell commands' host in the running program.
class CellMenuHostOfProgram : public main_window::CellMenuHost {
public:
    explicit CellMenuHostOfProgram(CellMenuParts parts);
    CellMenuParts& parts() { return p_; }

    void SplitClip(const QString& clipFile, const QString& thumbFile) override;
    void JoinClips(core::CellGrid grid) override;
    void PasteToTarget(int how) override;
    void ClearClipboardSlots(int slot) override;
    void HoldSelection(const QList<core::MoveEntry>& clips, bool cut) override;
    void PasteSelection(core::CellRef cell) override;
    int DeleteSelectedClips(const QList<core::MoveEntry>& clips) override;
    void FindRingPositions() override;
    void SortSelectedClips() override;
    void InsertBlank(int cell) override;
    void RemoveBlank(int cell) override;
    bool RefreshTopRowCells() override;
    void SaveSettings() override;
    void SaveView() override;
    void SaveClipAsFile(core::CellRef cell, bool askType) override;
    void SaveClipAsDefaultType(core::CellRef cell, bool firstFile) override;
    void RestartSaveAsNumbering() override;
    std::optional<main_window::RenameOutcome> ShowRename(const main_window::RenameTarget& target,
                                                         QPointF topLeft) override;
    main_window::RecolorAnswer ShowRecolor(QPointF topLeft) override;
    int ShowTextOrGraphic() override;
    void ShowFFOptionsForm() override;
    void ShowDateStamp(core::CellRef cell) override;
    void ShowMessage(const QString& text) override;
    void PlayExclamation() override;
    void Redraw() override;

private:
    core::StoreFolders shownFolders() const;
    main_window::ClipNaming naming();
    // The clip's files and the name its cell shows, for a save.
    core::ClipToSave clipToSave(core::CellRef cell);
    core::SaveAsSuggestion suggestion() const;

    CellMenuParts p_;
    // Kept for the run of a bulk save, whose files after the first go into its folder.
    core::ClipSaver saver_;
};

}  // namespace ovanta::app
