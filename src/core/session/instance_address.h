#pragma once

// Where a running program takes the commands of later starts, and the command a later start
// sends. Free of Qt, so that the program's front door can hand a command over without loading
// the program.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace ovanta::core {

// The socket in the user's runtime folder for one root data folder (UTF-8, ending in "/"),
// named by a hash of the folder so that each data folder has its own.
inline std::string instanceSocketPath(std::string_view runtimeFolder, std::string_view dataFolder) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;  // FNV-1a
    for (const char c : dataFolder) {
        hash ^= std::uint8_t(c);
        hash *= 0x100000001b3ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(runtimeFolder) + "/Ovanta-" + hex + ".socket";
}

// The root data folder from $XDG_DATA_HOME (when absolute) or $HOME, as the program finds it;
// none when neither tells.
inline std::optional<std::string> rootDataFolderFrom(const char* xdgDataHome, const char* home) {
    const auto withoutFinalSlash = [](std::string path) {
        while (!path.empty() && path.back() == '/') path.pop_back();
        return path;
    };
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/') {
        base = withoutFinalSlash(xdgDataHome);
    } else if (home && home[0] == '/') {
        base = withoutFinalSlash(home) + "/.local/share";
    } else {
        return std::nullopt;
    }
    return base + "/Nimbal Software/Tolvane_Data/";
}

// A later start's command: its arguments joined with every blank removed, "show" when nothing
// is left. None when it is not plain ASCII: the program itself converts such a command.
inline std::optional<std::string> asciiInstanceCommand(int argc, const char* const* argv) {
    std::string command;
    for (int i = 1; i < argc; ++i) {
        for (const char* c = argv[i]; *c; ++c) {
            if (std::uint8_t(*c) >= 0x80) return std::nullopt;
            if (*c != ' ') command += *c;
        }
    }
    if (command.empty()) command = "show";
    return command;
}

}  // namespace ovanta::core
