#include "capture_paste/target_caption.h"

#include <gtest/gtest.h>

#include "doubles/fake_platform.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::capture_paste;
using ovanta::testing::FakePlatform;

TEST(TargetCaption, ReadTargetCaption) {
    FakePlatform platform;
    ovanta::testing::FakeWindowSystem::Window edgeWindow;
    edgeWindow.title = QStringLiteral("News - Microsoft Edge");
    ovanta::testing::FakeWindowSystem::Window editorWindow;
    editorWindow.title = QStringLiteral("notes.txt - Editor");
    platform.windows.addWindow(7, edgeWindow);
    platform.windows.addWindow(8, editorWindow);
    const TargetCaption edge = ReadTargetCaption(platform.windows, 7, 300);
    EXPECT_EQ(edge.title, QStringLiteral("NEWS - MICROSOFT EDGE"));
    EXPECT_EQ(edge.pasteDelayMs, 1100);
    const TargetCaption editor = ReadTargetCaption(platform.windows, 8, 300);
    EXPECT_EQ(editor.title, QStringLiteral("NOTES.TXT - EDITOR"));
    EXPECT_EQ(editor.pasteDelayMs, 300);
}

}  // namespace
