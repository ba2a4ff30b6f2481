#pragma once

#include <QRect>
#include <QString>

#include <optional>

#include "core/formats/colours.h"
#include "core/look/tip_timer.h"
#include "year_planner/entry_patch.h"

class QWidget;

namespace ovanta::year_planner {

// The drop-down menus of the planner's strip, by their label.
enum class PlannerMenu { None = 0, Year = 1, Edit = 2, Options = 3 };

// What the planner's drop-down menus run and read (YP.Arrows and the menu commands).
class PlannerMenuCommands {
public:
    virtual ~PlannerMenuCommands() = default;
    virtual void MenuYearChange(int year) = 0;
    virtual void MenuYearExit() = 0;
    virtual void MenuEditFind() = 0;
    virtual void MenuEditFindNext() = 0;
    virtual void MenuOptionsAlign(int index) = 0;
    virtual void MenuOptionsDelete() = 0;
    virtual void MenuOptionsReset() = 0;
    // Right or Left in an open drop-down: the neighbouring label's menu in its place.
    virtual void Arrows(bool right) = 0;
    // The drop-down unloaded itself (PlannerMenuOpen becomes 0).
    virtual void menuClosed() = 0;
    // Setup's values: the year shown, the year "Delete Pre" names, the alignment.
    virtual int ShownYear() const = 0;
    virtual int DeletePreYear() const = 0;
    virtual int AlignIndex() const = 0;
    // A menu label and the planner's monitor on the screen, pixels.
    virtual QRect menuLabelScreenRect(PlannerMenu menu) = 0;
    virtual QRect plannerMonitorRect() = 0;
};

// The windows the planner opens that other parts of the program build: its drop-down menus,
// the day menu, the find dialog and the highlight dialog, and the tip it stops.
class PlannerWindows {
public:
    virtual ~PlannerWindows() = default;
    // The menu opened under its label in place of any open one, keeping the keyboard without
    // taking the pointer; made topmost when the view keeps its windows on top.
    virtual void OpenDropDown(PlannerMenu menu, PlannerMenuCommands& planner, bool onTop) = 0;
    virtual void CloseDropDown() = 0;
    // MenuYP at the pointer, modal: its ResultText ("" when nothing was chosen).
    virtual QString ShowDayMenu(bool editEnabled, QWidget& planner) = 0;
    // FinderForm3 by the planner: the text to find, none after Cancel.
    virtual std::optional<QString> ShowFinderForm3(QWidget& planner) = 0;
    // RecolorYP at `at` (screen pixels) with a caption and colour: the new caption (empty: keep)
    // and colour (0: keep) as every way of closing it leaves them.
    virtual EntryPatch ShowRecolorYP(const QString& caption, core::ColorRef color, QWidget& planner,
                                     QPoint at) = 0;
    // The tooltip timer stopped and its tip closed.
    virtual void StopTip() = 0;
    // A tip asked through the main window's tooltip timer.
    virtual void RequestTip(const core::TipAsk& ask) = 0;
};

}  // namespace ovanta::year_planner
