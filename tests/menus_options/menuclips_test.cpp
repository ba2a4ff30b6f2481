// The clip context menu's window, offscreen: its modal show over the keys and the mouse.
#include "menus_options/menuclips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "core/look/look_fixture.h"

namespace ovanta::menus_options {
namespace {

using main_window::ClipMenuAnswer;
using main_window::loadedClipMenuItems;
namespace item = main_window::clip_menu;

class RecordingHost : public MenuclipsHost {
public:
    core::TwipsBox owner{1500, 1500, 12000, 9000};
    QStringList tips;
    int stops = 0;

    core::TwipsBox OwnerGeometry(core::GridWindow) override { return owner; }
    void RequestTip(const core::TipAsk& ask) override {
        tips << ask.Text.section(QStringLiteral("\r\n"), 0, 0);
    }
    void StopTips() override { ++stops; }
};

void keyUp(QWidget* target, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &up);
}

void mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
    const QPointF at(4, 4);
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

class MenuclipsWindow : public ::testing::Test, protected testing::LookFixture {
protected:
    MenuclipsWindow() { pointer = {500, 400}; }

    // The modal show, with `act` run on the open menu once it has taken its first tick.
    ClipMenuAnswer show(const main_window::ClipMenuItems& items, const std::function<void(Menuclips&)>& act,
                        core::GridWindow owner = core::GridWindow::Main) {
        QTimer::singleShot(0, [this, act] {
            Menuclips* menu = shower.openMenu();
            ASSERT_NE(menu, nullptr);
            placed = menu->pos();
            width = menu->width();
            menu->Timer1_Timer();
            act(*menu);
            if (shower.openMenu() && menu->isVisible()) menu->reject();  // never left hanging
        });
        return shower.ShowMenuclips(items, owner);
    }

    RecordingHost host;
    MenuclipsShow shower{env, host};
    QPoint placed;
    int width = 0;
};

TEST_F(MenuclipsWindow, DownDownEnterAnswersTheThirdItemInKeyboardOrder) {
    const ClipMenuAnswer answer = show(loadedClipMenuItems(), [](Menuclips& menu) {
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}) keyUp(&menu, key);
    });
    EXPECT_EQ(answer.ResultText, QStringLiteral("sort a to z"));
    EXPECT_EQ(answer.RequestCode, 0);
    // Up and left of the pointer by 100 twips.
    EXPECT_EQ(placed, QPoint(493, 393));
    EXPECT_EQ(shower.openMenu(), nullptr);
}

TEST_F(MenuclipsWindow, TheMouseChoosesAnItemAndShowsItsTip) {
    auto items = loadedClipMenuItems();
    items[item::SaveAs].enabled = true;
    const ClipMenuAnswer answer = show(items, [](Menuclips& menu) {
        mouse(menu.menu[item::Paste], QEvent::MouseMove, Qt::NoButton);
        mouse(menu.menu[item::SaveAs], QEvent::MouseButtonPress, Qt::RightButton);
        mouse(menu.menu[item::SaveAs], QEvent::MouseButtonRelease, Qt::RightButton);
    });
    EXPECT_EQ(answer.ResultText, QStringLiteral("save as...."));
    EXPECT_EQ(answer.RequestCode, 45);
    EXPECT_EQ(host.tips, QStringList{QStringLiteral("The paste item is used to paste clips which have ")});
    EXPECT_GT(host.stops, 0) << "the tip goes with the menu";
}

TEST_F(MenuclipsWindow, EscAndThePointerLeavingChooseNothing) {
    EXPECT_FALSE(show(loadedClipMenuItems(), [](Menuclips& menu) { keyUp(&menu, Qt::Key_Escape); }).chosen());
    EXPECT_FALSE(show(loadedClipMenuItems(), [this](Menuclips& menu) {
                     pointer = {1500, 1000};
                     menu.Timer1_Timer();
                     EXPECT_FALSE(menu.isVisible());
                 }).chosen());
}

TEST_F(MenuclipsWindow, TheOwnersMonitorScalesTheMenu) {
    show(loadedClipMenuItems(), [](Menuclips& menu) { keyUp(&menu, Qt::Key_Escape); });
    const int atScaleOne = width;
    host.owner = {31500, 1500, 12000, 9000};
    pointer = {2400, 400};
    show(loadedClipMenuItems(), [](Menuclips& menu) { keyUp(&menu, Qt::Key_Escape); });
    EXPECT_NEAR(width, atScaleOne * 1.5, 3);
}

}  // namespace
}  // namespace ovanta::menus_options
