/*
 * Checks display scales by exact comparison and narrows computed sizes to 32 bits without
 * overflow.
 */
#include "core/formats/display_scale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ovanta::core {

bool isScaleChoice(double scale) {
    return std::find(kScaleChoices.begin(), kScaleChoices.end(), scale) != kScaleChoices.end();
}

qint32 roundToLong(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMin = std::numeric_limits<qint32>::min();
    constexpr double kMax = std::numeric_limits<qint32>::max();
    // Both limits are handled before the cast, because converting an out-of-range double to an
    // integer is undefined.
    if (value <= kMin) return std::numeric_limits<qint32>::min();
    if (value >= kMax) return std::numeric_limits<qint32>::max();
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 has the even floor 2 and stays 2; 3.5 goes up to 4; -2.5 has the odd floor -3 and
    // becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<qint32>(whole);
}

qint32 clampToLong(qint64 value) {
    return static_cast<qint32>(
        std::clamp<qint64>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

}  // namespace ovanta::core
