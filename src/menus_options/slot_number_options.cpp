#include "menus_options/slot_number_options.h"

#include "core/session/start_up.h"

namespace ovanta::menus_options {

SlotNumberSample slotNumberSample(int index) {
    const core::SlotNumberLook look =
        core::slotNumberLook(index >= 0 && index < kSlotNumberSamples ? index : 0);
    return {look.color, look.bold};
}

}  // namespace ovanta::menus_options
