#include "core/session/moving_steps.h"

#include <gtest/gtest.h>

#include "core/session/start_up.h"
#include "core/store/app_state.h"
#include "doubles/fake_file_system.h"
#include "support/byte_fixture.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::bytes;
using ovanta::testing::FakeFileSystem;

TEST(MovingSteps, StartUpFinishesAStoppedSortInTheDataFolders) {
    FakeFileSystem fs;
    fs.addFile(QStringLiteral("/data/Clip_Data/Group3/Group.600"), "parked from cell 7");
    const QString folder = QStringLiteral("/data/Clip_Data/Group3");
    fs.addFile(QStringLiteral("/data/Clip_Data/Sort.dat"),
               bytes().long32(static_cast<int>(folder.size())).ansi(folder).long32(7));
    AppState state;
    state.DataFolder = QStringLiteral("/data/");
    state.ClipDataFolder = QStringLiteral("/data/Clip_Data/");
    StartUpServices services;
    AddMovingSteps(services, state, fs, [](const QString&) { return QStringList(); });

    services.FinishInterruptedSort();

    EXPECT_EQ(fs.contents(QStringLiteral("/data/Clip_Data/Group3/Group.7")), "parked from cell 7");
    EXPECT_FALSE(fs.exists(QStringLiteral("/data/Clip_Data/Sort.dat")));
}

TEST(MovingSteps, StartUpDropsTheStagingOfAReplacementStoppedWhileCopying) {
    FakeFileSystem fs;
    fs.addFile(QStringLiteral("/data/Clip_Data/Group3/Group.1"), "kept");
    fs.addFile(QStringLiteral("/data/Clip_Data/.Ovanta-staging/new/Group3/Group.1"), "half copied");
    fs.addFile(QStringLiteral("/data/Recovery/Replace.jnl"),
               "Ovanta replacement 1\nphase\tcopy\nstaging\t/data/Clip_Data/.Ovanta-staging\nend\n");
    AppState state;
    state.DataFolder = QStringLiteral("/data/");
    StartUpServices services;
    AddMovingSteps(services, state, fs, [](const QString&) { return QStringList(); });

    services.FinishInterruptedReplacement();

    EXPECT_EQ(fs.paths(), (QStringList{"/", "/data", "/data/Clip_Data", "/data/Clip_Data/Group3",
                                       "/data/Clip_Data/Group3/Group.1", "/data/Recovery"}));
}

}  // namespace
