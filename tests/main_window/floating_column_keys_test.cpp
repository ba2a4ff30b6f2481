/*
 * Checks what the key rules of a 62-cell column decide, with no window involved. Key down and key
 * up work on one ListKeys state of scroll, marker and letter position, and key up also answers
 * with the action the caller has to carry out, so a press needs both calls in that order. The
 * method field picks the behaviour: 1 moves a marker, 2 and 3 set letters beside the cells, 0 has
 * neither. listKeyButton then decides which function button, if one is shown, a letter operates.
 */
#include "main_window/floating_column_keys.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ovanta::main_window;

namespace {

// Windows virtual-key codes, not characters; kCtrl is the Ctrl bit of the shift mask.
constexpr int kDown = 0x28, kUp = 0x26, kEnd = 0x23, kHome = 0x24, kPageDown = 0x22, kEsc = 0x1B;
constexpr int kCtrl = 2;

ListKeys keys(int method, int visible, int scroll, int marker = 0, int letters = 0) {
    ListKeys k;
    k.method = method;
    k.visible = visible;
    k.scroll = scroll;
    k.marker = marker;
    k.listScrollPos = letters;
    return k;
}

// Key down, then key up, as a key press does.
ListKeyUp press(ListKeys& k, int key, int shift = 0, const ListKeyFacts& facts = {}) {
    listKeyDown(k, key, shift);
    return listKeyUp(k, key, shift, facts);
}

}  // namespace

TEST(FloatingColumnKeys, TheMarkerStopsAtTheEndsAndScrollsWhenItLeavesTheView) {
    // Cells run from 0 to 61, so with 10 in view a scroll of 52 shows 52 to 61 and Down has
    // nowhere to go.
    ListKeys last = keys(1, 10, 52, 61);
    EXPECT_FALSE(listKeyDown(last, kDown, 0).markerMoved);
    EXPECT_EQ(last.marker, 61);
    ListKeys first = keys(1, 10, 0, 0);
    EXPECT_FALSE(listKeyDown(first, kUp, 0).markerMoved);
    EXPECT_EQ(first.marker, 0);

    ListKeys k = keys(1, 10, 0, 9);
    EXPECT_TRUE(listKeyDown(k, kDown, 0).markerMoved);
    EXPECT_EQ(k.scroll, 1);
    EXPECT_EQ(k.marker, 10);
    // The view now shows cells 1 to 10. Cell 9 is still inside it, so going back up moves only the
    // marker.
    listKeyDown(k, kUp, 0);
    EXPECT_EQ(k.scroll, 1);
    EXPECT_EQ(k.marker, 9);
}

TEST(FloatingColumnKeys, LettersMoveWithinTheViewBeforeTheListScrolls) {
    // The letters A to Z and 1 to 9 take 35 cells. With 40 in view there are 5 to spare, so the
    // letters drop to cell 5 and the scroll stays 0; with 10 in view the list itself has to
    // scroll.
    const struct {
        int visible;
        int scrollAfter;
        int lettersAfter;
    } cases[] = {{40, 0, 5}, {10, 1, 2}};
    for (const auto& c : cases) {
        for (int method : {2, 3}) {
            ListKeys k = keys(method, c.visible, 0, 0, 0);
            const ListKeyUp up = press(k, kDown);
            EXPECT_EQ(k.scroll, c.scrollAfter) << c.visible;
            EXPECT_EQ(k.listScrollPos, c.lettersAfter) << c.visible;
            EXPECT_TRUE(up.moveLetters);
        }
    }
}

TEST(FloatingColumnKeys, EndHomeAndPageDown) {
    ListKeys marker = keys(1, 10, 20, 25);
    EXPECT_TRUE(press(marker, kEnd).markerMoved);
    EXPECT_EQ(marker.scroll, 52);
    EXPECT_EQ(marker.marker, 61);
    press(marker, kHome);
    EXPECT_EQ(marker.scroll, 0);
    EXPECT_EQ(marker.marker, 0);

    // The letters' first cell stops at 27, since 27 + 34 = 61 puts the 9 beside the last cell.
    ListKeys letters = keys(2, 10, 5, 0, 5);
    EXPECT_TRUE(press(letters, kEnd).moveLetters);
    EXPECT_EQ(letters.scroll, 52);
    EXPECT_EQ(letters.listScrollPos, 27);
    press(letters, kHome);
    EXPECT_EQ(letters.listScrollPos, 0);
    EXPECT_EQ(letterCell('A', letters.listScrollPos), 0);

    // 50 + 10 would be 60, past the last page, so the scroll is held at 52. The marker goes to the
    // first cell in view, even though 55 would still be visible.
    ListKeys page = keys(1, 10, 50, 55);
    press(page, kPageDown);
    EXPECT_EQ(page.scroll, 52);
    EXPECT_EQ(page.marker, 52);
}

TEST(FloatingColumnKeys, ALetterOrDigitClicksTheCellBesideIt) {
    // The letters start at cell 10. K has offset 10 and gives 20; 9 has offset 34 and gives 44; 0
    // has no cell.
    ListKeys k = keys(2, 40, 10, 0, 10);
    const ListKeyUp letterK = press(k, 'K');
    EXPECT_EQ(letterK.action, ListKeyUp::Action::ClickCell);
    EXPECT_EQ(letterK.cell, 20);
    EXPECT_EQ(press(k, '9').cell, 44);
    EXPECT_EQ(press(k, '0').action, ListKeyUp::Action::None);
    EXPECT_EQ(letterCell(0x61, 10), -1) << "the keypad's digits are not letter keys";
}

TEST(FloatingColumnKeys, EscStopsASearchBeforeItClosesTheColumn) {
    ListKeys k = keys(0, 10, 0);
    EXPECT_EQ(press(k, kEsc, 0, {.cellSearchActive = true}).action, ListKeyUp::Action::StopSearch);
    EXPECT_EQ(press(k, kEsc).action, ListKeyUp::Action::Close);
    EXPECT_EQ(press(k, 0x73, 4).action, ListKeyUp::Action::Close);
}

TEST(FloatingColumnKeys, CtrlRequestsEndTheKeysHandling) {
    ListKeys none = keys(0, 10, 0);
    EXPECT_EQ(press(none, 'V', kCtrl, {.moveListEmpty = false}).action, ListKeyUp::Action::None)
        << "Ctrl+V pastes only with the marker";
    ListKeys marker = keys(1, 10, 0, 4);
    const ListKeyUp paste = press(marker, 'V', kCtrl, {.moveListEmpty = false, .markerCellEmpty = true});
    EXPECT_EQ(paste.action, ListKeyUp::Action::Request);
    EXPECT_EQ(paste.request, 13);
    EXPECT_EQ(paste.cell, 4);

    ListKeys letters = keys(2, 40, 0, 0, 0);
    const ListKeyUp cut = press(letters, 'X', kCtrl, {.markedCount = 2});
    EXPECT_EQ(cut.action, ListKeyUp::Action::Request);
    EXPECT_EQ(cut.request, 11);
    // Without marked cells Ctrl+X does nothing at all: no letter's cell is clicked.
    EXPECT_EQ(press(letters, 'X', kCtrl).action, ListKeyUp::Action::None);
    EXPECT_EQ(press(letters, 'A', kCtrl).request, 14);
}

TEST(FloatingColumnKeys, MethodOneSendsOtherLettersToTheButtonsAndHHidesThem) {
    ListKeys k = keys(1, 10, 0, 3);
    const ListKeyUp net = press(k, 'N');
    EXPECT_EQ(net.action, ListKeyUp::Action::KeyButton);
    EXPECT_EQ(net.character, QChar('N'));
    // H acts on key down in this method, so its key up must stay without an action, or it would
    // also be passed on as a button key.
    EXPECT_TRUE(listKeyDown(k, 'H', 0).hideButtons);
    EXPECT_EQ(listKeyUp(k, 'H', 0, {}).action, ListKeyUp::Action::None);
    const ListKeyUp enter = press(k, 0x0D);
    EXPECT_EQ(enter.action, ListKeyUp::Action::ClickCell);
    EXPECT_EQ(enter.cell, 3);
    EXPECT_TRUE(enter.hoverFirst);
}

TEST(FloatingColumnKeys, HIsALetterWhenTheLettersAreShown) {
    ListKeys k = keys(2, 40, 0, 0, 10);
    EXPECT_FALSE(listKeyDown(k, 'H', 0).hideButtons);
    const ListKeyUp up = listKeyUp(k, 'H', 0, {});
    EXPECT_EQ(up.action, ListKeyUp::Action::ClickCell);
    EXPECT_EQ(up.cell, 17);
}

TEST(FloatingColumnKeys, ButtonKeysOperateOnlyShownButtonsFirstMatchWinning) {
    using B = FunctionButton;
    // R reaches Run before Red when both are shown, and Red once Run is hidden. Ctrl keeps N and F
    // from their buttons. M and P operate no button but give a markerClick of 2 and 1, with no
    // button shown at all.
    const struct {
        char key;
        int shift;
        std::vector<B> shown;
        std::optional<B> operated;
        int markerClick;
    } cases[] = {
        {'N', 0, {B::Net}, B::Net, 0},
        {'N', kCtrl, {B::Net}, std::nullopt, 0},
        {'t', 0, {B::Txt}, B::Txt, 0},
        {'T', 0, {}, std::nullopt, 0},  // a hidden button takes no key
        {'R', 0, {B::Run, B::Red}, B::Run, 0},
        {'R', 0, {B::Red}, B::Red, 0},
        {'F', kCtrl, {B::FF}, std::nullopt, 0},
        {'B', 0, {B::Blue, B::Picture2}, B::Blue, 0},
        {'B', 0, {B::Picture2}, B::Picture2, 0},
        {'D', 0, {B::Picture4}, B::Picture4, 0},
        {'3', 0, {B::Picture3}, B::Picture3, 0},
        {'M', 0, {}, std::nullopt, 2},
        {'P', 0, {}, std::nullopt, 1},
        {'H', 0, {B::Net}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        std::array<bool, kFunctionButtonCount> shown{};
        for (B b : c.shown) shown[std::size_t(b)] = true;
        const ListKeyButton result = listKeyButton(QChar(c.key), c.shift, shown);
        EXPECT_EQ(result.button, c.operated) << c.key << " shift " << c.shift;
        EXPECT_EQ(result.markerClick, c.markerClick) << c.key;
    }
}
