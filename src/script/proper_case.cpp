#include "script/proper_case.h"

#include <QStringView>

#include <array>

#include "script/script_text.h"

namespace ovanta::script {

namespace {

bool isWordSeparator(QChar c) {
    switch (c.unicode()) {
        case 0:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 32:
            return true;
        default:
            return false;
    }
}

// Upper-cases the one character at index i (a character without an upper case stays).
void upperAt(QString& text, qsizetype i) {
    if (i < 0 || i >= text.size()) return;
    const QChar c = text[i];
    if (c.isSurrogate()) return;
    const char32_t mapped = QChar::toUpper(c.unicode());
    if (!QChar::requiresSurrogates(mapped)) text[i] = QChar(char16_t(mapped));
}

// Pairs after "Mac" that keep their small letter: Machinery, Mackenzie, Macroscopic ...
constexpr std::array<QStringView, 29> kMacExceptions = {
    u"he", u"hi", u"hr", u"hz", u"ho", u"hs", u"ro", u"ru", u"ra", u"ac", u"ad", u"aq", u"aw", u"ar", u"ab",
    u"ki", u"kl", u"ks", u"in", u"ul", u"um", u"er", u"es", u"ed", u"ke", u"ca", u"co", u"le", u"on"};

bool isMacException(QStringView pair) {
    for (QStringView exception : kMacExceptions)
        if (pair == exception) return true;
    return false;
}

}  // namespace

QString ProperCase(const QString& text) {
    // Words: the first character of a word upper case, every other character lower case.
    QString result = LowerCaseSameLength(text);
    bool wordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result[i];
        if (isWordSeparator(c)) {
            wordStart = true;
            continue;
        }
        if (wordStart) upperAt(result, i);
        wordStart = false;
    }

    const qsizetype length = result.size();
    // Apostrophes: O'Neil at the start of the text, and a one-letter prefix after a blank.
    for (qsizetype a = 1; a < length - 1; ++a) {
        if (result[a] != u'\'') continue;
        if (a == 1) {
            if (result[2] != u' ') upperAt(result, 2);
        } else if (result[a - 2] == u' ' && result[a + 1] != u' ') {
            upperAt(result, a + 1);
        }
    }
    // Hyphens: Jean-Luc.
    for (qsizetype h = 0; h < length - 1; ++h)
        if (result[h] == u'-') upperAt(result, h + 1);
    // Mc: McDonald; only a word's own "Mc", as the first step left it.
    for (qsizetype m = result.indexOf(u"Mc"); m >= 0; m = result.indexOf(u"Mc", m + 1))
        if (m + 2 < length) upperAt(result, m + 2);
    // Mac: MacDonald, unless a blank or an exception follows; the length test counts the whole text.
    for (qsizetype m = result.indexOf(u"Mac"); m >= 0; m = result.indexOf(u"Mac", m + 1)) {
        if (m + 1 + 6 >= length) continue;
        const QStringView pair = QStringView(result).sliced(m + 3, 2);
        if (pair[0] == u' ' || pair[1] == u' ' || isMacException(pair)) continue;
        upperAt(result, m + 3);
    }
    return result;
}

}  // namespace ovanta::script
