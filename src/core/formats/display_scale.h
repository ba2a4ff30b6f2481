#pragma once

#include <QtGlobal>

#include <array>

namespace ovanta::core {

// Positions and sizes are held in twips: 15 twips per pixel at scale 1 (96 DPI). The program's
// own per-monitor scale is the only scale applied on top of that.
inline constexpr int kTwipsPerPixel = 15;

// The display scales a user can choose per monitor.
inline constexpr std::array<double, 9> kScaleChoices{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0};

// True only for an exact member of kScaleChoices (NaN is never one).
bool isScaleChoice(double scale);

// A computed twips value as a Long: nearest whole number, halves to the even one. NaN gives 0
// and values beyond the Long range are clamped, so damaged stored values cannot overflow.
qint32 roundToLong(double value);

// A Long sum or difference that saturates instead of overflowing.
qint32 clampToLong(qint64 value);

}  // namespace ovanta::core
