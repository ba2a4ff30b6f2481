#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// The real program started in a throwaway home of its own, for the benchmarks that time it
// as the user meets it. The environment points HOME and the XDG folders into the home.
class ProgramHome {
public:
    ProgramHome() {
        QDir(home_.path()).mkpath("run");
        QFile::setPermissions(home_.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString filePath(const QString& relative) const { return home_.filePath(relative); }
    // The clipboard slots' folder, which the program makes once its store is ready.
    QString slotsFolder() const { return home_.filePath("data/Nimbal Software/Tolvane_Data/Clip_Data/Clips"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", home_.filePath("run"));
        return environment;
    }

    // Starts the program quietly in the home; false when it did not start.
    bool start(QProcess& program, const QString& programFile) const {
        program.setProcessEnvironment(environment());
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(programFile, {});
        return program.waitForStarted(10000);
    }

    // Ends the program as the session would, and for good when it does not go.
    static void stop(QProcess& program) {
        program.terminate();
        if (!program.waitForFinished(15000)) program.kill();
    }

private:
    QTemporaryDir home_;
};
