// Script expressions come from script clips, which any imported sheet, synced folder or other
// script can carry, with variables holding copied text. Every expression with any variable
// table ends: with a value, or with DialogResult 19.
//
// Input: the expression on the first line, LastCopy on the second, then one variable a line,
// "name=value": a value in double quotes makes a text variable, anything else a counter.
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/store/app_state.h"
#include "script/script_clip_paste_port.h"
#include "script/script_evaluator.h"
#include "script/script_state.h"
#include "script/script_text.h"

namespace {

using namespace ovanta::script;

void check(bool condition) {
    if (!condition) std::abort();
}

ScriptClipAnswer answer(int code, const QString& text = {}) {
    ScriptClipAnswer made;
    made.Code = code;
    made.Text = text;
    return made;
}

// Answers by the identifier's first letter: text, a picture, no clip, a bad identifier.
class Clips : public ScriptClipPastePort {
public:
    ScriptClipAnswer FetchClipText(const QString& identifier) override {
        if (identifier.isEmpty()) return answer(10);
        switch (identifier.front().toUpper().unicode()) {
            case u'A':
                return answer(0, HideQuotes(identifier.repeated(3)));
            case u'B':
                return answer(0);
            case u'C':
                return answer(9);
            default:
                return answer(8);
        }
    }
    ScriptClipAnswer CheckClip(const QString&) override { std::abort(); }
    ScriptClipAnswer PasteClip(const QString&) override { std::abort(); }
};

class Counts : public ScriptClipCounts {
public:
    int LastSlotIndex() override { return 24; }
    int HistoryIndex() override { return 531; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(u'\n');
    ScriptState state;
    ResetScriptVariables(state);
    ovanta::core::AppState app;
    if (lines.size() > 1) app.ScriptLastCopy = HideQuotes(lines[1]);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const qsizetype equals = lines[i].indexOf(u'=');
        const QString name = lines[i].left(qMax<qsizetype>(equals, 0));
        const QString value = equals < 0 ? QString() : lines[i].sliced(equals + 1);
        // A name may stand twice, be empty or be a built-in one: the table is taken as it is.
        if (value.startsWith(u'"')) {
            state.TextNames.append(name);
            state.TextValues.append(value);
        } else {
            state.CounterNames.append(name);
            state.CounterValues.push_back(value.toInt());
        }
    }
    Clips clips;
    Counts counts;
    ScriptEvaluator evaluator(state, app, clips, counts);
    // The runner hands expressions over with their commas as argument separators.
    QString expression = lines[0];
    bool inside = false;
    for (QChar& c : expression) {
        if (c == u'"') inside = !inside;
        if (c == u',' && !inside) c = QChar(kArgumentSeparator);
    }

    const QString value = evaluator.EvaluateExpression(expression);
    check(app.DialogResult == 0 || app.DialogResult == kEvaluationFailed);
    if (app.DialogResult == 0) {
        QString stripped = value;
        check(state.ScriptValueText == StripQuotes(stripped));
    }
    return 0;
}
