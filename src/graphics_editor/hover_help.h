#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// The editor's hover help: what each control says on the help panel, and which entry shows.
namespace ovanta::graphics_editor {

// The three captions of the help panel: the entry's title and its two texts. Texts break their
// lines with CR LF.
struct HelpText {
    QString title;
    QString text1;
    QString text2;
    bool operator==(const HelpText&) const = default;
};

// The entry of `key` (exact comparison) for `index`; none for an unknown key (the empty one
// too) and for an index the key has no entry for. A key with one entry answers every index.
std::optional<HelpText> helpEntry(const QString& key, int index);

// Every key of the help table, in the panels' order.
QStringList helpKeys();

// Shift, Ctrl or Alt held while the mouse moves freezes the panel: the control shows no help.
bool helpFrozen(Qt::KeyboardModifiers modifiers);

// The help panel's captions and the last key and index shown, kept for the run.
class HoverHelp {
public:
    // Shows the entry of key and index. The same key and index as last time rewrites nothing;
    // otherwise the captions are emptied and filled from the table. True when it rewrote them.
    bool ShowHelp(const QString& key, qint16 index);

    // The panel was made afresh with empty captions; the last key and index stay, so moving
    // over the control shown last leaves them empty.
    void panelReloaded() { captions_ = {}; }

    const HelpText& captions() const { return captions_; }

private:
    QString lastKey_;
    qint16 lastIndex_ = 0;
    HelpText captions_;
};

}  // namespace ovanta::graphics_editor
