#include "core/formats/percent_coding.h"

#include <QByteArray>

#include <algorithm>

#include "core/formats/ansi_codec.h"

namespace ovanta::core {

namespace {

bool isUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

QString encode(const QString& text, bool blankAsPlus) {
    static const char kHex[] = "0123456789ABCDEF";
    const QByteArray bytes = restoreQuotes(text).toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        if (isUnreserved(c)) {
            out += QLatin1Char(c);
        } else if (blankAsPlus && c == ' ') {
            out += QLatin1Char('+');
        } else {
            const auto byte = static_cast<unsigned char>(c);
            out += QLatin1Char('%');
            out += QLatin1Char(kHex[byte >> 4]);
            out += QLatin1Char(kHex[byte & 0xF]);
        }
    }
    return out;
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when it is not one
// (overlong forms, surrogates and values beyond U+10FFFF are not valid).
qsizetype utf8SequenceLength(const QByteArray& bytes, qsizetype at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    qsizetype length = 0;
    char32_t value = 0;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > bytes.size()) return 0;
    for (qsizetype i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    if (length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) return 0;
    if (length == 4 && (value < 0x10000 || value > 0x10FFFF)) return 0;
    return length;
}

// Escaped bytes as text: UTF-8 where they form it, Windows-1252 byte by byte elsewhere.
QString decodeBytes(const QByteArray& bytes) {
    QString out;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const qsizetype length = utf8SequenceLength(bytes, at);
        if (length == 0) {
            out += fromAnsi(QByteArrayView(bytes).sliced(at, 1));
            ++at;
        } else {
            out += QString::fromUtf8(QByteArrayView(bytes).sliced(at, length));
            at += length;
        }
    }
    return out;
}

std::optional<QString> decode(const QString& text, bool plusAsBlank) {
    QString out;
    QByteArray escaped;  // the run of escaped bytes not yet turned into text
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c != QLatin1Char('%')) {
            out += decodeBytes(escaped);
            escaped.clear();
            out += plusAsBlank && c == QLatin1Char('+') ? QChar(QLatin1Char(' ')) : c;
            ++i;
            continue;
        }
        const qsizetype digits = std::min<qsizetype>(2, text.size() - i - 1);
        if (digits == 0) return std::nullopt;
        int value = 0;
        for (qsizetype d = 1; d <= digits; ++d) {
            const int v = hexValue(text[i + d]);
            if (v < 0) return std::nullopt;
            value = value * 16 + v;
        }
        escaped.append(static_cast<char>(value));
        i += 1 + digits;
    }
    out += decodeBytes(escaped);
    return hideQuotes(out);
}

}  // namespace

QString UrlEncodeText(const QString& text) {
    return encode(text, false);
}

QString FormEncodeText(const QString& text) {
    return encode(text, true);
}

std::optional<QString> UrlDecodeText(const QString& text) {
    return decode(text, false);
}

std::optional<QString> FormDecodeText(const QString& text) {
    return decode(text, true);
}

}  // namespace ovanta::core
