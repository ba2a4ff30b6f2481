#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include "core/look/desktop_open.h"

namespace ovanta::platform {
class Shell;
}

namespace ovanta::capture_paste {

// Link clips: a text ending in "<@>" (any case) runs a program, opens a file or folder,
// starts an e-mail or opens a web page. Everything goes through the desktop's shell: a
// program is started with an argument list, never through a shell command line, and the
// program's own environment is never changed for it.

inline constexpr QStringView kLinkMarker = u"<@>";

// The target of a link clip: the text before "<@>" without trailing blanks; nothing when
// the text is no link clip.
std::optional<QString> linkTarget(QStringView text);

enum class LinkKind {
    PathOrCommand,  // a path, or a program with its arguments
    EmailAddress,
    WebAddress,
    None,  // pasted as it stands, "<@>" included
};

// A path is an absolute path ("/..." or "~/..."), a drive or network path as Windows wrote
// them, or a text beginning with an environment name in "%" signs; then an e-mail address
// (an "@" and no blank), then a web address (IsWebAddress).
LinkKind classifyLinkTarget(QStringView target);

// The value of an environment variable; "" when it is not set.
using EnvironmentLookup = std::function<QString(const QString& name)>;

enum class UnsetName {
    Empty,    // an unset name gives "" and the expansion goes on
    StopHere  // the first unset name ends the expansion; it and the rest stay as written
};

// Replaces each "%NAME%" by the variable's value, from the left, each pair once.
QString expandEnvironmentNames(QStringView text, const EnvironmentLookup& lookup, UnsetName unset);

// Splits arguments as a command line does, without a shell: blanks separate them, double
// quotes group blanks into one, and three double quotes in a row stand for one.
QStringList splitArguments(const QString& text);

// What a path or command link does.
struct LinkLaunch {
    enum class Kind { Run, Open };
    Kind kind = Kind::Open;
    QString program;  // Run
    QStringList arguments;
    QString workingFolder;  // Run: the program's folder
    QString target;         // Open
};

// RunCommandLine's decision after the expansion. A program named by the Windows extensions
// (".exe ", ".com ", ".bat ", found in any case) takes the rest as its arguments; otherwise
// a target that names a program (or whose first word does) is run, and any other is opened.
// The text keeps its case.
LinkLaunch planCommandLine(const QString& expanded, const std::function<bool(const QString&)>& isProgram);

// What the program says when nothing on the desktop opens `target`.
using core::openFailedMessage;

// The launchers of link targets.
class LinkLauncher {
public:
    // homeFolder stands for "%ROOTDIR%" and "~"; lookup reads the environment (the process's
    // own when empty).
    LinkLauncher(platform::Shell& shell, QString homeFolder, EnvironmentLookup lookup = {});

    // A path or command link: RunCommandLine or OpenWithEnvVars.
    void OpenPathLink(const QString& target);
    // Runs a program or opens a target after expanding environment names.
    void RunCommandLine(const QString& text);
    // Opens a target after removing quotes and expanding environment names up to the first
    // one that is not set.
    void OpenWithEnvVars(const QString& text);
    // "mailto:" is put in front unless the address has it. The openers answer false when
    // nothing on the desktop takes the address (openFailedMessage says so).
    bool OpenMailTo(const QString& address);
    // A document, folder or web address.
    bool OpenDocOrUrl(const QString& target);
    // A web link: "http://" in front unless it begins "http://" or "https://".
    bool OpenWebAddress(const QString& target);

    // Whether the link would start a program.
    bool StartsProgram(const QString& target);

private:
    QString lookup(const QString& name) const;
    QString expandHome(const QString& path) const;

    platform::Shell& shell_;
    QString homeFolder_;
    EnvironmentLookup lookup_;
};

}  // namespace ovanta::capture_paste
