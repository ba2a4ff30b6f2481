// The correspondents table and the e-mail options, offscreen, over the fake file system.
#include "protection/mail_encryption_windows.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "core/formats/clip_seal.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "main_window/dialog_test_helpers.h"

namespace {

using namespace ovanta;
using namespace ovanta::protection;
using ovanta::testing::LookFixture;

const QString kData = QStringLiteral("/data");
const QString kCorrespondents = QStringLiteral("/data/Correspondents.dat");
const QString kOptions = QStringLiteral("/data/EEncryptOptions.dat");
const QRect kEditor(200, 150, 800, 600);

// A left click in the middle of a widget.
void click(QWidget* widget) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class QuietOptionsWindow : public EncryptOptionsWindow {
public:
    void ShowEncryptOptions() override {}
};

TEST(CorrespondentsRules, PassPhraseChecksAndTheSavedTable) {
    EXPECT_EQ(checkPassPhrase(u""), PassPhraseRefusal::None);
    EXPECT_EQ(checkPassPhrase(u"x"), PassPhraseRefusal::TooShort);
    EXPECT_EQ(checkPassPhrase(u"zz"), PassPhraseRefusal::AllTheSame);
    EXPECT_EQ(checkPassPhrase(u"zzy"), PassPhraseRefusal::None);
    EXPECT_EQ(passPhraseRefusalMessage(PassPhraseRefusal::TooShort),
              QStringLiteral("Password must be at least 2 characters.\r\nPlease re-enter."));
    EXPECT_EQ(passPhraseRefusalMessage(PassPhraseRefusal::AllTheSame),
              QStringLiteral("Password must contain different characters.\r\nPlease re-enter."));

    std::array<core::CorrespondentRow, core::kCorrespondentRows> rows;
    rows[2] = {QString(), QStringLiteral("secret"), 0};
    rows[4] = {QStringLiteral("al@example.com"), QStringLiteral("q"), 1};
    const auto refused = firstRefusedRow(rows);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->row, 4);
    const core::CorrespondentTable table = tableToSave(rows, std::nullopt);
    EXPECT_EQ(table.selected, 0);
    EXPECT_EQ(table.rows[2].address, QStringLiteral("Untitled"));
    EXPECT_EQ(table.rows[0].address, QString());  // no pass phrase: stays empty
    EXPECT_EQ(tableToSave(rows, 4).selected, 4);
}

class MailEncryptionWindowsTest : public ::testing::Test, protected LookFixture {
protected:
    MailEncryptionWindowsTest() {
        files.addFolder(kData);
        state.ClipDataFolder = kData;
        EXPECT_TRUE(core::CryptoReady());
        state.Keys.setSealKey(core::MakeRandomSealKey());
        EXPECT_TRUE(state.Keys.MakeClipKey(u"master words"));
    }

    // The table the file holds now, opened with the log-on's seal key.
    core::CorrespondentTable savedTable() {
        const auto bytes = files.contents(kCorrespondents);
        EXPECT_TRUE(bytes);
        const core::OpenedCorrespondents opened = core::OpenCorrespondents(bytes.value_or(QByteArray()), state.Keys.sealKey());
        EXPECT_EQ(opened.status, core::SealStatus::Opened);
        return opened.table;
    }

    // Opens the correspondents dialog and acts on it inside its modal loop.
    void withCorrespondents(std::function<void(Correspondents&)> act) {
        ovanta::testing::whenShown<Correspondents>(std::move(act));
        windows.ShowCorrespondents(kEditor, false);
    }

    ovanta::testing::FakeFileSystem files;
    core::AppState state;
    QuietOptionsWindow others;
    MailEncryptionWindows windows{{env, state, files}, others};
};

TEST_F(MailEncryptionWindowsTest, WithNoFileTenEmptyRowsCloseToANewFormFileWithRowZeroSelected) {
    withCorrespondents([&](Correspondents& dialog) {
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_TRUE(dialog.NameFld[i]->text().isEmpty());
            EXPECT_TRUE(dialog.Password[i]->text().isEmpty());
            EXPECT_FALSE(dialog.Selected[i]->isChecked());
        }
        EXPECT_EQ(dialog.Label1[0]->text(), QStringLiteral("Email Address"));
        EXPECT_EQ(dialog.Label1[1]->text(), QStringLiteral("Password"));
        EXPECT_EQ(dialog.Label1[2]->text(), QStringLiteral("Selected"));
        EXPECT_TRUE(dialog.Label2[0]->text().startsWith(QStringLiteral("Enter your correspondent's email address")));
        // Centred over the editor.
        EXPECT_NEAR(dialog.geometry().center().x(), kEditor.center().x(), 2);
        dialog.cancel();
    });
    EXPECT_FALSE(windows.CorrespondentsOpen());
    const auto bytes = files.contents(kCorrespondents);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(core::correspondentsForm(*bytes), core::CorrespondentsForm::Current);
    const core::CorrespondentTable table = savedTable();
    EXPECT_EQ(table.selected, 0);
    EXPECT_EQ(table, core::CorrespondentTable{});
    EXPECT_TRUE(state.Keys.correspondentKey().isEmpty());
}

TEST_F(MailEncryptionWindowsTest, APassPhraseWithoutAddressIsUntitledAndTheSelectedRowGivesTheKey) {
    withCorrespondents([&](Correspondents& dialog) {
        dialog.Password[1]->setText(QStringLiteral("shared words"));
        dialog.Strong[1]->setChecked(true);
        dialog.Selected[1]->setChecked(true);
        ovanta::testing::typeKey(dialog, Qt::Key_Escape);  // Esc saves like the close box
    });
    const core::CorrespondentTable table = savedTable();
    EXPECT_EQ(table.selected, 1);
    EXPECT_EQ(table.rows[1].address, QStringLiteral("Untitled"));
    EXPECT_EQ(table.rows[1].passPhrase, QStringLiteral("shared words"));
    EXPECT_EQ(table.rows[1].armour, 1);
    EXPECT_EQ(state.Keys.correspondentKey(), *core::GetClipKey(u"shared words"));
}

TEST_F(MailEncryptionWindowsTest, ARefusedPassPhraseKeepsTheDialogOpenOnItsRow) {
    struct Case {
        const char16_t* phrase;
        const char* message;
    } cases[] = {{u"x", "Password must be at least 2 characters.\r\nPlease re-enter."},
                 {u"aaa", "Password must contain different characters.\r\nPlease re-enter."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages = {};
        withCorrespondents([&](Correspondents& dialog) {
            dialog.Password[3]->setText(QString::fromUtf16(c.phrase));
            dialog.cancel();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), dialog.Password[3]);
            dialog.Password[3]->setText(QStringLiteral("better one"));
            dialog.cancel();
        });
        ASSERT_FALSE(messages.shownTexts().isEmpty());
        EXPECT_TRUE(messages.shownTexts().contains(QString::fromLatin1(c.message)));
        EXPECT_EQ(savedTable().rows[3].passPhrase, QStringLiteral("better one"));
    }
}

TEST_F(MailEncryptionWindowsTest, PassPhrasesAreMaskedUntilShowIsSet) {
    withCorrespondents([&](Correspondents& dialog) {
        for (QLineEdit* box : dialog.Password) EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        dialog.ShowPasswords->setChecked(true);
        for (QLineEdit* box : dialog.Password) EXPECT_EQ(box->echoMode(), QLineEdit::Normal);
        dialog.ShowPasswords->setChecked(false);
        for (QLineEdit* box : dialog.Password) EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        dialog.cancel();
    });
}

TEST_F(MailEncryptionWindowsTest, LegacyFilesOfBothLengthsReadTheirRows) {
    core::CorrespondentTable table;
    table.selected = 2;
    table.rows[0] = {QStringLiteral("al@example.com"), QStringLiteral("first phrase"), 0};
    table.rows[2] = {QStringLiteral("bo@example.com"), QStringLiteral("second"), 0};
    const QByteArray large = core::LegacyCorrespondentsFile(table, state.Keys.clipKey());
    ASSERT_EQ(large.size(), 1604);
    // The 804-byte form: the same rows in 48- and 32-byte fields.
    QByteArray block = core::DecipherLegacyCorrespondentsBlock(large, state.Keys.clipKey());
    QByteArray small;
    for (int row = 0; row < 10; ++row) small += block.mid(row * 160, 48) + block.mid(row * 160 + 96, 32);
    const QByteArray smallFile = large.left(4) + core::EncryptClipText(small, state.Keys.clipKey());
    ASSERT_EQ(smallFile.size(), 804);
    for (const QByteArray& file : {large, smallFile}) {
        SCOPED_TRACE(file.size());
        files.addFile(kCorrespondents, file);
        withCorrespondents([&](Correspondents& dialog) {
            EXPECT_TRUE(dialog.Selected[2]->isChecked());
            EXPECT_EQ(dialog.NameFld[0]->text(), QStringLiteral("al@example.com"));
            EXPECT_EQ(dialog.Password[0]->text(), QStringLiteral("first phrase"));
            EXPECT_EQ(dialog.NameFld[2]->text(), QStringLiteral("bo@example.com"));
            dialog.cancel();
        });
        // Written back in the new form.
        EXPECT_EQ(savedTable().rows[2].passPhrase, QStringLiteral("second"));
    }
}

TEST_F(MailEncryptionWindowsTest, ALogOffWritesNothingAndSaysSo) {
    withCorrespondents([&](Correspondents& dialog) {
        dialog.NameFld[0]->setText(QStringLiteral("al@example.com"));
        dialog.Password[0]->setText(QStringLiteral("typed phrase"));
        state.Keys.forget();
        windows.CloseEncryptionWindows();
    });
    EXPECT_FALSE(files.contents(kCorrespondents));
    ASSERT_FALSE(messages.shownTexts().isEmpty());
    EXPECT_EQ(messages.shownTexts().last(), kDroppedByLogOffMessage.toString());
}

TEST_F(MailEncryptionWindowsTest, AnUnreadableFileIsOnlyReplacedAfterAsking) {
    const QByteArray odd(900, 'x');
    files.addFile(kCorrespondents, odd);
    messages.scriptAnswers({platform::MessageAnswer::No});
    withCorrespondents([&](Correspondents& dialog) {
        EXPECT_TRUE(dialog.NameFld[0]->text().isEmpty());
        dialog.cancel();
    });
    EXPECT_EQ(files.contents(kCorrespondents), odd);
    EXPECT_EQ(messages.shown().back().style, platform::MessageStyle::YesNoDefaultNo);
    messages.scriptAnswers({platform::MessageAnswer::Yes});
    withCorrespondents([&](Correspondents& dialog) { dialog.cancel(); });
    EXPECT_EQ(core::correspondentsForm(*files.contents(kCorrespondents)), core::CorrespondentsForm::Current);
}

TEST_F(MailEncryptionWindowsTest, OptionsAreCreatedWithNothingAndSavedOnClose) {
    ovanta::testing::whenShown<EEncryptOptions>([&](EEncryptOptions& dialog) {
        EXPECT_TRUE(dialog.Option1[0]->isChecked());
        EXPECT_EQ(dialog.Label2[1]->text(), QStringLiteral("Launch my default mail client."));
        EXPECT_EQ(dialog.Label1[1]->text(), QStringLiteral("My Web Mail page is....."));
        // A click on a label picks its option.
        click(dialog.Label2[2]);
        EXPECT_TRUE(dialog.Option1[2]->isChecked());
        dialog.Text1->setText(QStringLiteral("https://mail.example.com/ünï"));
        dialog.cancel();
    });
    EXPECT_FALSE(files.contents(kOptions));
    windows.ShowEEncryptOptions(kEditor, false);
    const auto bytes = files.contents(kOptions);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(bytes->size(), 260);
    const core::MailOptions saved = core::ReadMailOptions(*bytes);
    EXPECT_EQ(saved.action, core::MailOpenWebMail);
    EXPECT_EQ(saved.address, QStringLiteral("https://mail.example.com/%C3%BCn%C3%AF"));
}

TEST_F(MailEncryptionWindowsTest, TheOptionsFileIsMadeWithActionZeroByItsDialog) {
    ovanta::testing::whenShown<EEncryptOptions>([&](EEncryptOptions& dialog) {
        const auto made = files.contents(kOptions);
        EXPECT_TRUE(made);
        if (made) {
            EXPECT_EQ(core::ReadMailOptions(*made).action, core::MailDoNothing);
        }
        dialog.cancel();
    });
    windows.ShowEEncryptOptions(kEditor, false);
}

}  // namespace
