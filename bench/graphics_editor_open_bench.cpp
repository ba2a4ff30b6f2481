// Opening a 1920 x 1080 picture clip in the graphics editor (the clip's picture decoded, one
// item made, the window's first paint offscreen) beside a plain decode of the same file.
// Goal: under 300 ms. Prints the editor's time and its ratio to the decode.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "core/formats/clip_description.h"
#include "core/store/clip_files.h"
#include "core/store/picture_encoding.h"
#include "core/store/thumbnails.h"
#include "graphics_editor/graphics_editor.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

QImage photo(int w, int h) {
    QImage made(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(made.scanLine(y));
        for (int x = 0; x < w; ++x) row[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x + y) / 5) & 255);
    }
    return made;
}

struct Home {
    QTemporaryDir home;
    QString slotFolder;
    bool ok = false;

    Home() {
        const QString root = home.path();
        QDir(root).mkpath(QStringLiteral("run"));
        QFile::setPermissions(root + QStringLiteral("/run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/run")).toUtf8());
        const QString store = root + QStringLiteral("/data/Nimbal Software/Tolvane_Data/Clip_Data");
        tools::StoreLayout layout;
        layout.sheets = 1;
        layout.historyInserts = 0;
        if (!tools::writeClipStore(store, layout)) return;
        slotFolder = store + QStringLiteral("/Clips");
        QDir().mkpath(slotFolder);
        QFile data(slotFolder + QStringLiteral("/Clip0.img"));
        if (!data.open(QIODevice::WriteOnly) || data.write(core::encodeBmp(photo(1920, 1080))) < 0) return;
        data.close();
        QFile description(slotFolder + QStringLiteral("/Clip0.tmb"));
        if (!description.open(QIODevice::WriteOnly)) return;
        description.write(QByteArray(600, ' '));
        description.close();
        platform::LinuxFileSystem files;
        ok = core::ClipFiles(files).WriteClipNote(slotFolder + QStringLiteral("/Clip0.tmb"), QStringLiteral("bench"),
                                                  QStringLiteral("Photo"), 0xC0FFFF, core::TrailerWrite::InPlace) ==
             platform::FileError::None;
    }
};

void BM_OpenPictureClip(benchmark::State& state) {
    static Home home;
    if (!home.ok) {
        state.SkipWithError("no store");
        return;
    }
    app::Application program;
    if (program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    graphics_editor::GraphicsEditor& editor = program.graphicsEditor();
    QFile file(home.slotFolder + QStringLiteral("/Clip0.img"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    qint64 openNs = 0;
    qint64 decodeNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        editor.ShowEditPic({core::CellGrid::ClipboardSlots, 0});
        while (editor.window() && editor.window()->model().Items.Pictures[0].isNull())
            QApplication::processEvents();
        QImage painted = editor.window()->grab().toImage();
        openNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(painted.bits());
        static_cast<graphics_editor::EditPicRoads&>(editor).exitEditor();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        timer.restart();
        QImage decoded = core::readPicture(bytes);
        decodeNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(decoded.bits());
    }
    state.counters["open_ms"] = double(openNs) / 1e6 / double(state.iterations());
    state.counters["ratio_to_decode"] = double(openNs) / double(decodeNs);
}

}  // namespace

BENCHMARK(BM_OpenPictureClip)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
