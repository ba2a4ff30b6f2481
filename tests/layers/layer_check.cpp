/*
 * Checks that source files include only headers from their own layer or from layers below it. The
 * rules text is parsed into the folders each folder may reach, checkTree walks a source tree, and
 * checkSource tests the include lines of one file against those rules. Paths are compared as text
 * relative to the source root, so the folder names in the rules must be written that way too.
 */
#include "layers/layer_check.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace ovanta::layers {

// A line reads "folder: lower lower", and '#' starts a comment. With "a:", "b: a" and "c: b", c
// reaches both b and a. A faulty line or name is noted, if errors is given, and parsing goes on.
LayerRules LayerRules::parse(const QString& text, QStringList* errors) {
    LayerRules rules;
    int lineNumber = 0;
    for (QString line : text.split(u'\n')) {
        ++lineNumber;
        const qsizetype hash = line.indexOf(u'#');
        if (hash >= 0) line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty()) continue;
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0) {
            if (errors) errors->append(QStringLiteral("line %1: no folder before ':'").arg(lineNumber));
            continue;
        }
        const QString folder = line.left(colon).trimmed();
        QStringList reach;
        for (const QString& lower : line.mid(colon + 1).split(u' ', Qt::SkipEmptyParts)) {
            // Only folders declared on earlier lines are accepted, which rules out cycles. An
            // unknown name is dropped, but the folder itself is still declared with the rest.
            if (!rules.reach_.contains(lower)) {
                if (errors)
                    errors->append(QStringLiteral("line %1: %2 uses %3, which is not declared above it")
                                       .arg(lineNumber)
                                       .arg(folder, lower));
                continue;
            }
            reach.append(lower);
            // The lower folder's list is already complete, so adding it once brings in everything
            // further down.
            reach.append(rules.reach_.value(lower));
        }
        reach.removeDuplicates();
        rules.order_.append(folder);
        rules.reach_.insert(folder, reach);
    }
    return rules;
}

QString LayerRules::folderOf(const QString& path) const {
    QString best;
    for (const QString& folder : order_) {
        // The longest match wins: with both platform and platform/linux declared,
        // platform/linux/a.h belongs to the latter. The added slash keeps platform from matching
        // platformx/a.h.
        if (path.startsWith(folder + u'/') && folder.size() > best.size()) best = folder;
    }
    // A file of a deeper folder that is not a layer of its own belongs to no layer.
    if (!best.isEmpty() && path.mid(best.size() + 1).contains(u'/')) return {};
    return best;
}

bool LayerRules::mayInclude(const QString& fromFolder, const QString& toFolder) const {
    return fromFolder == toFolder || reach_.value(fromFolder).contains(toFolder);
}

QList<LayerViolation> checkSource(const LayerRules& rules, const QString& file, const QString& text) {
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"));
    QList<LayerViolation> found;
    const QString own = rules.folderOf(file);
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = include.match(lines[i]);
        if (!match.hasMatch()) continue;
        const QString target = match.captured(2);
        const auto report = [&](const QString& reason) { found.append({file, i + 1, target, reason}); };
        // Reported at each include line, so a file without includes passes even in an undeclared
        // folder.
        if (own.isEmpty()) {
            report(QStringLiteral("the file lies in a folder that src/layers.txt does not declare"));
            continue;
        }
        if (match.captured(1) == u"<") {
            if ((target.startsWith(u"X11/") || target.startsWith(u"xcb/")) && own != u"platform/linux")
                report(QStringLiteral("X11 headers are for platform/linux alone"));
            continue;
        }
        // The quoted path is looked up as if it started at the source root, so a bare "a.h" has no
        // folder and is reported.
        const QString to = rules.folderOf(target);
        if (to.isEmpty())
            report(QStringLiteral("no layer holds this header"));
        else if (!rules.mayInclude(own, to))
            report(QStringLiteral("%1 is not below %2").arg(to, own));
    }
    return found;
}

QList<LayerViolation> checkTree(const LayerRules& rules, const QString& srcRoot) {
    QList<LayerViolation> found;
    const QDir root(srcRoot);
    QDirIterator it(srcRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found.append({root.relativeFilePath(path), 0, {}, QStringLiteral("cannot be read")});
            continue;
        }
        found.append(checkSource(rules, root.relativeFilePath(path), QString::fromUtf8(file.readAll())));
    }
    return found;
}

QString describe(const LayerViolation& v) {
    // The last two texts go in through a single call, so a "%4" inside the include is not taken
    // for the place of the reason.
    return QStringLiteral("%1:%2: #include %3: %4").arg(v.file).arg(v.line).arg(v.include, v.reason);
}

}  // namespace ovanta::layers
