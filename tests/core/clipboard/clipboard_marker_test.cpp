#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "core/clipboard/auto_clean.h"
#include "core/clipboard/clipboard_guard.h"
#include "core/clipboard/own_clipboard_marker.h"
#include "core/clipboard/reporter_form.h"
#include "core/formats/clipboard_conversions.h"
#include "core/formats/view_records.h"
#include "core/session/time_texts.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_script_port.h"
#include "doubles/recording_text_editor_port.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta::core;
using ovanta::platform::ClipboardBlock;
using ovanta::platform::ClipboardError;
using ovanta::platform::ClipboardOwner;
using ovanta::platform::toUnicodeTextFormat;
namespace clipboard_format = ovanta::platform::clipboard_format;

struct Rig {
    ovanta::testing::FakePlatform fake;
    ClipboardGuard guard{fake.clipboard, fake.clock, "Ovanta"};
    OwnClipboardMarker marker{guard};
    Rig() { marker.RegisterClipFormats(); }
};

TEST(OwnClipboardMarker, RegistersTheMarkerAndHtmlFormatOnce) {
    Rig rig;
    EXPECT_EQ(rig.fake.clipboard.formatName(rig.marker.markerFormat()), "TOLVANE_CLIPBOARD_HD");
    EXPECT_EQ(rig.fake.clipboard.formatName(rig.marker.htmlFormat()), "HTML Format");
    EXPECT_EQ(rig.marker.markerBlock(), (ClipboardBlock{rig.marker.markerFormat(), "ok"}));
}

// Contents of this program get the marker as one more format; nothing else changes.
TEST(OwnClipboardMarker, OwnContentsGetTheMarkerBesideTheirFormats) {
    Rig rig;
    const QList<ClipboardBlock> own{{clipboard_format::UnicodeText, toUnicodeTextFormat("mine")}};
    ASSERT_EQ(rig.fake.clipboard.setContents(own), ClipboardError::None);
    EXPECT_FALSE(rig.marker.IsMarked(rig.fake.clipboard.formats().value));
    EXPECT_TRUE(rig.marker.PutOwnClipboardMarker());
    EXPECT_EQ(rig.fake.clipboard.contents(), own + QList<ClipboardBlock>{rig.marker.markerBlock()});
    EXPECT_TRUE(rig.marker.IsMarked(rig.fake.clipboard.formats().value));
}

// Another program's contents are remembered as seen, not copied, until the clipboard changes.
TEST(OwnClipboardMarker, AnotherProgramsContentsAreSeenUntilTheNextChange) {
    Rig rig;
    rig.fake.clipboard.otherProgramSets({{clipboard_format::UnicodeText, toUnicodeTextFormat("theirs")}});
    rig.fake.clipboard.clearCalls();
    EXPECT_TRUE(rig.marker.PutOwnClipboardMarker());
    EXPECT_TRUE(rig.fake.clipboard.calls().isEmpty());
    EXPECT_TRUE(rig.marker.IsMarked({clipboard_format::UnicodeText}));
    rig.fake.clipboard.otherProgramSets({{clipboard_format::UnicodeText, toUnicodeTextFormat("new")}});
    EXPECT_FALSE(rig.marker.IsMarked({clipboard_format::UnicodeText}));
}

TEST(ClipboardGuard, ABusyClipboardIsTriedAgainWithoutAReportForLessThanFiveSeconds) {
    Rig rig;
    int reports = 0;
    rig.guard.showReport = [&](const LockedReportContent&, const std::function<bool()>&) {
        ++reports;
        return LockedChoice::AllowMoreTime;
    };
    rig.fake.clipboard.otherProgramSets({{clipboard_format::Text, QByteArray("a\0", 2)}});
    rig.fake.clipboard.setBusyFor(30);  // 3 seconds of tries
    EXPECT_EQ(rig.guard.data(clipboard_format::Text).value, QByteArray("a\0", 2));
    EXPECT_EQ(reports, 0);
}

// Each read waits up to 4 seconds for a holder that does not answer. The report still comes 5
// seconds into the stall, however the waits fall, and again 5 seconds after "more time".
TEST(ClipboardGuard, TheReportComesFiveSecondsIntoTheStallWhateverTheReadsWait) {
    for (const qint64 readWaitMs : {qint64(0), qint64(1500), qint64(4000), qint64(7000)}) {
        SCOPED_TRACE(readWaitMs);
        Rig rig;
        rig.fake.clock.advance(12345);
        const qint64 start = rig.fake.clock.monotonicMs();
        QList<qint64> shownAt;
        rig.guard.showReport = [&](const LockedReportContent&, const std::function<bool()>&) {
            shownAt.append(rig.fake.clock.monotonicMs() - start);
            return shownAt.size() < 2 ? LockedChoice::AllowMoreTime : LockedChoice::EndThisProgram;
        };
        rig.guard.endThisProgram = [] {};
        rig.fake.clipboard.setBusyWaits(rig.fake.clock, readWaitMs);
        rig.fake.clipboard.setBusyFor(1000000);
        EXPECT_EQ(rig.guard.formats().error, ClipboardError::Busy);
        EXPECT_EQ(shownAt, (QList<qint64>{5000, 10000}));
        EXPECT_EQ(rig.fake.clipboard.answerWaitMs(), 0) << "later reads wait as long as they like";
    }
}

TEST(ClipboardGuard, TheReportsChoicesEndTheHolderOrThisProgram) {
    {
        Rig rig;
        rig.fake.clipboard.setOwner({9, "Stuck", 4321, "/usr/bin/stuck"});
        rig.guard.showReport = [](const LockedReportContent& content, const std::function<bool()>&) {
            EXPECT_TRUE(content.canEndFaultyProgram);
            EXPECT_EQ(content.programFile, "/usr/bin/stuck");
            return LockedChoice::EndFaultyProgram;
        };
        rig.fake.clipboard.setBusyFor(1000000);
        EXPECT_TRUE(rig.guard.formats().ok()) << "ending the holder frees the clipboard";
        ASSERT_EQ(rig.fake.clipboard.endedOwners().size(), 1);
        EXPECT_EQ(rig.fake.clipboard.endedOwners()[0].processId, 4321);
    }
    {
        Rig rig;
        bool ending = false;
        rig.guard.endThisProgram = [&] { ending = true; };
        rig.guard.showReport = [](const LockedReportContent&, const std::function<bool()>&) {
            return LockedChoice::EndThisProgram;
        };
        rig.fake.clipboard.setBusyFor(1000000);
        EXPECT_EQ(rig.guard.formats().error, ClipboardError::Busy);
        EXPECT_TRUE(ending);
        EXPECT_EQ(rig.guard.reportsShown(), 1);
        EXPECT_TRUE(rig.guard.stillUnanswered());
    }
}

TEST(RetryClipboard, TriesUntilOneSucceedsPausingOnlyBetweenTries) {
    struct Case {
        int busyTries;
        bool placed;
        int tries;
    };
    const Case cases[] = {{0, true, 1},
                          {3, true, 4},
                          {ovanta::platform::kClipboardTries, false, ovanta::platform::kClipboardTries}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.busyTries);
        ovanta::testing::FakePlatform fake;
        int tries = 0;
        const bool placed = ovanta::platform::retryClipboard(
            fake.clock, [&] { return ++tries > c.busyTries ? ClipboardError::None : ClipboardError::Busy; });
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(fake.clock.pauses(), QList<int>(c.tries - 1, ovanta::platform::kClipboardRetryMs));
    }
}

TEST(LockedReport, NamesTheHolderOrSaysWhatIsNotKnown) {
    const LockedReportContent known =
        lockedReportContent({3, "   Editor - file", 77, "/usr/bin/editor"}, "Ovanta");
    EXPECT_EQ(known.caption, "Ovanta has a problem!");
    EXPECT_EQ(known.windowCaption, "Editor - file");
    EXPECT_EQ(known.programFile, "/usr/bin/editor");
    EXPECT_EQ(known.endThisProgram, "Close Ovanta");
    EXPECT_TRUE(known.canEndFaultyProgram);

    const LockedReportContent unknown = lockedReportContent({3, "   ", 0, ""}, "Ovanta");
    EXPECT_EQ(unknown.windowCaption, "The program has no window caption");
    EXPECT_EQ(unknown.programFile, "Cannot find the program's file name");
    EXPECT_FALSE(unknown.canEndFaultyProgram);
}

TEST(ReporterForm, OkAnswersTheSelectedChoiceAndAFreedClipboardClosesIt) {
    const LockedReportContent content = lockedReportContent({3, "Stuck", 77, "/usr/bin/stuck"}, "Ovanta");
    {
        ReporterForm form(content, [] { return false; });
        EXPECT_EQ(form.choice(), LockedChoice::EndFaultyProgram);
        form.choose(2);
        form.answer();
        EXPECT_EQ(form.choice(), LockedChoice::EndThisProgram);
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    {
        bool freed = false;
        ReporterForm form(content, [&] { return freed; });
        form.show();
        freed = true;
        ASSERT_TRUE(ovanta::testing::waitUntil([&] { return !form.isVisible(); }, 3000));
        EXPECT_EQ(form.choice(), LockedChoice::AllowMoreTime);
    }
    {
        // Without the holder's process, ending it is not offered.
        ReporterForm form(lockedReportContent({}, "Ovanta"), {});
        form.choose(0);
        EXPECT_EQ(form.choice(), LockedChoice::AllowMoreTime);
    }
}

TEST(AutoClean, OptionsApplyInTheirFixedOrder) {
    ovanta::testing::RecordingTextEditorPort tools;
    tools.cleanUp = [](std::string_view function, const QString& text) {
        return text + "|" + QString::fromLatin1(function.data(), qsizetype(function.size()));
    };
    TextCleanOptions options;
    options.Eml = options.Html = options.Ascii = options.SingleReturns = options.WordWrap = 1;
    options.Spaces = options.BlankLines = options.LineFeed = options.OnePara = 1;
    options.Upper = 1;
    EXPECT_EQ(AutoCleanText("t", options, tools, nullptr),
              "T|STRIPEMAILCHEVRONS|STRIPHTML|REPLACENBSP|STRIPHIGHASCII|FIXSINGLERETURNS|WORDWRAPTEXT"
              "|STRIPSPACES|STRIPBLANKLINES|ADDLINEFEEDS|CombineParagraphs");
}

TEST(AutoClean, TheTextIsReplacedOnceWithTheMarkerAndAPictureIsLeftAlone) {
    Rig rig;
    ovanta::testing::RecordingTextEditorPort tools;
    tools.cleanUp = [](std::string_view function, const QString& text) {
        return function == "StripEmailChevrons" ? QString(text).remove('>') : text;
    };
    TextCleanOptions options;
    options.Eml = 1;
    const AutoCleanServices services{rig.guard, rig.marker, tools, nullptr, rig.fake.clock};

    rig.fake.clipboard.otherProgramSets(
        {{clipboard_format::UnicodeText, toUnicodeTextFormat(">quoted")}, {rig.marker.htmlFormat(), "html"}});
    rig.fake.clipboard.clearCalls();
    EXPECT_TRUE(AutoCleanClipboardText(1, options, services));
    int writes = 0;
    for (const auto& call : rig.fake.clipboard.calls())
        writes += call.kind == ovanta::testing::FakeClipboard::CallKind::SetContents;
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(rig.fake.clipboard.contents(),
              (QList<ClipboardBlock>{{clipboard_format::UnicodeText, toUnicodeTextFormat("quoted")},
                                     rig.marker.markerBlock()}));

    const QList<ClipboardBlock> picture{{clipboard_format::Dib, "dib"}};
    rig.fake.clipboard.otherProgramSets(picture);
    EXPECT_TRUE(AutoCleanClipboardText(0, options, services));
    EXPECT_EQ(rig.fake.clipboard.contents(), picture);
    EXPECT_TRUE(rig.marker.IsMarked(rig.fake.clipboard.formats().value));
}

TEST(TimeDateText, TwelveHourFormAndTheShortFormForWideWeekdayNames) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        QDateTime when;
        QString text;
    };
    const Case cases[] = {
        {QDateTime(QDate(2026, 1, 5), QTime(21, 5)), "9:05 pm - Mon Jan 5th  2026"},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 5)), "0:05 am - Thu Jan 1st  2026"},
        {QDateTime(QDate(2026, 1, 22), QTime(12, 30)), "12:30 pm - Thu Jan 22nd  2026"},
        {QDateTime(QDate(2026, 1, 23), QTime(13, 0)), "1:00 pm - Fri Jan 23rd  2026"},
        {QDateTime(QDate(2026, 1, 11), QTime(11, 59)), "11:59 am - Sun Jan 11th  2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeDateText(TimeDateUse::Caption, c.when, english), c.text);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QDateTime when(QDate(2026, 1, 22), QTime(14, 7));
    EXPECT_EQ(TimeDateText(TimeDateUse::Caption, when, chinese), "14:07    01-22-2026");
    EXPECT_TRUE(TimeDateText(TimeDateUse::SourceLine, when, chinese).startsWith("2:07 pm - "))
        << "the source line keeps the 12-hour form";
    EXPECT_FALSE(TimeDateText(TimeDateUse::SourceLine, when, chinese).contains("22nd"));
}

}  // namespace
