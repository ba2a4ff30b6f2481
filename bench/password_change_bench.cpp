// The change of master password over 10,000 clip files in the sheets, 1,000 of them encrypted:
// `CountEFiles` (the bar's total) beside a plain walk of the same folders, and the change itself
// beside a plain copy of the 1,000 encrypted files (read whole, written atomically through the
// program's file system) and two Argon2id derivations (the old password's check and the new
// "Keys.dat"). Reports the ratios and the longest gap between two repaints of the bar.
// Goals: count / walk at most 2; change / (copy + 2 Argon2id) at most 3; longest gap at most 200 ms.

#include <QDir>
#include <QDirIterator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/formats/clip_seal.h"
#include "core/store/master_keys.h"
#include "core/store/reencryption.h"
#include "encrypted_store.h"
#include "store_generator.h"

namespace {

using namespace ovanta;
using Clock = std::chrono::steady_clock;
using bench::secondsSince;

// The bar's repaints: every step the change reports.
class RepaintGaps final : public core::ReencryptionProgress {
public:
    explicit RepaintGaps(Clock::time_point start) : last_(start) {}
    void ConversionStarts() override {}
    void Begin(int) override { repaint(); }
    void Advance(int, int) override { repaint(); }
    void End() override { repaint(); }
    double longest() const { return longest_; }

private:
    void repaint() {
        const Clock::time_point now = Clock::now();
        longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
        last_ = now;
    }
    Clock::time_point last_;
    double longest_ = 0;
};

void BM_PasswordChange(benchmark::State& state) {
    double walk = 0, count = 0, copy = 0, argon = 0, change = 0, gap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::EncryptedStore store;
        if (!bench::writeEncryptedStore(store, tools::StoreLayout::Encryption::Current, state)) return;
        state.ResumeTiming();

        // The floors: a plain walk of the tree, a plain copy of the encrypted files, two Argon2id.
        auto start = Clock::now();
        int walked = 0;
        for (QDirIterator it(store.clipData, {QStringLiteral("Group.*")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext(); it.next())
            ++walked;
        walk += secondsSince(start);
        start = Clock::now();
        const int counted = core::CountClipFiles(store.files, store.roots);
        count += secondsSince(start);
        if (counted != 10000 || walked != 10000) {
            state.SkipWithError("the walks did not find every clip file");
            return;
        }
        copy += bench::plainCopySeconds(store);
        start = Clock::now();
        for (int i = 0; i < 2; ++i)
            benchmark::DoNotOptimize(core::MakeKeysFile(store.layout.password, core::MakeRandomSealKey()));
        argon += secondsSince(start);

        core::MasterKeys keys(store.files, store.app);
        start = Clock::now();
        if (keys.CheckOldPassword(store.layout.password) != core::OldPasswordCheck::Matches) {
            state.SkipWithError("the old password did not match");
            return;
        }
        RepaintGaps bar(Clock::now());
        const core::ChangePasswordResult result = keys.ChangePassword(QStringLiteral("fresh phrase"), bar);
        change += secondsSince(start);
        gap = std::max(gap, bar.longest());
        if (result.outcome != core::ChangePasswordOutcome::Changed || !result.report.completed ||
            !result.report.oddClips.isEmpty()) {
            state.SkipWithError("the change did not complete");
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["plain_walk_s"] = walk / runs;
    state.counters["count_s"] = count / runs;
    state.counters["count_ratio"] = count / walk;  // goal: at most 2
    state.counters["plain_copy_s"] = copy / runs;
    state.counters["argon2id_x2_s"] = argon / runs;
    state.counters["change_s"] = change / runs;
    state.counters["change_ratio"] = change / (copy + argon);  // goal: at most 3
    state.counters["longest_gap_ms"] = gap * 1000;             // goal: at most 200
}
BENCHMARK(BM_PasswordChange)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
