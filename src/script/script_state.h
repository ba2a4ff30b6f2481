#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace ovanta::script {

// A label line ("name:") of the prepared script.
struct ScriptLabel {
    qint32 Line = 0;  // its line index, from 1
    QString Name;     // upper case, without the colon
};

// A window a script addresses by name; the name is upper case and keeps the double quotes the
// script wrote around it ("\"ORIGINAL\"").
struct NamedWindow {
    quint64 Handle = 0;
    QString Name;
};

// One open loop.
struct ScriptLoop {
    qint32 KeepMainShown = 0;     // -1: this pause loop's pause leaves the main window shown
    qint32 PasteClipsActive = 0;  // -1: the loop has read its PasteClipsFrom identifier
    qint32 RepeatsLeft = 0;       // repeats still to do after the current pass
    qint32 FirstLine = 0;         // the Loop line's index + 1; EndLoop goes on after it
    qint32 LastLine = 0;          // the index of the line before the matching EndLoop
    QString SheetLetter;          // of the PasteClipsFrom identifier
    QString PasteOption;          // T, U, L, P, D, H or a blank
    QString CellNumber;
    // A pause loop: its EndLoop asks the pause window instead of counting. Kept apart from
    // RepeatsLeft so that no count can be taken for it.
    bool PauseLoop = false;
};

// Variable names as the script declares them: entries 0..9 are "Counter0".."Counter9" and
// "Text0".."Text9", then the names of NumVar and TextVar lines.
struct VariableNames {
    QStringList Counters;
    QStringList Texts;
};

// The running script. Line indexes (ScriptCurrentLine, the labels, the loops) count from 1:
// line i is ScriptLines.at(i - 1).
struct ScriptState {
    bool ScriptRunning = false;

    QStringList ScriptLines;        // the prepared lines
    QStringList ScriptSourceLines;  // each line as written (remark removed, right-trimmed); "WAIT" for an inserted pause
    std::vector<ScriptLabel> ScriptLabels;
    VariableNames ScriptDeclaredNames;  // every name the script declares, for the searches over its lines

    // Counters and text variables; entries 0..9 are "Counter0".."Counter9" and "Text0".."Text9".
    // Text values keep their enclosing double quotes.
    QStringList CounterNames;
    std::vector<qint32> CounterValues;
    QStringList TextNames;
    QStringList TextValues;

    std::vector<NamedWindow> NamedWindows;
    std::vector<ScriptLoop> LoopStack;  // innermost last

    qint32 ScriptCurrentLine = 0;
    qint32 ScriptIfDepth = 0;
    qint32 ScriptElseCount = 0;
    qint32 ScriptLoopPasses = 0;  // EndLoop passes since the last Loop line or loop end

    bool ScriptStop = false;
    qint16 ScriptLatestFirst = 0;  // the clipboard order to put back at the end
    bool ScriptKeepMainShown = false;
    bool ScriptMainShown = false;
    bool ScriptMainHidden = false;

    QString ScriptThisPaste;
    QString ScriptNextPaste;
    QString ScriptValueText;  // the last evaluation's result without its enclosing quotes
    QString ScriptClipIdText;
    qint32 ScriptButton = 0;  // the script value Button
    bool ScriptAwaitsCopy = false;

    const QString& line(qint32 index) const { return ScriptLines.at(index - 1); }
    qint32 lineCount() const { return static_cast<qint32>(ScriptLines.size()); }
};

// The ten built-in names of each kind with their empty values, nothing declared beyond them.
void ResetScriptVariables(ScriptState& state);

}  // namespace ovanta::script
