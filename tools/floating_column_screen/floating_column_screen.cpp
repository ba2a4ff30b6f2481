// Runs the real program on the data folder it is given (tools/floating_column_screen.sh fills
// one), turns the first sheet cell into a floating column with a few clips, opens it by a click on
// that cell as the user does, and saves the column beside the main window as
// docs/screens/floating_column.png. Run it on an X display with a window manager.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "main_window/click_road.h"
#include "main_window/floating_column_window.h"
#include "program_shots.h"
#include "screen_shots.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first cell of sheet A holds the column "Phrases" with six clips, two of them highlighted.
bool writeColumn() {
    using namespace ovanta;
    const QString clipData = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) +
                             QStringLiteral("/Nimbal Software/Tolvane_Data/Clip_Data/");
    bool ok = writeFile(clipData + QStringLiteral("Group0/Group.0"),
                        core::textClipData(core::unicodeTextContent(core::kClipCollectionText))) &&
              writeFile(clipData + QStringLiteral("Group0/Thumb.0"),
                        core::textClipDescription(u"Floating Column", {}, u"Phrases", 0xC0FFFF));
    const char* const names[] = {"Kind regards", "Best wishes",      "See you tomorrow",
                                 "Thanks a lot", "Meeting at 10:00", "Home address"};
    const qint32 colours[] = {0xFFFFFF, 0x80FF80, 0xFFFFFF, 0xFFFFFF, 0x80FFFF, 0xFFFFFF};
    for (int k = 0; k < 6; ++k) {
        const QString name = QString::fromLatin1(names[k]);
        const QString column = clipData + QStringLiteral("Lists/0L0/");
        ok = ok && writeFile(column + QStringLiteral("Group.%1").arg(k),
                             core::textClipData(core::unicodeTextContent(name)));
        ok = ok && writeFile(column + QStringLiteral("Thumb.%1").arg(k),
                             core::textClipDescription(name, {}, name, colours[k]));
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace ovanta;
    if (!writeColumn()) return 1;
    tools::ProgramShots run(argc, argv);
    main_window::EditWindow* window = run.window;
    if (!window) return 1;
    bool saved = false;
    tools::growAfterStart(*window, QSize(200, 100));
    QTimer::singleShot(2500, [&] {
        // The click on the column's cell, as the pointer makes it.
        window->road().sheetCellPressed(0, main_window::mouse::Left, 0, {});
        window->road().sheetCellReleased(0, main_window::mouse::Left, 0);
    });
    QTimer::singleShot(3000, [&] {
        auto* column = tools::shownWindow<main_window::FloatingColumnWindow>();
        if (column) column->move(window->frameGeometry().right() + 20, window->y());
    });
    QTimer::singleShot(4000, [&] {
        auto* column = tools::shownWindow<main_window::FloatingColumnWindow>();
        if (column) {
            const QRect both = window->frameGeometry().united(column->frameGeometry()).adjusted(-4, -4, 4, 4);
            saved = tools::saveScreenArea(both, run.folder, QStringLiteral("floating_column.png"));
        }
        QCoreApplication::exit(0);
    });
    QApplication::exec();
    return saved ? 0 : 1;
}
