#include "capture_paste/copy_into_session.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "capture_paste/multi_clip_dialogs.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"
#include "support/qt_printers.h"

namespace ovanta::capture_paste {
namespace {

class CopyIntoSessionTest : public ::testing::Test, protected testing::LookFixture {
protected:
    CopyIntoSessionTest() {
        app.ClipDataFolder = QStringLiteral("/cd/");
        fake.files.addFolder("/cd");
        fake.files.addFile("/cd/Copies.1", copyTextBytes("Dear %%, welcome to %%."));
    }

    testing::FakePlatform fake;
    core::AppState app;
    CopyIntoSession session{env, app, fake.platform()};
    int captureChecks = 0;
    std::function<void()> setCaptureChecks = [this] { ++captureChecks; };
};

TEST_F(CopyIntoSessionTest, TheChosenTextIsFilledByTheNextCopy) {
    session.MenuCopyCopyInto(1, setCaptureChecks);
    EXPECT_EQ(app.CopyIntoIndex, 1);
    fake.clipboard.otherProgramSets(
        {{platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat("Ann\r\n")}});
    session.FillTemplateFromClipboard();
    EXPECT_EQ(core::PasteUnicodeText(fake.clipboard), "Dear Ann, welcome to Ann.");
    EXPECT_TRUE(app.CopyIntoFinished);

    session.MenuCopyCopyInto(1, setCaptureChecks);
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_EQ(captureChecks, 2);
}

TEST_F(CopyIntoSessionTest, TheSetupWindowCountsAsForeignWhileShownAndSavesWhenUnloaded) {
    session.MenuCopyCopyInto(1, setCaptureChecks);
    app.Views.CurrentView.Keyboard = 1;
    bool openWhileShown = false;
    bool foreignWhileShown = false;
    bool otherWindowForeign = true;
    QTimer::singleShot(0, [&] {
        openWhileShown = session.CopyIntoSetupOpen();
        CopyIntoSetupDialog* setup = session.setupWindow();
        foreignWhileShown = session.IsSetupWindow(platform::WindowId(setup->winId()));
        otherWindowForeign = session.IsSetupWindow(platform::WindowId(setup->winId()) + 1);
        setup->TextBody->setPlainText("Changed %%");
        session.UnloadCopyIntoSetup();
        EXPECT_FALSE(session.CopyIntoSetupOpen());
    });
    session.ShowCopyIntoSetup(setCaptureChecks);

    EXPECT_TRUE(openWhileShown);
    EXPECT_TRUE(foreignWhileShown);
    EXPECT_FALSE(otherWindowForeign);
    EXPECT_FALSE(session.CopyIntoSetupOpen());
    EXPECT_FALSE(session.IsSetupWindow(0));
    EXPECT_EQ(app.CopyIntoIndex, -1);
    EXPECT_TRUE(app.SwallowKeyPress);
    EXPECT_EQ(copyTextOf(*fake.files.contents("/cd/Copies.0")), "Changed %%");
    EXPECT_TRUE(fake.files.contents("/cd/Copies.dat").has_value());
}

}  // namespace
}  // namespace ovanta::capture_paste
