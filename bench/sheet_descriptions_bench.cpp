// Reading the descriptions of a full sheet (533 cells) and of the 25 clipboard slots, as a
// sheet load does, from a store written by the store generator on the real file system.

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>

#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "core/store/clipboard_slots.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace {

using namespace ovanta;
using platform::FileError;
using platform::FileResult;

// Counts the calls that open a file; everything else goes straight through.
class CountingFileSystem : public platform::FileSystem {
public:
    explicit CountingFileSystem(platform::FileSystem& inner) : inner_(inner) {}

    qint64 opened = 0;
    qint64 sized = 0;
    qint64 listed = 0;

    FileResult<QByteArray> readFile(const QString& path) override {
        ++opened;
        return inner_.readFile(path);
    }
    FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        ++opened;
        return inner_.readAt(path, offset, maxBytes);
    }
    FileError writeFileAtomic(const QString& path, const QByteArray& data) override {
        ++opened;
        return inner_.writeFileAtomic(path, data);
    }
    FileError appendFile(const QString& path, const QByteArray& data) override {
        ++opened;
        return inner_.appendFile(path, data);
    }
    FileError writeAt(const QString& path, qint64 offset, const QByteArray& data) override {
        ++opened;
        return inner_.writeAt(path, offset, data);
    }
    bool exists(const QString& path) override { return inner_.exists(path); }
    bool isFolder(const QString& path) override { return inner_.isFolder(path); }
    FileResult<qint64> fileSize(const QString& path) override {
        ++sized;
        return inner_.fileSize(path);
    }
    FileError removeFile(const QString& path) override { return inner_.removeFile(path); }
    FileError moveFile(const QString& from, const QString& to, platform::IfTargetExists ifExists) override {
        return inner_.moveFile(from, to, ifExists);
    }
    FileError copyFile(const QString& from, const QString& to) override {
        ++opened;
        return inner_.copyFile(from, to);
    }
    FileResult<QList<platform::FolderEntry>> listFolder(const QString& folder, const QString& pattern,
                                                        platform::ListFilter filter) override {
        ++listed;
        return inner_.listFolder(folder, pattern, filter);
    }
    FileError makeFolder(const QString& path, platform::FolderAccess access) override {
        return inner_.makeFolder(path, access);
    }
    FileError makeFolderPath(const QString& path, platform::FolderAccess access) override {
        return inner_.makeFolderPath(path, access);
    }
    FileError removeFolder(const QString& path) override { return inner_.removeFolder(path); }
    FileError testWrite(const QString& path) override { return inner_.testWrite(path); }
    FileResult<bool> isReadOnly(const QString& path) override { return inner_.isReadOnly(path); }
    FileError setReadOnly(const QString& path, bool readOnly) override {
        return inner_.setReadOnly(path, readOnly);
    }
    FileResult<qint64> freeSpace(const QString& path) override { return inner_.freeSpace(path); }

private:
    platform::FileSystem& inner_;
};

struct Store {
    QTemporaryDir dir;
    core::ClipFolders folders;
    bool ok = false;

    Store() {
        folders = core::ClipFolders::under(dir.path(), dir.path() + QStringLiteral("/Clip_Data"));
        tools::StoreLayout layout;
        layout.sheets = 1;
        layout.historyInserts = 0;
        QString error;
        ok = dir.isValid() && tools::writeClipStore(folders.clipDataFolder, layout, nullptr, &error);
        if (!ok) std::fprintf(stderr, "store generator: %s\n", qPrintable(error));
    }
};

void BM_ReadSheetDescriptions(benchmark::State& state) {
    static Store store;
    if (!store.ok) {
        state.SkipWithError("the store could not be written");
        return;
    }
    platform::LinuxFileSystem linuxFiles;
    CountingFileSystem files(linuxFiles);
    core::ClipFiles clipFiles(files);
    core::ClipboardSlots topRow(files, store.folders.clipsFolder);
    const QString sheet = store.folders.sheetFolder(0);

    int named = 0;
    for (auto _ : state) {
        named = 0;
        for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
            qint32 colour = 0;
            const QString name =
                clipFiles.ReadClipDescription(core::cellFiles(sheet, cell).description, colour);
            named += name.isEmpty() ? 0 : 1;
            benchmark::DoNotOptimize(colour);
        }
        topRow.ReloadClipboardSlots();
        for (const core::SlotCell& cell : topRow.row().cells) named += cell.caption.isEmpty() ? 0 : 1;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["files_opened"] = files.opened / iterations;
    state.counters["sizes_asked"] = files.sized / iterations;
    state.counters["folders_listed"] = files.listed / iterations;
    state.counters["names_read"] = named;
    static std::atomic_bool printed = false;
    if (!printed.exchange(true)) {
        std::printf(
            "one sheet load reads %d names and opens %.0f files (%.0f sizes asked, %.0f folder listings)\n",
            named, files.opened / iterations, files.sized / iterations, files.listed / iterations);
    }
}
BENCHMARK(BM_ReadSheetDescriptions)->Unit(benchmark::kMillisecond);

}  // namespace
