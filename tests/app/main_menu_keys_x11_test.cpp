// The program under X with a window manager: the main window's keys for the View and Tools
// commands reach the program's commands. Ctrl+F3 switches to the third view; Ctrl+B opens
// "Backup and Restore" with the clipboard watcher stopped until it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "core/store/app_state.h"
#include "main_window/edit_window.h"
#include "platform/linux/linux_window_system.h"
#include "capture_paste/auto_save_options.h"
#include "protection/backup_window.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

// Ctrl held around the key, as a hand does (the other way round is the chord tests').
bool ctrlKey(const char* key) {
    return xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}) &&
           xdotool({QStringLiteral("key"), QString::fromLatin1(key)}) &&
           xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
}

class MainMenuKeysOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data")));
    }

    // The program started with its main window in front.
    main_window::EditWindow* startInFront(app::Application& program) {
        if (program.start() != std::nullopt) return nullptr;
        main_window::EditWindow* window = program.editWindow();
        if (!window || !waitUntil([&] { return window->isVisible(); })) return nullptr;
        platform::LinuxWindowSystem windows;
        ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()));
        if (!waitUntil([&] { return window->isActiveWindow(); }, 5000)) return nullptr;
        return window;
    }

    ovanta::testing::ThrowawayHome home;
};

TEST_F(MainMenuKeysOnX11, CtrlF3SwitchesToTheThirdView) {
    app::Application program;
    main_window::EditWindow* window = startInFront(program);
    ASSERT_NE(window, nullptr) << "the main window did not come to the front";
    ASSERT_EQ(program.settings().Record.CurrentView, 0);

    ASSERT_TRUE(ctrlKey("F3"));
    EXPECT_TRUE(waitUntil([&] { return program.settings().Record.CurrentView == 2; }, 3000))
        << "the view is " << int(program.settings().Record.CurrentView);
    EXPECT_TRUE(waitUntil([&] { return window->isVisible(); }, 3000));
    EXPECT_TRUE(window->caption().contains(QStringLiteral("View 3")))
        << window->caption().toStdString();
}

TEST_F(MainMenuKeysOnX11, CtrlBOpensBackupWithTheWatcherStopped) {
    app::Application program;
    main_window::EditWindow* window = startInFront(program);
    ASSERT_NE(window, nullptr) << "the main window did not come to the front";
    ASSERT_TRUE(window->ClipboardTimer->isActive());

    bool seen = false;
    bool watcherWhileOpen = true;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* backup = qobject_cast<protection::BackupWindow*>(top);
            if (!backup || !backup->isVisible()) continue;
            seen = true;
            watcherWhileOpen = window->ClipboardTimer->isActive();
            backup->reject();
        }
    });
    watch.start();
    ASSERT_TRUE(ctrlKey("b"));
    EXPECT_TRUE(waitUntil([&] { return seen; }, 5000)) << "no backup window opened";
    watch.stop();
    EXPECT_FALSE(watcherWhileOpen);
    EXPECT_TRUE(waitUntil([&] { return window->ClipboardTimer->isActive(); }, 2000))
        << "the watcher runs again after the window closed";
}

TEST_F(MainMenuKeysOnX11, SaveScreenShotsOfTheToolsMenuOpensAutoSaveAs) {
    app::Application program;
    main_window::EditWindow* window = startInFront(program);
    ASSERT_NE(window, nullptr) << "the main window did not come to the front";

    const auto shownForm = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<capture_paste::ScreenShotsForm*>(top); form && form->isVisible())
                return form;
        return static_cast<capture_paste::ScreenShotsForm*>(nullptr);
    };
    bool seen = false;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        capture_paste::ScreenShotsForm* form = shownForm();
        if (!form) return;
        seen = true;
        // "All graphic clips", then OK.
        form->SSWhat[4]->click();
        form->OKBtn->click();
    });
    watch.start();
    // The fifth item of the Tools menu, once the menu is there to take the keys, as a user waits
    // for it on a busy machine.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("alt+t")}));
    ASSERT_TRUE(waitUntil(
        [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top->objectName() == QLatin1String("NewMenuTools")) return true;
            return false;
        },
        5000))
        << "the Tools menu did not open";
    waitUntil([] { return false; }, 200);
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    EXPECT_TRUE(waitUntil([&] { return seen; }, 5000)) << "no \"Auto Save As..\" window opened";
    watch.stop();
    EXPECT_TRUE(waitUntil([&] { return program.settings().Record.AutoSavePictures == 4; }, 3000))
        << "the choice is kept";
}

}  // namespace
