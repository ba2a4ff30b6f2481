#include "menus_options/edit_menu.h"

#include <cstring>

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kMarkerMethod = 1;  // arrow keys and Enter
constexpr int kFindItem = 3;
constexpr int kFindNextItem = 4;
constexpr int kBulkChooseItem = 8;
constexpr int kBulkLastItem = 9;
// The letters of items 0..9.
constexpr char kLetters[] = "COPFNSDYBU";
}  // namespace

bool editRuleA(const EditMenuFacts& facts) {
    if (facts.markedCount > 0) return true;
    return facts.keyboardMethod == kMarkerMethod && facts.markerCell != MarkerCellKind::None &&
           facts.markerCellHasClip;
}

bool editRuleB(const EditMenuFacts& facts) {
    if (facts.keyboardMethod != kMarkerMethod || facts.markerCell != MarkerCellKind::SheetCell) return false;
    if (facts.sheet == core::kDeletedSheet || facts.sheet == core::kHistorySheet) return false;
    return facts.cellsWaiting && !facts.markerCellHasClip;
}

std::vector<MenuItem> editMenuItems() {
    return {
        menuRow(QStringLiteral("Cut"), QStringLiteral("Ctrl+X")),
        menuRow(QStringLiteral("C&opy"), QStringLiteral("Ctrl+C")),
        menuRow(QStringLiteral("Paste"), QStringLiteral("Ctrl+V")),
        menuRow(QStringLiteral("Find"), QStringLiteral("Ctrl+F")),
        menuRow(QStringLiteral("Find &Next"), QStringLiteral("F3")),
        menuRow(QStringLiteral("Select All"), QStringLiteral("Ctrl+A")),
        menuRow(QStringLiteral("Delete Selected Clips"), QStringLiteral("Del")),
        menuRow(QStringLiteral("Clear &Yellow Cells"), QStringLiteral("Shift+Del")),
        menuRow(QStringLiteral("Bulk Paste (Choose Options)")),
        menuRow(QStringLiteral("B&ulk Paste (Last Options)"), QStringLiteral("F2")),
    };
}

EditMenu::EditMenu(MenuWindowServices services, EditMenuHost& host, QWidget* parent)
    : MenuWindow(2, editMenuItems(), services, parent), host_(host) {
    setObjectName(QStringLiteral("NewMenuEdit"));
    setHelpLine(QStringLiteral("Bulk paste applies to the yellow cells."));
}

void EditMenu::Setup() {
    const EditMenuFacts facts = host_.Facts();
    if (facts.keyboardMethod == kMarkerMethod) services().state.SwallowKeyPress = true;
    host_.HideViewer();
    host_.DropCellJump();
    model().setEnabled(kFindNextItem, facts.searchActive);
    const bool slotsUsed = facts.lastSlotIndex >= 0;
    model().setEnabled(7, slotsUsed);
    model().setEnabled(kBulkChooseItem, slotsUsed);
    model().setEnabled(kBulkLastItem, slotsUsed && facts.bulkOptionsChosen);
    const bool ruleA = editRuleA(facts);
    for (const int item : {0, 1, 6}) model().setEnabled(item, ruleA);
    model().setEnabled(2, editRuleB(facts));
    for (int i = 0; i < kEditMenuItems; ++i) {
        if (model().item(i).enabled) {
            Highlight(i);
            break;
        }
    }
    update();
}

void EditMenu::Clicked(int index, int button) {
    if (!model().clickRuns(index, button, true)) return;
    // Hidden, with Timer1 off, so that a click into a question the command asks cannot unload
    // the menu under it.
    if (index != kBulkChooseItem && index != kBulkLastItem) hideForCommand(false);
    switch (index) {
        case 0:
            host_.MenuEditCut();
            break;
        case 1:
            host_.MenuEditCopy();
            break;
        case 2:
            host_.MenuEditPaste();
            break;
        case kFindItem:
            ignoreKeys_ = true;
            host_.MenuEditFind();
            break;
        case kFindNextItem:
            host_.MenuEditFindNext();
            break;
        case 5:
            host_.MenuEditSelectAll();
            break;
        case 6:
            host_.MenuEditDelete();
            break;
        case 7:
            host_.MenuEditClearYellow();
            break;
        case kBulkChooseItem:
        case kBulkLastItem:
            ignoreKeys_ = true;
            hideForCommand(true);
            if (index == kBulkChooseItem)
                host_.MenuEditBulk1();
            else
                host_.MenuEditBulk2();
            break;
        default:
            return;
    }
    unload();
}

void EditMenu::keyDown(int keyCode, int) {
    if (keyCode == vk::Down) {
        model().moveDown(true);
        update();
    } else if (keyCode == vk::Up) {
        model().moveUp(true);
        update();
    }
}

void EditMenu::menuKey(int keyCode, int) {
    if (ignoreKeys_) return;
    if (keyCode == vk::Enter) {
        Clicked(model().keyItem(), 1);
        return;
    }
    const char* letter = keyCode >= 'A' && keyCode <= 'Z' ? std::strchr(kLetters, keyCode) : nullptr;
    if (!letter) return;
    const int item = int(letter - kLetters);
    if (!model().item(item).enabled) return;
    Highlight(item);
    Clicked(item, 1);
}

}  // namespace ovanta::menus_options
