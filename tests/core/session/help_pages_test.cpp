#include "core/session/help_pages.h"

#include <QUrl>

#include <gtest/gtest.h>

#include "doubles/fake_platform.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakePlatform;

TEST(HelpPages, HelpPagesOpenFromTheHelpFolder) {
    FakePlatform platform;
    HelpPages help(platform.shell, QStringLiteral("/opt/ovanta/"));
    EXPECT_TRUE(help.ShowHelpPage(2));
    EXPECT_TRUE(help.ShowHelpFile(QStringLiteral("sloppy.htm")));
    ASSERT_EQ(platform.shell.opened().size(), 2);
    EXPECT_EQ(platform.shell.opened()[0], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/2.htm")));
    EXPECT_EQ(platform.shell.opened()[1], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/sloppy.htm")));
}

}  // namespace
