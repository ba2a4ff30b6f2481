// The program under X with a window manager: Ctrl+G opens the general options; F8 chosen there
// as the hot key (without a modifier) brings the hidden main window back when it is pressed.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "menus_options/settings_form.h"
#include "platform/linux/linux_window_system.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// Ctrl held around the key, as a hand does.
bool ctrlKey(const char* key) {
    return xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}) &&
           xdotool({QStringLiteral("key"), QString::fromLatin1(key)}) &&
           xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

bool key(const char* name) {
    return xdotool({QStringLiteral("key"), QString::fromLatin1(name)});
}

menus_options::SettingsForm* shownSettingsForm() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<menus_options::SettingsForm*>(top);
        if (form && form->isVisible()) return form;
    }
    return nullptr;
}

bool clickAt(QWidget* widget) {
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    return xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
}

class GeneralOptionsOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(GeneralOptionsOnX11, CtrlGOpensTheOptionsAndTheChosenHotKeyShowsTheHiddenWindow) {
    app::Application program;
    ASSERT_EQ(program.start(), std::nullopt);
    main_window::EditWindow* window = program.editWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
    platform::LinuxWindowSystem windows;
    windows.activateWindow(platform::WindowId(window->winId()));
    ASSERT_TRUE(waitUntil([&] { return window->isActiveWindow(); }, 5000)) << "the main window is not in front";

    ASSERT_TRUE(ctrlKey("g"));
    menus_options::SettingsForm* form = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (form = shownSettingsForm()) != nullptr; }, 5000))
        << "Ctrl+G opened no options dialog";
    ASSERT_TRUE(waitUntil([&] { return form->isActiveWindow(); }, 5000));

    // "A" takes the focus to the hot-key list, where typing picks an entry.
    ASSERT_TRUE(key("a"));
    ASSERT_TRUE(waitUntil([&] { return form->focusWidget() == form->ListKey; }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("f8")}));
    EXPECT_TRUE(waitUntil([&] { return program.settings().Record.HotKeyCode == 308; }, 3000))
        << "the hot key is " << program.settings().Record.HotKeyCode;
    // A function key may go without a modifier.
    ASSERT_TRUE(clickAt(form->ExtendedOption[0]));
    EXPECT_TRUE(waitUntil([&] { return program.settings().Record.HotKeyModifier == 0; }, 3000))
        << "the modifier is " << program.settings().Record.HotKeyModifier;

    ASSERT_TRUE(key("Escape"));
    ASSERT_TRUE(waitUntil([&] { return shownSettingsForm() == nullptr; }, 3000)) << "Esc left the dialog open";

    window->hide();
    ASSERT_TRUE(waitUntil([&] { return !window->isVisible(); }, 3000));
    ASSERT_TRUE(key("F8"));
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }, 5000)) << "F8 did not bring the main window back";
}

}  // namespace
