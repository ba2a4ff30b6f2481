// Runs the real program on the data folder it is given (tools/marker_screen.sh fills one), switches
// the view to the arrow keys with the cell numbers shown, moves the marker and types the first two
// digits of a cell jump, and saves the main window as docs/screens/keyboard_marker.png. Run it on an
// X display with a window manager.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "app/application.h"
#include "core/look/first_run_windows.h"
#include "core/session/start_up.h"
#include "main_window/edit_window.h"
#include "main_window/keyboard_method.h"
#include "platform/virtual_keys.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    app::Application program;
    if (program.start()) return 1;
    main_window::EditWindow* window = program.editWindow();
    if (!window) return 1;
    bool saved = false;

    QTimer::singleShot(1500, [&] {
        // The greeting of a fresh data folder goes; the window shows more columns and rows.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* welcome = qobject_cast<core::NewUser*>(widget)) welcome->close();
        window->resize(window->width() + 600, window->height() + 300);
    });
    QTimer::singleShot(2500, [&] {
        program.keyboardMethod().MovePasteLetters(1);
        window->setSlotNumberCaptions(core::SlotNumberCaptions(), 0x808080, false);
        window->ShowSlotNumberLabels();
        namespace vk = platform::vk;
        int key = vk::Home;
        window->keys().Form_KeyDown(key, 0);
        for (const int move : {vk::Right, vk::Down, vk::Down, vk::Down}) {
            key = move;
            window->keys().Form_KeyDown(key, 0);
        }
        window->keys().MarkerJump('1');
        window->keys().MarkerJump('2');
    });
    QTimer::singleShot(3500, [&] {
        const QRect area = window->frameGeometry();
        const QString path = QDir(folder).filePath(QStringLiteral("keyboard_marker.png"));
        saved = QGuiApplication::primaryScreen()
                    ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                    .save(path);
        if (saved) std::printf("%s\n", qPrintable(path));
        QCoreApplication::exit(0);
    });
    qapp.exec();
    return saved ? 0 : 1;
}
