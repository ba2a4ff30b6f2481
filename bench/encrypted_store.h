#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

#include "core/store/app_state.h"
#include "core/store/reencryption.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"

namespace ovanta::bench {

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A fresh data folder whose 20 sheets hold 500 clips each, every tenth encrypted, and the
// program's file system and state over it.
struct EncryptedStore {
    QTemporaryDir dir;
    QString root;
    QString clipData;
    tools::StoreLayout layout;
    platform::LinuxFileSystem files;
    core::AppState app;
    core::StoreRoots roots;
    core::EncryptedFiles found;  // the encrypted clip files
};

// Writes the store with its clips encrypted in the given form; false, with the benchmark
// skipped, when it could not be written.
inline bool writeEncryptedStore(EncryptedStore& store, tools::StoreLayout::Encryption encryption,
                                benchmark::State& state) {
    store.root = store.dir.path() + QStringLiteral("/");
    store.clipData = store.root + QStringLiteral("Clip_Data/");
    store.layout.sheets = 20;
    store.layout.clipsPerSheet = 500;
    store.layout.clipboardSlots = 0;
    store.layout.historyInserts = 0;
    store.layout.encryptedEvery = 10;
    store.layout.encryption = encryption;
    QString error;
    if (!tools::writeClipStore(store.clipData, store.layout, nullptr, &error)) {
        state.SkipWithError("the store could not be written");
        return false;
    }
    store.app.DataFolder = store.root;
    store.app.ClipDataFolder = store.clipData;
    store.roots = core::storeRootsFor(store.app);
    store.found = core::FindEncryptedFiles(store.files, store.roots);
    return true;
}

// The floor of a change of the encrypted files: each read whole and written atomically, through
// the program's file system, into a folder "Copies" beside the store. Answers the seconds it took.
inline double plainCopySeconds(EncryptedStore& store) {
    const QString copies = store.root + QStringLiteral("Copies/");
    QDir().mkpath(copies);
    const auto start = std::chrono::steady_clock::now();
    int n = 0;
    for (const core::EncryptedFile& file : store.found.files)
        store.files.writeFileAtomic(copies + QString::number(n++), store.files.readFile(file.data).value);
    return secondsSince(start);
}

}  // namespace ovanta::bench
