#include "core/store/shortcuts.h"

#include <QStandardPaths>

#include "platform/file_system.h"

namespace ovanta::core {

namespace {

QString withFinalSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

bool hasControlCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    }
    return false;
}

// The escapes every string value of an entry takes; control characters never get here.
QString escapeValue(QString value) {
    return value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

// The folder part of a path, without its final "/"; "" when there is none, "/" for the root.
QString folderOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// A title or name as a file name: no folder separators, never "." or "..".
QString entryFileName(const QString& name) {
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe.prepend(QLatin1Char('_'));
    return safe + QStringLiteral(".desktop");
}

}  // namespace

ShortcutFolders ShortcutFolders::fromEnvironment() {
    ShortcutFolders folders;
    folders.autostartFolder =
        withFinalSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
        QStringLiteral("autostart/");
    folders.desktopFolder = withFinalSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    return folders;
}

QString execArgument(const QString& program) {
    QString quoted;
    quoted.reserve(program.size() + 2);
    quoted += QLatin1Char('"');
    for (const QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted.replace(QLatin1Char('%'), QLatin1String("%%"));
}

std::optional<QByteArray> desktopEntry(const QString& name, const QString& program,
                                       const QString& workingFolder) {
    if (program.isEmpty() || hasControlCharacter(program) || hasControlCharacter(workingFolder) ||
        hasControlCharacter(name)) {
        return std::nullopt;
    }
    QString text = QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") +
            escapeValue(name.isEmpty() ? program.section(QLatin1Char('/'), -1) : name) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + escapeValue(execArgument(program)) + QLatin1Char('\n');
    if (!workingFolder.isEmpty())
        text += QStringLiteral("Path=") + escapeValue(workingFolder) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

Shortcuts::Shortcuts(platform::FileSystem& files, ShortcutFolders folders)
    : files_(files), folders_(std::move(folders)) {}

QString Shortcuts::startupShortcutPath(const QString& title) const {
    return withFinalSlash(folders_.autostartFolder) + entryFileName(title);
}

QString Shortcuts::desktopShortcutPath(const QString& name) const {
    return withFinalSlash(folders_.desktopFolder) + entryFileName(name);
}

bool Shortcuts::MakeStartupShortcut(const QString& programPath, const QString& title) {
    lastError_ = platform::FileError::NotFound;
    if (folders_.autostartFolder.isEmpty()) return false;
    lastError_ = files_.makeFolderPath(folders_.autostartFolder, platform::FolderAccess::Default);
    if (lastError_ != platform::FileError::None) return false;
    return writeEntry(startupShortcutPath(title), title, programPath, folderOf(programPath));
}

bool Shortcuts::RemoveStartupShortcut(const QString& title) {
    lastError_ = platform::FileError::None;
    const QString path = startupShortcutPath(title);
    if (!files_.exists(path)) return true;
    lastError_ = files_.removeFile(path);
    return lastError_ == platform::FileError::None;
}

bool Shortcuts::StartupShortcutExists(const QString& title) {
    return files_.exists(startupShortcutPath(title));
}

bool Shortcuts::MakeDesktopShortcut(const QString& target, const QString& name) {
    if (folders_.desktopFolder.isEmpty() || !files_.isFolder(folders_.desktopFolder)) return false;
    return writeEntry(desktopShortcutPath(name), name, target, folderOf(target));
}

bool Shortcuts::writeEntry(const QString& path, const QString& name, const QString& program,
                           const QString& workingFolder) {
    const std::optional<QByteArray> entry = desktopEntry(name, program, workingFolder);
    if (!entry) {
        lastError_ = platform::FileError::Other;
        return false;
    }
    lastError_ = files_.writeFileAtomic(path, *entry);
    return lastError_ == platform::FileError::None;
}

}  // namespace ovanta::core
