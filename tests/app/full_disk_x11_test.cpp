// The real program with its data folder on a small file system of its own (a 2 MB tmpfs), fed
// copies until the disk is full: no stored clip is lost or changed, and the full disk is said
// once. Mounting needs the right to mount; without it the test is skipped.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "support/desktop_programs.h"
#include "support/program_fixture.h"

namespace {

using ovanta::testing::waitUntil;

// Two ticks of the clipboard watcher, and a little more.
constexpr int kTwoTicksMs = 2500;

int visibleWindowsTitled(qint64 pid, const QString& title) {
    return int(ovanta::testing::visibleWindowsOf(pid, "^" + QRegularExpression::escape(title) + "$").size());
}

// Every clip file under the store, by its path relative to the store, with its bytes.
QMap<QString, QByteArray> storedClipFiles(const QString& store) {
    static const QRegularExpression clipFile(
        QStringLiteral("^(Clip\\d+\\.(img|tmb)|Group\\.\\d+|Thumb\\.\\d+)$"));
    QMap<QString, QByteArray> files;
    QDirIterator it(store, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!clipFile.match(it.fileName()).hasMatch()) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) files.insert(QDir(store).relativeFilePath(path), file.readAll());
    }
    return files;
}

// The data of every stored clip, wherever it lies now (slots shift, so places change).
QMultiMap<QByteArray, QString> clipContents(const QMap<QString, QByteArray>& files) {
    QMultiMap<QByteArray, QString> contents;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.key().endsWith(".img") || it.key().contains("Group.")) contents.insert(it.value(), it.key());
    }
    return contents;
}

class OvantaFullDisk : public ovanta::testing::ProgramTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
        mountPoint_ = home.dataFolder();
        ASSERT_TRUE(QDir().mkpath(mountPoint_));
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", "size=2m", "tmpfs", mountPoint_});
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0)
            GTEST_SKIP() << "a 2 MB tmpfs cannot be mounted here (it needs the right to mount): "
                         << mount.readAllStandardError().trimmed().toStdString();
        mounted_ = true;
    }

    void TearDown() override {
        ProgramTest::TearDown();
        if (mounted_) QProcess::execute("umount", {"-l", mountPoint_});
    }

    QString mountPoint_;
    bool mounted_ = false;
};

TEST_F(OvantaFullDisk, CopiesOnAFullDiskLoseNoClipAndSaySoOnce) {
    ASSERT_NO_FATAL_FAILURE(startProgram());
    const qint64 pid = program.processId();
    ASSERT_TRUE(waitUntil([&] { return visibleWindowsTitled(pid, "Ovanta") == 1; }, 10000)) << "no main window";
    const QString store = home.dataFolder() + "Clip_Data";

    // A 60 KB text takes about 180 KB in its slot and as much again in the history: the disk is
    // full after a handful of copies.
    std::unique_ptr<QProcess> copier;
    QMap<QString, QByteArray> before = storedClipFiles(store);
    int stored = 0;
    int copiesAfterFull = 0;
    for (int n = 0; n < 20 && copiesAfterFull < 3; ++n) {
        const QByteArray text = QByteArray(60 * 1024, char('a' + n % 26)) + QByteArray::number(n);
        copier = ovanta::testing::startXclipCopy(text);
        const int clipsBefore = int(clipContents(before).size());
        const bool captured =
            waitUntil([&] { return int(clipContents(storedClipFiles(store)).size()) > clipsBefore; }, kTwoTicksMs);
        waitUntil([] { return false; }, 300);  // the rest of the capture's files
        const QMap<QString, QByteArray> after = storedClipFiles(store);

        // Every clip stored so far is still there, byte for byte.
        const QMultiMap<QByteArray, QString> was = clipContents(before);
        const QMultiMap<QByteArray, QString> now = clipContents(after);
        for (const QByteArray& content : was.uniqueKeys())
            EXPECT_GE(now.count(content), was.count(content)) << "copy " << n << " lost " << was.value(content).toStdString();
        if (captured) ++stored;
        if (visibleWindowsTitled(pid, "Ovanta") > 1) ++copiesAfterFull;
        before = after;
    }
    EXPECT_GE(stored, 2) << "the disk filled before anything was stored";
    EXPECT_GT(copiesAfterFull, 0) << "the full disk was never said";
    EXPECT_EQ(visibleWindowsTitled(pid, "Ovanta"), 2) << "the full disk is said once, in one box";
    EXPECT_EQ(program.state(), QProcess::Running);
}

}  // namespace
