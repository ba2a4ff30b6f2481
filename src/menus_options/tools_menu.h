#pragma once

#include "menus_options/menu_window.h"

namespace ovanta::core {
class MainMenuCommandsPort;
}

namespace ovanta::menus_options {

// What the Tools menu asks of the program beyond the Tools commands.
class ToolsMenuHost {
public:
    virtual ~ToolsMenuHost() = default;
    // The daily alarm is set (its timer runs).
    virtual bool AlarmSet() = 0;
    // The screen marker is shown (MarkerOpen).
    virtual bool MarkerOpen() = 0;
    // The word "Tools" back on the strip's label, whether or not it flashes on.
    virtual void PutToolsCaptionBack() = 0;
    // V21.ExportSheet and V21.ImportSheet on the sheet on screen.
    virtual void ExportSheet() = 0;
    virtual void ImportSheet() = 0;
};

inline constexpr int kToolsMenuItems = 21;
inline constexpr int kReminderItem = 2;
inline constexpr int kPlaceMarkerItem = 3;
inline constexpr int kScreenshotsItem = 4;
inline constexpr int kImportGraphicsItem = 5;
inline constexpr int kPlannerStartItem = 8;  // 8..10: minimised, on screen, by hand
inline constexpr int kClearNowItem = 11;
inline constexpr int kClearIdleItem = 12;  // 12..16: after 1..5 idle minutes
inline constexpr int kClearHistoryItem = 17;
inline constexpr int kClearDeletedItem = 18;

std::vector<MenuItem> toolsMenuItems();

// NewMenuTools: the program's tools. The settings-like items keep it open and show their ticks;
// the others close it and start their tool. Only the left button runs an item.
class ToolsMenu : public MenuWindow {
    Q_OBJECT
public:
    ToolsMenu(MenuWindowServices services, ToolsMenuHost& host, core::MainMenuCommandsPort& commands,
              QWidget* parent = nullptr);

    // Ticks, the blink of automatic picture saving and the greying, from the settings.
    void Setup();
    void Clicked(int index, int button) override;
    bool skipNextKey() const { return skipNextKey_; }

protected:
    void menuKey(int keyCode, int shift) override;

private:
    void closeFor(int index);
    void showDone(int index);

    ToolsMenuHost& host_;
    core::MainMenuCommandsPort& commands_;
    // The next key release is ignored once (the one that answered a clearing's question).
    bool skipNextKey_ = false;
};

}  // namespace ovanta::menus_options
