// Runs the real program on the data folder it is given (tools/view_options_screen.sh fills one)
// and saves three dialogs in docs/screens/: the view options opened with Ctrl+T as the user does,
// the pointer resting on "Paste letters Shown Vertically" so that its help shows
// (view_options.png); then the program font (program_font.png) and the display scale
// (display_scale.png) as the Font menu's commands open them. Run it on an X display with a
// window manager.
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <functional>

#include "core/ports/main_menu_commands_port.h"
#include "menus_options/font_name_form.h"
#include "menus_options/fonts_form.h"
#include "menus_options/view_settings_form.h"
#include "program_shots.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;

void xdotool(const QStringList& arguments) {
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Once a dialog of the class shows, `prepare` runs on it; the dialog is saved a while later
// (after the note's flash) and closed, and `done` follows.
template <class Dialog>
void shootWhenShown(tools::ProgramShots& run, const QString& file, bool& saved, std::function<void(Dialog&)> prepare,
                    std::function<void()> done) {
    auto* watch = new QTimer(&run.qapp);
    QObject::connect(watch, &QTimer::timeout, [&run, file, &saved, prepare, done, watch] {
        auto* dialog = tools::shownWindow<Dialog>();
        if (!dialog) return;
        watch->stop();
        watch->deleteLater();
        prepare(*dialog);
        QTimer::singleShot(1800, [&run, file, &saved, dialog, done] {
            saved = tools::saveScreenArea(dialog->frameGeometry(), run.folder, file) && saved;
            dialog->reject();
            QTimer::singleShot(300, done);
        });
    });
    watch->start(100);
}

}  // namespace

int main(int argc, char* argv[]) {
    tools::ProgramShots run(argc, argv);
    if (!run.window) return 1;
    bool saved = true;
    QTimer::singleShot(1500, [&] {
        tools::closeGreeting();
        run.window->activateWindow();
        QTimer::singleShot(500, [] {
            xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")});
            xdotool({QStringLiteral("key"), QStringLiteral("t")});
            xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")});
        });
        shootWhenShown<menus_options::ViewSettingsForm>(
            run, QStringLiteral("view_options.png"), saved,
            [](menus_options::ViewSettingsForm& form) {
                QLabel* label = form.KeyboardLabel[2];
                const QPoint at = label->mapToGlobal(QPoint(20, label->height() / 2));
                xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 5), QString::number(at.y())});
                xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            },
            [&] {
                shootWhenShown<menus_options::FontNameForm>(
                    run, QStringLiteral("program_font.png"), saved, [](menus_options::FontNameForm&) {},
                    [&] {
                        shootWhenShown<menus_options::FontsForm>(
                            run, QStringLiteral("display_scale.png"), saved, [](menus_options::FontsForm&) {},
                            [] { QCoreApplication::exit(0); });
                        QTimer::singleShot(0, [&] { run.program.mainMenuCommands().MenuFontFontSize(); });
                    });
                QTimer::singleShot(0, [&] { run.program.mainMenuCommands().MenuFontChangeFont(); });
            });
    });
    QTimer::singleShot(40000, [&] {
        saved = false;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
