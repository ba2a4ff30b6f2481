#include "core/formats/utf16_codec.h"

namespace ovanta::core {

QByteArray toUtf16Le(QStringView text) {
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    char* dst = out.data();
    for (const QChar unit : text) {
        const char16_t value = unit.unicode();
        *dst++ = static_cast<char>(value & 0xFF);
        *dst++ = static_cast<char>(value >> 8);
    }
    return out;
}

QString fromUtf16Le(QByteArrayView bytes) {
    const qsizetype units = bytes.size() / 2;
    QString out(units, Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < units; ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        dst[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return out;
}

QString fitText(QStringView text, qsizetype width) {
    if (width <= 0) return QString();
    qsizetype kept = qMin(text.size(), width);
    if (kept < text.size() && kept > 0 && text[kept - 1].isHighSurrogate() && text[kept].isLowSurrogate()) {
        --kept;
    }
    QString out = text.first(kept).toString();
    out.append(QString(width - kept, QLatin1Char(' ')));
    return out;
}

QString trimTrailingBlanks(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' ')) --end;
    return text.first(end).toString();
}

}  // namespace ovanta::core
