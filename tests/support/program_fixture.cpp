/*
 * Gives each test a temporary home and runs the real program in it as a child process. The home's
 * paths reach a child through environment(), or the test process itself through enter(). SetUp has
 * to come before startProgram, since it hands the child that environment, and TearDown judges the
 * run by exit status and collected output.
 */
#include "support/program_fixture.h"

#include <QDir>
#include <QFile>

#include <cstdio>

#include "support/x11_receiver_process.h"  // waitUntil

namespace ovanta::testing {

ThrowawayHome::ThrowawayHome() {
    // Without a folder path() is empty, and mkpath would make "run" in the working directory.
    if (!isValid()) return;
    QDir(path()).mkpath(QStringLiteral("run"));
    // mkpath leaves the mode to the umask (755 under 022), so it is narrowed afterwards.
    QFile::setPermissions(filePath(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ThrowawayHome::dataFolder() const {
    // "data" has to match the XDG_DATA_HOME set below.
    return filePath(QStringLiteral("data/Nimbal Software/Tolvane_Data/"));
}

QProcessEnvironment ThrowawayHome::environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), filePath(QStringLiteral("run")));
    return environment;
}

void ThrowawayHome::enter() const {
    qputenv("HOME", path().toUtf8());
    qputenv("XDG_DATA_HOME", filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", filePath(QStringLiteral("run")).toUtf8());
}

void ProgramTest::SetUp() {
    ASSERT_TRUE(home.isValid());
    program.setProcessEnvironment(home.environment());
    // Sanitizers report on stderr; merged, their text is in what TearDown reads.
    program.setProcessChannelMode(QProcess::MergedChannels);
}

void ProgramTest::TearDown() {
    if (program.state() != QProcess::NotRunning) {
        // SIGTERM has to be handled by the program: a process that dies of a signal counts as
        // CrashExit.
        program.terminate();
        if (!program.waitForFinished(15000)) program.kill();
    }
    const QByteArray said = program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_FALSE(said.contains("Sanitizer")) << "a sanitizer report";
    if (HasFailure()) std::printf("ovanta said:\n%s\n", said.constData());
}

void ProgramTest::runSecondInstance(const QStringList& arguments) {
    QProcess second;
    second.setProcessEnvironment(home.environment());
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(programFile(), arguments);
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAll().constData();
}

QString ProgramTest::programFile() {
    return QStringLiteral(OVANTA_PROGRAM);
}

void ProgramTest::startProgram(const QStringList& arguments) {
    program.start(programFile(), arguments);
    ASSERT_TRUE(program.waitForStarted(10000));
    // A fresh home lacks this folder, so its appearance shows the store was made; on a second
    // start it already exists and the wait proves nothing.
    const QString slotsFolder = home.dataFolder() + QStringLiteral("Clip_Data/Clips");
    ASSERT_TRUE(waitUntil([&] { return QDir(slotsFolder).exists(); }, 20000)) << "the store was not made";
}

void CopyingProgramTest::SetUp() {
    // A fatal assertion leaves only its own function, so the wrapper is what stops here.
    ASSERT_NO_FATAL_FAILURE(ProgramTest::SetUp());
    slotsFolder = home.dataFolder() + "Clip_Data/Clips";
}

void CopyingProgramTest::TearDown() {
    // Destroying the QProcess kills a copier still running, before the program is stopped.
    copier.reset();
    ProgramTest::TearDown();
}

void CopyingProgramTest::start() {
    startProgram();
    // The condition is never true, so the full 300 ms pass.
    waitUntil([] { return false; }, 300);
}

int CopyingProgramTest::clipCount() const {
    // A missing folder counts as 0.
    return int(QDir(slotsFolder).entryList({"Clip*.img"}, QDir::Files).size());
}

}  // namespace ovanta::testing
