// Runs the real program on the data folder it is given (tools/marker_screen.sh fills one), switches
// the view to the arrow keys with the cell numbers shown, moves the marker and types the first two
// digits of a cell jump, and saves the main window as docs/screens/keyboard_marker.png. Run it on an
// X display with a window manager.
#include <QApplication>
#include <QTimer>

#include "app/application.h"
#include "core/session/start_up.h"
#include "main_window/keyboard_method.h"
#include "platform/virtual_keys.h"
#include "program_shots.h"
#include "screen_shots.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    tools::ProgramShots run(argc, argv);
    main_window::EditWindow* window = run.window;
    if (!window) return 1;
    bool saved = false;

    // The window shows more columns and rows.
    tools::growAfterStart(*window, QSize(600, 300));
    QTimer::singleShot(2500, [&] {
        run.program.keyboardMethod().MovePasteLetters(1);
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
        saved =
            tools::saveScreenArea(window->frameGeometry(), run.folder, QStringLiteral("keyboard_marker.png"));
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
