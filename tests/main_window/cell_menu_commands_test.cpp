/*
 * Runs the cell menu's commands over a store in memory and checks the calls they make, the files
 * and captions they leave and the shared state. The fixture, the recording host, the selection and
 * the commands work on one AppState, so a flag that a double sets there is seen by the command
 * under test. A test sets the place, fills captions, files and marks as it needs, runs a command
 * on a cell and compares the logs. Two tests send a command's outcome on through a ClickRoad, to
 * show a paste mode that holds for one click and is then put back.
 */
#include "main_window/cell_menu_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/formats/floating_column_ini.h"
#include "core/formats/shared_codes.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/store_folders.h"
#include "doubles/call_log.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_sound.h"
#include "doubles/recording_cell_paste.h"
#include "doubles/recording_graphics_editor_port.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_picture_browser_port.h"
#include "doubles/recording_protection_port.h"
#include "doubles/recording_text_editor_port.h"
#include "main_window/cell_selection.h"
#include "main_window/click_road.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::call;
using testing::CallLog;
using Calls = std::vector<std::string>;

// Back colour that makes an empty cell the sheet's end bar in the cut test; the cell has no
// caption or file to tell it by.
constexpr core::ColorRef kBlack = 0;

// The windows and parts behind the commands, each call logged.
class RecordingHost : public CellMenuHost {
public:
    // One log for the different requests, so a test can check their order against each other and
    // not just that they came.
    CallLog log;
    // What DeleteSelection reports. The sheet's Delete closes the gap for exactly 1, so the
    // default stands for the plain single deletion.
    int deletedCount = 1;
    // Lets a test take files, captions and marks away in the middle of a command, at the point
    // where the cut happens.
    std::function<void(CellRef, bool)> onCutOrCopy;
    QList<int> stopSavingAt;  // bulk saves that leave DialogResult 76
    // Not owned. SaveClipAsDefaultType and ShowFFOptionsForm use it without a null check, so it
    // must be set before a command runs; the fixture's constructor does this.
    core::AppState* state = nullptr;
    // The answer ShowRecolor gives back. A test that runs HighlightRename sets it first, because
    // the dialog's double returns at once.
    RecolorAnswer recolor;

    void SplitClip(const QString& clip, const QString& thumb) override { log.add("SplitClip", clip, thumb); }
    void JoinClips(CellGrid grid) override { log.add("JoinClips", grid); }
    void PasteToTarget(int how) override { log.add("PasteToTarget", how); }
    void ClearClipboardSlots(int slot) override { log.add("ClearClipboardSlots", slot); }
    void CutOrCopy(CellRef cell, bool cut) override {
        log.add("CutOrCopy", cell, cut);
        // An empty std::function throws when called, so tests that set no hook rely on this check.
        if (onCutOrCopy) onCutOrCopy(cell, cut);
    }
    void PasteSelection(CellRef cell) override { log.add("PasteSelection", cell); }
    int DeleteSelection(CellRef cell) override {
        log.add("DeleteSelection", cell);
        return deletedCount;
    }
    void FindRingPositions() override { log.add("FindRingPositions"); }
    void SortSelectedClips() override { log.add("SortSelectedClips"); }
    void InsertBlank(int cell) override { log.add("InsertBlank", cell); }
    void RemoveBlank(int cell) override { log.add("RemoveBlank", cell); }
    void InsertColumnBlank(int cell) override { log.add("InsertColumnBlank", cell); }
    void CopyListColumn() override { log.add("CopyListColumn"); }
    void PasteListColumn() override { log.add("PasteListColumn"); }
    void SortColumnClips() override { log.add("SortColumnClips"); }
    void ReloadList() override { log.add("ReloadList"); }
    bool RefreshTopRowCells() override {
        log.add("RefreshTopRowCells");
        return true;
    }
    void SaveSettings() override { log.add("SaveSettings"); }
    void SaveView() override { log.add("SaveView"); }
    void SaveClipAsFile(CellRef cell, bool askType) override { log.add("SaveClipAsFile", cell, askType); }
    void SaveClipAsDefaultType(CellRef cell, bool first) override {
        log.add("SaveClipAsDefaultType", cell, first);
        // The answer is left in the shared state during the save itself, so the command finds it
        // right after the call. With stopSavingAt {5}, cell 4 passes and cell 5 stops the run.
        if (stopSavingAt.contains(cell.index)) state->DialogResult = core::dialog_result::kBulkSaveStopped;
    }
    void RestartSaveAsNumbering() override { log.add("RestartSaveAsNumbering"); }
    std::optional<RenameOutcome> ShowRename(const RenameTarget& target, core::TwipsPoint topLeft) override {
        log.add("ShowRename", target.Cell, target.NewFloatingColumn, topLeft);
        return std::nullopt;
    }
    RecolorAnswer ShowRecolor(core::TwipsPoint topLeft) override {
        log.add("ShowRecolor", topLeft);
        return recolor;
    }
    int ShowTextOrGraphic() override {
        log.add("ShowTextOrGraphic");
        return 1;
    }
    // Logs the DialogResult found on entry, since the command has put it back to 0 by the time a
    // test can look. The follow-up test expects 37 here and 0 afterwards.
    void ShowFFOptionsForm() override { log.add("ShowFFOptionsForm", state->DialogResult); }
    void ShowDateStamp(CellRef cell) override { log.add("ShowDateStamp", cell); }
    void ShowMessage(const QString& text) override { log.add("ShowMessage", text); }
    void PlayExclamation() override { log.add("PlayExclamation"); }
    // Kept out of the log, so tests that compare whole call lists do not depend on how often a
    // command repaints.
    void Redraw() override {}
};

// The commands over a store in memory: the data folder "/data", the history sheet shown.
class CellMenuCommandsTest : public ::testing::Test {
protected:
    // The data folders must be set before showSheet, which derives the sheet's folders from them;
    // in the other order the place would hold paths built from the state's default folders.
    CellMenuCommandsTest() {
        state.DataFolder = QStringLiteral("/data/");
        state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
        host.state = &state;
        showSheet(0);
    }

    // Starts from a new CellMenuPlace, so a clip id or column set earlier is dropped. Tests that
    // want to keep the rest of the place copy commands.place(), change the copy and set it again.
    void showSheet(int sheet) {
        CellMenuPlace place;
        place.sheet = {sheet, core::sheetFoldersFor(core::storeRootsFor(state), sheet)};
        place.lastSlotIndex = 4;
        commands.setPlace(place);
    }
    // Worked out from the current place at each call, so the result follows showSheet, while a
    // copy taken before a change of sheet keeps the old paths.
    core::StoreFolders folders() const {
        return core::StoreFolders::from(core::storeRootsFor(state), commands.place().sheet.folders);
    }
    QString sheetFolder() const { return commands.place().sheet.folders.SheetFolder; }
    static CellRef sheetCell(int k) { return {CellGrid::Sheet, k}; }
    // Sets the caption alone. A test that needs the clip on disk as well adds the files itself.
    void fill(int k, const QString& caption) { windows.cell(sheetCell(k)).caption = caption; }

    MenuOutcome run(CellRef cell, const char* command) { return commands.Run(cell, QLatin1String(command)); }

    // The order of these members matters: C++ initialises them from top to bottom, and selection
    // and commands are given the state and the doubles, so both must stay below everything they
    // are built from.
    core::AppState state;
    testing::FakeFileSystem files;
    testing::FakeSound sound;
    testing::RecordingCellPaste paste;
    testing::RecordingMainWindowPort windows;
    testing::RecordingTextEditorPort editor;
    testing::RecordingGraphicsEditorPort graphics;
    testing::RecordingPictureBrowserPort pictures;
    testing::RecordingProtectionPort protection;
    RecordingHost host;
    // One recorder plays both ports the selection needs, and four of those the commands need, so a
    // colour or caption changed through one port is seen through the others.
    CellSelection selection{state, {windows, windows}};
    CellMenuCommands commands{{state, files, sound, paste, selection, windows, windows, windows, windows, editor,
                               graphics, pictures, protection, host}};
};

// Two kinds of command are told apart. The variants call the paste engine at once and answer Done;
// the typed keys and plain text paste nothing here, set a mode and answer PasteRoad, so the click
// does the paste. PasteInProperCase gives PasteVariant with 3 and leaves both modes at 0, while
// PasteAndTypeTab gives no call and mode 16.
TEST_F(CellMenuCommandsTest, TheTextVariantsPasteAtOnceAndTheTypedKeysGoOnWithTheClick) {
    struct Case {
        const char* command;
        MenuOutcome outcome;
        Calls pasted;  // what the paste engine was asked at once
        int specialMode;
        int plainMode;
    };
    const QString clip = core::cellFiles(sheetFolder(), 7).data;
    const QString thumb = core::cellFiles(sheetFolder(), 7).description;
    // The expected single call for a variant, on the files of cell 7. The click road passes the
    // same modes 1 to 5 to PasteVariant.
    const auto variant = [&](int mode) { return Calls{call("PasteVariant", mode, clip, thumb)}; };
    // The last two rows hold the rule for an empty or unknown command: it answers Done, so the
    // click ends, and changes neither mode.
    const Case cases[] = {
        {menu_command::PasteInUpperCase, MenuOutcome::Done, variant(1), 0, 0},
        {menu_command::PasteInLowerCase, MenuOutcome::Done, variant(2), 0, 0},
        {menu_command::PasteInProperCase, MenuOutcome::Done, variant(3), 0, 0},
        {menu_command::PasteToDosWindow, MenuOutcome::Done, variant(4), 0, 0},
        {menu_command::PasteToHtmlEditor, MenuOutcome::Done, variant(5), 0, 0},
        {menu_command::PastePlainText, MenuOutcome::PasteRoad, {}, 0, 1},
        {menu_command::PasteAndTypeDown, MenuOutcome::PasteRoad, {}, 13, 0},
        {menu_command::PasteAndTypeEnter, MenuOutcome::PasteRoad, {}, 14, 0},
        {menu_command::PasteAndTypeEnterTwice, MenuOutcome::PasteRoad, {}, 15, 0},
        {menu_command::PasteAndTypeTab, MenuOutcome::PasteRoad, {}, 16, 0},
        {menu_command::PasteAndTypeSpace, MenuOutcome::PasteRoad, {}, 17, 0},
        {"", MenuOutcome::Done, {}, 0, 0},
        {"no such command", MenuOutcome::Done, {}, 0, 0},
    };
    for (const Case& c : cases) {
        paste.log.clear();
        // The modes stay set after a PasteRoad command, so they are reset for each row. Otherwise
        // the 17 of PasteAndTypeSpace would still stand in the empty command's row, which expects
        // 0.
        state.PasteSpecialMode = 0;
        state.PastePlainMode = 0;
        EXPECT_EQ(run(sheetCell(7), c.command), c.outcome) << c.command;
        EXPECT_EQ(paste.log.calls(), c.pasted) << c.command;
        EXPECT_EQ(state.PasteSpecialMode, c.specialMode) << c.command;
        EXPECT_EQ(state.PastePlainMode, c.plainMode) << c.command;
    }
}

// The click road's window with the menu's answer carried out by the commands.
class MenuClickWindow : public ClickWindow {
public:
    // Held by reference, so the commands must outlive this window. In the tests they belong to the
    // fixture and the window is a local.
    CellMenuCommands& commands;
    QString answer;
    explicit MenuClickWindow(CellMenuCommands& c) : commands(c) {}

    // With a caption on each cell and a file for each path, the click road takes the cell for a
    // filled one and goes on to the paste.
    QString CellCaption(CellRef) override { return QStringLiteral("Name"); }
    int CellPosition(CellRef cell) override { return cell.index; }
    bool FileExists(const QString&) override { return true; }
    bool BothMouseButtonsDown() override { return false; }
    void SelectCell(CellRef) override {}
    void HideMacroText() override {}
    void StopTips() override {}
    void ShowCellTip(CellRef, const QString&) override {}
    void PlaceMarker() override {}
    // True sends the click on to the paste, in the mode the command has just left in the shared
    // state; Done gives false and ends the click at the menu.
    bool ContextMenu(CellRef cell, int, int) override {
        return commands.Run(cell, answer) == MenuOutcome::PasteRoad;
    }
    int MarkedCount() override { return 0; }
    bool IsMarked(CellRef) override { return false; }
    void EndSelection() override {}
    void DeleteSlotsQuietly(int) override {}
    void SetWatcherEnabled(bool) override {}
    void Minimize() override {}
    bool IsMinimized() override { return false; }
    void HideViewer() override {}
    bool PreviewShowsPicture() override { return false; }
    bool IsFloatingColumnOpen() override { return false; }
    QString OpenFloatingColumnFolder() override { return {}; }
    void EnsureFolder(const QString&) override {}
    void CloseFloatingColumn() override {}
    void OpenFloatingColumn(const QString&, const QString&, const QString&) override {}
    void Redraw() override {}
    // Loaded, but with no text and no kind, so the clip is neither a special one nor a floating
    // column and the paste mode decides what happens.
    ShownClip ReadShownClip(CellRef cell, const QString&, const QString&) override {
        ShownClip shown;
        shown.loaded = true;
        shown.cell = cell;
        return shown;
    }
};

// Shows the one-click mode against a standing one. The menu command changes PasteSpecialMode from
// 1 to 16, the road pastes and sends the tab, and the 1 must stand again afterwards, or later
// clicks would go on typing tabs.
TEST_F(CellMenuCommandsTest, PasteAndTypeTabPastesThenSendsTabAndTheStandingModeIsBack) {
    core::SettingsState settings;
    core::ViewRecord view;
    QString pickedClip, pickedThumb;
    MenuClickWindow window(commands);
    window.answer = QLatin1String(menu_command::PasteAndTypeTab);
    // The road gets the same fields of state that the commands write. That is how the 16 set
    // inside ContextMenu reaches the paste step, and how the road can put the earlier value back.
    ClickRoad road{{state.DialogResult, state.MarkedGrid, state.PasteSpecialMode, state.PastePlainMode,
                    state.PasteIntoTarget, state.InvertMinimize, state.ClipText, state.ResultText, pickedClip,
                    pickedThumb, state.CtrlClickInverted},
                   window, paste, settings, view};
    // The same sheet folder as in the commands' place, so the road and the commands mean the same
    // files by cell 7.
    road.setPlaces({sheetFolder(), QString(), QString(), 0});
    state.PasteSpecialMode = 1;  // the Paste menu's upper case stands

    // No press comes first: the release alone opens the menu and, on its answer, goes on to the
    // paste.
    road.sheetCellReleased(7, mouse::Right, 0);

    const QString clip = core::cellFiles(sheetFolder(), 7).data;
    const QString thumb = core::cellFiles(sheetFolder(), 7).description;
    // The key comes last, after the clip is used. Had mode 1 still been in force, a PasteVariant
    // call would stand here in place of UseClip and the key.
    EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", clip, thumb), call("UseClip", clip, thumb),
                                        call("SendKeystrokes", QStringLiteral("{TAB}"))}));
    EXPECT_EQ(state.PasteSpecialMode, 1);
}

TEST_F(CellMenuCommandsTest, FiveMarkedCellsHighlightedWithARootAreNumberedInIndexOrder) {
    // The indices have gaps, so the number in a name can be told from the cell's index: cell 40 is
    // the fourth mark and becomes "R 004".
    const QList<int> marked{2, 3, 8, 40, 41};
    for (const int k : marked) {
        fill(k, QStringLiteral("old %1").arg(k));
        // The old name and colour stand in the description file as well as in the window. The
        // command has to change both places, and the text and source beside them must come through
        // as they were.
        files.addFile(core::joinPath(sheetFolder(), core::cellFileName(k, core::ClipPart::Description)),
                      core::textClipDescription(u"text", u"source", QStringLiteral("old %1").arg(k), 0x80FF80));
        selection.Mark(sheetCell(k));
    }
    host.recolor = {0, QStringLiteral("R")};

    // Run on cell 3, the second of the marks, which must still become "R 002": the numbering
    // starts at the lowest marked index and not at the clicked cell.
    run(sheetCell(3), menu_command::HighlightRename);

    for (int i = 0; i < marked.size(); ++i) {
        // Pads the number with zeros to three digits, so i = 0 gives "R 001".
        const QString name = QStringLiteral("R %1").arg(i + 1, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(files.contents(core::joinPath(sheetFolder(), core::cellFileName(marked[i], core::ClipPart::Description))),
                  core::textClipDescription(u"text", u"source", name, 0xFFFFFF))
            << name.toStdString();
        EXPECT_EQ(windows.cell(sheetCell(marked[i])).caption, name);
    }
    EXPECT_EQ(selection.MarkedCount(), 0);
    // ResultText is shared with the click road, which takes a loaded clip's text from it, so the
    // rename must leave nothing there.
    EXPECT_TRUE(state.ResultText.isEmpty());
}

// A cut of cells 1 and 3 from the history sheet: clips at 0, 2 and 5, the end bar at 4, and
// cell 5 carries a floating column.
TEST_F(CellMenuCommandsTest, ACutFromTheHistoryClosesTheGapsWithTheEndBarAndTheColumn) {
    showSheet(core::kHistorySheet);
    // Taken after showSheet, because folders() reads the place that is set at that moment.
    const core::StoreFolders f = folders();
    for (const int k : {0, 1, 2, 3, 5}) {
        fill(k, QStringLiteral("clip %1").arg(k));
        // The content names the cell the clip started in, so "desc 5" found in cell 3 later proves
        // which clip moved there.
        files.addFile(core::cellFiles(sheetFolder(), k).data, "data " + QByteArray::number(k));
        files.addFile(core::cellFiles(sheetFolder(), k).description, "desc " + QByteArray::number(k));
    }
    // Cell 4 gets neither caption nor files, so closing the gaps has to move the bar by its
    // colour.
    windows.cell(sheetCell(4)).backColor = kBlack;
    files.addFile(f.columnFolder(core::kHistorySheet, 5) + QStringLiteral("/Group.0"), "column");
    // This inner file carries the owning cell's number in its name, so it must be renamed to
    // 99L3.ini when the clip moves to cell 3, while Group.0 keeps its name.
    files.addFile(f.columnFolder(core::kHistorySheet, 5) + QStringLiteral("/99L5.ini"), "inner window");
    files.addFile(f.columnIniFile(core::kHistorySheet, 5), "window");
    selection.Mark(sheetCell(1));
    selection.Mark(sheetCell(3));
    host.onCutOrCopy = [&](CellRef, bool) {
        // The cell copy buffer takes the marked clips away and ends the marks.
        for (const int k : {1, 3}) {
            files.removeFile(core::cellFiles(sheetFolder(), k).data);
            files.removeFile(core::cellFiles(sheetFolder(), k).description);
            windows.cell(sheetCell(k)).caption.clear();
        }
        // The marks are gone when CutOrCopy returns, so closing the gaps cannot rely on asking the
        // selection afterwards which cells were cut.
        selection.RestoreHighlightedCells();
    };

    run(sheetCell(1), menu_command::Cut);

    EXPECT_EQ(host.log.calls().front(), call("CutOrCopy", sheetCell(1), true));
    // What follows moves up by the number of cut cells before it: clip 2 goes by one to cell 1,
    // the bar by two from 4 to 2, and clip 5 by two to cell 3.
    const QList<QString> captions{"clip 0", "clip 2", "", "clip 5", "", ""};
    for (int k = 0; k < captions.size(); ++k) EXPECT_EQ(windows.cell(sheetCell(k)).caption, captions[k]) << k;
    EXPECT_EQ(windows.cell(sheetCell(2)).backColor, kBlack);
    // The bar's old cell must get the sheet colour back, or the sheet would show two end bars.
    EXPECT_EQ(windows.cell(sheetCell(4)).backColor, core::kSheetColor);
    EXPECT_EQ(files.contents(core::cellFiles(sheetFolder(), 1).description), "desc 2");
    EXPECT_EQ(files.contents(core::cellFiles(sheetFolder(), 3).description), "desc 5");
    EXPECT_FALSE(files.exists(core::cellFiles(sheetFolder(), 5).data));
    EXPECT_EQ(files.contents(f.columnFolder(core::kHistorySheet, 3) + QStringLiteral("/Group.0")), "column");
    EXPECT_EQ(files.contents(f.columnFolder(core::kHistorySheet, 3) + QStringLiteral("/99L3.ini")), "inner window");
    EXPECT_EQ(files.contents(f.columnIniFile(core::kHistorySheet, 3)), "window");
    // The folder itself must go, not just its files; one left behind would still be named for cell
    // 5, which no longer holds the column.
    EXPECT_FALSE(files.hasFolder(f.columnFolder(core::kHistorySheet, 5)));
    // The gaps are closed without a single file copy, so clips and columns are moved.
    EXPECT_EQ(files.callCount(testing::FileOp::Copy), 0);
    // The ring positions are looked up last, when the clips are in their final cells.
    EXPECT_EQ(host.log.calls().back(), "FindRingPositions()");
}

// The file, the captions and the marks are checked for each way through the question. A refusal
// must leave file and captions alone, yet it has to end without marks just as a deletion does.
TEST_F(CellMenuCommandsTest, ClearingTheHistoryEmptiesItOrLeavesItAsItWasAndNoMarksStay) {
    struct Case {
        const char* name;
        bool skipQuestion;
        bool answer;
        bool cleared;
    };
    const Case cases[] = {
        {"without the question", true, false, true},
        {"answered Delete", false, true, true},
        {"answered No", false, false, false},
    };
    for (const Case& c : cases) {
        // Everything is set up again for each row, since a cleared row has taken the file and the
        // captions away.
        showSheet(core::kHistorySheet);
        const core::ClipFileSet clip = core::cellFiles(sheetFolder(), 3);
        files.addFile(clip.data, "data");
        fill(3, QStringLiteral("clip"));
        // Cell 8 has a caption and no file, yet the question counts it: cells 3 and 8 make "these
        // 2 clips".
        fill(8, QStringLiteral("clip"));
        state.Settings.Record.SkipDeleteConfirm = c.skipQuestion ? 1 : 0;
        // An answer is queued just for the rows that ask. One queued for the first row would be
        // left over and answer the next row's question.
        if (!c.skipQuestion) windows.confDelFormAnswers.push(c.answer);
        windows.log.clear();

        run(sheetCell(3), menu_command::ClearHistorySheet);

        EXPECT_EQ(windows.log.count("ShowConfDelForm"), c.skipQuestion ? 0 : 1) << c.name;
        if (!c.skipQuestion) {
            // Looks for the one call among the others, so the test depends on the question's text
            // and position and not on what else the command asks of the window.
            EXPECT_NE(std::find(windows.log.calls().begin(), windows.log.calls().end(),
                                call("ShowConfDelForm", QStringLiteral("Permanently delete these 2 clips?"),
                                     core::TwipsPoint{0, 1000})),
                      windows.log.calls().end())
                << c.name;
        }
        EXPECT_EQ(files.exists(clip.data), !c.cleared) << c.name;
        EXPECT_EQ(windows.cell(sheetCell(8)).caption.isEmpty(), c.cleared) << c.name;
        EXPECT_EQ(selection.MarkedCount(), 0) << c.name;
    }
}

// The count that DeleteSelection returns decides. With 1 the empty cell 9 is closed up as the last
// step; with 2 the gaps stay; with 0 nothing was deleted, so closing up would hit a cell that was
// not emptied.
TEST_F(CellMenuCommandsTest, OnlyASingleDeletionClosesItsGap) {
    struct Case {
        int deleted;
        bool closes;
    };
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        host.log.clear();
        host.deletedCount = c.deleted;
        run(sheetCell(9), menu_command::Delete);
        EXPECT_EQ(host.log.calls().front(), call("DeleteSelection", sheetCell(9))) << c.deleted;
        EXPECT_EQ(host.log.count("RemoveBlank"), c.closes ? 1 : 0) << c.deleted;
        if (c.closes) EXPECT_EQ(host.log.calls().back(), call("RemoveBlank", 9));
    }
}

TEST_F(CellMenuCommandsTest, SwitchClipboardOrderReversesTheUsedSlotsOnce) {
    // The two fields hold -1 for on and 0 for off. When they agree, the switch turns both to 0:
    // the view is saved, the top row is refreshed, then the settings are saved.
    state.Views.CurrentView.LatestFirst = -1;
    state.Settings.Record.StoredLatestFirst = -1;
    run({CellGrid::ClipboardSlots, 9}, menu_command::SwitchClipboardOrder);
    EXPECT_EQ(host.log.calls(), (Calls{"SaveView()", "RefreshTopRowCells()", "SaveSettings()"}));
    EXPECT_EQ(state.Views.CurrentView.LatestFirst, 0);
    EXPECT_EQ(state.Settings.Record.StoredLatestFirst, 0);

    // A view whose order already differs from the stored one only takes the order back.
    host.log.clear();
    // The first run left the stored order at 0, so -1 in the view makes the two differ. Then the
    // view alone is saved, with no refresh and no saving of settings.
    state.Views.CurrentView.LatestFirst = -1;
    run({CellGrid::ClipboardSlots, 9}, menu_command::SwitchClipboardOrder);
    EXPECT_EQ(host.log.calls(), (Calls{"SaveView()"}));
}

TEST_F(CellMenuCommandsTest, SaveAsWithTheRightButtonStartsItsNumberingAgain) {
    // The request code is good for one command: the first Save As restarts the numbering and sets
    // the code to 0, and the second, on the same cell, goes straight to the save.
    state.RequestCode = core::request_code::kSaveAsRestart;
    run(sheetCell(6), menu_command::SaveAs);
    EXPECT_EQ(host.log.calls(), (Calls{"RestartSaveAsNumbering()", call("SaveClipAsFile", sheetCell(6), false)}));
    EXPECT_EQ(state.RequestCode, 0);

    host.log.clear();
    run(sheetCell(6), menu_command::SaveAs);
    EXPECT_EQ(host.log.calls(), (Calls{call("SaveClipAsFile", sheetCell(6), false)}));
}

// With marks, Save As goes through the cells in index order, and the flag is true for the first
// one alone. Cell 5 reports the stop, so cell 7 is not asked for, and the answer is cleared so
// that no later command takes it for its own.
TEST_F(CellMenuCommandsTest, ABulkSaveAsStopsWhereAClipWasNotSaved) {
    for (const int k : {4, 5, 7}) {
        fill(k, QStringLiteral("c"));
        selection.Mark(sheetCell(k));
    }
    // Set here and checked at the end: the bulk run must leave this setting as it found it, even
    // when it stops halfway.
    state.Settings.Record.SaveAsSuggestion = 0;
    host.stopSavingAt = {5};
    run(sheetCell(4), menu_command::SaveAs);
    EXPECT_EQ(host.log.calls(), (Calls{call("SaveClipAsDefaultType", sheetCell(4), true),
                                       call("SaveClipAsDefaultType", sheetCell(5), false)}));
    EXPECT_EQ(state.DialogResult, 0);
    EXPECT_EQ(state.Settings.Record.SaveAsSuggestion, 0);
}

TEST_F(CellMenuCommandsTest, UseForFFButtonActionStoresTheShownClipAsTheFollowUp) {
    // setPlace replaces the whole place, so the copy keeps the sheet's folders while the clip id
    // is changed.
    CellMenuPlace place = commands.place();
    place.clipId = QStringLiteral(" B 7");
    commands.setPlace(place);
    run(sheetCell(7), menu_command::UseForFFButtonAction);
    // The id is stored in four bytes without its blanks and filled up at the end: " B 7" becomes
    // B, 7, blank, blank.
    const core::FixedBytes<4> expected{'B', '7', ' ', ' '};
    EXPECT_EQ(state.Settings.Record.FFFollowUpClip, expected);
    EXPECT_EQ(state.Settings.Record.FFFollowUp, 5);
    EXPECT_EQ(state.Views.CurrentView.BFF, -1);
    // Settings and view are both saved before the options form opens. The form is told why it
    // opens through DialogResult, which is 37 while it is called.
    EXPECT_EQ(host.log.calls(), (Calls{"SaveSettings()", "SaveView()", call("ShowFFOptionsForm", 37)}));
    EXPECT_EQ(state.DialogResult, 0);
}

TEST_F(CellMenuCommandsTest, EditOnATextClipOpensTheEditorOnTheSelectedClip) {
    run(sheetCell(12), menu_command::Edit);
    EXPECT_EQ(editor.log.calls(), (Calls{call("ShowEditClip", sheetCell(12), false, false, false)}));

    // A second edit while the editor is open is refused and the editor comes forward.
    editor.log.clear();
    // Another grid and another cell are used, and the edit is still refused: an open editor is
    // what counts, not which clip it holds. Clearing the log above does not close the recorder's
    // editor.
    run({CellGrid::ClipboardSlots, 2}, menu_command::Edit);
    EXPECT_EQ(host.log.calls().back(), call("ShowMessage", QStringLiteral("Please save or cancel the current edit first")));
    EXPECT_EQ(editor.log.count("ShowEditClip"), 0);
    EXPECT_EQ(editor.log.count("ReturnToEditor"), 1);
}

// The column "0L7" of sheet 0 with clips in cells 3, 5 and 9.
class ColumnMenuCommandsTest : public CellMenuCommandsTest {
protected:
    // The base constructor has already set a place for sheet 0; this one adds the column to a copy
    // of it, so the sheet's folders stay valid.
    ColumnMenuCommandsTest() {
        CellMenuPlace place = commands.place();
        place.columnFolder = kColumn;
        // Both lists have an entry for each column cell, so a command can read any index. An empty
        // caption means an empty cell, which leaves 3, 5 and 9 as the filled ones.
        place.columnCaptions = QStringList(core::kColumnCells, QString());
        place.columnColors = QList<core::ColorRef>(core::kColumnCells, core::kWhite);
        for (const int k : {3, 5, 9}) place.columnCaptions[k] = QStringLiteral("Clip %1").arg(k);
        commands.setPlace(place);
    }
    static CellRef columnCell(int k) { return {CellGrid::FloatingColumn, k}; }

    // Initialised before the constructor's body runs, which copies it into the place.
    const QString kColumn = QStringLiteral("/data/Clip_Data/Lists/0L7/");
};

// In a column, Delete reloads the list and calls no RemoveBlank, though the host reports one
// deleted clip, which on a sheet would close the gap. SplitClip must get the files of the column's
// folder and not the sheet's. The last three commands do nothing in a column, so their rows expect
// an empty log.
TEST_F(ColumnMenuCommandsTest, TheVerbsWorkOnTheColumnAndADeletionLeavesItsGap) {
    struct Case {
        const char* command;
        Calls host;
    };
    const core::ClipFileSet five = core::cellFiles(kColumn, 5);
    const Case cases[] = {
        {menu_command::Delete, {call("DeleteSelection", columnCell(5)), call("ReloadList")}},
        {menu_command::InsertBlankCell, {call("InsertColumnBlank", 5)}},
        {menu_command::Paste, {call("PasteSelection", columnCell(5))}},
        {menu_command::Cut, {call("CutOrCopy", columnCell(5), true), call("ReloadList")}},
        {menu_command::Copy, {call("CutOrCopy", columnCell(5), false), call("ReloadList")}},
        {menu_command::SortAToZ, {call("SortColumnClips")}},
        {menu_command::CopyColumn, {call("CopyListColumn")}},
        {menu_command::PasteColumn, {call("PasteListColumn")}},
        {menu_command::SplitClip, {call("SplitClip", five.data, five.description)}},
        {menu_command::Combine, {call("JoinClips", CellGrid::FloatingColumn)}},
        {menu_command::NewDateTimeClip, {call("ShowDateStamp", columnCell(5))}},
        {menu_command::UseForFFButtonAction, {}},
        {menu_command::SelectColumn, {}},
        {menu_command::NewFloatingColumn, {}},
    };
    for (const Case& c : cases) {
        host.log.clear();
        run(columnCell(5), c.command);
        EXPECT_EQ(host.log.calls(), c.host) << c.command;
        // Nothing is left for the column's next click to trip over.
        EXPECT_EQ(state.DialogResult, 0) << c.command;
    }
}

// With NoRecycle at 1 the question comes before the deletion: "no" ends the command without
// touching the clips and "yes" lets it through. The log is not cleared in between, so the counts 0
// and 1 run over both commands.
TEST_F(ColumnMenuCommandsTest, DeletingAsksFirstOnlyWhenDeletedClipsGoForGood) {
    state.Settings.Record.NoRecycle = 1;
    windows.confDelFormAnswers.push(false);
    run(columnCell(5), menu_command::Delete);
    EXPECT_EQ(host.log.count("DeleteSelection"), 0);
    windows.confDelFormAnswers.push(true);
    run(columnCell(5), menu_command::Delete);
    EXPECT_EQ(host.log.count("DeleteSelection"), 1);
    EXPECT_EQ(host.log.count("RemoveBlank"), 0);
}

TEST_F(ColumnMenuCommandsTest, SelectAllMarksTheFilledCellsOfTheColumn) {
    // Run on cell 0, which is empty, to show that the clicked cell does not matter and gets no
    // mark itself.
    run(columnCell(0), menu_command::SelectAll);
    EXPECT_EQ(state.MarkedGrid, int(CellGrid::FloatingColumn));
    QList<int> marked;
    // Goes through the whole column, so a mark on an empty cell would show up in the list as well.
    for (int k = 0; k < core::kColumnCells; ++k)
        if (selection.IsMarked(columnCell(k))) marked.append(k);
    EXPECT_EQ(marked, (QList<int>{3, 5, 9}));
}

// The commands work from the clicked cell's grid: both editors get a column cell, and the browser
// gets the column's folder together with the source that says so.
TEST_F(ColumnMenuCommandsTest, NewClipsAndTheBrowserAreTheColumns) {
    run(columnCell(4), menu_command::NewTextClip);
    EXPECT_EQ(editor.log.calls(), (Calls{call("ShowEditClip", columnCell(4), false, false, false)}));
    run(columnCell(4), menu_command::NewGraphicClip);
    EXPECT_EQ(graphics.log.calls(), (Calls{call("ShowEditPic", columnCell(4))}));
    run(columnCell(9), menu_command::ViewInPictureBrowser);
    EXPECT_EQ(pictures.log.calls().back(),
              call("ShowSheetBrowser", 9, kColumn, core::SheetBrowserSource::FloatingColumn));
}

// Here no mode stands beforehand, so after the right click the mode must be 0 again. The left
// click that follows proves it by pasting the clip without a tab.
TEST_F(ColumnMenuCommandsTest, PasteAndTypeTabIsForOneClickOnly) {
    core::SettingsState settings;
    core::ViewRecord view;
    QString pickedClip, pickedThumb;
    MenuClickWindow window(commands);
    window.answer = QLatin1String(menu_command::PasteAndTypeTab);
    ClickRoad road{{state.DialogResult, state.MarkedGrid, state.PasteSpecialMode, state.PastePlainMode,
                    state.PasteIntoTarget, state.InvertMinimize, state.ClipText, state.ResultText, pickedClip,
                    pickedThumb, state.CtrlClickInverted},
                   window, paste, settings, view};
    // The column's folder stands first, where the sheet's folder goes otherwise;
    // columnCellReleased takes cell 5's files from it.
    road.setPlaces({kColumn, QString(), QString(), 0});
    const QString clip = core::cellFiles(kColumn, 5).data;
    const QString thumb = core::cellFiles(kColumn, 5).description;

    road.columnCellReleased(5, mouse::Right, 0);
    EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", clip, thumb), call("UseClip", clip, thumb),
                                        call("SendKeystrokes", QStringLiteral("{TAB}"))}));
    EXPECT_EQ(state.PasteSpecialMode, 0);

    paste.log.clear();
    road.columnCellReleased(5, mouse::Left, 0);
    EXPECT_EQ(paste.log.calls(), (Calls{call("LoadClipText", clip, thumb), call("UseClip", clip, thumb)}));
}

}  // namespace
}  // namespace ovanta::main_window
