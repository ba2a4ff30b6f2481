// Runs the real program on the data folder it is given (tools/editor_menus_screen.sh fills
// one), opens the text clip editor on a sheet clip through the cell menu's edit item, then
// opens the File, Edit, Tab Key and Format drop-downs one after the other from their labels and
// saves each, with the editor behind it, as docs/screens/editor_menu_<name>.png. Run it on an X
// display with a window manager.
#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/application.h"
#include "program_shots.h"
#include "screen_shots.h"
#include "text_editor/editor_drop_down.h"

namespace {

using namespace ovanta;

struct MenuShot {
    int label;
    const char* name;
};
const MenuShot kShots[] = {{0, "file"}, {1, "edit"}, {2, "tab_key"}, {6, "format"}};

// Opens the drop-down of shot `index` from its label and saves it; then the next one.
void shootMenus(text_editor::EditClip* editor, const QString& folder, int& result, std::size_t index = 0) {
    if (index == std::size(kShots)) {
        result = 0;
        QCoreApplication::exit(0);
        return;
    }
    const MenuShot shot = kShots[index];
    QLabel* label = editor->MainMenu[std::size_t(shot.label)];
    QCursor::setPos(label->mapToGlobal(label->rect().center()));
    editor->MainMenu_Click(shot.label);
    QTimer::singleShot(700, [=, &result] {
        auto* menu = tools::shownWindow<text_editor::EditorDropDown>();
        if (!menu) {
            std::printf("no drop-down for label %d\n", shot.label);
            QCoreApplication::exit(1);
            return;
        }
        const QRect area = editor->frameGeometry().united(menu->frameGeometry());
        const QRect shown(area.x(), area.y(), area.width(),
                          std::min(area.height(), menu->geometry().bottom() + 40 - area.y()));
        if (!tools::saveScreenArea(shown, folder,
                                   QStringLiteral("editor_menu_%1.png").arg(QLatin1String(shot.name)))) {
            QCoreApplication::exit(1);
            return;
        }
        menu->Unload();
        shootMenus(editor, folder, result, index + 1);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    tools::ProgramShots run(argc, argv);
    if (!run.window) return 1;
    int result = 1;
    tools::openEditorOnSheetClip(
        *run.window, [&](text_editor::EditClip* editor) { shootMenus(editor, run.folder, result); });
    QApplication::exec();
    return result;
}
