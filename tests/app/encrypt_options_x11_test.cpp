// The real program under X with a window manager, on a data folder whose sheet 1 holds an
// encrypted clip: after a log-on, the Options menu's "Options (Encryption)" opens the encryption
// options, their Log Off forgets the key, and the next "ovanta A1" from a second start asks for
// the master password again. The options open at their designed size from the menu and from
// Ctrl+E, and their "Change" answers the pointer.
#include <QPoint>
#include <QRect>
#include <QSize>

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
using ovanta::testing::windowGeometry;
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

    // The program started and logged on through the password prompt; its main window, active.
    void startLoggedOn(QString& main) {
        startProgram();
        pause(kTwoTicksMs);
        QString prompt;
        ASSERT_TRUE(askedForThePassword(prompt)) << "GetPassword did not come up";
        ASSERT_TRUE(typeLine(prompt, kPassword));
        ASSERT_TRUE(waitUntil(
            [&] { return visibleWindowsOf(program.processId(), "Encryption Password").isEmpty(); }, 10000));
        pause(kTwoTicksMs);
        main = waitForVisibleWindow(program.processId(), QStringLiteral("^Ovanta$"), 10000);
        ASSERT_FALSE(main.isEmpty()) << "no main window";
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", main}));
        pause(500);
    }

    // The Options menu, then its third row, "Options (Encryption)": the options' window.
    QString openFromTheMenu() {
        const QStringList shown = visibleWindowsOf(program.processId());
        if (!altKey("o")) return {};
        QString menu;
        const bool opened = waitUntil(
            [&] {
                for (const QString& window : visibleWindowsOf(program.processId()))
                    if (!shown.contains(window)) menu = window;
                return !menu.isEmpty();
            },
            5000);
        if (!opened) return {};
        pause(300);
        if (!xdotool({"key", "Down"}) || !xdotool({"key", "Down"}) || !xdotool({"key", "Return"})) return {};
        return waitForVisibleWindow(program.processId(), QStringLiteral("^Options$"), 10000);
    }

    void closeWithEscape(const QString& options) {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", options}));
        ASSERT_TRUE(xdotool({"key", "Escape"}));
        ASSERT_TRUE(
            waitUntil([&] { return visibleWindowsOf(program.processId(), "^Options$").isEmpty(); }, 10000))
            << "Esc did not close the options";
    }
};

TEST_F(EncryptOptionsOnX11, LogOffInTheOptionsMakesTheNextPasteAskForThePasswordAgain) {
    QString main;
    ASSERT_NO_FATAL_FAILURE(startLoggedOn(main));
    const QString options = openFromTheMenu();
    ASSERT_FALSE(options.isEmpty()) << "the encryption options did not come up";

    // "Log Off Now" has the focus when the options open.
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", options}));
    ASSERT_TRUE(xdotool({"key", "space"}));
    pause(1000);
    ASSERT_NO_FATAL_FAILURE(closeWithEscape(options));
    pause(kTwoTicksMs);

    QString prompt;
    ASSERT_TRUE(askedForThePassword(prompt)) << "the paste after the log-off did not ask for the password";
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", prompt}));
    ASSERT_TRUE(xdotool({"key", "Escape"}));
}

// The designed size of the options at scale 1 (7200 x 7860 twips), as the screenshot shows them,
// and where "Old Password" and "Change" lie in it.
constexpr QSize kDesignedSize(480, 524);
constexpr QPoint kOldPassword(220, 277);
constexpr QPoint kChange(384, 338);

TEST_F(EncryptOptionsOnX11, TheOptionsOpenAtTheirSizeFromTheMenuAndCtrlEAndChangeAnswersThePointer) {
    QString main;
    ASSERT_NO_FATAL_FAILURE(startLoggedOn(main));
    const QString fromMenu = openFromTheMenu();
    ASSERT_FALSE(fromMenu.isEmpty()) << "the menu did not open the options";
    const QRect menuPlace = windowGeometry(fromMenu);
    EXPECT_GE(menuPlace.width(), kDesignedSize.width()) << menuPlace.width() << "x" << menuPlace.height();
    EXPECT_GE(menuPlace.height(), kDesignedSize.height()) << menuPlace.width() << "x" << menuPlace.height();
    ASSERT_NO_FATAL_FAILURE(closeWithEscape(fromMenu));
    pause(500);

    // Looked up again: lifting the main window's topmost state may have made it anew.
    main = waitForVisibleWindow(program.processId(), QStringLiteral("^Ovanta$"), 10000);
    ASSERT_FALSE(main.isEmpty()) << "no main window after the options";
    ASSERT_TRUE(xdotool({"windowactivate", "--sync", main}));
    ASSERT_TRUE(xdotool({"keydown", "ctrl"}) && xdotool({"key", "e"}) && xdotool({"keyup", "ctrl"}));
    const QString fromKeys = waitForVisibleWindow(program.processId(), QStringLiteral("^Options$"), 10000);
    ASSERT_FALSE(fromKeys.isEmpty()) << "Ctrl+E did not open the options";
    const QRect keysPlace = windowGeometry(fromKeys);
    EXPECT_GE(keysPlace.width(), kDesignedSize.width()) << keysPlace.width() << "x" << keysPlace.height();
    EXPECT_GE(keysPlace.height(), kDesignedSize.height()) << keysPlace.width() << "x" << keysPlace.height();

    // A wrong old password typed into its box and "Change" clicked: the program says so.
    auto clickAt = [&](QPoint inWindow) {
        const QPoint at = keysPlace.topLeft() + inWindow;
        return xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())}) &&
               xdotool({"click", "1"});
    };
    ASSERT_TRUE(clickAt(kOldPassword));
    pause(300);
    ASSERT_TRUE(xdotool({"type", "--delay", "30", "wrong words"}));
    const QStringList before = visibleWindowsOf(program.processId(), "^Ovanta$");
    ASSERT_TRUE(clickAt(kChange));
    QString message;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (const QString& window : visibleWindowsOf(program.processId(), "^Ovanta$"))
                if (!before.contains(window)) message = window;
            return !message.isEmpty();
        },
        10000))
        << "the click on Change was not answered";
    if (!message.isEmpty()) {
        ASSERT_TRUE(xdotool({"windowactivate", "--sync", message}));
        ASSERT_TRUE(xdotool({"key", "Return"}));
        ASSERT_TRUE(waitUntil(
            [&] { return !visibleWindowsOf(program.processId(), "^Ovanta$").contains(message); }, 5000));
    }
    ASSERT_NO_FATAL_FAILURE(closeWithEscape(fromKeys));
}

}  // namespace
