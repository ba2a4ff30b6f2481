// Runs the real program on the data folder it is given (tools/context_menu_screen.sh fills one),
// right-clicks a filled sheet cell and saves the clip context menu over the main window as
// docs/screens/context_menu.png. Run it on an X display with a window manager.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTimer>

#include "app/application.h"
#include "menus_options/menuclips.h"
#include "program_shots.h"
#include "screen_shots.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    tools::ProgramShots run(argc, argv);
    main_window::EditWindow* window = run.window;
    if (!window) return 1;
    window->setGeometry(20, 20, 1100, 700);
    int result = 1;

    QTimer::singleShot(1500, [&] {
        QCursor::setPos(window->mapToGlobal(window->cellCentre({core::CellGrid::Sheet, 0})));
        QTimer* watch = new QTimer(&run.qapp);
        QObject::connect(watch, &QTimer::timeout, [&, watch] {
            auto* menu = tools::shownWindow<menus_options::Menuclips>();
            if (!menu) return;
            watch->stop();
            QLabel* item = menu->menu[main_window::clip_menu::UpperCase];
            QCursor::setPos(item->mapToGlobal(item->rect().center()));
            QTimer::singleShot(700, [&, menu] {
                if (tools::saveScreenArea(window->frameGeometry().united(menu->frameGeometry()), run.folder,
                                          QStringLiteral("context_menu.png")))
                    result = 0;
                QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(menu, &esc);
                QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            });
        });
        watch->start(100);
        QTimer::singleShot(300, [] { tools::click(3); });
    });
    QApplication::exec();
    return result;
}
