// The real program at rest under X: it has mapped no library that only one command uses, and
// keeps no thread that waits for nothing.
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "support/program_fixture.h"
#include "support/x11_receiver_process.h"

namespace {

using ovanta::testing::pause;
using ovanta::testing::waitUntil;

QStringList threadNames(qint64 pid) {
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + "/" + task + "/comm");
        if (comm.open(QIODevice::ReadOnly)) names.append(QString::fromUtf8(comm.readAll().trimmed()));
    }
    return names;
}

QString mappedFiles(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? QString::fromUtf8(maps.readAll()) : QString();
}

class ProgramFootprint : public ovanta::testing::ProgramTest {};

TEST_F(ProgramFootprint, AtRestOnlyThreadsWithWorkRemain) {
    startProgram();
    // The first window has been painted by then, with the fills Qt spreads over its thread pool.
    pause(3000);
    // Qt's reader of the X connection and its session bus connection, which the desktop's
    // accessibility talks through.
    const QStringList withWork{"ovanta", "QXcbEventQueue", "QDBusConnection"};
    const auto atRest = [&] {
        const QStringList names = threadNames(program.processId());
        return std::all_of(names.begin(), names.end(),
                           [&](const QString& name) { return withWork.contains(name); });
    };
    EXPECT_TRUE(waitUntil(atRest, 8000)) << threadNames(program.processId()).join(", ").toStdString();
}

TEST_F(ProgramFootprint, SoundsAndPrintingAreNotLoadedAtStart) {
    startProgram();
    pause(1000);
    const QString maps = mappedFiles(program.processId());
    ASSERT_FALSE(maps.isEmpty());
    for (const char* library : {"libQt6Multimedia", "libpulse", "libcanberra", "libQt6PrintSupport",
                                "libcups", "libovanta_printing"})
        EXPECT_FALSE(maps.contains(QLatin1String(library))) << library;
}

}  // namespace
