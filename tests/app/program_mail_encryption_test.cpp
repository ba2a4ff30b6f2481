// What the program gives the editor's e-mail encryption: the armour on the clipboard with the own
// marker, a mail address opened without fields of its own, and the log-on of its road.
#include "app/program_mail_encryption.h"

#include <QUrl>

#include <gtest/gtest.h>

#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_protection_port.h"
#include "protection/mail_encryption_windows.h"
#include "text_editor/mail_encryption.h"

namespace ovanta::app {
namespace {

class QuietOptionsWindow : public protection::EncryptOptionsWindow {
public:
    void ShowEncryptOptions() override {}
};

class ProgramMailEncryptionTest : public ::testing::Test, protected testing::LookFixture {
protected:
    ProgramMailEncryptionTest() { marker.RegisterClipFormats(); }

    testing::FakePlatform fake;
    core::AppState state;
    core::ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
    core::OwnClipboardMarker marker{guard};
    testing::RecordingProtectionPort protection;
    testing::RecordingMainWindowPort mainWindow;
    QuietOptionsWindow others;
    protection::MailEncryptionWindows windows{{env, state, fake.files}, others};
    ProgramMailEncryption mail{{state, fake.files, fake.sound, fake.shell, protection, guard, marker, mainWindow,
                                windows}};
};

TEST_F(ProgramMailEncryptionTest, TheArmourGoesOnTheClipboardWithTheOwnMarker) {
    const QString armour = QStringLiteral("%%Start-Encryption%%...0a0b%%End-Encryption%%");
    ASSERT_TRUE(mail.putArmourOnClipboard(armour));
    EXPECT_EQ(fake.clipboard.contents(),
              (QList<platform::ClipboardBlock>{
                  {platform::clipboard_format::UnicodeText, platform::toUnicodeTextFormat(armour)},
                  marker.markerBlock()}));
    EXPECT_TRUE(marker.IsMarked(fake.clipboard.formats().value));
}

TEST_F(ProgramMailEncryptionTest, AnEscapedAddressOpensAsOneMailToWithoutFields) {
    mail.OpenMailTo(text_editor::mailToAddress(QStringLiteral("al@x.org?attach=/home/al/.ssh/id_rsa&cc=e@y")));
    ASSERT_EQ(fake.shell.opened().size(), 1);
    const QUrl opened = fake.shell.opened().first();
    EXPECT_EQ(opened.scheme(), QStringLiteral("mailto"));
    EXPECT_FALSE(opened.hasQuery());
    EXPECT_TRUE(opened.toString(QUrl::FullyEncoded).contains(QStringLiteral("%3Fattach%3D")));

    mail.OpenDocOrUrl(QStringLiteral("https://mail.example.com/inbox"));
    ASSERT_EQ(fake.shell.opened().size(), 2);
    EXPECT_EQ(fake.shell.opened().last(), QUrl(QStringLiteral("https://mail.example.com/inbox")));
}

TEST_F(ProgramMailEncryptionTest, TheLogOnCentresOverTheEditorAndTheMainWindowMinimises) {
    fake.files.addFile(QStringLiteral("/data/Keys.dat"), QByteArray(64, 'k'));
    state.ClipDataFolder = QStringLiteral("/data");
    EXPECT_FALSE(mail.logOnForMail());
    EXPECT_EQ(protection.log.calls(), (std::vector<std::string>{testing::call("ShowGetPassword")}));
    mail.minimiseMainWindow();
    EXPECT_EQ(mainWindow.State(), core::WindowState::Minimized);
}

}  // namespace
}  // namespace ovanta::app
