// The encryption options on real widgets, offscreen, over the program's master keys on a
// temporary data folder.
#include "app/program_encrypt_options.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/clip_seal.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/cloud_sync.h"
#include "core/store/master_keys.h"
#include "core/store/settings_store.h"
#include "core/store/store_folders.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_protection_port.h"
#include "platform/linux/linux_file_system.h"

namespace ovanta::app {
namespace {

using protection::EncryptOptions;

const QString kPassword = QStringLiteral("secret words");
constexpr core::KeysFileLimits kTestLimits{1, 8 * 1024};

class ProgramEncryptOptionsTest : public ::testing::Test, protected testing::LookFixture {
protected:
    ProgramEncryptOptionsTest() {
        state.DataFolder = dir.path() + QStringLiteral("/");
        state.ClipDataFolder = dir.path() + QStringLiteral("/Clip_Data/");
        files.makeFolderPath(state.ClipDataFolder, platform::FolderAccess::Default);
        state.Settings = core::loadSettingsBytes({}).state;
    }

    void logOn() { ASSERT_EQ(keys.SetNewPassword(kPassword).outcome, core::SetPasswordOutcome::Set); }

    // An encrypted clip of the current key in a cell of a clip folder.
    void addEncryptedClip(const QString& folder, int cell, const QString& text) {
        files.makeFolderPath(folder, platform::FolderAccess::Default);
        const QByteArray content = core::EncipherClipContent(state.Keys, text);
        ASSERT_FALSE(content.isEmpty());
        files.writeFileAtomic(core::joinPath(folder, QStringLiteral("Group.%1").arg(cell)),
                              core::textClipData(content));
        files.writeFileAtomic(core::joinPath(folder, QStringLiteral("Thumb.%1").arg(cell)),
                              core::editorPreviewHead(content));
    }
    QString openedText(const QString& path) {
        const core::ClipDataFile file = core::parseClipDataFile(files.readFile(path).value);
        const core::DecipheredText opened = core::DecipherClipContent(state.Keys, file.content, true);
        return opened.status == core::DecipherStatus::Text ? opened.text : QString();
    }

    std::unique_ptr<EncryptOptions> open() {
        auto dialog = std::make_unique<EncryptOptions>(env, options, state.Settings.Record, env.monitor(0));
        dialog->show();
        return dialog;
    }
    void change(EncryptOptions& dialog, const QString& old, const QString& first, const QString& second) {
        dialog.OldPass->setText(old);
        dialog.NewPass[0]->setText(first);
        dialog.NewPass[1]->setText(second);
        dialog.OKBtn->click();
    }

    QTemporaryDir dir;
    platform::LinuxFileSystem files;
    testing::FakePlatform fake;
    core::AppState state;
    core::CloudSync cloud{fake.processes, state, state.Settings};
    core::MasterKeys keys{files, state, kTestLimits};
    testing::RecordingProtectionPort protection;
    testing::RecordingMainWindowPort mainWindow;
    ProgramEncryptOptions options{
        {env, state, files, fake.sound, fake.idleTime, cloud, keys, protection, mainWindow}};
};

TEST_F(ProgramEncryptOptionsTest, TheMinutesShownAreTheStoredOnesAndAChoiceIsSaved) {
    state.Settings.Record.AutoLogOffMinutes = 4;
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    EXPECT_TRUE(dialog->Option1[4]->isChecked());
    EXPECT_EQ(dialog->Label2[0]->text(), QStringLiteral("Never"));
    EXPECT_EQ(dialog->Label2[1]->text(), QStringLiteral("After PC has been idle for 1 minute"));
    EXPECT_EQ(dialog->Label2[2]->text(), QStringLiteral("After PC has been idle for 2 minutes"));
    EXPECT_FALSE(dialog->NotAvailable->isVisible());

    dialog->Option1[2]->click();
    core::SettingsState saved;
    ASSERT_EQ(core::LoadSettings(files, state.DataFolder, saved), platform::FileError::None);
    EXPECT_EQ(saved.Record.AutoLogOffMinutes, 2);
    EXPECT_EQ(state.Settings.Record.AutoLogOffMinutes, 2);
}

TEST_F(ProgramEncryptOptionsTest, WithoutAnIdleTimeTheLogOffOptionsAreNotAvailable) {
    state.Settings.Record.AutoLogOffMinutes = 3;
    fake.idleTime.setIdleMs(std::nullopt);
    auto dialog = open();
    EXPECT_TRUE(dialog->Option1[0]->isChecked()) << "Never stays selected";
    for (int i = 0; i < protection::kLogOffChoices; ++i) EXPECT_FALSE(dialog->Option1[i]->isEnabled());
    EXPECT_TRUE(dialog->NotAvailable->isVisible());
    EXPECT_EQ(dialog->NotAvailable->text(),
              QStringLiteral("Automatic log off is not available on this display."));
}

TEST_F(ProgramEncryptOptionsTest, LogOffEmptiesTheKeysAndClosesTheWindowsThatNeedThem) {
    logOn();
    protection.logonOpen = true;
    auto dialog = open();
    EXPECT_EQ(dialog->LogOnBtn->text(), QStringLiteral("Log Off Now"));
    EXPECT_TRUE(dialog->PassFrame->isEnabled());

    dialog->LogOnBtn->click();
    EXPECT_FALSE(state.Keys.loggedOn());
    EXPECT_EQ(protection.log.count("UnloadLogon"), 1);
    EXPECT_EQ(protection.log.count("CloseEncryptionWindows"), 1);
    EXPECT_EQ(dialog->LogOnBtn->text(), QStringLiteral("Log On Now"));
    EXPECT_TRUE(dialog->PassFrame->isEnabled()) << "a password is set";

    // Log On makes the log-on request: GetPassword, since "Keys.dat" holds a password.
    dialog->LogOnBtn->click();
    EXPECT_EQ(protection.log.count("ShowGetPassword"), 1);
    EXPECT_EQ(fake.sound.played(), QStringList()) << "only the paste road sounds first";
}

TEST_F(ProgramEncryptOptionsTest, WithoutAPasswordTheChangeFrameIsDisabled) {
    struct Case {
        bool loggedOn;
        bool keysFile;
        protection::LogOnButton button;
    };
    const Case cases[] = {
        {true, true, {QStringLiteral("Log Off Now"), true}},
        {false, true, {QStringLiteral("Log On Now"), true}},
        {false, false, {QStringLiteral("Log On Now"), false}},
    };
    for (const Case& c : cases) EXPECT_EQ(protection::logOnButton(c.loggedOn, c.keysFile), c.button);

    files.writeFileAtomic(state.ClipDataFolder + QStringLiteral("Keys.dat"), {});
    auto dialog = open();
    EXPECT_FALSE(dialog->PassFrame->isEnabled());
    // Opening the options removes nothing before the user has answered anything.
    EXPECT_TRUE(files.exists(state.ClipDataFolder + QStringLiteral("Keys.dat")));
}

TEST_F(ProgramEncryptOptionsTest, EveryPasswordBoxShowsQuestionMarks) {
    logOn();
    auto dialog = open();
    for (QLineEdit* box : {dialog->OldPass, dialog->NewPass[0], dialog->NewPass[1]}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        EXPECT_EQ(box->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, box), int(u'?'));
        EXPECT_EQ(box->maxLength(), 32);
    }
}

TEST_F(ProgramEncryptOptionsTest, TypedPasswordsStayWhenTheOptionsMoveToAMonitorOfAnotherScale) {
    logOn();
    auto dialog = open();
    const std::array<QLineEdit*, 3> boxes{dialog->OldPass, dialog->NewPass[0], dialog->NewPass[1]};
    const QStringList typed{QStringLiteral("old words"), QStringLiteral("new words"),
                            QStringLiteral("new w")};
    for (int i = 0; i < 3; ++i) boxes[i]->setText(typed[i]);
    const int width = dialog->OldPass->width();

    // Not while a password dialog is up over the options; at the next tick after it.
    dialog->move(1920 + 200, 200);
    env.PasswordOpen = true;
    dialog->chrome().followMonitor();
    EXPECT_EQ(dialog->chrome().LayoutMonitorIndex, 0);
    env.PasswordOpen = false;
    dialog->chrome().followMonitor();
    EXPECT_EQ(dialog->chrome().LayoutMonitorIndex, 1);
    EXPECT_GT(dialog->OldPass->width(), width);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(boxes[i]->text(), typed[i]) << boxes[i]->objectName().toStdString();
        EXPECT_EQ(boxes[i]->echoMode(), QLineEdit::Password);
    }
}

TEST_F(ProgramEncryptOptionsTest, AWrongOldPasswordLeavesTheEarlierLogOnWorking) {
    logOn();
    const QString sheet =
        core::StoreFolders::under(state.DataFolder, state.ClipDataFolder).clips.sheetFolder(0);
    addEncryptedClip(sheet, 0, QStringLiteral("kept open"));
    auto dialog = open();
    change(*dialog, QStringLiteral("not it"), QStringLiteral("new words"), QStringLiteral("new words"));
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().back().text, QStringLiteral("Old password is incorrect.\r\nPlease re-enter."));
    EXPECT_EQ(fake.sound.played(), QStringList()) << "the dialog's sound goes through the look";
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    EXPECT_TRUE(dialog->OldPass->text().isEmpty());
    EXPECT_EQ(dialog->NewPass[0]->text(), QStringLiteral("new words"));
    EXPECT_EQ(dialog->focusWidget(), dialog->OldPass);
    EXPECT_EQ(openedText(core::joinPath(sheet, QStringLiteral("Group.0"))), QStringLiteral("kept open"));
}

TEST_F(ProgramEncryptOptionsTest, RefusedNewEntriesGiveTheirMessages) {
    logOn();
    auto dialog = open();
    struct Case {
        const char* first;
        const char* second;
        const char* message;  // empty: only the sound, the focus on the first new box
    };
    const Case cases[] = {
        {"ab", "ac", "The two password entries are not the same.\r\nPlease re-enter."},
        {"q", "q", "Password must be at least 2 characters.\r\nPlease re-enter."},
        {"zzz", "zzz", "Password must contain different characters.\r\nPlease re-enter."},
        {"  ", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const qsizetype before = messages.shown().size();
        sound.clear();
        change(*dialog, kPassword, QString::fromUtf8(c.first), QString::fromUtf8(c.second));
        if (*c.message) {
            ASSERT_EQ(messages.shown().size(), before + 1);
            EXPECT_EQ(messages.shown().back().text, QString::fromUtf8(c.message));
            EXPECT_TRUE(dialog->NewPass[0]->text().isEmpty());
            EXPECT_TRUE(dialog->NewPass[1]->text().isEmpty());
        } else {
            EXPECT_EQ(messages.shown().size(), before);
            EXPECT_EQ(sound.played(), QStringList{"exclamation"});
        }
        EXPECT_EQ(dialog->focusWidget(), dialog->NewPass[0]);
    }
    // An empty old password only sounds.
    sound.clear();
    change(*dialog, QStringLiteral("  "), QStringLiteral("new words"), QStringLiteral("new words"));
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    EXPECT_EQ(dialog->focusWidget(), dialog->OldPass);
    EXPECT_EQ(core::UnsealKeysFile(files.readFile(keys.KeysFilePath()).value, kPassword).status,
              core::UnsealStatus::Unsealed)
        << "nothing changed";
}

TEST_F(ProgramEncryptOptionsTest, AChangeRunsWithTheBarToItsTotalAndSaysSo) {
    logOn();
    const core::StoreFolders folders = core::StoreFolders::under(state.DataFolder, state.ClipDataFolder);
    addEncryptedClip(folders.clips.sheetFolder(0), 0, QStringLiteral("sheet secret"));
    addEncryptedClip(folders.holdFolder, 1, QStringLiteral("held secret"));
    addEncryptedClip(core::joinPath(folders.listsFolder, QStringLiteral("0L1")), 2, QStringLiteral("column"));
    auto dialog = open();
    change(*dialog, kPassword, QStringLiteral("fresh phrase"), QStringLiteral("fresh phrase "));

    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown().back().text,
              QStringLiteral("Change complete.\r\n\r\nRemember to update any backup(s) you keep."));
    EXPECT_EQ(dialog->barTotal(), 4) << "three clip files and Keys.dat";
    EXPECT_EQ(dialog->barDone(), dialog->barTotal());
    EXPECT_FALSE(dialog->Progress->isVisible());
    EXPECT_TRUE(dialog->isEnabled());
    for (QLineEdit* box : {dialog->OldPass, dialog->NewPass[0], dialog->NewPass[1]}) {
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    }
    EXPECT_EQ(dialog->LogOnBtn->text(), QStringLiteral("Log Off Now"));
    EXPECT_EQ(core::UnsealKeysFile(files.readFile(keys.KeysFilePath()).value, QStringLiteral("fresh phrase"))
                  .status,
              core::UnsealStatus::Unsealed);
    EXPECT_EQ(openedText(core::joinPath(folders.holdFolder, QStringLiteral("Group.1"))),
              QStringLiteral("held secret"));
}

TEST_F(ProgramEncryptOptionsTest, TheCloudVariantOfTheCompletionMessage) {
    EXPECT_EQ(
        protection::changeCompleteMessage(true, {}),
        QStringLiteral("Change Complete.\r\n\r\nCloud Folder Users Please Note:-\r\n\r\n"
                       "If you are signed on to any other computer with the old password, you must log off "
                       "and back on before using encrypted clips.\r\n\r\n"
                       "If any encrypted clip is in the editor on another machine, you must cancel the edit "
                       "with the Exit button or Esc key.\r\n\r\n"
                       "Remember to update any backup(s) you keep."));
    EXPECT_DOUBLE_EQ(protection::barWidth(6000, 0, 10), 60);
    EXPECT_DOUBLE_EQ(protection::barWidth(6000, 5, 10), 3060);
    EXPECT_DOUBLE_EQ(protection::barWidth(6000, 10, 10), 6000) << "never wider than its box";
}

TEST_F(ProgramEncryptOptionsTest, TheHelpPanelAndTheKeysBetweenThePasswordBoxes) {
    logOn();
    auto dialog = open();
    dialog->QHelp(QStringLiteral("pass"));
    EXPECT_TRUE(dialog->HelpLabel->text().contains(QStringLiteral("IMPORTANT")));
    EXPECT_TRUE(
        dialog->HelpLabel->text().endsWith(QStringLiteral("MAKE A BACKUP\r\nbefore changing the password.")));
    dialog->QHelp(QStringLiteral("minutes"));
    EXPECT_FALSE(dialog->HelpLabel->text().contains(QStringLiteral("Windows")));
    dialog->QHelp(QStringLiteral("help"));
    EXPECT_TRUE(dialog->HelpLabel->text().startsWith(QStringLiteral("Help Panel")));
    EXPECT_TRUE(dialog->HelpLabel->text().contains(QStringLiteral("screen magnifier")));
    dialog->QHelp(QString());
    EXPECT_TRUE(dialog->HelpLabel->text().isEmpty());
    dialog->ForgotBtn->click();
    EXPECT_EQ(dialog->HelpLabel->text(),
              QStringLiteral("A forgotten master password cannot be recovered.\r\n\r\n"
                             "Your encrypted clips stay closed without it."));

    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    dialog->OldPass->setFocus();
    press(dialog->OldPass, Qt::Key_Return);
    EXPECT_EQ(dialog->focusWidget(), dialog->NewPass[0]);
    press(dialog->NewPass[0], Qt::Key_Down);
    EXPECT_EQ(dialog->focusWidget(), dialog->NewPass[1]);
    dialog->NewPass[0]->setText(QStringLiteral("ab"));
    dialog->NewPass[1]->setText(QStringLiteral("ab"));
    press(dialog->NewPass[1], Qt::Key_Return);
    EXPECT_TRUE(messages.shown().isEmpty()) << "Enter never runs Change";
    press(dialog->NewPass[1], Qt::Key_Up);
    press(dialog->NewPass[0], Qt::Key_Up);
    EXPECT_EQ(dialog->focusWidget(), dialog->OldPass);

    // Esc in a password box closes the options, and its key is used up for the window underneath.
    state.SwallowKeyPress = false;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog->OldPass, &key);
    }
    EXPECT_TRUE(state.SwallowKeyPress);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProgramEncryptOptionsTest, TheOpenerShowsTheOptionsLaidOutModallyAndForgetsThemOnceClosed) {
    bool sawOpen = false;
    QRect shown;
    QTimer::singleShot(0, [&] {
        sawOpen = options.openDialog() != nullptr && options.openPlace().has_value();
        if (!options.openDialog()) return;
        shown = options.openDialog()->geometry();
        options.openDialog()->reject();
    });
    options.ShowEncryptOptions();
    EXPECT_TRUE(sawOpen);
    EXPECT_EQ(options.openDialog(), nullptr);
    // The design's 7200 x 7860 twips at scale 1, centred on the main window's monitor.
    EXPECT_EQ(shown.size(), QSize(480, 524));
    EXPECT_EQ(shown.topLeft(),
              core::twipsToPixels(core::centredOnMonitor(7200, 7860, env.monitor(0))).topLeft());
}

}  // namespace
}  // namespace ovanta::app
