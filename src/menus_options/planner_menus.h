#pragma once

#include "menus_options/menu_window.h"
#include "menus_options/popup_menu_model.h"

namespace ovanta::menus_options {

// What the year planner's drop-down menus run.
class PlannerMenuHost {
public:
    virtual ~PlannerMenuHost() = default;
    virtual void MenuYearChange(int year) = 0;
    virtual void MenuYearExit() = 0;
    virtual void MenuEditFind() = 0;
    virtual void MenuEditFindNext() = 0;
    virtual void MenuOptionsAlign(int index) = 0;
    virtual void MenuOptionsDelete() = 0;
    virtual void MenuOptionsReset() = 0;
};

// The planner's labels, in strip order.
inline constexpr int kPlannerYearLabel = 0;
inline constexpr int kPlannerEditLabel = 1;
inline constexpr int kPlannerOptionsLabel = 2;

// A year as the number-to-text conversion writes it: with its leading blank (" 2024").
QString yearText(int year);

// The Year menu's rows: the years from the current one - 1 to the current one + 4, the one shown
// ticked, then "Exit".
std::vector<MenuItem> yearMenuItems(int currentYear, int shownYear);
inline constexpr int kYearExitItem = 6;
// The Edit menu's rows: "Find" and "Find &Next" with their keys.
std::vector<MenuItem> plannerEditMenuItems();
// The Options menu's rows: the two alignments with the one in use ticked, "Delete Pre" with the
// year it names, "Reset Size".
std::vector<MenuItem> plannerOptionsMenuItems(int align, int deletePreYear);

// YPMenuYear: another year, or "Exit" (E or X).
class YPMenuYear : public MenuWindow {
    Q_OBJECT
public:
    YPMenuYear(MenuWindowServices services, PlannerMenuHost& host, int currentYear,
               QWidget* parent = nullptr);
    // The ticks and years from the year shown.
    void Setup(int shownYear);
    void Clicked(int index, int button) override;

protected:
    void menuKey(int keyCode, int shift) override;

private:
    PlannerMenuHost& host_;
    int currentYear_;
};

// YPMenuEdit: "Find" (F) and "Find Next" (N).
class YPMenuEdit : public MenuWindow {
    Q_OBJECT
public:
    YPMenuEdit(MenuWindowServices services, PlannerMenuHost& host, QWidget* parent = nullptr);
    void Clicked(int index, int button) override;

protected:
    void menuKey(int keyCode, int shift) override;

private:
    PlannerMenuHost& host_;
};

// YPMenuOptions: the alignments (A, M), "Delete Pre" (D) and "Reset Size" (R).
class YPMenuOptions : public MenuWindow {
    Q_OBJECT
public:
    YPMenuOptions(MenuWindowServices services, PlannerMenuHost& host, QWidget* parent = nullptr);
    // The tick of the alignment in use and the year "Delete Pre" names.
    void Setup(int align, int deletePreYear);
    void Clicked(int index, int button) override;

protected:
    void menuKey(int keyCode, int shift) override;

private:
    PlannerMenuHost& host_;
};

// The planner's day menu MenuYP: "Edit" (enabled below two selected days), "Delete",
// "Rename / Highlight".
namespace menu_yp {
enum Item { Edit = 0, Delete = 1, RenameHighlight = 2 };
}
PopupMenuDesign menuYPDesign();
std::vector<bool> menuYPEnabled(int selectionCount);

}  // namespace ovanta::menus_options
