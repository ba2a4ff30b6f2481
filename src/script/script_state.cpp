#include "script/script_state.h"

namespace ovanta::script {

void ResetScriptVariables(ScriptState& state) {
    state.CounterNames.clear();
    state.CounterValues.clear();
    state.TextNames.clear();
    state.TextValues.clear();
    for (int k = 0; k <= 9; ++k) {
        state.CounterNames.append(QStringLiteral("Counter%1").arg(k));
        state.CounterValues.push_back(0);
        state.TextNames.append(QStringLiteral("Text%1").arg(k));
        state.TextValues.append(QString());
    }
}

}  // namespace ovanta::script
