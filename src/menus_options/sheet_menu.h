#pragma once

#include <QStringList>

#include "menus_options/menu_window.h"

namespace ovanta::platform {
class FileSystem;
enum class FileError;
}  // namespace ovanta::platform

namespace ovanta::menus_options {

// What the Sheet menu asks of the main window.
class SheetMenuHost {
public:
    virtual ~SheetMenuHost() = default;
    // Edit.Form_KeyUp with the letter's key code and Shift: the sheet of that letter is shown.
    virtual void ShowSheetOfLetter(int keyCode) = 0;
    // The sheet on screen was renamed: its name in the caption.
    virtual void SheetRenamed(const QString& name) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
};

inline constexpr int kSheetMenuItems = 22;

// The items of the Sheet menu for the twenty names.
std::vector<MenuItem> sheetMenuItems(const QStringList& names);

// NewMenuSheet.SaveIt: "Groups.dat" written whole from the twenty names, an empty name or "-"
// stored as ".".
platform::FileError SaveSheetNames(platform::FileSystem& files, const QString& clipDataFolder,
                                   const QStringList& names);

// NewMenuSheet: the twenty named sheets, the deleted clips and the history; a click shows the
// sheet, a right click or Space renames it.
class SheetMenu : public MenuWindow {
    Q_OBJECT
public:
    SheetMenu(MenuWindowServices services, SheetMenuHost& host, platform::FileSystem& files,
              QWidget* parent = nullptr);

    // The names from "Groups.dat" (made when empty), the ticks and the first highlight.
    void Setup();
    void Clicked(int index, int button) override;
    void Highlight(int index) override;
    void keyDown(int keyCode, int shift) override;
    int renameItem() const { return renameItem_; }

protected:
    void menuKey(int keyCode, int shift) override;
    bool rightClickRuns() const override { return true; }
    void commitRename() override;

private:
    SheetMenu(MenuWindowServices services, SheetMenuHost& host, platform::FileSystem& files,
              const QStringList& names, QWidget* parent);

    SheetMenuHost& host_;
    platform::FileSystem& files_;
    QStringList names_;  // as stored
    int renameItem_ = 0;
};

}  // namespace ovanta::menus_options
