#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUrl>

#include "support/qt_printers.h"

#include "capture_paste/clipboard_watcher.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/link_clips.h"
#include "capture_paste/paste_engine.h"
#include "capture_paste/secret_paste.h"
#include "capture_paste/split_clips.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/store/app_state.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_script_port.h"
#include "doubles/transcript_keys.h"
#include "protection/logon_paste.h"
#include "support/late_focus.h"

namespace ovanta::protection {
namespace {

namespace cf = platform::clipboard_format;

constexpr platform::WindowId kTarget = 42;
constexpr platform::WindowId kDesktop = 9;

// The log-on window's pastes over doubles: a target window in front, keys written down with the
// clipboard's text at each paste.
class LogonPasteTest : public ::testing::Test {
protected:
    LogonPasteTest() {
        fake.windows.addWindow(kTarget, {.title = "Browser"});
        fake.windows.addWindow(kDesktop, {.title = "Desktop", .desktop = true});
        fake.windows.setForeground(kTarget);
        state.ProgramFolder = QStringLiteral("/prog/");
        state.TargetWindow = kTarget;
        state.Settings.PasteDelay = 100;
        state.Settings.Record.PasteDelayMs = 100;
        state.Settings.Record.SoundOnPaste = -1;
        marker.RegisterClipFormats();
    }

    // The transcript with runs of one named key as "{KEY n}".
    QString sent() const {
        QString text = keys.transcript;
        static const QRegularExpression run(QStringLiteral("(\\{[A-Z]+\\})\\1+"));
        QRegularExpressionMatch match;
        while ((match = run.match(text)).hasMatch()) {
            const QString key = match.captured(1);
            const qsizetype count = match.capturedLength() / key.size();
            text.replace(match.capturedStart(), match.capturedLength(),
                         key.chopped(1) + QStringLiteral(" %1}").arg(count));
        }
        return text;
    }
    QString clipboardText() {
        const platform::ClipboardResult<QByteArray> data = fake.clipboard.data(cf::UnicodeText);
        return data.ok() ? platform::fromUnicodeTextFormat(data.value) : QString();
    }
    bool clipboardHas(const QString& formatName) {
        for (const platform::ClipboardBlock& block : fake.clipboard.contents())
            if (fake.clipboard.formatName(block.format) == formatName) return true;
        return false;
    }
    // The clipboard watch as it was switched, in order.
    std::vector<std::string> watchSwitches() const { return mainWindow.log.calls(); }

    testing::FakePlatform fake;
    testing::NoKeyboardHook hook;
    testing::TranscriptKeys keys{fake.clipboard};
    core::AppState state;
    capture_paste::KeystrokeSender sender{keys, fake.globalKeys, fake.clock, hook};
    testing::RecordingScriptPort script;
    capture_paste::KeyClipSender keyClips{sender,     fake.windows, fake.clock,
                                          fake.sound, script,       "/prog/pop.wav"};
    core::ClipboardGuard guard{fake.clipboard, fake.clock, QStringLiteral("Ovanta")};
    core::OwnClipboardMarker marker{guard};
    capture_paste::SecretPaste secret{guard, fake.clock};
    capture_paste::LinkLauncher links{fake.shell, QStringLiteral("/home/al")};
    testing::RecordingMainWindowPort mainWindow;
    capture_paste::SplitClipPlayer split{
        state,           sender,
        keyClips,        fake.clipboard,
        fake.windows,    fake.clock,
        fake.messageBox, fake.sound,
        "/prog/pop.wav", {[](const QString& t) { return t; }, [] {}, [] {}, [] {}, [](bool) {}}};
    LogonPaste paste{{state, fake.windows, fake.clock, fake.sound, fake.messageBox, sender, keyClips, split,
                      guard, marker, secret, links, mainWindow}};
};

TEST_F(LogonPasteTest, FormFillingFollowsTheButtonAndTheSetting) {
    struct Case {
        qint16 fillOnRight;
        LogonButton button;
        const char* sent;
    };
    const Case cases[] = {
        {0, LogonButton::Left, "{HOME}{END}{BS}[me]{TAB}"},
        {0, LogonButton::Right, "[me]"},
        {-1, LogonButton::Left, "[me]"},
        {-1, LogonButton::Right, "{HOME}{END}{BS}[me]{TAB}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("LogonFillOnRight ") + std::to_string(c.fillOnRight) +
                     (c.button == LogonButton::Left ? " left" : " right"));
        keys.transcript.clear();
        fake.sound.clear();
        state.Settings.Record.LogonFillOnRight = c.fillOnRight;
        paste.PasteItem(QStringLiteral("me"), c.button);
        EXPECT_EQ(sent(), QString::fromLatin1(c.sent));
        EXPECT_EQ(fake.sound.played(), QStringList{"/prog/pop.wav"});
        // A secret that clipboard histories skip, which the watcher never takes.
        EXPECT_TRUE(clipboardHas(QLatin1String(capture_paste::kPasswordHintFormat)));
        EXPECT_TRUE(clipboardHas(QLatin1String(core::kOwnMarkerName)));
    }
}

TEST_F(LogonPasteTest, AValueComesOffTheClipboardAfterItsPasteAndTheWatchIsOffMeanwhile) {
    ASSERT_TRUE(capture_paste::SetOwnClipboardContents(
        guard, marker, {{cf::UnicodeText, platform::toUnicodeTextFormat(QStringLiteral("held before"))}}));
    paste.PasteItem(QStringLiteral("p4ss"), LogonButton::Right);
    EXPECT_EQ(sent(), QStringLiteral("[p4ss]"));
    EXPECT_EQ(watchSwitches(),
              (std::vector<std::string>{
                  testing::call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, false),
                  testing::call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, true)}));
    fake.clock.advance(capture_paste::SecretPaste::kTakeOffAfterMs);
    EXPECT_EQ(clipboardText(), QStringLiteral("held before"));
    EXPECT_FALSE(clipboardHas(QLatin1String(capture_paste::kPasswordHintFormat)));
}

TEST_F(LogonPasteTest, TypedItemsArriveAsWrittenAndKeyItemsAsKeys) {
    struct Case {
        const char* name;
        quint8 sendByKeys;
        const char* value;
        const char* sent;
    };
    const Case cases[] = {
        {"typed literally", 1, "a+%~^#(b){c}", "{HOME}{END}{BS}a+%~^#(b){c}{TAB}"},
        {"a key item with typing off", 0, "[KEY]Enter", "{HOME}{END}{BS}{ENTER}{TAB}"},
        {"a key item with typing on, any case", 1, "[key]Down * 2", "{HOME}{END}{BS}{DOWN 2}{TAB}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.transcript.clear();
        state.Settings.Record.LogonSendByKeys = c.sendByKeys;
        paste.PasteItem(QString::fromLatin1(c.value), LogonButton::Left);
        EXPECT_EQ(sent(), QString::fromLatin1(c.sent));
        EXPECT_TRUE(fake.clipboard.contents().isEmpty()) << "the clipboard is left alone";
    }
}

TEST_F(LogonPasteTest, KeysWaitForTheTargetsFocus) {
    struct Case {
        const char* name;
        quint8 sendByKeys;
        int focusAfterMs;  // after the target was brought forward; -1: never
        const char* sent;
    };
    const Case cases[] = {
        {"pasted, focus late", 0, 150, "{HOME}{END}{BS}[me]{TAB}"},
        {"pasted, focus never", 0, -1, ""},
        {"typed, focus late", 1, 150, "{HOME}{END}{BS}me{TAB}"},
        {"typed, focus never", 1, -1, ""},
    };
    constexpr platform::WindowId other = 5;
    fake.windows.addWindow(other, {.title = "Other"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.windows.setForeground(other);
        keys.transcript.clear();
        testing::LateFocus manager(fake.windows, fake.clock, kTarget, c.focusAfterMs,
                                   [this] { return keys.transcript.size(); });
        state.Settings.Record.LogonSendByKeys = c.sendByKeys;
        paste.PasteItem(QStringLiteral("me"), LogonButton::Left);
        EXPECT_EQ(sent(), QString::fromLatin1(c.sent));
        if (c.focusAfterMs >= 0) EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
        EXPECT_TRUE(fake.messageBox.shown().isEmpty()) << "the log-on window reports nothing";
    }
}

TEST_F(LogonPasteTest, ASplitValueIsPlayedAsASelfSplittingClip) {
    paste.PasteItem(QStringLiteral("a,b%SPLITA+,%"), LogonButton::Left);
    EXPECT_EQ(sent(), QStringLiteral("[a]{RIGHT}[b]"));
    EXPECT_EQ(watchSwitches().front(),
              testing::call("SetTimerEnabled", core::MainWindowTimer::ClipboardWatch, false));
}

TEST_F(LogonPasteTest, TheMemorableWordButtons) {
    using Kind = WordActionResult::Kind;
    struct Case {
        const char* name;
        int word;
        const char* positions;
        WordAction action;
        platform::WindowId target;
        Kind kind;
        const char* sent;
        QStringList sounds;
        QString shown = {};
    };
    const QStringList none;
    const QStringList exclamation{"exclamation"};
    const Case cases[] = {
        {"D on a letter", 0, "2", WordAction::DropDowns, kTarget, Kind::Sent, "{UP 40}{DOWN 2}{TAB}", none},
        {"D on a capital", 0, "P", WordAction::DropDowns, kTarget, Kind::Sent, "{UP 40}{DOWN 2}{TAB}", none},
        {"D on a digit", 0, "(4)", WordAction::DropDowns, kTarget, Kind::Sent, "{UP 40}{DOWN 34}{TAB}", none},
        {"I on one field", 0, "13L", WordAction::OneField, kTarget, Kind::Sent, "{HOME}{END}{DEL}[acz]{TAB}",
         none},
        {"II on separate fields", 0, "13L", WordAction::SeparateFields, kTarget, Kind::Sent, "[a][c][z]",
         none},
        {"See", 0, "13L", WordAction::See, kTarget, Kind::Shown, "", none, "acz"},
        {"I with nothing picked", 0, "", WordAction::OneField, kTarget, Kind::NothingPicked, "", exclamation},
        {"II with nothing picked", 0, "", WordAction::SeparateFields, kTarget, Kind::Sent, "", none},
        {"position 0", 0, "10", WordAction::OneField, kTarget, Kind::BadPosition, "", exclamation},
        {"beyond the word", 0, "(8)", WordAction::See, kTarget, Kind::BadPosition, "", exclamation},
        {"the desktop as target", 0, "1", WordAction::OneField, kDesktop, Kind::NoTarget, "", none},
        {"no target", 0, "1", WordAction::DropDowns, 0, Kind::NoTarget, "", none},
        {"no word 2", 1, "1", WordAction::OneField, kTarget, Kind::NoWord, "", none},
    };
    LogonSet set;
    set.Word[0] = QStringLiteral("abc7xBz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keys.transcript.clear();
        fake.sound.clear();
        state.TargetWindow = c.target;
        const WordActionResult result =
            paste.MemorableWord(set, c.word, QString::fromLatin1(c.positions), c.action);
        EXPECT_EQ(result.kind, c.kind);
        EXPECT_EQ(result.shown, c.shown);
        EXPECT_EQ(sent(), QString::fromLatin1(c.sent));
        EXPECT_EQ(fake.sound.played(), c.sounds);
    }
    EXPECT_EQ(fake.messageBox.shownTexts(), QStringList{"There is no Word/PIN 2 in this set."});
}

TEST(LogonUrl, OnlyWebAddressesOpen) {
    using Kind = LogonUrlDecision::Kind;
    struct Case {
        const char* url;
        Kind kind;
        const char* address;
    };
    const Case cases[] = {
        {"https://bank.example/sign-in", Kind::Open, "https://bank.example/sign-in"},
        {"HTTP://bank.example", Kind::Open, "HTTP://bank.example"},
        {"bank.example/login?x=1", Kind::Open, "http://bank.example/login?x=1"},
        {"www.bank.example", Kind::Open, "http://www.bank.example"},
        {"", Kind::Nothing, ""},
        {"file:///etc/passwd", Kind::Refuse, ""},
        {"/usr/bin/xterm", Kind::Refuse, ""},
        {"~/notes.txt", Kind::Refuse, ""},
        {"javascript:alert(1)", Kind::Refuse, ""},
        {"ftp://files.example", Kind::Refuse, ""},
        {"mailto:me@bank.example", Kind::Refuse, ""},
        {"http://", Kind::Refuse, ""},
        {"www.bank.example /x", Kind::Refuse, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const LogonUrlDecision decision = decideLogonUrl(QString::fromLatin1(c.url), false);
        EXPECT_EQ(decision.kind, c.kind);
        EXPECT_EQ(decision.address, QString::fromLatin1(c.address));
    }
    EXPECT_EQ(decideLogonUrl(QStringLiteral("https://bank.example"), true).kind, Kind::Nothing);
}

TEST_F(LogonPasteTest, TheAddressOpensUnlessTheCellWasCtrlClickedAndTheFlagIsCleared) {
    state.CtrlClickInverted = true;
    paste.OpenLogonUrl(QStringLiteral("https://bank.example/sign-in"));
    EXPECT_FALSE(state.CtrlClickInverted);
    EXPECT_TRUE(fake.shell.opened().isEmpty());

    paste.OpenLogonUrl(QStringLiteral("https://bank.example/sign-in"));
    EXPECT_EQ(fake.shell.opened(), QList<QUrl>{QUrl(QStringLiteral("https://bank.example/sign-in"))});

    paste.OpenLogonUrl(QStringLiteral("/usr/bin/xterm"));
    EXPECT_EQ(fake.shell.opened().size(), 1);
    EXPECT_TRUE(fake.shell.started().isEmpty());
    EXPECT_EQ(fake.sound.played(), QStringList{"exclamation"});
    EXPECT_EQ(fake.messageBox.shownTexts(),
              QStringList{"Only web addresses (http or https) are opened from a logon clip."});
}

}  // namespace
}  // namespace ovanta::protection
