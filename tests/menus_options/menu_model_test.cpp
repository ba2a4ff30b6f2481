// The rules every drop-down menu window shares, without a window.
#include "menus_options/menu_model.h"

#include <gtest/gtest.h>

#include "platform/virtual_keys.h"

namespace ovanta::menus_options {
namespace {

MenuModel modelOf(int count, std::initializer_list<int> greyed = {}) {
    std::vector<MenuItem> items(std::size_t(count), MenuItem{QStringLiteral("item")});
    MenuModel model(items);
    for (int index : greyed) model.Disable(index);
    return model;
}

TEST(MenuModel, ANewModelHighlightsItsLastItemSoTheFirstHighlightPaintsOverNothing) {
    MenuModel model = modelOf(22);
    EXPECT_EQ(model.highlightItem(), 21);
    EXPECT_TRUE(model.Highlight(0));
    EXPECT_EQ(model.keyItem(), 0);
    EXPECT_FALSE(model.Highlight(0));  // already there
}

TEST(MenuModel, TheArrowsWrapAtBothEndsAndSkipGreyedItems) {
    struct Case {
        const char* what;
        int count;
        std::initializer_list<int> greyed;
        int from;
        bool down;
        bool wrapToEnabled;
        int lands;
    };
    const Case cases[] = {
        {"Down on the last item goes to item 0", 22, {}, 21, true, false, 0},
        {"Up on item 0 goes to the last item", 22, {}, 0, false, false, 21},
        {"Down passes over a greyed item", 10, {3, 4}, 2, true, false, 5},
        {"Up passes over a greyed item", 10, {3, 4}, 5, false, false, 2},
        {"Down with only greyed items below wraps to item 0", 10, {8, 9}, 7, true, false, 0},
        {"the Edit menu: Down from the last enabled item, Cut greyed, goes to the first enabled", 10, {0, 9}, 8,
         true, true, 1},
        {"the Edit menu: Up from the first enabled item goes to the last enabled", 10, {0, 9}, 1, false, true, 8},
    };
    for (const Case& c : cases) {
        MenuModel model = modelOf(c.count, c.greyed);
        model.Highlight(c.from);
        ASSERT_EQ(model.keyItem(), c.from) << c.what;
        c.down ? model.moveDown(c.wrapToEnabled) : model.moveUp(c.wrapToEnabled);
        EXPECT_EQ(model.keyItem(), c.lands) << c.what;
        EXPECT_EQ(model.highlightItem(), c.lands) << c.what;
    }
}

TEST(MenuModel, AGreyedItemCannotBeHighlightedNorClicked) {
    MenuModel model = modelOf(6, {2});
    model.Highlight(1);
    EXPECT_FALSE(model.Highlight(2));
    EXPECT_EQ(model.highlightItem(), 1);
    EXPECT_FALSE(model.clickRuns(2, 1));
    EXPECT_FALSE(model.clickRuns(2, 2, true));
    model.Enable(2);
    EXPECT_TRUE(model.clickRuns(2, 1));
}

TEST(MenuModel, OnlyTheLeftButtonRunsAnItemUnlessTheMenuUsesTheRight) {
    MenuModel model = modelOf(3);
    EXPECT_TRUE(model.clickRuns(0, 1));
    EXPECT_FALSE(model.clickRuns(0, 2));
    EXPECT_TRUE(model.clickRuns(0, 2, true));
    EXPECT_FALSE(model.clickRuns(3, 1));  // no such item
}

TEST(MenuModel, AMenuWindowStaysOnItsMonitor) {
    struct Case {
        const char* what;
        QPoint under;
        QRect monitor;
        QPoint placed;
    };
    const QSize size(300, 500);
    const Case cases[] = {
        {"under its label", {100, 60}, {0, 0, 1920, 1080}, {100, 60}},
        {"moved up to the bottom edge", {100, 700}, {0, 0, 1920, 1080}, {100, 580}},
        {"moved left to the right edge", {1800, 60}, {0, 0, 1920, 1080}, {1620, 60}},
        {"both, on a second monitor", {3800, 900}, {1920, 0, 1920, 1080}, {3540, 580}},
    };
    for (const Case& c : cases) EXPECT_EQ(placeMenuWindow(c.under, size, c.monitor).topLeft(), c.placed) << c.what;
}

TEST(MenuModel, APressOutsideTheWindowClosesIt) {
    const QRect window(100, 100, 200, 300);
    EXPECT_FALSE(closesOnPress(false, false, {10, 10}, window));  // no button held
    EXPECT_TRUE(closesOnPress(true, false, {10, 10}, window));
    EXPECT_TRUE(closesOnPress(false, true, {301, 150}, window));
    EXPECT_FALSE(closesOnPress(true, false, {300, 400}, window));  // on its edge
    EXPECT_FALSE(closesOnPress(true, true, {150, 150}, window));
}

TEST(MenuModel, KeysReadAsTheTablesListThem) {
    namespace vk = platform::vk;
    EXPECT_EQ(menuKeyChar('S'), QChar('S'));
    EXPECT_EQ(menuKeyChar('3'), QChar('3'));
    EXPECT_EQ(menuKeyChar(vk::Numpad0), QChar('`'));
    EXPECT_EQ(menuKeyChar(vk::Numpad0 + 1), QChar('a'));
    EXPECT_EQ(menuKeyChar(vk::Escape), std::nullopt);
    EXPECT_EQ(menuDigit('0'), 0);
    EXPECT_EQ(menuDigit(vk::Numpad0 + 9), 9);
    EXPECT_EQ(menuDigit('A'), std::nullopt);
}

TEST(MenuModel, NamesFromFilesShowControlCharactersAsBlanks) {
    QString name = QStringLiteral("Wo\tr\r\nk");
    name += QChar(0);
    name += QLatin1Char('!');
    EXPECT_EQ(shownName(name), QStringLiteral("Wo r  k !"));
    EXPECT_EQ(shownName(QString::fromUtf16(u"Καλή μέρα")), QString::fromUtf16(u"Καλή μέρα"));
}

}  // namespace
}  // namespace ovanta::menus_options
