#include "menus_options/sheet_menu.h"

#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/sheet_names.h"
#include "platform/file_system.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kDeletedItem = 20;
constexpr int kHistoryItem = 21;

// The item of the sheet a view shows.
int itemOfSheet(int sheet) {
    if (sheet == core::kDeletedSheet) return kDeletedItem;
    if (sheet == core::kHistorySheet) return kHistoryItem;
    return sheet;
}
}  // namespace

std::vector<MenuItem> sheetMenuItems(const QStringList& names) {
    std::vector<MenuItem> items;
    for (int i = 0; i < core::kNamedSheetCount; ++i)
        items.push_back({QStringLiteral("Sheet %1:").arg(i + 1), shownName(names.value(i)),
                         QStringLiteral("Shift+&%1").arg(QChar('A' + i))});
    items.push_back({QStringLiteral("Deleted Clips Sheet"), {}, QStringLiteral("Shift+&U")});
    items.push_back({QStringLiteral("Clipboard History Sheet"), {}, QStringLiteral("Shift+&V")});
    return items;
}

platform::FileError SaveSheetNames(platform::FileSystem& files, const QString& clipDataFolder,
                                   const QStringList& names) {
    QStringList stored;
    for (int i = 0; i < core::kNamedSheetCount; ++i) {
        const QString name = names.value(i);
        stored << (name.isEmpty() || name == QLatin1String("-") ? QStringLiteral(".") : name);
    }
    return files.writeFileAtomic(clipDataFolder + core::kGroupsFileName.toString(), core::sheetNamesFile(stored));
}

SheetMenu::SheetMenu(MenuWindowServices services, SheetMenuHost& host, platform::FileSystem& files,
                     QWidget* parent)
    : SheetMenu(services, host, files, core::LoadGroupsFile(files, services.state.ClipDataFolder).names, parent) {}

SheetMenu::SheetMenu(MenuWindowServices services, SheetMenuHost& host, platform::FileSystem& files,
                     const QStringList& names, QWidget* parent)
    : MenuWindow(1, sheetMenuItems(names), services, parent), host_(host), files_(files), names_(names) {
    setObjectName(QStringLiteral("NewMenuSheet"));
    setHelpLine(QStringLiteral("To rename sheets, right click or space key."));
}

void SheetMenu::Setup() {
    Highlight(0);
    const int ticked = itemOfSheet(services().state.Views.CurrentView.Sheet);
    for (int i = 0; i < kSheetMenuItems; ++i) setTicked(i, i == ticked);
}


void SheetMenu::Highlight(int index) {
    if (renameShown()) return;
    MenuWindow::Highlight(index);
    renameItem_ = model().keyItem();
}

void SheetMenu::Clicked(int index, int button) {
    if (index < 0 || index >= kSheetMenuItems || !model().item(index).enabled) return;
    if (button == 2) {
        if (index >= core::kNamedSheetCount || renameShown()) return;
        renameItem_ = index;
        showRename(index, model().item(index).name);
        return;
    }
    if (button != 1) return;
    host_.SetBusyPointer(true);
    hide();
    host_.ShowSheetOfLetter('A' + index);
    host_.SetBusyPointer(false);
    unload();
}

void SheetMenu::commitRename() {
    const QString name = renameText().trimmed();
    model().item(renameItem_).name = name;
    while (names_.size() <= renameItem_) names_ << QString();
    names_[renameItem_] = name;
    hideRename();
    update();
    SaveSheetNames(files_, services().state.ClipDataFolder, names_);
    if (renameItem_ == services().state.Views.CurrentView.Sheet) {
        const QString stored = name.isEmpty() || name == QLatin1String("-") ? QStringLiteral(".") : name;
        host_.SheetRenamed(stored);
    }
}

void SheetMenu::keyDown(int keyCode, int shift) {
    if (keyCode == vk::Enter && renameShown()) return;
    MenuWindow::keyDown(keyCode, shift);
}

void SheetMenu::menuKey(int keyCode, int shift) {
    if (keyCode == vk::Space) {
        Clicked(renameItem_, 2);
        return;
    }
    if (keyCode >= 'A' && keyCode <= 'V') {
        Clicked(keyCode - 'A', 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

}  // namespace ovanta::menus_options
