// The real program under X with a window manager, on a data folder whose sheet 1 holds an
// encrypted log-on clip: "ovanta A1" from a second start asks for the master password, opens the
// clip's web address through xdg-open and floats the log-on clip window; a click on an item fills
// the field of the web form the user works in, the value leaves the clipboard again, and a
// log-off closes the window.
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <gtest/gtest.h>

#include "core/store/settings_store.h"
#include "platform/linux/linux_window_system.h"
#include "encrypted_clip_store.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::pause;
using ovanta::testing::typeLine;
using ovanta::testing::waitForVisibleWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xclipPaste;
using ovanta::testing::xdotool;

constexpr int kTwoTicksMs = 3000;
const QString kPassword = QStringLiteral("tulip garden");
const QString kAddress = QStringLiteral("https://bank.example/sign-in");
const QString kUser = QStringLiteral("mira.tollan");
const QByteArray kHeldBefore = "held before the log-on";

QString logonClip() {
    return QStringLiteral("-Begin Logon Clip-\r\nURL=") + kAddress +
           QStringLiteral("\r\nWord/PIN 1=4096\r\nWord/PIN 2=\r\nUser=") + kUser +
           QStringLiteral("\r\nPassword=brelt4726\r\n-End Logon Clip-");
}

class LogonClip : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        // A1: the log-on clip, named "Bank".
        ASSERT_NO_FATAL_FAILURE(
            ovanta::testing::writeStoreWithSealedA1(home.dataFolder(), kPassword, logonClip(), QStringLiteral("Bank")));

        // The log-off after a minute without input ends the test.
        core::SettingsState settings = core::loadSettingsBytes({}).state;
        settings.Record.AutoLogOffMinutes = 1;
        QSaveFile settingsFile(home.dataFolder() + core::kSettingsFileName);
        const QByteArray bytes = core::settingsBytesForSave(settings);
        ASSERT_TRUE(settingsFile.open(QIODevice::WriteOnly) && settingsFile.write(bytes) == bytes.size() &&
                    settingsFile.commit());

        // xdg-open is a recorder: every address it is asked to open is a line of "opened".
        const QString bin = home.filePath(QStringLiteral("bin"));
        ASSERT_TRUE(QDir().mkpath(bin));
        QFile recorder(bin + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(recorder.open(QIODevice::WriteOnly));
        recorder.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + opened().toUtf8() + "'\n");
        recorder.close();
        recorder.setPermissions(recorder.permissions() | QFileDevice::ExeOwner);
        QProcessEnvironment environment = program.processEnvironment();
        environment.insert(QStringLiteral("PATH"), bin + ":" + environment.value(QStringLiteral("PATH")));
        program.setProcessEnvironment(environment);
    }

    QString opened() const { return home.filePath(QStringLiteral("opened")); }
    QStringList openedAddresses() const {
        QFile file(opened());
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(LogonClip, TheWindowFillsTheFormFromTheClipAndGoesAtTheLogOff) {
    startProgram();
    pause(kTwoTicksMs);
    // What the user copied last: the program holds it.
    {
        const std::unique_ptr<QProcess> copy = ovanta::testing::startXclipCopy(kHeldBefore);
        pause(kTwoTicksMs);
    }
    X11Receiver form(QStringLiteral("Sign in"), X11Receiver::Fields::Form);
    ASSERT_TRUE(form.start());
    pause(kTwoTicksMs);
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_TRUE(terminal.start());
    pause(kTwoTicksMs);

    runSecondInstance({QStringLiteral("A1")});
    const QString prompt =
        waitForVisibleWindow(program.processId(), QStringLiteral("Encryption Password"), 10000);
    ASSERT_FALSE(prompt.isEmpty()) << "GetPassword did not come up";
    ASSERT_TRUE(typeLine(prompt, kPassword));

    const QString logon = waitForVisibleWindow(program.processId(), QStringLiteral("^Bank$"), 10000);
    ASSERT_FALSE(logon.isEmpty()) << "NewLogon did not come up";
    EXPECT_TRUE(waitUntil([&] { return !openedAddresses().isEmpty(); }, 5000));
    pause(1000);
    EXPECT_EQ(openedAddresses(), QStringList{kAddress}) << "the address opens once";

    // The user works in the form again, then clicks "User", the window's first item.
    ovanta::platform::LinuxWindowSystem windows;
    ovanta::testing::bringToFront(windows, form.window());
    pause(kTwoTicksMs);
    ASSERT_TRUE(xdotool({"mousemove", "--window", logon, "30", "41", "click", "1"}));
    EXPECT_EQ(form.waitForText(kUser), kUser);
    EXPECT_TRUE(xclipPaste(QStringLiteral("TARGETS")).contains("x-kde-passwordManagerHint"))
        << "the value is on the clipboard as a secret";
    // Form filling ended with Tab: what is typed next goes into the second field.
    pause(500);
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "next"}));
    EXPECT_TRUE(waitUntil([&] { return form.secondText() == QStringLiteral("next"); }, 5000))
        << "the second field holds \"" << form.secondText().toStdString() << "\"";
    EXPECT_EQ(form.text(), kUser);

    EXPECT_TRUE(waitUntil([] { return xclipPaste() == kHeldBefore; }, 8000))
        << "the clipboard holds \"" << xclipPaste().toStdString() << "\"";

    // A minute without input logs the user off, which closes the window.
    EXPECT_TRUE(waitUntil(
        [&] { return ovanta::testing::visibleWindowsOf(program.processId(), "^Bank$").isEmpty(); }, 90000));
}

}  // namespace
