#include <QCoreApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/auto_save_options.h"
#include "capture_paste/keyboard_hook.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_platform.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;

void click(QWidget* widget) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class AutoSaveOptionsFixture : public ::testing::Test {
protected:
    AutoSaveOptionsFixture() {
        fake.files.addFolder("/home/me/Pictures");
        fake.files.addFolder("/shots");
        fake.files.addFolder("/locked");
        fake.files.setReadOnly("/locked", true);
        options.saveSettings = [this] { ++saved; };
        options.keyboardHook = &hook;
    }

    core::AppState state;
    ovanta::testing::FakePlatform fake;
    KeyboardHook hook{state, fake.globalKeys, fake.keyInjector, fake.clock, fake.windows, fake.files};
    AutoSaveOptions options{state, fake.files, fake.messageBox, "/home/me/Pictures/"};
    int saved = 0;
};

TEST_F(AutoSaveOptionsFixture, LoadTakesTheSettingsAndThePicturesFolderWhenNoneWasChosen) {
    state.Settings.Record.AutoSavePictures = 3;
    state.Settings.Record.AutoSaveFormat = 1;
    state.Settings.Record.AutoSaveNaming = 1;
    EXPECT_EQ(options.Load(), (AutoSaveChoices{3, 1, 1, "/home/me/Pictures"}));
    EXPECT_EQ(state.Settings.AutoSaveFolder, "/home/me/Pictures/");

    state.Settings.AutoSaveFolder = "/shots/";
    EXPECT_EQ(options.Load().folder, "/shots");
    // A folder that cannot be written, or is gone, gives way silently.
    for (const QString folder : {"/locked/", "/gone/"}) {
        state.Settings.AutoSaveFolder = folder;
        EXPECT_EQ(options.Load().folder, "/home/me/Pictures") << folder.toStdString();
    }
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
}

TEST_F(AutoSaveOptionsFixture, BrowsedFolderMustBeWritable) {
    EXPECT_EQ(options.browsed("/shots"), "/shots");
    EXPECT_EQ(options.browsed(""), "/home/me/Pictures");
    EXPECT_TRUE(fake.messageBox.shown().isEmpty());
    EXPECT_EQ(options.browsed("/locked"), "/home/me/Pictures");
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{kCannotWriteFolder});
    // The test leaves nothing behind in the folder.
    EXPECT_EQ(fake.files.listFolder("/shots", "*", platform::ListFilter::FilesAndFolders).value.size(), 0);
}

TEST_F(AutoSaveOptionsFixture, UnloadStoresTheChoicesAndTheWatcherFollows) {
    options.Unload({1, 0, 0, "/shots"});
    EXPECT_EQ(state.Settings.Record.AutoSavePictures, 1);
    EXPECT_EQ(state.Settings.AutoSaveFolder, "/shots/");
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(hook.KeyboardHookOn()) << "Print Screen must be seen";

    options.Unload({0, 1, 1, "/shots"});
    EXPECT_EQ(state.Settings.Record.AutoSaveFormat, 1);
    EXPECT_EQ(state.Settings.Record.AutoSaveNaming, 1);
    EXPECT_FALSE(hook.KeyboardHookOn()) << "nothing needs the watcher";
}

TEST_F(AutoSaveOptionsFixture, DialogKeepsItsChoicesHoweverItCloses) {
    ovanta::testing::LookFixture look;
    ovanta::testing::FakeFileDialogs dialogs;
    state.Settings.AutoSaveFolder = "/shots/";
    {
        ScreenShotsForm form(look.env, options, dialogs, look.env.monitor(0), false);
        EXPECT_TRUE(form.SSWhat[0]->isChecked());
        EXPECT_EQ(form.SSFolder->text(), "/shots");
        // A click on a label selects its option.
        click(form.OptionLabels[4]);
        EXPECT_TRUE(form.SSWhat[4]->isChecked());
        click(form.OptionLabels[6]);
        EXPECT_TRUE(form.SSType[1]->isChecked());
        dialogs.scriptFolders({"/locked"});
        form.BrowseBtn->click();
        EXPECT_EQ(form.SSFolder->text(), "/home/me/Pictures");
        form.reject();  // Esc and the close box
    }
    EXPECT_EQ(state.Settings.Record.AutoSavePictures, 4);
    EXPECT_EQ(state.Settings.Record.AutoSaveFormat, 1);
    EXPECT_EQ(state.Settings.AutoSaveFolder, "/home/me/Pictures/");
    EXPECT_EQ(saved, 1);
}

}  // namespace
