#include "core/session/single_instance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include "core/formats/instance_command.h"
#include "core/session/instance_address.h"

namespace ovanta::core {

const QString LocalInstanceChannel::kLockFileName = QStringLiteral("Instance.lock");

namespace {

// A sender that neither finishes nor goes away is dropped after this.
constexpr int kReceiveTimeoutMs = 5000;

}  // namespace

LocalInstanceChannel::LocalInstanceChannel(const QString& runtimeFolder, QObject* parent)
    : QObject(parent), runtimeFolder_(runtimeFolder) {
    while (runtimeFolder_.size() > 1 && runtimeFolder_.endsWith(QLatin1Char('/'))) runtimeFolder_.chop(1);
}

LocalInstanceChannel::~LocalInstanceChannel() {
    if (server_) server_->close();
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
    // The running instance may still be on its way to serving; keep trying for a while.
    const QDeadlineTimer deadline(handOverTimeoutMs_);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName(), QIODevice::WriteOnly);
        if (socket.waitForConnected(qMax<qint64>(1, deadline.remainingTime()))) {
            socket.write(command);
            const bool written = socket.waitForBytesWritten(qMax<qint64>(1, deadline.remainingTime())) ||
                                 socket.bytesToWrite() == 0;
            socket.disconnectFromServer();
            if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(1000);
            if (written) return true;
        }
        QThread::msleep(50);
    }
    return false;
}

bool LocalInstanceChannel::ServeCommands(CommandInbox& inbox) {
    inbox_ = &inbox;
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &LocalInstanceChannel::acceptConnections);
    }
    if (server_->isListening()) return true;
    // We hold the lock, so a socket left there belongs to an instance that died.
    QLocalServer::removeServer(serverName());
    return server_->listen(serverName());
}

void LocalInstanceChannel::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        auto frame = std::make_shared<CommandFrame>();
        auto collect = [socket, frame] {
            if (!frame->dropped() && !frame->Append(socket->readAll())) socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, socket, collect);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, frame, collect] {
            collect();
            if (const std::optional<QString> command = frame->Finish(); command && inbox_) inbox_->Post(*command);
            socket->deleteLater();
        });
        QTimer::singleShot(kReceiveTimeoutMs, socket, [socket, frame] {
            frame->Drop();
            socket->abort();
        });
        collect();
    }
}

}  // namespace ovanta::core
