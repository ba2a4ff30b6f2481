/*
 * Small shared helpers are run against in-memory doubles, so no sound, browser, dialog or process
 * is real. Each test builds a fake platform or port, calls the helper with it, and then reads back
 * what the double recorded or how its state changed. The fakes are local to each test, so the
 * tests share no state and can run in any order.
 */
#include "core/shared_utilities.h"

#include <QUrl>

#include <gtest/gtest.h>

#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_menus_options_port.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakePlatform;

TEST(SharedUtilities, SoundsPlayFromTheProgramFolder) {
    FakePlatform platform;
    Sounds sounds(platform.sound, QStringLiteral("/opt/ovanta"));
    sounds.PlayPop();
    sounds.PlayPing();
    // The exclamation is recorded as a bare word, without a folder or a .wav ending, so it does
    // not depend on the program folder.
    sounds.PlayExclamation();
    EXPECT_EQ(platform.sound.played(),
              QStringList({"/opt/ovanta/pop.wav", "/opt/ovanta/ping.wav", "exclamation"}));
}

TEST(SharedUtilities, HelpPagesOpenFromTheHelpFolder) {
    FakePlatform platform;
    // The program folder ends in a slash here, unlike in the sound test, and the expected URLs
    // still have a single slash before Help.
    HelpPages help(platform.shell, QStringLiteral("/opt/ovanta/"));
    EXPECT_TRUE(help.ShowHelpPage(2));
    EXPECT_TRUE(help.ShowHelpFile(QStringLiteral("sloppy.htm")));
    ASSERT_EQ(platform.shell.opened().size(), 2);
    EXPECT_EQ(platform.shell.opened()[0], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/2.htm")));
    EXPECT_EQ(platform.shell.opened()[1], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/sloppy.htm")));
}

TEST(SharedUtilities, MakeFolderNormal) {
    FakePlatform platform;
    platform.files.addFolder(QStringLiteral("/data/Clips"));
    platform.files.setReadOnly(QStringLiteral("/data/Clips"), true);
    MakeFolderNormal(platform.files, QStringLiteral("/data/Clips/"));  // exists: fine
    // The folder was added without a trailing slash and passed with one, so the slash must be
    // dropped before the read-only mark is cleared.
    EXPECT_FALSE(platform.files.isReadOnly(QStringLiteral("/data/Clips")).value);
    MakeFolderNormal(platform.files, QStringLiteral("/data/New/"));
    EXPECT_TRUE(platform.files.hasFolder(QStringLiteral("/data/New")));
    // Nothing has added /missing, and a missing parent is not created on the way, so the folder
    // stays absent.
    MakeFolderNormal(platform.files, QStringLiteral("/missing/parent/"));  // errors are ignored
    EXPECT_FALSE(platform.files.hasFolder(QStringLiteral("/missing/parent")));
}

TEST(SharedUtilities, BrowseForFolderHasItsTitle) {
    ovanta::testing::FakeFileDialogs dialogs;
    dialogs.scriptFolders({QStringLiteral("/home/u/Backup"), QString()});
    EXPECT_EQ(BrowseForFolder(dialogs, nullptr), QStringLiteral("/home/u/Backup"));
    // An empty answer from the dialog comes back as an empty string, and the title list below
    // shows that the dialog was still opened for it.
    EXPECT_EQ(BrowseForFolder(dialogs, nullptr), QString());
    EXPECT_EQ(dialogs.folderTitles(), QStringList({"Please select a folder.", "Please select a folder."}));
}

TEST(SharedUtilities, CloudClientRunningByAnyOfItsNames) {
    FakePlatform platform;
    const QStringList names = {QStringLiteral("onedrive"), QStringLiteral("skydrive")};
    EXPECT_FALSE(CloudClientRunning(platform.processes, names));
    // The process name differs in case from the list entry skydrive, so the match must ignore
    // case. It is also the second name, so the search may not stop at the first.
    const auto pid = platform.processes.addProcess(QStringLiteral("SkyDrive"));
    EXPECT_TRUE(CloudClientRunning(platform.processes, names));
    platform.processes.endProcess(pid);
    EXPECT_FALSE(CloudClientRunning(platform.processes, names));
}

TEST(SharedUtilities, UnloadMenuFormsKeepsTheViewAndSheetMenus) {
    ovanta::testing::RecordingMenusOptionsPort menus;
    UnloadMenuForms(menus);
    // The count alone does not tell which windows were unloaded, so the loop below also looks
    // through every recorded call for the two that must stay.
    EXPECT_EQ(menus.log.count("UnloadMenuWindow"), 9);
    const std::string view = ovanta::testing::call("UnloadMenuWindow", MenuWindow::NewMenuView);
    const std::string sheet = ovanta::testing::call("UnloadMenuWindow", MenuWindow::NewMenuSheet);
    for (const std::string& call : menus.log.calls()) {
        EXPECT_NE(call, view);
        EXPECT_NE(call, sheet);
    }
}

TEST(SharedUtilities, ReadTargetCaption) {
    FakePlatform platform;
    ovanta::testing::FakeWindowSystem::Window edgeWindow;
    edgeWindow.title = QStringLiteral("News - Microsoft Edge");
    ovanta::testing::FakeWindowSystem::Window editorWindow;
    editorWindow.title = QStringLiteral("notes.txt - Editor");
    platform.windows.addWindow(7, edgeWindow);
    platform.windows.addWindow(8, editorWindow);
    const TargetCaption edge = ReadTargetCaption(platform.windows, 7, 300);
    EXPECT_EQ(edge.title, QStringLiteral("NEWS - MICROSOFT EDGE"));
    // The delay passed in is 300; the Edge title brings it to 1100, 800 more, while the editor's
    // title below leaves it at 300.
    EXPECT_EQ(edge.pasteDelayMs, 1100);
    const TargetCaption editor = ReadTargetCaption(platform.windows, 8, 300);
    EXPECT_EQ(editor.title, QStringLiteral("NOTES.TXT - EDITOR"));
    EXPECT_EQ(editor.pasteDelayMs, 300);
}

}  // namespace
