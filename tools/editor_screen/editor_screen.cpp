// Runs the real program on the data folder it is given (tools/editor_screen.sh fills one), opens
// the text clip editor on a sheet clip through the cell menu's edit item, points at "Save" for
// its help, and saves the editor as docs/screens/editor.png. Run it on an X display with a
// window manager.
#include <QApplication>
#include <QCursor>
#include <QTimer>

#include "app/application.h"
#include "program_shots.h"
#include "screen_shots.h"

int main(int argc, char* argv[]) {
    using namespace ovanta;
    tools::ProgramShots run(argc, argv);
    if (!run.window) return 1;
    int result = 1;
    tools::openEditorOnSheetClip(*run.window, [&](text_editor::EditClip* editor) {
        QCursor::setPos(editor->SaveBtn->mapToGlobal(editor->SaveBtn->rect().center()));
        QTimer::singleShot(700, [&, editor] {
            if (tools::saveScreenArea(editor->frameGeometry(), run.folder, QStringLiteral("editor.png")))
                result = 0;
            QCoreApplication::exit(0);
        });
    });
    QApplication::exec();
    return result;
}
