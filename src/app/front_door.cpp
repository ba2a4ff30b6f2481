// The command `ovanta`. It answers --help and --version itself. A later start only hands its
// command line to the running program: that is done here, without loading the program and its libraries, when
// the program serves. Anything else (the first start, a command that is not plain ASCII, a program still on
// its way to serving) starts the program itself in this process, which decides as before.

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/session/command_line_help.h"
#include "core/session/instance_address.h"
#include "core/session/instance_socket.h"

namespace {

// The program lies beside this command.
std::string programPath() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, std::size_t(length));
    return path.substr(0, path.rfind('/') + 1) + "ovanta-program";
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const auto dataFolder =
        ovanta::core::rootDataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    // Answered here alone: neither a running program nor a new one hears of them.
    switch (ovanta::core::terminalRequest(argc, argv)) {
        case ovanta::core::TerminalRequest::Help:
            std::fputs(ovanta::core::usageText(dataFolder).c_str(), stdout);
            return 0;
        case ovanta::core::TerminalRequest::Version:
            std::fputs(ovanta::core::versionText(OVANTA_VERSION).c_str(), stdout);
            return 0;
        case ovanta::core::TerminalRequest::None:
            break;
    }
    const auto command = ovanta::core::asciiInstanceCommand(argc, argv);
    // The running program shows its own message for it; the terminal learns of it too.
    if (argc > 1) {
        std::string typed;
        for (int i = 1; i < argc; ++i) typed += (i > 1 ? " " : "") + std::string(argv[i]);
        std::string withoutBlanks;
        for (const char c : typed)
            if (c != ' ') withoutBlanks += c;
        if (!ovanta::core::isInstanceCommand(withoutBlanks.empty() ? "show" : withoutBlanks))
            std::fputs(ovanta::core::notACommandText(typed).c_str(), stderr);
    }
    if (runtime && runtime[0] == '/' && dataFolder && command &&
        ovanta::core::sendToInstance(ovanta::core::instanceSocketPath(runtime, *dataFolder), *command) ==
            ovanta::core::SendResult::Sent)
        return 0;
    const std::string program = programPath();
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "ovanta: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}
