// A Find over a clip store and nothing else, for a test to watch its system calls:
//   clip_search_run make <folder>          writes a small store into <folder>
//   clip_search_run search <folder> <text> searches it to the end; prints the cells examined
// Exits 0 when the search went through the store without a hit, 1 on a hit, 2 on misuse.

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "core/store/clip_search.h"
#include "core/store/store_folders.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

using namespace ovanta;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) return 2;
    const QString home = arguments[2];
    const QString clipData = home + QStringLiteral("/Clip_Data");
    if (arguments[1] == QLatin1String("make")) {
        tools::StoreLayout layout;
        layout.sheets = 2;
        layout.clipsPerSheet = 40;
        layout.clipboardSlots = 5;
        layout.historyInserts = 30;
        QString error;
        if (tools::writeClipStore(clipData, layout, nullptr, &error)) return 0;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    if (arguments[1] != QLatin1String("search") || arguments.size() < 4) return 2;
    platform::LinuxFileSystem files;
    core::SearchClips search(files, core::StoreFolders::under(home, clipData));
    core::FindState state;
    core::startFind(state, 0, 0, 0);
    if (!search.begin(arguments[3], state, core::SearchView::Normal, 0)) return 2;
    int examined = 0;
    for (;;) {
        const core::SearchEvent event = search.next();
        if (event.kind == core::SearchEventKind::Examine) ++examined;
        if (event.kind == core::SearchEventKind::Hit) return 1;
        if (event.kind == core::SearchEventKind::Complete) break;
    }
    std::printf("%d cells examined\n", examined);
    return 0;
}
