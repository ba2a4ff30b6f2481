// The keyboard watcher decides on every key typed anywhere, on the user-interface thread: its
// decision must cost next to nothing. And the edge watcher runs ten times a second.
#include <benchmark/benchmark.h>

#include <vector>

#include "capture_paste/hook_decision.h"
#include "capture_paste/screen_edge.h"

namespace {

using namespace ovanta::capture_paste;

// A full macro table (143 abbreviations) and a full hot-key table.
HotKeyTables fullTables() {
    HotKeyTables tables;
    std::vector<HotKeyClip> hotKeys;
    for (int label = 0; label < kHotKeyLabelCount; ++label)
        hotKeys.push_back(hotKeyOfCell(cellOfHotKeyLabel(label)));
    tables.setHotKeyTable(hotKeys);
    std::vector<MacroEntry> macros;
    for (int label = 1; label < kHotKeyLabelCount; ++label)
        if (isMacroLabel(label))
            macros.push_back({QStringLiteral("abbr%1x").arg(label), cellOfHotKeyLabel(label), label});
    tables.setMacroTable(macros);
    return tables;
}

void BM_OnHookKey(benchmark::State& state) {
    const HotKeyTables tables = fullTables();
    HookConditions conditions;
    conditions.HotKeyCode = 'V';
    conditions.HotKeyModifier = kModifierCtrlAlt;
    HookState hook;
    const QString text = QStringLiteral("the quick brown fox jumps over the lazy dog ");
    qsizetype i = 0;
    for (auto _ : state) {
        const QChar c = text[i++ % text.size()];
        HookKeyEvent event;
        event.virtualKey = c.toUpper().unicode();
        event.keyChar = QString(c);
        event.keyUp = (i & 1) != 0;
        benchmark::DoNotOptimize(OnHookKey(event, hook, tables, conditions));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OnHookKey);

void BM_EdgeTabAt(benchmark::State& state) {
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {-1280, 0, 1280, 1024}, {0, -1080, 1920, 1080}};
    const EdgeSettings edges{true, true, true, true};
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % 1920;
        benchmark::DoNotOptimize(edgeTabAt({x, -1080}, screens, edges, {80, 30}, 96));
    }
}
BENCHMARK(BM_EdgeTabAt);

}  // namespace
