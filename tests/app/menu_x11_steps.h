// What the X11 tests of the drop-down menus do by hand: find a shown menu, open one with Alt and
// its letter, click a point or a row.
#pragma once

#include <QApplication>

#include "menus_options/menu_window.h"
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
};

}  // namespace ovanta::testing
