/*
 * Keeps the parallel lists of a canvas at one length, so that one index serves them all.
 */
#include "graphics_editor/canvas_items.h"

#include <algorithm>

namespace ovanta::graphics_editor {

// A list added to CanvasItems must grow here and be cleared in reset(). After a reset the next
// item gets index 1 and ZOrderList becomes 0, 1.
int CanvasItems::append() {
    const int index = count();
    PicItems.emplace_back();
    ItemTexts.append(QString());
    DrawingData.emplace_back();
    Pictures.emplace_back();
    TransparentColours.emplace_back();
    UnrotatedSources.emplace_back();
    KeptJpegs.emplace_back();
    ZOrderList.push_back(index);
    return index;
}

// CanvasColour is left as it is.
void CanvasItems::reset() {
    PicItems.clear();
    ItemTexts.clear();
    DrawingData.clear();
    Pictures.clear();
    TransparentColours.clear();
    UnrotatedSources.clear();
    KeptJpegs.clear();
    ZOrderList.clear();
    append();
}

// Erased items keep their index, so this can be less than count().
int CanvasItems::liveCount() const {
    return int(
        std::count_if(PicItems.begin(), PicItems.end(), [](const PicItem& item) { return item.live(); }));
}

}  // namespace ovanta::graphics_editor
