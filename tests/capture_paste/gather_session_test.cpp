#include "capture_paste/gather_session.h"

#include <gtest/gtest.h>

#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "support/qt_printers.h"

namespace ovanta::capture_paste {
namespace {

// The gathering as the program keeps it: comma separator, the source title before each text.
class GatherSessionTest : public ::testing::Test, protected testing::LookFixture {
protected:
    GatherSessionTest() {
        app.Settings = core::loadSettingsBytes({}).state;
        app.Settings.Record.JoinSplitOptions.JoinSeparator = 0;
        app.Settings.Record.IncludeClipSource = 1;
        app.Settings.Record.SoundOnCapture = -1;
        app.TargetWindow = 42;
    }

    void copy(const QString& text) {
        fake.clipboard.otherProgramSets(
            {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(text)}});
    }

    testing::FakePlatform fake;
    core::AppState app;
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    testing::RecordingMainWindowPort mainWindow;
    GatherSession session{env, app, fake.platform(), marker, mainWindow, QStringLiteral("/p/pop.wav")};
};

TEST_F(GatherSessionTest, TheOpenWindowTakesEachCopyUntilItIsUnloaded) {
    EXPECT_FALSE(session.GatherRunning());
    session.OpenGatherWindow();
    ASSERT_NE(session.window(), nullptr);
    EXPECT_TRUE(session.GatherRunning());
    EXPECT_FALSE(mainWindow.mainWindow.visible);

    copy(QStringLiteral("one\r\n"));
    session.GatherAdd(QStringLiteral("Editor"));
    EXPECT_EQ(session.state().GatherBuffer, "Editor\r\n\r\none,");
    EXPECT_EQ(session.window()->GatheredText->toPlainText(), "Editor\n\none,");
    EXPECT_EQ(fake.sound.played(), QStringList{"/p/pop.wav"});

    session.UnloadGatherWindow();
    EXPECT_EQ(session.window(), nullptr);
    EXPECT_FALSE(session.GatherRunning());
}

TEST_F(GatherSessionTest, ExitPutsTheGatheringOnTheClipboardAndShowsTheMainWindow) {
    session.OpenGatherWindow();
    copy(QStringLiteral("a"));
    session.GatherAdd(QStringLiteral("Editor"));
    session.window()->Savebtn[1]->click();
    EXPECT_FALSE(session.GatherRunning());
    EXPECT_TRUE(mainWindow.mainWindow.visible);
    EXPECT_TRUE(app.GatherSkipNext);
    EXPECT_EQ(core::PasteUnicodeText(fake.clipboard), "Editor\r\n\r\na");
    EXPECT_TRUE(mainWindow.enabledTimers.count(core::MainWindowTimer::ClipboardWatch));
}

}  // namespace
}  // namespace ovanta::capture_paste
