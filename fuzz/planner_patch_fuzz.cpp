// Any bytes as a planner entry file given a new caption and colour by "Rename / Highlight": the
// patched file reads back with exactly the caption and colour written and, where the file held
// an entry, with its text and whatever the patch did not change; a patch stopped by nothing
// never reaches before the file's start.
//   byte 0: bit 0 a caption is given, bit 1 a colour, bit 2 the file is missing
//   bytes 1..4: the colour; byte 5: the caption's length in UTF-16 units (at most 63), then the
//   caption; the rest is the file.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "year_planner/entry_patch.h"
#include "year_planner/planner_entry.h"

using namespace ovanta;
using namespace ovanta::year_planner;

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    const int flags = data[0];
    const core::ColorRef color = core::ColorRef(std::uint32_t(data[1]) | std::uint32_t(data[2]) << 8 |
                                                std::uint32_t(data[3]) << 16 | std::uint32_t(data[4]) << 24);
    const std::size_t units = data[5] & 63;
    std::size_t at = 6;
    QString caption;
    for (std::size_t i = 0; i < units && at + 1 < size; ++i, at += 2)
        caption += QChar(char16_t(data[at] | data[at + 1] << 8));
    const QByteArray file(reinterpret_cast<const char*>(data + at), qsizetype(size - at));

    EntryPatch patch;
    if (flags & 1) patch.Caption = caption.trimmed();
    if (flags & 2) patch.Color = color;
    const std::optional<QByteArray> before = (flags & 4) ? std::nullopt : std::optional<QByteArray>(file);

    const std::optional<QByteArray> after = patchEntryBytes(before, patch);
    require(after.has_value() == !patch.empty());
    if (!after) return 0;
    const PlannerEntry was = before ? readPlannerEntry(*before) : PlannerEntry{};
    const PlannerEntry now = readPlannerEntry(*after);
    require(readsAsPatched(was, patch, now));
    // What the checks take for granted, spelled out.
    require(now.Form != EntryForm::None);
    if (patch.Color != 0) require(now.Color == patch.Color);
    if (!patch.Caption.isEmpty())
        require(now.Caption ==
                patchedCaption(patch.Caption,
                               now.Form == EntryForm::Older ? kOlderCaptionBytes : kEntryCaptionChars));
    if (was.Form != EntryForm::None) require(now.Text == was.Text);
    // A patched file patched again with the same changes reads the same.
    const std::optional<QByteArray> twice = patchEntryBytes(*after, patch);
    require(twice && readPlannerEntry(*twice) == now);
    return 0;
}
