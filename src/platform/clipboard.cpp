#include "platform/clipboard.h"

#include "platform/clock.h"

#include <QtEndian>

namespace ovanta::platform {

quint32 ClipboardFormatTable::registerFormat(const QString& name) {
    if (name.isEmpty()) return 0;
    if (auto known = find(name)) return *known;
    names_.push_back(name);
    return clipboard_format::FirstRegistered + quint32(names_.size() - 1);
}

QString ClipboardFormatTable::formatName(quint32 format) const {
    if (format < clipboard_format::FirstRegistered) return {};
    const quint64 index = format - clipboard_format::FirstRegistered;
    return index < names_.size() ? names_[index] : QString();
}

std::optional<quint32> ClipboardFormatTable::find(const QString& name) const {
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return clipboard_format::FirstRegistered + quint32(i);
    }
    return std::nullopt;
}

QByteArray toUnicodeTextFormat(const QString& text) {
    QByteArray bytes(qsizetype(text.size() + 1) * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToLittleEndian<quint16>(text[i].unicode(), bytes.data() + 2 * i);
    return bytes;
}

QString fromUnicodeTextFormat(const QByteArray& data) {
    QString text;
    const qsizetype units = data.size() / 2;
    text.reserve(units);
    for (qsizetype i = 0; i < units; ++i) {
        const quint16 unit = qFromLittleEndian<quint16>(data.constData() + 2 * i);
        if (unit == 0) break;
        text.append(QChar(unit));
    }
    return text;
}

bool retryClipboard(const std::function<ClipboardError()>& attempt, const std::function<void()>& pause) {
    for (int tries = 0; tries < kClipboardTries; ++tries) {
        if (tries > 0) pause();
        if (attempt() == ClipboardError::None) return true;
    }
    return false;
}

bool retryClipboard(Clock& clock, const std::function<ClipboardError()>& attempt) {
    return retryClipboard(attempt, [&clock] { clock.pauseMs(kClipboardRetryMs); });
}

}  // namespace ovanta::platform
