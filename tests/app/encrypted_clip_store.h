// A data folder for the real program whose sheet 1 holds twelve clips and, in A1, one text
// sealed under the master password; and typing a password into the window that asks for it.
#pragma once

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "platform/linux/linux_file_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"

namespace ovanta::testing {

// Fatal failures come out as gtest failures: call under ASSERT_NO_FATAL_FAILURE.
inline void writeStoreWithSealedA1(const QString& dataFolder, const QString& password, const QString& text,
                                   const QString& name) {
    const QString clipData = dataFolder + QStringLiteral("Clip_Data/");
    tools::StoreLayout layout;
    layout.sheets = 1;
    layout.clipsPerSheet = 12;
    layout.clipboardSlots = 0;
    layout.historyInserts = 0;
    layout.encryptedEvery = 100;
    layout.encryption = tools::StoreLayout::Encryption::Current;
    layout.password = password;
    QString error;
    ASSERT_TRUE(tools::writeClipStore(clipData, layout, nullptr, &error)) << error.toStdString();

    // Sealed under the clip key of "Keys.dat", as the program seals it.
    platform::LinuxFileSystem files;
    const platform::FileResult<QByteArray> keys = files.readFile(clipData + QStringLiteral("Keys.dat"));
    ASSERT_TRUE(keys.ok());
    const core::UnsealedKey key = core::UnsealKeysFile(keys.value, password);
    ASSERT_EQ(key.status, core::UnsealStatus::Unsealed);
    const core::ClipFolders folders = core::ClipFolders::under(dataFolder, clipData);
    const core::ClipFileSet a1 = core::cellFiles(folders.sheetFolder(0), 0);
    const QByteArray content =
        core::kEncryptedPrefix.toByteArray() + core::SealClipText(core::toUtf16Le(text), key.key);
    ASSERT_EQ(files.writeFileAtomic(a1.data, core::textClipData(content)), platform::FileError::None);
    ASSERT_EQ(files.writeFileAtomic(a1.description, "Encrypted"), platform::FileError::None);
    ASSERT_EQ(core::ClipFiles(files).WriteClipNote(a1.description, u"", name, 0,
                                                   core::TrailerWrite::Append),
              platform::FileError::None);
}

inline bool typeLine(const QString& window, const QString& text) {
    return xdotool({"windowactivate", "--sync", window}) && xdotool({"type", "--delay", "30", text}) &&
           xdotool({"key", "Return"});
}

}  // namespace ovanta::testing
