/*
 * Drives a clip search step by step over a fake file system and checks where it stops, which cells
 * and sheets it visits and what it leaves in the shared find state. A test writes its clips,
 * starts the search with `find` or `findNext`, then pumps it with `run`, which collects the events
 * up to a hit, completion or cancellation. `find` resets the state, while `findNext` goes on from
 * the sheet and cell that the last run stored there, so its result depends on the run before it.
 */
#include "core/store/clip_search.h"

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "doubles/fake_file_system.h"
#include "store_fixture.h"
#include "support/qt_printers.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakeFileSystem;
using ovanta::testing::kFolders;
using ovanta::testing::sheetFolder;

// The text goes into the content file and, cut to 20 characters, into the description, while
// caption and source are set apart from it. A test can so plant its word in one of the three and
// tell from the reported match which one was hit.
void putTextClip(FakeFileSystem& fs, const QString& folder, int cell, const QString& name,
                 const QString& text, const QString& source = QStringLiteral("Untitled - Text Editor")) {
    fs.addFile(cellFiles(folder, cell).data, textClipData(unicodeTextContent(text)));
    fs.addFile(cellFiles(folder, cell).description,
               textClipDescription(text.left(20), source, name, kNotHighlighted));
}

// Runs one Find or Find Next to its end; `onEvent` sees every event on the way.
struct SearchRun {
    QList<SearchEvent> events;
    SearchEvent end;

    // The sheet the search starts on gets no ShowSheet event, so the list holds only the sheets
    // moved on to, in the order of the visit.
    QList<int> shownSheets() const {
        QList<int> sheets;
        for (const SearchEvent& event : events) {
            if (event.kind == SearchEventKind::ShowSheet) sheets.append(event.sheet);
        }
        return sheets;
    }
    // Each comparison adds 0 or 1. Cells without a clip count as well: a sheet with no clips still
    // gives kSheetCellCount.
    int examined(int sheet) const {
        int count = 0;
        for (const SearchEvent& event : events)
            count += event.kind == SearchEventKind::Examine && event.sheet == sheet;
        return count;
    }
};

SearchRun run(SearchClips& search, const std::function<void(const SearchEvent&)>& onEvent = {}) {
    SearchRun result;
    // The bound turns a search that does not end into a test failure instead of a hang.
    for (int step = 0; step < 200000; ++step) {
        const SearchEvent event = search.next();
        result.events.append(event);
        // Runs before the end is tested, so the callback sees the last event too, and whatever it
        // changes in the find state is in place before the next step.
        if (onEvent) onEvent(event);
        if (event.kind == SearchEventKind::Hit || event.kind == SearchEventKind::Complete ||
            event.kind == SearchEventKind::Cancelled) {
            result.end = event;
            return result;
        }
    }
    ADD_FAILURE() << "the search did not end";
    return result;
}

class ClipSearchTest : public ::testing::Test {
protected:
    // A sheet without a folder is passed over by the search, so the folders must exist for the
    // expected visiting order to hold. The loop covers sheets 0 to 21; the deleted and history
    // folders stand for sheets 98 and 99.
    ClipSearchTest() {
        for (int sheet = 0; sheet < 22; ++sheet) fs.addFolder(sheetFolder(sheet));
        fs.addFolder(kFolders.clips.deletedFolder);
        fs.addFolder(kFolders.clips.historyFolder);
        fs.addFolder(kFolders.listsFolder);
    }

    bool find(const QString& text, int shownSheet, SearchView view = SearchView::Normal) {
        // 7 and 2 are scroll positions with no effect on the search itself; they have to come back
        // unchanged in VScrollPos and HScrollPos when it completes.
        startFind(state, shownSheet, 7, 2);
        return search.begin(text, state, view, shownSheet);
    }
    bool findNext(const QString& text, int shownSheet, SearchView view = SearchView::Normal) {
        return search.begin(text, state, view, shownSheet);
    }

    // `fs` has to stay above `search`: members are initialised in the order of declaration, and
    // `search` is built from it.
    FakeFileSystem fs;
    SearchClips search{fs, kFolders};
    FindState state;
};

TEST_F(ClipSearchTest, ABlankTextStartsNothing) {
    EXPECT_FALSE(find(QStringLiteral("   "), 0));
    EXPECT_EQ(search.next().sheet, -1);
}

TEST_F(ClipSearchTest, CaptionSourceAndTextMatchInAnyCase) {
    putTextClip(fs, sheetFolder(0), 4, QStringLiteral("Invoice 2021"), QStringLiteral("amount due"));
    putTextClip(fs, sheetFolder(0), 6, QStringLiteral("letter"), QStringLiteral("dear sir"),
                QStringLiteral("Mail - Inbox ZEBRA"));
    // The accented letters are stored in the opposite case to the search text further down, so a
    // comparison that folds only ASCII letters would miss this clip.
    putTextClip(fs, sheetFolder(0), 8, QStringLiteral("note"),
                QStringLiteral("the \u00c9l\u00e9phant and the Zebra"));

    ASSERT_TRUE(find(QStringLiteral("INVOICE"), 0));
    SearchRun hit = run(search);
    EXPECT_EQ(hit.end.kind, SearchEventKind::Hit);
    EXPECT_EQ(hit.end.cell, (CellRef{CellGrid::Sheet, 4}));
    EXPECT_EQ(hit.end.match, SearchMatch::Caption);
    // The state holds the cell after the hit, 4 + 1, so that a following `findNext` does not
    // report the same clip again.
    EXPECT_EQ(state.NextCell, 5);

    ASSERT_TRUE(find(QStringLiteral("zebra"), 0));
    hit = run(search);
    EXPECT_EQ(hit.end.cell.index, 6);
    EXPECT_EQ(hit.end.match, SearchMatch::Source);
    // Goes on at cell 7, past the source match in cell 6, and so reaches the text match in cell 8.
    ASSERT_TRUE(findNext(QStringLiteral("zebra"), 0));
    hit = run(search);
    EXPECT_EQ(hit.end.cell.index, 8);
    EXPECT_EQ(hit.end.match, SearchMatch::Text);

    ASSERT_TRUE(find(QStringLiteral("\u00e9L\u00c9PHANT"), 0));
    EXPECT_EQ(run(search).end.cell.index, 8);
}

TEST_F(ClipSearchTest, PicturesAndGraphicClipsAreNotSearchedInside) {
    // A text clip whose source says it is a graphic clip, and a picture description.
    putTextClip(fs, sheetFolder(0), 1, QStringLiteral("a"), QStringLiteral("needle"),
                QStringLiteral("Graphic Clip"));
    fs.addFile(cellFiles(sheetFolder(0), 2).data, textClipData(unicodeTextContent(QStringLiteral("needle"))));
    fs.addFile(cellFiles(sheetFolder(0), 2).description,
               QByteArray("\xFF\xD8\xFF\xE0 picture") + longTrailer(u"Viewer", u"photo", kNotHighlighted));
    // Only a content file: the cell shows nothing and is not searched.
    fs.addFile(cellFiles(sheetFolder(0), 3).data, textClipData(unicodeTextContent(QStringLiteral("needle"))));

    // The captions and sources written above do not hold the word, so a hit could come only from
    // looking into a clip that should be left alone.
    ASSERT_TRUE(find(QStringLiteral("needle"), 0));
    EXPECT_EQ(run(search).end.kind, SearchEventKind::Complete);
}

TEST_F(ClipSearchTest, FindsATextOnAnotherSheetWrapsAndEndsWhereItBegan) {
    putTextClip(fs, sheetFolder(2), 30, QStringLiteral("the hit"), QStringLiteral("x"));
    // These two captions match as well. If the normal view visited sheets 20 and 21, the search
    // would stop there before it reached sheet 2.
    putTextClip(fs, sheetFolder(20), 0, QStringLiteral("the hot key"), QStringLiteral("x"));
    putTextClip(fs, sheetFolder(21), 0, QStringLiteral("the macro"), QStringLiteral("x"));

    ASSERT_TRUE(find(QStringLiteral("THE"), 5));
    SearchRun first = run(search);
    ASSERT_EQ(first.end.kind, SearchEventKind::Hit);
    EXPECT_EQ(first.end.sheet, 2);
    EXPECT_EQ(first.end.cell.index, 30);
    // From sheet 5 the order runs up to 19, jumps to 98 and 99, then wraps to 0.
    EXPECT_EQ(first.shownSheets(),
              (QList<int>{6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 98, 99, 0, 1, 2}));
    EXPECT_EQ(first.examined(5), kSheetCellCount);
    EXPECT_EQ(state.Sheet, 2);
    EXPECT_EQ(state.NextCell, 31);

    ASSERT_TRUE(findNext(QStringLiteral("THE"), 2));
    SearchRun second = run(search);
    EXPECT_EQ(second.shownSheets(), (QList<int>{3, 4}));
    // The hit was in cell 30, so cells 0 to 30 are left out on this second pass.
    EXPECT_EQ(second.examined(2), kSheetCellCount - 31);
    EXPECT_EQ(second.end.kind, SearchEventKind::Complete);
    EXPECT_EQ(second.end.message(), QStringLiteral("      Search complete !      "));
    // Sheets 3 and 4 were the last ones left. The end names sheet 5, where the first `find` began,
    // although `findNext` was called with sheet 2 on show.
    EXPECT_EQ(second.end.sheet, 5);
    EXPECT_EQ(state.Sheet, 5);
    EXPECT_EQ(state.NextCell, 0);
    EXPECT_EQ(state.VScrollPos, 7);
    EXPECT_EQ(state.HScrollPos, 2);
}

TEST_F(ClipSearchTest, TheHotKeyAndMacroViewsSearchTheirOwnSheetOnly) {
    putTextClip(fs, sheetFolder(20), 3, QStringLiteral("alpha hot"), QStringLiteral("x"));
    putTextClip(fs, sheetFolder(0), 3, QStringLiteral("alpha sheet"), QStringLiteral("x"));

    ASSERT_TRUE(find(QStringLiteral("alpha"), 20, SearchView::HotKeyClips));
    SearchRun hit = run(search);
    EXPECT_EQ(hit.end.sheet, 20);
    ASSERT_TRUE(findNext(QStringLiteral("alpha"), 20, SearchView::HotKeyClips));
    SearchRun end = run(search);
    EXPECT_EQ(end.end.kind, SearchEventKind::Complete);
    EXPECT_TRUE(end.shownSheets().isEmpty());

    ASSERT_TRUE(find(QStringLiteral("alpha"), 21, SearchView::MacroClips));
    end = run(search);
    EXPECT_EQ(end.end.kind, SearchEventKind::Complete);
    // Sheet 21 holds no clips, yet its cells are gone through one by one before the search gives
    // up without moving to another sheet.
    EXPECT_EQ(end.examined(21), kSheetCellCount);
    EXPECT_TRUE(end.shownSheets().isEmpty());

    putTextClip(fs, sheetFolder(0), 3, QStringLiteral("beta"), QStringLiteral("x"));
    ASSERT_TRUE(find(QStringLiteral("hot"), 0));
    end = run(search);
    EXPECT_EQ(end.end.kind, SearchEventKind::Complete);
    for (const int sheet : end.shownSheets()) EXPECT_TRUE(sheet < 20 || sheet > 97) << sheet;
}

TEST_F(ClipSearchTest, AHitInAFloatingColumnGoesOnInThatColumn) {
    // This source text marks the cell as the carrier of a floating column, whose clips lie in a
    // folder of their own, derived from sheet 0 and cell 3.
    putTextClip(fs, sheetFolder(0), 3, QStringLiteral("My column"), QStringLiteral("$$Clip Coll$$"));
    const QString column = kFolders.columnFolder(0, 3);
    putTextClip(fs, column, 5, QStringLiteral("needle one"), QStringLiteral("x"));
    putTextClip(fs, column, 9, QStringLiteral("needle two"), QStringLiteral("x"));

    ASSERT_TRUE(find(QStringLiteral("needle"), 0));
    SearchRun first = run(search);
    ASSERT_EQ(first.end.kind, SearchEventKind::Hit);
    EXPECT_EQ(first.end.cell, (CellRef{CellGrid::FloatingColumn, 5}));
    const auto open = std::find_if(first.events.cbegin(), first.events.cend(), [](const SearchEvent& e) {
        return e.kind == SearchEventKind::OpenColumn;
    });
    ASSERT_NE(open, first.events.cend());
    EXPECT_EQ(open->columnFolder, column);
    EXPECT_EQ(open->columnIniName, QStringLiteral("0L3.ini"));
    EXPECT_EQ(open->columnTitle, QStringLiteral("My column"));
    EXPECT_TRUE(state.Resume);

    ASSERT_TRUE(findNext(QStringLiteral("needle"), 0));
    SearchRun second = run(search);
    EXPECT_EQ(second.end.cell, (CellRef{CellGrid::FloatingColumn, 9}));
    // Going on inside a column opens it again first, so the event at index 0 is OpenColumn and the
    // first cell examined, 5 + 1, is at index 1.
    EXPECT_EQ(second.events.front().kind, SearchEventKind::OpenColumn);
    EXPECT_EQ(second.events[1].cell, (CellRef{CellGrid::FloatingColumn, 6}));

    ASSERT_TRUE(findNext(QStringLiteral("needle"), 0));
    SearchRun third = run(search);
    EXPECT_EQ(third.end.kind, SearchEventKind::Complete);
    EXPECT_EQ(third.events[0].kind, SearchEventKind::OpenColumn);
    // Index 0 opens the column and cells 10 up to the last fill the next kColumnCellCount - 10
    // places, so the closing event comes right after them.
    EXPECT_EQ(third.events[kColumnCellCount - 10 + 1].kind, SearchEventKind::CloseColumn);
}

TEST_F(ClipSearchTest, AHitInTheLastCellGoesOnWithThatSheetsColumns) {
    putTextClip(fs, sheetFolder(0), 532, QStringLiteral("needle"), QStringLiteral("x"));
    putTextClip(fs, sheetFolder(0), 3, QStringLiteral("carrier"), QStringLiteral("$$Clip Coll$$"));
    putTextClip(fs, kFolders.columnFolder(0, 3), 0, QStringLiteral("needle in column"), QStringLiteral("x"));

    ASSERT_TRUE(find(QStringLiteral("needle"), 0));
    // The column hangs on cell 3, but cell 532 is hit first: a sheet's own cells are finished
    // before its columns are opened.
    EXPECT_EQ(run(search).end.cell, (CellRef{CellGrid::Sheet, 532}));
    ASSERT_TRUE(findNext(QStringLiteral("needle"), 0));
    const SearchRun next = run(search);
    EXPECT_EQ(next.end.cell, (CellRef{CellGrid::FloatingColumn, 0}));
    // With no cell left on the sheet, the search must still open this sheet's column before it
    // moves on.
    EXPECT_TRUE(next.shownSheets().isEmpty());
}

TEST_F(ClipSearchTest, EscEndsWithSearchCancelledOnTheStartSheet) {
    putTextClip(fs, sheetFolder(9), 0, QStringLiteral("needle"), QStringLiteral("x"));
    ASSERT_TRUE(find(QStringLiteral("needle"), 4));
    int examined = 0;
    const SearchRun cancelled = run(search, [&](const SearchEvent& event) {
        // Cells 0 to 532 make 533 a sheet, so the 600th falls on sheet 5: the search has left its
        // start sheet but is still well short of the clip on sheet 9.
        if (event.kind == SearchEventKind::Examine && ++examined == 600) state.Active = false;
    });
    EXPECT_EQ(cancelled.end.kind, SearchEventKind::Cancelled);
    EXPECT_EQ(cancelled.end.message(), QStringLiteral("Search cancelled"));
    EXPECT_EQ(cancelled.end.sheet, 4);
    EXPECT_EQ(state.Sheet, 4);
    EXPECT_EQ(state.NextCell, 0);
    // A cancelled search is over: a further step gives the same empty event as a search that was
    // not started.
    EXPECT_EQ(search.next().sheet, -1);
}

TEST_F(ClipSearchTest, SheetsWithoutAFolderAreSkipped) {
    fs.removeFolder(sheetFolder(7));
    ASSERT_TRUE(find(QStringLiteral("nothing"), 6));
    const SearchRun end = run(search);
    EXPECT_FALSE(end.shownSheets().contains(7));
    EXPECT_EQ(end.examined(7), 0);
    EXPECT_EQ(end.end.kind, SearchEventKind::Complete);
}

}  // namespace
