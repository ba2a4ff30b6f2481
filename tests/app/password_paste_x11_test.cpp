// The real program under X with a window manager, on a data folder of the old encrypted form:
// "ovanta A1" from a second start asks for the master password, a wrong one keeps the prompt
// open, the right one pastes the clip into the window the user worked in, converts the data to
// the sealed form, and the deciphered text leaves the clipboard again a few seconds later.
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_seal.h"
#include "core/formats/utf16_codec.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_paths.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_window_system.h"
#include "store_generator.h"
#include "support/desktop_programs.h"
#include "support/legacy_secrets.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using ovanta::testing::runWhileServing;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xclipPaste;

constexpr int kTwoTicksMs = 3000;
const QString kPassword = QStringLiteral("tulip garden");
const QString kClipText = QStringLiteral("Bank PIN 1234");

// The X window of that title, 0 while there is none.
QString findWindow(const QString& title) {
    const ovanta::testing::ProgramRun run = runWhileServing(
        QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"), title});
    return run.exitCode == 0 ? QString::fromLatin1(run.output).split(u'\n').value(0).trimmed() : QString();
}

// The visible windows of the process titled exactly `title`.
QStringList windowsTitled(qint64 pid, const QString& title) {
    return QString::fromLatin1(
               runWhileServing(QStringLiteral("xdotool"),
                               {QStringLiteral("search"), QStringLiteral("--all"),
                                QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(pid), QStringLiteral("--name"), "^" + title + "$"})
                   .output)
        .split(u'\n', Qt::SkipEmptyParts);
}

// Waits for a message box of the program (titled as the main window, which is `known`) and
// answers it with Return; its text is not read.
bool answerMessage(qint64 pid, const QStringList& known) {
    QString box;
    if (!waitUntil(
            [&] {
                for (const QString& window : windowsTitled(pid, QStringLiteral("Ovanta")))
                    if (!known.contains(window)) box = window;
                return !box.isEmpty();
            },
            20000))
        return false;
    runWhileServing(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
    runWhileServing(QStringLiteral("xdotool"),
                    {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Return")});
    return waitUntil([&] { return !windowsTitled(pid, QStringLiteral("Ovanta")).contains(box); }, 5000);
}

// Every window's name, for a failure's message.
std::string windowNames() {
    std::string names;
    const QByteArray ids =
        runWhileServing(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral(".")})
            .output;
    for (const QByteArray& id : ids.split('\n')) {
        if (id.isEmpty()) continue;
        names += "\n  \"" +
                 runWhileServing(QStringLiteral("xdotool"),
                                 {QStringLiteral("getwindowname"), QString::fromLatin1(id)})
                     .output.trimmed()
                     .toStdString() +
                 "\"";
    }
    return names;
}

bool typeInto(const QString& window, const QString& text) {
    runWhileServing(QStringLiteral("xdotool"),
                    {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    pause(300);
    return runWhileServing(QStringLiteral("xdotool"),
                           {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text})
                   .exitCode == 0 &&
           runWhileServing(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")})
                   .exitCode == 0;
}

class PasswordPaste : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        clipData = home.dataFolder() + QStringLiteral("Clip_Data/");
        // A sheet with encrypted clips of the old form and the old "Keys.dat"; A1 holds a known text.
        tools::StoreLayout layout;
        layout.sheets = 1;
        layout.clipboardSlots = 0;
        layout.historyInserts = 0;
        layout.encryptedEvery = 100;
        layout.encryption = tools::StoreLayout::Encryption::Legacy;
        layout.password = kPassword;
        QString error;
        ASSERT_TRUE(tools::writeClipStore(clipData, layout, nullptr, &error)) << error.toStdString();

        platform::LinuxFileSystem files;
        const core::ClipFolders folders = core::ClipFolders::under(home.dataFolder(), clipData);
        const core::ClipFileSet a1 = core::cellFiles(folders.sheetFolder(0), 0);
        const QByteArray content =
            core::kEncryptedPrefix.toByteArray() +
            ovanta::testing::legacyXor(core::toUtf16Le(kClipText), ovanta::testing::legacyKey(kPassword));
        ASSERT_EQ(files.writeFileAtomic(a1.data, core::textClipData(content)), platform::FileError::None);
        ASSERT_EQ(files.writeFileAtomic(a1.description, "Encrypted"), platform::FileError::None);
        ASSERT_EQ(
            core::ClipFiles(files).WriteClipNote(a1.description, u"", u"Bank", 0, core::TrailerWrite::Append),
            platform::FileError::None);
    }

    QString clipData;
};

TEST_F(PasswordPaste, AnEncryptedClipPastesAfterTheRightPasswordAndLeavesTheClipboardAgain) {
    startProgram();
    X11Receiver editor(QStringLiteral("Editor"));
    ASSERT_TRUE(editor.start());
    pause(kTwoTicksMs);
    // The command is typed in a terminal: the paste goes to the window before it.
    X11Receiver terminal(QStringLiteral("Terminal"));
    ASSERT_TRUE(terminal.start());
    // The user works in the editor, then goes to the terminal, each for two of the watcher's ticks
    // (the program's first-run window may have come up in between).
    ovanta::platform::LinuxWindowSystem windows;
    for (const X11Receiver* receiver : {&editor, &terminal}) {
        ovanta::testing::bringToFront(windows, receiver->window());
        pause(kTwoTicksMs);
    }

    runSecondInstance({QStringLiteral("A1")});
    QString prompt;
    ASSERT_TRUE(waitUntil(
        [&] { return !(prompt = findWindow(QStringLiteral("Encryption Password"))).isEmpty(); }, 10000))
        << "GetPassword did not come up; the windows:" << windowNames();

    ASSERT_TRUE(typeInto(prompt, QStringLiteral("wrong guess")));
    pause(1000);
    EXPECT_EQ(findWindow(QStringLiteral("Encryption Password")), prompt) << "a wrong password keeps it open";
    EXPECT_EQ(editor.text(), QString());

    const QStringList mainWindows = windowsTitled(program.processId(), QStringLiteral("Ovanta"));
    ASSERT_TRUE(typeInto(prompt, kPassword));
    // The data moves to the sealed form: the user is told first, and told when it is done.
    EXPECT_TRUE(answerMessage(program.processId(), mainWindows)) << "no message of the stronger form";
    EXPECT_TRUE(answerMessage(program.processId(), mainWindows)) << "no message at the end of the conversion";
    EXPECT_EQ(editor.waitForText(kClipText, 20000), kClipText) << "the windows:" << windowNames();
    EXPECT_TRUE(findWindow(QStringLiteral("Encryption Password")).isEmpty());

    QFile keys(clipData + QStringLiteral("Keys.dat"));
    ASSERT_TRUE(keys.open(QIODevice::ReadOnly));
    const QByteArray sealed = keys.readAll();
    EXPECT_EQ(sealed.size(), core::kKeysFileSize);
    EXPECT_TRUE(sealed.startsWith("OVKEYS")) << "Keys.dat is in the sealed form";

    const auto secretShown = [] {
        return xclipPaste(QStringLiteral("TARGETS")).contains("x-kde-passwordManagerHint");
    };
    EXPECT_TRUE(secretShown());
    EXPECT_TRUE(waitUntil([&] { return !secretShown(); }, 8000)) << "the secret is taken off the clipboard";
    EXPECT_FALSE(xclipPaste().contains(kClipText.toUtf8()));
}

}  // namespace
