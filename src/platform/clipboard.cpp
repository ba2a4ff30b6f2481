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
    QByteArray bytes(qsizetype(text.size() + 1) * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    qToLittleEndian<quint16>(0, bytes.data() + 2 * text.size());
    return bytes;
}

QString fromUnicodeTextFormat(const QByteArray& data) {
    const char* const bytes = data.constData();
    const qsizetype units = data.size() / 2;
    qsizetype length = 0;
    while (length < units && (bytes[2 * length] != 0 || bytes[2 * length + 1] != 0)) ++length;
    QString text(length, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes, length, text.data());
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
