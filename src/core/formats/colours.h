#pragma once

#include <cstdint>

namespace ovanta::core {

// A colour as clip files and records hold it: a Long 0x00BBGGRR.
using ColorRef = std::int32_t;

inline constexpr ColorRef kWhite = 0xFFFFFF;

int Red(ColorRef color);
int Green(ColorRef color);
int Blue(ColorRef color);

// A colour light enough for black text: a plain RGB value with one component of 100 or more.
bool IsLightColor(ColorRef color);

}  // namespace ovanta::core
