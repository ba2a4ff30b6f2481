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
    // Starts a program with exactly these arguments (no shell).
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace ovanta::platform
