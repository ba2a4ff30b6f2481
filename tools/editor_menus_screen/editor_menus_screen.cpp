// Runs the real program on the data folder it is given (tools/editor_menus_screen.sh fills
// one), opens the text clip editor on a sheet clip through the cell menu's edit item, then
// opens the File, Edit, Tab Key and Format drop-downs one after the other from their labels and
// saves each, with the editor behind it, as docs/screens/editor_menu_<name>.png. Run it on an X
// display with a window manager.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/application.h"
#include "core/look/first_run_windows.h"
#include "main_window/edit_window.h"
#include "menus_options/menuclips.h"
#include "text_editor/edit_clip_window.h"
#include "text_editor/editor_drop_down.h"

namespace {

using namespace ovanta;

template <class W>
W* shownWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(widget); window && window->isVisible()) return window;
    return nullptr;
}

void click(int button) {
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
}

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
        auto* menu = shownWindow<text_editor::EditorDropDown>();
        if (!menu) {
            std::printf("no drop-down for label %d\n", shot.label);
            QCoreApplication::exit(1);
            return;
        }
        const QRect area = editor->frameGeometry().united(menu->frameGeometry());
        const QRect shown(area.x(), area.y(), area.width(),
                          std::min(area.height(), menu->geometry().bottom() + 40 - area.y()));
        const QString path =
            QDir(folder).filePath(QStringLiteral("editor_menu_%1.png").arg(QLatin1String(shot.name)));
        if (!QGuiApplication::primaryScreen()
                 ->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                 .save(path)) {
            QCoreApplication::exit(1);
            return;
        }
        std::printf("%s\n", qPrintable(path));
        menu->Unload();
        shootMenus(editor, folder, result, index + 1);
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    app::prepareQtEnvironment();
    QApplication qapp(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screens");
    app::Application program;
    if (program.start()) return 1;
    main_window::EditWindow* window = program.editWindow();
    if (!window) return 1;
    int result = 1;
    bool menuSeen = false;

    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = shownWindow<menus_options::Menuclips>(); menu && !menuSeen) {
            menuSeen = true;
            QLabel* edit = menu->menu[main_window::clip_menu::Edit];
            QCursor::setPos(edit->mapToGlobal(edit->rect().center()));
            QTimer::singleShot(500, [] { click(1); });
            return;
        }
        text_editor::EditClip* editor = shownWindow<text_editor::EditClip>();
        if (!editor) return;
        watch.stop();
        editor->move(40, 40);
        QTimer::singleShot(800, [&, editor] { shootMenus(editor, folder, result); });
    });
    QTimer::singleShot(1500, [&] {
        // The greeting of a fresh data folder goes, and the cell lies above the scroll bar.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* welcome = qobject_cast<core::NewUser*>(widget)) welcome->close();
        window->resize(window->width(), window->height() + 300);
    });
    QTimer::singleShot(2500, [&] {
        QCursor::setPos(window->mapToGlobal(window->cellCentre({core::CellGrid::Sheet, 1})));
        watch.start(100);
        QTimer::singleShot(300, [] { click(3); });
    });
    qapp.exec();
    return result;
}
