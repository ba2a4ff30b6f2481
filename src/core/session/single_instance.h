#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

#include "core/formats/instance_command.h"

namespace ovanta::core {

// How one instance of the program knows it is the only one for its data folder, and how a
// later one hands its command line over to it.
class InstanceChannel {
public:
    virtual ~InstanceChannel() = default;

    // True when this process is now the one instance for the data folder (ending in "/").
    virtual bool TryBecomeOnlyInstance(const QString& dataFolder) = 0;
    // Delivers the command to the running instance; true once it has it.
    virtual bool HandOver(const QByteArray& command) = 0;
    // From now on, commands of later instances go into the inbox.
    virtual bool ServeCommands(CommandInbox& inbox) = 0;
};

// The real channel: a lock file in the data folder decides which process runs (taken
// atomically, so of two started together exactly one wins, and freed by the system when its
// holder dies); commands travel over a local socket in the user's private runtime folder, and
// only from the user's own processes.
class LocalInstanceChannel : public QObject, public InstanceChannel {
    Q_OBJECT
public:
    static constexpr int kMaxCommandBytes = int(CommandFrame::kMaxBytes);
    // How long a hand-over waits for the running instance to serve.
    static constexpr int kHandOverTimeoutMs = 5000;
    static const QString kLockFileName;

    // runtimeFolder: the user's private runtime folder ($XDG_RUNTIME_DIR).
    explicit LocalInstanceChannel(const QString& runtimeFolder, QObject* parent = nullptr);
    ~LocalInstanceChannel() override;

    bool TryBecomeOnlyInstance(const QString& dataFolder) override;
    // After TryBecomeOnlyInstance failed: no instance holds the lock, it could not be made
    // (the data folder cannot be written), so there is nobody to hand over to.
    bool LockRefused() const { return lockRefused_; }
    bool HandOver(const QByteArray& command) override;
    bool ServeCommands(CommandInbox& inbox) override;

    void setHandOverTimeoutMs(int ms) { handOverTimeoutMs_ = ms; }

    // The socket's path, one per data folder.
    QString serverName() const;

private:
    void acceptConnections();
    void stopServing();

    QString runtimeFolder_;
    QString dataFolder_;
    std::unique_ptr<QLockFile> lock_;
    int listening_ = -1;
    QByteArray listeningPath_;
    QSocketNotifier* connections_ = nullptr;
    int handOverTimeoutMs_ = kHandOverTimeoutMs;
    bool lockRefused_ = false;
    CommandInbox* inbox_ = nullptr;
};

}  // namespace ovanta::core
