// The command `ovanta`. A later start only hands its command line to the running program: that
// is done here, without loading the program and its libraries, when the program serves. Anything
// else (the first start, a command that is not plain ASCII, a program still on its way to
// serving) starts the program itself in this process, which decides as before.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/session/instance_address.h"

namespace {

// The program lies beside this command.
std::string programPath() {
    char self[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return {};
    std::string path(self, std::size_t(length));
    return path.substr(0, path.rfind('/') + 1) + "ovanta-program";
}

// True once the running program has the command: its socket took the connection and the bytes.
bool handOver(const std::string& socketPath, const std::string& command) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    for (std::size_t done = 0; sent && done < command.size();) {
        const ssize_t n = ::write(fd, command.data() + done, command.size() - done);
        if (n < 0 && errno == EINTR) continue;
        sent = n > 0;
        if (sent) done += std::size_t(n);
    }
    ::close(fd);
    return sent;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const auto dataFolder = ovanta::core::rootDataFolderFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const auto command = ovanta::core::asciiInstanceCommand(argc, argv);
    if (runtime && runtime[0] == '/' && dataFolder && command &&
        handOver(ovanta::core::instanceSocketPath(runtime, *dataFolder), *command))
        return 0;
    const std::string program = programPath();
    ::execv(program.c_str(), argv);
    std::fprintf(stderr, "ovanta: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    return 127;
}
