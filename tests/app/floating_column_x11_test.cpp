// The program under X with a window manager, on a sheet whose first cell holds a floating column:
// a click on that cell opens the column on top with the column's name, a click on the column's
// cell pastes into the program the user worked in, closing the column writes both copies of its
// window file, and opening it again puts it back where it was; a right click on a column cell
// shows the clip menu, whose Delete empties the cell and leaves the cells below in place.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/floating_column_ini.h"
#include "main_window/clip_menu_items.h"
#include "main_window/floating_column_window.h"
#include "menus_options/menuclips.h"
#include "support/in_process_program.h"
#include "support/qt_printers.h"
#include "support/x11_receiver_process.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using ovanta::testing::clickOn;
using ovanta::testing::movePointerTo;
using ovanta::testing::shownWindow;
using ovanta::testing::waitUntil;
using ovanta::testing::X11Receiver;
using ovanta::testing::xdotool;

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class FloatingColumnOnX11 : public ovanta::testing::InProcessProgramTest {
protected:
    void SetUp() override {
        InProcessProgramTest::SetUp();
        const QString sheet = clipData() + QStringLiteral("/Group0/");
        ASSERT_TRUE(writeFile(sheet + QStringLiteral("Group.0"),
                              core::textClipData(core::unicodeTextContent(core::kClipCollectionText))));
        ASSERT_TRUE(writeFile(sheet + QStringLiteral("Thumb.0"),
                              core::textClipDescription(u"Floating Column", {}, u"Phrases", 0xFFFFFF)));
        const QString column = clipData() + QStringLiteral("/Lists/0L0/");
        ASSERT_TRUE(writeFile(column + QStringLiteral("Group.0"),
                              core::textClipData(core::unicodeTextContent(u"from the column"))));
        ASSERT_TRUE(writeFile(column + QStringLiteral("Thumb.0"),
                              core::textClipDescription(u"from the column", {}, u"column clip", 0x80FF80)));
        ASSERT_TRUE(writeFile(column + QStringLiteral("Group.1"),
                              core::textClipData(core::unicodeTextContent(u"second"))));
        ASSERT_TRUE(writeFile(column + QStringLiteral("Thumb.1"),
                              core::textClipDescription(u"second", {}, u"second clip", 0xFFFFFF)));
    }

    void clickColumnCell() {
        // The main window in front, the receiver still the paste target.
        ASSERT_TRUE(windows.activateWindow(platform::WindowId(window->winId())));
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
};

TEST_F(FloatingColumnOnX11, ACellOpensItsColumnWhichPastesAndComesBackWhereItWasLeft) {
    X11Receiver receiver(QStringLiteral("Ovanta column target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_EQ(window->CellCaption({CellGrid::Sheet, 0}), QStringLiteral("Phrases"));
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));

    ASSERT_NO_FATAL_FAILURE(clickColumnCell());
    main_window::FloatingColumnWindow* column = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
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

TEST_F(FloatingColumnOnX11, ARightClickOnAColumnCellShowsTheMenuAndDeleteEmptiesTheCell) {
    X11Receiver receiver(QStringLiteral("Ovanta column menu target"));
    ASSERT_TRUE(receiver.start());
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_NO_FATAL_FAILURE(workIn(receiver.window()));
    ASSERT_NO_FATAL_FAILURE(clickColumnCell());
    main_window::FloatingColumnWindow* column = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (column = shownWindow<main_window::FloatingColumnWindow>()) != nullptr; }, 5000));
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
