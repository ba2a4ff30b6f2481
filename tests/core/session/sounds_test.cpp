#include "core/session/sounds.h"

#include <gtest/gtest.h>

#include "doubles/fake_platform.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakePlatform;

TEST(Sounds, SoundsPlayFromTheProgramFolder) {
    FakePlatform platform;
    Sounds sounds(platform.sound, QStringLiteral("/opt/ovanta"));
    sounds.PlayPop();
    sounds.PlayPing();
    sounds.PlayExclamation();
    EXPECT_EQ(platform.sound.played(),
              QStringList({"/opt/ovanta/pop.wav", "/opt/ovanta/ping.wav", "exclamation"}));
}

TEST(Sounds, AProgramFolderWithItsSlashGivesTheSamePaths) {
    FakePlatform platform;
    Sounds sounds(platform.sound, QStringLiteral("/opt/ovanta/"));
    sounds.PlayPop();
    EXPECT_EQ(platform.sound.played(), QStringList({"/opt/ovanta/pop.wav"}));
}

}  // namespace
