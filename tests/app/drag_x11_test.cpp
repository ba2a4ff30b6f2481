// The program under X with a window manager, on a data folder made by the store generator: a
// filled sheet cell dragged with the left button onto an empty cell moves its clip there; with
// the right button it copies it.
#include <QFile>

#include <gtest/gtest.h>

#include "app/application.h"
#include "core/store/app_state.h"
#include "core/store/clip_store_layout.h"
#include "core/store/clip_store_paths.h"
#include "main_window/edit_window.h"
#include "support/desktop_programs.h"
#include "support/program_fixture.h"
#include "support/sheet_store.h"

namespace {

using namespace ovanta;
using core::CellGrid;
using core::CellRef;
using ovanta::testing::waitUntil;
using ovanta::testing::xdotool;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DragOnX11 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        home.enter();
        ASSERT_TRUE(
            ovanta::testing::writeOneSheetStore(home.dataFolder() + QStringLiteral("Clip_Data"), kClips));
        ASSERT_EQ(program.start(), std::nullopt);
        window = program.editWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(waitUntil([&] { return window->isVisible(); }));
        // Wide enough for a second column of empty cells beside the clips.
        window->move(20, 20);
        window->resize(1100, 700);
        waitUntil([] { return false; }, 500);
        sheetFolder = core::sheetFoldersFor(core::storeRootsFor(program.state()), 0).SheetFolder;
    }

    bool inSight(CellRef cell) const {
        QWidget* grid = window->gridView();
        return grid->rect().adjusted(4, 4, -4, -40).contains(grid->mapFrom(window, window->cellCentre(cell)));
    }
    // The first cell in sight from `from` on that is filled or empty as asked.
    CellRef findCell(int from, bool filled) const {
        for (int index = from; index < core::kSheetCellCount; ++index) {
            const CellRef cell{CellGrid::Sheet, index};
            if (inSight(cell) && window->CellCaption(cell).isEmpty() != filled) return cell;
        }
        return {CellGrid::Sheet, -1};
    }
    QPoint screenCentre(CellRef cell) const { return window->mapToGlobal(window->cellCentre(cell)); }
    void moveTo(QPoint point) {
        xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
        waitUntil([] { return false; }, 80);
    }
    // Presses `button` on one cell, moves well past the drag threshold and releases on the other.
    void drag(int button, CellRef from, CellRef to) {
        const QPoint start = screenCentre(from);
        const QPoint end = screenCentre(to);
        moveTo(start - QPoint(2, 0));
        moveTo(start);
        xdotool({QStringLiteral("mousedown"), QString::number(button)});
        waitUntil([] { return false; }, 150);
        // 250 twips are 17 pixels: the drag starts on the way.
        moveTo(start + QPoint(0, 25));
        for (int step = 1; step <= 4; ++step) moveTo(start + (end - start) * step / 4);
        waitUntil([] { return false; }, 150);
        xdotool({QStringLiteral("mouseup"), QString::number(button)});
        waitUntil([] { return false; }, 300);
    }
    core::ClipFileSet files(CellRef cell) const { return core::cellFiles(sheetFolder, cell.index); }

    static constexpr int kClips = 12;
    ovanta::testing::ThrowawayHome home;
    app::Application program;
    main_window::EditWindow* window = nullptr;
    QString sheetFolder;
};

TEST_F(DragOnX11, ALeftDragMovesTheClipAndARightDragCopiesIt) {
    if (!xdotool({QStringLiteral("version")})) GTEST_SKIP() << "xdotool is not installed";
    const CellRef source = findCell(0, true);
    const CellRef target = findCell(kClips, false);
    ASSERT_GE(source.index, 0) << "no filled sheet cell in sight";
    ASSERT_GE(target.index, 0) << "no empty sheet cell in sight";
    const QString caption = window->CellCaption(source);
    const QByteArray data = fileBytes(files(source).data);
    const QByteArray description = fileBytes(files(source).description);
    ASSERT_FALSE(data.isEmpty());

    drag(1, source, target);
    EXPECT_TRUE(waitUntil([&] { return window->CellCaption(target) == caption; }, 3000))
        << "target caption: " << window->CellCaption(target).toStdString();
    EXPECT_EQ(fileBytes(files(target).data), data);
    EXPECT_EQ(fileBytes(files(target).description), description);
    EXPECT_TRUE(window->CellCaption(source).isEmpty());
    EXPECT_FALSE(QFile::exists(files(source).data));
    EXPECT_FALSE(QFile::exists(files(source).description));

    const CellRef copy = findCell(target.index + 1, false);
    ASSERT_GE(copy.index, 0) << "no second empty cell in sight";
    drag(3, target, copy);
    EXPECT_TRUE(waitUntil([&] { return window->CellCaption(copy) == caption; }, 3000))
        << "copy caption: " << window->CellCaption(copy).toStdString();
    EXPECT_EQ(fileBytes(files(copy).data), data);
    EXPECT_EQ(window->CellCaption(target), caption);
    EXPECT_EQ(fileBytes(files(target).data), data);
    window->close();
}

}  // namespace
