/*
 * Checks a script held in a CheckBuffer line by line and tidies it in place, stopping at the first
 * fault it reports. CheckScript resets the shared state s_ and starts CheckWholeScript, which
 * splits the text and hands the command lines to CheckScriptLine. A line check answers through s_:
 * Message with LineFault for a fault, Recheck when ReplaceLineText has changed the buffer. A
 * recheck starts a new cycle over the freshly split text, taking up the lines above the change
 * from snapshots. Positions in s_ are offsets into the buffer's text, so they hold only while
 * LineStart and LineEnd keep step with its edits.
 */
#include "script/script_checker.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/formats/text_helpers.h"
#include "script/proper_case.h"
#include "script/script_check_zones.h"
#include "script/script_preparation.h"
#include "script/script_text.h"

namespace ovanta::script {

using core::trimBlanks;

namespace {

// Script lines end with these two characters, which is why the offsets below step by a line's
// length plus 2.
const QString kCrLf = QStringLiteral("\r\n");

QString lines(std::initializer_list<QStringView> pieces) {
    QStringList out;
    for (QStringView p : pieces) out << p.toString();
    return out.join(kCrLf);
}

// Works on its own copy, so the caller's text stays as it is. "Loop Counter 3" becomes
// "LOOPCOUNTER3"; blanks inside quotes stay, but the quoted letters are raised too.
QString squeezedUpper(QString text) {
    RemoveBlanksOutsideQuotes(text);
    return text.toUpper();
}

// An empty text passes, so the Mouse check asks for the comma separately.
bool onlyMouseChars(QStringView text) {
    for (QChar c : text)
        if (!c.isDigit() && c != u',' && c != u'-') return false;
    return true;
}

// The length test lets exactly one digit follow the head: "TEXT7" fits the range 1 to 9, "TEXT10"
// and "TEXT" do not. Case counts, so the caller brings the text into the case of the head first.
bool isDigitWord(QStringView text, QStringView head, QChar from, QChar to) {
    return text.size() == head.size() + 1 && text.startsWith(head) && text.back() >= from && text.back() <= to;
}

// The names of the language that a variable may not take: the evaluator would find them
// inside its own words.
const std::array<QStringView, 52> kReservedWords{
    u"message1", u"message2",   u"message3",    u"message4",     u"wait",       u"type",         u"exitscript",
    u"goto",     u"menu1",      u"menu2",       u"menu3",        u"menu4",      u"captureonoff", u"clearclips",
    u"clearhistory", u"graphicoption", u"getclip", u"paste",     u"pasteclip",  u"pasteclipsfrom", u"makeclip",
    u"mouse",    u"click",      u"rightclick",  u"loop",         u"endloop",    u"exitloop",     u"skiploop",
    u"startmenu", u"open",      u"open2",       u"debug",        u"if",         u"else",         u"endif",
    u"namewindow", u"minimize", u"maximize",    u"restore",      u"activate",   u"close",        u"putontop",
    u"putofftop", u"lastcopy",  u"thispaste",   u"nextpaste",    u"userinput",  u"userinput2",   u"countofclips",
    u"countofhistory", u"button", u"quote"};

// Words the evaluator replaces inside expressions: a name found inside one of them would be
// replaced there too.
const std::array<QStringView, 30> kBuiltInWords{
    u"mid$",   u"in$",      u"left$",     u"right$",    u"encode$",   u"decode$",  u"ucase$",
    u"lcase$", u"pcase$",   u"ltrim$",    u"rtrim$",    u"asc$",      u"chr$",     u"len$",
    u"gettext$", u"cr$",    u"lastcopy",  u"thispaste", u"nextpaste", u"countofclips", u"countofhistory",
    u"quote",  u"linebreak", u"button",   u"userinput2", u"captureonoff", u"and", u"or", u"xor", u"eqv"};

}  // namespace

namespace check_messages {
// Stands for a check that cannot go on: ReplaceLineText did not find its text inside the line, or
// the rewrites went past the cycle limit.
QString scriptError() { return QStringLiteral("Script error!"); }
QString missingQuote() { return QStringLiteral("Missing  quote mark!"); }
QString noOptions() {
    return lines({u"There are no options to this command !", u"", u"To leave a remark, start it with '", u"",
                  u"For Example...", u"", u"ClearClips  ' Empties the yellow area"});
}
QString ifExamples() {
    return lines({u"Examples of If command...", u"", u"If Counter1 = 5", u"If Counter1 = Counter2",
                  u"If Counter2 < Counter1", u"If LastCopy = \"\""});
}
QString counterText() {
    return lines({u"The Counter command is the word Counter followed by the number of the counter to change. 1 to 9",
                  u"", u"Examples of the Counter command...", u"", u"Counter1 = 5", u"Counter2 = CountOfClips",
                  u"Counter3 = CountOfHistory", u"Counter4 = Counter1 + Counter2", u"",
                  u"Counters are whole numbers only."});
}
QString mouseExamples() {
    return lines({u"Examples of the Mouse command...", u"", u"Mouse 300,145 S", u"Mouse 300,145 W", u"",
                  u"These position the mouse pointer 300 pixels right and 145 pixels down from the origin.", u"",
                  u"If \"S\" is specified, the origin is the top left corner of the screen or main monitor.", u"",
                  u"If \"W\" is specified, the origin is the top left corner of the active window.", u"",
                  u"To find the coordinates you need, type Ctrl + M (or choose Capture Mouse Position from the Edit "
                  u"menu) and follow the instructions."}) +
           kCrLf + kCrLf + kCrLf + kCrLf;
}
// Shown for a bad loop count, except in an EditorChecking pass, where CheckScriptLine drops it and
// counts the loop as open.
QString loopText() {
    return lines({u"Loop command must be either..", u"", u"The number of iterations. For example...", u"", u"Loop 6",
                  u"or", u"Loop Counter", u"or", u"Loop CountOfClips", u"or", u"Loop CountOfHistory", u"", u"",
                  u"If no loop count is specified, there must be an ExitLoop, ExitScript, Pause or Message somewhere "
                  u"before EndLoop.",
                  u""});
}
QString typeExamples() {
    return lines({u"Examples of Type command....", u"", u"Type Hello", u"Type \"Hello, how are you?\"",
                  u"Type Alt + e", u"Type Shift + Ctrl + p", u"Type down * 5", u"Type Shift + End"});
}
QString openText() {
    return lines({u"Enter something to open. It can be..", u"", u"A file", u"A folder", u"A program", u"A web site",
                  u"An email address", u"A phone number"});
}
QString quotesWithinQuotes() {
    return lines({u"Quotes within quotes are not allowed", u"Use the Quote constant instead.", u"",
                  u"For \"One \"Two\" Three\"", u"", u"Use...", u"",
                  u"\"One \" + Quote + \"Two\" + Quote + \" Three\""});
}
QString textVariables() {
    return lines({u"There are 9 text variables, Text1 to Text9", u"", u"Example use....",
                  u"Text1 = \"Address Line One\"", u"Text7 = LastCopy", u"Text8 = Text1 + \" \" + Text2"});
}
}  // namespace check_messages

// ---- Small line helpers ----

qsizetype FindRemarkStart(QStringView text) {
    // The result is a position counted from 1, so that 0 can mean "no remark"; callers subtract 1
    // to get the index. In "Wait 2 'x" the apostrophe has index 7 and the result is 8. An
    // apostrophe after an unclosed quote is not found.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'"') quoted = !quoted;
        if (!quoted && text[i] == u'\'') return i + 1;
    }
    return 0;
}

void RemoveBlanksOutsideQuotes(QString& text) {
    QString out;
    out.reserve(text.size());
    // Drops the blank character but not tabs. After a quote that is never closed, the rest of the
    // text keeps its blanks.
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"') quoted = !quoted;
        if (c == u' ' && !quoted) continue;
        out += c;
    }
    text = out;
}

void EnsureQuoted(QString& text) {
    if (!text.startsWith(u'"')) text.prepend(u'"');
    // A lone quote mark both starts and ends the text, so the size test is needed to give it a
    // partner. An empty text has just become one quote mark above and ends as a pair.
    if (!text.endsWith(u'"') || text.size() == 1) text.append(u'"');
}

// The order of the tests decides the message the user sees: a name in use is Duplicate even if it
// would also be Bad, and "and" itself is Bad because the built-in words are tried before the
// search for logic words inside the name.
NameVerdict ClassifyVariableName(const QString& name, const QStringList& counterNames, const QStringList& textNames) {
    const QString lower = lowerSameLength(name);
    // The search starts at index 1, so entry 0 is not compared; Counter0 and Text0 are turned down
    // further below as Bad.
    for (const QStringList* list : {&counterNames, &textNames})
        for (qsizetype k = 1; k < list->size(); ++k)
            if (lower == lowerSameLength(list->at(k))) return NameVerdict::Duplicate;
    if (name.isEmpty() || name.contains(u"$(")) return NameVerdict::Bad;
    for (QChar c : QStringView(u"=<>+-*/\\,\"' "))
        if (name.contains(c)) return NameVerdict::Bad;
    const QChar first = name.front();
    if (!first.isLetter()) return NameVerdict::Bad;
    for (QStringView word : kReservedWords)
        if (lower == word) return NameVerdict::Bad;
    // Here the name is looked for inside the word, not the word inside the name: "quo" is Bad
    // because "quote" contains it, while "quotes" gets past this test.
    for (QStringView word : kBuiltInWords)
        if (word.contains(lower)) return NameVerdict::Bad;
    // The same inward search over counter0 to counter9 and text0 to text9, so short pieces such as
    // "tex" or "ter5" are refused.
    for (QStringView head : {QStringView(u"counter"), QStringView(u"text")})
        for (char16_t d = u'0'; d <= u'9'; ++d)
            if ((head.toString() + QChar(d)).contains(lower)) return NameVerdict::Bad;
    // Now the other way round: a name that contains a logic word is refused with its own verdict,
    // for example "Brand" for its "and" or "Color" for its "or".
    for (QStringView logic : {QStringView(u"and"), QStringView(u"or"), QStringView(u"xor"), QStringView(u"eqv")})
        if (lower.contains(logic)) return NameVerdict::And;
    return NameVerdict::Good;
}

// ---- The checker ----

ScriptChecker::ScriptChecker(ScriptCheckHost& host) : host_(host) {}

// Puts the ten built-in names of each kind at indexes 0 to 9, so that Counter1 stands at index 1
// and declared names follow from index 10. The restart in CheckWholeScript relies on this when it
// cuts both lists back to ten entries.
void ScriptChecker::resetNames() {
    s_.CounterNames.clear();
    s_.TextNames.clear();
    for (int d = 0; d <= 9; ++d) {
        s_.CounterNames << QStringLiteral("Counter%1").arg(d);
        s_.TextNames << QStringLiteral("Text%1").arg(d);
    }
}

// buffer_ points at the caller's buffer only for the length of this call, and the text and caret
// are changed there directly. The state is made anew each time, so nothing carries over from an
// earlier check.
CheckOutcome ScriptChecker::CheckScript(CheckBuffer& buffer, bool editorChecking) {
    s_ = ScriptCheckState{};
    s_.EditorChecking = editorChecking;
    buffer_ = &buffer;
    outcome_ = CheckOutcome{};
    resetNames();
    CheckWholeScript();
    SpaceUserInputCaption();
    // One empty entry remains in each list; the loops over names start at index 1 and so find
    // nothing in them.
    s_.CounterNames = QStringList{QString()};
    s_.TextNames = QStringList{QString()};
    buffer_ = nullptr;
    return outcome_;
}

// Replaces text within the current line and keeps LineEnd and the caret in step. On failure it
// sets the fault itself, so a caller can simply return. s_.Lines still holds the old text
// afterwards; setting s_.Recheck asks for the cycle that splits the buffer again.
bool ScriptChecker::ReplaceLineText(const QString& oldText, const QString& newText) {
    QString& text = buffer_->text;
    // The first match from LineStart on is taken, so oldText must not also occur earlier in the
    // line. A match that runs past LineEnd belongs to a later line and counts as not found.
    const qsizetype at = text.indexOf(oldText, s_.LineStart);
    if (oldText.isEmpty() || at < 0 || at + oldText.size() > s_.LineEnd) {
        s_.Message = check_messages::scriptError();
        s_.LineFault = true;
        return false;
    }
    text.replace(at, oldText.size(), newText);
    const int difference = int(newText.size() - oldText.size());
    s_.LineEnd += difference;
    // The caret moves only when it stands where the two texts differ or after it, so that it
    // stays on the same character.
    qsizetype same = 0;
    while (same < oldText.size() && same < newText.size() && oldText[same] == newText[same]) ++same;
    // Replacing "Total=" by "Total =" leaves the first five characters the same, so a caret from
    // the sixth position of the match onward moves by 1 and one further left stays.
    if (buffer_->caret >= at + same) {
        buffer_->caret += difference;
        if (buffer_->caret <= 0) buffer_->caret = 1;
    }
    return true;
}

void ScriptChecker::JoinUserInput() {
    // Only "= user input" outside quotes and remarks: the value, never a text.
    QString& text = buffer_->text;
    // One replacement for each round: the text gets shorter, so the zones and the lowered copy
    // have to be made again before the next search. Every round removes one "user input", which
    // brings the loop to an end.
    for (;;) {
        const std::vector<Zone> zones = scriptZones(text);
        // Positions found in the lowered copy are used in the text itself, so the copy must have
        // the same length.
        const QString lower = lowerSameLength(text);
        qsizetype found = -1;
        for (qsizetype at = lower.indexOf(u"user input"); at >= 0; at = lower.indexOf(u"user input", at + 1)) {
            // Offset 9 is the last of the ten characters; both ends must lie in code.
            if (zones[std::size_t(at)] != Zone::Code || zones[std::size_t(at + 9)] != Zone::Code) continue;
            qsizetype before = at - 1;
            while (before >= 0 && text[before] == u' ') --before;
            if (before >= 0 && text[before] == u'=') {
                found = at;
                break;
            }
        }
        if (found < 0) return;
        // Ten characters become nine. "User Input2" is covered as well, since its digit simply
        // stays behind the joined word.
        text.replace(found, 10, QStringLiteral("UserInput"));
        if (buffer_->caret >= found + 4) --buffer_->caret;
    }
}

// Turns = UserInput"Name?" into = UserInput "Name?". CheckScript calls it after the whole pass,
// also when that pass ended with a report.
void ScriptChecker::SpaceUserInputCaption() {
    if (!buffer_) return;
    QString& text = buffer_->text;
    // The two spellings need separate searches because the quote mark is part of the pattern, and
    // the digit stands before it in the second.
    for (const QString& word : {QStringLiteral("= UserInput\""), QStringLiteral("= UserInput2\"")}) {
        for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
            // The zones are worked out at each match, as an earlier insertion has moved everything
            // behind it.
            if (scriptZones(text)[std::size_t(at)] != Zone::Code) continue;
            // The quote mark is the last character of the pattern. With the blank before it the
            // pattern no longer fits here, so the same place is not found twice.
            const qsizetype quote = at + word.size() - 1;
            text.insert(quote, u' ');
            if (buffer_->caret >= quote) ++buffer_->caret;
        }
    }
}

// Both parts are needed: CheckWholeScript reports when LineFault is set and the message is not
// empty. With an empty message it clears the flag and goes on to the next line.
void ScriptChecker::fault(const QString& message) {
    s_.Message = message;
    s_.LineFault = true;
}

// Copies the current line's range into the report and the outcome, then keeps the host's answer in
// BackToScript. The callers in CheckWholeScript return right after it, so a check shows at most
// one report.
void ScriptChecker::report() {
    ScriptCheckReport r;
    r.Message = s_.Message;
    r.Text = buffer_->text;
    r.LineStart = qBound(0, s_.LineStart, int(buffer_->text.size()));
    // Bounded from the already bounded start, so the range lies within the text and its end does
    // not come before its start.
    r.LineEnd = qBound(r.LineStart, s_.LineEnd, int(buffer_->text.size()));
    r.EditorChecking = s_.EditorChecking;
    outcome_.Reported = true;
    outcome_.SelectionStart = r.LineStart;
    outcome_.SelectionEnd = r.LineEnd;
    outcome_.BackToScript = host_.ShowCheckReport(r);
    s_.Message.clear();
}

namespace {

// What the pass keeps before each line, so that a cycle after a rewrite can take up the
// lines above it as they were.
struct LineSnapshot {
    QStringList CounterNames, TextNames, WindowNames;
    // LineStart is the offset at which the line begins. LoopExitFound has no place here because
    // every cycle begins with it cleared.
    int OpenLoops = 0, ScriptIfDepth = 0, ScriptElseCount = 0, LineStart = 0;
};

// Empty lines are kept, so an index in the list is the line's number and the offsets can be
// rebuilt from the lengths. The count of line feeds in unclosedQuoteLine agrees with it when every
// line ends in CR LF.
QStringList splitLines(const QString& text) { return text.split(QStringLiteral("\r\n")); }

// The index of the line where a quoted text that is never closed begins; -1 when every quote
// is closed. Remarks do not count.
int unclosedQuoteLine(const QString& text) {
    bool quoted = false;
    bool remark = false;
    int line = 0;
    int openedOn = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            ++line;
            // A remark ends with its line, while an open quote goes on into the next one.
            remark = false;
            continue;
        }
        if (remark) continue;
        if (c == u'"') {
            quoted = !quoted;
            // Overwritten at every opening quote, so at the end it names the last one, which is
            // the one still open.
            if (quoted) openedOn = line;
        } else if (!quoted && c == u'\'') {
            remark = true;
        }
    }
    return quoted ? openedOn : -1;
}

}  // namespace

// Runs cycles until one gets through without a rewrite or a fault is reported. Each cycle brings
// the text into form, collects the labels, then checks the lines in order; a rewritten line breaks
// the cycle off, and the next one resumes at that line if nothing above it has changed.
void ScriptChecker::CheckWholeScript() {
    QString& text = buffer_->text;
    int cycles = 0;
    std::vector<LineSnapshot> snapshots;
    QStringList previousLines;
    QStringList previousLabels;
    int resumeLine = 0;
    for (;;) {
        qsizetype blanks = 0;
        while (blanks < text.size() && text[blanks] == u' ') ++blanks;
        // A text without this head is no script: it is left as it stands and nothing is reported.
        if (text.mid(blanks, 10).toUpper() != u"[[SCRIPT]]") return;
        if (blanks > 0) {
            text.remove(0, blanks);
            buffer_->caret = qMax(0, buffer_->caret - int(blanks));
        }
        // These three change the text as a whole, so they come before the split; line lengths
        // taken earlier would no longer fit the buffer.
        CaseCommandWords(*buffer_);
        CompleteFunctionNames(*buffer_);
        JoinUserInput();

        // Kept with their quotes, because checkKnownWindow compares them with a quoted argument.
        s_.WindowNames = QStringList{QStringLiteral("\"Original\""), QStringLiteral("\"Tolvane\"")};
        s_.Labels.clear();
        s_.OpenLoops = 0;
        s_.ScriptIfDepth = 0;
        s_.ScriptElseCount = 0;
        s_.LoopExitFound = false;
        s_.Lines = splitLines(text);
        const int lineCount = int(s_.Lines.size());

        // The inner lines of a quoted text that runs over several lines are no commands.
        const std::vector<Zone> zones = scriptZones(text);
        std::vector<bool> inLiteral(std::size_t(lineCount), false);
        std::vector<bool> opensLiteral(std::size_t(lineCount), false);
        {
            qsizetype start = 0;
            for (int k = 0; k < lineCount; ++k) {
                const qsizetype end = start + s_.Lines[k].size();
                inLiteral[std::size_t(k)] = start > 0 && zones[std::size_t(start - 1)] == Zone::Quoted;
                opensLiteral[std::size_t(k)] = end < text.size() && zones[std::size_t(end)] == Zone::Quoted;
                start = end + 2;
            }
        }
        // Reported when the line loop reaches that line, so a fault further up comes first.
        const int unclosed = unclosedQuoteLine(text);

        // Labels.
        {
            // All labels are gathered before any line is checked, since a Goto may name a label
            // further down.
            int start = 0;
            for (int k = 0; k < lineCount; ++k) {
                const QString& line = s_.Lines[k];
                const int length = int(line.size());
                if (!inLiteral[std::size_t(k)]) {
                    // Taken from the line as written: with a leading blank the first section is
                    // empty and the label is not seen here. CheckScriptLine removes such a blank,
                    // and the next cycle then finds the label.
                    const QString word = line.section(u' ', 0, 0);
                    if (word.endsWith(u':')) {
                        // Stored in capitals without the colon, so "top:" and "Top:" are
                        // duplicates.
                        const QString name = word.chopped(1).toUpper();
                        if (s_.Labels.contains(name)) {
                            // The line loop has not begun yet, so the range for the report is set
                            // by hand.
                            s_.LineStart = start;
                            s_.LineEnd = start + length;
                            s_.Message = QStringLiteral("Duplicate label!");
                            report();
                            return;
                        }
                        s_.Labels << name;
                    }
                }
                start += length + 2;
            }
        }

        // A rewrite leaves the lines above it as they were: take them up from the snapshot.
        int first = 0;
        s_.LineStart = 0;
        if (resumeLine > 0 && resumeLine < int(snapshots.size()) && previousLabels == s_.Labels &&
            lineCount >= resumeLine && previousLines.size() >= resumeLine) {
            bool same = true;
            for (int k = 0; k < resumeLine && same; ++k) same = s_.Lines[k] == previousLines[k];
            if (same) {
                const LineSnapshot& snap = snapshots[std::size_t(resumeLine)];
                s_.CounterNames = snap.CounterNames;
                s_.TextNames = snap.TextNames;
                s_.WindowNames = snap.WindowNames;
                s_.OpenLoops = snap.OpenLoops;
                s_.ScriptIfDepth = snap.ScriptIfDepth;
                s_.ScriptElseCount = snap.ScriptElseCount;
                // Saved as an offset, so the lengths of the skipped lines need not be added up
                // again.
                s_.LineStart = snap.LineStart;
                first = resumeLine;
            }
        }
        // Keeps the snapshots of the lines that are skipped. The loop then adds one for each line
        // it visits, so that snapshots[k] belongs to line k.
        snapshots.resize(std::size_t(first));

        bool restart = false;
        for (int k = first; k < lineCount; ++k) {
            // Taken before the line has any effect. When a rewritten NumVar or NameWindow line is
            // checked again, its names are not in the lists yet; otherwise they would be refused
            // as duplicates.
            snapshots.push_back({s_.CounterNames, s_.TextNames, s_.WindowNames, s_.OpenLoops, s_.ScriptIfDepth,
                                 s_.ScriptElseCount, s_.LineStart});
            const QString& written = s_.Lines[k];
            // The length of the untrimmed line, because LineStart and LineEnd count the characters
            // in the buffer.
            const int length = int(written.size());
            QString line = trimBlanks(written);
            line.remove(u'\t');
            // Taking out the tabs can leave blanks at the ends, hence the second trim.
            line = trimBlanks(line);
            s_.LineEnd = s_.LineStart + length;
            // The 2 stands for CR LF. Each path that goes on to the following line has to call
            // this once, or all later positions are off.
            auto next = [&] { s_.LineStart += length + 2; };
            if (line.isEmpty() || inLiteral[std::size_t(k)]) {
                next();
                continue;
            }
            // Remembers the last line with content that does not begin inside a quoted text; a
            // missing EndLoop or EndIf is shown there.
            lastLineStart_ = s_.LineStart;
            lastLineEnd_ = s_.LineEnd;
            if (k == unclosed) {
                s_.Message = check_messages::missingQuote();
                report();
                return;
            }
            if (line.startsWith(u'\'')) {
                next();
                continue;
            }
            const QString upper = line.toUpper();
            if (opensLiteral[std::size_t(k)]) {
                // Only the bookkeeping of a line whose quoted text goes on below it.
                if (upper.startsWith(u"IF ")) ++s_.ScriptIfDepth;
                if (upper.startsWith(u"LOOP")) ++s_.OpenLoops;
                next();
                continue;
            }
            // A Loop without a count needs a way out before its EndLoop. The answer goes into
            // LoopExitFound, which the Loop branch of CheckScriptLine reads and clears.
            if (upper.startsWith(u"LOOP") && trimBlanks(QStringView(upper).mid(4)).isEmpty()) {
                int nesting = 0;
                for (int j = k + 1; j < lineCount; ++j) {
                    if (inLiteral[std::size_t(j)]) continue;
                    // Squeezing also removes leading blanks, so the words are found in indented
                    // lines.
                    const QString ahead = squeezedUpper(s_.Lines[j]);
                    // A label or an assignment may begin with one of the words sought: with a
                    // declared variable MenuItem, the line "MenuItem = 2" is no Menu command.
                    if (ahead.section(u'\'', 0, 0).endsWith(u':') ||
                        IsAssignmentLine(ahead, s_.CounterNames, s_.TextNames))
                        continue;
                    if (ahead.startsWith(u"LOOP")) {
                        ++nesting;
                    } else if (ahead.startsWith(u"ENDLOOP")) {
                        // With no inner loop open, this EndLoop closes the loop being looked at
                        // and ends the search. An EndLoop of an inner loop only lowers the
                        // nesting.
                        if (nesting == 0) break;
                        --nesting;
                    } else if (ahead.startsWith(u"MENU") || ahead.startsWith(u"EXITLOOP") ||
                               ahead.startsWith(u"MESSAGE") || ahead.startsWith(u"PAUSE") ||
                               ahead.startsWith(u"EXITSCRIPT")) {
                        s_.LoopExitFound = true;
                        break;
                    }
                }
            }
            CheckScriptLine(line, k);
            if (s_.Recheck) {
                s_.Recheck = false;
                // Stops rewrites that never settle: a script of 20 lines may be rechecked 210
                // times, and the next request ends with the script error.
                if (++cycles > 10 * lineCount + 10) {
                    s_.Message = check_messages::scriptError();
                    report();
                    return;
                }
                // The lines and labels as this cycle saw them, for the comparison that decides
                // whether the next one may resume at line k.
                previousLines = s_.Lines;
                previousLabels = s_.Labels;
                resumeLine = k;
                snapshots.resize(std::size_t(k) + 1);
                restart = true;
                break;
            }
            if (s_.LineFault) {
                s_.LineFault = false;
                if (!s_.Message.isEmpty()) {
                    report();
                    return;
                }
            }
            next();
        }
        if (restart) {
            // Leaves the ten built-in names of each kind. If the next cycle starts from the top,
            // it meets the declarations again, and names still in the list would be called
            // duplicates; if it resumes, the snapshot replaces both lists.
            s_.CounterNames = s_.CounterNames.mid(0, 10);
            s_.TextNames = s_.TextNames.mid(0, 10);
            continue;
        }
        // An EditorChecking pass accepts loops and Ifs that are still open at the end. Otherwise
        // an open loop is reported before an open If.
        if (!s_.EditorChecking) {
            s_.LineStart = lastLineStart_;
            s_.LineEnd = lastLineEnd_;
            if (s_.OpenLoops > 0) {
                s_.Message = QStringLiteral("Missing EndLoop !");
                report();
                return;
            }
            if (s_.ScriptIfDepth > 0) {
                s_.Message = QStringLiteral("Missing EndIf ! ");
                report();
                return;
            }
        }
        // Reached only when no fault was reported, with the names declared in the script still in
        // the lists.
        text = CaseScriptWords(text, s_.CounterNames, s_.TextNames);
        s_.Lines.clear();
        s_.WindowNames.clear();
        s_.Labels.clear();
        return;
    }
}

// ---- One line ----

bool ScriptChecker::quoteArgument(const QString& argument) {
    // False means the argument already has its quotes and the caller may go on. True means the
    // caller must return, since either Recheck or LineFault is now set. The size test keeps a lone
    // quote mark from passing as a quoted text.
    if (argument.size() >= 2 && argument.startsWith(u'"') && argument.endsWith(u'"')) return false;
    QString quoted = argument;
    EnsureQuoted(quoted);
    if (ReplaceLineText(argument, quoted)) {
        host_.PauseMs(200);
        s_.Recheck = true;
    }
    return true;
}

// Names enter the list one by one, so each is also compared with those before it on the same line:
// "NumVar Total, Total" is refused as a duplicate. Empty pieces between commas are skipped. True
// means a fault was set.
bool ScriptChecker::checkDeclaration(const QString& argument, bool text) {
    for (const QString& piece : argument.split(u',')) {
        const QString name = piece.trimmed();
        if (name.isEmpty()) continue;
        const NameVerdict verdict = ClassifyVariableName(name, s_.CounterNames, s_.TextNames);
        const QString again = QStringLiteral("Please choose another.");
        switch (verdict) {
            case NameVerdict::Duplicate:
                fault(name + QStringLiteral(" is already used as a variable name.") + kCrLf + again);
                return true;
            case NameVerdict::Bad:
                fault(name + QStringLiteral(" is not an acceptable variable name.") + kCrLf + again);
                return true;
            case NameVerdict::And:
                fault(name + QStringLiteral(" is not an acceptable variable name.") + kCrLf + again + kCrLf + kCrLf +
                      QStringLiteral("Variable names cannot contain...") + kCrLf +
                      QStringLiteral("\"and\" , \"or\" , \"xor\" or \"eqv\""));
                return true;
            case NameVerdict::Good: break;
        }
        (text ? s_.TextNames : s_.CounterNames) << name;
    }
    return false;
}

// As with quoteArgument, true tells the caller to return. Past the quoting step the argument has a
// quote mark at both ends, which the cut by one character on each side relies on.
bool ScriptChecker::checkKnownWindow(const QString& command, const QString& argument) {
    if (argument.isEmpty()) {
        fault(QStringLiteral("No window name specified !"));
        return true;
    }
    if (quoteArgument(argument)) return true;
    // NameWindow stores names in this same form, so the two agree whatever capitals the script
    // uses.
    const QString proper = u'"' + ProperCase(argument.mid(1, argument.size() - 2)) + u'"';
    const qsizetype known = s_.WindowNames.indexOf(proper);
    if (known < 0) {
        fault(argument + QStringLiteral(" is not a named window or window has been closed!") + kCrLf);
        return true;
    }
    // The entry is overwritten with a word that has no quotes, which no quoted name can equal, so
    // later uses of the window are refused. If the line is rewritten below, the next cycle
    // restores the names from before the Close.
    if (command == u"CLOSE") s_.WindowNames[known] = QStringLiteral("Closed");
    if (proper != argument && ReplaceLineText(argument, proper)) {
        s_.Recheck = true;
        return true;
    }
    return false;
}

// Takes the argument apart as one letter, digits and an option: "A239 Upper Case" is squeezed to
// "A239UpperCase" and gives A, 239 and UPPERCASE. True tells the caller that a fault was set.
bool ScriptChecker::checkPasteClipsFrom(const QString& argument, int index) {
    QString squeezed = argument;
    squeezed.remove(u' ');
    const QChar letter = squeezed.isEmpty() ? QChar() : squeezed.front().toUpper();
    qsizetype i = 1;
    while (i < squeezed.size() && squeezed[i].isDigit() && squeezed[i].unicode() < 128) ++i;
    const QString digits = squeezed.mid(1, i - 1);
    const QString option = squeezed.mid(i).toUpper();
    // More than four digits are replaced by a number beyond both ranges, so the conversion cannot
    // overflow.
    const int number = digits.size() <= 4 ? digits.toInt() : 100000;
    // These letters allow 1 to 533, while Z allows 1 to 25: "Z25" passes, "Z26" does not.
    const bool sheet = (letter >= u'A' && letter <= u'T') || letter == u'V' || letter == u'W';
    const bool good = !digits.isEmpty() && ((sheet && number >= 1 && number <= 533) ||
                                            (letter == u'Z' && number >= 1 && number <= 25));
    if (!good) {
        fault(QStringLiteral("Missing or bad clip identifier !") + kCrLf + QStringLiteral("Examples......") + kCrLf +
              kCrLf + QStringLiteral("PasteClipsFrom Z1") + kCrLf + QStringLiteral("PasteClipsFrom A239") + kCrLf +
              kCrLf +
              QStringLiteral("To find the identifier for the clip you want to paste, move the mouse over its cell in "
                             "Tolvane. The identifier is shown in the bottom right of the clip preview window.") +
              kCrLf + kCrLf);
        return true;
    }
    // Written without blanks and in capitals, because the option has already been brought into
    // that form.
    static const QStringList options{QStringLiteral("T"),    QStringLiteral("TXT"),   QStringLiteral("TEXT"), QStringLiteral("U"),          QStringLiteral("UPPER"),
                                     QStringLiteral("UPPERCASE"), QStringLiteral("P"), QStringLiteral("PROPER"), QStringLiteral("PROPERCASE"), QStringLiteral("L"),
                                     QStringLiteral("LOWER"), QStringLiteral("LOWERCASE"), QStringLiteral("D"), QStringLiteral("DOS"),      QStringLiteral("TODOS"),
                                     QStringLiteral("TODOSWINDOW"), QStringLiteral("H"), QStringLiteral("HTML"), QStringLiteral("TOHTML"),   QStringLiteral("TOHTMLEDITOR")};
    if (!option.isEmpty() && !options.contains(option)) {
        fault(lines({u"The processing option is not recognized !", u"Please use......", u"T, Txt or Text",
                     u"U, Upper or Upper Case", u"L, Lower or Lower Case", u"P, Proper or Proper Case",
                     u"D, DOS, To Dos or To DOS Window", u"H, HTML, To HTML or To HTML Window"}));
        return true;
    }
    // Looks ahead for a second PasteClipsFrom on the same level. One inside an inner loop is
    // passed over, and the EndLoop that closes the surrounding loop ends the search.
    int nested = 0;
    for (qsizetype j = index + 1; j < s_.Lines.size(); ++j) {
        const QString ahead = squeezedUpper(s_.Lines[j]);
        if (IsAssignmentLine(ahead, s_.CounterNames, s_.TextNames)) continue;
        if (ahead.startsWith(u"LOOP")) {
            ++nested;
        } else if (ahead.startsWith(u"ENDLOOP")) {
            if (nested == 0) break;
            --nested;
        } else if (nested == 0 && ahead.startsWith(u"PASTECLIPSFROM")) {
            fault(QStringLiteral("You cannot have two PasteClipsFrom") + kCrLf + QStringLiteral("in one loop !"));
            return true;
        }
    }
    return false;
}

bool ScriptChecker::checkOpen(const QString& argument) {
    if (argument.isEmpty()) {
        fault(check_messages::openText());
        return true;
    }
    const QString lower = argument.toLower();
    bool hasText = false;
    for (char16_t d = u'1'; d <= u'9'; ++d) hasText = hasText || lower.contains(QStringLiteral("text") + QChar(d));
    if (hasText) {
        // A text variable standing alone is accepted without a look at any path, as its value is
        // not known during the check.
        if (argument.size() == 5 && isDigitWord(lower, u"text", u'1', u'9')) return false;
        fault(QStringLiteral("The Open command accepts quoted text or") + kCrLf +
              QStringLiteral("a single text variable only!"));
        return true;
    }
    if (quoteArgument(argument)) return true;
    // An absolute path must exist: the program or file, and a file given as its parameter.
    QString target = argument.mid(1, argument.size() - 2);
    // Names between percent signs are replaced by their values: "%HOME%/a.txt" becomes the value
    // of HOME followed by "/a.txt". This happens before the test for an absolute path, since the
    // value may supply the leading slash.
    if (target.startsWith(u'%') && target.indexOf(u'%', 1) > 0) {
        QString expanded;
        qsizetype i = 0;
        while (i < target.size()) {
            const qsizetype open = target.indexOf(u'%', i);
            const qsizetype close = open < 0 ? -1 : target.indexOf(u'%', open + 1);
            // A percent sign without a partner is copied as it stands, together with the rest.
            if (close < 0) {
                expanded += target.mid(i);
                break;
            }
            expanded += target.mid(i, open - i) + host_.EnvironmentValue(target.mid(open + 1, close - open - 1));
            i = close + 1;
        }
        target = expanded;
    }
    const bool absolute = target.startsWith(u'/') || target.startsWith(u"~/");
    // Web addresses, mail addresses and relative names are accepted without a test, as no place on
    // disk can be derived from them here.
    if (!absolute) return false;
    // Only the tilde is dropped; the slash after it stays and joins the rest to the home folder.
    if (target.startsWith(u"~/")) target = host_.EnvironmentValue(QStringLiteral("HOME")) + target.mid(1);
    qsizetype cut = -1;
    // A program followed by its parameter: the program is the part up to the first blank that
    // ends an existing path.
    if (host_.PathExists(target)) return false;
    // The whole target was tried first, so a file with blanks in its name is not split. Then the
    // beginnings are tried from the shortest up: for "/opt/My App/run x" first "/opt/My", then
    // "/opt/My App/run".
    for (qsizetype i = target.indexOf(u' '); i >= 0; i = target.indexOf(u' ', i + 1))
        if (host_.PathExists(target.left(i))) {
            cut = i;
            break;
        }
    if (cut < 0) {
        fault(target.contains(u' ') ? QStringLiteral("Can't find the Program to open !")
                                    : QStringLiteral("Can't find this file or folder !"));
        return true;
    }
    const QString parameter = target.mid(cut + 1).trimmed();
    // A parameter that does not look like a path, such as "-v", is not tested.
    if ((parameter.startsWith(u'/') || parameter.startsWith(u"~/")) && !host_.PathExists(parameter)) {
        fault(QStringLiteral("Can't find the File in the parameter !"));
        return true;
    }
    return false;
}

// Has no result of its own: it leaves a fault, a request for a recheck, or neither in s_. Spacing
// is put right first, because the split into command and argument depends on it; then come the
// rules of the command, and last the tidying of its arguments. The index is the line's place in
// s_.Lines.
void ScriptChecker::CheckScriptLine(QString line, int index) {
    bool rewritten = false;
    // A blank before a remark.
    if (const qsizetype remark = FindRemarkStart(line); remark > 1 && line[remark - 2] != u' ') {
        // The remark's position counts from 1, so the left part includes the apostrophe. "Wait
        // 2'x" gives 7, and "Wait 2'" is replaced by "Wait 2 '".
        if (!ReplaceLineText(line.left(remark), line.left(remark - 1) + QStringLiteral(" '"))) return;
        // The same change in the local copy, so that a later replacement of the whole line still
        // finds it in the buffer.
        line.insert(remark - 1, u' ');
        // The check goes on with the corrected line; the recheck is requested at the very end
        // unless another rewrite or a fault comes first.
        rewritten = true;
    }
    // A blank before an "=" written onto the first word.
    {
        const qsizetype blank = line.indexOf(u' ');
        const qsizetype remark = FindRemarkStart(line);
        const qsizetype equals = line.indexOf(u'=');
        // The sign must stand before the first blank, outside quotes and before a remark.
        // "Total=5" becomes "Total =5" and is looked at afresh in a new cycle; there the blank
        // comes first and this step is passed.
        if (equals >= 1 && (blank < 0 || equals < blank) && (remark == 0 || equals < remark - 1) &&
            !IsInQuotes(line, equals + 1) && !line.left(equals).contains(u'"')) {
            if (ReplaceLineText(line.left(equals + 1), line.left(equals) + QStringLiteral(" ="))) s_.Recheck = true;
            return;
        }
    }
    const qsizetype blank = line.indexOf(u' ');
    const QString word = blank < 0 ? line : line.left(blank);
    const QString command = word.toUpper();
    QString rawArgument = blank < 0 ? QString() : line.mid(blank + 1);
    QString tail;
    if (const qsizetype remark = FindRemarkStart(rawArgument); remark > 0) {
        qsizetype cut = remark - 1;
        while (cut > 0 && rawArgument[cut - 1] == u' ') --cut;
        // The tail takes the blanks before the apostrophe with it: "2  ' short" is split into "2"
        // and "  ' short". When the line is rebuilt, the remark keeps its distance.
        tail = rawArgument.mid(cut);
        rawArgument.truncate(cut);
    }
    const QString argument = trimBlanks(rawArgument);
    QString squeezedLine = line;
    RemoveBlanksOutsideQuotes(squeezedLine);
    // Checked as the runner will take it: a declared name with "=" is no command of its own.
    const bool assignment = IsAssignmentLine(squeezedLine, s_.CounterNames, s_.TextNames);

    // Allows a fault to be set and the check to be left in one return statement.
    auto stop = [&](const QString& message) {
        fault(message);
        return;
    };
    static const QStringList noArgument{QStringLiteral("[[SCRIPT]]"), QStringLiteral("CAPTUREONOFF"), QStringLiteral("DEBUG"),      QStringLiteral("GETCLIP"),
                                        QStringLiteral("EXITSCRIPT"), QStringLiteral("SKIPLOOP"),     QStringLiteral("EXITLOOP"),   QStringLiteral("LEFTCLICK"),
                                        QStringLiteral("RIGHTCLICK"), QStringLiteral("CLICK"),        QStringLiteral("STARTMENU"),  QStringLiteral("SOUNDOFF"),
                                        QStringLiteral("CLEARCLIPS"), QStringLiteral("CLEARHISTORY"), QStringLiteral("ELSE"),       QStringLiteral("ENDIF"),
                                        QStringLiteral("ENDLOOP"),    QStringLiteral("ENDMINIMIZED")};
    const bool label = command.endsWith(u':');
    // A remark behind such a command is no argument, as it has already been moved to the tail. An
    // assignment is exempt because its first word may be a variable that is spelled like a
    // command.
    if (!assignment && (label || noArgument.contains(command)) && !argument.isEmpty())
        return stop(check_messages::noOptions());

    bool declaration = false;
    // Tested before the assignment branch, so that "Text1 =" gets its own message about the absent
    // value.
    if (isDigitWord(command, u"TEXT", u'1', u'9')) {
        const QString value = argument;
        if (value.isEmpty() || value == u"=") return stop(QStringLiteral("No text specified!"));
    } else if (isDigitWord(command, u"COUNTER", u'1', u'9')) {
        if (argument.isEmpty()) return stop(check_messages::counterText());
    } else if (assignment) {
        // Its value is checked below like any assignment's.
    } else if (label) {
        if (s_.Lines[index].startsWith(u' ')) {
            // The label pass looks at the untrimmed line and would miss this label, so the blank
            // is removed and a new cycle collects it.
            if (ReplaceLineText(s_.Lines[index], trimBlanks(s_.Lines[index]))) s_.Recheck = true;
            return;
        }
        // The sequences are searched anywhere in the label: "Color:" is refused for its "or",
        // "Top:" passes.
        QString body = line.toLower().section(u'\'', 0, 0);
        bool badLabel = false;
        for (QChar c : QStringView(u"+-*/\\<>=,\"")) badLabel = badLabel || body.contains(c);
        for (QStringView w : {QStringView(u"or"), QStringView(u"and"), QStringView(u"xor"), QStringView(u"eqv")})
            badLabel = badLabel || body.contains(w);
        if (badLabel)
            return stop(lines({u"Labels may not contain these characters... ", u"", u"\" + - * / \\ < > = ,", u"",
                               u"Nor these character sequences...", u"", u"and, or, xor or eqv"}));
        return;
    } else if (command == u"NUMVAR" || command == u"TEXTVAR") {
        if (checkDeclaration(argument, command == u"TEXTVAR")) return;
        // The names are no expression, so CheckArguments is skipped for them; their spacing is
        // still put right.
        declaration = true;
    } else if (command == u"GOTO") {
        if (!s_.Labels.contains(argument.toUpper()))
            return stop(QStringLiteral("There is no label \"") + argument + u'"');
        // The argument can be empty here: a line holding just a colon puts an empty name among the
        // labels, and reading the first character would then go out of range.
        if (!argument.isEmpty() && argument[0].isLower()) {
            QString upper = argument;
            upper[0] = upper[0].toUpper();
            if (ReplaceLineText(argument, upper)) s_.Recheck = true;
            return;
        }
    } else if (isDigitWord(command, u"MENU", u'1', u'4')) {
        if (argument.isEmpty()) return stop(QStringLiteral("Please add menu items separated by semicolons."));
        if (quoteArgument(argument)) return;
    } else if (command == u"MAKECLIP") {
        if (argument.isEmpty()) return stop(QStringLiteral("Enter text to make clip of !"));
    } else if (isDigitWord(command, u"MESSAGE", u'1', u'4')) {
        if (argument.isEmpty()) return stop(QStringLiteral("No message entered !"));
        if (quoteArgument(argument)) return;
    } else if (command == u"ELSE") {
        ++s_.ScriptElseCount;
        if (s_.ScriptIfDepth == 0 || s_.ScriptElseCount > 1) return stop(QStringLiteral("Cannot use Else here !"));
    } else if (command == u"ENDIF") {
        --s_.ScriptIfDepth;
        // Lets a following If have its own Else.
        s_.ScriptElseCount = 0;
        if (s_.ScriptIfDepth < 0) return stop(QStringLiteral("EndIf without If !"));
    } else if (command == u"IF") {
        ++s_.ScriptIfDepth;
        const QString squeezed = squeezedUpper(argument);
        bool comparison = false;
        // Any one of these is enough; whether the comparison makes sense is not judged here. "$("
        // admits a function call that stands as the condition by itself.
        for (QStringView sign : {QStringView(u"<>"), QStringView(u"$("), QStringView(u"<="), QStringView(u">="),
                                 QStringView(u"="), QStringView(u"<"), QStringView(u">")})
            comparison = comparison || squeezed.contains(sign);
        if (!comparison) return stop(check_messages::ifExamples());
    } else if (command == u"TEXT") {
        return stop(QStringLiteral("Please use Text1 to Text9"));
    } else if (command == u"COUNTER") {
        return stop(QStringLiteral("Please use Counter1, to Counter9"));
    } else if (command == u"MOUSE") {
        QString squeezed = argument;
        squeezed.remove(u' ');
        // For "300,145 S" this leaves "300,145", while the last character names the origin. The
        // minus sign is allowed so that a position may lie left of the origin or above it.
        const QString body = squeezed.chopped(squeezed.isEmpty() ? 0 : 1);
        const QChar last = squeezed.isEmpty() ? QChar() : squeezed.back().toUpper();
        if (!squeezed.contains(u',') || (last != u'W' && last != u'S') || !onlyMouseChars(body))
            return stop(check_messages::mouseExamples());
    } else if (command == u"GRAPHICSOPTION" || command == u"GRAPHICOPTION") {
        bool ok = false;
        const double value = QString(argument).remove(u' ').toDouble(&ok);
        // Rounds before the range test, so 4.4 counts as 4 and passes, while 0.4 becomes 0 and is
        // refused.
        const double rounded = ok ? std::nearbyint(value) : 0;
        if (!ok || rounded < 1 || rounded > 4) return stop(QStringLiteral("Graphics Options are 1, 2, 3 or 4"));
    } else if (command == u"NAMEWINDOW") {
        if (argument.isEmpty()) return stop(QStringLiteral("No name specified !"));
        if (quoteArgument(argument)) return;
        const QString proper = u'"' + ProperCase(argument.mid(1, argument.size() - 2)) + u'"';
        if (s_.WindowNames.contains(proper)) return stop(QStringLiteral("Duplicate window name !"));
        // Added before the possible rewrite. The recheck starts from the snapshot taken before
        // this line, so the name is not met as its own duplicate.
        s_.WindowNames << proper;
        if (proper != argument) {
            if (ReplaceLineText(argument, proper)) s_.Recheck = true;
            return;
        }
    } else if (command == u"PUTONTOP" || command == u"PUTOFFTOP" || command == u"RESTORE" ||
               command == u"MINIMIZE" || command == u"MINIMISE" || command == u"MAXIMIZE" ||
               command == u"MAXIMISE" || command == u"SETFOCUS" || command == u"ACTIVATE") {
        if (checkKnownWindow(command, argument)) return;
    } else if (command == u"CLOSE") {
        QString bare = argument.toUpper();
        StripQuotes(bare);
        // Must come before checkKnownWindow, which would find this name in the starting list and
        // let it through.
        if (bare == u"TOLVANE") return stop(QStringLiteral("Closing Tolvane is not allowed !"));
        if (checkKnownWindow(command, argument)) return;
    } else if (command == u"LOOP") {
        const QString count = squeezedUpper(argument);
        // Plain digits with a value of at least 1: "0" is refused, and so is a number too large to
        // convert, because the conversion then yields 0. An empty count passes only if the
        // look-ahead found a way out of the loop.
        const bool good = (!count.isEmpty() && std::all_of(count.begin(), count.end(),
                                                            [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
                           count.toLongLong() >= 1) ||
                          count == u"COUNTOFCLIPS" || count == u"COUNTOFHISTORY" ||
                          isDigitWord(count, u"COUNTER", u'1', u'9') || count == u"PAUSE" || count == u"PAUSE+" ||
                          (count.isEmpty() && s_.LoopExitFound);
        // Used up here, so that it cannot excuse a later Loop without a count.
        s_.LoopExitFound = false;
        if (good) {
            ++s_.OpenLoops;
        } else {
            s_.Message = check_messages::loopText();
            if (!s_.EditorChecking) {
                s_.LineFault = true;
                return;
            }
            s_.Message.clear();
            // Counted although its count is bad, so that its EndLoop finds a partner while
            // editing.
            ++s_.OpenLoops;
        }
    } else if (command == u"ENDLOOP") {
        // Compares the count from before the decrement, then sets it back from -1 to 0, so that in
        // an EditorChecking pass a stray EndLoop does not upset the loops after it.
        if (s_.OpenLoops-- == 0) {
            s_.OpenLoops = 0;
            if (!s_.EditorChecking) return stop(QStringLiteral("End Loop without Loop !"));
        }
    } else if (command == u"WAIT") {
        QString squeezed = argument;
        squeezed.remove(u' ');
        const QString head = QStringLiteral("Type the number of seconds to wait") + kCrLf;
        if (squeezed.isEmpty()) return stop(head + QStringLiteral("For example... 2 or 2.2 or 0.5"));
        for (QChar c : squeezed)
            if (!QStringView(u"1234567890.,").contains(c))
                return stop(head + QStringLiteral("For example... 2 or 2.2 or 0.5 "));
        qsizetype n = 0;
        bool point = false;
        // Reads the number up to a comma or a second point and compares that part with 60: "60"
        // passes, "61" and "60.5" are refused.
        while (n < squeezed.size() && (squeezed[n].isDigit() || (!point && squeezed[n] == u'.'))) {
            point = point || squeezed[n] == u'.';
            ++n;
        }
        if (squeezed.left(n).toDouble() > 60) return stop(QStringLiteral("That's a long wait !   Are you sure?"));
    } else if (command == u"TYPE" || command == u"[KEY]") {
        if (argument.isEmpty()) return stop(check_messages::typeExamples());
    } else if (command == u"OPEN" || command == u"OPEN2") {
        if (checkOpen(argument)) return;
    } else if (command == u"PASTE" || command == u"PASTECLIP") {
        if (argument.isEmpty()) return stop(QStringLiteral("Enter the text to paste !"));
    } else if (command == u"PASTECLIPSFROM") {
        if (checkPasteClipsFrom(argument, index)) return;
    } else if (command == u"PAUSE" || noArgument.contains(command) || command == u"LATESTFIRST" ||
               command == u"LATESTLAST") {
    } else {
        bool known = false;
        // A declared name without "=" ends up here, as does a built-in name. Index 0 is left out,
        // so Counter0 and Text0 are not recognized.
        for (const QStringList* list : {&s_.CounterNames, &s_.TextNames})
            for (qsizetype k = 1; k < list->size() && !known; ++k) known = command == list->at(k).toUpper();
        if (!known)
            return stop(QStringLiteral("Unrecognized command or variable") + kCrLf + QStringLiteral("or") + kCrLf +
                        QStringLiteral("No space after first word!"));
    }

    // The arguments: their parts checked, then one blank between them.
    QString newArgument = rawArgument;
    // The argument of Pause is left as written, but "Pause = 3" with a declared variable Pause is
    // an assignment and is checked like one.
    const bool pause = command == u"PAUSE" && !assignment;
    if (!declaration && !pause) {
        const ArgumentCheck check = CheckArguments(rawArgument, command, s_);
        if (!check.Ok) return stop(check.Message);
        newArgument = check.Text;
    }
    if (!pause) newArgument = SpaceArguments(newArgument);
    // An unchanged argument means the line is tidy, which is what lets the cycles end.
    // SpaceArguments therefore has to return its own output unchanged, or the line would be
    // rewritten up to the cycle limit.
    if (newArgument != rawArgument) {
        // Without an argument no blank is added after the word, and the tail goes back on as it
        // was.
        const QString rebuilt = newArgument.isEmpty() ? word + tail : word + u' ' + newArgument + tail;
        if (ReplaceLineText(line, rebuilt)) s_.Recheck = true;
        return;
    }
    // Covers the case in which the blank before the remark was the only change.
    if (rewritten) s_.Recheck = true;
}

}  // namespace ovanta::script
