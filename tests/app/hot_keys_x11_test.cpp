// The real program on a temporary data folder, under X with a window manager: the user
// (keys sent from this test's own connection, as from a keyboard) presses a hot key or types
// a macro abbreviation in another program's window, and the clip is pasted there.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSaveFile>

#include <gtest/gtest.h>

#include "capture_paste/hot_key_tables.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/settings_store.h"
#include "platform/linux/linux_key_injector.h"
#include "platform/linux/linux_window_system.h"
#include "platform/virtual_keys.h"
#include "support/program_fixture.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
namespace vk = platform::vk;
using ovanta::testing::pause;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;

// The watcher looks at the windows once a second.
constexpr int kTwoTicksMs = 2500;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

class OvantaHotKeys : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());

        // The settings of a program that ran before, and the two sheets.
        const QString data = home.dataFolder();
        core::SettingsState settings = core::loadSettingsBytes({}).state;
        // Screenshots are saved as JPEG files with automatic names.
        settings.Record.AutoSavePictures = 1;
        ASSERT_TRUE(QDir().mkpath(home.filePath("pictures")));
        ASSERT_TRUE(core::setAutoSaveFolder(settings, home.filePath("pictures") + "/").isEmpty());
        ASSERT_TRUE(writeFile(data + core::kSettingsFileName, core::settingsBytesForSave(settings)));
        const QString hotKeys = data + "Clip_Data/Group20/";
        const QString macros = data + "Clip_Data/Group21/";
        ASSERT_TRUE(writeClip(hotKeys, 363, "pasted by the hot key"));  // Ctrl + Alt + Q
        ASSERT_TRUE(writeClip(hotKeys, 357, "[KEY] teh"));              // Ctrl + Alt + K: types " teh"
        ASSERT_TRUE(writeClip(macros, 140, "the macro's text"));
        ASSERT_TRUE(writeFile(macros + capture_paste::kMacrosFileName,
                              capture_paste::writeMacroRecords({{"teh", 140, 5}})));
    }

    static bool writeClip(const QString& folder, int cell, const QString& text) {
        return writeFile(folder + QStringLiteral("Group.%1").arg(cell),
                         core::textClipData(core::unicodeTextContent(text))) &&
               writeFile(
                   folder + QStringLiteral("Thumb.%1").arg(cell),
                   core::withClipDescription(text.toUtf8(), text, 0xFFFFFF, core::TrailerWrite::Append));
    }

    // The program, then the editor the user works in; the watcher takes the editor as the
    // paste target within a tick.
    void startWithEditor() {
        startProgram();
        pause(500);
        ASSERT_TRUE(editor.start());
        ASSERT_TRUE(waitUntil([&] { return windows.foregroundWindow() == editor.window(); }));
        pause(kTwoTicksMs);
    }

    void press(std::initializer_list<int> combination) {
        for (const int key : combination) user.keyDown(key);
        for (auto it = std::rbegin(combination); it != std::rend(combination); ++it) user.keyUp(*it);
    }
    void type(const QString& letters) {
        for (const QChar c : letters) press({c == QLatin1Char(' ') ? vk::Space : c.toUpper().unicode()});
    }

    platform::LinuxWindowSystem windows;
    platform::LinuxKeyInjector user;  // a connection of its own: another program's keys
    X11Receiver editor{QStringLiteral("Editor")};
};

TEST_F(OvantaHotKeys, HotKeyPastesItsClipAndTheEditorNeverSeesTheCombination) {
    startWithEditor();
    type("ab");
    ASSERT_EQ(editor.waitForText("ab"), "ab");
    press({vk::Control, vk::Alt, 'Q'});
    EXPECT_EQ(editor.waitForText("abpasted by the hot key"), "abpasted by the hot key");
    EXPECT_FALSE(editor.keysSeen().contains("Ctrl+Alt+Q")) << editor.keysSeen().join(' ').toStdString();

    // A combination that is no hot key reaches the editor.
    press({vk::Control, vk::Alt, 'W'});
    EXPECT_TRUE(waitUntil([&] { return editor.keysSeen().contains("Ctrl+Alt+W"); }));
}

TEST_F(OvantaHotKeys, TypedAbbreviationIsReplacedByItsMacro) {
    startWithEditor();
    type("x teh");
    EXPECT_EQ(editor.waitForText("x the macro's text"), "x the macro's text");
    // Typed again once the paste is over (the watcher is lifted while it pastes): pasted again.
    pause(1000);
    type(" teh");
    EXPECT_EQ(editor.waitForText("x the macro's text the macro's text"),
              "x the macro's text the macro's text");
}

TEST_F(OvantaHotKeys, KeysTheProgramTypesAreNotTakenForTyping) {
    startWithEditor();
    // The keystroke clip types " teh", the macro's abbreviation: it must stay as typed.
    press({vk::Control, vk::Alt, 'K'});
    EXPECT_EQ(editor.waitForText(" teh"), " teh");
    pause(1500);
    EXPECT_EQ(editor.text(), " teh");
    // The user's own typing still counts.
    type(" teh");
    EXPECT_EQ(editor.waitForText(" teh the macro's text"), " teh the macro's text");
}

TEST_F(OvantaHotKeys, PrintScreenSavesTheDesktopAsAPicture) {
    startWithEditor();
    press({vk::PrintScreen});
    QStringList saved;
    EXPECT_TRUE(waitUntil(
        [&] {
            saved = QDir(home.filePath("pictures")).entryList({"Screenshot *.jpg"}, QDir::Files);
            return !saved.isEmpty();
        },
        10000));
    ASSERT_EQ(saved.size(), 1) << saved.join(", ").toStdString();
    const QImage picture(home.filePath("pictures/" + saved[0]));
    EXPECT_EQ(picture.size(), QSize(1600, 1000)) << "the whole screen of the test server";
    // The screenshot is a clip too, in the first slot.
    EXPECT_TRUE(QFile::exists(home.filePath("data/Nimbal Software/Tolvane_Data/Clip_Data/Clips/Clip0.img")));
}

}  // namespace
