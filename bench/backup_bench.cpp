// A backup of all data to an empty folder on the same disk, beside a plain recursive copy of
// the same clip data folder (std::filesystem::copy, as `cp -r` does it) in the same run. Reports
// both times, their ratio (goal: at most 1.5) and how often the progress bar was repainted (goal:
// at most ten times a second). The default store is 2,000 files of 10 KB (20 MB);
// OVANTA_BENCH_FULL=1 makes it 20,000 files (200 MB). Everything lies in a temporary folder under
// /tmp, removed after.
//
// The backup ends only when its copy is on disk (one syncfs before its files are renamed into
// place, one after); the plain copy leaves its data in the page cache. So the floor is told two
// ways: `ratio` against the plain copy alone, `ratio_synced` against the plain copy followed by
// a syncfs of its file system (`cp -r` + `sync -f`). The store and the plain copy are flushed
// before the backup starts, so that each sync pays only for what its own side wrote.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>

#include "core/store/app_state.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_file_system.h"
#include "protection/backup_actions.h"

namespace {

using namespace ovanta;
using Clock = std::chrono::steady_clock;
using platform::FileError;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void explainFloor() {
    std::fprintf(stderr,
                 "backup_bench: plain_copy_s is std::filesystem::copy (like cp -r) without a sync;\n"
                 "  plain_sync_s is the syncfs after it (like sync -f). The backup's time includes\n"
                 "  its syncs, so ratio = backup / plain copy and\n"
                 "  ratio_synced = backup / (plain copy + its sync).\n");
}

class CountingWindow final : public protection::BackupQuestions {
public:
    int repaints = 0;
    std::optional<core::BackupKind> AskKind(const QString&) override { return core::BackupKind::AllData; }
    bool AskOverwrite(const QString&, const QString&) override { return true; }
    bool AskYesNo(const QString&) override { return true; }
    void Tell(const QString&) override {}
    void ActionStarts() override {}
    void ShowProgress(const QString&) override {}
    void RepaintProgress(qint64, qint64) override { ++repaints; }
    void HideProgress() override {}
    void ShowEndMessage(const QString&) override {}
};

class NoReloads final : public protection::BackupReloads {
public:
    void ForgetClipKeys() override {}
    void ResolveClipDataFolder() override {}
    void MakeSheetFolders() override {}
    void LoadExcludeList() override {}
    void LoadMacroKeys() override {}
    void LoadSheet() override {}
};

// The sheets Group0..Group19, each with files "Group.<n>" of 10 KB.
bool writeStore(const std::filesystem::path& clipData, int files) {
    std::mt19937 random(44);
    std::string bytes(10 * 1024, '\0');
    for (int n = 0; n < files; ++n) {
        const std::filesystem::path sheet = clipData / ("Group" + std::to_string(n % 20));
        std::filesystem::create_directories(sheet);
        for (char& byte : bytes) byte = char(random());
        FILE* file = std::fopen((sheet / ("Group." + std::to_string(n / 20))).c_str(), "wb");
        if (!file) return false;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return true;
}

void BM_BackupBesidePlainCopy(benchmark::State& state) {
    const bool full = qEnvironmentVariableIntValue("OVANTA_BENCH_FULL") == 1;
    const int fileCount = full ? 20000 : 2000;
    double backupSeconds = 0, copySeconds = 0, syncSeconds = 0;
    int repaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir(QStringLiteral("/tmp/ovanta-backup-bench-XXXXXX"));
        const std::filesystem::path root = dir.path().toStdString();
        platform::LinuxFileSystem files;
        if (!writeStore(root / "Clip_Data", fileCount) ||
            files.syncFileSystem(dir.path()) != FileError::None) {
            state.SkipWithError("the store could not be written");
            return;
        }
        state.ResumeTiming();

        auto start = Clock::now();
        std::filesystem::copy(root / "Clip_Data", root / "Plain copy",
                              std::filesystem::copy_options::recursive);
        copySeconds += secondsSince(start);
        start = Clock::now();
        if (files.syncFileSystem(dir.path()) != FileError::None) {
            state.SkipWithError("the plain copy could not be synced");
            return;
        }
        syncSeconds += secondsSince(start);

        platform::LinuxClock clock;
        core::AppState app;
        app.DataFolder = dir.path() + QStringLiteral("/");
        app.ClipDataFolder = app.DataFolder + QStringLiteral("Clip_Data/");
        CountingWindow window;
        NoReloads reloads;
        protection::Backup backup(files, clock, app, window, reloads);
        start = Clock::now();
        const protection::BackupOutcome outcome = backup.MoveBtn_Click(
            int(protection::BackupAction::Backup), app.DataFolder + QStringLiteral("Backup"));
        backupSeconds += secondsSince(start);
        repaints += window.repaints;
        if (outcome != protection::BackupOutcome::Ended) {
            state.SkipWithError("the backup did not end");
            return;
        }
    }
    const double runs = double(state.iterations());
    state.counters["files"] = fileCount;
    state.counters["backup_s"] = backupSeconds / runs;
    state.counters["plain_copy_s"] = copySeconds / runs;
    state.counters["plain_sync_s"] = syncSeconds / runs;
    state.counters["ratio"] = backupSeconds / copySeconds;  // goal: at most 1.5
    state.counters["ratio_synced"] = backupSeconds / (copySeconds + syncSeconds);
    state.counters["repaints"] = repaints / runs;
    state.counters["repaints_per_s"] = repaints / backupSeconds;  // goal: at most 10
    explainFloor();
}
BENCHMARK(BM_BackupBesidePlainCopy)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
