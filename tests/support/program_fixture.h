#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace ovanta::testing {

// A home of its own for a test of the whole program: HOME and the XDG data, config and
// runtime folders lie in a temporary folder, the runtime folder owner-only as the program
// wants it.
class ThrowawayHome {
public:
    ThrowawayHome();

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& relative) const { return dir_.filePath(relative); }
    // The program's data folder in it, ending in "/".
    QString dataFolder() const;

    // This process's environment pointed at the home, for a program the test starts.
    QProcessEnvironment environment() const;
    // Points this process's own environment at the home, for the program run inside the test.
    void enter() const;

private:
    QTemporaryDir dir_;
};

// A test of the real program, started as a process of its own in a throwaway home. TearDown
// stops it and expects a clean end: exit code 0 and no sanitizer report (what the program
// said is printed when the test failed).
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program's binary.
    static QString programFile();
    // Starts the program and waits until it has made its store.
    void startProgram(const QStringList& arguments = {});
    // A second start of the program, as typed in a terminal: it hands the command over to the
    // running one and ends, with exit code 0.
    void runSecondInstance(const QStringList& arguments);

    ThrowawayHome home;
    QProcess program;
};

// The program with the user's copies: the clipboard slots' folder, and the process that holds
// the last copy, ended with the test.
class CopyingProgramTest : public ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the program and lets it settle.
    void start();
    int clipCount() const;

    QString slotsFolder;
    std::unique_ptr<QProcess> copier;
};

}  // namespace ovanta::testing
