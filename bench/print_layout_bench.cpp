// Printing a quarter-page layout of four 4000 x 3000 pictures into a PDF file through the print
// routines (turn, fit, smooth reduction, one page), beside drawing the same four pictures plainly
// into a page-sized QImage in the same iteration. Prints the ratio and the PDF's size.
// Goals: under 2 s and under 30 MB.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "graphics_editor/print_layout.h"
#include "graphics_editor/print_road.h"

namespace {

using namespace ovanta;

double printMs = 0;
double pdfMegabytes = 0;
std::vector<double> ratios;

QImage photo(int width, int height, int seed) {
    QImage made(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(made.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x + seed * 40) % 256, (y + seed * 70) % 256, (x ^ y) % 256);
    }
    return made;
}

void BM_QuarterLayoutToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    std::vector<QImage> pictures;
    for (int i = 0; i < 4; ++i) pictures.push_back(photo(4000, 3000, i));
    graphics_editor::PictureServicePrintWork work;
    int runs = 0;
    for (auto _ : state) {
        graphics_editor::PrintLayout layout(work, 1.0);
        for (int i = 0; i < 4; ++i) {
            layout.PrintSizer = pictures[std::size_t(i)];
            layout.click(3 + i);
        }
        const QString path = dir.filePath(QStringLiteral("layout.pdf"));
        QElapsedTimer timer;
        timer.start();
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            printer.setPageOrientation(QPageLayout::Portrait);
            graphics_editor::PagedPrintSurface surface(printer);
            if (layout.PrintNow(surface) != graphics_editor::PrintResult::Printed)
                state.SkipWithError("not printed");
        }
        const double own = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        {
            // A Letter page at 96 dots an inch, the four pictures stretched into its quarters.
            QImage page(816, 1056, QImage::Format_RGB32);
            page.fill(Qt::white);
            QPainter painter(&page);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            for (int i = 0; i < 4; ++i)
                painter.drawImage(QRectF((i % 2) * 408, (i / 2) * 528, 408, 528), pictures[std::size_t(i)]);
        }
        const double plain = double(timer.nsecsElapsed()) / 1e6;
        printMs += own;
        pdfMegabytes = double(QFileInfo(path).size()) / (1024 * 1024);
        ratios.push_back(own / plain);
        ++runs;
    }
    printMs /= runs;
}
BENCHMARK(BM_QuarterLayoutToPdf)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "\nprint a quarter layout of four 4000 x 3000 pictures to PDF: %.1f ms (goal under 2000), %.1f MB "
        "(goal under 30), %.2f times drawing them plainly into a page-sized picture\n",
        printMs, pdfMegabytes, bench::median(ratios));
    return 0;
}
