// Runs the real program on the data folder it is given (tools/paste_letters_screen.sh fills one),
// switches the view to paste letters down a column and then across, and saves the main window with
// each as docs/screens/paste_letters_*.png. Run it on an X display with a window manager.
#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "main_window/keyboard_method.h"
#include "program_shots.h"
#include "screen_shots.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    tools::ProgramShots run(argc, argv);
    main_window::EditWindow* window = run.window;
    if (!window) return 1;
    int saved = 0;

    const auto grab = [&](const QString& name) {
        if (tools::saveScreenArea(window->frameGeometry(), run.folder, name)) ++saved;
    };
    // The window shows six columns and many rows.
    tools::growAfterStart(*window, QSize(600, 300));
    QTimer::singleShot(2500, [&] { run.program.keyboardMethod().MovePasteLetters(2); });
    QTimer::singleShot(3500, [&] {
        grab(QStringLiteral("paste_letters_vertical.png"));
        run.program.keyboardMethod().MovePasteLetters(3);
    });
    QTimer::singleShot(4500, [&] {
        grab(QStringLiteral("paste_letters_horizontal.png"));
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return saved == 2 ? 0 : 1;
}
