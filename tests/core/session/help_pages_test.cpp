#include "core/session/help_pages.h"

#include <QUrl>

#include <gtest/gtest.h>

#include "core/look/desktop_open.h"
#include "doubles/fake_platform.h"

namespace {

using namespace ovanta::core;
using ovanta::testing::FakePlatform;

TEST(HelpPages, HelpPagesOpenFromTheHelpFolder) {
    FakePlatform platform;
    HelpPages help(platform.shell, platform.messageBox, QStringLiteral("/opt/ovanta/"));
    EXPECT_TRUE(help.ShowHelpPage(2));
    EXPECT_TRUE(help.ShowHelpFile(QStringLiteral("sloppy.htm")));
    ASSERT_EQ(platform.shell.opened().size(), 2);
    EXPECT_EQ(platform.shell.opened()[0], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/2.htm")));
    EXPECT_EQ(platform.shell.opened()[1], QUrl::fromLocalFile(QStringLiteral("/opt/ovanta/Help/sloppy.htm")));
    EXPECT_TRUE(platform.messageBox.shown().isEmpty());
}

TEST(HelpPages, APageNothingOpensIsNamedInAMessage) {
    FakePlatform platform;
    platform.shell.setFailing(true);
    HelpPages help(platform.shell, platform.messageBox, QStringLiteral("/opt/ovanta/"));
    EXPECT_FALSE(help.ShowHelpPage(1));
    EXPECT_FALSE(help.ShowHelpFile(QStringLiteral("2.htm"), QStringLiteral("videos")));
    EXPECT_EQ(platform.messageBox.shownTexts(),
              (QStringList{openFailedMessage(QStringLiteral("/opt/ovanta/Help/1.htm")),
                           openFailedMessage(QStringLiteral("/opt/ovanta/Help/2.htm"))}));
}

}  // namespace
