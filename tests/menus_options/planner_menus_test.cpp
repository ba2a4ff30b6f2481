#include "menus_options/planner_menus.h"

#include <gtest/gtest.h>

#include "core/store/app_state.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_global_keys.h"
#include "doubles/fake_window_system.h"
#include "menus_options/menu_doubles.h"
#include "platform/virtual_keys.h"

namespace {

using namespace ovanta;
using namespace ovanta::menus_options;
namespace vk = ovanta::platform::vk;

TEST(PlannerMenuItems, TheYearMenuShowsSixYearsWithTheShownOneTickedThenExit) {
    const std::vector<MenuItem> items = yearMenuItems(2024, 2026);
    ASSERT_EQ(items.size(), 7u);
    const char* captions[] = {" 2023", " 2024", " 2025", " 2026", " 2027", " 2028", "Exit"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[std::size_t(i)].text, QLatin1String(captions[i]));
        EXPECT_EQ(items[std::size_t(i)].ticked, i == 3) << i;
    }
    const std::vector<MenuItem> options = plannerOptionsMenuItems(1, 2023);
    EXPECT_EQ(options[2].text, QStringLiteral("Delete Pre 2023 entries"));
    EXPECT_FALSE(options[0].ticked);
    EXPECT_TRUE(options[1].ticked);
    EXPECT_EQ(plannerEditMenuItems()[1].shortcut, QStringLiteral("F3"));
}

TEST(PlannerDayMenu, EditIsDisabledWithTwoDaysSelectedAndItsLetterThenDoesNothing) {
    PopupMenuModel twoSelected(menuYPDesign(), menuYPEnabled(2));
    twoSelected.key(Qt::Key_E);
    EXPECT_FALSE(twoSelected.closed());
    EXPECT_EQ(twoSelected.ResultText(), QString());
    twoSelected.key(Qt::Key_R);
    EXPECT_EQ(twoSelected.ResultText(), QStringLiteral("rename / highlight"));
    PopupMenuModel one(menuYPDesign(), menuYPEnabled(1));
    one.key(Qt::Key_E);
    EXPECT_EQ(one.ResultText(), QStringLiteral("edit"));
    PopupMenuModel del(menuYPDesign(), menuYPEnabled(0));
    del.key(Qt::Key_D);
    EXPECT_EQ(del.ResultText(), QStringLiteral("delete"));
}

class RecordingPlannerHost : public PlannerMenuHost {
public:
    QStringList calls;
    void MenuYearChange(int year) override { calls << QStringLiteral("year %1").arg(year); }
    void MenuYearExit() override { calls << "exit"; }
    void MenuEditFind() override { calls << "find"; }
    void MenuEditFindNext() override { calls << "find next"; }
    void MenuOptionsAlign(int index) override { calls << QStringLiteral("align %1").arg(index); }
    void MenuOptionsDelete() override { calls << "delete"; }
    void MenuOptionsReset() override { calls << "reset"; }
};

class RecordingOwner : public MenuWindowOwner {
public:
    int unloads = 0;
    void UnloadMenu() override { ++unloads; }
};

class PlannerMenusTest : public ::testing::Test {
protected:
    core::AppState state;
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeGlobalKeys keys;
    ovanta::testing::FakeWindowSystem windows;
    RecordingStrip strip;
    RecordingOwner owner;
    RecordingPlannerHost host;
    MenuWindowServices services{state, clock, keys, windows, strip, owner};
};

TEST_F(PlannerMenusTest, TheirKeysRunTheirItemsAndTheArrowsGoToTheNeighbours) {
    YPMenuYear year(services, host, 2024);
    year.Setup(2024);
    EXPECT_TRUE(year.tickShown(1));
    EXPECT_FALSE(year.tickShown(0));
    year.keyDown(vk::Down, 0);
    year.keyDown(vk::Down, 0);
    year.keyUp(vk::Enter, 0);
    year.keyUp('X', 0);
    year.keyUp(vk::Right, 0);
    EXPECT_EQ(strip.calls.size(), 1);
    EXPECT_TRUE(strip.calls.first().endsWith(QLatin1String(" R")));

    YPMenuEdit edit(services, host);
    edit.keyUp('N', 0);
    edit.keyUp('F', 0);
    YPMenuOptions options(services, host);
    options.Setup(0, 2023);
    EXPECT_TRUE(options.tickShown(0));
    EXPECT_EQ(options.model().item(2).text, QStringLiteral("Delete Pre 2023 entries"));
    for (const int letter : {'A', 'M', 'D', 'R'}) options.keyUp(letter, 0);
    EXPECT_EQ(host.calls, (QStringList{"year 2025", "exit", "find next", "find", "align 0", "align 1",
                                       "delete", "reset"}));
    // Esc swallows the key and unloads.
    YPMenuEdit another(services, host);
    const int before = owner.unloads;
    another.keyUp(vk::Escape, 0);
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_EQ(owner.unloads, before + 1);
}

}  // namespace
