#include "core/session/monitor_watch.h"

#include <gtest/gtest.h>

#include "doubles/fake_file_system.h"
#include "doubles/fake_screens.h"

namespace ovanta::core {
namespace {

using platform::FileError;
using platform::ScreenInfo;
using testing::FakeFileSystem;
using testing::FakeScreens;
using testing::FileOp;

const QString kData = QStringLiteral("/data");
const QString kMonitorsPath = QStringLiteral("/data/Monitors.dat");

class MonitorWatchTest : public ::testing::Test {
protected:
    void SetUp() override { fs.addFolder(kData); }
    FakeFileSystem fs;
    FakeScreens screens;
    MonitorTable table;
};

TEST_F(MonitorWatchTest, FirstLookBuildsTheTableAndWritesAutomaticScales) {
    screens.setScreens({{QRect(0, 0, 1920, 1080), false, 96.0}, {QRect(1920, 0, 2560, 1440), true, 144.0}});
    MonitorWatch watch(screens, table);
    FileError error = FileError::Other;
    EXPECT_TRUE(watch.refresh(fs, kData, &error));
    EXPECT_EQ(error, FileError::None);
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table.at(1).DpiScale, 1.5);
    EXPECT_EQ(table.at(1).Scale, 1.5);
    EXPECT_EQ(table.at(1).Left, 28800);
    EXPECT_EQ(table.primaryIndex(), 1);
    EXPECT_EQ(fs.contents(kMonitorsPath)->size(), 20);
}

TEST_F(MonitorWatchTest, NothingIsReadWhileNoScreenChanges) {
    MonitorWatch watch(screens, table);
    watch.refresh(fs, kData);
    fs.clearCalls();
    for (int tick = 0; tick < 100; ++tick) EXPECT_FALSE(watch.refresh(fs, kData));
    EXPECT_TRUE(fs.calls().isEmpty());
}

TEST_F(MonitorWatchTest, AChangedScreenRebuildsAndKeepsTheUsersChoice) {
    MonitorWatch watch(screens, table);
    watch.refresh(fs, kData);
    table.setUserScale(0, false, 2.0);
    ASSERT_EQ(SaveMonitorScales(table, fs, kData), FileError::None);

    screens.setScreens({{QRect(0, 0, 3840, 2160), true, 192.0}, {QRect(3840, 0, 1920, 1080), false, 96.0}});
    EXPECT_TRUE(watch.refresh(fs, kData));
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(table.at(0).Width, 3840 * 15);
    EXPECT_EQ(table.at(0).DpiScale, 2.0);
    EXPECT_EQ(table.at(0).Scale, 2.0);
    EXPECT_EQ(table.at(0).ScaleIsAuto, 0);
    EXPECT_EQ(table.at(1).ScaleIsAuto, 1);  // no record for it yet
}

TEST_F(MonitorWatchTest, UnreadableScalesLeaveEveryMonitorAutomatic) {
    fs.addFile(kMonitorsPath, QByteArray(10, '\0'));
    fs.failNext(FileOp::ReadAt, kMonitorsPath, FileError::AccessDenied);
    RebuildFromScreens(table, screens);
    EXPECT_EQ(LoadMonitorScales(table, fs, kData), FileError::AccessDenied);
    EXPECT_EQ(table.at(0).ScaleIsAuto, 1);
    EXPECT_EQ(fs.contents(kMonitorsPath), QByteArray(10, '\0'));
}

}  // namespace
}  // namespace ovanta::core
