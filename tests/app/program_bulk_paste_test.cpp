#include "app/program_bulk_paste.h"

#include <gtest/gtest.h>

#include "capture_paste/marked_cells.h"
#include "core/formats/clip_description.h"
#include "core/store/clip_files.h"
#include "core/store/clip_store_layout.h"
#include "doubles/fake_file_system.h"
#include "doubles/recording_main_window_port.h"

namespace ovanta::app {
namespace {

using core::CellGrid;

// The question and the name pastes of a bulk paste name each clip: the main window's caption,
// and for a floating column's cell (which the main window does not show) the clip's own name.
TEST(MarkedCellCaption, ComesFromTheMainWindowOrForAColumnCellFromTheClipsDescription) {
    const QString column = QStringLiteral("/d/ClipData/Lists/2L5/");
    testing::FakeFileSystem files;
    files.addFolder(column);
    files.addFile(core::cellFiles(column, 4).description,
                  core::textClipDescription(u"preview", u"Editor", u"Column clip", 0));
    testing::RecordingMainWindowPort window;
    window.cell({CellGrid::Sheet, 4}).caption = QStringLiteral("Sheet clip");
    window.cell({CellGrid::ClipboardSlots, 4}).caption = QStringLiteral("Slot clip");
    core::ClipFiles clipFiles(files);
    const auto caption = [&](int grid, int cell) {
        return markedCellCaption(window, window, clipFiles, grid, cell);
    };

    EXPECT_EQ(caption(capture_paste::kGridSheet, 4), QStringLiteral("Sheet clip"));
    EXPECT_EQ(caption(capture_paste::kGridSlots, 4), QStringLiteral("Slot clip"));
    EXPECT_EQ(caption(capture_paste::kGridFloatingColumn, 4), QString()) << "no column is open";
    window.OpenFloatingColumn(column, QStringLiteral("2L5.ini"), QStringLiteral("Phrases"));
    EXPECT_EQ(caption(capture_paste::kGridFloatingColumn, 4), QStringLiteral("Column clip"));
    EXPECT_EQ(caption(capture_paste::kGridFloatingColumn, 5), QString()) << "an empty cell";
}

}  // namespace
}  // namespace ovanta::app
