#pragma once

#include <QString>
#include <QUrl>

namespace ovanta::platform {
class MessageBox;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::core {

// What the user is told when nothing on this desktop opens a file or an address, naming it.
QString openFailedMessage(const QString& target);

// Opens a file or an address with the desktop's program for it; when none takes it, says so,
// naming the file's path or the address. False then.
bool openOrTell(platform::Shell& shell, platform::MessageBox& messages, const QUrl& url);

}  // namespace ovanta::core
