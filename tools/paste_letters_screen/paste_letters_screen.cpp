// Runs the real program on the data folder it is given (tools/paste_letters_screen.sh fills one),
// switches the view to paste letters down a column and then across, and saves the main window with
// each as docs/screens/paste_letters_*.png. Run it on an X display with a window manager.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "core/look/first_run_windows.h"
#include "main_window/edit_window.h"
#include "main_window/keyboard_method.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    app::Application program;
    if (program.start()) return 1;
    main_window::EditWindow* window = program.editWindow();
    if (!window) return 1;
    int saved = 0;

    const auto grab = [&](const QString& name) {
        const QRect area = window->frameGeometry();
        const QString path = QDir(folder).filePath(name);
        if (QGuiApplication::primaryScreen()
                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                .save(path)) {
            std::printf("%s\n", qPrintable(path));
            ++saved;
        }
    };
    QTimer::singleShot(1500, [&] {
        // The greeting of a fresh data folder goes; the window shows six columns and many rows.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* welcome = qobject_cast<core::NewUser*>(widget)) welcome->close();
        window->resize(window->width() + 600, window->height() + 300);
    });
    QTimer::singleShot(2500, [&] { program.keyboardMethod().MovePasteLetters(2); });
    QTimer::singleShot(3500, [&] {
        grab(QStringLiteral("paste_letters_vertical.png"));
        program.keyboardMethod().MovePasteLetters(3);
    });
    QTimer::singleShot(4500, [&] {
        grab(QStringLiteral("paste_letters_horizontal.png"));
        QCoreApplication::exit(0);
    });
    qapp.exec();
    return saved == 2 ? 0 : 1;
}
