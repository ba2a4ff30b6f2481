// The clip reads of a script's PasteClipsFrom loop over a full sheet: 533 passes, each pasting
// its clip (ThisPaste and NextPaste read) and checking the next at EndLoop, as the runner does,
// beside a plain read of the same files in the same run; both times and their ratio are
// printed. The paste itself goes nowhere. Goal: under 100 ms for the whole loop.

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench_files.h"
#include "core/ports/protection_port.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "platform/linux/linux_clock.h"
#include "platform/linux/linux_file_system.h"
#include "platform/sound.h"
#include "script/script_clip_paste.h"
#include "store_generator.h"

namespace {

using namespace ovanta;

constexpr int kPasses = 533;

class NoRoad : public script::ScriptPasteRoad {
public:
    void PasteClip(const core::ClipFileSet&, core::PasteOption) override {}
};

class NoSound : public platform::Sound {
public:
    void play(const QString&) override {}
    void playExclamation() override {}
};

// Nobody is asked for a password: the generated sheet holds no encrypted clip.
class NoProtection : public core::ProtectionPort {
public:
    bool ShowGetPassword() override { return false; }
    bool ShowMainPasswordForm() override { return false; }
    bool IsPasswordDialogOpen() override { return false; }
    void CloseEncryptionWindows() override {}
    bool ConfirmNewMasterPassword() override { return false; }
    void SayPasswordFileNotArrived() override {}
    void ShowLogon(const QString&, const QString&) override {}
    bool IsLogonOpen() override { return false; }
    void UnloadLogon() override {}
    bool IsLogonActive() override { return false; }
    void ActivateLogon() override {}
    core::CloudClientAnswer ShowHasODCrashed() override { return {}; }
    void UnloadCloudOptions() override {}
    bool ShowBackup(quint64) override { return false; }
    void ShowEncryptOptions() override {}
    void ShowOD_settings() override {}
};

void PasteClipsFromReads(benchmark::State& state) {
    QTemporaryDir home;
    const QString dataFolder = home.path() + QStringLiteral("/");
    const QString clipDataFolder = dataFolder + QStringLiteral("Clip_Data/");
    tools::StoreLayout layout;
    layout.sheets = 1;
    layout.clipboardSlots = 0;
    layout.historyInserts = 0;
    QString error;
    if (!tools::writeClipStore(clipDataFolder, layout, nullptr, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    core::AppState app;
    app.DataFolder = dataFolder;
    app.ClipDataFolder = clipDataFolder;
    platform::LinuxFileSystem files;
    platform::LinuxClock clock;
    NoSound sound;
    NoProtection protection;
    NoRoad road;
    script::ScriptClipPasting clips{app, files, clock, sound, protection, road};

    const core::ClipFolders folders = core::ClipFolders::under(dataFolder, clipDataFolder);
    QStringList paths;
    for (int cell = 0; cell < kPasses; ++cell) {
        const core::ClipFileSet set = core::cellFiles(folders.sheetFolder(0), cell);
        paths << set.data << set.description;
    }

    std::vector<double> loopMs;
    std::vector<double> plainMs;
    std::vector<double> ratios;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int pass = 1; pass <= kPasses; ++pass) {
            benchmark::DoNotOptimize(clips.PasteClip(QStringLiteral("A%1").arg(pass)));
            benchmark::DoNotOptimize(clips.CheckClip(QStringLiteral("A%1").arg(pass + 1)));
        }
        loopMs.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        benchmark::DoNotOptimize(bench::plainRead(paths));
        plainMs.push_back(timer.nsecsElapsed() / 1e6);
        ratios.push_back(loopMs.back() / plainMs.back());
    }
    std::printf("PasteClipsFrom over %d clips: %.1f ms, plain read of the files %.1f ms, ratio %.1f"
                " (goal: under 100 ms)\n",
                kPasses, bench::median(loopMs), bench::median(plainMs), bench::median(ratios));
}

BENCHMARK(PasteClipsFromReads)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
