#pragma once

#include <QCollator>
#include <QString>
#include <QStringView>

#include "core/formats/settings_record.h"

namespace ovanta::text_editor {

// EdMenuSort over a text with CR LF line breaks. The block is the selection [start, end)
// without the line ends at its end, or the whole text without its trailing line ends when the
// selection is empty or holds only line ends; what lies around the block stays. A line takes
// with it the run of CR and LF after it; lines are ordered by the collator (which ignores
// case), equal lines keep their order, and the block keeps its line spacing.
QString SortLines(QStringView text, qsizetype start, qsizetype end, const QCollator& collator);
// The collator of the user's locale, case ignored.
QCollator lineCollator();

// The separator character of JoinSplitOptions.JoinSeparator 0..13; any other value is ",".
QChar splitSeparatorChar(int joinSeparator);
// The ten-character marker "%SPLIT" type, "-" (strip quotes) or "+", separator, "%".
QString SplitMarker(const core::JoinSplitOptions& options);
// EdMenuSplit on a text: a trailing marker goes, the items are trimmed when StripSpaces is 1,
// and the new marker ends the text. A "%SPLIT" elsewhere in the text stays.
QString WriteSplitMarker(QStringView text, const core::JoinSplitOptions& options);

}  // namespace ovanta::text_editor
