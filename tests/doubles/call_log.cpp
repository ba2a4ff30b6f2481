/*
 * Turns call arguments into short text and counts logged calls by operation name. The overloads
 * build on one another: a rectangle is written from its corner and size, a string list from its
 * quoted items. Tests compare this text, so a format changed here changes what they must expect.
 */
#include "doubles/call_log.h"

#include <algorithm>

namespace ovanta::testing {

std::string callArg(const QString& value) {
    return '"' + value.toStdString() + '"';
}

// An empty list gives [] and a list of one empty string gives [""], so the two stay apart in the
// log.
std::string callArg(const QStringList& value) {
    std::string text = "[";
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (i > 0) text += ", ";
        text += callArg(value[i]);
    }
    return text + ']';
}

std::string callArg(const QByteArray& value) {
    return "bytes:" + value.toHex().toStdString();
}

std::string callArg(const QPoint& value) {
    return '(' + std::to_string(value.x()) + ',' + std::to_string(value.y()) + ')';
}

std::string callArg(const QSize& value) {
    return std::to_string(value.width()) + 'x' + std::to_string(value.height());
}

std::string callArg(const QRect& value) {
    return callArg(value.topLeft()) + ' ' + callArg(value.size());
}

std::string callArg(const core::TwipsPoint& value) {
    return '(' + QString::number(value.X).toStdString() + ',' + QString::number(value.Y).toStdString() + ')';
}

std::string callArg(const core::TwipsBox& value) {
    return callArg(value.topLeft()) + ' ' + QString::number(value.Width).toStdString() + 'x' +
           QString::number(value.Height).toStdString();
}

std::string callArg(const QImage& value) {
    return "image " + callArg(value.size());
}

std::string callArg(core::CellRef value) {
    return "cell " + std::to_string(static_cast<int>(value.grid)) + ':' + std::to_string(value.index);
}

std::string callArg(bool value) {
    return value ? "true" : "false";
}

int CallLog::count(std::string_view name) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [name](const std::string& c) {
        // The bracket test keeps longer names out: "set" counts "set(1)" but not "setAll(1)". The
        // size test must come first, as it keeps the index inside the text.
        return c.size() > name.size() && c.compare(0, name.size(), name) == 0 && c[name.size()] == '(';
    }));
}

}  // namespace ovanta::testing
