// The editor's whole-text undo history.
#include "text_editor/editor_undo.h"

#include <gtest/gtest.h>

namespace ovanta::text_editor {
namespace {

QString n(int i) {
    return QStringLiteral("t%1").arg(i);
}

TEST(UndoHistory, ElevenSnapshotsAtMostAndUndoGoesBackTenSteps) {
    UndoHistory h;
    h.reset(n(0));
    // Thirteen texts go in, t0 from reset and t1 to t12 from here, so the two oldest fall out and
    // t2 to t12 stay, with the position on the newest at index 10.
    for (int i = 1; i <= 12; ++i) h.TakeSnap(n(i));
    ASSERT_EQ(h.UndoSnapshots().size(), 11);
    EXPECT_EQ(h.UndoSnapshots().first(), n(2));
    EXPECT_EQ(h.UndoPosition(), 10);
    QString shown = n(12);
    // Ten steps reach t2 at position 0. The two steps beyond must still return a value, because
    // the result is dereferenced, and that value stays t2.
    for (int step = 0; step < 12; ++step) shown = *h.undo(shown, false);
    EXPECT_EQ(shown, n(2));
    EXPECT_EQ(h.UndoPosition(), 0);
    EXPECT_FALSE(h.undoEnabled(false));
    EXPECT_TRUE(h.redoEnabled());
}

TEST(UndoHistory, TypingAfterTwoUndosPutsTheNewTextLast) {
    UndoHistory h;
    h.reset(QStringLiteral("a"));
    h.TakeSnap(QStringLiteral("ab"));
    h.TakeSnap(QStringLiteral("abc"));
    EXPECT_EQ(*h.undo(QStringLiteral("abc"), false), QStringLiteral("ab"));
    EXPECT_EQ(*h.undo(QStringLiteral("ab"), false), QStringLiteral("a"));
    // Typing from "a"; the timer keeps it after the newest snapshot.
    h.TakeSnap(QStringLiteral("aX"));
    EXPECT_EQ(h.UndoSnapshots(), (QStringList{"a", "ab", "abc", "aX"}));
    EXPECT_FALSE(h.redoEnabled());
    // Undo follows the order of the list, so the step back from aX lands on its neighbour abc and
    // not on the a it was typed from.
    EXPECT_EQ(*h.undo(QStringLiteral("aX"), false), QStringLiteral("abc"));
}

TEST(UndoHistory, UndoKeepsAnUnsnappedTextSoRedoBringsItBack) {
    UndoHistory h;
    h.reset(QStringLiteral("loaded"));
    EXPECT_FALSE(h.undoEnabled(false));
    EXPECT_TRUE(h.undoEnabled(true));  // one snapshot: enabled once the text differs
    // The true flag tells undo that the shown text differs from the snapshot, so it stores typed
    // after loaded before it steps back; redo has nothing to return otherwise.
    EXPECT_EQ(*h.undo(QStringLiteral("typed"), true), QStringLiteral("loaded"));
    EXPECT_EQ(*h.redo(), QStringLiteral("typed"));
    EXPECT_EQ(*h.redo(), QStringLiteral("typed"));  // held to the last
}

}  // namespace
}  // namespace ovanta::text_editor
