#include "text_editor/editor_drop_down.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include "core/look/look_fixture.h"

namespace ovanta::text_editor {
namespace {

TEST(EditMenuSetup, EnablesTheItemsThatCanRun) {
    struct Case {
        const char* what;
        EditMenuFacts facts;
        std::array<bool, kEditMenuItemCount> enabled;
    };
    // Capture, Undo, Redo, Cut, Copy, Paste, Find, Find Next, Replace, Select All.
    const Case cases[] = {
        {"a fresh editor", {false, false, 1, 0, false, false}, {1, 0, 0, 0, 0, 0, 1, 0, 1, 1}},
        {"clipboard text", {true, false, 1, 0, false, false}, {1, 0, 0, 0, 0, 1, 1, 0, 1, 1}},
        {"a selection", {false, true, 1, 0, false, false}, {1, 0, 0, 1, 1, 0, 1, 0, 1, 1}},
        {"typed since the first snapshot", {false, false, 1, 0, true, false}, {1, 1, 0, 0, 0, 0, 1, 0, 1, 1}},
        {"at the newest of three", {false, false, 3, 2, false, false}, {1, 1, 0, 0, 0, 0, 1, 0, 1, 1}},
        {"undone to the first of three", {false, false, 3, 0, true, false}, {1, 0, 1, 0, 0, 0, 1, 0, 1, 1}},
        {"in the middle", {false, false, 3, 1, false, false}, {1, 1, 1, 0, 0, 0, 1, 0, 1, 1}},
        {"a search ran", {false, false, 1, 0, false, true}, {1, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(EditMenuEnabled(c.facts), c.enabled) << c.what;
}

TEST(DropDownModel, LettersAndArrowsFollowTheItemTables) {
    struct Case {
        int entry;
        char key;
        int item;  // -1 none
    };
    const Case cases[] = {
        {kFileMenu, 'S', 0},   {kFileMenu, 'a', 1},   {kFileMenu, 'E', 5},   {kFileMenu, 'X', 5},
        {kFileMenu, 'Q', -1},  {kEditMenu, 'U', 1},   {kEditMenu, 'O', 4},   {kEditMenu, 'N', 7},
        {kEditMenu, 'E', 8},   {kEditMenu, 'T', -1},  {kTabKeyMenu, 'J', 1}, {kTabKeyMenu, 'C', 2},
        {kFormatMenu, 'C', 0}, {kFormatMenu, 'F', 1}, {kFormatMenu, 'S', 2},
    };
    for (const Case& c : cases) {
        const std::optional<int> item = DropDownModel(c.entry).itemOfLetter(QLatin1Char(c.key));
        EXPECT_EQ(item.value_or(-1), c.item) << c.entry << " " << c.key;
    }
    DropDownModel format(kFormatMenu);
    EXPECT_EQ(format.previous(), 2);
    format.setHighlighted(2);
    EXPECT_EQ(format.next(), 0);
}

TEST(DropDownModel, DisabledEditItemsAndTheRightButtonRunNothing) {
    DropDownModel edit(kEditMenu);
    edit.setEnabled(EditPaste, false);
    EXPECT_FALSE(edit.runs(EditPaste, Qt::LeftButton));
    EXPECT_FALSE(edit.runs(EditFind, Qt::RightButton));
    EXPECT_TRUE(edit.runs(EditFind, Qt::LeftButton));
    DropDownModel file(kFileMenu);
    file.setEnabled(0, false);  // only Edit looks at the enabled state
    EXPECT_TRUE(file.runs(0, Qt::LeftButton));
}

TEST(PlaceDropDown, FitsTheMonitorAtTheBottomAndRight) {
    const QRect monitor(0, 0, 1920, 1080);
    EXPECT_EQ(placeDropDown({100, 200}, {150, 120}, monitor), QRect(100, 200, 150, 120));
    EXPECT_EQ(placeDropDown({1850, 1000}, {150, 120}, monitor), QRect(1770, 960, 150, 120));
    EXPECT_EQ(placeDropDown({2000, 10}, {150, 120}, QRect(1920, 0, 1920, 1080)), QRect(2000, 10, 150, 120));
}

// A key pressed and released on a widget.
void keyClick(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// A mouse button pressed and released in the middle of a widget.
void mouseClick(QWidget* widget, Qt::MouseButton button) {
    const QPointF at = QRectF(widget->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

class RecordingHost : public EditorDropDownHost {
public:
    QStringList calls;
    void DropDownCommand(int entry, int index) override {
        calls << QStringLiteral("run %1.%2").arg(entry).arg(index);
    }
    void DropDownArrows(const QString& direction) override { calls << QStringLiteral("arrows ") + direction; }
    void SetSwallowKeyPress() override { calls << QStringLiteral("swallow"); }
    void DropDownUnloaded(int entry) override { calls << QStringLiteral("unloaded %1").arg(entry); }
};

class EditorDropDownWidget : public ::testing::Test, protected testing::LookFixture {
protected:
    EditorDropDown& open(int entry) {
        menu = new EditorDropDown(env, entry, host);
        menu->open({100, 100}, QRect(0, 0, 1920, 1080), false);
        return *menu;
    }
    ~EditorDropDownWidget() override { delete menu.data(); }

    RecordingHost host;
    QPointer<EditorDropDown> menu;
};

TEST_F(EditorDropDownWidget, ALetterRunsItsItemAfterHidingTheMenu) {
    EditorDropDown& format = open(kFormatMenu);
    EXPECT_EQ(format.model().highlighted(), 0);
    keyClick(&format, Qt::Key_S);
    EXPECT_EQ(host.calls, QStringList({"run 7.2", "unloaded 7"}));
    EXPECT_FALSE(format.isVisible());
}

TEST_F(EditorDropDownWidget, UpAndDownWrapAndEnterRunsTheHighlightedItem) {
    EditorDropDown& tabKey = open(kTabKeyMenu);
    keyClick(&tabKey, Qt::Key_Up);
    EXPECT_EQ(tabKey.model().highlighted(), 2);
    keyClick(&tabKey, Qt::Key_Down);
    EXPECT_EQ(tabKey.model().highlighted(), 0);
    keyClick(&tabKey, Qt::Key_Down);
    EXPECT_EQ(tabKey.ViewName[1]->palette().color(QPalette::Window), QColor(0xDD, 0xEC, 0xFE));
    EXPECT_EQ(tabKey.ViewName[0]->palette().color(QPalette::Window), QColor(Qt::white));
    keyClick(&tabKey, Qt::Key_Right);
    keyClick(&tabKey, Qt::Key_Return);
    EXPECT_EQ(host.calls, QStringList({"arrows R", "run 3.1", "unloaded 3"}));
}

TEST_F(EditorDropDownWidget, ARightButtonReleaseAndADisabledItemDoNothing) {
    EditorDropDown& edit = open(kEditMenu);
    edit.Disable(EditPaste);
    EXPECT_EQ(edit.ViewName[EditPaste]->palette().color(QPalette::WindowText), QColor(0xA6, 0xA6, 0xA6));
    mouseClick(edit.ViewName[EditFind], Qt::RightButton);
    edit.Clicked(EditPaste, Qt::LeftButton);
    keyClick(&edit, Qt::Key_T);  // no item's letter
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_TRUE(edit.isVisible());
    mouseClick(edit.ViewName[EditFind], Qt::LeftButton);
    EXPECT_EQ(host.calls, QStringList({"run 2.6", "unloaded 2"}));
}

TEST_F(EditorDropDownWidget, APressOutsideClosesAndAPressInsideDoesNot) {
    EditorDropDown& file = open(kFileMenu);
    leftButton = true;
    pointer = file.geometry().center();
    file.Timer1_Timer();
    EXPECT_TRUE(host.calls.isEmpty());
    pointer = file.geometry().bottomRight() + QPoint(5, 5);
    file.Timer1_Timer();
    EXPECT_EQ(host.calls, QStringList({"unloaded 1"}));
}

TEST_F(EditorDropDownWidget, EscSwallowsTheKeyUpAndCloses) {
    EditorDropDown& file = open(kFileMenu);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&file, &escape);
    EXPECT_EQ(host.calls, QStringList({"swallow", "unloaded 1"}));
}

}  // namespace
}  // namespace ovanta::text_editor
