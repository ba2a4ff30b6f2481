/*
 * Asks the X server for the user's idle time, after moving the mouse with xdotool where that
 * program is installed.
 */
#include "platform/linux/linux_idle_time.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

TEST(LinuxIdleTime, ReadsASmallIdleTimeFromTheXServer) {
    ovanta::platform::LinuxIdleTime idle;
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (!xdotool.isEmpty()) {
        // Fresh input, so the answer must be small whatever ran before.
        ASSERT_EQ(QProcess::execute(xdotool, {"mousemove", "10", "10", "mousemove", "20", "20"}), 0);
    }
    const std::optional<qint64> first = idle.idleMs();
    ASSERT_TRUE(first.has_value()) << "the X server has no MIT-SCREEN-SAVER extension";
    EXPECT_GE(*first, 0);
    // Without xdotool no fresh input was made, so the limit is ten minutes instead of ten seconds.
    EXPECT_LT(*first, xdotool.isEmpty() ? 10 * 60 * 1000 : 10 * 1000);
    EXPECT_TRUE(idle.idleMs().has_value()) << "the connection is kept";
}

}  // namespace
