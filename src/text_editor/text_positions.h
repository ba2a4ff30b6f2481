#pragma once

#include <QString>
#include <QStringView>

namespace ovanta::text_editor {

// The stored text keeps its line breaks as CR LF (a lone CR or LF may come from elsewhere);
// the text box holds one LF for each break. Positions are UTF-16 offsets on both sides.

// The text as the text box gets it: CR LF and a lone CR become LF.
QString shownText(QStringView stored);
// The text box's text as it is stored: every LF becomes CR LF.
QString storedText(QStringView shown);

enum class PositionTo { Shown, Stored };

// The one conversion of a caret or selection position between the stored text and the text
// box showing it. A stored position between the CR and LF of a break maps to the break. Out
// of range positions are held to the ends.
int mapPosition(QStringView stored, int position, PositionTo to);

}  // namespace ovanta::text_editor
