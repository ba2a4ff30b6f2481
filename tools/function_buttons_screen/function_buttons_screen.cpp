// Runs the real program on the data folder it is given (tools/function_buttons_screen.sh fills
// one), points at a copied path, a picture clip and a copied web address in turn, and saves the
// main window with the function buttons over each as docs/screens/function_buttons_*.png. Run it
// on an X display with a window manager.
#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <functional>

#include "app/application.h"
#include "program_shots.h"
#include "screen_shots.h"

namespace {

using namespace ovanta;
using core::CellGrid;

void pointAt(const QPoint& at) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
}

}  // namespace

int main(int argc, char* argv[]) {
    tools::ProgramShots run(argc, argv);
    main_window::EditWindow* window = run.window;
    if (!window) return 1;
    int saved = 0;
    QProcess copier;

    const auto grab = [&](const QString& name) {
        if (tools::saveScreenArea(window->frameGeometry(), run.folder, name)) ++saved;
    };
    // Points at the cell, waits for the hover to place the buttons, then saves the window.
    const auto shoot = [&](core::CellRef cell, const QString& name, std::function<void()> next) {
        pointAt(window->mapToGlobal(window->cellCentre(cell)) + QPoint(1, 0));
        QTimer::singleShot(300, [=] { pointAt(window->mapToGlobal(window->cellCentre(cell))); });
        QTimer::singleShot(1500, [=] {
            grab(name);
            next();
        });
    };
    int pictureCell = -1;
    for (int cell = 0; cell < 40 && pictureCell < 0; ++cell)
        if (window->CellCaption({CellGrid::Sheet, cell}).startsWith(QStringLiteral("Picture")))
            pictureCell = cell;

    const auto finish = [&] { QTimer::singleShot(300, [] { QCoreApplication::exit(0); }); };
    // Copies the text with xclip; it becomes the first slot's clip.
    const auto copy = [&](const QByteArray& text) {
        copier.kill();
        copier.waitForFinished(2000);
        copier.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        copier.write(text);
        copier.closeWriteChannel();
    };
    const auto webAddress = [&] {
        copy("https://example.org/");
        QTimer::singleShot(2500, [&] {
            shoot({CellGrid::ClipboardSlots, 0}, QStringLiteral("function_buttons_web.png"), finish);
        });
    };
    const auto picture = [&] {
        if (pictureCell < 0) return webAddress();
        shoot({CellGrid::Sheet, pictureCell}, QStringLiteral("function_buttons_picture.png"), webAddress);
    };
    const auto text = [&] {
        copy("/usr/share/doc/README");
        QTimer::singleShot(2500, [&] {
            shoot({CellGrid::ClipboardSlots, 0}, QStringLiteral("function_buttons_text.png"), picture);
        });
    };
    tools::growAfterStart(*window, QSize(200, 300));
    QTimer::singleShot(2500, text);
    QApplication::exec();
    copier.kill();
    copier.waitForFinished(2000);
    return saved == 3 ? 0 : 1;
}
