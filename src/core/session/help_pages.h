#pragma once

#include <QString>

namespace ovanta::platform {
class MessageBox;
class Shell;
}  // namespace ovanta::platform

namespace ovanta::core {

// The help pages, files in the folder "Help/" of the program folder. A page that nothing on the
// desktop opens is named in a message.
class HelpPages {
public:
    HelpPages(platform::Shell& shell, platform::MessageBox& messages, QString programFolder);

    // Page n is the file "<n>.htm".
    bool ShowHelpPage(int page);
    // A page by its file name, such as "sloppy.htm", at the named place in it when one is given.
    bool ShowHelpFile(const QString& name, const QString& fragment = QString());

    QString helpFilePath(const QString& name) const;

private:
    platform::Shell& shell_;
    platform::MessageBox& messages_;
    QString programFolder_;
};

}  // namespace ovanta::core
