// What the X11 tests of the drop-down menus do by hand: find a shown menu, open one with Alt and
// its letter, click a point or a row.
#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

#include "menus_options/menu_window.h"
#include "picture_browser/picture_browsers.h"
#include "support/in_process_program.h"
#include "support/x11_receiver_process.h"

namespace ovanta::testing {

inline menus_options::MenuWindow* shownMenu(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<menus_options::MenuWindow*>(widget);
            menu && menu->isVisible() && menu->objectName() == QLatin1String(name))
            return menu;
    return nullptr;
}

inline bool anyMenuShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<menus_options::MenuWindow*>(widget) && widget->isVisible()) return true;
    return false;
}

class MenuProgramTest : public InProcessProgramTest {
protected:
    explicit MenuProgramTest(int filledCells = tools::StoreLayout{}.clipsPerSheet) : InProcessProgramTest(filledCells) {}

    bool clickAt(QPoint at, const char* button = "1") {
        if (!movePointerTo(at)) return false;
        pause(150);
        return xdotool({QStringLiteral("click"), QString::fromLatin1(button)});
    }
    // Alt held, the letter, Alt released, in the active main window: the menu of that letter.
    menus_options::MenuWindow* openByAltKey(const char* letter, const char* name) {
        if (!ovanta::testing::bringToFront(windows, platform::WindowId(window->winId()))) return nullptr;
        if (!waitUntil([&] { return window->isActiveWindow(); }, 3000)) return nullptr;
        xdotool({QStringLiteral("keydown"), QStringLiteral("alt")});
        pause(100);
        xdotool({QStringLiteral("key"), QString::fromLatin1(letter)});
        pause(100);
        xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
        menus_options::MenuWindow* menu = nullptr;
        waitUntil([&] { return (menu = shownMenu(name)) != nullptr; }, 3000);
        return menu;
    }
    static QPoint rowCentre(menus_options::MenuWindow* menu, int item) {
        return menu->mapToGlobal(menu->rowRect(item).center());
    }

    picture_browser::PictureBrowsers& browsers() { return program->pictureBrowsers(); }

    // The Tools menu's "Br&owse and Paste Graphics": the folder typed into the chooser and
    // confirmed (`beforeConfirming` sees the chooser first). The chooser is modal: the user's
    // steps in it run from a timer inside its own event loop.
    void browseThroughTools(const QString& pictures, picture_browser::PictureBrowserWindow*& shown,
                            const std::function<void(QWidget&)>& beforeConfirming = {}) {
        enum class Step { Typing, Confirming, Done };
        Step step = Step::Typing;
        bool busy = false;
        QTimer user;
        user.setInterval(100);
        QObject::connect(&user, &QTimer::timeout, [&] {
            picture_browser::SlideshowDir* chooser = browsers().chooser();
            if (busy || !chooser || !chooser->isVisible()) return;
            busy = true;
            if (step == Step::Typing) {
                clickOn(chooser->Text1);
                xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), pictures});
                step = Step::Confirming;
            } else if (step == Step::Confirming && chooser->Text1->text() == pictures) {
                if (beforeConfirming) beforeConfirming(*chooser);
                clickOn(chooser->OKBtn(0));
                step = Step::Done;
            }
            busy = false;
        });
        user.start();
        menus_options::MenuWindow* menu = openByAltKey("t", "NewMenuTools");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(clickAt(rowCentre(menu, 6)));
        ASSERT_TRUE(waitUntil(
            [&] { return (shown = browsers().window(core::PictureBrowser::SlideShow2)) != nullptr; }, 15000))
            << "the chooser's steps got to " << int(step);
    }

    // The View menu's sheet browser, once its listing and first page are done.
    void browseTheSheet(picture_browser::PictureBrowserWindow*& shown) {
        menus_options::MenuWindow* menu = openByAltKey("v", "NewMenuView");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(clickAt(rowCentre(menu, 20)));
        ASSERT_TRUE(waitUntil(
            [&] { return (shown = browsers().window(core::PictureBrowser::SlideShow3)) != nullptr; }, 5000));
        ASSERT_TRUE(waitUntil([&] { return shown->model().listingDone() && shown->model().pageDone(); }, 10000));
    }
};

}  // namespace ovanta::testing
