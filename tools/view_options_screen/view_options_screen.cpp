// Runs the real program on the data folder it is given (tools/view_options_screen.sh fills one),
// opens the view options with Ctrl+T as the user does, rests the pointer on "Paste letters Shown
// Vertically" so that its help shows, and saves the dialog as docs/screens/view_options.png. Run
// it on an X display with a window manager.
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include "menus_options/view_settings_form.h"
#include "program_shots.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

}  // namespace

int main(int argc, char* argv[]) {
    tools::ProgramShots run(argc, argv);
    if (!run.window) return 1;
    bool saved = false;
    QTimer::singleShot(1500, [&] {
        tools::closeGreeting();
        run.window->activateWindow();
        QTimer::singleShot(500, [] {
            xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
            xdotool({QStringLiteral("key"), QStringLiteral("t")});
            xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
        });
        auto* watch = new QTimer(&run.qapp);
        QObject::connect(watch, &QTimer::timeout, [&run, &saved, watch] {
            auto* form = tools::shownWindow<menus_options::ViewSettingsForm>();
            if (!form) return;
            watch->stop();
            QLabel* label = form->KeyboardLabel[2];
            const QPoint at = label->mapToGlobal(QPoint(20, label->height() / 2));
            xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 5), QString::number(at.y())});
            xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            // The note's flash has ended by then.
            QTimer::singleShot(1800, [&run, &saved, form] {
                saved = tools::saveScreenArea(form->frameGeometry(), run.folder, QStringLiteral("view_options.png"));
                form->reject();
                QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            });
        });
        watch->start(100);
    });
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    QApplication::exec();
    return saved ? 0 : 1;
}
