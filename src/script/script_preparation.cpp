/*
 * Turns a clip's text into the command lines a run walks through, and finds the partners of If,
 * Else and Loop among them. PrepareScript works in a fixed order: remarks out, split and compact,
 * pauses in, labels and commas, names last, because each step reads what the one before it left.
 * The checks and searches work on those lines and names and keep no state between calls. They pass
 * over assignments, so a variable whose name begins with a keyword is not taken for that command.
 */
#include "script/script_preparation.h"

namespace ovanta::script {

namespace {

constexpr QChar kQuote = u'"';
constexpr QChar kSeparator = QChar(0x0001);

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Without its line end (LF, CR LF).
QString withoutLineEnd(QString piece) {
    // The LF has to go first, since the CR of a CR LF is at the end only after that.
    if (piece.endsWith(u'\n')) piece.chop(1);
    if (piece.endsWith(u'\r')) piece.chop(1);
    return piece;
}

QString rightTrimmed(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    return text.left(end);
}

}  // namespace

bool BeginsWith(QStringView line, QLatin1StringView keyword) {
    return line.startsWith(keyword, Qt::CaseInsensitive);
}

bool IsLabelLine(QStringView line) {
    return line.endsWith(u':');
}

qsizetype AssignedVariable(QStringView line, const QStringList& names) {
    // The "=" must stand directly after the name, so "Text10=5" is not taken for Text1: its
    // character 5 is "0". The size test keeps at() within the line.
    for (qsizetype k = 1; k < names.size(); ++k) {
        const QString& name = names.at(k);
        if (!name.isEmpty() && line.size() > name.size() && line.at(name.size()) == u'=' &&
            line.startsWith(name, Qt::CaseInsensitive))
            return k;
    }
    return -1;
}

bool IsAssignmentLine(QStringView line, const QStringList& counterNames, const QStringList& textNames) {
    return AssignedVariable(line, counterNames) > 0 || AssignedVariable(line, textNames) > 0;
}

bool IsKeywordLine(QStringView line, QLatin1StringView keyword, const VariableNames& names) {
    return BeginsWith(line, keyword) && !IsAssignmentLine(line, names.Counters, names.Texts);
}

VariableNames DeclaredNames(const QStringList& lines) {
    VariableNames names;
    // Entry k holds the name with digit k, and declared names follow from entry 10 on.
    for (int k = 0; k <= 9; ++k) {
        names.Counters.append(QStringLiteral("Counter%1").arg(k));
        names.Texts.append(QStringLiteral("Text%1").arg(k));
    }
    for (const QString& line : lines) {
        // Judged by the names gathered so far: "NumVarX=1" is an assignment only if an earlier
        // line declares NumVarX.
        const bool text = IsKeywordLine(line, QLatin1StringView("TEXTVAR"), names);
        if (!text && !IsKeywordLine(line, QLatin1StringView("NUMVAR"), names)) continue;
        // Splits at the separator, so the commas must be marked already. 7 and 6 are the lengths
        // of the two keywords.
        for (const QString& piece : line.mid(text ? 7 : 6).split(kSeparator)) {
            const QString name = piece.trimmed();
            if (!name.isEmpty()) (text ? names.Texts : names.Counters).append(name);
        }
    }
    return names;
}

PreparedScript PrepareScript(const QString& clipText) {
    // sizeof counts the closing zero, hence the -1: the first 10 characters go, whatever they are,
    // so the text must begin with the header.
    const QString body = clipText.mid(static_cast<qsizetype>(sizeof kScriptHeader) - 1);

    // Remarks out; a remark ends at its line end, and its quotes do not count.
    QString remarkFree;
    remarkFree.reserve(body.size());
    bool inQuotes = false;
    bool inRemark = false;
    for (const QChar c : body) {
        if (inRemark) {
            if (c != u'\r' && c != u'\n') continue;
            // The line end falls through and is kept; without it the next line would be joined to
            // this one.
            inRemark = false;
        } else if (c == u'\'' && !inQuotes) {
            inRemark = true;
            continue;
        }
        if (c == kQuote) inQuotes = !inQuotes;
        remarkFree.append(c);
    }

    // Split after every LF outside quotes; each piece gives a compact line and its source line.
    PreparedScript prepared;
    QString piece;
    QString compact;
    inQuotes = false;
    // A line of blanks or a mere remark goes into neither list, so Lines and SourceLines stay
    // parallel.
    auto endPiece = [&] {
        QString line = withoutLineEnd(compact);
        if (!line.trimmed().isEmpty()) {
            prepared.Lines.append(line);
            prepared.SourceLines.append(rightTrimmed(withoutLineEnd(piece)));
        }
        piece.clear();
        compact.clear();
    };
    for (const QChar c : remarkFree) {
        if (c == kQuote) inQuotes = !inQuotes;
        piece.append(c);
        if (inQuotes || !isBlank(c)) compact.append(c);
        if (c == u'\n' && !inQuotes) endPiece();
    }
    // The last line may have no LF to end it.
    endPiece();

    // The automatic pause between two commands.
    const QLatin1StringView wait("WAIT");
    PreparedScript result;
    for (qsizetype i = 0; i < prepared.Lines.size(); ++i) {
        // "Type", "Paste" becomes "Type", "Wait", "Paste". This shifts the line numbers, so labels
        // are recorded only afterwards.
        if (i > 0 && !BeginsWith(prepared.Lines.at(i - 1), wait) && !BeginsWith(prepared.Lines.at(i), wait)) {
            result.Lines.append(QStringLiteral("Wait"));
            result.SourceLines.append(QStringLiteral("WAIT"));
        }
        result.Lines.append(prepared.Lines.at(i));
        result.SourceLines.append(prepared.SourceLines.at(i));
    }

    for (qsizetype i = 0; i < result.Lines.size(); ++i) {
        QString& line = result.Lines[i];
        if (IsLabelLine(line)) {
            result.Labels.push_back({static_cast<qint32>(i + 1), line.chopped(1).toUpper()});
        }
        MarkArgumentCommas(line);
    }
    // Has to follow the comma marking, since the names are split at the separator.
    result.Names = DeclaredNames(result.Lines);
    return result;
}

void MarkArgumentCommas(QString& line) {
    bool inQuotes = false;
    for (QChar& c : line) {
        if (c == kQuote) {
            inQuotes = !inQuotes;
        } else if (c == u',' && !inQuotes) {
            c = kSeparator;
        }
    }
}

// An EndIf sets the Else count back, so If, If, Else, EndIf, Else, EndIf passes. If, Else, If,
// Else fails at the second Else, where the count is 2.
bool CheckScriptStructure(const QStringList& lines, const VariableNames& names, qint32& ifDepth,
                          qint32& elseCount) {
    ifDepth = 0;
    elseCount = 0;
    for (const QString& line : lines) {
        if (IsLabelLine(line) || IsAssignmentLine(line, names.Counters, names.Texts)) continue;
        if (BeginsWith(line, QLatin1StringView("ELSE"))) {
            ++elseCount;
            if (ifDepth == 0 || elseCount > 1) return false;
        } else if (BeginsWith(line, QLatin1StringView("ENDIF"))) {
            --ifDepth;
            elseCount = 0;
            if (ifDepth < 0) return false;
        } else if (BeginsWith(line, QLatin1StringView("IF"))) {
            ++ifDepth;
        }
    }
    return ifDepth == 0;
}

qint32 FindIfMatch(const QStringList& lines, const VariableNames& names, qint32 fromLine, bool endIfOnly) {
    const qint32 count = static_cast<qint32>(lines.size());
    int depth = 0;
    for (qint32 j = fromLine + 1; j <= count; ++j) {
        const QString& line = lines.at(j - 1);
        if (IsLabelLine(line) || IsAssignmentLine(line, names.Counters, names.Texts)) continue;
        if (BeginsWith(line, QLatin1StringView("ENDIF"))) {
            if (depth == 0) return j;
            --depth;
        } else if (BeginsWith(line, QLatin1StringView("ELSE"))) {
            if (depth == 0 && !endIfOnly) return j;
        } else if (BeginsWith(line, QLatin1StringView("IF"))) {
            ++depth;
        }
    }
    return count;
}

qint32 FindEndLoop(const QStringList& lines, const VariableNames& names, qint32 loopLine) {
    const qint32 count = static_cast<qint32>(lines.size());
    int depth = 0;
    for (qint32 j = loopLine + 1; j <= count; ++j) {
        const QString& line = lines.at(j - 1);
        if (IsLabelLine(line) || IsAssignmentLine(line, names.Counters, names.Texts)) continue;
        if (BeginsWith(line, QLatin1StringView("ENDLOOP"))) {
            if (depth == 0) return j;
            --depth;
        } else if (BeginsWith(line, QLatin1StringView("LOOP"))) {
            ++depth;
        }
    }
    return 0;
}

qint32 FindPasteClipsFrom(const QStringList& lines, const VariableNames& names, qint32 loopLine,
                          qint32 endLoopLine) {
    // `endLoopLine` must come from FindEndLoop; then each EndLoop met here closes a nested loop
    // and the depth stays at 0 or above.
    int depth = 0;
    for (qint32 j = loopLine + 1; j < endLoopLine; ++j) {
        const QString& line = lines.at(j - 1);
        if (IsLabelLine(line) || IsAssignmentLine(line, names.Counters, names.Texts)) continue;
        if (BeginsWith(line, QLatin1StringView("ENDLOOP"))) {
            --depth;
        } else if (BeginsWith(line, QLatin1StringView("LOOP"))) {
            ++depth;
        } else if (depth == 0 && BeginsWith(line, QLatin1StringView("PASTECLIPSFROM"))) {
            return j;
        }
    }
    return 0;
}

bool HasLoopExitAfter(const QStringList& lines, const VariableNames& names, qint32 loopLine) {
    static const QLatin1StringView exits[] = {QLatin1StringView("MENU"), QLatin1StringView("EXITLOOP"),
                                              QLatin1StringView("EXITSCRIPT"), QLatin1StringView("PAUSE"),
                                              QLatin1StringView("MESSAGE")};
    // `loopLine` counts from 1, so used as an index it is already the line after the Loop. The
    // search runs to the script's end, past the loop's own EndLoop.
    for (qsizetype j = loopLine; j < lines.size(); ++j) {
        if (IsAssignmentLine(lines.at(j), names.Counters, names.Texts)) continue;
        for (const auto& word : exits) {
            if (BeginsWith(lines.at(j), word)) return true;
        }
    }
    return false;
}

}  // namespace ovanta::script
