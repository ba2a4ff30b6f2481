#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "platform/file_system.h"

namespace ovanta::core {

// Shortcuts are desktop entries (freedesktop.org's ".desktop" files): the start-with-login
// entry in the autostart folder, named after the program's title, and a desktop entry that
// starts the cloud client.

// Where the desktop looks for entries; both end in "/".
struct ShortcutFolders {
    QString autostartFolder;  // $XDG_CONFIG_HOME/autostart/
    QString desktopFolder;    // the user's desktop folder, as xdg-user-dir names it

    static ShortcutFolders fromEnvironment();
};

// The text of an application entry named `name` that starts `program` without arguments,
// in `workingFolder` when that is not empty. nullopt when a path holds a control character,
// which an entry cannot carry.
std::optional<QByteArray> desktopEntry(const QString& name, const QString& program,
                                       const QString& workingFolder);

// The program path as one argument of an entry's Exec key: always in double quotes, with
// the characters that are special inside them escaped, and "%" doubled.
QString execArgument(const QString& program);

class Shortcuts {
public:
    Shortcuts(platform::FileSystem& files, ShortcutFolders folders);

    // "<title>.desktop" in the autostart folder (made when missing), starting the program in
    // its own folder. False when the entry could not be written; nothing half-made is left.
    bool MakeStartupShortcut(const QString& programPath, const QString& title);
    // Removes the start-with-login entry; true when none is left.
    bool RemoveStartupShortcut(const QString& title);
    // Whether the program starts with the login: the entry exists.
    bool StartupShortcutExists(const QString& title);

    // "<name>.desktop" on the desktop, starting `target` in the target's folder. False when
    // the desktop folder is missing or the entry could not be written.
    bool MakeDesktopShortcut(const QString& target, const QString& name);

    // Why the last entry could not be written or removed.
    platform::FileError lastError() const { return lastError_; }

    QString startupShortcutPath(const QString& title) const;
    QString desktopShortcutPath(const QString& name) const;

private:
    bool writeEntry(const QString& path, const QString& name, const QString& program,
                    const QString& workingFolder);

    platform::FileSystem& files_;
    ShortcutFolders folders_;
    platform::FileError lastError_ = platform::FileError::None;
};

}  // namespace ovanta::core
