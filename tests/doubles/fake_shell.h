#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

#include "platform/shell.h"

namespace ovanta::testing {

// Records what the program asked the desktop to open or start.
class FakeShell : public platform::Shell {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    void setFailing(bool failing) { failing_ = failing; }
    const QList<QUrl>& opened() const { return opened_; }
    const QList<Start>& started() const { return started_; }

    bool open(const QUrl& url) override {
        opened_.append(url);
        return !failing_;
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        started_.append({program, arguments});
        return !failing_;
    }

private:
    bool failing_ = false;
    QList<QUrl> opened_;
    QList<Start> started_;
};

}  // namespace ovanta::testing
