/*
 * Stands in for the desktop shell: requests to open a URL or start a program go into lists in call
 * order, and one flag decides whether they report success.
 */
#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include "platform/shell.h"

namespace ovanta::testing {

// Records what the program asked the desktop to open or start. The test names the paths
// that are programs.
class FakeShell : public platform::Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    // Makes open and startProgram return false. The requests are still recorded, and isProgram is
    // unaffected.
    void setFailing(bool failing) { failing_ = failing; }
    void addProgram(const QString& path) { programs_.insert(path); }
    const QList<QUrl>& opened() const { return opened_; }
    const QList<Start>& started() const { return started_; }

    bool open(const QUrl& url) override {
        opened_.append(url);
        return !failing_;
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder = QString()) override {
        started_.append({program, arguments, workingFolder});
        return !failing_;
    }
    // Matches the exact string given to addProgram, so another spelling of the same path is not
    // found.
    bool isProgram(const QString& path) override { return programs_.contains(path); }

private:
    bool failing_ = false;
    QSet<QString> programs_;
    QList<QUrl> opened_;
    QList<Start> started_;
};

}  // namespace ovanta::testing
