#pragma once

#include "menus_options/menu_window.h"

namespace ovanta::menus_options {

// Where the keyboard marker stands: the entry of the position map at ViewRecord.MarkerCell.
enum class MarkerCellKind {
    None,       // no cell at that position
    Slot,       // a clipboard slot
    SheetCell,  // a cell of the sheet on screen
};

// What the Edit menu's greying looks at, read once when it opens.
struct EditMenuFacts {
    int markedCount = 0;     // MarkedCount
    int keyboardMethod = 0;  // ViewRecord.Keyboard
    MarkerCellKind markerCell = MarkerCellKind::None;
    bool markerCellHasClip = false;  // the marker's cell shows a caption
    int sheet = 0;                   // ViewRecord.Sheet
    bool cellsWaiting = false;       // the cell copy buffer holds cut or copied cells
    bool searchActive = false;       // FindState.Active
    int lastSlotIndex = -1;          // LastSlotIndex: -1 when no slot is used
    bool bulkOptionsChosen = false;  // BulkPasteSettings.Chosen
};

// Cut, Copy and Delete: marked cells, or the keyboard marker on a cell that holds a clip.
bool editRuleA(const EditMenuFacts& facts);
// Paste: the keyboard marker on an empty cell of a kept sheet, with cells cut or copied.
bool editRuleB(const EditMenuFacts& facts);

// What the Edit menu asks of the main window: the facts of its greying, and its Edit commands.
class EditMenuHost {
public:
    virtual ~EditMenuHost() = default;
    virtual EditMenuFacts Facts() = 0;
    // The clip preview hidden; a cell number being typed dropped, with its jump box.
    virtual void HideViewer() = 0;
    virtual void DropCellJump() = 0;

    virtual void MenuEditCut() = 0;
    virtual void MenuEditCopy() = 0;
    virtual void MenuEditPaste() = 0;
    virtual void MenuEditFind() = 0;
    virtual void MenuEditFindNext() = 0;
    // Select All on the sheet's cells (CurrentClipKind 2).
    virtual void MenuEditSelectAll() = 0;
    virtual void MenuEditDelete() = 0;
    virtual void MenuEditClearYellow() = 0;
    virtual void MenuEditBulk1() = 0;
    virtual void MenuEditBulk2() = 0;
};

inline constexpr int kEditMenuItems = 10;

std::vector<MenuItem> editMenuItems();

// NewMenuEdit: the cell commands, greyed once at opening by the selection, the marker, the
// search and the slots. Every item closes it; either button runs an item.
class EditMenu : public MenuWindow {
    Q_OBJECT
public:
    EditMenu(MenuWindowServices services, EditMenuHost& host, QWidget* parent = nullptr);

    // The greying, then the first enabled item highlighted.
    void Setup();
    void Clicked(int index, int button) override;
    void keyDown(int keyCode, int shift) override;
    bool ignoreKeys() const { return ignoreKeys_; }

protected:
    void menuKey(int keyCode, int shift) override;
    bool rightClickRuns() const override { return true; }

private:
    EditMenuHost& host_;
    // Set after Find and the bulk pastes: Enter and the letters do nothing any more.
    bool ignoreKeys_ = false;
};

}  // namespace ovanta::menus_options
