#include "main_window/rename_rules.h"

#include "core/formats/clip_data_file.h"
#include "core/formats/clip_description.h"
#include "core/formats/colours.h"
#include "core/formats/text_helpers.h"
#include "core/store/clip_store_paths.h"
#include "platform/file_system.h"

namespace ovanta::main_window {

namespace {

constexpr core::ColorRef kWhite = 0xFFFFFF;

}  // namespace

RenameTarget renameTarget(core::CellRef cell, const QString& folder, core::ColorRef cellColor,
                          bool newFloatingColumn) {
    RenameTarget target;
    target.Cell = cell;
    target.CellColor = cellColor;
    if (cell.grid == core::CellGrid::ClipboardSlots) {
        target.DescriptionFile = core::slotFiles(folder, cell.index).description;
        return target;
    }
    const core::ClipFileSet files = core::cellFiles(folder, cell.index);
    target.DescriptionFile = files.description;
    target.ContentFile = files.data;
    target.NewFloatingColumn = newFloatingColumn && cell.grid == core::CellGrid::Sheet;
    return target;
}

int initialColorButton(core::ColorRef clipColor, const core::ChoiceColorSet& buttons) {
    if (!core::IsLightColor(clipColor)) return 0;
    for (int i = 0; i < int(buttons.size()); ++i) {
        if (buttons[std::size_t(i)] == clipColor) return i;
    }
    return 0;
}

RenameOutcome renameOutcome(const RenameTarget& target, const QString& typed, int selectedButton,
                            const core::ChoiceColorSet& buttons) {
    RenameOutcome outcome;
    const bool chosen = selectedButton >= 0 && selectedButton < int(buttons.size());
    outcome.Color = chosen ? buttons[std::size_t(selectedButton)] : target.CellColor;
    if (target.Cell.grid == core::CellGrid::ClipboardSlots && outcome.Color == kWhite)
        outcome.Color = core::kSlotColor;
    outcome.Name = core::trimBlanks(typed);
    if (outcome.Name.isEmpty()) {
        outcome.Name =
            target.NewFloatingColumn ? QStringLiteral("Untitled Column") : QStringLiteral("Untitled Clip");
    }
    return outcome;
}

QByteArray floatingColumnContent() {
    return core::textClipData(core::unicodeTextContent(core::kClipCollectionText));
}

RenameClipFiles::RenameClipFiles(platform::FileSystem& files) : files_(files), clipFiles_(files) {}

QString RenameClipFiles::ReadName(const RenameTarget& target) {
    qint32 colour = 0;
    return clipFiles_.ReadClipDescription(target.DescriptionFile, colour);
}

platform::FileError RenameClipFiles::Write(const RenameTarget& target, const RenameOutcome& outcome) {
    const core::TrailerWrite how =
        target.NewFloatingColumn ? core::TrailerWrite::Append : core::TrailerWrite::InPlace;
    const platform::FileError error =
        clipFiles_.WriteClipDescription(target.DescriptionFile, outcome.Name, qint32(outcome.Color), how);
    if (error != platform::FileError::None || !target.NewFloatingColumn) return error;
    return files_.writeFileAtomic(target.ContentFile, floatingColumnContent());
}

RecolorAnswer recolorAnswer(const QString& typedRoot, int selectedButton,
                            const core::ChoiceColorSet& buttons) {
    RecolorAnswer answer;
    if (selectedButton >= 0 && selectedButton < int(buttons.size()))
        answer.ChosenColor = buttons[std::size_t(selectedButton)];
    answer.ResultText = core::trimBlanks(typedRoot);
    return answer;
}

}  // namespace ovanta::main_window
