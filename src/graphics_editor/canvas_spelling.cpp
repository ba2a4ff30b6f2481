/*
 * Spell checks the shown text items in index order, then the clip's name, then its source. The
 * first cancelled check ends the run with false and sets dialogResult to 0.
 */
#include "graphics_editor/canvas_spelling.h"

namespace ovanta::graphics_editor {

bool spellCheckCanvas(main_window::SpellCheck& check, qint32& dialogResult, CanvasItems& items,
                      const std::vector<bool>& labelShown, CanvasSpellView& view, QWidget* owner) {
    const auto cancelled = [&] {
        dialogResult = 0;
        return false;
    };
    for (int index = 0; index < items.count(); ++index) {
        const PicItem& item = items.PicItems[std::size_t(index)];
        // An index past the end of labelShown counts as not shown.
        if (!item.isText() || !item.live() || index >= int(labelShown.size()) ||
            !labelShown[std::size_t(index)])
            continue;
        view.showTextItem(index);
        const bool completed = check.SpellCheckBox(view.textBox(), owner, false);
        // Copied back before the cancel test, so corrections made up to a cancel are kept in the
        // item.
        items.ItemTexts[index] = view.textBox().text();
        if (!completed) return cancelled();
    }
    if (!check.SpellCheckBox(view.clipName(), owner, false)) return cancelled();
    // Only this last box passes true; the earlier calls have another box to follow.
    return check.SpellCheckBox(view.clipSource(), owner, true) || cancelled();
}

}  // namespace ovanta::graphics_editor
