#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "capture_paste/hook_decision.h"
#include "capture_paste/hot_key_tables.h"
#include "core/formats/record_writer.h"
#include "core/formats/shared_codes.h"
#include "platform/virtual_keys.h"

namespace {

using namespace ovanta::capture_paste;
namespace vk = ovanta::platform::vk;
namespace dialog_result = ovanta::core::dialog_result;
using ovanta::platform::FolderEntry;
using ovanta::platform::KeyCombination;

// --- The hot-key sheet's cells, labels and files ---

TEST(HotKeyTables, EveryCellBlockStandsForItsKeys) {
    struct Case {
        int cell;
        int key;
        int modifiers;
    };
    const Case cases[] = {
        {98, 0, 0},    {99, 'A', 1},  {124, 'Z', 1}, {125, '0', 1}, {134, '9', 1}, {135, 0, 0},
        {222, 0, 0},   {223, 'A', 2}, {258, '9', 2}, {259, 0, 0},   {347, 'A', 3}, {363, 'Q', 3},
        {382, '9', 3}, {383, 0, 0},   {470, 0, 0},   {471, 1, 0},   {482, 12, 0},  {483, 1, 1},
        {494, 12, 1},  {495, 1, 2},   {506, 12, 2},  {507, 0, 0},   {-1, 0, 0},    {532, 0, 0},
    };
    for (const Case& c : cases) {
        const HotKeyClip key = hotKeyOfCell(c.cell);
        EXPECT_EQ(key.Key, c.key) << "cell " << c.cell;
        EXPECT_EQ(key.Modifiers, c.modifiers) << "cell " << c.cell;
    }
    EXPECT_EQ(virtualKeyOfHotKey(1), vk::F1);
    EXPECT_EQ(virtualKeyOfHotKey(12), vk::F1 + 11);
    EXPECT_EQ(virtualKeyOfHotKey('Q'), 'Q');
}

TEST(HotKeyTables, LabelsNameTheKeyOfTheCellBesideThem) {
    const std::pair<int, const char*> captions[] = {
        {0, "Ctrl + A"},         {25, "Ctrl + Z"}, {26, "Ctrl + 0"},       {35, "Ctrl + 9"},
        {36, "Alt + A"},         {71, "Alt + 9"},  {72, "Ctrl + Alt + A"}, {88, "Ctrl + Alt + Q"},
        {107, "Ctrl + Alt + 9"}, {108, "F1"},      {119, "F12"},           {120, "Ctrl + F1"},
        {143, "Alt + F12"},
    };
    for (const auto& [label, caption] : captions) EXPECT_EQ(hotKeyLabelCaption(label), caption) << label;
    EXPECT_EQ(cellOfHotKeyLabel(0), 99);
    EXPECT_EQ(cellOfHotKeyLabel(36), 223);
    EXPECT_EQ(cellOfHotKeyLabel(88), 363);
    EXPECT_EQ(cellOfHotKeyLabel(108), 471);
    EXPECT_EQ(cellOfHotKeyLabel(143), 506);
    EXPECT_EQ(cellOfHotKeyLabel(144), -1);
    // Every label stands beside a cell that has a key.
    for (int label = 0; label < kHotKeyLabelCount; ++label)
        EXPECT_NE(hotKeyOfCell(cellOfHotKeyLabel(label)).Key, 0) << label;
    EXPECT_FALSE(isMacroLabel(0));
    EXPECT_TRUE(isMacroLabel(1));
    EXPECT_FALSE(isMacroLabel(36));
    EXPECT_FALSE(isMacroLabel(108));
    EXPECT_TRUE(isMacroLabel(143));
}

TEST(HotKeyTables, TableComesFromTheClipFilesThatCarryAKey) {
    const QList<FolderEntry> listing{{"Group.363", false}, {"Thumb.363", false}, {"Group.5", false},
                                     {"group.471", false}, {"Group.", false},    {"Group.99x", false},
                                     {"Group.600", false}, {"Group.124", true}};
    const std::vector<HotKeyClip> table = hotKeyTableFromNames(listing);
    const std::vector<HotKeyClip> expected{{363, 'Q', 3}, {471, 1, 0}, {99, 'A', 1}};
    EXPECT_EQ(table, expected);
}

QByteArray macroRecord(const QString& abbreviation, qint16 cell, qint16 label) {
    ovanta::core::RecordWriter writer;
    writer.writeAnsi(abbreviation, 20);
    writer.writeInteger(cell);
    writer.writeInteger(label);
    return writer.data();
}

TEST(HotKeyTables, MacroFileKeepsGoodRecordsLongestFirst) {
    const QByteArray file =
        macroRecord("ab", 100, 1) + macroRecord("bad cell", 533, 2) + macroRecord("bad label", 101, 144) +
        macroRecord("no label", 101, 0) + macroRecord("    ", 102, 3) + macroRecord("xab", 103, 4) +
        macroRecord("cd", 104, 5) + macroRecord("teh", 105, 6) + macroRecord("torn", 106, 7).left(23);
    const std::vector<MacroEntry> table = readMacroTable(file);
    const std::vector<MacroEntry> expected{{"xab", 103, 4}, {"teh", 105, 6}, {"ab", 100, 1}, {"cd", 104, 5}};
    EXPECT_EQ(table, expected);
    EXPECT_TRUE(readMacroTable({}).empty());
}

TEST(HotKeyTables, MacroRecordsRoundTripAndCutLongAbbreviations) {
    const std::vector<MacroEntry> entries{{"sig", 1, 1}, {"a very long abbreviation of 34 ch", 2, 2}};
    const QByteArray bytes = writeMacroRecords(entries);
    ASSERT_EQ(bytes.size(), 48);
    EXPECT_EQ(bytes.left(20), QByteArray("sig                 "));
    const std::vector<MacroEntry> expected{{"a very long abbrevia", 2, 2}, {"sig", 1, 1}};
    EXPECT_EQ(readMacroTable(bytes), expected);
}

// --- The decision ---

class HookDecisions : public ::testing::Test {
protected:
    HookDecisions() {
        tables.setHotKeyTable({hotKeyOfCell(363), hotKeyOfCell(471), hotKeyOfCell(99)});
        tables.setMacroTable(readMacroTable(macroRecord("teh", 200, 10) + macroRecord("ab", 201, 11) +
                                            macroRecord("xab", 202, 12)));
        conditions.HotKeyCode = 'V';
        conditions.HotKeyModifier = kModifierCtrlAlt;
    }

    HookDecision key(int virtualKey, bool up, QString text = {}, bool ctrl = false, bool alt = false,
                     bool shift = false) {
        HookKeyEvent event;
        event.virtualKey = virtualKey;
        event.keyUp = up;
        event.keyChar = text.isNull() ? QString(QChar(0)) : text;
        event.ctrl = ctrl;
        event.alt = alt;
        event.shift = shift;
        event.foreground = foreground;
        return OnHookKey(event, state, tables, conditions);
    }

    // Types the text as plain key presses; returns the clip the last key-up chose, if any.
    std::optional<ChosenClip> type(const QString& text, bool shift = false) {
        std::optional<ChosenClip> chosen;
        for (const QChar c : text) {
            const int virtualKey = c.toUpper().unicode();
            const HookDecision down = key(virtualKey, false, QString(c), false, false, shift);
            const HookDecision up = key(virtualKey, true, QString(c), false, false, shift);
            EXPECT_FALSE(down.swallow || up.swallow) << "typed key swallowed: " << c.toLatin1();
            chosen = up.clip ? up.clip : down.clip;
        }
        return chosen;
    }

    HotKeyTables tables;
    HookConditions conditions;
    HookState state;
    ovanta::platform::WindowId foreground = 0;
};

TEST_F(HookDecisions, TypedAbbreviationChoosesItsMacroOnTheLastKeyUp) {
    EXPECT_EQ(type("te"), std::nullopt);
    const HookDecision down = key('H', false, "h");
    EXPECT_EQ(down.clip, std::nullopt);
    const HookDecision up = key('H', true, "h");
    EXPECT_EQ(up.clip, (ChosenClip{kMacroSheet, 200, 3}));
    EXPECT_FALSE(up.swallow);
    EXPECT_TRUE(state.TypedKeys.isEmpty());
    // The buffer starts over: "h" alone does not choose it again.
    EXPECT_EQ(type("h"), std::nullopt);
}

TEST_F(HookDecisions, MacroCases) {
    struct Case {
        const char* typed;
        bool shift;
        std::optional<ChosenClip> chosen;
    };
    const Case cases[] = {
        {"teh", false, ChosenClip{kMacroSheet, 200, 3}},
        {"teh", true, std::nullopt},                      // typed with Shift: not recorded
        {"xab", false, ChosenClip{kMacroSheet, 202, 3}},  // the longer one that ends with "ab"
        {"zab", false, ChosenClip{kMacroSheet, 201, 2}},
        {"this is teh", false, ChosenClip{kMacroSheet, 200, 3}},
        {"tehx", false, std::nullopt},  // "teh" went; the x chooses nothing
        {"t e h", false, std::nullopt},
    };
    for (const Case& c : cases) {
        state = {};
        // What the last key typed chose.
        EXPECT_EQ(type(QString::fromLatin1(c.typed), c.shift), c.chosen)
            << c.typed << (c.shift ? " with Shift" : "");
    }
}

TEST_F(HookDecisions, BackspaceTakesBackTheLastCharacter) {
    type("tex");
    key(vk::Backspace, false);
    key(vk::Backspace, true);
    EXPECT_EQ(state.TypedKeys, "te");
    EXPECT_EQ(type("h"), (ChosenClip{kMacroSheet, 200, 3}));
    key(vk::Backspace, true);  // on an empty buffer: nothing to take
    EXPECT_EQ(state.TypedKeys, "");
}

TEST_F(HookDecisions, KeysWithoutACharacterAndDeadKeys) {
    type("te");
    key(vk::Left, false);
    key(vk::Left, true);  // gives no character: it stands between the letters
    EXPECT_EQ(type("h"), std::nullopt);
    state = {};
    type("te");
    key(222, true, "");  // a dead key adds nothing
    EXPECT_EQ(type("h"), (ChosenClip{kMacroSheet, 200, 3}));
}

TEST_F(HookDecisions, BufferKeepsTheLastTwentyCharacters) {
    type("0123456789cdefghijklmnopqrs");
    EXPECT_EQ(state.TypedKeys, "789cdefghijklmnopqrs");
}

TEST_F(HookDecisions, BufferStartsAgainAfterAClickOrInAnotherWindow) {
    type("te");
    EXPECT_EQ(key(vk::LeftButton, false).swallow, false);
    EXPECT_EQ(type("h"), std::nullopt);

    state = {};
    foreground = 1;
    type("te");
    foreground = 2;
    EXPECT_EQ(type("h"), std::nullopt);
    EXPECT_EQ(state.TypedKeys, "h");
    EXPECT_EQ(state.TypingWindow, 2u);
}

TEST_F(HookDecisions, AbbreviationCountsOnlyAtTheEndOfWhatWasTyped) {
    state.TypedKeys = "teh and more";  // left from before the table was loaded
    EXPECT_EQ(type("!"), std::nullopt);
}

TEST_F(HookDecisions, HotKeyClipActsOnKeyDownAndBothEdgesAreSwallowed) {
    key(vk::LeftControl, false, {}, false, false);
    key(vk::LeftAlt, false, {}, true, false);
    const HookDecision down = key('Q', false, "q", true, true);
    EXPECT_TRUE(down.swallow);
    EXPECT_EQ(down.clip, (ChosenClip{kHotKeySheet, 363, 0}));
    const HookDecision up = key('Q', true, "q", true, true);
    EXPECT_TRUE(up.swallow);
    EXPECT_EQ(up.clip, std::nullopt);
}

TEST_F(HookDecisions, HotKeyAndPassThroughCases) {
    struct Case {
        const char* name;
        int key;
        bool ctrl, alt, shift;
        bool swallow;
        std::optional<int> cell;
    };
    const Case cases[] = {
        {"F1", vk::F1, false, false, false, true, 471},
        {"Shift+F1", vk::F1, false, false, true, false, std::nullopt},
        {"Ctrl+F1 (no clip)", vk::F1, true, false, false, false, std::nullopt},
        {"Ctrl+A", 'A', true, false, false, true, 99},
        {"Ctrl+Alt+A", 'A', true, true, false, false, std::nullopt},
        {"Alt+Q", 'Q', false, true, false, false, std::nullopt},
        {"Ctrl+Alt+Q", 'Q', true, true, false, true, 363},
        {"Shift+Ctrl+Alt+Q", 'Q', true, true, true, false, std::nullopt},
        {"Q", 'Q', false, false, false, false, std::nullopt},
        {"left Ctrl", vk::LeftControl, false, false, false, false, std::nullopt},
        {"right Ctrl", vk::RightControl, false, false, false, false, std::nullopt},
        {"Ctrl+Alt+V", 'V', true, true, false, true, std::nullopt},
        {"Ctrl+V", 'V', true, false, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        state = {};
        const HookDecision down = key(c.key, false, {}, c.ctrl, c.alt, c.shift);
        EXPECT_EQ(down.swallow, c.swallow) << c.name;
        EXPECT_EQ(down.clip ? std::optional<int>(down.clip->Cell) : std::nullopt, c.cell) << c.name;
        EXPECT_EQ(key(c.key, true, {}, c.ctrl, c.alt, c.shift).swallow, c.swallow) << c.name;
    }
    // Left Ctrl on its own is not even recorded as typed.
    state = {};
    key(vk::LeftControl, true);
    EXPECT_EQ(state.TypedKeys, "");
}

TEST_F(HookDecisions, MainHotKeyIsSwallowedAndActsOnKeyUp) {
    const HookDecision down = key('V', false, "v", true, true);
    EXPECT_TRUE(down.swallow);
    EXPECT_FALSE(down.mainHotKeyReleased);
    const HookDecision up = key('V', true, "v", true, true);
    EXPECT_TRUE(up.swallow);
    EXPECT_TRUE(up.mainHotKeyReleased);

    struct Case {
        int code, modifier;
        int key;
        bool ctrl, alt;
        bool acts;
    };
    const Case cases[] = {
        {305, 0, vk::F1 + 4, false, false, true},  // F5 alone
        {305, 0, vk::F1 + 4, true, false, false},
        {305, 1, vk::F1 + 4, true, false, true},
        {305, 2, vk::F1 + 4, false, true, true},
        {305, 9, vk::F1 + 4, true, true, true},  // any other modifier value: whatever is held
        {9, 1, vk::Tab, true, false, true},
        {191, 3, 191, true, true, true},
        {0, 3, 0, true, true, false},
        {112, 0, vk::F1, false, false, false},  // not a code the hot key takes
        {313, 0, vk::F1 + 12, false, false, false},
    };
    for (const Case& c : cases) {
        conditions.HotKeyCode = c.code;
        conditions.HotKeyModifier = c.modifier;
        tables = {};
        EXPECT_EQ(key(c.key, true, {}, c.ctrl, c.alt).mainHotKeyReleased, c.acts)
            << "code " << c.code << " modifier " << c.modifier;
    }
}

TEST_F(HookDecisions, AKeyUpIsReadWithTheModifiersOfItsPress) {
    // The main hot key Ctrl+Alt+V acts on its release.
    const struct {
        const char* name;
        bool ctrlAltAtPress, ctrlAltAtRelease;
        bool acts;
    } cases[] = {
        {"both let go before V", true, false, true},
        {"both held", true, true, true},
        {"both pressed after V", false, true, false},
    };
    for (const auto& c : cases) {
        state = {};
        key('V', false, "v", c.ctrlAltAtPress, c.ctrlAltAtPress);
        const HookDecision up = key('V', true, "v", c.ctrlAltAtRelease, c.ctrlAltAtRelease);
        EXPECT_EQ(up.mainHotKeyReleased, c.acts) << c.name;
        EXPECT_EQ(up.swallow, c.acts) << c.name;
    }
    // A capital typed for a macro is no letter of it, Shift let go first or not.
    state = {};
    key('A', false, "a", false, false, true);
    key('A', true, "a");
    EXPECT_EQ(state.TypedKeys, "");
}

TEST_F(HookDecisions, PrintScreenMarksTheNextCaptureAndIsPassedOn) {
    const HookDecision down = key(vk::PrintScreen, false);
    EXPECT_TRUE(state.ScreenshotPending);
    EXPECT_TRUE(down.printScreen);
    EXPECT_FALSE(down.swallow);
    state.ScreenshotPending = false;
    const HookDecision up = key(vk::PrintScreen, true, {}, false, false, true);
    EXPECT_TRUE(state.ScreenshotPending);  // with Shift too
    EXPECT_FALSE(up.printScreen);
}

TEST_F(HookDecisions, AnswersForWaitingWindows) {
    EXPECT_EQ(key(vk::Escape, true).dialogResult, std::nullopt);
    conditions.ColorPickerOpen = true;
    EXPECT_EQ(key(vk::Escape, false).dialogResult, std::nullopt);
    EXPECT_EQ(key(vk::Escape, true).dialogResult, dialog_result::kEscapePressed);
    conditions = {};
    conditions.MouseFormActive = true;
    EXPECT_EQ(key(vk::Escape, true, {}, false, false, true).dialogResult, dialog_result::kEscapePressed);

    conditions = {};
    EXPECT_EQ(key(vk::F1, true, {}, true).dialogResult, std::nullopt);
    conditions.ScriptHookBlock = true;
    EXPECT_EQ(key(vk::F1, false, {}, true).dialogResult, std::nullopt);
    EXPECT_EQ(key(vk::F1, true, {}, true).dialogResult, dialog_result::kCtrlF1Pressed);
    EXPECT_EQ(key(vk::F1 + 1, true, {}, true).dialogResult, dialog_result::kCtrlF2Pressed);
    EXPECT_EQ(key(vk::F1 + 1, true).dialogResult, std::nullopt);
    // Ctrl let go before F2: held at the press, it counts.
    EXPECT_EQ(key(vk::F1 + 1, false, {}, true).dialogResult, std::nullopt);
    EXPECT_EQ(key(vk::F1 + 1, true).dialogResult, dialog_result::kCtrlF2Pressed);
    EXPECT_EQ(key(vk::F1 + 1, true).dialogResult, std::nullopt);
}

TEST_F(HookDecisions, TakenCombinationsAreExactlyTheSwallowedOnes) {
    conditions.HotKeyCode = 305;
    conditions.HotKeyModifier = 7;
    const std::vector<KeyCombination> taken =
        combinationsToTake(tables, conditions.HotKeyCode, conditions.HotKeyModifier);
    EXPECT_EQ(taken.size(), 4u + 3u);
    for (int virtualKey = 5; virtualKey < 256; ++virtualKey) {
        for (int mods = 0; mods < 4; ++mods) {
            KeyCombination keys;
            keys.virtualKey = virtualKey;
            keys.ctrl = mods & 1;
            keys.alt = mods & 2;
            state = {};
            const bool swallowed = key(virtualKey, false, {}, keys.ctrl, keys.alt).swallow;
            const bool listed = std::find(taken.begin(), taken.end(), keys) != taken.end();
            EXPECT_EQ(swallowed, listed) << combinationName(keys).toStdString();
        }
    }
}

TEST(MainHotKeyAction, ServesWaitingWindowsFirst) {
    MainHotKeyWindows windows;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::ToggleWindows);
    windows.folderBrowserOpen = true;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::BringFolderBrowserForward);
    windows.folderBrowserInFront = true;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::ToggleWindows);
    windows.firstOpen = WaitingWindow::Gathering;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::FocusWaitingWindow);
    windows.logonOpen = true;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::BringLogonForward);
    windows.logonInFront = true;
    EXPECT_EQ(chooseMainHotKeyAction(windows), MainHotKeyAction::FocusWaitingWindow);
}

TEST(CombinationNames, ReadAsTheUserWritesThem) {
    EXPECT_EQ(combinationName({'V', true, true}), "Ctrl + Alt + V");
    EXPECT_EQ(combinationName({vk::F1 + 11, false, true}), "Alt + F12");
    EXPECT_EQ(combinationName({191, true}), "Ctrl + /");
}

}  // namespace
