// Runs the real program on the data folder it is given (tools/context_menu_screen.sh fills one),
// right-clicks a filled sheet cell and saves the clip context menu over the main window as
// docs/screens/context_menu.png. Run it on an X display with a window manager.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "main_window/edit_window.h"
#include "menus_options/menuclips.h"

namespace {

using namespace ovanta;

menus_options::Menuclips* openMenu() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<menus_options::Menuclips*>(widget); menu && menu->isVisible())
            return menu;
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    app::Application program;
    if (program.start()) return 1;
    main_window::EditWindow* window = program.editWindow();
    if (!window) return 1;
    window->setGeometry(20, 20, 1100, 700);
    int result = 1;

    QTimer::singleShot(1500, [&] {
        QCursor::setPos(window->mapToGlobal(window->cellCentre({core::CellGrid::Sheet, 0})));
        QTimer* watch = new QTimer(&qapp);
        QObject::connect(watch, &QTimer::timeout, [&, watch] {
            menus_options::Menuclips* menu = openMenu();
            if (!menu) return;
            watch->stop();
            QLabel* item = menu->menu[main_window::clip_menu::UpperCase];
            QCursor::setPos(item->mapToGlobal(item->rect().center()));
            QTimer::singleShot(700, [&, menu] {
                const QRect area = window->frameGeometry().united(menu->frameGeometry());
                const QString path = QDir(folder).filePath(QStringLiteral("context_menu.png"));
                if (QGuiApplication::primaryScreen()
                        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                        .save(path)) {
                    std::printf("%s\n", qPrintable(path));
                    result = 0;
                }
                QKeyEvent esc(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(menu, &esc);
                QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            });
        });
        watch->start(100);
        QTimer::singleShot(300, [] {
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("3")});
        });
    });
    qapp.exec();
    return result;
}
