#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "script/script_state.h"

namespace ovanta::script {

// The header every script clip begins with, in any case.
inline constexpr char kScriptHeader[] = "[[SCRIPT]]";

// A script text made ready to run: one command per line, no remarks, no blanks or tabs
// outside quotes, argument commas as character 1, a "Wait" between two commands unless one of
// them is a Wait already.
struct PreparedScript {
    QStringList Lines;
    QStringList SourceLines;  // each line as written, right-trimmed; "WAIT" for an inserted pause
    std::vector<ScriptLabel> Labels;
    VariableNames Names;  // every name the script declares, in text order
};

// Takes the whole clip text, header included. A remark runs from an apostrophe outside quotes
// to the end of its line, and its quotes do not count. Lines may end in CR LF or in LF alone.
PreparedScript PrepareScript(const QString& clipText);

// Every comma outside quotes (counted within the line) becomes the argument separator.
void MarkArgumentCommas(QString& line);

// Keywords are compared case-insensitively on the line's first characters.
bool BeginsWith(QStringView line, QLatin1StringView keyword);
// A label line ends in ":".
bool IsLabelLine(QStringView line);

// The one rule of the checker and the runner: a line that begins with a declared variable's
// name directly followed by "=" assigns to that variable, whatever keyword the name begins
// with ("Elsewhere=1" is no Else, "Typed=2" no Type). `line` has no blanks outside quotes;
// names compare in any case; entry 0 of either list is never matched.
bool IsAssignmentLine(QStringView line, const QStringList& counterNames, const QStringList& textNames);
// The entry of `names` that the line assigns to; -1 when none.
qsizetype AssignedVariable(QStringView line, const QStringList& names);
// The line begins with the keyword and is no assignment.
bool IsKeywordLine(QStringView line, QLatin1StringView keyword, const VariableNames& names);

// The built-in names and those of every NumVar and TextVar line, in text order (the names of a
// line that is itself an assignment are none).
VariableNames DeclaredNames(const QStringList& lines);

// The If/Else/EndIf check before a run: true when the structure is sound. One Else counter
// serves all levels; label lines and assignments are passed over.
bool CheckScriptStructure(const QStringList& lines, const VariableNames& names, qint32& ifDepth,
                          qint32& elseCount);

// Line indexes count from 1. The matching Else or EndIf after `fromLine` (only an EndIf with
// `endIfOnly`, as for an Else); nesting is counted. The line count when there is none.
qint32 FindIfMatch(const QStringList& lines, const VariableNames& names, qint32 fromLine, bool endIfOnly);
// The matching EndLoop of the Loop at `loopLine`, nesting counted; 0 when there is none.
qint32 FindEndLoop(const QStringList& lines, const VariableNames& names, qint32 loopLine);
// The first PasteClipsFrom line between the Loop and its EndLoop outside nested loops; 0 when none.
qint32 FindPasteClipsFrom(const QStringList& lines, const VariableNames& names, qint32 loopLine,
                          qint32 endLoopLine);
// A bare Loop needs a way out after it: a Menu, ExitLoop, ExitScript, Pause or Message line.
bool HasLoopExitAfter(const QStringList& lines, const VariableNames& names, qint32 loopLine);

}  // namespace ovanta::script
