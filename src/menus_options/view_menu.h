#pragma once

#include <QStringList>

#include "menus_options/menu_window.h"

namespace ovanta::core {
class MainMenuCommandsPort;
}

namespace ovanta::platform {
class FileSystem;
}

namespace ovanta::menus_options {

// What the View menu's switches change beyond the view and settings records.
class ViewMenuHost {
public:
    virtual ~ViewMenuHost() = default;
    // The views' labels ("View 2: Work"), ten of them.
    virtual QStringList& ViewNames() = 0;
    virtual void SaveView() = 0;      // Utils.SaveView
    virtual void SaveToggles() = 0;   // Utils.SaveView3
    virtual void SaveSettings() = 0;  // Utils.SaveSettings
    // The view's keyboard pasting method 0..3 applied and kept.
    virtual void MovePasteLetters(int method) = 0;
    virtual void ShowSlotNumberLabels() = 0;
    virtual bool AnyFunctionButtonShown() = 0;
    virtual void HideFunctionButtons() = 0;
    // False (the user told) when the view remembers no button.
    virtual bool RestoreFunctionButtons() = 0;
    // Any tip on screen closed, its timer stopped.
    virtual void CloseTips() = 0;
    // The preview window moved to the view's place.
    virtual void MovePreview() = 0;
    virtual void SetMainTopMost(bool topMost) = 0;
    virtual void SetTaskbarShown(bool shown) = 0;
    // The main window's caption built again from the view and sheet names.
    virtual void RefreshCaption() = 0;
    // ViewToEditRequest: 10 + the view that the next view options dialog edits.
    virtual void SetViewToEditRequest(int request) = 0;
    // Edit.TimerExitFromMenu started: the program's close follows as a confirmed close.
    virtual void ExitFromMenu() = 0;
};

inline constexpr int kViewMenuItems = 22;
inline constexpr int kKeepOnTopItem = 18;
inline constexpr int kExitItem = 21;

// The items of the View menu for the given labels of the views.
std::vector<MenuItem> viewMenuItems(const QStringList& viewNames);

// NewMenuView: the ten views, their renaming and options, and the switches of the view and the
// program that the user toggles most.
class ViewMenu : public MenuWindow {
    Q_OBJECT
public:
    ViewMenu(MenuWindowServices services, ViewMenuHost& host, core::MainMenuCommandsPort& commands,
             platform::FileSystem& files, QWidget* parent = nullptr);
    ~ViewMenu() override;

    // Ticks, names and the keep-on-top blink from the records; the first highlight.
    void Setup();
    // Ticks 10, 11 and 12 from the current view.
    void CheckOverrides();
    void Clicked(int index, int button) override;
    void Highlight(int index) override;
    void keyDown(int keyCode, int shift) override;
    void keyUp(int keyCode, int shift) override;

    // The item menu ("  Rename", "  Options (This View)", "  Cancel") of view RenameItem.
    bool itemMenuShown() const;
    int popupItem() const { return popupItem_; }
    int renameItem() const { return renameItem_; }
    void Menu_MouseMove(int entry);
    void Menu_Click(int entry);
    bool viewChangePending() const;

protected:
    bool overlayShown() const override;
    bool rightClickRuns() const override { return true; }
    void commitRename() override;
    bool renameAccepts(const QString& text) const override;

private:
    void delayedClick();
    void exitRoad();
    void showItemMenu(int item);
    void hideItemMenu();

    ViewMenuHost& host_;
    core::MainMenuCommandsPort& commands_;
    platform::FileSystem& files_;
    class ItemMenu;
    ItemMenu* itemMenu_ = nullptr;
    int renameItem_ = 0;
    int popupItem_ = 0;
    std::unique_ptr<platform::Timer> timerViewChange_;
};

}  // namespace ovanta::menus_options
