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
#include "in_process_home.h"
#include "platform/linux/linux_file_system.h"
#include "side_by_side.h"

namespace {

using namespace ovanta;

// The program's home with a 1920 x 1080 picture clip in its first slot.
struct Home : InProcessHome {
    // The base is constructed before this member, so clipData() can already be called here.
    QString slotFolder = clipData() + QStringLiteral("/Clips");

    Home() {
        if (!ok) return;
        // From here ok stays false until the last step succeeds, so every early return leaves the
        // home marked unusable.
        ok = false;
        QDir().mkpath(slotFolder);
        QFile data(slotFolder + QStringLiteral("/Clip0.img"));
        if (!data.open(QIODevice::WriteOnly) || data.write(core::encodeBmp(benchPhoto(1920, 1080))) < 0)
            return;
        data.close();
        QFile description(slotFolder + QStringLiteral("/Clip0.tmb"));
        if (!description.open(QIODevice::WriteOnly)) return;
        // The note below is written in place, so a file of 600 bytes is put there first and closed
        // to flush it.
        description.write(QByteArray(600, ' '));
        description.close();
        platform::LinuxFileSystem files;
        ok = core::ClipFiles(files).WriteClipNote(slotFolder + QStringLiteral("/Clip0.tmb"),
                                                  QStringLiteral("bench"), QStringLiteral("Photo"), 0xC0FFFF,
                                                  core::TrailerWrite::InPlace) == platform::FileError::None;
    }
};

void BM_OpenPictureClip(benchmark::State& state) {
    static Home home;
    if (!home.ok) {
        state.SkipWithError("no store");
        return;
    }
    app::Application program;
    // A true result from start() is taken as failure.
    if (program.start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    graphics_editor::GraphicsEditor& editor = program.graphicsEditor();
    QFile file(home.slotFolder + QStringLiteral("/Clip0.img"));
    file.open(QIODevice::ReadOnly);
    // Read once before the loop, so the decode is timed from memory, without the file read.
    const QByteArray bytes = file.readAll();
    qint64 openNs = 0;
    qint64 decodeNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        editor.ShowEditPic({core::CellGrid::ClipboardSlots, 0});
        // The picture may still be null when ShowEditPic returns. Events are run until it is
        // there, and this wait counts as opening time.
        while (editor.window() && editor.window()->model().Items.Pictures[0].isNull())
            QApplication::processEvents();
        // grab() renders the window into a pixmap, which brings the paint inside the timed
        // stretch.
        QImage painted = editor.window()->grab().toImage();
        openNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(painted.bits());
        static_cast<graphics_editor::EditPicRoads&>(editor).exitEditor();
        // Objects handed to deleteLater() are freed here, before the next round opens the editor
        // again. Neither time includes the closing, as the clock restarts below.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        timer.restart();
        QImage decoded = core::readPicture(bytes);
        decodeNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(decoded.bits());
    }
    state.counters["open_ms"] = double(openNs) / 1e6 / double(state.iterations());
    // Both totals cover the same rounds, so the count cancels: 500 ms against 100 ms over 5 rounds
    // gives a ratio of 5 and an open_ms of 100.
    state.counters["ratio_to_decode"] = double(openNs) / double(decodeNs);
}

}  // namespace

BENCHMARK(BM_OpenPictureClip)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Has to be set before QApplication is made, which reads it to choose the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
