/*
 * Checks the argument of a script command and rewrites it in its standard form, and separately
 * spaces whole lines without judging them. CheckArguments cuts the argument at operators outside
 * quotes and brackets, so operands stand at even places and operators at odd ones. Operands then
 * go to the function, key or general rules, which may correct the spelling in place. The first
 * failure ends the check and gives back the argument as it came. Nested function calls are reduced
 * from the inside out, with a checked call replaced by "ok". SpaceArguments shares the operator
 * search, but first squeezes the blanks with SqueezeArgumentBlanks.
 */
#include <QChar>

#include <array>

#include "script/proper_case.h"
#include "script/script_check_zones.h"
#include "script/script_checker.h"
#include "script/script_text.h"

namespace ovanta::script {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Compares the whole part, in any case. The backslash is not in the list, which is why
// CheckFunctionArgument tests for it separately.
bool isOperator(QStringView part) {
    static const std::array<QStringView, 14> ops{u"and", u"xor", u"eqv", u"or", u"<>", u"<=", u">=",
                                                 u"=",   u"<",   u">",   u"+",  u"-",  u"*",  u"/"};
    for (QStringView op : ops)
        if (part.compare(op, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The length test keeps a single quote from counting as both ends. Only the ends are looked at, so
// callers that care about quotes in between search for them themselves.
bool quotedWhole(QStringView part) { return part.size() >= 2 && part.front() == u'"' && part.back() == u'"'; }

// An empty text passes, since no character is outside the set.
bool onlyCharsOf(QStringView text, QStringView allowed) {
    for (QChar c : text)
        if (!allowed.contains(c)) return false;
    return true;
}

// Accepts ASCII digits only and refuses an empty text, so callers can convert the result without
// testing for either.
bool allDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// A name from entry 1 of either list, compared lower-cased; its declared form, or empty.
QString declaredName(QStringView part, const ScriptCheckState& names) {
    // The text names are searched first, so a name in both lists comes back in the spelling of
    // TextNames.
    for (const QStringList* list : {&names.TextNames, &names.CounterNames})
        for (qsizetype k = 1; k < list->size(); ++k)
            if (part.compare(list->at(k), Qt::CaseInsensitive) == 0) return list->at(k);
    return {};
}

// Expects the word in lower case already, as the comparison is exact.
bool isValueWord(QStringView lower) {
    static const std::array<QStringView, 7> words{u"lastcopy",     u"thispaste",      u"nextpaste", u"countofclips",
                                                  u"countofhistory", u"quote", u"linebreak"};
    for (QStringView w : words)
        if (lower == w) return true;
    return false;
}

// A sheet letter A to T, V or W with 1 to 533, or Z with 1 to 25.
bool isClipIdentifier(QStringView part) {
    if (part.size() < 2) return false;
    const QChar letter = part.front().toUpper();
    const QStringView digits = part.mid(1);
    // Four digits at most keep the conversion far from overflow. Leading zeros count as digits:
    // "A0533" is accepted as 533, but "A00533" is too long.
    if (!allDigits(digits) || digits.size() > 4) return false;
    const int number = digits.toInt();
    if (letter == u'Z') return number >= 1 && number <= 25;
    const bool sheet = (letter >= u'A' && letter <= u'T') || letter == u'V' || letter == u'W';
    return sheet && number >= 1 && number <= 533;
}

// Cuts at the characters of `ops` outside quotes; a "-" first is a sign.
QStringList cutOutsideQuotes(QStringView text, QStringView ops) {
    // Operators are kept as pieces of their own: "a+-5" gives "a", "+" and "-5", because the "-"
    // stands where a new piece starts. Neighbouring or trailing operators leave empty pieces, as
    // in "a+", which gives "a", "+" and an empty one.
    QStringList pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') quoted = !quoted;
        if (quoted || !ops.contains(c) || (c == u'-' && i == start)) continue;
        pieces << text.mid(start, i - start).toString() << QString(c);
        start = i + 1;
    }
    pieces << text.mid(start).toString();
    return pieces;
}

// The tests run from plain numbers to words, and the first match accepts. An empty piece passes
// the first test, so it is not an error at this level.
bool CheckOperand(QStringView operand, const ScriptCheckState& names) {
    if (onlyCharsOf(operand, u"1234567890-")) return true;
    if (quotedWhole(operand)) return true;
    if (isClipIdentifier(operand)) return true;
    if (!declaredName(operand, names).isEmpty()) return true;
    return isValueWord(lowerSameLength(operand));
}

// Works on a copy without blanks outside quotes, so the caller's text does not change here.
bool CheckArgumentTerm(QStringView term, const ScriptCheckState& names) {
    QString squeezed = term.toString();
    RemoveBlanksOutsideQuotes(squeezed);
    for (const QString& piece : cutOutsideQuotes(squeezed, u"+-/*")) {
        if (piece.size() == 1 && QStringView(u"+-/*").contains(piece[0])) continue;
        if (!CheckOperand(piece, names)) return false;
    }
    return true;
}

// "ok" or "Bad" as a truth value.
bool CheckFunctionArgument(QStringView argument, const ScriptCheckState& names) {
    QString text = argument.toString();
    // Brackets can be dropped from this copy because CheckArguments has already checked that they
    // balance. What remains is judged piece by piece, without regard to grouping.
    text.remove(u'(');
    text.remove(u')');
    for (const QString& piece : cutOutsideQuotes(text, u"+-*/\\")) {
        const QString trimmed = piece.trimmed();
        // "ok" stands for an inner call that has already passed. Operators and blank pieces have
        // nothing to look up.
        if (trimmed.isEmpty() || trimmed == u"ok" || (trimmed.size() == 1 && isOperator(trimmed)) || trimmed == u"\\")
            continue;
        if (!CheckArgumentTerm(trimmed, names)) return false;
    }
    return true;
}

// A default value means passed. A failure with an empty message leaves the wording to
// CheckArguments, which chooses it by command.
struct PartCheck {
    bool ok = true;
    QString message;
};

PartCheck failWith(const QString& message) { return {false, message}; }

// Unlike cutOutsideQuotes this drops the separator. Empty pieces stay in the list, so two
// separators in a row still count as an empty argument, and an empty text gives one empty piece.
QStringList splitOutsideQuotes(QStringView text, QChar at) {
    QStringList pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') quoted = !quoted;
        if (!quoted && text[i] == at) {
            pieces << text.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    pieces << text.mid(start).toString();
    return pieces;
}

// noBracket is reported when the call does not end in ")", wrongCount when a function of several
// arguments gets too few, and error in the other cases. emptyIsBad tells whether a blank argument
// is refused or passed over.
struct FunctionRow {
    QStringView name;  // lower-cased with "$("
    int arguments;     // -1: none
    QStringView written;
    QStringView noBracket;
    QStringView wrongCount;
    QStringView error;
    bool emptyIsBad;
};

// Names are in lower case and include "$(", because checkCall compares them with the start of the
// lower-cased call and uses their length to find the arguments. For a function with one argument
// wrongCount is empty, as it is not used.
const std::array<FunctionRow, 16> kFunctions{{
    {u"mid$(", 3, u"Mid$", u"Missing ) in Mid$() function!", u"Wrong No. of parts in Mid$ Function",
     u"Error in Mid$() function!", false},
    {u"in$(", 3, u"In$", u"Missing ) in In$() function!", u"Wrong No. of parts in In$ function!",
     u"Error in In$() function!", false},
    {u"left$(", 2, u"Left$", u"Missing ) in Left$() function!", u"Wrong No. of parts in Left$ Function",
     u"Error in Left$() function!", true},
    {u"right$(", 2, u"Right$", u"Missing ) in Right$() function!", u"Wrong No. of parts in Right$ Function",
     u"Error in Right$() function!", true},
    {u"encode$(", 2, u"Encode$", u"Missing ) in Encode$() function!", u"Wrong No. of parts in Encode$ Function",
     u"Error in Encode$() function!", true},
    {u"decode$(", 2, u"Decode$", u"Missing ) in Decode$() function!", u"Wrong No. of parts in Decode$ Function",
     u"Error in Decode$() function!", true},
    {u"ucase$(", 1, u"UCase$", u"Missing ) in UCase$() function!", u"", u"Error in UCase$() function!", true},
    {u"lcase$(", 1, u"LCase$", u"Missing ) in LCase$() function!", u"", u"Error in LCase$() function!", true},
    {u"pcase$(", 1, u"PCase$", u"Missing ) in PCase$() function!", u"", u"Error in PCase$() function!", true},
    {u"ltrim$(", 1, u"LTrim$", u"Error in LTrim$() function!", u"", u"Error in LTrim$() function!", true},
    {u"rtrim$(", 1, u"RTrim$", u"Error in RTrim$() function!", u"", u"Error in RTrim$() function!", true},
    {u"asc$(", 1, u"Asc$", u"Error in Asc$() function!", u"", u"Error in Asc$() function!", true},
    {u"chr$(", 1, u"Chr$", u"Missing ) in Chr$() function!", u"", u"Values allowed in Chr$() are 0 to 255 !", true},
    {u"len$(", 1, u"Len$", u"Error in Len$() function!", u"", u"Error in Len$() function!", false},
    {u"gettext$(", 1, u"GetText$", u"Error in GetText$() function!", u"", u"Error in GetText$() function!", false},
    {u"cr$(", -1, u"Cr$", u"Cr$() function has no parameters!", u"", u"Cr$() function has no parameters!", false},
}};

// Expects exactly one call, from its name to its closing bracket, with inner calls already
// replaced by "ok" and commas by the argument separator.
PartCheck checkCall(const QString& call, const ScriptCheckState& names) {
    const QString lower = lowerSameLength(call);
    const FunctionRow* row = nullptr;
    for (const FunctionRow& r : kFunctions)
        if (lower.startsWith(r.name)) row = &r;
    // An unknown function gives no message of its own, so the general one for the command is
    // shown.
    if (!row) return failWith({});
    if (!call.endsWith(u')')) return failWith(row->noBracket.toString());
    // Takes off the name with its "$(" and the last bracket. "Left$(ok,3)" has 11 characters and a
    // name of 6, which leaves the 4 characters between the brackets.
    const QString inside = call.mid(row->name.size(), call.size() - row->name.size() - 1);
    if (row->arguments < 0) {
        if (!inside.isEmpty()) return failWith(row->error.toString());
        return {};
    }
    QStringList args = splitOutsideQuotes(inside, QChar(kArgumentSeparator));
    // Surplus pieces of a three-argument function are folded back into the third: with five
    // pieces, the third argument holds pieces three to five with the separators between them.
    if (row->arguments == 3 && args.size() > 3) {
        args[2] = args.mid(2).join(QChar(kArgumentSeparator));
        args = args.mid(0, 3);
    }
    // Each piece between "+" signs may have quotes at its two ends only. A piece such as "a"b"c"
    // still has quotes after the outer pair is taken off, and that is refused before the arguments
    // are counted.
    for (const QString& arg : args)
        for (const QString& piece : splitOutsideQuotes(arg, u'+')) {
            const QString t = piece.trimmed();
            const QStringView inner = quotedWhole(t) ? QStringView(t).mid(1, t.size() - 2) : QStringView(t);
            if (inner.contains(u'"')) return failWith(check_messages::quotesWithinQuotes());
        }
    if (row->arguments > 1 && args.size() < row->arguments) return failWith(row->wrongCount.toString());
    if (row->arguments == 1 && args.size() > 1) return failWith(row->error.toString());
    for (const QString& arg : args) {
        const QString t = arg.trimmed();
        if (t.isEmpty()) {
            if (row->emptyIsBad) return failWith(row->error.toString());
            continue;
        }
        // The length is tested before the conversion, so long digit strings never reach toInt.
        // "255" passes, while "256" and "0255" are refused. An argument that is not a plain number
        // goes on to the general test.
        if (row->name == u"chr$(" && allDigits(t) && (t.size() > 3 || t.toInt() > 255))
            return failWith(row->error.toString());
        if (t != u"ok" && !CheckFunctionArgument(t, names)) return failWith(row->error.toString());
    }
    return {};
}

// The innermost call's span in a part whose commas outside quotes are the argument separator.
PartCheck checkFunctionExpression(QString part, const ScriptCheckState& names) {
    {
        // Commas inside quotes are text and stay. The others get the separator character, which
        // checkCall later splits at.
        bool quoted = false;
        for (QChar& c : part) {
            if (c == u'"') quoted = !quoted;
            if (!quoted && c == u',') c = QChar(kArgumentSeparator);
        }
    }
    // Each pass turns one call into "ok" and so takes away one "$(", which ends the loop by
    // itself. The guard is an upper bound on the passes. "Left$(UCase$(a),2)" first becomes
    // "Left$(ok,2)" and then "ok".
    for (qsizetype guard = part.size() + 1; guard > 0; --guard) {
        // Computed again in every pass, because the replacement shifts the positions after it.
        const std::vector<Zone> zones = scriptZones(part);
        auto outside = [&](qsizetype i) { return zones[std::size_t(i)] == Zone::Code; };
        auto nextCall = [&](qsizetype from, qsizetype to) -> qsizetype {
            for (qsizetype i = part.indexOf(u"$(", from); i >= 0 && i < to; i = part.indexOf(u"$(", i + 1))
                if (outside(i)) return i;
            return -1;
        };
        qsizetype open = nextCall(0, part.size());
        // CheckArguments has already cut off operators outside brackets, so a valid part has
        // shrunk to exactly "ok". Anything left beside it is a failure.
        if (open < 0) return part == u"ok" ? PartCheck{} : failWith({});
        qsizetype close = -1;
        // Goes down one level per round: it finds the bracket that closes the current call and
        // looks for another call before it. When there is none, the current call is the innermost.
        for (;;) {
            int depth = 0;
            close = -1;
            // Starts behind the "$(", so depth counts only brackets opened inside the call.
            // `close` stays -1 when the closing bracket is missing.
            for (qsizetype i = open + 2; i < part.size(); ++i) {
                if (!outside(i)) continue;
                if (part[i] == u'(') ++depth;
                if (part[i] == u')') {
                    if (depth == 0) {
                        close = i;
                        break;
                    }
                    --depth;
                }
            }
            const qsizetype inner = nextCall(open + 2, close < 0 ? part.size() : close);
            if (inner < 0) break;
            open = inner;
        }
        // Walks back from the "$(" to the operator, bracket or separator before the name. Blanks
        // outside quotes were removed by the caller, so they need not end the name.
        qsizetype nameStart = open;
        while (nameStart > 0 && !QStringView(u"(+-*/").contains(part[nameStart - 1]) &&
               part[nameStart - 1] != QChar(kArgumentSeparator))
            --nameStart;
        // Without a closing bracket the span runs to the end of the part, and checkCall then
        // reports the bracket as missing.
        const qsizetype end = close < 0 ? part.size() : close + 1;
        const PartCheck call = checkCall(part.mid(nameStart, end - nameStart), names);
        if (!call.ok) return call;
        part.replace(nameStart, end - nameStart, QStringLiteral("ok"));
    }
    return failWith(check_messages::scriptError());
}

// Key names as the Type command writes them; empty when the part is no key.
QString keyName(const QString& part, PartCheck& fault) {
    // Positions found in the lower-cased copy are used in the original below, so the copy must
    // have the same length.
    const QString lower = lowerSameLength(part);
    static const std::array<std::pair<QStringView, QStringView>, 4> first{
        {{u"x-", u"x -"}, {u"c-", u"c -"}, {u"win", u"Win"}, {u"ctrl", u"Ctrl"}}};
    for (const auto& [word, written] : first)
        if (lower == word) return written.toString();
    static const std::array<std::pair<QStringView, QStringView>, 5> second{
        {{u"alt", u"Alt"}, {u"shift", u"Shift"}, {u"space", u"Space"}, {u"up", u"Up"}, {u"down", u"Down"}}};
    for (const auto& [word, written] : second)
        if (lower == word) return written.toString();
    // Sought anywhere in the part, and only these four letters are rewritten. Most other names
    // must match the whole part.
    if (const qsizetype at = lower.indexOf(u"left"); at >= 0) return QString(part).replace(at, 4, QStringLiteral("Left"));
    static const std::array<std::pair<QStringView, QStringView>, 11> third{{{u"right", u"Right"},
                                                                           {u"home", u"Home"},
                                                                           {u"end", u"End"},
                                                                           {u"pgup", u"PgUp"},
                                                                           {u"pgdn", u"PgDn"},
                                                                           {u"enter", u"Enter"},
                                                                           {u"esc", u"Esc"},
                                                                           {u"tab", u"Tab"},
                                                                           {u"backspace", u"BackSpace"},
                                                                           {u"delete", u"Delete"},
                                                                           {u"prtscr", u"PrtScr"}}};
    for (const auto& [word, written] : third)
        if (lower == word) return written.toString();
    // Function keys F1 to F24, as the key sender knows them.
    if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == u'f' && allDigits(lower.mid(1)) && lower[1] != u'0') {
        // A leading 0 has been ruled out, so "f07" does not get here. "f25" does, fails the range,
        // falls through the remaining tests and ends as no key.
        const int number = lower.mid(1).toInt();
        if (number >= 1 && number <= 24) return QStringLiteral("F") + lower.mid(1);
    }
    if (const qsizetype at = lower.indexOf(u"numpad"); at >= 0) {
        // The last character must be a digit. Otherwise `fault` is set and the name is empty,
        // which looks the same as "no key" unless the caller checks `fault` first.
        if (!lower.back().isDigit()) {
            fault = failWith(QStringLiteral("No Number specified!"));
            return {};
        }
        return QString(part).replace(at, 6, QStringLiteral("NumPad"));
    }
    static const std::array<std::pair<QStringView, QStringView>, 4> last{
        {{u"insert", u"Insert"}, {u"numlock", u"NumLock"}, {u"capslock", u"CapsLock"}, {u"break", u"Break"}}};
    for (const auto& [word, written] : last)
        if (lower == word) return written.toString();
    return {};
}

// Expects upper case. Only TEXT1 to TEXT9 and COUNTER1 to COUNTER9 are taken as variables here;
// the declared names are not consulted.
bool isTypeValueWord(const QString& upper) {
    if (upper.size() == 5 && upper.startsWith(u"TEXT") && upper[4] >= u'1' && upper[4] <= u'9') return true;
    if (upper.size() == 8 && upper.startsWith(u"COUNTER") && upper[7] >= u'1' && upper[7] <= u'9') return true;
    static const std::array<QStringView, 6> words{u"LASTCOPY", u"THISPASTE", u"NEXTPASTE",
                                                  u"BUTTON",   u"QUOTE",     u"LINEBREAK"};
    for (QStringView w : words)
        if (upper == w) return true;
    return false;
}

// Looks at the neighbours of the part as well, so it gets the whole list. Parts before k have
// already been checked and carry their standard spelling.
PartCheck checkTypePart(QStringList& parts, qsizetype k) {
    QString& part = parts[k];
    PartCheck fault;
    const QString key = keyName(part, fault);
    if (!fault.ok) return fault;
    if (!key.isEmpty()) {
        part = key;
        return {};
    }
    if (isTypeValueWord(part.toUpper())) {
        const bool alone = parts.size() == 1;
        // A value may also stand in a repetition that ends in a counter. In "Text1*Counter2" the
        // last two parts are "*" and "Counter2", so both Text1 and Counter2 pass.
        const bool repeated = parts.size() >= 3 && parts.last().startsWith(u"counter", Qt::CaseInsensitive) &&
                              parts[parts.size() - 2] == u"*";
        if (alone || repeated) return {};
        return failWith(QStringLiteral("The Type command accepts quoted text or") + kCrLf +
                        QStringLiteral("a single text variable only!"));
    }
    // A single unquoted character is allowed after a key and "+", as the C in "Ctrl+C", or in
    // front of "*", as in "X*5". The comparison is case-sensitive and relies on "ctrl" having been
    // rewritten to "Ctrl" when its own turn came.
    if (part.size() == 1 && parts.size() >= 3) {
        if (k >= 2 && parts[k - 1] == u"+")
            return QStringView(u"WinCtrlAltShift").contains(parts[k - 2]) ? PartCheck{} : failWith({});
        if (k == 0 && parts[1] == u"*") return {};
    }
    // The count after "*" must be above 0. Digits too long for the conversion give 0 and are
    // refused too.
    if (k >= 1 && parts[k - 1] == u"*" && allDigits(part) && part.toLongLong() > 0) return {};
    return failWith(QStringLiteral("Text must be in quotes!"));
}

// Tries the rules in order and returns at the first that fits, so the special words come before
// arithmetic and the rules of single commands. The part must not be empty, which CheckArguments
// sees to.
PartCheck checkOperandPart(QStringList& parts, qsizetype k, const QString& command, const ScriptCheckState& names) {
    if (command == u"MOUSE") return {};
    QString& part = parts[k];
    const QString lower = lowerSameLength(part);
    // Entry 0 of CounterNames is accepted here although declaredName leaves it out. value(0) gives
    // an empty string when the list is empty, and that cannot equal a part that has text.
    if (!declaredName(part, names).isEmpty() || names.CounterNames.value(0).compare(part, Qt::CaseInsensitive) == 0)
        return {};
    // The longer word has to come first. If "UserInput" were tried first, "UserInput2" would leave
    // "2" behind it, which would be refused as an unquoted caption.
    for (QStringView input : {QStringView(u"UserInput2"), QStringView(u"UserInput")}) {
        if (!lower.startsWith(lowerSameLength(input))) continue;
        const QString rest = part.mid(input.size());
        if (!rest.isEmpty() && !quotedWhole(rest)) return failWith(QStringLiteral("Caption must be in quotes"));
        part = input.toString() + rest;
        return {};
    }
    static const std::array<std::pair<QStringView, QStringView>, 5> values{{{u"lastcopy", u"LastCopy"},
                                                                            {u"countofclips", u"CountOfClips"},
                                                                            {u"countofhistory", u"CountOfHistory"},
                                                                            {u"thispaste", u"ThisPaste"},
                                                                            {u"nextpaste", u"NextPaste"}}};
    for (const auto& [word, written] : values)
        if (lower == word) {
            part = written.toString();
            return {};
        }
    static const std::array<std::pair<QStringView, QStringView>, 3> inside{
        {{u"button", u"Button"}, {u"quote", u"Quote"}, {u"linebreak", u"LineBreak"}}};
    for (const auto& [word, written] : inside)
        if (const qsizetype at = lower.indexOf(word); at >= 0) {
            part.replace(at, word.size(), written.toString());
            return {};
        }
    // Arithmetic is recognised by what is left once the counter names are taken out:
    // "(Counter1+2)" becomes "(+2)", which has only allowed characters. The order of the
    // characters is not examined.
    QString rest = part.toUpper();
    for (qsizetype n = 1; n < names.CounterNames.size(); ++n) {
        const QString name = names.CounterNames[n].toUpper();
        if (!name.isEmpty()) rest.remove(name);
    }
    if (onlyCharsOf(rest, u"+-/*()1234567890-.")) return {};
    const bool only = parts.size() == 1;
    // The first letter is raised and the digits after it are kept. Text behind the digits is set
    // off by a blank, so "a12trim" becomes "A12", a blank and the ProperCase form of "trim", while
    // "a12" becomes just "A12".
    if ((command == u"PASTECLIP" || command == u"PASTECLIPSFROM") && only) {
        part[0] = part[0].toUpper();
        qsizetype i = 1;
        while (i < part.size() && part[i].isDigit()) ++i;
        if (i > 1 && i < part.size()) part = part.left(i) + u' ' + ProperCase(part.mid(i));
        return {};
    }
    if ((command == u"GOTO" || command == u"NAMEWINDOW") && only) return {};
    if (command == u"CLOSE") return {};
    static const std::array<QStringView, 8> windowCommands{u"MAXIMIZE", u"MAXIMISE", u"MINIMIZE", u"MINIMISE",
                                                           u"SETFOCUS", u"ACTIVATE", u"RESTORE",  u"PUTONTOP"};
    // These commands take a window name without quotes if it is already known, compared in any
    // case.
    for (QStringView w : windowCommands)
        if (command == w && only && names.WindowNames.contains(part, Qt::CaseInsensitive)) return {};
    // After a comparison, "contains" or "+", a text or variable was expected, so the likely causes
    // are listed. Elsewhere the failure has no message, and CheckArguments chooses one.
    if (k >= 1) {
        static const std::array<QStringView, 6> before{u"=", u"<>", u"<=", u">=", u"contains", u"+"};
        for (QStringView b : before)
            if (parts[k - 1].compare(b, Qt::CaseInsensitive) == 0)
                return failWith(QStringLiteral("Unrecognized variable or...") + kCrLf +
                                QStringLiteral("Text not in quotes or...") + kCrLf +
                                QStringLiteral("Quotes within quotes"));
    }
    return failWith({});
}

// The length of the operator at i, with its stored form; 0 when none.
qsizetype operatorAt(QStringView text, qsizetype i, qsizetype cutStart, bool allLower, QString& stored) {
    // Longer operators are tried before shorter ones, or "<=" would be cut into "<" and "=". The
    // words are matched without blanks around them, because SpaceArguments calls this on text
    // whose blanks have been squeezed out.
    const QString three = lowerSameLength(text.mid(i, 3));
    if (three == u"and" || three == u"xor" || three == u"eqv") {
        stored = three;
        return 3;
    }
    const QStringView two = text.mid(i, 2);
    // The reversed spellings "=>" and "=<" are stored as ">=" and "<=". Both have length 2, so the
    // caller's step over the source is the same.
    static const std::array<std::pair<QStringView, QStringView>, 5> pairs{
        {{u"<>", u"<>"}, {u"<=", u"<="}, {u">=", u">="}, {u"=>", u">="}, {u"=<", u"<="}}};
    for (const auto& [op, form] : pairs)
        if (two == op) {
            stored = form.toString();
            return 2;
        }
    if (two.compare(u"or", Qt::CaseInsensitive) == 0) {
        // "or" also occurs inside words: in "CountOfHistory" the four letters before it are
        // "hist", and the word stays whole. Fewer than four characters before i cannot form such a
        // word.
        const QStringView before = i >= 4 ? text.mid(i - 4, 4) : QStringView();
        const bool hist = before.compare(u"hist", Qt::CaseInsensitive) == 0;
        const bool rest = allLower ? before.compare(u"rest", Qt::CaseInsensitive) == 0 : before == u"rest";
        if (!hist && !rest) {
            stored = QStringLiteral("or");
            return 2;
        }
    }
    const QChar c = text[i];
    if (QStringView(u"=<>+*/\\").contains(c)) {
        stored = c == u'\\' ? QStringLiteral("/") : QString(c);
        return 1;
    }
    // At the start of a piece "-" is a sign and is no operator, so the caller has to keep cutStart
    // at the first character of the current operand.
    if (c == u'-' && i != cutStart) {
        // "Ctrl+C-" and "Ctrl+X-": the "-" belongs to the key.
        const QString sofar = lowerSameLength(text.mid(0, i + 1));
        QString squeezed = sofar;
        squeezed.remove(u' ');
        if (squeezed == u"ctrl+c-" || squeezed == u"ctrl+x-") return 0;
        stored = QStringLiteral("-");
        return 1;
    }
    return 0;
}

}  // namespace

// Balances the brackets first, then cuts, then checks part by part, and joins what is left with
// single blanks. `command` is compared with upper-case names, so it has to come in upper case.
ArgumentCheck CheckArguments(const QString& argument, const QString& command, const ScriptCheckState& names) {
    ArgumentCheck result;
    const QString text = argument.trimmed();
    result.Text = argument;
    if (text.isEmpty()) {
        result.Text.clear();
        return result;
    }
    // Puts back the untouched argument, since some parts may already have been rewritten when a
    // later one fails.
    auto fail = [&](const QString& message) {
        result.Ok = false;
        result.Message = message;
        result.Text = argument;
        return result;
    };
    {
        int sum = 0;
        bool quoted = false;
        for (QChar c : text) {
            if (c == u'"') quoted = !quoted;
            if (quoted) continue;
            if (c == u'(') ++sum;
            // Stopping below zero keeps the sum at -1, so ")(" is refused although it has as many
            // opening as closing brackets.
            if (c == u')' && --sum < 0) break;
        }
        if (sum != 0) return fail(QStringLiteral("Bad () combination!"));
    }
    // The parts: operands and operators; bracket groups and quoted texts stay whole.
    QStringList parts;
    {
        const std::vector<Zone> zones = scriptZones(text);
        qsizetype start = 0;
        int depth = 0;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            if (zones[std::size_t(i)] != Zone::Code) {
                ++i;
                continue;
            }
            if (c == u'(') ++depth;
            if (c == u')') --depth;
            QString stored;
            // Inside brackets no operator is looked for, so in "a>=(2+3)" only ">=" cuts, and
            // "(2+3)" stays one part.
            const qsizetype length = depth == 0 ? operatorAt(text, i, start, false, stored) : 0;
            if (length == 0) {
                ++i;
                continue;
            }
            // Operand and operator are always added as a pair, even when the operand is empty,
            // which keeps operators at odd places. The blanks after an operator are skipped, so in
            // "5 * -2" the "-" stands at the new start and is read as a sign.
            parts << text.mid(start, i - start) << stored;
            i += length;
            while (i < text.size() && text[i] == u' ') ++i;
            start = i;
            depth = 0;
        }
        parts << text.mid(start);
    }
    for (QString& part : parts) part = part.trimmed();
    // "Then" is part of the If line, not of its last operand. For "x" Then, the last part is not
    // quoted as a whole, so the word is cut off and "x" remains. A quoted "then" stays. The
    // returned text no longer has the word.
    if (command == u"IF" && !parts.isEmpty() && !quotedWhole(parts.last()) &&
        parts.last().endsWith(u"then", Qt::CaseInsensitive)) {
        parts.last().chop(4);
        parts.last() = parts.last().trimmed();
    }
    for (qsizetype k = 0; k < parts.size(); ++k) {
        QString& part = parts[k];
        // Empty parts are dropped when the text is joined. An operator is passed over only at an
        // odd place; at an even place it is treated as an operand.
        if (part.isEmpty() || ((k % 2) == 1 && isOperator(part))) continue;
        if (part.startsWith(u'"') && part.endsWith(u'"') && part.size() >= 2) {
            if (part.mid(1, part.size() - 2).contains(u'"')) return fail(check_messages::quotesWithinQuotes());
            continue;
        }
        RemoveBlanksOutsideQuotes(part);
        // Starts as passed, so the branch for a lone "p" after LATESTFIRST or LATESTLAST needs no
        // body.
        PartCheck check;
        if (part.contains(u"$(")) {
            // The part is passed by value, so the "ok" replacements stay in that copy and the call
            // is returned as the user wrote it, without its blanks outside quotes.
            check = checkFunctionExpression(part, names);
        } else if (command == u"LOOP" && k == 0 && part.compare(u"pause", Qt::CaseInsensitive) == 0) {
            part = QStringLiteral("Pause");
        } else if ((command == u"LATESTFIRST" || command == u"LATESTLAST") && parts.size() == 1 &&
                   part.compare(u"p", Qt::CaseInsensitive) == 0) {
        } else if (command == u"TYPE" || command == u"[KEY]") {
            check = checkTypePart(parts, k);
        } else {
            check = checkOperandPart(parts, k, command, names);
        }
        if (check.ok) continue;
        if (!check.message.isEmpty()) return fail(check.message);
        // TEXT and TEXT1 to TEXT9 get the message about text variables when the failed check gave
        // none.
        const bool textCommand = command == u"TEXT" || (command.size() == 5 && command.startsWith(u"TEXT") &&
                                                         command[4] >= u'1' && command[4] <= u'9');
        return fail(textCommand ? check_messages::textVariables() : QStringLiteral("Error on this line!"));
    }
    // One blank goes between parts, whatever the source had: "a>=5" and "a  >= 5" both come back
    // as "a >= 5".
    QStringList written;
    for (const QString& part : parts)
        if (!part.isEmpty()) written << part;
    result.Text = written.join(u' ');
    return result;
}

// Keeps the indent of each line and one blank after its first word, and removes all later blanks
// outside quotes, so "  If  a = 5" becomes "  If a=5". Line ends and remarks are carried over
// unchanged.
void SqueezeArgumentBlanks(QString& text) {
    QStringList lines;
    qsizetype start = 0;
    // Each piece keeps its own CR LF, and the last one has none, so joining them with nothing
    // between gives the same lines again.
    for (qsizetype i = text.indexOf(u"\r\n"); i >= 0; i = text.indexOf(u"\r\n", i + 2)) {
        lines << text.mid(start, i + 2 - start);
        start = i + 2;
    }
    lines << text.mid(start);
    for (QString& line : lines) {
        QString ending;
        if (line.endsWith(u"\r\n")) {
            line.chop(2);
            ending = QStringLiteral("\r\n");
        }
        qsizetype remark = FindRemarkStart(line);
        QString tail;
        // The position is used as counting from 1, with 0 for no remark. The blanks in front of a
        // remark go with it into the tail, so its distance from the code is preserved.
        if (remark > 0) {
            qsizetype cut = remark - 1;
            while (cut > 0 && line[cut - 1] == u' ') --cut;
            tail = line.mid(cut);
            line.truncate(cut);
        }
        QString out;
        // Quotes are counted anew on each line, so an open quote does not reach into the next one.
        bool quoted = false;
        bool seenWord = false;
        bool keptBlank = false;
        for (QChar c : line) {
            if (c == u'"') quoted = !quoted;
            if (c == u' ' && !quoted) {
                if (!seenWord) {
                    out += c;
                    continue;
                }
                // The first blank after a word separates the command from its argument. From then
                // on blanks are dropped, even those between later words.
                if (keptBlank) continue;
                keptBlank = true;
                out += c;
                continue;
            }
            if (c != u' ') seenWord = true;
            out += c;
        }
        line = out + tail + ending;
    }
    text = lines.join(QString());
}

QString SpaceArguments(const QString& source) {
    QString text = source;
    SqueezeArgumentBlanks(text);
    // Must follow the squeezing, because the zones are looked up by position in the squeezed text.
    const std::vector<Zone> zones = scriptZones(text);
    QStringList parts;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        if (zones[std::size_t(i)] != Zone::Code || IsInRemark(text, i)) {
            ++i;
            continue;
        }
        QString stored;
        qsizetype length = operatorAt(text, i, start, true, stored);
        // A comma counts as an operator here only, so it too gets a blank on both sides.
        if (length == 0 && text[i] == u',') {
            stored = QStringLiteral(",");
            length = 1;
        }
        // A "-" at the start or right after an operator is a sign.
        if (length == 1 && text[i] == u'-' && QStringView(text).mid(start, i - start).trimmed().isEmpty() &&
            (parts.isEmpty() || isOperator(parts.last()) || parts.last() == u","))
            length = 0;
        if (length > 0) {
            // The source's own spelling is kept, apart from the backslash, which becomes "/". "=>"
            // therefore stays as typed here, while CheckArguments turns it into ">=".
            stored = text[i] == u'\\' ? QStringLiteral("/") : text.mid(i, length);
            parts << text.mid(start, i - start) << stored;
            i += length;
            start = i;
            continue;
        }
        // A bracket right after a digit means multiplication, so "2(a+b)" becomes "2 * (a + b)".
        // Function calls are not affected, since a "$" stands before their bracket. The bracket
        // itself stays at the start of the next piece.
        if (text[i] == u'(' && i > 0 && text[i - 1].isDigit() && zones[std::size_t(i - 1)] == Zone::Code) {
            parts << text.mid(start, i - start) << QStringLiteral("*");
            start = i;
        }
        ++i;
    }
    parts << text.mid(start);
    // Empty pieces are dropped, so an operator next to a sign or another operator does not leave
    // two blanks. "If a and b" is squeezed to "If aandb", cut at "and", and joined here to the
    // same words with single blanks.
    QStringList kept;
    for (QString& part : parts) {
        part = part.trimmed();
        if (!part.isEmpty()) kept << part;
    }
    return kept.join(u' ').trimmed();
}

}  // namespace ovanta::script
