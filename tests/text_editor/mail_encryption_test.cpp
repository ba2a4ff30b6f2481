// The editor's e-mail encryption, offscreen with the real editor, over the fake files and a
// double of the program's clipboard, openers and log-on.
#include "text_editor/mail_encryption.h"

#include <QtEndian>
#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/formats/clip_seal.h"
#include "core/look/form_look_widgets.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "main_window/spell_form.h"
#include "support/byte_fixture.h"
#include "text_editor/editor_doubles.h"
#include "text_editor/editor_windows.h"
#include "text_editor/recording_editor_tools.h"

namespace ovanta::text_editor {
namespace {

using core::CellGrid;
using testing::bytes;

const QString kData = QStringLiteral("/data/Clip_Data");
const QString kSheet = QStringLiteral("/data/Clip_Data/Group1");
const QString kOptions = QStringLiteral("/data/Clip_Data/EEncryptOptions.dat");
// The & tests both the access key in the captions and the escaping, while ? and = would start a
// header field in a mailto address if they were left as they are.
const QString kAddress = QStringLiteral("bob&co@example.com?cc=eve@x.org");
const QString kPhrase = QStringLiteral("shared words");

// An item's caption as its label shows it: the address's "&" is no access key.
QString shownCaption(const QString& caption) {
    // QString::replace changes the string in place, so the doubling works on a copy.
    return core::mnemonicCaption(QString(caption).replace(u'&', QStringLiteral("&&")));
}

// The third number is the length in bytes, twice the count of UTF-16 units, so the text x gives 2.
QByteArray textRecord(const QString& text) {
    return bytes().long32(-1).long32(-1).long32(int(text.size() * 2)).utf16(text);
}

QByteArray description(const QString& text) {
    return bytes()
        .utf16(text)
        .utf16(QStringLiteral("Notes"), 200)
        .utf16(QStringLiteral("Mail"), 48)
        .long32(0xFFFFFF)
        .ansi(QStringLiteral("$$Unicode$$"));
}

// The action takes four bytes, little-endian, and the address follows, filled up with blanks to
// 256, which makes 260 bytes. leftJustified does not cut, so a longer address would make a longer
// file.
QByteArray optionsFile(qint32 action, const QByteArray& address) {
    QByteArray file(4, '\0');
    qToLittleEndian<qint32>(action, file.data());
    return file + address.leftJustified(256, ' ');
}

// A key pressed and released on a widget.
void keyClick(QWidget* widget, int key) {
    // sendEvent delivers at once, so the menu has acted on the key when this returns. The release
    // goes to the same pointer, so the widget must outlive a press that closes it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Answers that no colour was chosen and leaves the output colour unwritten, so no modal dialog can
// hold up a test.
class NoColorDialog : public core::ColorDialogRunner {
public:
    bool run(core::ColorRef, core::CustomColorSet&, core::ColorRef&, QWidget*) override { return false; }
};

// Answers any question about changed text with Abandon, so that closing the editor after a test
// has set its text waits for nobody.
class AbandonChanges : public core::SaveChangesPort {
public:
    core::SaveChangesAnswer ShowSaveChanges(const core::TwipsBox&) override {
        return core::SaveChangesAnswer::Abandon;
    }
};

// Plays two parts for the editor, its program and its mail host. The armour, the opened addresses
// and the counts that the tests read are recorded by the mail host base; the clipboard calls of
// the editor part below keep nothing.
class Program : public EditorProgram, public testing::RecordingMailHost {
public:
    Program(core::ColorChoosers& colours, core::MonitorInfo monitor) : colours_(colours), monitor_(monitor) {}
    // The grid is ignored and only the index counts. Cell 7 is the one with files in the fixture.
    core::ClipFileSet clipFiles(core::CellRef cell) override { return core::cellFiles(kSheet, cell.index); }
    core::ClipboardSlots* clipSlots() override { return nullptr; }
    bool ensureClipKey() override { return true; }
    bool storeNewSlotClip(const QString&, const QString&) override { return false; }
    void refresh(core::CellGrid) override {}
    void selectCell(core::CellRef) override {}
    void SaveSettings() override {}
    core::MonitorInfo MainWindowMonitor() override { return monitor_; }
    core::ColorChoosers& colourChoosers() override { return colours_; }
    bool putTextOnClipboard(const QString&) override { return true; }
    std::optional<QString> clipboardText() override { return std::nullopt; }
    void SetClipboardTimer(bool) override {}

private:
    core::ColorChoosers& colours_;
    core::MonitorInfo monitor_;
};

TEST(MailEncryptionRules, MailToEscapesTheAddressAndOnlyWebPagesOpen) {
    // A scheme already there, in any case, is replaced by one in lower case and never doubled.
    EXPECT_EQ(mailToAddress(QStringLiteral("al@example.com")), QStringLiteral("mailto:al@example.com"));
    EXPECT_EQ(mailToAddress(QStringLiteral("MailTo:al@example.com")), QStringLiteral("mailto:al@example.com"));
    // With ? and = escaped, the attach part stays inside the address and cannot become a field
    // that a mail program acts on.
    EXPECT_EQ(mailToAddress(QStringLiteral("al@x.com?attach=/etc/passwd")),
              QStringLiteral("mailto:al@x.com%3Fattach%3D%2Fetc%2Fpasswd"));
    struct Case {
        const char* address;
        bool web;
    } cases[] = {{"https://mail.example.com/inbox", true}, {"http://mail.example.com", true},
                 {"HTTPS://MAIL.EXAMPLE.COM", true},       {"file:///etc/passwd", false},
                 {"/usr/bin/xterm", false},                {"javascript:alert(1)", false},
                 {"https://", false},                      {"", false}};
    for (const Case& c : cases) EXPECT_EQ(isWebMailAddress(QString::fromLatin1(c.address)), c.web) << c.address;
}

class MailEncryptionTest : public ::testing::Test, protected testing::LookFixture {
protected:
    // The order matters at the end: the seal key has to be in the state before setCorrespondent
    // runs, because the table is sealed with it.
    MailEncryptionTest() {
        fake.files.addFolder(kSheet);
        fake.files.addFile(kSheet + QStringLiteral("/Group.7"), textRecord(QStringLiteral("x")));
        fake.files.addFile(kSheet + QStringLiteral("/Thumb.7"), description(QStringLiteral("x")));
        state.ClipDataFolder = kData + QStringLiteral("/");
        env.bindDialogResult(state.DialogResult);
        // This has to be an EXPECT, since the ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(core::CryptoReady());
        state.Keys.setSealKey(core::MakeRandomSealKey());
        EXPECT_TRUE(state.Keys.MakeClipKey(u"master words"));
        setCorrespondent(0);
    }
    // Closes an editor that a test left open while the doubles it works with still exist, because
    // members are destroyed only after this body.
    ~MailEncryptionTest() override {
        if (editor.IsEditorOpen()) editor.UnloadEditor();
    }

    // Writes the whole table anew with row 4 as the selected one. An armour value of 0 leads to
    // the legacy form and 1 to the strong one, and an empty phrase leaves the row unable to
    // encrypt or decrypt. A call in the middle of a test takes effect the next time the menu is
    // shown.
    void setCorrespondent(quint8 armour, const QString& phrase = kPhrase) {
        core::CorrespondentTable table;
        table.selected = 4;
        table.rows[4] = {kAddress, phrase, armour};
        fake.files.addFile(kData + QStringLiteral("/Correspondents.dat"),
                           core::SealCorrespondents(table, state.Keys.sealKey()));
    }

    // Loads cell 7 and then overwrites the box, so the text under test is the one passed in and
    // not the stored x. The reference belongs to the open editor and must not be used after it is
    // unloaded.
    EditClip& open(const QString& text) {
        editor.ShowEditClip({{CellGrid::Sheet, 7}, false, false, false});
        EditClip& window = *editor.window();
        window.Text1->setPlainText(text);
        return window;
    }

    // Opens the drop-down and types a letter into it.
    void choose(Qt::Key letter) {
        editor.ShowEncEmailMenu();
        // A null drop-down fails the test but returns only from this helper, and the calling test
        // goes on with its next line.
        ASSERT_NE(editor.openDropDown(), nullptr);
        keyClick(editor.openDropDown(), letter);
    }

    // Declaration order matters from here on: each member is built from those above it, and the
    // editor comes last because it takes nearly all of them. It is therefore also destroyed first.
    testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    NoColorDialog colorDialog;
    core::ColorChoosers colours{fake.files, kData, colorDialog};
    testing::RecordingMainWindowPort ports;
    AbandonChanges saveChanges;
    Program program{colours, table.primary()};
    testing::RecordingScriptPort script;
    testing::NoFinder finder;
    testing::NoDictionaries dictionaries;
    main_window::SpellDialog spellDialog{env};
    testing::RecordingEditorTools tools;
    // The same object is passed twice, once as the editor's program and once as its mail host.
    EditorWindows editor{{env, state, fake.files, layer, ports, fake.shell, saveChanges, program, program,
                          passThroughScriptCheck(), script, QString(), finder, dictionaries,
                          spellDialog, tools}};
};

TEST_F(MailEncryptionTest, TheDropDownOffersEncryptOrDecryptByTheText) {
    open(QStringLiteral("Meet at noon."));
    editor.ShowEncEmailMenu();
    EditorDropDown* menu = editor.openDropDown();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("EdMenuEncEmail"));
    EXPECT_EQ(editor.EditorOpenMenu(), kEncEmailMenu);
    EXPECT_EQ(menu->ViewName[0]->text(), shownCaption(QStringLiteral("Encrypt to ") + kAddress));
    EXPECT_TRUE(menu->model().enabled(EncEmailEncrypt));
    EXPECT_FALSE(menu->model().enabled(EncEmailDecrypt));
    EXPECT_TRUE(menu->model().enabled(EncEmailCorrespondents));
    EXPECT_EQ(state.RequestCode, 0);
    // The letter of a disabled item does nothing; C opens the correspondents.
    keyClick(menu, Qt::Key_D);
    // Asks the editor again instead of trusting the old pointer, to prove that the key for the
    // disabled item left the menu open.
    ASSERT_NE(editor.openDropDown(), nullptr);
    keyClick(menu, Qt::Key_C);
    EXPECT_EQ(program.correspondentsShown, 1);
    EXPECT_EQ(editor.openDropDown(), nullptr);
    EXPECT_EQ(editor.EditorOpenMenu(), 0);
    choose(Qt::Key_O);
    EXPECT_EQ(program.optionsShown, 1);

    // A start mark anywhere in the text is enough to swap the two items, even with nothing after
    // it that could be decrypted.
    editor.window()->Text1->setPlainText(QStringLiteral("x %%Start-Encryption-2%% y"));
    editor.ShowEncEmailMenu();
    ASSERT_NE(editor.openDropDown(), nullptr);
    EXPECT_FALSE(editor.openDropDown()->model().enabled(EncEmailEncrypt));
    EXPECT_TRUE(editor.openDropDown()->model().enabled(EncEmailDecrypt));
    EXPECT_EQ(editor.openDropDown()->ViewName[1]->text(), shownCaption(QStringLiteral("Decrypt from ") + kAddress));
    editor.openDropDown()->Unload();

    // No pass phrase for the selected row: both disabled.
    setCorrespondent(0, QString());
    editor.ShowEncEmailMenu();
    ASSERT_NE(editor.openDropDown(), nullptr);
    EXPECT_FALSE(editor.openDropDown()->model().enabled(EncEmailEncrypt));
    EXPECT_FALSE(editor.openDropDown()->model().enabled(EncEmailDecrypt));
    editor.openDropDown()->Unload();
}

TEST_F(MailEncryptionTest, EncryptPutsTheArmourOnTheClipboardAndOpensTheEscapedMailTo) {
    const QString text = QStringLiteral("Meet at noon.\nBring the map.");
    EditClip& window = open(text);
    choose(Qt::Key_E);
    EXPECT_TRUE(program.clipboard.startsWith(core::kLegacyArmourStart));
    EXPECT_TRUE(program.clipboard.endsWith(core::kLegacyArmourEnd));
    EXPECT_EQ(program.mailTo, QStringList{QStringLiteral("mailto:bob%26co@example.com%3Fcc%3Deve@x.org")});
    EXPECT_EQ(messages.shownTexts(), QStringList{kEncryptedMessage.toString()});
    // The armour goes to the clipboard only; the text in the editor stays as typed.
    EXPECT_EQ(window.Text1->toPlainText(), text);
    // The road made the options file with the mail client.
    EXPECT_EQ(fake.files.contents(kOptions), optionsFile(1, ""));
    EXPECT_EQ(program.minimised, 0);

    // Decrypt gives back greeting, text and signature.
    window.Text1->setPlainText(QStringLiteral("Hello Al,\n") + program.clipboard + QStringLiteral("\nBob"));
    choose(Qt::Key_D);
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("Hello Al,\n") + text + QStringLiteral("\nBob"));
}

TEST_F(MailEncryptionTest, TheStrongFormRoundTripsForACorrespondentWhoReadsIt) {
    setCorrespondent(1);
    // Letters outside Latin-1 show that the strong form carries full Unicode text.
    const QString text = QStringLiteral("Zażółć gęślą jaźń");
    EditClip& window = open(text);
    choose(Qt::Key_E);
    EXPECT_TRUE(program.clipboard.startsWith(core::kStrongArmourStart));
    // The start mark need not begin its line: the quoting sign in front of it is kept in the
    // result.
    window.Text1->setPlainText(QStringLiteral("> ") + program.clipboard);
    choose(Qt::Key_D);
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("> ") + text);
}

TEST_F(MailEncryptionTest, DecryptSaysWhatItCannotReadAndLeavesTheText) {
    EditClip& window = open(QStringLiteral("just a plain text"));
    editor.ShowEncEmailMenu();
    editor.openDropDown()->Unload();
    // The menu disables Decrypt for a text without a start mark, so its key would do nothing.
    // Calling the handler directly tests the check it makes itself.
    editor.EdMenuDecrypt();
    EXPECT_EQ(messages.shownTexts(), QStringList{QStringLiteral("Not a Tolvane encryption")});
    EXPECT_EQ(window.Text1->toPlainText(), QStringLiteral("just a plain text"));

    // This text has proper marks, so the menu offers Decrypt, and the wrong key shows only when
    // decrypting fails. The text must then stay whole, with the greeting.
    const QString other = QStringLiteral("Hi\n") + core::LegacyArmour(u"Secret plans for the weekend",
                                                                     *core::GetClipKey(u"another phrase"));
    window.Text1->setPlainText(other);
    choose(Qt::Key_D);
    EXPECT_EQ(messages.shownTexts().last(), core::kWrongPassPhraseMessage.toString());
    EXPECT_EQ(window.Text1->toPlainText(), other);
}

TEST_F(MailEncryptionTest, OnlyAWebAddressOpensAsTheWebMailPage) {
    // Action 2 asks for the web mail page. The address is not a web one, so the message is shown
    // and neither a page nor a mail program opens.
    fake.files.addFile(kOptions, optionsFile(2, "file:///etc/passwd"));
    open(QStringLiteral("hello"));
    choose(Qt::Key_E);
    EXPECT_EQ(messages.shownTexts().last(), kWebMailRefusedMessage.toString());
    EXPECT_TRUE(program.pages.isEmpty());
    EXPECT_TRUE(program.mailTo.isEmpty());

    // The file is replaced while the editor is open, and the next Encrypt already works with the
    // new address.
    fake.files.addFile(kOptions, optionsFile(2, "https://mail.example.com/inbox"));
    // With this setting at -1, a page that opens also minimises the program, once.
    state.Views.CurrentView.AutoMinimize = -1;
    choose(Qt::Key_E);
    EXPECT_EQ(program.pages, QStringList{QStringLiteral("https://mail.example.com/inbox")});
    EXPECT_EQ(program.minimised, 1);
}

// Where nothing opens the mail or web mail address, the mail step says so after the armour is on
// the clipboard, and nothing is minimised.
TEST_F(MailEncryptionTest, AMailStepThatOpensNothingSaysSo) {
    const struct {
        int action;
        const char* address;
        QStringView message;
    } rows[] = {
        {1, "", kNoMailProgramMessage},
        {2, "https://mail.example.com/inbox", kWebMailNotOpenedMessage},
    };
    program.nothingOpens = true;
    state.Views.CurrentView.AutoMinimize = -1;
    open(QStringLiteral("hello"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        fake.files.addFile(kOptions, optionsFile(row.action, row.address));
        choose(Qt::Key_E);
        EXPECT_FALSE(program.clipboard.isEmpty());
        // Messages pile up over the rows, so only the last two are compared: encryption is
        // announced first, and the failed opening after it.
        EXPECT_EQ(messages.shownTexts().mid(messages.shownTexts().size() - 2),
                  (QStringList{kEncryptedMessage.toString(), row.message.toString()}));
    }
    // Checked after both rows with minimising switched on, which shows that an address that did
    // not open keeps the window up.
    EXPECT_EQ(program.minimised, 0);
}

TEST_F(MailEncryptionTest, NothingToEncryptAndALockedClipboardAreSaid) {
    open(QString());
    choose(Qt::Key_E);
    EXPECT_EQ(messages.shownTexts(), QStringList{kNothingToEncryptMessage.toString()});
    editor.window()->Text1->setPlainText(QStringLiteral("text"));
    // The mail step depends on the clipboard: when the armour cannot be put there, no mail opens,
    // as there would be nothing to paste into it.
    program.clipboardLocked = true;
    choose(Qt::Key_E);
    EXPECT_EQ(messages.shownTexts().last(), kClipboardLockedMessage.toString());
    EXPECT_TRUE(program.mailTo.isEmpty());
}

TEST_F(MailEncryptionTest, ACancelledLogOnKeepsTheMenuClosed) {
    open(QStringLiteral("text"));
    // With the keys forgotten, showing the menu has to ask for a log-on first.
    state.Keys.forget();
    program.logOnAnswer = [this] {
        // Leaves a result behind as a cancelled dialog would. The menu has to set it back to 0, or
        // later code would read an answer that was not meant for it.
        state.DialogResult = 1;
        return false;
    };
    editor.ShowEncEmailMenu();
    EXPECT_EQ(program.logOns, 1);
    EXPECT_EQ(editor.openDropDown(), nullptr);
    EXPECT_EQ(editor.EditorOpenMenu(), 0);
    EXPECT_EQ(state.DialogResult, 0);
    // Giving up at the log-on comes before any file is made, so the options file has no contents
    // at all.
    EXPECT_FALSE(fake.files.contents(kOptions));
}

}  // namespace
}  // namespace ovanta::text_editor
