// Runs the real program on the data folder it is given (tools/editor_screen.sh fills one), opens
// the text clip editor on a sheet clip through the cell menu's edit item, points at "Save" for
// its help, and saves the editor as docs/screens/editor.png. Run it on an X display with a
// window manager.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "core/look/first_run_windows.h"
#include "main_window/edit_window.h"
#include "menus_options/menuclips.h"
#include "text_editor/edit_clip_window.h"

namespace {

using namespace ovanta;

template <class W>
W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

void click(int button) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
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
    int result = 1;
    bool menuSeen = false;

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = shownWindow<menus_options::Menuclips>(); menu && !menuSeen) {
            menuSeen = true;
            QLabel* edit = menu->menu[main_window::clip_menu::Edit];
            QCursor::setPos(edit->mapToGlobal(edit->rect().center()));
            QTimer::singleShot(500, [] { click(1); });
            return;
        }
        text_editor::EditClip* editor = shownWindow<text_editor::EditClip>();
        if (!editor) return;
        watch.stop();
        editor->move(40, 40);
        QTimer::singleShot(800, [&, editor] {
            QCursor::setPos(editor->SaveBtn->mapToGlobal(editor->SaveBtn->rect().center()));
            QTimer::singleShot(700, [&, editor] {
                const QRect area = editor->frameGeometry();
                const QString path = QDir(folder).filePath(QStringLiteral("editor.png"));
                if (QGuiApplication::primaryScreen()
                        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                        .save(path)) {
                    std::printf("%s\n", qPrintable(path));
                    result = 0;
                }
                QCoreApplication::exit(0);
            });
        });
    });
    QTimer::singleShot(1500, [&] {
        // The greeting of a fresh data folder goes, and the cell lies above the scroll bar.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* welcome = qobject_cast<core::NewUser*>(widget)) welcome->close();
        window->resize(window->width(), window->height() + 300);
    });
    QTimer::singleShot(2500, [&] {
        QCursor::setPos(window->mapToGlobal(window->cellCentre({core::CellGrid::Sheet, 1})));
        watch.start(100);
        QTimer::singleShot(300, [] { click(3); });
    });
    qapp.exec();
    return result;
}
