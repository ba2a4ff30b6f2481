/*
 * Searches UTF-16LE or ANSI bytes for a text without building a lowered copy. Each code unit is
 * lowered through a table built on first use and fed to a matcher that never steps back in the
 * input. The answer is true, false, or nothing when a surrogate turns up before a match, since
 * lowering single units cannot settle that case.
 */
#include "core/formats/lower_case_search.h"

#include <QHash>
#include <QString>

#include <array>
#include <memory>

#include "core/formats/ansi_codec.h"

namespace ovanta::core {

namespace {

constexpr char16_t kFirstSurrogate = 0xD800;
constexpr char16_t kLastSurrogate = 0xDFFF;

bool isSurrogate(char16_t unit) {
    return unit >= kFirstSurrogate && unit <= kLastSurrogate;
}

// Each code unit as QString::toLower lowers it alone. No unit outside the surrogates lowers to
// one, so a surrogate in the table marks a unit that needs more: a surrogate itself, or a unit
// lowered to several (kept in `longer`).
struct LowerTable {
    std::array<char16_t, 0x10000> unit{};
    std::array<char16_t, 256> ansi{};
    QHash<char16_t, QString> longer;

    LowerTable() {
        for (char32_t c = 0; c < 0x10000; ++c) {
            const auto code = char16_t(c);
            if (isSurrogate(code)) {
                unit[c] = code;
                continue;
            }
            const QString lowered = QString(QChar(code)).toLower();
            if (lowered.size() == 1) {
                unit[c] = lowered.front().unicode();
            } else {
                unit[c] = kFirstSurrogate;
                longer.insert(code, lowered);
            }
        }
        for (int byte = 0; byte < 256; ++byte) {
            const char raw = char(byte);
            // Each byte is decoded alone, and front() needs fromAnsi to return at least one
            // character for it.
            ansi[std::size_t(byte)] = fromAnsi(QByteArrayView(&raw, 1)).front().unicode();
        }
    }
};

const LowerTable& lowerTable() {
    // A local static is initialised once, even when several threads arrive together; afterwards
    // the table is only read.
    static const std::unique_ptr<LowerTable> table = std::make_unique<LowerTable>();
    return *table;
}

}  // namespace

// The text must already be lower case, as only the searched bytes are lowered.
LowerCaseSearch::LowerCaseSearch(QStringView lowerCaseText)
    : needle_(lowerCaseText.utf16(), std::size_t(lowerCaseText.size())), fallback_(needle_.size(), 0) {
    // Knuth, Morris and Pratt: after a mismatch the text read so far is not read again.
    int matched = 0;
    // Each entry is the length of the longest proper prefix of the needle that also ends at that
    // position: "abab" gives 0, 0, 1, 2.
    for (std::size_t i = 1; i < needle_.size(); ++i) {
        while (matched > 0 && needle_[i] != needle_[std::size_t(matched)])
            matched = fallback_[std::size_t(matched - 1)];
        if (needle_[i] == needle_[std::size_t(matched)]) ++matched;
        fallback_[i] = matched;
    }
}

template <typename NextUnit>
std::optional<bool> LowerCaseSearch::search(qsizetype units, bool stopAtNul, const NextUnit& unitAt) const {
    if (needle_.empty()) return true;
    const LowerTable& table = lowerTable();
    const std::size_t length = needle_.size();
    std::size_t matched = 0;
    // Feeds one lowered unit to the matcher and tells whether the needle is complete. The search
    // must return on true, because matched then equals the length and would index past the needle.
    const auto take = [&](char16_t lowered) {
        while (matched > 0 && lowered != needle_[matched]) matched = std::size_t(fallback_[matched - 1]);
        if (lowered == needle_[matched]) ++matched;
        return matched == length;
    };
    for (qsizetype i = 0; i < units; ++i) {
        const char16_t code = unitAt(i);
        // The NUL is tested before matching, so text after the terminator is not searched.
        if (code == 0 && stopAtNul) return false;
        const char16_t lowered = table.unit[code];
        if (!isSurrogate(lowered)) {
            if (take(lowered)) return true;
            continue;
        }
        // A match completed before this point has already returned true, so nothing means
        // undecided, not absent.
        if (isSurrogate(code)) return std::nullopt;
        // A unit that lowers to several feeds them in turn, so a match may start or end among
        // them.
        for (const QChar part : table.longer.value(code)) {
            if (take(part.unicode())) return true;
        }
    }
    return false;
}

// Units are put together from single bytes, so the data needs no alignment and the host's byte
// order does not matter. An odd last byte is ignored: 7 bytes are read as 3 units.
std::optional<bool> LowerCaseSearch::inUtf16Le(QByteArrayView bytes, bool stopAtNul) const {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    return search(bytes.size() / 2, stopAtNul,
                  [data](qsizetype i) { return char16_t(data[2 * i] | (data[2 * i + 1] << 8)); });
}

std::optional<bool> LowerCaseSearch::inAnsi(QByteArrayView bytes, bool stopAtNul) const {
    // Unsigned bytes keep values from 128 up as indexes 128 to 255 where plain char could be
    // negative.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::array<char16_t, 256>& ansi = lowerTable().ansi;
    return search(bytes.size(), stopAtNul, [data, &ansi](qsizetype i) { return ansi[data[i]]; });
}

}  // namespace ovanta::core
