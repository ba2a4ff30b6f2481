/*
 * Gives the editor undo and redo by moving one index through a list of whole texts, which a load
 * resets and a new snapshot extends at the end.
 */
#include "text_editor/editor_undo.h"

#include <algorithm>

namespace ovanta::text_editor {

void UndoHistory::reset(const QString& text) {
    snapshots_ = QStringList{text};
    position_ = 0;
}

void UndoHistory::TakeSnap(const QString& text) {
    if (snapshots_.size() >= kMaxSnapshots) snapshots_.removeFirst();
    snapshots_.append(text);
    position_ = lastIndex();
}

std::optional<QString> UndoHistory::undo(const QString& text, bool textDiffers) {
    if (snapshots_.isEmpty()) return std::nullopt;
    // With one snapshot A and the changed text B, B becomes index 1 and A is returned from index
    // 0, so redo can bring B back.
    if (textDiffers) TakeSnap(text);
    position_ = std::max(0, position_ - 1);
    return snapshots_[position_];
}

std::optional<QString> UndoHistory::redo() {
    if (snapshots_.isEmpty()) return std::nullopt;
    position_ = std::min(lastIndex(), position_ + 1);
    return snapshots_[position_];
}

const QString& UndoHistory::current() const {
    static const QString empty;
    if (position_ < 0 || position_ >= snapshots_.size()) return empty;
    return snapshots_[position_];
}

bool UndoHistory::undoEnabled(bool textDiffers) const {
    if (snapshots_.size() > 1) return position_ > 0;
    return textDiffers;
}

}  // namespace ovanta::text_editor
