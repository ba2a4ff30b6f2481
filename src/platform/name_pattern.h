#pragma once

#include <QString>

namespace ovanta::platform {

// Matches a file name against a pattern of "*" (any run) and "?" (one character),
// ignoring case, so "clip*.IMG" finds "Clip3.img". "*.*" matches every name,
// with or without a dot, as data folders made elsewhere expect.
bool matchesNamePattern(const QString& name, const QString& pattern);

}  // namespace ovanta::platform
