#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace ovanta::layers {

// The layers of src/ as src/layers.txt declares them: each folder with the folders it may
// include, the transitive ones counted.
class LayerRules {
public:
    // Lines "folder: lower lower ..."; '#' starts a comment. Errors (a lower folder declared
    // after its user, a line without ':') go to `errors`.
    static LayerRules parse(const QString& text, QStringList* errors = nullptr);

    QStringList folders() const { return order_; }
    // The declared folder that holds a path under src/ ("core/store/clip_files.h" ->
    // "core/store"); "" when no layer holds it.
    QString folderOf(const QString& path) const;
    bool mayInclude(const QString& fromFolder, const QString& toFolder) const;

private:
    QStringList order_;
    QMap<QString, QStringList> reach_;  // folder -> every folder below it that it may use
};

struct LayerViolation {
    QString file;  // under src/
    int line = 0;
    QString include;
    QString reason;
};

// The includes of one source file that run against the layers: a project header of a folder
// that is not below the file's own, a header of a folder that no layer holds, an X11 or XCB
// header outside platform/linux, and any include at all in a file that no layer holds.
QList<LayerViolation> checkSource(const LayerRules& rules, const QString& file, const QString& text);

// Every .h and .cpp below `srcRoot`.
QList<LayerViolation> checkTree(const LayerRules& rules, const QString& srcRoot);

QString describe(const LayerViolation& violation);

}  // namespace ovanta::layers
