// Self-splitting clips come from copied text, joins and imported sheets: their header and body
// are read without crashing, and the cuts account for every character of the body.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "capture_paste/separators.h"
#include "capture_paste/split_clips.h"

namespace {

using namespace ovanta::capture_paste;

void check(bool condition) {
    if (!condition) std::abort();
}

void checkPieces(const QString& text, int separator) {
    const QStringList pieces = splitClipPieces(text, separator, false);
    if (!pieces.isEmpty()) {
        // Nothing is lost or added between the separators.
        QStringView body(text);
        if (const qsizetype header = body.indexOf(kSplitMarkerStart); header >= 0) body = body.left(header);
        check(pieces.join(separatorText(separator)) == body);
    }
    const QStringList stripped = splitClipPieces(text, separator, true);
    check(stripped.size() == pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i) check(stripped[i].size() <= pieces[i].size());
}

void checkPlan(const QString& text) {
    const std::optional<SplitHeader> header = findSplitHeader(text);
    const std::optional<SplitClipPlan> plan = planSplitClip(text);
    if (!plan) return;
    check(header.has_value());
    const qsizetype bodySize = header->position;
    qsizetype characters = 0;
    qsizetype lineBreaks = 0;
    for (const SplitElement& element : plan->elements) {
        if (element.kind == SplitElement::Kind::LineBreak) {
            check(element.text.isEmpty());
            ++lineBreaks;
        }
        characters += element.text.size();
    }
    check(characters <= bodySize);
    check(lineBreaks <= text.left(bodySize).count(kCr));
    // A line break gives two elements (the piece before it and the break) for its one character.
    check(plan->elements.size() <= 2 * bodySize + 1);
    splitTypeKeys(plan->header.type);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks how the rest is read (UTF-8, or raw UTF-16 with lone surrogates) and
    // the separator to cut at.
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size - 1);
    QString text;
    if (data[0] & 1) {
        text.resize(length / 2);
        std::memcpy(text.data(), bytes, std::size_t(length / 2) * 2);
    } else {
        text = QString::fromUtf8(bytes, length);
    }
    checkPlan(text);
    checkPieces(text, (data[0] >> 1) % kSeparatorCount);
    const QString unquoted = StripQuotesBytes(text);
    check(unquoted.size() >= text.size() - 2 && unquoted.size() <= text.size());
    return 0;
}
