/*
 * Checks SheetReadAhead, which loads a sheet before it is asked for: start() begins the read, and
 * take() hands over the model if it still fits the request and the store. A model is dropped when
 * the request differs, when the stamp of a folder it was read from has changed, or when a real
 * load would have to write something or could not read the names. Captions come unfitted, for
 * fitCaptions to shorten afterwards, and ring positions found on the way go into the caller's
 * RingPositionMemory.
 */
#include "core/store/sheet_read_ahead.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/formats/clip_description.h"
#include "core/store/sheet_names.h"
#include "doubles/fake_file_system.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using testing::FakeFileSystem;
using testing::FileOp;

const QString kData = "/home/u/.local/share/Nimbal Software/Tolvane_Data";
const QString kClipData = kData + "/Clip_Data";

SheetLoadRequest request() {
    SheetLoadRequest r;
    r.roots = {kData, kClipData, false};
    return r;
}

// A store of sheet 0 with two named clips, a "Missing File" cell and a used slot; every folder
// a load reads carries a stamp.
struct Store {
    // Runs after the members below are initialised, so files is ready for use here.
    Store() {
        addClip(kClipData + "/Group0/Group.0", kClipData + "/Group0/Thumb.0", "first clip");
        addClip(kClipData + "/Group0/Group.1", kClipData + "/Group0/Thumb.1", "second clip");
        files.addFile(kClipData + "/Group0/Group.2", "content without description");
        // One image gives a last slot index of 0, so slot 1 is unused and its caption stays empty.
        addClip(kClipData + "/Clips/Clip0.img", kClipData + "/Clips/Clip0.tmb", "a slot");
        for (int n = 0; n < 3; ++n)
            files.addFile(kClipData + QStringLiteral("/Group99/Group.%1").arg(n), "x");
        files.addFile(kClipData + "/Groups.dat", sheetNamesFile({"Letters"}));
        // Every folder the sheet needs is there: nothing is to be made.
        LoadSheet(files, request());
        // The stamps are set after the load above, once the folders exist. The hash of the path
        // gives the folders differing stamps, and true marks them as settled, without which a ring
        // position would not be remembered.
        for (const QString& folder : {kClipData + "/Group0", kClipData + "/Clips", kClipData + "/Group98",
                                      kClipData + "/Group99", kClipData})
            files.setFolderStamp(folder, {1, quint64(qHash(folder)), 100, 100, true});
        // Drops the calls made while setting up, so that tests counting folder creation and writes
        // start from zero.
        files.clearCalls();
    }

    void addClip(const QString& content, const QString& description, const QString& name) {
        files.addFile(content, "content");
        files.addFile(description, textClipDescription(u"preview", u"Editor", name, 0x80FF80));
    }

    FakeFileSystem files;
    // Holds a reference to files and must be declared after it: members are destroyed in reverse
    // order, so the reader goes before the file system it reads from.
    SheetReadAhead readAhead{files};
    RingPositionMemory memory;
};

TEST(SheetReadAhead, TheSheetReadAheadIsTheLoadedSheetWithItsNamesToFit) {
    Store store;
    FakeFileSystem& files = store.files;
    SheetReadAhead& readAhead = store.readAhead;
    RingPositionMemory& memory = store.memory;
    readAhead.start(request());
    // There is no wait() before this, so take() has to deliver the sheet even if the read is still
    // going.
    std::optional<SheetModel> ahead = readAhead.take(request(), memory);
    ASSERT_TRUE(ahead);
    const SheetModel loaded = LoadSheet(files, request());
    EXPECT_EQ(ahead->slotCells, loaded.slotCells);
    EXPECT_EQ(ahead->cells, loaded.cells);
    EXPECT_EQ(ahead->SheetName, "Letters");
    EXPECT_EQ(ahead->HistoryIndex, 2);
    // The text for a missing description is already in place, and fitting must leave it whole, as
    // checked again below.
    EXPECT_EQ(ahead->cells[2].caption, kMissingFile);

    // Only the clips' names are fitted, as a load fits them.
    fitCaptions(*ahead, [](const QString& name) { return name.left(5); });
    EXPECT_EQ(ahead->cells[0].caption, "first");
    EXPECT_EQ(ahead->cells[1].caption, "secon");
    EXPECT_EQ(ahead->cells[2].caption, kMissingFile);
    EXPECT_EQ(ahead->slotCells[0].caption, "a slo");
    EXPECT_EQ(ahead->slotCells[1].caption, QString());

    // The rings' positions it found are remembered for the next load.
    files.clearCalls();
    SheetLoadRequest next = request();
    // take() filled this memory, so the next load knows position 2 without looking for Group.0.
    next.ringMemory = &memory;
    EXPECT_EQ(LoadSheet(files, next).HistoryIndex, 2);
    EXPECT_EQ(files.callCount(FileOp::Exists, kClipData + "/Group99/Group.0"), 0);

    EXPECT_FALSE(readAhead.take(request(), memory)) << "taken once";
}

TEST(SheetReadAhead, ASheetReadForAnotherLoadOrChangedSinceIsDropped) {
    // Each case changes one thing: the store before the read, the store after it, or the request
    // given to take(). An empty function means that this step is skipped.
    struct Case {
        const char* what;
        std::function<void(Store&)> before;  // before the read
        std::function<void(Store&)> after;   // after it, before it is taken
        std::function<void(SheetLoadRequest&)> asked;
    } cases[] = {
        {"another sheet", {}, {}, [](SheetLoadRequest& r) { r.sheet = 1; }},
        {"history switched off since", {}, {}, [](SheetLoadRequest& r) { r.historyOff = true; }},
        {"a cloud reload", {}, {}, [](SheetLoadRequest& r) { r.cloudReload = true; }},
        {"another clip data folder",
         {},
         {},
         [](SheetLoadRequest& r) { r.roots.ClipDataFolder = kData + "/Other"; }},
        {"a cell added to the sheet",
         {},
         [](Store& t) {
             t.files.addFile(kClipData + "/Group0/Group.5", "new");
             // The fake's stamp is set by hand, so the new file alone would not count as a change
             // of the folder.
             t.files.setFolderStamp(kClipData + "/Group0", {1, 1, 200, 200, true});
         },
         {}},
        {"a slot captured",
         {},
         [](Store& t) {
             // No file is touched here: the changed stamp alone has to be enough to drop the
             // sheet.
             t.files.setFolderStamp(kClipData + "/Clips", {1, 2, 200, 200, true});
         },
         {}},
        {"the sheet names replaced",
         {},
         [](Store& t) {
             // Groups.dat lies directly in this folder, so the folder's stamp stands for the names
             // as well.
             t.files.setFolderStamp(kClipData, {1, 3, 200, 200, true});
         },
         {}},
        {"a folder to be made", [](Store& t) { t.files.removeFolder(kData + "/CopySheet"); }, {}, {}},
        {"sheet names to be rewritten in the new form",
         [](Store& t) { t.files.addFile(kClipData + "/Groups.dat", {}); },
         {},
         {}},
        {"sheet names that cannot be read",
         [](Store& t) {
             // Names that failed to load would be shown as defaults, so such a model is left to a
             // real load, which can report the error.
             t.files.failAlways(FileOp::ReadAt, kClipData + "/Groups.dat", FileError::AccessDenied);
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps one case's changes and stamps out of the next.
        Store t;
        if (c.before) c.before(t);
        t.readAhead.start(request());
        // The read must be over before the store is changed; otherwise it might already see the
        // change and the case would prove nothing.
        t.readAhead.wait();
        if (c.after) c.after(t);
        SheetLoadRequest asked = request();
        if (c.asked) c.asked(asked);
        EXPECT_FALSE(t.readAhead.take(asked, t.memory)) << c.what;
        // Reading ahead may not create folders or convert Groups.dat, even where a load would; the
        // counts cover the whole case from start() to take().
        EXPECT_EQ(t.files.callCount(FileOp::MakeFolderPath) + t.files.callCount(FileOp::WriteAtomic), 0)
            << c.what << ": nothing is written ahead";
    }
}

TEST(SheetReadAhead, NothingStartedNothingTaken) {
    Store store;
    // Without a start() there is no read to wait for, so take() has to come back empty.
    EXPECT_FALSE(store.readAhead.take(request(), store.memory));
}

}  // namespace
}  // namespace ovanta::core
