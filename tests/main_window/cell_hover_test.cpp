/*
 * Drives the cell hover, and the finger pointers that lead into it, with pointer moves over fake
 * files, a fake clock and recording windows. A test puts a clip's caption, colour and files in
 * place, sends moves, and then reads the outcome from the port's cells and log, the window's own
 * log and last shown clip, and the selection's marks. The port's cells are the shared state: the
 * window reads colours and captions from them and the selection paints into them. Clips must
 * therefore be set up before the move that should find them. Several checks compare a whole log or
 * its last entry, so the order of the hover's calls is tested as well as their presence.
 */
#include "main_window/cell_hover.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/look/tip_timer.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_paths.h"
#include "core/store/cloud_sync.h"
#include "core/store/picture_encoding.h"
#include "doubles/call_log.h"
#include "doubles/fake_clock.h"
#include "doubles/fake_file_system.h"
#include "doubles/fake_process_control.h"
#include "doubles/recording_main_window_port.h"
#include "main_window/cell_selection.h"
#include "main_window/click_road.h"
#include "main_window/finger_pointers.h"
#include "main_window/shown_clip.h"

namespace ovanta::main_window {
namespace {

using core::CellGrid;
using core::CellRef;
using testing::call;

// Each folder is used twice, in the settings given to the hover and in the paths where the fixture
// puts clip files. Both uses must name the same folder, or the hover looks where no file was
// placed.
const QString kSheetFolder = QStringLiteral("/data/Group0/");
const QString kClipsFolder = QStringLiteral("/data/Clips/");

// The window side of the hover: its cells are the recording port's, so that the marks painted
// through the port are the colours the hover reads.
class FakeHoverWindow : public HoverWindow {
public:
    explicit FakeHoverWindow(testing::RecordingMainWindowPort& cells) : cells_(cells) {}

    // Separate from the port's log, so a test can order calls within one log but not between the
    // two.
    testing::CallLog log;
    ShownClip shown;
    QString picked;
    // The answer IsKeyHeld gives for whatever key code is asked, so setting it makes every key
    // look held.
    bool hKey = false;

    QString CellCaption(CellRef cell) override { return cells_.cell(cell).caption; }
    void SetCellCaption(CellRef cell, const QString& caption) override {
        cells_.cell(cell).caption = caption;
    }
    // Returns the caption uncut, so tests can compare captions in full.
    QString FitCellCaption(const QString& caption) override { return caption; }
    core::ColorRef CellBackColor(CellRef cell) const override { return cells_.cell(cell).backColor; }
    void SetCellBackColor(CellRef cell, core::ColorRef color) override {
        cells_.cell(cell).backColor = color;
    }
    // Logs the cell but drops the tip text, so only the fact of the request can be checked.
    void RequestCellTip(CellRef cell, const QString&) override { log.add("RequestCellTip", cell); }
    QString HotKeyCaption(int cell) override { return QStringLiteral("K%1").arg(cell); }
    bool IsKeyHeld(int) override { return hKey; }
    void BeginCellDrag(CellRef cell, bool sweep) override { log.add("BeginCellDrag", cell, sweep); }
    void SetDragTimerEnabled(bool enabled) override { log.add("SetDragTimerEnabled", enabled); }
    // Two different numbers, so that a drag recording them in the wrong order fails the
    // DragStartScroll check.
    std::array<int, 2> DragScrollValues() override { return {3, 1}; }
    // Left out of the log here, as is Redraw, so neither can displace the PlaceCellButtons or
    // BeginCellDrag entry that tests expect last. The column's window overrides this one to log
    // it.
    void HideCellButtons() override {}
    void PlaceCellButtons(CellRef cell, bool text) override { log.add("PlaceCellButtons", cell, text); }
    void ShowImageLibraryMissing() override { log.add("ShowImageLibraryMissing"); }
    void Redraw() override {}
    // Keeps only the latest clip. A test that expects nothing to be shown reads the untouched
    // default, for example loaded being false.
    void ShowClip(const ShownClip& clip) override { shown = clip; }
    QString PickedClipFile() override { return picked; }
    bool ShortcutListShown() override { return false; }

private:
    // Not owned: the port has to outlive the window, which holds in the fixture because the port
    // is declared first.
    testing::RecordingMainWindowPort& cells_;
};

// The 64 by 48 size is what the picture test looks for afterwards. JPEG changes pixel values, so
// size is the dependable thing to compare, not colour.
QByteArray jpegThumbnail() {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Member order matters here. C++ initialises members in the order of declaration, and selection,
// window, cloud and hover take earlier members in their constructors, so moving one of them above
// what it uses would hand it an object that is not yet constructed.
struct HoverFixture {
    core::AppState state;
    testing::FakeFileSystem files;
    testing::FakeClock clock;
    testing::RecordingMainWindowPort port;
    CellSelection selection{state, {port, port}};
    FakeHoverWindow window{port};
    testing::FakeProcessControl processes;
    core::CloudSync cloud{processes, state, state.Settings};
    CellHover hover{state, files, clock, port, window, selection, cloud};
    // Not given to the hover. The finger tests pass it to their TipTimer and read the resulting
    // tip text back from it.
    core::TipRequest tip;

    HoverFixture() {
        HoverSettings settings;
        settings.sheetFolder = kSheetFolder;
        settings.clipsFolder = kClipsFolder;
        settings.lastSlotIndex = 2;
        hover.setSettings(settings);
        // Slots start in the slot colour while sheet cells keep the port's own default. A later
        // textClip call replaces it with the clip's colour, white unless one is given.
        for (int slot = 0; slot < core::kSlotCount; ++slot)
            port.cell({CellGrid::ClipboardSlots, slot}).backColor = core::kSlotColor;
    }
    // Sets up a complete text clip: caption and colour on the port's cell, then the data file and
    // the description. Name and colour go into both the cell and the description so that the two
    // agree. The description carries at most the first 100 characters of the text, and its source,
    // "Editor 10:00", is what the search tests match with "editor".
    void textClip(CellRef cell, const QString& name, const QString& text, qint32 colour = 0xFFFFFF) {
        port.cell(cell).caption = name;
        port.cell(cell).backColor = colour;
        const core::ClipFileSet set = fileSet(cell);
        files.addFile(set.data, core::textClipData(core::unicodeTextContent(text)));
        files.addFile(set.description,
                      core::textClipDescription(text.left(100), u"Editor 10:00", name, colour));
    }
    // Takes sheet cells and slots only. Any grid other than the sheet is given a slot path, so
    // column cells must not come through here; their fixture builds paths from its own folder.
    static core::ClipFileSet fileSet(CellRef cell) {
        return cell.grid == CellGrid::Sheet ? core::cellFiles(kSheetFolder, cell.index)
                                            : core::slotFiles(kClipsFolder, cell.index);
    }
    // Sends one pointer move to the hover's entry point for the cell's grid. Anything that is not
    // the sheet goes to SlotMoved; column cells have their own helper because they also need a
    // window and a folder. The defaults mean no button, no modifier and the point (0, 0).
    void move(CellRef cell, int button = 0, int shift = 0, QPointF point = {}) {
        cell.grid == CellGrid::Sheet ? hover.SheetCellMoved(cell.index, button, shift, point)
                                     : hover.SlotMoved(cell.index, button, shift, point);
    }
};

TEST(CellHover, ATextClipIsShownOnceAndAPressFindsItRead) {
    HoverFixture f;
    const CellRef cell{CellGrid::Sheet, 5};
    f.textClip(cell, "Five", "the fifth clip", 0x80FF80);
    f.move(cell);
    EXPECT_EQ(f.window.shown.ClipText, QStringLiteral("the fifth clip"));
    EXPECT_TRUE(f.window.shown.ShownClipHasText);
    EXPECT_EQ(f.window.shown.cell, cell);
    EXPECT_EQ(f.port.log.count("SetPreviewText"), 2);  // emptied for the picture attempt, then the text
    EXPECT_EQ(f.port.log.calls().back(), call("SetPreviewText", QStringLiteral("the fifth clip")));
    EXPECT_EQ(f.port.cell(cell).backColor, kPreviewColor);
    // The cell now wears the preview colour, so the mark is where its own colour survives until
    // the pointer leaves and it is painted back.
    EXPECT_EQ(f.selection.marks().LastShownCell.SavedBackColor, 0x80FF80);
    EXPECT_EQ(f.window.log.count("PlaceCellButtons"), 1);

    // Moving on inside the cell costs no file access and shows nothing new.
    f.files.clearCalls();
    f.port.log.clear();
    f.move(cell, 0, 0, {300, 40});
    EXPECT_TRUE(f.files.calls().isEmpty());
    // The caption counts from one while the index counts from zero: index 5 is shown as "A 6".
    // Comparing the whole log also proves that no preview call was repeated.
    EXPECT_EQ(f.port.log.calls(),
              (std::vector<std::string>{call("SetClipNumberCaption", QStringLiteral("A 6"))}));

    // The next cell gives the previous one its colour back.
    f.textClip({CellGrid::Sheet, 6}, "Six", "six");
    f.move({CellGrid::Sheet, 6});
    EXPECT_EQ(f.port.cell(cell).backColor, 0x80FF80);
}

TEST(CellHover, APictureClipShowsItsThumbnailAndSource) {
    HoverFixture f;
    const CellRef cell{CellGrid::Sheet, 2};
    f.port.cell(cell).caption = QStringLiteral("Picture");
    const core::ClipFileSet set = HoverFixture::fileSet(cell);
    // Forty bytes of 'x' are no picture, so the 64 by 48 picture found below can only have come
    // from the JPEG at the start of the description.
    f.files.addFile(set.data, QByteArray(40, 'x'));
    f.files.addFile(set.description,
                    jpegThumbnail() + core::longTrailer(u"Paint 09:00", u"Picture", 0xFFFFFF));
    f.move(cell);
    EXPECT_TRUE(f.window.shown.ShownClipHasPicture);
    EXPECT_EQ(f.hover.shownPicture().size(), QSize(64, 48));
    EXPECT_EQ(f.port.log.count("SetPreviewPicture"), 2);  // the last clip's picture hidden first
    // Searched for anywhere in the log, because the source line is set after the picture and is
    // the last call.
    EXPECT_NE(std::find(f.port.log.calls().begin(), f.port.log.calls().end(),
                        call("SetPreviewPicture", QSize(64, 48))),
              f.port.log.calls().end());
    EXPECT_EQ(f.port.log.calls().back(), call("SetPreviewSource", QStringLiteral("Paint 09:00")));
    EXPECT_EQ(f.window.log.calls().back(), call("PlaceCellButtons", cell, false));
}

TEST(CellHover, AnUnsoundDescriptionIsReportedBySheetCellsAndSlotsInTheirWays) {
    const struct {
        CellRef cell;
        QString caption;
        QString textStart;
    } cases[] = {
        {{CellGrid::Sheet, 4}, "Bad File", "The clip description file is missing or corrupt"},
        {{CellGrid::ClipboardSlots, 1},
         "Name",
         "The clip description file is missing or corrupt.\r\n\r\nThis can"},
    };
    for (const auto& c : cases) {
        HoverFixture f;
        f.port.cell(c.cell).caption = QStringLiteral("Name");
        const core::ClipFileSet set = HoverFixture::fileSet(c.cell);
        f.files.addFile(set.data, core::textClipData(core::unicodeTextContent(u"text")));
        // 99 spaces and the 11 characters of the marker give the 110 bytes. The data file beside
        // it is a sound text clip, so the description alone causes the report.
        f.files.addFile(set.description, QByteArray(99, ' ') + "$$Unicode$$");  // 110 bytes
        f.move(c.cell);
        EXPECT_EQ(f.port.cell(c.cell).caption, c.caption);
        // A slot's buttons take the message as its text.
        if (c.cell.grid == CellGrid::ClipboardSlots) {
            EXPECT_TRUE(f.window.shown.PreviewText.startsWith(c.textStart));
        }
        ASSERT_FALSE(f.port.log.calls().empty());
        // Searches backwards for the last preview text, since the preview may be emptied or filled
        // more than once during a single move and other calls may follow.
        const std::string lastText =
            *std::find_if(f.port.log.calls().rbegin(), f.port.log.calls().rend(),
                          [](const std::string& s) { return s.rfind("SetPreviewText", 0) == 0; });
        // A starts-with test: rfind from position 0 can match only at the very beginning. The
        // expected call is cut to 15 characters plus the length of textStart, 14 of them being the
        // name SetPreviewText. For the sheet message of 47 characters that makes 62, so the real
        // message may run on beyond the expected start.
        EXPECT_EQ(lastText.rfind(call("SetPreviewText", c.textStart).substr(0, 15 + c.textStart.size()), 0),
                  0u)
            << lastText;
    }
}

// The ending counts in either letter case, but only in a slot: the same text in a sheet cell is
// highlighted as usual. The buttons are placed in all four cases, so only the colouring differs.
TEST(CellHover, ASlotClipEndingInActionGetsItsButtonsButKeepsItsOwnColour) {
    const struct {
        const char* text;
        CellGrid grid;
        bool highlighted;
    } cases[] = {
        {"start it <ACTION>", CellGrid::ClipboardSlots, false},
        {"start it <action>", CellGrid::ClipboardSlots, false},
        {"start it <action>", CellGrid::Sheet, true},
        {"plain", CellGrid::ClipboardSlots, true},
    };
    for (const auto& c : cases) {
        HoverFixture f;
        const CellRef cell{c.grid, 1};
        f.textClip(cell, "Name", QString::fromUtf8(c.text), 0x80FF80);
        f.move(cell);
        EXPECT_EQ(f.window.shown.PreviewText, QString::fromUtf8(c.text));
        EXPECT_EQ(f.window.log.count("PlaceCellButtons"), 1) << c.text;
        EXPECT_EQ(f.port.cell(cell).backColor == kPreviewColor, c.highlighted) << c.text;
    }
}

TEST(CellHover, AClipWhoseFileWentAwayShowsMissingFile) {
    // With cloud data on, a sheet cell that lost only its description is captioned "Missing File",
    // while one that lost both files has its caption emptied. The slot gets "Missing File" even
    // with cloud data off.
    const struct {
        const char* name;
        CellRef cell;
        bool cloud;
        bool removeData;
        QString caption;
    } cases[] = {
        {"cloud sheet cell without its description", {CellGrid::Sheet, 4}, true, false, "Missing File"},
        {"cloud sheet cell without both files", {CellGrid::Sheet, 4}, true, true, ""},
        {"slot without its description", {CellGrid::ClipboardSlots, 1}, false, false, "Missing File"},
    };
    for (const auto& c : cases) {
        HoverFixture f;
        HoverSettings settings = f.hover.settings();
        settings.cloudDataFolder = c.cloud;
        f.hover.setSettings(settings);
        f.textClip(c.cell, "Name", "text");
        // The clip is written whole first and then reduced, so the caption is already there when
        // the hover discovers the loss.
        f.files.removeFile(HoverFixture::fileSet(c.cell).description);
        if (c.removeData) f.files.removeFile(HoverFixture::fileSet(c.cell).data);
        f.move(c.cell);
        EXPECT_EQ(f.port.cell(c.cell).caption, c.caption) << c.name;
        // An index of -1 means no clip is selected, so later actions cannot fall on the cell whose
        // files are gone.
        EXPECT_EQ(f.hover.selectedClip().index, -1) << c.name;
        EXPECT_GE(f.port.log.count("ClearPreview"), 1) << c.name;
        EXPECT_NE(f.port.cell(c.cell).backColor, kPreviewColor) << c.name;
    }
}

TEST(CellHover, HHeldWithTheArrowKeyMethodShowsTheCellAsTheKeyboardDoes) {
    HoverFixture f;
    HoverSettings settings = f.hover.settings();
    settings.keyboardMethod = 1;
    f.hover.setSettings(settings);
    f.textClip({CellGrid::Sheet, 2}, "two", "t");
    f.window.hKey = true;
    f.move({CellGrid::Sheet, 2});
    // The whole log is compared, so the keyboard's way of showing replaces the normal hover; no
    // caption, preview or colour call may come with it.
    EXPECT_EQ(f.port.log.calls(), (std::vector<std::string>{call("ShowCellAsKeyboard", 2)}));
    EXPECT_FALSE(f.window.shown.loaded);
}

TEST(CellHover, ShiftHeldAcrossCellsTogglesEachOnce) {
    HoverFixture f;
    for (int i = 3; i <= 5; ++i) f.textClip({CellGrid::Sheet, i}, QStringLiteral("c%1").arg(i), "t");
    // Seven moves over three cells must toggle each cell once, on entry. If every move toggled,
    // cell 3 would end marked after three changes, but cells 4 and 5 would be unmarked again after
    // two, leaving a count of 1 instead of 3.
    for (int i : {3, 3, 3, 4, 4, 5, 5}) f.move({CellGrid::Sheet, i}, 0, modifier::Shift, {double(i), 0});
    EXPECT_EQ(f.selection.MarkedCount(), 3);
    for (int i = 3; i <= 5; ++i) EXPECT_TRUE(f.selection.IsMarked({CellGrid::Sheet, i})) << i;
    // Coming back to cell 4 from cell 5 counts as a new entry, so its mark is taken off and the
    // count drops from 3 to 2.
    f.move({CellGrid::Sheet, 4}, 0, modifier::Shift);
    EXPECT_FALSE(f.selection.IsMarked({CellGrid::Sheet, 4}));
    EXPECT_EQ(f.selection.marks().LastShownCell.SavedBackColor, 0xFFFFFF);  // its own colour, shown again
    EXPECT_EQ(f.selection.MarkedCount(), 2);
    EXPECT_EQ(f.state.MarkedGrid, 2);
}

TEST(CellHover, ADragCarriesTheMarksInCellOrderWithTheirSavedColours) {
    HoverFixture f;
    f.textClip({CellGrid::Sheet, 3}, "three", "t", 0x80FF80);
    f.textClip({CellGrid::Sheet, 9}, "nine", "t");
    f.textClip({CellGrid::Sheet, 5}, "five", "t");
    // Cell 9 is marked before cell 3 on purpose: the drag list must come out as 3, 9, which shows
    // that it follows cell order and not the order of marking.
    f.move({CellGrid::Sheet, 9}, 0, modifier::Shift);
    f.move({CellGrid::Sheet, 3}, 0, modifier::Shift);
    f.hover.setPressPoint({0, 0});
    // The pointer is 250 away from the press point with the left button down, which starts the
    // drag. It starts on cell 5, which is not marked, and the marked cells are carried instead:
    // the list has two entries and 5 is not among them.
    f.move({CellGrid::Sheet, 5}, mouse::Left, 0, {0, 250});
    const QList<core::MoveEntry>& list = f.hover.drag().DragList;
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0], (core::MoveEntry{0, 3, 0x80FF80, 3, "three", ""}));
    EXPECT_EQ(list[1], (core::MoveEntry{0, 9, 0xFFFFFF, 9, "nine", ""}));
    // Starting the drag takes the marks off and repaints the cells, so the colours in the list
    // have to be taken from the saved ones and not from the mark colour on screen.
    EXPECT_EQ(f.selection.MarkedCount(), 0);
    EXPECT_EQ(f.port.cell({CellGrid::Sheet, 3}).backColor, 0x80FF80);
    EXPECT_EQ(f.hover.drag().DragStartScroll, (std::array<int, 2>{3, 1}));
    EXPECT_EQ(f.window.log.calls().back(), call("BeginCellDrag", CellRef{CellGrid::Sheet, 5}, false));

    // Further moves belong to the drag; the release ends it.
    f.move({CellGrid::Sheet, 5}, mouse::Left, 0, {0, 600});
    EXPECT_EQ(f.hover.drag().DragList.size(), 2);
    f.hover.EndDrag();
    EXPECT_EQ(f.hover.drag().DragButton, 0);
    EXPECT_EQ(f.window.log.calls().back(), call("SetDragTimerEnabled", false));
}

TEST(CellHover, ADragFromTheShownCellRecordsItsOwnColourAndTheSlotYellowAsWhite) {
    HoverFixture f;
    const CellRef cell{CellGrid::Sheet, 7};
    const CellRef slot{CellGrid::ClipboardSlots, 1};
    f.textClip(cell, "seven", "t", 0x80FFFF);
    f.textClip(slot, "slot", "t", core::kSlotColor);
    f.move(cell);
    // Makes sure the cell really wears the preview colour before the drag starts; otherwise the
    // next check could pass without the saved colour being used.
    ASSERT_EQ(f.port.cell(cell).backColor, kPreviewColor);
    f.move(cell, mouse::Right, 0, {400, 0});
    EXPECT_EQ(f.hover.drag().DragList.value(0).BackColor, 0x80FFFF);
    EXPECT_EQ(f.hover.drag().DragButton, mouse::Right);
    // The drag has to end before the slot is hovered, because moves made during a drag belong to
    // it and would not show the slot.
    f.hover.EndDrag();
    f.move(slot);
    f.move(slot, mouse::Left, 0, {400, 0});
    // The slot's yellow belongs to the slot and not to the clip, so kSlotColor is recorded as
    // white, 0xFFFFFF. A colour such as 0x80FFFF on the sheet cell above is carried unchanged.
    EXPECT_EQ(f.hover.drag().DragList.value(0),
              (core::MoveEntry{core::kSourceSlots, 1, 0xFFFFFF, 0, "slot", ""}));
}

TEST(CellHover, CtrlOverACellHoldsThePreviewUntilAMoveWithoutIt) {
    HoverFixture f;
    const CellRef cell{CellGrid::Sheet, 5};
    f.textClip(cell, "Five", "the fifth clip");
    f.move(cell);
    EXPECT_EQ(f.port.log.count("SetPreviewHeld"), 0);
    f.move(cell, 0, modifier::Ctrl);
    // Still held at a new point: the call is made on the change to held, not on each move, so the
    // count stays at 1.
    f.move(cell, 0, modifier::Ctrl, {10, 0});
    EXPECT_EQ(f.port.log.count("SetPreviewHeld"), 1);
    EXPECT_EQ(f.port.log.calls().back(), call("SetPreviewHeld", true));
    f.move(cell);
    EXPECT_EQ(f.port.log.count("SetPreviewHeld"), 2);
    EXPECT_NE(std::find(f.port.log.calls().begin(), f.port.log.calls().end(), call("SetPreviewHeld", false)),
              f.port.log.calls().end());
}

TEST(CellHover, TheLastUsedFingersRequestSkipsOneHover) {
    HoverFixture f;
    f.textClip({CellGrid::Sheet, 1}, "one", "t");
    // Stands for a request left by the last used finger. The next hover consumes it: it resets the
    // value to 0 and shows nothing, and the move after that on the same cell works normally.
    f.state.DialogResult = 14;
    f.move({CellGrid::Sheet, 1});
    EXPECT_EQ(f.state.DialogResult, 0);
    EXPECT_TRUE(f.port.log.calls().empty());
    f.move({CellGrid::Sheet, 1});
    EXPECT_EQ(f.window.shown.ClipText, QStringLiteral("t"));
}

TEST(CellHover, ASearchHitInTheSourceHoldsTheHoverForTwoSeconds) {
    HoverFixture f;
    f.textClip({CellGrid::Sheet, 1}, "one", "first text");
    f.textClip({CellGrid::Sheet, 2}, "two", "second text");
    // The second text is matched against the clip's source regardless of case: "editor" is found
    // in "Editor 10:00".
    f.hover.setSearchText(QStringLiteral("text"), QStringLiteral("editor"));
    f.move({CellGrid::Sheet, 1});
    EXPECT_EQ(f.port.log.count("SelectPreviewText"), 2);
    EXPECT_TRUE(f.hover.holdingSearchHit());
    // Cell 2 has a complete clip, so cell 1 staying on show is due to the hold and not to a
    // missing file.
    f.move({CellGrid::Sheet, 2});
    EXPECT_EQ(f.window.shown.cell.index, 1);
    // Exactly 2000 on the fake clock is enough to end the hold. Time passing shows nothing by
    // itself; the next move does.
    f.clock.advance(2000);
    f.move({CellGrid::Sheet, 2});
    EXPECT_EQ(f.window.shown.cell.index, 2);
}

// The tip display of the finger tests: the pointer rests on the finger.
struct RestingPointer : core::TipTimer::Display {
    // The point (50, 50) lies inside the finger box that starts at (0, 0) in the test below, so
    // the tip timer finds the pointer still over the finger.
    core::TwipsPoint PointerTwips() override { return {50, 50}; }
    void ShowTip() override {}
    void CloseTip() override {}
};

TEST(FingerPointers, TheLastUsedFingerShowsItsClipOnlyWithYellowTipsOff) {
    for (const bool yellowOff : {false, true}) {
        HoverFixture f;
        // The setting works in reverse of its name: 1 turns the yellow tips off. With 1 the clip
        // is shown and the timer stays idle; with 0 the timer runs and no clip is loaded.
        f.state.Settings.Record.YellowPopupHelp = yellowOff ? 1 : 0;
        f.textClip({CellGrid::Sheet, 8}, "eight", "pointed at");
        RestingPointer display;
        core::TipTimer tips(f.tip, f.state.Settings.Record, f.clock, display);
        FingerPointers fingers(f.state, f.hover, tips);
        fingers.PointerMoved({CellGrid::Sheet, 8}, {0, 0, 300, 200});
        EXPECT_EQ(f.window.shown.loaded, yellowOff) << yellowOff;
        // No request may be left behind, since it would make the next real hover skip its cell.
        EXPECT_EQ(f.state.DialogResult, 0);
        EXPECT_EQ(f.tip.TipText, lastUsedFingerTipText());
        EXPECT_EQ(tips.running(), !yellowOff);
    }
}

TEST(FingerPointers, TheBookmarkFollowsTheLeftButtonWithinTheSheetArea) {
    HoverFixture f;
    RestingPointer display;
    core::TipTimer tips(f.tip, f.state.Settings.Record, f.clock, display);
    FingerPointers fingers(f.state, f.hover, tips);
    const core::TwipsBox finger{100, 100, 300, 200};
    const core::TwipsBox last{8000, 30000, 1500, 250};
    fingers.PressBookmark({1000, 1000});
    EXPECT_EQ(fingers.BookmarkMoved(1, {1500, 1200}, {100, 100}, finger, last), QPointF(600, 300));
    // Each move is measured from the previous pointer position, not from the press. The first adds
    // (500, 200) to (100, 100). This one goes from (1500, 1200) to (500, 1000), so (600, 300)
    // becomes (-400, 100), and the negative x is held at 0. Measured from the press, y would have
    // stayed 300.
    EXPECT_EQ(fingers.BookmarkMoved(1, {500, 1000}, {600, 300}, finger, last), QPointF(0, 100));
    // With no button down the position passed in comes back unchanged, wherever the pointer is.
    EXPECT_EQ(fingers.BookmarkMoved(0, {0, 0}, {0, 100}, finger, last), QPointF(0, 100));
    EXPECT_EQ(f.tip.TipText, bookmarkFingerTipText());
}

// The floating column's cells through the same hover: the column's window logs what the hover
// asks of it, and its cells are the recording port's (grid 3), so that the selection paints them.
const QString kColumnFolder = QStringLiteral("/data/Clip_Data/Lists/0L7/");

class FakeColumnWindow : public FakeHoverWindow {
public:
    using FakeHoverWindow::FakeHoverWindow;
    // Logged here because the encrypted clip test needs to see that hiding comes after the
    // placement.
    void HideCellButtons() override { log.add("HideCellButtons"); }
    void BringForward() override { log.add("BringForward"); }
};

// The column's window and the main one share the port's cells but have their own logs and shown
// clips, so a test can tell which of the two windows the hover addressed.
struct ColumnHoverFixture : HoverFixture {
    FakeColumnWindow column{port};

    ColumnHoverFixture() { port.floatingColumnOpen = true; }
    void columnClip(int k, const QString& name, const QString& text, qint32 colour = 0xFFFFFF) {
        const CellRef cell{CellGrid::FloatingColumn, k};
        port.cell(cell).caption = name;
        port.cell(cell).backColor = colour;
        const core::ClipFileSet set = core::cellFiles(kColumnFolder, k);
        files.addFile(set.data, core::textClipData(core::unicodeTextContent(text)));
        files.addFile(set.description,
                      core::textClipDescription(text.left(100), u"Editor 10:00", name, colour));
    }
    // The window and folder are passed with each move instead of coming from the hover's settings,
    // so one hover can serve both the main window and the column.
    void moveColumn(int k, int shift = 0) { hover.ColumnCellMoved(column, kColumnFolder, k, 0, shift, {}); }
};

TEST(CellHover, AColumnCellFeedsThePreviewFromTheColumnFolderAndPaintsItself) {
    ColumnHoverFixture f;
    f.columnClip(3, "Three", "the third column clip", 0x80FF80);
    f.moveColumn(3);
    const CellRef cell{CellGrid::FloatingColumn, 3};
    EXPECT_EQ(f.column.shown.ClipText, QStringLiteral("the third column clip"));
    EXPECT_EQ(f.column.shown.cell, cell);
    EXPECT_TRUE(f.window.shown.ClipText.isEmpty()) << "the main window's click road is not told";
    // No tips, no cell identifier, and the column's own placement timer.
    EXPECT_EQ(f.column.log.count("RequestCellTip"), 0);
    EXPECT_EQ(f.port.log.count("SetClipNumberCaption"), 1);
    EXPECT_EQ(f.port.log.calls().front(), call("SetClipNumberCaption", QString()));
    const auto& calls = f.port.log.calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        call("SetHoverTimerEnabled", core::GridWindow::FloatingColumn, true)),
              calls.end());
    EXPECT_NE(
        std::find(calls.begin(), calls.end(), call("SetHoverTimerEnabled", core::GridWindow::Main, false)),
        calls.end());
    EXPECT_EQ(f.port.log.calls().back(), call("SetPreviewText", QStringLiteral("the third column clip")));
    // Its buttons go over the column's cell, painted in the preview colour as grid 3.
    EXPECT_EQ(f.column.log.count("PlaceCellButtons"), 1);
    EXPECT_EQ(f.window.log.count("PlaceCellButtons"), 0);
    EXPECT_EQ(f.port.cell(cell).backColor, kPreviewColor);
    EXPECT_EQ(f.selection.marks().LastShownCell.Grid, 3);
    EXPECT_EQ(f.selection.marks().LastShownCell.Cell, 3);
    EXPECT_EQ(f.hover.selectedClip(), cell);

    // Ctrl held keeps the preview where it is and reads nothing new.
    f.columnClip(4, "Four", "four");
    f.port.log.clear();
    f.moveColumn(4, modifier::Ctrl);
    EXPECT_EQ(f.port.log.calls(), (std::vector<std::string>{call("SetClipNumberCaption", QString()),
                                                            call("SetPreviewHeld", true)}));
    // The next cell gives the previous one its colour back.
    f.moveColumn(4);
    EXPECT_EQ(f.port.cell(cell).backColor, 0x80FF80);
    EXPECT_EQ(f.port.cell({CellGrid::FloatingColumn, 4}).backColor, kPreviewColor);
}

TEST(CellHover, AnEmptyColumnCellShowsNothingAndDeletesNoFile) {
    // A content file without its description, and one of the two files only in a cloud folder.
    const struct {
        bool cloud;
        QString caption;  // before the hover
        QString shown;    // after it
    } cases[] = {
        {false, {}, {}},
        {true, QStringLiteral("Old"), QStringLiteral("Missing File")},
    };
    for (const auto& c : cases) {
        ColumnHoverFixture f;
        HoverSettings settings = f.hover.settings();
        settings.cloudDataFolder = c.cloud;
        f.hover.setSettings(settings);
        const QString data = core::cellFiles(kColumnFolder, 7).data;
        // Known contents let the test notice a file that was emptied or rewritten, as well as one
        // that was deleted.
        f.files.addFile(data, "left behind");
        f.port.cell({CellGrid::FloatingColumn, 7}).caption = c.caption;
        f.moveColumn(7);
        EXPECT_TRUE(f.files.exists(data)) << c.cloud;
        EXPECT_EQ(f.files.contents(data), QByteArray("left behind"));
        EXPECT_EQ(f.port.cell({CellGrid::FloatingColumn, 7}).caption, c.shown);
        EXPECT_EQ(f.column.log.count("PlaceCellButtons"), 0);
        EXPECT_EQ(f.port.log.count("ClearPreview"), 1);
    }
}

TEST(CellHover, AnEncryptedColumnClipHidesEveryButtonAfterThePlacement) {
    ColumnHoverFixture f;
    // The marker at the start of the text is what makes the clip kind "E". The text is shorter
    // than 100 characters, so the description carries the marker too.
    f.columnClip(2, "Secret", QStringLiteral(" $$Encrypted$$ ") + "sealed");
    f.moveColumn(2);
    EXPECT_EQ(f.column.shown.ShownClipKind, QStringLiteral("E"));
    ASSERT_EQ(f.column.log.count("PlaceCellButtons"), 1);
    // Hiding must come last. In the opposite order the placement would bring the buttons back over
    // an encrypted clip.
    EXPECT_EQ(f.column.log.calls().back(), call("HideCellButtons"));
}

TEST(CellHover, ASearchHitInTheColumnBringsItForwardWithoutHoldingTheOtherCells) {
    ColumnHoverFixture f;
    f.columnClip(5, "Five", "the fifth column clip");
    // Both texts match this clip, the first in its text and the second in its source. The same
    // kind of match holds the hover on a sheet cell, but here it only brings the column forward.
    f.hover.setSearchText(QStringLiteral("fifth"), QStringLiteral("editor"));
    f.moveColumn(5);
    EXPECT_EQ(f.column.log.count("BringForward"), 1);
    EXPECT_EQ(f.port.log.count("SelectPreviewText"), 2);
    EXPECT_FALSE(f.hover.holdingSearchHit());
    // Without a search nothing comes forward.
    f.columnClip(6, "Six", "six");
    f.moveColumn(6);
    EXPECT_EQ(f.column.log.count("BringForward"), 1);
}

TEST(CellHover, ABarePictureAsTheDataFileIsAPictureClipWithoutTextWhateverItsThumbnail) {
    QImage small(60, 40, QImage::Format_RGB32);
    small.fill(Qt::darkRed);
    // A thumbnail wider than the hover shows, as an editor once wrote for a large canvas.
    QImage wide(4200, 8, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    struct Case {
        const char* name;
        QByteArray data;
        QByteArray thumbnail;
    };
    // Pairs both data formats with a usable and an oversized thumbnail. The expectations are the
    // same for all four, so what the clip counts as must follow from the data file and not from
    // whether its thumbnail can be shown.
    const Case cases[] = {
        {"a bitmap with its thumbnail", core::encodeBmp(small), core::encodeJpeg(small, 75)},
        {"a JPEG with its thumbnail", core::encodeJpeg(small, 100), core::encodeJpeg(small, 75)},
        {"a JPEG with a thumbnail too wide to show", core::encodeJpeg(small, 100),
         core::encodeJpeg(wide, 75)},
        {"a bitmap with a thumbnail too wide to show", core::encodeBmp(small), core::encodeJpeg(wide, 75)},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HoverFixture f;
        const CellRef cell{CellGrid::Sheet, 3 + index++};
        const core::ClipFileSet set = HoverFixture::fileSet(cell);
        f.port.cell(cell).caption = QStringLiteral("Edited");
        f.files.addFile(set.data, c.data);
        f.files.addFile(set.description,
                        c.thumbnail + core::longTrailer(u"Ovanta Graphic Editor", u"Edited", 0xFFFFFF));
        f.move(cell);
        EXPECT_TRUE(f.window.shown.ShownClipHasPicture) << "the hover";
        EXPECT_FALSE(f.window.shown.ShownClipHasText) << "the hover";
        EXPECT_EQ(f.window.shown.ClipText, QString()) << "the hover";
        // The clip menu and the keys read the clip the same way.
        const ShownClip read = readShownClip(f.files, cell, set.data, set.description);
        EXPECT_TRUE(read.ShownClipHasPicture) << "the clip menu";
        EXPECT_FALSE(read.ShownClipHasText) << "the clip menu";
        EXPECT_EQ(read.ClipText, QString()) << "the clip menu";
    }
}

}  // namespace
}  // namespace ovanta::main_window
