#include "core/look/desktop_open.h"

#include "platform/message_box.h"
#include "platform/shell.h"

namespace ovanta::core {

QString openFailedMessage(const QString& target) {
    return QStringLiteral("Nothing on this computer opens \"") + target +
           QStringLiteral("\".\r\nSet a program for it in your desktop's default applications.");
}

bool openOrTell(platform::Shell& shell, platform::MessageBox& messages, const QUrl& url) {
    if (shell.open(url)) return true;
    const QString named = url.isLocalFile() ? url.toLocalFile() : url.toString();
    messages.show(openFailedMessage(named), platform::MessageStyle::Ok);
    return false;
}

}  // namespace ovanta::core
