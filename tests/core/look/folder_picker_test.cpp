/*
 * Checks that browsing for a folder returns the path the dialogs give, or an empty string when
 * they give none, and passes the same title both times.
 */
#include "core/look/folder_picker.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_dialogs.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;

TEST(FolderPicker, BrowseForFolderHasItsTitle) {
    ovanta::testing::FakeFileDialogs dialogs;
    dialogs.scriptFolders({QStringLiteral("/home/u/Backup"), QString()});
    EXPECT_EQ(BrowseForFolder(dialogs, nullptr), QStringLiteral("/home/u/Backup"));
    EXPECT_EQ(BrowseForFolder(dialogs, nullptr), QString());
    EXPECT_EQ(dialogs.folderTitles(), QStringList({"Please select a folder.", "Please select a folder."}));
}

}  // namespace
