#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace ovanta::platform {

// Hands things to the desktop.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens a document or folder (a file URL), a web address or a mailto: address
    // with the user's preferred program.
    virtual bool open(const QUrl& url) = 0;
    // Starts a program with exactly these arguments (no shell), in workingFolder when one
    // is given; this program's own working folder and environment stay as they are.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder = QString()) = 0;
    // Whether the path names a file that can be started as a program.
    virtual bool isProgram(const QString& path) = 0;
};

}  // namespace ovanta::platform
