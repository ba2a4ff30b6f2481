/*
 * Runs the split, join, date stamp and save commands of CellMenuWork against doubles for the
 * files, clipboard, dialogs, sounds and main window. The fixture puts clips into the fake file
 * system, a command works on them, and the test reads the outcome from the clipboard, the written
 * files, the captured texts and the dialogs' log. The settings in the application state are
 * shared: a test sets them, the scripted split dialog writes to them and the commands follow them.
 * Answers for dialogs must be set before the command that asks for them.
 */
#include "app/cell_menu_work.h"

#include <gtest/gtest.h>

#include "capture_paste/marked_cells.h"
#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/shared_codes.h"
#include "core/session/sounds.h"
#include "core/store/app_state.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "core/store/numbered_names.h"
#include "doubles/fake_clipboard.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_dialogs.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_message_box.h"
#include "doubles/fake_sound.h"
#include "doubles/recording_main_window_port.h"
#include "doubles/recording_menus_options_port.h"

namespace ovanta::app {
namespace {

using core::CellGrid;
using core::CellRef;

// The dialogs answered by the test: what each was asked, and OK unless told otherwise.
class ScriptedDialogs : public CellMenuDialogs {
public:
    bool splitOk = true;
    bool joinOk = true;
    int splitSeparator = 0;  // put into the settings on OK, as the dialog saves it
    // Dereferenced without a check when a split is confirmed, so it has to be set first; the
    // fixture's SetUp points it at the application's settings.
    core::SettingsRecord* record = nullptr;
    // One entry per dialog or owner request, in order. Comparing the whole list also catches a
    // dialog that was opened once too often.
    QStringList asked;
    core::ClipFileSet dateStampFiles;

    bool ShowSplitOptions(bool forColumn) override {
        asked << (forColumn ? QStringLiteral("split column") : QStringLiteral("split"));
        // Cancelling leaves the stored separator as it was.
        if (splitOk) record->SplitSeparator = quint8(splitSeparator);
        return splitOk;
    }
    bool ShowJoinOptions(int grid) override {
        asked << QStringLiteral("join %1").arg(grid);
        return joinOk;
    }
    void ShowDateStamp(const core::ClipFileSet& files, int cell) override {
        asked << QStringLiteral("date stamp %1").arg(cell);
        dateStampFiles = files;
    }
    QWidget* SaveDialogOwner(bool forColumn) override {
        asked << (forColumn ? QStringLiteral("save column") : QStringLiteral("save"));
        // No widget exists here to own the save dialog; the log entry is what the tests look at.
        return nullptr;
    }
};

class CellMenuWorkTest : public ::testing::Test {
protected:
    const QString kColumn = QStringLiteral("/d/ClipData/Lists/2L5/");

    // The folders are derived from the application state, so the data folders and the sheet are
    // set before sheetFoldersFor is called. filesOf relies on the result.
    void SetUp() override {
        app.DataFolder = QStringLiteral("/d");
        app.ClipDataFolder = QStringLiteral("/d/ClipData");
        app.Views.CurrentView.Sheet = 2;
        folders = core::sheetFoldersFor(core::storeRootsFor(app), 2);
        files.addFolder(folders.ClipsFolder);
        files.addFolder(folders.SheetFolder);
        files.addFolder(QStringLiteral("/out"));
        dialogs.record = &app.Settings.Record;
        // The watch starts out enabled, so a test can see that a command turns it off and puts it
        // back.
        window.enabledTimers.insert(core::MainWindowTimer::ClipboardWatch);
    }

    // Maps a cell to its data and description files. A column cell resolves to kColumn whatever
    // column the window has open; a cell that is neither in the column nor a slot is taken as a
    // sheet cell.
    core::ClipFileSet filesOf(CellRef cell) const {
        if (cell.grid == CellGrid::FloatingColumn) return core::cellFiles(kColumn, cell.index);
        return cell.grid == CellGrid::ClipboardSlots ? core::slotFiles(folders.ClipsFolder, cell.index)
                                                     : core::cellFiles(folders.SheetFolder, cell.index);
    }

    // Stores a clip the way the commands find it: its text in the data file, its name in the
    // description file, and the same name as the window's caption. The two names can be set apart
    // afterwards by changing the caption.
    void addText(CellRef cell, const QString& text, const QString& name) {
        const core::ClipFileSet set = filesOf(cell);
        files.addFile(set.data, core::textClipData(core::unicodeTextContent(text)));
        files.addFile(set.description, core::textClipDescription(text.left(20), u"Editor", name, 0));
        window.cell(cell).caption = name;
    }

    // Keeps the count in step with the flags. The numbers must be distinct and not yet marked,
    // since a repeated cell would be counted twice.
    void mark(std::initializer_list<int> cells) {
        for (const int cell : cells) {
            marks.Mark[std::size_t(cell)].Marked = true;
            ++marks.MarkedCount;
        }
    }

    // Requests count from 0 over the whole test, cancelled ones included; the request must already
    // have been made.
    QString proposed(int request) const { return fileDialogs.saveRequests().at(request).proposedPath; }

    core::AppState app;
    core::SheetFolders folders;
    testing::FakeFileSystem files;
    testing::FakeClipboard clipboard;
    testing::FakeClock clock;
    testing::FakeFileDialogs fileDialogs;
    testing::FakeMessageBox messages;
    testing::FakeSound sound;
    core::Sounds sounds{sound, QStringLiteral("/p")};
    testing::RecordingMainWindowPort window;
    testing::RecordingMenusOptionsPort menus;
    core::NumberedNames names;
    capture_paste::CellMarks marks;
    ScriptedDialogs dialogs;
    QStringList captured;
    // By default a capture notes the text then on the clipboard, so the list shows what was
    // offered and in which order.
    std::function<void()> onCapture = [this] { captured << core::PasteUnicodeText(clipboard); };
    // Declared last because its initialiser uses the members above, which are built in order of
    // declaration. The capture goes through a lambda that looks up onCapture at each call, so a
    // test may replace it after this object is built. The one window double fills three places.
    CellMenuWork work{{app, files, clipboard, clock, fileDialogs, messages, sounds, window, window, menus,
                       names, marks, dialogs, [this] { onCapture(); }, window}};
};

TEST_F(CellMenuWorkTest, SplitCapturesEachPieceQuietlyWithTheWatcherOff) {
    const CellRef cell{CellGrid::Sheet, 7};
    addText(cell, QStringLiteral("red;green;blue"), QStringLiteral("Colours"));
    app.Settings.Record.SoundOnCapture = -1;
    dialogs.splitSeparator = 6;  // semicolon
    // Both start at the opposite of what is expected, so the checks fail if no capture ever runs.
    bool watcherDuringSplit = true;
    qint16 soundDuringSplit = -1;
    onCapture = [&] {
        watcherDuringSplit = window.enabledTimers.contains(core::MainWindowTimer::ClipboardWatch);
        soundDuringSplit = app.Settings.Record.SoundOnCapture;
        captured << core::PasteUnicodeText(clipboard);
    };

    const core::ClipFileSet set = filesOf(cell);
    // The result is the number of pieces: "red;green;blue" gives 3, one capture for each.
    EXPECT_EQ(work.SplitClip(set.data, set.description), 3);
    EXPECT_EQ(captured, (QStringList{"red", "green", "blue"}));
    EXPECT_FALSE(watcherDuringSplit);
    EXPECT_EQ(soundDuringSplit, 0);
    // The old value itself must come back, here -1, and not merely some value that turns the sound
    // on.
    EXPECT_EQ(app.Settings.Record.SoundOnCapture, -1);
    EXPECT_TRUE(window.enabledTimers.contains(core::MainWindowTimer::ClipboardWatch));
    EXPECT_TRUE(sound.played().last().endsWith(QStringLiteral("ping.wav")));

    // Cancelled: nothing is read or captured.
    captured.clear();
    dialogs.splitOk = false;
    // A cancelled split returns 0, though the dialog was asked: the log ends with two entries.
    EXPECT_EQ(work.SplitClip(set.data, set.description), 0);
    EXPECT_TRUE(captured.isEmpty());
    EXPECT_EQ(dialogs.asked, (QStringList{"split", "split"}));
}

TEST_F(CellMenuWorkTest, JoinPutsTheMarkedClipsOfTheGridOnTheClipboard) {
    struct Case {
        CellGrid grid;
        int expectedGrid;
    };
    window.OpenFloatingColumn(kColumn, QStringLiteral("2L5.ini"), QStringLiteral("Phrases"));
    for (const Case& c :
         {Case{CellGrid::ClipboardSlots, 1}, Case{CellGrid::Sheet, 2}, Case{CellGrid::FloatingColumn, 3}}) {
        // Clears the flags and the count together. Without it the second round would mark cells 1
        // and 3 again and count 4.
        marks = {};
        dialogs.asked.clear();
        addText({c.grid, 1}, QStringLiteral("one\r\n"), QStringLiteral("a"));
        addText({c.grid, 3}, QStringLiteral("three"), QStringLiteral("b"));
        addText({c.grid, 4}, QStringLiteral("unmarked"), QStringLiteral("c"));
        mark({1, 3});
        app.Settings.Record.JoinSplitOptions.JoinSeparator = 0;  // comma
        // Filled beforehand, so that finding it empty after the join proves the join cleared it.
        app.LastCapturedText = QStringLiteral("one");

        EXPECT_EQ(work.JoinClips(c.grid), capture_paste::JoinResult::Joined);
        EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("join %1").arg(c.expectedGrid)});
        // The line break at the end of "one" is gone before the comma is added, and the unmarked
        // cell 4 stays out.
        EXPECT_EQ(core::PasteUnicodeText(clipboard), QStringLiteral("one,three"));
        EXPECT_TRUE(app.LastCapturedText.isEmpty());
        EXPECT_TRUE(window.enabledTimers.contains(core::MainWindowTimer::ClipboardWatch));
    }

    // Cancelled: the clipboard keeps what it held.
    addText({CellGrid::Sheet, 1}, QStringLiteral("changed"), QStringLiteral("a"));
    // Cells 1 and 3 are still marked from the last round, so the cancel alone stops the join. Had
    // it run, "changed" would show up on the clipboard.
    dialogs.joinOk = false;
    EXPECT_EQ(work.JoinClips(CellGrid::Sheet), capture_paste::JoinResult::Cancelled);
    EXPECT_EQ(core::PasteUnicodeText(clipboard), QStringLiteral("one,three"));
}

TEST_F(CellMenuWorkTest, DateStampOpensForTheSheetCellsFiles) {
    work.ShowDateStamp({CellGrid::Sheet, 12});
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("date stamp 12")});
    EXPECT_EQ(dialogs.dateStampFiles, core::cellFiles(folders.SheetFolder, 12));

    // A cell of the open floating column: the column's folder.
    const QString column = QStringLiteral("/d/ClipData/Lists/2L9");
    // Sets the window's fields directly and gives the folder without the final slash that kColumn
    // has.
    window.floatingColumnOpen = true;
    window.floatingColumnFolder = column;
    work.ShowDateStamp({CellGrid::FloatingColumn, 4});
    EXPECT_EQ(dialogs.dateStampFiles, core::cellFiles(column, 4));
}

TEST_F(CellMenuWorkTest, DateStampOfAColumnCellOpensForTheColumnsFiles) {
    window.OpenFloatingColumn(kColumn, QStringLiteral("2L5.ini"), QStringLiteral("Phrases"));
    work.ShowDateStamp({CellGrid::FloatingColumn, 12});
    // The same cell number as in the sheet test above, so the folder is what tells the two results
    // apart.
    EXPECT_EQ(dialogs.dateStampFiles, core::cellFiles(kColumn, 12));
}

TEST_F(CellMenuWorkTest, SaveAsOfAColumnCellSavesTheColumnsClipUnderItsName) {
    window.OpenFloatingColumn(kColumn, QStringLiteral("2L5.ini"), QStringLiteral("Phrases"));
    addText({CellGrid::Sheet, 5}, QStringLiteral("sheet text"), QStringLiteral("Sheet clip"));
    const CellRef cell{CellGrid::FloatingColumn, 5};
    addText(cell, QStringLiteral("column text"), QStringLiteral("Column clip"));
    // With the caption empty, the proposed name can come only from the column's description file.
    window.cell(cell).caption.clear();         // the main window shows no column cells
    app.Settings.Record.SaveAsSuggestion = 2;  // the clip's name

    fileDialogs.scriptSaves({QStringLiteral("/out/saved.txt")});
    EXPECT_EQ(work.SaveClipAsFile(cell, false).status, core::SaveStatus::Saved);
    // Sheet cell 5 holds other text under the same number, so reading from the wrong grid would
    // show here.
    EXPECT_EQ(files.contents(QStringLiteral("/out/saved.txt")), QByteArray("column text"));
    EXPECT_TRUE(proposed(0).contains(QStringLiteral("Column clip"))) << proposed(0).toStdString();
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("save column")});
}

TEST_F(CellMenuWorkTest, TheSplitOfAColumnClipAsksOverTheColumn) {
    window.OpenFloatingColumn(kColumn, QStringLiteral("2L5.ini"), QStringLiteral("Phrases"));
    const CellRef cell{CellGrid::FloatingColumn, 3};
    addText(cell, QStringLiteral("a;b"), QStringLiteral("Pair"));
    dialogs.splitSeparator = 6;  // semicolon
    const core::ClipFileSet set = filesOf(cell);
    // SplitClip gets two paths and no grid. With the column open and the paths in its folder, the
    // column form of the dialog is expected.
    EXPECT_EQ(work.SplitClip(set.data, set.description), 2);
    EXPECT_EQ(captured, (QStringList{"a", "b"}));
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("split column")});
}

TEST_F(CellMenuWorkTest, SaveAsNumbersItsFilesUntilTheNumberingRestarts) {
    const CellRef cell{CellGrid::Sheet, 5};
    addText(cell, QStringLiteral("Dear Sir"), QStringLiteral("Letter"));
    app.Settings.Record.SaveAsSuggestion = 1;  // the last name with the next number

    fileDialogs.scriptSaves({QStringLiteral("/out/Note 001.txt"), QStringLiteral("/out/Note 002.txt")});
    EXPECT_EQ(work.SaveClipAsFile(cell, false).status, core::SaveStatus::Saved);
    EXPECT_EQ(work.SaveClipAsFile(cell, false).status, core::SaveStatus::Saved);
    EXPECT_EQ(files.contents(QStringLiteral("/out/Note 001.txt")), QByteArray("Dear Sir"));
    // The second proposal follows the file just saved: same folder, same stem, 001 raised to 002
    // with its leading zeros kept.
    EXPECT_EQ(proposed(1), QStringLiteral("/out/Note 002.txt"));

    // The right button's restart: the next proposal no longer follows the last file.
    work.RestartSaveAsNumbering();
    fileDialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(work.SaveClipAsFile(cell, false).status, core::SaveStatus::Cancelled);
    EXPECT_FALSE(proposed(2).contains(QStringLiteral("Note")));
    // Cancelling a single save leaves the result at 0, unlike the bulk save in the next test.
    EXPECT_EQ(app.DialogResult, 0);
}

TEST_F(CellMenuWorkTest, BulkSaveStopsWithDialogResult76WhenCancelledOrFailed) {
    for (const int slot : {0, 1, 2})
        addText({CellGrid::ClipboardSlots, slot}, QStringLiteral("clip %1").arg(slot),
                QStringLiteral("Clip %1").arg(slot));
    // The first file's dialog names the folder; the others follow it unasked.
    fileDialogs.scriptSaves({QStringLiteral("/out/Run 001.txt")});
    // The last argument is true for the first file of a run, which asks for a path, and false for
    // those that follow.
    EXPECT_EQ(work.SaveClipAsDefaultType({CellGrid::ClipboardSlots, 0}, true).status,
              core::SaveStatus::Saved);
    EXPECT_EQ(work.SaveClipAsDefaultType({CellGrid::ClipboardSlots, 1}, false).status,
              core::SaveStatus::Saved);
    // Still one request after two saves: the second file took its folder and number from "Run 001"
    // without a dialog.
    EXPECT_EQ(fileDialogs.saveRequests().size(), 1);
    EXPECT_EQ(files.contents(QStringLiteral("/out/Run 002.txt")), QByteArray("clip 1"));
    EXPECT_EQ(app.DialogResult, 0);

    // A cancelled first dialog stops the run.
    fileDialogs.scriptSaves({std::nullopt});
    EXPECT_EQ(work.SaveClipAsDefaultType({CellGrid::ClipboardSlots, 2}, true).status,
              core::SaveStatus::Cancelled);
    // The code tells whoever runs the bulk save to stop, so the remaining clips aren't tried.
    EXPECT_EQ(app.DialogResult, core::dialog_result::kBulkSaveStopped);
}

}  // namespace
}  // namespace ovanta::app
