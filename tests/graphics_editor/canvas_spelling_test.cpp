/*
 * Runs the canvas spell check over three text items, a clip name and a clip source, with scripted
 * answers in place of the dialog. The view loads an item's text into its input box when the item
 * is shown; the correction is made in that box and is then expected back in the canvas items. Name
 * and source have boxes of their own and come after the items. Hunspell judges the words with the
 * test dictionaries, so "teh" must be a word they reject, while the other words must pass.
 */
#include "graphics_editor/canvas_spelling.h"

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"
#include "core/store/app_state.h"
#include "core/store/file_layer.h"
#include "doubles/fake_platform.h"

namespace {

using namespace ovanta;
using namespace ovanta::graphics_editor;

// A text box without a widget: the text is a plain string, and selecting does nothing because
// there is nothing to display.
class TextBox : public main_window::SpellBox {
public:
    QString content;
    QString text() const override { return content; }
    void select(int, int) override {}
    void replace(int start, int end, const QString& word) override {
        // The end is exclusive, so the length is end minus start: replacing 0 to 3 of "teh cat" by
        // "the" gives "the cat".
        content.replace(start, end - start, word);
    }
};

// The dialog's answers in turn: a replacement word, or a cancel once `cancelAt` words were asked.
class ScriptedAsker : public main_window::SpellAsker {
public:
    QStringList asked;
    // The count of words asked is never negative, so -1 means that no cancel comes.
    int cancelAt = -1;
    main_window::SpellAnswer ask(const QString& word, const QStringList&, QWidget*) override {
        // The test comes before the word is recorded, so a cancelled word is not counted. With 1,
        // the first word is replaced and the second question is cancelled.
        if (int(asked.size()) == cancelAt) return {main_window::SpellAction::Cancel, {}};
        asked.append(word);
        // Every word gets the same answer, so the texts may hold no other misspelling than "teh".
        return {main_window::SpellAction::Replace, QStringLiteral("the")};
    }
};

// Works on the fixture's own items through a reference, so they must outlive it. It records which
// items were shown, and in what order.
class View : public CanvasSpellView {
public:
    CanvasItems& items;
    TextBox input, name, source;
    QList<int> shown;
    explicit View(CanvasItems& i) : items(i) {}
    void showTextItem(int index) override {
        shown.append(index);
        // Without this copy the box would still hold the text of the item shown before, and the
        // check would correct the wrong one.
        input.content = items.ItemTexts[index];
    }
    main_window::SpellBox& textBox() override { return input; }
    main_window::SpellBox& clipName() override { return name; }
    main_window::SpellBox& clipSource() override { return source; }
};

// The order of the members matters: the file layer is built from the platform and the state, the
// check from the layer, engines and asker, and the view from the items, so each stands after what
// it uses.
struct CanvasSpelling : ::testing::Test, ovanta::testing::LookFixture {
    ovanta::testing::FakePlatform fake;
    core::AppState state;
    core::FileLayer layer{fake.platform(), state};
    ScriptedAsker asker;
    main_window::HunspellEngines engines{
        {{QStringLiteral(OVANTA_TEST_DICTIONARIES)}, QStringLiteral("en_US")}, QStringLiteral("Ovanta")};
    main_window::SpellCheck check{{state, layer, messages, engines, asker}};
    CanvasItems items;
    View view{items};
    std::vector<bool> shown;

    // Three text items reading "teh cat", "teh dog" and "teh fox", the middle one's label hidden;
    // the clip's name "teh name" and source "teh source".
    CanvasSpelling() {
        for (const char* text : {"teh cat", "teh dog", "teh fox"}) {
            const int index = items.append();
            items.PicItems[std::size_t(index)].Kind = 2;
            items.ItemTexts[index] = QString::fromLatin1(text);
        }
        // One entry for each item, by index. This is the visibility given to the check, not the
        // view's list of the same name, which records what was shown.
        shown = {true, false, true};
        view.name.content = QStringLiteral("teh name");
        view.source.content = QStringLiteral("teh source");
    }
};

TEST_F(CanvasSpelling, ChecksTheShownTextsThenTheClipNameAndSource) {
    EXPECT_TRUE(spellCheckCanvas(check, state.DialogResult, items, shown, view, nullptr));
    EXPECT_EQ(view.shown, (QList<int>{0, 2})) << "the hidden label is skipped";
    EXPECT_EQ(items.ItemTexts[0], "the cat");
    // The hidden text keeps its mistake, so skipping an item means leaving its text alone as well
    // as not showing it.
    EXPECT_EQ(items.ItemTexts[1], "teh dog");
    EXPECT_EQ(items.ItemTexts[2], "the fox");
    EXPECT_EQ(view.name.content, "the name");
    EXPECT_EQ(view.source.content, "the source");
}

TEST_F(CanvasSpelling, ACancelStopsTheRunAndKeepsTheCorrectionsBeforeIt) {
    asker.cancelAt = 1;  // at the second text shown
    EXPECT_FALSE(spellCheckCanvas(check, state.DialogResult, items, shown, view, nullptr));
    EXPECT_EQ(items.ItemTexts[0], "the cat");
    // This item was shown, but its question got the cancel, so its text stays as it was.
    EXPECT_EQ(items.ItemTexts[2], "teh fox");
    EXPECT_EQ(view.name.content, "teh name") << "nothing after the cancel";
    EXPECT_EQ(state.DialogResult, 0);
}

}  // namespace
