/*
 * Checks the layer rules on small invented input first, then on the real source tree. The first
 * two tests hand parse() and checkSource() text built here, so their results do not depend on any
 * file. The last one reads the declared layers and feeds them to checkTree(), so it fails as soon
 * as one source file includes against the order.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "layers/layer_check.h"

namespace ovanta::layers {
namespace {

// Only app lists platform/linux, so store reaches platform but not the Linux folder, and session
// and clipboard do not reach each other. app lists neither base nor store; it gets them through
// the folders it does list.
const char* const kRules = R"(# lowest first
base:
platform: base
platform/linux: platform
store: platform
look: store
session: look
clipboard: store
app: session clipboard platform/linux
)";

struct IncludeCase {
    const char* file;
    const char* include;
    bool allowed;
};

TEST(LayerCheck, IncludesAgainstTheOrderFail) {
    const LayerRules rules = LayerRules::parse(QString::fromLatin1(kRules));
    const IncludeCase cases[] = {
        {"store/a.cpp", "#include \"store/b.h\"", true},
        {"store/a.cpp", "#include \"platform/c.h\"", true},
        {"store/a.cpp", "#include \"base/d.h\"", true},  // two layers down
        {"app/main.cpp", "#include \"base/d.h\"", true},
        {"app/main.cpp", "#include \"platform/linux/x.h\"", true},
        {"base/d.cpp", "#include \"store/b.h\"", false},  // upwards
        {"store/a.cpp", "#include \"look/w.h\"", false},
        {"session/s.cpp", "#include \"clipboard/g.h\"", false},  // siblings
        {"clipboard/g.cpp", "#include \"session/s.h\"", false},
        {"store/a.cpp", "#include \"platform/linux/x.h\"", false},  // the Linux layer is above
        {"store/a.cpp", "#include \"elsewhere/e.h\"", false},       // no layer holds it
        {"store/a.cpp", "#include <QString>", true},
        {"store/a.cpp", "#include <X11/Xlib.h>", false},
        {"platform/linux/x.cpp", "#include <X11/Xlib.h>", true},
        {"platform/p.cpp", "#include <xcb/xcb.h>", false},
        {"store/deeper/a.cpp", "#include \"store/b.h\"", false},  // a folder no layer declares
        {"loose.cpp", "#include <QString>", false},
    };
    for (const IncludeCase& c : cases) {
        // The include stands on the second line, so the check below also proves that violations
        // count lines from 1.
        const QString text = QStringLiteral("// file\n%1\n").arg(QString::fromLatin1(c.include));
        const QList<LayerViolation> found = checkSource(rules, QString::fromLatin1(c.file), text);
        EXPECT_EQ(found.isEmpty(), c.allowed) << c.file << ": " << c.include;
        if (!found.isEmpty()) {
            EXPECT_EQ(found.first().line, 2) << c.file;
        }
    }
}

TEST(LayerCheck, DeclarationsThatRunUpwardAreErrors) {
    QStringList errors;
    LayerRules::parse(QStringLiteral("store: platform\nplatform:\nbroken line\n"), &errors);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(u"line 1")) << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(u"line 3")) << errors[1].toStdString();
}

TEST(LayerCheck, TheTreeKeepsItsLayers) {
    QFile declaration(QStringLiteral(OVANTA_SOURCE_DIR "/layers.txt"));
    ASSERT_TRUE(declaration.open(QIODevice::ReadOnly));
    QStringList errors;
    const LayerRules rules = LayerRules::parse(QString::fromUtf8(declaration.readAll()), &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // Without any folder no layer would hold any file, and each include of the tree would be
    // listed below. Stopping here keeps the failure readable.
    ASSERT_FALSE(rules.folders().isEmpty());
    QStringList described;
    for (const LayerViolation& v : checkTree(rules, QStringLiteral(OVANTA_SOURCE_DIR)))
        described.append(describe(v));
    EXPECT_TRUE(described.isEmpty()) << described.size() << " includes run against the layers:\n"
                                     << described.join(u'\n').toStdString();
}

}  // namespace
}  // namespace ovanta::layers
