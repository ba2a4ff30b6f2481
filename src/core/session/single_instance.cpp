#include "core/session/single_instance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/formats/instance_command.h"
#include "core/session/instance_address.h"
#include "core/session/instance_socket.h"

namespace ovanta::core {

const QString LocalInstanceChannel::kLockFileName = QStringLiteral("Instance.lock");

namespace {

// A sender that neither finishes nor goes away is dropped after this.
constexpr int kReceiveTimeoutMs = 5000;
constexpr int kBacklog = 16;

bool sameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

// One later start's connection: its bytes collected until it closes, then posted as a command.
class CommandReceiver : public QObject {
public:
    CommandReceiver(int fd, CommandInbox*& inbox, QObject* parent)
        : QObject(parent), fd_(fd), inbox_(inbox), readable_(fd, QSocketNotifier::Read, this) {
        connect(&readable_, &QSocketNotifier::activated, this, &CommandReceiver::collect);
        QTimer::singleShot(kReceiveTimeoutMs, this, [this] { end(false); });
        collect();
    }
    ~CommandReceiver() override { ::close(fd_); }

private:
    void collect() {
        char chunk[512];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n > 0) {
                if (!frame_.Append(QByteArrayView(chunk, n))) return end(false);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return end(n == 0);
        }
    }

    void end(bool finished) {
        if (ended_) return;
        ended_ = true;
        readable_.setEnabled(false);
        if (finished && inbox_)
            if (const std::optional<QString> command = frame_.Finish()) inbox_->Post(*command);
        deleteLater();
    }

    int fd_;
    CommandInbox*& inbox_;
    QSocketNotifier readable_;
    CommandFrame frame_;
    bool ended_ = false;
};

}  // namespace

LocalInstanceChannel::LocalInstanceChannel(const QString& runtimeFolder, QObject* parent)
    : QObject(parent), runtimeFolder_(runtimeFolder) {
    while (runtimeFolder_.size() > 1 && runtimeFolder_.endsWith(QLatin1Char('/'))) runtimeFolder_.chop(1);
}

LocalInstanceChannel::~LocalInstanceChannel() {
    stopServing();
}

void LocalInstanceChannel::stopServing() {
    if (listening_ < 0) return;
    delete connections_;
    connections_ = nullptr;
    ::close(listening_);
    listening_ = -1;
    ::unlink(listeningPath_.constData());
}

QString LocalInstanceChannel::serverName() const {
    return QString::fromStdString(instanceSocketPath(runtimeFolder_.toStdString(), dataFolder_.toStdString()));
}

bool LocalInstanceChannel::TryBecomeOnlyInstance(const QString& dataFolder) {
    dataFolder_ = dataFolder;
    lock_ = std::make_unique<QLockFile>(dataFolder + kLockFileName);
    // Age never makes the lock stale; a holder that died does.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        lockRefused_ = false;
        return true;
    }
    // Held by another instance, or not made at all (a data folder that cannot be written).
    lockRefused_ = lock_->error() != QLockFile::LockFailedError;
    lock_.reset();
    return false;
}

bool LocalInstanceChannel::HandOver(const QByteArray& command) {
    const std::string path = serverName().toStdString();
    // The running instance may still be on its way to serving; keep trying for a while.
    const QDeadlineTimer deadline(handOverTimeoutMs_);
    for (;;) {
        switch (sendToInstance(path, std::string_view(command.constData(), std::size_t(command.size())))) {
        case SendResult::Sent:
            return true;
        case SendResult::NobodyServing:
        case SendResult::Failed:
            break;
        }
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

bool LocalInstanceChannel::ServeCommands(CommandInbox& inbox) {
    inbox_ = &inbox;
    if (listening_ >= 0) return true;
    const QByteArray path = QFile::encodeName(serverName());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()) + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // We hold the lock, so a socket left there belongs to an instance that died.
    ::unlink(path.constData());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kBacklog) != 0) {
        ::close(fd);
        return false;
    }
    listening_ = fd;
    listeningPath_ = path;
    connections_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(connections_, &QSocketNotifier::activated, this, &LocalInstanceChannel::acceptConnections);
    return true;
}

void LocalInstanceChannel::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        // The runtime folder is the user's alone; another user's process is not heard all the same.
        if (!sameUser(fd)) {
            ::close(fd);
            continue;
        }
        new CommandReceiver(fd, inbox_, this);
    }
}

}  // namespace ovanta::core
