// The editor's key-up line tracking on a 5 MB text: per key, the caret's line is looked up,
// the key's change to its code part judged and the line remembered, as the text box's key-up
// does after every typed character. Prints the time per key. Goal: under 5 ms.

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <cstdio>

#include "text_editor/editor_keys.h"

namespace {

using namespace ovanta;

constexpr int kTextChars = 2'500'000;  // 5 MB as UTF-16
double g_perKeyMs = 0;

QString scriptText() {
    QString text;
    text.reserve(kTextChars);
    for (int i = 0; text.size() < kTextChars; ++i)
        text += QStringLiteral("    Paste \"line %1 of a long script\"   ' a remark on it\n").arg(i);
    return text;
}

void BM_KeyUpLineTracking(benchmark::State& state) {
    QPlainTextEdit box;
    box.setPlainText(scriptText());
    text_editor::LineTracking tracking;
    const int lines = box.document()->blockCount();
    qint64 keys = 0;
    qint64 nanoseconds = 0;
    for (auto _ : state) {
        // A letter typed on lines spread over the text, then an arrow to the next line.
        for (int step = 0; step < 200; ++step) {
            const QTextBlock block = box.document()->findBlockByNumber((step * 7919) % lines);
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 6);
            cursor.insertText(QStringLiteral("x"));
            QElapsedTimer timer;
            timer.start();
            tracking.keyUp(cursor, Qt::Key_X);
            if (tracking.checkDue(cursor)) tracking.LineEdited = false;
            tracking.remember(cursor);
            cursor.movePosition(QTextCursor::Down);
            tracking.keyUp(cursor, Qt::Key_Down);
            if (tracking.checkDue(cursor)) tracking.LineEdited = false;
            tracking.remember(cursor);
            nanoseconds += timer.nsecsElapsed();
            keys += 2;
            benchmark::DoNotOptimize(tracking.CaretLineText);
        }
    }
    g_perKeyMs = double(nanoseconds) / double(keys) / 1e6;
    state.counters["ms_per_key"] = g_perKeyMs;
}
BENCHMARK(BM_KeyUpLineTracking)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nkey-up line tracking on a 5 MB text: %.3f ms per key (goal under 5)\n", g_perKeyMs);
    return 0;
}
