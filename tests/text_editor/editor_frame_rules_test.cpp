// The editor's frame without a display: the script labels, the menu bar's moves, the geometry
// kept in the settings, the placement, the hover help and the resize layout.
#include "text_editor/editor_frame_rules.h"

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"

namespace ovanta::text_editor {
namespace {

TEST(EditorFrameRules, OnlyAnExactScriptMarkerShowsTheScriptLabels) {
    struct Case {
        const char* text;
        bool script;
    };
    for (const Case& c : {Case{"[[Script]]", true}, Case{"[[Script]]\r\nWait 1", true},
                          Case{"[[SCRIPT]]\r\n", false}, Case{"[[Script]", false}, Case{" [[Script]]", false},
                          Case{"", false}}) {
        EXPECT_EQ(startsAsScript(QString::fromLatin1(c.text)), c.script) << c.text;
    }
}

TEST(EditorFrameRules, ArrowsFollowTheVisibleLabelsOfEachMode) {
    struct Case {
        int scriptBar;
        int open;
        int left;
        int right;
    };
    const Case cases[] = {
        {0, 1, 8, 1}, {0, 2, 0, 2}, {0, 3, 1, 6}, {0, 7, 2, 7}, {0, 8, 6, 8}, {0, 9, 7, 0},
        {1, 1, 5, 1}, {1, 2, 0, 2}, {1, 3, 1, 3}, {1, 4, 2, 4}, {1, 5, 3, 5}, {1, 6, 4, 0},
    };
    for (const Case& c : cases) {
        EditorMenuBar bar;
        bar.ScriptBar = c.scriptBar;
        bar.EditorOpenMenu = c.open;
        EXPECT_EQ(bar.Arrows(QStringLiteral("L")), c.left) << c.scriptBar << " " << c.open;
        EXPECT_EQ(bar.Arrows(QStringLiteral("R")), c.right) << c.scriptBar << " " << c.open;
    }
    // No entry open, or one whose label the mode hides: nothing.
    for (const auto& [scriptBar, open] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{1, 9}}) {
        EditorMenuBar bar;
        bar.ScriptBar = scriptBar;
        bar.EditorOpenMenu = open;
        EXPECT_EQ(bar.Arrows(QStringLiteral("R")), std::nullopt) << scriptBar << " " << open;
    }
}

TEST(EditorFrameRules, MovingOverALabelWithAnEntryOpenSwitchesToThatLabelsEntry) {
    struct Case {
        int open;
        int label;
        int unload;
        MenuOpening opens;
        int openAfter;
    };
    const Case cases[] = {
        {1, 7, 1, MenuOpening::Arm, 8},          // File's drop-down closes, Spell Check is armed
        {8, 1, 0, MenuOpening::DropDown, 0},     // an armed entry has nothing to close
        {3, 8, 3, MenuOpening::EncryptEmail, 0},
        {0, 2, 0, MenuOpening::None, 0},         // nothing open: only the highlight
        {3, 2, 0, MenuOpening::None, 3},         // its own entry stays
    };
    for (const Case& c : cases) {
        EditorMenuBar bar;
        bar.EditorOpenMenu = c.open;
        const EditorMenuBar::Move move = bar.MainMenu_MouseMove(c.label);
        EXPECT_TRUE(move.highlightChanged);
        EXPECT_EQ(bar.HighlightedMenu, c.label);
        EXPECT_EQ(move.unloadEntry, c.unload) << c.open << " " << c.label;
        EXPECT_EQ(move.opens, c.opens) << c.open << " " << c.label;
        EXPECT_EQ(bar.EditorOpenMenu, c.openAfter) << c.open << " " << c.label;
        // The same label again changes nothing.
        EXPECT_FALSE(bar.MainMenu_MouseMove(c.label).highlightChanged);
    }
}

TEST(EditorFrameRules, LeavingTheBarDropsTheHighlightUnlessAnEntryIsOpenOrArmed) {
    EditorMenuBar bar;
    bar.MainMenu_MouseMove(2);
    EXPECT_TRUE(bar.pointerLeftBar());
    EXPECT_EQ(bar.HighlightedMenu, -1);
    bar.MainMenu_MouseMove(7);
    bar.EditorOpenMenu = 8;
    EXPECT_FALSE(bar.pointerLeftBar());
    EXPECT_EQ(bar.HighlightedMenu, 7);
}

TEST(EditorFrameRules, TheGeometryReachesTheSettingsOnlyWhenItChanged) {
    core::SettingsRecord s;
    s.EditorTop = 1500;
    s.EditorLeft = 3000;
    s.EditorWidth = 9000;
    s.EditorHeight = 6000;
    const EditorGeometry normal{EditorWindowState::Normal, 1500, 3000, 9000, 6000};
    EXPECT_FALSE(RecordEditorGeometry(s, normal));

    EditorGeometry moved = normal;
    moved.left = 4500;
    EXPECT_TRUE(RecordEditorGeometry(s, moved));
    EXPECT_EQ(s.EditorLeft, 4500);
    EXPECT_FALSE(RecordEditorGeometry(s, moved));

    // Maximised: state 2 and its corner; the normal rectangle stays, and a minimised window
    // that was maximised asks for nothing more.
    EXPECT_TRUE(RecordEditorGeometry(s, {EditorWindowState::Maximized, 0, 0, 28800, 16200}));
    EXPECT_EQ(s.EditorWindowState, 2);
    EXPECT_EQ(s.EditorMaxTop, 0);
    EXPECT_EQ(s.EditorWidth, 9000);
    EXPECT_FALSE(RecordEditorGeometry(s, {EditorWindowState::Maximized, 0, 0, 28800, 16200}));
    EXPECT_FALSE(RecordEditorGeometry(s, {EditorWindowState::Minimized, -32000, -32000, 2400, 400}));

    EXPECT_TRUE(RecordEditorGeometry(s, moved));
    EXPECT_EQ(s.EditorWindowState, 0);
}

TEST(EditorFrameRules, AFirstEditorIsCentredOnTheMainWindowsMonitorAtItsScale) {
    const testing::LookFixture look;
    const core::MonitorInfo right = look.table.at(look.table.size() - 1);
    ASSERT_DOUBLE_EQ(right.Scale, 1.5);

    core::SettingsRecord s;  // nothing stored yet
    GetItOnScreen(s, look.table, right);
    EXPECT_EQ(s.EditorWidth, 17100);
    EXPECT_EQ(s.EditorHeight, 12038);
    EXPECT_EQ(s.EditorLeft, right.Left + (right.Width - 17100) / 2);
    EXPECT_EQ(s.EditorTop, qint32(std::round(right.Top + (right.Height - 12037.5) / 2)));

    // A stored rectangle on a monitor is kept, and taken as it is.
    core::SettingsRecord kept;
    kept.EditorTop = 1500;
    kept.EditorLeft = 1500;
    kept.EditorWidth = 9000;
    kept.EditorHeight = 6000;
    kept.EditorWindowState = 2;
    GetItOnScreen(kept, look.table, right);
    EXPECT_EQ(kept.EditorLeft, 1500);
    const EditorStartPlace start = editorStartPlace(kept, look.table, 1.0, right);
    EXPECT_EQ(start.rect.Left, 1500);
    EXPECT_EQ(start.rect.Width, 9000);
    EXPECT_TRUE(start.maximised);

    // Off every monitor: 11,280 x 7,410 twips at the editor's scale, centred, normal.
    kept.EditorLeft = -90000;
    const EditorStartPlace lost = editorStartPlace(kept, look.table, 1.0, right);
    EXPECT_EQ(lost.rect.Width, 11280);
    EXPECT_EQ(lost.rect.Height, 7410);
    EXPECT_EQ(lost.rect.Left, right.Left + (right.Width - 11280) / 2.0);
    EXPECT_FALSE(lost.maximised);
}

TEST(EditorFrameRules, TheHelpShowsEachKeyOnceAndKnowsOnlyItsTable) {
    EditorHelp help;
    const EditorHelpEntry* save = help.QHelp(QStringLiteral("save"));
    ASSERT_NE(save, nullptr);
    EXPECT_STREQ(save->title, "Save");
    EXPECT_TRUE(QString::fromUtf8(save->text).startsWith(QStringLiteral("Left Click = Save changes.")));
    EXPECT_EQ(help.QHelp(QStringLiteral("save")), nullptr);
    EXPECT_EQ(help.QHelp(QStringLiteral("nothing")), nullptr);
    EXPECT_EQ(help.LastHelpKey(), QStringLiteral("nothing"));
    struct Case {
        const char* key;
        const char* title;
    };
    for (const Case& c : {Case{"name", "Caption"}, Case{"text", "Clip Text"}, Case{"source", "Clip Source"},
                          Case{"cancel", "Cancel"}, Case{"color", "Color"}, Case{"help", "Quick Help"}}) {
        const EditorHelpEntry* entry = editorHelpEntry(QString::fromLatin1(c.key));
        ASSERT_NE(entry, nullptr) << c.key;
        EXPECT_STREQ(entry->title, c.title);
    }
}

TEST(EditorFrameRules, TheTextBoxesTakeWhatTheControlPanelLeavesAndTheWindowHasAFloor) {
    EditorPaneDesign d;
    d.text1Top = 70;
    d.text2Height = 40;
    d.ctrlFrameWidth = 184;
    d.ctrlFrameTop = 50;
    d.ctrlFrameHeight = 432;
    d.borderWidth = 4;
    d.borderHeight = 4;
    d.toolsWidth = 480;
    EXPECT_EQ(editorMinimumSize(d), QSize(488, 486));

    const EditorPanes panes = layOutEditor(QSize(800, 600), d);
    EXPECT_EQ(panes.ctrlFrame, QRect(612, 50, 184, 432));
    EXPECT_EQ(panes.text1, QRect(4, 70, 604, 482));
    EXPECT_EQ(panes.text2, QRect(4, 556, 604, 40));
    // Below the floor the panes keep the floor's places.
    EXPECT_EQ(layOutEditor(QSize(100, 100), d).ctrlFrame, QRect(300, 50, 184, 432));
}

}  // namespace
}  // namespace ovanta::text_editor
