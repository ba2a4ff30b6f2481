// The front door tells the terminal of a command the running program would refuse: the two
// must agree on what is a command.
#include "core/session/command_line_help.h"

#include <gtest/gtest.h>

#include "core/store/clip_id.h"

namespace ovanta::core {
namespace {

// What the running program carries out: "SHOW", or an identifier (its final "X" dropped) whose
// letter and number name a cell of its folder.
bool programTakes(const std::string& command) {
    QString text = QString::fromStdString(command).toUpper();
    if (text == u"SHOW") return true;
    if (text.endsWith(u'X')) text.chop(1);
    const std::optional<ClipId> id = parseClipId(text);
    if (!id) return false;
    return id->number >= 1 && id->number <= (id->folder == ClipIdFolder::Slots ? 25 : 533);
}

TEST(CommandLineHelp, ACommandIsShowOrAClipOfItsFolder) {
    struct Case {
        const char* command;
        bool command_;
    };
    const Case cases[] = {
        {"show", true},    {"SHOW", true},       {"Show", true},  {"SHOWX", false},        {"A1", true},
        {"a5", true},      {"T533", true},       {"T534", false}, {"Z25", true},           {"Z26", false},
        {"V533X", true},   {"W1", true},         {"U4", false},   {"X1", false},           {"Y1", false},
        {"A", false},      {"A0", false},        {"C7u", true},   {"B12up", true},         {"Z1ENTER", true},
        {"--help", false}, {"--bogus", false},   {"-h", false},   {"A99999999999", false}, {"", false},
        {"7", false},      {"show--now", false}, {"A1X", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(isInstanceCommand(c.command), c.command_);
        EXPECT_EQ(isInstanceCommand(c.command), programTakes(c.command));
    }
}

TEST(CommandLineHelp, HelpComesBeforeTheVersionWhereverEitherStands) {
    struct Case {
        std::vector<const char*> arguments;
        TerminalRequest request;
    };
    const Case cases[] = {
        {{"ovanta"}, TerminalRequest::None},
        {{"ovanta", "A1"}, TerminalRequest::None},
        {{"ovanta", "--help"}, TerminalRequest::Help},
        {{"ovanta", "A1", "--version"}, TerminalRequest::Version},
        {{"ovanta", "--version", "--help"}, TerminalRequest::Help},
        {{"ovanta", "-help"}, TerminalRequest::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        EXPECT_EQ(terminalRequest(int(c.arguments.size()), c.arguments.data()), c.request);
    }
}

TEST(CommandLineHelp, TheUsageNamesTheCommandsAndTheDataFolder) {
    const std::string usage = usageText(std::string("/home/ann/.local/share/Nimbal Software/Tolvane_Data/"));
    for (const char* part :
         {"Usage: ovanta [COMMAND]", "  show ", "A1 to T533", "V1 to V533", "W1 to W533", "Z1 to Z25",
          "--help", "--version", "Data folder: /home/ann/.local/share/Nimbal Software/Tolvane_Data/"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    EXPECT_EQ(versionText("1.2.3"), "Ovanta 1.2.3\n");
    EXPECT_EQ(notACommandText("--bogus").find("ovanta: \"--bogus\" is not a command"), 0u);
}

}  // namespace
}  // namespace ovanta::core
