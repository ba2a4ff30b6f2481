#include "text_editor/text_positions.h"

#include <algorithm>

namespace ovanta::text_editor {

QString shownText(QStringView stored) {
    QString shown;
    shown.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored[i];
        if (c == u'\r') {
            if (i + 1 < stored.size() && stored[i + 1] == u'\n') ++i;
            shown.append(u'\n');
        } else {
            shown.append(c);
        }
    }
    return shown;
}

QString storedText(QStringView shown) {
    QString stored;
    stored.reserve(shown.size() + shown.count(u'\n'));
    for (const QChar c : shown) {
        if (c == u'\n') stored.append(u'\r');
        stored.append(c);
    }
    return stored;
}

int mapPosition(QStringView stored, int position, PositionTo to) {
    // Walk the stored text once, counting both sides; only a CR LF pair differs in length.
    int storedAt = 0;
    int shownAt = 0;
    const int size = int(stored.size());
    position = std::max(position, 0);
    while (storedAt < size) {
        if (to == PositionTo::Shown ? storedAt >= position : shownAt >= position) break;
        const bool pair = stored[storedAt] == u'\r' && storedAt + 1 < size && stored[storedAt + 1] == u'\n';
        if (pair && to == PositionTo::Shown && storedAt + 1 == position) break;  // inside the pair
        storedAt += pair ? 2 : 1;
        ++shownAt;
    }
    return to == PositionTo::Shown ? shownAt : storedAt;
}

}  // namespace ovanta::text_editor
