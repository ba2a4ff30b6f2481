// The pictures of the menus' and options' dialogs.
#include "dialog_shots.h"

namespace ovanta::screens {

std::vector<DialogShot> optionDialogShots() {
    // FFOptionsForm, SlotNosColorForm and FileTypeForm go here, one entry each:
    // {"FFOptionsForm", "ff_options.png", [](ShotContext& c) { ... }}.
    return {};
}

}  // namespace ovanta::screens
