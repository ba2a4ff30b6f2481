#include "app/stand_in_ports.h"

#include <QDebug>
#include <QSet>
#include <QString>

#include "core/text_helpers.h"

namespace ovanta::app {

void StandIn(const char* what) {
    static QSet<QString> said;
    const QString text = QString::fromUtf8(what);
    if (said.contains(text)) return;
    said.insert(text);
    qInfo("Not built yet: %s", what);
}

QString StandInScriptPort::HideQuotes(const QString& text) {
    return core::hideQuotes(text);
}

QString StandInScriptPort::RestoreQuotes(const QString& text) {
    return core::restoreQuotes(text);
}

QString StandInScriptPort::StripQuotes(QString& text) {
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
    return text;
}

QString StandInScriptPort::ProperCase(const QString& text) {
    QString result = text.toLower();
    bool wordStart = true;
    for (QChar& c : result) {
        if (c.isLetter()) {
            if (wordStart) c = c.toUpper();
            wordStart = false;
        } else {
            wordStart = c.isSpace() || c.isPunct();
        }
    }
    return result;
}

QString StandInTextEditorPort::CrToHtmlBreaks(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r')
            result += QStringLiteral("<br>");
        else if (c != u'\n')
            result += c;
    }
    return result;
}

}  // namespace ovanta::app
