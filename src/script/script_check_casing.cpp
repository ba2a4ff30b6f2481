/*
 * Maps each character of a script to code, quoted text or remark, then uses that map to tidy the
 * spelling of keywords and names. CaseCommandWords works on the first word of a line,
 * CompleteFunctionNames adds the `$` before a function's bracket, and CaseScriptWords recases
 * names, functions and values. The first two edit a CheckBuffer, may lengthen its text and move
 * its caret; the last returns a new string of unchanged length. CaseScriptWords looks for
 * functions in their `$(` form, so a bare `len(` gets its casing there only after
 * CompleteFunctionNames has run.
 */
#include <QChar>

#include <array>

#include "script/script_check_zones.h"
#include "script/script_checker.h"
#include "script/script_preparation.h"
#include "script/script_text.h"

namespace ovanta::script {

namespace {

bool isLineBreak(QChar c) { return c == u'\r' || c == u'\n'; }

// Returns a view into `text`, not a copy, which lets tidyZones work out the word's offset by
// pointer subtraction. Only spaces are skipped, so an empty line gives an empty word rather than
// the first word of the next line.
QStringView firstWordAt(QStringView text, qsizetype start) {
    qsizetype i = start;
    while (i < text.size() && text[i] == u' ') ++i;
    qsizetype end = i;
    while (end < text.size() && text[end] != u' ' && !isLineBreak(text[end])) ++end;
    return text.mid(i, end - i);
}

// The line that begins at `start` as the runner prepares it: no remark, no blanks outside
// quotes, argument commas marked.
QString preparedLineAt(QStringView text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && !isLineBreak(text[end])) ++end;
    QString line = text.mid(start, end - start).toString();
    // The position is used as counting from 1, with 0 for no remark: a result of 5 keeps the first
    // four characters.
    if (const qsizetype remark = FindRemarkStart(line); remark > 0) line.truncate(remark - 1);
    RemoveBlanksOutsideQuotes(line);
    MarkArgumentCommas(line);
    return line;
}

bool commandTakesRawText(QStringView word) {
    const QString upper = word.toString().toUpper();
    return upper == u"OPEN" || upper == u"OPEN2" || upper == u"TYPE" || upper == u"[KEY]";
}

}  // namespace

QString lowerSameLength(QStringView text) { return LowerCaseSameLength(text.toString()); }

// Gives one zone per character, so an index into the text is also an index into the result. Quotes
// are toggled, so a doubled quote inside a literal closes and reopens it and both marks stay
// Quoted. A literal runs on over line breaks until its closing quote, while a remark ends with its
// line.
std::vector<Zone> scriptZones(QStringView text) {
    std::vector<Zone> zones(std::size_t(text.size()), Zone::Code);
    bool quoted = false;
    bool remark = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (remark) {
            // The break itself falls through to the tests below and stays Code, as a remark can
            // only begin outside quotes.
            if (isLineBreak(c)) {
                remark = false;
            } else {
                zones[std::size_t(i)] = Zone::Remark;
                continue;
            }
        }
        if (c == u'"') {
            zones[std::size_t(i)] = Zone::Quoted;
            quoted = !quoted;
        } else if (quoted) {
            zones[std::size_t(i)] = Zone::Quoted;
        } else if (c == u'\'') {
            remark = true;
            zones[std::size_t(i)] = Zone::Remark;
        }
    }
    return zones;
}

// Extends scriptZones: what follows a raw-text command on its line also counts as Quoted. In `Type
// this and that` the word `and` is therefore not recased, although no quotes surround it. Remarks
// keep their own zone.
std::vector<Zone> tidyZones(QStringView text) {
    std::vector<Zone> zones = scriptZones(text);
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0) lineEnd = text.size();
        // A line break marked Quoted means the literal is still open, so the first word of this
        // line is text and not a command. The loop below stops short of `\n`, which keeps this
        // test valid for the next line.
        const bool inLiteral = lineStart > 0 && zones[std::size_t(lineStart - 1)] == Zone::Quoted;
        if (!inLiteral) {
            const QStringView word = firstWordAt(text, lineStart);
            if (!word.isEmpty() && commandTakesRawText(word)) {
                const qsizetype from = word.data() - text.data() + word.size();
                for (qsizetype i = from; i < lineEnd; ++i)
                    if (zones[std::size_t(i)] == Zone::Code && text[i] != u'\r') zones[std::size_t(i)] = Zone::Quoted;
            }
        }
        lineStart = lineEnd + 1;
    }
    return zones;
}

// The word must end in the colon: `start:` is a label line, `start :` is not. Blanks before the
// word are allowed.
bool isLabelLineAt(QStringView text, qsizetype lineStart) {
    const QStringView word = firstWordAt(text, lineStart);
    return word.endsWith(u':');
}

bool IsInRemark(QStringView text, qsizetype position) {
    // A position past the end is pulled back to the last character; with empty text the loop
    // starts at -1 and the answer is false.
    for (qsizetype i = qMin(position, text.size() - 1); i >= 0; --i) {
        if (text[i] == u'\r' || text[i] == u'\n') return false;
        if (text[i] == u'\'') return true;
    }
    return false;
}

// ---- The command-word casing pass ----

namespace {

// Says where a blank must follow a command word. AfterDigit leaves one character between word and
// blank, so `menu1x` becomes `Menu1 x`. AfterUnless holds the blank back when the next character
// may continue a longer command, as the `c` after `paste` does in `pasteclip`.
enum class BlankRule { After, AfterDigit, AfterUnless, None };

// `word` must be in lower case, since it is compared with lowered text, and `written` must have
// the same length, since the place of the blank is counted from the length of `word`.
struct CommandWord {
    const char16_t* word;
    const char16_t* written;
    BlankRule rule;
    char16_t unless = 0;
};

// A word that begins another must stand before it: `paste`, `pasteclip`, `pasteclipsfrom`. Each
// later match overwrites the casing left by the shorter one, and the `unless` characters keep the
// word unbroken until then.
constexpr std::array<CommandWord, 48> kCommandWords{{
    {u"goto", u"GoTo", BlankRule::After},
    {u"textvar", u"TextVar", BlankRule::None},
    {u"numvar", u"NumVar", BlankRule::None},
    {u"debug", u"Debug", BlankRule::None},
    {u"menu", u"Menu", BlankRule::AfterDigit},
    {u"putofftop", u"PutOffTop", BlankRule::After},
    {u"putontop", u"PutOnTop", BlankRule::After},
    {u"message", u"Message", BlankRule::AfterDigit},
    {u"endminimized", u"EndMinimized", BlankRule::None},
    {u"pause", u"Pause", BlankRule::None},
    {u"restore", u"Restore", BlankRule::After},
    {u"minimise", u"Minimise", BlankRule::After},
    {u"minimize", u"Minimize", BlankRule::After},
    {u"close", u"Close", BlankRule::After},
    {u"setfocus", u"SetFocus", BlankRule::After},
    {u"activate", u"Activate", BlankRule::After},
    {u"namewindow", u"NameWindow", BlankRule::After},
    {u"loop", u"Loop", BlankRule::After},
    {u"endloop", u"EndLoop", BlankRule::None},
    {u"wait", u"Wait", BlankRule::After},
    {u"type", u"Type", BlankRule::After},
    {u"open", u"Open", BlankRule::AfterUnless, u'2'},
    {u"open2", u"Open2", BlankRule::After},
    {u"paste", u"Paste", BlankRule::AfterUnless, u'c'},
    {u"soundoff", u"SoundOff", BlankRule::None},
    {u"clearclips", u"ClearClips", BlankRule::None},
    {u"clearhistory", u"ClearHistory", BlankRule::None},
    {u"latestfirst", u"LatestFirst", BlankRule::None},
    {u"latestlast", u"LatestLast", BlankRule::None},
    {u"pasteclip", u"PasteClip", BlankRule::AfterUnless, u's'},
    {u"pasteclipsfrom", u"PasteClipsFrom", BlankRule::After},
    {u"startmenu", u"StartMenu", BlankRule::None},
    {u"graphicoption", u"GraphicOption", BlankRule::After},
    {u"graphicsoption", u"GraphicsOption", BlankRule::After},
    {u"mouse", u"Mouse", BlankRule::After},
    {u"click", u"Click", BlankRule::None},
    {u"leftclick", u"LeftClick", BlankRule::None},
    {u"rightclick", u"RightClick", BlankRule::None},
    {u"maximise", u"Maximise", BlankRule::After},
    {u"maximize", u"Maximize", BlankRule::After},
    {u"if", u"If", BlankRule::After},
    {u"else", u"Else", BlankRule::None},
    {u"endif", u"EndIf", BlankRule::None},
    {u"makeclip", u"MakeClip", BlankRule::After},
    {u"exitloop", u"ExitLoop", BlankRule::None},
    {u"skiploop", u"SkipLoop", BlankRule::None},
    {u"exitscript", u"ExitScript", BlankRule::None},
    {u"getclip", u"GetClip", BlankRule::None},
}};

void insertBlank(CheckBuffer& buffer, qsizetype at) {
    buffer.text.insert(at, u' ');
    // A caret exactly at the insertion point also moves, so it ends up behind the new blank.
    if (buffer.caret >= at) ++buffer.caret;
}

// Recases the command word that begins at `at`; the words of the table meet it in order, so a
// shorter word met first is put right by the longer word's own turn.
void caseWordAt(CheckBuffer& buffer, qsizetype at) {
    for (const CommandWord& entry : kCommandWords) {
        const QStringView word(entry.word);
        QString& text = buffer.text;
        if (at + word.size() > text.size()) continue;
        if (lowerSameLength(QStringView(text).mid(at, word.size())) != word) continue;
        text.replace(at, word.size(), QStringView(entry.written).toString());
        const qsizetype q = at + word.size();
        auto blankAt = [&](qsizetype p, char16_t unless) {
            // With AfterDigit the place can lie one past the end when the word closes the text. A
            // place equal to the size is valid and appends the blank.
            if (p > text.size()) return;
            if (p < text.size() && (text[p] == u' ' || (unless != 0 && text[p].toLower() == QChar(unless)))) return;
            insertBlank(buffer, p);
        };
        switch (entry.rule) {
            case BlankRule::After: blankAt(q, 0); break;
            case BlankRule::AfterDigit: blankAt(q + 1, 0); break;
            case BlankRule::AfterUnless: blankAt(q, entry.unless); break;
            case BlankRule::None: break;
        }
    }
}

}  // namespace

void CaseCommandWords(CheckBuffer& buffer) {
    // From the last line up: a blank inserted in one line leaves the lines above it as they were.
    const std::vector<Zone> zones = scriptZones(buffer.text);
    std::vector<qsizetype> starts{0};
    // A break inside a literal starts no new line here, so literal text is never taken for a
    // command.
    for (qsizetype i = buffer.text.indexOf(u'\n'); i >= 0; i = buffer.text.indexOf(u'\n', i + 1))
        if (zones[std::size_t(i)] != Zone::Quoted) starts.push_back(i + 1);
    // An assignment to a declared name keeps its name whole, whatever keyword it begins with.
    QStringList prepared;
    for (const qsizetype start : starts) prepared.append(preparedLineAt(buffer.text, start));
    const VariableNames names = DeclaredNames(prepared);
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        // Command words are matched without looking for a word end, so a label `closed:` would
        // otherwise turn into `Close d:`.
        if (isLabelLineAt(buffer.text, *it) ||
            IsAssignmentLine(preparedLineAt(buffer.text, *it), names.Counters, names.Texts))
            continue;
        qsizetype at = *it;
        while (at < buffer.text.size() && buffer.text[at] == u' ') ++at;
        caseWordAt(buffer, at);
    }
}

// ---- The function-name completion pass ----

void CompleteFunctionNames(CheckBuffer& buffer) {
    static const std::array<QStringView, 15> names{u"decode(", u"encode(", u"gettext(", u"len(", u"ltrim(",
                                                   u"rtrim(",  u"cr(",     u"left(",    u"right(", u"ucase(",
                                                   u"lcase(",  u"chr(",    u"asc(",     u"in(",    u"mid("};
    // The text, its lowered copy and the zones must stay index for index alike, which is why every
    // `$` goes into all three.
    QString lower = lowerSameLength(buffer.text);
    std::vector<Zone> zones = tidyZones(buffer.text);
    int inserted = 0;
    for (const QStringView name : names) {
        for (qsizetype at = lower.indexOf(name); at >= 0; at = lower.indexOf(name, at + 1)) {
            if (zones[std::size_t(at)] != Zone::Code) continue;
            // This is the index of the bracket: `len(` found at 10 gives 13, and the result reads
            // `len$(`. The completed form no longer contains `len(`, so a second run adds nothing
            // to it.
            const qsizetype dollar = at + name.size() - 1;
            buffer.text.insert(dollar, u'$');
            lower.insert(dollar, u'$');
            zones.insert(zones.begin() + dollar, Zone::Code);
            ++inserted;
        }
    }
    buffer.caret += inserted;
}

// ---- The final casing pass ----

namespace {

// Searches a lowered copy and a zone map taken at construction while writing into the caller's
// string. Neither is refreshed, so each write must keep the length of the text, and the string
// must outlive the writer.
class WordWriter {
public:
    explicit WordWriter(QString& text) : text_(text), lower_(lowerSameLength(text)), zones_(tidyZones(text)) {}

    bool free(qsizetype at) const { return at >= 0 && at < text_.size() && zones_[std::size_t(at)] == Zone::Code; }

    // Writes `written` over every free occurrence of `lowerWord` (`span` characters of it).
    void writeAll(QStringView lowerWord, QStringView written) {
        if (lowerWord.isEmpty()) return;
        for (qsizetype at = lower_.indexOf(lowerWord); at >= 0; at = lower_.indexOf(lowerWord, at + 1)) {
            if (!free(at)) continue;
            // `written` may be shorter than the word searched for, but not longer. For `ltrim$(`
            // only five characters are written and `$(` stays as it is.
            for (qsizetype k = 0; k < written.size(); ++k) text_[at + k] = written[k];
        }
    }
    const QString& lower() const { return lower_; }
    QString& text() { return text_; }

private:
    QString& text_;
    const QString lower_;
    const std::vector<Zone> zones_;
};

QString commandOfLineAt(QStringView text, qsizetype position) {
    // On the first line no break is found, and -1 + 1 gives the start of the text.
    const qsizetype start = text.lastIndexOf(u'\n', position - 1) + 1;
    return firstWordAt(text, start).toString().toUpper();
}

}  // namespace

QString CaseScriptWords(const QString& source, const QStringList& counterNames, const QStringList& textNames) {
    QString text = source;
    WordWriter w(text);
    const QString& lower = w.lower();
    // The header reads "[[Script]]".
    if (lower.startsWith(u"[[script]]")) text.replace(2, 6, QStringLiteral("Script"));
    // Entry 0 of each list is passed over; names count from 1.
    for (const QStringList* names : {&counterNames, &textNames})
        for (qsizetype k = 1; k < names->size(); ++k) w.writeAll(lowerSameLength(names->at(k)), names->at(k));
    // A colon right before the line end marks a label, whose line gets a capital first character.
    for (qsizetype at = lower.indexOf(u":\r"); at >= 0; at = lower.indexOf(u":\r", at + 1)) {
        if (!w.free(at)) continue;
        const qsizetype start = text.lastIndexOf(u'\n', at) + 1;
        if (w.free(start)) text[start] = text[start].toUpper();
    }
    // A lone `p` at the line end is an option of just these three commands; elsewhere it keeps its
    // case.
    for (qsizetype at = lower.indexOf(u" p\r"); at >= 0; at = lower.indexOf(u" p\r", at + 1)) {
        const QString command = commandOfLineAt(text, at);
        if (w.free(at + 1) && (command == u"LATESTFIRST" || command == u"LATESTLAST" || command == u"PASTECLIP"))
            text[at + 1] = u'P';
    }
    for (qsizetype at = lower.indexOf(u"gettext$("); at >= 0; at = lower.indexOf(u"gettext$(", at + 1)) {
        if (!w.free(at)) continue;
        text.replace(at, 7, QStringLiteral("GetText"));
        // Seven letters plus `$(` put the first character of the argument at offset 9:
        // `gettext$(a` becomes `GetText$(A`.
        if (w.free(at + 9)) text[at + 9] = text[at + 9].toUpper();
    }
    // The blank in ` or` keeps the search from hitting the end of `for` or `xor`.
    static const std::array<std::pair<QStringView, QStringView>, 19> functions{{
        {u"ltrim$(", u"LTrim"},   {u"rtrim$(", u"RTrim"},   {u"eqv", u"Eqv"},         {u"xor", u"Xor"},
        {u" or", u" Or"},         {u"and", u"And"},         {u"cr$(", u"Cr"},         {u"chr$(", u"Chr"},
        {u"in$(", u"In"},         {u"asc$(", u"Asc"},       {u"left$(", u"Left"},     {u"encode$(", u"Encode"},
        {u"decode$(", u"Decode"}, {u"right$(", u"Right"},   {u"pcase$(", u"PCase"},   {u"ucase$(", u"UCase"},
        {u"lcase$(", u"LCase"},   {u"mid$(", u"Mid"},       {u"len$(", u"Len"},
    }};
    for (const auto& [word, written] : functions) w.writeAll(word, written);
    static const std::array<std::pair<QStringView, QStringView>, 8> values{{
        {u"lastcopy", u"LastCopy"},
        {u"thispaste", u"ThisPaste"},
        {u"nextpaste", u"NextPaste"},
        {u"captureonoff", u"CaptureOnOff"},
        {u"countofclips", u"CountOfClips"},
        {u"quote", u"Quote"},
        {u"linebreak", u"LineBreak"},
        {u"countofhistory", u"CountOfHistory"},
    }};
    for (const auto& [word, written] : values) w.writeAll(word, written);
    // The digit only serves the search and is not rewritten. `text12` is covered too, through
    // `text1`, while `text0` is left alone.
    for (char16_t digit = u'1'; digit <= u'9'; ++digit) {
        w.writeAll(QStringLiteral("text") + QChar(digit), QStringLiteral("Text"));
        w.writeAll(QStringLiteral("counter") + QChar(digit), QStringLiteral("Counter"));
    }
    return text;
}

}  // namespace ovanta::script
