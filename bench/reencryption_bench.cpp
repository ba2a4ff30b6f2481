// The conversion of a legacy data folder at log-on: 10,000 clip files in the sheets, 1,000 of
// them encrypted in the old form, moved to the current form by the journaled re-encryption.
// Beside it, in the same run: a plain copy of those 1,000 files (read whole, written atomically
// through the program's file system, as any write of the program is) and one Argon2id derivation
// of "Keys.dat". Reports the three times and the ratio conversion / (copy + Argon2id); goal: at
// most 3.

#include <benchmark/benchmark.h>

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

class QuietProgress final : public core::ReencryptionProgress {
public:
    void ConversionStarts() override {}
    void Begin(int) override {}
    void Advance(int, int) override {}
    void End() override {}
};

void BM_LegacyConversion(benchmark::State& state) {
    double conversion = 0, copy = 0, argon = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::EncryptedStore store;
        if (!bench::writeEncryptedStore(store, tools::StoreLayout::Encryption::Legacy, state)) return;
        state.ResumeTiming();

        // The floor: the same 1,000 files copied, and one Argon2id.
        copy += bench::plainCopySeconds(store);
        auto start = Clock::now();
        const QByteArray keysFile = core::MakeKeysFile(store.layout.password, core::MakeRandomSealKey());
        argon += secondsSince(start);
        benchmark::DoNotOptimize(keysFile);

        core::MasterKeys keys(store.files, store.app);
        QuietProgress progress;
        start = Clock::now();
        const core::LogOnResult result = keys.LogOn(store.layout.password, progress);
        conversion += secondsSince(start);
        if (result.outcome != core::LogOnOutcome::LoggedOn || !result.conversion.completed ||
            !result.conversion.oddClips.isEmpty()) {
            state.SkipWithError("the conversion did not complete");
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["encrypted_files"] = 1000;
    state.counters["conversion_s"] = conversion / runs;
    state.counters["plain_copy_s"] = copy / runs;
    state.counters["argon2id_s"] = argon / runs;
    state.counters["ratio"] = conversion / (copy + argon);  // goal: at most 3
}
BENCHMARK(BM_LegacyConversion)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
