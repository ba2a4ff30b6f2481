// The planner's hover preview: the day's text with its file read once per day, and the window
// offscreen, placed and hidden by its timer over a fake planner.
#include "year_planner/planner_preview.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "core/formats/clip_text.h"
#include "core/look/look_environment.h"
#include "core/store/app_state.h"
#include "core/store/settings_store.h"
#include "doubles/fake_platform.h"
#include "main_window/preview_window.h"
#include "year_planner/planner_fixture.h"

namespace {

using namespace ovanta;
using namespace ovanta::year_planner;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

const QString kGroup = QStringLiteral("/data/Clip_Data/Group97/");
// Built from kGroup during static initialisation, so it has to stay below it. It carries both
// paths of the day, the every-year file and this year's file.
const DayFiles kMarch5 = SetFileNames(kGroup, QStringLiteral("5_3_2024"));

QByteArray olderEntry(const QByteArray& text) {
    // Windows-1252 text, the 46-byte caption and a 4-byte colour.
    return text + QByteArray(46, ' ') + QByteArray(4, '\0');
}

TEST(DayPreviewText, EveryYearFirstThenThisYearElseEmptyAndAShortFileKeepsTheText) {
    struct Case {
        const char* name;
        std::optional<QByteArray> everyYear;
        std::optional<QByteArray> thisYear;
        std::optional<DayText> expected;  // none: the text shown stays
    };
    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d");
    // An empty DayText clears the window, while no value at all leaves the old text standing; the
    // two must not be merged. The last case has the marker but only 60 + 11 = 71 bytes, less than
    // the 111 of the current form's tail, so it counts as unreadable.
    const Case cases[] = {
        {"every year before this year", plannerEntryBytes(u"Birthday", u"B", 0),
         plannerEntryBytes(u"Dentist", u"D", 0), DayText{QStringLiteral("Birthday"), false}},
        {"this year alone", std::nullopt, plannerEntryBytes(u"Dentist\r\n10:00", u"D", 0),
         DayText{QStringLiteral("Dentist\r\n10:00"), false}},
        {"no entry empties it", std::nullopt, std::nullopt, DayText{}},
        {"right-to-left script", std::nullopt, plannerEntryBytes(hebrew, u"H", 0), DayText{hebrew, true}},
        {"the older form", std::nullopt, olderEntry("Old text"), DayText{QStringLiteral("Old text"), false}},
        {"ten bytes keep the text", std::nullopt, QByteArray(10, 'a'), std::nullopt},
        {"a current form too short for its caption", std::nullopt, QByteArray(60, 'a') + "$$Unicode$$",
         std::nullopt},
    };
    for (const Case& c : cases) {
        // Each case gets its own files and its own DayPreviewText, because the latter remembers
        // the last day it read and would carry an answer into the next case.
        FakeFileSystem files;
        files.addFolder(kGroup);
        if (c.everyYear) files.addFile(kMarch5.EveryYearPath, *c.everyYear);
        if (c.thisYear) files.addFile(kMarch5.ThisYearPath, *c.thisYear);
        DayPreviewText text(files);
        EXPECT_EQ(text.textFor(kMarch5), c.expected) << c.name;
    }
}

TEST(DayPreviewText, MovingWithinOneDayReadsItsFileOnceAndAChangedFileAgain) {
    FakeFileSystem files;
    files.addFolder(kGroup);
    files.addFile(kMarch5.ThisYearPath, plannerEntryBytes(u"Dentist", u"D", 0));
    DayPreviewText text(files);
    for (int move = 0; move < 5; ++move) EXPECT_EQ(text.textFor(kMarch5)->Text, QStringLiteral("Dentist"));
    // Only ReadAt is counted, so whatever else is asked of the file system to notice a change does
    // not matter here. The five moves share one read.
    EXPECT_EQ(files.callCount(FileOp::ReadAt), 1);

    files.addFile(kMarch5.ThisYearPath, plannerEntryBytes(u"Doctor", u"D", 0));
    EXPECT_EQ(text.textFor(kMarch5)->Text, QStringLiteral("Doctor"));
    EXPECT_EQ(files.callCount(FileOp::ReadAt), 2);
    // A short file keeps its "keep the text" answer without being read again either.
    files.addFile(kMarch5.ThisYearPath, QByteArray(5, 'x'));
    // The remembered answer includes "no value": the first call reads the five bytes, the second
    // is answered without a read, which makes three reads in all.
    EXPECT_FALSE(text.textFor(kMarch5));
    EXPECT_FALSE(text.textFor(kMarch5));
    EXPECT_EQ(files.callCount(FileOp::ReadAt), 3);
}

// Counts the bytes every read hands back.
class CountingFileSystem : public FakeFileSystem {
public:
    qint64 bytesRead = 0;
    // Both ways of reading are overridden, so fetching a whole file through readFile would show up
    // in the count just as readAt does.
    platform::FileResult<QByteArray> readAt(const QString& path, qint64 offset, qint64 maxBytes) override {
        platform::FileResult<QByteArray> read = FakeFileSystem::readAt(path, offset, maxBytes);
        bytesRead += read.value.size();
        return read;
    }
    platform::FileResult<QByteArray> readFile(const QString& path) override {
        platform::FileResult<QByteArray> read = FakeFileSystem::readFile(path);
        bytesRead += read.value.size();
        return read;
    }
};

TEST(DayPreviewText, ALongEntryShowsTheBeginningOfItsTextCutAsTheMainPreviewCutsAndNoMoreIsRead) {
    struct Case {
        const char* name;
        QByteArray file;
        QString text;
    };
    // Two bytes a character make about ten megabytes in the current form, far above the 64 KB
    // allowed below.
    const QString lines = ovanta::testing::longEntryText(5 * 1024 * 1024);
    const QString oneLine = ovanta::testing::longEntryText(500000, true);
    const QString hebrew = QString::fromUtf8("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d ").repeated(100000);
    const Case cases[] = {
        {"ten megabytes of lines", plannerEntryBytes(lines, u"L", 0xC0FFC0), lines},
        {"one line of a megabyte", plannerEntryBytes(oneLine, u"O", 0xC0FFC0), oneLine},
        {"the older form", olderEntry(QByteArray(6 * 1024 * 1024, 'x')),
         QString(6 * 1024 * 1024, QLatin1Char('x'))},
        {"right-to-left", plannerEntryBytes(hebrew, u"H", 0), hebrew},
    };
    for (const Case& c : cases) {
        CountingFileSystem files;
        files.addFolder(kGroup);
        files.addFile(kMarch5.ThisYearPath, c.file);
        DayPreviewText text(files);
        const std::optional<DayText> shown = text.textFor(kMarch5);
        ASSERT_TRUE(shown) << c.name;
        // The expected text is worked out from the whole entry, so reading only its beginning must
        // give the same result as cutting the full text. The limit comes first and the line breaks
        // second; the other way round, the added breaks would use up part of the limit.
        EXPECT_EQ(shown->Text, breakLongLines(core::limitShownText(c.text))) << c.name;
        EXPECT_TRUE(shown->Text.endsWith(QStringLiteral("**Only first 20,000 characters shown**"))) << c.name;
        // The comparison goes through std::string to compare the characters; two char pointers
        // would compare addresses.
        EXPECT_EQ(shown->RightToLeft, c.name == std::string("right-to-left")) << c.name;
        // 20,000 characters take 40,000 bytes in UTF-16, which leaves some 25,000 bytes for the
        // tail and for reading a little ahead.
        EXPECT_LT(files.bytesRead, 64 * 1024) << c.name;
    }
}

TEST(BreakLongLines, BreaksOnlyLinesLongerThanTheLimitAfterABlankOrAtTheLimit) {
    const QString pair = QStringLiteral("\U0001F600");
    struct Case {
        const char* name;
        QString text;
        QString broken;
    };
    // With a limit of 10, "abcd efg hijklm" breaks after the blank at index 8, and the blank stays
    // on the first line. In "a bcdefghijklmnopq" the only blank is at index 1, too early to use,
    // so the cut falls at 10. A pair at indexes 9 and 10 would be split there, so the cut moves
    // back to 9. A line of exactly 10 stays, and a lone CR ends a line too.
    const Case cases[] = {
        {"short lines stay", QStringLiteral("abc def\r\nghij\rklmnopqrst\n"),
         QStringLiteral("abc def\r\nghij\rklmnopqrst\n")},
        {"after the last blank", QStringLiteral("abcd efg hijklm"), QStringLiteral("abcd efg \r\nhijklm")},
        {"no blank in the second half", QStringLiteral("a bcdefghijklmnopq"),
         QStringLiteral("a bcdefghi\r\njklmnopq")},
        {"every long line", QStringLiteral("0123456789abc\r\nxy\r\n0123456789abc"),
         QStringLiteral("0123456789\r\nabc\r\nxy\r\n0123456789\r\nabc")},
        {"never inside a pair", QStringLiteral("012345678") + pair + QStringLiteral("x"),
         QStringLiteral("012345678\r\n") + pair + QStringLiteral("x")},
    };
    for (const Case& c : cases) EXPECT_EQ(breakLongLines(c.text, 10), c.broken) << c.name;
}

// The planner as the preview sees it: a wide window at (300, 150) pixels on a 1920 x 1080 monitor.
class FakePlanner : public PlannerPreviewHost {
public:
    // At 15 twips to the pixel the box starts at (300, 150) and is 24030 / 15 = 1602 pixels wide,
    // so its middle lies at x = 1101. Tests change the frame between timer ticks, and resetting it
    // stands for no planner.
    std::optional<PlannerPreviewFrame> frame = PlannerPreviewFrame{
        core::TwipsBox{4500, 2250, 9 * 2670, 15000}, 9 * 2670, 2220, 810, 60, true, false};
    std::optional<PlannerPreviewFrame> previewFrame(QPoint) override { return frame; }
};

// Runs the real preview window over a fake planner, clock and pointer. The preview is declared
// last, since it is built from the members above it, among them picked and planner.
class PlannerPreviewWindow : public ::testing::Test {
protected:
    PlannerPreviewWindow() {
        state.Settings.Record = core::loadSettingsBytes({}).state.Record;
        state.Monitors.RebuildMonitorTable({{1, QRect(0, 0, 1920, 1080), true, 1.0}});
        // Switches the preview mode on; with 0 a hover alone shows nothing.
        state.Views.CurrentView.Viewer = 1;
        // Looked up at each call, so moving the pointer member takes effect at the next timer
        // tick.
        look.pointerPosition = [this] { return pointer; };
        look.leftButtonDown = [] { return false; };
        fake.files.addFolder(kGroup);
    }

    // Valid only while a window exists, that is after a DayHovered and before an unload; otherwise
    // it dereferences null.
    main_window::Viewer& window() { return *preview.window(); }
    QPoint placePixels() { return window().pos(); }

    ovanta::testing::FakePlatform fake;
    core::AppState state;
    core::LookEnvironment look{
        {fake.messageBox, fake.sound, fake.textMeasure}, state.Settings.Record, state.Monitors, QString()};
    QString picked;
    FakePlanner planner;
    // Right of the planner's middle.
    QPoint pointer{1400, 500};
    PlannerPreview preview{{state, look, fake.files, fake.clock, picked, planner}};
};

TEST_F(PlannerPreviewWindow, AHoverShowsItInsideTheWidePlannerAwayFromThePointerAndItsTimerFollows) {
    preview.DayHovered();
    ASSERT_NE(preview.window(), nullptr);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(fake.clock.activeTimerCount(), 2) << "TimerViewer and the monitor watch run";
    // Pointer right of the middle: at the planner's left + 60 twips, 60 below its menu strip.
    EXPECT_EQ(placePixels(), QPoint(300 + 4, 150 + (810 + 60) / 15));

    // Left of the middle at 1101, so the next tick moves the window to the planner's right end, 4
    // pixels inside its edge.
    pointer = QPoint(500, 500);
    fake.clock.advance(PlannerPreview::kTimerViewerMs);
    const int width = window().width();
    EXPECT_EQ(placePixels().x(), 300 + (9 * 2670) / 15 - width - 4);

    // Ctrl held over a day: it stays.
    planner.frame->DragCopies = true;
    // This would send the window back to the left side, as at the first hover; the unchanged place
    // shows that the held key stops the move.
    pointer = QPoint(1400, 500);
    fake.clock.advance(PlannerPreview::kTimerViewerMs);
    EXPECT_EQ(placePixels().x(), 300 + (9 * 2670) / 15 - width - 4);

    // The pointer off the planner hides it; HideViewerYP stops the timer.
    planner.frame->DragCopies = false;
    planner.frame->PointerOverPlanner = false;
    // Hiding happens in the tick itself, while the timer goes on running until it is switched off
    // below.
    fake.clock.advance(PlannerPreview::kTimerViewerMs);
    EXPECT_FALSE(window().isVisible());
    preview.SetViewerTimerEnabled(false);
    preview.HidePreview();
    // Both timers counted at the start are gone, the monitor watch as well as TimerViewer.
    EXPECT_EQ(fake.clock.activeTimerCount(), 0) << "TimerViewer still runs";
}

TEST_F(PlannerPreviewWindow, ModeOffShowsNothingButAPendingClipPickPlacesItBesideThePlanner) {
    state.Views.CurrentView.Viewer = 0;
    // Even with the mode off a hover makes the window and starts the timer; without them the tick
    // below could not show it once a clip pick is pending.
    preview.DayHovered();
    EXPECT_FALSE(window().isVisible());
    picked = QStringLiteral("1");
    fake.clock.advance(PlannerPreview::kTimerViewerMs);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(placePixels(), QPoint(300 + 4, 150 + (810 + 60) / 15));
}

TEST_F(PlannerPreviewWindow, TheDaysTextAndItsKeysF1UnloadsAndTheTextCannotChange) {
    fake.files.addFile(kMarch5.ThisYearPath, plannerEntryBytes(u"Dentist\r\nat ten", u"D", 0));
    // The hover has to come first, as it makes the window that ShowDay fills.
    preview.DayHovered();
    preview.ShowDay(kMarch5);
    main_window::Viewer& v = window();
    // The text widget gives each CR LF back as a single LF, so the expected text differs from the
    // stored one.
    EXPECT_EQ(v.Label1->toPlainText(), QStringLiteral("Dentist\nat ten"));
    EXPECT_TRUE(v.Label1->isReadOnly());
    EXPECT_TRUE(v.SourceLabel->isHidden());
    EXPECT_EQ(v.MoverLabel->text(), QStringLiteral("To use mouse here, hold down the Ctrl key"));

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(v.Label1, &letter);
    EXPECT_EQ(v.Label1->toPlainText(), QStringLiteral("Dentist\nat ten"));

    // A day without an entry empties it.
    preview.ShowDay(SetFileNames(kGroup, QStringLiteral("6_3_2024")));
    // No file for that day means an empty text and not "keep what is shown", so the Dentist entry
    // must not linger.
    EXPECT_EQ(v.Label1->toPlainText(), QString());

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(v.Label1, &f1);
    // Lets pending events run before the check, so an unload put off until the key handler has
    // returned is seen too. From here on v refers to a window that is gone.
    QApplication::processEvents();
    EXPECT_EQ(preview.window(), nullptr);
    EXPECT_EQ(fake.clock.activeTimerCount(), 0) << "TimerViewer still runs";
}

TEST_F(PlannerPreviewWindow, ALongEntryPutsOnlyTheBeginningOfItsTextIntoTheWindow) {
    fake.files.addFile(kMarch5.ThisYearPath,
                       plannerEntryBytes(ovanta::testing::longEntryText(500000, true), u"O", 0xC0FFC0));
    preview.DayHovered();
    preview.ShowDay(kMarch5);
    const QString shown = window().Label1->toPlainText();
    // The 64 spare characters leave room for the closing notice and for the line breaks put into
    // the single long line.
    EXPECT_LE(shown.size(), core::kMaxShownChars + 64);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("word000000 word000001 ")));
}

// Dragged onto another monitor, the preview is laid out for it in place with its text kept.
TEST_F(PlannerPreviewWindow, OnAnotherMonitorItIsLaidOutAgainInPlaceWithItsText) {
    state.Monitors.RebuildMonitorTable(
        {{1, QRect(0, 0, 1920, 1080), true, 1.0}, {2, QRect(1920, 0, 1920, 1080), false, 1.0}});
    // The first argument is the index in the monitor table, so this scales the second monitor, the
    // one layoutMonitorIndex reports as 1 below.
    state.Monitors.setUserScale(1, false, 1.5);
    fake.files.addFile(kMarch5.ThisYearPath, plannerEntryBytes(u"Dentist", u"D", 0));
    preview.DayHovered();
    preview.ShowDay(kMarch5);
    main_window::Viewer& v = window();
    const int width = v.width();
    // x = 2400 lies on the second monitor, which spans 1920 to 3839.
    v.move(2400, 200);
    // Called directly because advancing the clock could also run TimerViewer, which would place
    // the window beside the planner again and hide whether the position was kept.
    preview.monitorTick();
    EXPECT_EQ(v.layoutMonitorIndex(), 1);
    // The tolerance of two pixels takes up rounding when the layout is scaled.
    EXPECT_NEAR(v.width(), width * 1.5, 2.0);
    EXPECT_EQ(v.pos(), QPoint(2400, 200));
    EXPECT_EQ(v.Label1->toPlainText(), QStringLiteral("Dentist"));
    EXPECT_TRUE(v.isVisible());
}

TEST_F(PlannerPreviewWindow, UnloadedWithThePlannerAndMadeAgainAtTheNextHover) {
    preview.DayHovered();
    preview.UnloadPreview();
    EXPECT_EQ(preview.window(), nullptr);
    // Without a frame there is nothing to place the window against: the hover still makes a new
    // window but leaves it hidden.
    planner.frame.reset();
    preview.DayHovered();
    ASSERT_NE(preview.window(), nullptr);
    EXPECT_FALSE(window().isVisible()) << "no planner: nothing shown";
}

}  // namespace
