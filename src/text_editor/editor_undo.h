#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ovanta::text_editor {

// The editor's whole-text undo: at most eleven snapshots (UndoSnapshots, index 0..10) and the
// one the text stands at (UndoPosition). A new snapshot always goes after the last one, also
// after an undo, so the newest text is never lost.
class UndoHistory {
public:
    static constexpr int kMaxSnapshots = 11;

    // A fresh load: the loaded text is the only snapshot.
    void reset(const QString& text);
    // The text becomes the last snapshot; the oldest goes when eleven are held.
    void TakeSnap(const QString& text);
    // EdMenuUndo's step: a text that differs from the current snapshot is kept first; the
    // snapshot one down is returned (none when no snapshot is held).
    std::optional<QString> undo(const QString& text, bool textDiffers);
    // EdMenuRedo's step: the snapshot one up, held to the last.
    std::optional<QString> redo();

    const QStringList& UndoSnapshots() const { return snapshots_; }
    int UndoPosition() const { return position_; }
    int lastIndex() const { return int(snapshots_.size()) - 1; }
    const QString& current() const;

    // TimerUndoBtns: "Un&do" is enabled with more than one snapshot above position 0, with one
    // snapshot when the text differs from it; "Redo" below the last index.
    bool undoEnabled(bool textDiffers) const;
    bool redoEnabled() const { return position_ < lastIndex(); }

private:
    QStringList snapshots_{QString()};
    int position_ = 0;
};

}  // namespace ovanta::text_editor
