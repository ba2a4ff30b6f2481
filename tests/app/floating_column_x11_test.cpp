// The program under X with a window manager, on a sheet whose first cell holds a floating column:
// a click on that cell opens the column on top with the column's name, a click on the column's
// cell pastes into the program the user worked in, closing the column writes both copies of its
// window file, and opening it again puts it back where it was; with the paste letters, a letter
// typed into the column pastes the cell beside it, and Ctrl+A marks its cells and pastes nothing
// whichever key comes up first. The main hot key brings the open column forward before it acts on
// the main window. A right click on a column cell shows the clip menu, whose Delete empties the
// cell and leaves the cells below in place. A drag begun in the main window and held below the
// column scrolls the column.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/floating_column_ini.h"
#include "core/store/settings_store.h"
#include "main_window/clip_menu_items.h"
#include "main_window/floating_column_window.h"
#include "main_window/keyboard_method.h"
#include "menus_options/menuclips.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/sheet_store.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::writeStoreFile;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

class FloatingColumnOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    explicit FloatingColumnOnX11(int filledCells = tools::StoreLayout{}.clipsPerSheet)
        : InProcessProgramTest(filledCells) {}

    void SetUp() override {
        InProcessProgramTest::SetUp();
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        ASSERT_TRUE(writeStoreFile(sheet + QStringLiteral("Group.0"),
                              core::textClipData(core::unicodeTextContent(core::kClipCollectionText))));
        ASSERT_TRUE(writeStoreFile(sheet + QStringLiteral("Thumb.0"),
                              core::textClipDescription(u"Floating Column", {}, u"Phrases", 0xFFFFFF)));
        const QString column = clipData() + QStringLiteral("/Lists/0L0/");
        ASSERT_TRUE(writeStoreFile(column + QStringLiteral("Group.0"),
                              core::textClipData(core::unicodeTextContent(u"from the column"))));
        ASSERT_TRUE(writeStoreFile(column + QStringLiteral("Thumb.0"),
                              core::textClipDescription(u"from the column", {}, u"column clip", 0x80FF80)));
        ASSERT_TRUE(writeStoreFile(column + QStringLiteral("Group.1"),
                              core::textClipData(core::unicodeTextContent(u"second"))));
        ASSERT_TRUE(writeStoreFile(column + QStringLiteral("Thumb.1"),
                              core::textClipDescription(u"second", {}, u"second clip", 0xFFFFFF)));
    }

    void clickColumnCell() {
        // The main window in front, the receiver still the paste target.
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(window->winId())));
        waitUntil([&] { return window->isActiveWindow(); }, 3000);
        const QPoint cell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}));
        ASSERT_TRUE(
            xdotool({QStringLiteral("mousemove"), QString::number(cell.x()), QString::number(cell.y())}));
        waitUntil([] { return false; }, 300);
        ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    }

    QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The column opened by a click on its sheet cell while the user works in `receiver`.
    void openColumnWorkingIn(X11Receiver& receiver) {
        ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
        ASSERT_NO_FATAL_FAILURE(clickColumnCell());
        ASSERT_TRUE(waitUntil(
            [&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
    }

    main_window::FloatingColumnWindow* column = nullptr;
};

TEST_F(FloatingColumnOnX11, ACellOpensItsColumnWhichPastesAndComesBackWhereItWasLeft) {
    X11Receiver receiver(QStringLiteral("Ovanta column target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(window->CellCaption({CellGrid::Sheet, 0}), QStringLiteral("Phrases"));
    ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));
    EXPECT_EQ(column->windowTitle(), QStringLiteral("Phrases"));
    EXPECT_TRUE(column->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(column->LibFrame[0]->text(), QStringLiteral("column clip"));

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    ASSERT_TRUE(clickOn(column->LibFrame[0]));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("from the column")), QStringLiteral("from the column"));

    column->move(column->x() + 40, column->y() + 30);
    waitUntil([] { return false; }, 300);
    const QPoint movedTo = column->pos();
    ASSERT_TRUE(clickOn(column->chrome().xClose));
    ASSERT_TRUE(waitUntil([&] { return shownWindow<main_window::FloatingColumnWindow>() == nullptr; }, 5000));

    const QByteArray saved = read(home.dataFolder() + QStringLiteral("Lists/0L0.ini"));
    ASSERT_EQ(saved.size(), core::kFloatingColumnIniSize);
    EXPECT_EQ(read(clipData() + QStringLiteral("/Lists/0L0/0L0.ini")), saved);
    const core::FloatingColumnIni record = *core::readFloatingColumnIni(saved);
    EXPECT_NEAR(record.Left, movedTo.x() * 15, 15);
    EXPECT_NEAR(record.Top, movedTo.y() * 15, 15);

    ASSERT_NO_FATAL_FAILURE(clickColumnCell());
    ASSERT_TRUE(waitUntil(
        [&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
    EXPECT_EQ(column->pos(), movedTo);
}

TEST_F(FloatingColumnOnX11, ALetterTypedIntoTheColumnPastesItsCell) {
    X11Receiver receiver(QStringLiteral("Ovanta column letters"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // The paste letters, from the column's next load on.
    program->keyboardMethod().MovePasteLetters(2);
    ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));
    EXPECT_EQ(column->letterCell(0), 0);
    EXPECT_TRUE(column->MaskChar[0]->isVisible());

    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(column->winId())));
    ASSERT_TRUE(waitUntil([&] { return column->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("a")}));
    EXPECT_EQ(receiver.waitForText(QStringLiteral("from the column")), QStringLiteral("from the column"));
}

TEST_F(FloatingColumnOnX11, CtrlAMarksTheColumnAndPastesNothingWhicheverKeyComesUpFirst) {
    X11Receiver receiver(QStringLiteral("Ovanta column chords"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    // " A" stands beside the column's first cell, which holds a clip.
    program->keyboardMethod().MovePasteLetters(2);
    ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));
    ASSERT_EQ(column->letterCell(0), 0);
    // Ctrl let go first comes first: the marks of the other way stay.
    for (const bool modifierFirst : {true, false}) {
        SCOPED_TRACE(modifierFirst ? "Ctrl let go first" : "Ctrl let go last");
        ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
        ASSERT_TRUE(ovanta::testing::bringToFront(windows, platform::WindowId(column->winId())));
        ASSERT_TRUE(waitUntil([&] { return column->isActiveWindow(); }, 3000));
        ASSERT_TRUE(
            ovanta::testing::xdotoolChord(QStringLiteral("ctrl"), QStringLiteral("a"), modifierFirst));
        EXPECT_TRUE(
            waitUntil([&] { return program->state().MarkedGrid == int(CellGrid::FloatingColumn); }, 3000))
            << "Ctrl+A marked no cell of the column";
    }
    ovanta::testing::pause(1000);
    EXPECT_EQ(receiver.text(), QString()) << "Ctrl+A pasted the cell beside \" A\"";
}

TEST_F(FloatingColumnOnX11, TheMainHotKeyBringsTheOpenColumnForwardFirst) {
    // F8 alone is the main hot key.
    core::SettingsState settings = core::loadSettingsBytes({}).state;
    settings.Record.HotKeyCode = 308;
    settings.Record.HotKeyModifier = 0;
    ASSERT_TRUE(writeStoreFile(core::dataFilePath(home.dataFolder(), QString::fromLatin1(core::kSettingsFileName)),
                          core::settingsBytesForSave(settings)));
    X11Receiver receiver(QStringLiteral("Ovanta hot key target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));

    // The user works elsewhere; the column and the main window stand behind.
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    ASSERT_TRUE(waitUntil([&] { return !column->isActiveWindow() && !window->isActiveWindow(); }, 3000));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F8")}));
    EXPECT_TRUE(waitUntil([&] { return column->isActiveWindow(); }, 5000))
        << "the column did not come forward";
    waitUntil([] { return false; }, 500);
    EXPECT_TRUE(column->isVisible());
    EXPECT_FALSE(window->isActiveWindow()) << "the main window came forward with the column";
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(FloatingColumnOnX11, ARightClickOnAColumnCellShowsTheMenuAndDeleteEmptiesTheCell) {
    X11Receiver receiver(QStringLiteral("Ovanta column menu target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));
    ASSERT_EQ(column->LibFrame[0]->text(), QStringLiteral("column clip"));

    // The menu is modal: the choice is made from a timer inside its wait.
    bool opened = false;
    QString offered;
    QTimer watch;
    watch.setInterval(100);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = shownWindow<menus_options::Menuclips>();
        if (!menu || opened) return;
        opened = true;
        QLabel* item = menu->menu[main_window::clip_menu::Delete];
        offered =
            item->isEnabled() ? menu->model().items()[main_window::clip_menu::Delete].caption : QString();
        movePointerTo(item->mapToGlobal(item->rect().center()));
        QTimer::singleShot(500, [] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    });
    watch.start();
    ASSERT_TRUE(movePointerTo(column->LibFrame[0]->mapToGlobal(column->LibFrame[0]->rect().center())));
    waitUntil([] { return false; }, 300);
    ASSERT_TRUE(xdotool({QStringLiteral("click"), QStringLiteral("3")}));
    const QString folder = clipData() + QStringLiteral("/Lists/0L0/");
    EXPECT_TRUE(waitUntil([&] { return column->LibFrame[0]->text().isEmpty(); }, 5000));
    watch.stop();
    EXPECT_TRUE(opened) << "no menu opened";
    EXPECT_EQ(offered, QStringLiteral("    Delete"));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Group.0")));
    EXPECT_EQ(column->LibFrame[1]->text(), QStringLiteral("second clip"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("Group.1")));
}

}  // namespace

namespace {

bool movePointer(QPoint p) {
    return xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

void pause(int ms) {
    waitUntil([] { return false; }, ms);
}

// The left button pressed at `from` and the pointer moved past the main window's threshold in
// small steps, as a hand moves.
bool pressAndStartDrag(QPoint from) {
    if (!movePointer(from)) return false;
    pause(200);
    if (!xdotool({QStringLiteral("mousedown"), QStringLiteral("1")})) return false;
    pause(100);
    for (int step = 1; step <= 4; ++step) {
        if (!movePointer(from + QPoint(0, step * 6))) return false;
        pause(60);
    }
    return true;
}

bool release() {
    const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    pause(300);
    return released;
}

bool dragWithMouse(QPoint from, QPoint to) {
    if (!pressAndStartDrag(from) || !movePointer(to)) return false;
    pause(200);
    return release();
}

QPoint centreOf(QWidget* widget) {
    return widget->mapToGlobal(widget->rect().center());
}

}  // namespace

// The sheet's cells from 3 on are empty.
class FloatingColumnDragsOnX11 : public FloatingColumnOnX11 {
protected:
    FloatingColumnDragsOnX11() : FloatingColumnOnX11(3) {}

    // The program working in the receiver, with the column opened from the sheet and standing
    // beside the main window, not over its cells.
    void openColumnBesideMainWindow() {
        ASSERT_TRUE(receiver.start());
        ASSERT_NO_FATAL_FAILURE(startProgram());
        ASSERT_NO_FATAL_FAILURE(openColumnWorkingIn(receiver));
        column->move(window->frameGeometry().right() + 20, window->y());
        pause(400);
    }

    X11Receiver receiver{QStringLiteral("Ovanta column target")};
};

TEST_F(FloatingColumnDragsOnX11, ClipsDragWithinTheColumnAndBetweenItAndTheMainWindow) {
    ASSERT_NO_FATAL_FAILURE(openColumnBesideMainWindow());
    const QString columnFolder = clipData() + QStringLiteral("/Lists/0L0/");
    const QString sheet = clipData() + QStringLiteral("/Group0/");
    // An empty sheet cell that the window shows.
    int empty = -1;
    QPoint sheetCell;
    for (int k = 3; k < core::kSheetCellCount && empty < 0; ++k) {
        sheetCell = window->mapToGlobal(window->cellCentre({CellGrid::Sheet, k}));
        if (window->CellCaption({CellGrid::Sheet, k}).isEmpty() &&
            window->cellAtScreen(sheetCell) == core::CellRef{CellGrid::Sheet, k})
            empty = k;
    }
    ASSERT_GE(empty, 3);

    // Within the column: a move from cell 0 to cell 5.
    ASSERT_TRUE(dragWithMouse(centreOf(column->LibFrame[0]), centreOf(column->LibFrame[5])));
    EXPECT_TRUE(
        waitUntil([&] { return column->LibFrame[5]->text() == QStringLiteral("column clip"); }, 3000));
    EXPECT_TRUE(QFile::exists(columnFolder + QStringLiteral("Group.5")));
    EXPECT_FALSE(QFile::exists(columnFolder + QStringLiteral("Group.0")));

    // From the column to the main window's empty cell.
    ASSERT_TRUE(dragWithMouse(centreOf(column->LibFrame[5]), sheetCell));
    EXPECT_TRUE(waitUntil(
        [&] {
            return window->CellCaption({CellGrid::Sheet, empty}) == QStringLiteral("column clip");
        },
        3000));
    EXPECT_TRUE(QFile::exists(sheet + QStringLiteral("Group.%1").arg(empty)));
    EXPECT_TRUE(waitUntil([&] { return column->LibFrame[5]->text().isEmpty(); }, 3000));

    // And back from the main window onto the column's cell 2.
    ASSERT_TRUE(dragWithMouse(sheetCell, centreOf(column->LibFrame[2])));
    EXPECT_TRUE(
        waitUntil([&] { return column->LibFrame[2]->text() == QStringLiteral("column clip"); }, 3000));
    EXPECT_TRUE(QFile::exists(columnFolder + QStringLiteral("Group.2")));
    EXPECT_TRUE(window->CellCaption({CellGrid::Sheet, empty}).isEmpty());
}

TEST_F(FloatingColumnDragsOnX11, ADragFromTheMainWindowHeldBelowTheColumnScrollsItsList) {
    ASSERT_NO_FATAL_FAILURE(openColumnBesideMainWindow());
    ASSERT_GT(column->VScroll->maximum(), 0);
    ASSERT_EQ(column->VScroll->value(), 0);
    // The column's own cell is the sheet cell the window shows filled.
    const QString sheetClip = clipData() + QStringLiteral("/Group0/Group.0");
    const QByteArray before = read(sheetClip);
    ASSERT_FALSE(before.isEmpty());

    ASSERT_TRUE(pressAndStartDrag(window->mapToGlobal(window->cellCentre({CellGrid::Sheet, 0}))));
    // Over a cell of the column, then below its window with the button held.
    ASSERT_TRUE(movePointer(centreOf(column->LibFrame[1])));
    pause(150);
    const QRect frame = column->frameGeometry();
    ASSERT_TRUE(movePointer(QPoint(frame.center().x(), frame.bottom() + 15)));
    const bool scrolled = waitUntil([&] { return column->VScroll->value() >= 3; }, 3000);
    // Released over the column's title strip: no cell takes the clip.
    ASSERT_TRUE(movePointer(column->chrome().MoverLabel->mapToGlobal(QPoint(4, 4))));
    pause(100);
    ASSERT_TRUE(release());
    EXPECT_TRUE(scrolled) << "the list stayed at " << column->VScroll->value();
    const int reached = column->VScroll->value();
    pause(300);
    EXPECT_EQ(column->VScroll->value(), reached) << "the list scrolled on after the release";
    EXPECT_EQ(read(sheetClip), before);
    EXPECT_EQ(column->LibFrame[0]->text(), QStringLiteral("column clip"));
}
