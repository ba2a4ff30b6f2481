// The two password dialogs on real widgets, offscreen.
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "protection/fake_keeper.h"
#include "protection/password_dialogs.h"
#include "protection/protection.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;
using ovanta::testing::FakeKeeper;
using ovanta::testing::LookFixture;

// QApplication::sendEvent runs the target's handlers before it returns, so a test can check the
// outcome on the next line without spinning an event loop. It also leaves ownership with the
// caller, which is why the event may live on the stack.
void sendKey(QWidget& target, QEvent::Type type, int key, const QString& text = {}) {
    QKeyEvent event(type, key, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &event);
}

// Both halves of the keystroke are needed: the prompt answers Enter on the release, so a press
// alone would leave it waiting.
void pressAndRelease(QWidget& target, int key) {
    sendKey(target, QEvent::KeyPress, key);
    sendKey(target, QEvent::KeyRelease, key);
}

// The dialogs under test share one fake keeper, one set of open flags and the look environment
// that comes with LookFixture. Google Test builds a new fixture for each test, so a log-on, a
// message or a flag from one test can't reach the next.
class PasswordDialogs : public ::testing::Test, protected LookFixture {
protected:
    // The lambda reads `cloud` from the fixture each time it is called, not when the context is
    // made. A test can therefore change the folder's kind after the dialog has been built.
    PasswordDialogContext context() {
        return {env, keeper, flags, progress, [this] { return cloud; }};
    }
    // A box at the origin, 12000 by 9000 twips. At 15 twips to the pixel that is 800 by 600, which
    // keeps the dialogs on monitor 0; false means no centring over another window.
    PasswordPlacement onMain() const { return {{0, 0, 12000, 9000}, false}; }

    FakeKeeper keeper;
    PasswordDialogFlags flags;
    // Built from `env`, which belongs to the base class and so exists before this member. The
    // lambda asks for monitor 0 when the notice needs it instead of keeping a copy.
    ConversionNotice progress{env, [this] { return env.monitor(0); }};
    bool cloud = false;
};

// Each refusal must leave the form open with the focus back in the first box, and nothing may
// reach the keeper. The flag in `flags` and the one in `env` are both raised while the form is up.
TEST_F(PasswordDialogs, MainPasswordFormRefusesWithTheExactMessages) {
    MainPasswordForm form(context(), onMain());
    form.show();
    EXPECT_TRUE(flags.MainPasswordOpen);
    EXPECT_TRUE(env.PasswordOpen);
    EXPECT_EQ(form.OKBtn[0]->text(), QStringLiteral("Continue"));
    EXPECT_EQ(form.OKBtn[1]->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.Labels[0]->text(), QStringLiteral("Master Encryption Password"));
    EXPECT_EQ(form.Labels[4]->text(),
              QStringLiteral("Do not use friend's, relative's, or pet's names or birthdays."));
    EXPECT_EQ(form.PassWord->echoMode(), QLineEdit::Password);
    // The mask character comes from the style, so the widget itself is passed along: a style set
    // on this one box would not show in a query made without it.
    EXPECT_EQ(
        form.PassWord->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, form.PassWord),
        int(u'?'));
    EXPECT_EQ(form.Password2->maxLength(), 32);

    struct Case {
        const char* first;
        const char* second;
        const char* message;  // empty: only the sound
    };
    // Outer spaces don't count: " x" is judged as "x", one character, and so is too short, while
    // two spaces come down to nothing and get the sound without a message. "zz" is long enough but
    // repeats one character.
    const Case cases[] = {
        {"ab", "ac", "The two password entries are not the same.\r\nPlease re-enter."},
        {"q", "q", "Password must be at least 2 characters.\r\nPlease re-enter."},
        {" x", " x", "Password must be at least 2 characters.\r\nPlease re-enter."},
        {"zz", "zz", "Password must contain different characters.\r\nPlease re-enter."},
        {"  ", "  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        // Messages pile up over the whole loop, so each case compares against the count before its
        // click. The sounds are cleared instead, which lets the last case expect exactly one.
        const qsizetype shownBefore = messages.shown().size();
        sound.clear();
        form.PassWord->setText(QString::fromUtf8(c.first));
        form.Password2->setText(QString::fromUtf8(c.second));
        form.OKBtn[0]->click();
        EXPECT_TRUE(form.isVisible());
        // An empty string starts with its terminating zero, so this test is false for the case
        // without a message.
        if (*c.message) {
            // ASSERT and not EXPECT, because back() on an empty list is undefined and the checks
            // below would run into it.
            ASSERT_EQ(messages.shown().size(), shownBefore + 1);
            EXPECT_EQ(messages.shown().back().text, QString::fromUtf8(c.message));
            EXPECT_EQ(messages.shown().back().style, platform::MessageStyle::Ok);
            EXPECT_TRUE(form.PassWord->text().isEmpty());
            EXPECT_TRUE(form.Password2->text().isEmpty());
        } else {
            EXPECT_EQ(messages.shown().size(), shownBefore);
            EXPECT_EQ(sound.played(), QStringList{"exclamation"});
        }
        EXPECT_EQ(form.focusWidget(), form.PassWord);
    }
    // Checked once after the loop, so it covers all five refused entries together.
    EXPECT_TRUE(keeper.setPasswords.isEmpty());
}

TEST_F(PasswordDialogs, MainPasswordFormSetsTheTrimmedPasswordFromTheKeys) {
    // Held by pointer so that the test can destroy the form partway through and then look at the
    // flags its destructor clears.
    auto form = std::make_unique<MainPasswordForm>(context(), onMain());
    form->show();
    form->PassWord->setText(QStringLiteral(" two words "));
    // Enter has two meanings here: in the first box it moves the focus to the second, and in the
    // second it submits the form. Up and Down move between the two.
    pressAndRelease(*form->PassWord, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->Password2) << "Enter moves on";
    pressAndRelease(*form->Password2, Qt::Key_Up);
    EXPECT_EQ(form->focusWidget(), form->PassWord);
    pressAndRelease(*form->PassWord, Qt::Key_Down);
    EXPECT_EQ(form->focusWidget(), form->Password2);
    // The second entry lacks the outer spaces of the first and still counts as the same, so the
    // comparison is made on trimmed text.
    form->Password2->setText(QStringLiteral("two words"));
    pressAndRelease(*form->Password2, Qt::Key_Return);
    // The keeper receives the first box's text just as typed, spaces included. The second box held
    // "two words", so this also shows which of the two is handed on.
    EXPECT_EQ(keeper.setPasswords, QStringList{" two words "}) << "the keys trim it, as on every road";
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_TRUE(form->PassWord->text().isEmpty());
    EXPECT_TRUE(form->Password2->text().isEmpty());
    form.reset();
    // The open flags are checked after the form is destroyed, not merely hidden.
    EXPECT_FALSE(flags.MainPasswordOpen);
    EXPECT_FALSE(env.PasswordOpen);
}

TEST_F(PasswordDialogs, APasswordThatCannotBeWrittenKeepsTheFormOpen) {
    // The entry itself is valid here, so the form passes its own checks and the failure comes from
    // the keeper. The user must see the reason and be able to try again, hence a form that stays
    // visible with an emptied box.
    keeper.setOutcome = core::SetPasswordOutcome::WriteFailed;
    MainPasswordForm form(context(), onMain());
    form.show();
    form.PassWord->setText(QStringLiteral("ab"));
    form.Password2->setText(QStringLiteral("ab"));
    form.OKBtn[0]->click();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text, setPasswordFailure({core::SetPasswordOutcome::WriteFailed, {}}));
    EXPECT_TRUE(form.PassWord->text().isEmpty());
}

TEST_F(PasswordDialogs, GetPasswordLogsOnWhenEnterComesUp) {
    GetPassword prompt(context(), onMain());
    prompt.show();
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral(" Encryption Password"));
    EXPECT_EQ(prompt.OKBtn->text(), QStringLiteral("OK"));
    EXPECT_EQ(prompt.CancelBtn->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(flags.PasswordPromptOpen);

    prompt.Text1->setText(QStringLiteral("wrong guess"));
    // Press and release are sent apart to pin down the moment of the log-on. Since the prompt acts
    // on the release, the whole Enter keystroke ends inside it and no half of it is left for the
    // window that gets the focus next.
    sendKey(*prompt.Text1, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(keeper.typed.isEmpty()) << "nothing on the key's way down";
    sendKey(*prompt.Text1, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(keeper.typed, QStringList{"wrong guess"});
    EXPECT_TRUE(prompt.isVisible()) << "a wrong password keeps it open";
    EXPECT_FALSE(keeper.loggedOn());
    EXPECT_EQ(sound.played(), QStringList{"exclamation"});
    // The wrong text is wiped while the prompt stays open, so the next try starts from an empty
    // box.
    EXPECT_TRUE(prompt.Text1->text().isEmpty());

    // One character is below the minimum of two, so the prompt turns it down itself. The keeper's
    // list still holds just the earlier wrong guess.
    prompt.Text1->setText(QStringLiteral("x"));
    pressAndRelease(*prompt.Text1, Qt::Key_Return);
    EXPECT_EQ(keeper.typed.size(), 1) << "too short to ask";

    prompt.Text1->setText(QStringLiteral(" open sesame "));
    // Qt::Key_Enter is the key on the number pad, a different code from Qt::Key_Return, and both
    // have to log on. The outer spaces in the typed text don't spoil the password.
    pressAndRelease(*prompt.Text1, Qt::Key_Enter);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_TRUE(keeper.loggedOn());
    // This result() yields the log-on result with its outcome, unlike the QDialog code that the
    // same call gives on MainPasswordForm.
    EXPECT_EQ(prompt.result().outcome, core::LogOnOutcome::LoggedOn);
    EXPECT_TRUE(prompt.Text1->text().isEmpty());
}

TEST_F(PasswordDialogs, EscCancelsGetPasswordAndLogsOff) {
    // Set to 0 first, so that the 1 found below can only come from the cancel.
    env.DialogResult() = 0;
    GetPassword prompt(context(), onMain());
    prompt.show();
    prompt.Text1->setText(QStringLiteral("half typ"));
    pressAndRelease(*prompt.Text1, Qt::Key_Escape);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(env.DialogResult(), 1);
    EXPECT_EQ(keeper.logOffs, 1);
    EXPECT_TRUE(prompt.Text1->text().isEmpty());
}

// watch() is called directly, which makes one tick of the watcher happen at a known moment.
// Offscreen the prompt is not in front, and together with the cloud folder that is what closes it.
TEST_F(PasswordDialogs, InACloudFolderAPromptNotInFrontCloses) {
    cloud = true;
    GetPassword prompt(context(), onMain());
    prompt.show();
    // Raising the flag by hand is enough to make the watcher believe the other dialog is up; no
    // second dialog is built. Once it is lowered, the very next tick closes the prompt.
    flags.MainPasswordOpen = true;
    prompt.watch();
    EXPECT_TRUE(prompt.isVisible()) << "idle while the other dialog is up";
    flags.MainPasswordOpen = false;
    prompt.watch();
    EXPECT_FALSE(prompt.isVisible());
    // Closing by the watcher leaves the same code as Esc, so callers see a cancelled prompt.
    EXPECT_EQ(env.DialogResult(), 1);
}

TEST_F(PasswordDialogs, GetPasswordCentresOverTheEditorForTheEmailRoad) {
    // The left edge is at 45000 twips, or 3000 pixels at 15 twips each. The left monitor ends at
    // 1920 pixels, so the editor lies wholly beyond it.
    GetPassword prompt(context(), {{15000 + 30000, 1500, 9000, 6000}, true});
    EXPECT_EQ(prompt.chrome().LayoutMonitorIndex, 1) << "the editor lies on the right monitor";
}

// A dialog dragged onto the right monitor (scale 1.5) is laid out for it at the watcher's next
// tick; what was typed into its boxes stays, still masked.
void expectTypedTextsKeptOnTheOtherMonitor(PasswordDialog& dialog, const QList<QLineEdit*>& boxes) {
    dialog.show();
    QStringList typed;
    QList<int> widths;
    for (QLineEdit* box : boxes) {
        // Each text carries its own box's name, so two boxes that swapped their contents during
        // the new layout would be noticed.
        typed.append(QStringLiteral("typed in %1").arg(box->objectName()));
        box->setText(typed.back());
        widths.append(box->width());
    }
    // The move proves something only if the dialog starts out on the left monitor, so the test
    // stops here otherwise.
    ASSERT_EQ(dialog.chrome().LayoutMonitorIndex, 0);
    dialog.move(1920 + 200, 200);
    dialog.watch();
    EXPECT_EQ(dialog.chrome().LayoutMonitorIndex, 1) << "laid out for the right monitor";
    // The pointers were taken before the move and are used after it, so the new layout has to
    // resize the existing boxes. Replacing them would leave these pointers dangling.
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        EXPECT_GT(boxes[i]->width(), widths[i]) << "scaled: " << boxes[i]->objectName().toStdString();
        EXPECT_EQ(boxes[i]->text(), typed[i]) << boxes[i]->objectName().toStdString();
        EXPECT_EQ(boxes[i]->echoMode(), QLineEdit::Password);
    }
}

// Each dialog lives in its own block and is gone before the next one opens. The two share `flags`,
// and a watcher rests while the other dialog is marked open, so overlapping them could keep the
// layout from following the move.
TEST_F(PasswordDialogs, TypedTextsStayWhenTheDialogMovesToAMonitorOfAnotherScale) {
    {
        SCOPED_TRACE("GetPassword");
        GetPassword prompt(context(), onMain());
        expectTypedTextsKeptOnTheOtherMonitor(prompt, {prompt.Text1});
    }
    {
        SCOPED_TRACE("MainPasswordForm");
        MainPasswordForm form(context(), onMain());
        expectTypedTextsKeptOnTheOtherMonitor(form, {form.PassWord, form.Password2});
    }
}

// The log-on clip window: never open here.
class NoLogonWindow : public LogonWindowOperations {
public:
    void ShowLogon(const QString&, const QString&) override {}
    bool IsLogonOpen() override { return false; }
    void UnloadLogon() override {}
    bool IsLogonActive() override { return false; }
    void ActivateLogon() override {}
};

// The windows still to come: none open.
class NoOtherWindows : public ProtectionWindows {
public:
    void CloseEncryptionWindows() override {}
    core::CloudClientAnswer ShowHasODCrashed() override { return core::CloudClientAnswer::Closed; }
    void UnloadCloudOptions() override {}
    bool ShowBackup(quint64) override { return false; }
    void ShowEncryptOptions() override {}
    void ShowOD_settings() override {}
};

// The port over the real dialogs.
class ProtectionPort : public PasswordDialogs, protected PasswordHosts {
protected:
    // Ties the environment's dialog result to the one in `state`, so a code set by a dialog can be
    // read from the application state. The constructor's body runs after `state` has been built.
    ProtectionPort() { env.bindDialogResult(state.DialogResult); }
    PasswordHostWindows windows() override {
        // Editor, options and column are absent, which leaves the main window's box as the place
        // to open over.
        return {std::nullopt, std::nullopt, std::nullopt, {0, 0, 9000, 6000}};
    }

    // Runs `act` on the dialog the port opens.
    void whenOpen(std::function<void(PasswordDialog&)> act) {
        // The port's Show calls block in a modal loop, so the action has to be queued before the
        // call and is run by that loop. `act` is captured by value because whenOpen returns long
        // before the timer fires. The ASSERT leaves just this lambda, sparing it a null pointer.
        QTimer::singleShot(0, [this, act] {
            ASSERT_NE(port.openDialog(), nullptr);
            act(*port.openDialog());
        });
    }

    core::AppState state;
    NoLogonWindow logon;
    NoOtherWindows others;
    // Declared last because it is handed the members above: they exist when it is built and are
    // destroyed after it.
    Protection port{env, state, keeper, *this, logon, others};
};

TEST_F(ProtectionPort, ALegacyLogOnConvertsTheDataWithTheNotice) {
    // Both settings must be in place before the prompt opens, since log-on and conversion happen
    // inside the one blocking call below.
    keeper.legacy = true;
    keeper.conversion = {true, true, {"Sheet 1, cell 3", "Group100, cell 2"}, {}};
    whenOpen([](PasswordDialog& dialog) {
        // An unchecked cast, valid because ShowGetPassword opens a GetPassword. The same lambda
        // would be undefined behaviour with ShowMainPasswordForm.
        auto& prompt = static_cast<GetPassword&>(dialog);
        prompt.Text1->setText(QStringLiteral("open sesame"));
        prompt.ok();
    });
    EXPECT_TRUE(port.ShowGetPassword());
    EXPECT_FALSE(port.IsPasswordDialogOpen());
    // Two messages in a fixed order: the notice about the stronger form comes first, the report
    // last. The report names each clip left alone on a line of its own, with no line break after
    // the last.
    ASSERT_EQ(messages.shown().size(), 2);
    EXPECT_EQ(messages.shown()[0].text, strongerFormMessage());
    EXPECT_EQ(
        messages.shown()[1].text,
        QStringLiteral("Re-encryption complete.\r\n\r\nThese encrypted clips were made under another "
                       "password and have been left as they were:\r\nSheet 1, cell 3\r\nGroup100, cell 2"));
}

TEST_F(ProtectionPort, ANewPasswordOverEncryptedClipsIsConfirmedFirst) {
    // Asked before any answer is scripted: without encrypted clips the port agrees by itself and
    // shows nothing.
    EXPECT_TRUE(port.ConfirmNewMasterPassword()) << "no encrypted clips: nothing to ask";
    EXPECT_TRUE(messages.shown().isEmpty());
    keeper.encryptedData = true;
    // Scripted answers are used up in order, so the first call below is told No and the second
    // Yes.
    messages.scriptAnswers({platform::MessageAnswer::No, platform::MessageAnswer::Yes});
    EXPECT_FALSE(port.ConfirmNewMasterPassword());
    EXPECT_TRUE(port.ConfirmNewMasterPassword());
    EXPECT_EQ(messages.shown().back().text, newPasswordWarning());
    // A stray Enter must not give the encrypted clips up.
    EXPECT_EQ(messages.shown().back().style, platform::MessageStyle::YesNoDefaultNo);
}

// A log-on that found "Keys.dat" damaged says what became of it; one that rewrote an older
// form, or found nothing wrong, says nothing.
TEST_F(ProtectionPort, ALogOnTellsOfADamagedKeysFile) {
    // A null `told` means that no message may appear at all. The other texts are fragments, so the
    // words around them can change without breaking the test.
    const struct {
        core::KeysFileRepair repair;
        const char* told;
    } cases[] = {
        {core::KeysFileRepair::None, nullptr},
        {core::KeysFileRepair::Rewritten, nullptr},
        {core::KeysFileRepair::Repaired, "was damaged. It has been repaired"},
        {core::KeysFileRepair::NotRepaired, "is damaged and could not be repaired"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.repair));
        // The round before ended logged on, so the keeper is logged off again to make the next
        // prompt a real log-on.
        keeper.LogOff();
        keeper.keysFile = c.repair;
        const qsizetype before = messages.shown().size();
        whenOpen([](PasswordDialog& dialog) {
            auto& prompt = static_cast<GetPassword&>(dialog);
            prompt.Text1->setText(QStringLiteral("open sesame"));
            prompt.ok();
        });
        EXPECT_TRUE(port.ShowGetPassword());
        if (!c.told) {
            EXPECT_EQ(messages.shown().size(), before);
            continue;
        }
        ASSERT_EQ(messages.shown().size(), before + 1);
        EXPECT_TRUE(messages.shown().back().text.contains(QLatin1String(c.told)))
            << messages.shown().back().text.toStdString();
    }
}

// The conversion warns that backups made before it still hold the old form.
TEST_F(ProtectionPort, TheConversionWarnsOfOlderBackups) {
    EXPECT_TRUE(
        strongerFormMessage().contains(QStringLiteral("Backups made before now still hold the old form")));
}

TEST_F(ProtectionPort, CancellingTheFirstPasswordLeavesTheUserLoggedOff) {
    whenOpen([](PasswordDialog& dialog) { dialog.cancel(); });
    EXPECT_FALSE(port.ShowMainPasswordForm());
    // The 1 set by the cancelled dialog arrives here through the binding made in the constructor.
    EXPECT_EQ(state.DialogResult, 1);
}

}  // namespace
