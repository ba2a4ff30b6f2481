// The word-format section of a captured word-processor copy (Edit.Wordformat over a linked
// folder of five files, about 2 MB in all, in the temporary folder) beside a plain copy of the
// same five files into a folder of their own (std::filesystem::copy_file), in the same run.
// Reports both times and their ratio; the goal is a capture under 200 ms for such a folder.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "capture_paste/word_clip_completion.h"
#include "platform/linux/linux_file_system.h"

namespace {

using namespace ovanta;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 5;
constexpr qsizetype kFileBytes = 400 * 1024;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WordformatBesidePlainCopy(benchmark::State& state) {
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/word-bench-XXXXXX"));
    const QString folder = root.filePath(QStringLiteral("msohtmlclip1/01"));
    QDir().mkpath(folder);
    std::mt19937 random(7);
    QByteArray bytes(kFileBytes, '\0');
    for (int i = 0; i < kFiles; ++i) {
        for (char& byte : bytes) byte = char(random());
        QFile file(folder + QStringLiteral("/image%1.png").arg(i + 1, 3, 10, QChar(u'0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("the linked folder could not be written");
            return;
        }
    }
    const QString html = QStringLiteral("<img href=\"file://") + folder + QStringLiteral("/image001.png\">");
    const QString dataFile = root.filePath(QStringLiteral("Clip0.img"));
    const std::filesystem::path copies = root.filePath(QStringLiteral("copies")).toStdString();
    platform::LinuxFileSystem files;

    double wordformat = 0;
    double plainCopy = 0;
    for (auto _ : state) {
        files.writeFileAtomic(dataFile, QByteArray(64, 'c'));
        auto start = Clock::now();
        if (capture_paste::AppendWordFormat(files, dataFile, html, root.path()) !=
            platform::FileError::None) {
            state.SkipWithError("the section could not be appended");
            return;
        }
        wordformat += secondsSince(start);

        std::filesystem::remove_all(copies);
        std::filesystem::create_directories(copies);
        start = Clock::now();
        for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString()))
            std::filesystem::copy_file(entry.path(), copies / entry.path().filename());
        plainCopy += secondsSince(start);
    }
    const double runs = double(state.iterations());
    state.counters["wordformat_ms"] = 1000 * wordformat / runs;
    state.counters["plain_copy_ms"] = 1000 * plainCopy / runs;
    state.counters["ratio"] = plainCopy > 0 ? wordformat / plainCopy : 0;
    std::fprintf(stderr, "word_format_bench: ratio (Wordformat / plain copy) = %.2f\n",
                 plainCopy > 0 ? wordformat / plainCopy : 0.0);
}

}  // namespace

BENCHMARK(BM_WordformatBesidePlainCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
