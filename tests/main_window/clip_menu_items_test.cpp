/*
 * Runs the menu builders over tables of clip situations and checks which items come out enabled
 * and how they are captioned. Each table row starts from a baseline set of facts, alters a few of
 * them, and passes the result to the sheet, floating-column or slot builder. The finished menu is
 * then compared with the row's full list of enabled indices and with selected captions. Further
 * tests cover the menu as loaded, the preview-text rule behind the encrypted-or-script fact, and
 * the text and request code a chosen item produces.
 */
#include "main_window/clip_menu_items.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace ovanta::main_window;

// Walks the items in index order, so the result is ascending and expected lists must be written
// that way. Comparing the whole list also proves that every index left out is disabled.
std::vector<int> enabledItems(const ClipMenuItems& items) {
    std::vector<int> enabled;
    for (int i = 0; i < clip_menu::kItemCount; ++i)
        if (items[std::size_t(i)].enabled) enabled.push_back(i);
    return enabled;
}

// Captions of the items named, without the four leading blanks.
void expectCaptions(const ClipMenuItems& items, const std::map<int, std::string>& captions) {
    // Checks just the indices named in the map, enabled or not; an empty map checks no caption. A
    // mismatch doesn't stop the loop, so one run reports each wrong caption with its index.
    for (const auto& [index, caption] : captions)
        EXPECT_EQ(items[std::size_t(index)].caption.toStdString(), "    " + caption) << "item " << index;
}

// Baseline for an occupied cell. emptyCellExists is set because item 11, Insert Blank Cell,
// depends on it: the full sheet and full column rows clear it and lose that item alone.
CellMenuFacts textClip() {
    CellMenuFacts f;
    f.hasText = true;
    f.emptyCellExists = true;
    return f;
}

// Baseline for an unoccupied cell; hasText keeps its default, unlike in textClip.
CellMenuFacts emptyCell() {
    CellMenuFacts f;
    f.empty = true;
    f.emptyCellExists = true;
    return f;
}

// One table row. The enabled list is exhaustive, while captions holds just the entries worth
// pinning for that situation.
struct Case {
    const char* name;
    CellMenuFacts facts;
    std::vector<int> enabled;
    std::map<int, std::string> captions;
};

// Works on its own copy of the facts, so rows can't affect each other. The callable must take its
// argument by reference, or its edits would be lost before the return.
CellMenuFacts with(CellMenuFacts f, auto change) {
    change(f);
    return f;
}

TEST(ClipMenuItems, SheetCellsOfferWhatTheCellAllows) {
    // Rows are best read as differences from their baseline. Marking two cells turns the text
    // clip's list into 0, 1, 2, 4, 5, 6, 7, 8, 10, 22: items 7 and 8 appear, while 11 to 21 and 23
    // to 25 go. A picture with text and mixedClipPaste 2 gets the union of the text row and the
    // picture row.
    const Case cases[] = {
        {"empty cell of an ordinary sheet",
         emptyCell(),
         {0, 1, 2, 5, 6, 7, 10, 12},
         {{0, "New Text Clip"},
          {1, "New Floating Column"},
          {2, "New Script"},
          {6, "New &Graphic Clip"},
          {7, "New Date/&Time Clip"},
          {12, "New Encr&ypted Clip"}}},
        {"empty cell after a cut or copy",
         with(emptyCell(), [](auto& f) { f.moveListHasClips = true; }),
         {0, 1, 2, 3, 5, 6, 7, 10, 12},
         {{3, "Paste"}}},
        {"a text clip",
         textClip(),
         {0, 1, 2, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {{0, "Edit"},
          {1, "Cut"},
          {2, "C&opy"},
          {6, "Rename / Highlight"},
          {7, "Sort A to Z"},
          {12, "Split Clip"}}},
        {"two marked cells",
         with(textClip(), [](auto& f) { f.markedCount = 2; }),
         {0, 1, 2, 4, 5, 6, 7, 8, 10, 22},
         {{0, "Combine"}, {6, "Highlight / &Rename"}, {7, "Sort A to Z"}, {12, "New Encr&ypted Clip"}}},
        {"two marked cells with bulk paste options chosen",
         with(textClip(),
              [](auto& f) {
                  f.markedCount = 2;
                  // Compared with the previous row, this flag adds item 9 and nothing else.
                  f.bulkPasteChosen = true;
              }),
         {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 22},
         {}},
        {"an encrypted clip or a script",
         with(textClip(), [](auto& f) { f.encryptedOrScript = true; }),
         {0, 1, 2, 4, 5, 6, 10, 11, 12, 25},
         {{12, "Split Clip"}}},
        {"a picture",
         with(textClip(), [](auto& f) { f.hasText = false, f.hasPicture = true; }),
         {0, 1, 2, 4, 5, 6, 7, 10, 11, 16, 17, 19, 22, 23, 24, 25},
         {{7, "View in Picture Browser"}, {12, "Split Clip"}}},
        {"a picture with text pasted as text",
         with(textClip(), [](auto& f) { f.hasPicture = true, f.mixedClipPaste = 2; }),
         {0, 1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {}},
        {"a full sheet",
         with(textClip(), [](auto& f) { f.emptyCellExists = false; }),
         {0, 1, 2, 4, 5, 6, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {}},
        {"a hot-key sheet",
         with(textClip(), [](auto& f) { f.sheet = SheetKind::HotKeys; }),
         {0, 1, 2, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {}},
        {"the history sheet",
         with(textClip(), [](auto& f) { f.sheet = SheetKind::History; }),
         {0, 1, 2, 3, 5, 7, 10, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         {{0, "Edit"}, {7, "Clear &History Sheet"}, {12, "New Encr&ypted Clip"}}},
        {"an empty cell of the history sheet",
         with(emptyCell(), [](auto& f) { f.sheet = SheetKind::History; }),
         {3, 5, 7, 10},
         {{0, "Edit"}, {1, "Cut"}, {2, "C&opy"}}},
        {"marked cells of the deleted-clips sheet",
         with(textClip(),
              [](auto& f) {
                  f.sheet = SheetKind::DeletedClips;
                  // Several marked cells here enable item 9 without bulkPasteChosen, and item 0
                  // stays disabled with the caption Edit instead of becoming Combine.
                  f.markedCount = 3;
              }),
         {2, 5, 7, 8, 9, 10, 22},
         {{0, "Edit"}, {7, "Clear &Deleted Clips"}}},
        {"a script on the deleted-clips sheet",
         with(textClip(),
              [](auto& f) {
                  f.sheet = SheetKind::DeletedClips;
                  f.encryptedOrScript = true;
              }),
         {2, 5, 7, 10},
         {}},
        {"a floating-column cell",
         with(textClip(), [](auto& f) { f.floatingColumn = true, f.encryptedOrScript = true; }),
         {1, 2, 4, 6, 10, 11},
         {{1, "Cut"}, {2, "C&opy"}, {6, "Rename / Highlight"}, {7, "Sort A to Z"}}},
    };
    for (const Case& c : cases) {
        // The trace lives for one iteration and adds the row's name to failures, including those
        // raised inside expectCaptions.
        SCOPED_TRACE(c.name);
        const ClipMenuItems items = prepareSheetCellMenu(c.facts);
        EXPECT_EQ(enabledItems(items), c.enabled);
        expectCaptions(items, c.captions);
    }
}

TEST(ClipMenuItems, FloatingColumnCellsOfferTheColumnsVerbs) {
    // Items 10 and 25 are in no list here, though the ordinary sheet's text clip enables both.
    const Case cases[] = {
        {"empty cell",
         emptyCell(),
         {0, 2, 5, 6, 7, 12},
         {{0, "New Text Clip"},
          {1, "Cut"},
          {2, "New Script"},
          {6, "New &Graphic Clip"},
          {7, "New Date/&Time Clip"},
          {12, "New Encr&ypted Clip"}}},
        {"empty cell after a cut or copy, a column held",
         with(emptyCell(),
              [](auto& f) {
                  f.moveListHasClips = true;
                  // With both flags set, items 3 and 27 join the empty cell's list, so the two
                  // pastes can be offered together.
                  f.copyColumnHolds = true;
              }),
         {0, 2, 3, 5, 6, 7, 12, 27},
         {{3, "Paste"}, {27, "Paste Column"}}},
        {"empty cell with one marked cell elsewhere",
         with(emptyCell(), [](auto& f) { f.markedCount = 1; }),
         {0, 2, 5, 6},
         {{7, "Sort A to Z"}, {12, "New Encr&ypted Clip"}}},
        {"a text clip",
         textClip(),
         {0, 1, 2, 4, 5, 6, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         {{0, "Edit"},
          {1, "Cut"},
          {2, "C&opy"},
          {4, "Delete"},
          {6, "Rename / Highlight"},
          {11, "Insert Blank Cell"},
          {12, "Split Clip"},
          {23, "Paste and Type Tab"}}},
        {"a text clip in a full column",
         with(textClip(), [](auto& f) { f.emptyCellExists = false; }),
         {0, 1, 2, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         {}},
        {"a picture",
         with(textClip(), [](auto& f) { f.hasText = false, f.hasPicture = true; }),
         {0, 1, 2, 4, 5, 6, 7, 11, 16, 17, 19, 22, 23, 24},
         {{7, "View in Picture Browser"}, {12, "Split Clip"}}},
        {"a picture with text pasted as text",
         with(textClip(), [](auto& f) { f.hasPicture = true, f.mixedClipPaste = 2; }),
         {0, 1, 2, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         {}},
        {"an encrypted clip or a script",
         with(textClip(), [](auto& f) { f.encryptedOrScript = true; }),
         {0, 1, 2, 4, 5, 6, 11, 12},
         {}},
        {"two marked cells",
         with(textClip(), [](auto& f) { f.markedCount = 2; }),
         {0, 1, 2, 4, 5, 6, 7, 8, 22},
         {{0, "Combine"}, {6, "Highlight / &Rename"}, {7, "Sort A to Z"}, {12, "New Encr&ypted Clip"}}},
        {"two marked cells with bulk paste options chosen",
         with(textClip(),
              [](auto& f) {
                  f.markedCount = 2;
                  f.bulkPasteChosen = true;
              }),
         {0, 1, 2, 4, 5, 6, 7, 8, 9, 22},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ClipMenuItems items = prepareColumnCellMenu(c.facts);
        EXPECT_EQ(enabledItems(items), c.enabled);
        expectCaptions(items, c.captions);
    }
}

TEST(ClipMenuItems, SlotsOfferWhatTheSlotAllows) {
    // Takes the facts by value and adds the slot position. In the rows below, slot 2 with last
    // index 4 is in use, while slot 6 lies beyond the last used one and keeps just items 0, 5 and
    // 7.
    const auto slot = [](CellMenuFacts f, int n, int last) {
        f.slot = n;
        f.lastSlotIndex = last;
        return f;
    };
    const Case cases[] = {
        {"a used slot",
         slot(textClip(), 2, 4),
         {0, 1, 2, 4, 5, 6, 7, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {{0, "Edit"}, {7, "C&lear the Clipboard Slots"}, {12, "Split Clip"}}},
        {"a slot beyond the last used",
         slot(emptyCell(), 6, 4),
         {0, 5, 7},
         {{0, "Switch Clipboard Order"}, {12, "New Encr&ypted Clip"}}},
        {"two marked slots",
         slot(with(textClip(), [](auto& f) { f.markedCount = 2; }), 1, 4),
         {0, 1, 2, 4, 5, 7, 8, 22},
         {{0, "Combine"}}},
        {"an encrypted slot",
         slot(with(textClip(), [](auto& f) { f.encryptedOrScript = true; }), 0, 4),
         {0, 1, 2, 4, 5, 6, 7, 12, 25},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto items = prepareSlotMenu(c.facts);
        // The result is dereferenced below, so a missing menu has to end the test here instead of
        // merely being recorded.
        ASSERT_TRUE(items);
        EXPECT_EQ(enabledItems(*items), c.enabled);
        expectCaptions(*items, c.captions);
    }
    // A last index of -1 means that no slot is in use, and the builder then returns an empty
    // result rather than a menu with everything disabled.
    EXPECT_FALSE(prepareSlotMenu(slot(emptyCell(), 0, -1))) << "no slot used: no menu";
}

TEST(ClipMenuItems, TheMenuLoadsWithItsDesignStates) {
    // These are the states before any builder has applied facts. Item 22 is disabled at this
    // point, yet its caption is still checked.
    const ClipMenuItems items = loadedClipMenuItems();
    EXPECT_EQ(enabledItems(items),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23}));
    expectCaptions(items, {{5, "Select &All"}, {22, "Save As...."}, {17, "Paste and Type Enter * 2"}});
}

TEST(ClipMenuItems, TheXRuleReadsThePreviewText) {
    // The rows fix three properties: Encrypted is matched with its capital, the script tag in
    // either case, and the tag must be complete and at the very start, so one leading blank
    // defeats it.
    const std::pair<const char*, bool> cases[] = {
        {"Encrypted", true}, {"[[script]]\r\nPaste", true}, {"[[SCRIPT]]", true}, {"encrypted", false},
        {"[[script", false}, {" [[script]]", false},        {"", false},
    };
    for (const auto& [text, x] : cases)
        EXPECT_EQ(isEncryptedOrScriptPreview(QString::fromUtf8(text)), x) << text;
}

TEST(ClipMenuItems, TheAnswerIsTheCaptionLowerCasedWithoutBlanksAndItsFirstAmpersand) {
    ClipMenuItems items = loadedClipMenuItems();
    // Replaces the loaded caption, which shows that the answer follows the item's current text and
    // not a fixed name per index.
    items[clip_menu::Sort].caption = QStringLiteral("    Clear &Deleted Clips");
    // Request code 45 needs both SaveAs and button 2: SaveAs with button 1 gives 0, and so does
    // Copy with button 2.
    const struct {
        int item;
        int button;
        const char* text;
        int requestCode;
    } cases[] = {
        {clip_menu::SelectAll, 1, "select all", 0},
        {clip_menu::SaveAs, 1, "save as....", 0},
        {clip_menu::SaveAs, 2, "save as....", 45},
        {clip_menu::Copy, 2, "copy", 0},
        {clip_menu::Sort, 1, "clear deleted clips", 0},
        {clip_menu::TypeEnterTwice, 1, "paste and type enter * 2", 0},
    };
    for (const auto& c : cases) {
        const ClipMenuAnswer answer = menuAnswer(items, c.item, c.button);
        EXPECT_EQ(answer.ResultText.toStdString(), c.text);
        EXPECT_EQ(answer.RequestCode, c.requestCode) << c.text;
    }
    // Just the first ampersand is dropped. Trimming gives "A && B", removing one ampersand gives
    // "A & B", and lower-casing gives "a & b"; the inner blanks survive.
    EXPECT_EQ(menuResultText(QStringLiteral("  A && B")), QStringLiteral("a & b"));
}

}  // namespace
