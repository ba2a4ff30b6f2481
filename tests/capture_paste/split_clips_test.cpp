#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/clip_text_reader.h"
#include "capture_paste/key_clips.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/separators.h"
#include "capture_paste/split_clips.h"
#include "capture_paste/target_focus.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_script_port.h"
#include "doubles/transcript_keys.h"
#include "support/late_focus.h"

namespace ovanta::capture_paste {
namespace {

using testing::FakeClipboard;
using testing::FakeClock;
using testing::FakeFileSystem;
using testing::FakeGlobalKeys;
using testing::FakeMessageBox;
using testing::FakeSound;
using testing::FakeWindowSystem;
using testing::TranscriptKeys;

// A plan as one line: pieces between "|", a line break as "/".
QString describe(const std::optional<SplitClipPlan>& plan) {
    if (!plan) return QStringLiteral("(nothing)");
    QStringList parts;
    for (const SplitElement& element : plan->elements)
        parts << (element.kind == SplitElement::Kind::LineBreak ? QStringLiteral("/") : element.text);
    return parts.join(u'|');
}

TEST(SplitHeader, IsReadFromTheFirstMarkerAndMayBeCutShort) {
    const auto full = findSplitHeader(QStringLiteral("a,b%SPLITD-,%%SPLITA+;%"));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->position, 3);
    EXPECT_EQ(full->type, u'D');
    EXPECT_TRUE(full->stripQuotes);
    EXPECT_EQ(full->separator, QChar(u','));

    const auto cut = findSplitHeader(QStringLiteral("a,b%SPLITA"));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->type, u'A');
    EXPECT_FALSE(cut->separator);
    EXPECT_EQ(describe(planSplitClip(QStringLiteral("a,b%SPLITA"))), "(nothing)");
    EXPECT_FALSE(findSplitHeader(QStringLiteral("a,b %split")));
}

TEST(StripQuotesBytes, RemovesOnePairOfStraightOrCurlyQuotes) {
    struct Case {
        QString in, out;
    };
    const QList<Case> cases{
        {"\"x\"", "x"},
        {u"\u201Cx\u201D"_qs, "x"},
        {u"\"x\u201D"_qs, "x"},
        {"\"\"x\"\"", "\"x\""},
        {"\"x", "x"},
        {"x\"", "x"},
        {u"\u201Dx\u201C"_qs, u"\u201Dx\u201C"_qs},
        {"\"", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StripQuotesBytes(c.in), c.out) << c.in.toStdString();
}

TEST(SplitClipPieces, CutAtTheSeparatorOutsideQuotes) {
    struct Case {
        QString text;
        int separator;
        bool strip;
        QStringList pieces;
    };
    const QList<Case> cases{
        {"red,green,blue", 0, false, {"red", "green", "blue"}},
        {"one,\"two, three\"", 0, false, {"one", "\"two, three\""}},
        {"one, \"two, three\" ", 0, true, {"one", "two, three"}},
        {u"one,\u201Ctwo,three\u201D"_qs, 0, false, {"one", u"\u201Ctwo,three\u201D"_qs}},
        {"a,,b", 0, false, {"a", "", "b"}},
        {"a,b,", 0, false, {"a", "b", ""}},
        {"no separator", 0, false, {}},
        {"\"only,quoted\"", 0, false, {}},
        {"a\rb", kNewLineSeparator, false, {}},
        {"a\r\nb\rc", kNewLineSeparator, false, {"a", "b\rc"}},
        {"x|y%SPLITA+|%", 8, false, {"x", "y"}},
        {"a\tb", 7, false, {"a", "b"}},
        {"  a ;b  ", 6, true, {"a", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitClipPieces(c.text, c.separator, c.strip), c.pieces) << c.text.toStdString();
}

TEST(SplitClipPlan, ElementsOfTheBody) {
    struct Case {
        QString text, elements;
    };
    const QList<Case> cases{
        {"a,b,c\r\nd,e,f%SPLITA+,%", "a|b|c|/|d|e|f"},
        {"a,b,c%SPLITA+,%ignored", "a|b|c"},
        {"\"x,y\",z%SPLITA+,%", "\"x,y\"|z"},
        {"\"x,y\",z%SPLITA-,%", "x,y|z"},
        // A CR inside quotes is a line break too; the scan after it starts outside quotes.
        {"\"p\rq\",r%SPLITA+,%", "\"p|/|q\",r"},
        {"a,\nb%SPLITF+,%", "a|b"},
        {"a,,c%SPLITF+,%", "a||c"},
        {"a,b,%SPLITF+,%", "a|b"},
        {"a\r\nb\r\nc%SPLITD+\r%", "a|b|c"},
        {"only one%SPLITA+,%", "(nothing)"},
        {"\"a,b\"%SPLITA+,%", "(nothing)"},
        {"no header", "(nothing)"},
        // A blank line separates paragraphs; the letter P is only text.
        {"Para P one\r\n\r\nPara two%SPLITP+P%", "Para P one|Para two"},
        {"Plain\r\nPiece%SPLITP+P%", "(nothing)"},
        // Nothing separates: the lines are the pieces, whatever letters they hold.
        {"Now\r\nNever%SPLITA+N%", "Now|/|Never"},
        {"No separator%SPLITA+N%", "No separator"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(planSplitClip(c.text)), c.elements) << c.text.toStdString();
}

TEST(Separators, TableAndMarker) {
    EXPECT_EQ(separatorText(kNewLineSeparator), "\r\n");
    EXPECT_EQ(separatorText(kBlankLineSeparator), "\r\n\r\n");
    EXPECT_EQ(separatorText(kNothingSeparator), "");
    EXPECT_EQ(separatorLabel(4), "Back Slash  &\\");
    EXPECT_EQ(buildSplitMarker(u'A', false, 0), "%SPLITA+,%");
    EXPECT_EQ(buildSplitMarker(u'D', true, kNewLineSeparator), "%SPLITD-\r%");
    EXPECT_EQ(buildSplitMarker(u'F', false, kBlankLineSeparator), "%SPLITF+P%");
    EXPECT_EQ(separatorOfKey(u'N'), kNewLineSeparator);
    EXPECT_EQ(separatorOfKey(u'~'), 12);
    EXPECT_EQ(separatorOfKey(u'x'), -1);
    EXPECT_EQ(decodeSplitSeparator(107).index, 7);
    EXPECT_TRUE(decodeSplitSeparator(107).strip);
    EXPECT_EQ(decodeSplitSeparator(14).index, 0);
    EXPECT_EQ(encodeSplitSeparator({5, true}), 105);
}

class SplitPlayer : public ::testing::Test {
protected:
    FakeClipboard clipboard;
    FakeClock clock;
    FakeWindowSystem windows;
    FakeMessageBox messages;
    FakeSound sound;
    FakeGlobalKeys keyboard;
    ovanta::testing::NoKeyboardHook hook;
    TranscriptKeys keys{clipboard};
    KeystrokeSender sender{keys, keyboard, clock, hook};
    testing::RecordingScriptPort script;
    KeyClipSender keyClips{sender, windows, clock, sound, script, "pop.wav"};
    core::AppState state;
    int timerOn = 0;
    int ownMarker = 0;
    int minimised = 0;
    SplitClipPlayer player{state,
                           sender,
                           keyClips,
                           clipboard,
                           windows,
                           clock,
                           messages,
                           sound,
                           "pop.wav",
                           {[](const QString& t) { return t.left(1).toUpper() + t.mid(1).toLower(); },
                            [this] { ++minimised; },
                            [this] { ++ownMarker; },
                            [this] { ++timerOn; },
                            {}}};

    void SetUp() override {
        windows.addWindow(7, {"Sheet"});
        state.TargetWindow = 7;
        state.Settings.PasteDelay = 50;
    }

    SplitPlayResult play(const QString& text, int mode = 0) {
        state.PasteSpecialMode = mode;
        return player.PlaySplitClip(text);
    }
};

TEST_F(SplitPlayer, TypesThePiecesWithTheKeysOfTheirType) {
    struct Case {
        QString text;
        int mode;
        QString typed;
    };
    const QList<Case> cases{
        // Two lines of three fill a 2 x 3 block: down one row and back three cells.
        {"a,b,c\r\nd,e,f%SPLITA+,%", 0,
         "[a]{RIGHT}[b]{RIGHT}[c]{RIGHT}{DOWN}{LEFT}{LEFT}{LEFT}[d]{RIGHT}[e]{RIGHT}[f]"},
        {"1,2\r\n3,4%SPLITD+,%", 0, "[1]{DOWN}[2]{DOWN}{RIGHT}{UP}{UP}[3]{DOWN}[4]"},
        // An empty field is only tabbed over.
        {"x,,z%SPLITF+,%", 0, "[x]{TAB}{TAB}[z]"},
        {"one;two%SPLITP+;%", 0, "[one]{ENTER}{ENTER}[two]"},
        {"\"a,b\",c%SPLITA-,%", 0, "[a,b]{RIGHT}[c]"},
        {"a,b%SPLITM+,%", 0, "[a][b]"},
        {"a,b%SPLITX+,%", 0, "[a][b]"},
        // The case variants change every piece; the variant itself pastes the last.
        {"ab,cd,ef%SPLITA+,%", 1, "[AB]{RIGHT}[CD]{RIGHT}"},
        {"AB,cD%SPLITA+,%", 3, "[Ab]{RIGHT}"},
        // The paste-and-move variants add their key after every piece.
        {"a,b%SPLITF+,%", 15, "[a]{TAB}{ENTER}{ENTER}[b]{ENTER}{ENTER}"},
        {"a,b%SPLITF+,%", 17, "[a]{TAB} [b] "},
        {"Para one\r\n\r\nPara two%SPLITF+P%", 0, "[Para one]{TAB}[Para two]"},
    };
    for (const Case& c : cases) {
        keys.transcript.clear();
        EXPECT_EQ(play(c.text, c.mode), SplitPlayResult::Played);
        EXPECT_EQ(keys.transcript, c.typed) << c.text.toStdString();
    }
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "Para two");
    EXPECT_EQ(ownMarker, cases.size());
}

TEST_F(SplitPlayer, UpperCaseLeavesTheLastPieceOnTheClipboardForTheVariant) {
    EXPECT_EQ(play("ab,cd%SPLITA+,%", 1), SplitPlayResult::Played);
    EXPECT_EQ(keys.transcript, "[AB]{RIGHT}");
    EXPECT_EQ(core::PasteUnicodeText(clipboard), "CD");
}

TEST_F(SplitPlayer, KeyClipPiecesAreSentAsKeystrokesWithTheDelayBetween) {
    const QList<int> before = clock.pauses();
    EXPECT_EQ(play("[KEY]{HOME},[key]{END}%SPLITM+,%"), SplitPlayResult::Played);
    EXPECT_EQ(keys.transcript, "{HOME}{END}");
    EXPECT_GE(clock.pauses().count(50), 2);
}

TEST_F(SplitPlayer, WithoutATargetOnlyTheMessageShows) {
    windows.closeWindow(7);
    EXPECT_EQ(play("a,b%SPLITA+,%"), SplitPlayResult::NoTarget);
    EXPECT_EQ(state.TargetWindow, 0u);
    ASSERT_EQ(messages.shown().size(), 1);
    EXPECT_EQ(messages.shown()[0].text,
              "There is no target application!\r\n\r\nDisplay the application to paste to and try again.");
    EXPECT_EQ(messages.shown()[0].style, platform::MessageStyle::Ok);
    EXPECT_EQ(keys.transcript, "");
}

TEST_F(SplitPlayer, PiecesWaitForTheTargetsFocus) {
    struct Case {
        int focusAfterMs;  // after the target was brought forward; -1: never
        SplitPlayResult result;
        QString typed;
        QStringList messages;
    };
    const QList<Case> cases{
        {80, SplitPlayResult::Played, "[a]{RIGHT}[b]", {}},
        {-1, SplitPlayResult::NotFocused, "", {QString::fromLatin1(kKeysNotSentMessage)}},
    };
    windows.addWindow(3, {"Other"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusAfterMs);
        windows.setForeground(3);
        keys.transcript.clear();
        const qsizetype shownBefore = messages.shown().size();
        testing::LateFocus manager(windows, clock, 7, c.focusAfterMs,
                                   [this] { return keys.transcript.size(); });
        EXPECT_EQ(play("a,b%SPLITA+,%"), c.result);
        EXPECT_EQ(keys.transcript, c.typed);
        EXPECT_EQ(messages.shownTexts().mid(shownBefore), c.messages);
        if (c.focusAfterMs >= 0) EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
        EXPECT_EQ(state.TargetWindow, 7u);
    }
}

TEST_F(SplitPlayer, WithoutASeparatorNothingIsPlayedButTheWatcherRunsAgain) {
    EXPECT_EQ(play("nothing to cut%SPLITA+,%"), SplitPlayResult::NothingToPlay);
    EXPECT_EQ(keys.transcript, "");
    EXPECT_EQ(timerOn, 1);
    EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SplitPlayer, MinimisesTheMainWindowByTheViewAndTheInvertedChoice) {
    struct Case {
        bool autoMinimize, invert;
        int minimised;
    };
    for (const Case c :
         {Case{true, false, 1}, Case{false, true, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
        minimised = 0;
        state.InvertMinimize = c.invert;
        state.Views.CurrentView.AutoMinimize = c.autoMinimize ? -1 : 0;
        play("a,b%SPLITA+,%");
        EXPECT_EQ(minimised, c.minimised);
        EXPECT_FALSE(state.InvertMinimize);
    }
}

TEST_F(SplitPlayer, StopsWhenTheClipboardStaysBusy) {
    clipboard.setBusyFor(1000);
    EXPECT_EQ(play("a,b%SPLITA+,%"), SplitPlayResult::ClipboardBusy);
    EXPECT_EQ(keys.transcript, "");
    EXPECT_EQ(timerOn, 1);
}

class SplitMaker : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeClock clock;
    FakeClipboard clipboard;
    ClipTextReader reader{files, clock};
    QStringList captured;
    int separator = 0;
    bool latestFirst = false;
    bool cancelled = false;
    QList<bool> timer;
    int pings = 0;
    QList<bool> muted;

    SplitClipMaker maker() {
        SplitClipHooks hooks;
        hooks.showSplitOptions = [this] { return !cancelled; };
        hooks.splitSeparator = [this] { return separator; };
        hooks.storedLatestFirst = [this] { return latestFirst; };
        hooks.setClipboardTimer = [this](bool on) { timer << on; };
        hooks.captureNow = [this] { captured << core::PasteUnicodeText(clipboard); };
        hooks.muteCaptureSound = [this](bool on) { muted << on; };
        hooks.captureSoundOn = [] { return true; };
        hooks.playPing = [this] { ++pings; };
        return SplitClipMaker(reader, clipboard, clock, hooks);
    }

    void addTextClip(const QString& text) {
        files.addFile("/c/Clip0.img", core::textClipData(core::unicodeTextContent(text)));
        files.addFile("/c/Clip0.tmb", core::textClipDescription(text.left(10), u"src", u"name", 0));
    }
};

TEST_F(SplitMaker, EachPieceBecomesAClipInTheOrderOfTheSlots) {
    addTextClip("red,green,,blue%SPLITA+,%");
    EXPECT_EQ(maker().SplitClip("/c/Clip0.img", "/c/Clip0.tmb"), 3);
    EXPECT_EQ(captured, (QStringList{"red", "green", "blue"}));
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_EQ(muted, (QList<bool>{true, false}));
    EXPECT_EQ(pings, 1);

    captured.clear();
    latestFirst = true;
    separator = 100;  // comma, quotation marks stripped
    addTextClip("\"a\", b");
    EXPECT_EQ(maker().SplitClip("/c/Clip0.img", "/c/Clip0.tmb"), 2);
    EXPECT_EQ(captured, (QStringList{"b", "a"}));
}

TEST_F(SplitMaker, CancelledOrEmptyMakesNothing) {
    addTextClip("a,b");
    cancelled = true;
    EXPECT_EQ(maker().SplitClip("/c/Clip0.img", "/c/Clip0.tmb"), 0);
    EXPECT_TRUE(timer.isEmpty());
    cancelled = false;
    EXPECT_EQ(maker().SplitClip("/c/Missing.img", "/c/Missing.tmb"), 0);
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_TRUE(captured.isEmpty());
}

}  // namespace
}  // namespace ovanta::capture_paste
