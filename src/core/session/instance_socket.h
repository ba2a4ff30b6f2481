#pragma once

// The sending end of the program's command socket. Free of Qt, like instance_address.h, so that
// the front door can use it without loading the program.

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace ovanta::core {

enum class SendResult { Sent, NobodyServing, Failed };

// Sends the bytes to the program serving `socketPath` and closes. NobodyServing when no program
// takes the connection (none runs, or it has not begun to serve yet).
inline SendResult sendToInstance(const std::string& socketPath, std::string_view bytes) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path) return SendResult::Failed;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return SendResult::Failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(fd);
        return error == ENOENT || error == ECONNREFUSED ? SendResult::NobodyServing : SendResult::Failed;
    }
    bool sent = true;
    for (std::size_t done = 0; sent && done < bytes.size();) {
        // A program that cuts the sender off (an overlong command) must not end it with SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        sent = n > 0;
        if (sent) done += std::size_t(n);
    }
    ::close(fd);
    return sent ? SendResult::Sent : SendResult::Failed;
}

}  // namespace ovanta::core
