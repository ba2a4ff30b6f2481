#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/bulk_paste.h"
#include "capture_paste/keystroke_sender.h"
#include "capture_paste/marked_cells.h"
#include "capture_paste/paste_fixture.h"
#include "capture_paste/target_focus.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "doubles/fake_platform.h"
#include "doubles/no_keyboard_hook.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/transcript_keys.h"
#include "support/late_focus.h"

namespace ovanta::capture_paste {
namespace {

using testing::FakeClipboard;
using testing::FakeClock;
using testing::FakeFileSystem;

class Bulk : public ::testing::Test {
protected:
    FakeFileSystem files;
    FakeClipboard clipboard;
    FakeClock clock;
    testing::FakeWindowSystem windows;
    testing::FakeMessageBox messages;
    testing::FakeGlobalKeys keyboard;
    ovanta::testing::NoKeyboardHook hook;
    testing::TranscriptKeys keys{clipboard};
    KeystrokeSender sender{keys, keyboard, clock, hook};
    core::ClipFiles clipFiles{files};
    GridFolders folders{"/c", "/s", "/f"};
    CellMarks marks;
    BulkPasteSettings settings;
    core::AppState state;
    bool optionsAccepted = true;
    QList<BulkPasteChoiceAnswer> choices;
    QList<bool> timer;

    BulkPaster paster() {
        PasteEngineSeam engine;
        // The regular paste, written into the transcript where it happens.
        engine.UseClip = [this](const ClipPasteRequest& r) {
            keys.transcript += QString("(%1%2)").arg(r.cell).arg(r.pastePlainMode ? "p" : "r");
        };
        engine.PasteVariant = [this](int mode, const ClipPasteRequest& r) {
            keys.transcript += QString("(variant %1 of %2)").arg(mode).arg(r.cell);
        };
        BulkPasteHooks hooks;
        hooks.showOptions = [this] { return optionsAccepted; };
        hooks.choose = [this](const QString&, int) { return choices.takeFirst(); };
        hooks.cellCaption = [](int, int cell) {
            return cell == 0 ? QString("Notes") : QString("Cell %1").arg(cell);
        };
        hooks.setClipboardTimer = [this](bool on) { timer << on; };
        return BulkPaster(state, sender, clipboard, windows, clock, messages, files, clipFiles, engine,
                          hooks);
    }

    void SetUp() override {
        windows.addWindow(3, {"Document"});
        state.TargetWindow = 3;
        state.PastePlainMode = 7;
        state.Settings.Record.PasteDelayMs = 10;
        for (int slot = 0; slot < 3; ++slot) {
            const core::ClipFileSet set = core::slotFiles("/c", slot);
            files.addFile(set.data, core::textClipData(core::unicodeTextContent(u"text")));
            files.addFile(set.description,
                          core::textClipDescription(u"text", QString("Source %1").arg(slot), u"n", 0));
            marks.Mark[std::size_t(slot)].Marked = true;
        }
        marks.MarkedCount = 3;
    }

    BulkPasteResult paste(int mode = 2, int pasteSpecialMode = 0) {
        state.PasteSpecialMode = pasteSpecialMode;
        return paster().PasteToTarget(mode, kGridSlots, marks, folders, settings);
    }
};

TEST_F(Bulk, ForwardAndReverseWithTheirRegularAndPlainPattern) {
    struct Case {
        int pasteAs;
        bool reverse;
        int target;
        QString typed;
    };
    const QList<Case> cases{
        {2, false, 0, "(0r){ENTER}{ENTER}(1p){ENTER}{ENTER}(2r){ENTER}{ENTER}"},
        {2, true, 0, "(2r){ENTER}{ENTER}(1p){ENTER}{ENTER}(0r){ENTER}{ENTER}"},
        {3, false, 1, "(0p){TAB}(1r){TAB}(2p){TAB}"},
        {3, true, 2, "(2p){DOWN}(1r){DOWN}(0p){DOWN}"},
        {0, false, 0, "(0r){ENTER}{ENTER}(1r){ENTER}{ENTER}(2r){ENTER}{ENTER}"},
        {1, true, 1, "(2p){TAB}(1p){TAB}(0p){TAB}"},
    };
    windows.addWindow(9, {.title = "Ovanta", .own = true});
    for (const Case& c : cases) {
        windows.setForeground(9);  // the walk starts from the program's own menu
        keys.transcript.clear();
        settings.PasteAs = c.pasteAs;
        settings.Reverse = c.reverse;
        settings.Target = c.target;
        const BulkPasteResult result = paste();
        EXPECT_EQ(result.outcome, BulkPasteOutcome::Completed);
        EXPECT_EQ(keys.transcript, c.typed) << c.pasteAs << c.reverse;
        EXPECT_EQ(state.PastePlainMode, 7);  // put back
    }
    EXPECT_EQ(windows.activations().size(), cases.size());
}

TEST_F(Bulk, AMissingClipIsSkippedAndNotCounted) {
    files.removeFile("/c/Clip1.img");
    settings.PasteAs = 2;
    const BulkPasteResult result = paste();
    EXPECT_EQ(keys.transcript, "(0r){ENTER}{ENTER}(2p){ENTER}{ENTER}");
    EXPECT_EQ(result.pastedCells, (QList<int>{0, 2}));
}

TEST_F(Bulk, PasteVariantsOfTheMenu) {
    struct Case {
        int mode;
        QString first;
    };
    const QList<Case> cases{
        {1, "(variant 1 of 0){ENTER}{ENTER}"},
        {5, "(variant 5 of 0){ENTER}{ENTER}"},
        {6, "[Notes]{ENTER}{ENTER}"},
        // The name, a blank line and the clip, with no full stop left behind.
        {7, "[Notes\r\n\r\n.]{BS}(0r){ENTER}{ENTER}"},
        {8, "(0r)[\r\n\r\nNotes]{ENTER}{ENTER}"},
        {9, "[Source 0]{ENTER}{ENTER}"},
        {10, "[Source 0\r\n\r\n.]{BS}(0r){ENTER}{ENTER}"},
        {11, "(0r)[\r\n\r\nSource 0]{ENTER}{ENTER}"},
        {13, "(0r){ENTER}{ENTER}"},
    };
    marks.Mark[1].Marked = marks.Mark[2].Marked = false;
    for (const Case& c : cases) {
        keys.transcript.clear();
        paste(2, c.mode);
        EXPECT_EQ(keys.transcript, c.first) << c.mode;
    }
}

TEST_F(Bulk, OnlyACompletedWalkClearsTheSlotsItPasted) {
    settings.ClearSlots = 1;
    optionsAccepted = false;
    BulkPasteResult result = paste(1);
    EXPECT_EQ(result.outcome, BulkPasteOutcome::OptionsCancelled);
    EXPECT_EQ(keys.transcript, "");
    EXPECT_EQ(timer, (QList<bool>{false, true}));
    EXPECT_TRUE(slotsToClearAfter(result, settings, kGridSlots).isEmpty());

    settings.PasteAs = 4;
    choices = {BulkPasteChoiceAnswer::PlainText, BulkPasteChoiceAnswer::Cancel};
    result = paste(2);
    EXPECT_EQ(result.outcome, BulkPasteOutcome::WalkCancelled);
    EXPECT_EQ(keys.transcript, "(0p){ENTER}{ENTER}");
    EXPECT_EQ(result.pastedCells, QList<int>{0});
    EXPECT_TRUE(slotsToClearAfter(result, settings, kGridSlots).isEmpty());

    choices = {BulkPasteChoiceAnswer::Regular, BulkPasteChoiceAnswer::PlainText,
               BulkPasteChoiceAnswer::Regular};
    files.removeFile("/c/Clip2.img");
    result = paste(2);
    EXPECT_EQ(result.outcome, BulkPasteOutcome::Completed);
    EXPECT_EQ(slotsToClearAfter(result, settings, kGridSlots), (QList<int>{0, 1}));
    settings.ClearSlots = 0;
    EXPECT_TRUE(slotsToClearAfter(result, settings, kGridSlots).isEmpty());

    state.TargetWindow = 0;
    result = paste(2);
    EXPECT_EQ(result.outcome, BulkPasteOutcome::NoTarget);
    EXPECT_EQ(messages.shown().size(), 1);
}

TEST_F(Bulk, ATargetThatWentAwayStopsBeforeThePaste) {
    windows.closeWindow(3);
    EXPECT_EQ(paste().outcome, BulkPasteOutcome::NoTarget);
    EXPECT_EQ(state.TargetWindow, 0u);
    EXPECT_EQ(keys.transcript, "");
    EXPECT_EQ(timer.back(), true);
}

TEST_F(Bulk, PastesOnlyOnceTheTargetHoldsTheFocus) {
    struct Case {
        int focusAfterMs;  // after the target was brought forward; -1: never
        BulkPasteOutcome outcome;
        QList<int> pasted;
        QStringList messages;
    };
    const QList<Case> cases{
        {60, BulkPasteOutcome::Completed, {0, 1, 2}, {}},
        {-1, BulkPasteOutcome::NotFocused, {}, {QString::fromLatin1(kKeysNotSentMessage)}},
    };
    windows.addWindow(5, {"Other"});
    state.Settings.PasteDelay = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focusAfterMs);
        windows.setForeground(5);
        keys.transcript.clear();
        const qsizetype shownBefore = messages.shown().size();
        testing::LateFocus manager(windows, clock, 3, c.focusAfterMs,
                                   [this] { return keys.transcript.size(); });
        const BulkPasteResult result = paste();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.pastedCells, c.pasted);
        EXPECT_EQ(keys.transcript.isEmpty(), c.pasted.isEmpty());
        EXPECT_EQ(messages.shownTexts().mid(shownBefore), c.messages);
        if (c.focusAfterMs >= 0) EXPECT_EQ(manager.keysBeforeFocus(), 0) << "no key before the focus";
        EXPECT_EQ(state.TargetWindow, 3u);
        EXPECT_EQ(timer.back(), true);
        EXPECT_EQ(state.PastePlainMode, 7) << "put back";
    }
}

TEST(BulkPasteOptionsKeys, EachKeyChoosesOrTurnsBack) {
    BulkPasteSettings s;
    const auto apply = [&](QChar key) {
        EXPECT_TRUE(applyBulkPasteOptionsKey(s, key));
        return s;
    };
    EXPECT_EQ(apply(u'a').Target, 1);
    EXPECT_EQ(apply(u'A').Target, 0);
    EXPECT_EQ(apply(u'B').Target, 1);
    EXPECT_EQ(apply(u'd').Target, 2);
    EXPECT_EQ(apply(u'D').Target, 0);
    EXPECT_EQ(apply(u'b').Target, 1);
    EXPECT_EQ(apply(u'P').PasteAs, 1);
    EXPECT_EQ(apply(u'p').PasteAs, 0);
    EXPECT_EQ(apply(u'T').PasteAs, 1);
    EXPECT_EQ(apply(u't').PasteAs, 0);
    EXPECT_EQ(apply(u'O').PasteAs, 2);
    EXPECT_EQ(apply(u'E').PasteAs, 3);
    EXPECT_EQ(apply(u'L').PasteAs, 4);
    EXPECT_EQ(apply(u'L').PasteAs, 0);
    EXPECT_TRUE(apply(u'R').Reverse);
    EXPECT_EQ(apply(u'c').ClearSlots, 1);
    EXPECT_FALSE(applyBulkPasteOptionsKey(s, u'x'));
    EXPECT_EQ(bulkPasteSeparatorKeys(0), "{ENTER}{ENTER}");
}

class Marks : public ::testing::Test {
protected:
    testing::RecordingMainWindowPort cells;
    MarkedGrids grids{cells, cells};
    core::AppState state;
    CellMarks marks;
    HighlightColours highlight;
    QList<int> deleted;
    int ownMarker = 0;
    ClearSlotsHooks hooks{
        {}, {}, [this](const QList<int>& list) { deleted = list; }, {}, [this] { ++ownMarker; }};

    void SetUp() override {
        for (int slot = 0; slot < 25; ++slot)
            cells.cell({core::CellGrid::ClipboardSlots, slot}).backColor = 0xC0FFFF;
        cells.mainWindow.geometry = {1500, 3000, 9000, 6000};
        cells.cell({core::CellGrid::ClipboardSlots, 0}).rect = {100, 200, 1200, 300};
    }
};

TEST_F(Marks, ClearingTheUsedSlotsAsksOnlyWhenTheyAreGoneForGood) {
    EXPECT_TRUE(
        ClearClipboardSlots(0, true, {2, false, false}, marks, state, grids, cells, cells, highlight, hooks));
    EXPECT_EQ(deleted, (QList<int>{0, 1, 2}));
    EXPECT_EQ(cells.log.count("ShowConfDelForm"), 0);
    EXPECT_EQ(state.MarkedGrid, -1);
    EXPECT_EQ(marks.MarkedCount, 0);
    EXPECT_EQ(cells.cell({core::CellGrid::ClipboardSlots, 1}).backColor, 0xC0FFFF);
    EXPECT_EQ(ownMarker, 1);

    cells.confDelFormAnswers.push(false);
    deleted.clear();
    EXPECT_FALSE(
        ClearClipboardSlots(0, true, {2, true, false}, marks, state, grids, cells, cells, highlight, hooks));
    EXPECT_EQ(cells.log.calls().back(),
              "ShowConfDelForm(\"Permanently delete these 3 clips?\", (1780,4200))");
    EXPECT_TRUE(deleted.isEmpty());
    EXPECT_EQ(state.MarkedGrid, kGridSlots);
    EXPECT_EQ(marks.MarkedCount, 3);
    EXPECT_EQ(cells.cell({core::CellGrid::ClipboardSlots, 2}).backColor, highlight.back);

    cells.confDelFormAnswers.push(true);
    EXPECT_TRUE(
        ClearClipboardSlots(0, true, {0, true, false}, marks, state, grids, cells, cells, highlight, hooks));
    EXPECT_NE(std::find(cells.log.calls().begin(), cells.log.calls().end(),
                        "ShowConfDelForm(\"Permanently delete this clip?\", (1780,4200))"),
              cells.log.calls().end());
    EXPECT_EQ(deleted, QList<int>{0});

    // At shutdown and from scripts nothing is asked; with no slot used, the given slot goes.
    EXPECT_TRUE(ClearClipboardSlots(1, false, {-1, true, false}, marks, state, grids, cells, cells, highlight,
                                    hooks));
    EXPECT_EQ(deleted, QList<int>{1});
    EXPECT_EQ(cells.log.count("ShowConfDelForm"), 2);
}

TEST_F(Marks, ThePreviewColourGoesUnlessTheCellBelongsToTheSelection) {
    marks.LastShownCell = {4, kGridSheet, 0x80FF80};
    RestoreMarkedCell(marks, grids, highlight);
    EXPECT_EQ(cells.cell({core::CellGrid::Sheet, 4}).backColor, 0x80FF80);
    EXPECT_EQ(marks.LastShownCell.Grid, 0);

    cells.cell({core::CellGrid::Sheet, 5}).backColor = 0xFEECDD;
    marks.LastShownCell = {5, kGridSheet, highlight.back};
    RestoreMarkedCell(marks, grids, highlight);
    EXPECT_EQ(cells.cell({core::CellGrid::Sheet, 5}).backColor, 0xFEECDD);

    // A floating column that is closed is left alone.
    marks.LastShownCell = {6, kGridFloatingColumn, 0x123456};
    RestoreMarkedCell(marks, grids, highlight);
    EXPECT_EQ(cells.log.count("SetCellBackColor"), 1);
}

}  // namespace
}  // namespace ovanta::capture_paste

namespace ovanta::testing {
namespace {

using capture_paste::BulkPasteSettings;
using capture_paste::CellMarks;
using capture_paste::GridFolders;

// The bulk paste through the program's own paste engine: what each paste put on the clipboard.
class BulkThroughTheEngine : public PasteFixture {
protected:
    QStringList pastedTexts() {
        QStringList texts;
        for (const FakeClipboard::Call& call : fake.clipboard.calls()) {
            if (call.kind != FakeClipboard::CallKind::SetContents) continue;
            for (const platform::ClipboardBlock& block : call.blocks)
                if (block.format == platform::clipboard_format::UnicodeText)
                    texts << platform::fromUnicodeTextFormat(block.data);
        }
        texts.removeDuplicates();
        return texts;
    }
    // Whether the paste of this text also put the rich text there.
    bool richTextWith(const QString& text) {
        const quint32 rtf = fake.clipboard.registerFormat("Rich Text Format");
        for (const FakeClipboard::Call& call : fake.clipboard.calls()) {
            bool holds = false, rich = false;
            for (const platform::ClipboardBlock& block : call.blocks) {
                holds |= block.format == platform::clipboard_format::UnicodeText &&
                         platform::fromUnicodeTextFormat(block.data) == text;
                rich |= block.format == rtf;
            }
            if (holds) return rich;
        }
        return false;
    }
};

TEST_F(BulkThroughTheEngine, RegularAndPlainClipsInReverse) {
    addTextClip(slot(0), "first");
    addFormatClip(slot(1), {{core::kFormatText, {}, QByteArray("second", 7)},
                            {core::kFormatUnicodeText, {}, platform::toUnicodeTextFormat("second")},
                            {qint32(fake.clipboard.registerFormat("Rich Text Format")), "Rich Text Format",
                             "{\\rtf1 b}"}});
    addTextClip(slot(2), "third");
    CellMarks marks;
    for (int cell = 0; cell < 3; ++cell) marks.Mark[std::size_t(cell)].Marked = true;
    core::ClipFiles clipFiles(fake.files);
    capture_paste::BulkPaster paster(
        state, sender, fake.clipboard, fake.windows, fake.clock, fake.messageBox, fake.files, clipFiles,
        capture_paste::pasteEngineSeam(state, fake.files, activation, variants), {});
    BulkPasteSettings settings;
    settings.PasteAs = 2;
    settings.Reverse = true;
    settings.Target = 1;
    const GridFolders gridFolders{folders.clipsFolder, folders.sheetFolder(0), {}};
    const auto result = paster.PasteToTarget(2, capture_paste::kGridSlots, marks, gridFolders, settings);
    EXPECT_EQ(result.outcome, capture_paste::BulkPasteOutcome::Completed);
    EXPECT_EQ(result.pastedCells, (QList<int>{2, 1, 0}));
    EXPECT_EQ(pastedTexts(), (QStringList{"third", "second", "first"}));
    EXPECT_EQ(keys(), "+Ctrl 'v' -Ctrl Tab +Ctrl 'v' -Ctrl Tab +Ctrl 'v' -Ctrl Tab");
    // The second from the end went as plain text: its rich text stayed behind.
    EXPECT_FALSE(richTextWith("second"));
    EXPECT_EQ(state.PastePlainMode, 0);

    fake.clipboard.clearCalls();
    settings.PasteAs = 0;
    paster.PasteToTarget(2, capture_paste::kGridSlots, marks, gridFolders, settings);
    EXPECT_TRUE(richTextWith("second"));
}

}  // namespace
}  // namespace ovanta::testing
