// The hover over two cells of a sheet on the real file system: a text clip of 20,000
// characters and a picture clip with a 256 x 256 JPEG thumbnail, each read as the pointer
// reaches it, beside a plain read of the same files. Prints both times and their ratio.

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "bench_files.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/ports/floating_column_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/cloud_sync.h"
#include "main_window/cell_hover.h"
#include "main_window/cell_selection.h"
#include "null_main_window.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_process_control.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using core::CellRef;

constexpr CellRef kTextCell{CellGrid::Sheet, 0};
constexpr CellRef kPictureCell{CellGrid::Sheet, 1};

// The grid with two filled cells and nothing else to show.
class BenchGrid : public main_window::HoverWindow, public core::FloatingColumnPort {
public:
    QString CellCaption(CellRef cell) override {
        return cell.grid == CellGrid::Sheet && cell.index <= 1 ? QStringLiteral("clip") : QString();
    }
    void SetCellCaption(CellRef, const QString&) override {}
    QString FitCellCaption(const QString& caption) override { return caption; }
    core::ColorRef CellBackColor(CellRef) const override { return 0xFFFFFF; }
    void SetCellBackColor(CellRef, core::ColorRef) override {}
    void RequestCellTip(CellRef, const QString&) override {}
    QString HotKeyCaption(int) override { return {}; }
    bool IsKeyHeld(int) override { return false; }
    void BeginCellDrag(CellRef, bool) override {}
    void SetDragTimerEnabled(bool) override {}
    std::array<int, 2> DragScrollValues() override { return {}; }
    void HideCellButtons() override {}
    void PlaceCellButtons(CellRef, bool) override {}
    void ShowImageLibraryMissing() override {}
    void Redraw() override {}
    void ShowClip(const main_window::ShownClip& shown) override {
        benchmark::DoNotOptimize(shown.ClipText.size());
    }
    QString PickedClipFile() override { return {}; }
    bool ShortcutListShown() override { return false; }

    bool IsFloatingColumnOpen() override { return false; }
    void OpenFloatingColumn(const QString&, const QString&, const QString&) override {}
    void CloseFloatingColumn() override {}
    core::WindowState FloatingColumnState() override { return core::WindowState::Normal; }
    void SetFloatingColumnState(core::WindowState) override {}
    void SetFloatingColumnHeld(bool) override {}
    void ActivateFloatingColumn() override {}
    bool IsFloatingColumnActive() override { return false; }
    void SetFloatingColumnRedrawFrozen(bool) override {}
    void MaskMoveList() override {}
    void PlaceListMarker(int) override {}
};

QByteArray jpeg(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 75);
    return bytes;
}

struct HoverStore {
    QTemporaryDir dir;
    QString sheetFolder;
    QStringList files;
    bool ok = false;

    HoverStore() {
        sheetFolder = dir.path() + QStringLiteral("/Group0/");
        platform::LinuxFileSystem fs;
        ok = dir.isValid() &&
             fs.makeFolderPath(sheetFolder, platform::FolderAccess::Default) == platform::FileError::None;
        QString text;
        while (text.size() < 20000)
            text += QStringLiteral("The quick brown fox jumps over the lazy dog.\r\n");
        text.truncate(20000);
        const core::ClipFileSet textFiles = core::cellFiles(sheetFolder, kTextCell.index);
        const core::ClipFileSet pictureFiles = core::cellFiles(sheetFolder, kPictureCell.index);
        ok = ok && fs.writeFileAtomic(textFiles.data, core::textClipData(core::unicodeTextContent(text))) ==
                       platform::FileError::None;
        ok = ok && fs.writeFileAtomic(textFiles.description,
                                      core::textClipDescription(text.left(500), u"Editor", u"text",
                                                                0xFFFFFF)) == platform::FileError::None;
        ok = ok &&
             fs.writeFileAtomic(pictureFiles.data, QByteArray(300 * 1024, 'p')) == platform::FileError::None;
        ok = ok && fs.writeFileAtomic(pictureFiles.description,
                                      jpeg(256) + core::longTrailer(u"Paint", u"picture", 0xFFFFFF)) ==
                       platform::FileError::None;
        files = {textFiles.data, textFiles.description, pictureFiles.data, pictureFiles.description};
    }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_HoverTextAndPicture(benchmark::State& state) {
    static HoverStore store;
    if (!store.ok) {
        state.SkipWithError("the clips could not be written");
        return;
    }
    core::AppState app;
    platform::LinuxFileSystem files;
    platform::LinuxClock clock;
    platform::LinuxProcessControl processes;
    core::CloudSync cloud{processes, app, app.Settings};
    bench::NullMainWindow preview;
    BenchGrid grid;
    main_window::CellSelection selection{app, {preview, grid}};
    main_window::CellHover hover{app, files, clock, preview, grid, selection, cloud};
    main_window::HoverSettings settings;
    settings.sheetFolder = store.sheetFolder;
    hover.setSettings(settings);

    std::vector<double> ratios;
    double hoverSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        hover.SheetCellMoved(kTextCell.index, 0, 0, {});
        hover.SheetCellMoved(kPictureCell.index, 0, 0, {});
        const double hovered = secondsSince(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bench::plainRead(store.files));
        const double plain = secondsSince(start);
        state.SetIterationTime(hovered);
        hoverSeconds += hovered;
        plainSeconds += plain;
        if (plain > 0) ratios.push_back(hovered / plain);
    }
    const double iterations = double(state.iterations());
    state.counters["hover_ms"] = hoverSeconds / iterations * 1e3;
    state.counters["plain_ms"] = plainSeconds / iterations * 1e3;
    state.counters["ratio"] = bench::median(ratios);
    std::printf("hover of both cells %.3f ms, plain read %.3f ms, ratio %.1f\n",
                hoverSeconds / iterations * 1e3, plainSeconds / iterations * 1e3, bench::median(ratios));
}

BENCHMARK(BM_HoverTextAndPicture)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
