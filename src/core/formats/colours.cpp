/*
 * Takes colours apart by shifting, with red in the lowest byte, and judges lightness from the
 * parts.
 */
#include "core/formats/colours.h"

namespace ovanta::core {

int Red(ColorRef color) {
    return int(std::uint32_t(color) & 0xFF);
}

int Green(ColorRef color) {
    return int((std::uint32_t(color) >> 8) & 0xFF);
}

int Blue(ColorRef color) {
    return int((std::uint32_t(color) >> 16) & 0xFF);
}

bool IsLightColor(ColorRef color) {
    // A negative value or one with a top byte is not plain RGB, so its low bytes are not
    // considered.
    if (color < 0 || color > 0xFFFFFF) return false;
    return Red(color) >= 100 || Green(color) >= 100 || Blue(color) >= 100;
}

}  // namespace ovanta::core
