#include "capture_paste/link_clips.h"

#include <QProcess>
#include <QUrl>

#include "core/formats/clip_links.h"
#include "core/formats/utf16_codec.h"
#include "platform/shell.h"

namespace ovanta::capture_paste {

namespace {

QString folderOf(const QString& path) {
    const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return slash > 0 ? path.left(slash) : (slash == 0 ? QStringLiteral("/") : QString());
}

// The Windows rule for a program: its extension followed by a blank, or at the end.
bool namesWindowsProgram(const QString& target) {
    const QString lower = target.toLower();
    for (QStringView extension : {u".exe ", u".com ", u".bat "})
        if (lower.contains(extension)) return true;
    return lower.endsWith(u"exe") || lower.endsWith(u"com") || lower.endsWith(u"bat");
}

}  // namespace

std::optional<QString> linkTarget(QStringView text) {
    if (text.size() < kLinkMarker.size() ||
        text.right(kLinkMarker.size()).toString().toUpper() != kLinkMarker)
        return std::nullopt;
    return core::trimTrailingBlanks(text.chopped(kLinkMarker.size()));
}

LinkKind classifyLinkTarget(QStringView target) {
    const bool drivePath = target.size() >= 3 && target[1] == u':' && target[2] == u'\\';
    const bool networkPath = target.startsWith(u"\\\\");
    const bool environmentName = target.startsWith(u'%') && target.indexOf(u'%', 1) > 0;
    const bool absolutePath = target.startsWith(u'/') || target.startsWith(u"~/");
    if (drivePath || networkPath || environmentName || absolutePath) return LinkKind::PathOrCommand;
    if (target.contains(u'@') && !target.contains(u' ')) return LinkKind::EmailAddress;
    if (core::IsWebAddress(target)) return LinkKind::WebAddress;
    return LinkKind::None;
}

QString expandEnvironmentNames(QStringView text, const EnvironmentLookup& lookup, UnsetName unset) {
    QString result;
    qsizetype position = 0;
    while (position < text.size()) {
        const qsizetype open = text.indexOf(u'%', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'%', open + 1);
        if (close < 0) break;
        const QString value = lookup ? lookup(text.sliced(open + 1, close - open - 1).toString()) : QString();
        if (value.isEmpty() && unset == UnsetName::StopHere) break;
        result += text.sliced(position, open - position);
        result += value;
        position = close + 1;
    }
    result += text.sliced(position);
    return result;
}

QStringList splitArguments(const QString& text) {
    return QProcess::splitCommand(text);
}

LinkLaunch planCommandLine(const QString& expanded, const std::function<bool(const QString&)>& isProgram) {
    LinkLaunch launch;
    const QString lower = expanded.toLower();
    for (QStringView extension : {u".exe ", u".com ", u".bat "}) {
        const qsizetype at = lower.indexOf(extension);
        if (at < 0) continue;
        launch.kind = LinkLaunch::Kind::Run;
        launch.program = expanded.left(at + extension.size() - 1);
        launch.arguments = splitArguments(expanded.mid(at + extension.size()));
        launch.workingFolder = folderOf(launch.program);
        return launch;
    }
    const QString whole = expanded.trimmed();
    const QStringList words = splitArguments(expanded);
    if (isProgram && isProgram(whole)) {
        launch.kind = LinkLaunch::Kind::Run;
        launch.program = whole;
    } else if (isProgram && !words.isEmpty() && isProgram(words.front())) {
        launch.kind = LinkLaunch::Kind::Run;
        launch.program = words.front();
        launch.arguments = words.mid(1);
    } else {
        launch.target = whole;
        return launch;
    }
    launch.workingFolder = folderOf(launch.program);
    return launch;
}

LinkLauncher::LinkLauncher(platform::Shell& shell, QString homeFolder, EnvironmentLookup lookup)
    : shell_(shell), homeFolder_(std::move(homeFolder)), lookup_(std::move(lookup)) {}

QString LinkLauncher::lookup(const QString& name) const {
    QString value = lookup_ ? lookup_(name) : qEnvironmentVariable(name.toLocal8Bit().constData());
    // Stored texts name the home folder so, whatever the environment says.
    if (value.isEmpty() && name == core::kRootDirToken.mid(1, core::kRootDirToken.size() - 2))
        value = homeFolder_;
    return value;
}

QString LinkLauncher::expandHome(const QString& path) const {
    if (path.startsWith(u"~/") && !homeFolder_.isEmpty()) return homeFolder_ + path.mid(1);
    return path;
}

bool LinkLauncher::StartsProgram(const QString& target) {
    if (namesWindowsProgram(target)) return true;
    const QString expanded = expandHome(expandEnvironmentNames(
        target, [this](const QString& n) { return lookup(n); }, UnsetName::Empty));
    return planCommandLine(expanded, [this](const QString& path) { return shell_.isProgram(path); }).kind ==
           LinkLaunch::Kind::Run;
}

void LinkLauncher::OpenPathLink(const QString& target) {
    if (StartsProgram(target))
        RunCommandLine(target);
    else
        OpenWithEnvVars(target);
}

void LinkLauncher::RunCommandLine(const QString& text) {
    const QString expanded = expandHome(expandEnvironmentNames(
        text, [this](const QString& n) { return lookup(n); }, UnsetName::Empty));
    const LinkLaunch launch =
        planCommandLine(expanded, [this](const QString& path) { return shell_.isProgram(path); });
    if (launch.kind == LinkLaunch::Kind::Run)
        shell_.startProgram(launch.program, launch.arguments, launch.workingFolder);
    else
        OpenDocOrUrl(launch.target);
}

void LinkLauncher::OpenWithEnvVars(const QString& text) {
    QString unquoted = text;
    unquoted.remove(u'"');
    OpenDocOrUrl(expandHome(expandEnvironmentNames(
        unquoted, [this](const QString& n) { return lookup(n); }, UnsetName::StopHere)));
}

bool LinkLauncher::OpenMailTo(const QString& address) {
    const QString mail =
        address.toLower().startsWith(u"mailto:") ? address : QStringLiteral("mailto:") + address;
    return shell_.open(QUrl(mail, QUrl::TolerantMode));
}

bool LinkLauncher::OpenDocOrUrl(const QString& target) {
    const QString path = expandHome(target);
    if (path.startsWith(u'/')) return shell_.open(QUrl::fromLocalFile(path));
    return shell_.open(QUrl::fromUserInput(path));
}

bool LinkLauncher::OpenWebAddress(const QString& target) {
    const QString lower = target.toLower();
    const bool hasScheme = lower.startsWith(u"http://") || lower.startsWith(u"https://");
    return OpenDocOrUrl(hasScheme ? target : QStringLiteral("http://") + target);
}

}  // namespace ovanta::capture_paste
