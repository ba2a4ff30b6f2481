/*
 * Runs the edit commands over a generated store in a fake file system and checks the files, the
 * move list and the recorded cells. Desk joins the parts: marks, or else the marker's cell, choose
 * the clips, a MenuEdit call changes files through the moves, and CommandsWindow paints the
 * changes back onto the captions. The find dialog and the bulk paste are scripted, so a test sets
 * their answers before the command. Loops whose cases change files build a new Desk for each case,
 * as nothing is rolled back.
 */
#include "main_window/edit_commands.h"

#include <gtest/gtest.h>

#include <QMap>

#include "capture_paste/copy_into_session.h"
#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_rings.h"
#include "core/store/clipboard_slots.h"
#include "core/store/store_fixture.h"
#include "doubles/fake_platform.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/cell_selection.h"
#include "support/qt_printers.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using core::ColorRef;
using testing::kFolders;
using testing::sheetFolder;

// Grid positions 1..25 are the slots, the rest the sheet cells from 0.
constexpr int kSlotPositions = 25;
// Slot 0 is position 1 and slot 24 is position 25.
int slotPosition(int slot) {
    return slot + 1;
}
// Cell 0 is position 26 and cell 30 is position 56. Marker cells are set in positions, while
// CellRef counts from 0, so tests convert through these two helpers.
int cellPosition(int cell) {
    return kSlotPositions + 1 + cell;
}

// The main window as the commands see it: the moves' changes painted on the recorded cells, the
// search's steps and the ends of searches written down.
class CommandsWindow : public EditCommandsWindow {
public:
    // Keeps references only, so the three objects must outlive this window.
    CommandsWindow(testing::RecordingMainWindowPort& cells, core::ClipboardSlots& topRow, core::AppState& app)
        : cells_(cells), topRow_(topRow), app_(app) {}

    // The reverse of the two position helpers, with slots set apart by a base of 1000: position 3
    // gives 1002, position 56 gives 30.
    int PositionMap(int position) override {
        return position <= kSlotPositions ? kSlotBase + position - 1 : position - kSlotPositions - 1;
    }
    int CurrentClipKind() override { return clipKind; }
    int LastSlotIndex() override { return topRow_.row().lastSlotIndex; }
    // Fixed values that come back in the expected place of the delete question.
    core::TwipsPoint BackgroundOffset() override { return {690, 1230}; }
    std::array<int, 2> ScrollValues() override { return scroll; }
    void Redraw() override {}
    void PlayExclamation() override { ++exclamations; }
    void HideViewer() override {}
    void PutOwnClipboardMarker() override {}
    void ShowMoveResult(const core::MoveResult& result) override {
        // Paints for the sheet now shown, so the view's Sheet has to be right before a command
        // runs.
        core::showCellChanges(cells_, cells_, result.changes, app_.Views.CurrentView.Sheet);
        if (result.slotsReloaded) {
            // The row is read again before its captions are copied; the other way round the cells
            // would keep the old texts.
            topRow_.ReloadClipboardSlots();
            for (int slot = 0; slot < core::kSlotCount; ++slot)
                cells_.cell({CellGrid::ClipboardSlots, slot}).caption = topRow_.row().cells[slot].caption;
        }
        // Written down after the painting, so a move that failed partway still shows what it did
        // change.
        if (!result.ok()) failures << result.message();
    }
    void FollowSearch(const core::SearchEvent& event) override { events << event.kind; }
    // Notes the sheet alone; the scroll values handed over are dropped.
    void ReturnFromSearch(int sheet, std::array<int, 2>) override { returnedTo << sheet; }
    void StartTemporaryPreviewTimer() override { ++temporaryPreviews; }

    int clipKind = 0;
    std::array<int, 2> scroll{4, 1};
    int exclamations = 0;
    int temporaryPreviews = 0;
    QStringList failures;
    QList<core::SearchEventKind> events;
    QList<int> returnedTo;

private:
    static constexpr int kSlotBase = 1000;
    testing::RecordingMainWindowPort& cells_;
    core::ClipboardSlots& topRow_;
    core::AppState& app_;
};

class Finder : public FindDialog {
public:
    std::optional<QString> ShowFinderForm() override { return answer; }
    // Empty stands for a dialog closed without a text, which is also the state a new Desk starts
    // in.
    std::optional<QString> answer;
};

// A bulk paste that pastes every marked slot, as a completed walk does, and remembers them.
class BulkPaste : public BulkPasteRun {
public:
    capture_paste::BulkPasteResult PasteToTarget(int mode, const capture_paste::CellMarks& marks,
                                                 capture_paste::BulkPasteSettings&) override {
        modes << mode;
        capture_paste::BulkPasteResult result;
        // The outcome is whatever the test set, while the marked slots are reported as pasted in
        // every case. A test of a cancelled walk therefore shows that the outcome, and not the
        // list of pasted cells, decides about clearing.
        result.outcome = outcome;
        for (int slot = 0; slot < core::kSlotCount; ++slot)
            if (marks.marked(slot)) result.pastedCells << slot;
        pasted = result.pastedCells;
        return result;
    }
    capture_paste::BulkPasteOutcome outcome = capture_paste::BulkPasteOutcome::Completed;
    QList<int> modes;
    QList<int> pasted;
};

// A generated store of three sheets of eight clips and six slots, with the commands over it.
struct Desk : testing::LookFixture {
    Desk() {
        // Three sheets, eight clips on a sheet and six slots. The counts 8 and 6 return in the
        // tests below, so a change here changes what they expect.
        EXPECT_TRUE(
            testing::loadGeneratedStore(fs, kFolders.clips.clipDataFolder, testing::smallStore(3, 8, 6, 0)));
        fs.addFolder(kFolders.listIniFolder);
        // The store has to be in the file system before the rings, the slot row and the move list
        // are read from it.
        rings.FindRingPositions();
        topRow.ReloadClipboardSlots();
        moves.LoadMoveList();
        // The recorded cells start without the slots' texts, and the commands' effects are
        // compared through captions.
        for (int slot = 0; slot < core::kSlotCount; ++slot)
            window.cell({CellGrid::ClipboardSlots, slot}).caption = topRow.row().cells[slot].caption;
        showSheet(0);
        // With 1 a command without marks falls back on the marker's cell; with 2 it does nothing,
        // as a test below shows.
        app.Views.CurrentView.Keyboard = 1;
        // The delete question's expected place is reckoned from this corner.
        window.mainWindow.geometry = {3000, 2000, 9000, 6000};
    }
    // A copy would hold a commandsWindow whose references still point into the first Desk.
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // Sets the view's sheet and reloads the captions from the description files. Marks, back
    // colours and rectangles stay as they were, and a caption a test wrote by hand is overwritten.
    void showSheet(int sheet) {
        app.Views.CurrentView.Sheet = quint8(sheet);
        core::ClipFiles clipFiles(fs);
        for (int cell = 0; cell < core::kSheetCellCount; ++cell) {
            // ReadClipDescription also hands back a colour, which is not used here.
            qint32 colour = 0;
            window.cell({CellGrid::Sheet, cell}).caption =
                clipFiles.ReadClipDescription(core::cellFiles(sheetFolder(sheet), cell).description, colour);
        }
    }

    // Empty when the cell has no description file.
    std::optional<QByteArray> description(const QString& folder, int cell) {
        return fs.contents(core::cellFiles(folder, cell).description);
    }
    // A clip counts when its data file exists, whatever its description says.
    int clipsIn(const QString& folder) {
        int count = 0;
        for (int cell = 0; cell < core::kSheetCellCount; ++cell)
            count += fs.exists(core::cellFiles(folder, cell).data);
        return count;
    }
    int slotsUsed() {
        int count = 0;
        for (int slot = 0; slot < core::kSlotCount; ++slot)
            count += fs.exists(core::slotFiles(kFolders.clips.clipsFolder, slot).data);
        return count;
    }
    // A snapshot of the whole file system. Paths without contents get a marker text, so a folder
    // made or removed shows in a comparison as well as a changed file.
    QMap<QString, QByteArray> tree() {
        QMap<QString, QByteArray> files;
        for (const QString& path : fs.paths()) files[path] = fs.contents(path).value_or("<folder>");
        return files;
    }
    // The colour goes on before the mark, so it is the cell's own colour that the selection finds
    // when it marks the cell.
    void mark(CellRef cell, ColorRef colour) {
        window.cell(cell).backColor = colour;
        selection.ToggleMark(cell);
    }

    // The order of these members matters: each is built from ones above it, and edit, which takes
    // nearly all of them, comes last.
    testing::FakeFileSystem fs;
    testing::FakePlatform fake;
    core::AppState app;
    testing::RecordingMainWindowPort window;
    CellSelection selection{app, {window, window}};
    core::ClipRings rings{fs, kFolders.clips};
    core::ClipboardSlots topRow{fs, kFolders.clips.clipsFolder};
    core::ClipMoves moves{fs, kFolders, rings, topRow};
    core::SearchClips search{fs, kFolders};
    CommandsWindow commandsWindow{window, topRow, app};
    Finder finder;
    BulkPaste bulk;
    capture_paste::CopyIntoSession copyInto{env, app, fake.platform()};
    EditCommands edit{{app, selection, window, window, window, commandsWindow, moves, search, window, finder,
                       bulk, copyInto, messages}};
};

TEST(EditCommands, CutAndCopyFillTheCellCopyBufferWithEachCellsOwnColour) {
    struct Case {
        const char* what;
        bool cut;
        CellGrid grid;
        QList<int> marked;  // none: the marker's cell
        int markerCell;
        ColorRef cellColour;   // the marked cells' colour, or the marker cell's
        ColorRef shownColour;  // LastShownCell's own colour
        ColorRef expected;
    };
    // The expected colours follow the grid: pale yellow from a slot is held as white, while a
    // sheet cell keeps it, and other colours are kept in both. Without marks the colour comes from
    // LastShownCell, not from the cell: slot 4 shows kPreviewColour, but its saved 0x80C0FF is
    // what the move list gets.
    const Case cases[] = {
        {"marked slots, pale yellow", false, CellGrid::ClipboardSlots, {1, 3}, 0, kSlotYellow, 0, kWhite},
        {"marked slots, highlighted", true, CellGrid::ClipboardSlots, {0, 2}, 0, 0x80FFFF, 0, 0x80FFFF},
        {"the marker's slot in the preview colour",
         false,
         CellGrid::ClipboardSlots,
         {},
         4,
         kPreviewColour,
         0x80C0FF,
         0x80C0FF},
        {"the marker's slot, yellow under the preview colour",
         false,
         CellGrid::ClipboardSlots,
         {},
         4,
         kPreviewColour,
         kSlotYellow,
         kWhite},
        {"marked sheet cells keep yellow", false, CellGrid::Sheet, {2, 5}, 0, kSlotYellow, 0, kSlotYellow},
        {"the marker's sheet cell", true, CellGrid::Sheet, {}, 6, kPreviewColour, 0xFFC0C0, 0xFFC0C0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        const QList<int> cells = c.marked.isEmpty() ? QList<int>{c.markerCell} : c.marked;
        QStringList names;
        // Read before the command, since a cut empties the captions.
        for (const int cell : cells) names << d.window.cell({c.grid, cell}).caption;
        for (const int cell : c.marked) d.mark({c.grid, cell}, c.cellColour);
        if (c.marked.isEmpty()) {
            d.window.cell({c.grid, c.markerCell}).backColor = c.cellColour;
            d.selection.marks().LastShownCell.SavedBackColor = c.shownColour;
            // MarkerCell is a grid position, so slot 4 is stored as 5 and sheet cell 6 as 32.
            d.app.Views.CurrentView.MarkerCell =
                qint16(c.grid == CellGrid::Sheet ? cellPosition(c.markerCell) : slotPosition(c.markerCell));
        }

        c.cut ? d.edit.MenuEditCut() : d.edit.MenuEditCopy();

        // Stops the case on a wrong length, as the loop indexes both lists.
        ASSERT_EQ(d.moves.MoveList().size(), cells.size());
        for (int k = 0; k < cells.size(); ++k) {
            const core::MoveEntry& held = d.moves.MoveList()[k];
            EXPECT_EQ(ColorRef(held.BackColor), c.expected) << k;
            EXPECT_EQ(held.NameCell, cells[k]) << k;
            EXPECT_EQ(held.Name, names[k]) << k;
        }
        EXPECT_EQ(d.moves.cutPending(), c.cut);
        // Either command ends the selection it worked on.
        EXPECT_EQ(d.selection.MarkedCount(), 0);
        EXPECT_TRUE(d.app.SwallowKeyPress);
        if (c.cut && c.grid == CellGrid::Sheet) {
            EXPECT_FALSE(d.fs.exists(core::cellFiles(sheetFolder(0), cells[0]).data));
            EXPECT_TRUE(d.window.cell({c.grid, cells[0]}).caption.isEmpty());
        }
        if (c.cut && c.grid == CellGrid::ClipboardSlots) {
            // Cutting slots 0 and 2 leaves 6 - 2 = 4.
            EXPECT_EQ(d.slotsUsed(), 6 - int(cells.size()));
        }
        EXPECT_TRUE(d.commandsWindow.failures.isEmpty())
            << d.commandsWindow.failures.join(u'\n').toStdString();
    }
}

TEST(EditCommands, WithoutMarksCopyAndCutNeedTheArrowKeyMethod) {
    Desk d;
    // Cell 1 holds a clip, so it is the Keyboard value alone that keeps the commands from taking
    // it.
    d.app.Views.CurrentView.Keyboard = 2;
    d.app.Views.CurrentView.MarkerCell = qint16(cellPosition(1));
    const QMap<QString, QByteArray> before = d.tree();
    d.edit.MenuEditCopy();
    d.edit.MenuEditCut();
    EXPECT_TRUE(d.moves.MoveList().isEmpty());
    // Comparing the whole tree also catches a file written for an empty move list.
    EXPECT_EQ(d.tree(), before);
    EXPECT_FALSE(d.app.SwallowKeyPress);
}

TEST(EditCommands, SelectAllMarksTheGridOfTheLastClip) {
    struct Case {
        int clipKind;
        int grid;
        CellGrid cells;
        int count;
    };
    // One Desk serves both cases, since selecting changes no files.
    Desk d;
    for (const Case& c : {Case{1, capture_paste::kGridSlots, CellGrid::ClipboardSlots, 6},
                          Case{2, capture_paste::kGridSheet, CellGrid::Sheet, 8}}) {
        SCOPED_TRACE(c.clipKind);
        // Cell 20 lies beyond the sheet's eight clips, so Select All does not mark it again and a
        // mark left there could only be the old one.
        d.mark({CellGrid::Sheet, 20}, kWhite);  // an earlier selection ends
        d.commandsWindow.clipKind = c.clipKind;
        d.edit.MenuEditSelectAll();
        EXPECT_EQ(d.app.MarkedGrid, c.grid);
        EXPECT_EQ(d.selection.MarkedCount(), c.count);
        for (int cell = 0; cell < c.count; ++cell) EXPECT_TRUE(d.selection.IsMarked({c.cells, cell})) << cell;
        // The first cell after the last clip: slot 6 or sheet cell 8, both empty.
        EXPECT_FALSE(d.selection.IsMarked({c.cells, c.count}));
        EXPECT_FALSE(d.selection.IsMarked({CellGrid::Sheet, 20}));
        // Clears the marks so that the next case starts without any.
        d.selection.RestoreHighlightedCells();
    }
}

TEST(EditCommands, BulkPasteClearsExactlyTheSlotsUsedWhenItBegan) {
    using capture_paste::BulkPasteOutcome;
    struct Case {
        const char* what;
        int clearSlots;
        BulkPasteOutcome outcome;
        int slotsLeft;
    };
    const Case cases[] = {
        {"cleared after a completed walk", 1, BulkPasteOutcome::Completed, 0},
        {"kept without the choice", 0, BulkPasteOutcome::Completed, 6},
        {"kept after a cancelled walk", 1, BulkPasteOutcome::WalkCancelled, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        d.bulk.outcome = c.outcome;
        // Set through the settings object the command itself uses, so it has to be done before
        // MenuEditBulk2.
        d.edit.bulkPasteSettings().ClearSlots = c.clearSlots;
        // The generated store may already hold deleted clips, so only the difference counts.
        const int deletedBefore = d.clipsIn(kFolders.clips.deletedFolder);
        d.edit.MenuEditBulk2();
        EXPECT_EQ(d.bulk.modes, QList<int>{2});
        // No slot was marked beforehand; the command marks the six used ones itself and takes the
        // marks off again.
        EXPECT_EQ(d.bulk.pasted, (QList<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(d.slotsUsed(), c.slotsLeft);
        // Cleared slots turn up among the deleted clips: with 0 left the count grows by 6, with 6
        // left by 0.
        EXPECT_EQ(d.clipsIn(kFolders.clips.deletedFolder), deletedBefore + 6 - c.slotsLeft);
        EXPECT_EQ(d.selection.MarkedCount(), 0);
        EXPECT_EQ(d.app.DialogResult, 0);
    }
}

TEST(EditCommands, FindStartsOnTheShownSheetAndFindNextNeedsAText) {
    Desk d;
    // FindText has not been set yet, so no search step may happen.
    d.edit.MenuEditFindNext();
    EXPECT_TRUE(d.commandsWindow.events.isEmpty());

    // The text of a known cell, so the search has a hit at cell 3 of the shown sheet.
    const QString wanted = d.window.cell({CellGrid::Sheet, 3}).caption;
    d.finder.answer = wanted;
    // The search has to remember these as the vertical and horizontal scroll; they differ from the
    // defaults, so a forgotten one is noticed.
    d.commandsWindow.scroll = {7, 2};
    d.edit.MenuEditFind();
    ASSERT_FALSE(d.commandsWindow.events.isEmpty());
    EXPECT_EQ(d.commandsWindow.events.back(), core::SearchEventKind::Hit);
    EXPECT_EQ(d.app.FindText, wanted);
    const core::FindState& find = d.edit.findState();
    EXPECT_TRUE(find.Active);
    EXPECT_EQ(find.StartSheet, 0);
    EXPECT_EQ(find.VScrollPos, 7);
    EXPECT_EQ(find.HScrollPos, 2);
    // One past the hit in cell 3, so Find Next does not find the same clip again.
    EXPECT_EQ(find.NextCell, 4);
    EXPECT_EQ(d.commandsWindow.temporaryPreviews, 1);
    EXPECT_EQ(d.app.Views.CurrentView.Viewer, 2);

    // A second Find that is closed without a text ends the running search and takes no step.
    d.finder.answer.reset();
    d.commandsWindow.events.clear();
    d.edit.MenuEditFind();
    EXPECT_FALSE(d.edit.findState().Active);
    EXPECT_TRUE(d.commandsWindow.events.isEmpty());
}

TEST(EditCommands, PasteOnlyOntoAnEmptyCellOfAKeptSheet) {
    struct Case {
        const char* what;
        int sheet;
        int position;
        bool pasted;
    };
    const Case cases[] = {
        {"a slot", 0, slotPosition(2), false},
        {"a filled cell", 0, cellPosition(3), false},
        {"the deleted-clips sheet", core::kDeletedSheet, cellPosition(30), false},
        {"the history sheet", core::kHistorySheet, cellPosition(30), false},
        {"an empty cell", 0, cellPosition(30), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk d;
        d.mark({CellGrid::Sheet, 1}, kWhite);
        // A copy leaves the source clip in place, so its caption can still be compared after the
        // paste.
        d.edit.MenuEditCopy();
        const std::optional<QByteArray> copied = d.description(sheetFolder(0), 1);
        // The sheet is changed after the copy, so the clip always comes from sheet 0 whichever
        // sheet is the target.
        d.showSheet(c.sheet);
        d.app.Views.CurrentView.MarkerCell = qint16(c.position);
        // Taken after the copy, so that what the copy itself wrote is not counted against the
        // paste.
        const QMap<QString, QByteArray> before = d.tree();
        d.edit.MenuEditPaste();
        if (!c.pasted) {
            EXPECT_EQ(d.tree(), before);
            continue;
        }
        // Byte for byte the same description as the source had when it was copied.
        EXPECT_EQ(d.description(sheetFolder(0), 30), copied);
        EXPECT_EQ(d.window.cell({CellGrid::Sheet, 30}).caption, d.window.cell({CellGrid::Sheet, 1}).caption);
    }
}

TEST(EditCommands, ACaptureAfterACutKeepsTheCutClipsAmongTheDeleted) {
    for (const bool noRecycle : {false, true}) {
        SCOPED_TRACE(noRecycle);
        Desk d;
        d.app.Settings.Record.NoRecycle = noRecycle ? 1 : 0;
        const QString deleted = kFolders.clips.deletedFolder;
        const int deletedBefore = d.clipsIn(deleted);
        // Read before the cut takes the files out of the sheet; they later identify the clips.
        const QList<std::optional<QByteArray>> cut{d.description(sheetFolder(0), 1),
                                                   d.description(sheetFolder(0), 2)};
        d.mark({CellGrid::Sheet, 1}, kWhite);
        d.mark({CellGrid::Sheet, 2}, kWhite);
        d.edit.MenuEditCut();
        ASSERT_TRUE(d.moves.cutPending());

        // Taking slot 0 into the move list replaces the pending cut, which settles what becomes of
        // the two cut clips.
        d.edit.LoadMoves(0);
        EXPECT_FALSE(d.moves.cutPending());
        ASSERT_EQ(d.moves.MoveList().size(), 1);
        EXPECT_EQ(d.moves.MoveList()[0].Name, d.window.cell({CellGrid::ClipboardSlots, 0}).caption);
        EXPECT_EQ(ColorRef(d.moves.MoveList()[0].BackColor), kWhite);
        // Without recycling the cut clips are not added; otherwise both are.
        EXPECT_EQ(d.clipsIn(deleted), deletedBefore + (noRecycle ? 0 : 2));
        if (noRecycle) continue;
        QList<std::optional<QByteArray>> kept;
        // The clips are looked for by contents in every cell, so the test does not depend on where
        // they are put. Cells without a description are passed over.
        for (int cell = 0; cell < core::kSheetCellCount; ++cell)
            if (const auto found = d.description(deleted, cell); found && cut.contains(found)) kept << found;
        EXPECT_EQ(kept.size(), 2);
    }
}

TEST(EditCommands, TheDeleteQuestionStandsByWhatItDeletes) {
    Desk d;
    d.app.Settings.Record.NoRecycle = 1;
    const core::TwipsBox main = d.window.mainWindow.geometry;
    const core::TwipsBox cellRect{2280, 600, 2280, 300};
    // The store has no clip in cell 70; the caption set below is what makes the cell count as
    // filled.
    d.window.cell({CellGrid::Sheet, 70}).rect = cellRect;
    d.window.cell({CellGrid::Sheet, 70}).caption = QStringLiteral("a clip");

    d.mark({CellGrid::ClipboardSlots, 1}, kSlotYellow);
    d.mark({CellGrid::ClipboardSlots, 2}, kSlotYellow);
    d.edit.MenuEditDelete();  // answered No: nothing changes
    EXPECT_EQ(d.slotsUsed(), 6);
    // A No leaves the two slots marked, and the next delete would ask about them instead of the
    // marker's cell.
    d.selection.RestoreHighlightedCells();

    d.app.Views.CurrentView.MarkerCell = qint16(cellPosition(70));
    d.edit.MenuEditDelete();

    d.showSheet(core::kDeletedSheet);  // nothing is deleted there, and nothing asked
    // showSheet has just overwritten the caption, and an empty cell would leave the question out
    // for the wrong reason.
    d.window.cell({CellGrid::Sheet, 70}).caption = QStringLiteral("a clip");
    d.edit.MenuEditDelete();

    testing::CallLog expected;
    // Marked slots get a fixed place by the window's corner: (3000 + 180, 2000 + 600) = (3180,
    // 2600).
    expected.add("ShowConfDelForm", deleteQuestion(2), core::TwipsPoint{main.Left + 180, main.Top + 600});
    // For a sheet cell the background offset and the cell's own corner are added, then six cell
    // heights downwards: 3000 + 690 + 2280 = 5970 and 2000 + 1230 + 600 + 1800 = 5630.
    expected.add("ShowConfDelForm", deleteQuestion(1),
                 core::TwipsPoint{main.Left + 690 + 2280, main.Top + 1230 + 600 + 6 * 300});
    std::vector<std::string> asked;
    // The port logs other calls too; only those whose text begins with the question's name are
    // kept.
    for (const std::string& call : d.window.log.calls())
        if (call.rfind("ShowConfDelForm", 0) == 0) asked.push_back(call);
    // Equal lists also show that the third delete asked nothing.
    EXPECT_EQ(asked, expected.calls());
    // One sound for each of the two questions.
    EXPECT_EQ(d.commandsWindow.exclamations, 2);
    EXPECT_EQ(deleteQuestion(1), QStringLiteral("Permanently delete this clip?"));
    EXPECT_EQ(deleteQuestion(3), QStringLiteral("Permanently delete these 3 clips?"));
}

TEST(SearchHitScroll, BringsTheCellIntoSight) {
    struct Case {
        int position;
        std::array<int, 2> scroll;
        std::array<int, 2> expected;
    };
    // Positions run down columns of 62, and a scroll value is the number of rows or columns passed
    // over. Position 40 is row 40: a scroll of 21 shows rows 22 to 41. For the last cell a scroll
    // of 42 shows rows 43 to 62, the end of the column, and 6 shows the last three of nine
    // columns. Scrolling back puts the cell first: row 3 needs a scroll of 2.
    const Case cases[] = {
        {1, {0, 0}, {0, 0}},             // in sight
        {40, {0, 0}, {21, 0}},           // below: down until its row is inside
        {3, {10, 2}, {2, 0}},            // above and left
        {62 * 8 + 62, {0, 0}, {42, 6}},  // the last cell, with 20 rows and 3 columns in sight
    };
    for (const Case& c : cases) {
        EXPECT_EQ(searchHitScroll(c.position, c.scroll, 20, 3), c.expected) << c.position;
    }
}

}  // namespace
}  // namespace ovanta::main_window
