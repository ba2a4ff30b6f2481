// The least a hand-over to the running program costs: a bare process that connects to its
// socket, writes the command and ends. No Qt, no library of the program.
//   hand_over_floor <socket> <command>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::strlen(argv[1]) >= sizeof address.sun_path) return 2;
    std::strcpy(address.sun_path, argv[1]);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 1;
    const size_t length = std::strlen(argv[2]);
    const bool written = ::write(fd, argv[2], length) == ssize_t(length);
    ::close(fd);
    return written ? 0 : 1;
}
