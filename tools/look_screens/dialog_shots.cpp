// The pictures of the main window's small dialogs.
#include "dialog_shots.h"

namespace ovanta::screens {

std::vector<DialogShot> mainWindowDialogShots() {
    return {};
}

}  // namespace ovanta::screens
