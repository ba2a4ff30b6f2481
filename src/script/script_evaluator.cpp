#include "script/script_evaluator.h"

#include <QByteArray>
#include <QChar>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/formats/ansi_codec.h"
#include "core/formats/percent_coding.h"
#include "core/store/app_state.h"
#include "script/proper_case.h"
#include "script/script_clip_paste_port.h"
#include "script/script_state.h"
#include "script/script_text.h"

namespace ovanta::script {

namespace {

constexpr char16_t kQuote = u'"';
constexpr qint64 kLongMin = std::numeric_limits<qint32>::min();
constexpr qint64 kLongMax = std::numeric_limits<qint32>::max();

QString errorValue() {
    return QString::fromUtf16(kErrorValue);
}

QString quoted(QStringView text) {
    QString result;
    result.reserve(text.size() + 2);
    result += kQuote;
    result += text;
    result += kQuote;
    return result;
}

// As StripQuotes, without a copy.
QStringView strippedView(QStringView text) {
    if (text.size() >= 2 && text.front() == kQuote && text.back() == kQuote)
        return text.sliced(1, text.size() - 2);
    return text;
}

char16_t lowerAt(QStringView text, qsizetype i) {
    const char16_t c = text[i].unicode();
    if (c < 128) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    return QChar(c).toLower().unicode();
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether the double quotes before index i are odd: a character there that is no quote lies
// inside quotes.
bool insideQuotesBefore(QStringView text, qsizetype i) {
    return std::count(text.begin(), text.begin() + qMin(i, text.size()), kQuote) % 2 == 1;
}

// The first index at or after `from` outside quotes where `matches(i)` holds, or -1. A quoted
// literal is passed in one jump to its closing quote, so a long literal costs one vectorised
// search, not a step per character.
template <typename Match>
qsizetype scanOutside(QStringView text, qsizetype from, bool insideAtFrom, Match matches) {
    bool inside = insideAtFrom;
    qsizetype i = from;
    while (i < text.size()) {
        if (inside) {
            const qsizetype close = text.indexOf(kQuote, i);
            if (close < 0) return -1;
            inside = false;
            i = close + 1;
            continue;
        }
        if (text[i] == kQuote) {
            inside = true;
            ++i;
            continue;
        }
        if (matches(i)) return i;
        ++i;
    }
    return -1;
}

qsizetype findOutside(QStringView text, QStringView needle, qsizetype from, bool foldCase = false) {
    return scanOutside(text, from, insideQuotesBefore(text, from), [&](qsizetype i) {
        if (i + needle.size() > text.size()) return false;
        for (qsizetype k = 0; k < needle.size(); ++k) {
            const char16_t c = foldCase ? lowerAt(text, i + k) : text[i + k].unicode();
            if (c != needle[k].unicode()) return false;
        }
        return true;
    });
}

// The closing ")" of a call's last argument: the first outside quotes and outside the
// parentheses that the argument opens itself.
qsizetype findClosing(QStringView text, qsizetype from) {
    qsizetype depth = 0;
    return scanOutside(text, from, insideQuotesBefore(text, from), [&](qsizetype i) {
        if (text[i] == u'(') ++depth;
        if (text[i] != u')') return false;
        if (depth == 0) return true;
        --depth;
        return false;
    });
}

// A "-" is a sign, not a subtraction, first in the text, right after the operator being
// applied, after "<", ">" or "=", or after the logic words.
bool isSignPosition(QStringView text, qsizetype q, qsizetype operatorEnd) {
    if (q == 0 || q == operatorEnd) return true;
    const QChar before = text[q - 1];
    if (before == u'<' || before == u'>' || before == u'=') return true;
    if (q >= 3) {
        const char16_t three[] = {lowerAt(text, q - 3), lowerAt(text, q - 2), lowerAt(text, q - 1)};
        if (QStringView(u"andxoreqv").contains(QStringView(three, 3))) return true;
    }
    return q >= 2 && lowerAt(text, q - 2) == u'o' && lowerAt(text, q - 1) == u'r';
}

// An optional "-" and at least one digit, nothing else.
bool isBareNumber(QStringView text) {
    const qsizetype start = text.startsWith(u'-') ? 1 : 0;
    if (text.size() == start) return false;
    return std::all_of(text.begin() + start, text.end(), isDigit);
}

// Two bare numbers of any length by their values.
int compareNumbers(QStringView a, QStringView b) {
    auto magnitude = [](QStringView text) {
        text = text.startsWith(u'-') ? text.sliced(1) : text;
        while (text.size() > 1 && text.front() == u'0') text = text.sliced(1);
        return text;
    };
    const QStringView ma = magnitude(a);
    const QStringView mb = magnitude(b);
    const bool zeroA = ma == u"0";
    const bool zeroB = mb == u"0";
    const int signA = zeroA ? 0 : (a.startsWith(u'-') ? -1 : 1);
    const int signB = zeroB ? 0 : (b.startsWith(u'-') ? -1 : 1);
    if (signA != signB) return signA < signB ? -1 : 1;
    int order = ma.size() != mb.size() ? (ma.size() < mb.size() ? -1 : 1) : ma.compare(mb);
    order = order < 0 ? -1 : (order > 0 ? 1 : 0);
    return signA < 0 ? -order : order;
}

int compareTexts(QStringView a, QStringView b) {
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                     [](QChar x, QChar y) { return x.unicode() < y.unicode(); }))
        return -1;
    return a == b ? 0 : 1;
}

// The number an operand begins with: 0 for an empty operand or a text literal; nullopt when it
// lies beyond 32 bits.
std::optional<qint64> operandNumber(QStringView text) {
    qsizetype i = 0;
    const bool negative = text.startsWith(u'-');
    if (negative) i = 1;
    qint64 value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > kLongMax + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > kLongMax || value < kLongMin) return std::nullopt;
    return value;
}

// A logic operand must be a whole 32-bit number.
std::optional<qint64> logicNumber(QStringView text) {
    if (!isBareNumber(text)) return std::nullopt;
    return operandNumber(text);
}

// The quotient with halves going to the even neighbour (7/2 gives 4, 5/2 gives 2).
qint64 roundedQuotient(qint64 a, qint64 b) {
    qint64 quotient = a / b;
    const qint64 remainder = a % b;
    const qint64 twice = 2 * (remainder < 0 ? -remainder : remainder);
    const qint64 divisor = b < 0 ? -b : b;
    const qint64 away = ((a < 0) != (b < 0)) ? -1 : 1;
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) quotient += away;
    return quotient;
}

// What the numbers of a function's count and start arguments read: the number the text begins
// with (blanks before it passed over), 0 when it begins with none.
double leadingNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    qsizetype end = i;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
    bool digits = false;
    while (end < text.size() && isDigit(text[end])) ++end, digits = true;
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end, digits = true;
    }
    if (!digits) return 0;
    bool ok = false;
    const double value = text.sliced(i, end - i).toDouble(&ok);
    return ok ? value : 0;
}

// A text that is a number and nothing else (blanks around it allowed), as Chr$ reads it.
std::optional<double> wholeTextNumber(QStringView text) {
    text = text.trimmed();
    qsizetype end = (text.startsWith(u'-') || text.startsWith(u'+')) ? 1 : 0;
    bool digits = false;
    while (end < text.size() && isDigit(text[end])) ++end, digits = true;
    if (end < text.size() && text[end] == u'.') {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end, digits = true;
    }
    if (!digits || end != text.size()) return std::nullopt;
    return text.toDouble();
}

// Halves to the even neighbour, kept within 32 bits.
qint64 wholeNumber(double value) {
    if (std::isnan(value)) return 0;
    return qint64(std::clamp(std::nearbyint(value), double(kLongMin), double(kLongMax)));
}

// A failed step: the message for ResultText, or none to leave it as it is.
struct Failure {
    std::optional<QString> message;
};

enum class Level {
    MultiplyDivide,
    AddSubtract,
    NotEqual,
    LessEqual,
    GreaterEqual,
    Less,
    Greater,
    Equal,
    And,
    Xor,
    Eqv,
    Or
};

constexpr std::array<Level, 12> kLevels = {Level::MultiplyDivide,
                                           Level::AddSubtract,
                                           Level::NotEqual,
                                           Level::LessEqual,
                                           Level::GreaterEqual,
                                           Level::Less,
                                           Level::Greater,
                                           Level::Equal,
                                           Level::And,
                                           Level::Xor,
                                           Level::Eqv,
                                           Level::Or};

// The characters whose presence outside quotes a level needs; a level without them is passed.
enum Marks : unsigned {
    kMarkMultiply = 1u << 0,
    kMarkDivide = 1u << 1,
    kMarkPlus = 1u << 2,
    kMarkMinus = 1u << 3,
    kMarkLess = 1u << 4,
    kMarkGreater = 1u << 5,
    kMarkEqual = 1u << 6,
    kMarkA = 1u << 7,
    kMarkX = 1u << 8,
    kMarkE = 1u << 9,
    kMarkO = 1u << 10,
};

unsigned levelMarks(Level level) {
    switch (level) {
        case Level::MultiplyDivide:
            return kMarkMultiply | kMarkDivide;
        case Level::AddSubtract:
            return kMarkPlus | kMarkMinus;
        case Level::NotEqual:
            return kMarkLess;
        case Level::LessEqual:
            return kMarkLess;
        case Level::GreaterEqual:
            return kMarkGreater;
        case Level::Less:
            return kMarkLess;
        case Level::Greater:
            return kMarkGreater;
        case Level::Equal:
            return kMarkEqual;
        case Level::And:
            return kMarkA;
        case Level::Xor:
            return kMarkX;
        case Level::Eqv:
            return kMarkE;
        case Level::Or:
            return kMarkO;
    }
    return 0;
}

unsigned markOf(char16_t c) {
    static constexpr std::pair<char16_t, unsigned> kMarks[] = {
        {u'*', kMarkMultiply}, {u'/', kMarkDivide},  {u'+', kMarkPlus},  {u'-', kMarkMinus},
        {u'<', kMarkLess},     {u'>', kMarkGreater}, {u'=', kMarkEqual}, {u'a', kMarkA},
        {u'x', kMarkX},        {u'e', kMarkE},       {u'o', kMarkO}};
    for (const auto& [character, mark] : kMarks)
        if (c == character) return mark;
    return 0;
}

unsigned marksOutsideQuotes(QStringView text) {
    unsigned marks = 0;
    scanOutside(text, 0, false, [&](qsizetype i) {
        marks |= markOf(lowerAt(text, i));
        return false;
    });
    return marks;
}

struct FoundOperator {
    qsizetype position = -1;
    qsizetype length = 0;
    char16_t kind = 0;  // '*', '/', '+', '-', or the level's own for the others
};

FoundOperator findOperator(QStringView text, Level level) {
    FoundOperator found;
    auto word = [&](QStringView needle, bool foldCase) {
        found.position = findOutside(text, needle, 0, foldCase);
        found.length = needle.size();
    };
    switch (level) {
        case Level::MultiplyDivide:
            found.position =
                scanOutside(text, 0, false, [&](qsizetype i) { return text[i] == u'*' || text[i] == u'/'; });
            found.length = 1;
            break;
        case Level::AddSubtract:
            // "+" from the first character, "-" from the second, a sign passed over.
            found.position = scanOutside(text, 0, false, [&](qsizetype i) {
                return text[i] == u'+' || (text[i] == u'-' && i >= 1 && !isSignPosition(text, i, -1));
            });
            found.length = 1;
            break;
        case Level::NotEqual:
            word(u"<>", false);
            break;
        case Level::LessEqual:
            word(u"<=", false);
            break;
        case Level::GreaterEqual:
            word(u">=", false);
            break;
        case Level::Less:
            word(u"<", false);
            break;
        case Level::Greater:
            word(u">", false);
            break;
        case Level::Equal:
            word(u"=", false);
            break;
        case Level::And:
            word(u"and", true);
            break;
        case Level::Xor:
            word(u"xor", true);
            break;
        case Level::Eqv:
            word(u"eqv", true);
            break;
        case Level::Or:
            word(u"or", true);
            break;
    }
    if (found.position >= 0) found.kind = text[found.position].unicode();
    return found;
}

// The numeric and logic rewriting of one text: parentheses, then the twelve operator levels.
class NumericRewrite {
public:
    explicit NumericRewrite(QString text) : text_(std::move(text)), budget_(2 * text_.size() + 64) {}

    // The value, or the failure that ended the rewriting.
    std::optional<Failure> run() {
        qsizetype from = 0;
        while (true) {
            const qsizetype open = findOutside(text_, u"(", from);
            if (open < 0) break;
            // The innermost group: the last "(" before the first ")" after it, quotes not looked at.
            const qsizetype close = text_.indexOf(u')', open + 1);
            if (close < 0) return Failure{QString()};
            const qsizetype inner = text_.lastIndexOf(u'(', close);
            QString group = text_.sliced(inner + 1, close - inner - 1);
            if (std::optional<Failure> failure = levels(group)) return failure;
            text_.replace(inner, close - inner + 1, group);
            // The text before `open` is as it was: its "(" all lie inside quotes.
            from = open;
        }
        return levels(text_);
    }

    const QString& text() const { return text_; }

    // Whether the rewriting would change anything: a "(" or an operator's character outside quotes.
    static bool needed(QStringView text) {
        return marksOutsideQuotes(text) != 0 || findOutside(text, u"(", 0) >= 0;
    }

private:
    std::optional<Failure> levels(QString& text) {
        unsigned marks = marksOutsideQuotes(text);
        bool marksCurrent = true;
        for (Level level : kLevels) {
            if (!marksCurrent) {
                marks = marksOutsideQuotes(text);
                marksCurrent = true;
            }
            if ((marks & levelMarks(level)) == 0) continue;
            while (true) {
                const FoundOperator found = findOperator(text, level);
                if (found.position < 0) break;
                if (--budget_ < 0) return Failure{QString()};
                if (std::optional<Failure> failure = apply(text, level, found)) return failure;
                marksCurrent = false;
            }
        }
        return std::nullopt;
    }

    std::optional<Failure> apply(QString& text, Level level, const FoundOperator& op) {
        const qsizetype p = op.position;
        const qsizetype operatorEnd = p + op.length;
        const bool insideAtOperator = insideQuotesBefore(text, p);

        // Left operand: quoted characters, quotes, digits, hidden quotes and signs, leftward.
        qsizetype left = p;
        {
            bool inside = insideAtOperator;  // parity of the quotes before index q + 1
            qsizetype q = p - 1;
            while (q >= 0) {
                const QChar c = text[q];
                if (c == kQuote) {
                    inside = !inside;
                    left = q--;
                    continue;
                }
                if (inside) {
                    // Every character back to the opening quote is taken.
                    const qsizetype opening = text.lastIndexOf(kQuote, q);
                    left = opening + 1;
                    q = opening;
                    if (opening < 0) break;
                    continue;
                }
                if (isDigit(c) || c == kHiddenQuoteChar ||
                    (c == u'-' && isSignPosition(text, q, operatorEnd))) {
                    left = q--;
                    continue;
                }
                break;
            }
        }
        // Right operand, by the same rules.
        qsizetype right = operatorEnd;
        {
            bool inside = insideAtOperator;
            qsizetype q = operatorEnd;
            while (q < text.size()) {
                const QChar c = text[q];
                if (c == kQuote) {
                    inside = !inside;
                    right = ++q;
                    if (inside) {
                        const qsizetype closing = text.indexOf(kQuote, q);
                        if (closing < 0) {
                            right = q = text.size();
                            break;
                        }
                        right = q = closing;
                    }
                    continue;
                }
                if (inside || isDigit(c) || c == kHiddenQuoteChar ||
                    (c == u'-' && isSignPosition(text, q, operatorEnd))) {
                    right = ++q;
                    continue;
                }
                break;
            }
        }

        const QStringView a = QStringView(text).sliced(left, p - left);
        const QStringView b = QStringView(text).sliced(operatorEnd, right - operatorEnd);
        if (op.kind == u'+' && (level == Level::AddSubtract || level == Level::MultiplyDivide) &&
            (isQuotedOperand(a) || isQuotedOperand(b))) {
            joinInPlace(text, left, p, operatorEnd, right);
            return std::nullopt;
        }
        QString result;
        if (std::optional<Failure> failure = compute(level, op.kind, a, b, result)) return failure;
        // A step that gives back what it replaced would be applied for ever ("x-2").
        if (QStringView(text).sliced(left, right - left) == result) return Failure{QString()};
        if (left == 0 && right == text.size())
            text = std::move(result);
        else
            text.replace(left, right - left, result);
        return std::nullopt;
    }

    // Joins two operands where they stand, one of them quoted, into one quoted text: its
    // operands may be long copied texts, which are moved within the text and never copied out.
    static void joinInPlace(QString& text, qsizetype left, qsizetype p, qsizetype operatorEnd, qsizetype right) {
        // An operand loses its quotes as strippedView takes them; a lone quote is kept as it is.
        auto strips = [](QStringView operand) { return strippedView(operand).size() != operand.size(); };
        const bool leftQuoted = strips(QStringView(text).sliced(left, p - left));
        const bool rightQuoted = strips(QStringView(text).sliced(operatorEnd, right - operatorEnd));
        // The right side first, so that the left side's places still hold.
        if (rightQuoted) {
            text.remove(p, operatorEnd + 1 - p);  // the operator and the right's opening quote
        } else {
            text.insert(right, kQuote);
            text.remove(p, operatorEnd - p);
        }
        if (leftQuoted)
            text.remove(p - 1, 1);  // the left's closing quote
        else
            text.insert(left, kQuote);
    }

    static std::optional<Failure> number(qint64 value, QString& result) {
        if (value > kLongMax || value < kLongMin) return Failure{};
        result = QString::number(value);
        return std::nullopt;
    }

    static bool isQuotedOperand(QStringView operand) {
        return !operand.isEmpty() && operand.front() == kQuote && operand.back() == kQuote;
    }

    static std::optional<Failure> compute(Level level, char16_t kind, QStringView a, QStringView b,
                                          QString& result) {
        auto truth = [&](bool value) {
            result = value ? QStringLiteral("-1") : QStringLiteral("0");
            return std::nullopt;
        };
        switch (level) {
            case Level::MultiplyDivide:
            case Level::AddSubtract: {
                if (kind == u'+' && (isQuotedOperand(a) || isQuotedOperand(b))) {
                    const QStringView left = strippedView(a);
                    const QStringView right = strippedView(b);
                    result.reserve(left.size() + right.size() + 2);
                    result += kQuote;
                    result += left;
                    result += right;
                    result += kQuote;
                    return std::nullopt;
                }
                const std::optional<qint64> x = operandNumber(a);
                const std::optional<qint64> y = operandNumber(b);
                if (!x || !y) return Failure{};
                switch (kind) {
                    case u'*':
                        return number(*x * *y, result);
                    case u'/':
                        if (*y == 0) return Failure{QStringLiteral("Can't divide by zero!")};
                        return number(roundedQuotient(*x, *y), result);
                    case u'+':
                        return number(*x + *y, result);
                    default:
                        return number(*x - *y, result);
                }
            }
            case Level::NotEqual:
            case Level::LessEqual:
            case Level::GreaterEqual:
            case Level::Less:
            case Level::Greater:
            case Level::Equal: {
                // Two bare numbers compare as numbers, anything else as texts.
                const int order =
                    (isBareNumber(a) && isBareNumber(b)) ? compareNumbers(a, b) : compareTexts(a, b);
                switch (level) {
                    case Level::NotEqual:
                        return truth(order != 0);
                    case Level::LessEqual:
                        return truth(order <= 0);
                    case Level::GreaterEqual:
                        return truth(order >= 0);
                    case Level::Less:
                        return truth(order < 0);
                    case Level::Greater:
                        return truth(order > 0);
                    default:
                        return truth(order == 0);
                }
            }
            case Level::And:
            case Level::Xor:
            case Level::Eqv:
            case Level::Or: {
                const std::optional<qint64> x = logicNumber(a);
                const std::optional<qint64> y = logicNumber(b);
                if (!x || !y) return Failure{};
                const qint32 i = qint32(*x);
                const qint32 j = qint32(*y);
                switch (level) {
                    case Level::And:
                        return truth((i & j) != 0);
                    case Level::Xor:
                        return truth(i != j);
                    case Level::Eqv:
                        return truth((i ^ j) != -1);
                    default:
                        return truth((i | j) != 0);
                }
            }
        }
        return Failure{};
    }

    QString text_;
    qsizetype budget_;  // operator applications left; no sound text needs more
};

// The functions, in the order of the name search.
enum class Function {
    Encode,
    Decode,
    GetText,
    RTrim,
    LTrim,
    Chr,
    Cr,
    Left,
    Right,
    PCase,
    UCase,
    LCase,
    Len,
    Asc,
    In,
    Mid
};

struct FunctionInfo {
    QStringView name;  // lower case, with its "$("
    Function function;
    int arguments;
};

constexpr std::array<FunctionInfo, 16> kFunctions = {{
    {u"encode$(", Function::Encode, 2},
    {u"decode$(", Function::Decode, 2},
    {u"gettext$(", Function::GetText, 1},
    {u"rtrim$(", Function::RTrim, 1},
    {u"ltrim$(", Function::LTrim, 1},
    {u"chr$(", Function::Chr, 1},
    {u"cr$(", Function::Cr, 0},
    {u"left$(", Function::Left, 2},
    {u"right$(", Function::Right, 2},
    {u"pcase$(", Function::PCase, 1},
    {u"ucase$(", Function::UCase, 1},
    {u"lcase$(", Function::LCase, 1},
    {u"len$(", Function::Len, 1},
    {u"asc$(", Function::Asc, 1},
    {u"in$(", Function::In, 3},
    {u"mid$(", Function::Mid, 3},
}};

// The first argument of every function but Chr$, and In$'s second, are texts.
bool isTextArgument(Function function, int index) {
    if (function == Function::Chr) return false;
    return index == 0 || (function == Function::In && index == 1);
}

// Where a function's name may begin: after the nearest operator, "(" or argument separator to
// the left of its "$(", or after a logic word.
qsizetype nameRegionStart(QStringView text, qsizetype call) {
    for (qsizetype s = call - 1; s >= 0; --s) {
        switch (text[s].unicode()) {
            case u'<':
            case u'>':
            case u'=':
            case u'(':
            case u'+':
            case u'-':
            case u'/':
            case u'*':
            case kArgumentSeparator:
                return s + 1;
            default:
                break;
        }
        if (s >= 2) {
            const QStringView three = text.sliced(s - 2, 3);
            if (three.compare(u"and", Qt::CaseInsensitive) == 0 || three == u"xor" || three == u"eqv")
                return s + 1;
        }
        if (s >= 1 && text.sliced(s - 1, 2) == u"or") return s + 1;
    }
    return 0;
}

// The known function whose name ends in the "$(" at `call`, within the name region.
const FunctionInfo* functionAt(QStringView text, qsizetype call, qsizetype regionStart) {
    for (const FunctionInfo& info : kFunctions) {
        const qsizetype start = call + 2 - info.name.size();
        if (start < regionStart) continue;
        bool same = true;
        for (qsizetype k = 0; k < info.name.size() && same; ++k)
            same = lowerAt(text, start + k) == info.name[k];
        if (same) return &info;
    }
    return nullptr;
}

QStringView trimBlanksRight(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    return text.first(end);
}

QStringView trimBlanksLeft(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    return text.sliced(start);
}

}  // namespace

ScriptEvaluator::ScriptEvaluator(ScriptState& state, core::AppState& app, ScriptClipPastePort& clips,
                                 ScriptClipCounts& counts)
    : state_(state), app_(app), clips_(clips), counts_(counts) {}

QString ScriptEvaluator::EvaluateExpression(const QString& expression) {
    return EvaluateNumeric(EvaluateText(expression));
}

int ScriptEvaluator::LastSlotIndex() {
    return counts_.LastSlotIndex();
}

int ScriptEvaluator::HistoryIndex() {
    return counts_.HistoryIndex();
}

QString ScriptEvaluator::EvaluateNumeric(const QString& text) {
    const NumericValue value = numeric(text);
    if (value.failed) return errorValue();
    return value.unchanged ? text : value.text;
}

ScriptEvaluator::NumericValue ScriptEvaluator::numeric(QStringView text) {
    NumericValue value = numericValue(text);
    if (value.failed) return value;
    const QStringView stripped = strippedView(value.unchanged ? text : QStringView(value.text));
    state_.ScriptValueText = !value.unchanged && stripped.size() == value.text.size() ? value.text
                                                                                      : stripped.toString();
    return value;
}

ScriptEvaluator::NumericValue ScriptEvaluator::numericValue(QStringView text) {
    // A text with nothing to rewrite (a long literal, a number) is its own value, not copied.
    if (!NumericRewrite::needed(text)) return {false, true, {}};
    NumericRewrite rewrite(text.toString());
    if (const std::optional<Failure> failure = rewrite.run()) {
        app_.DialogResult = kEvaluationFailed;
        if (failure->message) app_.ResultText = *failure->message;
        return {true, false, {}};
    }
    return {false, false, rewrite.text()};
}

bool ScriptEvaluator::tooLong(qsizetype chars) {
    if (chars <= kMaxTextChars) return false;
    app_.DialogResult = kEvaluationFailed;
    app_.ResultText.clear();
    state_.ScriptStop = true;
    return true;
}

QString ScriptEvaluator::EvaluateText(const QString& expression) {
    state_.ScriptValueText.clear();
    QString text = expression.startsWith(u'=') ? expression.sliced(1) : expression;

    // Values, counters and text variables in one pass from the left: at each place outside
    // quotes the longest name that matches, in any case; what goes in is never searched again.
    struct Name {
        QString folded;
        int kind;  // 0..7 the values, 8 a counter, 9 a text variable
        qsizetype index;
    };
    std::vector<Name> names;
    static const std::array<QStringView, 8> kValueNames = {u"button",       u"quote",         u"linebreak",
                                                           u"lastcopy",     u"thispaste",     u"nextpaste",
                                                           u"countofclips", u"countofhistory"};
    for (int v = 0; v < int(kValueNames.size()); ++v) names.push_back({kValueNames[v].toString(), v, 0});
    const qsizetype counters =
        qMin<qsizetype>(state_.CounterNames.size(), qsizetype(state_.CounterValues.size()));
    for (qsizetype i = 1; i < counters; ++i)
        if (!state_.CounterNames[i].isEmpty())
            names.push_back({LowerCaseSameLength(state_.CounterNames[i]), 8, i});
    const qsizetype texts = qMin(state_.TextNames.size(), state_.TextValues.size());
    for (qsizetype i = 1; i < texts; ++i)
        if (!state_.TextNames[i].isEmpty()) names.push_back({LowerCaseSameLength(state_.TextNames[i]), 9, i});
    // Longest first; among equals, the table's order.
    std::stable_sort(names.begin(), names.end(),
                     [](const Name& a, const Name& b) { return a.folded.size() > b.folded.size(); });

    // What goes in for a name: a text to put in double quotes, or one to put in as it is.
    struct Inserted {
        QString text;
        bool quote = false;
    };
    auto replacement = [&](const Name& name) -> Inserted {
        switch (name.kind) {
            case 0:
                return {QString::number(state_.ScriptButton)};
            case 1:
                return {QString(QChar(kHiddenQuoteChar))};
            case 2:
                return {QStringLiteral("\"\r\n\"")};
            case 3:
                return {app_.ScriptLastCopy, true};
            case 4:
                return {state_.ScriptThisPaste, true};
            case 5:
                return {state_.ScriptNextPaste, true};
            case 6:
                return {QString::number(qint64(counts_.LastSlotIndex()) + 1)};
            case 7:
                return {QString::number(qint64(counts_.HistoryIndex()) + 1)};
            case 8:
                return {QString::number(state_.CounterValues[size_t(name.index)])};
            default: {
                const QString& value = state_.TextValues[name.index];
                // A text of one double quote goes in as the hidden quote.
                return {value == u"\"\"\"" ? QString(QChar(kHiddenQuoteChar)) : value};
            }
        }
    };

    // The pieces are gathered first and joined once: a value may be a long copied text.
    std::vector<std::pair<qsizetype, qsizetype>> kept;  // (start, length) of the text's own pieces
    std::vector<Inserted> inserted;
    qsizetype copiedUpTo = 0;
    const QStringView view(text);
    scanOutside(view, 0, false, [&](qsizetype i) {
        if (i < copiedUpTo) return false;
        const char16_t first = lowerAt(view, i);
        for (const Name& name : names) {
            if (name.folded.front().unicode() != first || i + name.folded.size() > view.size()) continue;
            bool same = true;
            for (qsizetype k = 1; k < name.folded.size() && same; ++k)
                same = lowerAt(view, i + k) == name.folded[k].unicode();
            if (!same) continue;
            kept.emplace_back(copiedUpTo, i - copiedUpTo);
            inserted.push_back(replacement(name));
            copiedUpTo = i + name.folded.size();
            break;
        }
        return false;
    });
    if (!inserted.empty()) {
        kept.emplace_back(copiedUpTo, view.size() - copiedUpTo);
        qsizetype size = 0;
        for (const auto& [start, length] : kept) size += length;
        for (const Inserted& value : inserted) size += value.text.size() + (value.quote ? 2 : 0);
        if (tooLong(size)) return errorValue();
        QString replaced;
        replaced.reserve(size);
        for (size_t k = 0; k < kept.size(); ++k) {
            replaced += view.sliced(kept[k].first, kept[k].second);
            if (k >= inserted.size()) continue;
            if (inserted[k].quote) replaced += kQuote;
            replaced += inserted[k].text;
            if (inserted[k].quote) replaced += kQuote;
        }
        text = std::move(replaced);
    }

    // Functions, innermost first. Each call takes away its own "$(" and a sound text puts none
    // back outside quotes, so there are no more calls than "$(" in the text; the bound ends a
    // text whose broken quotes keep bringing names out of its literals.
    qsizetype callsLeft = text.count(u"$(");
    auto fail = [&](std::optional<QString> message, QString value) {
        app_.DialogResult = kEvaluationFailed;
        if (message) app_.ResultText = *message;
        return value;
    };
    qsizetype from = 0;
    while (true) {
        qsizetype call = findOutside(text, u"$(", from);
        if (call < 0) return text;
        const qsizetype close = findOutside(text, u")", call + 1);
        for (qsizetype next = findOutside(text, u"$(", call + 1); next >= 0 && (close < 0 || next < close);
             next = findOutside(text, u"$(", call + 1))
            call = next;

        app_.ResultText.clear();
        const FunctionInfo* info = functionAt(text, call, nameRegionStart(text, call));
        if (!info) {
            // Every "$(" from `from` up to this one leads to this unknown name: it stays as written.
            from = call + 1;
            continue;
        }
        if (--callsLeft < 0) return fail(QString(), errorValue());
        const qsizetype nameStart = call + 2 - info->name.size();

        // The arguments: each but the last up to its separator, the last up to its ")".
        std::vector<QStringView> written;
        qsizetype callEnd = 0;
        qsizetype position = call + 2;
        if (info->function == Function::Cr) {
            callEnd = qMin(position + 1, text.size());
        } else {
            for (int k = 0; k + 1 < info->arguments; ++k) {
                const qsizetype separator = findOutside(text, QStringView(&kArgumentSeparator, 1), position);
                if (separator < 0) return fail(std::nullopt, errorValue());
                written.push_back(QStringView(text).sliced(position, separator - position));
                position = separator + 1;
            }
            const qsizetype end = findClosing(text, position);
            if (end < 0) return fail(std::nullopt, errorValue());
            written.push_back(QStringView(text).sliced(position, end - position));
            callEnd = end + 1;
        }
        // A failed argument goes on as "1", or as a text argument the last value that succeeded.
        // The arguments are views into the text, into their rewritten values or into the last
        // value, so a long copied text is never copied for a call; only the last value that
        // succeeded becomes ScriptValueText, as each argument's evaluation would have left it.
        std::vector<QString> rewritten(written.size());
        std::vector<QStringView> args;
        args.reserve(written.size());
        const QString error = errorValue();
        // A copy that shares the buffer: ScriptValueText is replaced below while the arguments
        // may still view the value it held.
        const QString valueBefore = state_.ScriptValueText;
        QStringView lastValue = valueBefore;
        qsizetype lastRewritten = -1;  // which rewritten value lastValue lies in, if any
        bool lastChanged = false;
        for (size_t k = 0; k < written.size(); ++k) {
            NumericValue evaluated = numericValue(written[k]);
            if (!evaluated.failed) {
                QString& value = rewritten[k];
                value = std::move(evaluated.text);
                // A rewritten value loses its enclosing quotes where it stands.
                if (!evaluated.unchanged && strippedView(value).size() != value.size()) {
                    value.chop(1);
                    value.remove(0, 1);
                }
                lastValue = evaluated.unchanged ? strippedView(written[k]) : QStringView(value);
                lastRewritten = evaluated.unchanged ? -1 : qsizetype(k);
                lastChanged = true;
            }
            QStringView value;
            if (isTextArgument(info->function, int(k)))
                value = lastValue;
            else if (evaluated.failed)
                value = error;
            else
                value = evaluated.unchanged ? written[k] : QStringView(rewritten[k]);
            args.push_back(strippedView(value));
        }
        if (lastChanged)
            state_.ScriptValueText = lastRewritten >= 0 ? rewritten[size_t(lastRewritten)] : lastValue.toString();

        QString result;
        switch (info->function) {
            case Function::Encode:
            case Function::Decode: {
                const bool encode = info->function == Function::Encode;
                const QStringView mode = args[1];
                if (mode != u"1" && mode != u"2") {
                    std::optional<QString> message;
                    if (leadingNumber(mode) > 2)
                        message = encode ? QStringLiteral("2nd parameter Encode$() must be < 3")
                                         : QStringLiteral("2nd parameter Decode$() must be < 3");
                    return fail(message, errorValue());
                }
                const bool form = mode == u"1";
                if (encode) {
                    result = quoted(form ? core::FormEncodeText(args[0].toString()) : core::UrlEncodeText(args[0].toString()));
                } else {
                    const std::optional<QString> decoded =
                        form ? core::FormDecodeText(args[0].toString()) : core::UrlDecodeText(args[0].toString());
                    if (!decoded) return fail(std::nullopt, errorValue());
                    result = quoted(*decoded);
                }
                break;
            }
            case Function::GetText: {
                // Its messages name the identifier as it is written.
                const QString writtenFirst = written.front().toString();
                const ScriptClipAnswer answer = clips_.FetchClipText(args[0].toString());
                app_.DialogResult = answer.Code;
                if (answer.Code == core::dialog_result::kBadClipId)
                    return fail(QStringLiteral("Bad clip identifier !"), QString());
                if (answer.Code == core::dialog_result::kMissingClipDescription)
                    return fail(QStringLiteral("No clip at ") + writtenFirst + QStringLiteral(" !"),
                                QString());
                if (answer.Unreadable)
                    return fail(QStringLiteral("Cannot read clip ") + writtenFirst + QStringLiteral(" !"),
                                QString());
                if (answer.Code != 0 || answer.Text.isEmpty())
                    return fail(writtenFirst + QStringLiteral(" is not text"), QString());
                result = quoted(answer.Text);
                app_.ResultText.clear();
                break;
            }
            case Function::RTrim:
                result = quoted(trimBlanksRight(args[0]));
                break;
            case Function::LTrim:
                result = quoted(trimBlanksLeft(args[0]));
                break;
            case Function::Chr: {
                const QString message = QStringLiteral("Chr$() function not in range 0 to 255 !");
                const std::optional<double> value = wholeTextNumber(args[0]);
                const qint64 code = value ? wholeNumber(*value) : -1;
                if (code < 0 || code > 255) return fail(message, errorValue());
                // A double quote goes in hidden, as Quote does, so no value holds a raw quote.
                if (code == '"')
                    result = quoted(QString(QChar(kHiddenQuoteChar)));
                else
                    result = quoted(core::fromAnsi(QByteArray(1, char(code))));
                break;
            }
            case Function::Cr:
                result = QStringLiteral("\"\r\n\"");
                break;
            case Function::Left:
            case Function::Right: {
                const bool fromLeft = info->function == Function::Left;
                const double count = leadingNumber(args[1]);
                if (count < 0)
                    return fail(fromLeft ? QStringLiteral("Length less than 0 in Left$() function!")
                                         : QStringLiteral("Length less than 0 in Right$() function!"),
                                errorValue());
                const qsizetype n = qsizetype(qMax<qint64>(0, wholeNumber(count)));
                result = quoted(fromLeft ? args[0].left(n) : args[0].right(n));
                break;
            }
            case Function::PCase:
                result = quoted(ProperCase(args[0].toString()));
                break;
            case Function::UCase:
                result = quoted(UpperCaseSameLength(args[0].toString()));
                break;
            case Function::LCase:
                result = quoted(LowerCaseSameLength(args[0].toString()));
                break;
            case Function::Len:
                result = QString::number(args[0].size());
                break;
            case Function::Asc: {
                if (args[0].isEmpty()) return fail(std::nullopt, errorValue());
                // The hidden quote stands for a double quote, as Chr$(34) gives it.
                if (args[0].front() == kHiddenQuoteChar) {
                    result = QStringLiteral("34");
                } else {
                    const qsizetype width = args[0].front().isHighSurrogate() && args[0].size() > 1 ? 2 : 1;
                    const QByteArray ansi = core::toAnsi(QStringView(args[0]).first(width));
                    result = QString::number(ansi.isEmpty() ? 0 : quint8(ansi.front()));
                }
                break;
            }
            case Function::In: {
                const double start = leadingNumber(args[2]);
                if (start < 1) return fail(std::nullopt, errorValue());
                const qint64 s = wholeNumber(start);
                qsizetype found = 0;
                if (!args[0].isEmpty() && s <= args[0].size())
                    found = args[1].isEmpty() ? s : args[0].indexOf(args[1], s - 1) + 1;
                result = QString::number(found);
                break;
            }
            case Function::Mid: {
                const double start = leadingNumber(args[1]);
                const double count = leadingNumber(args[2]);
                std::optional<QString> message;
                if (start < 1) message = QStringLiteral("Start point less than 1 in Mid$() function!");
                if (count < 0) message = QStringLiteral("Length less than 0 in Mid$() function!");
                if (message) return fail(message, errorValue());
                const qint64 s = wholeNumber(start);
                const qint64 n = wholeNumber(count);
                result = quoted(s > args[0].size() ? QString() : args[0].mid(s - 1, n));
                break;
            }
        }
        // Chr$, Left$, Right$ and Mid$ clear their message once they have succeeded.
        if (info->function == Function::Chr || info->function == Function::Left ||
            info->function == Function::Right || info->function == Function::Mid)
            app_.ResultText.clear();
        if (tooLong(text.size() - (callEnd - nameStart) + result.size())) return fail(QString(), errorValue());
        text.replace(nameStart, callEnd - nameStart, result);
    }
}

}  // namespace ovanta::script
