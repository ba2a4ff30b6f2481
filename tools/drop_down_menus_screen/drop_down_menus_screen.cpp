// Runs the real program on the data folder it is given (tools/drop_down_menus_screen.sh fills
// one), opens the View, Sheet, Edit, Tools, Copy and Paste menus from the strip with the pointer,
// and saves each over the main window as docs/screens/menu_view.png, menu_sheet.png,
// menu_edit.png, menu_tools.png, menu_copy.png and menu_paste.png. Run it on an X display with a
// window manager.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "main_window/menu_bar.h"
#include "menus_options/menu_window.h"
#include "program_shots.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

menus_options::MenuWindow* shownMenu(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<menus_options::MenuWindow*>(widget);
            menu && menu->isVisible() && menu->objectName() == name)
            return menu;
    return nullptr;
}

// Opens the menu of the strip's label as the user does, rests the pointer on one of its rows and
// saves the window with the menu; `done` follows once the menu is closed again.
void shootMenu(tools::ProgramShots& run, int label, const QString& name, int row, const QString& file,
               bool& saved, std::function<void()> done) {
    main_window::EditWindow& window = *run.window;
    QLabel* strip = window.menuBarLabel(label);
    QCursor::setPos(strip->mapToGlobal(strip->rect().center()));
    QTimer::singleShot(500, [&run, &window, label, name, row, file, &saved, done] {
        QCursor::setPos(window.menuBar().labelScreenRect(label).center());
        QTimer::singleShot(150, [] { tools::click(1); });
        auto* watch = new QTimer(&run.qapp);
        QObject::connect(watch, &QTimer::timeout, [&run, &window, name, row, file, &saved, done, watch] {
            menus_options::MenuWindow* menu = shownMenu(name);
            if (!menu) return;
            watch->stop();
            watch->deleteLater();
            if (row >= 0) QCursor::setPos(menu->mapToGlobal(menu->rowRect(row).center()));
            QTimer::singleShot(700, [&run, &window, menu = QPointer(menu), file, &saved, done] {
                if (!menu) {
                    qWarning("the menu closed before its picture was taken");
                    saved = false;
                    QCoreApplication::exit(1);
                    return;
                }
                saved = tools::saveScreenArea(window.frameGeometry().united(menu->frameGeometry()), run.folder,
                                              file) &&
                        saved;
                QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(menu, &down);
                QKeyEvent up(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(menu, &up);
                QTimer::singleShot(500, done);
            });
        });
        watch->start(100);
    });
}

// The Edit menu with its greyed items, then the Tools menu with its ticks.
void shootEditAndTools(tools::ProgramShots& run, bool& saved, std::function<void()> done) {
    shootMenu(run, 2, QStringLiteral("NewMenuEdit"), 5, QStringLiteral("menu_edit.png"), saved, [&run, &saved, done] {
        shootMenu(run, 4, QStringLiteral("NewMenuTools"), 9, QStringLiteral("menu_tools.png"), saved, done);
    });
}

// The Copy menu with the pointer on "Text Clips Only", then the Paste menu with the pointer on
// "Paste to HTML Editor": docs/screens/menu_copy.png and menu_paste.png.
void shootCopyAndPasteMenus(tools::ProgramShots& run, bool& saved, std::function<void()> done) {
    shootMenu(run, 6, QStringLiteral("NewMenuCopy"), 2, QStringLiteral("menu_copy.png"), saved,
              [&run, &saved, done] {
                  shootMenu(run, 7, QStringLiteral("NewMenuPaste"), 8, QStringLiteral("menu_paste.png"),
                            saved, done);
              });
}

}  // namespace

int main(int argc, char* argv[]) {
    tools::ProgramShots run(argc, argv);
    if (!run.window) return 1;
    run.window->setGeometry(20, 20, 1100, 700);
    bool saved = true;
    QTimer::singleShot(1500, [&] {
        tools::closeGreeting();
        shootMenu(run, 0, QStringLiteral("NewMenuView"), 2, QStringLiteral("menu_view.png"), saved, [&] {
            shootMenu(run, 1, QStringLiteral("NewMenuSheet"), 3, QStringLiteral("menu_sheet.png"), saved, [&] {
                shootEditAndTools(run, saved, [&] {
                    shootCopyAndPasteMenus(run, saved, [] { QCoreApplication::exit(0); });
                });
            });
        });
    });
    // A menu that never opens leaves the tool with a failure rather than hanging.
    QTimer::singleShot(60000, [&] {
        saved = false;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
