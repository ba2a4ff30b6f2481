#include "text_editor/line_sort.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "core/formats/text_helpers.h"

namespace ovanta::text_editor {

namespace {

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

qsizetype withoutTrailingLineEnds(QStringView text) {
    qsizetype n = text.size();
    while (n > 0 && isLineEnd(text[n - 1])) --n;
    return n;
}

struct Line {
    QStringView text;
    QStringView end;  // its line-end run
};

QString sortBlock(QStringView block, const QCollator& collator) {
    std::vector<Line> lines;
    qsizetype breaks = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < block.size(); ++i) {
        if (block[i] != QLatin1Char('\r')) continue;
        qsizetype runEnd = i;
        while (runEnd < block.size() && isLineEnd(block[runEnd])) ++runEnd;
        lines.push_back({block.mid(from, i - from), block.mid(i, runEnd - i)});
        breaks += runEnd - i;
        from = runEnd;
        i = runEnd - 1;
    }
    if (lines.empty()) return block.toString();
    lines.push_back({block.mid(from), QStringView()});
    // The spacing between lines: CR LF pairs per gap, halves to even.
    if (breaks % 2 != 0) ++breaks;
    const int spacing = int(std::nearbyint(double(breaks) / double(lines.size() - 1) / 2.0));

    std::vector<QCollatorSortKey> keys;
    keys.reserve(lines.size());
    // Folded first: the collator of the C locale compares code points, whatever its case setting.
    for (const Line& line : lines) keys.push_back(collator.sortKey(line.text.toString().toCaseFolded()));
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    QString out;
    out.reserve(block.size() + 2 * spacing);
    const std::size_t last = lines.size() - 1;
    for (const std::size_t i : order) {
        out += lines[i].text;
        if (i == last) {
            for (int k = 0; k < spacing; ++k) out += QStringLiteral("\r\n");
        } else {
            out += lines[i].end;
        }
    }
    out.truncate(withoutTrailingLineEnds(out));
    return out;
}

}  // namespace

QCollator lineCollator() {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QString SortLines(QStringView text, qsizetype start, qsizetype end, const QCollator& collator) {
    start = std::clamp<qsizetype>(start, 0, text.size());
    end = std::clamp<qsizetype>(end, start, text.size());
    qsizetype blockStart = start;
    qsizetype blockLength = withoutTrailingLineEnds(text.mid(start, end - start));
    if (blockLength == 0) {
        blockStart = 0;
        blockLength = withoutTrailingLineEnds(text);
    }
    return text.left(blockStart).toString() + sortBlock(text.mid(blockStart, blockLength), collator) +
           text.mid(blockStart + blockLength).toString();
}

QChar splitSeparatorChar(int joinSeparator) {
    static constexpr char16_t kSeparators[] = u",\r /\\:;\t|-+_~.";
    if (joinSeparator < 0 || joinSeparator > 13) return QLatin1Char(',');
    return QChar(kSeparators[joinSeparator]);
}

QString SplitMarker(const core::JoinSplitOptions& options) {
    return QStringLiteral("%SPLIT") + QLatin1Char(options.SplitType) +
           QLatin1Char(options.StripQuotesOnPaste != 0 ? '-' : '+') +
           splitSeparatorChar(options.JoinSeparator) + QLatin1Char('%');
}

QString WriteSplitMarker(QStringView text, const core::JoinSplitOptions& options) {
    QString body = text.toString();
    // Only a trailing marker of the ten-character form is the editor's own.
    if (body.size() >= 10) {
        const QStringView tail = QStringView(body).right(10);
        if (tail.startsWith(QLatin1String("%SPLIT")) && QStringLiteral("ADFPM").contains(tail[6]) &&
            (tail[7] == QLatin1Char('+') || tail[7] == QLatin1Char('-')) && tail[9] == QLatin1Char('%'))
            body.chop(10);
    }
    if (options.StripSpaces == 1) {
        const QChar separator = splitSeparatorChar(options.JoinSeparator);
        const bool lines = separator == QLatin1Char('\r');
        QString trimmed;
        trimmed.reserve(body.size());
        qsizetype from = 0;
        for (;;) {
            const qsizetype at = body.indexOf(separator, from);
            if (at < 0) break;
            trimmed += core::trimBlanks(QStringView(body).mid(from, at - from));
            trimmed += lines ? QStringLiteral("\r\n") : QString(separator);
            from = at + 1;
            // The line feed after a carriage return goes with it.
            if (lines && from < body.size() && body[from] == QLatin1Char('\n')) ++from;
        }
        trimmed += core::trimBlanks(QStringView(body).mid(from));
        body = trimmed;
    }
    return body + SplitMarker(options);
}

}  // namespace ovanta::text_editor
