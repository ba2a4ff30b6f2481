#include "app/stand_in_ports.h"

#include <QDebug>
#include <QSet>
#include <QString>

#include "core/formats/text_helpers.h"
#include "script/proper_case.h"
#include "script/script_text.h"

namespace ovanta::app {

void StandIn(const char* what) {
    static QSet<QString> said;
    const QString text = QString::fromUtf8(what);
    if (said.contains(text)) return;
    said.insert(text);
    qInfo("Stand-in: %s", what);
}

}  // namespace ovanta::app
