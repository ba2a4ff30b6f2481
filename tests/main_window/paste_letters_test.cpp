#include "main_window/paste_letters.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/store/app_state.h"
#include "doubles/recording_year_planner_port.h"
#include "main_window/keyboard_method.h"
#include "platform/virtual_keys.h"

namespace ovanta::main_window {
namespace {

namespace vk = platform::vk;
using core::CellGrid;
using core::CellRef;

// A grid whose position p holds sheet cell p - 1; positions above `lastPosition` hold nothing.
class FakeGrid : public PasteLetterGrid {
public:
    GridScroll scroll;
    int rows = 20;
    int columns = 4;
    int lastPosition = 558;
    PasteLetterBlocks blocks;
    std::map<int, int> letters;  // label -> position
    QStringList captions;
    int refreshes = 0;

    void CreateLetterLabels(const QStringList& c) override { captions = c; }
    GridScroll ScrollValues() override { return scroll; }
    bool SetScrollValues(GridScroll s) override {
        if (s.column < 0 || s.row < 0 || s.column + columns > 9 || s.row + rows > 62) return false;
        scroll = s;
        return true;
    }
    int VisibleRows() override { return rows; }
    int VisibleColumns() override { return columns; }
    std::optional<CellRef> CellAtPosition(int p) override {
        if (p < 1 || p > lastPosition) return std::nullopt;
        return CellRef{CellGrid::Sheet, p - 1};
    }
    void ShowLetter(int label, int position) override { letters[label] = position; }
    void HideLetters() override { letters.clear(); }
    PasteLetterBlocks& LetterBlocks() override { return blocks; }
    void Refresh() override { ++refreshes; }

    // The label at a column (0..8) and row (0..61), or -1.
    int labelAt(int column, int row) const {
        for (const auto& [label, position] : letters)
            if (position == column * 62 + row + 1) return label;
        return -1;
    }
};

struct Click {
    CellRef cell;
    int shift;
    bool cleaned;
    bool operator==(const Click&) const = default;
};

class RecordingClicks : public PasteLetterClicks {
public:
    std::vector<Click> clicks;
    void ClickCell(CellRef cell, int shift) override { clicks.push_back({cell, shift, false}); }
    void PasteCleaned(CellRef cell) override { clicks.push_back({cell, 0, true}); }
};

class RecordingMarker : public KeyboardMarker {
public:
    std::vector<bool> visible;
    int shown = 0;
    void ShowMarker() override { ++shown; }
    void SetMarkerVisible(bool v) override { visible.push_back(v); }
};

class FakeMethodWindow : public KeyboardMethodWindow {
public:
    bool large = true;
    QString dial;
    int numbersHidden = 0;
    int followed = 0;
    bool relayout = false;
    void HideSlotNumberLabels() override { ++numbersHidden; }
    FollowScrollResult FollowScroll() override {
        ++followed;
        return {};
    }
    bool LargeButtonsShown() override { return large; }
    void SetDialButtonCaption(const QString& caption) override { dial = caption; }
    void SetRelayoutPending() override { relayout = true; }
};

struct Fixture {
    FakeGrid grid;
    RecordingClicks clicks;
    PasteLetters letters{grid, clicks};
    core::AppState state;
    RecordingMarker marker;
    FakeMethodWindow window;
    testing::RecordingYearPlannerPort planner;
    KeyboardMethod method{state, letters, marker, window, planner};
};

TEST(PasteLetters, KeysNameTheirLabels) {
    const struct {
        int key;
        std::optional<int> label;
    } cases[] = {{'A', 0},
                 {'Z', 25},
                 {'1', 26},
                 {'5', 30},
                 {'9', 34},
                 {vk::Numpad0 + 5, 30},
                 {'0', std::nullopt},
                 {vk::Numpad0, std::nullopt},
                 {vk::F1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(pasteLetterOfKey(c.key), c.label) << c.key;
    const QStringList captions = pasteLetterCaptions();
    ASSERT_EQ(captions.size(), 35);
    EXPECT_EQ(captions.first(), QStringLiteral(" A"));
    EXPECT_EQ(captions.last(), QStringLiteral(" 9"));
}

TEST(PasteLetters, MethodTwoScrolledToRowFortyStartsItsBlockAtRowTwentySeven) {
    Fixture f;
    f.grid.scroll = {2, 40};
    f.grid.rows = 22;
    f.method.MovePasteLetters(2);
    EXPECT_EQ(f.grid.blocks.LetterColumn, 2);
    EXPECT_EQ(f.grid.blocks.LetterRow, 27);
    ASSERT_EQ(f.grid.letters.size(), 35u);
    EXPECT_EQ(f.grid.labelAt(2, 27), 0) << "A on row 27";
    EXPECT_EQ(f.grid.labelAt(2, 61), 34) << "9 on the last row";
    EXPECT_EQ(f.state.Views.CurrentView.Keyboard, 2);
    EXPECT_EQ(f.state.Views.CurrentViewToggles.Keyboard, 2);
    EXPECT_TRUE(f.window.relayout);
}

TEST(PasteLetters, MethodThreeSpreadsItsLettersByTheVisibleColumns) {
    {
        SCOPED_TRACE("6 columns: 27 letters in runs of 3 over all nine columns");
        Fixture f;
        f.grid.columns = 6;
        f.grid.scroll = {2, 0};
        f.state.Views.CurrentView.HLetterRow = 4;
        f.method.MovePasteLetters(3);
        EXPECT_EQ(f.grid.letters.size(), 27u);
        EXPECT_EQ(f.grid.labelAt(0, 3), 0) << "A";
        EXPECT_EQ(f.grid.labelAt(0, 5), 2) << "C";
        EXPECT_EQ(f.grid.labelAt(1, 3), 3) << "D";
        EXPECT_EQ(f.grid.labelAt(8, 5), 26) << "1";
    }
    {
        SCOPED_TRACE("4 columns: 25 letters in runs of 5 from the first visible column");
        Fixture f;
        f.grid.columns = 4;
        f.grid.scroll = {2, 0};
        f.state.Views.CurrentView.HLetterRow = 1;
        f.method.MovePasteLetters(3);
        EXPECT_EQ(f.grid.letters.size(), 25u);
        EXPECT_EQ(f.grid.labelAt(2, 0), 0) << "A";
        EXPECT_EQ(f.grid.labelAt(2, 4), 4) << "E";
        EXPECT_EQ(f.grid.labelAt(6, 4), 24) << "Y";
        EXPECT_EQ(f.grid.blocks.HLetterColumn, 2);
    }
}

TEST(PasteLetters, AHorizontalBlockOffTheGridIsTriedOnceMoreFromRowOneThenLeftHidden) {
    Fixture f;
    f.grid.columns = 4;
    f.grid.scroll = {5, 0};  // the block starts at column 4 and runs to position 560 from row 60
    f.state.Views.CurrentView.HLetterRow = 60;
    f.method.MovePasteLetters(3);
    EXPECT_EQ(f.state.Views.CurrentView.HLetterRow, 1);
    EXPECT_EQ(f.grid.labelAt(4, 0), 0);

    Fixture none;
    none.grid.lastPosition = 0;  // no cell anywhere: even row 1 fails
    none.state.Views.CurrentView.HLetterRow = 30;
    none.method.MovePasteLetters(3);
    EXPECT_TRUE(none.grid.letters.empty());
    EXPECT_EQ(none.state.Views.CurrentView.Keyboard, 3) << "the method stays chosen";
}

TEST(PasteLetters, HomeAndEndPutTheBlocksAtTheGridsCorners) {
    Fixture f;
    f.grid.blocks = {3, 10, 20, 0, 3};
    f.letters.KeyboardTwo(vk::End);
    EXPECT_EQ(f.grid.blocks.LetterColumn, 8);
    EXPECT_EQ(f.grid.blocks.LetterRow, 27);
    EXPECT_EQ(f.grid.labelAt(8, 61), 34);
    f.letters.KeyboardTwo(vk::Home);
    EXPECT_EQ(f.grid.labelAt(0, 0), 0);
    EXPECT_EQ(f.grid.labelAt(0, 34), 34);

    f.grid.columns = 6;
    f.letters.KeyboardThree(vk::End);
    EXPECT_EQ(f.grid.blocks.HLetterRow, 60) << "a run of 3 ends on row 62";
    EXPECT_EQ(f.grid.labelAt(0, 61), 2);
    f.letters.KeyboardThree(vk::Home);
    EXPECT_EQ(f.grid.blocks.HLetterRow, 1);
    EXPECT_EQ(f.grid.labelAt(0, 0), 0);
}

TEST(PasteLetters, TheArrowKeysOfMethodTwoMoveTheBlockAndScrollWithIt) {
    struct Case {
        const char* name;
        int key;
        GridScroll scroll;
        PasteLetterBlocks before;
        GridScroll scrollAfter;
        int column, row;
        bool moved;
    };
    // 4 columns and 20 rows visible.
    const Case cases[] = {
        {"Left inside the view", vk::Left, {2, 0}, {3, 0}, {2, 0}, 2, 0, false},
        {"Left at the view's edge scrolls", vk::Left, {2, 0}, {2, 0}, {1, 0}, 1, 0, false},
        {"Right at the edge scrolls", vk::Right, {2, 0}, {5, 0}, {3, 0}, 6, 0, false},
        {"Up to the first visible row", vk::Up, {0, 10}, {0, 20}, {0, 10}, 0, 10, true},
        {"Up at the top scrolls one row", vk::Up, {0, 10}, {0, 5}, {0, 9}, 0, 4, true},
        {"Down scrolls and ends the block on the last row", vk::Down, {0, 20}, {0, 10}, {0, 21}, 0, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.grid.scroll = c.scroll;
        f.grid.blocks = c.before;
        f.letters.KeyboardTwo(c.key);
        EXPECT_EQ(f.grid.scroll, c.scrollAfter);
        EXPECT_EQ(f.grid.blocks.LetterColumn, c.column);
        EXPECT_EQ(f.grid.blocks.LetterRow, c.row);
        EXPECT_EQ(f.letters.TakePasteLettersMoved(), c.moved);
        EXPECT_FALSE(f.letters.TakePasteLettersMoved()) << "cleared as it is read";
    }
}

TEST(PasteLetters, ATypedLetterClicksTheCellBesideItWithTheModifiersHeld) {
    Fixture f;
    f.grid.scroll = {1, 0};
    f.method.MovePasteLetters(2);  // A at position 63: sheet cell 62
    const CellRef a{CellGrid::Sheet, 62};
    const CellRef five{CellGrid::Sheet, 62 + 30};
    EXPECT_TRUE(f.letters.PasteLetterTyped('A', 0));
    EXPECT_TRUE(f.letters.PasteLetterTyped('A', 6));
    EXPECT_TRUE(f.letters.PasteLetterTyped('A', 2));
    EXPECT_TRUE(f.letters.PasteLetterTyped('5', 1));
    EXPECT_TRUE(f.letters.PasteLetterTyped(vk::Numpad0 + 5, 0));
    EXPECT_FALSE(f.letters.PasteLetterTyped(vk::F1 + 4, 0));
    const std::vector<Click> expected = {
        {a, 0, false}, {a, 0, true}, {a, 2, false}, {five, 1, false}, {five, 0, false}};
    EXPECT_EQ(f.clicks.clicks, expected) << "Ctrl+Alt gives the cleaned paste";

    f.letters.HidePasteLetters();
    EXPECT_FALSE(f.letters.PasteLetterTyped('A', 0)) << "a hidden letter stands beside no cell";
}

TEST(PasteLetters, TheMethodSwitchSetsTheMarkerDialCaptionAndCellNumbers) {
    struct Case {
        int method;
        bool large;
        const char* dial;
        bool marker;
    };
    const Case cases[] = {
        {1, true, "D&ial", true}, {1, false, "&i", true}, {2, true, "Dial", false}, {0, false, "D", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dial);
        Fixture f;
        f.window.large = c.large;
        f.state.Views.ShowSlotNumbers = true;
        f.state.PlannerState = 1;
        f.method.MovePasteLetters(c.method);
        EXPECT_EQ(f.window.dial, QLatin1String(c.dial));
        EXPECT_EQ(f.marker.visible, std::vector<bool>{c.marker});
        EXPECT_EQ(f.planner.markerShown, c.marker) << "the planner's marker follows";
        EXPECT_FALSE(f.state.Views.ShowSlotNumbers);
        EXPECT_EQ(f.window.numbersHidden, 1);
        EXPECT_EQ(f.window.followed, c.method == 1 ? 1 : 0);
        EXPECT_EQ(f.grid.letters.empty(), c.method != 2);
    }
}

}  // namespace
}  // namespace ovanta::main_window
