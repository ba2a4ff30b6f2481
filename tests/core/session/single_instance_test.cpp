/*
 * Checks that one LocalInstanceChannel at a time holds a data folder and that later ones can pass
 * it a command. The holder first takes the folder with TryBecomeOnlyInstance() and then serves a
 * CommandInbox. Another channel fails on the same folder and uses HandOver() instead. Both ends
 * live in the test process, so the tests run the event loop themselves to let a command arrive.
 */
#include "core/session/single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/formats/instance_command.h"
#include "core/session/instance_socket.h"
#include "support/child_process.h"
#include "support/qt_printers.h"

namespace {

using ovanta::core::CommandInbox;
using ovanta::core::LocalInstanceChannel;

// Lets the event loop run until the inbox holds a command or the time is up.
std::optional<QString> waitForCommand(CommandInbox& inbox, int ms = 3000) {
    // Commands come in through the event loop, so just sleeping would not help. When the time runs
    // out the result is an empty optional, which the test with another user's command relies on.
    const QDeadlineTimer deadline(ms);
    while (!inbox.HasPendingCommand() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return inbox.TakePendingCommand();
}

class SingleInstanceTest : public ::testing::Test {
protected:
    // The data folder is written with a closing slash and the runtime folder without. Both lie in
    // a temporary folder of their own, so tests share neither locks nor sockets.
    SingleInstanceTest() {
        QDir(folders.path()).mkpath(QStringLiteral("data"));
        QDir(folders.path()).mkpath(QStringLiteral("run"));
        dataFolder = folders.path() + QStringLiteral("/data/");
        runtime = folders.path() + QStringLiteral("/run");
    }

    QTemporaryDir folders;
    QString dataFolder;
    QString runtime;
};

TEST_F(SingleInstanceTest, OneHoldsTheDataFolderAndTheNextHandsItsCommandToIt) {
    LocalInstanceChannel first(runtime);
    CommandInbox inbox;
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    ASSERT_TRUE(first.ServeCommands(inbox));
    EXPECT_TRUE(QFileInfo(first.serverName()).absolutePath() == QFileInfo(runtime).absoluteFilePath());
    // Only the user may connect.
    EXPECT_EQ(QFileInfo(first.serverName()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    LocalInstanceChannel second(runtime);
    // The lock also holds between two channels of one process. LockRefused() tells this case,
    // where somebody can be handed a command, from a folder that cannot be locked at all.
    EXPECT_FALSE(second.TryBecomeOnlyInstance(dataFolder));
    EXPECT_FALSE(second.LockRefused()) << "held by the first";
    EXPECT_TRUE(second.HandOver("A12"));
    EXPECT_EQ(waitForCommand(inbox), QStringLiteral("A12"));
    EXPECT_TRUE(second.HandOver("show"));
    EXPECT_EQ(waitForCommand(inbox), QStringLiteral("show"));
}

TEST_F(SingleInstanceTest, TheDataFolderIsFreeAgainOnceItsHolderIsGone) {
    // The inbox is declared outside the block because the first server and its successor both
    // deliver into it.
    CommandInbox inbox;
    {
        LocalInstanceChannel first(runtime);
        ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
        ASSERT_TRUE(first.ServeCommands(inbox));
    }
    LocalInstanceChannel next(runtime);
    ASSERT_TRUE(next.TryBecomeOnlyInstance(dataFolder));
    ASSERT_TRUE(next.ServeCommands(inbox));
    LocalInstanceChannel later(runtime);
    EXPECT_FALSE(later.TryBecomeOnlyInstance(dataFolder));
    EXPECT_TRUE(later.HandOver("B3X"));
    EXPECT_EQ(waitForCommand(inbox), QStringLiteral("B3X"));
}

TEST_F(SingleInstanceTest, ASocketLeftByADeadInstanceIsReplaced) {
    LocalInstanceChannel first(runtime);
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    // The server name depends on the data folder, so it is read after the lock was taken. An
    // ordinary file at that path is enough of an obstacle: a local socket cannot be bound to a
    // name that exists.
    QFile stale(first.serverName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    CommandInbox inbox;
    EXPECT_TRUE(first.ServeCommands(inbox));
}

TEST_F(SingleInstanceTest, AnOverlongCommandIsDropped) {
    LocalInstanceChannel first(runtime);
    CommandInbox inbox;
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    ASSERT_TRUE(first.ServeCommands(inbox));
    LocalInstanceChannel second(runtime);
    // The result does not matter here, but the call tells the channel which folder, and so which
    // server, the hand-over is meant for.
    second.TryBecomeOnlyInstance(dataFolder);
    // One byte above the limit. Whether the sender notices the refusal is left open; what counts
    // is that the inbox never gets the command.
    second.HandOver(QByteArray(LocalInstanceChannel::kMaxCommandBytes + 1, 'A'));
    EXPECT_TRUE(second.HandOver("C1"));
    // The connections are served in their order, so the long one was refused before C1 came.
    EXPECT_EQ(waitForCommand(inbox), QStringLiteral("C1"));
    EXPECT_FALSE(inbox.HasPendingCommand());
}

TEST_F(SingleInstanceTest, AHandOverWithNobodyServingGivesUp) {
    LocalInstanceChannel first(runtime);
    // The folder is held but ServeCommands() is not called, so there is a holder and nobody to
    // listen.
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    LocalInstanceChannel second(runtime);
    second.TryBecomeOnlyInstance(dataFolder);
    // Keeps the wait for an answer that cannot come down to 200 ms.
    second.setHandOverTimeoutMs(200);
    EXPECT_FALSE(second.HandOver("show"));
}

// A data folder that cannot be written is held by nobody: nothing to hand over to, and no wait.
TEST_F(SingleInstanceTest, ALockThatCannotBeMadeIsNobodysToHandOverTo) {
    // Temporary folders are made for their owner alone. The child runs as another user and has to
    // get through this one to reach the data folder.
    ASSERT_EQ(::chmod(QFile::encodeName(folders.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dataFolder).constData(), 0555), 0);
    // Root may write in spite of mode 0555, so the attempt is made in a child without privileges.
    // It returns 0 only if the lock failed and was reported as refused.
    const int code = ovanta::testing::runInChild([&] {
        LocalInstanceChannel channel(runtime);
        return !channel.TryBecomeOnlyInstance(dataFolder) && channel.LockRefused() ? 0 : 1;
    });
    ::chmod(QFile::encodeName(dataFolder).constData(), 0755);
    if (code == ovanta::testing::kCannotDropPrivileges) GTEST_SKIP() << "cannot become an unprivileged user";
    EXPECT_EQ(code, 0);
}

// Even a socket another user can reach hears only the user's own processes.
TEST_F(SingleInstanceTest, AnotherUsersCommandIsNotHeard) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a sender as another user";
    LocalInstanceChannel first(runtime);
    CommandInbox inbox;
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    ASSERT_TRUE(first.ServeCommands(inbox));
    const QByteArray socket = QFile::encodeName(first.serverName());
    // Folders and socket are opened to everybody, so file permissions no longer keep the other
    // user out and only the server's own check is left.
    for (const QString& folder : {folders.path(), runtime})
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(socket.constData(), 0666), 0);
    const int code = ovanta::testing::runInChild([&] {
        // Sent means that the connection was taken, not that the command was accepted. The server
        // drops it afterwards, so the inbox has to be looked at as well.
        return ovanta::core::sendToInstance(socket.toStdString(), "Z9") == ovanta::core::SendResult::Sent ? 0 : 1;
    });
    ASSERT_EQ(code, 0) << "the other user's connection was taken";
    EXPECT_FALSE(waitForCommand(inbox, 500));
    // The same path used by the own user has to work, which shows that the server is still
    // listening after the dropped command.
    EXPECT_TRUE(ovanta::core::sendToInstance(socket.toStdString(), "A1") == ovanta::core::SendResult::Sent);
    EXPECT_EQ(waitForCommand(inbox), QStringLiteral("A1"));
}

TEST_F(SingleInstanceTest, EachDataFolderHasItsOwnChannel) {
    QDir(folders.path()).mkpath(QStringLiteral("other"));
    LocalInstanceChannel first(runtime);
    LocalInstanceChannel other(runtime);
    ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
    // Both locks are held at the same time, so a program on one data folder does not block one on
    // another.
    ASSERT_TRUE(other.TryBecomeOnlyInstance(folders.path() + QStringLiteral("/other/")));
    EXPECT_NE(first.serverName(), other.serverName());
}

TEST_F(SingleInstanceTest, TheSocketGoesWithItsServer) {
    // The name is kept outside the block so that it can be checked after the server is destroyed.
    QString socket;
    {
        LocalInstanceChannel first(runtime);
        CommandInbox inbox;
        ASSERT_TRUE(first.TryBecomeOnlyInstance(dataFolder));
        ASSERT_TRUE(first.ServeCommands(inbox));
        socket = first.serverName();
        EXPECT_TRUE(QFileInfo::exists(socket));
    }
    EXPECT_FALSE(QFileInfo::exists(socket));
    // With the socket gone a sender learns at once that nobody serves.
    EXPECT_TRUE(ovanta::core::sendToInstance(socket.toStdString(), "show") == ovanta::core::SendResult::NobodyServing);
}

}  // namespace
