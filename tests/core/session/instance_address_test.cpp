// The front door hands a command over without Qt: its data folder, socket and command must be
// exactly the ones the program computes with Qt, or a later start would miss the running one.
#include "core/session/instance_address.h"

#include <gtest/gtest.h>

#include "core/formats/instance_command.h"
#include "core/store/data_folders.h"
#include "support/qt_printers.h"

namespace ovanta::core {
namespace {

TEST(InstanceAddress, TheFrontDoorFindsTheProgramsOwnDataFolder) {
    struct Case {
        const char* xdg;
        const char* home;
    };
    const Case cases[] = {
        {nullptr, "/home/ann"},     {"", "/home/ann/"},         {"relative/share", "/home/ann"},
        {"/data/xdg", "/home/ann"}, {"/data/xdg//", "/home/ann"}, {"/home/\xc3\xa9ve/.d", "/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + c.home);
        const QString expected =
            appDataFolder(QString::fromUtf8(c.xdg ? c.xdg : ""), QString::fromUtf8(c.home)) + u'/' +
            DataFolders::kRootFolders;
        EXPECT_EQ(QString::fromStdString(rootDataFolderFrom(c.xdg, c.home).value()), expected);
    }
    EXPECT_FALSE(rootDataFolderFrom(nullptr, nullptr).has_value());
    EXPECT_FALSE(rootDataFolderFrom("relative", "also relative").has_value());
}

TEST(InstanceAddress, EachDataFolderHasItsOwnSocket) {
    const std::string a = instanceSocketPath("/run/user/1000", "/home/ann/.local/share/Nimbal Software/Tolvane_Data/");
    const std::string b = instanceSocketPath("/run/user/1000", "/home/bob/.local/share/Nimbal Software/Tolvane_Data/");
    EXPECT_NE(a, b);
    EXPECT_EQ(a, instanceSocketPath("/run/user/1000", "/home/ann/.local/share/Nimbal Software/Tolvane_Data/"));
    EXPECT_TRUE(a.starts_with("/run/user/1000/Ovanta-") && a.ends_with(".socket"));
    EXPECT_EQ(a.size(), std::string("/run/user/1000/Ovanta-").size() + 16 + 7);
}

TEST(InstanceAddress, TheFrontDoorsCommandIsTheProgramsOrNone) {
    const std::vector<std::vector<const char*>> cases = {
        {"ovanta"}, {"ovanta", "Z1X"}, {"ovanta", "A", "12"}, {"ovanta", " Z 3 ", "T"}, {"ovanta", "  "},
    };
    for (const auto& argv : cases) {
        QStringList arguments;
        for (std::size_t i = 1; i < argv.size(); ++i) arguments << QString::fromUtf8(argv[i]);
        SCOPED_TRACE(arguments.join(u'|').toStdString());
        const auto command = asciiInstanceCommand(int(argv.size()), argv.data());
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(QByteArray::fromStdString(*command), InstanceCommandText(arguments));
    }
    const char* accented[] = {"ovanta", "caf\xc3\xa9"};
    EXPECT_FALSE(asciiInstanceCommand(2, accented).has_value()) << "left to the program";
}

}  // namespace
}  // namespace ovanta::core
