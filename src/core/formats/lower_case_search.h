#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <optional>
#include <string>
#include <vector>

namespace ovanta::core {

// Whether a text, lower-cased as QString::toLower does it, holds a text already in lower case,
// read straight from the text's encoded bytes: each code unit is lowered as it is read, and no
// decoded or lowered copy is made. A text with a surrogate is left to the caller (nullopt):
// Qt lowers those by their neighbours.
class LowerCaseSearch {
public:
    explicit LowerCaseSearch(QStringView lowerCaseText);

    // UTF-16LE bytes (an odd last byte is no unit) or Windows-1252 bytes; `stopAtNul`: the
    // text ends at its first NUL, as a clipboard block does.
    std::optional<bool> inUtf16Le(QByteArrayView bytes, bool stopAtNul) const;
    std::optional<bool> inAnsi(QByteArrayView bytes, bool stopAtNul) const;

private:
    template <typename NextUnit>
    std::optional<bool> search(qsizetype units, bool stopAtNul, const NextUnit& unitAt) const;

    std::u16string needle_;
    std::vector<int> fallback_;  // the matched length to go back to after a mismatch
};

}  // namespace ovanta::core
