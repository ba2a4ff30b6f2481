#include "menus_options/tools_menu.h"

#include "core/ports/main_menu_commands_port.h"
#include "core/store/app_state.h"
#include "core/store/sheet_names.h"
#include "platform/virtual_keys.h"

namespace ovanta::menus_options {

namespace vk = platform::vk;

namespace {
constexpr int kYesAnswer = 6;  // DialogResult after a clearing the user confirmed
constexpr int kIdleSteps = 5;
constexpr int kPlannerModes = 3;
constexpr int kExportItem = 19;
constexpr int kImportItem = 20;
}  // namespace

std::vector<MenuItem> toolsMenuItems() {
    std::vector<MenuItem> items{
        menuRow(QStringLiteral("Backup and Restore"), QStringLiteral("Ctrl+B")),
        menuRow(QStringLiteral("Color Picker")),
        menuRow(QStringLiteral("Reminder")),
        menuRow(QStringLiteral("Place Marker")),
        menuRow(QStringLiteral("Save Screenshots as Files")),
        menuRow(QStringLiteral("Import Graphics as Clips")),
        menuRow(QStringLiteral("Br&owse and Paste Graphics")),
        menuRow(QStringLiteral("Year Planner"), QStringLiteral("Ctrl+Y")),
        menuRow(QStringLiteral("Auto Start Minimized")),
        menuRow(QStringLiteral("A&uto Start on Screen")),
        menuRow(QStringLiteral("Manual Start")),
        menuRow(QStringLiteral("Clear &Windows Clipboard (Now)")),
    };
    items.push_back(menuRow(QStringLiteral("After &1 Minute Idle")));
    for (int minutes = 2; minutes <= kIdleSteps; ++minutes)
        items.push_back(menuRow(QStringLiteral("After &%1 Minutes Idle").arg(minutes)));
    items.push_back(menuRow(QStringLiteral("Clear Clipboard &History Sheet")));
    items.push_back(menuRow(QStringLiteral("Clear &Deleted Clips Sheet")));
    items.push_back(menuRow(QStringLiteral("Export Sheet")));
    items.push_back(menuRow(QStringLiteral("Impor&t Sheet")));
    return items;
}

ToolsMenu::ToolsMenu(MenuWindowServices services, ToolsMenuHost& host, core::MainMenuCommandsPort& commands,
                     QWidget* parent)
    : MenuWindow(4, toolsMenuItems(), services, parent), host_(host), commands_(commands) {
    setObjectName(QStringLiteral("NewMenuTools"));
    for (const int item : {kScreenshotsItem, 7, kClearNowItem, kClearHistoryItem, kExportItem})
        setSeparatorAbove(item);
    Highlight(0);
}

void ToolsMenu::Setup() {
    const core::SettingsRecord& settings = services().state.Settings.Record;
    for (int i = 0; i < kToolsMenuItems; ++i) setTicked(i, false);
    // Values out of range tick nothing.
    if (settings.ClipboardClearMinutes > 0 && settings.ClipboardClearMinutes <= kIdleSteps)
        setTicked(kClearNowItem + settings.ClipboardClearMinutes, true);
    if (settings.PlannerAtStart >= 0 && settings.PlannerAtStart < kPlannerModes)
        setTicked(kPlannerStartItem + settings.PlannerAtStart, true);
    const bool autoSave = settings.AutoSavePictures != 0;
    setTicked(kScreenshotsItem, autoSave);
    setFlashing(kScreenshotsItem, autoSave);
    model().setEnabled(kImportGraphicsItem,
                       services().state.Views.CurrentView.Sheet < core::kNamedSheetCount);
    setTicked(kReminderItem, host_.AlarmSet());
    setTicked(kPlaceMarkerItem, host_.MarkerOpen());
    update();
}

void ToolsMenu::closeFor(int index) {
    // "Place Marker" leaves the strip's copy alone.
    hideForCommand(index != kPlaceMarkerItem);
    switch (index) {
        case 0:
            commands_.MenuToolsBackup();
            break;
        case 1:
            commands_.MenuToolsColorPick();
            break;
        case kReminderItem:
            commands_.MenuToolsRemind();
            break;
        case kPlaceMarkerItem:
            commands_.MenuToolsPlaceMark();
            break;
        case kScreenshotsItem:
            commands_.MenuToolsSaveScreenShots();
            host_.PutToolsCaptionBack();
            break;
        case kImportGraphicsItem:
            commands_.MenuToolsImport();
            break;
        case 6:
            commands_.MenuToolsBrowsePasteGraphics();
            break;
        case 7:
            commands_.MenuToolsYPStartNow();
            break;
        case kExportItem:
            host_.ExportSheet();
            break;
        case kImportItem:
            host_.ImportSheet();
            break;
        default:
            break;
    }
    unload();
}

void ToolsMenu::showDone(int index) {
    model().item(index).shortcut = QStringLiteral("Done");
    layOut();
    update();
}

void ToolsMenu::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    if (index == kPlaceMarkerItem && model().item(index).ticked) {
        commands_.MenuToolsPlaceMark();
        Setup();
        return;
    }
    if (index >= kPlannerStartItem && index < kPlannerStartItem + kPlannerModes) {
        commands_.MenuToolsYPStart(index - kPlannerStartItem);
        Setup();
        return;
    }
    if (index == kClearNowItem) {
        setTimer1Enabled(false);
        commands_.MenuToolsClearWinClipboard();
        setTimer1Enabled(true);
        showDone(index);
        return;
    }
    if (index >= kClearIdleItem && index < kClearIdleItem + kIdleSteps) {
        commands_.MenuToolsClearClipboardAuto(index - kClearNowItem);
        Setup();
        return;
    }
    if (index == kClearHistoryItem || index == kClearDeletedItem) {
        setTimer1Enabled(false);
        if (index == kClearHistoryItem)
            commands_.MenuToolsClearHist();
        else
            commands_.MenuToolsClearDel();
        setTimer1Enabled(true);
        qint32& answer = services().state.DialogResult;
        if (answer == kYesAnswer) {
            answer = 0;
            showDone(index);
        }
        return;
    }
    closeFor(index);
}

void ToolsMenu::menuKey(int keyCode, int) {
    if (skipNextKey_) {
        skipNextKey_ = false;
        return;
    }
    if (keyCode == vk::Enter) {
        Clicked(model().keyItem(), 1);
        return;
    }
    int item = -1;
    bool highlightFirst = true;
    static const QString kAtOnce = QStringLiteral("BCRPSIOY");
    static const QString kHighlighted = QStringLiteral("AUMW");
    const std::optional<QChar> key = menuKeyChar(keyCode);
    const std::optional<int> digit = menuDigit(keyCode);
    if (digit && *digit >= 1 && *digit <= kIdleSteps) {
        item = kClearNowItem + *digit;
    } else if (key && kAtOnce.contains(*key)) {
        item = int(kAtOnce.indexOf(*key));
        highlightFirst = false;
    } else if (key && kHighlighted.contains(*key)) {
        item = kPlannerStartItem + int(kHighlighted.indexOf(*key));
    } else if (keyCode == 'H' || keyCode == 'D') {
        item = keyCode == 'H' ? kClearHistoryItem : kClearDeletedItem;
    } else if (keyCode == 'E' || keyCode == 'T') {
        item = keyCode == 'E' ? kExportItem : kImportItem;
    }
    if (item < 0 || !model().item(item).enabled) return;
    if (highlightFirst) Highlight(item);
    if (item == kClearHistoryItem || item == kClearDeletedItem) skipNextKey_ = true;
    Clicked(item, 1);
}

}  // namespace ovanta::menus_options
