/*
 * Converts between UTF-16 text and single-byte Windows-1252. Both directions share one table for
 * bytes 0x80 to 0x9F, read by index when decoding and searched when encoding, while other bytes
 * equal their code points. ansiByte decides what can be encoded for toAnsi and isAnsiEncodable
 * alike, so the two agree.
 */
#include "core/formats/ansi_codec.h"

#include <array>
#include <optional>

namespace ovanta::core {

namespace {

// Characters of the bytes 0x80..0x9F; the five unassigned bytes map to their own C1 control.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80..0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88..0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90..0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98..0x9F
};

constexpr char kReplacement = '?';

std::optional<char> ansiByte(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
    // The table's other characters all lie between these: most text never reaches the search.
    if ((unit >= 0x100 && unit < 0x152) || unit > 0x2122) return std::nullopt;
    // The position gives the byte: U+20AC at index 0 becomes 0x80 and U+0178 at index 31 becomes
    // 0x9F. U+0080 is not in the table and has no byte.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

char* toAnsi(QStringView text, char* out) {
    const QChar* unit = text.data();
    const QChar* const end = unit + text.size();
    while (unit != end) {
        // Only a complete pair is taken as one character, so four units holding "a", a pair and
        // "b" give the three bytes "a?b". A lone surrogate falls through and also becomes "?".
        if (unit->isHighSurrogate() && unit + 1 != end && unit[1].isLowSurrogate()) {
            *out++ = kReplacement;
            unit += 2;
            continue;
        }
        *out++ = ansiByte(unit->unicode()).value_or(kReplacement);
        ++unit;
    }
    return out;
}

QByteArray toAnsi(QStringView text) {
    QByteArray out(text.size(), Qt::Uninitialized);
    out.truncate(toAnsi(text, out.data()) - out.constData());
    return out;
}

QString fromAnsi(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the table range.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        dst[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return out;
}

bool isAnsiEncodable(QStringView text) {
    for (const QChar unit : text) {
        if (!ansiByte(unit.unicode())) return false;
    }
    return true;
}

}  // namespace ovanta::core
