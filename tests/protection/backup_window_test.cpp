// The backup window on real widgets, offscreen, over a temporary data folder.
#include "protection/backup_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_dialogs.h"
#include "platform/linux/linux_file_system.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;
using ovanta::testing::LookFixture;

// Answers the window's questions from a script instead of showing dialogs, and notes the first
// text of each question in asked, so a test can also prove that nothing was asked.
class ScriptedAsking : public BackupAsking {
public:
    // Answers are used up from the front. Once the queue is empty, AskKind returns no kind, so a
    // test that expects the question must fill it beforehand.
    std::deque<std::optional<core::BackupKind>> kinds;
    bool overwrite = true;
    QStringList asked;
    std::optional<core::BackupKind> AskKind(const QString& caption, const BackupQuestionPlace&) override {
        asked << caption;
        if (kinds.empty()) return std::nullopt;
        const auto kind = kinds.front();
        kinds.pop_front();
        return kind;
    }
    bool AskOverwrite(const QString& line0, const QString&, const BackupQuestionPlace&) override {
        asked << line0;
        return overwrite;
    }
};

// Meets the engine's need for a reload interface without doing anything, as these tests look at
// files and widgets and not at reloaded program state.
class NoReloads : public BackupReloads {
public:
    void ForgetClipKeys() override {}
    void ResolveClipDataFolder() override {}
    void MakeSheetFolders() override {}
    void LoadExcludeList() override {}
    void LoadMacroKeys() override {}
    void LoadSheet() override {}
};

// Makes the parent folders first, since opening a file for writing does not create them;
// section(0, -2) is the path without its last part. The file is closed on return, so the data can
// be read at once. A failed open ends this helper but not the test that called it.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Sends the event straight to the target, whether or not it has the focus, and returns after it
// has been handled. Press and release are separate calls because the window reacts to some keys on
// the one and to some on the other.
void key(QWidget& target, QEvent::Type type, int code, const QString& text = {}) {
    QKeyEvent event(type, code, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

class BackupWindowTest : public ::testing::Test, protected LookFixture {
protected:
    // The members below are already built when this body runs, so the paths can be taken from
    // temp. The clip data start out in the default place below the root, which is why a fresh
    // window offers no action.
    BackupWindowTest() {
        root = temp.path() + QStringLiteral("/Tolvane_Data/");
        clips = root + QStringLiteral("Clip_Data/");
        stick = temp.path() + QStringLiteral("/stick");
        QDir().mkpath(stick);
        state.DataFolder = root;
        state.ClipDataFolder = clips;
        state.UserProfileFolder = temp.path();
        state.Views.CurrentView.Sheet = 1;
        // The content repeats the file name, so the files differ in what they hold and a copied
        // one can be checked against its name.
        for (const char* name :
             {"Groups.dat", "Group0/Group.1", "Group1/Group.5", "Group97/2024_01_05", "Clips/Clip.1"})
            writeFile(clips + QLatin1String(name), QByteArray("clip ") + name);
    }

    std::unique_ptr<BackupWindow> makeWindow() {
        auto window = std::make_unique<BackupWindow>(
            BackupWindowContext{env, state, files, dialogs, engine, asking, [this] { ++helpPages; }}, relay);
        window->open({600, 600});
        window->show();
        window->activateWindow();
        // Lets the show and activation events arrive before the test looks at visibility or focus.
        QApplication::processEvents();
        return window;
    }
    QString fdrPath() const { return root + QStringLiteral("Backup.fdr"); }

    // Declared first and so destroyed last: the folder on disk is removed after the engine and the
    // other members are gone.
    QTemporaryDir temp;
    QString root, clips, stick;
    core::AppState state;
    platform::LinuxFileSystem files;
    ovanta::testing::FakeClock clock;
    ovanta::testing::FakeFileDialogs dialogs;
    ScriptedAsking asking;
    NoReloads reloads;
    // The same relay goes to the engine and to the window, and this is what links the two. It
    // stands before engine because members are built in the order of declaration and engine takes
    // it by reference.
    BackupWindowRelay relay;
    Backup engine{files, clock, state, relay, reloads};
    int helpPages = 0;
};

TEST_F(BackupWindowTest, BacksUpIntoThePickedFolderShowingProgressAndRefusingToCloseMeanwhile) {
    auto window = makeWindow();
    EXPECT_EQ(window->chrome().MoverLabel->text(), QStringLiteral("Backup and Restore"));
    EXPECT_EQ(window->DataDisplay->text(), clips.chopped(1));
    for (QPushButton* button : window->MoveBtn) EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(window->LastBackupFolder->isEnabled());  // no "Backup.fdr" yet
    EXPECT_FALSE(window->DefaultFolderBtn->isEnabled());  // the data lie in the default folder

    dialogs.scriptFolders({stick});
    window->DataFolderBtn->click();
    EXPECT_EQ(dialogs.folderTitles(), QStringList{QStringLiteral("Please select a folder.")});
    EXPECT_EQ(window->DataDisplay->text(), stick + QStringLiteral("/Clip_Data"));
    for (QPushButton* button : window->MoveBtn) EXPECT_TRUE(button->isEnabled());

    // While the files are copied, nothing closes the window.
    bool progressShown = false;
    bool stayedOpen = false;
    // The timer cannot fire before events are processed, which happens inside the click below
    // while the backup runs. Had the engine copied without processing events, both flags would
    // still be false and the test would fail.
    QTimer::singleShot(0, window.get(), [&] {
        progressShown = window->Progress->isVisible();
        // Three ways out are tried in turn: the window's own cancel, a close as from the desktop,
        // and Esc.
        window->cancel();
        window->close();
        key(*window, QEvent::KeyRelease, Qt::Key_Escape);
        stayedOpen = window->isVisible();
    });
    // The click returns after the backup has ended, so the end message can be checked directly
    // afterwards.
    window->MoveBtn[2]->click();
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(asking.asked.isEmpty());  // an empty folder asks nothing

    EXPECT_TRUE(window->EndMessageFrame->isVisible());
    EXPECT_TRUE(window->EndMessage->text().startsWith(QStringLiteral("Backup Complete !")));
    EXPECT_FALSE(window->Progress->isVisible());
    EXPECT_FALSE(window->DataFolderBtn->isEnabled());
    EXPECT_TRUE(sound.played().contains(QStringLiteral("exclamation")));
    EXPECT_TRUE(QFile::exists(stick + QStringLiteral("/Clip_Data/FullDone.chk")));
    // The expected size comes from the text written by the constructor: 5 bytes of "clip " and 14
    // of the name make 19.
    EXPECT_EQ(QFile(stick + QStringLiteral("/Clip_Data/Group1/Group.5")).size(),
              QByteArray("clip Group1/Group.5").size());

    // The folder is recorded as the first recent one.
    QFile fdr(fdrPath());
    ASSERT_TRUE(fdr.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBackupFdr(fdr.readAll()).entries[0], stick + QStringLiteral("/Clip_Data"));

    // After the end message Esc does nothing and a close through the desktop is refused; OK closes.
    key(*window, QEvent::KeyRelease, Qt::Key_Escape);
    window->close();
    EXPECT_TRUE(window->isVisible());
    window->EndBtn->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
}

TEST_F(BackupWindowTest, RecentFoldersPickAndDeleteGreyingTheCurrentFolder) {
    const QString other = stick + QStringLiteral("/Clip_Data");
    // The current clip folder stands second, so that deleting the first entry moves it to another
    // button and the greying has to follow it.
    RecentFolders listed{other, clips.chopped(1), QStringLiteral("/media/gone/Clip_Data"), {}, {}};
    writeFile(fdrPath(), writeBackupFdr(listed));
    auto window = makeWindow();
    ASSERT_TRUE(window->LastBackupFolder->isEnabled());

    window->LastBackupFolder->click();
    EXPECT_TRUE(window->RecentFrame->isVisible());
    EXPECT_TRUE(window->Recent[0]->isEnabled());
    EXPECT_FALSE(window->Recent[1]->isEnabled());  // the folder shown
    EXPECT_FALSE(window->Recent[3]->isEnabled());  // empty

    // The list moves up: the current folder goes from button 1 to button 0 and takes its disabled
    // state along, while button 1 now holds /media/gone and becomes usable.
    window->DeleteRecent(0);
    EXPECT_EQ(window->Recent[0]->text(), clips.chopped(1));
    EXPECT_FALSE(window->Recent[0]->isEnabled());  // the current clip data folder, greyed
    EXPECT_TRUE(window->Recent[1]->isEnabled());
    // The file is read while the window is still open, so the deletion must have been saved at
    // once and not on closing.
    QFile fdr(fdrPath());
    ASSERT_TRUE(fdr.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBackupFdr(fdr.readAll()).entries,
              (RecentFolders{clips.chopped(1), QStringLiteral("/media/gone/Clip_Data"), {}, {}, {}}));
    EXPECT_EQ(window->DataDisplay->text(), clips.chopped(1));  // the shown folder stays

    // The picked folder does not exist on disk. Picking it still shows it and enables the actions,
    // as neither depends on the folder being there.
    window->PickRecent(1);
    EXPECT_FALSE(window->RecentFrame->isVisible());
    EXPECT_EQ(window->DataDisplay->text(), QStringLiteral("/media/gone/Clip_Data"));
    for (QPushButton* button : window->MoveBtn) EXPECT_TRUE(button->isEnabled());
}

TEST_F(BackupWindowTest, EnterFolderRefusesAMissingParentAndLettersMoveTheFocus) {
    auto window = makeWindow();
    window->TypeBtn->click();
    ASSERT_TRUE(window->Text1frame->isVisible());
    window->Text1->setText(temp.path() + QStringLiteral("/missing/deeper"));
    // The panel can be opened with Enter, whose release then arrives in the text box. Taking that
    // one as a confirmation would submit the text before the user had typed.
    key(*window->Text1, QEvent::KeyRelease, Qt::Key_Return);  // swallowed: it opened the panel
    key(*window->Text1, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(sound.played().contains(QStringLiteral("exclamation")));
    EXPECT_TRUE(window->Text1frame->isVisible());
    // After a refusal the whole text is selected, so new typing replaces it, and the shown folder
    // is unchanged.
    EXPECT_EQ(window->Text1->selectedText(), window->Text1->text());
    EXPECT_EQ(window->DataDisplay->text(), clips.chopped(1));

    window->Text1->setText(stick + QStringLiteral("/"));
    key(*window->Text1, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_FALSE(window->Text1frame->isVisible());
    EXPECT_EQ(window->DataDisplay->text(), stick + QStringLiteral("/Clip_Data"));

    // The letter is handled on the press, and moving the focus also brings up the help text of the
    // new button.
    key(*window->Holdfocus, QEvent::KeyPress, Qt::Key_B, QStringLiteral("b"));
    EXPECT_TRUE(window->MoveBtn[2]->hasFocus());
    EXPECT_EQ(window->HelpLabel->text(), backupHelpText(QStringLiteral("backup")));
    // A disabled button does not take the focus.
    ASSERT_FALSE(window->DefaultFolderBtn->isEnabled());
    // O leads to DefaultFolderBtn, which is disabled because the data already lie in the default
    // folder, so the focus has to stay where it was.
    key(*window->MoveBtn[2], QEvent::KeyPress, Qt::Key_O, QStringLiteral("o"));
    EXPECT_TRUE(window->MoveBtn[2]->hasFocus());
    key(*window->MoveBtn[2], QEvent::KeyPress, Qt::Key_F1);
    EXPECT_EQ(helpPages, 1);
}

TEST_F(BackupWindowTest, AnotherWindowInFrontClosesTheIdleWindow) {
    auto window = makeWindow();
    // With the window itself in front, the check must leave it open; otherwise the second call
    // would prove nothing.
    window->watch();
    EXPECT_TRUE(window->isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    // The change of the active window has to be delivered before watch() looks again.
    QApplication::processEvents();
    window->watch();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Rejected);
}

}  // namespace

namespace {

// The overwrite question opens on Cancel: neither Enter nor Space, typed at once, agrees.
TEST(WipeDataQuestion, AKeyTypedAtOnceNeverAgreesToTheOverwrite) {
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Space)}) {
        SCOPED_TRACE(key);
        LookFixture look;
        WipeData question(look.env, QStringLiteral("The backup folder already contains data files !"),
                          QStringLiteral("If you continue, they will be erased."));
        // exec() blocks, so the key is sent from a timer that fires inside its event loop, as soon
        // as the question is up.
        QTimer::singleShot(0, &question, [&question, key] {
            QWidget* focused = question.focusWidget();
            EXPECT_NE(focused, nullptr) << "no button has the focus";
            if (!focused) focused = &question;
            // Both halves of the keystroke are needed: a Qt button is clicked by Space on the
            // release, while Return acts on the press.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier,
                                key == Qt::Key_Space ? QStringLiteral(" ") : QString());
                QApplication::sendEvent(focused, &event);
            }
            // If the key left the question open, it is closed here, or exec() would never return.
            if (question.isVisible()) question.reject();
        });
        question.exec();
        EXPECT_FALSE(question.agreed());
        EXPECT_EQ(look.env.DialogResult(), core::dialog_result::kCancelled);
    }
}

}  // namespace
