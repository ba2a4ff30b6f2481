/*
 * Builds the rows of the year planner's three drop-down menus and passes the chosen row to the
 * host. Row lists come from plain functions, which the constructors use to create the rows and
 * Setup uses again to refresh texts and ticks. Letter keys are turned into a row and go through
 * Clicked like other clicks, while keys without a row go to the base class. The design and enabled
 * states of the day menu are supplied as data only.
 */
#include "menus_options/planner_menus.h"

namespace ovanta::menus_options {

QString yearText(int year) {
    return year < 0 ? QString::number(year) : QLatin1Char(' ') + QString::number(year);
}

std::vector<MenuItem> yearMenuItems(int currentYear, int shownYear) {
    std::vector<MenuItem> items;
    // For 2024 these are rows 0 to 5 with 2023 to 2028. Exit then lands on row 6, which
    // kYearExitItem relies on.
    for (int i = -1; i <= 4; ++i) {
        MenuItem item = menuRow(yearText(currentYear + i));
        item.ticked = currentYear + i == shownYear;
        items.push_back(item);
    }
    items.push_back(menuRow(QStringLiteral("Exit")));
    return items;
}

std::vector<MenuItem> plannerEditMenuItems() {
    return {menuRow(QStringLiteral("Find"), QStringLiteral("Ctrl+F")),
            menuRow(QStringLiteral("Find &Next"), QStringLiteral("F3"))};
}

std::vector<MenuItem> plannerOptionsMenuItems(int align, int deletePreYear) {
    // The blank before the year comes from yearText: 2020 gives "Delete Pre 2020 entries". A
    // negative year has no such blank.
    std::vector<MenuItem> items{
        menuRow(QStringLiteral("Align days of the week")),
        menuRow(QStringLiteral("Align days of the &month")),
        menuRow(QStringLiteral("Delete Pre") + yearText(deletePreYear) + QStringLiteral(" entries")),
        menuRow(QStringLiteral("Reset Size"))};
    // An alignment other than 0 or 1 leaves both rows without a tick.
    items[0].ticked = align == 0;
    items[1].ticked = align == 1;
    return items;
}

namespace {

// A menu's letter keys: the item each runs, -1 for none.
int letterItem(int keyCode, std::initializer_list<std::pair<char, int>> letters) {
    for (const auto& [letter, item] : letters)
        if (keyCode == letter) return item;
    return -1;
}

// Overwrites the rows in place, so the list must not be longer than the one the menu was built
// with.
void applyTicks(MenuWindow& menu, const std::vector<MenuItem>& items) {
    for (int i = 0; i < int(items.size()); ++i) {
        menu.model().item(i).text = items[std::size_t(i)].text;
        menu.setTicked(i, items[std::size_t(i)].ticked);
    }
    menu.update();
}

}  // namespace

// A shown year of 0 matches none of the rows for a present-day year, so nothing is ticked until
// Setup is given the real one.
YPMenuYear::YPMenuYear(MenuWindowServices services, PlannerMenuHost& host, int currentYear, QWidget* parent)
    : MenuWindow(kPlannerYearLabel, yearMenuItems(currentYear, 0), services, parent),
      host_(host),
      currentYear_(currentYear) {
    setObjectName(QStringLiteral("YPMenuYear"));
}

void YPMenuYear::Setup(int shownYear) {
    applyTicks(*this, yearMenuItems(currentYear_, shownYear));
    Highlight(0);
}

void YPMenuYear::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    hideForCommand(false);
    if (index == kYearExitItem) {
        unload();
        host_.MenuYearExit();
        return;
    }
    // Row 0 is the year before the current one, so with 2024 row 3 gives 2026. This must match the
    // order in yearMenuItems.
    const int year = currentYear_ - 1 + index;
    unload();
    host_.MenuYearChange(year);
}

void YPMenuYear::menuKey(int keyCode, int shift) {
    if (keyCode == 'E' || keyCode == 'X') {
        Clicked(kYearExitItem, 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

YPMenuEdit::YPMenuEdit(MenuWindowServices services, PlannerMenuHost& host, QWidget* parent)
    : MenuWindow(kPlannerEditLabel, plannerEditMenuItems(), services, parent), host_(host) {
    setObjectName(QStringLiteral("YPMenuEdit"));
    // This menu has no Setup, so its first row is highlighted here; the other two do that in
    // Setup.
    Highlight(0);
}

void YPMenuEdit::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    hideForCommand(false);
    unload();
    if (index == 0) {
        host_.MenuEditFind();
    } else {
        host_.MenuEditFindNext();
    }
}

void YPMenuEdit::menuKey(int keyCode, int shift) {
    const int item = letterItem(keyCode, {{'F', 0}, {'N', 1}});
    if (item >= 0) {
        Clicked(item, 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

// The zeros only fill the rows: until Setup runs, the first alignment is ticked and the delete row
// names year 0.
YPMenuOptions::YPMenuOptions(MenuWindowServices services, PlannerMenuHost& host, QWidget* parent)
    : MenuWindow(kPlannerOptionsLabel, plannerOptionsMenuItems(0, 0), services, parent), host_(host) {
    setObjectName(QStringLiteral("YPMenuOptions"));
}

void YPMenuOptions::Setup(int align, int deletePreYear) {
    applyTicks(*this, plannerOptionsMenuItems(align, deletePreYear));
    Highlight(0);
}

void YPMenuOptions::Clicked(int index, int button) {
    if (!model().clickRuns(index, button)) return;
    hideForCommand(false);
    unload();
    switch (index) {
        case 0:
        case 1:
            // The row number is passed on as the alignment, in the same numbering that
            // plannerOptionsMenuItems uses for its ticks.
            host_.MenuOptionsAlign(index);
            break;
        case 2:
            host_.MenuOptionsDelete();
            break;
        default:
            host_.MenuOptionsReset();
            break;
    }
}

void YPMenuOptions::menuKey(int keyCode, int shift) {
    const int item = letterItem(keyCode, {{'A', 0}, {'M', 1}, {'D', 2}, {'R', 3}});
    if (item >= 0) {
        Clicked(item, 1);
        return;
    }
    MenuWindow::menuKey(keyCode, shift);
}

PopupMenuDesign menuYPDesign() {
    PopupMenuDesign design;
    design.captions = {QStringLiteral("    Edit"), QStringLiteral("    Delete"),
                       QStringLiteral("    Rename / Highlight")};
    design.keyboardOrder = {0, 1, 2};
    design.linesAfter = {1, 2};
    // The enum values are positions in the captions above, so a change to the order of one has to
    // be made in the other.
    design.letters = {{QLatin1Char('E'), menu_yp::Edit},
                      {QLatin1Char('D'), menu_yp::Delete},
                      {QLatin1Char('R'), menu_yp::RenameHighlight}};
    return design;
}

std::vector<bool> menuYPEnabled(int selectionCount) {
    // The values follow the order of the captions. Edit is on for a count of 0 or 1 and off from
    // 2; the other two stay on.
    return {selectionCount < 2, true, true};
}

}  // namespace ovanta::menus_options
