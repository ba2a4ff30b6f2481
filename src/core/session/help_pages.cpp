/*
 * Builds a help page's path below the program folder and passes it to openOrTell as a file URL;
 * page 12 goes through ShowHelpFile as "12.htm".
 */
#include "core/session/help_pages.h"

#include <QUrl>

#include "core/look/desktop_open.h"
#include "core/store/clip_store_paths.h"
#include "platform/shell.h"

namespace ovanta::core {

HelpPages::HelpPages(platform::Shell& shell, platform::MessageBox& messages, QString programFolder)
    : shell_(shell), messages_(messages), programFolder_(std::move(programFolder)) {}

QString HelpPages::helpFilePath(const QString& name) const {
    return joinPath(programFolder_, QStringLiteral("Help/") + name);
}

bool HelpPages::ShowHelpPage(int page) {
    return ShowHelpFile(QString::number(page) + QStringLiteral(".htm"));
}

bool HelpPages::ShowHelpFile(const QString& name, const QString& fragment) {
    QUrl page = QUrl::fromLocalFile(helpFilePath(name));
    // The fragment is set separately because fromLocalFile would take a "#" in the name as part of
    // the path.
    if (!fragment.isEmpty()) page.setFragment(fragment);
    return openOrTell(shell_, messages_, page);
}

}  // namespace ovanta::core
