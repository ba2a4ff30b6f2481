/*
 * Drives KeyDispatch with key-down, key-up and key-press events and checks what it asks of the
 * window and of the menu commands. The fakes hold the state that the dispatcher reads and write
 * most of its requests into string lists, which the tests compare or filter. The handlers take the
 * key code by reference and set it to 0 when the key must go no further, so many tests look at the
 * code afterwards as well. What a key does depends on the keyboard method in AppState: 1 moves a
 * marker, 0 scrolls, 2 and 3 move the paste letters.
 */
#include "main_window/key_dispatch.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <map>
#include <set>

#include "core/store/app_state.h"
#include "main_window/grid_layout.h"
#include "main_window/hover_rules.h"
#include "main_window/key_codes.h"
#include "platform/virtual_keys.h"

namespace {

using namespace ovanta::main_window;
using ovanta::core::CellGrid;
using ovanta::core::CellRef;
namespace vk = ovanta::platform::vk;

// The modifiers are bits and are combined with |, so Ctrl and Alt together arrive as 6.
constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// Writes a sheet cell as L and a slot as C, followed by the index from 0. Position 40 therefore
// appears in the lists as L14, and position 3 as C2.
QString cellText(CellRef cell) {
    return QStringLiteral("%1%2").arg(cell.grid == CellGrid::Sheet ? "L" : "C").arg(cell.index);
}

// The window as the keys see it: a grid whose positions are the sheet cells p - 1 except
// positions 1..25, which hold the slots; every call is written down.
class FakeKeyWindow : public KeyWindow, public PasteLetterKeys {
public:
    QStringList calls;
    GridScroll scroll;
    // The first value counts columns and the second rows, in every GridScroll here.
    GridScroll maxima{5, 50};
    int rows = 20;
    int columns = 4;
    bool minimized = false;
    bool macroTextActive = false;
    int marked = 0;
    // Which grid the marks are in; -1 stands for no marks.
    int markedGrid = -1;
    // -1 means that no slot is used, which keeps F2 and Shift+Del from acting.
    int lastSlot = -1;
    bool picking = false;
    bool lettersMoved = false;
    std::set<FunctionButton> shown;
    std::map<int, QString> captions;  // by position
    std::map<int, ovanta::core::ColorRef> colors;
    // Empty while the jump box is hidden, so one field tells both whether it shows and what it
    // shows.
    QString jumpShown;

    bool IsMinimized() override { return minimized; }
    void Minimize() override { calls << "Minimize"; }
    void CloseWindow() override { calls << "CloseWindow"; }
    // Leaves no entry, so the tests that compare a whole call list say nothing about tips.
    void StopTips() override {}
    void HideViewer() override { calls << "HideViewer"; }
    GridScroll GridScrollValues() override { return scroll; }
    GridScroll GridScrollMaxima() override { return maxima; }
    void SetGridScroll(GridScroll s) override { scroll = s; }
    int VisibleRows() override { return rows; }
    int VisibleColumns() override { return columns; }
    void ClearRelayoutPending() override {}
    bool MacroTextActive() override { return macroTextActive; }
    // The vertical arrangement worked out by hand, which keeps these tests apart from GridLayout.
    // Positions outside the grid give no cell.
    std::optional<CellRef> CellAt(int p) override {
        if (p < 1 || p > kGridPositions) return std::nullopt;
        if (p <= 25) return CellRef{CellGrid::ClipboardSlots, p - 1};
        return CellRef{CellGrid::Sheet, p - 26};
    }
    // A position without a caption gets an empty text from the map, and the dispatcher takes that
    // for an empty cell.
    QString CellCaption(CellRef cell) override { return captions[positionOf(cell)]; }
    ovanta::core::ColorRef CellColor(CellRef cell) override {
        const auto found = colors.find(positionOf(cell));
        return found == colors.end() ? 0xFFFFFF : found->second;
    }
    void ReleaseCell(CellRef cell, int button, int shift) override {
        calls << QStringLiteral("Release %1 b%2 s%3").arg(cellText(cell)).arg(button).arg(shift);
    }
    void ShowInPreview(CellRef cell) override { calls << "Preview " + cellText(cell); }
    void ToggleMark(CellRef cell) override { calls << "ToggleMark " + cellText(cell); }
    int MarkedCount() override { return marked; }
    int MarkedGrid() override { return markedGrid; }
    void RestoreHighlightedCells() override { calls << "RestoreHighlightedCells"; }
    int LastSlotIndex() override { return lastSlot; }
    bool PickingClip() override { return picking; }
    void PlaceMarker(bool moveMouse) override { calls << QStringLiteral("PlaceMarker %1").arg(moveMouse); }
    void ShowJumpFrame(const QString& digits) override { jumpShown = digits; }
    void HideJumpFrame() override { jumpShown.clear(); }
    bool ButtonShown(FunctionButton b) override { return shown.count(b) > 0; }
    void ReleaseButton(FunctionButton b) override { calls << QStringLiteral("Button %1").arg(int(b)); }
    void HideCellButtons() override { calls << "HideCellButtons"; }
    void SizeButtons() override { calls << "SizeButtons"; }
    void ShowSlotNumberOptions() override { calls << "SlotNosColorForm"; }
    void SwitchToSheet() override { calls << "SwitchToSheet"; }
    void KeyboardTwo(int key) override { calls << QStringLiteral("KeyboardTwo %1").arg(key); }
    void KeyboardThree(int key) override { calls << QStringLiteral("KeyboardThree %1").arg(key); }
    // Reading the flag also clears it, so one move of the letters leads to one redraw.
    bool TakePasteLettersMoved() override { return std::exchange(lettersMoved, false); }
    void RedrawPasteLettersVertically() override { calls << "RedrawVertically"; }
    void RedrawPasteLettersHorizontally() override { calls << "RedrawHorizontally"; }
    // Answers true for any key, so a test learns from the list alone whether a key got as far as
    // the paste letters.
    bool PasteLetterTyped(int key, int shift) override {
        calls << QStringLiteral("Letter %1 s%2").arg(QChar(key)).arg(shift);
        return true;
    }

private:
    // The reverse of CellAt, so that captions and colours can be set by position; the two must
    // change together.
    static int positionOf(CellRef cell) {
        return cell.grid == CellGrid::ClipboardSlots ? cell.index + 1 : cell.index + 26;
    }
};

class FakeKeyCommands : public KeyCommands {
public:
    QStringList calls;
    bool searchActive = false;
    bool cellsToPaste = false;
    bool cloud = false;

    void OpenMenu(int index) override { calls << QStringLiteral("OpenMenu %1").arg(index); }
    void MenuEditCut() override { calls << "Cut"; }
    void MenuEditCopy() override { calls << "Copy"; }
    void MenuEditPaste() override { calls << "Paste"; }
    void MenuEditDelete() override { calls << "Delete"; }
    void MenuEditSelectAll() override { calls << "SelectAll"; }
    void MenuEditFind() override { calls << "Find"; }
    void MenuEditFindNext() override { calls << "FindNext"; }
    void MenuEditClearYellow() override { calls << "ClearYellow"; }
    void MenuEditBulk2() override { calls << "Bulk2"; }
    void MenuToolsBackup() override { calls << "Backup"; }
    void MenuToolsYPStartNow() override { calls << "YPStartNow"; }
    void MenuViewChangeView(int view) override { calls << QStringLiteral("ChangeView %1").arg(view); }
    void MenuOptionsOptionsGeneral() override { calls << "OptionsGeneral"; }
    void MenuOptionsThisView() override { calls << "ThisView"; }
    void MenuOptionsEncrypt() override { calls << "Encrypt"; }
    void MenuOptionsOneDrive() override { calls << "OneDrive"; }
    bool SearchActive() override { return searchActive; }
    // Clears the flag as well as noting the call, so the next Esc finds no search and goes on to
    // its next duty.
    void StopSearch() override {
        searchActive = false;
        calls << "StopSearch";
    }
    bool CellsToPaste() override { return cellsToPaste; }
    bool IsCloudDataFolder() override { return cloud; }
};

// A dispatcher over fresh doubles.
struct Rig {
    ovanta::core::AppState state;
    FakeKeyWindow window;
    FakeKeyCommands commands;
    // Declared last because it is built from the three members above. The window is passed twice,
    // once as the window and once as the receiver of paste letters.
    KeyDispatch keys{state, window, commands, window};

    // Press and release each get their own copy of the code, since the key-down handler may have
    // set its copy to 0 while the release still comes with the full code.
    void type(int key, int shift) {
        int down = key;
        keys.Form_KeyDown(down, shift);
        int up = key;
        keys.Form_KeyUp(up, shift);
    }
};

class KeyDispatchTest : public testing::Test {
protected:
    // Tests of this fixture start in method 1; the ones about other methods switch first.
    KeyDispatchTest() { setMethod(1); }

    void setMethod(int method) { state.Views.CurrentView.Keyboard = qint16(method); }
    void setMarker(int position) { state.Views.CurrentView.MarkerCell = qint16(position); }
    int marker() const { return state.Views.CurrentView.MarkerCell; }

    // A key pressed and released; answers the key code that the key-up left.
    int type(int key, int shift = 0) {
        int down = key;
        keys.Form_KeyDown(down, shift);
        int up = key;
        keys.Form_KeyUp(up, shift);
        return up;
    }
    QStringList everything() const { return window.calls + commands.calls; }

    ovanta::core::AppState state;
    FakeKeyWindow window;
    FakeKeyCommands commands;
    KeyDispatch keys{state, window, commands, window};
};

// The keypad flag decides between two codes for the same Qt key: Key_1 is Numpad0 + 1 with it and
// '1' without. Keys that Qt reports by their shifted sign go back to the key itself, as Key_Exclam
// does to '1', and an unknown key gives 0.
TEST(KeyCodes, QtKeysBecomeTheWindowsVirtualKeys) {
    struct Case {
        int qtKey;
        bool keypad;
        int expected;
    };
    const Case cases[] = {
        {Qt::Key_A, false, 'A'},          {Qt::Key_Z, false, 'Z'},         {Qt::Key_0, false, '0'},
        {Qt::Key_9, false, '9'},          {Qt::Key_1, true, vk::Numpad0 + 1}, {Qt::Key_0, true, vk::Numpad0},
        {Qt::Key_F1, false, vk::F1},      {Qt::Key_F10, false, vk::F1 + 9}, {Qt::Key_Plus, true, vk::Add},
        {Qt::Key_Minus, true, vk::Subtract}, {Qt::Key_Equal, false, 187},   {Qt::Key_Plus, false, 187},
        {Qt::Key_Minus, false, 189},      {Qt::Key_Underscore, false, 189}, {Qt::Key_Exclam, false, '1'},
        {Qt::Key_Return, false, vk::Enter}, {Qt::Key_Enter, true, vk::Enter}, {Qt::Key_Escape, false, vk::Escape},
        {Qt::Key_Print, false, vk::PrintScreen}, {Qt::Key_SysReq, false, vk::PrintScreen}, {Qt::Key_Alt, false, vk::Alt}, {Qt::Key_Down, false, vk::Down},
        {Qt::Key_PageDown, false, vk::PageDown}, {Qt::Key_Delete, false, vk::Delete},
        {Qt::Key_unknown, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qtKey);
        EXPECT_EQ(virtualKeyOf(c.qtKey, c.keypad), c.expected);
    }
    EXPECT_EQ(keyShiftOf(vk::Alt, Qt::NoModifier, true), kAlt) << "Alt's own press counts";
    EXPECT_EQ(keyShiftOf(vk::Alt, Qt::AltModifier, false), 0) << "its release does not";
    EXPECT_EQ(keyShiftOf('X', Qt::ControlModifier | Qt::ShiftModifier, true), kCtrl | kShift);
}

// The menu opens when Alt is released, provided nothing came in between. The release arrives with
// no modifiers, because Alt is already up by then.
TEST_F(KeyDispatchTest, AltAloneOpensTheViewMenuButNotAfterAltPrintScreen) {
    int key = vk::Alt;
    keys.Form_KeyDown(key, kAlt);
    key = vk::Alt;
    keys.Form_KeyUp(key, 0);
    EXPECT_EQ(commands.calls, QStringList{"OpenMenu 0"});

    commands.calls.clear();
    key = vk::Alt;
    keys.Form_KeyDown(key, kAlt);
    // Print Screen comes as a key-up alone, so that handler has to note that Alt was used for it.
    key = vk::PrintScreen;
    keys.Form_KeyUp(key, kAlt);
    key = vk::Alt;
    keys.Form_KeyUp(key, 0);
    EXPECT_TRUE(commands.calls.isEmpty());

    key = vk::Alt;
    keys.Form_KeyDown(key, kAlt);
    key = vk::Alt;
    keys.Form_KeyUp(key, 0);
    EXPECT_EQ(commands.calls, QStringList{"OpenMenu 0"}) << "Alt+PrtScr holds back only the next release";
}

// Runs in method 2, where plain letters would go to the paste letters, to show that Alt keeps them
// away. Each key comes back as 0, with or without a menu of its own.
TEST_F(KeyDispatchTest, AltLettersOpenTheirMenusAndOtherAltKeysDoNothing) {
    setMethod(2);
    const std::pair<char, int> menus[] = {{'V', 0}, {'S', 1}, {'E', 2}, {'F', 3}, {'T', 4},
                                          {'O', 5}, {'C', 6}, {'P', 7}, {'H', 8}};
    for (const auto& [letter, menu] : menus) {
        commands.calls.clear();
        EXPECT_EQ(type(letter, kAlt), 0);
        EXPECT_EQ(commands.calls, QStringList{QStringLiteral("OpenMenu %1").arg(menu)});
    }
    window.calls.clear();
    commands.calls.clear();
    EXPECT_EQ(type('Z', kAlt), 0) << "dropped: types nothing";
    EXPECT_TRUE(everything().isEmpty()) << everything().join(", ").toStdString();
}

// Each command has a condition, and both sides are tried: the command is called when the condition
// holds and not otherwise. The whole table runs in all three methods, with a fresh Rig for each
// row so that nothing carries over.
TEST(KeyDispatch, CommandKeysActOnlyWhenTheyCanAndEndTheKey) {
    struct Case {
        const char* name;
        int key;
        int shift;
        // Runs after the method is set, so a row that depends on the method can choose its own.
        std::function<void(Rig&)> setUp;
        QStringList expected;
    };
    const auto none = [](Rig&) {};
    const Case cases[] = {
        {"F2 without a used slot", vk::F1 + 1, 0, none, {}},
        {"F2", vk::F1 + 1, 0, [](Rig& t) { t.window.lastSlot = 3; }, {"Bulk2"}},
        {"F3 without a search", vk::F1 + 2, 0, none, {}},
        {"F3", vk::F1 + 2, 0, [](Rig& t) { t.commands.searchActive = true; }, {"FindNext"}},
        {"Del without marks", vk::Delete, 0, none, {}},
        {"Del", vk::Delete, 0, [](Rig& t) { t.window.marked = 2; }, {"Delete"}},
        {"Shift+Del without a used slot", vk::Delete, kShift, none, {}},
        {"Shift+Del", vk::Delete, kShift, [](Rig& t) { t.window.lastSlot = 0; }, {"ClearYellow"}},
        {"Ctrl+X without marks", 'X', kCtrl, none, {}},
        {"Ctrl+X", 'X', kCtrl, [](Rig& t) { t.window.marked = 1; }, {"Cut"}},
        {"Ctrl+C", 'C', kCtrl, [](Rig& t) { t.window.marked = 1; }, {"Copy"}},
        {"Ctrl+V onto an empty sheet cell", 'V', kCtrl,
         [](Rig& t) {
             // Pasting needs method 1, something to paste, and a marker on an empty sheet cell of
             // a sheet other than the history. The rows that follow each take one of these away.
             t.state.Views.CurrentView.Keyboard = 1;
             t.commands.cellsToPaste = true;
             t.state.Views.CurrentView.MarkerCell = 40;
         },
         {"Paste"}},
        {"Ctrl+V with nothing held", 'V', kCtrl, [](Rig& t) { t.state.Views.CurrentView.MarkerCell = 40; }, {}},
        {"Ctrl+V onto a filled cell", 'V', kCtrl,
         [](Rig& t) {
             t.commands.cellsToPaste = true;
             t.state.Views.CurrentView.MarkerCell = 40;
             t.window.captions[40] = "clip";
         },
         {}},
        {"Ctrl+V onto a slot", 'V', kCtrl,
         [](Rig& t) {
             t.commands.cellsToPaste = true;
             t.state.Views.CurrentView.MarkerCell = 3;
         },
         {}},
        {"Ctrl+V on the history sheet", 'V', kCtrl,
         [](Rig& t) {
             t.commands.cellsToPaste = true;
             t.state.Views.CurrentView.MarkerCell = 40;
             t.state.Views.CurrentView.Sheet = 99;
         },
         {}},
        {"Ctrl+V in method 2", 'V', kCtrl,
         [](Rig& t) {
             t.commands.cellsToPaste = true;
             t.state.Views.CurrentView.MarkerCell = 40;
             t.state.Views.CurrentView.Keyboard = 2;
         },
         {}},
        {"Ctrl+F", 'F', kCtrl, none, {"Find"}},
        {"Ctrl+A", 'A', kCtrl, none, {"SelectAll"}},
        {"Ctrl+B", 'B', kCtrl, none, {"Backup"}},
        {"Ctrl+G", 'G', kCtrl, none, {"OptionsGeneral"}},
        {"Ctrl+T", 'T', kCtrl, none, {"ThisView"}},
        {"Ctrl+E", 'E', kCtrl, none, {"Encrypt"}},
        {"Ctrl+Y", 'Y', kCtrl, none, {"YPStartNow"}},
        {"Ctrl+O outside a cloud folder", 'O', kCtrl, none, {}},
        {"Ctrl+O", 'O', kCtrl, [](Rig& t) { t.commands.cloud = true; }, {"OneDrive"}},
        {"Ctrl+F1", vk::F1, kCtrl, none, {"ChangeView 0"}},
        {"Ctrl+F10", vk::F1 + 9, kCtrl, none, {"ChangeView 9"}},
    };
    for (const int method : {1, 2, 3}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " in method " << method);
            Rig t;
            t.state.Views.CurrentView.Keyboard = qint16(method);
            c.setUp(t);
            t.type(c.key, c.shift);
            // No key that is a command also clicks the cell beside a paste letter.
            EXPECT_EQ(t.commands.calls, c.expected) << t.commands.calls.join(", ").toStdString();
            for (const QString& call : t.window.calls) EXPECT_FALSE(call.startsWith("Letter")) << call.toStdString();
        }
    }
}

// Sends the release alone, which shows that the view changes on key-up. F1 + 4 is F5 and gives
// view 4, so the view number is the distance from F1.
TEST_F(KeyDispatchTest, CtrlFunctionKeysAreDroppedAndChangeTheViewWithTheKeyTaken) {
    int key = vk::F1 + 4;
    keys.Form_KeyUp(key, kCtrl);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(state.DialogResult, 1);
    EXPECT_EQ(commands.calls, QStringList{"ChangeView 4"});
}

// One Esc does one thing, in the order of the test's name. All four conditions are prepared at the
// start, so a key press that did two at once would be noticed.
TEST_F(KeyDispatchTest, EscClosesTheJumpBoxThenStopsASearchThenEndsTheMarksThenMinimises) {
    state.Views.ShowSlotNumbers = true;
    commands.searchActive = true;
    window.marked = 3;
    type('1');
    ASSERT_EQ(window.jumpShown, "1");
    type(vk::Escape);
    EXPECT_TRUE(window.jumpShown.isEmpty());
    // Filtered and not compared with an empty list, because typing the digit has already left
    // other calls.
    EXPECT_TRUE(everything().filter("StopSearch").isEmpty()) << "the box alone closed";

    type(vk::Escape);
    EXPECT_FALSE(commands.searchActive);
    EXPECT_TRUE(window.calls.filter("RestoreHighlightedCells").isEmpty());

    type(vk::Escape);
    EXPECT_EQ(window.calls.filter("RestoreHighlightedCells").size(), 1);
    EXPECT_TRUE(window.calls.filter("Minimize").isEmpty());

    // The fake keeps its count when the marks are restored, so the test clears it before the last
    // Esc.
    window.marked = 0;
    type(vk::Escape);
    EXPECT_EQ(window.calls.filter("Minimize").size(), 1);
}

// SwallowKeyPress covers a single key: the release sets the code to 0, does nothing else and
// clears the flag, so the next key works again.
TEST_F(KeyDispatchTest, SwallowedKeysAreIgnoredOnce) {
    state.SwallowKeyPress = true;
    int key = vk::Escape;
    keys.Form_KeyUp(key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(state.SwallowKeyPress);
    EXPECT_TRUE(everything().isEmpty());
}

// Sheets count from 0, so sheet 20 is number 19. Ctrl with plus or minus goes round within 0..19,
// and from 98 or 99 it enters that range at one end: plus leads to 0, minus to 19. Shift with A to
// T picks a sheet directly, U gives 98 and V gives 99.
TEST_F(KeyDispatchTest, SheetsSwitchWithShiftLettersAndCtrlPlusOrMinus) {
    struct Case {
        const char* name;
        int sheet;
        int view;
        int key;
        int shift;
        int expected;  // -1: no switch
    };
    const Case cases[] = {
        {"Ctrl+Plus on sheet 20 goes round to sheet 1", 19, 0, vk::Add, kCtrl, 0},
        {"Ctrl+= on sheet 1", 0, 0, 187, kCtrl, 1},
        {"Ctrl+Minus on the history goes to sheet 20", 99, 0, vk::Subtract, kCtrl, 19},
        {"Ctrl+Minus on sheet 1 goes round to sheet 20", 0, 0, 189, kCtrl, 19},
        {"Ctrl+Plus on the deleted clips goes to sheet 1", 98, 0, 187, kCtrl, 0},
        {"Shift+U shows the deleted clips", 0, 0, 'U', kShift, 98},
        {"Shift+V shows the history", 0, 0, 'V', kShift, 99},
        {"Shift+T shows sheet 20", 0, 0, 'T', kShift, 19},
        {"Shift+A does nothing in the macro view", 3, 9, 'A', kShift, -1},
        {"nor in the hot-key view", 3, 8, 'B', kShift, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.Views.CurrentView.Sheet = quint8(c.sheet);
        state.Settings.Record.CurrentView = quint8(c.view);
        window.calls.clear();
        // In method 2 a letter that is not used up goes to the paste letters, which makes the
        // check at the end of the loop meaningful.
        setMethod(2);
        type(c.key, c.shift);
        if (c.expected < 0) {
            EXPECT_EQ(state.Views.CurrentView.Sheet, c.sheet);
            EXPECT_TRUE(window.calls.filter("SwitchToSheet").isEmpty());
        } else {
            EXPECT_EQ(state.Views.CurrentView.Sheet, c.expected);
            // The saved settings must follow the switch along with the current view.
            EXPECT_EQ(state.Settings.Record.LoadedSheet, c.expected);
            EXPECT_EQ(window.calls.filter("SwitchToSheet").size(), 1);
        }
        EXPECT_TRUE(window.calls.filter("Letter").isEmpty()) << "a sheet key is no paste letter";
    }
    window.calls.clear();
    type('W', kShift);
    EXPECT_EQ(window.calls, QStringList{"Letter W s1"}) << "Shift+W..Z still reach the paste letters";
}

// Right and left move by a column of 62: 60 becomes 122, while 500 stays because 562 is beyond
// 558. Up and down stop at the ends of the column, so 62 does not run on into 63. A page is one
// row less than the 20 visible, so 1 goes to 20, and it too stops at the column's end.
TEST_F(KeyDispatchTest, MethodOneMovesTheMarkerWithinTheGrid) {
    struct Case {
        int key;
        int from;
        int expected;
    };
    const Case cases[] = {
        {vk::Right, 500, 500}, {vk::Right, 60, 122},  {vk::Down, 62, 62},  {vk::Down, 61, 62},
        {vk::Up, 63, 63},      {vk::Up, 64, 63},      {vk::Left, 62, 62},  {vk::Left, 130, 68},
        {vk::PageDown, 60, 62}, {vk::PageDown, 1, 20}, {vk::PageUp, 70, 63}, {vk::PageUp, 100, 81},
        {vk::Home, 300, 1},    {vk::End, 3, 558},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " from " << c.from);
        // The rule is asked directly first and then through the dispatcher, so a failure shows
        // which of the two is wrong.
        EXPECT_EQ(markerMove(c.key, c.from, 20), c.expected);
        setMarker(c.from);
        int key = c.key;
        keys.Form_KeyDown(key, 0);
        EXPECT_EQ(marker(), c.expected);
    }
    // One call for each case, including those where the marker had no room to move.
    EXPECT_EQ(window.calls.filter("PlaceMarker 1").size(), std::size(cases)) << "the pointer follows";
}

// The grid scrolls only as far as needed. Position 62 is row 62, and with 20 rows visible the
// first one must be 62 - 20 = 42. Position 558 is in the ninth column, so with four visible the
// first is number 5, counted from 0. For 125 the grid goes back to its column and row, 2 and 0.
TEST_F(KeyDispatchTest, ShowingTheMarkerScrollsItIntoView) {
    struct Case {
        int position;
        GridScroll from;
        GridScroll expected;
    };
    // 20 rows and 4 columns visible.
    const Case cases[] = {
        {125, {3, 10}, {2, 0}},  // the first cell of the third column
        {62, {0, 0}, {0, 42}},   // the last row
        {40, {0, 30}, {0, 30}},  // already in view
        {558, {0, 0}, {5, 42}},  // bottom right
        {1, {2, 5}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(markerScroll(c.position, c.from, 20, 4, {5, 42}), c.expected);
    }
}

// Digits gather until there are three and then become a position. A key that is no digit empties
// the box, so after 1 and X the three fives make 555. Numbers outside 1..558 leave the marker
// where it is.
TEST_F(KeyDispatchTest, ThreeDigitsJumpToACell) {
    state.Views.ShowSlotNumbers = true;
    // Any value but 0 would do here: the test needs a preview mode that can be seen to go away and
    // come back.
    state.Views.CurrentView.Viewer = 2;
    window.maxima = {5, 42};
    struct Case {
        const char* name;
        std::vector<int> keys;
        int expected;  // the marker afterwards
    };
    const Case cases[] = {
        {"1, 2, 5", {'1', '2', '5'}, 125},
        {"keypad 0, 0, 7", {vk::Numpad0, vk::Numpad0, vk::Numpad0 + 7}, 7},
        {"1, X clears", {'1', 'X', '5', '5', '5'}, 555},
        {"0, 0, 0 is ignored", {'0', '0', '0'}, 300},
        {"beyond 558", {'5', '5', '9'}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarker(300);
        for (const int key : c.keys) type(key);
        EXPECT_EQ(marker(), c.expected);
        // The digits are cleared after a refused number too, so the next digit starts a new one.
        EXPECT_TRUE(keys.jumpDigits().isEmpty());
    }
    setMarker(300);
    window.scroll = {4, 10};
    window.calls.clear();
    type('1');
    type('2');
    EXPECT_EQ(window.jumpShown, "12");
    EXPECT_EQ(state.Views.CurrentView.Viewer, 0) << "no previews while digits are typed";
    // Two digits have been typed, but the preview is hidden for the first of them only.
    EXPECT_EQ(window.calls.filter("HideViewer").size(), 1);
    type('5');
    EXPECT_TRUE(window.jumpShown.isEmpty());
    EXPECT_EQ(state.Views.CurrentView.Viewer, 2) << "the preview mode is given back";
    // The jump also scrolls: 125 is the first row of the third column, so the grid moves back from
    // 4 and 10.
    EXPECT_EQ(window.scroll, (GridScroll{2, 0}));
}

TEST_F(KeyDispatchTest, ShiftMarksTheMarkersCellOncePerVisit) {
    // The two cells to be marked get a caption and kPreviewColor. Position 41 gets neither and is
    // left unmarked.
    window.captions[40] = "clip";
    window.colors[40] = kPreviewColor;
    window.captions[3] = "slot";
    window.colors[3] = kPreviewColor;
    // Sends key-downs alone, as a key that is held down does.
    const auto pressShift = [this] {
        int key = vk::Shift;
        keys.Form_KeyDown(key, kShift);
    };
    setMarker(40);
    pressShift();
    pressShift();  // a held Shift repeats
    EXPECT_EQ(window.calls.filter("ToggleMark"), QStringList{"ToggleMark L14"});

    // Shift on another cell, even an empty one, makes the dispatcher forget the cell it marked
    // last. Without that, the return to 40 would count as the same visit and not toggle.
    setMarker(41);
    pressShift();  // an empty cell
    setMarker(40);
    pressShift();
    EXPECT_EQ(window.calls.filter("ToggleMark").size(), 2) << "back on the cell, Shift unmarks it";

    // Pretends that marks exist in the sheet, so marking a slot has something to end first. The
    // order of the two calls matters, as restoring afterwards would take the new mark away too.
    window.marked = 1;
    window.markedGrid = 2;
    setMarker(3);
    pressShift();
    EXPECT_EQ(window.calls.mid(window.calls.size() - 2),
              (QStringList{"RestoreHighlightedCells", "ToggleMark C2"}))
        << "marking a slot ends the sheet marks first";
    // The index within the slots, not the position: position 3 is slot 2.
    EXPECT_EQ(state.DragStartCell, 2);

    window.calls.clear();
    setMarker(40);
    window.picking = true;
    pressShift();
    EXPECT_TRUE(window.calls.filter("ToggleMark").isEmpty()) << "not while a clip is picked";
}

// A letter presses its button only while that button is shown. Where two buttons share a letter,
// one goes first: Run before Red, Blue before Picture2 and Dos before Picture4. S, P and M depend
// on no button.
TEST_F(KeyDispatchTest, MethodOneLettersPressTheShownFunctionButtons) {
    using B = FunctionButton;
    struct Case {
        const char* name;
        int key;
        std::set<B> shown;
        QStringList expected;
    };
    const auto button = [](B b) { return QStringLiteral("Button %1").arg(int(b)); };
    // ShowSlotNumbers has not been turned on at this point, so 1 and 3 press picture buttons here;
    // with it on, digits go to the jump box.
    const Case cases[] = {
        {"N", 'N', {B::Net}, {button(B::Net)}},
        {"N hidden", 'N', {}, {}},
        {"T", 'T', {B::Txt}, {button(B::Txt)}},
        {"I", 'I', {B::Dial}, {button(B::Dial)}},
        {"R", 'R', {B::Run, B::Red}, {button(B::Run)}},
        {"R with Run hidden", 'R', {B::Red}, {button(B::Red)}},
        {"B", 'B', {B::Blue, B::Picture2}, {button(B::Blue)}},
        {"B without blue", 'B', {B::Picture2}, {button(B::Picture2)}},
        {"D with Dos", 'D', {B::Dos, B::Picture4}, {button(B::Dos)}},
        {"D without Dos", 'D', {B::Picture4}, {button(B::Picture4)}},
        {"1", '1', {B::Picture1}, {button(B::Picture1)}},
        {"3", '3', {B::Picture3}, {button(B::Picture3)}},
        {"S", 'S', {}, {"SizeButtons"}},
        {"P pastes the marker's cell", 'P', {}, {"PlaceMarker 1", "Preview L14", "Release L14 b1 s0"}},
        {"M opens its menu", 'M', {}, {"PlaceMarker 1", "Preview L14", "Release L14 b2 s0"}},
        {"Z nothing", 'Z', {B::Net}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMarker(40);
        window.calls.clear();
        window.shown = c.shown;
        type(c.key);
        EXPECT_EQ(window.calls, c.expected) << window.calls.join(", ").toStdString();
    }
    window.calls.clear();
    // Press and release share one variable here, unlike in type(), and together they must lead to
    // a single call.
    int key = 'H';
    keys.Form_KeyDown(key, 0);
    keys.Form_KeyUp(key, 0);
    EXPECT_EQ(window.calls, QStringList{"HideCellButtons"}) << "H on its key-down only";

    window.calls.clear();
    state.Views.ShowSlotNumbers = true;
    key = 'N';
    keys.Form_KeyDown(key, kCtrl);
    EXPECT_EQ(window.calls, QStringList{"SlotNosColorForm"});

    window.calls.clear();
    setMethod(2);
    type('N');
    EXPECT_TRUE(window.calls.filter("Button").isEmpty()) << "letters press buttons in method 1 only";
}

// Enter releases the left button on the marker's cell and passes Shift along. Ctrl+Down releases
// the right button with no modifiers, because Ctrl there only chooses the command, and it places
// the marker before that.
TEST_F(KeyDispatchTest, EnterPastesTheMarkersCellAndCtrlDownOpensItsMenu) {
    setMarker(3);
    EXPECT_EQ(type(vk::Enter, kShift), 0);
    EXPECT_EQ(window.calls, QStringList{"Release C2 b1 s1"}) << "with the modifiers held";
    window.calls.clear();
    type(vk::Down, kCtrl);
    EXPECT_EQ(marker(), 3) << "Ctrl+Down does not move the marker";
    EXPECT_EQ(window.calls, (QStringList{"PlaceMarker 1", "Release C2 b2 s0"}));
    window.calls.clear();
    int key = vk::Enter;
    keys.Form_KeyDown(key, kAlt);
    EXPECT_EQ(key, 0) << "Alt+Enter is dropped";
}

// In method 0 the arrows scroll by one and a page by 19, one less than the visible rows, so row 1
// goes to 20. End goes to the maxima and Home to the start.
TEST_F(KeyDispatchTest, OtherMethodsScrollOrMoveTheLetters) {
    setMethod(0);
    window.scroll = {0, 0};
    type(vk::Down);
    type(vk::Right);
    EXPECT_EQ(window.scroll, (GridScroll{1, 1}));
    type(vk::PageDown);
    EXPECT_EQ(window.scroll, (GridScroll{1, 20}));
    type(vk::End);
    EXPECT_EQ(window.scroll, window.maxima);
    type(vk::Home);
    EXPECT_EQ(window.scroll, (GridScroll{0, 0}));
    window.macroTextActive = true;
    type(vk::Down);
    type(vk::PageDown);
    EXPECT_EQ(window.scroll, (GridScroll{0, 0})) << "not while the macro text box is active";

    setMethod(2);
    window.calls.clear();
    // Up takes this flag, so one redraw follows it. Left in method 3 then finds it cleared, and no
    // redraw is expected there.
    window.lettersMoved = true;
    type(vk::Up);
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("KeyboardTwo %1").arg(vk::Up), "RedrawVertically"}));
    setMethod(3);
    window.calls.clear();
    type(vk::Left);
    // Ctrl and Alt held together still reach the paste letters, with 6 as the modifiers, although
    // a key with Alt alone is dropped.
    type('5', kCtrl | kAlt);
    type(vk::Numpad0 + 9);
    EXPECT_EQ(window.calls, (QStringList{QStringLiteral("KeyboardThree %1").arg(vk::Left), "Letter 5 s6",
                                         QStringLiteral("Letter %1 s0").arg(QChar(vk::Numpad0 + 9))}));
}

// While the macro text box has the focus, letters are made lower case and any other character
// typed with Shift becomes 0. Without the focus characters pass unchanged. Enter and Esc become 0
// in the cases tried, one without the focus and one with it.
TEST_F(KeyDispatchTest, TheMacroTextTakesLowerCaseAndWithShiftOnlyLetters) {
    struct Case {
        bool focused;
        int typed;
        int shift;
        int expected;
    };
    const Case cases[] = {
        {true, 'A', kShift, 'a'}, {true, 'b', 0, 'b'},     {true, '1', kShift, 0}, {true, ',', kShift, 0},
        {true, ',', 0, ','},      {false, 'A', kShift, 'A'}, {false, vk::Enter, 0, 0}, {true, vk::Escape, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        window.macroTextActive = c.focused;
        int key = c.typed;
        keys.Form_KeyPress(key, c.shift);
        EXPECT_EQ(key, c.expected);
    }
}

}  // namespace
