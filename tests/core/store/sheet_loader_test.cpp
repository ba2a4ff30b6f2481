/*
 * Checks LoadSheet against stores built in a FakeFileSystem: the tests lay down content and
 * description files, load one sheet and compare the returned SheetModel, or the recorded file
 * calls, with what is expected. A cell or slot is shown as a clip only when its content file and a
 * readable description are both there; one without the other reads as kMissingFile. A load also
 * works out ring positions, creates folders and writes Groups.dat, so loading can change a test's
 * store. The closing test checks the paths from sheetFoldersFor without any file system.
 */
#include "core/store/sheet_loader.h"

#include <gtest/gtest.h>

#include <QMap>

#include <ostream>

#include "core/formats/clip_description.h"
#include "core/formats/record_writer.h"
#include "core/store/sheet_names.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of
// CellView; from the unnamed namespace below it would not be found. A white cell named Plain
// prints as "Plain" on 0xffffff.
void PrintTo(const CellView& cell, std::ostream* out) {
    *out << '"' << cell.caption.toStdString() << "\" on 0x" << std::hex << cell.backColor;
}
}  // namespace ovanta::core

namespace {

using ovanta::core::CellView;
using ovanta::core::kMissingFile;
using ovanta::core::LoadSheet;
using ovanta::core::SheetLoadRequest;
using ovanta::core::SheetModel;
using ovanta::platform::FileError;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::FileOp;

// Colours hold blue in the high byte and red in the low one: 0x630000 below has blue 99, and
// 0x000050 is a dark red. White is what a sheet cell gets when its stored colour is not used.
constexpr qint32 kWhite = 0xFFFFFF;
// Blue 0xC0 with full green and red. It backs slots without a usable colour of their own, while a
// sheet cell stored with this very value is loaded as white.
constexpr qint32 kYellow = 0xC0FFFF;
const QString kData = "/home/u/.local/share/Nimbal Software/Tolvane_Data";
// Built from kData at program start. Within one source file such objects are initialised from top
// to bottom, so this must stay below kData.
const QString kClipData = kData + "/Clip_Data";

// Returns the bytes of a description file. Preview text and source title are fixed; name and color
// are the two values that a loaded CellView takes from it.
QByteArray description(const QString& name, qint32 color) {
    return ovanta::core::textClipDescription(u"preview text", u"Editor - notes.txt", name, color);
}

// GoogleTest builds a new fixture for each test, so each starts from an empty store. Loads within
// one test share that store and see the folders and Groups.dat made by earlier loads.
class SheetLoaderTest : public ::testing::Test {
protected:
    // The last root value switches the cloud rule, off here, so slots and rings lie under
    // kClipData. The remaining members keep their defaults, and a test sets only those it is
    // about.
    SheetLoadRequest request(int sheet) {
        SheetLoadRequest r;
        r.sheet = sheet;
        r.roots = {kData, kClipData, false};
        return r;
    }
    // Writes both halves of a filled cell. Tests of half-filled cells call addFile directly
    // instead. The content bytes do not matter, because a load never opens that file.
    void addClip(const QString& folder, int cell, const QString& name, qint32 color) {
        files.addFile(folder + QStringLiteral("/Group.%1").arg(cell), "content");
        files.addFile(folder + QStringLiteral("/Thumb.%1").arg(cell), description(name, color));
    }
    // The slot counterpart of addClip: the halves differ by extension, .img for content and .tmb
    // for the description, and all slots share one folder.
    void addSlot(int slot, const QString& name, qint32 color) {
        files.addFile(kClipData + QStringLiteral("/Clips/Clip%1.img").arg(slot), "content");
        files.addFile(kClipData + QStringLiteral("/Clips/Clip%1.tmb").arg(slot), description(name, color));
    }

    FakeFileSystem files;
};

TEST_F(SheetLoaderTest, FixtureSheetMatchesWhatTheGridShows) {
    // Slots: content files of 0 and 7 only; 0 has its description, 7 a dark one.
    addSlot(0, "First slot", 0x99FF99);
    addSlot(7, "Seventh slot", 0x000050);  // dark red: yellow
    // A description without content does not make slot 3 a clip; it is among the missing ones in
    // the loop below.
    files.addFile(kClipData + "/Clips/Clip3.tmb", description("Description only", 0xFFFFFF));

    const QString sheet = kClipData + "/Group4";
    addClip(sheet, 0, "Plain", 0x200020);  // as captured: not highlighted
    addClip(sheet, 1, "Light green", 0x99FF99);
    addClip(sheet, 2, "Black", 0x000000);                    // dark: white
    // The two blues stand on either side of the limit: 0x63 is 99 and becomes white, 0x64 is 100
    // and is kept.
    addClip(sheet, 3, "Dark blue", 0x630000);                // blue byte 99: white
    addClip(sheet, 4, "Blue byte 100", 0x640000);            // light enough
    addClip(sheet, 5, "Slot yellow", kYellow);               // white on a sheet
    // As a qint32 this is negative, -2147483643, so it cannot be one of the three-byte colours
    // used above.
    addClip(sheet, 6, "System colour", qint32(0x80000005));  // out of range: white
    // Cells 10, 11 and 12 are each incomplete in another way: description only, content only, and
    // content with a description too short to parse. All three end as kMissingFile, whereas cell
    // 7, with neither file, stays blank.
    files.addFile(sheet + "/Thumb.10", description("No content", 0x99FF99));
    files.addFile(sheet + "/Group.11", "content without description");
    files.addFile(sheet + "/Thumb.12", QByteArray("short"));  // no readable trailer
    files.addFile(sheet + "/Group.12", "content");
    addClip(sheet, 532, "Last cell", 0xCCCCFF);

    const SheetModel model = LoadSheet(files, request(4));
    EXPECT_EQ(model.error, FileError::None);
    EXPECT_EQ(model.sheet, 4);
    // No Groups.dat was laid down, so the default name applies. It counts from 1, which makes
    // sheet 4 "Sheet 5".
    EXPECT_EQ(model.SheetName, "Sheet 5");
    EXPECT_EQ(model.folders.SheetFolder, sheet);

    // Two content files alone would give a last index of 1, but the highest number, 7, wins. Slots
    // 1 to 6 therefore count as used and show kMissingFile.
    EXPECT_EQ(model.LastSlotIndex, 7);
    EXPECT_EQ(model.slotCells[0], (CellView{"First slot", 0x99FF99}));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(model.slotCells[n], (CellView{kMissingFile.toString(), kYellow})) << n;
    EXPECT_EQ(model.slotCells[7], (CellView{"Seventh slot", kYellow}));
    // Past the last used slot nothing counts as missing, so the captions are empty.
    for (int n = 8; n < 25; ++n) EXPECT_EQ(model.slotCells[n], (CellView{"", kYellow})) << n;

    // This must be an ASSERT: the checks below index up to cell 532 and would read out of range if
    // the vector were shorter.
    ASSERT_EQ(model.cells.size(), 533u);
    const CellView expected[] = {
        {"Plain", kWhite},         {"Light green", 0x99FF99},   {"Black", kWhite},
        {"Dark blue", kWhite},     {"Blue byte 100", 0x640000}, {"Slot yellow", kWhite},
        {"System colour", kWhite},
    };
    for (int n = 0; n < 7; ++n) EXPECT_EQ(model.cells[n], expected[n]) << n;
    EXPECT_EQ(model.cells[7], (CellView{"", kWhite}));
    EXPECT_EQ(model.cells[10], (CellView{kMissingFile.toString(), kWhite}));
    EXPECT_EQ(model.cells[11], (CellView{kMissingFile.toString(), kWhite}));
    EXPECT_EQ(model.cells[12], (CellView{kMissingFile.toString(), kWhite}));
    EXPECT_EQ(model.cells[532], (CellView{"Last cell", 0xCCCCFF}));

    // Comparing an optional with true passes only when it holds true, so an unset label would fail
    // here. Labels 0 and 8 have to stay unset, which is not the same as disabled.
    for (int label = 1; label <= 7; ++label) EXPECT_EQ(model.menuBarLabelEnabled[label], true) << label;
    EXPECT_FALSE(model.menuBarLabelEnabled[0].has_value());
    EXPECT_FALSE(model.menuBarLabelEnabled[8].has_value());
    EXPECT_FALSE(model.minimiseBoxEnabled.has_value());
    EXPECT_FALSE(model.historyOffLabelVisible);
    EXPECT_EQ(model.minimumViewWidthInCells, 0);
}

TEST_F(SheetLoaderTest, OpensEachDescriptionOnceAndNoContentFile) {
    const QString sheet = kClipData + "/Group0";
    // Cells 0, 3 and so on up to 531 are filled, which makes 531 / 3 + 1 = 178.
    for (int n = 0; n < 533; n += 3) addClip(sheet, n, QStringLiteral("Clip %1").arg(n), 0x99FF99);
    for (int n = 0; n < 25; ++n) addSlot(n, QStringLiteral("Slot %1").arg(n), kYellow);
    // If this file were opened as well, the total at the end would be 205 instead of 204.
    files.addFile(sheet + "/Thumb.1", description("Missing content", 0));

    LoadSheet(files, request(0));
    // Both ways of reading add to the same path, so a file opened once by ReadFile and once by
    // ReadAt would show up as two.
    QMap<QString, int> opens;
    for (const auto& call : files.calls()) {
        if (call.op == FileOp::ReadFile || call.op == FileOp::ReadAt) ++opens[call.path];
    }
    for (auto it = opens.cbegin(); it != opens.cend(); ++it) {
        // The dot matters: "/Group." matches content files such as Group.3, but neither the folder
        // Group0 nor Groups.dat, which a load does read.
        EXPECT_FALSE(it.key().contains("/Group.") || it.key().endsWith(".img")) << it.key().toStdString();
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    }
    // 178 cell descriptions, 25 slot descriptions and "Groups.dat"; the lone description of a
    // clip without content need not be read.
    EXPECT_EQ(opens.size(), 178 + 25 + 1);
}

TEST_F(SheetLoaderTest, ALargeDescriptionIsReadFromItsEnd) {
    const QString sheet = kClipData + "/Group0";
    files.addFile(sheet + "/Group.0", "content");
    // Name and colour sit behind 100000 filler bytes, so a loader that looked for them only near
    // the start would miss them.
    files.addFile(sheet + "/Thumb.0",
                  QByteArray(100000, 'j') + ovanta::core::longTrailer(u"", u"Big picture", 0x99FF99));
    EXPECT_EQ(LoadSheet(files, request(0)).cells[0], (CellView{"Big picture", 0x99FF99}));
}

TEST_F(SheetLoaderTest, NamesAreMatchedIgnoringCase) {
    files.addFile(kClipData + "/Group2/group.5", "content");
    files.addFile(kClipData + "/Group2/THUMB.5", description("Made elsewhere", 0x99FF99));
    files.addFile(kClipData + "/Clips/clip0.IMG", "content");
    files.addFile(kClipData + "/Clips/CLIP0.tmb", description("Slot made elsewhere", kYellow));
    // Of two spellings the program's own is read.
    files.addFile(kClipData + "/Group2/Group.6", "content");
    // The fake store keeps both spellings as separate files, as a case-sensitive file system does.
    // Thumb.6 has to win although THUMB.6 was added first.
    files.addFile(kClipData + "/Group2/THUMB.6", description("Other spelling", 0x99FF99));
    files.addFile(kClipData + "/Group2/Thumb.6", description("Own spelling", 0x99FF99));
    const SheetModel model = LoadSheet(files, request(2));
    EXPECT_EQ(model.cells[5], (CellView{"Made elsewhere", 0x99FF99}));
    EXPECT_EQ(model.cells[6].caption, "Own spelling");
    EXPECT_EQ(model.LastSlotIndex, 0);
    EXPECT_EQ(model.slotCells[0].caption, "Slot made elsewhere");
}

TEST_F(SheetLoaderTest, SlotCountComesFromTheFilesAndTheirNumbers) {
    // The last slot is the larger of the file count less one and the highest number in a name,
    // held to at most 24. Clip5.img alone gives max(0, 5) = 5, the three odd names give max(2, 1)
    // = 2, and -1 means that no slot is used.
    struct Case {
        QStringList images;
        int lastSlot;
    } cases[] = {
        {{}, -1},
        {{"Clip0.img"}, 0},
        {{"Clip0.img", "Clip1.img", "Clip2.img"}, 2},
        {{"Clip5.img"}, 5},                            // raised to the highest number
        {{"Clip30.img"}, 24},                          // capped
        {{"ClipX.img", "Clip.img", "Clip1a.img"}, 2},  // three files, numbers read as 0, 0, 1
    };
    for (const Case& c : cases) {
        // Each case needs its own store, since images left over from the case before would raise
        // the count.
        FakeFileSystem fresh;
        for (const QString& name : c.images) fresh.addFile(kClipData + "/Clips/" + name, "x");
        EXPECT_EQ(LoadSheet(fresh, request(0)).LastSlotIndex, c.lastSlot) << c.images.join(' ').toStdString();
    }
}

TEST_F(SheetLoaderTest, HistoryRingGapIsBlack) {
    const QString history = kClipData + "/Group99";
    // Cells 0 to 9 are filled without a break, so the ring's position is 9 and its gap is cell 10.
    // Cell 20 lies past the gap and still shows its clip.
    for (int n = 0; n < 10; ++n) addClip(history, n, QStringLiteral("Capture %1").arg(n), kWhite);
    addClip(history, 20, "Older capture", kWhite);
    SheetLoadRequest r = request(99);
    r.historyOff = true;
    const SheetModel model = LoadSheet(files, r);
    EXPECT_EQ(model.SheetName, "Windows Clipboard History");
    EXPECT_EQ(model.folders.SheetFolder, history);
    EXPECT_EQ(model.HistoryIndex, 9);
    EXPECT_EQ(model.DeletedIndex, -1);
    EXPECT_EQ(model.cells[9], (CellView{"Capture 9", kWhite}));
    // Only the gap itself is black; cell 11 is just as empty but white.
    EXPECT_EQ(model.cells[10], (CellView{"", 0x000000}));
    EXPECT_EQ(model.cells[11], (CellView{"", kWhite}));
    EXPECT_EQ(model.cells[20], (CellView{"Older capture", kWhite}));
    EXPECT_TRUE(model.historyOffLabelVisible);

    // A ring whose cell 0 is free has its gap there; the label needs history or capture off.
    FakeFileSystem fresh;
    SheetLoadRequest deleted = request(98);
    deleted.captureOff = true;
    // Sheet 98 keeps the label hidden even with captureOff set. The label takes sheet 99 together
    // with one of the two flags.
    const SheetModel empty = LoadSheet(fresh, deleted);
    EXPECT_EQ(empty.SheetName, "Deleted Clips");
    EXPECT_EQ(empty.cells[0].backColor, 0x000000);
    EXPECT_EQ(empty.cells[1].backColor, kWhite);
    EXPECT_FALSE(empty.historyOffLabelVisible);
    // The same store and request are loaded again: with neither flag set the label is hidden, and
    // captureOff alone brings it back.
    r.historyOff = false;
    EXPECT_FALSE(LoadSheet(files, r).historyOffLabelVisible);
    r.captureOff = true;
    EXPECT_TRUE(LoadSheet(files, r).historyOffLabelVisible);
}

TEST_F(SheetLoaderTest, RingIndexIsTheCellBeforeTheFirstMissingDataFileByExactName) {
    // The index is the last cell before the first gap: with 0, 1, 2 and 4 present, cell 3 is
    // missing and the index is 2. A missing cell 0 gives -1, whatever follows it.
    struct Case {
        QStringList names;
        int index;
    } cases[] = {
        {{}, -1},
        {{"Group.0", "Group.1", "Group.2", "Group.4"}, 2},    // a gap
        {{"Group.1", "Group.2"}, -1},                         // cell 0 free
        {{"Group.0", "Group.01", "Group.1x", "Thumb.1"}, 0},  // not the name of cell 1
        {{"Group.0", "group.1", "GROUP.1"}, 0},               // the ring's own names only
        {{"Group.0", "Group.533", "Group.", "Group.-1"}, 0},  // beyond the ring or no number
    };
    // The cells of a shown sheet match their files in any case, but a ring position accepts only
    // the exact name, so group.1 leaves cell 1 free.
    for (const Case& c : cases) {
        FakeFileSystem fresh;
        for (const QString& name : c.names) fresh.addFile(kClipData + "/Group99/" + name, "x");
        // Both rings hold the same files while sheet 0 is loaded, so positions have to be worked
        // out even when neither ring is the shown sheet.
        for (const QString& name : c.names) fresh.addFile(kClipData + "/Group98/" + name, "x");
        const SheetModel model = LoadSheet(fresh, request(0));
        EXPECT_EQ(model.HistoryIndex, c.index) << c.names.join(' ').toStdString();
        EXPECT_EQ(model.DeletedIndex, c.index) << c.names.join(' ').toStdString();
    }

    // A ring filled far (found through a listing, not a look at each cell) and a full one,
    // whose last cell is the newest.
    const auto filledTo = [this](int end, const QStringList& more) {
        FakeFileSystem ring;
        for (int n = 0; n < end; ++n)
            ring.addFile(kClipData + QStringLiteral("/Group99/Group.%1").arg(n), "x");
        for (const QString& name : more) ring.addFile(kClipData + "/Group99/" + name, "x");
        return LoadSheet(ring, request(0)).HistoryIndex;
    };
    // Neither group.200 nor Group.0200 stands for cell 200, and Group.201 comes after the gap, so
    // the index stays at 199.
    EXPECT_EQ(filledTo(200, {"group.200", "Group.0200", "Group.201"}), 199);
    // With no missing file to stop it, the search has to end at the cell count.
    EXPECT_EQ(filledTo(ovanta::core::kSheetCellCount, {}), ovanta::core::kSheetCellCount - 1);
}

// A file system whose folders carry stamps the test sets.
class StampedFileSystem : public FakeFileSystem {
public:
    // Adding a file does not touch this map, so a test must set a new stamp along with each change
    // it wants noticed.
    QMap<QString, ovanta::platform::FolderStamp> stamps;

    ovanta::platform::FileResult<ovanta::platform::FolderStamp> folderStamp(const QString& folder) override {
        // A folder without an entry gives an error, which is how a test plays a file system that
        // cannot stamp.
        if (!stamps.contains(folder)) return {{}, FileError::Other};
        return {stamps.value(folder), FileError::None};
    }
};

TEST_F(SheetLoaderTest, RingPositionsAreRememberedWhileTheirFolderIsUnchanged) {
    const QString history = kClipData + "/Group99";
    StampedFileSystem stamped;
    for (int n = 0; n < 5; ++n) stamped.addFile(history + QStringLiteral("/Group.%1").arg(n), "x");
    stamped.stamps[history] = {1, 7, 100, 100, true};
    ovanta::core::RingPositionMemory memory;
    SheetLoadRequest r = request(0);
    // The memory belongs to the caller and must outlive the loads that are given its address.
    r.ringMemory = &memory;
    // Looking at a ring starts with an Exists call for cell 0, so the number of these calls tells
    // whether the ring was looked at or its position came from memory.
    const auto ringLookups = [&] { return stamped.callCount(FileOp::Exists, history + "/Group.0"); };

    EXPECT_EQ(LoadSheet(stamped, r).HistoryIndex, 4);
    stamped.clearCalls();
    EXPECT_EQ(LoadSheet(stamped, r).HistoryIndex, 4);
    EXPECT_EQ(ringLookups(), 0) << "an unchanged, settled folder is not looked at again";

    // Any change gives the folder another stamp: the ring is looked at afresh.
    stamped.addFile(history + "/Group.5", "x");
    // With the old stamp the load could still answer 4 from memory, although Group.5 is now there.
    stamped.stamps[history].changedNs = 200;
    stamped.stamps[history].modifiedNs = 200;
    EXPECT_EQ(LoadSheet(stamped, r).HistoryIndex, 5);

    struct Case {
        const char* what;
        bool settled;
        bool cloudReload;
        bool memory;
    } cases[] = {
        {"a folder changed a moment ago proves nothing", false, false, true},
        {"a cloud reload always looks again", true, true, true},
        {"without memory every load looks", true, false, false},
    };
    for (const Case& c : cases) {
        stamped.stamps[history].settled = c.settled;
        SheetLoadRequest again = request(0);
        again.cloudReload = c.cloudReload;
        again.ringMemory = c.memory ? &memory : nullptr;
        // This load gives the memory its chance to fill. Only the next one is counted, so a lookup
        // there shows that no remembered position was used.
        LoadSheet(stamped, again);
        stamped.clearCalls();
        EXPECT_EQ(LoadSheet(stamped, again).HistoryIndex, 5) << c.what;
        EXPECT_EQ(ringLookups(), 1) << c.what;
    }

    // A file system that cannot stamp its folders is looked at every time.
    stamped.stamps.clear();
    // The request still carries the memory from the earlier loads, but without a stamp to compare,
    // nothing in it may be used.
    LoadSheet(stamped, r);
    stamped.clearCalls();
    LoadSheet(stamped, r);
    EXPECT_EQ(ringLookups(), 1);
}

TEST_F(SheetLoaderTest, NewClipDataFolderGetsItsFoldersAndSheetNames) {
    // The store is empty, so the load has to create what it needs and still report no error.
    const SheetModel model = LoadSheet(files, request(0));
    EXPECT_EQ(model.error, FileError::None);
    EXPECT_EQ(model.SheetName, "Sheet 1");
    const auto groups = files.contents(kClipData + "/Groups.dat");
    ASSERT_TRUE(groups.has_value());
    // 20 names of 20 UTF-16 characters at 2 bytes each make 800 bytes.
    EXPECT_EQ(groups->size(), 800);
    EXPECT_EQ(ovanta::core::readSheetNames(*groups)[19], "Sheet 20");
    for (const QString& folder :
         {kClipData + "/Group0", kClipData + "/Group20", kClipData + "/Group21", kClipData + "/Group97",
          kClipData + "/Group98", kClipData + "/Group99", kClipData + "/Clips", kClipData + "/Lists",
          kData + "/Lists", kData + "/Group100", kData + "/Group101", kData + "/CopySheet",
          kData + "/CopyColumn"}) {
        EXPECT_TRUE(files.hasFolder(folder)) << folder.toStdString();
    }
    // Only the shown one of the twenty sheets.
    EXPECT_FALSE(files.hasFolder(kClipData + "/Group1"));
}

TEST_F(SheetLoaderTest, CloudRuleKeepsSlotsAndRingsOutOfTheCloudFolder) {
    const QString cloudData = "/home/u/OneDrive/Tolvane";
    SheetLoadRequest r = request(99);
    // The clip data root is now the cloud folder, and true turns the rule on: slots and both rings
    // move to kData, while the hot key clips stay in the cloud folder.
    r.roots = {kData, cloudData, true};
    const SheetModel model = LoadSheet(files, r);
    EXPECT_EQ(model.folders.ClipsFolder, kData + "/Clips");
    EXPECT_EQ(model.folders.HistoryFolder, kData + "/Group99");
    EXPECT_EQ(model.folders.DeletedFolder, kData + "/Group98");
    EXPECT_EQ(model.folders.SheetFolder, kData + "/Group99");
    EXPECT_EQ(model.folders.HotKeyFolder, cloudData + "/Group20");
    EXPECT_TRUE(files.hasFolder(kData + "/Clips"));
    EXPECT_TRUE(files.hasFolder(kData + "/Group99"));
    EXPECT_FALSE(files.hasFolder(cloudData + "/Clips"));
    // The shown ring's folder under the clip data folder is still made.
    EXPECT_TRUE(files.hasFolder(cloudData + "/Group99"));
    EXPECT_FALSE(files.hasFolder(cloudData + "/Group98"));
}

TEST_F(SheetLoaderTest, HotKeyAndMacroSheetsLeaveOnlyViewAndHelp) {
    const SheetModel hotKeys = LoadSheet(files, request(20));
    EXPECT_EQ(hotKeys.SheetName, "Hot Key Clips");
    for (int label = 1; label <= 7; ++label) EXPECT_EQ(hotKeys.menuBarLabelEnabled[label], false) << label;
    EXPECT_FALSE(hotKeys.menuBarLabelEnabled[0].has_value());
    EXPECT_FALSE(hotKeys.menuBarLabelEnabled[8].has_value());
    EXPECT_EQ(hotKeys.minimumViewWidthInCells, 3);

    const SheetModel macros = LoadSheet(files, request(21));
    EXPECT_EQ(macros.SheetName, "Macro Clips");
    EXPECT_EQ(macros.minimumViewWidthInCells, 4);

    // An ordinary sheet sets these labels to true instead of leaving them unset, so nothing of the
    // sheets loaded before carries over.
    const SheetModel first = LoadSheet(files, request(0));
    for (int label = 1; label <= 7; ++label) EXPECT_EQ(first.menuBarLabelEnabled[label], true) << label;
}

TEST_F(SheetLoaderTest, PickingAClipForTheEditorLeavesOnlyTheSheetMenu) {
    SheetLoadRequest r = request(3);
    r.pickingClipForEditor = true;
    const SheetModel model = LoadSheet(files, r);
    // Here each label from 0 to 8 holds a value, and so does the minimise box; an ordinary load
    // leaves labels 0 and 8 and the box unset.
    EXPECT_EQ(model.menuBarLabelEnabled[0], false);
    EXPECT_EQ(model.menuBarLabelEnabled[1], true);
    for (int label = 2; label <= 8; ++label) EXPECT_EQ(model.menuBarLabelEnabled[label], false) << label;
    EXPECT_EQ(model.minimiseBoxEnabled, false);
}

TEST_F(SheetLoaderTest, CaptionsAreFittedOnceAtLoad) {
    addClip(kClipData + "/Group0", 0, "A rather long clip name", kWhite);
    addSlot(0, "Another long name", kYellow);
    SheetLoadRequest r = request(0);
    int fitted = 0;
    r.fitCaption = [&fitted](const QString& caption) {
        ++fitted;
        return caption.left(8);
    };
    const SheetModel model = LoadSheet(files, r);
    EXPECT_EQ(model.cells[0].caption, "A rather");
    // Eight characters include the trailing blank, so the fitted text is used as returned, without
    // trimming.
    EXPECT_EQ(model.slotCells[0].caption, "Another ");
    // Two named clips, two calls: the empty captions of the other cells and slots are not passed
    // to fitCaption.
    EXPECT_EQ(fitted, 2);
}

TEST_F(SheetLoaderTest, SheetNamesAsStored) {
    QStringList names;
    for (int i = 0; i < 20; ++i) names.append(ovanta::core::defaultSheetName(i));
    names[0] = QStringLiteral("Ελληνικά");
    names[1] = QStringLiteral("中文");
    names[2] = QStringLiteral("  Padded  ");
    files.addFile(kClipData + "/Groups.dat", ovanta::core::sheetNamesFile(names));
    EXPECT_EQ(LoadSheet(files, request(0)).SheetName, QStringLiteral("Ελληνικά"));
    EXPECT_EQ(LoadSheet(files, request(1)).SheetName, QStringLiteral("中文"));
    // Stored names are filled up with blanks, so trailing blanks cannot be told from padding and
    // are lost; leading ones are kept.
    EXPECT_EQ(LoadSheet(files, request(2)).SheetName, "  Padded");
}

TEST_F(SheetLoaderTest, UnknownSheetNumberLoadsSheetZero) {
    // 97 and 100 have folders in the store but are not sheets that a load shows, so they fall back
    // to 0 like the numbers that have none.
    for (const int sheet : {-1, 22, 97, 100, 1000}) {
        const SheetModel model = LoadSheet(files, request(sheet));
        EXPECT_EQ(model.sheet, 0) << sheet;
        EXPECT_EQ(model.folders.SheetFolder, kClipData + "/Group0") << sheet;
    }
}

TEST_F(SheetLoaderTest, FailuresAreReportedAndLoadingGoesOn) {
    addClip(kClipData + "/Group0", 0, "Still shown", kWhite);
    files.failAlways(FileOp::MakeFolderPath, kData + "/CopySheet", FileError::AccessDenied);
    files.failAlways(FileOp::ReadAt, kClipData + "/Groups.dat", FileError::AccessDenied);
    const SheetModel model = LoadSheet(files, request(0));
    EXPECT_EQ(model.error, FileError::AccessDenied);
    // Two things fail in this load, and the path kept is that of the folder, not of Groups.dat.
    EXPECT_EQ(model.errorPath, kData + "/CopySheet");
    EXPECT_EQ(model.SheetName, "Sheet 1");
    EXPECT_EQ(model.cells[0].caption, "Still shown");
    // A missing Groups.dat is normally written with the defaults, but not after a failed read:
    // names that are there and merely unreadable would be overwritten.
    EXPECT_FALSE(files.contents(kClipData + "/Groups.dat").has_value());
}

}  // namespace

namespace {

TEST(ClipStoreLayout, FloatingColumnsAreNamedAfterTheirCarryingCell) {
    const ovanta::core::SheetFolders folders = ovanta::core::sheetFoldersFor({kData, kClipData, false}, 3);
    // Sheet 3 and cell 45 give "3L45". The column's folder lies with the clip data, its ini file
    // under kData.
    EXPECT_EQ(ovanta::core::floatingColumnFolder(folders, 3, 45), kClipData + "/Lists/3L45");
    EXPECT_EQ(ovanta::core::floatingColumnIniFile(folders, 3, 45), kData + "/Lists/3L45.ini");
    EXPECT_EQ(folders.HoldFolder, kData + "/Group100");
    EXPECT_EQ(folders.DragHoldFolder, kData + "/Group101");
    EXPECT_EQ(folders.PlannerFolder, kClipData + "/Group97");
    // The folders were built for sheet 3, yet sheetFolder answers for another sheet number too.
    EXPECT_EQ(folders.clipFolders({kData, kClipData, false}).sheetFolder(99), kClipData + "/Group99");
}

}  // namespace
