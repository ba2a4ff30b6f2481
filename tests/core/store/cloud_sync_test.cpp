/*
 * Checks that a running process is found under any name in a list, even when its letter case
 * differs, and that the answer changes as soon as that process starts or ends.
 */
#include "core/store/cloud_sync.h"

#include <gtest/gtest.h>

#include "doubles/fake_platform.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakePlatform;

TEST(CloudSync, CloudClientRunningByAnyOfItsNames) {
    FakePlatform platform;
    const QStringList names = {QStringLiteral("onedrive"), QStringLiteral("skydrive")};
    EXPECT_FALSE(CloudClientRunning(platform.processes, names));
    const auto pid = platform.processes.addProcess(QStringLiteral("SkyDrive"));
    EXPECT_TRUE(CloudClientRunning(platform.processes, names));
    platform.processes.endProcess(pid);
    EXPECT_FALSE(CloudClientRunning(platform.processes, names));
}

}  // namespace
