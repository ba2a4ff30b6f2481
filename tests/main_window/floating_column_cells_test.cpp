#include "main_window/floating_column_blank.h"
#include "main_window/floating_column_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "core/store/clip_store_paths.h"
#include "doubles/fake_file_system.h"

namespace ovanta::main_window {
namespace {

using testing::FileOp;

const QString kColumn = QStringLiteral("/data/Clip_Data/Lists/0L7/");

// A column whose filled cells hold "Group.", "Thumb." and "Mixer." files naming the clip that
// was put there; the captions follow the same cells.
class ColumnBlankTest : public ::testing::Test {
protected:
    void fill(const std::set<int>& cells) {
        captions = QStringList(core::kColumnCells, QString());
        for (const int k : cells) {
            const core::ClipFileSet set = core::cellFiles(kColumn, k);
            const QByteArray clip = QByteArray::number(k);
            files->addFile(set.data, "data " + clip);
            files->addFile(set.description, "thumb " + clip);
            files->addFile(set.layer, "mixer " + clip);
            captions[k] = QStringLiteral("Clip %1").arg(k);
        }
    }
    // The clip each cell holds now (by its three files), -1 for an empty cell.
    int clipIn(int cell) const {
        const core::ClipFileSet set = core::cellFiles(kColumn, cell);
        const auto data = files->contents(set.data);
        if (!data) {
            EXPECT_FALSE(files->contents(set.description)) << cell;
            return -1;
        }
        const QByteArray clip = data->mid(5);
        EXPECT_EQ(files->contents(set.description).value_or(""), "thumb " + clip) << cell;
        EXPECT_EQ(files->contents(set.layer).value_or(""), "mixer " + clip) << cell;
        return clip.toInt();
    }

    std::unique_ptr<testing::FakeFileSystem> files = std::make_unique<testing::FakeFileSystem>();
    QStringList captions;
};

TEST_F(ColumnBlankTest, MakesRoomBelowOrElseAboveAndLeavesTheCellEmpty) {
    struct Case {
        const char* name;
        std::set<int> filled;
        int cell;
        bool moved;
        std::vector<std::pair<int, int>> after;  // {cell, clip}, -1 empty
    };
    std::set<int> fourOn;
    for (int k = 4; k < core::kColumnCells; ++k) fourOn.insert(k);
    std::set<int> full = fourOn;
    full.insert({0, 1, 2, 3});
    const Case cases[] = {
        {"the gap below",
         {5, 6, 7, 8, 9, 11},
         5,
         true,
         {{5, -1}, {6, 5}, {7, 6}, {8, 7}, {9, 8}, {10, 9}, {11, 11}}},
        {"no gap below: the gap above",
         fourOn,
         5,
         true,
         {{2, -1}, {3, 4}, {4, 5}, {5, -1}, {6, 6}, {61, 61}}},
        {"the last cell with a gap above", fourOn, 61, true, {{3, 4}, {60, 61}, {61, -1}}},
        {"a full column stays", full, 30, false, {{0, 0}, {30, 30}, {61, 61}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files = std::make_unique<testing::FakeFileSystem>();
        fill(c.filled);
        QStringList shifted = captions;
        const ColumnBlank result = InsertColumnBlank(*files, kColumn, shifted, c.cell);
        EXPECT_EQ(result.changed, c.moved);
        EXPECT_EQ(result.error, platform::FileError::None);
        for (const auto& [cell, clip] : c.after) EXPECT_EQ(clipIn(cell), clip) << "cell " << cell;
    }
}

TEST_F(ColumnBlankTest, AFailedMoveStopsAndIsReportedWithNoClipLost) {
    fill({5, 6, 7});
    files->failAlways(FileOp::Move, core::cellFiles(kColumn, 6).data, platform::FileError::AccessDenied);
    QStringList shifted = captions;
    const ColumnBlank result = InsertColumnBlank(*files, kColumn, shifted, 5);
    EXPECT_EQ(result.error, platform::FileError::AccessDenied);
    EXPECT_EQ(clipIn(8), 7);
    EXPECT_EQ(files->contents(core::cellFiles(kColumn, 6).data).value_or(""), "data 6");
    EXPECT_EQ(files->contents(core::cellFiles(kColumn, 5).data).value_or(""), "data 5");
}

}  // namespace
}  // namespace ovanta::main_window
