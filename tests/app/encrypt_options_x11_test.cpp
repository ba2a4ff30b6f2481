// The real program under X with a window manager, on a data folder whose sheet 1 holds an
// encrypted clip: after a log-on, the Options menu's "Options (Encryption)" opens the encryption
// options, their Log Off forgets the key, and the next "ovanta A1" from a second start asks for
// the master password again.
#include <gtest/gtest.h>

#include "encrypted_clip_store.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"

namespace {

using namespace ovanta;
using ovanta::testing::pause;
using ovanta::testing::typeLine;
using ovanta::testing::visibleWindowsOf;
using ovanta::testing::waitForVisibleWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

constexpr int kTwoTicksMs = 3000;
const QString kPassword = QStringLiteral("tulip garden");

// Alt held around the key, as a hand does.
bool altKey(const char* key) {
    return xdotool({"keydown", "alt"}) && xdotool({"key", QString::fromLatin1(key)}) &&
           xdotool({"keyup", "alt"});
}

class EncryptOptionsOnX11 : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(ovanta::testing::writeStoreWithSealedA1(
            home.dataFolder(), kPassword, QStringLiteral("vault code 4417"), QStringLiteral("Vault")));
    }

    // "ovanta A1" from a second start: true when the program asks for the master password.
    bool askedForThePassword(QString& prompt) {
        runSecondInstance({QStringLiteral("A1")});
        prompt = waitForVisibleWindow(program.processId(), QStringLiteral("Encryption Password"), 10000);
        return !prompt.isEmpty();
    }
};

TEST_F(EncryptOptionsOnX11, LogOffInTheOptionsMakesTheNextPasteAskForThePasswordAgain) {
    startProgram();
    pause(kTwoTicksMs);
    QString prompt;
    ASSERT_TRUE(askedForThePassword(prompt)) << "GetPassword did not come up";
    ASSERT_TRUE(typeLine(prompt, kPassword));
    ASSERT_TRUE(waitUntil(
        [&] { return visibleWindowsOf(program.processId(), "Encryption Password").isEmpty(); }, 10000));
    pause(kTwoTicksMs);

    const QString main = waitForVisibleWindow(program.processId(), QStringLiteral("^Ovanta$"), 10000);
    ASSERT_FALSE(main.isEmpty()) << "no main window";
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", main}));
    pause(500);
    // The Options menu, then its third row, "Options (Encryption)".
    const QStringList shown = visibleWindowsOf(program.processId());
    ASSERT_TRUE(altKey("o"));
    QString menu;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindowsOf(program.processId()))
                if (!shown.contains(window)) menu = window;
            return !menu.isEmpty();
        },
        5000))
        << "Alt+O opened no Options menu";
    pause(300);
    ASSERT_TRUE(xdotool({"key", "Down"}));
    ASSERT_TRUE(xdotool({"key", "Down"}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    const QString options = waitForVisibleWindow(program.processId(), QStringLiteral("^Options$"), 10000);
    ASSERT_FALSE(options.isEmpty()) << "the encryption options did not come up";

    // "Log Off Now" has the focus when the options open.
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", options}));
    ASSERT_TRUE(xdotool({"key", "space"}));
    pause(1000);
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", options}));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
    ASSERT_TRUE(
        waitUntil([&] { return visibleWindowsOf(program.processId(), "^Options$").isEmpty(); }, 10000))
        << "Esc did not close the options";
    pause(kTwoTicksMs);

    ASSERT_TRUE(askedForThePassword(prompt)) << "the paste after the log-off did not ask for the password";
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", prompt}));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
}

}  // namespace
