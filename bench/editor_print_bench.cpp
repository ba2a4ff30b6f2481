// Printing 1 MB of editor text to a PDF file through the editor's own line layout, beside Qt's
// own printing of the same text as a QTextDocument in the same iteration. Prints the ratio.
// Goal: within 2 times Qt's own, and under 10 s.

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "text_editor/editor_print.h"

namespace {

using namespace ovanta;

double printMs = 0;
std::vector<double> ratios;

// Every third sentence ends a paragraph, giving paragraphs of 261 characters that must wrap on an
// A4 page, each with three tabs. The size is counted in UTF-16 units, about 3,800 paragraphs in
// all.
QString megabyteOfText() {
    static const QString line = QStringLiteral(
        "The quick brown fox jumps over the lazy dog, and then the dog\tsleeps again in the sun. ");
    QString text;
    int n = 0;
    while (text.size() < 1'000'000) {
        text += line;
        if (++n % 3 == 0) text += QStringLiteral("\r\n");
    }
    return text;
}

// Shared by both sides so that they print to the same format and page size; only the file name
// differs.
void toPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

void BM_EditorPrint(benchmark::State& state) {
    QTemporaryDir dir;
    const QString text = megabyteOfText();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    int runs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        {
            // The inner scope destroys the printer before the clock is read, so whatever it does
            // to finish the PDF is counted.
            QPrinter printer(QPrinter::HighResolution);
            toPdf(printer, dir.filePath(QStringLiteral("own.pdf")));
            text_editor::PrintText(printer, text, font);
        }
        const double own = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        {
            QPrinter printer(QPrinter::HighResolution);
            toPdf(printer, dir.filePath(QStringLiteral("qt.pdf")));
            // The document is built inside the timed scope because PrintText likewise starts from
            // the bare string and has its layout still to do.
            QTextDocument document;
            document.setDefaultFont(font);
            document.setPlainText(text);
            document.print(&printer);
        }
        const double qt = double(timer.nsecsElapsed()) / 1e6;
        printMs += own;
        ratios.push_back(own / qt);
        ++runs;
    }
    // A sum until here and a mean in milliseconds afterwards. The fixed count of 3 iterations
    // avoids trial runs, which would add to a value already divided.
    printMs /= runs;
}
BENCHMARK(BM_EditorPrint)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The summary line reads globals the benchmark fills, so it can only be printed after the run.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf(
        "\nprint 1 MB of text to PDF: %.1f ms (goal under 10000), %.2f times Qt's own document printing "
        "(goal within 2)\n",
        printMs, bench::median(ratios));
    return 0;
}
