#pragma once

#include <vector>

#include "graphics_editor/canvas_items.h"
#include "main_window/spelling.h"

class QWidget;

namespace ovanta::graphics_editor {

// The editor as its spell check walks it.
class CanvasSpellView {
public:
    virtual ~CanvasSpellView() = default;
    // The text item made current as a plain left press makes it, its text put into the text box.
    virtual void showTextItem(int index) = 0;
    // The text panel's box (TextInput), the clip name and the clip source.
    virtual main_window::SpellBox& textBox() = 0;
    virtual main_window::SpellBox& clipName() = 0;
    virtual main_window::SpellBox& clipSource() = 0;
};

// Spell-checks every text item whose label is shown, by index, writing each corrected text back
// into the item; then the clip name and, unless cancelled, the clip source with the closing
// message. A cancel (or no dictionary) stops the whole run, sets `dialogResult` back to 0 and
// answers false; texts checked before it keep their corrections.
bool spellCheckCanvas(main_window::SpellCheck& check, qint32& dialogResult, CanvasItems& items,
                      const std::vector<bool>& labelShown, CanvasSpellView& view, QWidget* owner);

}  // namespace ovanta::graphics_editor
