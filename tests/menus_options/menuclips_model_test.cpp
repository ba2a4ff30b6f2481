#include "menus_options/menuclips_model.h"

#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace ovanta::menus_options;
using ovanta::core::MonitorInfo;
using ovanta::core::TwipsBox;
using ovanta::core::TwipsPoint;
using ovanta::main_window::ClipMenuItems;
using ovanta::main_window::loadedClipMenuItems;
namespace item = ovanta::main_window::clip_menu;

ClipMenuItems allEnabled() {
    ClipMenuItems items = loadedClipMenuItems();
    for (auto& it : items) it.enabled = true;
    return items;
}

ClipMenuItems enabledOnly(std::initializer_list<int> which) {
    ClipMenuItems items = loadedClipMenuItems();
    for (auto& it : items) it.enabled = false;
    for (int i : which) items[std::size_t(i)].enabled = true;
    return items;
}

// A model past its first tick, the pointer inside it.
MenuclipsModel ready(const ClipMenuItems& items) {
    MenuclipsModel model(items);
    model.tick({100, 100}, {0, 0, 5800, 4080}, 1.0);
    return model;
}

TEST(MenuclipsModel, DownWalksTheKeyboardOrderRoundTheEnd) {
    MenuclipsModel model = ready(allEnabled());
    std::vector<int> walked{model.highlightedItem()};
    for (int i = 0; i < 30; ++i) {
        model.keyUp(Qt::Key_Down);
        walked.push_back(model.highlightedItem());
    }
    const std::vector<int> expected{0,  6,  7,  12, 1,  2,  3,  4,  11, 8,  9,  5,  10, 26, 27, 18,
                                    13, 14, 15, 23, 19, 16, 17, 24, 22, 20, 21, 25, 28, 29, 0};
    EXPECT_EQ(walked, expected);
}

TEST(MenuclipsModel, ArrowsMoveOverGreyedItems) {
    const ClipMenuItems loaded = loadedClipMenuItems();
    struct Case {
        const char* name;
        ClipMenuItems items;
        int start;  // the item the pointer last stood on
        std::vector<int> keys;
        int expected;
    };
    const Case cases[] = {
        {"down from the last enabled wraps to the first",
         loaded,
         item::HtmlEditor,
         {Qt::Key_Down},
         item::Edit},
        {"up from the first wraps to the last enabled", loaded, item::Edit, {Qt::Key_Up}, item::HtmlEditor},
        {"down skips the greyed", loaded, item::BulkPasteShow, {Qt::Key_Down}, item::SelectAll},
        {"right goes to the row's other item", loaded, item::SelectAll, {Qt::Key_Right}, item::HtmlEditor},
        {"right on a greyed row goes on below",
         loaded,
         item::BulkPasteShow,
         {Qt::Key_Right},
         item::DosWindow},
        {"right past the end comes back from the end",
         loaded,
         item::PasteColumn,
         {Qt::Key_Right},
         item::HtmlEditor},
        {"right from the right column does nothing",
         loaded,
         item::UpperCase,
         {Qt::Key_Right},
         item::UpperCase},
        {"left goes to the row's other item", loaded, item::UpperCase, {Qt::Key_Left}, item::Rename},
        {"left on a greyed row goes on above",
         enabledOnly({0, 6, 15}),
         item::ProperCase,
         {Qt::Key_Left},
         item::Rename},
        {"left past the start comes back from the start",
         enabledOnly({6, 18}),
         item::PlainText,
         {Qt::Key_Left},
         item::Rename},
        {"left from the left column does nothing", loaded, item::Rename, {Qt::Key_Left}, item::Rename},
        {"every item greyed: no key moves",
         enabledOnly({}),
         item::Sort,
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left},
         item::Sort},
    };
    for (const Case& c : cases) {
        MenuclipsModel model = ready(c.items);
        model.hover(c.start);
        for (int key : c.keys) model.keyUp(key);
        EXPECT_EQ(model.highlightedItem(), c.expected) << c.name;
        EXPECT_FALSE(model.closed()) << c.name;
    }
}

TEST(MenuclipsModel, EveryItemGreyedNothingIsChosen) {
    MenuclipsModel model = ready(enabledOnly({}));
    model.focusGained();
    for (int key : {int(Qt::Key_Return), int(Qt::Key_D), int(Qt::Key_E)}) EXPECT_FALSE(model.keyUp(key));
    model.release(item::Edit, 1);
    EXPECT_FALSE(model.closed());
    EXPECT_EQ(model.highlightedItem(), item::Edit);
}

TEST(MenuclipsModel, LettersChooseTheirItemWhenItsCaptionOffersIt) {
    ClipMenuItems deleted = loadedClipMenuItems();
    deleted[item::Delete].enabled = false;
    deleted[item::Sort].caption = QStringLiteral("    Clear &Deleted Clips");
    ClipMenuItems empty = loadedClipMenuItems();
    empty[item::Edit].caption = QStringLiteral("    New Text Clip");
    empty[item::Rename].caption = QStringLiteral("    New &Graphic Clip");
    empty[item::Sort].caption = QStringLiteral("    New Date/&Time Clip");
    ClipMenuItems history = loadedClipMenuItems();
    history[item::Sort].caption = QStringLiteral("    Clear &History Sheet");
    history[item::Delete].enabled = false;
    ClipMenuItems inserting = loadedClipMenuItems();
    inserting[item::InsertBlank].enabled = true;
    const struct {
        ClipMenuItems items;
        int key;
        const char* answer;
    } cases[] = {
        {loadedClipMenuItems(), Qt::Key_E, "edit"},
        {loadedClipMenuItems(), Qt::Key_N, ""},
        {empty, Qt::Key_N, "new text clip"},
        {empty, Qt::Key_G, "new graphic clip"},
        {empty, Qt::Key_T, "new date/time clip"},
        {loadedClipMenuItems(), Qt::Key_C, "cut"},
        {loadedClipMenuItems(), Qt::Key_O, "copy"},
        {loadedClipMenuItems(), Qt::Key_P, "paste"},
        {loadedClipMenuItems(), Qt::Key_D, "delete"},
        {deleted, Qt::Key_D, "clear deleted clips"},
        {history, Qt::Key_D, ""},
        {history, Qt::Key_H, "clear history sheet"},
        {loadedClipMenuItems(), Qt::Key_A, "select all"},
        {loadedClipMenuItems(), Qt::Key_R, "rename / highlight"},
        {loadedClipMenuItems(), Qt::Key_S, "sort a to z"},
        {loadedClipMenuItems(), Qt::Key_B, "bulk paste (show options)"},
        {loadedClipMenuItems(), Qt::Key_U, ""},
        {loadedClipMenuItems(), Qt::Key_M, ""},
        {loadedClipMenuItems(), Qt::Key_I, ""},
        {inserting, Qt::Key_I, "insert blank cell"},
        {loadedClipMenuItems(), Qt::Key_Y, "new encrypted clip"},
        {loadedClipMenuItems(), Qt::Key_Z, ""},
    };
    for (const auto& c : cases) {
        MenuclipsModel model = ready(c.items);
        model.keyUp(c.key);
        EXPECT_EQ(model.answer().ResultText.toStdString(), c.answer) << char(c.key);
        EXPECT_EQ(model.closed(), *c.answer != '\0') << char(c.key);
    }
}

TEST(MenuclipsModel, AChoiceAnswersItsCaption) {
    const struct {
        const char* name;
        std::vector<int> hovers;
        int key;  // 0: a release on the last hovered item
        int button;
        const char* answer;
        int requestCode;
        bool pointerToSaveAs;
    } cases[] = {
        {"Select All with the mouse", {item::SelectAll}, 0, 1, "select all", 0, false},
        {"Save As with the left button", {item::SaveAs}, 0, 1, "save as....", 0, false},
        {"Save As with the right button", {item::SaveAs}, 0, 2, "save as....", 45, false},
        {"Cut with the right button", {item::Cut}, 0, 2, "cut", 0, false},
        {"Enter on the keyboard position", {item::Copy}, Qt::Key_Return, 1, "copy", 0, true},
        {"a greyed item", {item::SelectColumn}, 0, 1, "", 0, false},
    };
    ClipMenuItems items = loadedClipMenuItems();
    items[item::SaveAs].enabled = true;
    for (const auto& c : cases) {
        MenuclipsModel model = ready(items);
        for (int i : c.hovers) model.hover(i);
        bool toSaveAs = false;
        if (c.key) {
            toSaveAs = model.keyUp(c.key);
        } else {
            model.release(c.hovers.back(), c.button);
        }
        EXPECT_EQ(model.answer().ResultText.toStdString(), c.answer) << c.name;
        EXPECT_EQ(model.answer().RequestCode, c.requestCode) << c.name;
        EXPECT_EQ(toSaveAs, c.pointerToSaveAs) << c.name;
    }
}

TEST(MenuclipsModel, NothingIsTakenBeforeTheFirstTickAndEscClosesEmpty) {
    MenuclipsModel model(loadedClipMenuItems());
    model.release(item::Cut, 1);
    model.keyUp(Qt::Key_C);
    EXPECT_FALSE(model.closed());
    model.tick({10, 10}, {0, 0, 5800, 4080}, 1.0);
    EXPECT_TRUE(model.enabled());
    model.keyUp(Qt::Key_Escape);
    EXPECT_TRUE(model.closed());
    EXPECT_FALSE(model.answer().chosen());
}

TEST(MenuclipsModel, TheFocusHolderSkipsAGreyedFirstItem) {
    MenuclipsModel model = ready(enabledOnly({item::Copy, item::Delete}));
    model.focusGained();
    EXPECT_EQ(model.highlightedItem(), item::Copy);
}

TEST(MenuclipsPlacement, OpensAtThePointerAndFlipsAtTheMonitorEdges) {
    MonitorInfo monitor;
    monitor.Left = 0;
    monitor.Top = 0;
    monitor.Width = 19200;
    monitor.Height = 10800;
    const QSizeF size = menuclipsSize(1.0);
    EXPECT_EQ(size, QSizeF(2 * 2805 + 30 + 90, 4080));
    const struct {
        const char* name;
        TwipsPoint pointer;
        TwipsPoint expected;
    } cases[] = {
        {"room on both sides", {3000, 2000}, {2900, 1900}},
        {"near the right edge: its right edge 100 right of the pointer",
         {18000, 2000},
         {18100 - size.width(), 1900}},
        {"near the bottom edge: above the pointer", {3000, 9000}, {2900, 8900 - 4080 + 200}},
        {"a monitor too low for it: 200 below its top", {3000, 3000}, {2900, 200}},
    };
    for (const auto& c : cases) {
        MonitorInfo m = monitor;
        if (c.pointer == TwipsPoint{3000, 3000}) m.Height = 4000;
        EXPECT_EQ(placeMenuclips(c.pointer, size, m), c.expected) << c.name;
    }
    // A second monitor to the right: its own edges count.
    MonitorInfo second = monitor;
    second.Left = 19200;
    EXPECT_EQ(placeMenuclips({37000, 2000}, size, second).X, 37100 - size.width());
}

TEST(MenuclipsPlacement, ThePointerBeyondTheMarginClosesTheMenu) {
    const TwipsBox window{1000, 1000, 5800, 4080};
    const struct {
        TwipsPoint pointer;
        double scale;
        bool closes;
    } cases[] = {
        {{3000, 3000}, 1.0, false}, {{900, 3000}, 1.0, false}, {{899, 3000}, 1.0, true},
        {{3000, 5180}, 1.0, false}, {{3000, 5181}, 1.0, true}, {{6900, 900}, 1.0, false},
        {{6901, 3000}, 1.0, true},  {{3000, 899}, 1.0, true},  {{850, 3000}, 1.5, false},
        {{849, 3000}, 1.5, true},
    };
    for (const auto& c : cases) {
        MenuclipsModel model(loadedClipMenuItems());
        model.tick(c.pointer, window, c.scale);
        EXPECT_EQ(model.closed(), c.closes) << c.pointer.X << "," << c.pointer.Y << " at " << c.scale;
        EXPECT_FALSE(model.answer().chosen());
    }
}

TEST(MenuclipsPlacement, EnterSendsThePointerIntoTheSaveAsRow) {
    EXPECT_EQ(saveAsRowPointer({1000, 2000}, 1.0),
              (TwipsPoint{1000 + 15 + 2910 + 1200, 2000 + 15 + 2880 + 120}));
    EXPECT_EQ(saveAsRowPointer({0, 0}, 2.0), (TwipsPoint{15 + 5820 + 1200, 15 + 5760 + 120}));
}

TEST(MenuclipsTips, GreenTipsFollowTheCaptions) {
    const struct {
        int item;
        const char* caption;
        const char* firstLine;  // "" no tip
    } cases[] = {
        {item::Edit, "    Combine", "Joins the selected clips to form "},
        {item::Edit, "    Edit", ""},
        {item::Cut, "    New Floating Column", "Creates a single clip column "},
        {item::Cut, "    Cut", "The cut and copy items are use to move clips from"},
        {item::Copy, "    New Script", "Write a script to automate your work "},
        {item::Paste, "    Paste", "The paste item is used to paste clips which have "},
        {item::NewEncrypted, "    Split Clip", "Split a clip into smaller parts "},
        {item::HtmlEditor, "    Paste to HTML Editor", "Replaces line feeds with <br> "},
        {item::UpperCase, "    Paste in Upper Case", ""},
    };
    for (const auto& c : cases) {
        const QString tip = menuclipsTip(c.item, QString::fromLatin1(c.caption));
        EXPECT_EQ(tip.section(QStringLiteral("\r\n"), 0, 0).toStdString(), c.firstLine) << c.caption;
    }
    EXPECT_EQ(menuclipsTip(item::CopySheet, {}).count(QStringLiteral("\r\n")), 4);
}

}  // namespace
