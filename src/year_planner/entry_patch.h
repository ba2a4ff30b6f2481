#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "core/formats/colours.h"
#include "year_planner/planner_entry.h"

namespace ovanta::year_planner {

// What "Rename / Highlight" writes into one entry file: a new caption (empty keeps the old) and
// a new colour (0 keeps the old).
struct EntryPatch {
    QString Caption;
    core::ColorRef Color = 0;
    bool empty() const { return Caption.isEmpty() && Color == 0; }
};

// The caption as a patched file holds it: cut to `width` characters (never within a surrogate
// pair), trailing blanks removed.
QString patchedCaption(const QString& caption, qsizetype width);

// True when `after` reads as `before` with the patch applied: the caption and colour given,
// everything else as it was (a file that held no entry may hold any text).
bool readsAsPatched(const PlannerEntry& before, const EntryPatch& patch, const PlannerEntry& after);

// The entry file after a patch, computed in memory; none when nothing changes. A missing file
// (`bytes` none) becomes a file of the current form. An existing one is patched in place: a file
// too short for its form padded with blanks from its start (50 bytes before a colour, 12 and then
// 50 or 112 before a caption), the colour over the Long before the trailer's end, the caption over
// its field. An older-form file given a caption that Windows-1252 cannot hold, and any patch that
// would not read back as written, is written whole in the current form with its text kept.
std::optional<QByteArray> patchEntryBytes(const std::optional<QByteArray>& bytes, const EntryPatch& patch);

}  // namespace ovanta::year_planner
