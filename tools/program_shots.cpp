/*
 * Starts the real program and works it from outside, with pointer moves and xdotool clicks. The
 * timed steps only set up timers and return, so the caller must run the event loop and keep the
 * main window alive until they have fired.
 */
#include "program_shots.h"

#include <QCursor>
#include <QProcess>
#include <QTimer>

#include <memory>

#include "core/look/first_run_windows.h"
#include "menus_options/menuclips.h"

namespace ovanta::tools {

ProgramShots::ProgramShots(int& argc, char* argv[]) : qapp(argc, argv), folder(screensFolder(argc, argv)) {
    if (!program.start()) window = program.editWindow();
}

void click(int button) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

void closeGreeting() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* welcome = qobject_cast<core::NewUser*>(widget)) welcome->close();
}

void growAfterStart(main_window::EditWindow& window, QSize more) {
    QTimer::singleShot(1500, [&window, more] {
        closeGreeting();
        window.resize(window.size() + more);
    });
}

void openEditorOnSheetClip(main_window::EditWindow& window,
                           std::function<void(text_editor::EditClip*)> opened) {
    auto* watch = new QTimer(qApp);
    auto menuSeen = std::make_shared<bool>(false);
    QObject::connect(watch, &QTimer::timeout, [watch, menuSeen, opened] {
        // The flag lets one poll alone click the edit item; later polls would otherwise click
        // again while the menu is still up.
        if (auto* menu = shownWindow<menus_options::Menuclips>(); menu && !*menuSeen) {
            *menuSeen = true;
            QLabel* edit = menu->menu[main_window::clip_menu::Edit];
            QCursor::setPos(edit->mapToGlobal(edit->rect().center()));
            QTimer::singleShot(500, [] { click(1); });
            return;
        }
        text_editor::EditClip* editor = shownWindow<text_editor::EditClip>();
        if (!editor) return;
        // Stopped before the hand-over, so that opened runs once.
        watch->stop();
        editor->move(40, 40);
        QTimer::singleShot(800, [opened, editor] { opened(editor); });
    });
    growAfterStart(window, QSize(0, 300));
    QTimer::singleShot(2500, [&window, watch] {
        // The cell's place is read only now, a second after the window has been told to grow, and
        // the watch runs before the right click that opens the menu.
        QCursor::setPos(window.mapToGlobal(window.cellCentre({core::CellGrid::Sheet, 1})));
        watch->start(100);
        QTimer::singleShot(300, [] { click(3); });
    });
}

}  // namespace ovanta::tools
