/*
 * Adds an extra name and resets: ten counters and ten texts must remain, numbered from 0, so
 * Counter9 is the last, with values back at zero and empty.
 */
#include "script/script_state.h"

#include <gtest/gtest.h>

namespace ovanta::script {
namespace {

TEST(ScriptState, ResetLeavesTheTenBuiltInNamesOfEachKind) {
    ScriptState state;
    state.TextNames.append(QStringLiteral("Extra"));
    ResetScriptVariables(state);
    ASSERT_EQ(state.CounterNames.size(), 10);
    ASSERT_EQ(state.TextNames.size(), 10);
    EXPECT_EQ(state.CounterNames.at(9), QStringLiteral("Counter9"));
    EXPECT_EQ(state.TextNames.at(1), QStringLiteral("Text1"));
    EXPECT_EQ(state.CounterValues.at(3), 0);
    EXPECT_TRUE(state.TextValues.at(3).isEmpty());
}

}  // namespace
}  // namespace ovanta::script
