#include "script/script_text.h"

#include <QChar>

#include "core/formats/text_helpers.h"

namespace ovanta::script {

namespace {

// Quotes at positions 1..p, with the position of the first one (0 when there is none).
struct QuoteCount {
    qsizetype count = 0;
    qsizetype first = 0;
};

QuoteCount quotesUpTo(QStringView text, qsizetype p) {
    QuoteCount result;
    const qsizetype end = qMin(p, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        if (text[i] != u'"') continue;
        if (result.count == 0) result.first = i + 1;
        ++result.count;
    }
    return result;
}

qsizetype findOutside(QStringView text, QStringView what, qsizetype start, bool skipParentheses) {
    if (what.isEmpty()) return 0;
    start = qMax<qsizetype>(start, 1);
    // One pass: the quote count and the parenthesis depth are carried along, not recounted.
    qsizetype quotes = 0;
    qsizetype firstQuote = 0;
    qsizetype opened = 0;
    qsizetype closed = 0;
    for (qsizetype i = 0; i + what.size() <= text.size(); ++i) {
        const qsizetype p = i + 1;
        const QChar c = text[i];
        if (c == u'"') {
            ++quotes;
            if (firstQuote == 0) firstQuote = p;
        }
        if (p >= start && text.sliced(i, what.size()) == what) {
            const bool inQuotes = quotes % 2 == 1 && firstQuote < p;
            const bool inParens = skipParentheses && closed < opened;
            if (!inQuotes && !inParens) return p;
        }
        if (c == u'(') ++opened;
        if (c == u')') ++closed;
    }
    return 0;
}

char32_t mapCase(char32_t c, bool upper) {
    return upper ? QChar::toUpper(c) : QChar::toLower(c);
}

QString mapSameLength(QString text, bool upper) {
    char16_t* data = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(data[i + 1])) {
            const char32_t mapped = mapCase(QChar::surrogateToUcs4(c, data[i + 1]), upper);
            if (QChar::requiresSurrogates(mapped)) {
                data[i] = QChar::highSurrogate(mapped);
                data[i + 1] = QChar::lowSurrogate(mapped);
            }
            ++i;
            continue;
        }
        const char32_t mapped = mapCase(c, upper);
        if (!QChar::requiresSurrogates(mapped)) data[i] = char16_t(mapped);
    }
    return text;
}

}  // namespace

bool IsInQuotes(QStringView text, qsizetype p) {
    const QuoteCount quotes = quotesUpTo(text, p);
    return quotes.count % 2 == 1 && quotes.first < p;
}

bool IsInParentheses(QStringView text, qsizetype p) {
    const QStringView before = text.first(qBound<qsizetype>(0, p - 1, text.size()));
    return before.count(u')') < before.count(u'(');
}

qsizetype FindOutsideQuotes(QStringView text, QStringView what, qsizetype start) {
    return findOutside(text, what, start, false);
}

qsizetype FindOutsideQuotesAndParens(QStringView text, QStringView what, qsizetype start) {
    return findOutside(text, what, start, true);
}

QString StripQuotes(QString& text) {
    // Read through a const view: a shared text is copied only when it changes.
    const QStringView view(text);
    if (view.size() >= 2 && view.front() == u'"' && view.back() == u'"')
        text = view.sliced(1, view.size() - 2).toString();
    return text;
}

QString HideQuotes(QString text) {
    return core::hideQuotes(std::move(text));
}

QString RestoreQuotes(QString text) {
    return core::restoreQuotes(std::move(text));
}

QString UpperCaseSameLength(QString text) {
    return mapSameLength(std::move(text), true);
}

QString LowerCaseSameLength(QString text) {
    return mapSameLength(std::move(text), false);
}

}  // namespace ovanta::script
