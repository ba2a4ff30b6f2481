#include <QBuffer>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

#include "support/qt_printers.h"

#include "capture_paste/html_clipboard.h"
#include "capture_paste/paste_fixture.h"
#include "core/formats/ansi_codec.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/record_writer.h"
#include "core/formats/utf16_codec.h"
#include "core/store/thumbnails.h"

namespace {

using namespace ovanta;
using namespace ovanta::capture_paste;
using core::ClipFormatBlock;
using ovanta::testing::PasteFixture;
using ovanta::testing::testPicture;

const QString kPop = QStringLiteral("/prog/pop.wav");

ClipFormatBlock block(qint32 format, const char* name = "", QByteArray data = "x") {
    return {format, QString::fromLatin1(name), std::move(data)};
}

// A clip as a word processor leaves it: every kind of block there is.
QList<ClipFormatBlock> mixedBlocks() {
    return {
        block(13, "", "u"), block(1, "", "t"),  block(0xC001, "Rich Text Format"),
        block(8, "", "d"),  block(15, "", "f"), block(0xC002, "HTML Format", "not a header"),
    };
}

QStringList formatsOf(const QList<ClipFormatBlock>& blocks, const PasteBlockSelection& selection) {
    QStringList formats;
    for (qsizetype index : selection.written)
        formats << (blocks[index].name.isEmpty() ? QString::number(blocks[index].format)
                                                 : blocks[index].name);
    return formats;
}

TEST(PasteBlocks, MixedClipChoiceDecidesTheBlocks) {
    struct Case {
        MixedClipChoice choice;
        QStringList written;
    };
    const Case cases[] = {
        {MixedClipChoice::Both, {"13", "1", "Rich Text Format", "8", "15", "HTML Format"}},
        {MixedClipChoice::GraphicOnly, {"8"}},
        {MixedClipChoice::TextOnly, {"13", "1", "Rich Text Format", "HTML Format"}},
        {MixedClipChoice::UnformattedTextOnly, {"13", "1"}},
    };
    const QList<ClipFormatBlock> blocks = mixedBlocks();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.choice));
        const PasteBlockSelection selection = selectPasteBlocks(blocks, c.choice, true);
        EXPECT_EQ(formatsOf(blocks, selection), c.written);
        EXPECT_EQ(selection.choice, std::optional(c.choice));
        EXPECT_TRUE(selection.holdsFiles);
        EXPECT_EQ(selection.pictureWritten,
                  c.choice == MixedClipChoice::Both || c.choice == MixedClipChoice::GraphicOnly);
    }
}

TEST(PasteBlocks, OnlyAClipWithPlainTextAndAPictureIsChosenFor) {
    // Unicode text alone does not make a mixed clip; nor does plain text without a picture.
    const QList<ClipFormatBlock> pictureAndUnicode = {block(13), block(8)};
    PasteBlockSelection selection = selectPasteBlocks(pictureAndUnicode, MixedClipChoice::GraphicOnly, true);
    EXPECT_EQ(formatsOf(pictureAndUnicode, selection), (QStringList{"13", "8"}));
    EXPECT_FALSE(selection.choice);

    const QList<ClipFormatBlock> textOnly = {block(1), block(13), block(0xC001, "HTML Format")};
    selection = selectPasteBlocks(textOnly, MixedClipChoice::GraphicOnly, true);
    EXPECT_EQ(formatsOf(textOnly, selection), (QStringList{"1", "13", "HTML Format"}));
    EXPECT_TRUE(selection.ownHtmlWritten);
    EXPECT_FALSE(selection.pictureWritten);
}

TEST(PasteBlocks, FileClipsWithoutFilePastingKeepOnlyTextAfterTheShellList) {
    const QList<ClipFormatBlock> blocks = {block(0xC001, "FileName"),
                                           block(15),
                                           block(0xC002, "Shell IDList Array"),
                                           block(0xC003, "Preferred DropEffect"),
                                           block(1),
                                           block(13)};
    PasteBlockSelection selection = selectPasteBlocks(blocks, MixedClipChoice::Both, false);
    EXPECT_EQ(formatsOf(blocks, selection), (QStringList{"FileName", "15", "1", "13"}));
    EXPECT_TRUE(selection.holdsFiles);

    selection = selectPasteBlocks(blocks, MixedClipChoice::Both, true);
    EXPECT_EQ(selection.written.size(), blocks.size());
}

TEST(PasteBlocks, PicturesWiderThanTheLimitAreReduced) {
    EXPECT_DOUBLE_EQ(reduceWidthLimitTwips(4, 0), 5760);
    EXPECT_DOUBLE_EQ(reduceWidthLimitTwips(2.54f, 1), 1440 * double(2.54f) / 2.54);
    // 5760 twips = 384 pixels; one pixel over is still kept.
    EXPECT_EQ(reducedPictureSize(QSize(385, 100), 5760), QSize(385, 100));
    EXPECT_EQ(reducedPictureSize(QSize(386, 100), 5760), QSize(384, 99));
    EXPECT_EQ(reducedPictureSize(QSize(768, 1), 5760), QSize(384, 1));
    EXPECT_EQ(reducedPictureSize(QSize(2000, 1000), 0), QSize(2000, 1000)) << "no limit set";
}

class PasteEngineTest : public PasteFixture {};

TEST_F(PasteEngineTest, TextClipGoesOnTheClipboardWithTheMarkerAndIsPasted) {
    state.Settings.Record.SoundOnPaste = -1;
    fake.windows.setForeground(otherWindow);
    EXPECT_TRUE(paste(addTextClip(slot(0), QStringLiteral("Grüße €"))));
    EXPECT_EQ(clipboardFormats(), (QStringList{"13", "TOLVANE_CLIPBOARD_HD"}));
    EXPECT_EQ(clipboardText(), QStringLiteral("Grüße €"));
    EXPECT_EQ(clipboardData("TOLVANE_CLIPBOARD_HD"), QByteArray("ok"));
    EXPECT_EQ(fake.windows.activations(), QList<platform::WindowId>{target});
    EXPECT_EQ(fake.clock.pauses().value(0), 100) << "the paste delay";
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
    EXPECT_EQ(fake.sound.played(), QStringList{kPop});
    EXPECT_FALSE(state.PasteBusy);
}

TEST_F(PasteEngineTest, ATargetAlreadyInFrontWaitsTheSettingsPasteDelay) {
    state.Settings.Record.PasteDelayMs = 300;
    state.Settings.PasteDelay = 1100;  // the delay of a target brought forward
    fake.windows.setForeground(target);
    EXPECT_TRUE(paste(addTextClip(slot(0), QStringLiteral("in front"))));
    EXPECT_TRUE(fake.windows.activations().isEmpty());
    EXPECT_EQ(fake.clock.pauses().value(0), 300);
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
}

TEST_F(PasteEngineTest, WithoutItsTargetTheClipStaysOnTheClipboardAndNothingIsSent) {
    state.Settings.Record.SoundOnPaste = -1;
    fake.windows.setForeground(otherWindow);
    fake.windows.closeWindow(target);
    EXPECT_TRUE(paste(addTextClip(slot(0), QStringLiteral("kept"))));
    EXPECT_EQ(clipboardText(), QStringLiteral("kept"));
    EXPECT_EQ(keys(), "");
    EXPECT_TRUE(fake.sound.played().isEmpty());
    EXPECT_FALSE(state.PasteBusy);
}

// Keys go where the X server has the keyboard focus, which a busy window manager hands over
// late, or takes away to the program's own window after the click that started the paste.
enum class Holder { Target, Other, Own };

struct FocusCase {
    const char* name;
    Holder foreground;        // the window manager's reading when the paste starts
    Holder focus;             // the server's focus then
    int focusGivenMs;         // after an activation request, the focus arrives then; -1 never
    int focusTakenMs;         // the program's own window takes the focus then; -1 never
    bool pasted;              // else nothing sent, and reported where keys were to go
    int pasteIntoTarget = 1;  // 0: the clipboard only

    friend void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }
};

class TargetFocusTest : public PasteFixture, public ::testing::WithParamInterface<FocusCase> {
protected:
    static constexpr platform::WindowId ownWindow = 9;
    static platform::WindowId id(Holder holder) {
        return holder == Holder::Target ? target : holder == Holder::Other ? otherWindow : ownWindow;
    }
};

TEST_P(TargetFocusTest, KeysWaitUntilTheServerReportsTheTargetFocused) {
    const FocusCase& c = GetParam();
    state.Settings.Record.SoundOnPaste = -1;
    state.PasteIntoTarget = c.pasteIntoTarget;
    fake.windows.addWindow(ownWindow, {.title = "Ovanta", .own = true});
    fake.windows.holdBackFocus();
    fake.windows.setForeground(id(c.foreground));
    fake.windows.setFocus(id(c.focus));
    const qint64 start = fake.clock.monotonicMs();
    std::optional<qint64> askedAt;
    std::optional<qsizetype> keysBeforeFocus;
    bool taken = false;
    auto manager = fake.clock.makeTimer(platform::TimerMode::Repeating, [&] {
        const qint64 now = fake.clock.monotonicMs();
        if (!taken && c.focusTakenMs >= 0 && now - start >= c.focusTakenMs) {
            taken = true;
            fake.windows.setFocus(ownWindow);
        }
        if (!askedAt && fake.windows.activations().contains(target)) askedAt = now;
        if (askedAt && c.focusGivenMs >= 0 && now - *askedAt >= c.focusGivenMs &&
            !fake.windows.hasKeyboardFocus(target)) {
            keysBeforeFocus = fake.keyInjector.sent().size();
            fake.windows.setFocus(target);
        }
    });
    manager->start(1);

    EXPECT_TRUE(paste(addTextClip(slot(0), QStringLiteral("focused"))));
    EXPECT_EQ(clipboardText(), QStringLiteral("focused")) << "the clipboard holds the clip in any case";
    if (c.pasted) {
        EXPECT_EQ(keysBeforeFocus, 0) << "no key before the focus arrived";
        EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl");
        EXPECT_TRUE(fake.messageBox.shown().isEmpty());
        EXPECT_EQ(fake.sound.played(), QStringList{kPop});
    } else {
        EXPECT_EQ(keys(), "");
        EXPECT_EQ(fake.messageBox.shownTexts(),
                  c.pasteIntoTarget == 1 ? QStringList{QString::fromLatin1(kTargetNotFocusedMessage)}
                                         : QStringList{});
        EXPECT_FALSE(fake.sound.played().contains(kPop));
        EXPECT_LE(fake.clock.monotonicMs() - start,
                  state.Settings.Record.PasteDelayMs + 2 * state.Settings.PasteDelay + 10)
            << "bounded by the paste pauses";
    }
    EXPECT_FALSE(state.PasteBusy);
}

INSTANTIATE_TEST_SUITE_P(
    PasteEngine, TargetFocusTest,
    ::testing::Values(
        FocusCase{"BroughtForwardTheFocusComesLate", Holder::Other, Holder::Other, 160, -1, true},
        FocusCase{"InFrontByAStaleReadingTheFocusWithTheOwnWindow", Holder::Target, Holder::Own, 40, -1,
                  true},
        FocusCase{"FocusTakenDuringTheWaitInFront", Holder::Target, Holder::Target, 30, 50, true},
        FocusCase{"BroughtForwardTheFocusNeverComes", Holder::Other, Holder::Other, -1, -1, false},
        FocusCase{"FocusTakenAndNeverGivenBack", Holder::Target, Holder::Target, -1, 50, false},
        FocusCase{"ClipboardOnlyHasNothingToReport", Holder::Other, Holder::Other, -1, -1, false, 0}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(PasteEngineTest, ClipboardOnlyStillBringsTheTargetForward) {
    state.Settings.Record.SoundOnPaste = -1;
    state.PasteIntoTarget = 0;
    fake.windows.setForeground(otherWindow);
    paste(addTextClip(slot(0), QStringLiteral("only filled")));
    EXPECT_EQ(fake.windows.activations(), QList<platform::WindowId>{target});
    EXPECT_EQ(keys(), "");
    EXPECT_TRUE(fake.sound.played().isEmpty());
}

TEST_F(PasteEngineTest, FormFillingClearsTheFieldAndSendsTheFollowUp) {
    struct Case {
        int keepText;
        int followUp;
        int method;
        std::string keys;
        bool chain = false;
    };
    const Case cases[] = {
        {0, 0, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl Tab"},
        {0, 1, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl Enter"},
        {0, 2, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl Right"},
        {0, 3, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl Down"},
        {0, 4, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl"},
        {0, 5, 0, "Home +Shift End -Shift Bksp +Ctrl 'v' -Ctrl", true},
        {1, 0, 0, "+Ctrl 'v' -Ctrl Tab"},
        {1, 1, 1, "+Shift Insert -Shift Enter"},
        {0, 3, 1, "Home +Shift End -Shift Bksp +Shift Insert -Shift Down"},
    };
    const core::ClipFileSet clip = addTextClip(cell(3), QStringLiteral("field text"));
    int chains = 0;
    engine.hooks().startFormFillChain = [&chains] { ++chains; };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "keep " << c.keepText << " follow-up " << c.followUp << " method " << c.method);
        fake.keyInjector.clear();
        chains = 0;
        state.AltPasteFlag = 1;
        state.PasteIntoTarget = 0;  // the form-filling button pastes even so
        state.Settings.Record.FFKeepText = quint8(c.keepText);
        state.Settings.Record.FFFollowUp = quint8(c.followUp);
        state.Settings.Record.PasteMethod = qint16(c.method);
        paste(clip);
        EXPECT_EQ(keys(), c.keys);
        EXPECT_EQ(chains, c.chain ? 1 : 0);
    }
}

TEST_F(PasteEngineTest, APasteThatComesDuringAPasteIsDropped) {
    const core::ClipFileSet first = addTextClip(slot(0), QStringLiteral("first"));
    const core::ClipFileSet second = addTextClip(slot(1), QStringLiteral("second"));
    const core::ClipFileSet keyClip = addTextClip(cell(5), QStringLiteral("[KEY]Tab"));
    // Hot keys fire while the paste waits its delay: an ordinary clip, a keystroke clip, and
    // the hot-key road that loads the clip's text first.
    int fired = 0;
    std::vector<ClipUse> uses;
    auto hotKey = fake.clock.makeTimer(platform::TimerMode::Repeating, [&] {
        ++fired;
        EXPECT_FALSE(engine.PasteClip(second.data, second.description));
        state.ClipText = QStringLiteral("[KEY]Tab");
        uses.push_back(activation.UseClip(keyClip.data, keyClip.description));
        state.RequestCode = core::request_code::kLoadClipText;
        uses.push_back(activation.UseClip(second.data, second.description));
    });
    hotKey->start(30);
    EXPECT_TRUE(paste(first));
    hotKey->stop();
    EXPECT_GE(fired, 3);
    EXPECT_EQ(uses, std::vector<ClipUse>(uses.size(), ClipUse::Nothing));
    EXPECT_EQ(clipboardText(), QStringLiteral("first"));
    EXPECT_EQ(fake.clipboard.calls().size(), 1) << "the dropped pastes never touched the clipboard";
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl") << "one paste, no Tab";
    EXPECT_EQ(state.RequestCode, core::request_code::kLoadClipText)
        << "the dropped hot key's request was not taken";

    state.RequestCode = 0;
    fake.keyInjector.clear();
    EXPECT_TRUE(paste(second)) << "once it is over, the next paste runs";
    EXPECT_EQ(clipboardText(), QStringLiteral("second"));
}

TEST_F(PasteEngineTest, AClipboardHeldByAnotherProgramIsTriedAgainForAWhile) {
    fake.clipboard.setBusyFor(3);
    EXPECT_TRUE(paste(addTextClip(slot(0), QStringLiteral("late"))));
    EXPECT_EQ(clipboardText(), QStringLiteral("late"));

    fake.keyInjector.clear();
    fake.clipboard.setBusyFor(1000);
    EXPECT_FALSE(paste(addTextClip(slot(1), QStringLiteral("never"))));
    EXPECT_EQ(keys(), "") << "nothing is pasted when the clipboard could not be set";
    EXPECT_FALSE(state.PasteBusy);
}

class EncryptedClips : public PasteFixture {
protected:
    core::ClipFileSet addEncrypted(const core::ClipFileSet& files, const QString& text,
                                   const QString& name = {}) {
        const core::ClipKey key = *core::GetClipKey(protection.password);
        QByteArray content = core::kEncryptedPrefix.toByteArray();
        content += core::EncryptClipText(core::toUtf16Le(text), key);
        return addClip(files, core::textClipData(content), false, name);
    }
};

TEST_F(EncryptedClips, LoggedOffTheUserIsAskedAndTheTextDecrypted) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("keys.dat"), "stored");
    protection.getPasswordAnswers.push(true);
    EXPECT_TRUE(paste(addEncrypted(cell(0), QStringLiteral("Bank PIN 1234"))));
    EXPECT_EQ(protection.log.calls(), std::vector<std::string>{"ShowGetPassword()"});
    EXPECT_EQ(fake.sound.played(), QStringList{"exclamation"});
    EXPECT_EQ(clipboardText(), QStringLiteral("Bank PIN 1234"));

    // Logged on now: no question.
    protection.log.clear();
    EXPECT_TRUE(paste(addEncrypted(cell(1), QStringLiteral("x"))));
    EXPECT_TRUE(protection.log.calls().empty());
}

TEST_F(EncryptedClips, CancellingThePasswordPastesNothing) {
    fake.files.addFile(state.ClipDataFolder + QStringLiteral("keys.dat"), "stored");
    fake.clipboard.otherProgramSets({{13, platform::toUnicodeTextFormat(QStringLiteral("before"))}});
    EXPECT_FALSE(paste(addEncrypted(cell(0), QStringLiteral("secret"))));
    EXPECT_EQ(clipboardText(), QStringLiteral("before"));
    EXPECT_EQ(state.DialogResult, core::dialog_result::kCancelled);
    EXPECT_EQ(keys(), "");
    EXPECT_FALSE(state.PasteBusy);
}

TEST_F(EncryptedClips, WithoutAMasterPasswordTheUserMakesOne) {
    const QString keys = state.ClipDataFolder + QStringLiteral("keys.dat");
    fake.files.addFile(keys, "");
    protection.mainPasswordFormAnswers.push(true);
    paste(addEncrypted(cell(0), QStringLiteral("first secret")));
    EXPECT_EQ(protection.log.calls(),
              (std::vector<std::string>{"ConfirmNewMasterPassword()", "ShowMainPasswordForm()"}));
    EXPECT_TRUE(fake.files.exists(keys)) << "the new password's keys replace it whole; the paste removes nothing";
    EXPECT_EQ(clipboardText(), QStringLiteral("first secret"));
}

TEST_F(EncryptedClips, ADecipheredPasteIsASecretThatComesOffAfterFiveSeconds) {
    state.Keys.MakeClipKey(protection.password);
    const core::ClipFileSet clip = addEncrypted(cell(0), QStringLiteral("PIN 4321"));
    struct Case {
        const char* what;
        bool ownBefore;
        bool changedMeanwhile;
        QString after;  // the clipboard's text once the time is up
    };
    const Case cases[] = {
        {"the program's own contents come back", true, false, QStringLiteral("own before")},
        {"another program's contents cannot: emptied", false, false, QString()},
        {"a copy made meanwhile stays", false, true, QStringLiteral("copied meanwhile")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<platform::ClipboardBlock> before{
            {13, platform::toUnicodeTextFormat(c.ownBefore ? QStringLiteral("own before")
                                                           : QStringLiteral("theirs"))}};
        if (c.ownBefore)
            capture_paste::SetOwnClipboardContents(guard, marker, before);
        else
            fake.clipboard.otherProgramSets(before);
        ASSERT_TRUE(paste(clip));
        EXPECT_EQ(clipboardText(), QStringLiteral("PIN 4321"));
        EXPECT_EQ(clipboardData(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
        fake.clock.advance(4900);
        EXPECT_EQ(clipboardText(), QStringLiteral("PIN 4321"));
        if (c.changedMeanwhile)
            fake.clipboard.otherProgramSets(
                {{13, platform::toUnicodeTextFormat(QStringLiteral("copied meanwhile"))}});
        fake.clock.advance(200);
        EXPECT_EQ(clipboardText(), c.after);
        EXPECT_TRUE(clipboardData(QStringLiteral("x-kde-passwordManagerHint")).isEmpty());
        if (c.ownBefore) {
            EXPECT_FALSE(clipboardData(QStringLiteral("TOLVANE_CLIPBOARD_HD")).isEmpty());
        }
        if (c.after.isEmpty()) {
            EXPECT_TRUE(fake.clipboard.contents().isEmpty());
        }
    }
}

TEST_F(EncryptedClips, APlainPasteIsNoSecret) {
    paste(addTextClip(slot(0), QStringLiteral("plain")));
    EXPECT_TRUE(clipboardData(QStringLiteral("x-kde-passwordManagerHint")).isEmpty());
    fake.clock.advance(6000);
    EXPECT_EQ(clipboardText(), QStringLiteral("plain"));
}

TEST_F(EncryptedClips, KeptEncryptedOnceThenDecryptedAgain) {
    state.Keys.MakeClipKey(protection.password);
    const core::ClipFileSet clip = addEncrypted(cell(0), QStringLiteral("abc"));
    state.KeepEncryptedOnce = 1;
    paste(clip);
    EXPECT_TRUE(clipboardText().startsWith(QStringLiteral(" $$Encrypted$$ ")));
    EXPECT_EQ(state.KeepEncryptedOnce, 0);
    paste(clip);
    EXPECT_EQ(clipboardText(), QStringLiteral("abc"));
}

TEST_F(EncryptedClips, DecryptedLogOnSplitAndKeystrokeClipsTakeTheirOwnRoads) {
    state.Keys.MakeClipKey(protection.password);
    QStringList split;
    engine.hooks().playSplitClip = [&split](const QString& text) { split << text; };

    EXPECT_FALSE(
        paste(addEncrypted(cell(0), QStringLiteral("-Begin Logon Clip-\r\nuser"), QStringLiteral("Bank"))));
    EXPECT_FALSE(paste(addEncrypted(cell(1), QStringLiteral("-Begin Logon Clip-\r\nme"))));
    EXPECT_EQ(
        protection.log.calls(),
        (std::vector<std::string>{"ShowLogon(\"-Begin Logon Clip-\r\nuser\", \"Bank\")", "UnloadLogon()",
                                  "ShowLogon(\"-Begin Logon Clip-\r\nme\", \"Tolvane\")"}));
    EXPECT_EQ(state.ClipText, QStringLiteral("-Begin Logon Clip-\r\nme"));

    EXPECT_FALSE(paste(addEncrypted(cell(2), QStringLiteral("a,b %SPLIT"))));
    EXPECT_EQ(split, QStringList{"a,b %SPLIT"});

    EXPECT_FALSE(paste(addEncrypted(cell(3), QStringLiteral("[kEy]Tab"))));
    EXPECT_EQ(keys(), "Tab") << "typed, not pasted";
    EXPECT_TRUE(fake.clipboard.calls().isEmpty());
    EXPECT_FALSE(state.PasteBusy);
}

TEST_F(EncryptedClips, PlainAndDecipheredLogOnClipsOpenTheLogOnWindowWithTheirTitles) {
    state.Keys.MakeClipKey(protection.password);
    const QString text = QStringLiteral("-Begin Logon Clip-\nURL=\nA=\nB=\nUser=me");
    struct Case {
        const char* name;
        core::ClipFileSet files;
        const char* title;
    };
    const Case cases[] = {
        {"plain, named", addClip(cell(0), core::textClipData(core::unicodeTextContent(text)), false, "Shop"),
         "Shop"},
        {"plain ANSI, unnamed", addClip(cell(1), core::textClipData(core::toAnsi(text)), true), "Tolvane"},
        {"deciphered, named", addEncrypted(cell(2), text, QStringLiteral("Bank")), "Bank"},
        {"deciphered, unnamed", addEncrypted(cell(3), text), "Tolvane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protection.log.clear();
        EXPECT_FALSE(paste(c.files));
        const std::vector<std::string> calls = protection.log.calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back(), ovanta::testing::call("ShowLogon", text, QString::fromLatin1(c.title)));
    }
    EXPECT_TRUE(fake.clipboard.calls().isEmpty()) << "nothing is pasted";
    EXPECT_EQ(keys(), "");
}

TEST_F(PasteEngineTest, DateStampClipsAreExpandedWhenPasted) {
    engine.hooks().expandDateStamp = [](const QString& codes) { return QStringLiteral("[") + codes + u']'; };
    paste(addClip(cell(0), core::textClipData(core::dateStampContent(u"dd.mm"))));
    EXPECT_EQ(clipboardText(), QStringLiteral("[dd.mm]"));
}

TEST_F(PasteEngineTest, PlainTextPasteCleansTheTextButNotAFileClip) {
    engine.hooks().autoCleanText = [](const QString& text) { return text.trimmed(); };
    state.PastePlainMode = 1;
    paste(addFormatClip(slot(0), {block(1, "", "  plain  \0"), block(0xC001, "HTML Format", "<b>x</b>")}));
    EXPECT_EQ(clipboardFormats(), (QStringList{"13", "TOLVANE_CLIPBOARD_HD"}));
    EXPECT_EQ(clipboardText(), QStringLiteral("plain"));

    paste(addFormatClip(slot(1), {block(1, "", "a.txt"), block(15, "", "files")}));
    EXPECT_EQ(clipboardFormats(), (QStringList{"1", "15", "TOLVANE_CLIPBOARD_HD"}));
}

TEST_F(PasteEngineTest, MixedClipsEndWithTheChosenFormatsOnTheClipboard) {
    const QByteArray dib = core::imageToDib(testPicture(4, 3));
    const core::ClipFileSet clip =
        addFormatClip(slot(0), {block(1, "", "t"), block(13, "", "u"), block(8, "", dib)});
    state.Settings.Record.MixedClipPaste = 1;
    paste(clip);
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "TOLVANE_CLIPBOARD_HD"}));
    state.Settings.Record.MixedClipPaste = 3;
    paste(clip);
    EXPECT_EQ(clipboardFormats(), (QStringList{"1", "13", "TOLVANE_CLIPBOARD_HD"}));
}

TEST_F(PasteEngineTest, RegisteredFormatsAreNumberedByTheirNamesNow) {
    // The stored numbers are another session's; the names decide.
    const quint32 rtf = fake.clipboard.registerFormat(QStringLiteral("Rich Text Format"));
    paste(addFormatClip(slot(0), {block(0xC0AB, "Rich Text Format", "{\\rtf1}"), block(13, "", "x")}));
    ASSERT_EQ(fake.clipboard.contents().size(), 3);
    EXPECT_EQ(fake.clipboard.contents()[0].format, rtf);
    EXPECT_EQ(fake.clipboard.contents()[1].format, 13u);
}

class PicturePaste : public PasteFixture {
protected:
    core::ClipFileSet addPictureFile(const QString& path, const QImage& picture) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        fake.files.addFile(path, png);
        return {path, QStringLiteral("Graphic"), {}};
    }
    QImage clipboardPicture() { return core::dibToImage(clipboardData(QStringLiteral("8"))); }
};

TEST_F(PicturePaste, PictureOptionsDecideWhatTheClipboardHolds) {
    struct Case {
        int option;
        QStringList formats;
        QSize picture;  // on the clipboard
        bool jpeg;
    };
    // 1 inch = 96 pixels is the limit; the picture is 200 x 50.
    const Case cases[] = {
        {0, {"8", "TOLVANE_CLIPBOARD_HD"}, {200, 50}, false},
        {1, {"8", "TOLVANE_CLIPBOARD_HD"}, {96, 24}, true},
        {2, {"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}, {200, 50}, true},
        {3, {"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}, {96, 24}, true},
        {4, {"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}, {200, 50}, true},
    };
    state.Settings.Record.ReduceWidth = 1;
    state.Settings.Record.ReduceUnit = 0;
    const core::ClipFileSet picture =
        addPictureFile(QStringLiteral("/pictures/wide.png"), testPicture(200, 50));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        state.Settings.Record.ImagePasteOption = quint8(c.option);
        state.Settings.PictureCounter = 7;
        ASSERT_TRUE(paste(picture));
        EXPECT_EQ(clipboardFormats(), c.formats);
        EXPECT_EQ(clipboardPicture().size(), c.picture);
        const QString jpeg = folders.clipsFolder + QStringLiteral("/OL8.jpg");
        EXPECT_EQ(fake.files.exists(jpeg), c.jpeg);
        if (!c.jpeg) continue;
        EXPECT_EQ(state.PastedPicturePath, jpeg);
        EXPECT_EQ(state.Settings.PictureCounter, 8);
        fake.files.removeFile(jpeg);
        const QByteArray html = clipboardData(QStringLiteral("HTML Format"));
        if (html.isEmpty()) continue;
        const QSize size = c.option == 2 ? QSize(200, 50) : QSize(96, 24);
        EXPECT_TRUE(html.contains("<IMG Height=" + QByteArray::number(size.height()) + " src=\"file://" +
                                  jpeg.toUtf8() + "\" width=" + QByteArray::number(size.width()) + ">"));
        EXPECT_TRUE(fake.files.exists(state.ClipDataFolder + QStringLiteral("Temp.htm")));
    }
}

// A picture browser's paste button: its option for this paste; the record keeps its own, also
// when the paste fails.
TEST_F(PicturePaste, AnOptionForOnePasteLeavesTheRecordAsItWas) {
    state.Settings.Record.ImagePasteOption = 0;
    state.Settings.PictureCounter = 7;
    const core::ClipFileSet picture = addPictureFile(QStringLiteral("/pictures/p.png"), testPicture(20, 10));
    ASSERT_TRUE(engine.PasteClip(picture.data, picture.description, ImagePasteOption::FormatTwo));
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}));
    EXPECT_EQ(state.Settings.Record.ImagePasteOption, 0);
    fake.files.addFile(QStringLiteral("/pictures/bad.png"), QByteArray("\x89PNG\r\n\x1a\nbroken", 15));
    EXPECT_FALSE(engine.PasteClip(QStringLiteral("/pictures/bad.png"), QStringLiteral("Graphic"),
                                  ImagePasteOption::FormatTwo));
    EXPECT_EQ(state.Settings.Record.ImagePasteOption, 0);
    ASSERT_TRUE(engine.PasteClip(picture.data, picture.description));
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "TOLVANE_CLIPBOARD_HD"})) << "the record's option again";
}

TEST_F(PicturePaste, TheHundredAndFirstPictureTakesNumberOneAgain) {
    state.Settings.Record.ImagePasteOption = 2;
    state.Settings.PictureCounter = 100;
    paste(addPictureFile(QStringLiteral("/pictures/p.png"), testPicture(10, 10)));
    EXPECT_EQ(state.Settings.PictureCounter, 1);
    EXPECT_TRUE(fake.files.exists(folders.clipsFolder + QStringLiteral("/OL1.jpg")));
    EXPECT_TRUE(fake.files.exists(state.ClipDataFolder + QStringLiteral("Common.def")))
        << "the counter is saved";
}

TEST_F(PicturePaste, FormatClipKeepsItsOwnHtmlInsteadOfAGeneratedOne) {
    state.Settings.Record.ImagePasteOption = 2;
    const QByteArray dib = core::imageToDib(testPicture(20, 10));
    paste(addFormatClip(slot(0), {block(8, "", dib)}));
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}));

    const QByteArray ownHtml =
        pictureHtmlPage(QStringLiteral("/x/a.jpg"), {1, 1}, QStringLiteral("/x")).entry;
    paste(addFormatClip(slot(1), {block(8, "", dib), block(0xC001, "HTML Format", ownHtml)}));
    EXPECT_EQ(clipboardFormats(), (QStringList{"8", "HTML Format", "TOLVANE_CLIPBOARD_HD"}));
    EXPECT_EQ(clipboardData(QStringLiteral("HTML Format")), ownHtml);
}

TEST_F(PicturePaste, AnUnreadablePictureFileEndsQuietly) {
    fake.files.addFile(QStringLiteral("/pictures/bad.png"), QByteArray("\x89PNG\r\n\x1a\nbroken", 15));
    EXPECT_FALSE(engine.PasteClip(QStringLiteral("/pictures/bad.png"), QStringLiteral("Graphic")));
    EXPECT_TRUE(fake.clipboard.calls().isEmpty());
    EXPECT_FALSE(state.PasteBusy);
}

TEST_F(PicturePaste, IsPictureClip) {
    const QByteArray dib = core::imageToDib(testPicture(2, 2));
    struct Case {
        QList<ClipFormatBlock> blocks;
        int mixed;
        bool picture;
    };
    const Case cases[] = {
        {{block(8, "", dib)}, 2, true},
        {{block(13), block(8, "", dib)}, 0, true},
        {{block(1), block(8, "", dib)}, 1, true},
        {{block(1), block(8, "", dib)}, 2, false},
        {{block(13), block(8, "", dib)}, 3, false},
        {{block(1), block(15)}, 0, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        state.Settings.Record.MixedClipPaste = quint8(c.mixed);
        const core::ClipFileSet clip = addFormatClip(slot(n++), c.blocks);
        EXPECT_EQ(engine.IsPictureClip(clip.data), c.picture);
    }
    EXPECT_FALSE(engine.IsPictureClip(addTextClip(slot(20), QStringLiteral("text")).data));
    EXPECT_TRUE(engine.IsPictureClip(addPictureFile(QStringLiteral("/p/a.png"), testPicture(3, 3)).data));
}

// A word processor's clip: its HTML links to a picture in a temporary folder, a copy of which
// the clip keeps at its end.
QByteArray wordClipFile(const QList<ClipFormatBlock>& blocks,
                        const QList<std::pair<QString, QByteArray>>& files) {
    QByteArray file = core::formatListClipData(blocks);
    const qint32 start = qint32(file.size() + 1);
    core::RecordWriter section;
    for (const auto& [path, content] : files) {
        const QByteArray ansi = core::toAnsi(path);
        section.writeLong(qint32(ansi.size()));
        section.writeBytes(ansi);
        section.writeLong(qint32(content.size()));
        section.writeBytes(content);
    }
    section.writeLong(0);
    section.writeLong(start);
    section.writeBytes("Word Format Clip");
    return file + section.data();
}

TEST_F(PasteEngineTest, WordClipPicturesAreRecreatedInTheTempFolderAndTheHtmlPointsThere) {
    const QByteArray fragment =
        "<img src=\"file:///%ROOTDIR%/AppData/Local/Temp/msohtmlclip1/01/clip_image002.png\">";
    QByteArray body = "<html><body><!--StartFragment-->" + fragment + "<!--EndFragment--></body></html>";
    QByteArray header =
        "Version:0.9\r\nStartHTML:000000000\r\nEndHTML:000000000\r\nStartFragment:000000000\r\n"
        "EndFragment:000000000\r\n";
    const qint64 h = header.size();
    const auto setField = [&header](const char* name, qint64 value) {
        const qsizetype at = header.indexOf(name) + qsizetype(qstrlen(name));
        header.replace(at, 9, ZeroPad9(value).toLatin1());
    };
    setField("StartHTML:", h);
    setField("EndHTML:", h + body.size());
    setField("StartFragment:", h + body.indexOf(fragment));
    setField("EndFragment:", h + body.indexOf(fragment) + fragment.size());
    const QByteArray stored = header + body;

    const QString storedPath =
        QStringLiteral("%ROOTDIR%\\AppData\\Local\\Temp\\msohtmlclip1\\01\\clip_image002.png");
    const core::ClipFileSet clip = addClip(
        cell(9),
        wordClipFile({block(13, "", "u"), block(0xC001, "HTML Format", stored)}, {{storedPath, "PNGDATA"}}));
    paste(clip);

    const QString folder = engine.wordClipFolder(clip.data);
    EXPECT_TRUE(folder.startsWith(state.TempFolder));
    const QString recreated = folder + QStringLiteral("/clip_image002.png");
    EXPECT_EQ(fake.files.contents(recreated), std::optional<QByteArray>("PNGDATA"));

    const QByteArray pasted = clipboardData(QStringLiteral("HTML Format"));
    const std::optional<HtmlFormatHeader> read = readHtmlFormatHeader(pasted);
    ASSERT_TRUE(read);
    const QByteArray newFragment = "<img src=\"" + QUrl::fromLocalFile(recreated).toEncoded() + "\">";
    EXPECT_EQ(pasted.mid(read->startFragment, read->endFragment - read->startFragment), newFragment);
    EXPECT_TRUE(pasted.mid(read->startHtml).startsWith("<html>"));
    EXPECT_EQ(read->endHtml, pasted.size());
}

}  // namespace
