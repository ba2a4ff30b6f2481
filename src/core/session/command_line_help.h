#pragma once

// What the command `ovanta` answers on the terminal itself: its usage and version, and a word
// when an argument is no command. Free of Qt, like instance_address.h, so that the front door
// answers without loading the program.

#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ovanta::core {

// Whether a later start's command (its arguments joined, blanks removed) is one the running
// program carries out: "show", or a clip identifier (a folder letter, a cell number in its
// folder's range, then any paste option), with or without the final "X" of the target.
inline bool isInstanceCommand(std::string_view command) {
    std::string upper;
    for (const char c : command) upper += char(std::toupper(static_cast<unsigned char>(c)));
    if (upper == "SHOW") return true;
    if (upper.empty()) return false;
    const char letter = upper.front();
    const bool sheet = letter >= 'A' && letter <= 'T';
    if (!sheet && letter != 'V' && letter != 'W' && letter != 'Z') return false;
    std::int64_t number = 0;
    for (std::size_t i = 1; i < upper.size() && std::isdigit(static_cast<unsigned char>(upper[i])); ++i)
        number = std::min<std::int64_t>(number * 10 + (upper[i] - '0'), 1000000);
    return number >= 1 && number <= (letter == 'Z' ? 25 : 533);
}

// The lines `ovanta --help` prints; dataFolder is the root data folder, when one is known.
inline std::string usageText(const std::optional<std::string>& dataFolder) {
    std::string text =
        "Usage: ovanta [COMMAND]\n"
        "Ovanta, a clipboard manager for the X11 desktop.\n"
        "\n"
        "Without a running Ovanta, starts it (a COMMAND is then not carried out). With one running\n"
        "on the same data folder, hands COMMAND to it and ends:\n"
        "  show          shows its main window (the same as no command)\n"
        "  CLIP          pastes a clip into the window used before the one in front\n"
        "  CLIPX         pastes it into the window in front (this terminal)\n"
        "  CLIP OPTION   pastes it another way: T plain text, U upper case, L lower case,\n"
        "                P proper case, H for an HTML editor, D into a terminal (Shift+Insert),\n"
        "                ENTER, TAB or DOWN to press that key after the paste\n"
        "CLIP is a letter and a cell number: A1 to T533 the cells of sheets 1 to 20,\n"
        "V1 to V533 the clipboard history, W1 to W533 the deleted clips, Z1 to Z25 the\n"
        "clipboard slots. Blanks are removed: \"ovanta A 12 t\" is A12T.\n"
        "\n"
        "  --help        prints this and ends\n"
        "  --version     prints the version and ends\n"
        "\n"
        "Data folder: ";
    text += dataFolder ? *dataFolder : std::string("$XDG_DATA_HOME/Nimbal Software/Tolvane_Data/");
    text += "\n  ($XDG_DATA_HOME, by default ~/.local/share, then \"Nimbal Software/Tolvane_Data/\")\n";
    return text;
}

inline std::string versionText(std::string_view version) {
    return "Ovanta " + std::string(version) + "\n";
}

// What the terminal is told of a command that is not one; the running program says it too.
inline std::string notACommandText(std::string_view command) {
    return "ovanta: \"" + std::string(command) +
           "\" is not a command: \"show\" or a clip such as A1 or Z1T (ovanta --help lists them)\n";
}

enum class TerminalRequest { None, Help, Version };

// --help before --version, wherever either stands among the arguments.
inline TerminalRequest terminalRequest(int argc, const char* const* argv) {
    TerminalRequest request = TerminalRequest::None;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") return TerminalRequest::Help;
        if (argument == "--version") request = TerminalRequest::Version;
    }
    return request;
}

}  // namespace ovanta::core
